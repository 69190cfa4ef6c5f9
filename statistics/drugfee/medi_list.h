// The fee and drug master listed by its classes: the query that the checked items of the five class
// lists make, and the fill of the fee grid from it.
#pragma once
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <vector>

namespace qel {

class Spread;

// Columns of the fee grid.
inline constexpr int MediList_Cols = 18;
inline constexpr int MediList_ColStart = 17, MediList_ColEnd = 18;

// The query of the checked items: checked[n][p] tells whether item p of class list n (0 to 4, item 0
// "00.전체선택") is checked. run is false when nothing of the first list is checked (the search then
// leaves the grid as it is). Each list not on "all" adds one bracket of its values joined by "or";
// the brackets are joined by "and"; the values are bound.
struct MediListQuery {
  bool run = false;
  QString sql;
  QVariantList args;
};
MediListQuery Medi_List_Query(const std::array<std::vector<bool>, 5>& checked, bool ownCodesOnly);

// Headings, widths and the two mark columns of the fee grid; no rows.
void Medi_List_Layout(Spread& grid);

// Fills the grid from the fee master (Db_Medi, read-only): emptied first (no rows), one row per fee
// row. progress(max, value) follows the rows and gets (0, 0) at the end. Any failure ends the fill
// quietly with the rows filled so far; false then.
bool Medi_List_Fill(Spread& grid, const MediListQuery& q, const std::function<void(int max, int value)>& progress = {});

}  // namespace qel
