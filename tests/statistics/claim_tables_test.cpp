// The claim statistics tabs over a fixture claim month: the co-payment ratio (tab 1), insurers (tab 2),
// medical-aid claims (tab 3) and main diagnoses (tab 5) with their formulas, and the graph panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "core/hook_table.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/chart_plot.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/claim_formula.h"
#include "statistics/claim/claim_graph.h"
#include "statistics/claim/claim_tables.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace claim_tables_test {

struct Head {
  const char* code;
  const char* johap;
  int bun = 21;
  int yulyek = 1;
  double tot = 0;
  int jong = 0;
  int tn2 = 0;
  const char* tt1 = "";
  double cho = 0, bu = 0, jang = 0;
  int tn4 = 0, tn5 = 0;
};

class ClaimTables : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
    // the window opens on the clock's month: no year or month another fixture set stands in for it
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    ASSERT_TRUE(Tbl_Setup_Load(0));
    ASSERT_FALSE(Db_Ask.isEmpty());
    hooks_ = TableProgram_Hooks();
    Insert_Row(Db_Johap + ".mdb", "johap", {{"code", "T01"}, {"gb", 1}, {"Nm", "연합 조합"}});
    Insert_Row(Db_Johap + ".mdb", "johap", {{"code", "T02"}, {"gb", 3}, {"Nm", "공단 지사"}});
    Insert_Row(Db_Johap + ".mdb", "johap", {{"code", "M01"}, {"gb", 2}, {"Nm", "보호 구청"}});
    Insert_Row(Db_Dis + ".mdb", "dis", {{"code", "Z99.1"}, {"Nmk", "시험 상병"}});
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    w_.reset();
    script_.reset();
    hooks_.Clear();
    Clock_Set(QDateTime());
  }
  QString MonthDb(const QString& yymm = QStringLiteral("2612")) {
    const QString path = Db_Ask + yymm + ".mdb";
    auto db = Database::Open(path, Database::Create);
    EXPECT_TRUE(db && Schema_CreateTable(*db, 25));
    return path;
  }
  void Add(const QString& path, const Head& h) {
    Insert_Row(path, "ask_head",
               {{"Key", QStringLiteral("K%1").arg(++n_)}, {"code", h.code}, {"Johap", h.johap}, {"Johap_Bun", h.bun},
                {"YulYek", h.yulyek}, {"Tot", h.tot}, {"Jong", h.jong}, {"tn2", h.tn2}, {"tt1", h.tt1},
                {"Cho", h.cho}, {"bu", h.bu}, {"Jang", h.jang}, {"tn4", h.tn4}, {"tn5", h.tn5}});
  }
  FrmTbl5& Window() {
    if (!w_) w_ = std::make_unique<FrmTbl5>();
    return *w_;
  }
  // Opens a tab of the window on 2026-12 (or the month given).
  Spread& Open(int tab, const QString& month = QStringLiteral("12월"), int dept = 0) {
    FrmTbl5& w = Window();
    w.ComboY[0]->setCurrentIndex(w.ComboY[0]->findText("2026년"));
    w.ComboM[0]->setCurrentIndex(w.ComboM[0]->findText(month));
    w.SCombo[0]->setCurrentIndex(dept);
    w.TabTbl->setCurrentIndex(tab);
    w.Cmdmain_Click(4);
    return *w.Sptbl[size_t(tab)];
  }
  static double V(const Spread& g, int r, int c) { return Val(g.GetValue(r, c)); }

  TempRoot root_{true};
  HookTable hooks_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl5> w_;
  int n_ = 0;
};

double CellV(const Spread& g, int r, int c) { return Val(g.GetValue(r, c)); }

TEST(ClaimFormulas, RelativeAbsoluteSumsAndQuotients) {
  Spread g(5, 4);
  const double a[] = {2, 4, 6, 0};
  for (int r = 1; r <= 4; ++r) g.SetText(r, 1, QString::number(a[r - 1]));
  g.SetText(1, 2, "10");
  struct Case {
    const char* formula;
    int row, col;
    bool ok;
    double value;
  } cases[] = {{"#1+#3", 5, 1, true, 8},      {"sum(#1:#3)", 5, 1, true, 12}, {"b#/a#", 1, 3, true, 5},
               {"(a1+a2)*b1-1", 5, 4, true, 59}, {"a1/a4", 5, 3, false, 0},    {"b#/a#", 4, 3, false, 0},
               {"#1+", 5, 1, false, 0},       {"A2*2", 5, 2, true, 8},        {"-#2", 5, 1, true, -4}};
  for (const Case& c : cases) {
    double v = 0;
    EXPECT_EQ(ClaimFormula_Eval(g, c.row, c.col, c.formula, &v), c.ok) << c.formula;
    if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.formula;
  }
  // formulas over formulas settle whatever their order; a quotient over nothing empties its cell
  ClaimFormula_Set(g, 5, 1, "#4/#5");
  ClaimFormula_Set(g, 5, 1, "sum(#1:#4)");
  ClaimFormula_Set(g, 5, 2, "a5*2");
  ClaimFormula_Set(g, 5, 3, "a5/a4");
  g.SetText(5, 3, "stale");
  ClaimFormula_Recalc(g);
  EXPECT_EQ(CellV(g, 5, 1), 12);
  EXPECT_EQ(CellV(g, 5, 2), 24);
  EXPECT_EQ(g.GetText(5, 3), "");
  EXPECT_EQ(ClaimFormula(g, 5, 2), "a5*2");
  ClaimFormula_ClearAll(g);
  EXPECT_EQ(ClaimFormula(g, 5, 2), "");
}

TEST_F(ClaimTables, RatioTabAddsKindsIntoRowsWithFormulas) {
  const QString db = MonthDb();
  Add(db, {"1", "T01", 11, 1, 1000});
  Add(db, {"2", "T02", 21, 1, 2000});
  Add(db, {"3", "M01", 31, 1, 3000});   // medical aid adds into "공  단" too
  Add(db, {"4", "T02", 21, 0, 9999});   // no co-payment kind: not counted
  Add(db, {"5", "T02", 21, 3, 500});    // any other kind: 정액
  Add(db, {"6", "T01", 11, 22, 700});
  Spread& g = Open(1);
  EXPECT_TRUE(script_->Shown().empty());
  EXPECT_EQ(g.GetText(1, 0), "연합회");
  EXPECT_EQ(g.GetText(4, 0), "비  율");
  EXPECT_EQ(g.GetText(0, 12), "평균건당진료비");
  struct Cell {
    int r, c;
    double v;
  } cells[] = {{1, 1, 1}, {1, 2, 1000}, {1, 4, 1}, {1, 5, 700}, {2, 1, 2}, {2, 2, 5000}, {2, 7, 1}, {2, 8, 500},
               {2, 3, 2500}, {2, 10, 3}, {2, 11, 5500}, {3, 1, 3}, {3, 2, 6000}, {3, 10, 5}, {3, 11, 7200},
               {3, 12, 1440}, {4, 1, 60}, {4, 10, 100}, {4, 11, 100}, {4, 12, 100}};
  for (const Cell& c : cells) EXPECT_NEAR(V(g, c.r, c.c), c.v, 1e-6) << c.r << "," << c.c;
  EXPECT_EQ(g.GetText(1, 9), "");  // no 정액 statements of the federation: no fee per statement
  EXPECT_EQ(ClaimFormula(g, 1, 3), "b#/a#");
  EXPECT_EQ(ClaimFormula(g, 2, 10), "a#+d#+g#");
  EXPECT_EQ(ClaimFormula(g, 3, 1), "sum(#1:#2)");
  EXPECT_EQ(ClaimFormula(g, 3, 12), "k#/j#");
  EXPECT_EQ(ClaimFormula(g, 4, 2), "#3/k3*100");

  // a month without its claim database is named and shows nothing of the month before
  Open(1, "11월");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("ASK2611.mdb", Qt::CaseInsensitive));
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.GetText(r, c), "") << r << "," << c;
}

TEST_F(ClaimTables, InsurerTabFollowsTheDepartmentInEveryColumn) {
  const QString db = MonthDb();
  // tn2 as the claim run stores it: the visit's department, "01.내과" 1, "02.신경과" 2
  Add(db, {"1", "T01", 11, 1, 1000, 0, 1, "", 800, 200, 0, 0, 3});
  Add(db, {"1", "T01", 11, 1, 500, 0, 1, "", 400, 100, 0, 0, 1});
  Add(db, {"2", "T01", 11, 1, 300, 0, 2});
  Add(db, {"3", "T02", 21, 1, 900, 0, 2});
  Spread& all = Open(2);
  ASSERT_EQ(all.MaxRows(), 3);
  EXPECT_EQ(all.GetText(1, 1), "T01");
  EXPECT_EQ(all.GetText(1, 2), "연합 조합");
  EXPECT_EQ(all.GetText(1, 3), "연합회");
  EXPECT_EQ(all.GetText(2, 3), "관리공단");
  EXPECT_EQ(V(all, 1, 4), 2);
  EXPECT_EQ(all.GetText(3, 3), "합계");
  EXPECT_EQ(V(all, 3, 5), 4);
  EXPECT_EQ(V(all, 3, 8), 2700);
  EXPECT_EQ(V(all, 3, 7), 675);  // fee per statement of the total row
  EXPECT_EQ(all.GetText(1, 7), "");
  EXPECT_EQ(ClaimFormula(all, 3, 4), "sum(#1:#2)");
  EXPECT_EQ(ClaimFormula(all, 3, 7), "h#/e#");
  EXPECT_EQ(all.Format(3, 11).backColor, Rgb(240, 240, 255));

  // "01.내과" (position 2 of the list, stored as 1): only those statements and their patients
  Spread& dept = Open(2, "12월", 2);
  ASSERT_EQ(dept.MaxRows(), 2);
  EXPECT_EQ(dept.GetText(1, 1), "T01");
  EXPECT_EQ(V(dept, 1, 4), 1);  // patient 2 was seen in another department
  EXPECT_EQ(V(dept, 1, 5), 2);
  EXPECT_EQ(V(dept, 1, 6), 4);
  EXPECT_EQ(V(dept, 1, 8), 1500);
  EXPECT_EQ(V(dept, 1, 9), 1200);
  EXPECT_EQ(V(dept, 1, 10), 300);

  // the header sort keeps the total row last
  Spread& again = Open(2);
  emit again.Click(1, 0);
  EXPECT_EQ(again.GetText(1, 1), "T02");
  EXPECT_EQ(again.GetText(3, 3), "합계");
}

TEST_F(ClaimTables, MedAidTabKeepsFourRowsPerInsurerAndGrandTotals) {
  const QString db = MonthDb();
  Add(db, {"7", "M01", 32, 1, 1000, 2, 1, "", 900, 100, 0, 4});
  Add(db, {"8", "M01", 33, 1, 2000, 2, 2, "", 1800, 200, 0, 5});
  Add(db, {"7", "M01", 21, 1, 50, 2, 2});            // not medical aid: only 실인원 sees it
  Add(db, {"9", "M02", 32, 1, 400, 1, 1, "", 400, 0, 0, 1});
  Add(db, {"9", "M02", 32, 1, 100, 3, 1});           // an aid kind without a row: left out
  Spread& g = Open(3);
  ASSERT_EQ(g.MaxRows(), 12);
  EXPECT_EQ(g.GetText(1, 1), "M01");
  EXPECT_EQ(g.GetText(1, 2), "보호 구청");
  const char* kinds[] = {"1종", "2종", "2종장애", "합계"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g.GetText(1 + k, 3), kinds[k]);
  EXPECT_EQ(g.GetText(1, 4), "");  // no 1종 statements
  EXPECT_EQ(g.GetText(3, 4), "");
  EXPECT_EQ(V(g, 2, 4), 2);
  EXPECT_EQ(V(g, 2, 5), 2);
  EXPECT_EQ(V(g, 2, 6), 9);
  for (int c = 4; c <= 10; ++c) EXPECT_EQ(V(g, 4, c), V(g, 2, c)) << c;
  EXPECT_EQ(ClaimFormula(g, 4, 7), "sum(#1:#3)");
  EXPECT_EQ(g.GetText(5, 1), "M02");
  EXPECT_EQ(V(g, 5, 4), 1);
  EXPECT_EQ(g.GetText(9, 2), "총  계");
  EXPECT_EQ(ClaimFormula(g, 9, 4), "#1+#5");
  EXPECT_EQ(ClaimFormula(g, 12, 7), "#4+#8");
  EXPECT_EQ(V(g, 12, 7), 3400);
  EXPECT_EQ(g.Format(12, 10).backColor, Rgb(240, 255, 240));
  EXPECT_EQ(g.Format(2, 1).backColor, Rgb(255, 255, 240));

  // a department chosen: 총인원 and the sums follow it, 실인원 counts every department
  Spread& dept = Open(3, "12월", 3);  // "02.신경과"
  ASSERT_EQ(dept.MaxRows(), 8);
  EXPECT_EQ(V(dept, 2, 4), 1);
  EXPECT_EQ(V(dept, 2, 5), 2);
  EXPECT_EQ(V(dept, 2, 7), 2000);
}

TEST_F(ClaimTables, DiseaseTabAndEmptyMonths) {
  const QString db = MonthDb();
  Add(db, {"1", "T01", 11, 1, 1000, 0, 0, "z99.1"});
  Add(db, {"2", "T01", 11, 1, 3000, 0, 0, "Z99.1 "});
  Add(db, {"2", "T01", 11, 1, 500, 0, 0, "Q98.X"});
  Add(db, {"3", "T01", 11, 1, 777, 0, 0, " "});
  Spread& g = Open(5);
  ASSERT_EQ(g.MaxRows(), 3);
  EXPECT_EQ(g.GetText(1, 1), "Q98.X");
  EXPECT_EQ(g.GetText(1, 2), "");  // not in the disease master
  EXPECT_EQ(g.GetText(2, 1), "Z99.1");
  EXPECT_EQ(g.GetText(2, 2), "시험 상병");
  EXPECT_EQ(V(g, 2, 3), 2);
  EXPECT_EQ(V(g, 2, 4), 2);
  EXPECT_EQ(V(g, 2, 5), 4000);
  EXPECT_EQ(g.GetText(3, 1), "합계");
  EXPECT_EQ(V(g, 3, 5), 4500);  // the statement without a diagnosis is left out
  EXPECT_EQ(ClaimFormula(g, 3, 3), "sum(#1:#2)");
  EXPECT_TRUE(g.Format(3, 9).bold);

  // a month without statements: no rows, no totals
  MonthDb("2602");
  for (int tab : {2, 3, 5}) {
    Spread& e = Open(tab, "02월");
    EXPECT_EQ(e.MaxRows(), 0) << tab;
  }
  EXPECT_TRUE(script_->Shown().empty());
}

// --- graph ---------------------------------------------------------------------------------------

TEST_F(ClaimTables, GraphBuildsSharesWithTopNineAndOthers) {
  // eleven insurers: the nine largest and "기타" with the other two
  Spread g(0, 0);
  ClaimInsurer_Layout(g);
  g.SetMaxRows(12);
  for (int r = 1; r <= 11; ++r) {
    g.SetText(r, 2, QStringLiteral("조합%1").arg(r));
    g.SetValue(r, 4, QString::number(r * 10));
  }
  g.SetValue(12, 4, "660");
  ClaimGraphModel m;
  ASSERT_TRUE(ClaimGraph_Build(2, g, 0, "2026년", "12월", &m));
  EXPECT_EQ(m.title, "조합별 분포");
  EXPECT_EQ(m.bottomTitle, "2026년 12월 (출력일:2027-01-20)");  // the one form of graph dates
  ASSERT_EQ(m.points.size(), 10u);
  EXPECT_EQ(m.labels.first(), "조합11");
  EXPECT_EQ(m.labels.last(), "기타");
  EXPECT_NEAR(m.points[0], 110.0 / 660 * 100, 1e-9);
  EXPECT_NEAR(m.points[9], 30.0 / 660 * 100, 1e-9);
  EXPECT_EQ(g.GetText(1, 2), "조합11");  // the grid is sorted as by its heading

  // one disease code draws nothing; a total of 0 neither
  Spread d(0, 0);
  ClaimDisease_Layout(d);
  d.SetMaxRows(2);
  d.SetText(1, 1, "J00");
  d.SetValue(1, 3, "5");
  d.SetValue(2, 3, "5");
  const ClaimGraphModel before = m;
  EXPECT_FALSE(ClaimGraph_Build(5, d, 0, "2026년", "12월", &m));
  EXPECT_EQ(m.labels, before.labels);
  Spread r(0, 0);
  ClaimRatio_Layout(r);
  EXPECT_FALSE(ClaimGraph_Build(1, r, 2, "2026년", "12월", &m));

  // tab 0: a row without its group takes the row above's
  Spread k(14, 17);
  k.SetText(1, 1, "연합회");
  k.SetText(1, 2, "외  래");
  k.SetText(2, 2, "입  원");
  k.SetValue(1, 3, "3");
  k.SetValue(2, 3, "1");
  k.SetValue(13, 3, "3");
  k.SetValue(14, 3, "1");
  ASSERT_TRUE(ClaimGraph_Build(0, k, 0, "2026년", "12월", &m));
  EXPECT_EQ(m.title, "종별 건수 비율");
  ASSERT_EQ(m.points.size(), 12u);
  EXPECT_EQ(m.labels[1], "연합회-입  원");
  EXPECT_DOUBLE_EQ(m.points[0], 75);
}

TEST_F(ClaimTables, GraphPanelDrawsRedrawsOnTypeAndPrints) {
  const QString db = MonthDb();
  Add(db, {"1", "T01", 11, 1, 1000});
  Add(db, {"2", "T01", 11, 3, 3000});
  FrmTbl5& w = Window();
  Spread& g = Open(1);
  w.Cmdmain_Click(3);
  EXPECT_FALSE(w.Pnltbl[2]->isHidden());
  EXPECT_FALSE(w.Cmdmain[4]->isEnabled());
  EXPECT_EQ(w.ComboGrp1->count(), 7);
  EXPECT_EQ(w.ComboGrp1->currentText(), "3D 막대");
  EXPECT_EQ(w.ComboGrp->currentText(), "연합-건당진료비");
  ASSERT_EQ(ClaimGraph_DrawCount(w), 1);
  const ClaimGraphModel shown = ClaimGraph_Current(w);
  // each chart type draws its kind, the "3D" ones with depth, over the same shares
  const auto* view = w.findChild<PlotView*>("GrpTblChart");
  ASSERT_TRUE(view);
  const struct {
    PlotKind kind;
    bool depth;
  } kinds[] = {{PlotKind::Pie, false}, {PlotKind::Pie, true}, {PlotKind::Bar, false}, {PlotKind::Bar, true},
               {PlotKind::Line, false}, {PlotKind::Area, false}, {PlotKind::Scatter, false}};
  for (int type : {3, 0, 1, 2, 4, 5, 6, 3}) {
    if (type != 3 || ClaimGraph_DrawCount(w) > 1) {
      w.ComboGrp1->setCurrentIndex(type);
      emit w.ComboGrp1->activated(type);
    }
    EXPECT_EQ(view->Data().kind, kinds[type].kind) << type;
    EXPECT_EQ(view->Data().depth, kinds[type].depth) << type;
    EXPECT_EQ(view->Data().categories, shown.labels);
    ASSERT_EQ(view->Data().series.size(), 1u);
    EXPECT_EQ(view->Data().series[0].values, QVector<double>(shown.points.begin(), shown.points.end()));
  }
  ASSERT_EQ(ClaimGraph_DrawCount(w), 8);
  EXPECT_EQ(shown.title, "연합-건당진료비 비율");
  ASSERT_EQ(shown.points.size(), 3u);
  EXPECT_EQ(shown.labels, (QStringList{"정율", "정율&정액", "정액"}));

  // a type change draws the same figures again without the grid
  g.ClearRange(1, 1, 4, 12, true);
  w.ComboGrp1->setCurrentIndex(0);
  emit w.ComboGrp1->activated(0);
  EXPECT_EQ(ClaimGraph_DrawCount(w), 9);
  EXPECT_EQ(ClaimGraph_Current(w).type, 0);
  EXPECT_EQ(ClaimGraph_Current(w).points, shown.points);
  // a measure over an empty grid totals 0: the graph stays
  w.ComboGrp->setCurrentIndex(6);
  emit w.ComboGrp->activated(6);
  EXPECT_EQ(ClaimGraph_DrawCount(w), 9);
  EXPECT_EQ(ClaimGraph_Current(w).title, shown.title);

  Print_Recorder rec;
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_FALSE(rec.Jobs()[0].doc.Steps().empty());

  w.Cmdmain_Click(3);
  EXPECT_TRUE(w.Pnltbl[2]->isHidden());
  EXPECT_TRUE(w.Cmdmain[4]->isEnabled());

  // a tab without a graph shows an empty panel
  w.TabTbl->setCurrentIndex(6);
  w.Cmdmain_Click(3);
  EXPECT_TRUE(ClaimGraph_Current(w).points.empty());
  EXPECT_FALSE(ClaimGraph_Print(w));
}

}  // namespace claim_tables_test
}  // namespace qel::test
