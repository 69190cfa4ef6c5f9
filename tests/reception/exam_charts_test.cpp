// The measurement graph and the growth chart: the chart models they draw and their windows.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/ini_files.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/chart_plot.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/exam_charts.h"
#include "reception/exam_windows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// Fixture for the graph and growth tests. Settings and INI values are process-wide, so they are
// emptied before each test and the settings again after it; otherwise column titles set by one
// test would steer the next. Tests fill a Spread through Grid, and those that open the modal graph
// window register a handler on script_ before the call that shows it.
class ExamCharts : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    Ini_File.clear();
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    // Torn down in reverse order of SetUp: the dialog script goes while the temporary root still
    // exists.
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }
  // A measurement grid: rows dated from 2008-01-01 on, one value column per title.
  void Grid(Spread& g, int rows, const QStringList& titles, const std::vector<QStringList>& values = {}) {
    g.SetMaxCols(23);
    // Five blank rows stay below the dated ones, so code that counts filled rows has to find the
    // end itself and cannot rely on MaxRows.
    g.SetMaxRows(rows + 5);
    // Titles sit in row 0 from column 3. Columns without a title get ".", the mark that ends the
    // item list.
    for (int c = 3; c <= 22; ++c) g.SetText(0, c, c - 3 < titles.size() ? titles[c - 3] : ".");
    for (int r = 1; r <= rows; ++r) {
      g.SetText(r, 1, QDate(2008, 1, 1).addDays(r - 1).toString("yyyy-MM-dd"));
      // The first value column holds the row number, so a charted value tells which visit it came
      // from.
      g.SetText(r, 3, QString::number(r));
    }
    // Given values overwrite from row 1, column 3. An empty string counts too: it blanks the row
    // number written above.
    for (size_t i = 0; i < values.size(); ++i)
      for (int c = 0; c < values[i].size(); ++c) g.SetText(int(i) + 1, 3 + c, values[i][c]);
  }
  // growth.mdb with rows every 12 months to 240 for both sexes (sex 2 values doubled).
  void GrowthDb() {
    auto db = Database::Open(Growth_DbPath(), Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TABLE growth (age INTEGER, sex INTEGER, value1 REAL, value2 REAL, value3 REAL, value4 REAL)"));
    // That makes 21 ages per sex. For sex 2 at 12 months value1 is 2 * (3 + 3) = 12 and value2 is
    // 2 * (50 + 12) = 124; later tests rely on these numbers.
    for (int sex : {1, 2})
      for (int age = 0; age <= 240; age += 12)
        ASSERT_TRUE(db->Exec("INSERT INTO growth VALUES (?, ?, ?, ?, ?, ?)",
                             {age, sex, sex * (3.0 + age / 4.0), sex * (50.0 + age), sex * 35.0, sex * 33.0}));
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(ExamCharts, GraphChartsTheLatestVisitsUpToThirty) {
  // Twelve visits are charted whole. Of forty, the latest thirty are kept: the first value is 40 -
  // 30 + 1 = 11 and the last date is 2008-02-09.
  for (const auto& [rows, count] : std::vector<std::pair<int, int>>{{12, 12}, {40, 30}}) {
    Spread g;
  Grid(g, rows, {"체중"});
    const int filled = Graph_FilledRows(g);
    EXPECT_EQ(filled, rows);
    EXPECT_EQ(Graph_FirstCount(filled), count);
    const ChartModel m = Graph_Model(g, filled, Graph_FirstCount(filled), {0}, 3);
    ASSERT_EQ(m.categories.size(), count);
    EXPECT_EQ(m.categories.last(), QDate(2008, 1, 1).addDays(rows - 1).toString("yyyy-MM-dd"));
    ASSERT_EQ(m.series.size(), 1u);
    EXPECT_EQ(m.series[0].y.first(), rows - count + 1);  // the latest visits
    EXPECT_EQ(m.series[0].title, "체중");
  }
  // a count past the filled rows charts only the filled rows
  Spread g;
  Grid(g, 5, {"체중"});
  EXPECT_EQ(Graph_Model(g, 5, 30, {0}, 3).categories.size(), 5);
}

TEST_F(ExamCharts, GraphItemsStopAtTheFirstDotAndGapsCarryTheLastValue) {
  Spread g;
  // The title after the dot is not offered as an item, although its column exists.
  Grid(g, 5, {"체중", "신장", ".", "흉위"},
                  {{"", "x"}, {"20", "1"}, {"", "abc"}, {"0", ""}, {"22", "3"}});
  EXPECT_EQ(Graph_ItemTitles(g), QStringList({"체중", "신장"}));
  const ChartModel m = Graph_Model(g, 5, 5, {0, 1}, 2);
  ASSERT_EQ(m.series.size(), 2u);
  // A blank before the first value charts as 0 and a later one repeats the value before it. The
  // "0" in row 4 is treated as a gap as well, hence 20 and not 0.
  EXPECT_EQ(m.series[0].y, QVector<double>({0, 20, 20, 20, 22}));
  // text that is no number charts as a blank
  EXPECT_EQ(m.series[1].y, QVector<double>({0, 1, 1, 1, 3}));
}

TEST_F(ExamCharts, GraphTypesAndTheCountBox) {
  // The code is twice the list row, plus one for 2D. Row 1 (line) gives 2 in 3D and 3 in 2D.
  const int types[4][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Graph_Type(i, false), types[i][0]);  // 3D
    EXPECT_EQ(Graph_Type(i, true), types[i][1]);   // 2D
  }
  EXPECT_EQ(Graph_CountUp(29), 30);
  // The count runs from 1 to 30: stepping up from 30 wraps to 1, stepping down stops at 1, and a
  // typed number above 30 becomes 1.
  EXPECT_EQ(Graph_CountUp(30), 1);
  EXPECT_EQ(Graph_CountDown(1), 1);
  EXPECT_EQ(Graph_CountDown(2), 1);
  EXPECT_EQ(Graph_CountChanged(45), 1);
  EXPECT_EQ(Graph_CountChanged(7), 7);
  // every type draws its kind, the even codes with depth, over the same values
  Spread g;
  Grid(g, 6, {"체중", "신장"});
  const PlotKind kinds[] = {PlotKind::Bar, PlotKind::Line, PlotKind::Area, PlotKind::Step};
  for (int type = 0; type < 8; ++type) {
    const ChartModel m = Graph_Model(g, 6, 6, {0, 1}, type);
    const PlotData d = Graph_Plot(m);
    // Halving the code drops the 2D/3D bit and leaves the kind: 6 and 7 both give Step.
    EXPECT_EQ(d.kind, kinds[type / 2]) << type;
    EXPECT_EQ(d.depth, type % 2 == 0) << type;
    EXPECT_EQ(d.categories, m.categories);
    ASSERT_EQ(d.series.size(), 2u);
    EXPECT_EQ(d.series[1].title, "신장");
    EXPECT_EQ(d.series[0].values, m.series[0].y);
  }
}

TEST_F(ExamCharts, GraphWindowDrawsWhatItsControlsChoose) {
  Spread basic;
  Grid(basic, 12, {"체중", "신장"});
  Spread eye;
  Grid(eye, 4, {"시력"});
  eye.SetText(0, 2, "좌우");
  // An ASSERT inside the handler leaves just the lambda, and a handler that is not run fails
  // nothing by itself. The counter checked after the call catches both.
  int draws = 0;
  script_->Modal([&](QWidget* shown) {
    auto* w = qobject_cast<FrmGraph*>(shown);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->PnlPer->text(), "챠트번호: 1");
    EXPECT_EQ(w->PersonSpread[2]->MaxRows(), 12);  // trimmed to the filled rows
    EXPECT_EQ(w->Textgrp->text(), "12");
    EXPECT_EQ(w->Listgrp[0]->count(), 2);
    EXPECT_EQ(w->Listgrp[1]->currentRow(), 1);  // "꺽은선형"
    // List row 1 in 2D: 1 * 2 + 1 = 3.
    EXPECT_EQ(w->Drawn.type, 3);
    EXPECT_EQ(w->Drawn.series.size(), 2u);
    EXPECT_EQ(w->ChartGrp->Data().series.size(), 2u);
    EXPECT_EQ(w->ChartGrp->Data().kind, PlotKind::Line);
    EXPECT_FALSE(w->ChartGrp->Data().depth);
    // area in 3D, one item, latest five
    w->Listgrp[1]->setCurrentRow(2);
    w->Optgrp[1]->setChecked(true);
    w->Listgrp[0]->item(1)->setSelected(false);
    w->Textgrp->setText("5");
    // The new choices are read when this button is clicked. Row 2 in 3D gives type 4, and the
    // count of 5 limits the dates.
    w->Cmdgrp[1]->click();
    EXPECT_EQ(w->Drawn.type, 4);
    EXPECT_EQ(w->Drawn.categories.size(), 5);
    EXPECT_EQ(w->ChartGrp->Data().kind, PlotKind::Area);
    EXPECT_TRUE(w->ChartGrp->Data().depth);
    EXPECT_EQ(w->Drawn.series.size(), 1u);
    // Up at 30 wraps to 1
    w->Textgrp->setText("30");
    w->UpDowngrp[0]->click();
    EXPECT_EQ(w->Textgrp->text(), "1");
    w->UpDowngrp[1]->click();
    EXPECT_EQ(w->Textgrp->text(), "1");
    w->Textgrp->setText("31");
    EXPECT_EQ(w->Textgrp->text(), "1");
    // the eye tab rebuilds its items, all selected
    w->TabGrp->setCurrentIndex(1);
    EXPECT_EQ(w->Listgrp[0]->count(), 1);
    EXPECT_EQ(w->Textgrp->text(), "4");
    EXPECT_EQ(w->Drawn.categories.size(), 4);
    ++draws;
  });
  Graph_PersonData_Show(nullptr, basic, eye, 0, "챠트번호: 1");
  EXPECT_EQ(draws, 1);
}

TEST_F(ExamCharts, GraphOfASingleVisitDrawsItsPoint) {
  Spread basic, eye;
  // One visit gives a line with no segment to draw, so the point has to show through its mark. The
  // 64 replaces the row number Grid writes.
  Grid(basic, 1, {"체중"}, {{"64"}});
  Grid(eye, 0, {"시력"});
  bool shown = false;
  script_->Modal([&](QWidget* s) {
    auto* w = qobject_cast<FrmGraph*>(s);
    ASSERT_TRUE(w);
    // The size is set before the layout is asked for, so that the layout's coordinates match the
    // grabbed image.
    w->resize(900, 600);
    EXPECT_EQ(w->ChartGrp->Data().kind, PlotKind::Line);
    const PlotLayout l = w->ChartGrp->Layout();
    ASSERT_EQ(l.marks.size(), 1u);
    EXPECT_EQ(l.marks[0].value, 64);
    const QPointF at = l.marks[0].face[0];
    ASSERT_TRUE(l.plot.contains(at));
    // the point is painted in its series' colour where the layout puts it
    const QImage image = w->ChartGrp->grab().toImage();
    EXPECT_EQ(image.pixelColor(at.toPoint()).rgb(), Plot_Color(0).rgb());
    shown = true;
  });
  Graph_PersonData_Show(nullptr, basic, eye, 0, "챠트번호: 1");
  EXPECT_TRUE(shown);
}

TEST_F(ExamCharts, GrowthAgesFromTheResidentNumber) {
  // seventh digit 4: a girl of the 2000s; 1: a boy of the 1900s
  EXPECT_EQ(Growth_SexCode("0701314000000"), 2);
  EXPECT_EQ(Growth_Birth("0701314000000"), QDate(2007, 1, 31));
  EXPECT_EQ(Growth_SexCode("9001011000000"), 1);
  EXPECT_EQ(Growth_Birth("9001011000000"), QDate(1990, 1, 1));
  // Month 13 and day 32 make no date, and the result is an invalid QDate.
  EXPECT_FALSE(Growth_Birth("0713324000000").isValid());
  // Months are counted by calendar month and the day is ignored: one day from 31 January to 1
  // February is 1, and two years less a day is still 24.
  EXPECT_EQ(Growth_Months(QDate(2007, 1, 31), QDate(2007, 2, 1)), 1);
  EXPECT_EQ(Growth_Months(QDate(2007, 1, 31), QDate(2007, 1, 31)), 0);
  EXPECT_EQ(Growth_Months(QDate(2007, 1, 31), QDate(2009, 1, 30)), 24);
  // Six bands from the top down, at 9, 6 and 3 percent above and then below the value.
  const auto b = Growth_Bands(100);
  const std::array<double, 6> expected{109, 106, 103, 97, 94, 91};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(b[i], expected[i], 1e-9);
}

TEST_F(ExamCharts, GrowthReadsTheMeasuresAndDrawsOverTheReference) {
  GrowthDb();
  // Settings 51, 52 and 53 name the measures of grid columns 3, 4 and 5. The grid's own titles
  // play no part in this test's mapping.
  Setup_Ary(51) = "WT";
  Setup_Ary(52) = "키";
  Setup_Ary(53) = "체중";  // two weight columns: the later one
  Spread data;
  Grid(data, 3, {"9", "80", "10"}, {{"9", "80", "10"}, {"9", "85", "11"}, {"", "", ""}});
  data.SetText(1, 1, "2007-03-01");
  data.SetText(2, 1, "2008-01-31");
  data.SetText(3, 1, "2008-02-01");  // a visit without values: 0, left out of the curve
  const auto cols = Growth_Columns();
  EXPECT_EQ(cols[0], 5);
  EXPECT_EQ(cols[1], 4);
  // No setting names this measure, so its column is 0 and the patient has no values for it.
  EXPECT_EQ(cols[2], 0);
  const GrowthPatient p = Growth_ReadPatient(data, "0701314000000");
  // Ages and values are indexed from 0, so entry 0 is grid row 1: January to March 2007 is 2
  // months.
  EXPECT_EQ(*p.age[0], 2);
  EXPECT_EQ(*p.age[1], 12);
  EXPECT_FALSE(p.age[5]);  // an undated row
  EXPECT_FALSE(p.value[2][0]);

  GrowthRef ref;
  ASSERT_TRUE(Growth_ReadRef(Growth_DbPath(), 2, true, &ref));
  EXPECT_EQ(ref.age, QVector<double>({0, 12, 24, 36}));  // up to three years
  EXPECT_DOUBLE_EQ(ref.value[1][1], 2 * 62.0);
  GrowthView v;
  v.ticked = {true, true, false, false};
  const ChartModel m = Growth_Model(ref, p, v);
  // The order is the reference curves of the ticked measures, then the own curves, then six bands
  // per measure: 0-1, 2-3 and 4-15 here. The checks below depend on these positions.
  ASSERT_EQ(m.series.size(), 2u + 2u + 12u);
  EXPECT_EQ(m.series[0].style, SeriesStyle::Reference);
  EXPECT_EQ(m.series[0].title, "체중(kg)");
  EXPECT_EQ(m.series[3].title, "신장(cm)");
  EXPECT_EQ(m.series[2].style, SeriesStyle::Own);
  EXPECT_EQ(m.series[2].x, QVector<double>({2, 12}));
  EXPECT_EQ(m.series[2].y, QVector<double>({10, 11}));
  EXPECT_EQ(m.series[4].style, SeriesStyle::Band);
  EXPECT_EQ(m.series[4].colorOf, 0);  // the weight curve's colour
  EXPECT_EQ(m.series[15].colorOf, 1);
  // The topmost weight band at 12 months: 12 * 1.09 = 13.08.
  EXPECT_NEAR(m.series[4].y[1], 2 * 6.0 * 1.09, 1e-9);
  v.bands = false;
  EXPECT_EQ(Growth_Model(ref, p, v).series.size(), 4u);
  // the own curve has at most as many points as reference rows
  Spread many;
  Grid(many, 10, {"9"});
  // With setting 53 empty, "WT" in column 3 is the one weight column left.
  Setup_Ary(53).clear();
  for (int r = 1; r <= 10; ++r) many.SetText(r, 3, "5");
  v.ticked = {true, false, false, false};
  // Ten visits have a weight, but the reference up to 36 months has four rows, so four points
  // remain. Series 1 is the own curve, after the single reference.
  EXPECT_EQ(Growth_Model(ref, Growth_ReadPatient(many, "0701314000000"), v).series[1].x.size(), 4);
}

TEST_F(ExamCharts, GrowthTicksAndColoursPersist) {
  GrowthView v;
  v.ticked = {false, true, false, false};
  Growth_Untick(v, 1);
  EXPECT_TRUE(v.ticked[1]);  // the last ticked measure stays
  v.ticked = {false, true, false, true};
  Growth_Untick(v, 3);
  EXPECT_FALSE(v.ticked[3]);

  // height and chest ticked: their curves' colours under keys 1 and 3 only
  ChartIni_Put("Growth", "Color10", "111");
  v.ticked = {false, true, false, true};
  v.to36 = false;
  // Colours are passed in series order, for the ticked measures alone: references of 1 and 3, then
  // own curves of 1 and 3. Keys Color1n hold reference colours and Color2n own colours, n being
  // the measure.
  Growth_ViewSave(v, {VbColor(1), VbColor(3), VbColor(11), VbColor(33)}, true);
  EXPECT_EQ(ChartIni_Get("Growth", "Color11", ""), "1");
  EXPECT_EQ(ChartIni_Get("Growth", "Color13", ""), "3");
  EXPECT_EQ(ChartIni_Get("Growth", "Color21", ""), "11");
  EXPECT_EQ(ChartIni_Get("Growth", "Color23", ""), "33");
  // Weight is not ticked, so its earlier saved colour survives the save.
  EXPECT_EQ(ChartIni_Get("Growth", "Color10", ""), "111");
  EXPECT_EQ(ChartIni_Get("Growth", "Color20", ""), "");
  EXPECT_EQ(ChartIni_Get("Growth", "Age", ""), "1");
  const GrowthView back = Growth_ViewLoad();
  EXPECT_EQ(back.ticked, (std::array<bool, 4>{false, true, false, true}));
  EXPECT_FALSE(back.to36);
  EXPECT_EQ(*back.refColor[1], 1u);
  EXPECT_FALSE(back.ownColor[0]);
}

TEST_F(ExamCharts, GrowthWindowFollowsItsTicksAndAgeRange) {
  GrowthDb();
  Setup_Ary(51) = "체중";
  Spread data;
  Grid(data, 2, {"체중"}, {{"10"}, {"12"}});
  auto* w = Growth_Show(nullptr, data, "1", "0701314000000", "아기");
  EXPECT_EQ(w->windowTitle(), "성장곡선");
  EXPECT_EQ(w->Ref.age.size(), 4);  // sex 2, three years
  EXPECT_DOUBLE_EQ(w->Ref.value[0][0], 6.0);
  EXPECT_EQ(w->ChartG->chart()->series().size(), int(w->Drawn.series.size()));
  // With nothing saved, all four measures start ticked. The three without a grid column still get
  // an own series, giving 4 + 4 + 24.
  EXPECT_EQ(w->Drawn.series.size(), 4u + 4u + 24u);
  for (int m : {1, 2, 3}) w->ChkSelect[size_t(m)]->click();
  EXPECT_EQ(w->Drawn.series.size(), 1u + 1u + 6u);
  w->ChkSelect[0]->click();  // the last one stays ticked
  EXPECT_TRUE(w->ChkSelect[0]->isChecked());
  w->ChkChamgo->click();
  // Switching this box off removes the six bands and leaves the reference and own curve.
  EXPECT_EQ(w->Drawn.series.size(), 2u);
  w->optMonth[1]->click();
  // The full range holds ages 0 to 240 in steps of 12, which is 21 rows.
  EXPECT_EQ(w->Ref.age.size(), 21);
  // Closing stores the view, so the ticks and colours are checked in the INI from here on. Weight
  // alone was ticked, so Color10 is written and Color11 is not.
  w->close();
  EXPECT_EQ(ChartIni_Get("Growth", "Check_Value1", ""), "0");
  EXPECT_EQ(ChartIni_Get("Growth", "Check_Chamgo", ""), "0");
  EXPECT_EQ(ChartIni_Get("Growth", "Age", ""), "1");
  EXPECT_FALSE(ChartIni_Get("Growth", "Color10", "").isEmpty());
  EXPECT_TRUE(ChartIni_Get("Growth", "Color11", "").isEmpty());
}

}  // namespace qel::test
