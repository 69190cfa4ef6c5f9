// Frozen columns of a grid view: they stay in place when the others scroll sideways, follow the
// rows up and down, and raise the grid's events for their own cells.
#include <gtest/gtest.h>

#include <QHeaderView>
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

TEST(SpreadFrozen, GridLinesTakeTheGridsColour) {
  SpreadView view;
  const QColor before = view.palette().color(QPalette::Mid);
  view.Sheet()->SetMaxCols(3);
  EXPECT_EQ(view.palette().color(QPalette::Mid), before);
  view.Sheet()->SetGridColor(Rgb(10, 20, 30));
  EXPECT_EQ(view.palette().color(QPalette::Mid), QColor(10, 20, 30));
}

}  // namespace
}  // namespace qel
