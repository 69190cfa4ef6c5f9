// The statistics windows' grid routines beyond core's (Tbl_CellPut is Sp_SetText, Tbl_CellText
// Sp_GetText, Tbl_BlockClear Sp_ClearBlock): sorting a block and adding rows or columns into a total.
// They keep no state; each leaves the grid's cursor on the cell it last worked on.
#pragma once
#include <QString>
#include <cstdint>
#include <utility>

namespace qel {

class Spread;

// A cell text as the totals read it: formatted as a whole number ("1,234" is 1234, "12.5" is 13), then
// read by Val; a blank cell, or one whose text is no number, reads as its leading number or 0.
double Tbl_CellNumber(const QString& text);

// Sorts rows row..row2 of columns col..col2 by the key column (order 1 ascending, 2 descending);
// rows and columns outside the block stay. Note the order of the arguments: rows before columns.
void Tbl_SpSort(Spread& grid, int32_t keyCol, int16_t order, int32_t row, int32_t row2, int32_t col, int32_t col2);

// For each column of the block adds the cells of rows row..row2 to the cell of totalRow, starting from
// what that cell holds; the sum is written as a plain number text.
void Tbl_SpColSum(Spread& grid, int16_t row, int16_t col, int16_t row2, int16_t col2, int16_t totalRow);
// The same for each row of the block into the cell of totalCol.
void Tbl_SpRowSum(Spread& grid, int16_t row, int16_t col, int16_t row2, int16_t col2, int16_t totalCol);

// The rows a list print takes: the first row marked (value 1) in the start column, else row 1, and the
// first row marked in the end column, else the last row; the caller decides about a reversed pair.
std::pair<int, int> Tbl_MarkedRows(const Spread& grid, int startCol, int endCol);

// A mark cell (a check column that holds one mark) whose value the user changed: the other rows of its
// column lose their mark; the clicked cell keeps its state.
void Grid_OneMark(Spread& grid, int col, int row);

}  // namespace qel
