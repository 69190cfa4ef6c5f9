// The claim list's display and its category summary: sorting, settled amounts, averages and their
// mark, numbering within category groups, and the summary grid ChoHapSp.
#pragma once
#include <cstdint>

namespace qel {

class ClaimListHost;
class Spread;

// A summed amount cut to tens: rounded to a whole number (halves to even), divided by 10, truncated
// toward zero, times 10 (12,345.6 gives 12,340; -15 gives -10).
double Ask_CutTens(double value);

// Gives a summary grid its 21 value columns and 10 value rows (kept when larger) and the chart's
// headings.
void AskHap_Shape(Spread& hap);

// Numbers the rows of a sorted list within their category groups (30 with 31, 32 with 33): column 0
// and the serial text "gg^nnnnn" in the last column.
void AskList_Number(Spread& list);

// Clears the summary and sums the list into it by category: statements, patients (a row that does
// not continue the patient of the row before; mergeAidGroups compares the group key, else the plain
// category code), the cut amounts, the total columns and the averages.
void AskHap_Fill(Spread& list, Spread& hap, bool mergeAidGroups);

// Finishes the window's list of that index (sort, averages and their colour, settled columns 20 to
// 22, numbering) and fills the summary of the same index, showing its progress in the caption.
void AskList_Show(ClaimListHost& win, int16_t index);

// Sums any list into any summary grid; writes nothing into the list.
void AskHap_Sum(Spread& list, Spread& hap);

}  // namespace qel
