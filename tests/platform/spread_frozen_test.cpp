// Frozen columns of a grid view: they stay in place when the others scroll sideways, follow the
// rows up and down, and raise the grid's events for their own cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {
namespace {

TEST(SpreadFrozen, FirstColumnsStayWhileTheOthersScroll) {
  SpreadView view;
  view.setObjectName("visits");
  view.resize(300, 200);
  Spread* grid = view.Sheet();
  grid->SetMaxRows(60);
  grid->SetMaxCols(20);
  for (int r = 1; r <= 60; ++r) grid->SetText(r, 1, QString::number(r));
  grid->SetColHidden(4, true);
  EXPECT_FALSE(view.findChild<SpreadView*>("visits_frozen"));
  grid->SetColsFrozen(2);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  auto* frozen = view.findChild<SpreadView*>("visits_frozen");
  ASSERT_TRUE(frozen);
  EXPECT_TRUE(frozen->isVisible());
  EXPECT_EQ(frozen->Sheet(), grid);
  for (int c = 0; c < 20; ++c) EXPECT_EQ(frozen->isColumnHidden(c), c >= 2) << c;
  EXPECT_TRUE(view.isColumnHidden(3));  // the main part keeps the grid's own hidden columns
  EXPECT_EQ(frozen->width(), view.verticalHeader()->width() + view.columnWidth(0) + view.columnWidth(1) + 1);

  // sideways only the main part moves; up and down both
  view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
  EXPECT_EQ(frozen->columnViewportPosition(0), 0);
  view.verticalScrollBar()->setValue(10);
  EXPECT_EQ(frozen->verticalScrollBar()->value(), 10);
  frozen->verticalScrollBar()->setValue(20);
  EXPECT_EQ(view.verticalScrollBar()->value(), 20);

  // a click on the frozen part is the grid's click on that cell
  QSignalSpy click(grid, &Spread::Click);
  const int row = frozen->rowAt(5) + 1;
  QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->CellRect(row, 1).center());
  ASSERT_EQ(click.count(), 1);
  EXPECT_EQ(click[0][0].toInt(), 1);
  EXPECT_EQ(click[0][1].toInt(), row);

  // none frozen: the part goes
  grid->SetColsFrozen(0);
  EXPECT_FALSE(view.findChild<SpreadView*>("visits_frozen"));
}

// The corner above the row headings is the cell (0, 0) (the reception's room menu opens there).
TEST(SpreadFrozen, TheCornerIsACellClick) {
  SpreadView view;
  view.resize(300, 200);
  view.Sheet()->SetMaxRows(5);
  view.Sheet()->SetMaxCols(3);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QSignalSpy click(view.Sheet(), &Spread::Click);
  const QPoint corner(view.frameWidth() + view.verticalHeader()->width() / 2,
                      view.frameWidth() + view.horizontalHeader()->height() / 2);
  QWidget* at = view.childAt(corner);
  ASSERT_TRUE(at);
  QTest::mouseClick(at, Qt::LeftButton, {}, at->mapFrom(&view, corner));
  ASSERT_EQ(click.count(), 1);
  EXPECT_EQ(click.last()[0].toInt(), 0);
  EXPECT_EQ(click.last()[1].toInt(), 0);
  EXPECT_LT(view.selectionModel()->selectedIndexes().size(), 15);  // not every cell
}

// The grid's line colour shows on screen under every style the application may run with (the
// styles take the table's line colour from different places), one-way lines too.
TEST(SpreadFrozen, GridLinesTakeTheGridsColourUnderEveryStyle) {
  const QString before = QApplication::style()->name();
  const QColor colour(200, 0, 160);
  for (const QString& key : QStyleFactory::keys()) {
    SCOPED_TRACE(key.toStdString());
    QApplication::setStyle(key);
    SpreadView view;
    view.resize(300, 200);
    Spread* g = view.Sheet();
    g->SetMaxRows(5);
    g->SetMaxCols(3);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto seen = [&] {
      QCoreApplication::processEvents();
      const QImage shot = view.viewport()->grab().toImage();
      const QRect c = view.CellRect(2, 2);
      int hits = 0;
      for (int x = c.left() - 2; x <= c.right() + 2; ++x)
        for (int y = c.top() - 2; y <= c.bottom() + 2; ++y)
          if (shot.rect().contains(x, y) && QColor(shot.pixel(x, y)) == colour) ++hits;
      return hits;
    };
    EXPECT_EQ(seen(), 0);
    g->SetGridColor(Rgb(200, 0, 160));
    EXPECT_GT(seen(), 0);
    g->SetGridShowVert(false);
    EXPECT_GT(seen(), 0);
  }
  QApplication::setStyle(before);
}

// The first rows stay at the top under the column headings while the others scroll; they scroll
// sideways with the rest and raise the grid's events for their own cells.
TEST(SpreadFrozen, FirstRowsStayWhileTheOthersScroll) {
  SpreadView view;
  view.setObjectName("totals");
  view.resize(300, 200);
  Spread* grid = view.Sheet();
  grid->SetMaxRows(200);
  grid->SetMaxCols(20);
  for (int r = 1; r <= 200; ++r) grid->SetText(r, 1, QString::number(r));
  grid->SetRowsFrozen(1);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  auto* top = view.findChild<SpreadView*>("totals_frozenRows");
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->isVisible());
  EXPECT_TRUE(view.isRowHidden(0));  // shown once, by the part
  // the part covers the headings and row 1; the main part's rows start below it
  const QRect row1 = top->CellRect(1, 1);
  EXPECT_FALSE(row1.isEmpty());
  EXPECT_EQ(top->geometry().bottom() + 1, view.viewport()->geometry().top());
  const QPoint row2 = view.viewport()->mapTo(&view, view.CellRect(2, 1).topLeft());
  EXPECT_GE(row2.y(), top->mapTo(&view, top->viewport()->geometry().topLeft()).y() + row1.height());

  // down to the end: row 1 is still where it was, the last row in view
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  EXPECT_EQ(top->CellRect(1, 1), row1);
  EXPECT_EQ(top->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(view.CellRect(200, 1).isEmpty());
  EXPECT_TRUE(view.viewport()->rect().contains(view.CellRect(200, 1)));
  // sideways both move
  view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
  EXPECT_EQ(top->horizontalScrollBar()->value(), view.horizontalScrollBar()->value());
  view.horizontalScrollBar()->setValue(0);

  // a click on the frozen row is the grid's click on row 1, a right click its right click
  QSignalSpy click(grid, &Spread::Click);
  QSignalSpy right(grid, &Spread::RightClick);
  QTest::mouseClick(top->viewport(), Qt::LeftButton, {}, top->CellRect(1, 1).center());
  ASSERT_EQ(click.count(), 1);
  EXPECT_EQ(click[0][1].toInt(), 1);
  QTest::mouseClick(top->viewport(), Qt::RightButton, {}, top->CellRect(1, 2).center());
  ASSERT_EQ(right.count(), 2);
  EXPECT_EQ(right[1][0].toInt(), 1);
  EXPECT_EQ(right[1][1].toInt(), 2);
  EXPECT_EQ(right[1][2].toInt(), 1);

  // a sheet emptied and filled again keeps its frozen row; none frozen: the part goes
  grid->SetMaxRows(0);
  grid->SetMaxRows(50);
  EXPECT_TRUE(view.findChild<SpreadView*>("totals_frozenRows"));
  EXPECT_TRUE(view.isRowHidden(0));
  grid->SetRowsFrozen(0);
  EXPECT_FALSE(view.findChild<SpreadView*>("totals_frozenRows"));
  EXPECT_FALSE(view.isRowHidden(0));
}

}  // namespace
}  // namespace qel
