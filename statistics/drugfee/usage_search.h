// The usage search of the drug and fee window: every order line of the visits of a period, read from
// the monthly chart databases (shared, read only), kept when its code is in the search list and it
// passes the tab's filters, set prescriptions expanded, doses converted by the fee master's unit
// rule; one row of the day-by-day grid per kept line.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace qel {

class Spread;

inline constexpr int UsageDay_Cols = 14;

// What the search takes from the usage tab.
struct UsageInput {
  QString fromDate, toDate;  // yyyymmdd
  int dept = -1, room = -1;  // gb4 / gb5; -1 any
  int insurance = 0;         // position in the insurance kinds ("All" 0, "00.구분없음" 1, "01.일반" 2 ...)
  float dos = 0;             // TextDos; above 0: lines of exactly this dose
  bool selectOnly = false;   // chkSelect "선택만 검색"
  bool v = true, plus = true, minus = true, star = true;  // Check3(0) to Check3(3)
  bool inHouse = true, outside = true;                    // Check4(0), Check4(1)
  QStringList entries;       // the search list: the code in the first eight characters
};

// A null or blank value gives one blank, any other its trimmed text.
QString Chknull(const QVariant& value);

// The dose converted by the unit text of a fee (">=N", ">N", "=N"); unchanged for another text or for
// a number of 0 or less (or none).
float Unit_Dose(const QString& unit, float dose);

// Headings and mark columns of the day-by-day grid; no rows.
void UsageDay_Layout(Spread& grid);

// Appends the rows of the search to the grid. caption(text) shows the month being read ("" at the end
// for the kept caption); progress(max, value) follows the pages of a month and lets the window work.
void Usage_Search(Spread& grid, const UsageInput& in, const std::function<void(const QString& month)>& caption = {},
                  const std::function<void(int max, int value)>& progress = {});

}  // namespace qel
