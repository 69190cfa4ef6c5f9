// The visit and payment history panel beside the past chart, shared by the chart, reception and
// old-slip windows: the month grid chtmonth marking the months with visits of a year and the year
// before, the month in work picked from the visit list, and the chart's data-set switch. The visit
// list itself and the family list are filled by VisitPay_History_Load and Family_List_Load
// (reception/side_records), which the reception window calls too.
#pragma once
#include <QString>
#include <functional>

namespace qel {

class Spread;

// Month cells with visits: dark red (RGB 128, 0, 0) and bold; only they answer a click.
inline constexpr uint32_t kMonthMarked = 128;

// Marks chtmonth (row 2 the year of yyyymmdd, row 1 the year before; column 13 the year) from the
// visit list, read from row 1 to the first row without a yyyy-mm-dd date.
void ChtMonth_Mark(Spread& chtmonth, const Spread& visits, const QString& yyyymmdd);
// Sets Cht_Yymm: the date's month when the visit list holds a visit in it, else the month of the
// last listed visit, else the date's month.
void VisitMonth_Pick(const Spread& visits, const QString& yyyymmdd);
// The month (yyyymm) of a marked cell of chtmonth; empty for any other cell.
QString ChtMonth_Clicked(const Spread& chtmonth, int col, int row);

// The chart's data-set switch: with setting 17 "YES", several data sets and the number after "~" of
// the doctor item between 1 and 10, the past chart is loaded from that data set's chart files
// (settings 30 and 28 set to its paths meanwhile; the visit list loaded from its list when that
// differs, then loaded back); otherwise from the own files. load runs the past chart; history loads
// the visit list. Settings 30 and 28 end on data set 1's paths.
void DataSet_PastChart(const QString& doctorItem, const std::function<void()>& load,
                       const std::function<void()>& history);

}  // namespace qel
