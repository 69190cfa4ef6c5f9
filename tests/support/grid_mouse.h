// The user's mouse on a grid view, as the window system delivers it: a cell's rectangle (or its
// column heading for row 0) pressed, released and double-clicked through the view's own widgets.
#pragma once
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>

#include "platform/ui/spread_view.h"

namespace qel::test {

// The view of the grid among the window's widgets (not one of its frozen parts); null when none.
inline SpreadView* Grid_View(QWidget* window, const Spread* grid) {
  for (SpreadView* v : window->findChildren<SpreadView*>())
    if (v->Sheet() == grid && !qobject_cast<SpreadView*>(v->parentWidget())) return v;
  return nullptr;
}

struct GridSpot {
  QWidget* widget = nullptr;
  QPoint at;
};

// Where the cell (row, col) lies: the viewport for a cell, the column heading for row 0, the row
// heading for column 0. No widget when it is not shown.
inline GridSpot Grid_Spot(SpreadView* view, int row, int col) {
  if (row == 0 && col >= 1) {
    QHeaderView* h = view->horizontalHeader();
    const int x = h->sectionViewportPosition(col - 1);
    if (x < 0 || h->isSectionHidden(col - 1)) return {};
    return {h->viewport(), QPoint(x + h->sectionSize(col - 1) / 2, h->viewport()->height() / 2)};
  }
  if (col == 0 && row >= 1) {
    QHeaderView* h = view->verticalHeader();
    const int y = h->sectionViewportPosition(row - 1);
    if (y < 0 || h->isSectionHidden(row - 1)) return {};
    return {h->viewport(), QPoint(h->viewport()->width() / 2, y + h->sectionSize(row - 1) / 2)};
  }
  const QRect r = view->CellRect(row, col);
  if (r.isEmpty()) return {};
  return {view->viewport(), r.center()};
}

// A plain click of the button on the cell: press and release.
inline bool Grid_Click(SpreadView* view, int row, int col, Qt::MouseButton button = Qt::RightButton) {
  const GridSpot s = Grid_Spot(view, row, col);
  if (!s.widget) return false;
  QTest::mousePress(s.widget, button, {}, s.at);
  QTest::mouseRelease(s.widget, button, {}, s.at);
  return true;
}

// A double click of the button on the cell: press, release, the second press as a double click,
// release.
inline bool Grid_DoubleClick(SpreadView* view, int row, int col, Qt::MouseButton button = Qt::RightButton) {
  const GridSpot s = Grid_Spot(view, row, col);
  if (!s.widget) return false;
  QTest::mousePress(s.widget, button, {}, s.at);
  QTest::mouseRelease(s.widget, button, {}, s.at);
  QTest::mouseDClick(s.widget, button, {}, s.at);
  QTest::mouseRelease(s.widget, button, {}, s.at);
  return true;
}

// A click on entry `item` of a dropped list as a hand makes it: the pointer moves there first (a list
// dropped by a press lets a release pass until the pointer has moved), then the click.
inline void Grid_ListClick(QAbstractItemView* list, int item) {
  const QPoint at = list->visualRect(list->model()->index(item, 0)).center();
  QTest::mouseMove(list->viewport(), at + QPoint(0, -list->visualRect(list->model()->index(item, 0)).height()));
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A list cell worked by the mouse: a click on the cell opens its list, a click on the entry picks it.
// False when the list does not open or holds no such entry (past its first, empty line).
inline bool Grid_PickListEntry(SpreadView* view, int row, int col, const QString& entry) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(row, col).center());
  QComboBox* box = nullptr;
  if (!QTest::qWaitFor([&] {
        box = view->viewport()->findChild<QComboBox*>();
        return box && box->isVisible() && box->view()->isVisible();
      }))
    return false;
  const int item = box->findText(entry);
  if (item <= 0) return false;
  QAbstractItemView* list = box->view();
  Grid_ListClick(list, item);
  return true;
}

}  // namespace qel::test
