// The drug and fee window's prints: the grid of the current tab between its "시작" and "끝" marks, with
// a title line, the page number below and the tab's margins, on the statistics printer.
#pragma once

namespace qel {

class FrmTbl2;
class Spread;

// The first and last row a print takes: the first row marked (value 1) in each mark column, else the
// first and the last row.
struct PrintRows {
  int first = 1, last = 0;
};
PrintRows Print_MarkedRows(const Spread& grid, int startCol, int endCol);

// Prints kind 1 (fee list), 2 with sub-kind 1 to 3 (usage grids), 3 (stock), 4 (registered items,
// each checked grid a job of its own), 5 (the DUR tab's grid of its inner tab). An empty grid prints
// nothing and asks nothing. The statistics printer is chosen for the request and given back after it;
// a printer that refuses a job is named in a message.
void Tbl2_Grid_Print(FrmTbl2& w, int kind, int subKind);

}  // namespace qel
