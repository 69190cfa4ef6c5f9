/*
 * Links the month grid, the visit list and the past chart's data-set switch through cell formats
 * and shared globals. Marking writes a colour and a year text into the grid, and the click lookup
 * reads exactly those two back, so clicks give a month only after a marking. The month in work
 * goes to Cht_Yymm. The data-set switch passes its choice to the caller's callbacks only through
 * Setup_Ary(30) and Setup_Ary(28), so both must be set before a callback runs.
 */
#include "chart/visit_history.h"

#include "chart/open_patient.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"

namespace qel {

void ChtMonth_Mark(Spread& chtmonth, const Spread& visits, const QString& yyyymmdd) {
  Spread::Batch batch(&chtmonth);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 13; ++c) {
      chtmonth.SetRow(r);
      chtmonth.SetCol(c);
      chtmonth.SetForeColor(vbButtonShadow);
      chtmonth.SetFontBold(false);
    }
  chtmonth.SetText(1, 13, QString());
  chtmonth.SetText(2, 13, QString());
  const int year = Trim(yyyymmdd).left(4).toInt();
  for (int r = 1; r <= visits.MaxRows(); ++r) {
    const QString d = Trim(visits.GetText(r, 1));
    if (d.size() != 10) break;
    const int y = d.left(4).toInt();
    // For 20240315 a 2024 visit goes to row 2 and a 2023 visit to row 1; other years give 0 and
    // are skipped.
    const int row = y == year ? 2 : (y == year - 1 ? 1 : 0);
    const int month = d.mid(5, 2).toInt();
    if (!row || month < 1 || month > 12) continue;
    chtmonth.SetRow(row);
    chtmonth.SetCol(month);
    chtmonth.SetForeColor(kMonthMarked);
    chtmonth.SetFontBold(true);
    // The year is written only together with a mark, so a row without visits keeps an empty column
    // 13.
    chtmonth.SetText(row, 13, d.left(4));
  }
}

void VisitMonth_Pick(const Spread& visits, const QString& yyyymmdd) {
  const QString month = Trim(yyyymmdd).left(6);
  Cht_Yymm = month;
  for (int r = 1; r <= visits.MaxRows(); ++r) {
    const QString d = Trim(visits.GetText(r, 1));
    if (d.size() != 10) continue;
    Cht_Yymm = d.left(4) + d.mid(5, 2);
    // Without a match the loop runs out and Cht_Yymm keeps the month of the last dated row.
    if (Cht_Yymm == month) return;
  }
}

QString ChtMonth_Clicked(const Spread& chtmonth, int col, int row) {
  if (row < 1 || row > 2 || col < 1 || col > 12) return {};
  if (chtmonth.Format(row, col).foreColor != kMonthMarked) return {};
  // Cell text "3" becomes "03", and with "2024" in column 13 the result is "202403".
  const QString month = Right(QStringLiteral("00") + Trim(chtmonth.GetText(row, col)), 2);
  const QString ym = Trim(chtmonth.GetText(row, 13)) + month;
  return ym.size() == 6 ? ym : QString();
}

void DataSet_PastChart(const QString& doctorItem, const std::function<void()>& load,
                       const std::function<void()>& history) {
  const int at = doctorItem.indexOf(QLatin1Char('~'));
  const int set = at < 0 ? 0 : int(Val(Trim(doctorItem.mid(at + 1))));
  if (!Setup_Yes(Setup_Ary(17)) || Dr_Count <= 1 || set < 1 || set > 10) {  // 타진료과 챠트보기
    load();
    return;
  }
  const bool ownList = Trim(Dr_ListDb(set)) == Trim(Dr_ListDb(1));
  Setup_Ary(30) = Dr_ChartDb(set);
  Setup_Ary(28) = Dr_ListDb(set);
  if (!ownList) history();
  load();
  // The settings go back before the second history call, so that it reads data set 1's list; load
  // is not repeated, and the past chart stays as loaded from the chosen set.
  Setup_Ary(30) = Dr_ChartDb(1);
  Setup_Ary(28) = Dr_ListDb(1);
  if (!ownList) history();
}

}  // namespace qel
