// The grouping walk of the outpatient claim list on short visit sequences.
#include <gtest/gtest.h>

#include "core/fee_rates.h"
#include "fee/claim_list.h"
#include "fee/claim_list_outpatient.h"
#include "platform/ui/spread.h"
#include "tests/fee/print_qstring.h"

namespace qel {
namespace {

// A visit of patient `code` on day `day` of August 2007.
ClaimVisit V(const QString& code, int day, int yulyek = 1, const QString& johap = "J1", int gb1 = 1, int gb3 = 0,
             const QString& jumin = "8001011234567") {
  ClaimVisit v;
  v.code = code;
  // The day is padded to two digits, so ymd keeps eight characters and the Days column can show
  // "03" for day 3.
  v.ymd = QString("200708%1").arg(day, 2, 10, QChar('0'));
  v.key = v.ymd + code + "^01";
  v.gb1 = int16_t(gb1);
  v.gb3 = int16_t(gb3);
  v.gb4 = 1;
  v.johapBun = 1;
  v.johap = johap;
  v.jumin = jumin;
  v.yulyek = int16_t(yulyek);
  v.nm = "환자";
  // The amounts fit together, so sums can be checked by hand: 9000 + 1000 + 150 = 10150 in total,
  // and 10150 - 3000 = 7150 claimed.
  v.so1 = 9000;
  v.so2 = 1000;
  v.ga = 15;
  v.pga = 150;
  v.tot = 10150;
  v.bu = 3000;
  v.cho = 7150;
  v.tn1 = 1;
  return v;
}

// The key is the first digit of the type, the resident number, a counter and the type again: "1" +
// "8001011234567" + "0" + "1.율".
struct Row {
  QString category, type, key, days;
  int count;
};

struct GroupCase {
  const char* name;
  std::vector<ClaimVisit> visits;
  std::vector<Row> rows;
};

// Born 2001-08-10 (turns 6 on 2007-08-10) and 1942-08-10 (turns 65 on 2007-08-10).
const QString kChild = "0108103123456";
// The seventh digit of a resident number carries the century: 1 puts the year 42 in 1942, while
// the 3 in kChild puts 01 in 2001.
const QString kElder = "4208101123456";

// The expected rows are those after the whole walk, because a later visit can rewrite an earlier
// row. A lone rate visit reads "1.율"; once a fixed-amount visit follows, that same row reads
// "21.율" and its key starts with 2, like the key of the new "22.액" row.
std::vector<GroupCase> Cases() {
  return {
      {"one patient, two rate visits: one row",
       {V("A", 3), V("A", 17)},
       {{"11연합", "1.율", "180010112345670" "1.율", "03,17", 2}}},
      {"a second insurer opens a row with counter 1",
       {V("A", 3), V("A", 10, 1, "J2")},
       {{"11연합", "1.율", "180010112345670" "1.율", "03", 1}, {"11연합", "1.율", "180010112345671" "1.율", "10", 1}}},
      {"rate then fixed amount: split 21/22",
       {V("A", 3), V("A", 10, 2)},
       {{"11연합", "21.율", "280010112345670" "21.율", "03", 1}, {"11연합", "22.액", "280010112345670" "22.액", "10", 1}}},
      {"rate then fixed amount at the elderly age: 21/23",
       {V("A", 3, 1, "J1", 1, 0, kElder), V("A", 20, 2, "J1", 1, 0, kElder)},
       {{"11연합", "21.율", "2" + kElder + "0" "21.율", "03", 1}, {"11연합", "23.액", "2" + kElder + "0" "23.액", "20", 1}}},
      {"a fixed-amount row whose patient turns 65 opens 33.액",
       {V("A", 3, 2, "J1", 1, 0, kElder), V("A", 20, 2, "J1", 1, 0, kElder), V("A", 27, 2, "J1", 1, 0, kElder)},
       {{"11연합", "3.액", "3" + kElder + "0" "3.액", "03", 1}, {"11연합", "33.액", "3" + kElder + "0" "33.액", "20,27", 2}}},
      {"a child turning 6 between two visits is split",
       {V("A", 3, 1, "J1", 1, 0, kChild), V("A", 20, 1, "J1", 1, 0, kChild)},
       {{"11연합", "21.율", "2" + kChild + "0" "21.율", "03", 1}, {"11연합", "22.액", "2" + kChild + "0" "22.액", "20", 1}}},
      {"a rate dialysis visit between ordinary visits opens its own row and the next visit another",
       {V("A", 3), V("A", 5, 1, "J1", 1, 5), V("A", 7), V("A", 9, 2, "J1", 1, 5)},
       {{"11연합", "1.율", "180010112345670" "1.율", "03", 1},
        {"110연합", "1.율", "180010112345670" "1.율", "05", 1},
        {"11연합", "21.율", "280010112345670" "21.율", "07", 1},
        {"11연합", "22.액", "280010112345670" "22.액", "09", 1}}},
      {"a fixed-amount dialysis visit joins the fixed-amount row",
       {V("A", 3, 2), V("A", 9, 2, "J1", 1, 5)},
       {{"11연합", "3.액", "380010112345670" "3.액", "03,09", 2}}},
      {"another patient restarts the counter; another class opens a row",
       {V("A", 3), V("A", 4, 1, "J2"), V("B", 5), V("B", 6, 1, "J2", 2)},
       {{"11연합", "1.율", "180010112345670" "1.율", "03", 1},
        {"11연합", "1.율", "180010112345671" "1.율", "04", 1},
        {"11연합", "1.율", "180010112345670" "1.율", "05", 1},
        {"12연합", "1.율", "180010112345670" "1.율", "06", 1}}},
      {"co-payment kind other than 1 and 2",
       {V("A", 3, 0)},
       {{"11연합", "0.율", "080010112345670" "0.율", "03", 1}}},
  };
}

TEST(ClaimGroup, RulesOnVisitSequences) {
  for (const GroupCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Spread list;
    AskList_Shape(list, true);
  list.SetMaxRows(0);
    list.SetMaxRows(0);
    ClaimGroupRules rules;
    rules.yymm = "0708";
    // Each case gets its own walker, as a walker remembers the patient's preceding visits and
    // would carry them into the next case.
    ClaimGrouper walk(list, rules);
    for (const ClaimVisit& v : c.visits) walk.Add(v);
    // An ASSERT leaves the whole test, so after a wrong row count the remaining cases are not run;
    // SCOPED_TRACE names the case that stopped it.
    ASSERT_EQ(list.MaxRows(), int(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) {
      // Spread rows count from 1, with row 0 holding the headings, while the expected rows count
      // from 0.
      const int r = int(i) + 1;
      SCOPED_TRACE(r);
      EXPECT_EQ(list.GetText(r, AskCol::Category), c.rows[i].category);
      EXPECT_EQ(list.GetText(r, AskCol::CoPayType), c.rows[i].type);
      EXPECT_EQ(list.GetText(r, AskCol::SortKey), c.rows[i].key);
      EXPECT_EQ(list.GetText(r, AskCol::Days), c.rows[i].days);
      EXPECT_EQ(list.GetText(r, AskCol::Count), QString::number(c.rows[i].count));
    }
  }
}

// Both visits share patient, insurer and class, so they fall into one row. Amounts are added up,
// the department, the rate and the mark come from the first visit, and the distinct tn1 values are
// joined with a comma.
TEST(ClaimGroup, SumsAndFirstVisitColumns) {
  Spread list;
  AskList_Shape(list, true);
  list.SetMaxRows(0);
  ClaimGrouper walk(list, ClaimGroupRules{});
  ClaimVisit a = V("A", 3), b = V("A", 17);
  a.tt1 = "9";
  a.gb4 = 3;
  b.gb4 = 5;
  // Only the rate differs here; pga stays 150 in both visits. The Ga column therefore sums to 300,
  // while GaRate keeps the 15 of the first visit.
  b.ga = 20;
  b.jang = 100;
  b.dae = 50;
  b.tn1 = 2;
  walk.Add(a);
  walk.Add(b);
  ASSERT_EQ(list.MaxRows(), 1);
  EXPECT_EQ(list.GetText(1, AskCol::Total), "20300");
  EXPECT_EQ(list.GetText(1, AskCol::CoPay), "6000");
  EXPECT_EQ(list.GetText(1, AskCol::So1), "18000");
  EXPECT_EQ(list.GetText(1, AskCol::So2), "2000");
  EXPECT_EQ(list.GetText(1, AskCol::Ga), "300");
  EXPECT_EQ(list.GetText(1, AskCol::Claim), "14300");
  EXPECT_EQ(list.GetText(1, AskCol::Jang), "100");
  EXPECT_EQ(list.GetText(1, AskCol::Dae), "50");
  EXPECT_EQ(list.GetText(1, AskCol::Dept), "3");
  EXPECT_EQ(list.GetText(1, AskCol::GaRate), "15");
  EXPECT_EQ(list.GetText(1, AskCol::Tn1), "1,2");
  EXPECT_EQ(list.GetText(1, AskCol::Mark9), "9");
}

TEST(ClaimGroup, MutualAidDeductsRate39) {
  // The rate tables are global, so they are cleared before the test and again at its end; a rate
  // left behind would change the co-payment in other tests.
  Zx_TablesClear();
  Zx_TabJk(39, 5) = 20070101;
  Zx_Tab1(39, 5) = 500;
  Spread list;
  AskList_Shape(list, true);
  list.SetMaxRows(0);
  ClaimGroupRules rules;
  rules.mutualAid = true;
  ClaimGrouper walk(list, rules);
  walk.Add(V("A", 3));
  walk.Add(V("A", 4));
  // The rate is taken off at each visit and not once per row: 2 * (3000 - 500) = 5000.
  EXPECT_EQ(list.GetText(1, AskCol::CoPay), "5000");
  Zx_TablesClear();
}

TEST(ClaimGroup, DiagnosisStrippedAndLookedUp) {
  Spread list;
  AskList_Shape(list, true);
  list.SetMaxRows(0);
  // The lookup gets the code by reference and may replace it and set the limit. It compares with
  // "MY1", so " my1+ " must arrive trimmed, in capitals and without its mark. When it answers
  // false, the stripped code stays and the limit is empty, as for "k29*".
  ClaimGrouper walk(list, ClaimGroupRules{}, [](QString& code, QString& limit) {
    if (code == "MY1") {
      code = "J00";
      limit = "30000";
      return true;
    }
    return false;
  });
  ClaimVisit a = V("A", 3), b = V("B", 3);
  a.dcode1 = " my1+ ";
  b.dcode1 = "k29*";
  walk.Add(a);
  walk.Add(b);
  EXPECT_EQ(list.GetText(1, AskCol::MainDis), "J00");
  EXPECT_EQ(list.GetText(1, AskCol::DisLimit), "30000");
  EXPECT_EQ(list.GetText(2, AskCol::MainDis), "K29");
  EXPECT_EQ(list.GetText(2, AskCol::DisLimit), "");
}

// The age is compared with the visit just before, not with the row's first visit. The patient is 5
// on the 3rd and 6 on the 12th and 20th; without the skipped visit of the 12th the row would
// split, as in the child case of the table above.
TEST(ClaimGroup, FilteredVisitStillCountsForTheAge) {
  Spread list;
  AskList_Shape(list, true);
  list.SetMaxRows(0);
  ClaimGrouper walk(list, ClaimGroupRules{});
  walk.Add(V("A", 3, 1, "J1", 1, 0, kChild));
  walk.Add(V("A", 12, 1, "J1", 1, 0, kChild), false);  // age 6, not taken
  walk.Add(V("A", 20, 1, "J1", 1, 0, kChild));           // age 6 like the visit before: joins
  ASSERT_EQ(list.MaxRows(), 1);
  EXPECT_EQ(list.GetText(1, AskCol::Days), "03,20");
}

// Only the second visit has gb3 2, yet both rows of the patient carry the mark. The fixed amount
// in the second visit is what opens the second row, so the test can see the mark reach a row that
// was already closed.
TEST(ClaimGroup, SterilizationMarkBeforeDecember2004) {
  Spread list;
  AskList_Shape(list, true);
  list.SetMaxRows(0);
  ClaimGroupRules rules;
  rules.yymm = "0408";
  ClaimGrouper walk(list, rules);
  ClaimVisit a = V("A", 3), b = V("A", 10, 2, "J1", 1, 2);
  a.ymd = "20040803";
  b.ymd = "20040810";
  walk.Add(a);
  walk.Add(b);
  ASSERT_EQ(list.MaxRows(), 2);
  EXPECT_EQ(list.GetText(1, AskCol::Sterile), "1");
  EXPECT_EQ(list.GetText(2, AskCol::Sterile), "1");
}

}  // namespace
}  // namespace qel
