// The chart window's colour set ChtColor_Set: each slot names a cell of the palette grid vaSpread1
// ("<column>,<row>", one digit each) whose back colour colours one part of the window. Reading a
// slot, applying the whole set to the window's parts, and storing a choice (a slot in the
// workstation's settings file, or the 14 fee-class colours of "c:\qel\Color_y.ini").
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "platform/ui/vb_color.h"

namespace qel {

class Spread;

struct PaletteCell {
  int col = 0;
  int row = 0;
};

// The palette cell an entry names: the digit of its first character is the column, that of its
// third the row (0 for a missing or non-digit character, so an empty slot names the corner (0, 0)).
PaletteCell ChtColor_Cell(const QString& entry);
// The entry of a palette cell as the save stores it: column, ",", row.
QString ChtColor_Entry(int col, int row);
// The text colour that goes with a back colour when setting 205 is "YES": &HFFFFFF minus it.
VbColor ChtColor_Inverse(VbColor back);

// The parts the set colours. Grids left null and unset hooks are passed over.
struct ChartColorParts {
  std::array<Spread*, 11> ChtSp{};  // ChtSp(0) to ChtSp(10)
  Spread* chtmonth = nullptr;
  Spread* ChtDeGi = nullptr;
  // The calendar SSMonth1 (slot 24): back colour, and the text colour when inverse text is on.
  std::function<void(VbColor back, std::optional<VbColor> fore)> calendar;
  // Panel buttons ChtPan(first) to ChtPan(last) (slots 27 to 30).
  std::function<void(int first, int last, VbColor back, std::optional<VbColor> fore)> panels;
};

// Applies every non-empty slot in the order 1 to 10, 11 to 21, 0, 11, 22 to 30; an empty slot
// leaves its part as it is.
void ChtColor_Apply(const QStringList& colorSet, const Spread& palette, ChartColorParts& parts);

// Stores slot's entry as setup code slot + 501 of "c:\qel\setup.mdb" and puts it into the set.
// False (set unchanged) when the settings file cannot be written.
bool ChtColor_SaveSlot(QStringList& colorSet, int slot, const QString& entry);
// Writes "c:\qel\Color_y.ini" anew from the text colours of rows 1 to 14 of the class list (column
// 1), then reads it back into Color_Tab. False when the file cannot be written.
bool ChtColor_SaveFee(const Spread& classList);

// The palette of the window's design when no layout file gives one: columns and rows 1 to 9.
void ChtColor_DesignPalette(Spread& palette);

}  // namespace qel
