/*
 * Each helper first moves the grid's own cursor (Row and Col, plus Row2 and Col2 for a block) and
 * then reads, writes or runs an action there; only the sort hands its block straight to the grid.
 * Block mode is on just around the action. Sp_BlockAction and its active cell take column before
 * row, the cell helpers and Sp_ClearBlock row before column.
 */
#include "core/grid_helpers.h"

#include <cmath>

#include "core/vb_convert.h"
#include "platform/ui/spread.h"

namespace qel {

void Sp_SetText(Spread& grid, int16_t row, int16_t col, const QString& text) {
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetText(text);
}

QString Sp_GetText(Spread& grid, int16_t row, int16_t col) {
  grid.SetRow(row);
  grid.SetCol(col);
  return grid.Text();
}

Currency Sp_GetCur(Spread& grid, int16_t row, int16_t col) {
  grid.SetRow(row);
  grid.SetCol(col);
  const double v = Val(grid.Text());
  // Beyond the currency range the conversion would fail; such a cell reads as no amount.
  if (!std::isfinite(v) || std::fabs(v) >= 922337203685477.0) return Currency();
  return Currency::FromDouble(v);
}

void Sp_ClearBlock(Spread& grid, int16_t row, int16_t col, int16_t row2, int16_t col2) {
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetRow2(row2);
  grid.SetCol2(col2);
  grid.SetBlockMode(true);
  grid.SetAction(Spread::ActionClearText);
  grid.SetBlockMode(false);
}

void Sp_BlockAction(Spread& grid, int32_t col, int32_t row, int32_t col2, int32_t row2, int16_t action,
                    int32_t rowCount, int32_t activeCol, int32_t activeRow) {
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetCol2(col2);
  grid.SetRow2(row2);
  grid.SetBlockMode(true);
  grid.SetAction(action);
  grid.SetBlockMode(false);
  // Set after the action, so the action still covers rows that a smaller rowCount cuts off.
  grid.SetMaxRows(rowCount);
  grid.SetCol(activeCol);
  grid.SetRow(activeRow);
  grid.SetAction(Spread::ActionActiveCell);
}

void Sp_SortOnColumn(Spread& grid, int32_t col) {
  // The block starts at row 1, so the header texts in row 0 stay put.
  grid.SortRows(1, 1, grid.MaxRows(), grid.MaxCols(), {{col}});
}

}  // namespace qel
