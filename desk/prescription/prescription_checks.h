// The checks the chart runs over its grids before it saves a visit. Each returns a problem text
// (empty: none) and leaves the grid cursor on the cell of the problem; neither writes anything.
#pragma once
#include <QString>
#include <functional>

namespace qel {

class Spread;
struct UsageLists;

// What the checks read of the chart window.
struct ChartSaveView {
  Spread* Orders = nullptr;   // ChtSp(3)
  Spread* Dis = nullptr;      // ChtSp(2)
  QString KindText;           // ChtComBo(1): consultation kind, e.g. "02.초진심야"
  int VisitKind = 0;          // ChtComBo(0) list index
  int SpecialCase = 0;        // ChtComBo(2) number
  QString VisitDate;          // ChtMask(1), yyyymmdd (separators ignored)
  const UsageLists* Lists = nullptr;  // the usage dialog's lists (times per day)
  std::function<void()> FocusDis;     // puts the focus into the diagnosis grid
  int Br4Col = 34;                    // the order grid's column of br4
};

// Late-night kind against the registration time and consultation hours, doses, days, deleted
// drugs and fees, material prices, meal codes. A text ending in "?" is a question for the caller.
// outFlag: set when a row's claim code is O9991.
QString Ps_CheckSurcharge(const ChartSaveView& v, bool& outFlag);

// Diagnosis present (setting 426), dose, days, usage and the largest single dose (setting 364).
// "skip2": the user declined to save without a diagnosis.
QString Ps_CheckOrders(const ChartSaveView& v, int kind);

// The meal-code message for a claim code and special case.
QString Meal_CodeMessage(const QString& code, int specialCase);

}  // namespace qel
