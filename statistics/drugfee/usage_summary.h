// The usage summaries of the drug and fee window: the day-by-day grid summed per code (with a totals
// row) and per patient and code; and the click rules of the three result grids (header sort, mark
// columns with one mark each, the header toggle of single-row selection).
#pragma once
#include <functional>

namespace qel {

class Spread;

// Headings and mark columns of the per-code (1) and per-patient (2) grids; no rows.
void UsageSum_Layout(Spread& grid, int which);
// The mark columns ("시작", "끝") of result grid 0, 1 or 2.
int UsageMark_Start(int which);

// Builds the summaries that are asked for into the emptied grids; the day grid is left sorted by the
// last summary built. status(text) shows the progress text every 100th row.
void Usage_Summarize(Spread& day, Spread& perCode, Spread& perPatient, bool byCode, bool byPatient,
                     const std::function<void(const QString& text)>& status = {});

// A click on a list grid with the mark columns markStart and markStart + 1 (row 0 a header): a mark
// column's header toggles single-row selection, another header sorts every row by its column, a mark
// cell keeps the only mark of its column.
void MarkGrid_Click(Spread& grid, int markStart, int col, int row);

}  // namespace qel
