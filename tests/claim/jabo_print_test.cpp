// The automobile-insurance statements: golden pages, the page plan, the item table, the sections.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <memory>

#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/print/jabo_stmt.h"
#include "claim/print/stmt_text.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/stmt_totals.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "tests/claim/stmt_window.h"
#include "tests/support/temp_root.h"

using namespace qel;
using qel::test::TempRoot;

namespace {

QStringList JaboLines(const QByteArray& bytes) { return qel::test::Stmt_Lines(bytes); }

QString JB(int n) { return QString(n, ' '); }

class JaboPrintTest : public qel::test::StmtWindow {
 public:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2008, 6, 3), QTime(9, 0)));
    OpenWindow();
    SizeGrids();
  }
  void TearDown() override {
    CloseWindow();
    Ask_Run = ClaimRun{};
    Clock_Set(QDateTime());
  }
  void Fee(int row, const QString& code, const QString& fee, const QString& name, const QString& price,
           const QString& qty, const QString& days, const QString& amount, const QString& note = QString()) {
    g().SetText(row, 6, code);
    g().SetText(row, 10, fee);
    g().SetText(row, 12, name);
    g().SetText(row, 13, price);
    g().SetText(row, 14, qty);
    g().SetText(row, 15, days);
    g().SetText(row, 16, amount);
    g().SetText(row, 24, note);
  }
  // `count` fee lines of one category from row 2 (one heading, one subtotal).
  void Lines01(int count) {
    for (int i = 0; i < count; ++i) Fee(2 + i, "01", QString("F%1").arg(i), "진찰", "10", "1", "1", "10");
  }
  void Cat(int row, const QString& a, const QString& b, const QString& c) {
    g().SetText(row, 3, a);
    g().SetText(row, 4, b);
    g().SetText(row, 5, c);
  }
  void Dis(int row, const QString& code, const QString& name, const QString& dept) {
    Spread& d = *w_->AskDisSpread();
    d.SetText(row, 1, code);
    d.SetText(row, 2, name);
    d.SetText(row, 6, dept);
  }
  void Fixture() {
    Setup_Ary(6) = "큐엘정형외과의원";
    Setup_Ary(8) = "서울시 강남구 역삼동 123-45 큐엘빌딩 3층";
    Setup_Ary(11) = "김원장";
    Setup_Ary(204) = "98765";
    Setup_Ary(340) = "2";
    g().SetText(106, 2, "홍길동");
    g().SetText(107, 2, "8001011234567");
    Cat(2, "1", "12000", "");
    Cat(3, "2", "16000", "");
    Cat(7, "5", "150000", "");   // inpatient item 9 only
    Cat(14, "10", "3500.5", "");
    Cat(22, "1", "30000", "");
    Cat(29, "2", "5000", "100");
    Cat(30, "1", "4400", "");
    Cat(60, "3", "27000", "");
    Cat(38, "", "", "250000");
    Dis(1, "S13.4", "경추의 염좌 및 긴장", "12");
    Dis(2, "S33.5", "요추의 염좌 및 긴장", "12");
    Dis(3, "M54.5", "요통", "1");
    Dis(4, "S80.0", "무릎의 타박상 아주 긴 이름입니다", "");
    Fee(2, "01", "AA154", "초진진찰료", "12000", "1", "1", "12000");
    Fee(3, "03", "641900470", "타이레놀정500mg", "35.5", "3", "3", "319.5", "원외");
    Fee(4, "08", "M0111", "드레싱", "5000", "1", "2", "10000");
    Fee(5, "C", "HA401", "두부CT", "55000", "1", "1", "55000");
    Fee(6, "MO", "", "교통사고 접수번호 12-345", "", "", "", "");
    Fee(7, "12", "FD100", "식대", "3390", "3", "5", "50850");
    Ps(1, "20080503", "00012", "(원외)아목시실린캡슐", "A1", "1", "3", "3", "3");
    Ps(2, "20080510", "00031", "겔포스현탁액", "G2", "1", "3", "5", "5");
    Ask_Run.Day_Visited[3] = 1;
    Ask_Run.Day_Visited[10] = 1;
    Ask_Run.Day_Visited[31] = 1;
  }
  JaboArgs In(const QString& no = "7") { return JaboArgs{no, "삼성화재 강남보상", "2", "2008050120080531", "2008042820080531", "000123"}; }
  JaboArgs Out(const QString& no = "8") { return JaboArgs{no, "현대해상 서초보상", "4", "2008050320080531", "", "000456"}; }
  QStringList InLines(const JaboArgs& a) { return JaboLines(Jabo_Text(*w_, true, a)); }
  QStringList OutLines(const JaboArgs& a) { return JaboLines(Jabo_Text(*w_, false, a)); }
  // Detail texts of the body lines of a page (margin 0).
  QStringList Details(const QStringList& l, bool in, int page = 1) {
    QStringList d;
    for (int i = 21; i < 78; ++i) d << l[(page - 1) * 84 + i].mid(in ? 29 : 28);
    return d;
  }

};

TEST_F(JaboPrintTest, GoldenStatementsByteForByte) {
  Fixture();
  struct Case {
    const char* file;
    bool in;
  } cases[] = {{"jabo_ip.txt", true}, {"jabo_we.txt", false}};
  for (const auto& c : cases) {
    bool ok = false;
    const QByteArray got = Jabo_Text(*w_, c.in, c.in ? In() : Out(), &ok);
    EXPECT_TRUE(ok);
    qel::test::Same_Golden(c.file, got);
  }
}

TEST_F(JaboPrintTest, PagesOf57BodyLines) {
  for (bool in : {true, false}) {
    // 55 lines + heading + subtotal = 57 body lines: one page, no empty page after it.
    g().ClearRange(1, 1, g().MaxRows(), g().MaxCols(), true);
    Lines01(55);
    QStringList l = in ? InLines(In("15")) : OutLines(Out("15"));
    ASSERT_EQ(l.size(), 84) << in;
    EXPECT_EQ(l[77].mid(in ? 29 : 28), QString(33, '-') + "소계" + JB(in ? 22 : 23) + "     550");
    EXPECT_EQ(l[78], JB(in ? 10 : 9) + "15");

    // 58 body lines: page 2 holds one line and 56 empty details, numbered 15-2.
    Lines01(56);
    l = in ? InLines(In("15")) : OutLines(Out("15"));
    ASSERT_EQ(l.size(), 168) << in;
    EXPECT_EQ(l[84 + 78], JB(in ? 10 : 9) + "15-2");
    EXPECT_TRUE(l[84 + 21].contains("소계"));
    for (int i = 22; i < 78; ++i) EXPECT_EQ(l[84 + i], JB(in ? 29 : 28)) << i;  // empty items, empty details
    EXPECT_EQ(l[in ? 19 : 17].trimmed().isEmpty(), false);                    // page 1: days / calendar
    EXPECT_EQ(l[84 + (in ? 19 : 17)], "");                                      // page 2: empty
  }
}

TEST_F(JaboPrintTest, ShortStatementFilledAndItemTable) {
  Cat(2, "1", "12000", "0");
  Cat(29, "2", "5000", "100");
  Cat(30, "1", "4400", "");
  Cat(7, "5", "150000", "");
  Cat(11, "9", "9999", "9999");  // row 11 is on neither statement
  Cat(60, "3", "27000", "");
  Cat(38, "", "-5", "250000");
  Fee(2, "01", "AA154", "초진진찰료", "12000", "1", "1", "12000");
  auto inPart = [](const QString& a, const QString& b, const QString& c) {
    return Stmt_Right(a, 4) + JB(2) + Stmt_Right(b, 9) + JB(2) + Stmt_Right(c, 9);
  };
  auto outPart = [](const QString& a, const QString& b, const QString& c) {
    return JB(1) + Stmt_Right(a, 3) + JB(2) + Stmt_Right(b, 9) + JB(2) + Stmt_Right(c, 9);
  };
  const QStringList in = InLines(In());
  ASSERT_EQ(in.size(), 84);
  // item line b on body line b (line 21 + b)
  auto inItem = [&](int b) { return in[20 + b].left(26); };
  EXPECT_EQ(inItem(1), inPart("1", "12000", ""));
  EXPECT_EQ(inItem(9), inPart("5", "150000", ""));
  EXPECT_EQ(inItem(43), inPart("3", "9400", "100"));
  EXPECT_EQ(inItem(51), inPart("3", "27000", ""));
  EXPECT_EQ(inItem(57), inPart("", "", "250000"));
  for (int b : {2, 5, 10, 11, 14, 42, 44, 56}) EXPECT_EQ(inItem(b), JB(26)) << b;
  EXPECT_FALSE(in.join("").contains("9999"));
  const QStringList out = OutLines(Out());
  ASSERT_EQ(out.size(), 84);
  auto outItem = [&](int b) { return out[20 + b].left(26); };
  EXPECT_EQ(outItem(1), outPart("1", "12000", ""));
  EXPECT_EQ(outItem(9), JB(26));  // row 7 is inpatient only
  EXPECT_EQ(outItem(43), outPart("3", "9400", "100"));
  // a 0 sum of rows 29 and 30 leaves line 43 blank
  Cat(29, "", "", "");
  Cat(30, "", "", "");
  EXPECT_EQ(InLines(In())[20 + 43].left(26), JB(26));
}

TEST_F(JaboPrintTest, FeeSectionHeadingsSubtotalsAndMemos) {
  Fee(2, "08", "M1", "처치", "100", "1", "1", "100");
  Fee(3, "MO", "", "메모는 소계가 없다", "", "", "", "");
  Fee(4, "TJ", "T1", "특정", "50", "2", "1", "100");
  Fee(5, "C ", "HA1", "CT1", "7", "1", "1", "7");
  Fee(6, "C ", "HA2", "CT2", "8", "1", "1", "8.5");
  Fee(7, "M ", "HB1", "MRI", "9", "1", "1", "9");
  Fee(8, "11", "X1", "기타", "1", "1", "1", "1", "12");
  Fee(9, "12", "FD", "식대", "0", "1", "1", "0");
  const QStringList d = Details(InLines(In()), true);
  const QString sub = QString(33, '-') + "소계" + JB(22);
  const QStringList want = {
      "8. 처치및 수술료",
      "M1        " + Stmt_Left("처치", 27) + "    100      1       1     100",
      sub + "     100",
      "< 추가메모 >",
      Stmt_Left("메모는 소계가 없다", 37),
      "T1        " + Stmt_Left("특정", 27) + "     50      2       1     100",  // no heading
      sub + "     100",
      "10. 영상진단 및 방사선치료료",
      "HA1       " + Stmt_Left("CT1", 27) + "      7      1       1       7",
      "HA2       " + Stmt_Left("CT2", 27) + "      8      1       1     8.5",
      sub + "      16",  // 15.5 to even
      "10. 영상진단 및 방사선치료료",
      "HB1       " + Stmt_Left("MRI", 27) + "      9      1       1       9",
      sub + "       9",
      "11. 기타",
      "X1        " + Stmt_Left("(12)기타", 27) + "      1      1       1       1",
      sub + "       1",
      "12. 식대",
      "FD        " + Stmt_Left("식대", 27) + "      0      1       1       0",  // no subtotal for 0
      "",
  };
  for (int i = 0; i < want.size(); ++i) EXPECT_EQ(d[i], want[i]) << i;
  // Outpatient widths: name 26, unit price 8, amount 9; subtotal with 23 blanks.
  const QStringList o = Details(OutLines(Out()), false);
  EXPECT_EQ(o[1], "M1        " + Stmt_Left("처치", 26) + "     100      1       1      100");
  EXPECT_EQ(o[2], QString(33, '-') + "소계" + JB(23) + "     100");
  EXPECT_EQ(o[4], Stmt_Left("메모는 소계가 없다", 36));
  // A special code in parentheses before the name, the whole cut to the field.
  EXPECT_EQ(o[15].mid(10, Stmt_Left("(12)기타", 26).size()), Stmt_Left("(12)기타", 26));
}

TEST_F(JaboPrintTest, HeaderMarksAndPeriod) {
  Fixture();
  Setup_Ary(340) = "";
  // Discharged on the period's last day: second position; KiGan2 without discharge compares the
  // admission date with the period's end (first position).
  struct Case {
    QString kigan2;
    QString mark;
  } cases[] = {{"2008042820080531", JB(28) + "0" + JB(15)},
               {"2008042820080520", JB(13) + "0" + JB(30)},
               {"20080428", JB(13) + "0" + JB(30)},
               {"20080531", JB(28) + "0" + JB(15)}};
  for (const auto& c : cases) {
    JaboArgs a = In();
    a.kigan2 = c.kigan2;
    const QStringList l = InLines(a);
    const QString before = JB(1) + Stmt_Left("요추의 염좌 및 긴장", 17) + JB(1) + Stmt_Left("S33.5", 7);
    EXPECT_EQ(l[15].mid(before.size(), 44), c.mark) << c.kigan2.toStdString();
  }
  // Result marks by KulGa.
  struct Mark {
    QString kulga;
    int blanks;
  } marks[] = {{"1", 10}, {"2", 15}, {"3", 21}, {"4", 26}, {"0", 32}, {"7", 32}};
  for (const auto& m : marks) {
    JaboArgs a = In();
    a.kulga = m.kulga;
    JaboArgs b = Out();
    b.kulga = m.kulga;
    EXPECT_TRUE(InLines(a)[17].endsWith("2008-05-01   2008-05-31" + JB(1) + JB(m.blanks) + "0")) << m.kulga.toStdString();
    EXPECT_TRUE(OutLines(b)[15].endsWith("2008-05-03 ~ 2008-05-31" + JB(1) + JB(m.blanks) + "0")) << m.kulga.toStdString();
  }
  // The days of the period, both ends counted.
  JaboArgs a = In();
  a.kigan = "2008022520080305";
  EXPECT_EQ(InLines(a)[19], "   10");
  // A period that is no date: nothing at all, and the row is listed.
  a.kigan = "20080501";
  bool ok = true;
  QString why;
  EXPECT_TRUE(Jabo_Text(*w_, true, a, &ok, &why).isEmpty());
  EXPECT_FALSE(ok);
  Print_Recorder rec;
  Ask_Row = 4;
  Jabo_Print(*w_, true, a);
  EXPECT_TRUE(rec.Jobs().empty());
  ASSERT_EQ(Ask_Run.failures.size(), 1u);
  EXPECT_EQ(Ask_Run.failures[0].row, 4);
  EXPECT_EQ(Ask_Run.failures[0].chartNo, "000123");
}

TEST_F(JaboPrintTest, PrescriptionsOfTheOutpatientStatement) {
  Fee(2, "01", "AA154", "초진진찰료", "12000", "1", "1", "12000");
  // Without prescriptions the fee lines come first.
  EXPECT_EQ(Details(OutLines(Out()), false)[0], "1. 진찰료");
  Ps(1, "20080503", "00012", "(원외)아목시실린캡슐", "A1", "1", "3", "3", "3");
  Ps(2, "20080503", "00012", "(괄호만", "T5", "0.5", "3", "3", "3");
  Ps(3, "20080510", "00031", "겔포스현탁액", "G2", "1", "3", "5", "5");
  const QStringList d = Details(OutLines(Out()), false);
  const QString dash(68, '-'), equal(68, '=');
  const QStringList want = {
      Stmt_Left("처방전교부번호:20080503-00012", 37) + JB(14) + "처방일수" + "    3",
      dash,
      Stmt_Left("처방전교부번호:20080510-00031", 37) + JB(14) + "처방일수" + "    5",
      dash,
      Stmt_Left("점검번호:00043", 37),
      equal,
      "A1        " + Stmt_Left("아목시실린캡슐", 26) + "       1      3       3",
      "T5        " + Stmt_Left("(괄호만", 26) + "     0.5      3       3",
      dash,
      "G2        " + Stmt_Left("겔포스현탁액", 26) + "       1      3       5",
      equal,
      "1. 진찰료",
  };
  for (int i = 0; i < want.size(); ++i) EXPECT_EQ(d[i], want[i]) << i;
  // Serials that sum to 0: no check-number line and no rule of "=" after the issue lines.
  w_->SpPs->SetText(1, 2, "0");
  w_->SpPs->SetText(2, 2, "0");
  w_->SpPs->SetText(3, 2, "0");
  const QStringList z = Details(OutLines(Out()), false);
  EXPECT_EQ(z[3], dash);
  EXPECT_TRUE(z[4].startsWith("A1"));
  // An inpatient statement prints no prescriptions, and nothing at all without fee lines.
  EXPECT_EQ(Details(InLines(In()), true)[0], "1. 진찰료");
  g().ClearRange(1, 1, g().MaxRows(), g().MaxCols(), true);
  EXPECT_TRUE(Jabo_Text(*w_, true, In()).isEmpty());
  // Outpatient without fee lines: its prescriptions on a completed page.
  EXPECT_EQ(OutLines(Out()).size(), 84);
}

TEST_F(JaboPrintTest, MarginsPushTheTabsToTheNextLine) {
  Fee(2, "01", "AA154", "초진진찰료", "12000", "1", "1", "12000");
  Ask_Run.Day_Visited[1] = 1;
  Ask_Run.Day_Visited[31] = 1;
  // Margin 4: the calendar starts at column 5; day 1 at column 24, day 31 at column 96.
  Setup_Ary(340) = "4";
  QStringList l = OutLines(Out());
  ASSERT_EQ(l.size(), 84);
  EXPECT_EQ(l[17].left(7), JB(4) + " 2 ");
  EXPECT_EQ(l[17].mid(23, 1), "0");
  EXPECT_EQ(l[17].mid(26, 1), " ");
  EXPECT_EQ(l[17].size(), 96);
  EXPECT_EQ(l[17].right(1), "0");
  // Margin 5: the count continues at column 5 of the next line (one line more on the page).
  Setup_Ary(340) = "5";
  l = OutLines(Out());
  ASSERT_EQ(l.size(), 85);
  EXPECT_EQ(l[17], JB(5));
  EXPECT_EQ(l[18].left(7), JB(4) + " 2 ");
  // Margins of 10 (outpatient) and 11 (inpatient) push the footer's statement number.
  for (bool in : {true, false}) {
    Setup_Ary(340) = in ? "10" : "9";
    l = in ? InLines(In("3")) : OutLines(Out("3"));
    const int foot = in ? 78 : 79;  // margin 9 moves the outpatient calendar, not its footer
    EXPECT_EQ(l[foot], JB(in ? 10 : 9) + "3") << in;
    Setup_Ary(340) = in ? "11" : "10";
    l = in ? InLines(In("3")) : OutLines(Out("3"));
    EXPECT_EQ(l[foot], JB(in ? 11 : 10)) << in;
    EXPECT_EQ(l[foot + 1], JB(in ? 10 : 9) + "3") << in;
  }
}

TEST_F(JaboPrintTest, PrintersSendThroughTheStatementOutput) {
  Fixture();
  TextStatementPrinter p(*w_);
  Print_Recorder rec;
  p.PrintJaboIp("7", "삼성화재 강남보상", "2", "2008050120080531", "2008042820080531", "000123");
  p.PrintJaboWe("8", "현대해상 서초보상", "4", "2008050320080531", "000456");
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT1.");
  EXPECT_EQ(rec.Jobs()[0].bytes, Jabo_Text(*w_, true, In()));
  EXPECT_EQ(rec.Jobs()[1].bytes, Jabo_Text(*w_, false, Out()));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// The paper statements and the car-insurance statement head their categories from one table: the
// same heading where both have one, their own where they differ.
TEST(CategoryHeadings, OneTableForThePaperAndTheCarInsuranceStatements) {
  struct Case {
    const char* code;
    const char* paper;
    const char* car;
  };
  const Case cases[] = {
      {"01", "1. 진찰료", "1. 진찰료"},
      {"08", "8. 처치 및 수술료", "8. 처치및 수술료"},
      {"C", "10. 영상진단 및 방사선치료료", "10. 영상진단 및 방사선치료료"},
      {"M", "10. 영상진단 및 방사선치료료", "10. 영상진단 및 방사선치료료"},
      {"11", "", "11. 기타"},
      {"12", "", "12. 식대"},
      {"MA", "< 마취전문의 >", "< 마취전문의 >"},
      {"13", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Stmt_CategoryHeading(c.code), QString::fromUtf8(c.paper)) << c.code;
    EXPECT_EQ(Stmt_CategoryHeading(c.code, true), QString::fromUtf8(c.car)) << c.code;
  }
}

}  // namespace
