// Cell borders of the grid: kept by block, row and cell, carried by layout files, drawn by the grid print
// as solid lines on the sides asked for, whether or not the grid lines print.
#include <gtest/gtest.h>

#include "platform/print/grid_print.h"
#include "platform/print/page_document.h"
#include "platform/ui/spread.h"

namespace qel::test {
namespace spread_border_test {

TEST(SpreadBorder, BlockBordersSurviveTheLayoutFileAndPrintAsLines) {
  Spread g(3, 3);
  for (int c = 1; c <= 3; ++c) g.SetColWidth(c, 10);
  for (int r = 1; r <= 3; ++r) g.SetRowHeight(r, 12);
  g.SetRow(2);
  g.SetRow2(2);
  g.SetCol(1);
  g.SetCol2(2);
  g.SetBlockMode(true);
  g.SetCellBorder(Spread::BorderLeft | Spread::BorderTop);
  g.SetBlockMode(false);
  EXPECT_EQ(g.Format(2, 2).border, Spread::BorderLeft | Spread::BorderTop);
  EXPECT_EQ(g.Format(2, 3).border, 0);

  Spread back;
  ASSERT_TRUE(back.LoadFromBytes(g.SaveToBytes()));
  EXPECT_EQ(back.Format(2, 1).border, Spread::BorderLeft | Spread::BorderTop);

  PageDocument doc;
  GridPrintOptions o;
  o.fitToPage = false;
  Grid_Print(back, o, &doc);
  std::vector<PrintStep> lines;
  for (const PrintStep& s : doc.Steps())
    if (s.kind == PrintStep::Line) lines.push_back(s);
  ASSERT_EQ(lines.size(), 4u);  // two cells, left and top each
  // the first cell's left side: x 0, from the top of row 2 (240 twips) down its height
  EXPECT_DOUBLE_EQ(lines[0].x, 0);
  EXPECT_DOUBLE_EQ(lines[0].x2, 0);
  EXPECT_DOUBLE_EQ(lines[0].y, 240);
  EXPECT_DOUBLE_EQ(lines[0].y2, 480);
  EXPECT_DOUBLE_EQ(lines[1].y, lines[1].y2);  // its top
  EXPECT_DOUBLE_EQ(lines[3].x2, 2400);        // the second cell's top ends at its right edge
}

// The grid lines print as the grid shows them: a box per cell both ways, only the rules between rows
// or between columns one way, none when the grid shows none.
TEST(SpreadBorder, GridLinesPrintOnlyTheWaysTheGridShows) {
  struct Case {
    bool horiz, vert;
    int boxes, across, down;  // data cell boxes, horizontal and vertical lines
  } cases[] = {{true, true, 4, 0, 0}, {true, false, 0, 8, 0}, {false, true, 0, 0, 8}, {false, false, 0, 0, 0}};
  for (const Case& c : cases) {
    Spread g(2, 2);
    g.SetGridShowHoriz(c.horiz);
    g.SetGridShowVert(c.vert);
    GridPrintOptions o;
    o.gridLines = true;
    o.fitToPage = false;
    PageDocument doc;
    Grid_Print(g, o, &doc);
    int boxes = 0, across = 0, down = 0;
    for (const PrintStep& s : doc.Steps()) {
      if (s.kind == PrintStep::Box) ++boxes;
      if (s.kind == PrintStep::Line && s.y == s.y2) ++across;
      if (s.kind == PrintStep::Line && s.x == s.x2) ++down;
    }
    EXPECT_EQ(boxes, c.boxes) << c.horiz << c.vert;
    EXPECT_EQ(across, c.across) << c.horiz << c.vert;
    EXPECT_EQ(down, c.down) << c.horiz << c.vert;
  }
}

}  // namespace spread_border_test
}  // namespace qel::test
