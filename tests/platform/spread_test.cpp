#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <array>
#include <memory>
#include <vector>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QDropEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QFontMetrics>
#include <QTest>

#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// A small grid whose column 1 holds the row number as text, so moves are easy to see.
void Fill_Numbered(Spread& g) {
  for (int r = 1; r <= g.MaxRows(); ++r) g.SetText(r, 1, QString::number(r));
}

QStringList Column(const Spread& g, int col) {
  QStringList out;
  for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(r, col);
  return out;
}

// ---------------------------------------------------------------------------------------------
// cells and the cursor

TEST(SpreadModel, CursorReadsAndWritesTheCellAtRowCol) {
  Spread g(10, 5);
  g.SetRow(3);
  g.SetCol(2);
  g.SetText(QStringLiteral("홍길동"));
  EXPECT_EQ(g.GetText(3, 2), QStringLiteral("홍길동"));
  g.SetRow(1);
  EXPECT_EQ(g.Text(), QString());
  g.SetRow(3);
  EXPECT_EQ(g.Text(), QStringLiteral("홍길동"));

  // Headings live in row 0 and column 0.
  g.SetText(0, 2, QStringLiteral("성명"));
  g.SetText(4, 0, QStringLiteral("합계"));
  EXPECT_EQ(g.GetText(0, 2), QStringLiteral("성명"));
  EXPECT_EQ(g.GetText(4, 0), QStringLiteral("합계"));

  // Outside the sheet nothing is written and nothing read.
  g.SetText(11, 1, QStringLiteral("x"));
  g.SetText(1, 6, QStringLiteral("x"));
  g.SetText(-1, 1, QStringLiteral("x"));
  EXPECT_EQ(g.GetText(11, 1), QString());
  g.SetMaxRows(11);
  EXPECT_EQ(g.GetText(11, 1), QString());
}

TEST(SpreadModel, LastTextRowSeesOnlyTextsInItsColumns) {
  Spread g(30, 8);
  EXPECT_EQ(g.LastTextRow(30, 1, 8), 0);
  g.SetText(4, 2, "a");
  g.SetText(9, 7, "b");
  g.SetRow(20);
  g.SetCol(3);
  g.SetBackColor(vbRed);  // a format alone is no text
  g.SetText(25, 1, "c");
  g.SetText(25, 1, "");
  struct Case { int from, c1, c2, row; } cases[] = {
      {30, 1, 8, 9}, {30, 2, 6, 4}, {8, 1, 8, 4}, {30, 8, 8, 0}, {3, 1, 8, 0}, {99, 7, 99, 9}, {30, 3, 6, 0}};
  for (const Case& k : cases) EXPECT_EQ(g.LastTextRow(k.from, k.c1, k.c2), k.row) << k.from << " " << k.c1 << " " << k.c2;
}

TEST(SpreadModel, BlockTextAndClearActions) {
  Spread g(6, 4);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 4; ++c) g.SetText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
  g.SetRow(2);
  g.SetCol(2);
  g.SetBackColor(vbRed);

  // Action 12 on the block rows 2-3, columns 2-3: texts go, the colour stays.
  g.SetRow(2);
  g.SetCol(2);
  g.SetRow2(3);
  g.SetCol2(3);
  g.SetBlockMode(true);
  g.SetAction(Spread::ActionClearText);
  g.SetBlockMode(false);
  EXPECT_EQ(g.GetText(2, 2), QString());
  EXPECT_EQ(g.GetText(3, 3), QString());
  EXPECT_EQ(g.GetText(2, 1), QStringLiteral("2,1"));
  EXPECT_EQ(g.GetText(4, 2), QStringLiteral("4,2"));
  EXPECT_EQ(g.GetText(2, 4), QStringLiteral("2,4"));
  EXPECT_EQ(g.Format(2, 2).backColor, vbRed);

  // Action 3 clears formats too.
  g.SetBlockMode(true);
  g.SetAction(Spread::ActionClear);
  g.SetBlockMode(false);
  EXPECT_EQ(g.Format(2, 2).backColor, vbWhite);

  // Without BlockMode an action works on the one cell; reversed ends are put in order.
  g.SetRow(5);
  g.SetCol(1);
  g.SetAction(Spread::ActionClearText);
  EXPECT_EQ(g.GetText(5, 1), QString());
  EXPECT_EQ(g.GetText(5, 2), QStringLiteral("5,2"));
  g.SetRow(6);
  g.SetCol(4);
  g.SetRow2(5);
  g.SetCol2(3);
  g.SetBlockMode(true);
  g.SetText(QStringLiteral("*"));
  g.SetBlockMode(false);
  EXPECT_EQ((QStringList{g.GetText(5, 3), g.GetText(5, 4), g.GetText(6, 3), g.GetText(6, 4), g.GetText(5, 2)}),
            (QStringList{"*", "*", "*", "*", "5,2"}));
}

TEST(SpreadModel, ActiveCellAndSelectionActions) {
  Spread g(20, 5);
  QSignalSpy moved(&g, &Spread::activeCellMoved);
  g.SetRow(7);
  g.SetCol(3);
  g.SetAction(Spread::ActionActiveCell);
  EXPECT_EQ(g.ActiveRow(), 7);
  EXPECT_EQ(g.ActiveCol(), 3);
  EXPECT_EQ(moved.count(), 1);

  g.SetRow(2);
  g.SetCol(1);
  g.SetRow2(4);
  g.SetCol2(5);
  g.SetBlockMode(true);
  g.SetAction(Spread::ActionSelectBlock);
  EXPECT_EQ((std::vector<int>{g.SelBlockRow(), g.SelBlockCol(), g.SelBlockRow2(), g.SelBlockCol2()}),
            (std::vector<int>{2, 1, 4, 5}));
  g.SetAction(Spread::ActionDeselectBlock);
  EXPECT_EQ(g.SelBlockRow(), 0);
}

TEST(SpreadModel, FormatsOnCellRowColumnAndSheetLatestWins) {
  Spread g(5, 5);
  // A row's colour with Col -1, a column's lock with Row -1.
  g.SetRow(2);
  g.SetCol(-1);
  g.SetBackColor(Rgb(192, 0, 0));
  g.SetRow(-1);
  g.SetCol(4);
  g.SetLock(true);
  EXPECT_EQ(g.Format(2, 1).backColor, 192u);
  EXPECT_EQ(g.Format(2, 5).backColor, 192u);
  EXPECT_EQ(g.Format(3, 1).backColor, vbWhite);
  EXPECT_TRUE(g.IsLockedCell(1, 4));
  EXPECT_TRUE(g.IsLockedCell(5, 4));
  EXPECT_FALSE(g.IsLockedCell(5, 3));
  g.SetProtect(false);
  EXPECT_FALSE(g.IsLockedCell(1, 4));
  g.SetProtect(true);

  // A cell written after the row shows its own colour; the row written again wins over it.
  g.SetRow(2);
  g.SetCol(3);
  g.SetBackColor(vbYellow);
  EXPECT_EQ(g.Format(2, 3).backColor, vbYellow);
  EXPECT_EQ(g.BackColor(), vbYellow);
  g.SetCol(-1);
  g.SetBackColor(vbWhite);
  EXPECT_EQ(g.Format(2, 3).backColor, vbWhite);

  // The whole sheet with both -1; a later cell format still shows.
  g.SetRow(-1);
  g.SetCol(-1);
  g.SetFontBold(true);
  g.SetRow(5);
  g.SetCol(5);
  g.SetFontBold(false);
  EXPECT_TRUE(g.Format(1, 1).bold);
  EXPECT_FALSE(g.Format(5, 5).bold);

  // A block takes the format on every cell and nowhere else.
  g.SetRow(1);
  g.SetCol(1);
  g.SetRow2(2);
  g.SetCol2(2);
  g.SetBlockMode(true);
  g.SetForeColor(128);
  g.SetBlockMode(false);
  EXPECT_EQ(g.Format(2, 2).foreColor, 128u);
  EXPECT_EQ(g.Format(3, 2).foreColor, vbBlack);
  EXPECT_EQ(g.Format(2, 3).foreColor, vbBlack);
}

TEST(SpreadModel, CellTypesShapeTextAndValue) {
  Spread g(5, 5);
  g.SetRow(-1);
  g.SetCol(1);
  g.SetCellType(CellType::Number);
  g.SetTypeNumberDecPlaces(0);
  g.SetTypeNumberShowSep(true);
  g.SetText(1, 1, QStringLiteral("12,300"));
  g.SetText(2, 1, QStringLiteral("-1234567.6"));
  g.SetText(3, 1, QStringLiteral("abc"));
  EXPECT_EQ(g.GetText(1, 1), QStringLiteral("12,300"));
  EXPECT_EQ(g.GetValue(1, 1), QStringLiteral("12300"));
  EXPECT_EQ(g.GetText(2, 1), QStringLiteral("-1,234,568"));
  EXPECT_EQ(g.GetValue(2, 1), QStringLiteral("-1234567.6"));
  EXPECT_EQ(g.GetText(3, 1), QString());  // a number cell keeps only numbers

  // Combo: the value is the entry's index, -1 for a text that is no entry.
  g.SetRow(1);
  g.SetCol(2);
  g.SetCellType(CellType::ComboBox);
  g.SetTypeComboBoxList(QStringLiteral("00.없음\t01.내과\t02.외과"));
  EXPECT_EQ(g.TypeComboBoxList(), QStringLiteral("00.없음\t01.내과\t02.외과"));
  g.SetTypeComboBoxCurSel(2);
  EXPECT_EQ(g.Text(), QStringLiteral("02.외과"));
  EXPECT_EQ(g.Value(), QStringLiteral("2"));
  g.SetValue(QStringLiteral("1"));
  EXPECT_EQ(g.Text(), QStringLiteral("01.내과"));
  g.SetText(QStringLiteral("기타"));
  EXPECT_EQ(g.TypeComboBoxCurSel(), -1);
  g.SetTypeComboBoxCurSel(7);
  EXPECT_EQ(g.Text(), QString());

  g.SetCol(3);
  g.SetCellType(CellType::Button);
  g.SetTypeButtonText(QStringLiteral("저장"));
  EXPECT_EQ(g.Format(1, 3).buttonText, QStringLiteral("저장"));
  EXPECT_EQ(g.Format(1, 3).type, CellType::Button);
  // Headings stay text whatever their column's type.
  g.SetText(0, 1, QStringLiteral("금액"));
  EXPECT_EQ(g.GetText(0, 1), QStringLiteral("금액"));
}

// A number type from any level shapes what is written and read; a grid with no format at all keeps
// its texts as they are.
TEST(SpreadModel, NumberTypeFromEveryLevelAndNoneAtAll) {
  struct Case {
    const char* where;
    int row, col;           // the cursor the type is written at
    bool textAfter;         // a text type written on the cell afterwards: the latest wins
    const char* expected;   // cell (2, 3) after "1234.5" is written and read
  };
  const Case cases[] = {
      {"none", 0, 0, false, "1234.5"},      {"sheet", -1, -1, false, "1,235"},
      {"row", 2, -1, false, "1,235"},       {"column", -1, 3, false, "1,235"},
      {"cell", 2, 3, false, "1,235"},       {"column, then cell text", -1, 3, true, "1234.5"},
      {"other row", 4, -1, false, "1234.5"}, {"other column", -1, 1, false, "1234.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Spread g(5, 5);
    if (c.row != 0) {
      g.SetRow(c.row);
      g.SetCol(c.col);
      g.SetCellType(CellType::Number);
      g.SetTypeNumberDecPlaces(0);
      g.SetTypeNumberShowSep(true);
    }
    if (c.textAfter) {
      g.SetRow(2);
      g.SetCol(3);
      g.SetCellType(CellType::Edit);
    }
    g.SetText(2, 3, QStringLiteral("1234.5"));
    EXPECT_EQ(g.GetText(2, 3), QString::fromUtf8(c.expected));
    g.SetText(2, 3, QStringLiteral("x"));  // no number: a number cell keeps nothing
    EXPECT_EQ(g.GetText(2, 3), QString::fromUtf8(c.expected) == "1,235" ? QString() : QStringLiteral("x"));
  }
  // a cell whose format was written and cleared again reads as one never formatted
  Spread g(3, 3);
  g.SetRow(1);
  g.SetCol(1);
  g.SetForeColor(vbRed);
  g.SetText(1, 1, QStringLiteral("007"));
  EXPECT_EQ(g.GetText(1, 1), QStringLiteral("007"));
  g.ClearRange(1, 1, 1, 1, false);
  g.SetText(1, 1, QStringLiteral("008"));
  EXPECT_EQ(g.GetText(1, 1), QStringLiteral("008"));
}

// Emptying a list from row 1 to MaxRows() when it has no rows keeps its titles; a range that names
// the title row clears it.
TEST(SpreadModel, ClearRangeKeepsTitlesUnlessItNamesThem) {
  struct Case {
    int rows, row, col, row2, col2;
    bool titleKept, headKept;
  } cases[] = {
      {0, 1, 1, 0, 3, true, true},   // an empty list emptied
      {2, 1, 1, 2, 3, true, true},   // a list emptied
      {0, 0, 1, 0, 3, false, true},  // the title row named
      {2, 1, 0, 2, 0, true, false},  // the row heads named
  };
  for (const Case& c : cases) {
    Spread g(c.rows, 3);
    g.SetText(0, 2, QStringLiteral("성명"));
    if (c.rows > 0) {
      g.SetText(1, 0, QStringLiteral("1"));
      g.SetText(1, 2, QStringLiteral("x"));
    }
    g.ClearRange(c.row, c.col, c.row2, c.col2, true);
    SCOPED_TRACE(testing::Message() << c.rows << ": " << c.row << "," << c.col << "-" << c.row2 << "," << c.col2);
    EXPECT_EQ(g.GetText(0, 2) == QStringLiteral("성명"), c.titleKept);
    if (c.rows > 0) {
      EXPECT_EQ(g.GetText(1, 0) == QStringLiteral("1"), c.headKept);
      EXPECT_EQ(g.GetText(1, 2).isEmpty(), c.col2 >= 2);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// rows, columns and blocks

TEST(SpreadModel, InsertAndDeleteRowsKeepMaxRows) {
  Spread g(5, 3);
  Fill_Numbered(g);
  g.SetRow(2);
  g.SetCol(-1);
  g.SetBackColor(vbCyan);  // row 2's colour moves with row 2

  // Insert before row 2: the last row drops off, MaxRows stays.
  g.SetRow(2);
  g.SetCol(1);
  g.SetAction(Spread::ActionInsertRow);
  EXPECT_EQ(g.MaxRows(), 5);
  EXPECT_EQ(Column(g, 1), (QStringList{"1", "", "2", "3", "4"}));
  EXPECT_EQ(g.Format(3, 2).backColor, vbCyan);
  EXPECT_EQ(g.Format(2, 2).backColor, vbWhite);

  // The system's way to grow: MaxRows + 1 first, then insert.
  g.SetMaxRows(6);
  g.SetRow(1);
  g.SetAction(Spread::ActionInsertRow);
  EXPECT_EQ(Column(g, 1), (QStringList{"", "1", "", "2", "3", "4"}));

  // Delete rows 2 to 4 as a block: the rest moves up, empty rows come in at the end.
  g.SetRow(2);
  g.SetRow2(4);
  g.SetBlockMode(true);
  g.SetAction(Spread::ActionDeleteRow);
  g.SetBlockMode(false);
  EXPECT_EQ(g.MaxRows(), 6);
  EXPECT_EQ(Column(g, 1), (QStringList{"", "3", "4", "", "", ""}));

  // Out-of-range requests change nothing.
  g.DeleteRows(0, 1);
  g.DeleteRows(7, 1);
  g.InsertRows(9, 2);
  EXPECT_EQ(Column(g, 1), (QStringList{"", "3", "4", "", "", ""}));

  // Columns the same way.
  Spread h(2, 4);
  for (int c = 1; c <= 4; ++c) h.SetText(1, c, QString::number(c));
  h.InsertCols(2, 1);
  EXPECT_EQ((QStringList{h.GetText(1, 1), h.GetText(1, 2), h.GetText(1, 3), h.GetText(1, 4)}),
            (QStringList{"1", "", "2", "3"}));
  h.DeleteCols(1, 2);
  EXPECT_EQ((QStringList{h.GetText(1, 1), h.GetText(1, 2), h.GetText(1, 3), h.GetText(1, 4)}),
            (QStringList{"2", "3", "", ""}));
}

TEST(SpreadModel, ShrinkingDropsCellsForGood) {
  Spread g(5, 5);
  g.SetText(5, 5, QStringLiteral("x"));
  g.SetText(2, 2, QStringLiteral("y"));
  g.SetMaxRows(3);
  g.SetMaxCols(3);
  g.SetMaxRows(5);
  g.SetMaxCols(5);
  EXPECT_EQ(g.GetText(5, 5), QString());
  EXPECT_EQ(g.GetText(2, 2), QStringLiteral("y"));
}

TEST(SpreadModel, CopyMoveAndSwapBlocks) {
  // Texts as (row, col) and formats travel together.
  auto make = [](Spread& g) {
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 4; ++c) g.SetText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    g.SetRow(1);
    g.SetCol(1);
    g.SetFontBold(true);
  };
  auto block = [](Spread& g, int action, int destRow, int destCol) {
    g.SetRow(1);
    g.SetCol(1);
    g.SetRow2(2);
    g.SetCol2(2);
    g.SetDestRow(destRow);
    g.SetDestCol(destCol);
    g.SetBlockMode(true);
    g.SetAction(action);
    g.SetBlockMode(false);
  };
  {
    Spread g(4, 4);
    make(g);
    block(g, Spread::ActionCopyRange, 3, 3);
    EXPECT_EQ(g.GetText(3, 3), QStringLiteral("11"));
    EXPECT_EQ(g.GetText(4, 4), QStringLiteral("22"));
    EXPECT_TRUE(g.Format(3, 3).bold);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("11"));
  }
  {
    // Overlapping move: the source is read whole before it is written.
    Spread g(4, 4);
    make(g);
    block(g, Spread::ActionMoveRange, 2, 2);
    EXPECT_EQ((QStringList{g.GetText(1, 1), g.GetText(1, 2), g.GetText(2, 1), g.GetText(2, 2), g.GetText(3, 3)}),
              (QStringList{"", "", "", "11", "22"}));
    EXPECT_FALSE(g.Format(1, 1).bold);
    EXPECT_TRUE(g.Format(2, 2).bold);
  }
  {
    Spread g(4, 4);
    make(g);
    block(g, Spread::ActionSwapRange, 3, 3);
    EXPECT_EQ((QStringList{g.GetText(1, 1), g.GetText(2, 2), g.GetText(3, 3), g.GetText(4, 4)}),
              (QStringList{"33", "44", "11", "22"}));
  }
  {
    // A destination that runs past the sheet keeps what fits.
    Spread g(4, 4);
    make(g);
    block(g, Spread::ActionCopyRange, 4, 4);
    EXPECT_EQ(g.GetText(4, 4), QStringLiteral("11"));
  }
}

TEST(SpreadModel, SortRowsByKeys) {
  Spread g(6, 3);
  g.SetRow(-1);
  g.SetCol(3);
  g.SetCellType(CellType::Number);
  const char* rows[][3] = {{"b", "11", "10"}, {"a", "21", "9"}, {"", "", ""},
                           {"c", "11", "100"}, {"d", "21", "9"}, {"e", "11", ""}};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) g.SetText(r + 1, c + 1, QString::fromUtf8(rows[r][c]));
  g.SetRow(4);
  g.SetCol(1);
  g.SetBackColor(vbGreen);  // "c" keeps its colour
  g.SetRowHeight(4, 20);    // and its height
  for (int r = 1; r <= 6; ++r) g.SetText(r, 0, QString("h%1").arg(r));  // headings stay where they are

  // Key 1 column 2 ascending, key 2 column 3 descending (numbers as numbers); blanks last.
  g.SetRow(1);
  g.SetCol(1);
  g.SetRow2(6);
  g.SetCol2(3);
  g.SetBlockMode(true);
  g.SetSortBy(Spread::SortByRow);
  g.SetSortKey(1, 2);
  g.SetSortKeyOrder(1, Spread::SortKeyOrderAscending);
  g.SetSortKey(2, 3);
  g.SetSortKeyOrder(2, Spread::SortKeyOrderDescending);
  g.SetAction(Spread::ActionSort);
  g.SetBlockMode(false);
  EXPECT_EQ(Column(g, 1), (QStringList{"c", "b", "e", "a", "d", ""}));
  EXPECT_EQ(g.Format(1, 1).backColor, vbGreen);
  EXPECT_EQ(g.Format(4, 1).backColor, vbWhite);
  EXPECT_EQ(g.RowHeight(1), 20);
  EXPECT_EQ(g.RowHeight(4), 12);
  EXPECT_EQ(g.GetText(1, 0), "h1");
  EXPECT_EQ(g.GetText(6, 0), "h6");
  EXPECT_EQ(g.GetText(3, 3), "");  // "e" has no number
  EXPECT_TRUE(g.GetText(1, 3).startsWith("100"));

  // Descending text key; equal keys keep their order (a and d both "21").
  g.SetRow(1);
  g.SetCol(1);
  g.SetRow2(5);
  g.SetCol2(3);
  g.SetBlockMode(true);
  g.SetSortKeyOrder(2, Spread::SortKeyOrderNone);
  g.SetSortKeyOrder(1, Spread::SortKeyOrderDescending);
  g.SetAction(Spread::ActionSort);
  g.SetBlockMode(false);
  EXPECT_EQ(Column(g, 1), (QStringList{"a", "d", "c", "b", "e", ""}));

  // A block of fewer columns moves only those columns.
  Spread h(3, 2);
  h.SetText(1, 1, "z"), h.SetText(2, 1, "y"), h.SetText(3, 1, "x");
  h.SetText(1, 2, "1"), h.SetText(2, 2, "2"), h.SetText(3, 2, "3");
  h.SetRow(1), h.SetCol(1), h.SetRow2(3), h.SetCol2(1), h.SetBlockMode(true);
  h.SetSortKey(1, 1);
  h.SetSortKeyOrder(1, Spread::SortKeyOrderAscending);
  h.SetAction(Spread::ActionSort);
  EXPECT_EQ(Column(h, 1), (QStringList{"x", "y", "z"}));
  EXPECT_EQ(Column(h, 2), (QStringList{"1", "2", "3"}));
}

// SortRows: the block and keys given, the keys a former sort left behind cleared, the rows outside
// the block and the cursor's block mode as the block sort leaves them.
TEST(SpreadModel, SortRowsHelper) {
  Spread g(6, 3);
  const char* rows[6][3] = {{"top", "9", ""}, {"b", "2", "x"}, {"a", "2", "x"}, {"c", "1", "x"}, {"d", "", "z"}, {"end", "0", ""}};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) g.SetText(r + 1, c + 1, QString::fromUtf8(rows[r][c]));
  // A stale third key (column 1 ascending) would put "a" before "b", which tie on both keys.
  g.SetSortKey(3, 1);
  g.SetSortKeyOrder(3, Spread::SortKeyOrderAscending);
  g.SortRows(2, 1, 5, 3, {{2, Spread::SortKeyOrderAscending}, {3, Spread::SortKeyOrderDescending}});
  EXPECT_EQ(Column(g, 1), (QStringList{"top", "c", "b", "a", "d", "end"}));
  EXPECT_FALSE(g.BlockMode());
  EXPECT_EQ(g.SortKeyOrder(3), Spread::SortKeyOrderNone);
  EXPECT_EQ(g.SortKey(1), 2);
  EXPECT_EQ(g.SortKeyOrder(2), Spread::SortKeyOrderDescending);

  // A key on column 0 or with order none is left out; no key leaves the rows as they are.
  g.SortRows(1, 1, 6, 3, {{0, Spread::SortKeyOrderAscending}, {1, Spread::SortKeyOrderNone}});
  EXPECT_EQ(Column(g, 1), (QStringList{"top", "c", "b", "a", "d", "end"}));
  std::vector<Spread::RowSortKey> byName{{1, Spread::SortKeyOrderDescending}};
  g.SortRows(1, 1, 6, 3, byName);
  EXPECT_EQ(Column(g, 1), (QStringList{"top", "end", "d", "c", "b", "a"}));
}

TEST(SpreadModel, HiddenRowsColumnsAndSizes) {
  Spread g(10, 5);
  g.SetRowHidden(3, true);
  g.SetColHidden(2, true);
  g.SetColWidth(1, 12.5);
  g.SetRowHeight(4, 20);
  EXPECT_TRUE(g.RowHidden(3));
  EXPECT_FALSE(g.RowHidden(4));
  EXPECT_TRUE(g.ColHidden(2));
  EXPECT_DOUBLE_EQ(g.ColWidth(1), 12.5);
  EXPECT_DOUBLE_EQ(g.RowHeight(4), 20);
  // A hidden row is still a row: its cells are read and written as any other.
  g.SetText(3, 1, QStringLiteral("숨김"));
  EXPECT_EQ(g.GetText(3, 1), QStringLiteral("숨김"));
  // Deleting row 2 brings the hidden row up with its flag.
  g.DeleteRows(2, 1);
  EXPECT_TRUE(g.RowHidden(2));
  EXPECT_FALSE(g.RowHidden(3));
}

TEST(SpreadModel, FillingFiveHundredRowsIsFast) {
  Spread g(500, 20);
  QElapsedTimer t;
  t.start();
  for (int r = 1; r <= 500; ++r)
    for (int c = 1; c <= 20; ++c) {
      g.SetRow(r);
      g.SetCol(c);
      g.SetText(QStringLiteral("값"));
    }
  const qint64 fill = t.nsecsElapsed();
  QString last;
  for (int r = 1; r <= 500; ++r)
    for (int c = 1; c <= 20; ++c) last = g.GetText(r, c);
  EXPECT_EQ(last, QStringLiteral("값"));
  // a loose ceiling: only a pathological (quadratic) fill fails it on a busy machine
  EXPECT_LT(fill, 200'000'000) << "filling took " << fill / 1000 << " us";
}

TEST(SpreadModel, BatchHoldsNotificationsUntilTheOutermostEnds) {
  Spread g(20, 5);
  QSignalSpy cells(&g, &Spread::cellsChanged);
  QSignalSpy resets(&g, &Spread::sheetReset);
  {
    const Spread::Batch outer(&g);
    g.SetText(1, 1, QStringLiteral("a"));
    g.SetMaxRows(30);
    {
      const Spread::Batch inner(&g);
      g.SetText(25, 2, QStringLiteral("b"));
    }
    EXPECT_EQ(resets.count(), 0);
    // the texts are there at once; only the notices wait
    EXPECT_EQ(g.TextView(25, 2), QStringLiteral("b"));
  }
  EXPECT_EQ(cells.count(), 0);
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(g.GetText(1, 1), QStringLiteral("a"));
  // a grid whose signals someone else holds stays quiet after the batch too
  g.blockSignals(true);
  { const Spread::Batch b(&g); g.SetText(2, 2, QStringLiteral("c")); }
  EXPECT_TRUE(g.signalsBlocked());
  g.blockSignals(false);
  EXPECT_EQ(resets.count(), 1);
  { const Spread::Batch none(nullptr); }
  // cells alone: one notice over the block that holds every cell written
  {
    const Spread::Batch b(&g);
    g.SetText(4, 2, QStringLiteral("d"));
    g.SetText(7, 1, QStringLiteral("e"));
    g.ClearRange(5, 3, 6, 4, true);
  }
  ASSERT_EQ(cells.count(), 1);
  EXPECT_EQ(cells.at(0), QVariantList({4, 1, 7, 4}));
  EXPECT_EQ(resets.count(), 1);
  EXPECT_TRUE(g.TextView(3, 3).isEmpty());
  EXPECT_TRUE(g.TextView(99, 1).isEmpty());
  // a height per row and a width: the views lay out once, at the end, with every size already set
  QSignalSpy dims(&g, &Spread::dimensionsChanged);
  {
    const Spread::Batch b(&g);
    for (int r = 1; r <= 30; ++r) g.SetRowHeight(r, 13.5);
    g.SetColWidth(2, 20);
    g.SetColHidden(3, true);
    EXPECT_EQ(dims.count(), 0);
    EXPECT_EQ(g.RowHeight(30), 13.5);
  }
  EXPECT_EQ(dims.count(), 1);
  g.SetRowHeight(1, 20);  // outside a batch at once
  EXPECT_EQ(dims.count(), 2);
}

// ---------------------------------------------------------------------------------------------
// layout files

TEST(SpreadFile, LayoutRoundTripsEverything) {
  test::TempRoot root;
  Spread g(30, 6);
  g.SetText(0, 1, QStringLiteral("일자"));
  g.SetText(0, 2, QStringLiteral("명\t칭\\"));  // tab and backslash in a text
  g.SetText(3, 0, QStringLiteral("3번"));
  g.SetText(2, 2, QStringLiteral("두 줄\n텍스트"));
  g.SetColWidth(1, 10.25);
  g.SetColHidden(5, true);
  g.SetRowHeight(2, 24);
  g.SetRowHidden(7, true);
  g.SetRow(-1);
  g.SetCol(3);
  g.SetCellType(CellType::ComboBox);
  g.SetTypeComboBoxList(QStringLiteral("가\t나\t다"));
  g.SetLock(true);
  g.SetRow(4);
  g.SetCol(-1);
  g.SetBackColor(Rgb(240, 255, 255));
  g.SetRow(4);
  g.SetCol(2);
  g.SetBackColor(vbRed);  // written after the row: wins
  g.SetRow(-1);
  g.SetCol(4);
  g.SetCellType(CellType::Number);
  g.SetTypeNumberDecPlaces(1);
  g.SetTypeNumberShowSep(true);
  g.SetText(1, 4, QStringLiteral("1234.56"));
  g.SetRow(1);
  g.SetCol(6);
  g.SetCellType(CellType::Button);
  g.SetTypeButtonText(QStringLiteral("조회"));
  g.SetFontBold(true);
  g.SetFontSize(11.5);
  g.SetOperationMode(Spread::OperationModeSingle);
  g.SetEditEnterAction(Spread::EnterNext);

  ASSERT_TRUE(g.SaveToFile(QStringLiteral("c:\\qel\\ChtSp0.ss2")));
  Spread h(1, 1);
  ASSERT_TRUE(h.LoadFromFile(QStringLiteral("C:\\QEL\\chtsp0.ss2")));  // letter case as Windows ignores it
  EXPECT_EQ(h.SaveToBytes(), g.SaveToBytes());

  EXPECT_EQ(h.MaxRows(), 30);
  EXPECT_EQ(h.MaxCols(), 6);
  EXPECT_EQ(h.GetText(0, 2), QStringLiteral("명\t칭\\"));
  EXPECT_EQ(h.GetText(2, 2), QStringLiteral("두 줄\n텍스트"));
  EXPECT_EQ(h.GetText(3, 0), QStringLiteral("3번"));
  EXPECT_DOUBLE_EQ(h.ColWidth(1), 10.25);
  EXPECT_TRUE(h.ColHidden(5));
  EXPECT_DOUBLE_EQ(h.RowHeight(2), 24);
  EXPECT_TRUE(h.RowHidden(7));
  EXPECT_EQ(h.Format(9, 3).comboList, (QStringList{"가", "나", "다"}));
  EXPECT_TRUE(h.IsLockedCell(9, 3));
  EXPECT_EQ(h.Format(4, 1).backColor, Rgb(240, 255, 255));
  EXPECT_EQ(h.Format(4, 2).backColor, vbRed);
  EXPECT_EQ(h.GetText(1, 4), QStringLiteral("1,234.6"));
  EXPECT_EQ(h.Format(1, 6).buttonText, QStringLiteral("조회"));
  EXPECT_TRUE(h.Format(1, 6).bold);
  EXPECT_DOUBLE_EQ(h.Format(1, 6).fontSize, 11.5);
  EXPECT_EQ(h.OperationMode(), Spread::OperationModeSingle);
  EXPECT_EQ(h.EditEnterAction(), Spread::EnterNext);

  // Formats written after a load still win over the loaded ones.
  h.SetRow(4);
  h.SetCol(-1);
  h.SetBackColor(vbBlue);
  EXPECT_EQ(h.Format(4, 2).backColor, vbBlue);
}

TEST(SpreadFile, BadOrMissingFileLeavesTheGrid) {
  test::TempRoot root;
  Spread g(3, 3);
  g.SetText(1, 1, QStringLiteral("keep"));
  EXPECT_FALSE(g.LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\none.ss2")));
  const QList<QByteArray> bad = {
      "",
      "not a layout\n",
      "QELSS2\t1\ncell\t1\t1\ttext=x\n",                        // cell before the sheet line
      "QELSS2\t1\nsheet\trows=2\tcols=2\ncell\t3\t1\ttext=x\n",  // row outside
      "QELSS2\t1\nsheet\trows=2\tcols=2\ncell\t1\t1\tback:1=red\n",
      "QELSS2\t1\nsheet\trows=2\tcols=2\ncell\t1\t1\ttext=a\\q\n",  // unknown escape
      "QELSS2\t1\nsheet\trows=2\tcols=2\nwhat\t1\n",
      "QELSS2\t1\nsheet\trows=99999999\tcols=2\n",
  };
  for (const QByteArray& b : bad) {
    EXPECT_FALSE(g.LoadFromBytes(b)) << b.constData();
    EXPECT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("keep"));
  }
  // A template may be written by hand, with CR LF line ends.
  ASSERT_TRUE(g.LoadFromBytes("QELSS2\t1\r\nsheet\trows=2\tcols=2\r\ncell\t0\t1\ttext=코드\r\n"));
  EXPECT_EQ(g.GetText(0, 1), QStringLiteral("코드"));
  EXPECT_EQ(g.GetText(1, 1), QString());
}

// ---------------------------------------------------------------------------------------------
// the view

class SpreadViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(600, 400);
    grid = view.Sheet();
    grid->SetMaxRows(10);
    grid->SetMaxCols(4);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
  }
  QPoint At(int row, int col) const { return view.CellRect(row, col).center(); }

  SpreadView view;
  Spread* grid = nullptr;
};

TEST_F(SpreadViewTest, EnterThatEndsAnEditMovesTheCellOnce) {
  grid->SetEditEnterAction(Spread::EnterDown);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(2, 1));
  QTest::keyClick(&view, Qt::Key_A);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, &view);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetText(2, 1), QStringLiteral("a"));
  EXPECT_EQ(grid->ActiveRow(), 3);
  QTest::keyClick(&view, Qt::Key_Return);  // without an edit
  EXPECT_EQ(grid->ActiveRow(), 4);
}

TEST_F(SpreadViewTest, TypedTextReachesTheGridAndRaisesChange) {
  QSignalSpy change(grid, &Spread::Change);
  QSignalSpy editMode(grid, &Spread::EditMode);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(2, 3));
  EXPECT_EQ(grid->ActiveRow(), 2);
  EXPECT_EQ(grid->ActiveCol(), 3);
  QTest::keyClick(&view, Qt::Key_A);  // the first key opens the editor with its letter
  ASSERT_TRUE(grid->IsEditMode());
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor, &view);
  QTest::keyClicks(editor, QStringLiteral("bc"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor hands Enter on through the event queue
  EXPECT_EQ(grid->GetText(2, 3), QStringLiteral("abc"));
  ASSERT_EQ(change.count(), 1);
  EXPECT_EQ(change[0][0].toInt(), 3);  // col
  EXPECT_EQ(change[0][1].toInt(), 2);  // row
  EXPECT_FALSE(grid->IsEditMode());
  ASSERT_EQ(editMode.count(), 2);
  EXPECT_EQ(editMode[0][2].toInt(), 1);
  EXPECT_EQ(editMode[1][2].toInt(), 0);
  EXPECT_TRUE(editMode[1][3].toBool());  // a change was made

  // A number outside the cell's range is refused.
  grid->SetRow(-1);
  grid->SetCol(2);
  grid->SetCellType(CellType::Number);
  grid->SetTypeNumberMin(0);
  grid->SetTypeNumberMax(999);
  QAbstractItemModel* m = view.model();
  EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("1,000"), Qt::EditRole));
  EXPECT_TRUE(m->setData(m->index(0, 1), QStringLiteral("999"), Qt::EditRole));
  EXPECT_EQ(grid->GetValue(1, 2), QStringLiteral("999"));
  EXPECT_EQ(change.count(), 2);

  // A locked cell takes no text; a read-only grid neither.
  grid->SetRow(3);
  grid->SetCol(1);
  grid->SetLock(true);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(3, 1));
  QTest::keyClicks(&view, QStringLiteral("x"));
  EXPECT_FALSE(grid->IsEditMode());
  EXPECT_EQ(grid->GetText(3, 1), QString());
  EXPECT_EQ(change.count(), 2);
}

// A click on the cell that is already current, then keys at once: the keys are typed into it (the
// late editor of a click on the current cell never swallows them); left alone, the click opens the editor.
TEST_F(SpreadViewTest, KeysRightAfterAClickOnTheCurrentCellAreTyped) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(1, 1));
  ASSERT_EQ(grid->ActiveRow(), 1);
  ASSERT_EQ(grid->ActiveCol(), 1);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(1, 1));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("712"));
  EXPECT_FALSE(grid->IsEditMode());

  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(3, 2));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(3, 2));
  for (int i = 0; i < 500 && !grid->IsEditMode(); ++i) QTest::qWait(10);  // the double-click time
  ASSERT_TRUE(grid->IsEditMode());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->GetText(3, 2), QStringLiteral("x"));
}

TEST_F(SpreadViewTest, ClicksKeysAndLeaveCell) {
  QSignalSpy click(grid, &Spread::Click);
  QSignalSpy dbl(grid, &Spread::DblClick);
  std::vector<std::array<int, 4>> leaves;
  bool refuse = false;
  QObject::connect(grid, &Spread::LeaveCell, [&](int col, int row, int newCol, int newRow, bool& cancel) {
    leaves.push_back({col, row, newCol, newRow});
    cancel = refuse;
  });
  std::vector<int> keys;
  QObject::connect(grid, &Spread::KeyDown, [&](int& key, int shift) {
    keys.push_back(key * 10 + shift);
    if (key == vbKeyF5) key = 0;  // eaten
  });

  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(4, 2));
  ASSERT_EQ(click.count(), 1);
  EXPECT_EQ(click[0][0].toInt(), 2);
  EXPECT_EQ(click[0][1].toInt(), 4);
  ASSERT_FALSE(leaves.empty());
  EXPECT_EQ(leaves.back()[2], 2);
  EXPECT_EQ(leaves.back()[3], 4);

  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(grid->ActiveRow(), 5);
  EXPECT_EQ(leaves.back(), (std::array<int, 4>{2, 4, 2, 5}));
  QTest::keyClick(&view, Qt::Key_F5, Qt::ShiftModifier);  // the Shift key itself comes first
  EXPECT_EQ(keys, (std::vector<int>{vbKeyDown * 10, vbKeyShift * 10 + vbShiftMask, vbKeyF5 * 10 + vbShiftMask}));

  // A cancelled LeaveCell keeps the cell.
  refuse = true;
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(grid->ActiveRow(), 5);
  refuse = false;

  // Moves made by code raise no LeaveCell.
  const size_t before = leaves.size();
  grid->SetRow(9);
  grid->SetCol(4);
  grid->SetAction(Spread::ActionActiveCell);
  EXPECT_EQ(view.currentIndex().row(), 8);
  EXPECT_EQ(view.currentIndex().column(), 3);
  EXPECT_EQ(leaves.size(), before);

  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, At(1, 1));
  ASSERT_EQ(dbl.count(), 1);
  EXPECT_EQ(dbl[0][0].toInt(), 1);

  // A heading click is a click on row 0.
  click.clear();
  const QHeaderView* hh = view.horizontalHeader();
  QTest::mouseClick(hh->viewport(), Qt::LeftButton, {}, QPoint(hh->sectionViewportPosition(2) + 5, hh->height() / 2));
  ASSERT_EQ(click.count(), 1);
  EXPECT_EQ(click[0][0].toInt(), 3);
  EXPECT_EQ(click[0][1].toInt(), 0);
}

// The right button reports its press as click type 0, its release as 1 and a second press in quick
// succession as 2 (its release raises nothing more), on cells and headings alike; the empty area
// below the last row is no cell.
TEST_F(SpreadViewTest, RightButtonGesturesAreTheGridsClickTypes) {
  std::vector<std::array<int, 3>> got;  // type, col, row
  QObject::connect(grid, &Spread::RightClick, [&](int type, int col, int row, int, int) { got.push_back({type, col, row}); });
  using Seen = std::vector<std::array<int, 3>>;
  struct Case {
    const char* what;
    int row, col;
    bool dbl;
    Seen want;
  };
  const Case cases[] = {
      {"cell", 3, 2, false, {{0, 2, 3}, {1, 2, 3}}},
      {"cell twice", 3, 2, true, {{0, 2, 3}, {1, 2, 3}, {2, 2, 3}}},
      {"column heading", 0, 4, false, {{0, 4, 0}, {1, 4, 0}}},
      {"column heading twice", 0, 4, true, {{0, 4, 0}, {1, 4, 0}, {2, 4, 0}}},
      {"row heading", 5, 0, false, {{0, 0, 5}, {1, 0, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    got.clear();
    ASSERT_TRUE(c.dbl ? test::Grid_DoubleClick(&view, c.row, c.col) : test::Grid_Click(&view, c.row, c.col));
    EXPECT_EQ(got, c.want);
  }
  // a right click moves neither the active cell nor raises the left button's events
  QSignalSpy click(grid, &Spread::Click);
  const int row = grid->ActiveRow();
  test::Grid_Click(&view, 7, 3);
  EXPECT_EQ(click.count(), 0);
  EXPECT_EQ(grid->ActiveRow(), row);
  // below the last row
  got.clear();
  const QPoint below(At(10, 1).x(), view.CellRect(10, 1).bottom() + 20);
  ASSERT_LT(below.y(), view.viewport()->height());
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, below);
  EXPECT_TRUE(got.empty());
}

// A cell whose text the column cuts shows the whole text in its tooltip; one that fits shows none.
TEST_F(SpreadViewTest, CutTextShowsWholeInTheTooltip) {
  grid->SetColWidth(1, 6);
  grid->SetText(1, 1, QStringLiteral("2026-12-18 서울 중구 세종대로 110"));
  grid->SetText(2, 1, QStringLiteral("12"));
  const QAbstractItemModel* m = view.model();
  EXPECT_EQ(m->data(m->index(0, 0), Qt::ToolTipRole).toString(), grid->GetText(1, 1));
  EXPECT_FALSE(m->data(m->index(1, 0), Qt::ToolTipRole).isValid());
  grid->SetColWidth(1, 60);
  EXPECT_FALSE(m->data(m->index(0, 0), Qt::ToolTipRole).isValid());
}

// The text's room is the cell less its 1 px grid line and the margins: a text as wide as the column
// less the margins alone is cut by that line and shows its tooltip; a cell spanning columns has their room.
TEST_F(SpreadViewTest, CutTextCountsTheGridLine) {
  const QString text = QStringLiteral("2026-12-18");
  grid->SetText(1, 1, text);
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  const int need = QFontMetrics(view.font()).horizontalAdvance(text) + 2 * margin;
  const QAbstractItemModel* m = view.model();
  struct Case {
    bool grid;
    int width;
    bool cut;
  } cases[] = {{true, need, true}, {true, need + 1, false}, {false, need, false}, {false, need - 1, true}};
  for (const Case& c : cases) {
    view.setShowGrid(c.grid);
    view.setColumnWidth(0, c.width);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::ToolTipRole).isValid(), c.cut) << c.grid << " " << c.width;
  }
  // a cell spanning two columns has the room of both
  view.setShowGrid(true);
  view.setColumnWidth(0, need / 2);
  view.setColumnWidth(1, need / 2 + 4);
  EXPECT_TRUE(m->data(m->index(0, 0), Qt::ToolTipRole).isValid());
  view.setSpan(0, 0, 1, 2);
  EXPECT_FALSE(m->data(m->index(0, 0), Qt::ToolTipRole).isValid());
  view.clearSpans();
}

TEST_F(SpreadViewTest, ButtonAndCheckCells) {
  grid->SetRow(1);
  grid->SetCol(4);
  grid->SetCellType(CellType::Button);
  grid->SetTypeButtonText(QStringLiteral("저장"));
  grid->SetRow(2);
  grid->SetCellType(CellType::CheckBox);
  QSignalSpy button(grid, &Spread::ButtonClicked);
  QSignalSpy change(grid, &Spread::Change);

  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(1, 4));
  ASSERT_EQ(button.count(), 1);
  EXPECT_EQ(button[0][0].toInt(), 4);
  EXPECT_EQ(button[0][1].toInt(), 1);
  EXPECT_EQ(button[0][2].toInt(), 0);

  // The check cell's box: ticked, then its new state reported.
  const QModelIndex idx = view.model()->index(1, 3);
  ASSERT_TRUE(view.model()->setData(idx, Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(grid->GetText(2, 4), QStringLiteral("1"));
  ASSERT_EQ(button.count(), 2);
  EXPECT_EQ(button[1][2].toInt(), 1);
  EXPECT_EQ(change.count(), 0);
}

TEST_F(SpreadViewTest, GridChangesShowInTheView) {
  grid->SetText(2, 2, QStringLiteral("표시"));
  grid->SetText(0, 1, QStringLiteral("성명"));
  grid->SetRowHidden(3, true);
  grid->SetColHidden(4, true);
  const QAbstractItemModel* m = view.model();
  EXPECT_EQ(m->data(m->index(1, 1)).toString(), QStringLiteral("표시"));
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("성명"));
  EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
  EXPECT_TRUE(view.isRowHidden(2));
  EXPECT_TRUE(view.isColumnHidden(3));
  grid->SetMaxRows(20);
  EXPECT_EQ(m->rowCount(), 20);
  EXPECT_TRUE(view.isRowHidden(2));

  grid->SetOperationMode(Spread::OperationModeReadOnly);
  EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
  grid->SetOperationMode(Spread::OperationModeNormal);
  EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);

  // The code can open the editor at the active cell and close it again.
  grid->SetRow(5);
  grid->SetCol(1);
  grid->SetAction(Spread::ActionActiveCell);
  QSignalSpy editMode(grid, &Spread::EditMode);
  grid->SetEditMode(true);
  EXPECT_TRUE(grid->IsEditMode());
  EXPECT_NE(view.viewport()->findChild<QLineEdit*>(), nullptr);
  grid->SetEditMode(false);
  EXPECT_FALSE(grid->IsEditMode());
  EXPECT_EQ(editMode.count(), 2);
}

// A block dragged within the view: DragDropBlock with the source and the destination, then the
// grid's Change for the destination unless a handler cancels. The view moves no cells itself.
TEST_F(SpreadViewTest, DroppedBlockRaisesDragDropBlockThenChange) {
  Fill_Numbered(*grid);
  std::vector<std::array<int, 8>> drops;
  bool refuse = false;
  QObject::connect(&view, &SpreadView::DragDropBlock,
                   [&](int c, int r, int c2, int r2, int nc, int nr, int nc2, int nr2, bool& cancel) {
                     drops.push_back({c, r, c2, r2, nc, nr, nc2, nr2});
                     cancel = refuse;
                   });
  QSignalSpy change(grid, &Spread::Change);
  QAbstractItemModel* m = view.model();
  // The drag enters the view, then drops on the cell (row, col); true when the view took the drop.
  auto drop = [&](const QMimeData* mime, int row, int col) {
    QDragEnterEvent enter(At(row, col), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent e(QPointF(At(row, col)), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &e);
    return enter.isAccepted() && e.isAccepted();
  };
  // rows 2 and 3, columns 1 and 2
  std::unique_ptr<QMimeData> block(m->mimeData({m->index(1, 0), m->index(2, 1)}));
  ASSERT_NE(block, nullptr);

  // Without dragging enabled nothing is dragged and no drop is taken.
  EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsDragEnabled);
  EXPECT_FALSE(drop(block.get(), 6, 1));
  EXPECT_TRUE(drops.empty());

  view.setDragEnabled(true);
  EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsDragEnabled);
  EXPECT_TRUE(drop(block.get(), 6, 3));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], (std::array<int, 8>{1, 2, 2, 3, 3, 6, 4, 7}));
  ASSERT_EQ(change.count(), 1);
  EXPECT_EQ(change[0][0].toInt(), 3);
  EXPECT_EQ(change[0][1].toInt(), 6);
  EXPECT_EQ(Column(*grid, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

  // Dropped where it was: nothing moved, nothing raised.
  drop(block.get(), 2, 1);
  EXPECT_EQ(drops.size(), 1u);
  // A handler that cancels: no Change.
  refuse = true;
  drop(block.get(), 8, 1);
  EXPECT_EQ(drops.size(), 2u);
  EXPECT_EQ(change.count(), 1);
  refuse = false;

  // Another view's block is not taken.
  SpreadView other;
  other.Sheet()->SetMaxRows(10);
  other.Sheet()->SetMaxCols(4);
  other.setDragEnabled(true);
  std::unique_ptr<QMimeData> foreign(other.model()->mimeData({other.model()->index(0, 0)}));
  EXPECT_FALSE(drop(foreign.get(), 5, 1));
  EXPECT_EQ(drops.size(), 2u);

  // Whole rows go to the row under the mouse, whatever its column.
  grid->SetOperationMode(Spread::OperationModeRow);
  std::unique_ptr<QMimeData> row4(m->mimeData({m->index(3, 0), m->index(3, 1), m->index(3, 2), m->index(3, 3)}));
  drop(row4.get(), 9, 3);
  ASSERT_EQ(drops.size(), 3u);
  EXPECT_EQ(drops[2], (std::array<int, 8>{1, 4, 4, 4, 1, 9, 4, 9}));
}


// A row written at once stores what SetText stores cell by cell: number cells by whichever of
// sheet, row, column or cell format was written last, texts that are no number, empty texts that
// clear a cell, null texts that leave one, headings, columns past the last.
TEST(SpreadModel, RowTextsStoreWhatSetTextStores) {
  auto shape = [](Spread& g) {
    g.SetMaxRows(3);
    g.SetMaxCols(8);
    g.SetRow(-1);
    g.SetCol(-1);
    g.SetCellType(CellType::Number);  // sheet: numbers
    g.SetRow(2);
    g.SetCol(-1);
    g.SetCellType(CellType::Edit);  // row 2: texts, written later
    g.SetRow(-1);
    g.SetCol(3);
    g.SetCellType(CellType::Float);  // column 3: numbers, later still
    g.SetRow(2);
    g.SetCol(4);
    g.SetCellType(CellType::Currency);  // one cell of row 2: a number
    g.SetTypeNumberDecPlaces(2);
    for (int c = 0; c <= 8; ++c) g.SetText(2, c, "old");
    g.SetText(2, 6, "same");
  };
  const QStringList texts = {"head", "1,200", "abc", "3.50", "12", "", "same", QString(), " 7 ", "past"};
  for (int row : {0, 1, 2}) {
    SCOPED_TRACE(row);
    Spread each(1, 1), once(1, 1);
    shape(each);
    shape(once);
    for (int c = 0; c < texts.size(); ++c)
      if (!texts[c].isNull()) each.SetText(row, c, texts[c]);
    QSignalSpy changed(&once, &Spread::cellsChanged);
    once.SetRowTexts(row, texts.constData(), int(texts.size()));
    for (int c = 0; c <= 9; ++c) {
      EXPECT_EQ(once.RawText(row, c), each.RawText(row, c)) << c;
      EXPECT_EQ(once.GetText(row, c), each.GetText(row, c)) << c;
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(once.SaveToBytes(), each.SaveToBytes());
  }
  // the cases above are what they claim to be
  Spread g(1, 1);
  shape(g);
  g.SetRowTexts(1, texts.constData(), int(texts.size()));
  g.SetRowTexts(2, texts.constData(), int(texts.size()));
  EXPECT_EQ(QStringList({g.RawText(1, 1), g.RawText(1, 2), g.RawText(1, 3), g.RawText(2, 1), g.RawText(2, 4),
                         g.RawText(2, 5), g.RawText(2, 7)}),
            QStringList({"1200", "", "3.5", "1,200", "12", "", "old"}));
}

}  // namespace
}  // namespace qel
