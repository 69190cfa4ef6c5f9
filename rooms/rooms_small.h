// Small helpers shared by the files of rooms/ (one unity batch sees them once).
#pragma once
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"

namespace qel::rooms_small {

// Colours of the item grid's name cell, as the grid stores them (&HBBGGRR).
inline constexpr VbColor kMarked = 0x0080FF;      // orange #FF8000: marked for ordering
inline constexpr VbColor kHeadLoaded = 0xC00000;  // #0000C0: a head as loaded
inline constexpr VbColor kHeadLeft = 0xFF0000;    // #0000FF: a head the entry mode has left
inline constexpr VbColor kEntered = 0x0000C0;     // #C00000: the row whose result cell is entered

inline VbColor Back(const Spread& g, int r, int c) { return g.Format(r, c).backColor; }
inline VbColor Fore(const Spread& g, int r, int c) { return g.Format(r, c).foreColor; }
inline void Set_Back(Spread& g, int r, int c, VbColor color) {
  g.SetRow(r);
  g.SetCol(c);
  g.SetBackColor(color);
}
inline void Set_Fore(Spread& g, int r, int c, VbColor color, bool bold = false) {
  g.SetRow(r);
  g.SetCol(c);
  g.SetForeColor(color);
  g.SetFontBold(bold);
}

}  // namespace qel::rooms_small
