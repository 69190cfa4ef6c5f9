// The usage-code conversion: rules typed into a grid (criteria in columns 1 to 6, new values in 7
// to 12, the count in 13, a condition code in 14) rewrite the order lines of the stored visits of a
// period. The conversion works in place in each month's chart database, one write transaction per
// month and a savepoint per line, so that visits saved meanwhile wait for the month instead of being
// overwritten, a line that cannot be written alone rolls back, and nothing is deleted or copied.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

namespace qel {

class Database;
class Spread;
struct TblPeriod;

inline constexpr int Conv_Cols = 14;
inline constexpr int Conv_ColCount = 13, Conv_ColCondition = 14;

// One order line of a page as stored: the seven fields, each as read (a null field fails a criterion).
struct ConvLine {
  QVariant code, nm, dos, day, yb, sw, bun;
};
// One order page (a row of slip) with its 30 lines (index 1 to 30; 0 unused).
struct ConvPage {
  qint64 rowid = 0;
  std::array<ConvLine, 31> ln;
};

// Headings and the first row of the rule grid (column 12 of row 1 "0").
void Conv_Grid_Layout(Spread& rules);

// Whether rule row r applies to line n of the page.
bool Conv_Rule_Match(const Spread& rules, int r, const ConvPage& page, int n);

// Rewrites line n of the page from rule row r inside the open write transaction of db (a savepoint
// of its own) and counts it in column 13. A line whose new values do not fit the chart's fields, or
// whose write fails, is rolled back alone and not counted; false then (the page keeps its values).
bool Conv_Rule_Apply(Spread& rules, int r, ConvPage& page, int n, Database& db);

// The first and last day (two digits) the period covers in month yyyymm.
struct ConvDays {
  QString first, last;
};
ConvDays Conv_Month_Days(const TblPeriod& period, const QString& yyyymm);

// The months (yyyymm) of the period in calendar order. periodError: the end year is before the
// start year, or the end month before the start month of one year.
QStringList Conv_Months(const TblPeriod& period, bool* periodError);

// The pages a run takes: the chart number ("" any) and the classifications gb1 to gb5 (-1 any).
struct ConvFilter {
  QString chartNo;
  std::array<int, 5> gb{-1, -1, -1, -1, -1};
};

// The outcome of a run: ran is false after a period error (nothing converted); the months (yymm)
// whose database could not be opened, locked or committed keep their former content.
struct ConvResult {
  bool ran = false;
  QStringList failedMonths;
};

// Applies the rules of the grid to every selected page of every month of the period (Tbl_Period).
// progress(max, value) follows the pages of a month.
ConvResult Slip_Convert(Spread& rules, const TblPeriod& period, const ConvFilter& filter,
                        const std::function<void(int max, int value)>& progress = {});

}  // namespace qel
