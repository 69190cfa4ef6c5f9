// The older vaccination window with its memo states, and the vaccine lot windows, on the demo
// clinic's files: quick entry by right click, memo states and colours of vacmemo.ini, stored states
// the choices cannot show, the day's hand-over of given doses, the registry's lot page and the
// search of the stored lots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chart/chart_program.h"
#include "core/choice_dialogs.h"
#include "core/hook_table.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/vac_paste.h"
#include "platform/db/database.h"
#include "platform/io/clipboard_channel.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/command_bar.h"
#include "services/vaccination/frm_vac.h"
#include "services/vaccination/frm_vaclotno.h"
#include "core/vac_memo.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vacc_db.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// The path has no extension because Db_Vac takes it in this form; each place here that opens the
// file itself adds ".mdb".
const QString kOldVacDb = "C:\\QEL\\DB\\VAC";

// The windows under test take their patient, settings, date and database path from globals, so
// SetUp fills these and TearDown empties them again. Otherwise one test's patient or clock would
// reach the next.
class VacOlder : public ::testing::Test {
 protected:
  // The temporary root comes before the database is opened, since the C:\QEL paths are resolved
  // inside it.
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(true);
    Db_Vac = kOldVacDb;
    Setup_Ary(195) = "01";
    script_ = std::make_unique<Dialog_Script>();
    clip_ = std::make_unique<ClipboardFake>();
    // The fixed day gives the dates expected below: today is 2024-03-05, and 30 days later is
    // 2024-04-04.
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    Vac_OrderFlag = false;
    Data_CloseAll();
    auto db = Database::Open(kOldVacDb + ".mdb", Database::ReadWrite);
    // Emptying both tables leaves the two vaccines inserted below as grid rows 1 and 2, and no
    // patient with a stored dose.
    ASSERT_TRUE(db && db->Exec("DELETE FROM vac_setup") && db->Exec("DELETE FROM vac_list"));
    // Closes this connection before Insert_Row works on the same file.
    db.reset();
    for (const auto& [key, code, no] : {std::tuple{"01^V01", "V01", "01"}, std::tuple{"02^V02", "V02", "02"}})
      Insert_Row(kOldVacDb + ".mdb", "vac_setup",
                 {{"Key", key}, {"code", code}, {"No", no}, {"Nm", QString("백신") + no}, {"term1", "30"}, {"term2", "30"}});
  }
  // Runs after a failed ASSERT too. The files are closed before their root goes, and the start
  // hook is dropped because a test's lambda may hold references to its own locals.
  void TearDown() override {
    script_.reset();
    clip_.reset();
    Data_CloseAll();
    root_.reset();
    Db_Vac.clear();
    Clear_Sel();
    Sel_Date.clear();
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    Vac_OrderFlag = false;
    Outside_StartHook = nullptr;
  }
  // The Sel_ values must be set before the window is built and activated, as they name its
  // patient. Form_Activate is called by hand because the window is not shown; it loads the stored
  // rows.
  std::unique_ptr<frmvac> Open() {
    Sel_Code = "100";
    Sel_Name = "김하나";
    Sel_Etc = "1501013000000";
    Sel_Date = "20240305";
    auto w = std::make_unique<frmvac>();
    w->Form_Activate();
    return w;
  }
  // Reads through a connection of its own, so the result is what was really stored and not what
  // the grid shows. "<no file>" keeps a failed open apart from an empty value.
  static QString One(const QString& sql) {
    auto db = Database::Open(kOldVacDb + ".mdb", Database::ReadOnly);
    return db ? db->Scalar(sql).toString() : QStringLiteral("<no file>");
  }
  // Stores doses one and two of vaccine V01 for patient 100; the first argument becomes chk1 and
  // the second chk2. Call it before Open(), which loads the rows.
  void ListRow(int chk4, int chk7) {
    Insert_Row(kOldVacDb + ".mdb", "vac_list",
               {{"Key", "100^01^V01"}, {"code", "100"}, {"VNo", "01"}, {"vcode", "V01"}, {"Vnm", "백신01"},
                {"ymd1", "20240101"}, {"chk1", chk4}, {"ymd2", "20240201"}, {"chk2", chk7}});
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<ClipboardFake> clip_;
};

// The first right click on an empty date cell enters today with state 1. Later clicks on the
// filled cell move only the state, 1, 2, 3, 0 and back to 1, and each step is stored at once.
TEST_F(VacOlder, RightClickRecordsTodayAndCyclesTheState) {
  auto w = Open();
  Spread& s = *w->VacSpread[0];
  EXPECT_EQ(w->windowTitle(), "Qel_Vaccine");
  EXPECT_EQ(w->JuMinPanel->text(), "150101-3000000");
  EXPECT_TRUE(w->AgePanel->text().endsWith("세 ♂"));
  // The window's handlers take column then row, while GetText and SetText take row then column.
  w->VacSpread_RightClick(0, 0, VacCol_Date(2), 1);
  EXPECT_EQ(s.GetText(1, VacCol_Date(2)), "2024-03-05");
  EXPECT_EQ(s.GetText(1, VacCol_State(2)), "1.좌측");
  EXPECT_EQ(s.GetText(1, VacCol_Date(3)), "2024-04-04");  // planned from today
  // The grid shows 2024-03-05 and "1.좌측"; the table holds the date without dashes and just the
  // state's number.
  EXPECT_EQ(One("SELECT trim(ymd2) || '|' || chk2 FROM vac_list WHERE Key = '100^01^V01'"), "20240305|1");
  for (const char* next : {"2.우측", "3.기타", "0.예정", "1.좌측"}) {
    w->VacSpread_RightClick(0, 0, VacCol_Date(2), 1);
    EXPECT_EQ(s.GetText(1, VacCol_State(2)), next);
    EXPECT_EQ(One("SELECT chk2 FROM vac_list WHERE Key = '100^01^V01'"), QString(next).left(1));
  }
  // state cells and rows without vaccine take no quick entry
  w->VacSpread_RightClick(0, 0, VacCol_State(2), 1);
  // Only rows 1 and 2 hold a vaccine, so row 5 must stay empty.
  w->VacSpread_RightClick(0, 0, VacCol_Date(1), 5);
  EXPECT_EQ(s.GetText(5, VacCol_Date(1)), "");
  EXPECT_TRUE(script_->Messages().isEmpty());

  // the hand-over takes the given doses of the visit day only
  s.SetText(2, VacCol_Date(1), "2024-03-05");
  // State 0 is a planned dose. V02 is dated on the visit day but not given, so the hand-over below
  // names V01 alone.
  s.SetText(2, VacCol_State(1), "0.예정");
  w->SSCommand1_Click();
  // The codes travel by the clipboard and the vaccine numbers by Sel_Etc; the flag tells the order
  // side that something is waiting.
  EXPECT_EQ(clip_->text, "V01");
  EXPECT_EQ(Sel_Etc, "01");
  EXPECT_TRUE(Vac_OrderFlag);
}

// States 0 to 3 are built in and the memo lines follow from 4, so the stored 4 is the first line
// of the memo file.
TEST_F(VacOlder, MemoStatesAreWrittenShownAndColoured) {
  ListRow(4, 1);
  auto w = Open();
  // set-up mode: the memo grid; a colour picked in the dialog, written when set-up mode ends
  w->VacCheck->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand.
  w->VacCheck_Click();
  EXPECT_FALSE(w->VacView[3]->isHidden());
  w->Spvacmemo->SetText(1, 1, " 독감주의 ");
  // Must be registered before the click below, which opens the colour dialog and does not return
  // until it closes.
  script_->Modal([](QWidget* d) {
    auto* dlg = qobject_cast<QColorDialog*>(d);
    ASSERT_NE(dlg, nullptr);
    dlg->setCurrentColor(QColor(255, 0, 0));
    dlg->accept();
  });
  w->Spvacmemo_Click(2, 1);
  w->VacCheck->setChecked(false);
  w->VacCheck_Click();
  QFile f(root_->Local(VacMemo_File));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The text is trimmed and written in code page 949. Red is the low byte of the colour number, so
  // (255, 0, 0) is stored as 255.
  EXPECT_EQ(f.readAll(), Cp949_Encode("독감주의,255\r\n"));
  f.close();

  Spread& s = *w->VacSpread[0];
  const QStringList choices = s.Format(1, VacCol_State(1)).comboList;
  // Four built-in states and one memo.
  ASSERT_EQ(choices.size(), 5);
  EXPECT_EQ(choices[4], "4.독감주의          ^255");
  EXPECT_EQ(s.GetText(1, VacCol_State(1)), choices[4]);
  EXPECT_EQ(s.Format(1, VacCol_Date(1)).backColor, Rgb(255, 0, 0));
  EXPECT_EQ(s.Format(1, VacCol_State(2)).backColor, VacOld_Left);
  EXPECT_EQ(w->VacSpread[1]->GetText(1, 5), "4");  // the lists show the number

  // a line without colour reads colour 0; every line is a state in file order
  root_->WriteFile(VacMemo_File, Cp949_Encode("주의,255\r\n메모만\r\n"));
  const QList<VacMemo> memos = VacMemo_Read();
  ASSERT_EQ(memos.size(), 2);
  EXPECT_EQ(memos[1].text, "메모만");
  EXPECT_EQ(memos[1].colour, 0u);
  // State number less 4 is the index in the file: 5 gives memos[1], and 6 is past the end and
  // gives an empty text.
  EXPECT_EQ(Vac_StateText(5), "메모만");
  EXPECT_EQ(Vac_StateText(6), "");
}

// A stored 7 has no choice to show it, so the cell reads "3.기타" while the window remembers the 7.
// Storing the row from the visible text would silently turn 7 into 3.
TEST_F(VacOlder, StateBeyondTheChoicesShowsOtherAndIsKept) {
  ListRow(1, 7);
  auto w = Open();
  Spread& s = *w->VacSpread[0];
  EXPECT_EQ(s.GetText(1, VacCol_State(2)), "3.기타");
  EXPECT_EQ(s.Format(1, VacCol_Date(2)).backColor, VacOld_Other);
  EXPECT_EQ(s.Format(1, VacCol_State(2)).foreColor, vbWhite);
  // another edit of the row stores the unshown number again
  s.SetText(1, VacCol_Date(3), "2024-03-01");
  // The edit is in dose three, but the stored row carries dose two's state as well, which must
  // still be 7.
  w->VacSpread_Change(0, VacCol_Date(3), 1);
  EXPECT_EQ(One("SELECT chk2 || '|' || trim(ymd3) FROM vac_list WHERE Key = '100^01^V01'"), "7|20240301");
  // each activation reloads what is stored
  {
    auto db = Database::Open(kOldVacDb + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE vac_list SET chk2 = 2"));
  }
  w->Form_Activate();
  EXPECT_EQ(s.GetText(1, VacCol_State(2)), "2.우측");
  // the user's own choice replaces the kept number
  s.SetText(1, VacCol_State(2), "3.기타");
  w->VacSpread_Change(0, VacCol_State(2), 1);
  EXPECT_EQ(One("SELECT chk2 FROM vac_list WHERE Key = '100^01^V01'"), "3");
}

// Renaming a vaccine in set-up mode clears its registry code, product code and lot, and the new
// name reaches the patient's grid without another activation.
TEST_F(VacOlder, SetUpEditsBlankTheRegistryColumns) {
  {
    auto db = Database::Open(kOldVacDb + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE vac_setup SET Jcode = '05.0901', Vacode = 'A01', Lotno = 'L1'"));
  }
  auto w = Open();
  w->VacCheck->setChecked(true);
  w->VacCheck_Click();
  w->VacSpread[3]->SetText(1, 3, "새이름");
  w->VacSpread_Change(3, 3, 1);
  // In SQLite a NULL joined with || makes the whole result NULL, so this also checks that the
  // cleared columns hold blank text.
  EXPECT_EQ(One("SELECT trim(Nm) || '|' || trim(Jcode) || trim(Vacode) || trim(Lotno) FROM vac_setup WHERE Key = '01^V01'"),
            "새이름|");
  EXPECT_EQ(w->VacSpread[0]->GetText(1, 3), "새이름");
}

TEST_F(VacOlder, ProgramsInstallTheOlderWindow) {
  HookTable t = ReceptionProgram_Hooks();
  const auto e = std::find_if(t.Entries().begin(), t.Entries().end(), [](const HookEntry& h) { return h.name == "Frmvac_Show"; });
  ASSERT_NE(e, t.Entries().end());
  EXPECT_EQ(e->kind, HookKind::Installed);
  Sel_Code = "100";
  // The window is modal, so the check of its type is registered before Frmvac_Show opens it.
  script_->Modal([](QWidget* win) { EXPECT_NE(qobject_cast<frmvac*>(win), nullptr); });
  Frmvac_Show();
  EXPECT_EQ(Sel_Code, "");
  t.Clear();
}

// --- lots -------------------------------------------------------------------------------------------

TEST(VacLotPage, SevenValuesOrNone) {
  LotValues v;
  v[0] = "KEEP";
  EXPECT_EQ(LotPage_Values("<html><body>none</body></html>", &v), LotPageRead::NoValues);
  // Three of seven values is a partial page: v keeps its old contents. The tag is recognised in
  // upper and lower case.
  EXPECT_EQ(LotPage_Values("<td><FONT size=2>L1</FONT><font size=2>20281231</font><font size=2>x</font>", &v),
            LotPageRead::Partial);
  EXPECT_EQ(v[0], "KEEP");
  QString page;
  for (const char* x : {"L1", "20281231", "0.5ml", "A01", "백신", "V9", "제약"}) page += QString("<FONT size=2>%1</FONT>").arg(x);
  EXPECT_EQ(LotPage_Values("<html>" + page, &v), LotPageRead::Whole);
  EXPECT_EQ(v[0], "L1");
  EXPECT_EQ(v[6], "제약");
  // Eight digits are shown with dots; other forms pass unchanged.
  EXPECT_EQ(LotNo_ExpiryShow("20281231"), "2028.12.31");
  EXPECT_EQ(LotNo_ExpiryShow("2028-12"), "2028-12");
}

// Adds the two entry boxes that the lot windows read and fill. The code box starts as "A0X", so a
// hand-over of "A01" can be seen.
class VacLots : public VacOlder {
 protected:
  void SetUp() override {
    VacOlder::SetUp();
    txtVacode_ = std::make_unique<QLineEdit>("A0X");
    txtLotno_ = std::make_unique<QLineEdit>();
  }
  QString Lots() {
    auto db = Database::Open(VaccDb_Path(), Database::ReadOnly);
    return db->Scalar("SELECT group_concat(trim(Lotno) || ':' || trim(VANAME) || ':' || trim(lopperid), ',') FROM tlotno_s").toString();
  }
  // The windows get plain pointers to these boxes; the boxes outlive them because the windows are
  // locals of the test body.
  std::unique_ptr<QLineEdit> txtVacode_, txtLotno_;
};

TEST_F(VacLots, RegistryPageIsStoredOnceAndHandedToTheEntry) {
  // Same lot and product code as the registry page, but an old name and expiry. Saving the page
  // must replace this row, not add a second.
  LotValues old{"SIMLOT002", "20200101", "", "A01", "옛이름", "", ""};
  DbError err;
  ASSERT_TRUE(LotNo_Store(old, &err)) << err.text.toStdString();
  {
    frmvaclotnoWeb w(nullptr, txtVacode_.get(), txtLotno_.get());
    EXPECT_EQ(w.windowTitle(), "제조번호검색");
    // The page loads asynchronously; the macro runs the event loop until the field is filled or
    // ten seconds pass.
    QTRY_COMPARE_WITH_TIMEOUT(w.Text1[0]->text(), QString("SIMLOT002"), 10000);
    EXPECT_EQ(w.Text1[6]->text(), "모의제약");
    w.cmdExecute_Click(1);  // "적용": saved, handed over
    EXPECT_EQ(script_->Messages().last(), "저장이 완료되었습니다.");
  }
  EXPECT_EQ(Lots(), "SIMLOT002:인플루엔자백신:20281231");
  EXPECT_EQ(txtVacode_->text(), "A01");
  EXPECT_EQ(txtLotno_->text(), "SIMLOT002");

  // an empty lot: the page's product and an empty lot, nothing saved
  frmvaclotnoWeb w(nullptr, txtVacode_.get(), txtLotno_.get());
  // Waits for the page before the lot is cleared, or the arriving values would fill the box again.
  QTRY_COMPARE_WITH_TIMEOUT(w.Text1[3]->text(), QString("A01"), 10000);
  w.Text1[0]->clear();
  const int shown = int(script_->Messages().size());
  w.cmdExecute_Click(1);
  EXPECT_EQ(int(script_->Messages().size()), shown);
  EXPECT_EQ(txtVacode_->text(), "A01");
  EXPECT_EQ(txtLotno_->text(), "");
  EXPECT_EQ(Lots(), "SIMLOT002:인플루엔자백신:20281231");
}

TEST_F(VacLots, LocalSearchFillsTheEntryAndStartsTheDownloader) {
  for (const LotValues& v : {LotValues{"L100", "20281231", "", "A01", "독감A", "", "가제약"},
                             LotValues{"L200", "202812", "", "A01", "독감B", "", "가제약"},
                             LotValues{"X_%1", "", "", "B07", "기타", "", "나제약"}}) {
    DbError err;
    ASSERT_TRUE(LotNo_Store(v, &err));
  }
  // As LIKE wildcards "_%" would match all three lots; as plain text it is found in "X_%1" alone.
  EXPECT_EQ(LotNo_Search(1, "_%").size(), 1u);  // the user's text is taken literally
  EXPECT_EQ(LotNo_Search(3, "없는").size(), 0u);
  // The search ignores the case of Latin letters.
  EXPECT_EQ(LotNo_Search(2, "독감a").size(), 1u);

  txtVacode_->setText("A01 - 인플루엔자");
  frmvaclotno w(nullptr, txtVacode_.get(), txtLotno_.get());
  w.Form_Activate();
  // The window searches by the part of the entry before " - ", which finds both A01 lots and
  // leaves out B07.
  EXPECT_EQ(w.txtsearch[0]->text(), "A01");
  ASSERT_EQ(w.spL->MaxRows(), 2);
  // Both lots have the same maker, so the lot number decides and L200 comes before L100.
  EXPECT_EQ(w.spL->GetText(1, 2), "L200");  // the maker, then the lot descending
  EXPECT_EQ(w.spL->GetText(1, 5), "202812");
  EXPECT_EQ(w.spL->GetText(2, 5), "2028.12.31");
  w.txtsearch[1]->setText("zz");
  QTest::keyClick(w.txtsearch[1], Qt::Key_Return);
  EXPECT_EQ(w.spL->MaxRows(), 0);
  w.Search(0);
  w.spL->SetActiveCell(2, 1);
  // The signal carries column 1, row 2, which is L100. The entry's longer text is replaced by the
  // bare product code.
  emit w.spL->DblClick(1, 2);
  EXPECT_EQ(txtVacode_->text(), "A01");
  EXPECT_EQ(txtLotno_->text(), "L100");

  // the download program: missing, then a stand-in
  w.SSCommand3_Click();
  EXPECT_EQ(script_->Messages().last(), "C:\\vaccine\\vlotno.exe 파일이 존재하지 않습니다.");
  // The content does not matter: the file just has to exist, and the hook below takes the place of
  // the real start.
  root_->WriteFile(LotNo_Downloader, "stand-in");
  QStringList started;
  Outside_StartHook = [&](const QString& program, const QStringList& args) {
    started << program << args;
    return qint64(1);
  };
  w.SSCommand3_Click();
  // One start and no arguments; either would add further entries to the list.
  EXPECT_EQ(started, QStringList{LotNo_Downloader});
}

}  // namespace
}  // namespace qel::test
