// The reading-report editor FrmReport: its document store (reports, layout, phrases), the window's
// header, numbering, list and commands, the layout designer and phrase list, the three printed forms
// and the reading result sent to the imaging system's simulator.
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/ini_files.h"
#include "core/paths.h"
#include "platform/outside/pacs_his.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/mask_edit.h"
#include "rooms/frm_report.h"
#include "rooms/report_doc_store.h"
#include "rooms/room_pacs.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

// Fixture for the report editor's tests. Each test starts with the report, ctltype and selitem
// tables of the document database emptied and chart number 1001 as the current patient. Doc and
// Save put reports in through the store, Open and Enter drive the window, and Exec and One go to
// the database with SQL of their own on a fresh connection, so a check sees what was really
// committed and not what a window or store call still holds.
class ReportDocTest : public RoomTest {
 public:
  // The ASSERT on the document database ends SetUp at once, and googletest then skips the test
  // body, so no test runs against a missing database.
  void SetUp() override {
    RoomTest::SetUp();
    ASSERT_TRUE(ReportDoc_Exists()) << Db_Report().toStdString();
    Exec("delete from report");
    Exec("delete from ctltype");
    Exec("delete from selitem");
    Cur_ChartNo = "1001";
  }
  void TearDown() override {
    // The window goes first, while the chart number and the folder set up by RoomTest are still
    // there for its destructor.
    w_.reset();
    Cur_ChartNo.clear();
    RoomTest::TearDown();
  }
  // An ASSERT inside a helper returns from the helper only. The test is marked as failed but goes
  // on with its next line; the same holds for Save.
  static void Exec(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Db_Report(), Database::ReadWrite);
    ASSERT_TRUE(db);
    DbError e;
    ASSERT_TRUE(db->Exec(sql, args, &e)) << e.text.toStdString();
  }
  static QVariant One(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Db_Report(), Database::ReadOnly);
    // A database that does not open gives an invalid QVariant, which reads as 0 or as an empty
    // string.
    return db ? db->Scalar(sql, args) : QVariant();
  }
  static ReportDoc Doc(const QString& chart, const QString& date, const QString& count, const QString& name,
                       std::vector<std::pair<int, QString>> finding, std::vector<std::pair<int, QString>> clinical = {}) {
    // Rows are given as on the screen, counted from 1, and stored in vectors counted from 0:
    // finding {3, "x"} lands in blocks[1][2]. Block 0 holds 10 clinical lines and block 1 holds 30
    // finding lines, although the finding comes first in the parameters. The row is not checked,
    // so it must lie within 1 to 10 or 1 to 30.
    ReportDoc d;
    d.chartNo = chart, d.date = date, d.count = count, d.name = name, d.ageSex = "46/남";
    d.blocks[0].resize(10);
    d.blocks[1].resize(30);
    for (auto& [row, text] : clinical) d.blocks[0][size_t(row - 1)].text = text;
    for (auto& [row, text] : finding) d.blocks[1][size_t(row - 1)].text = text;
    return d;
  }
  static void Save(const ReportDoc& d, bool fresh = false) {
    QString err;
    // With fresh false, a report already stored under the same chart number, date and number is
    // replaced; with fresh true, the save moves on to another number instead.
    ASSERT_TRUE(Write_Report(d, fresh, nullptr, &err)) << err.toStdString();
  }
  FrmReport& Open(bool activate = true) {
    // A second call destroys the window of the first, so a reference returned earlier must not be
    // used after it.
    w_ = std::make_unique<FrmReport>();
    w_->Form_Load();
    if (activate) w_->Form_Activate();
    return *w_;
  }
  // The chart box's Enter for a chart number and date typed in.
  static void Enter(FrmReport& w, const QString& chart, const QString& date = QString()) {
    w.MaskField[0]->SetText(chart);
    // Without a date the date box keeps what it shows, so the report is looked up for the day
    // already on screen.
    if (!date.isEmpty()) w.MaskField[1]->SetText(date);
    w.MaskField_Enter(0);
  }
  static QStringList Col(const Spread& g, int col) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(r, col);
    return out;
  }
  std::unique_ptr<FrmReport> w_;
};

// --- store -----------------------------------------------------------------------------------

TEST_F(ReportDocTest, StoreKeepsLinesOnTheirRowsNormalisedAndReplacedWhole) {
  // With nothing stored for the patient and day, the number offered is 1, not an empty result.
  EXPECT_EQ(Last_Report("1001", "20261217"), "1");
  EXPECT_TRUE(Read_Report("1001", "20261217", "1").empty());

  // Row 3 has blanks on both sides, row 5 is nothing but blanks, and row 7 is plain: one line for
  // each way the store treats text.
  ReportDoc d = Doc("1001", "20261217", "1", "", {{3, "  폐야 깨끗함   "}, {5, "    "}, {7, "심비대 없음"}});
  d.ageSex = " ";
  d.blocks[1][6].font = ReportFont{"바탕체", 12, true, false, true, false};
  Save(d);
  EXPECT_EQ(One("select count(*) from report").toInt(), 2);
  // Leading blanks stay because they are the writer's indent, trailing ones are cut, and the blank
  // row 5 is not stored at all. Rows 3 and 7 keep their numbers instead of closing up to 1 and 2.
  // The empty name comes back as a single blank.
  EXPECT_EQ(One("select group_concat(rno || ':' || rrow || ':' || rtext || ':' || rname || ':' || ragesex, '|') from "
                "(select * from report order by rrow)")
                .toString(),
            "1:3:  폐야 깨끗함: : |1:7:심비대 없음: : ");
  // The chart number is passed with blanks around it and must still find the report.
  const auto rows = Read_Report(" 1001 ", "20261217", "1");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ((std::vector<int>{rows[0].rrow, rows[1].rrow}), (std::vector<int>{3, 7}));
  EXPECT_EQ(rows[1].line.font.name, "바탕체");
  // The font was given the flags true, false, true, false. Italic and underline come back set and
  // bold does not, so the first flag is not bold; keep this in mind when filling a ReportFont by
  // position.
  EXPECT_TRUE(rows[1].line.font.italic && rows[1].line.font.underline && !rows[1].line.font.bold);
  EXPECT_EQ(Last_Report("1001", "20261217"), "2");

  // the same key again keeps only the second set
  Save(Doc("1001", "20261217", "1", "홍길동", {{1, "두번째"}}));
  // Two lines were stored before and one is now: a save removes the rows of the old report that
  // the new one does not have, instead of updating row by row.
  EXPECT_EQ(One("select group_concat(rrow || rtext) from report").toString(), "1두번째");

  // an empty number box stores number 0, listed and opened like any other
  Save(Doc("1001", "20261218", "", "홍길동", {{2, "영번"}}));
  EXPECT_EQ(One("select rcnt from report where rdate = '20261218'").toInt(), 0);
  EXPECT_EQ(Read_Report("1001", "20261218", "").size(), 1u);
  const auto list = Read_ReportList("20261218", "", "", "");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].count, 0);
  // Dates are stored and searched as eight digits, but a list entry carries them with dashes.
  EXPECT_EQ(list[0].date, "2026-12-18");

  // a report whose lines are all blank is gone
  Save(Doc("1001", "20261218", "", "홍길동", {}));
  EXPECT_TRUE(Read_ReportList("20261218", "", "", "").empty());
}

TEST_F(ReportDocTest, SaveIsWholeOrNothingAndAFreshNumberTakenMeanwhileMovesOn) {
  Save(Doc("1001", "20261217", "1", "홍길동", {{1, "원래"}, {2, "소견"}}));
  // a row that cannot be stored leaves the stored report as it was
  Exec("create trigger report_refuse before insert on report when new.rtext = '거부' begin select raise(abort, 'refused'); end");
  QString err;
  EXPECT_FALSE(Write_Report(Doc("1001", "20261217", "1", "홍길동", {{1, "새것"}, {2, "거부"}}), false, nullptr, &err));
  EXPECT_FALSE(err.isEmpty());
  // The second line was refused, so the removal of the old lines and any new line already inserted
  // must both be undone. Finding only one of the two old lines, or the new first line, would mean
  // that the save is not one transaction.
  EXPECT_EQ(One("select group_concat(rtext, ',') from (select rtext from report order by rrow)").toString(), "원래,소견");
  Exec("drop trigger report_refuse");

  // two workstations were offered number 2; the second save goes to 3 and keeps the first
  int saved = 0;
  // Number 2 is still free, so a fresh save keeps it. The next call asks for 2 again, finds it
  // taken and reports through saved that it used 3.
  ASSERT_TRUE(Write_Report(Doc("1001", "20261217", "2", "홍길동", {{1, "갑"}}), true, &saved, &err));
  EXPECT_EQ(saved, 2);
  ASSERT_TRUE(Write_Report(Doc("1001", "20261217", "2", "홍길동", {{1, "을"}}), true, &saved, &err));
  EXPECT_EQ(saved, 3);
  EXPECT_EQ(One("select rtext from report where rcnt = 2").toString(), "갑");
  EXPECT_EQ(One("select rtext from report where rcnt = 3").toString(), "을");
  // values reach SQL bound: a quote is a name like any other
  Save(Doc("10'01", "20261217", "1", "O'Neil", {{1, "x"}}));
  EXPECT_EQ(Read_ReportList("", "", "O'Neil", "").size(), 1u);
  EXPECT_TRUE(Delete_Report("10'01", "20261217", "1"));
  EXPECT_TRUE(Read_ReportList("", "10'01", "", "").empty());
}

TEST_F(ReportDocTest, ListFiltersGiveOneEntryPerReport) {
  Save(Doc("1001", "20261217", "1", "홍길동", {{1, "f"}}, {{1, "c"}}));  // both blocks: one entry
  Save(Doc("1001", "20261216", "1", "홍길동", {{1, "f"}}));
  Save(Doc("1002", "20261217", "1", "김철수", {{1, "f"}}));
  Save(Doc("1003", "20261217", "1", "홍길동2", {{1, "f"}}));
  auto keys = [](const std::vector<ReportListEntry>& l) {
    QStringList out;
    for (const auto& e : l) out << e.chartNo + "/" + e.date + "/" + QString::number(e.count);
    return out;
  };
  // The fourth argument is the chart number that counts when the date, chart number and name are
  // all empty. The two reports were saved with the 17th first, and the list gives the 16th first.
  EXPECT_EQ(keys(Read_ReportList("", "", "", "1001")), (QStringList{"1001/2026-12-16/1", "1001/2026-12-17/1"}));
  // Once a date is given, the fallback chart number no longer narrows the list: all three patients
  // of that day appear.
  EXPECT_EQ(keys(Read_ReportList("20261217", "", "", "1001")),
            (QStringList{"1001/2026-12-17/1", "1002/2026-12-17/1", "1003/2026-12-17/1"}));
  EXPECT_EQ(keys(Read_ReportList("", "1002", "", "1001")), QStringList{"1002/2026-12-17/1"});
  // The name is compared whole, so 홍길동2 is not among the results for 홍길동.
  EXPECT_EQ(keys(Read_ReportList("", "", "홍길동", "")), (QStringList{"1001/2026-12-16/1", "1001/2026-12-17/1"}));
}

TEST_F(ReportDocTest, LayoutAndPhraseListStoreWhole) {
  // Ten old rows numbered 0 to 9 overlap the thirteen new ones numbered 0 to 12. If the old rows
  // stayed, the count would be 23 and not 13.
  for (int i = 0; i < 10; ++i) Exec("insert into ctltype (ctlno, ctltext) values (?, 'old')", {i});
  std::vector<CtlType> rows;
  for (int i = 0; i < 13; ++i) rows.push_back({i, i == 3 ? "" : QString("t%1").arg(i), 7, ReportFont{"굴림", 10}});
  ASSERT_TRUE(Write_Ctltype(rows));
  EXPECT_EQ(One("select count(*) || ':' || min(ctlno) || ':' || max(ctlno) || ':' || count(distinct ctlno) from ctltype").toString(),
            "13:0:12:13");
  // An empty caption is stored as one blank, in the same way as an empty phrase below.
  EXPECT_EQ(One("select ctltext from ctltype where ctlno = 3").toString(), " ");

  QStringList phrases(50);
  phrases[0] = "A", phrases[4] = "B  ", phrases[49] = "C";
  ASSERT_TRUE(Write_Selitem(phrases));
  EXPECT_EQ(One("select count(*) from selitem").toInt(), 50);
  // Three of the 50 phrases have text, which leaves 47 stored as a single blank. The blank ones
  // are written too, so each phrase keeps its position in the list.
  EXPECT_EQ(One("select count(*) from selitem where sitext = ' '").toInt(), 47);
  const auto back = Read_Selitem();
  // Index 4 of the list is phrase number 5, as the stored numbers count from 1; its trailing
  // blanks are gone.
  EXPECT_EQ(back[4], (std::pair<int, QString>{5, "B"}));

  // no document database: nothing read, nothing written, no error
  Setup_Ary(331) = "C:\\QEL\\DB\\NOREPORT";
  EXPECT_FALSE(Last_Report("1001", "20261217"));
  EXPECT_FALSE(Read_Ctltype());
  int saved = -1;
  // The save answers true although it wrote nothing, and saved keeps its -1. A caller that needs
  // to know whether a number was given must look at saved and not at the result.
  EXPECT_TRUE(Write_Report(Doc("1001", "20261217", "1", "x", {{1, "y"}}), true, &saved, nullptr));
  EXPECT_EQ(saved, -1);
  EXPECT_FALSE(File_Exists("C:\\QEL\\DB\\NOREPORT.mdb"));
}

// --- window ----------------------------------------------------------------------------------

TEST_F(ReportDocTest, HeaderAgeAndSexFollowTheRegistrationRules) {
  // seventh digit -> century and sex, birth 03-01-01, report date 2008-03-15
  const char* expect[10] = {"205/여", "105/남", "105/여", "5/남", "5/여", "105/남", "105/여", "5/남", "5/여", "205/남"};
  // Ten patients, 200 to 209, differ only in the seventh digit of the registration number. Digits
  // 1, 2, 5 and 6 put the birth year in 1903, 3, 4, 7 and 8 in 2003, and 0 and 9 in 1803; odd
  // digits are male and even ones female. Digit 3 thus gives 2008 - 2003 = 5 and male.
  for (int d = 0; d <= 9; ++d) Patient(QString("20%1").arg(d), "환자", QString("030101%1234567").arg(d));
  Patient("3000", "이름만", "");
  FrmReport& w = Open(false);
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    Enter(w, QString("20%1").arg(d), "20080315");
    EXPECT_EQ(w.TextField[1]->text(), expect[d]);
    EXPECT_EQ(w.PatSexDigit, d);
  }
  // Born on 1970-03-16 and read on 2008-03-15, one day before the birthday: 2008 - 1970 = 38, less
  // one, is 37.
  EXPECT_EQ(Report_AgeSex("20080315", "7003161234567"), "37/남");
  EXPECT_EQ(Report_AgeSex("20080315", "0301014234567"), "5/여");

  // an empty registration number gives the name only
  w.TextField[1]->setText("9/여");
  Enter(w, "3000");
  EXPECT_EQ(w.TextField[0]->text(), "이름만");
  EXPECT_EQ(w.TextField[1]->text(), "9/여");
  // a chart number the patient master does not hold leaves the boxes; the report load still runs
  Enter(w, "9999");
  EXPECT_FALSE(w.PatFound);
  EXPECT_EQ(w.TextField[0]->text(), "이름만");
  EXPECT_EQ(w.TextField[2]->text(), "1");
}

TEST_F(ReportDocTest, ActivationOffersTheNextNumberAndSavingNumbersOnwards) {
  FrmReport& w = Open();
  EXPECT_EQ(w.MaskField[0]->Text(), "1001");
  EXPECT_EQ(w.TextField[0]->text(), "홍길동");
  EXPECT_EQ(w.TextField[1]->text(), "46/남");
  EXPECT_EQ(w.MaskField[1]->Text(), "20261217");
  EXPECT_EQ(w.TextField[2]->text(), "1");
  EXPECT_EQ(w.windowTitle(), "REPORT");

  w.SpSub[1]->SetText(1, 1, "폐야 깨끗함");
  w.TextField[2]->setText("2");
  // Answers are queued before the click, because the message box takes its answer from the script
  // while the click is being handled. Cancel declines the print only; the report is already saved
  // by then.
  script_->Answer(vbCancel);  // "출력합니다." not printed
  w.CmdReport_Click(0);
  EXPECT_EQ(script_->Messages(), QStringList{"출력합니다."});
  EXPECT_EQ(w.SpFind->MaxRows(), 1);
  EXPECT_EQ(w.SpFind->GetText(1, 5), "2");

  w.TextField[2]->clear();
  Enter(w, "1001");
  // Only number 2 is stored, and the offer is 3: the highest number plus one, not the free number
  // 1.
  EXPECT_EQ(w.TextField[2]->text(), "3");

  // another workstation stored number 3 meanwhile: this one is saved as 4 and says so
  Save(Doc("1001", "20261217", "3", "홍길동", {{1, "다른 자리"}}));
  w.SpSub[1]->SetText(1, 1, "이 자리");
  // Two boxes come up in this click, and the answers are used in their order: OK for the notice of
  // the changed number, then Cancel for the print.
  script_->Answer(vbOK).Answer(vbCancel);
  w.CmdReport_Click(0);
  EXPECT_EQ(w.TextField[2]->text(), "4");
  // Index 1, because index 0 is still the print question of the first save; the script keeps its
  // messages over the whole test.
  EXPECT_TRUE(script_->Messages()[1].contains("4번"));
  EXPECT_EQ(One("select rtext from report where rcnt = 3").toString(), "다른 자리");
  EXPECT_EQ(One("select rtext from report where rcnt = 4").toString(), "이 자리");
  // saving the report on screen again replaces it, no new number
  script_->Answer(vbCancel);
  w.CmdReport_Click(0);
  EXPECT_EQ(w.TextField[2]->text(), "4");

  // "삭  제" asks, deletes, keeps the page
  script_->Answer(vbOK);
  w.CmdReport_Click(2);
  EXPECT_EQ(script_->Messages().last(), "삭제합니다.");
  EXPECT_EQ(One("select count(*) from report where rcnt = 4").toInt(), 0);
  // Only the stored rows go. The text stays on the page, so a report deleted by mistake can be
  // saved again.
  EXPECT_EQ(w.SpSub[1]->GetText(1, 1), "이 자리");

  // an empty chart number: saving does nothing, says nothing
  const auto shown = script_->Messages().size();
  w.MaskField[0]->SetText("");
  w.CmdReport_Click(0);
  EXPECT_EQ(script_->Messages().size(), shown);
}

// A date typed into the date box that is no date (or not whole): the save button refuses the report with a
// message, keeps the focus on the box and stores nothing; a mended date saves.
TEST_F(ReportDocTest, AnImpossibleDateIsRefusedAtTheSave) {
  FrmReport& w = Open();
  w.show();
  w.activateWindow();
  // Qt reports a focus widget only for an active window, so the focus check below needs the window
  // shown and active first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.SpSub[1]->SetText(1, 1, "폐야 깨끗함");
  // The first has eight digits but month 13 and day 40; the second has only seven digits.
  for (const char* typed : {"20261340", "2026021"}) {
    SCOPED_TRACE(typed);
    w.MaskField[1]->SetText(QString::fromLatin1(typed));
    // A real mouse click and not a call of CmdReport_Click, since where the focus ends up after
    // the click is part of the check.
    QTest::mouseClick(w.CmdReport[0], Qt::LeftButton);
    EXPECT_TRUE(script_->Messages().last().startsWith(QStringLiteral("일자가 올바르지 않아 저장하지 않았습니다: ")));
    EXPECT_EQ(QApplication::focusWidget(), w.MaskField[1]);
    EXPECT_EQ(One("select count(*) from report").toInt(), 0);
  }
  w.MaskField[1]->SetText("20261216");
  script_->Answer(vbCancel);
  QTest::mouseClick(w.CmdReport[0], Qt::LeftButton);
  EXPECT_EQ(script_->Messages().last(), "출력합니다.");
  EXPECT_GT(One("select count(*) from report where rdate = '20261216'").toInt(), 0);
}

TEST_F(ReportDocTest, ListSearchAndEntriesOpenTheirPatient) {
  Patient("1002", "김철수", "9001012234567");
  Save(Doc("1001", "20261217", "1", "홍길동", {{1, "홍 소견"}}));
  Save(Doc("1003", "20261210", "1", "홍길동2", {{1, "x"}}));
  ReportDoc other = Doc("1002", "20261210", "2", "김철수", {{4, "김 소견"}}, {{2, "김 임상"}});
  other.ageSex = "36/여";
  Save(other);
  FrmReport& w = Open();
  w.TabSelect_Click(1);
  EXPECT_EQ(Col(*w.SpFind, 2), QStringList{"1001"});

  // Enter in the name box empties the masked boxes and matches the name exactly
  w.MaskFind[0]->SetText("20261217");
  w.MaskFind[1]->SetText("1001");
  w.TextFind->setText("김철수");
  w.Field_KeyDown(w.TextFind, 13);
  EXPECT_EQ(w.MaskFind[0]->Text(), "");
  EXPECT_EQ(w.MaskFind[1]->Text(), "");
  EXPECT_EQ(Col(*w.SpFind, 2), QStringList{"1002"});
  EXPECT_EQ(w.SpFind->GetText(1, 1), "2026-12-10");

  // the entry of another patient loads that patient's header and report
  w.SpSub[1]->SetText(9, 1, "지워질 줄");
  w.SpFind_Click(1, 1);
  EXPECT_EQ(w.MaskField[0]->Text(), "1002");
  EXPECT_EQ(w.MaskField[1]->Text(), "20261210");
  EXPECT_EQ(w.TextField[0]->text(), "김철수");
  EXPECT_EQ(w.TextField[1]->text(), "36/여");
  EXPECT_EQ(w.TextField[2]->text(), "2");
  EXPECT_EQ(w.SpSub[1]->GetText(4, 1), "김 소견");
  EXPECT_EQ(w.SpSub[0]->GetText(2, 1), "김 임상");
  EXPECT_EQ(w.SpSub[1]->GetText(9, 1), "");
}

TEST_F(ReportDocTest, DesignerShowsAndRestylesElementsAndTheLayoutIsStoredOnlyByItsCommand) {
  FrmReport& w = Open();
  EXPECT_FALSE(w.SelElement);
  emit w.PanelTitle->clicked();
  EXPECT_EQ(w.SelElement, w.PanelTitle);
  EXPECT_EQ(w.TextInput->text(), "REPORT");
  EXPECT_EQ(w.ComboInput[0]->currentText(), "굴림");
  EXPECT_EQ(w.ComboInput[1]->currentText(), "20");
  EXPECT_EQ(w.ComboInput[2]->currentText(), "굵게");
  EXPECT_EQ(w.ComboInput[3]->currentText(), "밑줄");
  EXPECT_EQ(w.ComboInput[4]->currentText(), "가운데");

  w.TextInput->setText("판독지");  // the caption follows at once
  EXPECT_EQ(w.PanelTitle->text(), "판독지");
  w.Element_Select(w.PanelField[1]);
  w.ComboInput[4]->setCurrentIndex(1);  // "오른쪽"
  // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so the
  // test emits it to stand for the pick.
  emit w.ComboInput[4]->activated(1);
  EXPECT_EQ(w.PanelField[1]->Alignment(), 4);
  w.CmdReport_Click(4);  // "양식저장"
  // The title is stored under ctlno 0 and PanelField[1] under 2. Alignment code 4 is right and
  // vertically centred, as the reopened window shows further down.
  EXPECT_EQ(One("select ctlalign from ctltype where ctlno = 2").toInt(), 4);
  EXPECT_EQ(One("select ctltext from ctltype where ctlno = 0").toString(), "판독지");
  EXPECT_EQ(w.windowTitle(), "판독지");

  w.CmdReport_Click(3);  // "초기화": the screen only
  EXPECT_EQ(w.PanelTitle->text(), "REPORT");
  EXPECT_EQ(w.PanelField[1]->Alignment(), 7);
  // The reset has changed the screen but not the table, so the stored caption is still the edited
  // one and returns with the next window.
  EXPECT_EQ(One("select ctltext from ctltype where ctlno = 0").toString(), "판독지");
  // This destroys the window behind w; from here on only again may be used.
  FrmReport& again = Open();
  EXPECT_EQ(again.PanelTitle->text(), "판독지");
  EXPECT_EQ(again.windowTitle(), "판독지");
  EXPECT_EQ(again.PanelField[1]->alignment(), Qt::AlignRight | Qt::AlignVCenter);

  // a line selected: the editor changes its font and alignment, never its text
  again.SpSub[1]->SetText(2, 1, "둘째 줄");
  again.SpSub_Click(1, 1, 2);
  // No activated signal is sent here: the change of index alone restyles the selected line.
  again.ComboInput[2]->setCurrentIndex(1);  // "기울임꼴"
  again.ComboInput[4]->setCurrentIndex(2);
  again.TextInput->setText("바뀌지 않음");
  const CellFormat f = again.SpSub[1]->Format(2, 1);
  EXPECT_EQ(again.SpSub[1]->GetText(2, 1), "둘째 줄");
  EXPECT_TRUE(f.italic);
  EXPECT_FALSE(f.bold);
  EXPECT_EQ(f.hAlign, Spread::AlignCenter);
  // The title was the element edited before. With a line selected, typing in the caption box must
  // not reach it either.
  EXPECT_EQ(again.PanelTitle->text(), "판독지");
}

TEST_F(ReportDocTest, PhrasesFillSuccessiveLinesAndTheListIsEditedAndStored) {
  FrmReport& w = Open();
  for (int r = 1; r <= 3; ++r) w.SpInput->SetText(r, 1, QString("문구%1").arg(r));
  // a caption panel selected: a phrase changes nothing on the page
  w.Element_Select(w.PanelTitle);
  w.SpInput_Click(1, 1);
  EXPECT_EQ(Col(*w.SpSub[1], 1).join("").trimmed(), "");
  EXPECT_EQ(w.PanelTitle->text(), "REPORT");

  // The click handlers take the column before the row, here finding grid 1, column 1, row 2, while
  // SetText and GetText take the row first.
  w.SpSub_Click(1, 1, 2);
  for (int r = 1; r <= 3; ++r) w.SpInput_Click(1, r);
  // A left click fills the selected line and moves the selection down one, so three clicks
  // starting at row 2 fill rows 2, 3 and 4.
  EXPECT_EQ(Col(*w.SpSub[1], 1).mid(0, 5), (QStringList{"", "문구1", "문구2", "문구3", ""}));
  w.SpSub_Click(1, 1, 3);
  w.SpInput_RightClick(1, 1);
  w.SpInput_RightClick(1, 2);
  // A right click adds the phrase to the end of the selected line after a blank and does not move
  // on, so row 3 keeps its 문구2 and gains two phrases.
  EXPECT_EQ(w.SpSub[1]->GetText(3, 1), "문구2 문구1 문구2");
  EXPECT_EQ(w.SelRow, 3);

  // Insert does nothing in pick mode; the heading switches to edit mode and back, storing the list
  int key = 45;
  w.SpInput->SetActiveCell(2, 1);
  w.SpInput_KeyDown(key);
  EXPECT_EQ(w.SpInput->MaxRows(), 50);
  // Row 0 is the heading.
  w.SpInput_Click(1, 0);
  EXPECT_TRUE(w.SpInput_EditMode());
  // The key code is set again before the second press, so the check does not depend on what the
  // first call left in the variable.
  key = 45;
  w.SpInput_KeyDown(key);
  EXPECT_EQ(w.SpInput->MaxRows(), 51);
  // Insert puts an empty row at the active cell, row 2, and pushes the rest down.
  EXPECT_EQ(Col(*w.SpInput, 1).mid(0, 4), (QStringList{"문구1", "", "문구2", "문구3"}));
  key = 123;
  w.SpInput->SetActiveCell(1, 1);
  // Key code 123, F12, removes the active row: 문구1 goes, and the empty row inserted before becomes
  // the first.
  w.SpInput_KeyDown(key);
  EXPECT_EQ(w.SpInput->MaxRows(), 50);
  w.SpInput_Click(1, 0);
  EXPECT_FALSE(w.SpInput_EditMode());
  EXPECT_EQ(One("select count(*) from selitem").toInt(), 50);
  // Leaving edit mode stored the list as it stood: the empty first row as one blank, then the two
  // phrases that remain, numbered anew from 1.
  EXPECT_EQ(One("select group_concat(sitext, '|') from (select sitext from selitem where sino <= 3 order by sino)").toString(),
            " |문구2|문구3");
}

// --- print -----------------------------------------------------------------------------------

bool RpHasText(const PageDocument& doc, const QString& text) {
  // The whole text of a step is compared, so looking for c1 does not match a printed c10.
  for (const PrintStep& s : doc.Texts())
    if (s.text == text) return true;
  return false;
}

TEST_F(ReportDocTest, PlainPageCopiesTextsFontsAndFixedAlignments) {
  Patient("8001011234567", "긴번호", "8001011234567");
  FrmReport& w = Open();
  Enter(w, "8001011234567");
  w.SpSub[0]->SetText(1, 1, "임상1");
  w.SpSub[1]->SetText(30, 1, "마지막 소견");
  w.Element_Select(w.PanelTitle);
  // The title and the address line are given alignments other than the printed ones, left and
  // right. The print must ignore both: the title comes out centred and the address left.
  w.ComboInput[4]->setCurrentIndex(0);  // the title left on screen
  emit w.ComboInput[4]->activated(0);
  w.SpSub[2]->SetRow(2);
  w.SpSub[2]->SetCol(1);
  w.SpSub[2]->SetTypeHAlign(Spread::AlignRight);
  Print_Recorder rec;
  script_->Answer(vbYes);
  w.CmdReport_Click(1);
  EXPECT_EQ(script_->Messages(), QStringList{"출력하시겠습니까?"});
  ASSERT_EQ(rec.Jobs().size(), 1u);
  const Spread& p = *w.SpPrint;
  // A chart number of 13 digits is printed like a registration number, with a dash after the sixth
  // digit.
  EXPECT_EQ(p.GetText(4, 3), "800101-1234567");
  EXPECT_EQ(p.GetText(2, 4), "REPORT");
  EXPECT_EQ(p.Format(2, 4).hAlign, Spread::AlignCenter);
  EXPECT_EQ(p.Format(2, 4).fontSize, 20);
  EXPECT_TRUE(p.Format(2, 4).bold && p.Format(2, 4).underline);
  EXPECT_EQ(p.GetText(8, 3), "임상1");
  EXPECT_EQ(p.GetText(48, 3), "마지막 소견");
  EXPECT_EQ(p.GetText(49, 2), "큐엘내과의원");
  EXPECT_EQ(p.GetText(50, 2), "주소 : 서울특별시 강남구 테헤란로 123");
  EXPECT_EQ(p.Format(50, 2).hAlign, Spread::AlignLeft);
  EXPECT_EQ(p.GetText(51, 6), "김원장");
  EXPECT_EQ(p.GetText(5, 7), "2026-12-17");
  // The recorded page is checked as well as the sheet, since a filled cell does not yet prove that
  // it was printed.
  EXPECT_TRUE(RpHasText(rec.Jobs()[0].doc, "800101-1234567"));
  // the ruled frames come out as lines
  int lines = 0;
  for (const PrintStep& s : rec.Jobs()[0].doc.Steps()) lines += s.kind == PrintStep::Line;
  EXPECT_GT(lines, 40);

  // an 8-character chart number prints as it stands
  Enter(w, "1001");
  w.Print_Report();
  EXPECT_EQ(w.SpPrint->GetText(4, 3), "1001");
}

TEST_F(ReportDocTest, B5FormPrintsEightClinicalAndTwentyEightFindingLines) {
  // With this file in place Print_Report fills SpB5 and prints that form instead of the plain
  // page.
  root_->WriteFile("c:\\qel\\report.b5", "");
  FrmReport& w = Open();
  // Both grids are filled to their last line, so the lines the form has no room for, c9, c10, f29
  // and f30, exist and can be seen to be left out.
  for (int i = 1; i <= 10; ++i) w.SpSub[0]->SetText(i, 1, QString("c%1").arg(i));
  for (int i = 1; i <= 30; ++i) w.SpSub[1]->SetText(i, 1, QString("f%1").arg(i));
  Print_Recorder rec;
  w.Print_Report();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  const PageDocument& doc = rec.Jobs()[0].doc;
  EXPECT_TRUE(RpHasText(doc, "c8"));
  EXPECT_FALSE(RpHasText(doc, "c9"));
  EXPECT_FALSE(RpHasText(doc, "c10"));
  EXPECT_TRUE(RpHasText(doc, "f28"));
  EXPECT_FALSE(RpHasText(doc, "f29"));
  EXPECT_FALSE(RpHasText(doc, "REPORT"));
  EXPECT_EQ(w.SpB5->GetText(13, 2), "c1");
  EXPECT_EQ(w.SpB5->GetText(51, 2), "f28");
  EXPECT_EQ(w.SpB5->GetText(8, 3), "홍길동");
  EXPECT_EQ(w.SpB5->GetText(8, 9), "2026-12-17");
}

TEST_F(ReportDocTest, SingleSheetPrintsCopiesAtTheMarginsWithSexAndAgeOfThePatientOnScreen) {
  // The switch has to be in the ini file before the window opens, as it shapes the window: the
  // clinical grid is hidden, a fourth text box appears, and the finding grid has 20 rows instead
  // of 30.
  Ini_Put("single.ini", "report", "sw", "1");
  Ini_Put("single.ini", "report", "leftmargin", "567");
  FrmReport& w = Open();
  EXPECT_FALSE(w.SpSubView[0]->isVisibleTo(&w));
  EXPECT_TRUE(w.TextField[3]->isVisibleTo(&w));
  EXPECT_EQ(w.SpSub[1]->MaxRows(), 20);
  w.TextField[3]->setText("  서울병원 ");
  w.SpSub[1]->SetText(1, 1, "단일 소견");
  w.p_Combo1->setCurrentIndex(2);  // " 3 매"
  Print_Recorder rec;
  w.Print_Any();
  // Each copy is a print job of its own; index 2 of the box stands for three copies.
  ASSERT_EQ(rec.Jobs().size(), 3u);
  const Spread& s = *w.vaSpread1;
  EXPECT_EQ(s.GetText(4, 3), "홍길동");
  EXPECT_EQ(s.GetText(4, 5), "남");
  EXPECT_EQ(s.GetText(4, 7), "46");
  EXPECT_EQ(s.GetText(5, 3), "서울병원");
  EXPECT_EQ(s.GetText(7, 3), "단일 소견");
  EXPECT_EQ(s.Format(7, 3).fontName, "바탕체");
  EXPECT_TRUE(s.Format(7, 3).bold);
  EXPECT_EQ(s.RowHeight(7), 0);  // no rowheight key
  // The leftmost text of the page is looked for: with the margin applied, nothing may start before
  // 567.
  double minX = 1e9;
  for (const PrintStep& st : rec.Jobs()[0].doc.Texts()) minX = std::min(minX, st.x);
  EXPECT_GE(minX, 567);

  // a chart number not found prints sex and age empty, not the last patient's
  rec.Clear();
  w.p_Combo1->setCurrentIndex(0);
  // The window still holds the sex and age of the patient printed before, which is what could slip
  // onto this sheet.
  Enter(w, "9999");
  w.Print_SingleReport();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(w.vaSpread1->GetText(4, 5), "");
  EXPECT_EQ(w.vaSpread1->GetText(4, 7), "");

  // without the document database the single sheet prints nothing
  Setup_Ary(331) = "C:\\QEL\\DB\\NOREPORT";
  rec.Clear();
  w.Print_SingleReport();
  EXPECT_TRUE(rec.Jobs().empty());
}

// --- reading result --------------------------------------------------------------------------

class ReportPacsTest : public ReportDocTest {
 public:
  // Builds on the report fixture and adds the imaging side: an emptied order table, an ini file
  // whose product key names the section with the folder and the equipment list, and a simulator
  // that receives the result files.
  void SetUp() override {
    ReportDocTest::SetUp();
    auto db = Database::Open(Pacs_DbPath(), Database::ReadWrite);
    ASSERT_TRUE(db);
    db->Exec("delete from pacs");
    // Closes this connection before the orders below are inserted through Insert_Row.
    db.reset();
    root_->WriteFile("c:\\qel\\db\\ini\\PACS.ini", "[pacs]\r\nproduct=INF\r\n[INF]\r\nhispath=c:\\qel\\his\\\r\neq1=CR\r\neq2=CT\r\n");
    auto sim = std::make_unique<PacsHisSim>(-1);
    // Pacs_His_Set takes over the simulator, so only a plain pointer is kept here. It is valid
    // until TearDown sets the simulator to null.
    sim_ = sim.get();
    Pacs_His_Set(std::move(sim));
    // Two CR orders, at 09:00 and 09:30, and an MR order at 09:40. The newest of all is thus of
    // the wrong equipment, and picking by time alone would give the wrong one.
    Order("2026121709000001", "CR");
    Order("2026121709300002", "CR");
    Order("2026121709400003", "MR");
  }
  void TearDown() override {
    Pacs_His_Set(nullptr);
    ReportDocTest::TearDown();
  }
  void Order(const QString& key, const QString& modality) {
    // The key is a time stamp with a two-digit number behind it: 2026121709300002 is 2026-12-17
    // 09:30:00, number 02. Its first 8 characters give the day and its first 14 the order time.
    Insert_Row(Pacs_DbPath(), "pacs",
               {{"key", key}, {"code", "1001"}, {"ymd", key.left(8)}, {"nm", "홍길동"}, {"birth", "19800101"}, {"mf", "M"},
                {"modality", modality}, {"gumcode", "G2101"}, {"gumname", "Chest PA"}, {"orderdrname", "이의사"}, {"kwa", "01"},
                {"orderdate", key.left(14)}, {"gumdate", key.left(14)}, {"tn1", 0}});
  }
  std::vector<PacsHisMessage> Take() {
    sim_->TakeAll();
    // The list grows over the test and is not emptied by reading: a second call with nothing new
    // sent returns the same messages again.
    return sim_->Taken();
  }
  PacsHisSim* sim_ = nullptr;
};

TEST_F(ReportPacsTest, ResultAnswersTheNewestOrderOfPatientDayAndEquipment) {
  FrmReport& w = Open();
  ASSERT_TRUE(w.SSCmdPacs->isEnabled());
  EXPECT_EQ(w.cmbPacsEq->currentText(), "CR");
  w.SpSub[1]->SetText(2, 1, "폐야 깨끗함");
  w.SpSub[1]->SetText(5, 1, "심비대 없음");
  w.SSCmdPacs_Click();
  const auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  // The file is named after the order answered, here the 09:30 one, and the patient's chart
  // number.
  EXPECT_EQ(got[0].file, "2026121709300002_1001_ORU_UPD.his");
  const QStringList& f = got[0].fields;
  // An ASSERT, because the checks below read fields by index and would run past a shorter list.
  ASSERT_EQ(f.size(), 38);
  EXPECT_EQ(f[0], "1001");
  EXPECT_EQ(f[1], "2026121709300002");
  EXPECT_EQ(f[21], "C");
  // The two lines are joined by three blanks, and the empty rows 3 and 4 between them leave no
  // trace.
  EXPECT_EQ(f[31], "폐야 깨끗함   심비대 없음");
  for (int i : {11, 12, 23, 24, 34}) EXPECT_EQ(f[i], "김원장") << i;
  for (int i : {22, 27, 28}) EXPECT_EQ(f[i], "20261217101112") << i;
  EXPECT_EQ(f[3], "");
  EXPECT_FALSE(w.PacsBusy);
  EXPECT_TRUE(script_->Messages().isEmpty());

  // another equipment (the patient's third order is MR), another day: no order, no file
  w.cmbPacsEq->setCurrentIndex(1);  // CT
  w.SSCmdPacs_Click();
  w.cmbPacsEq->setCurrentIndex(0);
  w.MaskField[1]->SetText("20261216");
  w.SSCmdPacs_Click();
  EXPECT_EQ(script_->Messages(), (QStringList{"Order를 찾을 수 없습니다.", "Order를 찾을 수 없습니다."}));
  // Still the one message of the first click, so neither failed search wrote a file.
  EXPECT_EQ(Take().size(), 1u);
}

TEST_F(ReportPacsTest, NothingIsSentWithoutChartNumberOrTextAndASecondClickWaits) {
  FrmReport& w = Open();
  // Without any text the click ends silently: no file and no message.
  w.SSCmdPacs_Click();  // an empty report
  w.SpSub[0]->SetText(1, 1, "임상");
  w.MaskField[0]->SetText("");
  w.SSCmdPacs_Click();  // no chart number
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_TRUE(Take().empty());
  // Stands for a click still being worked on. The chart number is put back and there is text, so
  // the busy flag is the only thing left that can stop the sending.
  w.PacsBusy = true;
  w.MaskField[0]->SetText("1001");
  w.SSCmdPacs_Click();
  EXPECT_EQ(script_->Messages(), QStringList{"Order 처리중.. 잠시만 기다리세요."});
  EXPECT_TRUE(Take().empty());

  EXPECT_EQ(Reading_Text({QStringList{"", " "}, QStringList{"", "a", "", "", "b", "  "}}), "a   b");
}

TEST_F(ReportDocTest, ChartPanelHookOpensOneModelessEditor) {
  FrmReport_Show();
  // A QPointer turns null by itself when the window is destroyed, which the last check relies on.
  QPointer<FrmReport> first = FrmReport_Open();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isModal());
  FrmReport_Show();
  EXPECT_EQ(FrmReport_Open(), first.data());
  first->close();
  // Closing only posts the deletion, and no event loop runs in the test, so the posted deletion
  // has to be carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace qel::test
