// Column headings of grids: a sheet or printed form shows none, and a list's titles show whole.
#pragma once
#include <algorithm>

#include "platform/ui/spread.h"

namespace qel {

// A grid laid out as a sheet or a printed form: its headings stand in its own cells, so the view
// shows no column letters and no row numbers.
inline void Grid_SheetView(Spread& g) {
  g.SetRowHidden(0, true);
  g.SetColHidden(0, true);
}

// Widens every shown column of columns c1..c2 to at least its title: a column is measured in the
// grid font's average characters, a Korean syllable taking about two and a half of them.
inline void Grid_WidenToTitles(Spread& g, int c1, int c2) {
  for (int c = std::max(c1, 1); c <= std::min(c2, g.MaxCols()); ++c) {
    if (g.ColHidden(c) || g.ColWidth(c) <= 0) continue;
    double need = 2.0;
    for (const QChar ch : g.GetText(0, c)) need += ch.unicode() >= 0x1100 ? 2.6 : 1.1;
    if (g.ColWidth(c) < need) g.SetColWidth(c, need);
  }
}

}  // namespace qel
