// The two charts of a patient's measurements: the measurement graph of the latest visits and the
// growth chart over the reference curves of growth.mdb. What they draw is built here as a chart
// model (series of x and y values, colours, styles, legend texts) that the windows hand to the
// chart control, so the drawing rules are read without a screen.
#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>
#include <vector>

#include "platform/ui/vb_color.h"

class QDate;

namespace qel {

class Spread;

// How a series is drawn.
enum class SeriesStyle { Plain, Reference, Own, Band };

struct ChartSeries {
  QString title;  // legend text
  QVector<double> x, y;
  std::optional<VbColor> color;  // none: the control's own
  SeriesStyle style = SeriesStyle::Plain;
  int colorOf = -1;  // without a colour of its own: the colour drawn for that series (a band's curve)
};

struct ChartModel {
  int type = 2;            // graph: 0/1 bar, 2/3 line, 4/5 area, 6/7 step (odd: two-dimensional)
  QStringList categories;  // graph: one label per chart row
  std::vector<ChartSeries> series;
};

// --- the measurement graph ------------------------------------------------------------------

// Rows before the first row whose column 1 is blank (all rows when none is blank).
int Graph_FilledRows(const Spread& grid);
// The item titles: row 0 from column 3 on, up to the first title that is exactly "."; item i is
// column i + 3.
QStringList Graph_ItemTitles(const Spread& grid);
// The count box's first value: the rows, at most 30.
int Graph_FirstCount(int rows);
// The count box's rules: a value above 30 becomes 1; Up adds one up to 30 and so wraps to 1;
// Down subtracts one above 1.
int Graph_CountChanged(int value);
int Graph_CountUp(int value);
int Graph_CountDown(int value);
// The chart type: type base (list index × 2) + 1 for two-dimensional.
int Graph_Type(int listIndex, bool twoD);
// The latest n of the first rows rows (n clamped to them), one series per selected item (indexes
// into Graph_ItemTitles): a blank, zero or non-numeric value repeats the last non-zero value.
ChartModel Graph_Model(const Spread& grid, int rows, int n, const std::vector<int>& items, int type);

// --- the growth chart --------------------------------------------------------------------------

inline constexpr int kGrowthMeasures = 4;  // weight, height, head, chest
// The grid column titles of the four measures.
QString Growth_Title(int m);

struct GrowthRef {
  QVector<double> age;
  std::array<QVector<double>, kGrowthMeasures> value;
};
// The reference rows of sex code 1 or 2 up to 36 or 240 months from growth.mdb, by age; false when
// the file cannot be read (the rows stay empty).
bool Growth_ReadRef(const QString& mdb, int sexCode, bool to36, GrowthRef* out);
// The six band values of a reference value: +9, +6, +3, -3, -6, -9 %.
std::array<double, 6> Growth_Bands(double v);
// The reference sex code of a resident number: 1 for an odd seventh digit, else 2.
int Growth_SexCode(const QString& residentNo);
// The birth date of a resident number (invalid when none forms).
QDate Growth_Birth(const QString& residentNo);
// Whole calendar months between two dates (the days do not count).
int Growth_Months(const QDate& birth, const QDate& at);
// The data grid's column of each measure by settings 51 to 70 (title k in column k + 2; the last
// match wins); 0 when none.
std::array<int, kGrowthMeasures> Growth_Columns();
// The measure a column title names (trimmed, upper-cased: "체중", "WT", "키", "두위", ...), -1 when none.
int Growth_MeasureOf(const QString& title);

struct GrowthPatient {
  // per data row: the age in months (blank when no date) and the four values (blank: no column)
  std::vector<std::optional<double>> age;
  std::array<std::vector<std::optional<double>>, kGrowthMeasures> value;
};
GrowthPatient Growth_ReadPatient(const Spread& data, const QString& residentNo);

struct GrowthView {
  std::array<bool, kGrowthMeasures> ticked{true, true, true, true};
  bool bands = true;
  bool to36 = true;
  std::array<std::optional<VbColor>, kGrowthMeasures> refColor, ownColor;
};
// Unticks measure m unless it is the last one ticked.
void Growth_Untick(GrowthView& v, int m);
// The reference curves of the ticked measures, then their own-value curves (at most as many points
// as reference rows), then with bands six band curves for each, in the reference curve's colour.
ChartModel Growth_Model(const GrowthRef& ref, const GrowthPatient& p, const GrowthView& v);
// The view as the INI section "Growth" keeps it; colours of the series drawn (series p and n + p of
// the p-th ticked measure) stored under the ticked measures' keys only; withAge: also key "Age".
GrowthView Growth_ViewLoad();
void Growth_ViewSave(const GrowthView& v, const std::vector<std::optional<VbColor>>& seriesColors, bool withAge);

}  // namespace qel
