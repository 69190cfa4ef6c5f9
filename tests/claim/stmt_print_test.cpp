// The paper statements: fields and page machine, the outpatient and inpatient forms, the output.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <memory>

#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/print/stmt_text.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/stmt_window.h"
#include "tests/support/temp_root.h"

using namespace qel;
using qel::test::TempRoot;

namespace {

// Checks the paper statements for outpatients and inpatients, from single fields up to whole print
// jobs. Most tests fill the window's fee, disease and prescription grids, get the bytes from
// OutpatientText or InpatientText and look at fixed lines and columns. The Print calls add the
// choice of form by claim month, the target (the port or Print.txt) and the failure list in
// Ask_Run; a Print_Recorder catches the jobs. Grids, settings and Ask_Run keep their values
// between the steps of a test, so the order of its changes matters.
QStringList Lines(const QByteArray& bytes) { return qel::test::Stmt_Lines(bytes); }

class StmtPrintTest : public qel::test::StmtWindow {
 public:
  void SetUp() override {
    OpenWindow();
    // The printer is built on the window, so it is made after OpenWindow and released before
    // CloseWindow.
    printer_ = std::make_unique<TextStatementPrinter>(*w_);
    SizeGrids();
    PrintMonth();
    // These values outlive a test; left over from an earlier one, they could show up in the next
    // statement.
    Person_Tt2.clear();
    Person_Tt3.clear();
    Hap_CtTotal = Hap_MriTotal = 0;
  }
  void TearDown() override {
    printer_.reset();
    CloseWindow();
    Ask_Run = ClaimRun{};
    Hap_CtTotal = Hap_MriTotal = 0;
  }
  // Column 9 is not among the arguments; a line that needs it sets the cell afterwards, as Fixture
  // does for row 3.
  void Fee(int row, const QString& code, const QString& sub, const QString& fee, const QString& name, const QString& price,
           const QString& qty, const QString& days, const QString& amount, const QString& note = QString()) {
    g().SetText(row, 6, code);
    g().SetText(row, 7, sub);
    g().SetText(row, 10, fee);
    g().SetText(row, 12, name);
    g().SetText(row, 13, price);
    g().SetText(row, 14, qty);
    g().SetText(row, 15, days);
    g().SetText(row, 16, amount);
    g().SetText(row, 24, note);
  }
  // Gives count + 1 body lines, because the memo group has a heading of its own. The rows used are
  // first to first + count - 1.
  void Memos(int first, int count) {
    for (int i = 0; i < count; ++i) Fee(first + i, "MO", "", "", QString("메모 %1").arg(i + 1), "", "", "", "");
  }
  void Dis(int row, const QString& code, const QString& name, const QString& start, const QString& s,
           const QString& dept, const QString& result) {
    Spread& d = *w_->AskDisSpread();
    d.SetText(row, 1, code);
    d.SetText(row, 2, name);
    d.SetText(row, 4, start);
    d.SetText(row, 5, s);
    d.SetText(row, 6, dept);
    d.SetText(row, 7, result);
  }
  // The fixture statement of the golden files.
  void Fixture() {
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "큐엘내과의원";
    Setup_Ary(340) = "2";
    const QStringList head = {"A1234567", "3", "국민건강보험공단", "12345678901", "홍길동", "1종", "홍길순",
                              "8001012345678"};
    // The entries land in rows 100 to 107 of column 2. The second, "3", is row 101, which the
    // golden test changes for the medical-aid forms.
    for (int i = 0; i < head.size(); ++i) g().SetText(100 + i, 2, head[i]);
    g().SetText(110, 2, "1");
    g().SetText(112, 2, "20080420");
    g().SetText(114, 2, "20080502");
    // Row 120 + day holds the days supplied on that day: 7 on the 3rd and 3 on the 10th. They
    // cover 3 to 9 and 10 to 12, ten days without overlap.
    g().SetText(123, 2, "7");
    g().SetText(130, 2, "3");
    // category rows: count, amount 1, amount 2
    auto cat = [&](int row, const QString& a, const QString& b, const QString& c) {
      g().SetText(row, 3, a);
      g().SetText(row, 4, b);
      g().SetText(row, 5, c);
    };
    cat(2, "1", "12000", "");
    cat(3, "1", "8000", "");
    // Includes the 8000 of the AH200 line below; the 2002 form shows that line as an item of its
    // own and leaves 12000 here.
    cat(4, "", "20000", "");
    cat(7, "3", "90000", "");
    cat(14, "10", "3500.5", "");
    cat(21, "9", "1500", "");
    cat(25, "1", "1000", "200");
    cat(26, "1", "500", "300");
    cat(30, "1", "4072", "");
    cat(35, "6", "24000", "");
    // Rows 36 to 42 agree with one another: 30000 + 1500 = 31500, 15 percent of it is 4725,
    // together 36225, and less the 10800 of row 39 that leaves 25425. A change to one of them has
    // to be carried through the rest.
    cat(36, "", "30000", "1500");
    cat(37, "", "15", "4725");
    cat(38, "", "", "36225");
    cat(39, "", "", "10800");
    cat(40, "", "", "100");
    cat(41, "", "", "200");
    cat(42, "", "", "25425");
    // The same amount as the CT fee line HA401 below; the item table takes it for item 34.
    Hap_CtTotal = 55000;
    Fee(2, "01", "01", "AA154", "초진진찰료", "12000", "1", "1", "12000");
    Fee(3, "01", "03", "AH200", "만성질환관리료", "8000", "1", "3", "8000");
    g().SetText(3, 9, "1");
    Fee(4, "03", "01", "641900470", "타이레놀정500mg", "35.5", "3", "3", "319.5", "원외");
    // A consigned test: 1234 x 3 = 3702, and with a tenth of that added, 4072. Row 30 above holds
    // the same amount.
    Fee(5, "09", "02", "C3800", "일반혈액검사", "1234", "1", "3", "4072");
    Fee(6, "C ", "01", "HA401", "두부CT", "55000", "1", "1", "55000");
    Fee(7, "MO", "", "", "야간진료", "", "", "", "");
    Dis(1, "J00", "급성 비인두염[감기]", "20080503", "", "01", "1");
    Dis(2, "K29.7", "상세불명의 위염", "20080510", "1", "01", "");
    Ps(1, "20080503", "00012", "(원외)아목시실린캡슐", "A1", "1", "3", "3", "3");
    Ps(2, "20080503", "00012", "타이레놀정", "T5", "0.5", "3", "3", "3");
    Ps(3, "20080510", "00031", "겔포스현탁액", "G2", "1", "3", "5", "5");
    // The visited days match the dates of the prescriptions and the rows 123 and 130.
    Ask_Run.Day_Visited[3] = 1;
    Ask_Run.Day_Visited[10] = 1;
    Ask_Run.Stmt_PeriodDays = "12";
  }
  std::unique_ptr<TextStatementPrinter> printer_;
};

// --- fields -------------------------------------------------------------------------------------

TEST(StmtFields, WidthsNumbersAndColumns) {
  // 30 bytes of Hangul into 28: cut on a syllable, or a blank where one would straddle
  const QString fifteen = QString("가나다라마바사아자차카타파하갸");
  // Fifteen syllables are 30 bytes, so 14 of them fill the 28 exactly. With a letter in front, 13
  // syllables reach byte 27 and a blank takes the last place, because half a syllable would garble
  // the line.
  EXPECT_EQ(Str_ByteLen(Stmt_Left(fifteen, 28)), 28);
  EXPECT_EQ(Stmt_Left(fifteen, 28), fifteen.left(14));
  const QString odd = "A" + fifteen;  // byte 28 inside a syllable
  EXPECT_EQ(Stmt_Left(odd, 28), "A" + fifteen.left(13) + " ");
  EXPECT_EQ(Stmt_Right("123", 5), "  123");
  // A number too long for its field loses its left end, not its right one.
  EXPECT_EQ(Stmt_Right("1234567", 5), "34567");
  // Unlike the two above, the result is not filled to the width: "ab" gets one blank, not three.
  EXPECT_EQ(Stmt_Cut("ab", 5), "ab ");
  EXPECT_EQ(Stmt_NumText(1500.5), "1500.5");
  EXPECT_EQ(Stmt_NumText(12000), "12000");
  EXPECT_EQ(Stmt_NumText(0.1), "0.1");
  // Neighbouring days are two or three columns apart, 72 columns over 30 steps, so no fixed whole
  // step leads to them.
  const int cols[31] = {15, 17, 20, 22, 24, 27, 29, 32, 34, 36, 39, 41, 44, 46, 48, 51,
                        53, 56, 58, 60, 63, 65, 68, 70, 72, 75, 77, 80, 82, 84, 87};
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(Stmt_DayColumn(d), cols[d - 1]) << d;
  EXPECT_EQ(Stmt_RoundEven(2.5), 2);
  EXPECT_EQ(Stmt_RoundEven(3.5), 4);
}

TEST(StmtFields, DaysOfCare) {
  // Without sum, a day covered twice counts once: 7 days from the 3rd and 7 from the 5th cover 3
  // to 11, which is 9, while the sum is 14. A supply that runs past the month's end is not cut, so
  // 10 days from the 28th stay 10. In the last case, days 31 and 32 lie inside 30 to 34, which
  // leaves 5.
  struct Case {
    std::vector<std::pair<int, int>> days;
    bool sum;
    int care;
  } cases[] = {
      {{{3, 7}, {10, 3}}, false, 10}, {{{3, 7}, {10, 3}}, true, 10}, {{{3, 7}, {5, 7}}, false, 9},
      {{{3, 7}, {5, 7}}, true, 14},   {{{28, 10}}, false, 10},       {{}, false, 0},
      {{{31, 2}, {30, 5}}, false, 5},
  };
  for (const auto& c : cases) {
    // Indexed by the day itself, so it has 32 places and place 0 stays unused; days not named
    // remain 0.
    std::array<int, 32> n{};
    for (auto [d, k] : c.days) n[size_t(d)] = k;
    EXPECT_EQ(Stmt_CareDays(n, c.sum), c.care);
  }
}

TEST(StmtFields, PageMachineMarginAndTab) {
  StmtText::Form f;
  f.headerItems = 4;
  f.lastBody = 6;
  f.lastItem = 8;
  f.header = [](StmtText& t) {
    t.Line();
    t.Begin();
    t.Tab(5);
    t.Add("X");
    t.End();
  };
  // The margin counts towards the column. After 4 blanks the next place is column 5 and the X fits
  // there. After 5 blanks column 5 has already been passed, so Tab ends the line and goes to
  // column 5 of the next one, which gets no margin of its own.
  for (int margin : {4, 5}) {
    StmtText t(f, {}, QString(margin, ' '));
    t.Body("a");
    t.Complete();
    const QStringList l = Lines(t.Bytes());
    ASSERT_EQ(l.size(), 84 + (margin == 5 ? 0 : 0));
    EXPECT_EQ(l[0], QString(margin, ' '));  // an empty line keeps its margin
    if (margin == 4) {
      EXPECT_EQ(l[1], "    X");
    } else {
      EXPECT_EQ(l[1], "     ");
      EXPECT_EQ(l[2], "    X");  // continued at column 5 of the next line
    }
  }
}

// --- the output ---------------------------------------------------------------------------------

TEST_F(StmtPrintTest, PrintTxtKeepsTheLastStatementElseThePort) {
  Fixture();
  // Whether this file exists decides the target. Without it each statement goes to the port as a
  // job; once it is there, each statement replaces its contents and the port gets nothing.
  const QString sys = App_Path() + "\\Print.txt";
  const QString file = Path_Local(sys);
  {
    Print_Recorder rec;
    for (const char* no : {"1", "2", "3"}) printer_->PrintBohumWe(no, "", "000123", "200805");
    ASSERT_EQ(rec.Jobs().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(rec.Jobs()[i].port, "LPT1.");
      EXPECT_TRUE(rec.Jobs()[i].raw);
      // Claim month 200805 selects form 0, so the same text can be asked for directly.
      EXPECT_EQ(rec.Jobs()[i].bytes, printer_->OutpatientText(0, QString::number(i + 1), "", "000123"));
    }
  }
  // The old contents must be gone afterwards, and with them statements 1 and 2.
  root_->WriteFile(sys, "old");
  Print_Recorder rec;
  for (const char* no : {"1", "2", "3"}) printer_->PrintBohumWe(no, "", "000123", "200805");
  EXPECT_TRUE(rec.Jobs().empty());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), printer_->OutpatientText(0, "3", "", "000123"));
  EXPECT_TRUE(Ask_Run.failures.empty());
}

TEST_F(StmtPrintTest, AFailedSendSendsNothingAndIsListed) {
  Fixture();
  Print_Recorder rec;
  rec.FailWith("용지 없음");
  // The failure entry takes its row from here, so it is set before the print call.
  Ask_Row = 7;
  printer_->PrintBohumIp("4", "", "000777");
  // Stops the test here if the list is empty, since the lines below read its first entry.
  ASSERT_EQ(Ask_Run.failures.size(), 1u);
  EXPECT_EQ(Ask_Run.failures[0].row, 7);
  EXPECT_EQ(Ask_Run.failures[0].chartNo, "000777");
  EXPECT_TRUE(Ask_Run.failures[0].written);  // stored, only not on paper
  EXPECT_TRUE(Ask_Run.failures[0].step.contains("용지 없음"));
}

TEST_F(StmtPrintTest, InstalledWithTheWindow) {
  // The fixture has a window open as well. Clearing the pointer first makes sure that what is
  // found afterwards was put there by the new window.
  Ask_Printer = nullptr;
  auto w = std::make_unique<frmAskInf>();
  EXPECT_NE(dynamic_cast<TextStatementPrinter*>(Ask_Printer), nullptr);
  w.reset();
  EXPECT_EQ(Ask_Printer, nullptr);
}

// --- golden statements --------------------------------------------------------------------------

TEST_F(StmtPrintTest, GoldenStatementsByteForByte) {
  Fixture();
  // The first argument of the text calls picks the form. For outpatients, 0 is health insurance
  // and 1 medical aid in the 2002 layout, 2 and 3 the same pair in the older one; for inpatients
  // there are just 0 and 1.
  struct Case {
    const char* file;
    std::function<QByteArray()> text;
  } cases[] = {
      {"bohum_we_2002.txt", [&] { return printer_->OutpatientText(0, "15", "", "000123"); }},
      {"boho_we_2002.txt", [&] { return printer_->OutpatientText(1, "15", "", "000123"); }},
      {"bohum_we_old.txt", [&] { return printer_->OutpatientText(2, "15", "", "000123"); }},
      {"boho_we_old.txt", [&] { return printer_->OutpatientText(3, "15", "", "000123"); }},
      {"bohum_ip.txt", [&] { return printer_->InpatientText(0, "16", "1", "000123"); }},
      {"boho_ip.txt", [&] { return printer_->InpatientText(1, "16", "1", "000123"); }},
  };
  for (const auto& c : cases) {
    // Has to be set before the text is made: row 101 is "2" for the medical-aid files and "3" for
    // the others.
    g().SetText(101, 2, QString(c.file).startsWith("boho_") ? "2" : "3");
    const QByteArray got = c.text();
    qel::test::Same_Golden(c.file, got);
  }
}

// --- the sections -------------------------------------------------------------------------------

TEST_F(StmtPrintTest, FeeGroupsHeadingsAndSubtotals) {
  // The groups print in row order and not by heading number: the sections numbered 1, 3 and 10 and
  // the MA memo come before number 4, because its line stands last in the grid.
  Fee(2, "01", "01", "AA154", "초진", "100", "1", "1", "100");
  Fee(3, "01", "01", "AA254", "재진", "50.5", "1", "1", "50.5");
  Fee(4, "03", "01", "D1", "약", "10", "1", "2", "20");
  Fee(5, "03", "01", "D2", "약2", "5", "1", "2", "10");
  Fee(6, "C ", "01", "HA1", "CT1", "7", "1", "1", "7");
  Fee(7, "C ", "01", "HA2", "CT2", "8", "1", "1", "8");
  Fee(8, "MA", "", "", "마취의 김", "", "", "", "");
  Fee(9, "04", "01", "KK", "주사0", "0", "1", "1", "0");
  const QStringList l = Lines(printer_->OutpatientText(0, "1", "", "1"));
  QStringList detail;
  // The body of this form fills l[32] to l[63]. The item table takes the columns before 29, so
  // they are cut off.
  for (int i = 32; i < 64; ++i) detail << l[i].mid(29);
  const QString sub = QString(28, '-') + "소계" + QString(24, ' ');
  EXPECT_EQ(detail[0], "1. 진찰료");
  EXPECT_EQ(detail[1], "AA154     " + Stmt_Left("초진", 28) + "     100     1   1       100");
  EXPECT_EQ(detail[2].right(10), "      50.5");
  EXPECT_EQ(detail[3], sub + "       150");  // 150.5 to even
  EXPECT_EQ(detail[4], "3. 투약 및 처방전료");
  EXPECT_EQ(detail[7], sub + "        30");
  EXPECT_EQ(detail[8], "10. 영상진단 및 방사선치료료");
  EXPECT_EQ(detail[11], sub + "        15");
  EXPECT_EQ(detail[12], "< 마취전문의 >");
  EXPECT_EQ(detail[13], Stmt_Left("마취의 김", 38));
  EXPECT_EQ(detail[14], "4. 주사료");
  EXPECT_EQ(detail[15].left(10), "KK        ");
  // The MA memo group above ends without a subtotal too; the next heading follows straight after
  // its text.
  EXPECT_EQ(detail[16], "");  // a group of 0 gets no subtotal
}

TEST_F(StmtPrintTest, ConsignedTestPairAndPrescriptions) {
  // The stored amount, 999, does not reach the paper. The line prints 1234 x 1 x 3 = 3702 and is
  // followed by a second one for the management fee with quantity .1, which gives 370; the
  // subtotal is 4072.
  Fee(2, "09", "02", "C3800", "검사", "1234", "1", "3", "999");
  Ps(1, "20080503", "00012", "(원외)약A", "A1", "1", "3", "3", "3");
  Ps(2, "20080510", "00031", "약B)", "B1", "0.5", "2", "5", "5");
  QStringList l = Lines(printer_->OutpatientText(0, "1", "", "1"));
  QStringList d;
  for (int i = 32; i < 64; ++i) d << l[i].mid(29);
  EXPECT_EQ(d[0], Stmt_Left("처방전교부번호  20080503-00012", 38) + QString(10, ' ') + "처방일수    3");
  EXPECT_EQ(d[1], QString(66, '-'));
  EXPECT_TRUE(d[2].startsWith("처방전교부번호  20080510-00031"));
  // The check number is the sum of the serials, 12 + 31 = 43, in five digits. It comes after the
  // list of issue numbers and before the drugs.
  EXPECT_EQ(d[4], Stmt_Left("점  검  번  호  00043", 38));
  EXPECT_EQ(d[5], QString(66, '='));
  // The "(원외)" in front of the name is taken off, while the lone bracket at the end of the second
  // drug stays.
  const QString drugA = "A1        " + Stmt_Left("약A", 28) + "       1     3   3";
  EXPECT_EQ(d[6], drugA);
  EXPECT_EQ(d[7], QString(66, '-'));
  EXPECT_EQ(d[8], "B1        " + Stmt_Left("약B)", 28) + "     0.5     2   5");
  EXPECT_EQ(d[9], QString(66, '='));
  EXPECT_EQ(d[10], "9. 검사료");
  EXPECT_EQ(d[11], "C3800     " + Stmt_Left("검사", 28) + "    1234     1   3      3702");
  EXPECT_EQ(d[12], "C3800     " + Stmt_Left("위탁검사관리료", 28) + "    1234    .1   3       370");
  EXPECT_EQ(d[13].right(10), "      4072");

  // serials all 0: issue lines without the check-number line and its rule
  w_->SpPs->SetText(1, 2, "0");
  w_->SpPs->SetText(2, 2, "0");
  l = Lines(printer_->OutpatientText(0, "1", "", "1"));
  EXPECT_EQ(l[36].mid(29), drugA);
}

TEST_F(StmtPrintTest, PagesFillAndBreak) {
  // A page holds 32 body lines on the health outpatient form, 34 on the medical-aid one, and 35
  // and 38 on the inpatient forms. Each pair of cases fills the page exactly and then goes one
  // line over.
  struct Case {
    int memos;  // body lines = memos + 1 (the heading)
    int kind;
    bool inpatient;
    int pages;
  } cases[] = {
      {31, 0, false, 1}, {32, 0, false, 2}, {33, 1, false, 1}, {34, 1, false, 2},
      {34, 0, true, 1},  {35, 0, true, 2},  {37, 1, true, 1},  {38, 1, true, 2},
  };
  for (const auto& c : cases) {
    // Clears the whole grid, because the memos of a longer case would otherwise stay below those
    // of a shorter one.
    g().ClearRange(1, 1, 160, 29, true);
    Memos(2, c.memos);
    const QByteArray b = c.inpatient ? printer_->InpatientText(c.kind, "15", "", "9") : printer_->OutpatientText(c.kind, "15", "", "9");
    const QStringList l = Lines(b);
    EXPECT_EQ(l.size(), 84 * c.pages) << c.memos << " " << c.inpatient;
  }
  // a subtotal on the last body line: the next group's heading opens page 2
  g().ClearRange(1, 1, 160, 29, true);
  Memos(2, 28);  // heading + 28 memo lines = body lines 1..29
  Fee(30, "01", "01", "A", "x", "1", "1", "1", "1");  // heading 30, fee line 31, subtotal 32 (the last)
  Fee(31, "03", "01", "B", "y", "1", "1", "1", "1");
  QStringList l = Lines(printer_->OutpatientText(0, "15", "", "9"));
  ASSERT_EQ(l.size(), 168);
  EXPECT_EQ(l[61].mid(29), "1. 진찰료");
  EXPECT_EQ(l[62].mid(29).left(2), "A ");
  EXPECT_EQ(l[63].mid(29), QString(28, '-') + "소계" + QString(24, ' ') + "         1");
  EXPECT_EQ(l[84 + 32].mid(29), "3. 투약 및 처방전료");
  EXPECT_EQ(l[84 + 33].mid(29).left(2), "B ");
  EXPECT_EQ(l[84 + 34].mid(29), QString(28, '-') + "소계" + QString(24, ' ') + "         1");
  EXPECT_EQ(l[75].trimmed(), "15");
  // The page number is added from the second page on; the first shows the statement number alone.
  EXPECT_EQ(l[84 + 75].trimmed(), "15-2");
}

TEST_F(StmtPrintTest, MarginOnEveryLine) {
  Setup_Ary(340) = "3";
  Memos(2, 2);
  for (const QString& line : Lines(printer_->OutpatientText(0, "1", "", "1")))
    EXPECT_TRUE(line.startsWith("   ")) << line.toStdString();
  // An empty setting means no margin at all, so the first line is truly empty.
  Setup_Ary(340) = "";
  EXPECT_EQ(Lines(printer_->OutpatientText(0, "1", "", "1"))[0], "");
}

// --- the outpatient forms -----------------------------------------------------------------------

TEST_F(StmtPrintTest, OutpatientItemTable) {
  Fixture();
  Setup_Ary(340) = "";
  auto item = [&](int kind, int i) {
    const QStringList l = Lines(printer_->OutpatientText(kind, "1", "", "1"));
    // Item i stands on l[27 + i] in the first 27 columns. That holds only without a margin, which
    // is why Setup_Ary(340) was emptied.
    return l[28 + i - 1].left(27);
  };
  auto part = [](const QString& a, const QString& b, const QString& c) {
    return " " + Stmt_Right(a, 4) + "  " + Stmt_Right(b, 9) + "  " + Stmt_Right(c, 9);
  };
  EXPECT_EQ(item(0, 7), part("3", "8000", ""));   // the AH200 line
  // The count 3 is the number of days on that fee line, as row 3 of the item rows has a count of
  // 1.
  EXPECT_EQ(item(0, 4), part("", "12000", ""));  // row 4 less it
  EXPECT_EQ(item(2, 4), part("", "20000", ""));  // older form: no AH200 item
  EXPECT_EQ(item(0, 8), part("10", "3500.5", ""));
  EXPECT_EQ(item(0, 21), part("2", "1500", "500"));  // rows 25 and 26 summed
  EXPECT_EQ(item(0, 24), part("", "370", ""));       // 4072 / 1.1 = 3702
  EXPECT_EQ(item(0, 25), part("1", "3702", ""));
  EXPECT_EQ(item(0, 34), part("", "", "55000"));
  EXPECT_EQ(item(0, 44), part("", "", "10800"));
  // The same item takes its amount from another row on each form: 10800 is row 39, the 100 here is
  // row 40.
  EXPECT_EQ(item(1, 44), part("", "", "100"));

  // consigned split
  struct Split {
    const char* v;
    const char* test;
    const char* mgmt;
  } splits[] = {{"1100", "1000", "100"}, {"1357", "1234", "123"}, {"0", "", ""}};
  for (const auto& s : splits) {
    // The amount is divided by 1.1 and rounded, and the management fee is what remains, so the two
    // parts add up again: 1357 / 1.1 is 1233.6, giving 1234 and 123. An amount of 0 leaves both
    // items blank.
    g().SetText(30, 4, s.v);
    g().SetText(30, 3, "");
    EXPECT_EQ(item(0, 25), part("", s.test, "")) << s.v;
    EXPECT_EQ(item(0, 24), part("", s.mgmt, "")) << s.v;
  }
  // page 2 shows an empty item table
  Memos(8, 40);
  const QStringList l = Lines(printer_->OutpatientText(0, "1", "", "1"));
  EXPECT_EQ(l[84 + 28].left(27), QString(27, ' '));
}

TEST_F(StmtPrintTest, OutpatientFormByClaimMonth) {
  Fixture();
  Print_Recorder rec;
  // The change of form lies between December 2001 and January 2002, and the two health calls test
  // the months on either side of it.
  printer_->PrintBohumWe("1", "", "1", "200112");
  printer_->PrintBohumWe("1", "", "1", "200201");
  printer_->PrintBohoWe("1", "", "1", "200112");
  printer_->PrintBohoWe("1", "", "1", "200803");
  ASSERT_EQ(rec.Jobs().size(), 4u);
  EXPECT_EQ(rec.Jobs()[0].bytes, printer_->OutpatientText(2, "1", "", "1"));
  EXPECT_EQ(rec.Jobs()[1].bytes, printer_->OutpatientText(0, "1", "", "1"));
  EXPECT_EQ(rec.Jobs()[2].bytes, printer_->OutpatientText(3, "1", "", "1"));
  EXPECT_EQ(rec.Jobs()[3].bytes, printer_->OutpatientText(1, "1", "", "1"));
  // the older and 2002 health forms differ only in their item tables
  const QStringList a = Lines(rec.Jobs()[0].bytes), b = Lines(rec.Jobs()[1].bytes);
  ASSERT_EQ(a.size(), b.size());
  // Fixture sets a margin of 2, and the item table is 27 wide, so everything from place 29 on lies
  // outside that table.
  for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].mid(29), b[i].mid(29)) << i;
}

TEST_F(StmtPrintTest, OutpatientHeaderLines) {
  Fixture();
  Setup_Ary(340) = "";
  QStringList l = Lines(printer_->OutpatientText(0, "15", "", "000123"));
  // visit days 3 and 10, coverings 3..9 and 10..12: 10 days of care, first visit 20080503
  EXPECT_EQ(l[24], QString(" 2 " + QString(16, ' ') + "0" + QString(15, ' ') + "0").leftJustified(86));
  // Cut by bytes, because the Hangul names before this field would shift a position counted in
  // characters.
  EXPECT_EQ(Cp949_Encode(l[17]).mid(72, 15), "20080503    10 ");
  EXPECT_EQ(Cp949_Encode(l[18]).mid(50, 2), "9 ");  // the S cell of row 2
  EXPECT_EQ(Cp949_Encode(l[18]).mid(87), "  0");    // result 1: line 2 after 2 blanks
  EXPECT_EQ(l[77], " 건강보험 정율" + QString(41, ' ') + "000123");
  Setup_Ary(259) = "YES";
  l = Lines(printer_->OutpatientText(0, "15", "", "000123"));
  // The days of care stay at 10 with this setting. The two coverings do not overlap, so counting
  // each day once and adding 7 and 3 come to the same.
  EXPECT_EQ(Cp949_Encode(l[17]).mid(72, 15), "20080503    10 ");

  struct Mark {
    const char* result;
    int line;
    int blanks;
  } marks[] = {{"3", 2, 7}, {"5", 4, 4}, {"2", 2, 4}, {"4", 4, 2}};
  for (const auto& m : marks) {
    w_->AskDisSpread()->SetText(1, 7, m.result);
    l = Lines(printer_->OutpatientText(1, "15", "", "000123"));
    // On form 1 the diagnosis lines begin at l[18], one lower than on form 0. Result 3 therefore
    // has its mark on l[19], seven blanks after column 87.
    EXPECT_EQ(Cp949_Encode(l[18 + m.line - 1]).mid(87), QByteArray(m.blanks, ' ') + "0") << m.result;
  }
  // no first diagnosis: the mark goes to line 4
  w_->AskDisSpread()->SetText(1, 1, "");
  w_->AskDisSpread()->SetText(1, 7, "1");
  l = Lines(printer_->OutpatientText(0, "15", "", "000123"));
  EXPECT_EQ(l[17], QString(87, ' '));
  EXPECT_EQ(l[20], QString(87, ' ') + "    0");
  // ChoJe 9 marks the main diagnosis
  Dis(1, "J00", "감기", "", "", "01", "1");
  Ask_Run.ChoJe = 9;
  l = Lines(printer_->OutpatientText(0, "15", "", "000123"));
  EXPECT_EQ(Cp949_Encode(l[17]).mid(50, 2), "9 ");
}

TEST_F(StmtPrintTest, GongjeOptionWithoutNumbers) {
  Fixture();
  Setup_Ary(340) = "";
  Setup_Ary(278) = "G-77";
  w_->chkGongje_->setChecked(true);
  QByteArray b = printer_->OutpatientText(0, "15", "", "1");
  // Split as bytes and not through Lines, since the printer codes are compared too; the \r stays
  // at the end of each line.
  QList<QByteArray> l = b.split('\n');
  EXPECT_EQ(l[8], "     " + Cp949_Encode(Stmt_Left("A1234567", 22)) + "     \r");
  // The code that ends the wide text contains a zero byte, so its length is given; a plain literal
  // would stop before it. The number stands in a literal of its own because its digits would
  // otherwise be read as part of the \x01 escape.
  EXPECT_EQ(l[9], QByteArray(75, ' ') + "\x1bW\x01" "12345678" + QByteArray("\x1bW\x00", 3) + QByteArray(74, ' ') +
                      "\x1bW\x01" "G-77" + QByteArray("\x1bW\x00", 3) + "\r");
  EXPECT_TRUE(l[10].endsWith(Cp949_Encode(Stmt_Left("국민건강보험공단", 22)) + "      \r"));
  // not on the medical-aid form
  b = printer_->OutpatientText(1, "15", "", "1");
  EXPECT_FALSE(b.contains("G-77"));
}

// --- the inpatient forms ------------------------------------------------------------------------

TEST_F(StmtPrintTest, InpatientForms) {
  Fixture();
  Setup_Ary(340) = "";
  auto part = [](const QString& a, const QString& b, const QString& c) {
    return "  " + Stmt_Right(a, 4) + "  " + Stmt_Right(b, 9) + "  " + Stmt_Right(c, 9);
  };
  QStringList h = Lines(printer_->InpatientText(0, "16", "", "1"));
  QStringList a = Lines(printer_->InpatientText(1, "16", "", "1"));
  // The row with count 6 and 24000 is item 12 on form 1. On form 0 the amount may not appear
  // anywhere in the item table.
  EXPECT_EQ(a[27 + 12 - 1].left(28), part("6", "24000", ""));  // meals on the medical-aid form
  for (const QString& line : h) EXPECT_FALSE(line.left(28).contains("24000"));
  EXPECT_EQ(h[27 + 6 - 1].left(28), part("3", "90000", ""));
  // stay days 12 on line 25; prescribed days 10 < 12 beside the first diagnosis
  EXPECT_EQ(h[24], "  12  " + QString(40, ' ') + "최초입원일:20080420");
  EXPECT_EQ(Cp949_Encode(h[17]).mid(74, 14), "20080502    12");
  // Row 140 is day 20 of the month, by the rule of row 120 + day.
  g().SetText(140, 2, "5");  // 7 + 3 + 5 = 15 prescribed days
  h = Lines(printer_->InpatientText(0, "16", "", "1"));
  EXPECT_EQ(Cp949_Encode(h[17]).mid(74, 14), "20080502    15");
  EXPECT_EQ(h[24].left(6), "  12  ");
  // ChoJe 9: S mark on line 1 although its cell is empty
  EXPECT_EQ(Cp949_Encode(h[17]).mid(51, 2), "  ");
  Ask_Run.ChoJe = 9;
  h = Lines(printer_->InpatientText(0, "16", "", "1"));
  EXPECT_EQ(Cp949_Encode(h[17]).mid(51, 2), "9 ");
  // kind line without co-payment variants
  EXPECT_EQ(h[78], " 건강보험" + QString(41, ' ') + "1");
  // no fee lines: nothing
  g().ClearRange(2, 6, 99, 24, true);
  EXPECT_TRUE(printer_->InpatientText(0, "16", "", "1").isEmpty());
  Print_Recorder rec;
  printer_->PrintBohoIp("16", "", "1");
  EXPECT_TRUE(rec.Jobs().empty());
}

TEST_F(StmtPrintTest, InpatientSecondPage) {
  Fixture();
  Setup_Ary(340) = "";
  g().ClearRange(2, 6, 99, 24, true);
  // One line more than the 35 that fit on a page of this form.
  Memos(2, 35);  // 36 body lines
  const QStringList l = Lines(printer_->InpatientText(0, "16", "", "1"));
  ASSERT_EQ(l.size(), 168);
  EXPECT_EQ(l[84 + 17], l[17]);  // the diagnoses again
  // The second page repeats the diagnoses but leaves the stay line and the item table empty, so no
  // amount appears twice.
  EXPECT_EQ(l[84 + 24], "");
  EXPECT_EQ(l[84 + 27].left(28), QString(28, ' '));
  // The inpatient body begins at l[30]; the 36th line, memo 35, is therefore the first one of page
  // 2.
  EXPECT_EQ(l[84 + 30].mid(30), Stmt_Left("메모 35", 39));
  EXPECT_EQ(l[76].trimmed(), "16");
  EXPECT_EQ(l[84 + 76].trimmed(), "16-2");
}

}  // namespace
