// Usage code lists and frequent usages (byte layouts in code page 949, whole-file saves), the
// condition and usage codes of the usage dialog, and the prescription checks of the chart save.
#include <gtest/gtest.h>

#include <QFile>

#include "core/settings.h"
#include "core/startup_tables.h"
#include "desk/prescription/prescription_checks.h"
#include "desk/prescription/usage_codes.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"

namespace qel::test {

namespace {

// Drives the usage lists through a temporary file root: one UsageLists is read, changed and saved,
// and the saved bytes are compared with lines built by hand, so that reader and writer are not
// merely checked against each other. The chart checks run on two in-memory grids reached through
// the pointers of one ChartSaveView, and an empty message means that nothing was refused.
// Setup_Ary and the holiday table outlive a test, so the fixture's SetUp resets them. Many tests
// change one cell between two checks, so the order of their statements matters.
QByteArray Cp(const QString& s) { return Cp949_Encode(s); }

// One slipyb.ini line from its eight fields, padded by hand.
QByteArray YbLine(const QString& tc, const QString& tt, const QString& uc, const QString& ut, const QString& kc,
                  const QString& kt, const QString& mc, const QString& mt) {
  // Widths count bytes, not characters: a Hangul syllable takes two in this code page, so "3회"
  // exactly fills the 3-byte field. A text longer than its field is not cut here, so callers must
  // pass texts that already fit.
  auto pad = [](const QString& s, int n) {
    QByteArray b = Cp(s);
    return b + QByteArray(n - b.size(), ' ');
  };
  // The widths add up to 1+3+2+40+1+10+1+10 = 68 bytes; the line end is left to the caller.
  return pad(tc, 1) + pad(tt, 3) + pad(uc, 2) + pad(ut, 40) + pad(kc, 1) + pad(kt, 10) + pad(mc, 1) + pad(mt, 10);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // The marker text keeps an unreadable file from comparing equal to an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

// GoogleTest builds a new fixture object for each test, so the lists and the file root start empty
// every time.
class UsageCodesTest : public ::testing::Test {
 protected:
  TempRoot root;
  UsageLists lists;
  void WriteYb() {
    // The second line fills only the times fields, which lets a test see how blank parts are
    // treated.
    root.WriteFile(QStringLiteral("c:\\qel\\slipyb.ini"),
                   YbLine("3", "3회", "AB", "식후30분", "1", "물과함께", "2", "아침") + "\r\n" +
                       YbLine("2", "2회", "", "", "", "", "", "") + "\r\n");
    Read_Yb(lists);
  }
};

TEST_F(UsageCodesTest, TextsOfEachPart) {
  WriteYb();
  EXPECT_EQ(YbText_Out(lists, 0, "3"), "3회");
  // The lookup ignores case: "ab" finds the entry stored as "AB".
  EXPECT_EQ(YbText_Out(lists, 1, "ab"), "식후30분");
  // Part 2 finds nothing for a code that part 0 knows, so the part number really selects the list.
  EXPECT_EQ(YbText_Out(lists, 2, "3"), "");
  EXPECT_EQ(YbText_Out(lists, 3, "1"), "물과함께");
  EXPECT_EQ(YbText_Out(lists, 4, "2"), "아침");
  EXPECT_EQ(YbText_Out(lists, 0, "0"), "");   // the default item
  EXPECT_EQ(YbText_Out(lists, 0, ""), "");
  EXPECT_EQ(lists.Times, (QStringList{"0", "3 3회", "2 2회"}));
  EXPECT_EQ(lists.Usage, (QStringList{"00", "AB 식후30분"}));  // blank fields add nothing
  ASSERT_EQ(lists.CodeRows.size(), 2);
  // A code row keeps the field order of the file, so index 3 is the 40-byte usage text.
  EXPECT_EQ(lists.CodeRows[0][3], "식후30분");
}

TEST_F(UsageCodesTest, MissingFilesGiveDefaultsOnly) {
  Read_Yb(lists);
  Read_YbSel(lists);
  EXPECT_EQ(YbText_Out(lists, 0, "3"), "");
  EXPECT_EQ(lists.Times, QStringList{"0"});
  EXPECT_EQ(lists.SelLines, QStringList{UsageLists::YbSel_DefaultLine()});
  // The hot-key save does nothing until the file exists.
  const HotKeySave r = YbHot_Save(lists, {{"A", "x", "y", "30120"}});
  EXPECT_FALSE(r.Written);
  EXPECT_FALSE(QFile::exists(YbSel_Path()));
}

TEST_F(UsageCodesTest, CodeListSaveIsByteExact) {
  // A 40-byte usage text whose last Hangul syllable would cross the field's end: dropped for a space.
  const QString longText = QString(39, 'x') + QStringLiteral("가");
  // The first row tests the cuts: 39 letters and one syllable make 41 bytes for a 40-byte field,
  // and the nine syllables of the next text make 18 bytes, of which five syllables, 10 bytes,
  // remain. The third row has no times code and ends the save, so the filled row after it is not
  // written either.
  Write_Yb(lists, {{"3", "3회", "AB", longText, "1", "물과함께복용합니다", "2", "아침"},
                   {"2", "2회", "", "", "", "", "", ""},
                   {"", "stop", "", "", "", "", "", ""},
                   {"4", "4회", "", "", "", "", "", ""}});
  const QByteArray golden = YbLine("3", "3회", "AB", QString(39, 'x'), "1", "물과함께복", "2", "아침") + "\r\n" +
                            YbLine("2", "2회", "", "", "", "", "", "") + "\r\n";
  EXPECT_EQ(ReadAll(Yb_Path()), golden);
  EXPECT_EQ(lists.Times, (QStringList{"0", "3 3회", "2 2회"}));  // reloaded
  // Guards the hand-built lines themselves; the split leaves an empty piece after the last line
  // feed, which is skipped.
  for (const QByteArray& l : golden.split('\n'))
    if (!l.isEmpty()) EXPECT_EQ(l.size(), 69);  // 68 bytes + CR
}

TEST_F(UsageCodesTest, SelectionAddAndHotKeys) {
  WriteYb();
  // The code is taken apart as 3, AB, 1 and 2, and the texts of these parts, joined by spaces,
  // become the line's text.
  lists.SelLines << YbSel_NewLine(lists, "3AB12");
  ASSERT_TRUE(Write_YbSel(lists));
  Read_YbSel(lists);
  const QByteArray added = Cp(QStringLiteral("3회 식후30분 물과함께 아침")) ;
  // The text is 26 bytes, padded to 60; ten more spaces put the code at byte offset 70, the same
  // offset as in the hot-key layout below.
  const QByteArray line1 = added + QByteArray(60 - added.size(), ' ') + QByteArray(10, ' ') + "3AB12\r\n";
  EXPECT_EQ(ReadAll(YbSel_Path()), line1);
  ASSERT_EQ(lists.HotRows.size(), 1);
  EXPECT_EQ(lists.HotRows[0][3], "3AB12");

  // Refusals write nothing.
  const QVector<QStringList> bad1 = {{"5", "3", "회 식후", "3AB12"}};
  HotKeySave r = YbHot_Save(lists, bad1);
  EXPECT_EQ(r.Message, "1부터 9까지의 값을 사용할 수 없습니다.");
  EXPECT_EQ(r.BadRow, 1);
  // The row reported is the later one of the pair, counted from 1. The row between them has no hot
  // key and raises no complaint.
  const QVector<QStringList> bad2 = {{"A", "3", "x", "3AB12"}, {"", "2", "y", "20000"}, {"A", "1", "z", "10000"}};
  r = YbHot_Save(lists, bad2);
  EXPECT_EQ(r.Message, "코드 중복");
  EXPECT_EQ(r.BadRow, 3);
  EXPECT_EQ(ReadAll(YbSel_Path()), line1);

  // The full layout: byte 1, a space, 68 bytes, code, three spaces, hot key; blank rows left out.
  r = YbHot_Save(lists, {{"AB", "가", "회 식후", "3AB12"}, {"", "", "", ""}, {"10", "2", "y", "20000"}});
  EXPECT_TRUE(r.Message.isEmpty());
  const QByteArray rest = Cp(QStringLiteral("회 식후"));
  const QByteArray golden = QByteArray(" ") + " " + rest + QByteArray(68 - rest.size(), ' ') + "3AB12   AB   \r\n" +
                            "2 y" + QByteArray(67, ' ') + "20000   10   \r\n";
  EXPECT_EQ(ReadAll(YbSel_Path()), golden);
  ASSERT_EQ(lists.HotRows.size(), 2);
  EXPECT_EQ(lists.HotRows[1], (QStringList{"10", "2", "y", "20000"}));
}

TEST(UsageCodeCompose, UsageAndConditionCodes) {
  // The parts are joined in order, and the empty last one comes out as 0.
  EXPECT_EQ(Usage_Code({"3", "0", "1", "2", ""}), "30120");
  const QStringList sites = {QStringLiteral("03.RF1/  오른쪽손가락엄지"), QStringLiteral("04.LF1/  왼쪽손가락엄지")};
  ConditionChoice c;
  c.Option = 1, c.Susul2 = true, c.Sites = {sites[1]};
  // Reads as option 1, then H1 for the flag, then 04, the leading number of the chosen site.
  EXPECT_EQ(Condition_Code(c), "1H104");
  ConditionChoice area;
  area.Area = 35;
  // The area becomes a letter and a digit: 35 gives T5 and 7 gives Q7, which fits a letter counted
  // on from Q by the tens, followed by the units.
  EXPECT_EQ(Condition_Code(area), "0T500");
  area.Area = 7;
  EXPECT_EQ(Condition_Code(area), "0Q700");
  ConditionChoice drg;
  drg.DrgB = drg.DrgL = true;
  EXPECT_EQ(Condition_Code(drg), "BL");

  ConditionChoice back;
  ASSERT_TRUE(Condition_Decode("0T500", sites, back));
  EXPECT_EQ(back.Area, 35);
  ConditionChoice night;
  ASSERT_TRUE(Condition_Decode("1T500", sites, night));
  // The same T5 that gave area 35 after option 0 gives no area after option 1.
  EXPECT_EQ(night.Area, 0);
  EXPECT_EQ(night.Option, 1);
  ConditionChoice s;
  ASSERT_TRUE(Condition_Decode("1H104", sites, s));
  EXPECT_TRUE(s.Susul2);
  EXPECT_FALSE(s.ReSusul);
  EXPECT_TRUE(s.Sites.isEmpty());  // "H1" does not sort before "04": the second pair is not read
  ConditionChoice two;
  ASSERT_TRUE(Condition_Decode("10304", sites, two));
  // After the option digit the code is read in pairs, 03 and 04, each matched to the site text
  // beginning with that number.
  EXPECT_EQ(two.Sites, sites);
  ConditionChoice none;
  EXPECT_FALSE(Condition_Decode("X1234", sites, none));
}

// ---- the chart-save checks ----

class PrescriptionCheckTest : public ::testing::Test {
 protected:
  TempRoot root;
  // The 35 columns are needed because the line helper writes as far as column 34.
  Spread orders{10, 35}, dis{12, 12};
  UsageLists lists;
  ChartSaveView v;
  void SetUp() override {
    Setup_Ary.Clear();
    Setup_Ary(113) = "09:00";
    Setup_Ary(114) = "18:00";
    Setup_Ary(115) = "13:00";
    Holiday_Cnt = 0;
    v.Orders = &orders;
    v.Dis = &dis;
    v.Lists = &lists;
    v.KindText = QStringLiteral("01.재진");
    v.VisitDate = "2026-12-16";  // a Wednesday
    orders.SetText(1, 2, QStringLiteral("2026-12-16 10:30"));
  }
  // Writes every cell it covers, empty ones included, so a row can be reused without values left
  // from the case before. Note that br4 goes to column 34, away from the other three in columns 10
  // to 12.
  void Line(int r, const QString& code, const QString& dos, const QString& day, const QString& usage,
            const QString& br1, const QString& br2, const QString& br3, const QString& br4, const QString& p1,
            const QString& p2 = "0", const QString& claim = "", const QString& unit = "") {
    orders.SetText(r, 1, code), orders.SetText(r, 2, code + "약"), orders.SetText(r, 3, dos);
    orders.SetText(r, 4, day), orders.SetText(r, 5, usage), orders.SetText(r, 7, unit);
    orders.SetText(r, 9, claim), orders.SetText(r, 10, br1), orders.SetText(r, 11, br2);
    orders.SetText(r, 12, br3), orders.SetText(r, 34, br4), orders.SetText(r, 14, p1), orders.SetText(r, 15, p2);
  }
  // Drops the output flag; a test that needs it calls the check directly.
  QString Surcharge() {
    bool out = false;
    return Ps_CheckSurcharge(v, out);
  }
};

TEST_F(PrescriptionCheckTest, LateNightKind) {
  v.KindText = QStringLiteral("02.초진심야");
  EXPECT_EQ(Surcharge(), "'초진심야' 산정되었습니다. 진료시간을 확인하세요");
  EXPECT_EQ(orders.ActiveRow(), 1);
  // With the mark in the row's text the check goes on to the time: 10:30 on a Wednesday is
  // refused, 23:30 passes.
  orders.SetText(1, 2, QStringLiteral("2026-12-16 10:30 심야"));
  EXPECT_EQ(Surcharge(), "'초진심야' 산정되었습니다. 평일 진료시간을 확인하세요");
  orders.SetText(1, 2, QStringLiteral("2026-12-16 23:30 심야"));
  EXPECT_EQ(Surcharge(), "");
  // The visit date is accepted without dashes too, unlike the one from SetUp.
  v.VisitDate = "20261219";  // Saturday
  orders.SetText(1, 2, QStringLiteral("2026-12-19 12:10 심야"));
  EXPECT_EQ(Surcharge(), "'초진심야' 산정되었습니다. 토요일 진료시간을 확인하세요");
  v.VisitDate = "20261220";  // Sunday: no time comparison
  EXPECT_EQ(Surcharge(), "");
  v.VisitDate = "20261216";
  orders.SetText(1, 2, QStringLiteral("2026-12-16 10:30 심야"));
  Holiday_Cnt = 1;
  // Holidays are counted from 1 and kept as eight digits. The 10:30 visit refused above on this
  // same Wednesday now passes.
  Holiday_Ymd(1) = "20261216";
  EXPECT_EQ(Surcharge(), "");
}

TEST_F(PrescriptionCheckTest, SurchargeRows) {
  struct Case {
    QStringList line;  // code dos day usage br1 br2 br3 br4 p1 p2 claim
    QString want;
    int col;
  } cases[] = {
      {{"A1", "9999", "3", "30120", "12", "1", "0", "0", "100"}, "A1 (A1약) Dos : 9999 가 맞습니까 ?", 3},
      {{"A1", "9999", "3", "30120", "", "1", "0", "0", "100"}, "", 0},  // not a priced line
      {{"A1", "1", "1000", "30120", "12", "1", "0", "0", "100"}, "Day를 확인하세요.", 4},
      {{"A1", "1", "3", "30120", "12", "1", "0", "3", "0"}, "삭제된 약제가 있습니다.", 1},
      {{"A1", "1", "3", "", "41", "1", "0", "7", "0"}, "재료대 단가를 확인하세요", 1},
      {{"A1", "1", "3", "", "30", "1", "0", "1", "0", "0"}, "삭제된 수가가 있습니다.", 1},
      {{"A1", "1", "3", "", "30", "1", "0", "1", "0", "5"}, "", 0},
  };
  for (const Case& c : cases) {
    const QStringList& l = c.line;
    Line(2, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l.value(9, "0"));
    // Moves the cursor away, so that a wanted column 3 or 4 can only come from this case's own
    // check.
    orders.SetActiveCell(1, 1);
    EXPECT_EQ(Surcharge(), c.want) << l.join(',').toStdString();
    // Column 0 stands for a case that passes and has no cursor position to compare.
    if (c.col) EXPECT_EQ(orders.ActiveCol(), c.col);
  }
  Line(2, "X", "1", "1", "", "30", "", "", "", "100", "0", "o9991");
  bool out = false;
  EXPECT_EQ(Ps_CheckSurcharge(v, out), "");
  // The flag is raised although no message is returned, so a caller has to look at both.
  EXPECT_TRUE(out);
}

TEST_F(PrescriptionCheckTest, MealCodes) {
  v.VisitKind = 9;
  v.SpecialCase = 25;
  Line(2, "M", "1", "1", "", "40", "", "", "", "100", "0", "AS101");
  const QString msg = Surcharge();
  EXPECT_TRUE(msg.startsWith("식대 청구 코드 오류 !  (AS101)\r\n\r\n" + QString(39, '-') +
                             "\r\n중증환자의 식대코드는" + QString(10, ' ') + "\r\n\r\nAS102(일반식-산모식이외)\r\n"))
      << msg.toStdString();
  EXPECT_TRUE(msg.endsWith("AS200(분유)\r\n\r\n중에 하나이어야 합니다.\r\n\r\n차트를 저장하지 못하였습니다. 식대코드를 확인하세요."));
  orders.SetText(2, 9, "AS102");
  EXPECT_EQ(Surcharge(), "");
  orders.SetText(2, 9, "AS200");
  EXPECT_EQ(Surcharge(), "");
  orders.SetText(2, 9, "AS101");
  // The code refused above passes for a visit on 31 May 2006, while special case 3 is refused for
  // one on 1 June.
  v.VisitDate = "20060531";
  EXPECT_EQ(Surcharge(), "");
  v.VisitDate = "20060601";
  v.SpecialCase = 10;
  EXPECT_EQ(Surcharge(), "");
  v.SpecialCase = 3;
  EXPECT_TRUE(Surcharge().contains("본인부담 면제 대상자의 식대코드는"));
  // The same line and special case pass once the visit kind changes, so the kind decides as well.
  v.VisitKind = 2;
  EXPECT_EQ(Surcharge(), "");
}

TEST_F(PrescriptionCheckTest, OrdersDiagnosisQuestion) {
  Setup_Ary(426) = "YES";
  Line(2, "A1", "3", "3", "30120", "12", "1", "0", "0", "100");
  {
    Dialog_Script s;
    s.Answer(vbNo);
    // Answering no gives a marker instead of a message for the user, and the cursor goes to the
    // diagnosis grid.
    EXPECT_EQ(Ps_CheckOrders(v, 2), "skip2");
    ASSERT_EQ(s.Shown().size(), 1u);
    EXPECT_EQ(s.Shown()[0].title, "병명 누락");
    EXPECT_EQ(dis.ActiveRow(), 1);
  }
  {
    Dialog_Script s;
    s.Answer(vbYes);
    EXPECT_EQ(Ps_CheckOrders(v, 2), "");
  }
  {
    Dialog_Script s;
    EXPECT_EQ(Ps_CheckOrders(v, 0), "");  // a general kind is not asked
    // A diagnosis in row 3 is enough, even with the rows above it empty.
    dis.SetText(3, 1, "J00");
    EXPECT_EQ(Ps_CheckOrders(v, 2), "");
    EXPECT_TRUE(s.Shown().empty());
  }
}

TEST_F(PrescriptionCheckTest, OrdersLines) {
  // Two characters and 66 spaces make the 68-byte line: times code 3 with the text "3", which can
  // be used as a number.
  root.WriteFile(QStringLiteral("c:\\qel\\slipyb.ini"), QByteArray("33") + QByteArray(66, ' ') + "\r\n");
  Read_Yb(lists);  // times code 3 reads "3"
  Setup_Ary(364) = "1";
  // The unit "=2" at three times a day makes 6, the dose given here; 7 no longer agrees and is
  // refused while setting 364 is "1".
  Line(2, "A1", "6", "3", "30120", "12", "1", "0", "0", "100", "0", "", "=2");
  EXPECT_EQ(Ps_CheckOrders(v, 0), "");
  orders.SetText(2, 3, "7");
  EXPECT_EQ(Ps_CheckOrders(v, 0), "1회 투약량에 오류가 있습니다.");
  EXPECT_EQ(orders.ActiveCol(), 3);
  Setup_Ary(364) = "0";
  EXPECT_EQ(Ps_CheckOrders(v, 0), "");
  // A usage of zeros counts as given; only the empty one is reported as missing.
  orders.SetText(2, 5, "00000");
  EXPECT_EQ(Ps_CheckOrders(v, 0), "");
  orders.SetText(2, 5, "");
  EXPECT_EQ(Ps_CheckOrders(v, 0), "용법이 빠진 약제가 있습니다.");
  EXPECT_EQ(orders.ActiveCol(), 5);
  // The usage is restored first, since its absence would be reported again instead of the dose.
  orders.SetText(2, 5, "30120");
  orders.SetText(2, 3, "0");
  EXPECT_EQ(Ps_CheckOrders(v, 0), "Dos중에 오류가 있습니다.");
  orders.SetText(2, 3, "1");
  orders.SetText(2, 4, "0");
  EXPECT_EQ(Ps_CheckOrders(v, 0), "Day중에 오류가 있습니다.");
  // A non-covered oral drug without a usage.
  Line(2, "B1", "1", "1", " ", "1", "1", "3", "0", "100");
  // The usage here is a single space, which counts as missing just as an empty cell does.
  EXPECT_EQ(Ps_CheckOrders(v, 0), "용법이 빠진 약제가 있습니다.");
}

}  // namespace qel::test
