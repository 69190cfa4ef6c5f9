// The claim command of the claim window (Open, the source copies, the print buttons) and the
// additional-claim dialogs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "claim/ask_copy.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "claim/frm_medi_add.h"
#include "core/app_build.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {

namespace claim_command_test {


// Inode of a file: a copy made anew has another one.
ino_t Inode(const QString& systemPath) {
  // A path that cannot be stat'ed gives 0, so two missing files would compare equal; the tests
  // therefore also check that the copy exists or open it.
  struct stat st {};
  if (::stat(QFile::encodeName(Path_Local(systemPath)).constData(), &st) != 0) return 0;
  return st.st_ino;
}

// Drives the claim window through its handlers: a test loads the window, chooses tab, month and
// type, clicks a command and then reads the messages, the files in the claim folder, the grids or
// the recorded runs. Much of the state is global, and the additional-claim dialog is one shared
// window that outlives a test, so SetUp and TearDown both clear that dialog and TearDown puts the
// globals back.
class ClaimCommandTest : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 5, 14), QTime(10, 0)));
    // Shortens the pause between copy attempts for the tests; TearDown sets 200 again.
    Ask_CopyPauseMs = 5;
    runs_.clear();
    // The empty claim database and the month's chart database; the copies also need the person database.
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    ASSERT_TRUE(File_Exists("C:\\QEL\\DB\\PERSON.mdb"));
    ClearAdd();
  }
  // Stands in for the base TearDown, whose two calls are made here with the resets between them,
  // so a step added to the base one has to be added here too. The claim window goes first;
  // CloseClinic, which closes the databases and drops the temp root, comes last.
  void TearDown() override {
    CloseWindow();
    ClearAdd();
    // CloseClinic does not touch these globals; left as a test set them, they would carry over
    // into the next test.
    Append_Filter = false;
    Append_Opts = {};
    Sanje_SubKind = 0;
    Ask_CopyPauseMs = 200;
    Db_BusyTimeoutMs = 5000;
    CloseClinic();
  }

  static void ClearAdd() {
    FrmMediAdd& add = FrmMediAdd_Window();
    // Going down to 0 rows first drops the text of row 1 as well; setting 1 row directly would
    // keep it.
    add.SpAdd->SetMaxRows(0);
    add.SpAdd->SetMaxRows(1);
    for (QCheckBox* c : add.Check1) c->setChecked(false);
    // setChecked does not emit clicked, so the handler is called by hand to bring boxes 1 and 2 in
    // line with box 0.
    add.Check1_Click();
  }
  // Adds one page of a visit to the month's chart database. The key is visit date, chart number,
  // "^" and page, as in "20080502A1^01" for page 01 of chart A1 on 2008-05-02.
  void AddPage(const QString& yymm, const QString& key, const QStringList& codes) {
    auto db = Database::Open("C:\\QEL\\DB\\CH" + yymm + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    // Columns, marks and arguments grow together: codes {"AA157", "B1"} give "insert into slip
    // (key,code1,code2) values (?,?,?)" with three bound values. An empty string in codes still
    // takes its column, which leaves a gap in the page.
    QString cols = "key", marks = "?";
    QVariantList args{key};
    for (int i = 0; i < codes.size(); ++i) {
      cols += QString(",code%1").arg(i + 1);
      marks += ",?";
      args << codes[i];
    }
    ASSERT_TRUE(db->Exec("insert into slip (" + cols + ") values (" + marks + ")", args));
  }
  // Chooses tab t, a claim month and a claim type (and the additional-claim mode).
  void Choose(int tab, int year, int month, int type, int appendMode = 0) {
    frmAskInf& w = *w_;
    w.SSTab1->setCurrentIndex(tab);
    w.SSTab1_Click(tab);
    // Read after the tab's click, because the year and month boxes sit at other positions on each
    // tab: 4 * tab + 2 and 4 * tab + 3, as in ChooseMonth.
    const int yi = AskIdx_Year, mi = AskIdx_Month;
    // The year list begins at 1996 and the month list at January, so 2008-05 is index 12 and index
    // 4. Each change of index is followed by its handler, called by hand.
    w.AskComBo_[yi]->setCurrentIndex(year - 1996);
    w.AskComBo_Click(yi);
    w.AskComBo_[mi]->setCurrentIndex(month - 1);
    w.AskComBo_Click(mi);
    w.CmbMaster[tab]->setCurrentIndex(type);
    w.CmbMaster_Click(tab);
    w.CmbAppend[tab]->setCurrentIndex(appendMode);
    w.CmbAppend_Click(tab);
    // Comes last, once year, month, type and mode are in place.
    w.AskPeriod_Set();
  }
  // Fills the printing list with rows of the given categories (column 3), names "p<row>".
  void PrintList(const QStringList& cats) {
    Spread& g = *w_->ChoSpread(3);
    g.SetMaxRows(int(cats.size()));
    for (int r = 1; r <= cats.size(); ++r) {
      g.SetText(r, 0, QString::number(r));
      g.SetText(r, 3, cats[r - 1] + " 일반");
      g.SetText(r, 4, QString("C%1").arg(r));
      // The blanks around the name are deliberate: the tests expect "p1" in the statement grid, so
      // the transfer has to trim.
      g.SetText(r, 5, QString(" p%1 ").arg(r));
      g.SetText(r, 11, "01");
      // Columns 1 and 2 hold the start and end marks. They are emptied because a test may fill the
      // same grid again, and marks of the previous case would choose rows in the next.
      g.SetText(r, 1, "");
      g.SetText(r, 2, "");
    }
  }
  // A grid without rows gives an empty list, which joins to "", the way the cases below write that
  // no statement was picked.
  QStringList Names(int grid) {
    QStringList out;
    for (int r = 1; r <= w_->ChoSpread(grid)->MaxRows(); ++r) out << w_->ChoSpread(grid)->GetText(r, 5);
    return out;
  }
  // Puts recorders in place of the two claim runs, so a click shows which run it would start and
  // with which arguments. The lambdas hold this fixture, so they must not outlive it; CloseClinic
  // sets both hooks to null.
  void RecordRuns() {
    Ask_MainHook = [this](frmAskInf&, int16_t l, int16_t m, int16_t d, int16_t k, int16_t y, int16_t mo) {
      runs_ << QString("Ask_Main %1 %2 %3 %4 %5 %6").arg(l).arg(m).arg(d).arg(k).arg(y).arg(mo);
    };
    Mast_MainHook = [this](frmAskInf&, int16_t l, int16_t m, int16_t d, int16_t k, int16_t y, int16_t mo) {
      // The claim type is not an argument of the run, so it is read from its global at the moment
      // of the call.
      runs_ << QString("Mast_Main %1 %2 %3 %4 %5 %6 type %7").arg(l).arg(m).arg(d).arg(k).arg(y).arg(mo).arg(Ask_ClaimType);
    };
  }

  // One line for each run started; tests that click several times clear it before each click.
  QStringList runs_;
};


TEST_F(ClaimCommandTest, OpenCopiesTheSourcesAndSecondOpenOnlyTheMonthFiles) {
  Load();
  Choose(2, 2008, 5, 0);
  // Button 15 is the Open of tab 2; tab 3 has button 16 for the same.
  w_->AskCom_Click(15);
  for (const char* f : {"\\ask0805.mdb", "\\ch0805.mdb", "\\medi.mdb", "\\dis.mdb", "\\johap.mdb", "\\person.mdb"})
    EXPECT_TRUE(File_Exists(kWork + f)) << f;
  EXPECT_FALSE(File_Exists(kWork + "\\ps0805.mdb"));  // the month has no prescriptions: no failure
  EXPECT_EQ(Ask_WorkDb, kWork + "\\ask0805.mdb");
  // no failure; the month holds no visit, which the Open says
  EXPECT_EQ(script_->Messages(), QStringList({"2008년 05월에 청구할 명세서가 없습니다."}));
  // The work copy came from the template (no claim database of the month yet).
  auto work = Database::Open(Ask_WorkDb, Database::ReadOnly);
  ASSERT_TRUE(work);
  EXPECT_TRUE(work->TableExists("ask_head"));
  // Lets go of the work copy before the second Open deals with the same file.
  work.reset();

  {
    // The prescription database appears between the two Opens: the first shows that its absence is
    // no failure, the second that it is then copied along.
    auto ps = Database::Open("C:\\QEL\\DB\\PS0805.mdb", Database::Create);
    ASSERT_TRUE(ps && ps->Exec("create table pshead (chtno text)"));
  }
  std::map<QString, ino_t> before;
  for (const char* f : {"\\ask0805.mdb", "\\ch0805.mdb", "\\medi.mdb", "\\dis.mdb", "\\johap.mdb", "\\person.mdb"})
    before[f] = Inode(kWork + f);
  {
    // A mark in the chart copy: the copy made anew does not have it.
    auto copy = Database::Open(kWork + "\\ch0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(copy && copy->Exec("create table old_copy (a)"));
  }
  // Closes what the record store may still hold open from the first Open before the copies are
  // made anew.
  Data_CloseAll();
  w_->AskCom_Click(15);
  {
    auto copy = Database::Open(kWork + "\\ch0805.mdb", Database::ReadOnly);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->TableExists("old_copy"));
  }
  EXPECT_TRUE(File_Exists(kWork + "\\ps0805.mdb"));
  // The same inode means the file was left in place. These four do not belong to a month, and
  // nothing in this test changed their sources.
  for (const char* f : {"\\medi.mdb", "\\dis.mdb", "\\johap.mdb", "\\person.mdb"})
    EXPECT_EQ(Inode(kWork + f), before[f]) << f;
  // One message for each Open, since the month still holds no visit.
  EXPECT_EQ(script_->Messages().size(), 2);
}

TEST_F(ClaimCommandTest, WorkCopyFollowsTheClaimDatabaseOfTheType) {
  Load();
  // A stored general claim database: the work copy is made from it, and kept while it is unchanged.
  {
    auto db = Database::Open("C:\\QEL\\DB\\ASK.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
  }
  ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\ASK.mdb", "C:\\QEL\\DB\\ASK0805.mdb"));
  {
    auto db = Database::Open("C:\\QEL\\DB\\ASK0805.mdb", Database::ReadWrite);
    // This row tells the two possible sources apart: the template ASK.mdb has an empty ask_head,
    // so a count of 1 in the work copy proves it came from ASK0805.mdb.
    ASSERT_TRUE(db && db->Exec("insert into ask_head (Key) values ('0^1^00001')"));
  }
  Choose(3, 2008, 5, 0);
  w_->AskCom_Click(16);
  const ino_t first = Inode(kWork + "\\ask0805.mdb");
  {
    auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("select count(*) from ask_head").toInt(), 1);
  }
  w_->AskCom_Click(16);
  EXPECT_EQ(Inode(kWork + "\\ask0805.mdb"), first);
}

TEST_F(ClaimCommandTest, OtherClaimTypesNeedTheMonthsGeneralClaimDatabase) {
  // With the chart database of 0803 present, the missing claim database is the one thing that can
  // stop this Open. It has to stop before anything is copied.
  MakeChart("0803");
  Load();
  Choose(3, 2008, 3, 1);
  w_->AskCom_Click(16);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "0803 해당 월에 마스터화일을 작성하신적이 없습니다.");
  EXPECT_FALSE(File_Exists(kWork + "\\ask0803.mdb"));
  EXPECT_FALSE(File_Exists(kWork + "\\ch0803.mdb"));
  EXPECT_EQ(w_->ChoSpread(7)->MaxRows(), 0);
}

TEST_F(ClaimCommandTest, MissingChartDatabaseNamesItsPath) {
  Load();
  // SetUp makes a chart database for 0805 but none for 0804. Type 0 can start from the template,
  // so the claim copy is made first and the chart copy is the step that fails.
  Choose(2, 2008, 4, 0);
  w_->AskCom_Click(15);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "원본 파일을 찾을 수 없습니다.\n\n경로 : C:\\QEL\\DB\\CH0804.mdb");
  EXPECT_TRUE(File_Exists(kWork + "\\ask0804.mdb"));  // the copies before the failure stay
}

TEST_F(ClaimCommandTest, EdiOpenAsksTheIndustrialAccidentSubKind) {
  Load();
  struct Case {
    int type;
    QStringList answers;  // "" cancels
    int asked;
    int subKind;
  };
  // The order of the cases matters. The first leaves the sub-kind at 2 and the third at 1, so the
  // 0 expected after the cancel and after type 2 shows that the value is put back, not merely left
  // alone.
  const Case cases[] = {
      {0, {"2"}, 1, 2},
      {0, {""}, 1, 0},
      {0, {"7", "x", "1"}, 3, 1},  // other answers are asked again
      {2, {}, 0, 0},               // not for 추가청구
  };
  MakeChart("0805");
  // Type 2 needs the month's general claim database; without it the Open would end with a message.
  ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\ASK.mdb", "C:\\QEL\\DB\\ASK0805.mdb"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.join(',').toStdString());
    // A new script for each case, so Shown() holds the dialogs of this case alone and no earlier
    // answer is left in the queue.
    script_ = std::make_unique<Dialog_Script>();
    for (const QString& a : c.answers) {
      if (a.isEmpty()) script_->Cancel();
      else script_->Input(a);
    }
    Choose(3, 2008, 5, c.type);
    // Box 13 is the kind box of tab 3 (4 * 3 + 1); item 6 is the choice for which the Open asks
    // the sub-kind.
    w_->AskComBo_[13]->setCurrentIndex(6);
    w_->AskComBo_Click(13);
    w_->AskCom_Click(16);
    int asked = 0;
    // The Open may also show plain messages, so just the input prompts are counted. Answers "7",
    // "x", "1" make three prompts, as the first two are refused.
    for (const auto& r : script_->Shown())
      if (r.kind == DialogRecord::Input) {
        ++asked;
        EXPECT_EQ(r.title, " 선택");
        EXPECT_EQ(r.text, "산재 EDI 청구\n\n\n0 : 산재전체\n1 : 산재일반\n2 : 산재후유증상\n");
      }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(Sanje_SubKind, c.subKind);
  }
}

TEST_F(ClaimCommandTest, PartialAdditionalClaimCancelledLoadsNothing) {
  Load();
  ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\ASK.mdb", "C:\\QEL\\DB\\ASK0805.mdb"));
  Choose(2, 2008, 5, 2, 1);
  // Leftover rows in both lists, so that the 0 rows expected below prove the cancelled Open
  // emptied them.
  w_->ChoSpread(5)->SetMaxRows(3);
  w_->ChoSpread(6)->SetMaxRows(2);
  bool shown = false;
  // The handler has to be queued before the click: it acts as the user while the modal dialog is
  // up. Here it presses button 1, the cancel; shown guards against the dialog not having come up
  // at all.
  script_->Modal([&](QWidget* d) {
    shown = d == &FrmMediAdd_Window();
    FrmMediAdd_Window().CmdAdd_Click(1);
  });
  w_->AskCom_Click(15);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Append_Filter);
  EXPECT_EQ(w_->ChoSpread(5)->MaxRows(), 0);
  EXPECT_EQ(w_->ChoSpread(6)->MaxRows(), 0);
  EXPECT_FALSE(FrmMediAdd_Window().isVisible());
}

TEST_F(ClaimCommandTest, PartialAdditionalClaimLoadsOnlyVisitsWithTheCodes) {
  Load();
  ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\ASK.mdb", "C:\\QEL\\DB\\ASK0805.mdb"));
  Choose(2, 2008, 5, 2, 1);
  script_->Modal([](QWidget*) {
    FrmMediAdd& add = FrmMediAdd_Window();
    add.SpAdd->SetText(1, 1, "xray1");
    add.Check1[0]->setChecked(true);
    add.Check1_Click();
    // Box 2 can be used once box 0 is ticked and its handler has run, hence the order. Box 1 stays
    // off, which gives the options 1, 0, 1 checked below.
    add.Check1[2]->setChecked(true);
    add.CmdAdd_Click(0);
  });
  std::vector<QString> asked;
  w_->AskCom_Click(15);
  EXPECT_TRUE(Append_Filter);
  EXPECT_EQ(Append_Opts[0], 1);
  EXPECT_EQ(Append_Opts[1], 0);
  EXPECT_EQ(Append_Opts[2], 1);
  // The loaders reach the dialog's list through their hook.
  AddPage("0805", "20080502A1^01", {"AA157", " XRAY1 "});
  // Asserted rather than expected, because the next lines call through the hook. The page holds "
  // XRAY1 " and the list "xray1", so a match also needs case and blanks to be ignored; the visit
  // of the 3rd has no page and finds nothing.
  ASSERT_TRUE(FrmMediAdd_FindAppend);
  EXPECT_TRUE(FrmMediAdd_FindAppend("C:\\QEL\\DB\\CH0805", "A1", "20080502"));
  EXPECT_FALSE(FrmMediAdd_FindAppend("C:\\QEL\\DB\\CH0805", "A1", "20080503"));
}

TEST_F(ClaimCommandTest, PrintButtonsPickOneInsurerGroup) {
  Load();
  Choose(1, 2008, 5, 0);
  RecordRuns();
  // The buttons go by the category code in column 3. Button 1 takes 10, 20 and 100 (rows 1, 3,
  // 13), button 3 takes 11 and 21, button 2 takes 30 and 31, button 4 takes 32 and 33. Button 5
  // takes 70 and 71, which 6 and 7 take singly; 12 takes 80 and 81, which 13 and 14 take singly.
  // Row 14, category 91, belongs to none of them.
  struct Case {
    int button;
    QString names;
  };
  PrintList({"10", "11", "20", "21", "30", "31", "32", "33", "70", "71", "80", "81", "100", "91"});
  const Case cases[] = {
      {1, "p1|p3|p13"}, {2, "p5|p6"},   {3, "p2|p4"},   {4, "p7|p8"},   {5, "p9|p10"},
      {6, "p9"},        {7, "p10"},     {12, "p11|p12"}, {13, "p11"},  {14, "p12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    runs_.clear();
    w_->AskCom_Click(c.button);
    EXPECT_EQ(Names(4).join('|'), c.names);
    ASSERT_EQ(runs_.size(), 1);
    // The last three numbers agree with the positions of the kind, year and month boxes of tab 1:
    // 4 * 1 + 1, + 2 and + 3.
    EXPECT_EQ(runs_[0], "Ask_Main 4 2 4 5 6 7");
  }
  // The printed statements became the month's general claim database.
  EXPECT_TRUE(File_Exists("C:\\QEL\\DB\\ASK0805.mdb"));
  // Equal times show that the stored database took over the work copy's time; a plain copy would
  // carry the time of copying.
  EXPECT_EQ(QFileInfo(Path_Local("C:\\QEL\\DB\\ASK0805.mdb")).lastModified(),
            QFileInfo(Path_Local(kWork + "\\ask0805.mdb")).lastModified());
}

// The three parts must stay in this order: the last one does copy the chart database, after which
// the absence of ch0805.mdb could no longer show that a click did nothing.
TEST_F(ClaimCommandTest, PrintButtonsThatDoNothing) {
  Load();
  Choose(1, 2008, 5, 0);
  RecordRuns();
  // An empty printing list: nothing copied, nothing run.
  w_->AskCom_Click(1);
  EXPECT_FALSE(File_Exists(kWork + "\\ch0805.mdb"));
  EXPECT_TRUE(runs_.isEmpty());
  // The 공상 buttons.
  PrintList({"91", "90"});
  for (int b : {8, 9, 10}) w_->AskCom_Click(b);
  EXPECT_FALSE(File_Exists(kWork + "\\ch0805.mdb"));
  EXPECT_TRUE(runs_.isEmpty());
  // A button that matches no row: the statement grid has no rows and no run starts.
  w_->ChoSpread(4)->SetMaxRows(5);
  // Button 6 wants category 70 and the list holds 91 and 90. The five rows set before the click
  // must be gone, so no statements of an earlier choice remain.
  w_->AskCom_Click(6);
  EXPECT_EQ(w_->ChoSpread(4)->MaxRows(), 0);
  EXPECT_TRUE(runs_.isEmpty());
  EXPECT_TRUE(File_Exists(kWork + "\\ch0805.mdb"));
}

TEST_F(ClaimCommandTest, StartAndEndMarks) {
  Load();
  Choose(1, 2008, 5, 0);
  RecordRuns();
  struct Case {
    int start, end;  // 0: no mark
    QString names;
  };
  // Both ends belong to the range: 3 to 5 gives three rows and 2 to 2 gives one. Without an end
  // mark it runs to the last row (4, 5, 6); without a start mark, or with the end above the start,
  // nothing is picked.
  const Case cases[] = {{3, 5, "p3|p4|p5"}, {3, 2, ""}, {4, 0, "p4|p5|p6"}, {0, 0, ""}, {2, 2, "p2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1-%2").arg(c.start).arg(c.end).toStdString());
    // One category throughout, so the marks alone decide which rows are taken.
    PrintList({"11", "11", "11", "11", "11", "11"});
    if (c.start) w_->ChoSpread(3)->SetText(c.start, 1, "1");
    if (c.end) w_->ChoSpread(3)->SetText(c.end, 2, "1");
    runs_.clear();
    w_->AskCom_Click(11);
    EXPECT_EQ(Names(4).join('|'), c.names);
    EXPECT_EQ(runs_.size(), c.names.isEmpty() ? 0 : 1);
  }
}

TEST_F(ClaimCommandTest, OtherClaimTypesPrintThroughTheMasterFilePrint) {
  Load();
  ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\ASK.mdb", "C:\\QEL\\DB\\ASK0805.mdb"));
  Choose(1, 2008, 5, 3);
  RecordRuns();
  PrintList({"11"});
  w_->AskCom_Click(3);
  ASSERT_EQ(runs_.size(), 1);
  // Same list, boxes and button as a general claim would use, but type 3 leads to the other run,
  // whose second argument is 1 where Ask_Main got 2.
  EXPECT_EQ(runs_[0], "Mast_Main 4 1 4 5 6 7 type 3");
}

TEST_F(ClaimCommandTest, WorkingDaysFileOnlyBeforeNovember2005) {
  // Both months need a chart database, or the Open would stop at the copies before it came to the
  // working days.
  MakeChart("0510");
  MakeChart("0511");
  // One number to a line: the first line goes to row 1 of column 2, the second to row 2.
  root_->WriteFile("C:\\QEL\\DB\\ASK0510.txt", Cp949_Encode("22\r\n20\r\n"));
  root_->WriteFile("C:\\QEL\\DB\\ASK0511.txt", Cp949_Encode("9\r\n"));
  Load();
  Choose(2, 2005, 10, 0);
  w_->AskCom_Click(15);
  EXPECT_EQ(w_->SpCha(2)->GetText(1, 2), "22");
  EXPECT_EQ(w_->SpCha(2)->GetText(2, 2), "20");
  // A new window, so the grid does not still show the numbers of October.
  Load();
  Choose(2, 2005, 11, 0);
  w_->AskCom_Click(15);
  EXPECT_NE(w_->SpCha(2)->GetText(1, 2), "9");
}

TEST_F(ClaimCommandTest, CopyWaitsForALockToBeReleased) {
  // Both waits are cut to 10 ms: the database's own wait for a lock, and the pause between
  // attempts. TearDown restores them.
  Db_BusyTimeoutMs = 10;
  Ask_CopyPauseMs = 10;
  const QString src = "C:\\QEL\\DB\\MEDI.mdb", dst = kWork + "\\medi.mdb";
  auto holder = Database::Open(src, Database::ReadWrite);
  ASSERT_TRUE(holder && holder->Exec("begin exclusive"));
  ASSERT_TRUE(holder->Exec("create table lockme (a)"));
  // Released well within the attempts: the copy goes through, with the new table.
  QTimer::singleShot(150, [&] { holder->Exec("commit"); });
  EXPECT_TRUE(Ask_CopyFile(src, dst, "막힘", false));
  EXPECT_TRUE(script_->Messages().isEmpty());
  {
    auto copy = Database::Open(dst, Database::ReadOnly);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->TableExists("lockme"));
  }
  // Held past every attempt: the caller's message, and the earlier copy is still whole.
  ASSERT_TRUE(holder->Exec("begin exclusive"));
  // The drop stays uncommitted. The earlier copy has lockme, so finding the table there at the end
  // shows that the failed attempts did not damage or replace it.
  ASSERT_TRUE(holder->Exec("drop table lockme"));
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(Ask_CopyFile(src, dst, "막힘", false));
  // At least 30 pauses of 10 ms, so 300 ms, well beyond the 150 ms after which the first lock was
  // released.
  EXPECT_GE(t.elapsed(), 30 * 10);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "막힘");
  holder->Exec("rollback");
  auto copy = Database::Open(dst, Database::ReadOnly);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->TableExists("lockme"));
}

// --- the additional-claim dialogs ---------------------------------------------------------------

TEST_F(ClaimCommandTest, FindAppendAndFindAppendSlip) {
  FrmMediAdd& add = FrmMediAdd_Window();
  // Page 02 is left out on purpose: C3 on page 03 must still be found, so a gap in the page
  // numbers does not end the search.
  AddPage("0805", "20080502A1^01", {"AA157", "B1"});
  AddPage("0805", "20080502A1^03", {"C3", "", "D3"});
  AddPage("0805", "20080502A1^04", {"E4"});
  const QString db = "C:\\QEL\\DB\\CH0805.mdb";
  // An empty list finds nothing.
  EXPECT_FALSE(add.FindAppend(db, "A1", "20080502"));
  EXPECT_FALSE(add.FindAppendSlip("AA157"));
  struct Case {
    QStringList list;  // rows of SpAdd from row 1
    const char* code;
    bool find, slip;
  };
  // FindAppend looks for any listed code on the visit's pages, and reading a page ends at its
  // first empty code, which hides D3. FindAppendSlip compares one code with the list itself and
  // stops at the list's first empty row, which hides B1 in the last case.
  const Case cases[] = {
      {{" aa157 "}, "AA157", true, true},  // case and blanks ignored
      {{"c3"}, "C3", true, true},          // page 03
      {{"D3"}, "D3", false, true},         // after an empty line of the page
      {{"E4"}, "E4", false, true},         // page 04 is not searched
      {{"ZZ9"}, "ZZ9", false, true},       // not in the fee schedule: still listed
      {{"", "B1"}, "B1", true, false},     // below an empty row: only FindAppend sees it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    add.SpAdd->SetMaxRows(0);
    add.SpAdd->SetMaxRows(int(c.list.size()) + 1);
    for (int r = 1; r <= c.list.size(); ++r) add.SpAdd->SetText(r, 1, c.list[r - 1]);
    EXPECT_EQ(add.FindAppend(db, "A1", "20080502"), c.find);
    // The code is passed in lower case with blanks around it, so the argument must be normalised
    // as well as the list.
    EXPECT_EQ(add.FindAppendSlip(QString(" %1 ").arg(QString(c.code).toLower())), c.slip);
  }
}

TEST_F(ClaimCommandTest, CodeEntryFillsThePriceSlots) {
  Load();  // Db_Medi from the settings
  {
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into medi (code,nmk5,jk1,ycode1,price11,price21,jk5,ycode5,price15,price25) "
                         "values ('TST01','검사명','20070101','Y1',100,200,'20080101','Y5',150,250)"));
  }
  FrmMediAdd& add = FrmMediAdd_Window();
  add.SpAdd->SetText(1, 1, "TST01");
  // Each price slot fills four columns from column 3 + 4 * (slot - 1): date, code and two prices.
  // Slot 1 takes columns 3 to 6 and slot 5 takes 19 to 22, so price25 lands in 22.
  add.SpAdd_CodeEnter(1);
  EXPECT_EQ(add.SpAdd->GetText(1, 2), "검사명");
  EXPECT_EQ(add.SpAdd->GetText(1, 3), "20070101");
  EXPECT_EQ(add.SpAdd->GetText(1, 4), "Y1");
  EXPECT_EQ(add.SpAdd->GetText(1, 5).toDouble(), 100);
  EXPECT_EQ(add.SpAdd->GetText(1, 6).toDouble(), 200);
  EXPECT_EQ(add.SpAdd->GetText(1, 19), "20080101");
  EXPECT_EQ(add.SpAdd->GetText(1, 22).toDouble(), 250);
  // A known code in the last row adds an empty row and moves to it, ready for the next entry.
  EXPECT_EQ(add.SpAdd->MaxRows(), 2);
  EXPECT_EQ(add.SpAdd->ActiveRow(), 2);
  // Unknown: the code stays, nothing else; an emptied code clears its row.
  add.SpAdd->SetText(2, 1, "NOPE");
  add.SpAdd_CodeEnter(2);
  EXPECT_EQ(add.SpAdd->GetText(2, 1), "NOPE");
  EXPECT_EQ(add.SpAdd->GetText(2, 2), "");
  // An unknown code in the last row adds no row, and clearing row 1 below removes none.
  EXPECT_EQ(add.SpAdd->MaxRows(), 2);
  add.SpAdd->SetText(1, 1, " ");
  add.SpAdd_CodeEnter(1);
  EXPECT_EQ(add.SpAdd->GetText(1, 2), "");
  EXPECT_EQ(add.SpAdd->GetText(1, 22), "");
  EXPECT_EQ(add.SpAdd->MaxRows(), 2);
}

TEST_F(ClaimCommandTest, OptionBoxesAndButtons) {
  FrmMediAdd& add = FrmMediAdd_Window();
  EXPECT_FALSE(add.Check1[1]->isEnabled());
  add.Check1[0]->setChecked(true);
  add.Check1_Click();
  add.Check1[1]->setChecked(true);
  add.Check1[2]->setChecked(true);
  // Box 1 became usable through box 0. Unticking box 0 must then both disable and untick the
  // dependent boxes, so that no hidden choice is confirmed later.
  EXPECT_TRUE(add.Check1[1]->isEnabled());
  add.Check1[0]->setChecked(false);
  add.Check1_Click();
  for (int i : {1, 2}) {
    EXPECT_FALSE(add.Check1[i]->isEnabled());
    EXPECT_FALSE(add.Check1[i]->isChecked());
  }
  // Values that differ from the unticked boxes: after the cancel they must still be 1, and after
  // the confirm they must have become 0.
  Append_Opts = {1, 1, 1};
  add.CmdAdd_Click(1);  // 취소 keeps the options
  EXPECT_FALSE(Append_Filter);
  EXPECT_EQ(Append_Opts[1], 1);
  add.CmdAdd_Click(0);
  EXPECT_TRUE(Append_Filter);
  EXPECT_EQ(Append_Opts[0], 0);
  EXPECT_EQ(Append_Opts[1], 0);
  // The list stays for the next use: the window is hidden, not destroyed.
  add.SpAdd->SetText(1, 1, "KEEP");
  add.close();
  EXPECT_EQ(FrmMediAdd_Window().SpAdd->GetText(1, 1), "KEEP");
}

TEST_F(ClaimCommandTest, CategoryDialogChangesOnlyOnConfirm) {
  Load();  // the window's load selects every category
  {
    // Each block builds a new dialog, which reads its boxes from Claim_CatSwitch: ChkSel1[i] shows
    // [i][0] and ChkSel2[i] shows [i][1]. Button 0 selects all, 1 selects none, and 2 writes the
    // boxes back.
    FrmAppend d;
    EXPECT_TRUE(d.ChkSel1[0]->isChecked());
    EXPECT_FALSE(d.ChkSel2[8]->isEnabled());
    EXPECT_FALSE(d.ChkSel2[29]->isEnabled());
    EXPECT_TRUE(d.ChkSel2[9]->isChecked());
    EXPECT_TRUE(d.ChkSel2[28]->isChecked());
    EXPECT_EQ(d.LabelMok[24]->text(), "위탁검사");
    d.CmdAppSel_Click(1);  // 선택안함, then closed without 확  인
    EXPECT_FALSE(d.ChkSel1[0]->isChecked());
  }
  EXPECT_EQ(Claim_CatSwitch[0][0], 1);
  EXPECT_EQ(Claim_CatSwitch[12][1], 1);
  {
    FrmAppend d;
    d.CmdAppSel_Click(1);
    d.ChkSel1[3]->setChecked(true);
    d.ChkSel2[12]->setChecked(true);
    d.CmdAppSel_Click(2);
  }
  // Goes through the whole table, so it also shows that confirming clears the switches that the
  // window's load had set.
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(Claim_CatSwitch[i][0], i == 3 ? 1 : 0) << i;
    EXPECT_EQ(Claim_CatSwitch[i][1], i == 12 ? 1 : 0) << i;
  }
  {
    FrmAppend d;  // shows the stored choice; 전체선택 without 확  인 changes nothing
    EXPECT_TRUE(d.ChkSel2[12]->isChecked());
    EXPECT_FALSE(d.ChkSel2[13]->isChecked());
    d.CmdAppSel_Click(0);
    EXPECT_TRUE(d.ChkSel2[13]->isChecked());
    // Box 29 of the second column is disabled, and selecting all passes it over.
    EXPECT_FALSE(d.ChkSel2[29]->isChecked());
  }
  EXPECT_EQ(Claim_CatSwitch[13][1], 0);
  // The window's button opens it modally.
  bool shown = false;
  script_->Modal([&](QWidget* d) { shown = d->objectName() == "FrmAppend"; });
  w_->CmdAppend_Click(3);
  EXPECT_TRUE(shown);
}

}  // namespace claim_command_test
}  // namespace qel::test
