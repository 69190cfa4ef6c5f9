// Fee lines, special rows and memo lines as the engine writes them into the calling window's grids.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fee/print_qstring.h"

#include "core/settings.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

// One call of SumPrice_AddLine with the usual values; a test changes what it is about.
struct Line {
  // Kind 1 shortens some codes and kind 8 follows the statement's first date, so the default stays
  // clear of both.
  int16_t kind = 2;
  int32_t flag = 2;
  QString code = QStringLiteral("AA157");
  QString order = QStringLiteral("AA157");
  QString name = QStringLiteral("재진진찰료");
  int64_t price = 1000;
  float count = 1;
  float days = 1;
  // Lands in the mark column as given, unless the engine sets the line apart; then the line's own
  // date replaces it.
  QString mark;
  // At 0 neither the laboratory change date nor a date inside the usage code has any effect.
  int16_t split = 0;
  int16_t lineMark = 0;
  QString usage;
  QString date = QStringLiteral("2008-01-10");
  QString lineCode;
};

// Category and item are not arguments of SumPrice_AddLine; it reads them from Hang_Code and
// Mok_Code. A test that changes these has to put them back before it adds an ordinary line.
class FeeGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Calc_Mode = 3;
    // Without a first date, kind 8 lines and lines from an earlier year are not set apart on its
    // account.
    Stmt_FirstDate.clear();
    Hang_Code = QStringLiteral("01");
    Mok_Code = QStringLiteral("02");
    HangCnt.fill(0);
    Memo_Reset();
  }
  void TearDown() override {
    Calc_Mode = 0;
    Setup_Ary.Clear();
  }

  // Takes the line by value because SumPrice_AddLine may shorten the code it is handed. The
  // caller's line stays as it was and can be added again.
  void Add(Line l) {
    SumPrice_AddLine(win, l.kind, l.flag, l.code, l.order, l.name, Currency::FromWon(l.price), l.count, l.days, 0,
                     l.mark, l.split, l.lineMark, l.usage, l.date, l.lineCode);
  }
  QString Cell(int row, int col) { return grid().RawText(row, col); }
  Spread& grid() { return *win.SumPriceSpread(); }
  // Counts through to the last row, so a line after a gap is still found. Memo and detail rows
  // count too, as they carry a category.
  int LineRows() {
    int n = 0;
    for (int r = 2; r <= grid().MaxRows(); ++r)
      if (!Cell(r, SumCol_Hang).isEmpty()) ++n;
    return n;
  }

  FeeModelWindow win{FeeWin_Claim};
};

TEST_F(FeeGrid, OnlyStatementModeWritesLines) {
  for (int16_t mode : {0, 1, 2, 9}) {
    Calc_Mode = mode;
    Add(Line{});
    // A memo row is tried as well, since special rows depend on the mode just as fee lines do.
    Hang_Code = QStringLiteral("MO");
    Add(Line{});
    Hang_Code = QStringLiteral("01");
  }
  EXPECT_EQ(LineRows(), 0);
}

TEST_F(FeeGrid, NewLineColumns) {
  Line l;
  l.flag = 3;
  l.count = 2;
  l.days = 3;
  l.price = 1234;
  l.mark = QStringLiteral("20080101");
  l.split = 2;
  l.lineMark = 1;
  l.usage = QStringLiteral("3T");
  l.lineCode = QStringLiteral("A1");
  Add(l);
  EXPECT_EQ(Cell(2, SumCol_Hang), "01");
  EXPECT_EQ(Cell(2, SumCol_Mok), "02");
  EXPECT_EQ(Cell(2, SumCol_Kind), "2");
  EXPECT_EQ(Cell(2, SumCol_Flag), "2");  // both prices are written as an act price
  EXPECT_EQ(Cell(2, SumCol_Code), "AA157");
  EXPECT_EQ(Cell(2, SumCol_OrderCode), "AA157");
  // Twenty-three blanks follow the name whatever its length; the three-character memo texts
  // further down get the same number.
  EXPECT_EQ(Cell(2, SumCol_Name), QStringLiteral("재진진찰료") + QString(23, ' '));
  EXPECT_EQ(Cell(2, SumCol_Price), "1234");
  EXPECT_EQ(Cell(2, SumCol_Count), "2");
  EXPECT_EQ(Cell(2, SumCol_Days), "3");
  // 1234 × 2 × 3 = 7404.
  EXPECT_EQ(Cell(2, SumCol_Amount), "7404");
  EXPECT_EQ(Cell(2, SumCol_Mark), "20080101");
  EXPECT_EQ(Cell(2, SumCol_Split), "2");
  EXPECT_EQ(Cell(2, SumCol_LineMark), "1");
  EXPECT_EQ(Cell(2, SumCol_Usage), "3T");
  EXPECT_EQ(Cell(2, 21), "");
  // "3T" holds no date, so the line's own date is used.
  EXPECT_EQ(Cell(2, SumCol_UsageDate), "2008-01-10");
  EXPECT_EQ(Cell(2, SumCol_Date), "2008-01-10");
  EXPECT_EQ(Cell(2, SumCol_LineCode), "A1");
  // Row 1 keeps the titles.
  EXPECT_EQ(Cell(1, SumCol_Hang), QStringLiteral("항"));
}

TEST_F(FeeGrid, UnitPriceAndAmountRoundHalfUp) {
  Line l;
  l.price = 0;
  // Raw values count ten-thousandths, so 12345 is 1.2345.
  SumPrice_AddLine(win, 2, 2, l.code, l.order, l.name, Currency::FromRaw(12345), 1.5f, 3, 0, "", 0, 0, "", l.date, "");
  EXPECT_EQ(Cell(2, SumCol_Price), "1");              // 1.2345 to whole won
  // The amount is taken from the rounded price: 1.2345 × 4.5 would be 5.56 and round to 6.
  EXPECT_EQ(Cell(2, SumCol_Amount), "5");             // 1.5 x 3 x 1 = 4.5
  QString c2 = QStringLiteral("BB100");
  // The raw value is 16777217.5, exactly half way, and goes up. The other code gives this line a
  // row of its own.
  SumPrice_AddLine(win, 2, 2, c2, c2, l.name, Currency::FromRaw(167772175000), 1, 1, 0, "", 0, 0, "", l.date, "");
  EXPECT_EQ(Cell(3, SumCol_Price), "16777218");       // exact above what a single holds
}

TEST_F(FeeGrid, MergeOfEqualLines) {
  // The same line on two dates: one row, days added, the later date kept.
  Line a;
  a.days = 2;
  Add(a);
  Line b = a;
  b.date = QStringLiteral("2008-01-17");
  Add(b);
  EXPECT_EQ(LineRows(), 1);
  // The days add up to 2 + 2 = 4 while the count stays 1, giving 1000 × 1 × 4 = 4000.
  EXPECT_EQ(Cell(2, SumCol_Days), "4");
  EXPECT_EQ(Cell(2, SumCol_Count), "1");
  EXPECT_EQ(Cell(2, SumCol_Date), "2008-01-17");
  EXPECT_EQ(Cell(2, SumCol_Amount), "4000");
  // Then the same date and days: counts added.
  Line c = b;
  // The row now holds 4 days and the date of the 17th. The next line has to match both for the
  // counts to be added, which gives 1000 × 2 × 4 = 8000.
  c.days = 4;
  Add(c);
  EXPECT_EQ(LineRows(), 1);
  EXPECT_EQ(Cell(2, SumCol_Count), "2");
  EXPECT_EQ(Cell(2, SumCol_Days), "4");
  EXPECT_EQ(Cell(2, SumCol_Amount), "8000");
}

TEST_F(FeeGrid, SameDateAndDaysAddCounts) {
  Line a;
  a.days = 3;
  Add(a);
  // The identical line raises the count and not the days: 1000 × 2 × 3 = 6000.
  Add(a);
  EXPECT_EQ(LineRows(), 1);
  EXPECT_EQ(Cell(2, SumCol_Count), "2");
  EXPECT_EQ(Cell(2, SumCol_Days), "3");
  EXPECT_EQ(Cell(2, SumCol_Amount), "6000");
}

TEST_F(FeeGrid, LinesThatStandApart) {
  // Each case on a code of its own: a first line, then the second line and the mark it gets.
  struct Case {
    const char* what;
    std::function<void(Line&)> change;
    const char* mark;
  };
  // All five second lines get a row of their own, but not all lose their mark: another count alone
  // keeps "M", while another price, another line code or the usage DATE, in either letter case,
  // puts the date there. The count of 3 in the DATE cases rules out a merge, so that the mark
  // tells them apart.
  const Case cases[] = {
      {"another unit price", [](Line& l) { l.price = 1100; }, "20080112"},
      {"another count", [](Line& l) { l.count = 2; }, "M"},
      {"another line code", [](Line& l) { l.lineCode = QStringLiteral("B2"); }, "20080112"},
      {"usage DATE", [](Line& l) { l.count = 3; l.usage = QStringLiteral("date"); }, "20080112"},
      {"usage DATE without order code", [](Line& l) { l.count = 3; l.order.clear(); l.usage = QStringLiteral("DATE"); }, "M"},
  };
  int row = 2;
  int n = 0;
  for (const Case& c : cases) {
    Line first;
    // A fresh code per case keeps the rows of one case from merging with, or setting apart, those
    // of another.
    first.code = first.order = QStringLiteral("GG%1").arg(n++);
    first.mark = QStringLiteral("M");
    Add(first);
    Line second = first;
    second.date = QStringLiteral("2008-01-12");
    c.change(second);
    Add(second);
    EXPECT_EQ(Cell(row + 1, SumCol_Code), first.code) << c.what;
    EXPECT_EQ(Cell(row + 1, SumCol_Mark), QString::fromLatin1(c.mark)) << c.what;
    // Each case leaves two rows, so the five fill rows 2 to 11.
    row += 2;
  }
  EXPECT_EQ(LineRows(), 10);
  EXPECT_EQ(Cell(11, SumCol_Usage), "");  // no order code, no usage code
  // A row of another unit price sets apart a later line that merges nowhere.
  Line third;
  third.code = third.order = QStringLiteral("GG0");
  // No GG0 row has a count of 5, so the line cannot merge; the GG0 row priced 1100 then gives it
  // its date as mark.
  third.count = 5;
  third.mark = QStringLiteral("M");
  Add(third);
  EXPECT_EQ(Cell(12, SumCol_Mark), "20080110");
}

TEST_F(FeeGrid, StatementFirstDateSetsLinesApart) {
  // Held without hyphens, while the lines carry dates such as 2008-01-10.
  Stmt_FirstDate = QStringLiteral("20080105");
  struct Case {
    int16_t kind;
    const char* date;
    const char* mark;
  } cases[] = {
      {8, "2008-01-10", "20080110"},  // kind 8 after the first date
      {8, "2008-01-05", "M"},         // on it
      {2, "2008-01-10", "M"},         // other kinds are not
      {2, "2007-12-30", "20071230"},  // before it in another year
      {2, "2008-01-02", "M"},         // before it in the same year
  };
  int row = 2;
  int n = 0;
  for (const Case& c : cases) {
    Line l;
    l.kind = c.kind;
    // Each case has its own code, so no earlier row can influence the mark; just the kind and the
    // date decide.
    l.code = l.order = QStringLiteral("EE%1").arg(n++);
    l.date = QString::fromLatin1(c.date);
    l.mark = QStringLiteral("M");
    Add(l);
    EXPECT_EQ(Cell(row++, SumCol_Mark), QString::fromLatin1(c.mark)) << c.kind << " " << c.date;
  }
}

TEST_F(FeeGrid, SplitAtTheLaboratoryChangeDate) {
  // Lines with a split mark merge within this month only if they fall on the same side of the
  // 15th.
  Setup_Ary(438) = QStringLiteral("20080115");
  Line a;
  a.split = 2;
  a.date = QStringLiteral("2008-01-10");
  Add(a);
  Line b = a;
  b.date = QStringLiteral("2008-01-20");  // the other side of the date: a row of its own
  Add(b);
  EXPECT_EQ(LineRows(), 2);
  EXPECT_EQ(Cell(3, SumCol_Mark), "20080120");
  Line c = a;
  c.date = QStringLiteral("2008-01-12");  // the same side as row 2: merged there
  Add(c);
  EXPECT_EQ(LineRows(), 2);
  // The 10th and the 12th both lie before the change date, so row 2 grows to 1 + 1 days although
  // row 3 was written in between.
  EXPECT_EQ(Cell(2, SumCol_Days), "2");
  Line d = a;
  d.split = 0;  // without a split mark the date does not matter
  d.date = QStringLiteral("2008-01-25");
  Add(d);
  EXPECT_EQ(LineRows(), 2);
  Line e = a;
  // The change date is in January, so a February line is not held apart even with its split mark.
  e.date = QStringLiteral("2008-02-25");  // another month merges freely
  Add(e);
  EXPECT_EQ(LineRows(), 2);
}

TEST_F(FeeGrid, KindOneShortensClaimCodes) {
  QString code = QStringLiteral("AL805000");
  SumPrice_AddLine(win, 1, 2, code, "AL805000", "x", Currency::FromWon(10), 1, 1, 0, "", 0, 0, "", "2008-01-10", "");
  // Eight characters ending in 000 lose the last three. The code is changed in the caller's
  // variable as well as in the grid, so a caller sees the short form after the call.
  EXPECT_EQ(code, "AL805");
  EXPECT_EQ(Cell(2, SumCol_Code), "AL805");
  QString code2 = QStringLiteral("AL805000");
  SumPrice_AddLine(win, 2, 2, code2, "AL805000", "x", Currency::FromWon(10), 1, 1, 0, "", 0, 0, "", "2008-01-10", "");
  EXPECT_EQ(code2, "AL805000");
  EXPECT_EQ(Cell(3, SumCol_Code), "AL805000");
  QString code3 = QStringLiteral("AL805001");
  SumPrice_AddLine(win, 1, 2, code3, "", "x", Currency::FromWon(10), 1, 1, 0, "", 0, 0, "", "2008-01-10", "");
  // Eight characters long but not ending in 000, so it stays whole.
  EXPECT_EQ(code3, "AL805001");
}

// The length test reads the code as the caller holds it, blanks included.
TEST_F(FeeGrid, KindOneShorteningReadsTheCodeAsHeld) {
  struct Case {
    const char* in;
    const char* held;
    const char* cell;
  };
  const Case cases[] = {
      {"AL805000 ", "AL805000 ", "AL805000"},  // nine characters as held: whole
      {"  AL8000", "  AL8", "AL8"},             // eight as held, ending in 000: shortened
      {"AL8000", "AL8000", "AL8000"},           // six: whole
  };
  int row = 2;
  for (const Case& c : cases) {
    // A variable of its own for each case, because the call may alter it and the altered text is
    // what is checked.
    QString code = QString::fromUtf8(c.in);
    SumPrice_AddLine(win, 1, 2, code, "", "x", Currency::FromWon(10 + row), 1, 1, 0, "", 0, 0, "", "2008-01-10",
                     "");
    EXPECT_EQ(code, QString::fromUtf8(c.held)) << c.in;
    // The cell gets the trimmed code even where the held one keeps its blanks: "  AL8000" is held
    // as "  AL8" and written as "AL8".
    EXPECT_EQ(Cell(row, SumCol_Code), QString::fromUtf8(c.cell)) << c.in;
    ++row;
  }
}

TEST_F(FeeGrid, UsageDateColumn) {
  // A usage of five characters can hold a date: one for the year, then month and day. "80115" is
  // 2008-01-15, and the letters A, B and C stand for 2010, 2011 and 2012. The line's date
  // 2008-01-10 is used instead if the year character is not accepted (D, 4), the day does not
  // exist (0231), the text is too short or not numeric, or the split mark is 0.
  struct Case {
    const char* usage;
    int16_t split;
    const char* expected;
  } cases[] = {{"80115", 2, "2008-01-15"}, {"A0301", 3, "2010-03-01"}, {"B1231", 1, "2011-12-31"},
               {"C0229", 1, "2012-02-29"}, {"50101", 1, "2005-01-01"}, {"D0301", 2, "2008-01-10"},
               {"40301", 2, "2008-01-10"}, {"80231", 2, "2008-01-10"}, {"80115", 0, "2008-01-10"},
               {"8011", 2, "2008-01-10"},  {"8X115", 2, "2008-01-10"}};
  int row = 2;
  int n = 0;
  for (const Case& c : cases) {
    Line l;
    l.code = l.order = QStringLiteral("FF%1").arg(n++);
    l.usage = QString::fromLatin1(c.usage);
    l.split = c.split;
    Add(l);
    EXPECT_EQ(Cell(row++, SumCol_UsageDate), QString::fromLatin1(c.expected)) << c.usage << " " << c.split;
  }
}

TEST_F(FeeGrid, SpecialRows) {
  Add(Line{});
  Hang_Code = QStringLiteral("MO");
  // Memo rows are numbered by the engine: the 99 is ignored and the items run 01, 02, 03.
  Mok_Code = QStringLiteral("99");
  for (const char* t : {"메모1", "메모2", "메모3"}) {
    Line l;
    l.name = QString::fromUtf8(t);
    Add(l);
  }
  EXPECT_EQ(Cell(3, SumCol_Mok), "01");
  EXPECT_EQ(Cell(4, SumCol_Mok), "02");
  EXPECT_EQ(Cell(5, SumCol_Mok), "03");
  EXPECT_EQ(Cell(5, SumCol_Name), QStringLiteral("메모3") + QString(23, ' '));
  // Special rows get no price and no amount, although the line passed in has a price.
  EXPECT_EQ(Cell(5, SumCol_Price), "");
  EXPECT_EQ(Cell(5, SumCol_Code), "");
  Hang_Code = QStringLiteral("TJ");
  // Unlike a memo row, a TJ row keeps the item number it is given, and with it both codes.
  Mok_Code = QStringLiteral("06");
  Line tj;
  tj.code = QStringLiteral("T1234");
  tj.order = QStringLiteral("own");
  tj.name = QStringLiteral("00000001/20080110");
  Add(tj);
  EXPECT_EQ(Cell(6, SumCol_Hang), "TJ");
  EXPECT_EQ(Cell(6, SumCol_Mok), "06");
  EXPECT_EQ(Cell(6, SumCol_Code), "T1234");
  EXPECT_EQ(Cell(6, SumCol_OrderCode), "own");
  EXPECT_EQ(Cell(6, SumCol_Amount), "");
  Hang_Code = QStringLiteral("ER");
  Mok_Code = QStringLiteral("02");
  Add(tj);
  EXPECT_EQ(Cell(7, SumCol_Mok), "02");
  // An ER row keeps its item number as well, but drops the code that the same line had as a TJ
  // row.
  EXPECT_EQ(Cell(7, SumCol_Code), "");
}

TEST_F(FeeGrid, FullGridGrowsForTheLine) {
  // Room for the titles and two lines, so the memo row is the first that needs a new row.
  grid().SetMaxRows(3);
  Add(Line{});
  Line b;
  b.code = b.order = QStringLiteral("ZZ1");
  Add(b);
  Hang_Code = QStringLiteral("MO");
  Add(b);
  EXPECT_EQ(grid().MaxRows(), 4);
  EXPECT_EQ(LineRows(), 3);
  EXPECT_EQ(Cell(3, SumCol_Code), "ZZ1");
  EXPECT_EQ(Cell(4, SumCol_Hang), "MO");
  // A line that merges needs no new row.
  Hang_Code = QStringLiteral("01");
  Add(b);
  EXPECT_EQ(grid().MaxRows(), 4);
  // Same code, date and days as row 3, so the count rises there and the full grid stays as it is.
  EXPECT_EQ(Cell(3, SumCol_Count), "2");
}

TEST_F(FeeGrid, SortKeepsTitlesAndOrdersByCategoryItemCode) {
  // Entered out of order on purpose: both 04 lines share an item and differ by code alone, which
  // shows the third sort key. MO sorts behind the digits.
  struct L {
    const char* hang;
    const char* mok;
    const char* code;
  } lines[] = {{"04", "01", "B"}, {"01", "02", "Z"}, {"04", "01", "A"}, {"01", "01", "Y"}, {"MO", "01", ""}};
  for (const L& x : lines) {
    Hang_Code = QString::fromLatin1(x.hang);
    Mok_Code = QString::fromLatin1(x.mok);
    Line l;
    l.code = l.order = QString::fromLatin1(x.code);
    l.name = QString::fromLatin1(x.code);
    Add(l);
  }
  SumPrice_Sort(win);
  EXPECT_EQ(Cell(1, SumCol_Hang), QStringLiteral("항"));
  const char* expected[][3] = {{"01", "01", "Y"}, {"01", "02", "Z"}, {"04", "01", "A"}, {"04", "01", "B"}, {"MO", "01", ""}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Cell(i + 2, SumCol_Hang), expected[i][0]) << i;
    EXPECT_EQ(Cell(i + 2, SumCol_Mok), expected[i][1]) << i;
    EXPECT_EQ(Cell(i + 2, SumCol_Code), expected[i][2]) << i;
  }
  // The five lines end at row 6; an empty row 7 shows that sorting duplicated none.
  EXPECT_EQ(Cell(7, SumCol_Hang), "");
}

TEST(FeeGridMap, CategoryRows) {
  // Categories 1 to 35 map to their own row and 36 to 60 lie seven further down, so 36 gives 43
  // and 60 gives 67. Outside that range the result is 0, which is no grid row.
  EXPECT_EQ(SumRow_Hang(1), 1);
  EXPECT_EQ(SumRow_Hang(35), 35);
  EXPECT_EQ(SumRow_Hang(36), 43);
  EXPECT_EQ(SumRow_Hang(60), 67);
  EXPECT_EQ(SumRow_Hang(61), 0);
  EXPECT_EQ(SumRow_Hang(0), 0);
  EXPECT_EQ(SumRow_Anaesthetist(43), 68);
  EXPECT_EQ(SumRow_Correction(61), 75);
  EXPECT_EQ(SumRow_Day(31), 151);
  EXPECT_EQ(SumRow_HangSum(22), 252);
  AskIdx_Init();
  EXPECT_EQ(AskIdx_Year, 2);
  EXPECT_EQ(AskIdx_Month, 3);
  EXPECT_EQ(AskIdx_Kind, 1);
  EXPECT_EQ(AskIdx_List2, 1);
}

// Reuses the fee grid fixture because memo texts can go to two places: the memo grid and, in the
// chart window, the fee grid.
class MemoLine : public FeeGrid {
 protected:
  void SetUp() override {
    FeeGrid::SetUp();
    // Has to follow the base SetUp, which clears the settings.
    Setup_Ary(485) = QStringLiteral("YES");
  }
  // Unlike the fee grid this one has no title row, so memo 1 stands in row 1.
  Spread& memo() { return *win.EdiMemo(); }
};

TEST_F(MemoLine, TextIs34BytesWide) {
  Memo_AddLine(win, "2008-01-15", 1.5f, 3, 4, "A1", QStringLiteral("  타이레놀정500mg  "), "", "", 0, 0, 0);
  ASSERT_EQ(Memo_Count, 1);
  // The name takes what the fixed parts leave. "F," has 2 bytes and ",1.5,3(20080115)" has 16, so
  // 16 remain; the trimmed name has 15 and gets one blank.
  EXPECT_EQ(Memo_Text[1], QStringLiteral("F,타이레놀정500mg ,1.5,3(20080115)"));
  // A long name is cut by width; a double-byte character crossing the end leaves one space.
  Memo_AddLine(win, "2008-01-15", 1, 10, 4, "A1", QStringLiteral("가나다라마바사아자차카타"), "", "", 0, 0, 0);
  // Here the tail has 15 bytes, leaving 17 for the name: eight double-byte characters fill 16 and
  // the ninth would need two more.
  EXPECT_EQ(Memo_Text[2], QStringLiteral("F,가나다라마바사아 ,1,10(20080115)"));
}

TEST_F(MemoLine, MemoGridFields) {
  // Any flag other than 0 counts as on, -1 included. The amount is per dose: 3 divided by the 3 of
  // "3T" is 1.00, written in hundredths as 0000100, followed by the 3 and the 5 days.
  Memo_AddLine(win, "2008-01-15", 3, 5, 3, "645301234", "약", "3T", "", 1, -1, 1);
  Memo_AddLine(win, "2008-01-15", 1.5f, 3, 4, "A1", "약", "3T", "", 1, 1, 1);
  Memo_AddLine(win, "2008-01-15", 2, 3, 3, "A2", "약", "", "", 1, 1, 0);
  Memo_AddLine(win, "2008-01-15", 1, 3, 3, "A3", "약", "0", "", 1, 1, 1);
  ASSERT_EQ(memo().MaxRows(), 4);
  EXPECT_EQ(memo().RawText(1, MemoCol_One), "1");
  EXPECT_EQ(memo().RawText(1, MemoCol_Blank), "");
  EXPECT_EQ(memo().RawText(1, MemoCol_Code), "MT999");
  EXPECT_EQ(memo().RawText(1, MemoCol_Fields), "3/645301234/0000100/003/005");
  EXPECT_EQ(memo().RawText(1, MemoCol_Row), "1");
  EXPECT_EQ(memo().RawText(2, MemoCol_Code), "MT998");
  // For kind 4 the amount is not divided: 1.5 stays 0000150. The code is padded to nine
  // characters, and the row is MT998 although its three flags are on.
  EXPECT_EQ(memo().RawText(2, MemoCol_Fields), QStringLiteral("4/A1       /0000150/003/") + QString(200, ' '));
  EXPECT_EQ(memo().RawText(2, MemoCol_Row), "2");
  EXPECT_EQ(memo().RawText(3, MemoCol_Code), "MT998");  // one flag off
  // A usage code worth 0 divides by 1.
  EXPECT_EQ(memo().RawText(4, MemoCol_Fields), "3/A3       /0000100/000/003");
}

TEST_F(MemoLine, PerDoseRoundsToTwoDecimals) {
  Memo_AddLine(win, "2008-01-15", 1, 3, 3, "A1", "약", "3", "", 1, 1, 1);
  // 1/3 becomes 0.33 and 2/3 becomes 0.67, so the second value shows rounding rather than cutting.
  EXPECT_EQ(memo().RawText(1, MemoCol_Fields), "3/A1       /0000033/003/003");
  Memo_AddLine(win, "2008-01-15", 2, 3, 3, "A1", "약", "3", "", 1, 1, 1);
  EXPECT_EQ(memo().RawText(2, MemoCol_Fields), "3/A1       /0000067/003/003");
}

TEST_F(MemoLine, OutsidePrescriptionCountsCategory16) {
  struct Case {
    int16_t kind;
    int16_t count;
  } cases[] = {{3, 1}, {4, 1}, {9, 1}, {1, 0}, {2, 0}, {8, 0}};
  for (const Case& c : cases) {
    // Without this the 1 left by an earlier kind would hide that kinds 1, 2 and 8 do not count.
    HangCnt.fill(0);
    Memo_AddLine(win, "2008-01-15", 1, 1, c.kind, "A", "x", "", "", 0, 0, 0);
    EXPECT_EQ(HangCnt[16], c.count) << c.kind;
  }
  HangCnt[16] = 5;
  Memo_AddLine(win, "2008-01-15", 1, 1, 3, "A", "x", "", "", 0, 0, 0);
  // A count that is already there is left alone; the category is marked as used, not added to for
  // every memo.
  EXPECT_EQ(HangCnt[16], 5);
}

TEST_F(MemoLine, FiftyTextsAtMostAndTheRestReportedOncePerStatement) {
  Dialog_Script script;
  // Two calls go over the limit of 50, so a single message shows that the second one stays silent.
  for (int i = 0; i < 52; ++i) Memo_AddLine(win, "2008-01-15", 1, 1, 4, "A", "x", "", "", 0, 0, 0);
  EXPECT_EQ(Memo_Count, 50);
  EXPECT_EQ(memo().MaxRows(), 50);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(script.Shown()[0].text.contains(QStringLiteral("F,x")));
  // Empties the texts, sets the count to 0 and allows a new report, so it has to run between two
  // statements.
  Memo_Reset();
  EXPECT_EQ(Memo_Count, 0);
  EXPECT_TRUE(Memo_Text[1].isEmpty());
  for (int i = 0; i < 51; ++i) Memo_AddLine(win, "2008-01-16", 1, 1, 4, "A", "x", "", "", 0, 0, 0);
  EXPECT_EQ(script.Shown().size(), 2u);  // the next statement reports its own
}

TEST_F(MemoLine, OlderFormKeepsTextOnly) {
  Setup_Ary(485) = QStringLiteral("NO");
  // The chart window in mode 3 would otherwise get rows in both grids, so the empty grids below
  // come from setting 485 alone.
  win.SetName(FeeWin_Chart);
  Memo_AddLine(win, "2008-01-15", 1, 1, 4, "A", "x", "", "", 0, 0, 0);
  EXPECT_EQ(Memo_Count, 1);
  EXPECT_EQ(memo().MaxRows(), 0);
  EXPECT_EQ(LineRows(), 0);
}

TEST_F(MemoLine, ChartWindowGetsMemoRowsInTheFeeGrid) {
  win.SetName(FeeWin_Chart);
  Memo_AddLine(win, "2008-01-15", 1, 1, 4, "A", "x", "", "", 0, 0, 0);
  Memo_AddLine(win, "2008-01-16", 1, 1, 4, "B", "y", "", "", 0, 0, 0);
  // The call leaves the global category at MO. Whoever adds an ordinary line next has to set
  // Hang_Code again, or it is written as a memo row.
  EXPECT_EQ(Hang_Code, "MO");
  EXPECT_EQ(Cell(2, SumCol_Hang), "MO");
  EXPECT_EQ(Cell(2, SumCol_Mok), "01");
  EXPECT_EQ(Cell(3, SumCol_Mok), "02");
  EXPECT_EQ(Cell(3, SumCol_Name), Memo_Text[2] + QString(23, ' '));
  // Not in the other modes, and never on the claim form.
  Calc_Mode = 0;
  Memo_AddLine(win, "2008-01-17", 1, 1, 4, "C", "z", "", "", 0, 0, 0);
  EXPECT_EQ(LineRows(), 2);
  Calc_Mode = 3;
  win.SetName(FeeWin_Claim);
  Memo_AddLine(win, "2008-01-17", 1, 1, 4, "C", "z", "", "", 0, 0, 0);
  EXPECT_EQ(LineRows(), 2);
  // The memo grid took all four memos: neither the mode nor the window holds it back, as they do
  // the rows in the fee grid.
  EXPECT_EQ(memo().MaxRows(), 4);
}

}  // namespace
}  // namespace qel
