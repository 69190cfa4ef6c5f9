/*
 * Reads grid cells as whole numbers and adds them into total cells, sorts blocks and handles mark
 * columns. Both sums go through Tbl_AddInto, which keeps the running total in the grid itself, so
 * a fresh count needs its total cells cleared first.
 */
#include "statistics/frame/tbl_grid.h"

#include "core/grid_helpers.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"

namespace qel {

namespace {

QString Tbl_SumText(double v) { return QString::number(v, 'f', 0); }

// The total is read back and rewritten for each cell, and each term is rounded before it is added:
// two cells of 12.5 make 26, not 25.
void Tbl_AddInto(Spread& grid, int16_t r, int16_t c, int16_t tr, int16_t tc) {
  const double total = Tbl_CellNumber(Sp_GetText(grid, tr, tc));
  const double cell = Tbl_CellNumber(Sp_GetText(grid, r, c));
  Sp_SetText(grid, tr, tc, Tbl_SumText(total + cell));
}

}  // namespace

double Tbl_CellNumber(const QString& text) {
  // A numeric text is shown with no decimals, halves away from zero, before it is read.
  if (Is_Numeric(text)) return Round_HalfUp(To_Double(text));
  return Val(text);
}

void Tbl_SpSort(Spread& grid, int32_t keyCol, int16_t order, int32_t row, int32_t row2, int32_t col, int32_t col2) {
  grid.SortRows(row, col, row2, col2, {{keyCol, order}});
}

void Tbl_SpColSum(Spread& grid, int16_t row, int16_t col, int16_t row2, int16_t col2, int16_t totalRow) {
  for (int16_t c = col; c <= col2; ++c)
    for (int16_t r = row; r <= row2; ++r) Tbl_AddInto(grid, r, c, totalRow, c);
}

void Tbl_SpRowSum(Spread& grid, int16_t row, int16_t col, int16_t row2, int16_t col2, int16_t totalCol) {
  for (int16_t r = row; r <= row2; ++r)
    for (int16_t c = col; c <= col2; ++c) Tbl_AddInto(grid, r, c, r, totalCol);
}

void Grid_OneMark(Spread& g, int col, int row) {
  if (row < 1) return;
  // Only cells that hold a mark are written; empty ones stay empty rather than becoming 0.
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (r != row && !g.GetValue(r, col).isEmpty() && g.GetValue(r, col) != QStringLiteral("0"))
      g.SetValue(r, col, QStringLiteral("0"));
}

std::pair<int, int> Tbl_MarkedRows(const Spread& g, int startCol, int endCol) {
  int first = 0, last = 0;
  for (int r = 1; r <= g.MaxRows() && (!first || !last); ++r) {
    if (!first && g.GetValue(r, startCol) == QStringLiteral("1")) first = r;
    if (!last && g.GetValue(r, endCol) == QStringLiteral("1")) last = r;
  }
  // With no marks a grid of 40 rows gives 1 and 40, and a grid without rows gives 1 and 0.
  return {first ? first : 1, last ? last : g.MaxRows()};
}

}  // namespace qel
