/*
 * Turns examination results into ChartModel data for two charts. The item graph takes the last
 * rows of a grid and draws one series per chosen item. The growth chart combines reference curves
 * read by Growth_ReadRef, the patient's visits from Growth_ReadPatient and the display choices
 * from Growth_ViewLoad, and Growth_Model merges them. One measure index, 0 to 3, ties together
 * titles, keywords, columns, colours and values. Choices last between sessions in the "Growth"
 * section of the chart ini, and Growth_ViewSave relies on the series order that Growth_Model
 * produces.
 */
#include "reception/exam_charts.h"

#include <QDate>
#include <algorithm>

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"

namespace qel {

namespace {

constexpr int kGraphMaxCount = 30;

// The leading number of a cell; nothing for a blank cell.
std::optional<double> Chart_CellNumber(const Spread& g, int row, int col) {
  const QString t = Trim(g.GetText(row, col));
  if (t.isEmpty()) return std::nullopt;
  return Val(t);
}

// One row per measure, in the order of the titles in Growth_Title. Unused places are nullptr,
// which Growth_MeasureOf skips.
const char* const kGrowthKeys[kGrowthMeasures][6] = {
    {"체중", "몸무게", "WT", "W.T", "W.T.", "WT."},
    {"신장", "키", "HT", "H.T", "H.T.", "HT."},
    {"두위", "머리", nullptr, nullptr, nullptr, nullptr},
    {"흉위", "가슴", nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

// Counting stops at the first blank in column 1: with rows 1 to 3 filled, 4 blank and 5 filled the
// result is 3.
int Graph_FilledRows(const Spread& grid) {
  for (int r = 1; r <= grid.MaxRows(); ++r)
    if (Trim(grid.GetText(r, 1)).isEmpty()) return r - 1;
  return grid.MaxRows();
}

// Item i stands in column i + 3, up to 20 items. A title of "." ends the list, while blank titles
// are kept so that the later indexes still match their columns.
QStringList Graph_ItemTitles(const Spread& grid) {
  QStringList out;
  for (int c = 3; c <= std::min(22, grid.MaxCols()); ++c) {
    const QString t = grid.GetText(0, c);
    if (t == QLatin1String(".")) break;
    out << t;
  }
  return out;
}

int Graph_FirstCount(int rows) { return std::clamp(rows, 0, kGraphMaxCount); }
int Graph_CountChanged(int value) { return value > kGraphMaxCount ? 1 : value; }
// At 30 the step gives 31, which Graph_CountChanged turns into 1, so counting up goes round;
// counting down stops at 1.
int Graph_CountUp(int value) { return Graph_CountChanged(value <= kGraphMaxCount ? value + 1 : value); }
int Graph_CountDown(int value) { return value > 1 ? value - 1 : value; }
// Each list entry owns a pair of types, the odd one for 2D: index 2 gives 4, or 5 in 2D. No
// selection (-1) counts as index 0.
int Graph_Type(int listIndex, bool twoD) { return std::clamp(listIndex, 0, 3) * 2 + (twoD ? 1 : 0); }

// Charts the last n of the filled rows, oldest first: rows 10 and n 3 take grid rows 8, 9 and 10.
ChartModel Graph_Model(const Spread& grid, int rows, int n, const std::vector<int>& items, int type) {
  ChartModel m;
  m.type = type;
  rows = std::clamp(rows, 0, grid.MaxRows());
  // a count past the filled rows would chart the title row and rows that are not there
  n = std::clamp(n, 0, rows);
  const QStringList titles = Graph_ItemTitles(grid);
  for (int k = 1; k <= n; ++k) m.categories << Trim(grid.GetText(rows - n + k, 1));
  for (int i : items) {
    if (i < 0 || i >= titles.size()) continue;
    ChartSeries s;
    s.title = titles[i];
    double last = 0;
    for (int k = 1; k <= n; ++k) {
      const double v = Chart_CellNumber(grid, rows - n + k, i + 3).value_or(0);
      // A blank or zero cell repeats the value before it, so the line does not drop: 5, blank, 7
      // is drawn as 5, 5, 7. Blanks before the first value stay 0, since rows ahead of the charted
      // ones are not looked at.
      if (v != 0) last = v;
      s.x << k;
      s.y << last;
    }
    m.series.push_back(s);
  }
  return m;
}

QString Growth_Title(int m) {
  static const char* const kTitles[kGrowthMeasures] = {"체중(kg)", "신장(cm)", "두위(cm)", "흉위(cm)"};
  return m >= 0 && m < kGrowthMeasures ? QString::fromUtf8(kTitles[m]) : QString();
}

bool Growth_ReadRef(const QString& mdb, int sexCode, bool to36, GrowthRef* out) {
  *out = GrowthRef{};
  auto db = Database::Open(mdb, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT age, value1, value2, value3, value4 FROM growth WHERE sex = ? AND age <= ? "
                              "ORDER BY age"));
  q.Bind(1, sexCode);
  // Ages are in months, as Growth_Months counts them: three years or twenty.
  q.Bind(2, to36 ? 36 : 240);
  bool any = false;
  while (q.Next()) {
    any = true;
    // The detour through float rounds the stored number to single precision.
    out->age << double(float(q.Value(0).toDouble()));
    for (int m = 0; m < kGrowthMeasures; ++m) out->value[size_t(m)] << double(float(q.Value(m + 1).toDouble()));
  }
  return any || q.Ok();
}

// Highest first, and Growth_Model picks by this index: 10 gives 10.9, 10.6, 10.3, 9.7, 9.4 and
// 9.1.
std::array<double, 6> Growth_Bands(double v) {
  return {v + v * 0.09, v + v * 0.06, v + v * 0.03, v - v * 0.03, v - v * 0.06, v - v * 0.09};
}

int Growth_SexCode(const QString& residentNo) { return Jumin_Sex(Trim(residentNo)) == 1 ? 1 : 2; }

QDate Growth_Birth(const QString& residentNo) {
  const QString id = Trim(residentNo).remove(QLatin1Char('-'));
  // The century is taken from the seventh character, so a shorter number gives an invalid date; so
  // does a day that is not in the calendar.
  if (id.size() < 7) return {};
  const QString y = QString::number(Jumin_Century(id)) + id.left(2);
  return QDate::fromString(y + id.mid(2, 4), QStringLiteral("yyyyMMdd"));
}

// Only year and month count: 31 January to 1 February is 1 month, 1 to 31 January is 0.
int Growth_Months(const QDate& birth, const QDate& at) {
  return 12 * (at.year() - birth.year()) + (at.month() - birth.month());
}

int Growth_MeasureOf(const QString& title) {
  // The whole title must equal a keyword, apart from case and outer blanks: "wt" matches, "WT(kg)"
  // does not.
  const QString t = Trim(title).toUpper();
  if (t.isEmpty()) return -1;
  int found = -1;
  for (int m = 0; m < kGrowthMeasures; ++m)
    for (const char* key : kGrowthKeys[m])
      if (key && t == QString::fromUtf8(key)) found = m;
  return found;
}

// Settings 51 to 70 name the grid columns 3 to 22: "WT" in setting 53 puts weight in column 5.
// Column 0 means the measure is not in the grid, and of two settings for one measure the later
// wins.
std::array<int, kGrowthMeasures> Growth_Columns() {
  std::array<int, kGrowthMeasures> col{};
  for (int k = 1; k <= 20; ++k) {
    const int m = Growth_MeasureOf(Setup_Ary(50 + k));
    if (m >= 0) col[size_t(m)] = k + 2;
  }
  return col;
}

GrowthPatient Growth_ReadPatient(const Spread& data, const QString& residentNo) {
  GrowthPatient p;
  const QDate birth = Growth_Birth(residentNo);
  const auto cols = Growth_Columns();
  // Every grid row adds one entry to the ages and to each measure, filled or not, so that the same
  // index means the same visit in all of them.
  for (int r = 1; r <= data.MaxRows(); ++r) {
    const QString shown = Trim(data.GetText(r, 1));
    QDate at = QDate::fromString(shown, QStringLiteral("yyyy-MM-dd"));
    if (!at.isValid()) at = QDate::fromString(shown, QStringLiteral("yyyyMMdd"));
    p.age.push_back(birth.isValid() && at.isValid() ? std::optional<double>(Growth_Months(birth, at)) : std::nullopt);
    for (int m = 0; m < kGrowthMeasures; ++m)
      p.value[size_t(m)].push_back(cols[size_t(m)] ? std::optional<double>(Val(Trim(data.GetText(r, cols[size_t(m)]))))
                                                   : std::nullopt);
  }
  return p;
}

void Growth_Untick(GrowthView& v, int m) {
  if (m < 0 || m >= kGrowthMeasures) return;
  v.ticked[size_t(m)] = false;
  // At least one measure stays ticked: unticking the last one ticks it again.
  if (std::none_of(v.ticked.begin(), v.ticked.end(), [](bool b) { return b; })) v.ticked[size_t(m)] = true;
}

// The series order is fixed: references of the ticked measures, then the patient's own, then six
// bands per measure. With two ticked, 0 and 1 are references, 2 and 3 own values, 4 to 15 bands.
ChartModel Growth_Model(const GrowthRef& ref, const GrowthPatient& p, const GrowthView& v) {
  ChartModel model;
  std::vector<int> ticked;
  for (int m = 0; m < kGrowthMeasures; ++m)
    if (v.ticked[size_t(m)]) ticked.push_back(m);
  const int refRows = int(ref.age.size());
  for (int m : ticked) {
    ChartSeries s;
    s.title = Growth_Title(m);
    s.style = SeriesStyle::Reference;
    s.color = v.refColor[size_t(m)];
    s.x = ref.age;
    s.y = ref.value[size_t(m)];
    model.series.push_back(s);
  }
  for (int m : ticked) {
    ChartSeries s;
    s.title = Growth_Title(m);
    s.style = SeriesStyle::Own;
    s.color = v.ownColor[size_t(m)];
    const auto& ys = p.value[size_t(m)];
    for (size_t r = 0; r < p.age.size() && r < ys.size() && s.x.size() < refRows; ++r) {
      // The first row without a usable date ends the line, and the visits below it are not drawn.
      // A measure without a column stops at once.
      if (!p.age[r] || !ys[r]) break;
      // a visit without this measure holds 0: it is left out rather than drawn at the axis
      if (*ys[r] == 0) continue;
      s.x << *p.age[r];
      s.y << *ys[r];
    }
    // Added even when it has no points, because Growth_ViewSave expects the own series of the p-th
    // ticked measure at n + p.
    model.series.push_back(s);
  }
  if (v.bands) {
    // Here p is the position among the ticked measures and hides the patient parameter; it also
    // equals the index of that measure's reference series.
    for (size_t p = 0; p < ticked.size(); ++p) {
      const int m = ticked[p];
      for (int b = 0; b < 6; ++b) {
        ChartSeries s;
        s.style = SeriesStyle::Band;
        s.color = v.refColor[size_t(m)];
        s.colorOf = int(p);
        s.x = ref.age;
        for (double y : ref.value[size_t(m)]) s.y << Growth_Bands(y)[size_t(b)];
        model.series.push_back(s);
      }
    }
  }
  return model;
}

GrowthView Growth_ViewLoad() {
  GrowthView v;
  const QString sec = QStringLiteral("Growth");
  auto flag = [&](const QString& key) {
    // A missing entry counts as ticked, so a workstation with nothing saved shows all measures and
    // the bands.
    const QString t = Trim(ChartIni_Get(sec, key, QString()));
    return t.isEmpty() ? true : Val(t) != 0;
  };
  for (int m = 0; m < kGrowthMeasures; ++m) {
    v.ticked[size_t(m)] = flag(QStringLiteral("Check_Value%1").arg(m));
    // The measure number is appended to the name: measure 2 reads "Color12" and "Color22". An
    // absent entry keeps the colour GrowthView starts with.
    const QString c1 = Trim(ChartIni_Get(sec, QStringLiteral("Color1%1").arg(m), QString()));
    const QString c2 = Trim(ChartIni_Get(sec, QStringLiteral("Color2%1").arg(m), QString()));
    if (!c1.isEmpty()) v.refColor[size_t(m)] = VbColor(Val(c1));
    if (!c2.isEmpty()) v.ownColor[size_t(m)] = VbColor(Val(c2));
  }
  if (std::none_of(v.ticked.begin(), v.ticked.end(), [](bool b) { return b; })) v.ticked[0] = true;
  v.bands = flag(QStringLiteral("Check_Chamgo"));
  // an age index other than 1 shows the first three years
  v.to36 = int(Val(ChartIni_Get(sec, QStringLiteral("Age"), QStringLiteral("0")))) != 1;
  return v;
}

// seriesColors must follow the series of a Growth_Model built with the same ticks; otherwise
// colours are stored under the wrong measure. With measures 0 and 2 ticked, entry 1 goes to
// "Color12" and entry 3 to "Color22". An empty or absent entry leaves the stored colour as it is.
void Growth_ViewSave(const GrowthView& v, const std::vector<std::optional<VbColor>>& seriesColors, bool withAge) {
  const QString sec = QStringLiteral("Growth");
  ChartIni_Put(sec, QStringLiteral("Check_Chamgo"), v.bands ? QStringLiteral("1") : QStringLiteral("0"));
  std::vector<int> ticked;
  for (int m = 0; m < kGrowthMeasures; ++m) {
    ChartIni_Put(sec, QStringLiteral("Check_Value%1").arg(m), v.ticked[size_t(m)] ? QStringLiteral("1") : QStringLiteral("0"));
    if (v.ticked[size_t(m)]) ticked.push_back(m);
  }
  const size_t n = ticked.size();
  for (size_t p = 0; p < n; ++p) {
    const int m = ticked[p];
    if (p < seriesColors.size() && seriesColors[p])
      ChartIni_Put(sec, QStringLiteral("Color1%1").arg(m), QString::number(*seriesColors[p]));
    if (n + p < seriesColors.size() && seriesColors[n + p])
      ChartIni_Put(sec, QStringLiteral("Color2%1").arg(m), QString::number(*seriesColors[n + p]));
  }
  if (withAge) ChartIni_Put(sec, QStringLiteral("Age"), v.to36 ? QStringLiteral("0") : QStringLiteral("1"));
}

}  // namespace qel
