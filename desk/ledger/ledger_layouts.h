// The installed grid layouts of the payment ledger window: listsp0.ss2 (waiting list), listsp2.ss2
// (reservations) and listsp3.ss2 (name index and its search beside the reservations) in
// c:\qel\ss_tab, as designed here; the window falls back to these designs when a file is missing.
#pragma once
#include <QString>

class QPushButton;

namespace qel {

class Spread;
class SpreadView;

void ListSp0_Design(Spread& grid);  // 11 columns, data from row 1, row selection
void ListSp2_Design(Spread& grid);  // 9 columns, key column 9 hidden, single selection
void ListSp3_Design(Spread& grid);  // 7 columns, row selection

// The layout file of n (0, 2, 3): "c:\qel\ss_tab\listsp<n>.ss2".
QString ListSp_Path(int n);
// Writes the three layout files where they are missing (the demo clinic's installation). False
// when one could not be written.
bool Ledger_LayoutFiles();

// The width, in the grid's characters, of a column of `view` that shows `text` whole at the view's
// font (the desk's grids size their date and label columns by the font they are shown in).
double Layout_CharsFor(const SpreadView& view, const QString& text);
// The pixels a column of `view` needs to show `text` whole: the text at the view's font, the item's
// margins on both sides and the grid line.
int Layout_CellPixels(const SpreadView& view, const QString& text);
// The width in pixels a push button needs to show its caption whole at its font and style.
int Layout_ButtonWidth(const QPushButton& button);

}  // namespace qel
