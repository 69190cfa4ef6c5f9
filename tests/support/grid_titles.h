// The column titles a user sees on the grids of a window, and those that are placeholders: the grid
// view's own column letters ("A", "B", ...) shown where a grid has no title, or a bare "." title.
#pragma once
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include "platform/ui/spread_view.h"

namespace qel::test {

// The letters the grid view shows over column `col` (1-based) of a grid without a title.
inline QString Grid_ColumnLetters(int col) {
  QString s;
  for (int n = col; n > 0; n = (n - 1) / 26) s.prepend(QChar('A' + (n - 1) % 26));
  return s;
}

// The visible titles of one grid view, one per shown column ("" when its header is hidden).
inline QStringList Grid_VisibleTitles(const SpreadView* v) {
  QStringList out;
  if (v->horizontalHeader()->isHidden() || !v->model()) return out;
  for (int c = 0; c < v->model()->columnCount(); ++c) {
    if (v->isColumnHidden(c) || v->columnWidth(c) <= 0) continue;
    out << v->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  return out;
}

// "grid: column n "title"" for every shown column of every grid of the window (shown or on a page
// that the user can turn to) whose title is a placeholder. `allowed` lists "grid:title" pairs that the
// window's own design gives (a column really titled "A"). Grids whose header is hidden show none.
inline QStringList Placeholder_Titles(const QWidget* window, const QSet<QString>& allowed = {}) {
  static const QRegularExpression dots(QStringLiteral("^[.\\s]+$"));
  QStringList faults;
  for (const SpreadView* v : window->findChildren<SpreadView*>()) {
    // a view hidden on purpose (not merely on a page in the background) is never seen
    if (v->isHidden() || v->horizontalHeader()->isHidden() || !v->model()) continue;
    // the frozen part of a grid shows the same titles as its grid
    if (qobject_cast<const SpreadView*>(v->parentWidget())) continue;
    QString name = v->Sheet() ? v->Sheet()->objectName() : QString();
    if (name.isEmpty()) name = v->objectName();
    if (name.isEmpty()) name = v->parentWidget() ? v->parentWidget()->objectName() + QStringLiteral("/grid") : QStringLiteral("grid");
    for (int c = 0; c < v->model()->columnCount(); ++c) {
      if (v->isColumnHidden(c) || v->columnWidth(c) <= 0) continue;
      const QString t = v->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
      const bool placeholder = t == Grid_ColumnLetters(c + 1) || dots.match(t).hasMatch();
      if (placeholder && !allowed.contains(name + QLatin1Char(':') + t))
        faults << QStringLiteral("%1: column %2 \"%3\"").arg(name).arg(c + 1).arg(t);
    }
  }
  return faults;
}

// "grid: column n "title"" for every shown column of the view whose title is wider than the column at
// the heading's font: the title shows cut.
inline QStringList Cut_Titles(const SpreadView* v) {
  QStringList cut;
  if (v->horizontalHeader()->isHidden() || !v->model()) return cut;
  const QString name = v->Sheet() ? v->Sheet()->objectName() : v->objectName();
  const QFontMetrics fm(v->horizontalHeader()->font());
  for (int c = 0; c < v->model()->columnCount(); ++c) {
    if (v->isColumnHidden(c) || v->columnWidth(c) <= 0) continue;
    const QString t = v->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // the widest line of a title that wraps, and the heading's own margins
    int need = 0;
    for (const QString& line : t.split(QLatin1Char('\n'))) need = std::max(need, fm.horizontalAdvance(line.trimmed()));
    const int margin = 2 * v->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, v->horizontalHeader());
    if (need > 0 && need + margin > v->columnWidth(c)) cut << QStringLiteral("%1: column %2 \"%3\"").arg(name).arg(c + 1).arg(t);
  }
  return cut;
}

// "row,col text" for every cell of rows r1 to r2 of the view whose text is wider than its column at the
// view's font (the cell's own size and weight when it has them): the text shows cut.
inline QStringList Cut_Cells(const SpreadView* v, int r1, int r2) {
  QStringList cut;
  const Spread& g = *v->Sheet();
  for (int r = std::max(r1, 1); r <= std::min(r2, g.MaxRows()); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      if (v->isColumnHidden(c - 1)) continue;
      const QString t = g.GetText(r, c);
      if (t.trimmed().isEmpty()) continue;
      QFont f = v->font();
      const CellFormat fmt = g.Format(r, c);
      if (fmt.fontSize > 0) f.setPointSizeF(fmt.fontSize);
      if (fmt.bold) f.setBold(true);
      const int need = QFontMetrics(f).horizontalAdvance(t) + 4;
      if (need > v->columnWidth(c - 1)) cut << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(t);
    }
  return cut;
}

}  // namespace qel::test
