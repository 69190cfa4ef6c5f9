// The treatment statistics window: its frame (tab switch, margin slots, name search, options kept in
// QelChart.ini), the condition lists, the per-patient status of tab 0 over fixture year files and the
// due dates and delivery notes of tab 4 over a fixture delivery database with their Delivery Note pages.
#include <gtest/gtest.h>
#include <QApplication>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/ini_files.h"
#include "core/records/delivery_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_delivery.h"
#include "statistics/treat/tbl3_lists.h"
#include "statistics/treat/tbl3_patient.h"
#include "statistics/treat/frm_mansung_cnt.h"
#include "statistics/treat/tbl3_convert.h"
#include "statistics/treat/tbl3_vaccination.h"
#include "platform/ui/spread_view.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace treat_stats_test {

// Tests fill this aggregate by position, so the field order is part of its interface: {"T002",
// "20080302", 1000, 0, 0, 0, 1, 26} sets gb1 to 1 and gb2 to 26. A field inserted in the middle
// would silently shift the values of the existing calls.
struct Visit {
  QString code, ymd;
  // Add stores these four as TotPrice, CPrice, BPrice and SPrice, in that order. Tests that pass
  // the first amount alone leave the others at 0.
  double tot = 0, claim = 0, share = 0, paid = 0;
  // tn1 defaults to 4, which the tests of tab 2 treat as a return visit. The FirstVisit helper
  // there starts from 1 instead.
  int gb1 = 1, gb2 = 1, gb3 = 0, gb5 = 1, tn1 = 4;
};

// Base of the fixtures below. It pins the clock and resets the global Tbl_ state before a test,
// while year files and the window come into being at their first use. A test can therefore put
// options, margins or visits in place before the window loads.
class TreatStats : public ::testing::Test {
 protected:
  void SetUp() override {
    // Expected values depend on this day: the year box runs from 1998 to 2018 because of it, and
    // the age limits of tab 2 are counted from 15 June 2008.
    Clock_Set(QDateTime(QDate(2008, 6, 15), QTime(9, 0)));
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_TodayYear = QStringLiteral("2008");
    Tbl_TodayMonth = QStringLiteral("06");
    // Margins, grid focus and period are globals that outlive a window, so what an earlier test
    // left in them has to be wiped here.
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    Tbl_GridFocus = false;
    Tbl_Period = TblPeriod{};
    script_ = std::make_unique<Dialog_Script>();
    person_ = Db_Person + ".mdb";
    // Tests rely on these three. Chart numbers such as GONE and N02 are deliberately absent from
    // the person table, and T003 has no pnm5.
    const QVariantMap people[] = {
        {{"code", "T001"}, {"Nm", "김산모"}, {"Id", "8001012345678"}, {"pnm5", "김보험"}},
        {{"code", "T002"}, {"Nm", "이산모"}, {"Id", "8202022345678"}, {"pnm5", "이보험"}},
        {{"code", "T003"}, {"Nm", "박환자"}, {"Id", "7003031345678"}},
    };
    for (const QVariantMap& p : people) Insert_Row(person_, "person", p);
  }
  void TearDown() override {
    // The window goes first because its destruction still does work: it writes the options and
    // deletes work databases, which needs the temporary root and the script in place.
    w_.reset();
    script_.reset();
    // Hooks set by a test capture its local variables by reference, so they must not survive the
    // test body's end by more than this call.
    Tbl3_Hooks = Tbl3Hooks{};
    Clock_Set(QDateTime());
  }

  // Returns the path of the visit-list file of year y and creates the file with its schema at the
  // first call. Calling it without adding a visit gives a year that exists but is empty. EXPECT is
  // used since ASSERT cannot return from a function with a value.
  QString Year(int y) {
    const QString prefix = Tbl_DbListPrefix + QString::number(y);
    if (!QFile::exists(Path_Local(prefix + ".mdb"))) {
      DbError e;
      EXPECT_TRUE(Schema_Create(SchemaFamily::List, prefix, &e)) << e.text.toStdString();
    }
    return prefix + ".mdb";
  }
  // The first four digits of the date choose the year file, so one test can spread a patient over
  // several files. The counter at the end of the key keeps two visits of one patient on one day
  // apart.
  void Add(const Visit& v) {
    const QString path = Year(int(Val(v.ymd.left(4))));
    Insert_Row(path, "list",
               {{"Key", v.ymd + v.code + QString::number(++n_)}, {"code", v.code}, {"YMD", v.ymd}, {"gb1", v.gb1},
                {"gb2", v.gb2}, {"gb3", v.gb3}, {"gb5", v.gb5}, {"tn1", v.tn1}, {"TotPrice", v.tot},
                {"CPrice", v.claim}, {"BPrice", v.share}, {"SPrice", v.paid}});
  }
  // Builds the window on demand. After w_.reset() the next call loads a new one, which is how the
  // option test goes through several load and unload rounds. References taken before a reset are
  // dead after it.
  FrmTbl3& Window() {
    if (!w_) w_ = std::make_unique<FrmTbl3>();
    return *w_;
  }
  // The tab is chosen first because button 0 runs the search of whichever tab is current.
  // Conditions set on the window beforehand stay in force.
  void Tab0(const QDate& from, const QDate& to) {
    FrmTbl3& w = Window();
    w.TabTbl->setCurrentIndex(0);
    w.SDate1[0]->setDate(from);
    w.SDate1[1]->setDate(to);
    w.Cmdmain_Click(0);
  }
  // Looks the chart number up in column 1. Rows count from 1, so 0 means not found; as a cell row
  // 0 is the heading, so a missing patient shows up as wrong text and not as a crash.
  static int RowOf(const Spread& g, const QString& code) {
    for (int r = 1; r <= g.MaxRows(); ++r)
      if (g.GetText(r, 1) == code) return r;
    return 0;
  }
  static double V(const Spread& g, int r, int c) { return Val(g.GetValue(r, c)); }

  // Declared first, hence constructed before and destroyed after the script and the window that
  // use files below it.
  TempRoot root_{true};
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl3> w_;
  QString person_;
  // Derived fixtures draw on the same counter for their own keys.
  int n_ = 0;
};

// --- condition lists --------------------------------------------------------------------------------

TEST_F(TreatStats, ListCodesArePositionsLessTheItemsBeforeZero) {
  // The stored code comes from an item's position, reduced by the number of items standing before
  // the zero item. It does not come from the number in the label, so inserting or moving an item
  // changes the codes that the search binds.
  FrmTbl3& w = Window();
  EXPECT_EQ(w.SCombo1[3]->count(), 28);
  for (QComboBox* c : {w.SCombo6[3], w.SCombo7[3], w.SCombo8[1], w.SCombo9[3]}) EXPECT_EQ(c->count(), 24);
  EXPECT_EQ(w.SCombo8[0]->count(), 23);
  EXPECT_EQ(w.SCombo8[0]->currentIndex(), 0);

  // The label says 55 but the value searched for is 26, the item's place in the list. Reading the
  // number out of the text would give a different condition.
  w.SCombo1[0]->setCurrentIndex(w.SCombo1[0]->findText("55.치과"));
  EXPECT_EQ(List_Values(w.SCombo1[0]), std::vector<int>{26});
  // "구분없음" is one place before the zero item and so yields -1, a value that is searched for. It
  // differs from the blank first item below, which sets no condition.
  w.SCombo1[2]->setCurrentIndex(w.SCombo1[2]->findText("구분없음"));
  EXPECT_EQ(List_Values(w.SCombo1[2]), std::vector<int>{-1});
  w.SCombo1[2]->setCurrentIndex(w.SCombo1[2]->findText("17.공상입원"));
  EXPECT_EQ(List_Values(w.SCombo1[2]), std::vector<int>{17});
  // An empty list means no restriction, and the field then stays out of the SQL text.
  w.SCombo1[2]->setCurrentIndex(0);
  EXPECT_TRUE(List_Values(w.SCombo1[2]).empty());
  w.SCombo1[3]->setCurrentIndex(w.SCombo1[3]->findText("25.심야류"));
  // One item may stand for a group. These ten values become ten placeholders in the condition
  // below.
  EXPECT_EQ(List_Values(w.SCombo1[3]), (std::vector<int>{2, 5, 8, 10, 11, 12, 15, 16, 20, 21}));

  // the condition text names the field and binds the values
  QString sql = "select * from list";
  // Text, arguments and the first flag are carried from call to call. The flag makes the first
  // condition start with Where and the next with and, and the arguments follow the order of the
  // placeholders: ten for tn1 plus one for gb2 makes 11, with 26 last.
  QVariantList args;
  bool first = true;
  Tbl3_Condition_Add(sql, args, &first, "tn1", w.SCombo1[3]);
  Tbl3_Condition_Add(sql, args, &first, "gb2", w.SCombo1[0]);
  EXPECT_EQ(sql, "select * from list Where tn1 IN (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) and gb2 = ?");
  EXPECT_EQ(args.size(), 11);
  EXPECT_EQ(args.last().toInt(), 26);

  // twenty-one years around this year, this month
  EXPECT_EQ(w.ComboY8->count(), 21);
  // With the clock at 2008 the first item is 2008 - 10 = 1998 and the last, at index 20, is 2008 +
  // 10 = 2018.
  EXPECT_EQ(w.ComboY8->itemText(0), "1998년");
  EXPECT_EQ(w.ComboY8->itemText(20), "2018년");
  EXPECT_EQ(w.ComboY8->currentText(), "2008년");
  EXPECT_EQ(w.ComboM9->currentText(), "06월");
}

// --- frame -----------------------------------------------------------------------------------------

TEST_F(TreatStats, TabSwitchShowsRecountOnTabSixAndMarginsOfEachSlot) {
  FrmTbl3& w = Window();
  // Slots used here: 21 for tab 0, 26 and 27 for the two sub-tabs of tab 4, and 29 for tab 6.
  // Distinct values show that the boxes read the slot of the page in view.
  Tbl_MarginLeft[26] = 100;
  Tbl_MarginLeft[27] = 270;
  Tbl_MarginTop[29] = 55;
  for (int t = 0; t < 9; ++t) {
    w.TabTbl->setCurrentIndex(t);
    // Called directly because Qt sends no currentChanged when the index set is already the current
    // one, which can happen in the first pass.
    w.TabTbl_Click();
    // isHidden is asked since the window is never shown here; isVisible would be false on every
    // tab and prove nothing.
    EXPECT_EQ(w.Cmdmain[5]->isHidden(), t != 6) << t;
  }
  w.TabTbl->setCurrentIndex(6);
  EXPECT_EQ(w.txtMargin[1]->text(), "55");
  w.TabTbl->setCurrentIndex(4);
  EXPECT_EQ(w.txtMargin[0]->text(), "100");
  w.DeliveryTab->setCurrentIndex(1);
  EXPECT_EQ(w.txtMargin[0]->text(), "270");
  w.DeliveryTab->setCurrentIndex(0);
  EXPECT_EQ(w.txtMargin[0]->text(), "100");

  // "abc" stores 0 for the current slot alone
  w.TabTbl->setCurrentIndex(0);
  // Set after the tab switch, so the box does not supply it. The 0 found afterwards must come from
  // the typing.
  Tbl_MarginLeft[21] = 30;
  w.txtMargin[0]->clear();
  QTest::keyClicks(w.txtMargin[0], "abc");
  EXPECT_EQ(Tbl_MarginLeft[21], 0.f);
  EXPECT_EQ(Tbl_MarginLeft[26], 100.f);
  EXPECT_EQ(Tbl_MarginLeft[27], 270.f);
  w.txtMargin[1]->clear();
  QTest::keyClicks(w.txtMargin[1], "720");
  EXPECT_EQ(Tbl_MarginTop[21], 720.f);
  EXPECT_EQ(Tbl_MarginTop[29], 55.f);
}

// Leaving tab 8 and coming back must not enable the buttons while the panel is open. Once it is
// closed, the next pass through the tab handler turns them on again.
TEST_F(TreatStats, DiagnosedPatientPanelKeepsTheButtonsOffUntilItCloses) {
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(8);
  w.pnlPerList_Open();
  w.TabTbl->setCurrentIndex(0);
  w.TabTbl->setCurrentIndex(8);
  for (QPushButton* b : w.Cmdmain) EXPECT_FALSE(b->isEnabled());
  w.pnlPerList_Close();
  w.TabTbl_Click();
  for (QPushButton* b : w.Cmdmain) EXPECT_TRUE(b->isEnabled());
}

TEST_F(TreatStats, NameSearchPerTab) {
  FrmTbl3& w = Window();
  Add({"T002", "20080510", 1000});
  Add({"T001", "20080511", 1000});
  Tab0(QDate(2008, 5, 1), QDate(2008, 5, 31));
  // The callback plays the user inside the modal search window: it leaves the chosen chart number
  // in Tbl_SelCode, which the button's handler picks up when the window closes. It has to be
  // queued before the click, because the click does not return until the modal step is done.
  auto choose = [&](const QString& code) {
    script_->Modal([code](QWidget*) { Tbl_SelCode = code; });
    w.Cmdmain_Click(1);
  };
  // tab 2 always locates in its grid
  w.SpTbl3->SetMaxRows(3);
  // The trailing blank checks that the comparison ignores padding in the cell.
  w.SpTbl3->SetText(3, 1, "T002 ");
  w.TabTbl->setCurrentIndex(2);
  choose("T002");
  EXPECT_EQ(w.SpTbl3->ActiveRow(), 3);
  // tab 3 always fills its box
  w.TabTbl->setCurrentIndex(3);
  // Set to true to show that tab 3 does not look at it: the choice still goes to the box.
  Tbl_GridFocus = true;
  choose("T001");
  EXPECT_EQ(w.SMask4->text(), "T001");
  // tab 0: the box, or the grid row once the grid had the focus
  w.TabTbl->setCurrentIndex(0);
  // The flag was true on tab 3, yet this choice lands in the box, so a focus taken on another tab
  // no longer counts here.
  choose("T002");
  EXPECT_EQ(w.SMask1->text(), "T002");
  // Emitting the signal stands for the user entering the grid. From then on the choice moves the
  // active row, and the box keeps T002 from the previous choice.
  emit w.SpTbl1->GotFocus();
  choose("T001");
  EXPECT_EQ(w.SpTbl1->ActiveRow(), RowOf(*w.SpTbl1, "T001"));
  EXPECT_EQ(w.SMask1->text(), "T002");
  // tab 4: the box of the sub-tab
  w.TabTbl->setCurrentIndex(4);
  w.DeliveryTab->setCurrentIndex(1);
  choose("T003");
  EXPECT_EQ(w.MskEdc[1]->text(), "T003");
  EXPECT_TRUE(w.MskEdc[0]->text().isEmpty());
  // tabs 7 and 8 change nothing; no choice changes nothing
  for (int t : {7, 8}) {
    w.TabTbl->setCurrentIndex(t);
    choose("T003");
  }
  w.TabTbl->setCurrentIndex(3);
  // An empty code is a search left without a choice. That T001 is still in the box also shows that
  // the T003 chosen on tabs 7 and 8 did not reach it.
  choose("");
  EXPECT_EQ(w.SMask4->text(), "T001");
}

TEST_F(TreatStats, RecountWindowOpensOverTheWindow) {
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(6);
  w.Cmdmain_Click(5);
  // Found through the window's children, so the recount window has to be created with this window
  // as its parent.
  auto* recount = w.findChild<FrmMansungCnt*>();
  ASSERT_NE(recount, nullptr);
  EXPECT_EQ(recount->windowTitle(), "만성질환관리코드(AH200) 다시계산");
  EXPECT_EQ(recount->InfoPnl->text(), "만성질환관리료(AH200)를 다시계산합니다.");
  EXPECT_EQ(recount->SpTbl->GetText(2, 0), "사용인원수");
}

TEST_F(TreatStats, UnloadWritesTheOptionsAndLoadRestoresThem) {
  struct Case {
    bool ins, nonIns;
    const char* written;
  };
  // Both boxes on give 2, the first alone gives 0, and anything without the first gives 1, even
  // when both are off. The order matters: the last case leaves 0 in the file, which the checks
  // after the loop expect to see restored as first box on and second off.
  const Case cases[] = {{true, true, "2"}, {false, true, "1"}, {false, false, "1"}, {true, false, "0"}};
  for (const Case& c : cases) {
    FrmTbl3& w = Window();
    w.chk8[0]->setChecked(c.ins);
    w.chk8[1]->setChecked(c.nonIns);
    w.Opt8[3]->setChecked(true);
    w.chk9[1]->setChecked(true);
    // Destroying the window is what writes the options, so the file may be read only after this
    // line. The references w, and those into its controls, end here too.
    w_.reset();
    EXPECT_EQ(ChartIni_Get("통계", "물리치료현황-검색코드조건", "?"), c.written);
  }
  // The index of the chosen option button is the stored value, here Opt8[3].
  EXPECT_EQ(ChartIni_Get("통계", "물리치료현황-월간년간조건", "?"), "3");
  // restored at the next load; a value outside the choices falls back to the default
  ChartIni_Put("통계", "물리치료현황-표시코드조건", "7");
  // The stored 7 matches no button of its group, so Opt8[0] is expected below. The other options
  // in the file still load normally.
  FrmTbl3& w = Window();
  EXPECT_TRUE(w.Opt8[3]->isChecked());
  EXPECT_EQ(w.physioYearly, 1);
  EXPECT_TRUE(w.chk9[1]->isChecked());
  EXPECT_FALSE(w.chk9[0]->isChecked());
  EXPECT_TRUE(w.Opt8[0]->isChecked());
  EXPECT_TRUE(w.chk8[0]->isChecked());
  EXPECT_FALSE(w.chk8[1]->isChecked());
}

TEST_F(TreatStats, UnloadDeletesTheWorkDatabasesOnly) {
  FrmTbl3& w = Window();
  EXPECT_EQ(Tbl_TempFolder, "c:\\qel\\Temp");
  // Both files share folder and extension, so the name alone decides which one is removed.
  root_.WriteFile("c:\\qel\\Temp\\TmpCh0805.mdb", "x");
  root_.WriteFile("c:\\qel\\Temp\\keep.mdb", "x");
  w.Cmdmain_Click(4);
  w_.reset();
  EXPECT_FALSE(QFile::exists(root_.Local("c:\\qel\\Temp\\TmpCh0805.mdb")));
  EXPECT_TRUE(QFile::exists(root_.Local("c:\\qel\\Temp\\keep.mdb")));
}

TEST_F(TreatStats, PhysioRunsSetTheirPeriodAndDiseaseRunNeedsACondition) {
  FrmTbl3& w = Window();
  QStringList runs;
  // The hook takes the place of the real run and records what the handler left in Tbl_Period. The
  // runs list therefore also counts how often a search was really started.
  Tbl3_Hooks.Physio_Search = [&](FrmTbl3&, const QString& kind) {
    const TblPeriod& p = Tbl_Period;
    runs << kind + ":" + p.FromYear + p.FromMonth + p.FromDay + "-" + p.ToYear + p.ToMonth + p.ToDay;
  };
  w.TabTbl->setCurrentIndex(7);
  // With neither box on, the handler reports and stops before the hook. The final list having just
  // two entries confirms that nothing ran here.
  w.chk8[0]->setChecked(false);
  w.chk8[1]->setChecked(false);
  w.Cmdmain_Click(0);
  EXPECT_EQ(script_->Messages(), QStringList{"검색코드조건을 선택하세요."});
  w.chk8[0]->setChecked(true);
  // Index 1 is February. The period still ends on day 31, "20080231", so these parts are text
  // limits and not a calendar date; QDate would reject them.
  w.ComboM8->setCurrentIndex(1);
  w.Opt8[2]->setChecked(true);
  w.Cmdmain_Click(0);
  w.Opt8[3]->setChecked(true);
  // The yearly run asks first. The first click is answered with No and starts nothing, the second
  // with Yes, so two clicks leave one Year entry.
  script_->Answer(vbNo).Answer(vbYes);
  w.Cmdmain_Click(0);
  w.Cmdmain_Click(0);
  EXPECT_EQ(runs, (QStringList{"Month:20080201-20080231", "Year:20080101-20081231"}));

  bool ran = false;
  // Records that button 0 is disabled at the moment the search runs. The last check of the test
  // sees it enabled again afterwards.
  Tbl3_Hooks.Disease_Search = [&](FrmTbl3& f) { ran = !f.Cmdmain[0]->isEnabled(); };
  w.TabTbl->setCurrentIndex(8);
  w.chk9[0]->setChecked(false);
  w.chk9[1]->setChecked(false);
  w.Cmdmain_Click(0);
  EXPECT_FALSE(ran);
  EXPECT_EQ(script_->Messages().last(), "검색상병조건을 확인하세요.");
  w.chk9[1]->setChecked(true);
  w.Cmdmain_Click(0);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(w.Cmdmain[0]->isEnabled());
}

// --- tab 0 -----------------------------------------------------------------------------------------

TEST_F(TreatStats, PatientsAcrossTwoYearFilesFormOneRowEach) {
  // Visits one day outside either end surround the period, so an error of one day at the limits
  // would change the sums below. Both end days belong to the period.
  Add({"T001", "20071214", 9000, 6000, 3000, 3000});  // before the period
  Add({"T001", "20071215", 10000, 7000, 3000, 3000});
  Add({"T001", "20080110", 20000, 14000, 6000, 6000});
  Add({"T001", "20080111", 5000, 3500, 1500, 1500});  // after it
  Add({"T002", "20071220", 0, 0, 0, 0});               // no amount: listed date only
  Add({"T002", "20071221", 8000, 5000, 3000, 2000});
  Add({"T003", "20080105", 1000, 700, 300, 300});
  Tab0(QDate(2007, 12, 15), QDate(2008, 1, 10));
  const Spread& g = *Window().SpTbl1;
  // One totals row plus three patients. T001 has visits in both year files and must not get a
  // second row.
  ASSERT_EQ(g.MaxRows(), 4);
  const int r1 = RowOf(g, "T001");
  EXPECT_EQ(g.GetText(r1, 2), "김산모");
  EXPECT_EQ(g.GetText(r1, 3), "20071215");
  EXPECT_EQ(g.GetText(r1, 4), "20080110");
  // Two visits inside the period: 10000 + 20000 = 30000, 7000 + 14000 = 21000 and 3000 + 6000 =
  // 9000 in the columns that follow.
  EXPECT_EQ(V(g, r1, 5), 2);
  EXPECT_EQ(g.GetText(r1, 6), "20071215,20080110");
  EXPECT_EQ(V(g, r1, 7), 30000);
  EXPECT_EQ(V(g, r1, 8), 21000);
  EXPECT_EQ(V(g, r1, 9), 9000);
  EXPECT_EQ(V(g, r1, 10), 9000);
  const int r2 = RowOf(g, "T002");
  // Two dates are listed but one visit is counted, and the first date is that of the visit with an
  // amount.
  EXPECT_EQ(V(g, r2, 5), 1);
  EXPECT_EQ(g.GetText(r2, 3), "20071221");
  EXPECT_EQ(g.GetText(r2, 6), "20071220,20071221");
  // totals in row 1; a patient of both years is one person
  EXPECT_EQ(g.GetText(1, 6), "          ※ 총 인원수 : 3");
  // 30000 + 8000 + 1000 = 39000, then 21000 + 5000 + 700 = 26700 and 9000 + 3000 + 300 = 12300.
  EXPECT_EQ(V(g, 1, 7), 39000);
  EXPECT_EQ(V(g, 1, 8), 26700);
  EXPECT_EQ(V(g, 1, 9), 12300);
  // Hidden, yet filled: the 9000 read from column 10 above is there whether or not the column is
  // shown.
  EXPECT_TRUE(Window().SpTbl1->ColHidden(10));
  EXPECT_EQ(Window().Prgtbl->value(), 0);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// "열  기" shows that it runs: the wait cursor while it lasts and the progress bar painted on screen;
// the arrow and the buttons come back after it.
TEST_F(TreatStats, OpenShowsTheRunWithTheWaitCursorAndThePaintedBar) {
  for (int i = 0; i < 3; ++i) Add({QStringLiteral("T00%1").arg(i + 1), "20080110", 1000, 700, 300, 300});
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(0);
  w.SDate1[0]->setDate(QDate(2008, 1, 1));
  w.SDate1[1]->setDate(QDate(2008, 1, 31));
  w.show();
  // Paint events reach a widget only once its window is exposed, so without this wait the count
  // below could stay at 0.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Counts the paint events of the bar that arrive while the wait cursor is set, and notes whether
  // the buttons were disabled at each of them. It returns false so that the bar still gets its
  // events.
  struct Watch : QObject {
    int paintsWhileBusy = 0;
    bool greyWhileBusy = true;
    std::vector<QPushButton*> buttons;
    bool eventFilter(QObject*, QEvent* e) override {
      const QCursor* c = QApplication::overrideCursor();
      if (e->type() == QEvent::Paint && c && c->shape() == Qt::WaitCursor) {
        ++paintsWhileBusy;
        for (QPushButton* b : buttons) greyWhileBusy = greyWhileBusy && !b->isEnabled();
      }
      return false;
    }
  } watch;
  watch.buttons.assign(w.Cmdmain.begin(), w.Cmdmain.end());
  w.Prgtbl->installEventFilter(&watch);
  // A real mouse click also tests that the button is connected to its handler, which a direct call
  // of Cmdmain_Click would skip.
  QTest::mouseClick(w.Cmdmain[0], Qt::LeftButton);
  w.Prgtbl->removeEventFilter(&watch);
  // A run that only set the bar's value and never let it paint would leave this at 0.
  EXPECT_GT(watch.paintsWhileBusy, 0);
  EXPECT_TRUE(watch.greyWhileBusy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(w.SpTbl1->MaxRows(), 4);
  // Hidden buttons are passed over; the recount button, for one, is shown on tab 6 alone.
  for (QPushButton* b : w.Cmdmain)
    if (b->isVisible()) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  EXPECT_EQ(w.Prgtbl->value(), 0);
  // A maximum of 0 together with a minimum of 0 would make QProgressBar show its endless busy
  // display after the run.
  EXPECT_GT(w.Prgtbl->maximum(), 0);
}

TEST_F(TreatStats, MissingAndEmptyYearsKeepTheOthers) {
  // no 2006 file: the 2007 patients still start in row 2
  Add({"T001", "20070301", 1000, 700, 300});
  Add({"T003", "20090301", 2000, 1400, 600});
  // Creates 2008 without visits. The missing 2006 and the empty 2008 together bring up a single
  // message, and the run still goes on to 2009.
  Year(2008);
  Tab0(QDate(2006, 6, 1), QDate(2009, 12, 31));
  const Spread& g = *Window().SpTbl1;
  EXPECT_EQ(script_->Messages(), QStringList{"검색내역이 없습니다!"});
  ASSERT_EQ(g.MaxRows(), 3);
  EXPECT_EQ(g.GetText(2, 1), "T001");
  EXPECT_EQ(g.GetText(3, 1), "T003");
  // 1000 from 2007 plus 2000 from 2009. The totals span the gap.
  EXPECT_EQ(V(g, 1, 7), 3000);
  EXPECT_EQ(g.GetText(1, 6), "          ※ 총 인원수 : 2");
}

TEST_F(TreatStats, ConditionsAndBadPeriods) {
  Visit night{"T001", "20080301", 1000};
  // The ten values of the night group plus 1 and 22, which lie outside it. The chart number
  // carries the value, so the expected list reads as the group itself. These numbers have no
  // person record, and tab 0 lists them all the same.
  for (int tn : {1, 2, 5, 8, 10, 11, 12, 15, 16, 20, 21, 22}) {
    night.tn1 = tn;
    night.code = QString("N%1").arg(tn, 2, 10, QChar('0'));
    Add(night);
  }
  Add({"T002", "20080302", 1000, 0, 0, 0, 1, 26});  // dentistry
  FrmTbl3& w = Window();
  w.SCombo1[3]->setCurrentIndex(w.SCombo1[3]->findText("25.심야류"));
  Tab0(QDate(2008, 3, 1), QDate(2008, 3, 31));
  QStringList found;
  for (int r = 2; r <= w.SpTbl1->MaxRows(); ++r) found << w.SpTbl1->GetText(r, 1);
  EXPECT_EQ(found, (QStringList{"N02", "N05", "N08", "N10", "N11", "N12", "N15", "N16", "N20", "N21"}));

  // The night condition is taken back first, because conditions add up: T002 has the default tn1
  // of 4 and would be filtered out. The blanks around the chart number check that the box is
  // trimmed.
  w.SCombo1[3]->setCurrentIndex(0);
  w.SCombo1[0]->setCurrentIndex(w.SCombo1[0]->findText("55.치과"));
  w.SMask1->setText(" T002 ");
  Tab0(QDate(2008, 3, 1), QDate(2008, 3, 31));
  ASSERT_EQ(w.SpTbl1->MaxRows(), 2);
  EXPECT_EQ(w.SpTbl1->GetText(2, 1), "T002");

  // a start after the end reads nothing; the other tabs' grids stay
  w.SpTab4->SetMaxRows(3);
  // A marker in another tab's grid. It must survive the failed searches, which clear the patient
  // grid down to no rows at all.
  w.SpTab4->SetText(3, 1, "kept");
  // The start lies past the end by year, by month and by a single day, so a check that compares
  // only one part of the date fails in at least one pass.
  for (QDate from : {QDate(2009, 1, 1), QDate(2008, 4, 1), QDate(2008, 3, 31)}) {
    // A new script for each pass empties the message list, so the check can ask for exactly one
    // message.
    script_ = std::make_unique<Dialog_Script>();
    Tab0(from, QDate(2008, 3, 30));
    EXPECT_EQ(script_->Messages(), QStringList{"기간입력오류! 검색기간을 확인하세요."});
    EXPECT_EQ(w.SpTbl1->MaxRows(), 0);
  }
  EXPECT_EQ(w.SpTab4->GetText(3, 1), "kept");
}

TEST_F(TreatStats, MarkColumnsKeepOneTickAndHeadingSortKeepsTotals) {
  Add({"T003", "20080301", 1000});
  Add({"T001", "20080302", 3000});
  Add({"T002", "20080303", 2000});
  FrmTbl3& w = Window();
  Tab0(QDate(2008, 3, 1), QDate(2008, 3, 31));
  Spread& g = *w.SpTbl1;
  g.SetValue(4, 11, "1");
  // The click handlers take column before row, while SetValue and GetText take row before column.
  // The tick is put in the cell first, and the handler then clears the other ticks of that column.
  w.SpTbl1_Click(11, 4);
  g.SetValue(2, 11, "1");
  w.SpTbl1_Click(11, 2);
  EXPECT_EQ(V(g, 2, 11), 1);
  EXPECT_EQ(V(g, 4, 11), 0);
  // Row 0 is the heading, and the click sorts by the amount in ascending order. The totals row
  // holds 6000, more than any patient, so it would end up last if it took part in the sort.
  w.SpTbl1_Click(7, 0);
  EXPECT_EQ(g.GetText(1, 6).trimmed(), "※ 총 인원수 : 3");
  EXPECT_EQ(g.GetText(2, 1), "T003");
  EXPECT_EQ(g.GetText(4, 1), "T001");
  // the received amount comes and goes with a right click on the heading of column 9
  w.SpTbl1_RightClick(9, 0);
  EXPECT_FALSE(g.ColHidden(10));
  w.SpTbl1_RightClick(10, 0);
  EXPECT_TRUE(g.ColHidden(10));
}

// The totals row stays at the top of the patient list while the patient rows scroll under it.
TEST_F(TreatStats, TotalsRowStaysInViewWhileThePatientRowsScroll) {
  // Sixty patients, T010 to T069, make 61 rows with the totals, more than the window height set
  // below can show.
  for (int i = 10; i < 70; ++i) {
    const QString code = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
    Insert_Row(person_, "person", {{"code", code}, {"Nm", QStringLiteral("환자%1").arg(i)}, {"Id", "7003031345678"}});
    Add({code, "20080303", 1000});
  }
  FrmTbl3& w = Window();
  w.resize(1000, 700);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Tab0(QDate(2008, 3, 1), QDate(2008, 3, 31));
  Spread& g = *w.SpTbl1;
  ASSERT_EQ(g.MaxRows(), 61);
  const QString totals = g.GetText(1, 6);
  ASSERT_TRUE(totals.contains(QStringLiteral("총 인원수"))) << totals.toStdString();
  SpreadView* view = w.SpTbl1View;
  // The fixed row is drawn by a second SpreadView, a child whose name ends in "_frozenRows". The
  // main view hides its own copy; its row 0 is grid row 1, since Qt counts from 0.
  auto* top = view->findChild<SpreadView*>(view->objectName() + "_frozenRows");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(top->isVisible());
  EXPECT_TRUE(view->isRowHidden(0));  // shown once, above the others
  // Remembered before scrolling so that the position can be compared afterwards and not just the
  // visibility.
  const QRect shown = top->CellRect(1, 6);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  // Lets the scroll and any layout it causes finish before rectangles are read.
  QCoreApplication::processEvents();
  EXPECT_FALSE(view->viewport()->rect().contains(view->CellRect(2, 6)));  // the first patient went up
  EXPECT_TRUE(view->viewport()->rect().contains(view->CellRect(61, 6)));
  EXPECT_EQ(top->CellRect(1, 6), shown);  // the totals did not
  EXPECT_TRUE(top->viewport()->rect().contains(shown));
}

// --- tab 4 -----------------------------------------------------------------------------------------

class TreatDelivery : public TreatStats {
 protected:
  void SetUp() override {
    TreatStats::SetUp();
    // The entry holds the database path without its extension. It has to be set before
    // Prg_DbFile() is asked, as the file is created at the place that function returns.
    Setup_Ary(271) = "C:\\QEL\\DB\\PRG";
    ASSERT_TRUE(Prg_DbCreate(Prg_DbFile()));
  }
  // One record holds one item of a note. The item number chooses the grid column, item + 3: item 1
  // goes to column 4, item 5 to column 8 and item 20 to column 23.
  void Note(const QString& code, const QString& date, int item, const QString& text) {
    Insert_Row(Prg_DbFile(), "dvnote", {{"ChartNo", code}, {"wrdate", date}, {"rowid", item}, {"dresult", text}});
  }
  // The sub-tabs use date boxes in pairs, 0 and 1 for the first and 2 and 3 for the second. A call
  // without a chart number clears the box, so an earlier filter does not carry over.
  void Open(int sub, const QDate& from, const QDate& to, const QString& chart = QString()) {
    FrmTbl3& w = Window();
    w.TabTbl->setCurrentIndex(4);
    w.DeliveryTab->setCurrentIndex(sub);
    w.EdcDate[size_t(2 * sub)]->setDate(from);
    w.EdcDate[size_t(2 * sub + 1)]->setDate(to);
    w.MskEdc[size_t(sub)]->setText(chart);
    w.Cmdmain_Click(0);
  }
};

TEST_F(TreatDelivery, DueDatesWithTheRoomOfTheLatestVisit) {
  Insert_Row(Prg_DbFile(), "prgdata",
             {{"ChartNo", "T001"}, {"edc", "20080510"}, {"lmp", "20070803"}, {"para1", "1"}, {"para2", "0"},
              {"para3", ""}, {"para4", "1"}, {"para5", ""}, {"para6", ""}, {"pap", "N"}});
  Insert_Row(Prg_DbFile(), "prgdata", {{"ChartNo", "T002"}, {"edc", "20080509"}});
  Insert_Row(Prg_DbFile(), "prgdata", {{"ChartNo", "T003"}, {"edc", "20080511"}});
  // Has the same due date as T001 but no person record. It must not appear, unlike on tab 0, where
  // visits of unknown chart numbers are listed.
  Insert_Row(Prg_DbFile(), "prgdata", {{"ChartNo", "GONE"}, {"edc", "20080510"}});
  // The newer visit is inserted first and has gb5 3, the older one has 5. Expecting room 3 shows
  // that the date decides and not the order in the file.
  Add({"T001", "20080301", 1000, 0, 0, 0, 1, 10, 0, 3});
  Add({"T001", "20080201", 1000, 0, 0, 0, 1, 10, 0, 5});
  // The visit lies in the previous year's file and its gb5 of 12 is no room number, so the room is
  // blank. A patient without any visit gets "구분없음" instead.
  Add({"T003", "20071201", 1000, 0, 0, 0, 1, 10, 0, 12});
  // from after to: the from day alone
  Open(0, QDate(2008, 5, 10), QDate(2008, 5, 1));
  const Spread& g = *Window().SpTab4;
  ASSERT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(g.GetText(2, 1), "T001");
  EXPECT_EQ(g.GetText(2, 2), "김산모");
  EXPECT_EQ(g.GetText(2, 3), "2008-05-10");
  EXPECT_EQ(g.GetText(2, 4), "제3진료실");
  EXPECT_EQ(g.GetText(2, 5), "2007-08-03");
  // Six values joined with commas. Blank ones keep their place, so the position still tells which
  // value is meant.
  EXPECT_EQ(g.GetText(2, 9), "1,0,,1,,");
  EXPECT_EQ(g.GetText(2, 13), "N");
  EXPECT_EQ(g.GetText(1, 1), "※ 총 인원수 : ");
  EXPECT_EQ(g.GetText(1, 2), "1");

  Open(0, QDate(2008, 5, 1), QDate(2008, 5, 31));
  // Three patients plus the count row, in order of due date and not in order of insertion.
  ASSERT_EQ(g.MaxRows(), 4);
  EXPECT_EQ(g.GetText(2, 1), "T002");
  EXPECT_EQ(g.GetText(2, 4), "구분없음");   // no visit in 2008 or 2007
  EXPECT_EQ(g.GetText(4, 4), "");          // the last visit's room is none of the ten
  EXPECT_EQ(g.GetText(1, 2), "3");

  // nothing found
  Open(0, QDate(2009, 1, 1), QDate(2009, 1, 31));
  // Just the first row remains, with no number in it: an empty result is not reported as 0.
  EXPECT_EQ(g.MaxRows(), 1);
  EXPECT_EQ(script_->Messages().last(), "조건에 해당하는 자료가 없습니다!!");
  EXPECT_TRUE(g.GetText(1, 2).isEmpty());
}

TEST_F(TreatDelivery, NotesFormOneRowEachAndPrintOnePagePerRow) {
  // Three items of one note in mixed order. Chart number and date together form the row, so the
  // second T001 date below starts a row of its own.
  Note("T001", "20080502", 20, "Dr. Kim");
  Note("T001", "20080502", 1, "39w");
  Note("T001", "20080502", 5, "F");
  Note("T001", "20080520", 1, "38w");
  Note("T002", "20080503", 2, "G1P1");
  Note("GONE", "20080503", 1, "lost");
  Note("T002", "20080601", 1, "later");
  Open(1, QDate(2008, 5, 1), QDate(2008, 5, 31));
  FrmTbl3& w = Window();
  const Spread& g = *w.SpTab41;
  ASSERT_EQ(g.MaxRows(), 4);
  // The note of GONE has no person record and that of 1 June is outside the period, which leaves
  // three rows.
  EXPECT_EQ(g.GetText(1, 2), "3");
  EXPECT_EQ(g.GetText(2, 3), "2008-05-02");
  EXPECT_EQ(g.GetText(2, 4), "39w");
  EXPECT_EQ(g.GetText(2, 8), "F");
  EXPECT_EQ(g.GetText(2, 23), "Dr. Kim");
  EXPECT_EQ(g.GetText(2, 27), "8001012345678");
  EXPECT_EQ(g.GetText(3, 3), "2008-05-20");
  EXPECT_EQ(g.GetText(3, 23), "");
  EXPECT_EQ(g.GetText(4, 1), "T002");
  EXPECT_EQ(g.GetText(4, 5), "G1P1");
  EXPECT_EQ(g.GetText(4, 26), "이보험");
  // The bar counts records, not rows: 3 + 1 for T001, 1 for T002 and 1 for GONE, whose record is
  // read although it gives no row.
  EXPECT_EQ(w.Prgtbl->value(), 6);

  // Must exist before the print button is pressed, since the jobs are read from it afterwards.
  Print_Recorder rec;
  w.OptDeli[1]->setChecked(true);
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 3u);
  EXPECT_EQ(w.Printdeli->GetText(27, 5), "");            // the last page: the second patient
  EXPECT_EQ(w.Printdeli->GetText(3, 3), "  T002");
  // Fills the page from grid row 2 without printing, so the first patient's cells can be checked
  // after the run has left the last page in the sheet.
  Tbl3_DeliveryPage_Fill(*w.Printdeli, g, 2);
  EXPECT_EQ(w.Printdeli->GetText(27, 5), "Dr. Kim");
  // The number is split after the birth date's six digits and gets two leading blanks. The grid
  // itself keeps the plain 13 digits.
  EXPECT_EQ(w.Printdeli->GetText(4, 3), "  800101-2345678");
  EXPECT_EQ(w.Printdeli->GetText(4, 5), "김보험");
  EXPECT_EQ(w.Printdeli->GetText(6, 3), "39w");
  EXPECT_EQ(w.Printdeli->GetText(26, 5), "2008-05-02");
  EXPECT_EQ(w.Printdeli->GetText(2, 2), "      Delivery Note ");
  auto printedText = [](const PageDocument& doc) {
    QStringList out;
    for (const auto& step : doc.Texts()) out << step.text;
    return out.join('|');
  };
  EXPECT_TRUE(printedText(rec.Jobs()[0].doc).contains("Dr. Kim"));
  EXPECT_FALSE(printedText(rec.Jobs()[0].doc).contains("※ 총 인원수"));

  // ticks: from the start tick to the end tick
  rec.Clear();
  // Column 24 marks the start and column 25 the end. Both on row 3 limit the run to that note, the
  // one of 20 May with "38w".
  w.SpTab41->SetValue(3, 24, "1");
  w.SpTab41->SetValue(3, 25, "1");
  EXPECT_EQ(Tbl3_DeliveryNotes_Print(w), 1);
  EXPECT_TRUE(printedText(rec.Jobs()[0].doc).contains("38w"));
}

TEST_F(TreatDelivery, TheObstetricFileOrNoFileReadsNothing) {
  Note("T001", "20080502", 1, "39w");
  Setup_Ary(271) = "C:\\QEL\\DB\\PRGob";
  // The note added above lies in the file PRG. With this path, and with the path to no file
  // further down, the grid keeps just its count row and no message appears.
  Open(1, QDate(2008, 5, 1), QDate(2008, 5, 31));
  EXPECT_EQ(Window().SpTab41->MaxRows(), 1);
  Setup_Ary(271) = "C:\\QEL\\DB\\NONE";
  Open(1, QDate(2008, 5, 1), QDate(2008, 5, 31));
  EXPECT_EQ(Window().SpTab41->MaxRows(), 1);
  EXPECT_TRUE(script_->Messages().isEmpty());
  // The entry may also carry the extension; it then leads to the same file as "PRG". The chart
  // number narrows the result to T001's one note.
  Setup_Ary(271) = "C:\\QEL\\DB\\PRG.mdb";
  Open(1, QDate(2008, 5, 1), QDate(2008, 5, 31), "T001");
  EXPECT_EQ(Window().SpTab41->MaxRows(), 2);
}

}  // namespace treat_stats_test
}  // namespace qel::test

namespace qel::test {
namespace treat_stats_test {

// --- tab 1: vaccinations --------------------------------------------------------------------------

struct Dose {
  // Number of the ymd and chk column pair that the dose is written to, not its place in the list.
  int n;
  QString ymd;
  // Written to chk1, chk2 and so on. With 0 a dose does not count, even if it has a date.
  int site = 1;
};

class TreatVaccination : public TreatStats {
 protected:
  void SetUp() override {
    TreatStats::SetUp();
    Db_Vac = "C:\\QEL\\DB\\VACT";
    auto db = Database::Open(Db_Vac + ".mdb", Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 73));
    // Keeps the second, national source out of the counts. The one test that needs it sets "YES"
    // itself.
    Setup_Ary(451) = "NO";
  }
  // Writes a whole series as one vac_list row. The doses may come in any order and may leave gaps;
  // columns of doses not named are not written.
  void Series(const QString& code, const QString& vcode, const QString& vnm, const std::vector<Dose>& doses) {
    QVariantMap row{{"Key", QString("K%1").arg(++n_)}, {"code", code}, {"vcode", vcode}, {"Vnm", vnm}};
    for (const Dose& d : doses) {
      row.insert(QString("ymd%1").arg(d.n), d.ymd);
      row.insert(QString("chk%1").arg(d.n), d.site);
    }
    Insert_Row(Db_Vac + ".mdb", "vac_list", row);
  }
  // IF NOT EXISTS lets repeated calls add rows to the same table. Until the first call this
  // database does not exist.
  void National(const QString& code, const QString& mycode, const QString& vdate, const QString& vkind) {
    const QString path = "C:\\QEL\\DB\\local_vacc_db.mdb";
    auto db = Database::Open(path, Database::Create);
    db->Exec("CREATE TABLE IF NOT EXISTS ttpreven (code TEXT, mycode TEXT, vaname TEXT, vdate TEXT, vkind TEXT)");
    Insert_Row(path, "ttpreven", {{"code", code}, {"mycode", mycode}, {"vaname", "국가 " + mycode}, {"vdate", vdate},
                                  {"vkind", vkind}});
  }
  FrmTbl3& Open1(const QDate& from, const QDate& to) {
    FrmTbl3& w = Window();
    w.TabTbl->setCurrentIndex(1);
    w.SDate2[0]->setDate(from);
    w.SDate2[1]->setDate(to);
    w.Cmdmain_Click(0);
    return w;
  }
};

TEST_F(TreatVaccination, DosesPerPatientAndPerVaccine) {
  // Dose 2 lies in 2007, outside the period, so column 7 stays blank. Doses 1 and 2 have columns 6
  // and 7 of their own, while those from the fourth on share column 9.
  Series("T001", "DTP", "디티피", {{1, "20080301"}, {5, "20080310"}, {2, "20070101"}});
  // Written as "hep" here and as "HEP" below. The patient grid merges the two series into one row,
  // but the grid per vaccine keeps them apart.
  Series("T002", "hep", "간염", {{4, "20080302"}, {5, "20080303"}, {6, "20080304"}});
  Series("T002", "HEP", "간염", {{1, "20080305"}});
  Series("T003", "MMR", "엠엠알", {{1, "20080306", 0}});  // site 0: not given
  FrmTbl3& w = Open1(QDate(2008, 3, 1), QDate(2008, 3, 31));
  const Spread& g = *w.SpTbl2;
  ASSERT_EQ(g.MaxRows(), 3);
  EXPECT_EQ(g.GetText(1, 1), "T001");
  EXPECT_EQ(g.GetText(1, 2), "김산모");
  EXPECT_EQ(g.GetText(1, 3), "800101-2345678");
  EXPECT_EQ(g.GetText(1, 6), "20080301");
  EXPECT_EQ(g.GetText(1, 7), "");
  EXPECT_EQ(g.GetText(1, 9), "20080310");
  EXPECT_EQ(V(g, 1, 10), 2);
  // codes differing in letter case: one row here, two rows per vaccine
  EXPECT_EQ(g.GetText(2, 9), "20080302, 20080303, 20080304");
  EXPECT_EQ(g.GetText(2, 6), "20080305");
  // Three doses of one series and one of the other. With the 2 of T001 this makes the total of 6
  // in the last row.
  EXPECT_EQ(V(g, 2, 10), 4);
  EXPECT_EQ(g.GetText(3, 5), "        ※ 합계");
  EXPECT_EQ(V(g, 3, 10), 6);
  const Spread& v = *w.SpTbl21;
  ASSERT_EQ(v.MaxRows(), 4);
  EXPECT_EQ(v.GetText(1, 1), "DTP");
  EXPECT_EQ(V(v, 1, 3), 1);
  // Doses 4, 5 and 6 of "hep" meet in column 6 as well, which therefore shows 3 for that row.
  EXPECT_EQ(V(v, 1, 6), 1);
  EXPECT_EQ(V(v, 1, 7), 2);
  EXPECT_EQ(v.GetText(2, 1), "HEP");
  EXPECT_EQ(V(v, 2, 3), 1);
  EXPECT_EQ(v.GetText(3, 1), "hep");
  EXPECT_EQ(V(v, 3, 6), 3);
  EXPECT_EQ(V(v, 4, 7), 6);
  EXPECT_EQ(w.windowTitle(), "진료현황");

  // an empty period: the total rows alone
  Open1(QDate(2009, 1, 1), QDate(2009, 1, 31));
  ASSERT_EQ(g.MaxRows(), 1);
  // The totals are written as 0 even without a dose, so neither grid is left blank.
  EXPECT_EQ(V(g, 1, 10), 0);
  ASSERT_EQ(v.MaxRows(), 1);
  EXPECT_EQ(V(v, 1, 7), 0);
}

TEST_F(TreatVaccination, SubTabsShowTheirSlotAndPrintDateOption) {
  // Put in the file before the window loads. The option belongs to the second sub-tab, so the
  // first one shows the box unticked.
  ChartIni_Put("통계", "예방접종현황-출력조건2", "1");
  Tbl_MarginLeft[22] = 22;
  Tbl_MarginLeft[23] = 23;
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(1);
  EXPECT_EQ(w.txtMargin[0]->text(), "22");
  EXPECT_FALSE(w.chkPrint->isChecked());
  w.TabSub2->setCurrentIndex(1);
  EXPECT_EQ(w.txtMargin[0]->text(), "23");
  EXPECT_TRUE(w.chkPrint->isChecked());
  // Typing on the second sub-tab must reach slot 23 and leave slot 22, which belongs to the first,
  // alone.
  QTest::keyClicks(w.txtMargin[1], "9");
  EXPECT_EQ(Tbl_MarginTop[23], 9.f);
  EXPECT_EQ(Tbl_MarginTop[22], 0.f);
}

TEST_F(TreatVaccination, NationalListOnlyWithSetting451) {
  Series("T001", "DTP", "디티피", {{1, "20080301"}});
  // The kind is the dose number: 2 goes to the second dose's column. The lower case code still
  // joins the DTP row.
  National("T001", "dtp", "20080320", "2");
  National("T002", "MMR", "20080321", "4");
  // A kind that is no number reads as dose 0. It is listed as "[0차]" in the column of further
  // doses and not dropped.
  National("T002", "PCV", "20080322", "x");
  FrmTbl3& w = Open1(QDate(2008, 3, 1), QDate(2008, 3, 31));
  EXPECT_EQ(w.SpTbl2->MaxRows(), 2);
  Setup_Ary(451) = "YES";
  Open1(QDate(2008, 3, 1), QDate(2008, 3, 31));
  const Spread& g = *w.SpTbl2;
  ASSERT_EQ(g.MaxRows(), 4);
  EXPECT_EQ(g.GetText(1, 7), "20080320");  // joined the last vac_list row
  EXPECT_EQ(V(g, 1, 10), 2);
  EXPECT_EQ(g.GetText(2, 9), "20080321[4차]");
  EXPECT_EQ(g.GetText(3, 9), "20080322[0차]");
  const Spread& v = *w.SpTbl21;
  ASSERT_EQ(v.MaxRows(), 4);
  EXPECT_EQ(V(v, 1, 4), 1);  // DTP, second dose, whatever the letter case
  EXPECT_EQ(V(v, 3, 6), 1);
}

TEST_F(TreatVaccination, RegisterPrintsOneEntryPerDose) {
  // Sites 2, 5 and 3 differ from the default 1, so the register has to look up several names.
  // Doses 4 and 5 are the two printed as "추가".
  Series("T001", "DTP", "디티피", {{1, "20080301", 2}, {2, "20080302", 5}, {3, "20080303"}, {4, "20080304"},
                                   {5, "20080305", 3}});
  Series("T002", "MMR", "엠엠알", {{1, "20080306"}});
  // Each line is a name and its number, in code page 949. The name for site 2 is too long for its
  // cell and is printed in two pieces, "우측 엉" and "덩이".
  root_.WriteFile("c:\\qel\\vacmemo.ini", Cp949_Encode("좌측 삼각근,1\r\n우측 엉덩이,2\r\n"));
  FrmTbl3& w = Open1(QDate(2008, 3, 1), QDate(2008, 3, 31));
  Print_Recorder rec;
  w.SCombo2[0]->setCurrentIndex(1);
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(script_->Messages().last(), "출력완료");
  QStringList texts;
  for (const auto& step : rec.Jobs()[0].doc.Texts()) texts << step.text;
  const QString all = texts.join('|');
  for (const char* t : {"1차", "2차", "3차", "우측", "우측 엉", "덩이", "기타", "20080305", "20080306", "엠엠알", "피하주사"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(all.count("추가"), 2 + 1);  // two further doses and the heading
  // Entries are numbered straight through, 5 for T001 and 1 for T002. Starting again for each
  // patient would never print a 6.
  EXPECT_TRUE(texts.contains("6"));      // six entries over both patients
  EXPECT_FALSE(texts.contains("7"));

  // marks: only the second row
  rec.Clear();
  // Columns 11 and 12 mark the start and the end. Row 2 is the MMR row, so the other vaccine's
  // name must be missing from the new job.
  w.SpTbl2->SetValue(2, 11, "1");
  w.SpTbl2->SetValue(2, 12, "1");
  EXPECT_EQ(Tbl3_VacRegister_Print(w), 1);
  texts.clear();
  for (const auto& step : rec.Jobs()[0].doc.Texts()) texts << step.text;
  EXPECT_TRUE(texts.contains("엠엠알"));
  EXPECT_FALSE(texts.contains("디티피"));
}

// --- tab 2: registered and first-visit patients --------------------------------------------------

class TreatRegistered : public TreatStats {
 protected:
  // The date is the one the search for registered patients tests. The people added by the base
  // fixture have none and so do not show up here.
  void Person(const QString& code, const QString& id, const QString& ymd, int gb1 = 1) {
    Insert_Row(person_, "person", {{"code", code}, {"Nm", "환자" + code}, {"Id", id}, {"YMD", ymd}, {"gb1", gb1}});
  }
  // Writes the patient number into the visit itself, since the search for first visits takes age
  // and sex from there. The defaults describe an outpatient's first visit.
  void FirstVisit(const QString& code, const QString& ymd, const QString& id, int tn1 = 1, int gb1 = 1, int sw1 = 0) {
    const QString path = Year(int(Val(ymd.left(4))));
    Insert_Row(path, "list", {{"Key", ymd + code + QString::number(++n_)}, {"code", code}, {"YMD", ymd}, {"Id", id},
                              {"tn1", tn1}, {"gb1", gb1}, {"sw1", sw1}});
  }
  // Ages are two groups of three digits, from and to, so "000090" means 0 to 90. Returns one text
  // per row, made of chart number, sex and date.
  QStringList Open2(int kind, const QDate& from, const QDate& to, const QString& ages = "000090", int sex = 0) {
    FrmTbl3& w = Window();
    w.TabTbl->setCurrentIndex(2);
    w.SMask3->setText(ages);
    w.SCombo3[0]->setCurrentIndex(sex);
    w.SCombo3[1]->setCurrentIndex(kind);
    w.SDate3[0]->setDate(from);
    w.SDate3[1]->setDate(to);
    w.Cmdmain_Click(0);
    QStringList rows;
    for (int r = 1; r <= w.SpTbl3->MaxRows(); ++r)
      rows << w.SpTbl3->GetText(r, 1) + "/" + w.SpTbl3->GetText(r, 4) + "/" + w.SpTbl3->GetText(r, 15);
    return rows;
  }
};

TEST_F(TreatRegistered, AgeBandAndSexOfRegisteredPatients) {
  // today 2008-06-15
  Person("R90", "1806151000001", "20080601");   // 90 today
  // Born 15 May 1918 and still 90 today, but outside the band: the limit is the birth date exactly
  // 90 years ago, which R90 just meets.
  Person("R91", "1805151000002", "20080601");   // 90 a month ago
  // The seventh digit gives the century along with the sex. A 9 means the 1800s, so this is 1890
  // and not 1990.
  Person("RM9", "9001019000003", "20080601");   // 1800s: far too old for the band
  Person("RM3", "0501013000004", "20080601");
  Person("RM5", "8001015000005", "20080601");
  Person("RF2", "8001012000006", "20080601", 0);
  Person("RM7", "0101017000007", "20080601");   // a foreigner born in 2001
  Person("BAD", "12ab", "20080601");
  // Rows come in order of chart number. The sex is shown for the digits 1 to 3 of this data, while
  // 5 and 7 leave it blank.
  EXPECT_EQ(Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30)),
            (QStringList{"R90/남/2008-06-01", "RF2/여/2008-06-01", "RM3/남/2008-06-01", "RM5//2008-06-01",
                         "RM7//2008-06-01"}));
  // The sex filter still keeps the digits 5 and 7, although their sex column is blank, so it
  // cannot be working from the text shown.
  EXPECT_EQ(Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30), "000090", 1),
            (QStringList{"R90/남/2008-06-01", "RM3/남/2008-06-01", "RM5//2008-06-01", "RM7//2008-06-01"}));
  // a blank box: the digit tests alone; a malformed number listed once without an age
  const QStringList all = Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30), "");
  // Without an age band R91, RM9 and the malformed number come in too, which makes all eight
  // people of this test.
  EXPECT_EQ(all.size(), 8);
  EXPECT_TRUE(Window().SpTbl3->GetText(1, 5).isEmpty());
  // ages above 200 are capped
  Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30), "250300");
  EXPECT_EQ(Window().SMask3->text(), "200~200");

  // the counts per insurance class, whatever class the list asks for
  FrmTbl3& w = Window();
  w.SCombo3[2]->setCurrentIndex(w.SCombo3[2]->findText("00.일반외래"));
  EXPECT_EQ(Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30)), QStringList{"RF2/여/2008-06-01"});
  // One person of class 0 and four of class 1. The list above was limited to class 0, and the
  // counts still cover all five in the age band.
  EXPECT_EQ(w.spTotal->GetText(3, 1), "5");
  EXPECT_EQ(w.spTotal->GetText(3, 3), "1");
  EXPECT_EQ(w.spTotal->GetText(3, 5), "4");
  w.SCombo3[2]->setCurrentIndex(0);
  Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30));
  EXPECT_EQ(w.spTotal->GetText(3, 5), "4");
}

TEST_F(TreatRegistered, CompletedVisitCheck) {
  Person("C01", "8001011000001", "20080601");
  Person("C02", "8001011000002", "20080601");
  FrmTbl3& w = Window();
  w.SCheck3->setChecked(true);
  // no visit-list file for the year: everyone is left out
  EXPECT_TRUE(Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30)).isEmpty());
  // The last argument is sw1: 9 marks a completed visit, 1 does not. C02 is therefore the one
  // kept, and it is shown with the visit's date, not with the date of registration.
  FirstVisit("C02", "20080610", "8001011000002", 4, 1, 9);
  FirstVisit("C01", "20080611", "8001011000001", 4, 1, 1);
  EXPECT_EQ(Open2(0, QDate(2008, 6, 1), QDate(2008, 6, 30)), QStringList{"C02/남/2008-06-10"});
  // 초진환자 turns the check off
  w.SCombo3[1]->setCurrentIndex(1);
  EXPECT_FALSE(w.SCheck3->isEnabled());
  w.SCombo3[1]->setCurrentIndex(0);
  EXPECT_TRUE(w.SCheck3->isEnabled());
}

TEST_F(TreatRegistered, FirstVisitsOverTwoYearsWithTheirBand) {
  // Registered in 2000 and without a patient number, so whatever the search finds must come from
  // the visits.
  for (const char* c : {"F01", "F02", "F03", "F04"}) Person(c, "", "20000101");
  // This search is wider than the one for registered patients: it goes back to those who turn 91
  // today, so F02, born one day earlier, is the first one left out.
  FirstVisit("F01", "20080110", "1706151000001");  // born 1917-06-15: 91 today, still in 000~090
  FirstVisit("F02", "20080105", "1706141000002");  // a day too old
  FirstVisit("F03", "20071215", "8001011000003");
  // A tn1 of 2 is a first visit as well. F03 thus appears twice, as this list has one row per
  // visit and not one per patient.
  FirstVisit("F03", "20080105", "8001011000003", 2);
  FirstVisit("F04", "20071201", "8001012000004", 4);  // a return visit
  FirstVisit("F04", "20071202", "0101018000004");     // foreigner born 2001, female
  EXPECT_EQ(Open2(1, QDate(2007, 12, 1), QDate(2008, 1, 31)),
            (QStringList{"F04//2007-12-02", "F03//2007-12-15", "F03//2008-01-05", "F01//2008-01-10"}));
  // Asking for men drops F04, whose digit is 8, though the sex column is blank in all these rows.
  EXPECT_EQ(Open2(1, QDate(2007, 12, 1), QDate(2008, 1, 31), "000090", 1),
            (QStringList{"F03//2007-12-15", "F03//2008-01-05", "F01//2008-01-10"}));
}

}  // namespace treat_stats_test
}  // namespace qel::test

namespace qel::test {
namespace treat_stats_test {

// --- tabs 3, 5, 6 and the recount: chart months, fee codes and side rows ----------------------------

struct Line {
  // One prescription line of a chart page. A line such as {"**SET1"} keeps quantity and days at 1,
  // so it counts once.
  QString code;
  double dos = 1, day = 1;
  QString nm = "품목";
};

class TreatCharts : public TreatStats {
 protected:
  void SetUp() override {
    TreatStats::SetUp();
    // the fee master's own AH200 codes stay out of the way
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("UPDATE medi SET ycode5 = 'X' WHERE ycode5 = 'AH200'"));
  }
  // The two prices add up to the unit price: 100 and 10 make the 110 seen in the usage test. ycode
  // is the union code that the chronic fee count looks for.
  void Fee(const QString& code, double p1, double p2, const QString& ycode) {
    Insert_Row(Db_Medi + ".mdb", "medi", {{"code", code}, {"price15", p1}, {"price25", p2}, {"ycode5", ycode}});
  }
  // Takes year and month as four digits and creates the chart file at the first call. Even a call
  // meant just to get the name makes the file, so a test for a missing month must not ask for it.
  QString Month(const QString& yymm) {
    const QString prefix = Tbl_DbChartPrefix + yymm;
    if (!QFile::exists(Path_Local(prefix + ".mdb"))) {
      DbError e;
      EXPECT_TRUE(Schema_Create(SchemaFamily::Chart, prefix, &e)) << e.text.toStdString();
    }
    return prefix + ".mdb";
  }
  // The date picks the month file: characters 3 to 6 of "20080305" are "0803". The key ends in
  // "^01", "^02" and so on, so several pages can belong to one visit.
  void Page(const QString& code, const QString& ymd, const std::vector<Line>& lines, int page = 1, int gb1 = 1, int gb2 = 1) {
    QVariantMap row{{"Key", ymd + code + QString("^%1").arg(page, 2, 10, QChar('0'))}, {"code", code}, {"YMD", ymd},
                    {"gb1", gb1}, {"gb2", gb2}, {"gb3", 0}, {"gb4", 1}, {"gb5", 1}};
    int n = 0;
    for (const Line& l : lines) {
      ++n;
      row.insert(QString("code%1").arg(n), l.code);
      row.insert(QString("dos%1").arg(n), l.dos);
      row.insert(QString("day%1").arg(n), l.day);
      row.insert(QString("nm%1").arg(n), l.nm);
    }
    Insert_Row(Month(ymd.mid(2, 4)), "slip", row);
  }
  // Returns the fee class of each page in the order of insertion. Cutting the eight date digits
  // off the key leaves texts such as "V01^01=4".
  QStringList Gb2(const QString& yymm) {
    auto db = Database::Open(Month(yymm), Database::ReadOnly);
    Query q(*db, "SELECT Key, gb2 FROM slip ORDER BY rowid");
    QStringList out;
    while (q.Next()) out << q.Value(0).toString().trimmed().mid(8) + "=" + q.Value(1).toString();
    return out;
  }
};

TEST_F(TreatCharts, CodeUsageFromChartAndClaimData) {
  // Sets the mark that may follow a code. "ZA1*" then finds the price of ZA1 but keeps a row of
  // its own.
  Setup_Ary(409) = "*";
  Fee("ZA1", 100, 10, "U1");
  Fee("ZB2", 1000, 0, "U2");
  Fee("ZD4", 100, 0, "U4");
  Setup_Ary(34) = "C:\\QEL\\DB\\SETRX.mdb";
  {
    auto db = Database::Open(Setup_Ary(34), Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 41));
  }
  // A set of two lines, the second with quantity 2. It is used on two pages, so ZC3 comes to 2 + 2
  // = 4.
  Insert_Row(Setup_Ary(34), "slip", {{"Key", "SET1"}, {"code1", "ZB2"}, {"dos1", 1}, {"day1", 1}, {"code2", "ZC3"},
                                     {"dos2", 2}, {"day2", 1}, {"nm2", "셋트"}});
  // ZA1 counts 1 x 2.5 here and 1 in April, 3.5 together. The unknown set at the end adds nothing
  // and does not stop the run.
  Page("T001", "20080305", {{"ZA1", 1, 2.5}, {"ZA1*", 1, 1}, {"**SET1"}, {"**NOSET"}});
  Page("T002", "20080410", {{"ZA1", 1, 1}, {"**SET1"}, {"ZD4", 2.5, 1}, {"", 0, 0}, {"ZQ9"}});
  Page("T002", "20080501", {{"ZA1", 9, 9}});  // after the period
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(3);
  w.Check1[1]->setChecked(false);
  w.SDate4[0]->setDate(QDate(2008, 3, 1));
  w.SDate4[1]->setDate(QDate(2008, 4, 30));
  w.Cmdmain_Click(0);
  const Spread& g = *w.spdMedi;
  ASSERT_EQ(g.MaxRows(), 6);
  EXPECT_EQ(g.GetText(1, 1), "코    드");
  QStringList rows;
  for (int r = 2; r <= g.MaxRows(); ++r)
    rows << QStringList{g.GetText(r, 1), g.GetText(r, 2), g.GetText(r, 3), g.GetText(r, 4)}.join('/');
  // 3.5 priced as 4 and 2.5 as 2, the marked code as the code, the set's lines twice
  EXPECT_EQ(rows, (QStringList{"ZA1/3.5/440/U1", "ZA1*/1/110/U1", "ZB2/2/2000/U2", "ZC3/4//", "ZD4/2.5/200/U4"}));
  EXPECT_EQ(g.GetText(5, 5), "셋트");

  // claim data: one code with two union codes makes two rows
  Db_Ask = "C:\\QEL\\DB\\ASKT";
  {
    auto db = Database::Open(Db_Ask + "0803.mdb", Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 27));
  }
  // Codes and union codes match whatever their letter case: 2 x 1.25 from this row and 1 from the
  // next make 3.5 for Y1, and Y2 gets a row of its own.
  Insert_Row(Db_Ask + "0803.mdb", "ask_nae",
             {{"Key", "K1"}, {"code1", "zb2"}, {"ycode1", "Y1"}, {"day1", "2"}, {"tot1", "1.25"}, {"price1", "500"},
              {"mem1", "이름"}, {"code2", "ZB2"}, {"ycode2", "Y2"}, {"day2", "1"}, {"tot2", "1"}, {"price2", "70"}});
  Insert_Row(Db_Ask + "0803.mdb", "ask_nae",
             {{"Key", "K2"}, {"code1", "ZB2"}, {"ycode1", "y1"}, {"day1", "1"}, {"tot1", "1"}, {"price1", "30"}});
  w.Option1[1]->setChecked(true);
  w.Cmdmain_Click(0);
  ASSERT_EQ(g.MaxRows(), 3);
  EXPECT_EQ(g.GetText(2, 1) + "/" + g.GetText(2, 2) + "/" + g.GetText(2, 4), "ZB2/3.5/U2");  // priced from the master
  // 3.5 rounds to 4, times the 1000 of the fee master. The prices stored in the claim rows, 500,
  // 70 and 30, are not used.
  EXPECT_EQ(g.GetText(2, 3), "4000");
  EXPECT_EQ(g.GetText(3, 4), "U2");

  // a start month after the end month: the title row alone
  w.SDate4[0]->setDate(QDate(2008, 5, 1));
  w.Cmdmain_Click(0);
  EXPECT_EQ(g.MaxRows(), 1);
  w.Option1[0]->setChecked(true);
  w.Cmdmain_Click(0);
  EXPECT_EQ(g.MaxRows(), 1);
}

TEST_F(TreatCharts, ItemAmountsForAllOnePatientOrAGroup) {
  // Just the start of the path. Year and month follow it, which gives CLS200803.mdb for March
  // 2008.
  Setup_Ary(272) = "C:\\QEL\\DB\\CLS";
  auto make = [](const QString& path) {
    auto db = Database::Open(path, Database::Create);
    db->Exec("CREATE TABLE clspr (\"rowid\" INTEGER, wdate TEXT, chtno TEXT, value1 REAL, value2 REAL, value3 REAL)");
  };
  make("C:\\QEL\\DB\\CLS200803.mdb");
  auto item = [](const QString& chart, const QString& date, int row, double v1, double v2, double v3) {
    Insert_Row("C:\\QEL\\DB\\CLS200803.mdb", "clspr",
               {{"rowid", row}, {"wdate", date}, {"chtno", chart}, {"value1", v1}, {"value2", v2}, {"value3", v3}});
  };
  item("T001", "20080305", 2, 1, 5000, 700);   // value3 of rows 2 to 13 ignored
  item("T001", "20080305", 14, 1, 300, 200);
  item("T002", "20080306", 14, 2, -50, 100);   // negative adds nothing
  item("T002", "20080306", 53, 1, 999, 999);   // beyond the layout
  item("T002", "20080306", 50, 1, 40, 60);
  // The last value is tn1: 2 for this first visit at night and 5 for the return visit below, whose
  // gb1 of 7 makes it an inpatient's.
  Add({"T001", "20080305", 1000, 0, 0, 0, 1, 1, 0, 1, 2});   // first visit at night
  Add({"T002", "20080306", 1000, 0, 0, 0, 7, 1, 0, 1, 5});   // return visit at night, inpatient
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(3);
  w.Check1[0]->setChecked(false);
  w.SDate4[0]->setDate(QDate(2008, 3, 1));
  w.SDate4[1]->setDate(QDate(2008, 3, 31));
  const Spread& g = *w.SpTbl4;
  // Joins the count, the two amounts and their sum, so a blank cell shows as nothing between two
  // strokes.
  auto row = [&](int r) { return QStringList{g.GetText(r, 3), g.GetText(r, 4), g.GetText(r, 5), g.GetText(r, 6)}.join('/'); };
  // all visits: the sums of each item row (the negative amount lowers its sum)
  for (int run = 0; run < 2; ++run) {
    // Run twice to show that a new search replaces the amounts and does not add to them.
    w.Cmdmain_Click(0);
    EXPECT_EQ(row(2), "1/5000//5000");
    // Here the sum is taken first: 300 - 50 = 250 and 200 + 100 = 300, so 550 in all.
    EXPECT_EQ(row(14), "3/250/300/550");
    EXPECT_EQ(row(50), "1/40/60/100");
    // Row 53 repeats the amounts of item 50. The 999 stored under item 53 does not get in.
    EXPECT_EQ(row(53), "/40/60/100");
  }
  w.SMask4->setText("T002");
  w.Cmdmain_Click(0);
  EXPECT_EQ(row(2), "///");
  EXPECT_EQ(row(14), "2//100/100");
  // "03.심 야": night visits, first and return alike; the chart number is not used
  w.SCombo4[1]->setCurrentIndex(3);
  w.Cmdmain_Click(0);
  // With a visit condition the amounts are checked one by one, so the -50 is left out and 300
  // stays, against the 250 of the search without conditions.
  EXPECT_EQ(row(14), "3/300/300/600");
  // "01.보험외래": the outpatient only
  w.SCombo4[0]->setCurrentIndex(1);
  w.Cmdmain_Click(0);
  EXPECT_EQ(row(14), "1/300/200/500");
  EXPECT_EQ(row(50), "///");
  // a one-day period reads that day alone
  w.SCombo4[0]->setCurrentIndex(0);
  w.SCombo4[1]->setCurrentIndex(0);
  w.SMask4->clear();
  w.SDate4[0]->setDate(QDate(2008, 3, 6));
  w.SDate4[1]->setDate(QDate(2008, 3, 6));
  w.Cmdmain_Click(0);
  EXPECT_EQ(row(2), "///");
  EXPECT_EQ(row(14), "2//100/100");
}

TEST_F(TreatCharts, ChronicFeeUsagePerPatientAndMonth) {
  Fee("AHX1", 0, 0, "AH200");
  Fee("AHX2", 0, 0, "AH200");
  Page("T001", "20080310", {{"AA1"}, {"ahx1"}});
  Page("T001", "20080510", {{"AHX1"}});
  // Counted by line: 2 on this page and 1 on each of the next two make 4 for T002 in March.
  Page("T002", "20080314", {{"AHX1"}, {"AHX2"}});             // two mapped codes on one page
  Page("T002", "20080315", {{"AHX1"}}, 1);
  Page("T002", "20080315", {{"AHX1"}}, 2);                     // the fee on two pages
  Page("T003", "20080320", {{"BB1"}});
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(6);
  w.SDate7[0]->setDate(QDate(2008, 3, 1));
  w.SDate7[1]->setDate(QDate(2008, 12, 31));
  w.Cmdmain_Click(0);
  const Spread& g = *w.SpTbl7;
  ASSERT_EQ(g.MaxRows(), 3);
  EXPECT_EQ(g.GetText(1, 2), " ※ 총 계 ");
  EXPECT_EQ(g.GetText(2, 1), "T001");
  EXPECT_EQ(g.GetText(2, 2), "김산모");
  // Month m stands in column m + 4 - 2, so March is column 5 and May column 7. Column 15 holds the
  // year's total.
  EXPECT_EQ(V(g, 2, 5), 1);
  EXPECT_EQ(V(g, 2, 7), 1);
  EXPECT_EQ(V(g, 2, 15), 2);
  EXPECT_EQ(V(g, 3, 5), 4);
  EXPECT_EQ(V(g, 1, 5), 5);
  EXPECT_EQ(V(g, 1, 15), 6);
  // from the 15th of one month
  w.SDate7[0]->setDate(QDate(2008, 3, 15));
  w.SDate7[1]->setDate(QDate(2008, 3, 31));
  w.Cmdmain_Click(0);
  ASSERT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(g.GetText(2, 1), "T002");
  EXPECT_EQ(V(g, 2, 5), 2);
}

// A month without its chart file is passed over; one that is there but unreadable stops the count
// with its name, and no short count is left in the grid.
TEST_F(TreatCharts, ChronicFeeUsageStopsOnAnUnreadableMonth) {
  Fee("AHX1", 0, 0, "AH200");
  Page("T001", "20080310", {{"AHX1"}});
  Page("T001", "20080510", {{"AHX1"}});  // no file for April
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(6);
  w.SDate7[0]->setDate(QDate(2008, 3, 1));
  w.SDate7[1]->setDate(QDate(2008, 12, 31));
  QTest::mouseClick(w.Cmdmain[0], Qt::LeftButton);
  const Spread& g = *w.SpTbl7;
  ASSERT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(V(g, 2, 15), 2);
  EXPECT_TRUE(script_->Messages().isEmpty());
  // Shortens the wait for a locked database so that the held case fails quickly. The value is
  // global and is put back at the end of the test.
  Db_BusyTimeoutMs = 100;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "held");
    // The returned object keeps the file unreadable for as long as it lives, so it is released
    // right after the click and before anything else opens the month.
    auto holder = Db_MakeUnreadable(Month("0805"), damaged);
    script_ = std::make_unique<Dialog_Script>();
    QTest::mouseClick(w.Cmdmain[0], Qt::LeftButton);
    holder.reset();
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_TRUE(script_->Messages().first().contains(Month("0805"))) << script_->Messages().first().toStdString();
    // The grid is cut back to its first row with a blank total, although March could still be
    // read. A partial count would look like a complete one.
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.GetText(1, 15), QString());
  }
  Db_BusyTimeoutMs = 5000;
}

TEST_F(TreatCharts, ConversionRulesUpdateTheMonthInPlace) {
  // V01 fits rule 1 through the fee code on its first page. Rule 3 also starts from class 1 but
  // must not touch the visit again.
  Page("V01", "20080310", {{"aa1"}, {"ZF1"}}, 1, 1, 1);
  Page("V01", "20080310", {{"BB2"}}, 2, 1, 4);                 // no fee code: converted with its visit
  Page("V02", "20080311", {{"CC3"}}, 1, 1, 1);
  Page("V03", "20080312", {{"DD4"}}, 1, 1, 4);
  // Gives V03 the diagnosis that rule 2 asks for. V01 reaches class 4 through rule 1 but has no
  // such diagnosis, so it does not move on to 5.
  Insert_Row(Month("0803"), "DisDay", {{"Key", "X"}, {"code", "V03"}, {"ymd", "20080312"}, {"code1", "J02.9"}});
  FrmTbl3& w = Window();
  w.TabTbl->setCurrentIndex(5);
  w.SDate6[0]->setDate(QDate(2008, 3, 1));
  w.SDate6[1]->setDate(QDate(2008, 3, 31));
  Spread& r = *w.SpTbl6;
  // rule 1: 01 -> 04 with the fee code zf1 (lower case); rule 2: 04 -> 05 when J02.9; rule 3: 01 -> 02
  r.SetText(1, 1, "01.초진");
  r.SetText(1, 3, "04.재진");
  r.SetText(1, 6, "zf1");
  // Leaving column 5 of the last row appends the next one, so two calls turn one rule row into
  // three.
  Tbl3_RuleGrid_Enter(r, 5, 1);
  Tbl3_RuleGrid_Enter(r, 5, 2);
  ASSERT_EQ(r.MaxRows(), 3);
  r.SetText(2, 1, "04.재진");
  r.SetText(2, 3, "05.재진심야");
  r.SetText(2, 7, "j02.9");
  r.SetText(3, 1, "01.초진");
  r.SetText(3, 3, "02.초진심야");
  const QString live = Path_Local(Month("0803"));
  const QFileInfo before(live);
  // The conversion asks before it starts, so the answer has to be waiting when the button is
  // pressed.
  script_->Answer(vbOK);
  w.Cmdmain_Click(0);
  EXPECT_EQ(Gb2("0803"), (QStringList{"V01^01=4", "V01^02=4", "V02^01=2", "V03^01=5"}));
  // Column 5 reports the visits converted by each rule. Rule 1 shows 1 although V01 has two pages.
  EXPECT_EQ(V(r, 1, 5), 1);
  EXPECT_EQ(V(r, 2, 5), 1);
  EXPECT_EQ(V(r, 3, 5), 1);
  EXPECT_EQ(script_->Messages().last(), "변환완료. 청구전에 `심사-다시계산` 을 해야 정확한 금액이 산출됨.");
  EXPECT_EQ(QFileInfo(live).birthTime(), before.birthTime());

  // a locked month is named and keeps its classes
  Tbl3_RuleGrid_Clear(r);
  r.SetText(1, 1, "04.재진");
  r.SetText(1, 3, "06.재진공휴");
  auto holder = Db_MakeUnreadable(Month("0803"), false);
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK);
  w.Cmdmain_Click(0);
  holder.reset();
  EXPECT_EQ(Gb2("0803"), (QStringList{"V01^01=4", "V01^02=4", "V02^01=2", "V03^01=5"}));
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains("변환하지 못했습니다")) << script_->Messages().last().toStdString();
  // Cancel converts nothing; a missing source class is said
  Tbl3_RuleGrid_Clear(r);
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbCancel);
  w.Cmdmain_Click(0);
  // The question itself is the single message, so nothing was converted or reported after Cancel.
  EXPECT_EQ(script_->Messages().size(), 1);
  script_->Answer(vbOK);
  w.Cmdmain_Click(0);
  EXPECT_EQ(script_->Messages().last(), "변환할 초/재진 구분을 선택하세요!");
}

class TreatRecount : public TreatCharts {
 protected:
  void SetUp() override {
    TreatCharts::SetUp();
    // The side file of the year, kept next to the visit lists. The table is made by hand here,
    // whereas the last test lets the recount create it.
    side_ = Tbl_DbListPrefix + "SUB2008.mdb";
    auto db = Database::Open(side_, Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE IF NOT EXISTS listsub (Key TEXT, Code TEXT, Ymd TEXT, sw1 INTEGER)"));
  }
  QStringList Side() {
    auto db = Database::Open(side_, Database::ReadOnly);
    Query q(*db, "SELECT Key, sw1 FROM listsub ORDER BY Key");
    QStringList out;
    while (q.Next()) out << q.Value(0).toString() + "=" + q.Value(1).toString();
    return out;
  }
  QString side_;
};

TEST_F(TreatRecount, RebuildsTheSideRowsWithABackupAndRestores) {
  Fee("AHX1", 0, 0, "AH200");
  Page("T001", "20080310", {{"AHX1"}}, 1);
  Page("T001", "20080310", {{"ahx1"}}, 2);
  Page("T002", "20080405", {{"AHX1"}});
  // Inside the period but without a chart page, so the recount has to remove it. The row of June
  // below lies outside and has to stay.
  Insert_Row(side_, "listsub", {{"Key", "20080311T003"}, {"Code", "T003"}, {"Ymd", "20080311"}, {"sw1", 0}});
  Insert_Row(side_, "listsub", {{"Key", "20080601T009"}, {"Code", "T009"}, {"Ymd", "20080601"}, {"sw1", 1}});
  FrmMansungCnt f;
  f.SDate[0]->setDate(QDate(2008, 3, 1));
  f.SDate[1]->setDate(QDate(2008, 4, 30));
  const QStringList expected{"20080310T001=1", "20080405T002=1", "20080601T009=1"};
  for (int run = 0; run < 2; ++run) {
    f.CmdBtn_Click(0);
    EXPECT_EQ(Side(), expected);
    // Row 1 counts uses and row 2 patients: T001 has the fee on two pages of one day, which makes
    // 2 uses, 1 patient and one side row. Column 3 is March and column 13 the total.
    EXPECT_EQ(V(*f.SpTbl, 1, 3), 2);
    EXPECT_EQ(V(*f.SpTbl, 2, 3), 1);
    EXPECT_EQ(V(*f.SpTbl, 1, 13), 3);
    EXPECT_EQ(V(*f.SpTbl, 2, 13), 2);
  }
  // One backup per run. Both must be there, so two runs in quick succession may not share a file
  // name.
  EXPECT_EQ(QDir(root_.Local("C:\\QEL\\Back2003")).entryList({"ListSub2008_*.mdb"}, QDir::Files).size(), 2);
  // restore: the newest backup of the year, taken before the second run
  Insert_Row(side_, "listsub", {{"Key", "LATER"}, {"Code", "X"}, {"Ymd", "20081201"}, {"sw1", 1}});
  EXPECT_TRUE(f.ChronicFee_Restore());
  EXPECT_EQ(Side(), expected);
  EXPECT_EQ(script_->Messages().last(), "복구를 정상적으로 완료했습니다.");

  // no AH200 code: nothing is touched
  auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
  db->Exec("UPDATE medi SET ycode5 = 'X' WHERE code = 'AHX1'");
  // Closes the connection so that the change is in the file and no handle is open when the recount
  // reads the fee master.
  db.reset();
  // A recount would delete this row, as it has no chart page. Finding it afterwards proves that
  // the run stopped before touching the file.
  Insert_Row(side_, "listsub", {{"Key", "20080312T004"}, {"Code", "T004"}, {"Ymd", "20080312"}, {"sw1", 0}});
  f.CmdBtn_Click(0);
  EXPECT_TRUE(Side().contains("20080312T004=0"));
  EXPECT_EQ(script_->Messages().last(), "수가자료을 확인하세요\n만성질환관리료(AH200) 코드가 없습니다.");
  // a start year after the end year: empty rows, totals 0
  f.SDate[0]->setDate(QDate(2009, 1, 1));
  f.SDate[1]->setDate(QDate(2008, 4, 30));
  // Gives the start year a side file too, so that the reversed period is what empties the result
  // and not a missing file.
  ASSERT_TRUE(QFile::copy(Path_Local(side_), Path_Local(Tbl_DbListPrefix + "SUB2009.mdb")));
  f.CmdBtn_Click(0);
  EXPECT_EQ(f.SpTbl->GetText(1, 3), "");
  EXPECT_EQ(f.SpTbl->GetText(1, 13), "0");
  EXPECT_EQ(f.SpTbl->GetText(2, 13), "0");
}

// A side file without its table (an installation's empty file) gets the table the schema code
// declares, with its key index, and the chart's save and the recount then share it.
TEST_F(TreatRecount, SideFileWithoutTheTableGetsTheSchemasTable) {
  // Reads the declarations of the table and its index as text, so two files compare equal only if
  // they were declared in the same words.
  auto tableSql = [](const QString& path) {
    auto db = Database::Open(path, Database::ReadOnly);
    Query q(*db, "SELECT type || ':' || name || ':' || sql FROM sqlite_master WHERE tbl_name = 'listsub' ORDER BY type, name");
    QStringList out;
    while (q.Next()) out << q.Value(0).toString();
    return out;
  };
  // A reference file made straight from the schema code. The recount's own table is measured
  // against it at the end.
  const QString made = Tbl_DbListPrefix + "SUBMADE";
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::ListSub, made, &e)) << e.text.toStdString();
  ASSERT_EQ(tableSql(made + ".mdb").size(), 2);  // the table and its Key index
  // Drops the file prepared by SetUp and puts a database without any table in its place.
  QFile::remove(Path_Local(side_));
  ASSERT_TRUE(Database::Open(side_, Database::Create));
  Fee("AHX1", 0, 0, "AH200");
  Page("T001", "20080310", {{"AHX1"}});
  FrmMansungCnt f;
  f.SDate[0]->setDate(QDate(2008, 3, 1));
  f.SDate[1]->setDate(QDate(2008, 3, 31));
  QTest::mouseClick(f.CmdBtn[0], Qt::LeftButton);
  EXPECT_EQ(Side(), QStringList{"20080310T001=1"});
  EXPECT_EQ(tableSql(side_), tableSql(made + ".mdb"));
}

}  // namespace treat_stats_test
}  // namespace qel::test
