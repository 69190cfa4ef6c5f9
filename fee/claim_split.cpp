/*
 * Divides and filters claim-list rows by what the charts hold for their visit days. Each pass
 * reads the list from top to bottom and appends copies of a row to a scratch grid: one for a row
 * that stays, several for a row that is divided, none for a row that goes. The scratch grid then
 * replaces the list, so row order is kept and the list does not change while it is read. It is
 * left empty afterwards, ready for the next pass.
 */
#include "fee/claim_split.h"

#include <QDate>
#include <QHash>
#include <memory>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_list.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {
namespace {

QString Category_Code(const Spread& list, int row) { return Left(Trim(list.GetText(row, AskCol::Category)), 2); }

// The scratch grid needs as many columns as the list, since Tmp_Append copies up to the list's
// last column.
void Tmp_Start(const Spread& list, Spread& tmp) {
  tmp.SetMaxRows(0);
  tmp.SetMaxCols(list.MaxCols());
}

// Appends a copy of the list row to the scratch grid; returns its row there.
int Tmp_Append(const Spread& list, int row, Spread& tmp) {
  const int r = tmp.MaxRows() + 1;
  tmp.SetMaxRows(r);
  for (int c = 1; c <= list.MaxCols(); ++c) {
    const QString t = list.GetText(row, c);
    if (!t.isEmpty()) tmp.SetText(r, c, t);
  }
  return r;
}

void List_FromTmp(Spread& list, Spread& tmp) {
  // Going through 0 rows clears the old cells. Without it a cell that is empty in tmp, and so not
  // copied, would keep the text that stood there before.
  list.SetMaxRows(0);
  list.SetMaxRows(tmp.MaxRows());
  for (int r = 1; r <= tmp.MaxRows(); ++r)
    for (int c = 1; c <= list.MaxCols(); ++c) {
      const QString t = tmp.GetText(r, c);
      if (!t.isEmpty()) list.SetText(r, c, t);
    }
  tmp.SetMaxRows(0);
}

QString Chart_Path(const QString& yymm) { return Setting_ChartDb() + yymm + QStringLiteral(".mdb"); }

// The months yyyymm from the start's to the end's.
QStringList Months_Between(const QString& start, const QString& end) {
  // For example, 20071215 to 20080203 gives 200712, 200801 and 200802. An end before the start
  // gives an empty list.
  QStringList out;
  int y = Left(start, 4).toInt(), m = Mid(start, 5, 2).toInt();
  const int ey = Left(end, 4).toInt(), em = Mid(end, 5, 2).toInt();
  if (y <= 0 || m < 1 || m > 12) return out;
  // The bound of 1200 months ends the loop when the end date holds a far-off year.
  while ((y < ey || (y == ey && m <= em)) && out.size() < 1200) {
    out << QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return out;
}

// Goes through a real date, so month ends come out right: 20080229 plus 1 is 20080301.
QString Day_Shift(const QString& ymd, int days) { return Date_ToYmd(Ymd_ToDate(ymd).addDays(days)); }

}  // namespace

// For kind 9 a row of category 32 or 33 can become two, one for each group of gb2 values. Other
// rows, and all rows when the chart cannot be opened, are copied as they are.
void AskList_VisitDates17(Spread& list, Spread& tmp, int16_t kind) {
  Tmp_Start(list, tmp);
  std::unique_ptr<Database> chart = Database::Open(Chart_Path(Ask_PeriodYymm), Database::ReadOnly);
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString cat = Category_Code(list, r);
    if (kind != 9 || !(cat == QLatin1String("32") || cat == QLatin1String("33")) || !chart) {
      Tmp_Append(list, r, tmp);
      continue;
    }
    QStringList pieces;
    Text_Divide(list.GetText(r, AskCol::Days), QStringLiteral(","), pieces);
    QVariantList args{Trim(list.GetText(r, AskCol::ChartNo))};
    QStringList marks;
    for (const QString& p : pieces)
      if (Val(p) > 0) {
        // Days holds two-digit days here, so Ask_PeriodMonth is put in front to make a full date.
        // The chart number is already first in args, matching the order of the question marks.
        args << Ask_PeriodMonth + Trim(p);
        marks << QStringLiteral("?");
      }
    if (marks.isEmpty()) continue;
    // Only the first page of a visit carries its consultation kind.
    const QString base = QStringLiteral("select ymd from slip where [no] = '01' and code = ? and ymd in (") +
                         marks.join(',') + QStringLiteral(") and ");
    // The two conditions share the visits between them. Days 03,07,12 with gb2 17 on the 07 give
    // one row 03,12 with count 2 and one row 07 with count 1; a condition that finds no day adds
    // no row.
    for (const char* kinds : {"gb2 <> 17 and gb2 <> 18", "(gb2 = 17 or gb2 = 18)"}) {
      Query q(*chart, base + QString::fromLatin1(kinds) + QStringLiteral(" order by ymd"));
      if (!q.Ok()) continue;
      q.BindAll(args);
      QStringList days;
      while (q.Next()) days << Right(Trim(q.Value(0).toString()), 2);
      if (days.isEmpty()) continue;
      const int t = Tmp_Append(list, r, tmp);
      tmp.SetText(t, AskCol::Days, days.join(','));
      tmp.SetText(t, AskCol::Count, QString::number(days.size()));
    }
  }
  List_FromTmp(list, tmp);
}

// Only categories 30 and 31 are looked up in the charts, over all months of the row's period; a
// row of another category counts as not day ward.
void AskList_VisitDates(Spread& list, Spread& tmp, int16_t kind) {
  Tmp_Start(list, tmp);
  std::unique_ptr<Database> medi = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  std::unique_ptr<Query> ycode;
  if (medi) ycode = std::make_unique<Query>(*medi, QStringLiteral("select ycode5 from medi where upper(rtrim(code)) = ?"));
  QHash<QString, bool> dayWardCode;
  auto isDayWardCode = [&](const QString& code) {
    const QString key = code.toUpper();
    // Answers are kept per code, negative ones too, so a code that comes back on many pages costs
    // one query.
    auto it = dayWardCode.find(key);
    if (it != dayWardCode.end()) return *it;
    bool yes = false;
    if (ycode && ycode->Ok()) {
      ycode->Reset();
      ycode->Bind(1, key);
      if (ycode->Next()) yes = Trim(ycode->Value(0).toString()).toUpper().startsWith(QLatin1String("AF"));
    }
    dayWardCode.insert(key, yes);
    return yes;
  };
  QString cols;
  // Builds code1, bun1, code2, bun2 and so on, which puts code n, counted from 0, at column 2n and
  // its bun at 2n + 1.
  for (int n = 1; n <= 30; ++n) cols += QStringLiteral("%1code%2, bun%2").arg(n == 1 ? "" : ", ").arg(n);

  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString cat = Category_Code(list, r);
    bool dayWard = false;
    if (cat == QLatin1String("30") || cat == QLatin1String("31")) {
      const QString chartNo = Trim(list.GetText(r, AskCol::ChartNo));
      const QString from = Trim(list.GetText(r, AskCol::PeriodFrom)), to = Trim(list.GetText(r, AskCol::PeriodTo));
      for (const QString& month : Months_Between(from, to)) {
        if (dayWard) break;
        // The chart files are named by yymm, so 200712 becomes 0712. A month without a file is
        // passed over.
        const QString path = Chart_Path(Mid(month, 3, 4));
        if (!File_Exists(path)) continue;
        std::unique_ptr<Database> chart = Database::Open(path, Database::ReadOnly);
        if (!chart) continue;
        Query q(*chart, QStringLiteral("select ") + cols +
                            QStringLiteral(" from slip where code = ? and ymd >= ? and ymd <= ? order by ymd"));
        if (!q.Ok()) continue;
        q.BindAll({chartNo, from, to});
        while (!dayWard && q.Next()) {
          for (int n = 0; n < 30; ++n) {
            const QString code = Trim(q.Value(2 * n).toString());
            if (code.isEmpty()) break;
            // bun is tested first, which spares the code lookup for other entries.
            if (q.Value(2 * n + 1).toInt() == 5 && isDayWardCode(code)) {
              dayWard = true;
              break;
            }
          }
        }
      }
    }
    // Kind 10 keeps the rows with a day-ward code, other kinds keep those without one.
    if ((kind == 10) == dayWard) Tmp_Append(list, r, tmp);
  }
  List_FromTmp(list, tmp);
}

// With a period of 20080401 to 20080430 and leave on the 10th, 11th and 20th, the segments are 01
// to 09 kind 0, 10 to 11 kind 1, 12 to 19 kind 0, 20 kind 1 and 21 to 30 kind 0. Without leave
// days the result is empty, and the caller keeps the row whole.
QStringList Leave_Segments(const QString& start, const QString& end, const QStringList& leaveDays) {
  QStringList out;
  if (leaveDays.isEmpty()) return out;
  // Runs of consecutive leave days.
  std::vector<std::pair<QString, QString>> runs;
  for (const QString& d : leaveDays) {
    // The day after the last run extends it and a later day starts a new run; a repeated or
    // earlier day is dropped. The days must therefore come in ascending order.
    if (!runs.empty() && Day_Shift(runs.back().second, 1) == d) runs.back().second = d;
    else if (runs.empty() || d > runs.back().second) runs.push_back({d, d});
  }
  auto seg = [&](const QString& a, const QString& b, int kind) { out << a + "/" + b + "-" + QString::number(kind); };
  if (runs.front().first > start) seg(start, Day_Shift(runs.front().first, -1), 0);
  for (size_t i = 0; i < runs.size(); ++i) {
    seg(runs[i].first, runs[i].second, 1);
    // Adjoining days have been merged into one run, so at least one day lies between two runs and
    // this segment is never empty.
    if (i + 1 < runs.size()) seg(Day_Shift(runs[i].second, 1), Day_Shift(runs[i + 1].first, -1), 0);
  }
  const QString after = Day_Shift(runs.back().second, 1);
  if (!after.isEmpty() && after <= end) seg(after, end, 0);
  return out;
}

void AskList_VisitDates22(Spread& list, Spread& tmp) {
  Tmp_Start(list, tmp);
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString cat = Category_Code(list, r);
    // A row with one visit or none cannot be divided, so it is copied without opening a chart.
    if (!(cat == QLatin1String("30") || cat == QLatin1String("31")) || Val(list.GetText(r, AskCol::Count)) <= 1) {
      Tmp_Append(list, r, tmp);
      continue;
    }
    const QString chartNo = Trim(list.GetText(r, AskCol::ChartNo));
    const QString from = Trim(list.GetText(r, AskCol::PeriodFrom)), to = Trim(list.GetText(r, AskCol::PeriodTo));
    QStringList leave;
    // Months run forward and each query is sorted by date, which gives Leave_Segments the
    // ascending days it needs.
    for (const QString& month : Months_Between(from, to)) {
      const QString path = Chart_Path(Mid(month, 3, 4));
      if (!File_Exists(path)) continue;
      std::unique_ptr<Database> chart = Database::Open(path, Database::ReadOnly);
      if (!chart) continue;
      // One leave day per visit, whatever its number of pages.
      Query q(*chart, QStringLiteral(
                          "select distinct ymd from slip where code = ? and gb3 = 22 and ymd >= ? and ymd <= ? order by ymd"));
      if (!q.Ok()) continue;
      q.BindAll({chartNo, from, to});
      while (q.Next()) {
        const QString d = Trim(q.Value(0).toString());
        if (d.size() == 8) leave << d;
      }
    }
    const QStringList segments = Leave_Segments(from, to, leave);
    if (segments.isEmpty()) {
      Tmp_Append(list, r, tmp);
      continue;
    }
    const QString days = list.GetText(r, AskCol::Days);
    for (const QString& s : segments) {
      // Cuts the segment by position: 8 characters of start, a slash, 8 of end, a hyphen and the
      // kind. A change to the format in Leave_Segments has to be made here too.
      const QString a = Left(s, 8), b = Mid(s, 10, 8), leaveKind = Right(s, 1);
      QStringList inside;
      // Days holds full 8-digit dates here, each followed by one separator except the last, so the
      // dates start at places 1, 10, 19 and so on, counted from 1.
      for (int i = 0; i * 9 < days.size(); ++i) {
        const QString d = Mid(days, i * 9 + 1, 8);
        if (d >= a && d <= b) inside << d;
      }
      const int t = Tmp_Append(list, r, tmp);
      tmp.SetText(t, AskCol::PeriodFrom, a);
      tmp.SetText(t, AskCol::PeriodTo, b);
      tmp.SetText(t, AskCol::LeaveKind, leaveKind);
      tmp.SetText(t, AskCol::Days, inside.join(','));
      // Both counts take the listed days inside the segment, not its calendar length: 20080401 to
      // 20080409 with 8 listed days gets 8.
      tmp.SetText(t, AskCol::Count, QString::number(inside.size()));
      tmp.SetText(t, AskCol::PeriodDays, QString::number(inside.size()));
    }
  }
  List_FromTmp(list, tmp);
}

}  // namespace qel
