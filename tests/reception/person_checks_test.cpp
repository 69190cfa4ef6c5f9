// The insurance grid's order and checks, the chart number's sort text and proposal, and the
// insurance-card confirmation rule, on grid models.
#include <gtest/gtest.h>

#include "platform/ui/spread.h"
#include "reception/person_checks.h"
#include "reception/person_layouts.h"
#include "reception/person_lists.h"

namespace qel::test {

namespace {

// An insurance grid as the window designs it.
struct InsGrid {
  Spread g;
  // Each case builds its own grid, so no row typed for one case can reach the next.
  InsGrid() { PersonSpread_Design(0, g); }
  void Row(int r, const QString& date, const QString& code, const QString& card, int kind) {
    g.SetText(r, kInsDate, date);
    g.SetText(r, kInsCode, code);
    g.SetText(r, kInsCard, card);
    // The kind goes in as a number and reads back as its list item: 3 comes out as "3.공단" in the
    // sort test.
    g.SetValue(r, kInsKind, QString::number(kind));
  }
};

}  // namespace

// Two of the four typed rows have a full date. They end up in rows 4 and 5 in ascending order,
// each with its code and kind, while rows 1 to 3 are emptied, including the row dated only
// "2024-02".
TEST(InsuranceSort, UndatedSlotsAreEmptiedAndTheLatestEndsLast) {
  InsGrid ins;
  ins.Row(1, "2023-01-01", "12345678", "1", 3);
  ins.Row(2, "", "9999", "2", 3);          // no date: not an insurance
  ins.Row(3, "2024-02", "1111", "3", 3);   // not a full date
  ins.Row(4, "2020-05-01", "1234", "4", 3);
  Insurance_Sort(ins.g);
  EXPECT_EQ(ins.g.GetText(5, kInsDate), "2023-01-01");
  EXPECT_EQ(ins.g.GetText(5, kInsCode), "12345678");
  EXPECT_EQ(ins.g.GetText(5, kInsKind), "3.공단");
  EXPECT_EQ(ins.g.GetText(4, kInsDate), "2020-05-01");
  for (int r = 1; r <= 3; ++r) {
    // An emptied slot keeps a single blank as its raw date, so the check reads RawText and not
    // GetText.
    EXPECT_EQ(ins.g.RawText(r, kInsDate), " ") << r;
    EXPECT_TRUE(ins.g.GetText(r, kInsCode).isEmpty()) << r;
    EXPECT_TRUE(ins.g.GetText(r, kInsKind).isEmpty()) << r;
  }
}

TEST(PersonValidate, WarningsOfTheCurrentSlot) {
  struct Case {
    int gb1;
    const char* code;
    const char* card;
    int kind;
    const char* rrn;
    const char* expected;
  };
  // The resident number's last digit is a check digit: 800101123456 with weights 2 to 9, then 2 to
  // 5, sums to 122; 122 mod 11 is 1 and 11 - 1 = 10, so the digit is 0. Hence ...4560 passes and
  // ...4567 warns. The first case has the wrong digit too, yet shows only the class warning; the
  // last shows both texts joined, insurance first.
  const Case cases[] = {
      // class "1.연합" alone, whatever else is wrong
      {1, "", "", 1, "8001011234567", " 조합분류가 1.연합 으로 되어있습니다.\r"},
      {1, "", "", 0, "", "보험구분이 '01.보험외래'인데 조합기호나 증번호가 없습니다.\r"},
      {1, "", "12", 2, "", "보험구분이 '01.보험외래'인데 조합분류가 잘못 되었습니다.\r"},
      {2, "", "12", 3, "", "보험구분이 '02.보호1외래'인데 조합분류가 잘못 되었습니다.\r"},
      {2, "", "12", 2, "", ""},
      {0, "", "", 0, "", ""},
      {6, "", "", 0, "", ""},
      {1, "1234", "", 3, "", "보험증번호가 누락됐습니다.\r"},
      {1, "1234", "9", 2, "", "사업장기호가 '1234'공단인데 조합분류가 2.보호로 되어있습니다.\r"},
      {1, "12345", "9", 2, "", "신보장기호가 아닙니다. 보호 보장기호 7자리 코드를 사용하세요.\r"},
      {2, "1234567", "9", 3, "", "사업장기호가 '1234567'보호인데 조합분류가 3.공단로 되어있습니다.\r"},
      {1, "12345678", "", 4, "", "사업장기호가 '12345678'공단인데 조합분류가 4.기타로 되어있습니다.\r"},
      {1, "12345678901", "", 3, "", ""},
      {1, "123", "", 0, "", ""},
      {0, "", "", 0, "8001011234567", " 주민등록번호 부정확합니다."},
      {0, "", "", 0, "8001011234560", ""},
      {0, "", "", 0, "800101", ""},  // six characters are not checked
      {1, "", "", 0, "8001011234567",
       "보험구분이 '01.보험외래'인데 조합기호나 증번호가 없습니다.\r 주민등록번호 부정확합니다."},
  };
  for (const Case& c : cases) {
    InsGrid ins;
    ins.Row(1, "2024-01-01", QString::fromUtf8(c.code), QString::fromUtf8(c.card), c.kind);
    // gb1 is both the number passed and the index of its label, so it must lie within
    // InsClass_Items; the case with 6 needs at least seven entries.
    EXPECT_EQ(Person_ValidateText(ins.g, c.gb1, InsClass_Items()[c.gb1], QString::fromUtf8(c.rrn)),
              QString::fromUtf8(c.expected))
        << c.gb1 << " " << c.code << " " << c.kind;
  }
}

// Row 5 is where the sort leaves the latest insurance, so position alone would pick this row; the
// empty date has to rule it out.
TEST(PersonValidate, AnUndatedSlotNeverCountsAsTheCurrentInsurance) {
  InsGrid ins;
  ins.Row(5, "", "12345", "", 1);  // would warn twice if it counted
  EXPECT_EQ(Person_ValidateText(ins.g, 0, InsClass_Items()[0], QString()), QString());
}

TEST(InsuranceUndated, ATypedRowWithoutItsDateIsNamed) {
  struct Case {
    const char* date;
    const char* code;
    const char* name;
    const char* card;
    int row;
    const char* text;
  };
  // Every warning ends with this same tail, so the table holds only the part that varies: the code
  // if typed, otherwise the card number, otherwise neither. A bare date mask "-  -" counts as no
  // date, but a partial date is quoted.
  const QString tail = "[]자격취득일을 입력하세요. 자격취득일이 없는 보험은 저장할 수 없습니다.";
  const Case cases[] = {
      {"2024-01-01", "1234", "", "9", 0, ""},      // dated
      {"", "", "", "", 0, ""},                     // an empty slot
      {"-  -", "", "", "", 0, ""},
      {"", "1234", "", "", 2, "2번째 보험(조합기호 1234)에 자격취득일이 없습니다."},
      {"-  -", "", "", "77", 2, "2번째 보험(보험증번호 77)에 자격취득일이 없습니다."},
      {"", "", "공단", "", 2, "2번째 보험에 자격취득일이 없습니다."},
      {"2024-02", "1234", "", "", 2, "2번째 보험(조합기호 1234)의 자격취득일(2024-02)이 완전하지 않습니다."},
  };
  for (const Case& c : cases) {
    InsGrid ins;
    ins.Row(1, "2020-01-01", "1111", "1", 3);
    ins.Row(2, c.date, c.code, c.card, 3);
    ins.g.SetText(2, kInsName, QString::fromUtf8(c.name));
    // Starting at -1 shows that the call itself writes 0 when no row is at fault.
    int row = -1;
    const QString text = Insurance_UndatedText(ins.g, &row);
    EXPECT_EQ(row, c.row) << c.date << c.code;
    EXPECT_EQ(text, c.row ? QString::fromUtf8(c.text) + tail : QString()) << c.date << c.code;
  }
}

// The sort text is right-aligned to ten characters so that text order follows number order; longer
// numbers keep their last ten. "YES1" also drops a leading letter or zero, but not the 7 of 71234.
TEST(ChartNumber, SortTextAndProposal) {
  EXPECT_EQ(Tt5_Text("1234", "YES"), "      1234");
  EXPECT_EQ(Tt5_Text("A1234", "YES1"), "      1234");
  EXPECT_EQ(Tt5_Text("01234", "YES1"), "      1234");
  EXPECT_EQ(Tt5_Text("71234", "YES1"), "     71234");
  EXPECT_EQ(Tt5_Text("A1234", "YES"), "     A1234");
  EXPECT_EQ(Tt5_Text("123456789012", "YES"), "3456789012");

  EXPECT_EQ(ChartNo_Proposal("접수{마지막챠트번호: 999} "), "1000");
  EXPECT_EQ(ChartNo_Proposal("접수{마지막챠트번호:       0041} "), "42");
  EXPECT_EQ(ChartNo_Proposal("접수"), "");
  // The brace stands before the colon here, so there is no number between them to raise.
  EXPECT_EQ(ChartNo_Proposal("} 접수:"), "");
}

// The family list shows its numbers with a dash after the sixth character; only that dash goes,
// so a chart number of seven or more digits is never cut.
TEST(ChartNumber, FamilyNumberDropsOnlyTheListsDash) {
  // A lone "-" stays because it is not the seventh character, while "123456-" loses its dash.
  const std::pair<const char*, const char*> cases[] = {
      {"800101-1234567", "8001011234567"}, {" 1002 ", "1002"}, {"1000001", "1000001"},
      {"12345678", "12345678"},            {"123456-", "123456"}, {"-", "-"}, {"", ""}};
  for (const auto& [shown, stored] : cases) EXPECT_EQ(Family_Number(shown), stored) << shown;
}

TEST(InsuranceCard, ConfirmationDueByTheSetting) {
  // 2008 is a leap year: from 14 February to 15 March is 15 + 15 = 30 days, the last count that
  // mode 2 accepts.
  const QDate today(2008, 3, 15);
  Spread visits(20, 10);
  auto due = [&](int mode, const QString& confirmed, std::initializer_list<const char*> days) {
    // All cases share one grid, so the previous case's visit days must go first or they would
    // count again.
    visits.ClearRange(1, 1, 20, 10, true);
    int r = 0;
    for (const char* d : days) visits.SetText(++r, 1, QString::fromUtf8(d));
    return InsCard_Due(mode, confirmed, visits, today);
  };
  EXPECT_FALSE(due(1, "2008-03-02", {}));                             // this month
  EXPECT_FALSE(due(1, "2008-02-10", {"2008-02-10", "2008-03-03"}));   // came earlier this month
  EXPECT_TRUE(due(1, "2008-02-10", {"2008-02-10", "2008-03-15"}));    // only today
  // An earlier visit this month excuses only a patient who was confirmed before; with no
  // confirmation date the card is due despite 3 March.
  EXPECT_TRUE(due(1, "", {"2008-03-03"}));                            // never confirmed
  EXPECT_FALSE(due(2, "2008-02-14", {}));                             // 30 days ago
  EXPECT_TRUE(due(2, "2008-02-13", {}));                              // 31 days ago
  EXPECT_TRUE(due(2, "", {}));
  EXPECT_FALSE(due(0, "", {}));
}

// Number and position differ once the list has a gap: without a 2, number 3 sits at index 2, and
// asking for 2 gives -1 instead of a neighbour.
TEST(ReceptionKind, ItemsKeepTheNumbersOfTheSettings) {
  const QStringList items{"0.구분없음", "1.일반", "3.예방접종"};
  EXPECT_EQ(Item_IndexOfNumber(items, 3), 2);
  EXPECT_EQ(Item_IndexOfNumber(items, 2), -1);
  EXPECT_EQ(Item_Number("10.물리"), 10);
  EXPECT_EQ(Item_Number("없음"), 0);
}

}  // namespace qel::test
