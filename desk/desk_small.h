// Small helpers the desk files share; one copy, so files compiled together do not clash.
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/currency.h"
#include "core/grid_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"

namespace qel {

// Twips of the window layouts to pixels.
inline int Px(int twips) { return twips / 15; }
inline void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}
// A cell's number, thousands separators allowed; as whole won.
inline double Cell_Number(const QString& cell) {
  QString t = Trim(cell);
  t.remove(QLatin1Char(','));
  return Val(t);
}
inline int64_t Grid_Won(const Spread& g, int row, int col) { return int64_t(Round_HalfEven(Cell_Number(g.GetText(row, col)))); }
// "#,##0" of whole won: thousands grouped, the sign kept ("-1,234"); "0" for 0.
inline QString Won_Grouped(int64_t v) {
  QString digits = QString::number(v < 0 ? -v : v);
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return v < 0 ? QLatin1Char('-') + digits : digits;
}

inline const QString kRcpt = QStringLiteral("영수증");

// yyyy-mm-dd of a yyyymmdd; any other text trimmed.
inline QString Dashed(const QString& ymd) {
  const QString t = Trim(ymd);
  return t.size() == 8 ? t.left(4) + '-' + t.mid(4, 2) + '-' + t.mid(6, 2) : t;
}
inline QString Item_At(const QStringList& items, int64_t pos) {
  return pos >= 0 && pos < items.size() ? items[int(pos)] : QString();
}
// A cell of a grid that may be missing; rows from 1.
inline QString Cell(Spread* s, int row, int col) { return s && row >= 1 ? s->GetText(row, col) : QString(); }
inline Currency Cur(Spread& s, int row, int col) { return Sp_GetCur(s, int16_t(row), int16_t(col)); }
// The prescription lists: a row past the end or without a name ends the list; column 2 ticks a line;
// a class number from a cell.
inline bool Row_Ends(Spread& list, int r) { return r > list.MaxRows() || list.GetText(r, 1).isEmpty(); }
inline bool Ticked(Spread& s, int row) { return Val(s.GetText(row, 2)) == 1; }
inline int Class(Spread& s, int row, int col) { return int(Val(s.GetText(row, col))); }
// Disables a button or menu item while its command runs.
template <typename W>
struct Command_Busy {
  W* w;
  explicit Command_Busy(W* widget) : w(widget) { w->setEnabled(false); }
  ~Command_Busy() { w->setEnabled(true); }
  Command_Busy(const Command_Busy&) = delete;
  Command_Busy& operator=(const Command_Busy&) = delete;
};

}  // namespace qel
