// How the chart's entry grids behave as the cursor moves (which columns typing replaces, the input
// method for code columns, the order grid's enlarged size below row 12) and the touch keypad chtnum
// that types into the order grid.
#pragma once
#include <QString>
#include <functional>

namespace qel {

class Spread;

struct GridFocusHooks {
  // Asks the input method of grid index to convert to Latin letters.
  std::function<void(int index)> Ime_Alphanumeric;
  // Places the order grid (twips).
  std::function<void(int top, int height)> OrderGrid_Place;
  // The order grid's normal place (OrderGrid_Top, OrderGrid_Height).
  int normalTop = 0, normalHeight = 0;
};

// The LeaveCell of ChtSp(index) towards (newCol, newRow).
void ChtSp_LeaveCellRule(int index, Spread& grid, int newCol, int newRow, const GridFocusHooks& hooks);

struct KeypadHooks {
  std::function<void()> Hide;   // "감추기": the waiting list back to its place, the keypad hidden
  std::function<void()> Enter;  // Enter typed on the order grid
  std::function<void()> Focus;  // the order grid takes the focus
};

// A keypad button pressed: acts on the order grid's active cell when it lies in columns 1 to 5 from
// row 2 on; false (nothing done) otherwise.
bool Keypad_Press(Spread& order, const QString& caption, const KeypadHooks& hooks);

}  // namespace qel
