// Pieces the claim-list modules share among themselves (not for other callers).
#pragma once
#include <QString>

namespace qel {

class ClaimListHost;
class Spread;

// Group key of a category text: its first two characters, 31 read as 30, 32 and 33 as 31.
QString AskList_GroupKey(const QString& category);
// A number as a cell text: whole numbers without decimals, others with up to 15 digits.
QString Ask_NumText(double v);
// The leading number of a list cell (0 when it holds none).
double AskList_Cell(const Spread& list, int row, int col);
// Sorts rows 1 to rows (every column) by category and then by sort key.
void AskList_SortRows(Spread& list, int rows);
// Paints the whole row in the over-limit colour.
void AskList_PaintRow(Spread& list, int row);
// Shows "청구 List Loading : <pct>%" in the caption; lets the window draw it when the text changed.
void AskList_Progress(ClaimListHost& win, double percent);

}  // namespace qel
