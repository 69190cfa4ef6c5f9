/*
 * Rewrites marks on a chart title and on diagnosis rows, and empties usage cells of the order
 * grid. State lives only in the strings and grids passed in, so old marks are recognised by
 * position or shape and cut before new ones go on.
 */
#include "chart/order_marks.h"

#include "chart/order_grid.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"

namespace qel {

QString Title_Marked(const QString& title, int comboIndex, const QString& entryText, const QString& time) {
  const QString b = title.left(10);
  switch (comboIndex) {
    case 0: return b;
    case 1: return b + QStringLiteral("(") + time + QStringLiteral("심야진료)");
    case 2: return b + entryText + QStringLiteral(")");
    // An unlisted index keeps the whole title, including text past the tenth character.
    default: return title;
  }
}

QString Title_Unmarked(const QString& title) { return title.left(10); }

void Dis_SideMark(Spread& dis, int row, int entry, const QString& entryText) {
  QString c = Trim(dis.GetText(row, DisCol::Code));
  QString n = Trim(dis.GetText(row, DisCol::Name));
  const QString last = c.right(1);
  // Only one trailing marker goes: with entry 2, "A01+" becomes "A01-".
  if (last == QLatin1String("+") || last == QLatin1String("-") || last == QLatin1String("*")) c.chop(1);
  if (n.startsWith(QLatin1Char('('))) {
    const int close = n.indexOf(QLatin1Char(')'), 1);
    // Without a closing parenthesis the name stays whole.
    if (close > 0) n = n.mid(close + 1);
  }
  switch (entry) {
    case 1: c += QLatin1Char('+'); n = QStringLiteral("(우측)") + n; break;
    case 2: c += QLatin1Char('-'); n = QStringLiteral("(좌측)") + n; break;
    case 3: c += QLatin1Char('*'); n = QStringLiteral("(양측)") + n; break;
    // Any other entry leaves the code without a side marker.
    default: n = entryText + n; break;
  }
  dis.SetText(row, DisCol::Code, c);
  dis.SetText(row, DisCol::Name, n);
}

void Usage_Clear(Spread& order, int index) {
  for (int r = 1; r <= order.MaxRows(); ++r) {
    const QString t10 = Trim(order.GetText(r, OrdCol::Br1)), t12 = Trim(order.GetText(r, OrdCol::Br3));
    bool clear = false;
    // Index 0 includes row 1, the routine header.
    if (index == 0) clear = true;
    else if (index == 1) clear = t10 == QLatin1String("12") || t10 == QLatin1String("14") || (t10 == QLatin1String("1") && t12 == QLatin1String("3"));
    else if (index == 2) clear = t10 == QLatin1String("13") || t10 == QLatin1String("15") || (t10 == QLatin1String("1") && t12 == QLatin1String("4"));
    if (clear) order.SetText(r, OrdCol::Usage, QString());
  }
}

}  // namespace qel
