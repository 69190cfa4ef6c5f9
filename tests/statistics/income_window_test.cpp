// The income window: period runs, the kinds grids of tab 1 by month and year, the graphs, the visit
// receipts lists with their totals, and the money rules, over fixture visit lists of two years.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <QFile>

#include "core/schema_base.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/chart_plot.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_graph.h"
#include "statistics/income/income_kinds.h"
#include "statistics/income/income_money.h"
#include "statistics/income/income_runs.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace income_window_test {

// One row for a year's visit list, in the order a designated initializer must follow: .code before
// .gb1, .tot before .bp. The amounts default to 0, so a test names just the fields it turns on,
// and a row without .tot stands for a visit with no fees.
struct Visit {
  QString ymd, code = QStringLiteral("100");
  int gb1 = 1, gb2 = 1, gb3 = 0, gb5 = 1, tn1 = 4, tn4 = 0, sw4 = 0;
  int tot = 0, bp = 0, cp = 0, bip = 0, sp = 0, mp = 0, hp = 0, ip = 0;
};

// Fixture that gives a test an empty file root, two year lists and one window built on demand. The
// usual order in a test is Add the visits, take Window(), choose the tab with Period or Month,
// then call Cmdmain_Click(4) to run the report.
class IncomeWindow : public ::testing::Test {
 protected:
  // Puts the shared settings into a known state before a window exists. The file root comes before
  // win.ini and the databases because they are written into it, and the printer names in Setup_Ary
  // match the [devices] entries. A fatal assertion here keeps the test body from running.
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2027, 3, 20), QTime(9, 0)));
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    root_->WriteFile("c:\\windows\\win.ini",
                     "[windows]\ndevice=Desk,winspool,c:\\qel\\print\\desk.pdf\n[devices]\n"
                     "Desk=winspool,c:\\qel\\print\\desk.pdf\nStats=winspool,c:\\qel\\print\\stats.pdf\n");
    Setup_Ary(460) = QStringLiteral("Desk");
    Setup_Ary(463) = QStringLiteral("Stats");
    Tbl_DbListPrefix = QStringLiteral("C:\\QEL\\DB\\LIST");
    Tbl_DataFolder = QStringLiteral("C:\\QEL\\DB\\");
    Tbl_TodayYear = QStringLiteral("2027");
    Tbl_TodayMonth = QStringLiteral("03");
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    script_ = std::make_unique<Dialog_Script>();
    // Two year lists exist, 2026 and 2027. Add can write to no other year, and the last test
    // relies on 2025 having no file.
    for (const char* y : {"2026", "2027"}) {
      auto db = Database::Open(Tbl_DbListPrefix + QString::fromLatin1(y) + QStringLiteral(".mdb"), Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, 19));
    }
  }
  // The window goes first, while the dialog script, the files and the settings it works with still
  // exist. The settings are globals, so their values would otherwise reach the next test.
  void TearDown() override {
    w_.reset();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Tbl_DbListPrefix.clear();
    Tbl_DataFolder.clear();
    Clock_Set(QDateTime());
  }
  // Inserts the visit into the list of the year in its first four date digits. The counter at the
  // end of Key keeps two rows of the same day and chart number apart: the seventh and eighth rows,
  // both "20270307" and "6", get the keys 2027030767 and 2027030768.
  void Add(const Visit& v) {
    Insert_Row(Tbl_DbListPrefix + v.ymd.left(4) + QStringLiteral(".mdb"), QStringLiteral("list"),
               {{"Key", v.ymd + v.code + QString::number(++n_)}, {"code", v.code}, {"YMD", v.ymd}, {"Nm", "홍길동"},
                {"gb1", v.gb1}, {"gb2", v.gb2}, {"gb3", v.gb3}, {"gb5", v.gb5}, {"tn1", v.tn1}, {"tn4", v.tn4},
                {"sw4", v.sw4}, {"AsCode", "11100"}, {"TotPrice", v.tot}, {"BPrice", v.bp}, {"CPrice", v.cp},
                {"BiPrice", v.bip}, {"SPrice", v.sp}, {"MPrice", v.mp}, {"HPrice", v.hp}, {"IPrice", v.ip}});
  }
  // Builds the window on first use, so a test can add rows and change settings beforehand. Later
  // calls return the same window until w_ is reset; a reference taken before the reset dangles
  // after it.
  FrmTbl4& Window() {
    if (!w_) w_ = std::make_unique<FrmTbl4>();
    return *w_;
  }
  // Sets up tab 0 without running anything. The two dates are passed on as given, so a backward
  // period can be entered too.
  void Period(FrmTbl4& w, QDate a, QDate b) {
    w.TabTbl->setCurrentIndex(0);
    w.SDate0[0]->setDate(a);
    w.SDate0[1]->setDate(b);
  }
  // Sets up tab 1 by month or by year without running it. The month is 1 to 12 while the combo
  // counts from 0. The year has to be in the combo, since findText returns -1 otherwise and the
  // selection would be cleared.
  void Month(FrmTbl4& w, int year, int month, bool yearMode = false) {
    w.TabTbl->setCurrentIndex(1);
    w.ComboY->setCurrentIndex(w.ComboY->findText(QString::number(year) + QStringLiteral("년")));
    w.ComboM->setCurrentIndex(month - 1);
    w.Option1[yearMode ? 1 : 0]->setChecked(true);
  }
  // Reads a cell as a whole number. A check that must tell an empty cell from a 0 compares GetText
  // with an empty string instead.
  static int64_t V(const Spread& g, int r, int c) { return int64_t(Val(g.GetValue(r, c))); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  // Declared after the root and the script, so it is destroyed before them even without TearDown.
  std::unique_ptr<FrmTbl4> w_;
  int n_ = 0;
};

// --- money -----------------------------------------------------------------------------------------

TEST(IncomeMoney, TruncationsRoundingAndDeskRules) {
  // Both cuts go toward zero, also below it: -15 becomes -10 and not -20, and cut to hundreds it
  // becomes 0.
  const struct {
    int64_t in, t10, t100;
  } cuts[] = {{12345, 12340, 12300}, {3705, 3700, 3700}, {-15, -10, 0}, {9, 0, 0}, {4550, 4550, 4500}};
  for (const auto& c : cuts) {
    EXPECT_EQ(Money_Trunc10(c.in), c.t10) << c.in;
    EXPECT_EQ(Money_Trunc100(c.in), c.t100) << c.in;
  }
  // A last digit of 5 goes to the even ten: 15 and 25 both give 20, while 35 gives 40. The sign
  // does not change this, so -15 gives -20.
  const std::pair<int32_t, int32_t> tens[] = {{15, 20}, {25, 20}, {35, 40}, {-15, -20}, {1234, 1230}, {0, 0}};
  for (const auto& [in, out] : tens) EXPECT_EQ(Cut_LastNum(in), out) << in;
  // The rule code picks the rounding. "02" goes up to the next hundred unless the amount is
  // already whole, so 1201 gives 1300 and 1200 stays. "06" rounds to tens with the half going to
  // the even ten, 1205 to 1200 but 1215 to 1220. "01" drops everything below the hundred, 1299 to
  // 1200.
  const struct {
    const char* rule;
    int64_t in, out;
  } desk[] = {{"02", 1201, 1300}, {"02", 1200, 1200}, {"06", 1205, 1200}, {"06", 1215, 1220},
              {"", 1215, 1220},    {"13", 1225, 1200}, {"01", 1299, 1200}};
  for (const auto& d : desk) EXPECT_EQ(Money_DeskRound(QString::fromLatin1(d.rule), d.in), d.out) << d.rule << " " << d.in;
}

// --- period runs -----------------------------------------------------------------------------------

TEST(IncomeRuns, PeriodIsCutIntoYearsWithBoundFilters) {
  // This test runs without the fixture, so it sets the path prefix itself and clears it at the
  // end.
  Tbl_DbListPrefix = QStringLiteral("C:\\DB\\LIST");
  const TblPeriod p{"2007", "11", "15", "2009", "02", "10"};
  const auto runs = Income_Runs(p, 26, 10);
  // From 15 November 2007 to 10 February 2009 there are three lists to read. The outer years are
  // clipped to the period and 2008 runs from its first day to its last. Joining from and to checks
  // both ends in one comparison.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].path, QStringLiteral("C:\\DB\\LIST2007.mdb"));
  EXPECT_EQ(runs[0].cond.from + runs[0].cond.to, QStringLiteral("2007111520071231"));
  EXPECT_EQ(runs[1].cond.from + runs[1].cond.to, QStringLiteral("2008010120081231"));
  EXPECT_EQ(runs[2].cond.from + runs[2].cond.to, QStringLiteral("2009010120090210"));
  // Sql returns the text with placeholders and puts the values into args, so their order has to be
  // that of the question marks: both dates, then gb2, then gb5.
  QVariantList args;
  EXPECT_EQ(runs[2].cond.Sql(args), QStringLiteral(" ymd between ? and ? and gb2 = ? and gb5 = ?"));
  EXPECT_EQ(args, (QVariantList{"20090101", "20090210", 26, 10}));
  EXPECT_TRUE(Income_Runs(TblPeriod{"2009", "01", "01", "2008", "12", "31"}, -1, -1).empty());
  Tbl_DbListPrefix.clear();
}

// The same window is run three times, so a run also has to replace what the one before it left in
// the lists.
TEST_F(IncomeWindow, BackwardPeriodRunsNothingAndDepartmentFilters) {
  Add({.ymd = "20270105", .code = "1", .gb2 = 0, .tot = 10000, .bp = 3000});
  Add({.ymd = "20270106", .code = "2", .gb2 = 5, .tot = 20000, .bp = 6000});
  FrmTbl4& w = Window();
  Period(w, QDate(2027, 1, 1), QDate(2027, 3, 1));
  w.Cmdmain_Click(4);
  EXPECT_EQ(w.Sptbl0[1]->MaxRows(), 3);  // two visits and the total
  Period(w, QDate(2027, 1, 1), QDate(2026, 3, 1));
  w.Cmdmain_Click(4);
  // The first run left three rows here. A period whose end lies before its start empties the list
  // instead of keeping the old result.
  EXPECT_EQ(w.Sptbl0[1]->MaxRows(), 0);
  EXPECT_EQ(w.Sptbl0[2]->MaxRows(), 0);
  // "All" filters nothing, "00.구분없음" keeps gb2 = 0
  Period(w, QDate(2027, 1, 1), QDate(2027, 3, 1));
  w.SCombo[0]->setCurrentIndex(w.SCombo[0]->findText(QStringLiteral("00.구분없음")));
  w.Cmdmain_Click(4);
  // One visit and the total: the visit with gb2 = 5 is filtered out.
  ASSERT_EQ(w.Sptbl0[0]->MaxRows(), 2);
  EXPECT_EQ(w.Sptbl0[0]->GetText(1, 2), QStringLiteral("1"));
  EXPECT_EQ(w.Sptbl0[0]->GetText(1, 4), QStringLiteral("00.구분없음"));
}

// Uses real mouse events for the open button, because a direct Cmdmain_Click(4) carries no
// information about which button was pressed.
TEST_F(IncomeWindow, RightButtonOpenIncludesTn4UntilTheNextCommandClick) {
  Add({.ymd = "20270105", .code = "1", .tot = 10000, .bp = 3000});
  Add({.ymd = "20270106", .code = "2", .tn4 = 1, .tot = 20000, .bp = 6000});
  FrmTbl4& w = Window();
  w.show();
  Period(w, QDate(2027, 1, 1), QDate(2027, 3, 1));
  QTest::mouseClick(w.Cmdmain[4], Qt::LeftButton);
  // The visit with tn4 = 1 is left out, which leaves one visit and the total. The right button
  // below brings it in and makes three rows.
  EXPECT_EQ(w.Sptbl0[0]->MaxRows(), 2);
  EXPECT_TRUE(w.Tn4_Exclude);
  QTest::mousePress(w.Cmdmain[4], Qt::RightButton);
  QTest::mouseRelease(w.Cmdmain[4], Qt::RightButton);
  EXPECT_EQ(w.Sptbl0[0]->MaxRows(), 3);
  EXPECT_FALSE(w.Tn4_Exclude);  // kept for the next tax-report build
  w.Cmdmain_Click(3);           // any command click
  EXPECT_TRUE(w.Tn4_Exclude);
}

// Command 4 runs the report, 3 opens or closes the graph and 2 prints. What is printed depends on
// the graph panel first and on the tab second: tab 5 gives no job by itself, but gives one while
// the graph is open.
TEST_F(IncomeWindow, PrintOnInpatientTabIsNothingAndGraphPanelPrintsTheGraph) {
  Add({.ymd = "20270305", .tot = 10000, .bp = 3000});
  FrmTbl4& w = Window();
  Print_Recorder rec;
  w.TabTbl->setCurrentIndex(5);
  w.Cmdmain_Click(2);
  EXPECT_TRUE(rec.Jobs().empty());
  Month(w, 2027, 3);
  // The report has to run before the graph is opened, since the graph takes its values from the
  // filled grids.
  w.Cmdmain_Click(4);
  w.Cmdmain_Click(3);
  ASSERT_TRUE(w.GraphShown());
  // The run button is disabled while the graph is open and comes back when command 3 closes it.
  EXPECT_FALSE(w.Cmdmain[4]->isEnabled());
  w.TabTbl->setCurrentIndex(5);
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].doc.Steps().size(), 1u);  // the graph's picture
  w.Cmdmain_Click(3);
  EXPECT_FALSE(w.GraphShown());
  EXPECT_TRUE(w.Cmdmain[4]->isEnabled());
}

// The inner block ends the life of the reference w before the window it refers to is destroyed.
// The second window is a new object, so the checked state it shows must have been kept outside the
// first one.
TEST_F(IncomeWindow, ReceivablesChoiceIsRememberedAndMarginsFollowTheTab) {
  {
    FrmTbl4& w = Window();
    EXPECT_FALSE(w.chkMisu->isChecked());
    w.chkMisu->setChecked(true);
    w.TabTbl->setCurrentIndex(0);
    w.TabSub0->setCurrentIndex(1);
    w.txtMargin[0]->setText(QStringLiteral("720"));
    w.txtMargin_Change(0);
    // Tab 0 with its second sub-tab writes to slot 32. The later 99, typed on tab 4, must leave
    // this 720 alone.
    EXPECT_EQ(Tbl_MarginLeft[32], 720.0f);
    w.TabTbl->setCurrentIndex(4);  // no slot of its own: nothing stored
    w.txtMargin[0]->setText(QStringLiteral("99"));
    w.txtMargin_Change(0);
    EXPECT_EQ(Tbl_MarginLeft[32], 720.0f);
    w.close();
  }
  w_.reset();
  EXPECT_TRUE(Window().chkMisu->isChecked());
}

// --- tab 1 -----------------------------------------------------------------------------------------

TEST_F(IncomeWindow, MonthReportSumsKindsBlocksAndMoneyOnlyRows) {
  // Lies outside the reported month and adds nothing to it. It is there so that the money-only row
  // of chart 7 on 8 March has an earlier visit to take its kind from.
  Add({.ymd = "20270110", .code = "7", .gb1 = 3, .tot = 9000, .bp = 1000});              // earlier visit, 보호
  Add({.ymd = "20270305", .code = "1", .gb1 = 1, .tot = 12345, .bp = 3456, .cp = 1, .sp = 3450});
  Add({.ymd = "20270305", .code = "2", .gb1 = 2, .tot = 10000, .bp = 1000});
  Add({.ymd = "20270305", .code = "3", .gb1 = 5, .tot = 20000, .bp = 2000});
  Add({.ymd = "20270306", .code = "4", .gb1 = 8, .tot = 100000, .bp = 10000});
  Add({.ymd = "20270306", .code = "5", .gb1 = 11, .tot = 50000, .bp = 0});
  Add({.ymd = "20270307", .code = "6", .gb1 = 1, .gb3 = 8, .tot = 70000, .bp = 7000});   // DRG: left out
  Add({.ymd = "20270307", .code = "6", .gb1 = 1, .gb3 = 8, .mp = 0, .ip = 5000});        // money-only DRG: counts
  Add({.ymd = "20270308", .code = "7", .gb1 = 1, .ip = 20000});                         // collection of 보호 visit
  Add({.ymd = "20270309", .code = "8", .gb1 = 1, .hp = -3000});                         // negative refund
  FrmTbl4& w = Window();
  // Rows of the grids are days here and row 32 is the sum. Columns 1 to 6 are the outpatient
  // block, 7 to 12 the inpatient block and 13 to 18 both together, with the visit count first and
  // the total fee second in a block.
  Month(w, 2027, 3);
  w.Cmdmain_Click(4);
  const Spread& ins = *w.SpTbl1[1];
  EXPECT_EQ(V(ins, 5, 1), 1);
  // 12345 is cut to tens. The next two cells add up to it, 8890 + 3450 = 12340, whereas the uncut
  // 12345 less 3456 would be 8889.
  EXPECT_EQ(V(ins, 5, 2), 12340);
  EXPECT_EQ(V(ins, 5, 3), 8890);
  EXPECT_EQ(V(ins, 5, 4), 3450);
  EXPECT_EQ(V(ins, 5, 6), 3450);
  EXPECT_EQ(ins.GetText(7, 1), QString());  // the DRG visit with fees is left out
  EXPECT_EQ(V(ins, 7, 6), 5000);           // its money-only row counts
  EXPECT_EQ(V(ins, 9, 6), 3000);           // a negative refund adds
  // The 20000 was entered under gb1 = 1 but must not appear in this grid; the check on row 8 of
  // the other grid finds it there.
  EXPECT_EQ(V(ins, 8, 6), 0);
  const Spread& aid = *w.SpTbl1[2];
  EXPECT_EQ(V(aid, 5, 1), 2);  // classes 2 and 5: outpatient
  EXPECT_EQ(V(aid, 5, 2), 30000);
  EXPECT_EQ(V(aid, 6, 7), 2);  // 8 and 11: inpatient
  EXPECT_EQ(V(aid, 6, 8), 150000);
  EXPECT_EQ(V(aid, 6, 13), 2);
  EXPECT_EQ(V(aid, 8, 6), 20000);  // the collection goes to the earlier visit's kind
  EXPECT_EQ(V(aid, 8, 1), 0);
  const Spread& all = *w.SpTbl1[6];
  // Charts 1, 2 and 3 are the three outpatient visits. The money-only rows add to the receipts but
  // not to the count, and the January visit is not in the month.
  EXPECT_EQ(V(all, 32, 1), 3 + 0);
  EXPECT_EQ(V(all, 32, 7), 2);
  EXPECT_EQ(V(all, 32, 13), 5);
  EXPECT_EQ(all.GetText(32, 0), QStringLiteral("계"));
}

// In year mode rows 1 to 12 are months, and the 7 chosen in the month combo has no effect. The
// December visit counts although the clock stands at March, so the report is not cut off at today.
TEST_F(IncomeWindow, YearReportIgnoresTheMonthAndSumsRowsByMonth) {
  Add({.ymd = "20270110", .code = "1", .gb1 = 0, .tot = 10000, .bp = 10000});
  Add({.ymd = "20270315", .code = "2", .gb1 = 0, .tot = 5000, .bp = 5000});
  Add({.ymd = "20270320", .code = "3", .gb1 = 0, .tot = 5000, .bp = 5000});
  Add({.ymd = "20271201", .code = "4", .gb1 = 6, .tot = 300000, .bp = 60000});
  FrmTbl4& w = Window();
  Month(w, 2027, 7, true);
  w.Cmdmain_Click(4);
  const Spread& g = *w.SpTbl1[0];
  EXPECT_EQ(V(g, 1, 1), 1);
  EXPECT_EQ(V(g, 3, 1), 2);
  EXPECT_EQ(V(g, 3, 2), 10000);
  EXPECT_EQ(V(g, 12, 7), 1);
  // The grid has the same 32 rows as in month mode. The rows between December and the sum must be
  // empty, not 0, hence the comparison of text.
  for (int r = 13; r <= 31; ++r)
    for (int c = 1; c <= 18; ++c) ASSERT_EQ(g.GetText(r, c), QString()) << r << "," << c;
  EXPECT_EQ(V(g, 32, 13), 4);
  // 10000 + 5000 + 5000 + 300000, outpatient and inpatient together.
  EXPECT_EQ(V(g, 32, 14), 320000);
}

// --- graphs ----------------------------------------------------------------------------------------

TEST_F(IncomeWindow, GraphSharesLabelsTypesAndAnEmptyMonth) {
  Add({.ymd = "20270301", .code = "1", .tot = 10000, .bp = 3000});
  Add({.ymd = "20270302", .code = "2", .tot = 20000, .bp = 6000});
  FrmTbl4& w = Window();
  Month(w, 2027, 3);
  w.Cmdmain_Click(4);
  w.Cmdmain_Click(3);
  // One point for each day of March, days without visits included. Day 1 has 10000 of 30000, a
  // third, and the shares add up to 100.
  ASSERT_EQ(w.graph.values.size(), 31u);
  EXPECT_NEAR(w.graph.values[0], 100.0 / 3.0, 1e-9);
  double sum = 0;
  for (double v : w.graph.values) sum += v;
  EXPECT_NEAR(sum, 100.0, 1e-9);
  EXPECT_EQ(w.graph.labels.value(30), QStringLiteral("31일"));
  EXPECT_EQ(w.graph.title, QStringLiteral("전체 외래+입원 총진료비 비율"));
  EXPECT_EQ(w.graph.type, 4);
  // "3D 막대" and "3D 파이" draw with depth over the same shares
  EXPECT_EQ(w.GrpTbl->Plot().Data().kind, PlotKind::Bar);
  EXPECT_TRUE(w.GrpTbl->Plot().Data().depth);
  // Compared exactly and not with a tolerance: the plot has to receive the very shares that are
  // kept in graph.
  EXPECT_EQ(w.GrpTbl->Plot().Data().series[0].values[0], w.graph.values[0]);
  EXPECT_EQ(w.GrpTbl->Plot().Data().categories, w.graph.labels);
  {
    // the day labels show whole on a panel of the window's size, every other day when they crowd
    w.GrpTbl->resize(800, 420);
    // Applies the new size to the plot at once, without waiting for the event loop; the width
    // check below depends on it.
    w.GrpTbl->layout()->activate();
    ASSERT_EQ(w.GrpTbl->Plot().width(), 800);
    const PlotLayout l = w.GrpTbl->Plot().Layout();
    // Showing every other day of 31 leaves days 1, 3, 5 up to 31, which makes 16 labels.
    ASSERT_GE(l.labels.size(), 16u);
    for (size_t i = 1; i < l.labels.size(); ++i) {
      // Even spacing, and a start at the first point: for i = 1 the equation holds only if the
      // first label stands at point 0.
      EXPECT_EQ(l.labels[i].point - l.labels[i - 1].point, l.labels[1].point);
      if (!l.labelsTurned) EXPECT_FALSE(l.labels[i].box.intersects(l.labels[i - 1].box));
    }
  }
  w.ComboGrp[3]->setCurrentIndex(1);
  // Changing the combo is followed by a direct call of its handler, and that call redraws the
  // graph in the chosen type.
  w.ComboGrp_Click(3);
  EXPECT_EQ(w.GrpTbl->Plot().Data().kind, PlotKind::Pie);
  EXPECT_TRUE(w.GrpTbl->Plot().Data().depth);
  w.ComboGrp[3]->setCurrentIndex(0);
  w.ComboGrp_Click(3);
  EXPECT_FALSE(w.GrpTbl->Plot().Data().depth);
  // "분산" redraws the kept points without reading the grids
  w.SpTbl1[6]->SetText(1, 14, QStringLiteral("0"));
  const int draws = w.GrpTbl->DrawCount();
  w.ComboGrp[3]->setCurrentIndex(6);
  w.ComboGrp_Click(3);
  EXPECT_EQ(w.graph.type, 9);
  EXPECT_EQ(w.GrpTbl->DrawCount(), draws + 1);
  // Day 1 was set to 0 in the grid above. A redraw that read the grid again would lose this third,
  // so the value proves that the kept points were used.
  EXPECT_NEAR(w.graph.values[0], 100.0 / 3.0, 1e-9);
  // a month without visits leaves the previous graph
  w.Cmdmain_Click(3);
  Month(w, 2027, 4);
  w.Cmdmain_Click(4);
  w.Cmdmain_Click(3);
  // April adds up to 0, so there are no shares to form. Nothing is drawn and the March values
  // stay.
  EXPECT_EQ(w.GrpTbl->DrawCount(), draws + 1);
  EXPECT_NEAR(w.graph.values[0], 100.0 / 3.0, 1e-9);
  // the year graph
  w.Cmdmain_Click(3);
  Month(w, 2027, 4, true);
  w.Cmdmain_Click(4);
  w.Cmdmain_Click(3);
  ASSERT_EQ(w.graph.values.size(), 12u);
  EXPECT_EQ(w.graph.labels.first(), QStringLiteral("1월"));
  EXPECT_EQ(w.graph.labels.last(), QStringLiteral("12월"));
  // Both visits are in March, the third of the twelve points, which therefore holds the whole 100
  // percent.
  EXPECT_NEAR(w.graph.values[2], 100.0, 1e-9);
}

// --- receipts --------------------------------------------------------------------------------------

TEST_F(IncomeWindow, ReceiptsListColumnsFiltersAndAmounts) {
  {
    // The block closes this connection before the window reads the file. Charts 1 and 2 both get
    // an approval of 1000, so the empty cell of chart 2 further down comes from its class and not
    // from a lack of data.
    auto db = Database::Open(Tbl_DataFolder + QStringLiteral("M3Approval.mdb"), Database::Create);
    ASSERT_TRUE(db && db->Exec(QStringLiteral("create table m3approval (code text, ymd text, cfhcDmdAmt text)")));
    ASSERT_TRUE(db->Exec(QStringLiteral("insert into m3approval values ('1', '20270305', '1000'), ('2', '20270305', '1000')")));
  }
  Add({.ymd = "20270305", .code = "1", .gb1 = 2, .sw4 = 2, .tot = 15000, .bp = 4550, .cp = 10450, .sp = 4500});
  Add({.ymd = "20270306", .code = "2", .gb1 = 3, .sw4 = 0, .tot = 8000, .bp = 800});
  Add({.ymd = "20270307", .code = "3", .hp = -3000});
  // Has no amount at all and is not listed, which is why four added rows give three visits.
  Add({.ymd = "20270308", .code = "4"});
  FrmTbl4& w = Window();
  Period(w, QDate(2027, 3, 1), QDate(2027, 3, 31));
  w.Cmdmain_Click(4);
  const Spread& g0 = *w.Sptbl0[0];
  const Spread& g1 = *w.Sptbl0[1];
  ASSERT_EQ(g0.MaxRows(), 4);  // three visits, newest first, and the total
  EXPECT_EQ(g0.GetText(1, 2), QStringLiteral("3"));
  EXPECT_EQ(V(g0, 1, 12), -3000);
  EXPECT_EQ(g0.GetText(3, 1), QStringLiteral("2027-03-05"));
  EXPECT_EQ(g0.GetText(3, 6), QStringLiteral("02.보호1외래"));
  EXPECT_EQ(V(g0, 3, 13), 4500);
  EXPECT_EQ(V(g0, 3, 14), 1000);
  EXPECT_EQ(g0.GetText(2, 14), QString());  // class 3: no health amount
  // The column is filled but painted in its own background colour. The right-click on the header
  // makes the two colours differ and so brings the amounts into view.
  EXPECT_EQ(g0.Format(3, 15).foreColor, g0.Format(3, 15).backColor);
  EXPECT_EQ(g1.GetText(3, 2), QStringLiteral("보호"));
  EXPECT_EQ(g1.GetText(2, 2), QString());
  EXPECT_EQ(g0.GetText(4, 9), QStringLiteral("합  계"));
  EXPECT_EQ(g0.RowHeight(4), 18);
  EXPECT_EQ(V(g0, 4, 12), -3000);
  // 15000 + 8000 + 0; the refund row has no fee.
  EXPECT_EQ(V(g1, 4, 7), 23000);
  // the header right-click shows the received amounts
  w.Sptbl0_RightClick(0, 0, 15, 0);
  EXPECT_EQ(g0.GetText(0, 15), QStringLiteral("실수납액"));
  EXPECT_NE(g0.Format(3, 15).foreColor, g0.Format(3, 15).backColor);
  // a chart number restricts both lists
  w.SMask0->setText(QStringLiteral("2"));
  w.Cmdmain_Click(4);
  EXPECT_EQ(g0.MaxRows(), 2);
  EXPECT_EQ(g1.MaxRows(), 2);
  EXPECT_EQ(g1.GetText(1, 5), QStringLiteral("2"));
}

// Each year is a run of its own that appends its visits and a total. Rows 1 and 2 are 2026 with
// the total in row 3, row 4 is 2027 with the total in row 5, and row 6 is the grand total.
TEST_F(IncomeWindow, ReceiptsOfTwoYearsKeepOneTotalPerRunAndOneGrandTotal) {
  Add({.ymd = "20261201", .code = "1", .tot = 10000, .bp = 3000});
  Add({.ymd = "20261202", .code = "2", .tot = 20000, .bp = 6000});
  Add({.ymd = "20270105", .code = "3", .tot = 40000, .bp = 12000});
  FrmTbl4& w = Window();
  Period(w, QDate(2026, 11, 1), QDate(2027, 2, 1));
  w.Chkday->setChecked(true);
  w.Cmdmain_Click(4);
  for (int i = 0; i < 2; ++i) {
    const Spread& g = *w.Sptbl0[size_t(i)];
    // The two lists hold the same visits in different columns: the first sums bp in column 13, the
    // second sums tot in column 7.
    const int label = i == 0 ? 9 : 6, tot = i == 0 ? 13 : 7;
    ASSERT_EQ(g.MaxRows(), 6) << i;
    EXPECT_EQ(g.GetText(3, label), QStringLiteral("합  계"));
    EXPECT_EQ(g.GetText(5, label), QStringLiteral("합  계"));
    EXPECT_EQ(g.GetText(6, label), QStringLiteral("총  계"));
    EXPECT_EQ(V(g, 3, tot), i == 0 ? 9000 : 30000);
    EXPECT_EQ(V(g, 5, tot), i == 0 ? 12000 : 40000);
    // The grand total adds the runs once, 9000 + 12000 = 21000 and 30000 + 40000 = 70000; the
    // total rows are not counted in again as visits.
    EXPECT_EQ(V(g, 6, tot), i == 0 ? 21000 : 70000);
  }
  // unchecked, the status list keeps only the last year's run
  w.Chkday->setChecked(false);
  w.Cmdmain_Click(4);
  EXPECT_EQ(w.Sptbl0[0]->MaxRows(), 2);
  EXPECT_EQ(w.Sptbl0[1]->MaxRows(), 6);
}

// Cells of the income grids by kind that hold an amount other than 0.
int IncomeCells(FrmTbl4& w) {
  // These grids keep their 32 rows whether or not a run filled them, so a row count would say
  // nothing. Row 0 and column 0 hold labels and are skipped.
  int n = 0;
  for (Spread* g : w.SpTbl1)
    for (int r = 1; r <= 32; ++r)
      for (int c = 1; c <= 18; ++c) n += Val(g->GetText(r, c)) != 0;
  return n;
}

// A year's visit list that is not there is passed over; one that is there but cannot be read (damaged,
// or held by another workstation past the wait) stops each run with its name and shows no short totals.
TEST_F(IncomeWindow, UnreadableYearStopsEveryRunWithItsNameMissingYearIsPassedOver) {
  Setup_Ary(19) = QStringLiteral("20250101");  // LIST2025.mdb is not there
  Add({.ymd = "20261201", .code = "1", .tot = 10000, .bp = 3000, .mp = 3000});
  Add({.ymd = "20270105", .code = "2", .tot = 40000, .bp = 12000, .mp = 12000});
  FrmTbl4& w = Window();
  // The rows function tells how much of a result is on screen. It has to be above 0 after a good
  // run and 0 after a stopped one.
  const struct {
    const char* name;
    int tab;
    std::function<int()> rows;
    bool yearMode = false;
  } runs[] = {
      {"receivables", 2, [&] { return w.Sptbl2->MaxRows(); }},
      {"receipts", 0, [&] { return w.Sptbl0[0]->MaxRows() + w.Sptbl0[1]->MaxRows(); }},
      {"diving list", 3, [&] { return w.Sptbl0[2]->MaxRows(); }},
      {"income by day", 1, [&] { return IncomeCells(w); }},
      {"income by month", 1, [&] { return IncomeCells(w); }, true},
  };
  const QString list2027 = Tbl_DbListPrefix + QStringLiteral("2027.mdb");
  // Shortens the wait for a held file, which each of the five runs goes through once. The value is
  // global and is set back at the end of the test.
  Db_BusyTimeoutMs = 100;
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    Period(w, QDate(2026, 11, 1), QDate(2027, 2, 1));
    w.ComboY->setCurrentIndex(w.ComboY->findText(QStringLiteral("2027년")));
    w.ComboM->setCurrentIndex(0);
    // Has to come after Period, which switches to tab 0.
    w.TabTbl->setCurrentIndex(run.tab);
    w.Option1[run.yearMode ? 1 : 0]->setChecked(true);
    // A new script for each click, so that its messages belong to that click alone.
    script_ = std::make_unique<Dialog_Script>();
    QTest::mouseClick(w.Cmdmain[4], Qt::LeftButton);
    for (const QString& m : script_->Messages()) EXPECT_FALSE(m.contains(QStringLiteral("LIST2025"))) << m.toStdString();
    // Without this check the later 0 would also pass for a run that never shows anything.
    EXPECT_GT(run.rows(), 0);
    for (const bool damaged : {false, true}) {
      SCOPED_TRACE(damaged ? "damaged" : "held");
      // The list is copied while it is still good. QFile::copy does not overwrite, so a leftover
      // copy is removed first; on the first pass there is none and the result does not matter.
      const QString copy = Path_Local(list2027) + QStringLiteral(".good");
      QFile::remove(copy);
      ASSERT_TRUE(QFile::copy(Path_Local(list2027), copy));
      {
        // Keeps the list unreadable for the length of the click. The block ends before the file is
        // replaced below.
        auto holder = Db_MakeUnreadable(list2027, damaged);
        script_ = std::make_unique<Dialog_Script>();
        QTest::mouseClick(w.Cmdmain[4], Qt::LeftButton);
      }
      ASSERT_FALSE(script_->Messages().isEmpty());
      const QString m = script_->Messages().first();
      EXPECT_TRUE(m.contains(list2027)) << m.toStdString();
      // The 2026 list could be read, yet its visits must not stay on screen either, nor the rows
      // of the good run before.
      EXPECT_EQ(run.rows(), 0);
      // QFile::rename does not replace an existing file, so the unusable list goes first. The next
      // case then starts from the good one again.
      QFile::remove(Path_Local(list2027));
      ASSERT_TRUE(QFile::rename(copy, Path_Local(list2027)));
    }
  }
  Db_BusyTimeoutMs = 5000;
}

}  // namespace income_window_test
}  // namespace qel::test
