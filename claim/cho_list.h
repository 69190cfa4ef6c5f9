// The claim window's list grids: clearing, moving the selected rows into the statement grid without
// doubles, renumbering by serial group, the single start and end marks of the printing list and the
// name search.
#pragma once
#include <QString>

namespace qel {

class ClaimListHost;
class Spread;

// Gives every column whose heading the layout file left empty its own name (the check columns 1 and
// 2 of the printing list "시작" and "끝"); headings the layout file gives stay. A shown column
// narrower than its heading is widened to show it whole.
void ChoList_Headings(Spread& grid);

// Empties every cell from row 1, column 1 on; the row count and the row headers stay.
void ChoList_Clear(Spread& grid);
// A row is selected when it lies in the selected block (a block to row -1 runs to the last row);
// without a block the active row is the selection.
bool ChoList_IsSelected(const Spread& grid, int row);
// Appends the selected rows of list `from` whose category (column 3) is not empty to list `to`,
// except rows whose category, chart number, co-payment type and visit days the target holds already;
// column 44 keeps the source's row header as five digits. Progress goes to the window's caption.
void ChoList_MoveSel(ClaimListHost& win, int from, int to);
// Sorts the rows by the last column (the serial group key) and numbers the row headers from 1 within
// each group (the first two characters of the key).
void ChoList_Renumber(Spread& grid);
// A tick in column 1 or 2 of the printing list clears that column's other ticks.
void ChoList_MarkOnly(Spread& grid, int col, int row);
// The row whose column 5 equals the name (both trimmed): searched from the row after `after` to the
// end, then from row 1 to `after`; 0 without a hit.
int ChoList_FindName(const Spread& grid, const QString& name, int after);

}  // namespace qel
