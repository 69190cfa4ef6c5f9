// Picture cells and one-direction grid lines of a grid view: where a picture is drawn in its cell,
// the picture the view paints, the picture kept by the grid (moved with its row, never written to a
// layout file), and the lines the view draws for each setting of the grid.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {
namespace {

TEST(SpreadPicture, PlaceInTheCell) {
  const QRect cell(10, 20, 200, 100);
  struct {
    QSize picture;
    bool center, keep, stretch;
    QRect want;
  } cases[] = {
      {{50, 50}, false, false, false, {10, 20, 50, 50}},     // own size, top left
      {{50, 50}, true, false, false, {85, 45, 50, 50}},      // own size, centred
      {{50, 50}, false, false, true, {10, 20, 200, 100}},    // stretched to the cell
      {{50, 50}, true, true, true, {60, 20, 100, 100}},      // stretched within its proportions, centred
      {{400, 100}, true, true, true, {10, 45, 200, 50}},     // a wide picture: full width
      {{400, 400}, false, false, false, {10, 20, 400, 400}}, // larger than the cell: clipped when drawn
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " " << c.center << c.keep
                                    << c.stretch);
    EXPECT_EQ(Picture_Rect(c.picture, cell, c.center, c.keep, c.stretch), c.want);
  }
  EXPECT_TRUE(Picture_Rect({}, cell, true, true, true).isEmpty());
}

TEST(SpreadPicture, TheGridKeepsThePictureAndTheViewDrawsIt) {
  SpreadView view;
  view.resize(400, 300);
  Spread* g = view.Sheet();
  g->SetMaxRows(5);
  g->SetMaxCols(3);
  g->SetColWidth(2, 20);
  g->SetRowHeight(2, 60);
  QImage red(8, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  g->SetRow(2);
  g->SetCol(2);
  g->SetCellType(CellType::Picture);
  g->SetTypePictCenter(true);
  g->SetTypePictMaintainScale(true);
  g->SetTypePictStretch(true);
  g->SetTypePictPicture(red);
  g->SetText(2, 2, "not shown");
  const CellFormat f = g->Format(2, 2);
  EXPECT_EQ(f.picture.size(), QSize(8, 4));
  EXPECT_TRUE(f.pictCenter && f.pictMaintainScale && f.pictStretch);
  EXPECT_TRUE(g->Format(3, 2).picture.isNull());

  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  const QRect cell = view.CellRect(2, 2);
  ASSERT_FALSE(cell.isEmpty());
  const QImage shot = view.viewport()->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(cell.center())), QColor(Qt::red));
  // a wide picture stretched within its proportions leaves the cell's top band empty
  EXPECT_NE(QColor(shot.pixel(cell.center().x(), cell.top() + 3)), QColor(Qt::red));

  // the picture moves with its row, and a layout file does not carry it
  g->InsertRows(1, 1);
  EXPECT_FALSE(g->Format(3, 2).picture.isNull());
  Spread copy;
  ASSERT_TRUE(copy.LoadFromBytes(g->SaveToBytes()));
  EXPECT_EQ(copy.Format(3, 2).type, CellType::Picture);
  EXPECT_TRUE(copy.Format(3, 2).pictStretch);
  EXPECT_TRUE(copy.Format(3, 2).picture.isNull());
  EXPECT_FALSE(g->SaveToBytes().contains("picture"));
}

TEST(SpreadPicture, GridLinesInOneDirection) {
  SpreadView view;
  view.resize(400, 300);
  Spread* g = view.Sheet();
  g->SetMaxRows(6);
  g->SetMaxCols(4);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // (a line under the middle of cell (2, 2), a line right of it): a pixel on the cell's edge or
  // just past it that differs from the cell's inside
  auto lines = [&] {
    QCoreApplication::processEvents();
    const QImage shot = view.viewport()->grab().toImage();
    const QRect c = view.CellRect(2, 2);
    const QRgb inside = shot.pixel(c.center());
    const bool h = shot.pixel(c.center().x(), c.bottom() + 1) != inside || shot.pixel(c.center().x(), c.bottom()) != inside;
    const bool v = shot.pixel(c.right() + 1, c.center().y()) != inside || shot.pixel(c.right(), c.center().y()) != inside;
    return std::pair{h, v};
  };
  EXPECT_EQ(lines(), std::pair(true, true));
  struct {
    bool horiz, vert;
  } cases[] = {{true, false}, {false, true}, {false, false}, {true, true}};
  for (const auto& c : cases) {
    g->SetGridShowHoriz(c.horiz);
    g->SetGridShowVert(c.vert);
    EXPECT_EQ(view.showGrid(), c.horiz && c.vert);
    EXPECT_EQ(lines(), std::pair(c.horiz, c.vert)) << c.horiz << c.vert;
  }
}

}  // namespace
}  // namespace qel
