// Reading and writing cells and blocks of the spread grids through the grid's cursor, as every
// window of the suite does. They hold no state of their own.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

class Spread;

// Sets Row, Col, then Text.
void Sp_SetText(Spread& grid, int16_t row, int16_t col, const QString& text);
// Sets Row, Col; returns Text ("" outside the grid).
QString Sp_GetText(Spread& grid, int16_t row, int16_t col);
// Sets Row, Col; returns the leading number of Text as currency ("12,300" gives 12; 0 when the
// text begins with no number, and 0 for a number beyond the currency range).
Currency Sp_GetCur(Spread& grid, int16_t row, int16_t col);
// Clears the texts of the block (formats stay), BlockMode off again.
void Sp_ClearBlock(Spread& grid, int16_t row, int16_t col, int16_t row2, int16_t col2);
// Runs a grid action on the block (12 clears the texts, 3 texts and formats), then sets MaxRows to
// rowCount and makes (activeCol, activeRow) the active cell.
void Sp_BlockAction(Spread& grid, int32_t col, int32_t row, int32_t col2, int32_t row2, int16_t action,
                    int32_t rowCount, int32_t activeCol, int32_t activeRow);
// Sorts rows 1 to MaxRows ascending on col (a header click of a list) by Spread::SortRows, so that no key
// of an earlier sort stays; BlockMode off again.
void Sp_SortOnColumn(Spread& grid, int32_t col);

}  // namespace qel
