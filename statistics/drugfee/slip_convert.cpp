/*
 * Rewrites stored order lines by the rules of a grid. Slip_Convert clears the counts, lists the
 * months and runs Conv_Month for those whose file exists. Conv_Month reads the selected pages into
 * memory inside one transaction, then tries the rules on their lines with Conv_Rule_Match and
 * Conv_Rule_Apply. A successful apply changes both the database and the page in memory, so later
 * rules see the new values. The fee master lookup leaves its result in the shared Tbl_Lookup,
 * which has to be read before the next lookup.
 */
#include "statistics/drugfee/slip_convert.h"

#include <memory>

#include "core/paths.h"
#include "core/records/chart_records.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {

namespace {

const char* const kConvHeads[Conv_Cols] = {"코드", "명칭", "Dos", "Day", "Dev", "C", "코드",
                                          "명칭", "Dos", "Day", "Dev", "C", "Count", "조건(약수가코드)"};
// The line fields in the order of ConvLine.
const char* const kConvFields[7] = {"code", "nm", "dos", "day", "yb", "sw", "bun"};
// Markers a stored order code may end in; the fee master holds the code without them.
const QString kConvMarkers = QStringLiteral("+-/*^%$#@!~");

// Upper case on both sides makes code and name criteria ignore case; Conv_Raw keeps the typed case
// for new values.
QString Conv_Crit(const Spread& rules, int r, int c) { return Trim(rules.GetText(r, c)).toUpper(); }
QString Conv_Raw(const Spread& rules, int r, int c) { return Trim(rules.GetText(r, c)); }

// crit has to arrive trimmed and in upper case, as Conv_Crit gives it.
bool Conv_TextIs(const QVariant& v, const QString& crit) {
  return !v.isNull() && Trim(v.toString()).toUpper() == crit;
}
// Doses and day counts are single reals in the chart: compared at that precision.
bool Conv_NumberIs(const QVariant& v, const QString& crit) {
  // As doubles, a typed 0.1 and a 0.1 stored as a single differ (0.1 against 0.100000001...); as
  // floats they are equal.
  return !v.isNull() && float(v.toDouble()) == float(Val(crit));
}

// The chart's column of a line field (its width and how a save writes it).
const LayoutColumn* Conv_Column(const char* field, int n) {
  const QString name = QString::fromLatin1(field) + QString::number(n);
  for (const LayoutColumn& c : Layout_Columns(Slip_Layout))
    if (c.lname == name) return &c;
  return nullptr;
}

// The stored values of a line as the chart writes them; false when a text is wider than its field.
bool Conv_LineValues(const ConvLine& line, int n, QVariantList* values) {
  // A scratch record with only line n filled lets the chart's own layout convert the values as a
  // save would.
  SlipRecord rec;
  SlipLine& l = rec.Ln(n);
  l.code = line.code.toString();
  l.nm = line.nm.toString();
  l.dos = float(line.dos.toDouble());
  l.day = float(line.day.toDouble());
  l.yb = line.yb.toString();
  const qlonglong sw = line.sw.toLongLong(), bun = line.bun.toLongLong();
  // Checked before the narrowing casts: 40000 does not fit 16 bits and would otherwise be stored
  // as another number.
  if (sw < INT16_MIN || sw > INT16_MAX || bun < INT16_MIN || bun > INT16_MAX) return false;
  l.sw = int16_t(sw);
  l.bun = int16_t(bun);
  for (const char* f : kConvFields) {
    const LayoutColumn* c = Conv_Column(f, n);
    if (!c) return false;
    if (c->desc->type == ColType::Text) {
      // The width is compared in bytes, not characters, and without surrounding blanks.
      const QString* text = static_cast<const QString*>(c->Field(&rec));
      if (Str_ByteLen(Trim(*text)) > c->desc->width) return false;
    }
    values->append(Layout_WriteValue(*c, &rec));
  }
  return true;
}

// The row id is column 0 and the seven fields of each line follow, so dos2 is column 1 + 7 + 2 =
// 10. Conv_Month reads by this position.
QString Conv_LineSelect() {
  QStringList cols{QStringLiteral("rowid")};
  for (int n = 1; n <= 30; ++n)
    for (const char* f : kConvFields) cols << QString::fromLatin1(f) + QString::number(n);
  return cols.join(QStringLiteral(", "));
}

// Takes eight values: the seven fields in the order of kConvFields, then the row id.
QString Conv_LineUpdate(int n) {
  QStringList sets;
  for (const char* f : kConvFields) sets << QString::fromLatin1(f) + QString::number(n) + QStringLiteral(" = ?");
  return QStringLiteral("update slip set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where rowid = ?");
}

// One month in place: false when the database could not be opened, locked or committed (nothing of
// the month is then written).
bool Conv_Month(Spread& rules, const QString& yyyymm, const ConvDays& days, const ConvFilter& filter,
                const std::function<void(int, int)>& progress) {
  // Files are named by two-digit year and month: "202403" gives the suffix "2403".
  const QString path = Tbl_DbChartPrefix + yyyymm.mid(2) + QStringLiteral(".mdb");
  auto db = Database::Open(path, Database::ReadWrite);
  if (!db || !db->Begin()) return false;
  QString sql = QStringLiteral("select ") + Conv_LineSelect() + QStringLiteral(" from slip where YMD >= ? and YMD <= ?");
  QVariantList args{yyyymm + days.first, yyyymm + days.last};
  if (!Trim(filter.chartNo).isEmpty()) {
    sql += QStringLiteral(" and code = ?");
    args << Trim(filter.chartNo);
  }
  for (int i = 0; i < 5; ++i)
    if (filter.gb[size_t(i)] >= 0) {
      sql += QStringLiteral(" and gb%1 = ?").arg(i + 1);
      args << filter.gb[size_t(i)];
    }
  std::vector<ConvPage> pages;
  {
    // The query lives in its own block, so it is finished before the first line of the table is
    // updated.
    Query q(*db, sql);
    if (!q.Ok()) {
      db->Rollback();
      return false;
    }
    q.BindAll(args);
    while (q.Next()) {
      ConvPage p;
      p.rowid = q.Value(0).toLongLong();
      int i = 1;
      for (int n = 1; n <= 30; ++n) {
        ConvLine& l = p.ln[size_t(n)];
        // This list has to keep the order of kConvFields, or values land in the wrong members.
        for (QVariant* v : {&l.code, &l.nm, &l.dos, &l.day, &l.yb, &l.sw, &l.bun}) *v = q.Value(i++);
      }
      pages.push_back(std::move(p));
    }
    if (q.Error().Failed()) {
      db->Rollback();
      return false;
    }
  }
  // the counts as they stood, for a month that cannot be committed
  std::vector<QString> before;
  for (int r = 1; r <= rules.MaxRows(); ++r) before.push_back(rules.GetText(r, Conv_ColCount));
  if (!pages.empty() && progress) progress(int(pages.size()), 0);
  int done = 0;
  const int last = rules.MaxRows();
  // Rules run top to bottom on each line, and their effects chain. With row 1 turning A into B and
  // row 2 turning B into C, a line with A ends as C and both rows count it; with the rows swapped
  // it ends as B. A line that cannot be written is passed over.
  for (ConvPage& page : pages) {
    for (int n = 1; n <= 30; ++n)
      for (int r = 1; r <= last; ++r)
        if (Conv_Rule_Match(rules, r, page, n)) Conv_Rule_Apply(rules, r, page, n, *db);
    if (progress) progress(int(pages.size()), ++done);
  }
  if (!db->Commit()) {
    db->Rollback();
    // The rollback undoes the lines of this month, so its counts go too; those of earlier months
    // stay.
    for (int r = 1; r <= int(before.size()); ++r) rules.SetText(r, Conv_ColCount, before[size_t(r - 1)]);
    return false;
  }
  return true;
}

}  // namespace

void Conv_Grid_Layout(Spread& rules) {
  Spread::Batch batch(&rules);
  rules.SetMaxCols(Conv_Cols);
  rules.SetMaxRows(1);
  for (int c = 1; c <= Conv_Cols; ++c) rules.SetText(0, c, QString::fromUtf8(kConvHeads[c - 1]));
  rules.SetRow(-1);
  rules.SetCol(Conv_ColCount);
  rules.SetCellType(CellType::Number);
  rules.SetTypeNumberDecPlaces(0);
  rules.SetLock(true);
  // 0 in column 12 leaves the sw value of a line unchanged; only 1 and 2 set it.
  rules.SetText(1, 12, QStringLiteral("0"));
  rules.SetColWidth(2, 16);
  rules.SetColWidth(8, 16);
  rules.SetColWidth(Conv_ColCondition, 14);
}

// The filled criteria must all hold. crit is indexed by grid column, so element 0 is unused.
bool Conv_Rule_Match(const Spread& rules, int r, const ConvPage& page, int n) {
  QString crit[7];
  bool any = false;
  for (int c = 1; c <= 6; ++c) {
    crit[c] = Conv_Crit(rules, r, c);
    any = any || !crit[c].isEmpty();
  }
  // A row without criteria matches nothing, even with a condition code; otherwise a blank row
  // would apply to whole pages.
  if (!any) return false;
  const ConvLine& l = page.ln[size_t(n)];
  if (!crit[1].isEmpty() && !Conv_TextIs(l.code, crit[1])) return false;
  if (!crit[2].isEmpty() && !Conv_TextIs(l.nm, crit[2])) return false;
  if (!crit[3].isEmpty() && !Conv_NumberIs(l.dos, crit[3])) return false;
  if (!crit[4].isEmpty() && !Conv_NumberIs(l.day, crit[4])) return false;
  if (!crit[5].isEmpty() && !Conv_TextIs(l.yb, crit[5])) return false;
  // Any text in column 6 asks for sw = 1; the text itself is not evaluated.
  if (!crit[6].isEmpty() && (l.sw.isNull() || l.sw.toInt() != 1)) return false;
  const QString cond = Conv_Crit(rules, r, Conv_ColCondition);
  if (cond.isEmpty()) return true;
  // The condition code may stand on any of the 30 lines, line n included, and is compared with the
  // codes as earlier rules left them.
  for (int k = 1; k <= 30; ++k)
    if (Conv_TextIs(page.ln[size_t(k)].code, cond)) return true;
  return false;
}

bool Conv_Rule_Apply(Spread& rules, int r, ConvPage& page, int n, Database& db) {
  // Works on a copy; the page takes it over only after the write has succeeded.
  ConvLine line = page.ln[size_t(n)];
  const QString newCode = Conv_Crit(rules, r, 7);
  const QString newName = Conv_Raw(rules, r, 8);
  if (!newCode.isEmpty()) {
    bool found = Tbl_Medi_Find(newCode, QString());
    // For "A100+" the master is asked for "A100+" and then "A100"; the line still stores the code
    // with its marker.
    if (!found && kConvMarkers.contains(newCode.right(1))) found = Tbl_Medi_Find(newCode.chopped(1), QString());
    line.code = newCode;
    // A typed name wins over the master's name; with neither, the line keeps its old one.
    if (!newName.isEmpty()) line.nm = Str_CutByte(newName, 26);
    else if (found && !Trim(Tbl_Lookup.Nmk5).isEmpty()) line.nm = Str_CutByte(Tbl_Lookup.Nmk5, 26);
    // The class follows the new code, so a code the master lacks gets 0 instead of the old code's
    // class.
    line.bun = found ? int(Tbl_Lookup.Br1) : 0;
  } else if (!newName.isEmpty()) {
    line.nm = newName;
  }
  const QString dos = Conv_Raw(rules, r, 9), day = Conv_Raw(rules, r, 10), yb = Conv_Raw(rules, r, 11);
  if (!dos.isEmpty()) line.dos = double(float(Val(dos)));
  if (!day.isEmpty()) line.day = double(float(Val(day)));
  if (!yb.isEmpty()) line.yb = yb;
  const double check = Val(Conv_Raw(rules, r, 12));
  if (check == 1) line.sw = 1;
  else if (check == 2) line.sw = 0;

  QVariantList values;
  // Checked before the savepoint opens, so a refusal leaves nothing to undo.
  if (!Conv_LineValues(line, n, &values)) return false;
  values << page.rowid;
  if (!db.Exec(QStringLiteral("savepoint conv_line"))) return false;
  DbError err;
  // The row id names one row, so any other number of changed rows counts as a failure.
  if (!db.Exec(Conv_LineUpdate(n), values, &err) || db.Changes() != 1) {
    db.Exec(QStringLiteral("rollback to conv_line"));
    // Rolling back to a savepoint leaves it open, so it still has to be released.
    db.Exec(QStringLiteral("release conv_line"));
    return false;
  }
  db.Exec(QStringLiteral("release conv_line"));
  page.ln[size_t(n)] = line;
  const QString count = Trim(rules.GetText(r, Conv_ColCount));
  // An empty count reads as 0, so the first hit gives 1.
  rules.SetText(r, Conv_ColCount, QString::number(qlonglong(Val(count)) + 1));
  return true;
}

// For 15 March to 10 May 2024, March gives 15 to 31, April 01 to 31 and May 01 to 10. Day 31
// serves short months too, as it is only an upper bound. The period's parts have to be zero-padded
// to equal yyyymm.
ConvDays Conv_Month_Days(const TblPeriod& period, const QString& yyyymm) {
  ConvDays d{QStringLiteral("01"), QStringLiteral("31")};
  if (yyyymm == period.FromYear + period.FromMonth) d.first = period.FromDay;
  if (yyyymm == period.ToYear + period.ToMonth) d.last = period.ToDay;
  return d;
}

// November 2023 to February 2024 gives 202311, 202312, 202401, 202402. Days are not compared: a
// start day after the end day in one month is no period error, it just selects no pages.
QStringList Conv_Months(const TblPeriod& period, bool* periodError) {
  const int y1 = int(Val(period.FromYear)), m1 = int(Val(period.FromMonth));
  const int y2 = int(Val(period.ToYear)), m2 = int(Val(period.ToMonth));
  if (periodError) *periodError = false;
  QStringList months;
  if (y2 < y1 || (y2 == y1 && m2 < m1)) {
    if (periodError) *periodError = true;
    return months;
  }
  for (int y = y1; y <= y2; ++y)
    for (int m = (y == y1 ? m1 : 1); m <= (y == y2 ? m2 : 12); ++m)
      months << QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
  return months;
}

ConvResult Slip_Convert(Spread& rules, const TblPeriod& period, const ConvFilter& filter,
                        const std::function<void(int, int)>& progress) {
  ConvResult result;
  // Cleared before the period is checked, so after a period error the counts are empty, not those
  // of the last run.
  for (int r = 1; r <= rules.MaxRows(); ++r) rules.SetText(r, Conv_ColCount, QString());
  bool periodError = false;
  const QStringList months = Conv_Months(period, &periodError);
  if (periodError) return result;
  result.ran = true;
  for (const QString& yyyymm : months) {
    const QString path = Tbl_DbChartPrefix + yyyymm.mid(2) + QStringLiteral(".mdb");
    // A month without a file is skipped and not reported as failed.
    if (!File_Exists(path)) continue;
    // A failed month does not stop the run, and months already committed stay converted.
    if (!Conv_Month(rules, yyyymm, Conv_Month_Days(period, yyyymm), filter, progress))
      result.failedMonths << yyyymm.mid(2);
  }
  return result;
}

}  // namespace qel
