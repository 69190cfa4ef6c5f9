/*
 * Searches the monthly chart databases for the selected codes and adds a grid row for each
 * matching prescription line. Usage_Search walks the months and hands each record to
 * UsageRun::Page, which tests its lines against the selected entries; a line starting with "**"
 * goes to Set_Line, which expands it from the set database. A match then passes the selection
 * mode, the variant and dose filters and the dispensing rules before Row writes it. Fee and
 * patient lookups share Tbl_Lookup, so fee values are copied out before the patient is sought.
 */
#include "statistics/drugfee/usage_search.h"

#include <QRegularExpression>
#include <cmath>
#include <memory>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const char* const kUsageHeads[UsageDay_Cols] = {"진료일자", "챠트번호", "수진자", "코  드", "명  칭", "제약회사", "Dos",
                                               "Day",      "사용량",   "금액",   "시작",   "끝",     "Price1", "Price2"};

// A number as the grid shows it: single precision, no trailing zeros.
QString Usage_Num(double v) {
  // Four decimals are written, then trailing zeros and a bare point are cut: 12.5 goes through
  // "12.5000" to "12.5", and 100 through "100.0000" to "100". The zeros of 100 itself stay, since
  // the point stands between them and the end.
  const double r = std::round(v * 10000.0) / 10000.0;
  return QString::number(r, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The fee values of a code on a visit date; a code the master lacks gives empty texts and zeros.
struct UsageFee {
  QString name, maker, unit;
  int br2 = 0, br4 = 0;
  float price1 = 0, price2 = 0;
};
// Copies the values because Row calls Tbl_Person_Find, which also puts its result in Tbl_Lookup,
// before it writes the drug name.
UsageFee Usage_Fee(const QString& code, const QString& ymd) {
  UsageFee f;
  if (!Tbl_Medi_Find(code, ymd)) return f;
  f.name = Tbl_Lookup.Nm;
  f.maker = Tbl_Lookup.Comp5;
  f.unit = Tbl_Lookup.Unit;
  f.br2 = Tbl_Lookup.Br2;
  f.br4 = Tbl_Lookup.Br4;
  f.price1 = Tbl_Lookup.Price1;
  f.price2 = Tbl_Lookup.Price2;
  return f;
}

// Together with the next function this divides gb1 0 to 17 without overlap; a value outside that
// range is neither.
bool Usage_Inpatient(int gb1) { return (gb1 >= 6 && gb1 <= 11) || gb1 == 13 || gb1 == 15 || gb1 == 17; }
bool Usage_Outpatient(int gb1) { return (gb1 >= 0 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16; }

// A page as the search reads it.
struct UsagePage {
  QString ymd, chart;
  int gb1 = 0, gb3 = 0;
};

struct UsageRun {
  // The grid and the input are held by reference and must outlive the run.
  Spread& grid;
  const UsageInput& in;
  QString marker;

  // The forms of C a line code may take.
  bool Matches(const QString& code, const QString& c) const {
    // For C = "AB1" and marker "*" the codes AB1, AB1+, AB1- and AB1* match, but AB12 does not:
    // the comparison is exact, not by prefix.
    return code == c || code == c + QLatin1Char('+') || code == c + QLatin1Char('-') || code == c + marker;
  }
  // A selected line dropped by the variant boxes or the dose.
  bool Excluded(const QString& code, int sw, float dos) const {
    if (!in.v && sw != 0) return true;
    if (!in.plus && code.endsWith(QLatin1Char('+'))) return true;
    if (!in.minus && code.endsWith(QLatin1Char('-'))) return true;
    if (!in.star && code.endsWith(marker)) return true;
    // The dose filter is off at 0 or below. Otherwise the comparison is exact and uses the dose
    // before Unit_Dose, so it can differ from the figure in the grid.
    return in.dos > 0 && dos != in.dos;
  }
  // The dispensing rules in mode m.
  bool Dispensing_Drops(const UsagePage& p, const UsageFee& f, int m) const {
    // A rule applies when its box, taken as 0 or 1, equals m. In mode 0 an unticked box switches
    // its rule on; in mode 1 a ticked box does.
    if (int(in.inHouse) == m) {
      if (Usage_Inpatient(p.gb1)) return true;
      if (p.gb3 == 5 || (p.gb3 >= 9 && p.gb3 <= 18)) return true;
      if (f.br2 >= 16 && f.br2 <= 27) return true;
    }
    if (int(in.outside) == m) {
      // The counterpart of the rule above: outpatients with gb3 0 to 8 except 5, and br2 outside
      // 16 to 27. An outpatient line with gb3 = 0 and br2 = 0 passes the first rule and is dropped
      // by this one.
      if (Usage_Outpatient(p.gb1) && p.gb3 >= 0 && p.gb3 <= 8 && p.gb3 != 5 && (f.br2 < 16 || f.br2 > 27)) return true;
    }
    return false;
  }
  // The mode of a line's selection, -1 when it is not selected.
  int Mode(const QString& code, const QString& c, const UsageFee& fee) const {
    // Without selectOnly a match gives mode 0. With it, the variant boxes are tried first and give
    // mode 1; the in-house and outside boxes come last and accept just codes whose br4 is 3, in
    // mode 0.
    const bool any = Matches(code, c);
    if (!in.selectOnly) return any ? 0 : -1;
    if (in.v) return any ? 1 : -1;
    if (in.plus && code == c + QLatin1Char('+')) return 1;
    if (in.minus && code == c + QLatin1Char('-')) return 1;
    if (in.star && code == c + marker) return 1;
    if (in.inHouse || in.outside) return any && fee.br4 == 3 ? 0 : -1;
    return -1;
  }
  void Row(const UsagePage& p, const QString& c, const UsageFee& f, float dose, float days) {
    // Adds a row below what the grid already holds, so results of successive pages and months
    // follow one another.
    const int r = grid.MaxRows() + 1;
    grid.SetMaxRows(r);
    const float qty = days * dose;
    grid.SetText(r, 1, p.ymd.left(4) + QLatin1Char('-') + p.ymd.mid(4, 2) + QLatin1Char('-') + p.ymd.mid(6, 2));
    grid.SetText(r, 2, p.chart);
    Tbl_Person_Find(Trim(p.chart));
    grid.SetText(r, 3, Tbl_Lookup.Nm);
    grid.SetText(r, 4, c);
    grid.SetText(r, 5, f.name);
    grid.SetText(r, 6, f.maker);
    grid.SetText(r, 7, Usage_Num(dose));
    grid.SetText(r, 8, Usage_Num(days));
    grid.SetText(r, 9, Usage_Num(qty));
    // price1 takes precedence and price2 steps in when price1 is not above 0; with neither, the
    // amount stays blank. A dose of 2 for 3 days at 50 gives a usage of 6 and an amount of 300.
    if (f.price1 > 0) grid.SetText(r, 10, Usage_Num(double(f.price1) * double(qty)));
    else if (f.price2 > 0) grid.SetText(r, 10, Usage_Num(double(f.price2) * double(qty)));
    grid.SetText(r, 13, Usage_Num(f.price1));
    grid.SetText(r, 14, Usage_Num(f.price2));
  }
  // A set prescription line expanded into the set's lines.
  void Set_Line(const UsagePage& p, const QString& code, float d, float dayValue) {
    // Skips the two asterisks: "**A1" seeks the set "A1".
    const QString key = Trim(Mid(code, 3));
    const int16_t n = CInt(dayValue);
    std::vector<std::tuple<QString, float, float, int>> lines;
    {
      // The set is copied into lines within this block, so its database is closed before the fee
      // lookups begin.
      auto db = Database::Open(Db_SetPre + QStringLiteral(".mdb"), Database::ReadOnly);
      if (!db) return;
      Query q(*db, QStringLiteral("select * from slip where key = ?"));
      if (!q.Ok()) return;
      q.Bind(1, key);
      if (!q.Next()) return;
      for (int k = 1; k <= 30; ++k)
        lines.emplace_back(Trim(Chknull(q.Value(QStringLiteral("code%1").arg(k)))).toUpper(),
                           float(q.Value(QStringLiteral("dos%1").arg(k)).toDouble()),
                           float(q.Value(QStringLiteral("day%1").arg(k)).toDouble()),
                           q.Value(QStringLiteral("sw%1").arg(k)).toInt());
    }
    for (const auto& [setCode, setDos, setDay, sw] : lines) {
      // An empty slot is skipped here, and later slots of the set are still read; in Page an empty
      // code ends the record.
      if (setCode.isEmpty()) continue;
      for (const QString& entry : in.entries) {
        const QString c = Trim(entry.left(8)).toUpper();
        if (!Matches(setCode, c)) continue;
        if (Excluded(setCode, sw, d > 0 ? d : setDos)) continue;
        const UsageFee f = Usage_Fee(c, p.ymd);
        if (Dispensing_Drops(p, f, 0)) continue;
        // A dose on the prescription line replaces the set's own and is used as it stands; the
        // set's dose goes through Unit_Dose. Days follow the same preference: a line value of 3
        // overrides the set's days, while 0 keeps them.
        const float dose = d > 0 ? d : Unit_Dose(f.unit, setDos);
        const float days = n >= 1 ? float(n) : setDay;
        Row(p, c, f, dose, days);
      }
    }
  }
  void Page(const Query& q) {
    UsagePage p;
    p.ymd = Trim(q.Value(QStringLiteral("YMD")).toString());
    p.chart = Trim(q.Value(QStringLiteral("code")).toString());
    p.gb1 = q.Value(QStringLiteral("gb1")).toInt();
    p.gb3 = q.Value(QStringLiteral("gb3")).toInt();
    for (int n = 1; n <= 30; ++n) {
      const QString code = Trim(Chknull(q.Value(QStringLiteral("code%1").arg(n)))).toUpper();
      if (code.isEmpty()) break;
      const float dos = float(q.Value(QStringLiteral("dos%1").arg(n)).toDouble());
      const float day = float(q.Value(QStringLiteral("day%1").arg(n)).toDouble());
      const int sw = q.Value(QStringLiteral("sw%1").arg(n)).toInt();
      if (code.startsWith(QStringLiteral("**"))) {
        Set_Line(p, code, dos, day);
        continue;
      }
      for (const QString& entry : in.entries) {
        const QString c = Trim(entry.left(8)).toUpper();
        // An empty C would match a line holding nothing but a suffix, such as "+".
        if (c.isEmpty() || !Matches(code, c)) continue;
        // the selection needs C's kind only in its last case
        UsageFee f = Usage_Fee(c, p.ymd);
        const int m = Mode(code, c, f);
        if (m < 0 || Excluded(code, sw, dos)) continue;
        if (Dispensing_Drops(p, f, m)) continue;
        Row(p, c, f, Unit_Dose(f.unit, dos), day);
      }
    }
  }
};

}  // namespace

QString Chknull(const QVariant& value) {
  // Null and blank values both come back as one space, so callers that need emptiness trim the
  // result first.
  if (value.isNull()) return QStringLiteral(" ");
  const QString t = Trim(value.toString());
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

float Unit_Dose(const QString& unit, float dose) {
  const QString u = Trim(unit);
  // Tested before ">" because that prefix would catch ">=" too. Counts started units: with ">=10"
  // a dose of 25 gives 3, and a dose of 0 gives 1.
  if (u.startsWith(QStringLiteral(">="))) {
    const float n = float(Val(u.mid(2)));
    if (n <= 0) return dose;
    const float r = std::ceil(dose / n);
    return r == 0 ? 1.f : r;
  }
  if (u.startsWith(QLatin1Char('>'))) {
    const float n = float(Val(u.mid(1)));
    if (n <= 0) return dose;
    if (dose <= 0) return n;
    // Rounds up to a whole multiple: with ">10" a dose of 25 gives 30, and a dose of 0 has already
    // returned 10.
    return std::ceil(dose / n) * n;
  }
  if (u.startsWith(QLatin1Char('='))) {
    const float n = float(Val(u.mid(1)));
    if (n <= 0) return dose;
    // Divides without rounding up: with "=4" a dose of 10 gives 2.5.
    return float(Vb_Round(double(dose / n), 2));
  }
  return dose;
}

void UsageDay_Layout(Spread& grid) {
  Spread::Batch batch(&grid);
  grid.SetMaxRows(0);
  grid.SetMaxCols(UsageDay_Cols);
  for (int c = 1; c <= UsageDay_Cols; ++c) grid.SetText(0, c, QString::fromUtf8(kUsageHeads[c - 1]));
  grid.SetRow(-1);
  // The mark columns for the print, which covers columns 1 to 10; the two prices in columns 13 and
  // 14 stay off the paper.
  for (int c : {11, 12}) {
    grid.SetCol(c);
    grid.SetCellType(CellType::CheckBox);
    grid.SetColWidth(c, 4);
  }
  grid.SetColWidth(1, 12);
  grid.SetColWidth(5, 22);
}

void Usage_Search(Spread& grid, const UsageInput& in, const std::function<void(const QString&)>& caption,
                  const std::function<void(int, int)>& progress) {
  if (in.entries.isEmpty()) return;
  QString marker = Setting_FullCopayCodes();
  // Without a setting the suffix falls back to an asterisk. Matches, Excluded and Mode all use
  // this one marker.
  if (marker.isEmpty()) marker = QStringLiteral("*");
  UsageRun run{grid, in, marker};
  int year = int(Val(in.fromDate.left(4))), month = int(Val(in.fromDate.mid(4, 2)));
  const int lastYear = int(Val(in.toDate.left(4))), lastMonth = int(Val(in.toDate.mid(4, 2)));
  // the insurance groups of gb1
  static const char* const kGroups[] = {"", "", " and (gb1 = 0 or gb1 = 6)", " and (gb1 = 1 or gb1 = 7)",
                                        " and ((gb1 >= 2 and gb1 <= 5) or (gb1 >= 8 and gb1 <= 11))",
                                        " and (gb1 = 12 or gb1 = 13)", " and (gb1 = 14 or gb1 = 15)",
                                        " and (gb1 = 16 or gb1 = 17)"};
  // Year and month are compared as one number, so a range over New Year works: 202311 to 202402
  // visits 202311, 202312, 202401 and 202402.
  while (year * 100 + month <= lastYear * 100 + lastMonth) {
    const QString yyyymm = QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    if (caption) caption(yyyymm);
    // File names carry a two-digit year: 202403 becomes 2403 behind the prefix. Months without a
    // file are passed over.
    const QString path = Tbl_DbChartPrefix + yyyymm.mid(2) + QStringLiteral(".mdb");
    if (File_Exists(path)) {
      QString sql = QStringLiteral("select * from slip where ymd >= ? and ymd <= ?");
      // Arguments are added in step with the question marks in sql; a new condition must extend
      // both in the same order. The count and the reading share them.
      QVariantList args{in.fromDate, in.toDate};
      if (in.dept >= 0) {
        sql += QStringLiteral(" and gb4 = ?");
        args << in.dept;
      }
      if (in.room >= 0) {
        sql += QStringLiteral(" and gb5 = ?");
        args << in.room;
      }
      // Values 0 and 1 have empty entries and so add no condition, and a value outside 0 to 7 adds
      // none either.
      if (in.insurance >= 0 && in.insurance < 8) sql += QString::fromLatin1(kGroups[in.insurance]);
      auto db = Database::Open(path, Database::ReadOnly);
      if (db) {
        DbError err;
        // Counted first so that progress has a maximum; a month with no records makes no progress
        // calls.
        const int total = db->Scalar(QStringLiteral("select count(*) from (") + sql + QStringLiteral(")"), args, &err).toInt();
        if (total > 0) {
          Query q(*db, sql);
          q.BindAll(args);
          int done = 0;
          if (progress) progress(total, 0);
          while (q.Ok() && q.Next()) {
            run.Page(q);
            if (progress) progress(total, std::min(++done, total));
          }
          if (progress) progress(0, 0);
        }
      }
    }
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  // An empty caption after the last month tells the caller that the search has ended.
  if (caption) caption(QString());
}

}  // namespace qel
