// The industrial-accident paper statement: item sums and totals, number formats, the header block,
// the detail section and its pages, golden statements byte for byte, and the printer of the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <vector>
#include <memory>

#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/print/stmt_sanje.h"
#include "claim/print/stmt_text.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/stmt_window.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace sanje_stmt_test {

// Checks the industrial-accident paper statement against hand-worked sums, fixed line and column
// positions and golden files. The SanjeStmt fixture holds a fee grid, a disease grid and the
// statement's arguments; a test fills them, Text turns them into code-page-949 bytes, and Lines
// and Column find places in the result. Within a test the grids and a_ keep each change, so later
// steps run on what earlier ones left. The last test goes through the claim window's own grids and
// records the print job. Setup_Ary is shared with the program and is therefore cleared around each
// statement test.
QStringList Lines(const QByteArray& bytes) { return test::Stmt_Lines(bytes); }

// Column (from 1) where text starts in a line, counted in code-page-949 bytes; 0 when not there.
int Column(const QString& line, const QString& text) {
  // A Hangul syllable is one QChar but two bytes in this code page. In "가A" the A stands in column
  // 3, where the QString index would lead to 2.
  const QByteArray b = Cp949_Encode(line);
  const int at = int(b.indexOf(Cp949_Encode(text)));
  return at < 0 ? 0 : at + 1;
}

class SanjeStmt : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    // The fee grid serves three uses at once: counts and amounts of the items in columns 3 to 5,
    // the person in column 2 from row 106, and the fee lines from row 2 in columns 6 to 23. A test
    // can clear or fill one of them without touching the others.
    fee_.SetMaxRows(160);
    fee_.SetMaxCols(29);
    dis_.SetMaxRows(12);
    dis_.SetMaxCols(13);
  }
  void TearDown() override { Setup_Ary.Clear(); }
  void Fee(int row, const QString& code, const QString& fee, const QString& name, const QString& price,
           const QString& qty, const QString& days, const QString& amount, const QString& from = {},
           const QString& to = {}) {
    fee_.SetText(row, 6, code);
    fee_.SetText(row, 10, fee);
    fee_.SetText(row, 12, name + QString(23, ' '));
    fee_.SetText(row, 13, price);
    fee_.SetText(row, 14, qty);
    fee_.SetText(row, 15, days);
    fee_.SetText(row, 16, amount);
    fee_.SetText(row, 22, from);
    fee_.SetText(row, 23, to);
  }
  // The statement of the golden files.
  void Fixture() {
    Setup_Ary(6) = "큐엘정형외과의원";
    Setup_Ary(8) = "서울시 중구";
    Setup_Ary(9) = "을지로 1가 1";
    Setup_Ary(270) = "12-345-67";
    Setup_Ary(340) = "2";
    fee_.SetText(106, 2, "홍길동");
    fee_.SetText(107, 2, "8001011234567");
    // Rows 2 and 3 hold the counts 1 and 2; the outpatient statement shows their sum, 3.
    fee_.SetText(2, 3, "1");
    fee_.SetText(3, 3, "2");
    fee_.SetText(7, 3, "10");
    fee_.SetText(8, 3, "2");
    fee_.SetText(2, 4, "15000");
    fee_.SetText(3, 4, "9000");
    fee_.SetText(7, 4, "300000");
    fee_.SetText(14, 4, "3300");
    fee_.SetText(14, 5, "1200");
    fee_.SetText(23, 5, "8000");
    fee_.SetText(33, 4, "1000");
    fee_.SetText(33, 5, "90000");
    // The surcharge rate in percent, which applies to the sum of the acts and not to the base.
    fee_.SetText(37, 4, "15");
    // Rows 7, 10 and 12 are empty on purpose, so the golden files also fix how a gap between
    // filled diagnoses is printed.
    const char* dis[][2] = {{"S62.3", "손목골절"}, {"T14.0", "타박상"}, {"M54.5", "요통"}, {"S93.4", "발목염좌"},
                            {"S00.0", "두피의 표재성 손상"}, {"S10.1", "목의 기타 표재성 손상"}, {"", ""}, {"S20.2", "흉곽의 타박상"},
                            {"S30.0", "허리의 타박상"}, {"", ""}, {"S40.0", "어깨의 타박상"}, {"", ""}};
    for (int r = 1; r <= 12; ++r) {
      dis_.SetText(r, 1, dis[r - 1][0]);
      dis_.SetText(r, 2, dis[r - 1][1]);
    }
    a_.outpatient = 0;
    a_.no = 7;
    a_.office = "대한건설(주)";
    a_.kind = 2;
    a_.period = "2008030120080331";
    a_.sungil = "20080301";
    a_.balil = "20080215";
    a_.startil = "20080216";
    a_.dispart = "1,3";
  }
  // n fee lines of code "18" after the first lines, for the longer statements.
  void ManyLines(int first, int n) {
    for (int i = 0; i < n; ++i)
      Fee(first + i, "18", QString("MM%1").arg(100 + i), "물리치료", "1000", "1", "1", "1000", "2008-03-01", "2008-03-01");
  }
  void OneStatementLines() {
    Fee(2, "01", "AA154000", "초진진찰료", "15000", "1", "1", "15000", "2008-03-01", "2008-03-01");
    // The amount is given, not worked out here: 100.5 x 0.5 x 10 is 502.5, and the line stores
    // 503. The next line has the same section code and so falls into the same group, with an
    // amount of 0.
    Fee(3, "04", "641900010", "타이레놀정500밀리그람(아세트아미노펜)", "100.5", "0.5", "10", "503", "2008-03-01",
        "2008-03-10");
    Fee(4, "04", "641900020", "무료약", "0", "1", "1", "0", "2008-03-01", "2008-03-01");
    Fee(5, "MO", "", "산재 요양 중 추가 진료", "", "", "", "");
    Fee(6, "18", "MM101", "표층열치료", "1000", "1", "8", "8000", "2008-03-02", "2008-03-09");
  }
  // The margin is passed in as two blanks, so Setup_Ary(340) has no part in it here. The call can
  // change fee_: a code such as AA254000 is shortened and written back to column 10.
  QByteArray Text() { return Sanje_StatementText(fee_, &dis_, a_, QString(2, ' ')); }

  Spread fee_, dis_;
  SanjeStmtArgs a_;
};

// --- sums and formats ---------------------------------------------------------------------------

TEST(SanjeFormats, NumberFormats) {
  // A value that rounds to 0 gives an empty text in the first two formats, while the third keeps
  // its decimals but has no 0 before the point. Halves go to the even neighbour in the
  // whole-number formats, so 0.5 vanishes, 1.5 becomes 2 and -1234.5 becomes -1234. The third
  // turns 12.345 into 12.35, where halves to even on the decimal digits would give 12.34.
  struct Case {
    double v;
    const char *comma, *plain, *dec2;
  } cases[] = {
      {0, "", "", ".00"},
      {0.5, "", "", ".50"},  // halves to even
      {1.5, "2", "2", "1.50"},
      {1234567890, "1,234,567,890", "1234567890", "1234567890.00"},
      {999, "999", "999", "999.00"},
      {-1234.5, "-1,234", "-1234", "-1234.50"},
      {12.345, "12", "12", "12.35"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sanje_FmtComma(c.v), c.comma) << c.v;
    EXPECT_EQ(Sanje_FmtPlain(c.v), c.plain) << c.v;
    EXPECT_EQ(Sanje_FmtDec2(c.v), c.dec2) << c.v;
  }
}

TEST_F(SanjeStmt, ItemSumsAndTotals) {
  // Column 4 gets ten times the row number and column 5 the row number itself, so a sum shows
  // which rows and which column went into it. Row 35 with both columns gives 350 + 35 = 385.
  for (int r = 2; r <= 67; ++r) {
    fee_.SetText(r, 4, QString::number(r * 10));
    fee_.SetText(r, 5, QString::number(r));
  }
  // Has to come after the loop, which put 370 into this cell. The rate is rounded to a whole
  // percent before use, hence the 0.15 below.
  fee_.SetText(37, 4, "14.6");  // rate 15
  const SanjeSums s = Sanje_Sums(fee_);
  EXPECT_EQ(s.item[1], 20);
  EXPECT_EQ(s.item[3], 700);                                 // rows 7 to 13, column 4
  EXPECT_EQ(s.item[5], 385);                                 // row 35, columns 4 and 5
  EXPECT_EQ(s.item[7], (22 + 23 + 24 + 25 + 26 + 28 + 29 + 30 + 31 + 32 + 33 + 34 + 45 + 47 + 48 + 49) * 10);
  EXPECT_EQ(s.item[10], 33 + 34 + 45);
  EXPECT_EQ(s.item[12], (4 + 5 + 6 + 50 + 51 + 67) * 10 + 50 + 51 + 67);
  EXPECT_EQ(s.item[20], 25 + 26 + 27 + 28);
  EXPECT_EQ(s.consult, s.item[1] + s.item[2] + s.item[3]);
  int64_t acts = 0;
  for (int k = 13; k <= 23; ++k) acts += s.item[size_t(k)];
  EXPECT_EQ(s.acts, acts);
  EXPECT_EQ(s.surcharge, int64_t(std::nearbyint(acts * 0.15)));
  // Integer division cuts the last digit off; the claimed amount is never rounded up to the next
  // ten.
  EXPECT_EQ(s.claimed, (s.base + s.acts + s.surcharge) / 10 * 10);

  // the running sum is rounded after each addition, halves to even
  Spread g(160, 29);
  // Halves rounded up at each step would give 4 instead: 0.5 to 1, then 1.5 to 2, then 3.5 to 4.
  g.SetText(7, 4, "0.5");
  g.SetText(8, 4, "0.5");
  g.SetText(9, 4, "1.5");
  EXPECT_EQ(Sanje_Sums(g).item[3], 2);  // 0.5 -> 0, 0.5 -> 0, 1.5 -> 2
  // The 1001 counts as an act while the 2 from above is base, so only the 1001 takes the 10
  // percent.
  g.SetText(49, 5, "1001");
  g.SetText(37, 4, "10");
  const SanjeSums t = Sanje_Sums(g);
  EXPECT_EQ(t.surcharge, 100);  // 100.1
  EXPECT_EQ(t.claimed, 1100);   // 2 + 1001 + 100, cut to tens
}

// --- golden statements --------------------------------------------------------------------------

TEST_F(SanjeStmt, GoldenStatementsByteForByte) {
  Fixture();
  struct Case {
    const char* file;
    std::function<void()> lines;
  } cases[] = {
      {"sanje_empty.txt", [] {}},
      {"sanje_one.txt", [&] { OneStatementLines(); }},
      {"sanje_three.txt",
       [&] {
         OneStatementLines();
         ManyLines(7, 100);
       }},
  };
  for (const auto& c : cases) {
    // Clears just the fee lines of the case before; the items and the person from Fixture stand in
    // columns 2 to 5 and stay. Without this the lines of a longer case would show up in the next
    // one.
    fee_.ClearRange(2, 6, 160, 29, true);
    c.lines();
    const QByteArray got = Text();
    test::Same_Golden(c.file, got);
  }
}


// --- header block ---------------------------------------------------------------------------------

TEST_F(SanjeStmt, TreatmentKindDispartAndPeriodMarks) {
  Fixture();
  struct Kind {
    int kind, col;
  } kinds[] = {{1, 70}, {2, 75}, {3, 80}, {4, 85}, {0, 90}, {5, 90}, {6, 90}, {7, 90}};
  // Kinds 1 to 4 have boxes five columns apart, from 70 to 85; every other kind tried here, 0
  // included, falls into the box at 90. The last value stays in a_, so the blocks below run with
  // kind 7, and as outpatient once that is set.
  for (const Kind& k : kinds) {
    a_.kind = k.kind;
    EXPECT_EQ(Column(Lines(Text())[17], "VVV"), k.col) << k.kind;
  }
  // outpatient: the visit counts of rows 2 and 3 from column 48
  a_.outpatient = 1;
  EXPECT_EQ(Column(Lines(Text())[17], " 3 "), 48);

  struct Part {
    const char* list;
    std::vector<int> cols;
  } parts[] = {
      {"1,3", {25, 56}},
      {"12,4", {25, 70}},    // only the first character of an item counts
      {"1, 3", {25}},        // a blank after the comma gives no mark
      {"", {}},
      {"5,2,9", {40, 84}},   // out of order: still one line, each box once
      {"3,1,3", {25, 56}},
  };
  // Items 1 to 5 have their boxes at columns 25, 40, 56, 70 and 84, and 9 has none. In "12,4" the
  // first item counts as 1, which gives 25 and 70. In "1, 3" the second item begins with a blank
  // and so matches no box.
  for (const Part& p : parts) {
    a_.dispart = p.list;
    const QStringList l = Lines(Text());
    ASSERT_EQ(l.size(), 133) << p.list;  // no fee lines: 53 blank detail lines
    const QByteArray line = Cp949_Encode(l[19]);
    std::vector<int> cols;
    for (int at = line.indexOf("VVV"); at >= 0; at = line.indexOf("VVV", at + 3)) cols.push_back(at + 1);
    EXPECT_EQ(cols, p.cols) << p.list;
    EXPECT_TRUE(line.startsWith("   ")) << p.list;  // the margin and one blank
  }

  // The period is two dates of eight digits, and the count includes both ends: the 10th to the 6th
  // is 6 - 10 + 1 = -3. From January 31 to March 1, 2008, a leap year, it is 31. The place before
  // a count that is not negative is a blank, where the minus sign would stand.
  struct Period {
    const char* period;
    const char* days;  // "" no day count
  } periods[] = {
      {"2008031020080306", "-3 "},
      {"2008031020080309", " 0 "},
      {"2008031020080310", " 1 "},
      {"2008013120080301", " 31 "},
      {"", ""},
      {"20080310", ""},
      {"2008023020080301", ""},  // not a date
  };
  for (const Period& p : periods) {
    a_.period = p.period;
    const QString line = Lines(Text())[15];
    const QByteArray b = Cp949_Encode(line);
    if (*p.days) {
      EXPECT_EQ(b.mid(59, int(strlen(p.days))), QByteArray(p.days)) << p.period;
    } else {
      // The 25 bytes checked for blanks end just before column 82, where the date from startil
      // begins; that date has to stay put with or without a count.
      EXPECT_EQ(b.mid(56, 25).trimmed(), QByteArray()) << p.period;
    }
    EXPECT_EQ(Column(line, "08  02  16"), 82) << p.period;
  }
}

TEST_F(SanjeStmt, AmountsZeroAndTooLong) {
  Fixture();
  // With commas the amount has 13 characters for a field of 11. The left end is lost and the right
  // one kept, so the columns after it do not move.
  fee_.SetText(7, 4, "1234567890");
  const QStringList l = Lines(Text());
  const QByteArray row3 = Cp949_Encode(l[32]);  // item "03" | item "15"
  EXPECT_EQ(row3.mid(25, 11), "234,567,890");
  EXPECT_EQ(row3.mid(67, 11), "      1,200");
  const QByteArray row1 = Cp949_Encode(l[28]);  // item "01" | item "13" (zero)
  EXPECT_EQ(row1.mid(67), QByteArray(11, ' '));
}

// --- detail section -------------------------------------------------------------------------------

TEST_F(SanjeStmt, DetailGroupsMemosAndLines) {
  Fixture();
  Fee(2, "02", "AA254000", "재진", "9000", "1", "1", "9000");
  Fee(3, "MO", "", "메모 하나", "", "", "", "");
  Fee(4, "99", "ZZ1", "기타 항목", "10", "2", "1", "20");
  Fee(5, "99", "ZZ2", "기타 항목2", "10", "1", "1", "10");
  Fee(6, "MA", "", "마취 메모", "", "", "", "");
  const QStringList l = Lines(Text());
  ASSERT_EQ(l.size(), 132);
  QStringList detail;
  // The 52 detail lines of a page; the page number follows on l[126].
  for (int k = 74; k < 126; ++k) detail << l[k].trimmed();
  auto sub = [](int v) { return QString(21, '-') + "소계" + QString(24, ' ') + QString::number(v).rightJustified(9); };
  // Fee lines are compared with themselves here to keep the positions in step; what they contain
  // is checked after the loop. Both lines of code "99" share one subtotal, 20 + 10 = 30.
  const QStringList want = {
      "16.재 진 료",
      l[75].trimmed(),
      sub(9000),
      "13. < 추가메모 >",
      "메모 하나",
      sub(0),  // a memo group followed by another
      l[80].trimmed(),  // a group without a heading starts with its first line
      l[81].trimmed(),
      sub(30),
      "13. < 추가메모 >",
      "마취 메모",
      "",  // a memo group at the end: a blank line, no subtotal
  };
  for (int k = 0; k < want.size(); ++k) EXPECT_EQ(detail[k], want[k]) << k;
  EXPECT_TRUE(l[75].contains("AA254     재진")) << l[75].toStdString();
  EXPECT_EQ(fee_.GetText(2, 10), "AA254");  // the shortened code is written back
  EXPECT_TRUE(l[80].contains("ZZ1       기타 항목")) << l[80].toStdString();
  EXPECT_TRUE(l[81].contains("ZZ2")) << l[81].toStdString();
  for (int k = 86; k < 126; ++k) EXPECT_EQ(l[k], "  ") << k;
  EXPECT_EQ(l[126], "              7");

  // the detail line: days as stored, quantity "###.00", unit price "#########", amount as stored
  const QByteArray line = Cp949_Encode(l[75]);
  const int on = int(line.indexOf('\x0f'));
  ASSERT_GT(on, 0);
  EXPECT_EQ(line.mid(on), QByteArray("\x0f~\x12   1    1.00    9000      9000"));
}

TEST_F(SanjeStmt, PagesEndAtTheLastLineWithoutALimit) {
  Fixture();
  Fee(2, "18", "MM100", "물리치료", "1000", "1", "1", "1000");
  for (int i = 1; i < 150; ++i) Fee(2 + i, "18", QString("MM%1").arg(100 + i), "물리치료", "1000", "1", "1", "1000");
  // The grid has 160 rows so far and the first 150 lines end at row 151. It has to grow before the
  // rest go in, up to row 601.
  fee_.SetMaxRows(700);
  for (int i = 150; i < 600; ++i) Fee(2 + i, "18", QString("MM%1").arg(100 + i), "물리치료", "1000", "1", "1", "1000");
  const QStringList l = Lines(Text());
  QStringList marks;
  // Page marks are the statement number from a_.no, a dash and the page, stored here with their
  // column: 7-1 stands at 15, 7-2 at 11 and the last, 7-12, at 15 again. A statement of one page
  // shows the bare number, as in the test above.
  for (const QString& line : l)
    if (line.trimmed().startsWith("7")) marks << QString::number(Column(line, "7")) + ":" + line.trimmed();
  EXPECT_EQ(marks.first(), "15:7-1");
  EXPECT_EQ(marks[1], "11:7-2");
  EXPECT_EQ(marks.last(), QString("15:7-%1").arg(marks.size()));
  EXPECT_EQ(marks.size(), 12);  // 600 lines and a subtotal, 52 a page
  // The group runs over all twelve pages but has one subtotal, at its end: 600 x 1000. A page
  // break adds none.
  EXPECT_EQ(l.count(QStringLiteral("                   ---------------------소계                           600000")), 1);
  EXPECT_TRUE(l.join('\n').contains("MM699"));
}

// --- the printer of the run -------------------------------------------------------------------------

TEST(SanjePrinter, PrintsTheStatementThroughTheOutput) {
  // No fixture here, so the globals are set by hand before the window is built and put back at the
  // end.
  App_Build = AppBuild::Qel_Ask;
  Setup_Ary.Clear();
  auto root = std::make_unique<test::TempRoot>(false);
  auto script = std::make_unique<Dialog_Script>();
  Ask_Printer = nullptr;
  auto w = std::make_unique<frmAskInf>();
  TextStatementPrinter printer(*w);
  Spread& g = *w->SumPriceSpread();
  g.SetMaxRows(160);
  g.SetMaxCols(29);
  w->AskDisSpread()->SetMaxRows(12);
  w->AskDisSpread()->SetMaxCols(13);
  Setup_Ary(340) = "3";
  g.SetText(2, 6, "01");
  g.SetText(2, 10, "AA154000");
  g.SetText(2, 16, "100");
  Ask_Run = ClaimRun{};
  {
    Print_Recorder rec;
    // The values follow the order of the fields in Fixture: outpatient, number 12, office, kind 3,
    // the dates and the dispart list. Kind 3 is why the mark is expected at column 80, and the
    // three-blank margin comes from Setup_Ary(340).
    printer.Sanje_Statement_Print(1, 12, "회사", 3, "2008030120080331", "20080301", "20080215", "20080216", "1");
    ASSERT_EQ(rec.Jobs().size(), 1u);
    EXPECT_EQ(rec.Jobs()[0].port, "LPT1.");
    const QStringList l = Lines(rec.Jobs()[0].bytes);
    ASSERT_EQ(l.size(), 132);
    for (const QString& line : l) EXPECT_TRUE(line.startsWith("   "));
    EXPECT_EQ(Column(l[126], "12"), 15);
    EXPECT_EQ(Column(l[17], "VVV"), 80);
    // The shortened code also lands in the window's own grid, not in a copy.
    EXPECT_EQ(g.GetText(2, 10), "AA154");
  }
  EXPECT_TRUE(Ask_Run.failures.empty());
  w.reset();
  Ask_Printer = nullptr;
  Ask_Run = ClaimRun{};
  Setup_Ary.Clear();
}

}  // namespace sanje_stmt_test
}  // namespace qel
