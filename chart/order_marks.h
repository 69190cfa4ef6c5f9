// The hand-set marks of the entry grids: the night or holiday mark of the visit title (the mark
// panel SSPanel2), the side or site mark of a diagnosis (the side panel's List1) and the clearing
// of the order lines' usage (menu mnu_J3). None of them recalculates the fees.
#pragma once
#include <QString>

namespace qel {

class Spread;

// The visit title after the mark panel's apply: entry 0 the date alone, 1 the night mark with the
// time, 2 the holiday mark; any other entry (none chosen) leaves the title as it is. entryText is
// the text of the chosen entry.
QString Title_Marked(const QString& title, int comboIndex, const QString& entryText, const QString& time);
// The title without its mark (its first 10 characters, the date).
QString Title_Unmarked(const QString& title);

// Applies entry `entry` (text entryText) of the side panel's list to diagnosis row `row`: 1 right
// ("+", "(우측)"), 2 left ("-", "(좌측)"), 3 both sides ("*", "(양측)"), any other entry its text
// before the name and no marker (the empty entry removes the mark).
void Dis_SideMark(Spread& dis, int row, int entry, const QString& entryText);

// Empties the usage of the order lines: 0 every row, 1 internal drugs, 2 external drugs.
void Usage_Clear(Spread& order, int index);

}  // namespace qel
