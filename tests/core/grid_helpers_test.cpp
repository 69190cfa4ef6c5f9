#include <gtest/gtest.h>

#include "core/grid_helpers.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

TEST(GridHelpers, SetAndGetTextThroughTheCursor) {
  Spread g(10, 5);
  Sp_SetText(g, 3, 2, QStringLiteral("홍길동"));
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.GetText(3, 2), QStringLiteral("홍길동"));
  EXPECT_EQ(Sp_GetText(g, 3, 2), QStringLiteral("홍길동"));
  EXPECT_EQ(Sp_GetText(g, 4, 2), QString());
  // Outside the grid: nothing written, the empty text read.
  Sp_SetText(g, 11, 1, QStringLiteral("x"));
  EXPECT_EQ(Sp_GetText(g, 11, 1), QString());
}

TEST(GridHelpers, GetCurReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    int64_t raw;  // ten-thousandths
  } cases[] = {
      {"12,300", 12 * 10000},  // only the digits before the comma
      {"", 0},
      {"abc", 0},
      {"  -35.25원", -352500},
      {"1 234", 1234 * 10000},  // the system's reading skips blanks inside
      {"12.34567", 123457},     // four decimals, half to even
      {"1e3", 1000 * 10000},
      {"1e300", 0},             // beyond currency: no amount rather than a failure
  };
  Spread g(2, 2);
  for (const Case& c : cases) {
    g.SetText(1, 1, QString::fromUtf8(c.text));
    EXPECT_EQ(Sp_GetCur(g, 1, 1).Raw(), c.raw) << c.text;
  }
  // A number cell gives its shown text with separators; still only the leading number.
  g.SetRow(2);
  g.SetCol(2);
  g.SetCellType(CellType::Number);
  g.SetTypeNumberDecPlaces(0);
  g.SetTypeNumberShowSep(false);
  g.SetText(2, 2, QStringLiteral("4500"));
  EXPECT_EQ(Sp_GetCur(g, 2, 2), Currency::FromWon(4500));
}

TEST(GridHelpers, ClearBlockClearsTextsOnlyInTheBlock) {
  Spread g(5, 5);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) g.SetText(r, c, QStringLiteral("v"));
  g.SetRow(2);
  g.SetCol(2);
  g.SetForeColor(192);
  Sp_ClearBlock(g, 2, 2, 4, 3);
  EXPECT_FALSE(g.BlockMode());
  int cleared = 0;
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) {
      const bool inside = r >= 2 && r <= 4 && c >= 2 && c <= 3;
      EXPECT_EQ(g.GetText(r, c).isEmpty(), inside) << r << "," << c;
      cleared += inside;
    }
  EXPECT_EQ(cleared, 6);
  EXPECT_EQ(g.Format(2, 2).foreColor, 192u);
}

TEST(GridHelpers, BlockActionClearsSizesAndSetsTheActiveCell) {
  // Action 12 over the whole grid, 30 rows, cell (1, 1) active.
  Spread g(500, 4);
  g.SetText(400, 4, QStringLiteral("old"));
  g.SetText(1, 1, QStringLiteral("old"));
  g.SetRow(1);
  g.SetCol(-1);
  g.SetBackColor(vbYellow);
  g.SetRow(7);
  g.SetCol(3);
  g.SetAction(Spread::ActionActiveCell);
  Sp_BlockAction(g, 1, 1, g.MaxCols(), g.MaxRows(), Spread::ActionClearText, 30, 1, 1);
  EXPECT_EQ(g.MaxRows(), 30);
  EXPECT_EQ(g.GetText(1, 1), QString());
  EXPECT_EQ(g.ActiveRow(), 1);
  EXPECT_EQ(g.ActiveCol(), 1);
  EXPECT_FALSE(g.BlockMode());
  EXPECT_EQ(g.Format(1, 2).backColor, vbYellow);  // formats kept
  g.SetMaxRows(500);
  EXPECT_EQ(g.GetText(400, 4), QString());  // rows past the new count are gone

  // Action 3 clears the cells' formats too; the row count may be 0.
  g.SetText(2, 2, QStringLiteral("x"));
  g.SetRow(2);
  g.SetCol(3);
  g.SetBackColor(vbRed);
  Sp_BlockAction(g, 1, 1, g.MaxCols(), g.MaxRows(), Spread::ActionClear, 0, 1, 1);
  EXPECT_EQ(g.MaxRows(), 0);
  g.SetMaxRows(2);
  EXPECT_EQ(g.Format(2, 3).backColor, vbWhite);
  EXPECT_EQ(g.GetText(2, 2), QString());

  // Only the block is cleared when it is smaller than the grid.
  Spread h(3, 3);
  h.SetText(1, 1, QStringLiteral("a"));
  h.SetText(3, 3, QStringLiteral("b"));
  Sp_BlockAction(h, 1, 1, 2, 2, Spread::ActionClearText, 3, 3, 2);
  EXPECT_EQ(h.GetText(1, 1), QString());
  EXPECT_EQ(h.GetText(3, 3), QStringLiteral("b"));
  EXPECT_EQ(h.ActiveRow(), 2);
  EXPECT_EQ(h.ActiveCol(), 3);
}

}  // namespace
}  // namespace qel
