// The vaccination orders of the vaccination windows entered into, and taken out of, the chart
// window's order grid ChtSp(3) from outside it. Saving stays with the chart window.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace qel {

class Spread;

// True once a vaccination window or the registry window has put vaccination codes on the clipboard
// for the chart (Vac_OrderFlag); the visit save reads it with setting 165, the chart clears it for
// the next patient.
inline bool Vac_OrderFlag = false;

// The chart window as these operations reach it: its order grid and the grid's key handler.
class OrderGridWindow {
 public:
  virtual ~OrderGridWindow() = default;
  // ChtSp(3); nullptr when the window has no order grid (then both operations do nothing).
  virtual Spread* OrderGrid() = 0;
  // ChtSp_KeyDown(index, key code, shift): with index 3 and Enter it resolves the code typed in
  // column 1 of the active row, filling the line or emptying the code cell when it refuses it.
  virtual void ChtSp_KeyDown(int index, int& keyCode, int shift) = 0;
  // Puts the focus into the order grid; a window that cannot take it ignores the call.
  virtual void OrderGrid_SetFocus() {}
};

// The chart window behind a calling window, as the registry window enters and removes its orders;
// the chart program installs it, unset (the reception) there is none. nullptr for another window.
inline std::function<std::unique_ptr<OrderGridWindow>(QWidget* window)> OrderGrid_For;

// What a paste did with the codes handed over: a caller that must not lose a code (the registry's
// answers) tells the user the codes it could not enter and why.
struct VacPasteResult {
  QStringList entered;  // put on new lines and accepted by the grid's handler
  QStringList present;  // already ordered: left as they were
  QStringList missed;   // not on the grid after the paste
  QString why;          // in Korean, the reasons the missed codes were not entered ("" when none)
  bool Entered() const { return missed.isEmpty(); }
};

// Enters the "^"-joined codes of the clipboard, one a free row, each followed by Enter, and marks
// each line in column 5 with "VAC" and its share of Sel_Etc; the last mark ends "Y" when flag is
// 1, "N" otherwise. Nothing happens unless the clipboard, Sel_Etc and Sel_Code hold something, or
// when chartDate (yyyymmdd) is given and the grid shows another date.
VacPasteResult ChtSp_PasteVac(OrderGridWindow* window, const QString& chartDate, const QString& flag);
// The same with the codes given instead of the clipboard's text.
VacPasteResult ChtSp_PasteVacText(OrderGridWindow* window, const QString& chartDate, const QString& flag,
                                  const QString& clipboardText);

// What a removal did: a caller that must not leave a deleted vaccination billed (the registry's
// deletions) tells the user the code to take off by hand and why.
struct VacRemoveResult {
  bool removed = false;  // its line was cleared
  bool absent = false;   // the grid of the date holds no line with the code: nothing to remove
  QString why;           // in Korean, why a code that may be on the chart was not removed ("" otherwise)
  bool Done() const { return removed || absent; }
};

// Clears the first order line whose code equals code (case and surrounding blanks ignored), under
// the same date rule.
VacRemoveResult ChtSp_RemoveCode(OrderGridWindow* window, const QString& chartDate, const QString& code);

}  // namespace qel
