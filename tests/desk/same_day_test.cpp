// The same-day difference question and the drug-review note lines of the prescription.
#include "desk/settlement/same_day.h"
#include "tests/desk/settle_fixture.h"

namespace qel::test {
namespace {

// Adds nothing to SettleTest but relies on its SetUp and TearDown: the dialog script answers the
// message boxes, and the global Setup_Ary and Ps_NoteLines are cleared after each test.
class SameDay : public SettleTest {};

TEST_F(SameDay, DifferenceOfASecondVisit) {
  Spread amounts(500, 2);
  // Column 1 holds dates with dashes, newest first, and column 2 the amounts; the date asked for
  // is passed without dashes.
  amounts.SetText(7, 1, "2026-12-20");
  amounts.SetText(7, 2, "9000");
  amounts.SetText(8, 1, "2026-12-17");
  amounts.SetText(8, 2, "3000");
  amounts.SetText(9, 1, "2026-12-01");
  amounts.SetText(9, 2, "4000");
  // Answers are used in order: Yes for the first call, No for the one that passes 2000.
  script_->Answer(vbYes).Answer(vbNo);
  // Row 8 has the same date, so Yes gives 5000 - 3000 = 2000.
  EXPECT_FLOAT_EQ(SameDay_Difference(5000, amounts, "20261217", "김환자"), 2000);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].title, "두번이상 진료로 인한 수납금액 차액 안내");
  EXPECT_EQ(script_->Shown()[0].text, "환자 '김환자'의 당일수납이 있습니다.\r\n\r\n 전 수납금액 3000원\r\n\r\n"
                                      " 현 수납금액 5000원\r\n\r\n 차액 금액 2000원 만 수납할까요?");
  EXPECT_EQ(script_->Shown()[0].buttons, vbQuestion + vbYesNo);
  // No keeps today's amount whole; Yes would have given 2000 - 3000 = -1000.
  EXPECT_FLOAT_EQ(SameDay_Difference(2000, amounts, "20261217", "김환자"), 2000);  // No
  // A smaller amount today gives a negative difference.
  script_->Answer(vbYes);
  EXPECT_FLOAT_EQ(SameDay_Difference(1000, amounts, "20261217", "김환자"), -2000);

  // An earlier payment of 0, an earlier date reached first, no rows: no question.
  const size_t asked = script_->Shown().size();
  amounts.SetText(8, 2, "0");
  EXPECT_FLOAT_EQ(SameDay_Difference(5000, amounts, "20261217", "김환자"), 5000);
  // 20261210 falls between row 8 (12-17) and row 9 (12-01), so no row matches and the amount comes
  // back unchanged.
  EXPECT_FLOAT_EQ(SameDay_Difference(5000, amounts, "20261210", "김환자"), 5000);
  Spread empty(500, 2);
  EXPECT_FLOAT_EQ(SameDay_Difference(5000, empty, "20261217", "김환자"), 5000);
  EXPECT_EQ(script_->Shown().size(), asked);
}

TEST_F(SameDay, DrugReviewNoteLines) {
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  auto db = Database::Open("C:\\QEL\\DB\\ASK_memo.mdb", Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE ask_memo (chartno_t TEXT, ymd_t TEXT, memocode_t TEXT, memo1_t TEXT, memo2_t TEXT,"
                       " memo5_t TEXT, memo6_t TEXT, sorttag TEXT, sau TEXT)"));
  auto row = [&](const char* code, const char* m1, const char* m2, const QString& m5, const QString& m6, const char* tag,
                 const char* chart = "100") {
    ASSERT_TRUE(db->Exec("INSERT INTO ask_memo VALUES (?, '20261217', ?, ?, ?, ?, ?, ?, '')",
                         {chart, code, m1, m2, m5, m6, tag}));
  };
  row("MT017", "아스피린", "A", "", "", "1");
  row("MT017", "타이레놀", "D", "", "", "2");
  // "a" and 12 Hangul characters: the eleventh crosses byte 22 and opens the second line.
  row("JT0111", "", "", "a가나다라마바사아자차카타", "", "01");
  // Shares sorttag 01 with the row before it, and only the first row of a tag is printed.
  row("JT0111", "", "", "same tag, not printed", "", "01");
  row("JT0111", "", "", "short", "", "02");
  // Unlike JT0111, an overlong text here is cut at the 22-byte limit and gets no second line.
  row("JT0112", "", "", "", "연령금기 약물 이름이 아주 길어요", "1");
  row("JT0113", "", "", "", "중지", "1");
  row("XX999", "", "", "", "", "1");
  // Another chart's row, which must not appear among the notes of chart 100.
  row("MT017", "남의것", "B", "", "", "1", "200");
  // A line already present must stay first, since the notes are appended to the list.
  Ps_NoteLines = {"[차상위본인부담경감대상자]"};
  ASSERT_TRUE(Ps_DurNoteLines("100", "20261217"));
  // The order is by kind, not by insertion: the JT lines come before MT017, code A adds (용량조절)
  // while D does not, and XX999 prints nothing.
  const QStringList expected = {
      "[차상위본인부담경감대상자]",
      "병용금기<a가나다라마바사아자차 ",
      "카타>",
      "병용금기<short ",
      ">",
      "연령금기 연령금기 약물 이름이  ",
      "급여중지 중지 ",
      "배수처방:아스피린,A(용량조절)",
      "배수처방:타이레놀,D",
  };
  EXPECT_EQ(Ps_NoteLines, expected) << Ps_NoteLines.join("|").toStdString();

  // No memo database: nothing appended, the failure returned.
  Setup_Ary(33) = "C:\\QEL\\DB\\NONE";
  // Without this the lines from the successful call would still be there and hide whether the
  // failing call added any.
  Ps_NoteLines.clear();
  EXPECT_FALSE(Ps_DurNoteLines("100", "20261217"));
  EXPECT_TRUE(Ps_NoteLines.isEmpty());
}

}  // namespace
}  // namespace qel::test
