// Cell formulas of the claim statistics grids, in the grid's relative notation: "#n" is row n of the
// cell's own column, "X#" column X (A = 1) of the cell's own row, "X9" an absolute cell, "sum(#a:#b)"
// the column's rows a to b, with + - * / and brackets. A grid keeps its formulas beside its cells (on
// the Spread object, so they go with it); a recalculation writes each formula's value into its cell.
#pragma once
#include <QString>

namespace qel {

class Spread;

// Sets (or with an empty text removes) the formula of a cell. The cell's value follows at the next
// ClaimFormula_Recalc.
void ClaimFormula_Set(Spread& grid, int row, int col, const QString& formula);
// The formula of a cell; empty when it has none.
QString ClaimFormula(const Spread& grid, int row, int col);
// Removes every formula of the grid (the cells keep their texts).
void ClaimFormula_ClearAll(Spread& grid);
// Writes the value of every formula of the grid's rows into its cell, formulas that read other
// formulas after them. A quotient over nothing, or a formula that cannot be read, leaves its cell empty.
void ClaimFormula_Recalc(Spread& grid);
// The value of a formula for the cell at (row, col); false when it divides by 0 or cannot be read.
// An empty cell reads as 0.
bool ClaimFormula_Eval(const Spread& grid, int row, int col, const QString& formula, double* value);

}  // namespace qel
