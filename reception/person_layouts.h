// The designed layouts of the reception window's grids: what each grid holds before a layout file
// (the template under "c:\qel\ss_tab" or the user's saved file) replaces it.
#pragma once

namespace qel {

class Spread;

// PersonSpread(index), index 0 to 6: insurance rows, family, basic exams, eye exams, visits and
// payments, waiting list, desk waiting list.
void PersonSpread_Design(int index, Spread& grid);
// The command bar: one row, button cells in columns 4 to 13 ("접수Ins" ... "종료Esc").
void ChtComSpread_Design(Spread& grid);
// The record-sheet print positions: rows of x (column 2) and y (column 3).
void SpChtPrintSet_Design(Spread& grid);
// The past-chart list and the month grid of the past-chart panel.
void PastChart_Design(Spread& chtSp10, Spread& chtmonth);

}  // namespace qel
