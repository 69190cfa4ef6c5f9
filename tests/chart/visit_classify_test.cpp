// First and return visit classification: day hours, holidays, the last paid visit, the disease
// kinds and the questions, each rule at its boundaries, with a set clock.
#include <gtest/gtest.h>

#include <QDate>

#include "chart/visit_classify.h"
#include "core/text_width.h"
#include "tests/chart/visit_fixture.h"

namespace qel::test {
namespace {

// An earlier visit given by its distance from the case's visit date, so a row states the interval
// under test directly. The amounts and days stay text because the rule receives them as grid text,
// including forms such as "1,000".
struct Earlier {
  // Counted back from the visit date. 0 is the visit's own day, which the rule passes over when it
  // looks for the last visit.
  int daysBefore;
  // The visit counts as paid when this is above 0 in whole won: "1,000" counts, while "0" and
  // "0.5" do not.
  const char* tot;
  // Days of medication, which matter under setting 200. The rule takes off one day less than this:
  // 40 days ago with "14" gives 40 - 13 = 27, inside an interval of 30.
  const char* nw;
};

// One row of the rule tables. The rows are filled by position, so a field added or moved here must
// be added or moved in each row of both tables.
struct ClassCase {
  const char* name;
  const char* date;  // visit date
  const char* now;   // HH:MM
  // Insurance class. 0 is a general visit, which gets no question and no 90-day window for kind 2.
  // Classes 6, 7, 11, 13 and 17 are expected as inpatients, while 5, 12 and 14 are outpatients.
  int gb1;
  // The first entry is the main diagnosis. Kinds 1 and 4 count only there, kind 3 counts in any
  // row, and kind 2 counts in a later row only with setting 412. An empty entry stops the scan,
  // and a trailing "+" as in "K4+" does not keep the code from being found.
  QStringList codes;  // diagnosis codes of rows 1..
  // The order matters, because the rule takes the last paid row: {100 days, 10 days} is judged by
  // the 10 days.
  std::vector<Earlier> history;  // oldest first
  // Setting number and value. The loops clear a fixed set of six settings before each case, so a
  // setting outside that set would stay in force for the cases after it unless it is added to the
  // clearing line too.
  std::vector<std::pair<int, QString>> settings;
  // Given in the order the boxes appear. vbOK accepts the first visit, vbCancel makes it a return
  // visit.
  std::vector<int> answers;  // answers to the question box
  // Expected kind: 1 first visit, 4 return visit by day; 2 and 5 the same at night; 3 and 6 on a
  // holiday; 0 for an inpatient. A return visit is thus its first visit plus 3.
  int gb2;
  // The dashed date, followed by the holiday mark or by the time with the night mark. A holiday
  // shows no time, and an inpatient class shows the bare date even on a Sunday at 23:00.
  const char* header;
  // Number of boxes expected. It is checked apart from the kind, since a wrongly asked question
  // can still end in the right kind.
  int questions;
};

// Puts one diagnosis of each kind in the master and holds one holiday, so the cases can name a
// kind by its code alone.
class VisitClassify : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    // The digit of each code is its kind. K0 is a listed code of kind 0, as opposed to "ZZZ",
    // which the master does not have and which must come out the same.
    Disease("K1", 1);
    Disease("K2", 2);
    Disease("K3", 3);
    Disease("K4", 4);
    Disease("K0", 0);
    // The list is filled from index 1. 2026-12-25 is a Friday, so a holiday result on it can come
    // only from this list and not from the Sunday rule.
    Holiday_Ymd(1) = "20261225";
    Holiday_Cnt = 1;
  }
};

// Turns the relative visits into the dated rows the rule reads. The visit date comes in without
// dashes and the rows go out with them: "20261216" and 30 days give "2026-11-16".
std::vector<VisitHistoryRow> Rows(const QString& date, const std::vector<Earlier>& h) {
  const QDate at = QDate::fromString(date, "yyyyMMdd");
  std::vector<VisitHistoryRow> rows;
  for (const Earlier& e : h) rows.push_back({at.addDays(-e.daysBefore).toString("yyyy-MM-dd"), e.tot, e.nw});
  // the grid's empty rows after the list
  rows.push_back({"", "", ""});
  // Even a case without history passes one blank row, so the search for the last paid visit has to
  // get past a row with no date and no amount.
  return rows;
}

// Pins the order in which the rules win. Inpatient class comes before holiday, and holiday before
// night. A diagnosis kind or the interval then decides between first and return visit. With
// setting 379 empty the interval n is 30 days, and day n itself still belongs to the return visit.
TEST_F(VisitClassify, RulesAtTheirBoundaries) {
  const std::vector<ClassCase> cases = {
      {"no earlier visit is a first visit", "20261216", "10:00", 1, {}, {}, {}, {}, 1, "2026-12-16", 0},
      {"exactly n days ago is a return visit", "20261216", "10:00", 0, {}, {{30, "1000", "0"}}, {}, {}, 4, "2026-12-16", 0},
      {"one day more makes a first visit (general)", "20261216", "10:00", 0, {}, {{31, "1000", "0"}}, {}, {}, 1,
       "2026-12-16", 0},
      {"one day more makes a first visit (insured)", "20261216", "10:00", 1, {}, {{31, "1000", "0"}}, {}, {}, 1,
       "2026-12-16", 0},
      {"setting 379 sets n", "20261216", "10:00", 1, {}, {{31, "1000", "0"}}, {{379, "45"}}, {}, 4, "2026-12-16", 0},
      {"an unpaid visit does not count", "20261216", "10:00", 1, {}, {{40, "1000", "0"}, {3, "0", "0"}}, {}, {}, 1,
       "2026-12-16", 0},
      {"a visit on the same day does not count", "20261216", "10:00", 1, {}, {{40, "1000", "0"}, {0, "1000", "0"}}, {},
       {}, 1, "2026-12-16", 0},
      {"setting 200 counts from the last day of medication", "20261216", "10:00", 1, {}, {{40, "1000", "14"}},
       {{200, "YES"}}, {}, 4, "2026-12-16", 0},
      {"without setting 200 the same visit is a first visit", "20261216", "10:00", 1, {}, {{40, "1000", "14"}}, {}, {},
       1, "2026-12-16", 0},
      {"a Sunday at 23:00 is a holiday, never night", "20261220", "23:00", 1, {}, {}, {}, {}, 3, "2026-12-20(공휴)", 0},
      {"a held holiday", "20261225", "10:00", 1, {}, {{10, "1000", "0"}}, {}, {}, 6, "2026-12-25(공휴)", 0},
      {"Saturday after its end is night", "20261219", "14:00", 1, {}, {{10, "1000", "0"}}, {}, {}, 5,
       "2026-12-19(14:00심야진료)", 0},
      {"Saturday at its end is day", "20261219", "13:00", 1, {}, {{10, "1000", "0"}}, {}, {}, 4, "2026-12-19", 0},
      {"a weekday after 18:00 is night", "20261216", "18:01", 1, {}, {}, {}, {}, 2, "2026-12-16(18:01심야진료)", 0},
      {"a weekday before 09:00 is night", "20261216", "08:59", 1, {}, {{10, "1000", "0"}}, {}, {}, 5,
       "2026-12-16(08:59심야진료)", 0},
      {"an inpatient class has no kind and no mark", "20261220", "23:00", 7, {}, {}, {}, {}, 0, "2026-12-20", 0},
      {"main diagnosis of kind 1 is a return visit for a new patient", "20261216", "10:00", 1, {"K1"}, {}, {}, {}, 4,
       "2026-12-16", 0},
      {"main diagnosis of kind 4 is a return visit", "20261216", "10:00", 1, {"K4+"}, {}, {}, {}, 4, "2026-12-16", 0},
      {"kind 3 in any row is a return visit", "20261216", "10:00", 1, {"K0", "K0", "K3"}, {}, {}, {}, 4, "2026-12-16", 0},
      {"kind 1 in a later row does not count", "20261216", "10:00", 1, {"K0", "K1"}, {}, {}, {}, 1, "2026-12-16", 0},
      {"an empty row ends the scan", "20261216", "10:00", 1, {"K0", "", "K3"}, {}, {}, {}, 1, "2026-12-16", 0},
      {"kind 2: 91 days is a first visit", "20261216", "10:00", 1, {"K2"}, {{91, "1000", "0"}}, {}, {}, 1, "2026-12-16", 0},
      {"kind 2: 90 days is a return visit", "20261216", "10:00", 1, {"K2"}, {{90, "1000", "0"}}, {}, {}, 4,
       "2026-12-16", 0},
      {"kind 2 in a later row counts with setting 412", "20261216", "10:00", 1, {"K0", "K2"}, {{60, "1000", "0"}},
       {{412, "YES"}}, {}, 4, "2026-12-16", 0},
      {"kind 2 in a later row without setting 412", "20261216", "10:00", 1, {"K0", "K2"}, {{60, "1000", "0"}}, {}, {}, 1,
       "2026-12-16", 0},
      {"setting 403 asks past 90 days: OK", "20261216", "10:00", 1, {}, {{100, "1000", "0"}}, {{403, "YES"}}, {vbOK}, 1,
       "2026-12-16", 1},
      {"setting 403 asks past 90 days: Cancel", "20261216", "10:00", 1, {}, {{100, "1000", "0"}}, {{403, "YES"}},
       {vbCancel}, 4, "2026-12-16", 1},
      {"setting 384 asks between n and 90 days", "20261216", "10:00", 1, {}, {{45, "1000", "0"}}, {{384, "YES"}},
       {vbCancel}, 4, "2026-12-16", 1},
      {"setting 384 does not ask past 90 days", "20261216", "10:00", 1, {}, {{95, "1000", "0"}}, {{384, "YES"}}, {}, 1,
       "2026-12-16", 0},
      {"setting 552 asks past setting 379", "20261216", "10:00", 1, {}, {{50, "1000", "0"}}, {{552, "YES"}, {379, "40"}},
       {vbOK}, 1, "2026-12-16", 1},
      {"a general visit never asks", "20261216", "10:00", 0, {}, {{100, "1000", "0"}}, {{403, "YES"}}, {}, 1,
       "2026-12-16", 0},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings outlive a case. Without this line the "45" of the setting 379 case would reach
    // the next one, whose last paid visit is 40 days back, and turn its expected first visit into
    // a return visit.
    Setup_Ary(200) = Setup_Ary(379) = Setup_Ary(384) = Setup_Ary(403) = Setup_Ary(412) = Setup_Ary(552) = "";
    for (const auto& [code, value] : c.settings) Setup_Ary(code) = value;
    // A new script for each case, so neither unused answers nor the count of shown boxes carries
    // over. It has to live until the count is read below.
    Dialog_Script answers;
    // Queued before the call, because the boxes open while the rule is running.
    for (int a : c.answers) answers.Answer(a);
    // The time is passed in, so the result does not depend on when the test runs.
    const ClassifyResult r = Visit_ClassifyRule(c.date, "100", int16_t(c.gb1), c.codes, Rows(c.date, c.history), c.now);
    EXPECT_EQ(r.gb2, c.gb2);
    EXPECT_EQ(r.header, QString::fromUtf8(c.header));
    EXPECT_EQ(int(answers.Shown().size()), c.questions);
  }
}

// Each boundary of the rule from both sides, with the demo clinic's day hours (09:00 to 18:00,
// Saturdays to 13:00). 2026-12-16 is a Wednesday, 12-19 a Saturday, 12-20 a Sunday.
TEST_F(VisitClassify, BothSidesOfEachBoundary) {
  // Worked through for setting 200: 39 days less 9 is 30, a return visit, and 40 less 9 is 31, a
  // first visit. The questions have their own ranges: setting 384 asks from 31 to 90 days, setting
  // 403 from 91, and setting 552 from one day past setting 379.
  const std::vector<ClassCase> cases = {
      // day hours on a weekday: a visit at 08:43, before opening, is a night visit
      {"08:43 before opening, first visit", "20261216", "08:43", 1, {}, {}, {}, {}, 2, "2026-12-16(08:43심야진료)", 0},
      {"08:43 before opening, return visit", "20261216", "08:43", 1, {}, {{10, "1000", "0"}}, {}, {}, 5,
       "2026-12-16(08:43심야진료)", 0},
      {"00:00 is night", "20261216", "00:00", 1, {}, {}, {}, {}, 2, "2026-12-16(00:00심야진료)", 0},
      {"09:00 opening is day", "20261216", "09:00", 1, {}, {}, {}, {}, 1, "2026-12-16", 0},
      {"18:00 closing is day", "20261216", "18:00", 1, {}, {}, {}, {}, 1, "2026-12-16", 0},
      {"23:59 is night", "20261216", "23:59", 1, {}, {{10, "1000", "0"}}, {}, {}, 5, "2026-12-16(23:59심야진료)", 0},
      // Saturday: the end of setting 115, the start of setting 113
      {"Saturday 08:59 is night", "20261219", "08:59", 1, {}, {}, {}, {}, 2, "2026-12-19(08:59심야진료)", 0},
      {"Saturday 09:00 is day", "20261219", "09:00", 1, {}, {}, {}, {}, 1, "2026-12-19", 0},
      {"Saturday 13:01 is night", "20261219", "13:01", 1, {}, {}, {}, {}, 2, "2026-12-19(13:01심야진료)", 0},
      {"Saturday 15:00 is night though a weekday's day", "20261219", "15:00", 0, {}, {}, {}, {}, 2,
       "2026-12-19(15:00심야진료)", 0},
      {"Friday 15:00 is day", "20261218", "15:00", 0, {}, {}, {}, {}, 1, "2026-12-18", 0},
      // holidays: a Sunday or a held day at 08:43 is a holiday, not night; the day after is a weekday
      {"Sunday 08:43 is a holiday", "20261220", "08:43", 1, {}, {{10, "1000", "0"}}, {}, {}, 6, "2026-12-20(공휴)", 0},
      {"held holiday 08:43", "20261225", "08:43", 1, {}, {}, {}, {}, 3, "2026-12-25(공휴)", 0},
      {"the day before a held holiday", "20261224", "10:00", 1, {}, {}, {}, {}, 1, "2026-12-24", 0},
      {"the Monday after a Sunday", "20261221", "10:00", 1, {}, {}, {}, {}, 1, "2026-12-21", 0},
      // inpatient classes from both sides
      {"class 5 is an outpatient", "20261216", "08:43", 5, {}, {}, {}, {}, 2, "2026-12-16(08:43심야진료)", 0},
      {"class 6 is an inpatient", "20261216", "08:43", 6, {}, {}, {}, {}, 0, "2026-12-16", 0},
      {"class 11 is an inpatient", "20261216", "08:43", 11, {}, {}, {}, {}, 0, "2026-12-16", 0},
      {"class 12 is an outpatient", "20261216", "10:00", 12, {}, {}, {}, {}, 1, "2026-12-16", 0},
      {"class 13 is an inpatient", "20261216", "10:00", 13, {}, {}, {}, {}, 0, "2026-12-16", 0},
      {"class 14 is an outpatient", "20261216", "10:00", 14, {}, {}, {}, {}, 1, "2026-12-16", 0},
      {"class 17 is an inpatient", "20261216", "10:00", 17, {}, {}, {}, {}, 0, "2026-12-16", 0},
      // the interval n of setting 379, from both sides, with a held holiday's kind
      {"n days on a holiday is a return visit", "20261225", "10:00", 1, {}, {{30, "1000", "0"}}, {}, {}, 6,
       "2026-12-25(공휴)", 0},
      {"n+1 days on a holiday is a first visit", "20261225", "10:00", 1, {}, {{31, "1000", "0"}}, {}, {}, 3,
       "2026-12-25(공휴)", 0},
      {"setting 379 of 0 counts as 30 (31 days)", "20261216", "10:00", 1, {}, {{31, "1000", "0"}}, {{379, "0"}}, {}, 1,
       "2026-12-16", 0},
      {"setting 379 of 0 counts as 30 (30 days)", "20261216", "10:00", 1, {}, {{30, "1000", "0"}}, {{379, "0"}}, {}, 4,
       "2026-12-16", 0},
      {"the day before is one day", "20261216", "10:00", 0, {}, {{1, "1000", "0"}}, {}, {}, 4, "2026-12-16", 0},
      // the last paid visit: amounts with separators count, none or no number does not
      {"an amount with a separator counts", "20261216", "10:00", 1, {}, {{10, "1,000", "0"}}, {}, {}, 4, "2026-12-16",
       0},
      {"an amount of 0.5 won is not above 0", "20261216", "10:00", 1, {}, {{10, "0.5", "0"}}, {}, {}, 1, "2026-12-16",
       0},
      {"the last paid row is used, not an older one", "20261216", "10:00", 1, {}, {{100, "1000", "0"}, {10, "500", "0"}},
       {}, {}, 4, "2026-12-16", 0},
      // setting 200: the days of medication less one, from both sides
      {"setting 200: d - (Nw-1) = n is a return visit", "20261216", "10:00", 1, {}, {{39, "1000", "10"}}, {{200, "YES"}},
       {}, 4, "2026-12-16", 0},
      {"setting 200: d - (Nw-1) = n+1 is a first visit", "20261216", "10:00", 1, {}, {{40, "1000", "10"}},
       {{200, "YES"}}, {}, 1, "2026-12-16", 0},
      {"setting 200: one day of medication takes nothing off", "20261216", "10:00", 1, {}, {{31, "1000", "1"}},
       {{200, "YES"}}, {}, 1, "2026-12-16", 0},
      // the questions from both sides of their days
      {"setting 403 at 90 days does not ask", "20261216", "10:00", 1, {}, {{90, "1000", "0"}}, {{403, "YES"}}, {}, 1,
       "2026-12-16", 0},
      {"setting 403 at 91 days asks", "20261216", "10:00", 1, {}, {{91, "1000", "0"}}, {{403, "YES"}}, {vbCancel}, 4,
       "2026-12-16", 1},
      {"setting 552 at setting 379's days does not ask", "20261216", "10:00", 1, {}, {{40, "1000", "0"}},
       {{552, "YES"}, {379, "40"}}, {}, 4, "2026-12-16", 0},
      {"setting 552 one day past asks", "20261216", "10:00", 1, {}, {{41, "1000", "0"}}, {{552, "YES"}, {379, "40"}},
       {vbCancel}, 4, "2026-12-16", 1},
      {"setting 384 at n days does not ask", "20261216", "10:00", 1, {}, {{30, "1000", "0"}}, {{384, "YES"}}, {}, 4,
       "2026-12-16", 0},
      {"setting 384 at n+1 days asks", "20261216", "10:00", 1, {}, {{31, "1000", "0"}}, {{384, "YES"}}, {vbOK}, 1,
       "2026-12-16", 1},
      {"setting 384 at 90 days asks", "20261216", "10:00", 1, {}, {{90, "1000", "0"}}, {{384, "YES"}}, {vbOK}, 1,
       "2026-12-16", 1},
      {"setting 384 at 91 days does not ask", "20261216", "10:00", 1, {}, {{91, "1000", "0"}}, {{384, "YES"}}, {}, 1,
       "2026-12-16", 0},
      // diagnosis kinds: kind 2 counts from the first row, kind 1 and 4 only there
      {"kind 2 main diagnosis before opening: night return visit", "20261216", "08:43", 1, {"K2"},
       {{90, "1000", "0"}}, {}, {}, 5, "2026-12-16(08:43심야진료)", 0},
      {"kind 4 in a later row does not count", "20261216", "10:00", 1, {"K0", "K4"}, {}, {}, {}, 1, "2026-12-16", 0},
      {"kind 3 in row 12 counts", "20261216", "10:00", 1,
       {"K0", "K0", "K0", "K0", "K0", "K0", "K0", "K0", "K0", "K0", "K0", "K3"}, {}, {}, {}, 4, "2026-12-16", 0},
      {"a code not in the master is kind 0", "20261216", "10:00", 1, {"ZZZ"}, {}, {}, {}, 1, "2026-12-16", 0},
      {"a general visit with kind 2 keeps n", "20261216", "10:00", 0, {"K2"}, {{31, "1000", "0"}}, {}, {}, 1,
       "2026-12-16", 0},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Here a "40" left over in setting 379 would put the later 31-day case of setting 384 inside
    // the interval, and its question would not appear.
    Setup_Ary(200) = Setup_Ary(379) = Setup_Ary(384) = Setup_Ary(403) = Setup_Ary(412) = Setup_Ary(552) = "";
    for (const auto& [code, value] : c.settings) Setup_Ary(code) = value;
    Dialog_Script answers;
    for (int a : c.answers) answers.Answer(a);
    const ClassifyResult r = Visit_ClassifyRule(c.date, "100", int16_t(c.gb1), c.codes, Rows(c.date, c.history), c.now);
    EXPECT_EQ(r.gb2, c.gb2);
    EXPECT_EQ(r.header, QString::fromUtf8(c.header));
    // Needed beside the kind: setting 403 at 90 days expects a first visit without a box, the same
    // kind an OK would give at 91 days.
    EXPECT_EQ(int(answers.Shown().size()), c.questions);
  }
}

// The text names the interval n, 30 here, and the days since the last paid visit, 100, although
// setting 403 asks only past 90 days.
TEST_F(VisitClassify, QuestionNamesTheIntervalAndTheDays) {
  Setup_Ary(403) = "YES";
  Dialog_Script answers;
  answers.Answer(vbOK);
  // Class 1 is needed, since a general visit is not asked.
  Visit_ClassifyRule("20261216", "100", 1, {}, Rows("20261216", {{100, "1000", "0"}}), "10:00");
  // Stops the test when no box was shown, because the checks below read the first entry.
  ASSERT_EQ(answers.Shown().size(), 1u);
  // Compared as a whole, so the spaces around the number are part of what is checked.
  EXPECT_EQ(answers.Shown()[0].text, "마지막 진료 후 30일( 100 일째)이 경과하여 초진으로 산정합니다.");
  EXPECT_EQ(answers.Shown()[0].title, "초재진 산정");
  EXPECT_EQ(answers.Shown()[0].buttons, vbOKCancel + vbQuestion);
}

// The lookup is settled for each row by itself: one row may match an own code and the next a
// standard code within the same visit.
TEST_F(VisitClassify, OwnDiagnosisCodesFallBackToStandardCodesRowByRow) {
  // With "02" a code is looked up among the own codes first, then among the standard ones.
  Setup_Ary(132) = "02";
  // The third argument is the own code. S100 has kind 0, so a result of 3 below can come only from
  // the second row, where MY3 leads to S300.
  Disease("S100", 0, "MY1");
  Disease("S300", 3, "MY3");
  // row 1 is a standard code (found after the own codes), row 2 an own code again
  EXPECT_EQ(Dis_VisitKind({"S100", "MY3"}), 3);
  // With "01" own codes are not looked up. MY3 is then unknown and counts as kind 0, as does S100.
  Setup_Ary(132) = "01";
  EXPECT_EQ(Dis_VisitKind({"S100", "MY3"}), 0);
}

// With setting 336 on, the registration time in the visit list replaces the current time, provided
// it is not before the start of the day hours. The same row is saved again with another time for
// each step.
TEST_F(VisitClassify, RegistrationTimeOfTheVisitList) {
  MakeList("2026");
  Setup_Ary(336) = "YES";
  Clear_List();
  // The key is the visit date followed by the chart number, and must agree with the code and date
  // fields set below it.
  Rec_List.Key = "20261216100";
  Rec_List.code = "100";
  Rec_List.YMD = "20261216";
  Rec_List.Tme = "19:10:00";
  // 0 means the row was saved. The test stops otherwise, as the checks that follow would read an
  // older row or none.
  ASSERT_EQ(Save_Data(19, Rec_List.Key, "C:\\QEL\\DB\\LIST2026.mdb", 1), 0);
  // The seconds are dropped. The later registration wins over the current 10:00, which moves the
  // visit from day to night.
  EXPECT_EQ(Visit_TimeOf("20261216", "100", "10:00"), "19:10");
  EXPECT_EQ(Visit_ClassifyRule("20261216", "100", 1, {}, {}, "10:00").header, "2026-12-16(19:10심야진료)");
  // a registration at the start of the day hours is the time of the visit
  Rec_List.Tme = "09:00:00";
  ASSERT_EQ(Save_Data(19, Rec_List.Key, "C:\\QEL\\DB\\LIST2026.mdb", 1), 0);
  // The start itself is included: a visit handled at 08:43 but registered for 09:00 is a day visit
  // and loses the night mark.
  EXPECT_EQ(Visit_TimeOf("20261216", "100", "08:43"), "09:00");
  EXPECT_EQ(Visit_ClassifyRule("20261216", "100", 1, {}, {}, "08:43").header, "2026-12-16");
  // one registered a minute earlier keeps the current time (and so at 08:43 is a night visit)
  Rec_List.Tme = "08:59:59";
  ASSERT_EQ(Save_Data(19, Rec_List.Key, "C:\\QEL\\DB\\LIST2026.mdb", 1), 0);
  // 08:59:59 is still before 09:00, so the seconds are not rounded up into the day hours.
  EXPECT_EQ(Visit_TimeOf("20261216", "100", "08:43"), "08:43");
  EXPECT_EQ(Visit_ClassifyRule("20261216", "100", 1, {}, {}, "08:43").header, "2026-12-16(08:43심야진료)");
  // an empty registration time keeps the current time
  Rec_List.Tme = "";
  ASSERT_EQ(Save_Data(19, Rec_List.Key, "C:\\QEL\\DB\\LIST2026.mdb", 1), 0);
  EXPECT_EQ(Visit_TimeOf("20261216", "100", "10:00"), "10:00");
  // a registration before the day starts keeps the current time
  Rec_List.Tme = "08:30:00";
  ASSERT_EQ(Save_Data(19, Rec_List.Key, "C:\\QEL\\DB\\LIST2026.mdb", 1), 0);
  EXPECT_EQ(Visit_TimeOf("20261216", "100", "10:00"), "10:00");
  // no row, or the setting off: the current time
  EXPECT_EQ(Visit_TimeOf("20261216", "999", "10:05"), "10:05");
  Setup_Ary(336) = "";
  EXPECT_EQ(Visit_TimeOf("20261216", "100", "10:05"), "10:05");
}

}  // namespace
}  // namespace qel::test
