// The fees of one inpatient day after its lines: daily and discharge-day dispensing, the day table,
// intramuscular injections by the day and by batch charts, drips, and the drug-management fee of the
// days without an episode lookup (the stay's fee over the episode is in inpatient_days_test).
#include <gtest/gtest.h>

#include "tests/fee/print_qstring.h"

#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/inpatient_days.h"
#include "fee/inpatient_fees.h"
#include "fee/point_calc.h"
#include "fee/visit_record.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/fee/fee_test_state.h"

namespace qel {
namespace {

// Fixture for one inpatient day: a test plants lines in record 3 with Line and Room, calls Run,
// then reads the fee lines back from the grid and the sums from the Hang arrays. Tests with
// several cases call SetUp again for each one, so whatever a case changes must be set after that
// call.
class InpatientFees : public ::testing::Test {
 protected:
  void SetUp() override {
    FeeTest_Start();
    // With 1000 points in every item and 2 won per point, a fee whose item is not set below comes
    // out at 2000 won, as the J1040 and AL851 lines do. The loop has to stay ahead of the single
    // assignments, which it would overwrite.
    for (int item = 1; item <= Zx_ItemCount; ++item) Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = Zx_Tab3(item, 5) = 1000;
    Zx_Tab1(30, 5) = 2;    // won per point
    Zx_Tab1(22, 5) = 300;  // daily dispensing: 600 won
    Zx_Tab1(84, 5) = 100;  // intramuscular injection: 200 won
    // At 2 won per point these two items give 100 and 120 won, the prices expected for J1500 and
    // J1600. Different values let a test see which of the two fees was charged.
    Zx_Tab1(75, 5) = 50;
    Zx_Tab1(76, 5) = 60;
    Hang_Force1 = Hang_Force2 = false;
    Hira_DaysFix = false;
    Visit_Code = QStringLiteral("100");
    Stmt_StartDate = QStringLiteral("20080101");
    Stmt_EndDate = QStringLiteral("20080131");
    IpInf_Inil.clear();
    IpInf_Outil.clear();
    // The window outlives a repeated SetUp, so the fee lines of the previous case are wiped here;
    // RowsOf would otherwise return them along with the new ones.
    win.SumPriceSpread()->ClearRange(1, 1, win.SumPriceSpread()->MaxRows(), SumPrice_Cols, true);
  }
  void TearDown() override {
    FeeTest_End();
    Visit_Code.clear();
  }

  // A line of record 3 (payment kind 3, material price p1).
  int Line(const QString& code, int16_t br1, float dos, float day, int16_t br2 = 5, float p1 = 50) {
    ChartTempLine& e = ChartTemp[3];
    // Slots count from 1 and the first blank code ends the search, so lines lie without gaps in
    // the order of the calls. The slot number is returned for tests that go on to change other
    // fields of the line.
    int i = 1;
    while (!Trim(e.code[i]).isEmpty()) ++i;
    e.code[i] = code;
    e.name[i] = QStringLiteral("명칭");
    e.ycode[i] = code;
    e.br1[i] = br1;
    e.br2[i] = br2;
    e.br4[i] = 3;
    e.price1[i] = p1;
    e.dos[i] = dos;
    e.day[i] = day;
    return i;
  }
  // A room line of `days` stay days (class 5, payment kind 1).
  void Room(const QString& code, float days) {
    const int i = Line(code, 5, 1, days, 0, 1000);
    // Line stores kind 3, so the kind is replaced after the call. Under kind 1 the 1000 is priced
    // as points, which is why the AB rows show 2000 won a day.
    ChartTemp[3].br4[i] = 1;
  }
  void Run(const QString& date = QStringLiteral("2008-01-15"), int16_t gb1 = 7) {
    // The calculation writes the date back in its dashed form, so it is given a local copy rather
    // than the caller's constant text.
    QString d = date;
    SumPrice_Point(win, d, QStringLiteral("20080101"), gb1, 0, 0, QString(), 1);
  }
  // Fee lines as "항|목|code|price|count|days|amount" whose claim code begins with one of the prefixes.
  QStringList RowsOf(const QStringList& prefixes) {
    QStringList out;
    Spread& g = *win.SumPriceSpread();
    // Fee lines start in row 2 and end at the first row with a blank 항; rows below that are not
    // looked at, even if they hold text.
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r) {
      const QString code = Trim(g.RawText(r, SumCol_Code));
      if (std::none_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return code.startsWith(p); }))
        continue;
      QStringList f;
      for (int c : {SumCol_Hang, SumCol_Mok, SumCol_Code, SumCol_Price, SumCol_Count, SumCol_Days, SumCol_Amount})
        f << Trim(g.RawText(r, c));
      out << f.join('|');
    }
    return out;
  }
  QString NameOf(const QString& code) {
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows(); ++r)
      if (Trim(g.RawText(r, SumCol_Code)) == code) return RTrim(g.RawText(r, SumCol_Name));
    return QStringLiteral("<none>");
  }
  // Reads the text column of a summary row, such as the discharge-day count or one day of the day
  // table, not a fee line.
  QString Cell(int r) { return Trim(win.SumPriceSpread()->RawText(r, SumCol_Text)); }
  static Currency Won(int64_t w) { return Currency::FromWon(w); }

  // GoogleTest builds a new fixture for each test, so grid contents can carry over between the
  // cases of one test but not between tests.
  FeeModelWindow win{FeeWin_Claim};
  Dialog_Script script_;
};

// --- dispensing ---------------------------------------------------------------------------------

TEST_F(InpatientFees, DailyAndDischargeDayDispensing) {
  // The drug D1 is given for 5 days. On an ordinary day one day is dispensed, 600 won. On the
  // discharge day the other 4 days become J1040 at 2000 won, so the sum is 2600 and the day cell 1
  // + 4 = 5. In a batch chart the room days replace the single day: 3 × 600 = 1800, or 5 × 600 =
  // 3000 from the drug's own days when there is no room line.
  struct Case {
    const char* what;
    const char* s300;
    const char* s473;
    const char* stmtEnd;
    const char* room;  // room line code ("" none) of 3 days
    QStringList rows;
    const char* row116;
    const char* dayCell;
    int64_t amt14;
  } cases[] = {
      {"an ordinary day", "", "", "20080131", "", {"03|01|J2000|600|1|1|600"}, "", "1", 600},
      {"the discharge day: the discharge medication for 4 days", "", "", "20080115", "",
       {"03|01|J2000|600|1|1|600", "03|01|J1040|2000|1|1|2000"}, "4", "5", 2600},
      {"batch chart over 3 room days", "YES", "", "20080131", "AB220",
       {"03|01|J2000|600|1|3|1800"}, "", "3", 1800},
      {"batch chart without room days: the drug's days", "YES", "", "20080131", "",
       {"03|01|J2000|600|1|5|3000"}, "", "0", 3000},
      {"batch chart, discharge day", "YES", "", "20080115", "AB220",
       {"03|01|J2000|600|1|1|600", "03|01|J1040|2000|1|1|2000"}, "4", "5", 2600},
      {"a day-ward stay takes the discharge rules every day", "", "YES", "20080131", "AF100",
       {"03|01|J2000|600|1|1|600", "03|01|J1040|2000|1|1|2000"}, "4", "5", 2600},
      {"an AF line without setting 473 is an ordinary day", "", "", "20080131", "AF100",
       {"03|01|J2000|600|1|1|600"}, "", "1", 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp has already run once for the test; running it again for each case drops the lines,
    // settings and rows of the case before.
    SetUp();
    Setup_Ary(300) = QString::fromLatin1(c.s300);
    Setup_Ary(473) = QString::fromLatin1(c.s473);
    Stmt_EndDate = QString::fromLatin1(c.stmtEnd);
    // The room line goes in ahead of the drug, as the first slot. An empty code means that the
    // case has no room days at all, which a batch chart treats differently from 3 of them.
    if (*c.room) Room(QString::fromLatin1(c.room), 3);
    Line(QStringLiteral("D1"), 12, 1, 5);
    Run();
    EXPECT_EQ(RowsOf({"J1", "J2"}), c.rows);
    EXPECT_EQ(Cell(SumRow_DischargeDays), QString::fromLatin1(c.row116));
    EXPECT_EQ(Cell(SumRow_Day(15)), QString::fromLatin1(c.dayCell));
    // This sum holds the dispensing fees alone: the drug's own material price is not part of the
    // 600 or 2600 expected here.
    EXPECT_EQ(HangAmt2[14], Won(c.amt14));
    // The two-row cases are the ones with a discharge medication line, and its name must carry the
    // same 4 days as the summary cell.
    if (c.rows.size() > 1) EXPECT_EQ(NameOf(QStringLiteral("J1040")), QStringLiteral("퇴원후내복약 4일분"));
  }
}

// E1 is external and runs for 7 days, D1 internal for 5. After the discharge day E1 has 7 - 1 = 6
// days left and D1 has 4. The summary cell takes the larger, 6, while the J1040 line still goes by
// the 4 days of the internal drug. On a batch day without room lines E1 alone is dispensed for its
// own days, 7 × 600 = 4200.
TEST_F(InpatientFees, ExternalDrugsOnTheDischargeDayAndAlone) {
  struct Case {
    const char* what;
    bool internal;
    const char* stmtEnd;
    const char* s300;
    const char* s380;
    QStringList rows;
    const char* row116;
  } cases[] = {
      {"external drugs alone on the discharge day", false, "20080115", "", "", {"03|02|J1500|100|1|1|100"}, ""},
      {"with setting 380 their days count as discharge medication", false, "20080115", "", "YES",
       {"03|02|J1500|100|1|1|100"}, "6"},
      {"with internal drugs", true, "20080115", "", "YES",
       {"03|01|J2000|600|1|1|600", "03|01|J1040|2000|1|1|2000", "03|02|J1600|120|1|1|120"}, "6"},
      {"an ordinary day: the daily dispensing for the external drugs", false, "20080131", "", "",
       {"03|01|J2000|600|1|1|600"}, ""},
      {"an ordinary batch day: for their days", false, "20080131", "YES", "", {"03|01|J2000|600|1|7|4200"}, ""},
      {"an ordinary day with internal drugs: theirs only", true, "20080131", "", "", {"03|01|J2000|600|1|1|600"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Stmt_EndDate = QString::fromLatin1(c.stmtEnd);
    Setup_Ary(300) = QString::fromLatin1(c.s300);
    Setup_Ary(380) = QString::fromLatin1(c.s380);
    if (c.internal) Line(QStringLiteral("D1"), 12, 1, 5);
    Line(QStringLiteral("E1"), 13, 1, 7);
    Run();
    EXPECT_EQ(RowsOf({"J1", "J2"}), c.rows);
    EXPECT_EQ(Cell(SumRow_DischargeDays), QString::fromLatin1(c.row116));
    // More than two rows together with an internal drug occurs in the discharge case alone, where
    // J1600 takes the place of J1500 and its name says that both kinds were given together.
    if (c.internal && c.rows.size() > 2) EXPECT_EQ(NameOf(QStringLiteral("J1600")), QStringLiteral("퇴원후내복외용동시"));
  }
}

TEST_F(InpatientFees, ClaimFilterRefusesTheDispensingAndItsCount) {
  Calc_ClaimFilter = true;
  // Every category is switched on first, so the one switch turned off next is the sole reason for
  // the refusal. D1 on a discharge day would otherwise give both J2000 and J1040.
  for (auto& cat : Claim_CatSwitch) cat = {1, 1};
  Claim_CatSwitch[9][1] = 0;
  Line(QStringLiteral("D1"), 12, 1, 5);
  Stmt_EndDate = QStringLiteral("20080115");
  Run();
  EXPECT_TRUE(RowsOf({"J1", "J2"}).isEmpty());
  // A refused fee must leave its count at zero too; checking the grid alone would not show a count
  // that was raised without a line.
  EXPECT_EQ(HangCnt[14], 0);
  EXPECT_EQ(Cell(SumRow_Day(15)), QString());  // the day table goes with the dispensing
}

// Day 15 is the last at the full 2000 won and day 30 the last at 1000. With 14 days done, the
// three new days are 15, 16 and 17, giving one at 2000 and two at 1000. With 29 done, day 30 costs
// 1000 and days 31 and 32 cost 800 each.
TEST_F(InpatientFees, RoomDayBandsAndChildSurchargesOfABatchChart) {
  // Three room days of a batch chart set the days of the dispensing, the intravenous technique fee and
  // the day table, whatever band of the stay they fall in; a child's technique fee takes its add-on.
  struct Case {
    const char* what;
    int16_t done;
    const char* age;
    QStringList rooms;
    const char* iv;
  } cases[] = {
      // (the grid merges a day into an equal line while their counts are equal)
      {"days 1 to 3 of the stay", 0, "30.00", {"02|01|AB220|2000|2|1|4000", "02|01|AB220|2000|1|1|2000"},
       "04|02|KK020|200|1|3|600"},
      {"days 15 to 17: two of them reduced", 14, "30.00",
       {"02|01|AB220|2000|1|1|2000", "02|01|AB220800|1000|2|1|2000"}, "04|02|KK020|200|1|3|600"},
      {"days 30 to 32: one reduced further", 29, "30.00",
       {"02|01|AB220800|1000|1|1|1000", "02|01|AB220900|800|2|1|1600"}, "04|02|KK020|200|1|3|600"},
      {"a child of five", 14, "5.02", {"02|01|AB220|2000|1|1|2000", "02|01|AB220800|1000|2|1|2000"},
       "04|02|KK020300|240|1|3|720"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Items 62 and 63 are the percentages left of the room price: 50 % of 2000 is 1000 and 40 % is
    // 800. Item 90 is the child's add-on, 20 % on the 200 won of the technique fee, hence 240 a
    // day and 720 for three. They must follow SetUp, which puts 1000 in every item.
    Zx_Tab1(62, 5) = 50;
    Zx_Tab1(63, 5) = 40;
    Zx_Tab1(85, 5) = 100;
    Zx_Tab1(90, 5) = 20;
    Setup_Ary(300) = QStringLiteral("YES");
    Room_DaysDone = c.done;
    Visit_AgeText = QString::fromLatin1(c.age);
    Room(QStringLiteral("AB220"), 3);
    Line(QStringLiteral("D1"), 12, 1, 5);
    Line(QStringLiteral("V1"), 17, 1, 3);
    Run();
    EXPECT_EQ(RowsOf({"AB"}), c.rooms);
    EXPECT_EQ(RowsOf({"J2"}), QStringList{"03|01|J2000|600|1|3|1800"});
    EXPECT_EQ(RowsOf({"KK02"}), QStringList{QString::fromLatin1(c.iv)});
    EXPECT_EQ(Cell(SumRow_Day(15)), "3");
    // The run moves the stay's day counter on by the room days it priced, so a later chart of the
    // same stay would start in the right band.
    EXPECT_EQ(Room_DaysDone, c.done + 3);
  }
}

// --- the day table ---------------------------------------------------------------------------------

TEST_F(InpatientFees, DayTableOfTheDischargeDay) {
  // The day cell takes the longer of medication and fluid. Six drug days on the discharge day are
  // 5 to take home plus the day itself, so 6 beats a fluid of 3 or 4 days, while 2 drug days give
  // way to a fluid of 4. Away from the discharge day the cell is 1 whatever the lines say.
  struct Case {
    const char* what;
    const char* s300;
    const char* stmtEnd;
    float drugDays, dripDays;
    const char* dayCell;
  } cases[] = {
      {"a fluid of 4 days outlasts no discharge medication", "", "20080115", 0, 4, "4"},
      {"the discharge medication outlasts the fluid", "", "20080115", 6, 3, "6"},
      {"an ordinary day counts one", "", "20080131", 6, 4, "1"},
      {"batch discharge day: the fluid days", "YES", "20080115", 2, 4, "4"},
      {"batch discharge day: the medication days and the day itself", "YES", "20080115", 6, 4, "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Setup_Ary(300) = QString::fromLatin1(c.s300);
    Stmt_EndDate = QString::fromLatin1(c.stmtEnd);
    if (c.drugDays > 0) Line(QStringLiteral("D1"), 12, 1, c.drugDays);
    if (c.dripDays > 0) {
      const int i = Line(QStringLiteral("X1"), 21, 1, c.dripDays, 5, 0);
      // Line fills price1 and leaves price2 alone, so the act price is set through the returned
      // slot number.
      ChartTemp[3].price2[i] = 30;  // an injection of act price only
    }
    Run();
    EXPECT_EQ(Cell(SumRow_Day(15)), QString::fromLatin1(c.dayCell));
  }
}

// --- injections ---------------------------------------------------------------------------------

TEST_F(InpatientFees, IntramuscularInjectionsByDayAndByBatchChart) {
  // One line gives dos injections a day for day days. The lines of a chart are added up before
  // they are spread over the stay: {1, 3} and {2, 1} make 3 + 2 = 5.
  struct InjLine {
    float dos, day;
  };
  struct Case {
    const char* what;
    int16_t gb1;
    const char* s300;
    float roomDays;
    const char* stmtEnd;
    std::vector<InjLine> lines;
    QStringList rows;
    int64_t amount;
  } cases[] = {
      {"four on one day are charged as two", 7, "", 0, "20080131", {{4, 1}}, {"04|01|KK010|200|2|1|400"}, 400},
      {"batch: six over 3 room days, two a day", 7, "YES", 3, "20080131", {{2, 3}},
       {"04|01|KK010|200|2|3|1200"}, 1200},
      {"batch: five over 3 room days", 7, "YES", 3, "20080131", {{1, 3}, {2, 1}},
       {"04|01|KK010|200|2|2|800", "04|01|KK010|200|1|1|200"}, 1000},
      {"batch: no more injections than days", 7, "YES", 3, "20080131", {{1, 2}}, {"04|01|KK010|200|1|2|400"}, 400},
      {"batch discharge day without room days: two at most", 7, "YES", 0, "20080115", {{1, 3}},
       {"04|01|KK010|200|2|1|400"}, 400},
      {"batch day without room days before the discharge: none", 7, "YES", 0, "20080131", {{1, 3}}, {}, 0},
      {"car-insurance inpatient with setting 300 YES1: every one", 13, "YES1", 0, "20080131", {{1.5f, 2}},
       {"04|01|KK010|200|4|1|800"}, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Setup_Ary(300) = QString::fromLatin1(c.s300);
    Setup_Ary(201) = QStringLiteral("1");  // car insurance at its own prices: factors 1
    Stmt_EndDate = QString::fromLatin1(c.stmtEnd);
    // Without a room line the batch rules have no days to spread over: the discharge day then
    // charges at most two and any other day charges none.
    if (c.roomDays > 0) Room(QStringLiteral("AB220"), c.roomDays);
    for (const InjLine& l : c.lines) Line(QStringLiteral("I1"), 16, l.dos, l.day);
    Run(QStringLiteral("2008-01-15"), c.gb1);
    EXPECT_EQ(RowsOf({"KK01"}), c.rows);
    // The sum must agree with the rows added together, and must be zero in the case that expects
    // no row.
    EXPECT_EQ(HangAmt2[17], Won(c.amount));
  }
}

// Item 87 at 200 points makes 400 won a drip, and three days make 1200 either way. A batch chart
// writes it as 1 × 3 days, a day chart as 3 × 1 day. Comparing the whole list proves that there is
// a single line, and the sum of 1200 that the amount was not added twice.
TEST_F(InpatientFees, BatchDripsAddTheirAmountsWithoutASecondLine) {
  Zx_Tab1(87, 5) = 200;
  Setup_Ary(300) = QStringLiteral("YES");
  Line(QStringLiteral("F1"), 19, 1, 3, 0, 40);
  Run();
  EXPECT_EQ(RowsOf({"KK05"}), QStringList{"04|03|KK052|400|1|3|1200"});  // the fluid line's own
  EXPECT_EQ(HangAmt2[19], Won(1200));
  SetUp();
  // The repeated SetUp put item 87 back to 1000, so it is set again. The second half also depends
  // on setting 300 being off again, since it expects the day-chart form.
  Zx_Tab1(87, 5) = 200;
  Line(QStringLiteral("F1"), 19, 1, 3, 0, 40);
  Run();
  EXPECT_EQ(RowsOf({"KK05"}), QStringList{"04|03|KK052|400|3|1|1200"});
  EXPECT_EQ(HangAmt2[19], Won(1200));
}

// --- drug-management fee ------------------------------------------------------------------------

TEST_F(InpatientFees, DrugManagementWithoutTheEpisodesLastDay) {
  // From 2002 an ordinary day of the stay has none, and no discharge medication either.
  Line(QStringLiteral("D1"), 12, 1, 5);
  Run();
  EXPECT_TRUE(RowsOf({"AL"}).isEmpty());
  EXPECT_EQ(HangCnt[4], 0);
  // Industrial-accident inpatients: one day's fee every day (their own 항).
  SetUp();
  Line(QStringLiteral("D1"), 12, 1, 5);
  // The class argument 15 selects the industrial-accident inpatient; the default of 7 gave no fee
  // for the same line just above.
  Run(QStringLiteral("2008-01-15"), 15);
  EXPECT_EQ(RowsOf({"AL"}), QStringList{"12|03|AL851|2000|1|1|2000"});
  EXPECT_EQ(HangAmt1[4], Won(2000));
  EXPECT_EQ(HangCnt[4], 1);
  // The additional claim's switch stops the run at the fee: counted, no line, no intravenous fee.
  SetUp();
  // V1 is there to show where the run ends: its intravenous fee comes after the drug-management
  // fee, so neither has a line, yet the count was already raised.
  DrugMgmt_Stop = true;
  Line(QStringLiteral("D1"), 12, 1, 5);
  Line(QStringLiteral("V1"), 17, 1, 1);
  Run(QStringLiteral("2008-01-15"), 15);
  EXPECT_TRUE(RowsOf({"AL", "KK02"}).isEmpty());
  EXPECT_EQ(HangCnt[4], 1);
}

// On an ordinary day 5 × 2000 = 10000. On the discharge day the first day costs 2000 and the other
// 4 cost 200 each, 2800 in all. In the batch chart the 5 drug days are cut to the 3 room days, 3 ×
// 2000 = 6000.
TEST_F(InpatientFees, DrugManagementBefore2002) {
  struct Case {
    const char* what;
    const char* date;
    const char* stmtEnd;
    const char* s300;
    QStringList rows;
    int64_t amount;
  } cases[] = {
      {"an ordinary day: the drug days", "2001-06-15", "20010630", "", {"01|03|AL401|2000|1|5|10000"}, 10000},
      {"the discharge day: one day, then the rest at the lower rate", "2001-06-15", "20010615", "",
       {"01|03|AL401|2000|1|1|2000", "01|03|AL400|200|1|4|800"}, 2800},
      {"before 2000-04: a batch chart's days cut to its room days", "2000-03-15", "20000331", "YES",
       {"01|03|AL401|2000|1|3|6000"}, 6000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Item 19 is the lower rate, 100 points or 200 won. Left at the general 1000 points it could
    // not be told from the full fee.
    Zx_Tab1(19, 5) = 100;
    Stmt_EndDate = QString::fromLatin1(c.stmtEnd);
    Setup_Ary(300) = QString::fromLatin1(c.s300);
    if (*c.s300) Room(QStringLiteral("AB220"), 3);
    Line(QStringLiteral("D1"), 12, 1, 5);
    Run(QString::fromLatin1(c.date));
    EXPECT_EQ(RowsOf({"AL"}), c.rows);
    EXPECT_EQ(HangAmt1[4], Won(c.amount));
  }
}

// Row 2 has the right code with the wrong flag, and row 3 the right flag with another code, so
// neither condition is enough by itself. Row 4 meets both, in lower case, and still counts for
// nothing until setting 473 is on.
TEST_F(InpatientFees, DayWardFlagNeedsSetting473AndAnAfLineOfPriceFlag1) {
  Spread& g = *win.SumPriceSpread();
  auto row = [&](int r, const char* flag, const char* code) {
    g.SetText(r, SumCol_Hang, QStringLiteral("02"));
    g.SetText(r, SumCol_Flag, QString::fromLatin1(flag));
    g.SetText(r, SumCol_Code, QString::fromLatin1(code));
  };
  row(2, "2", "AF100");
  row(3, "1", "ab220");
  EXPECT_FALSE(SumPrice_HasAF(&g));
  row(4, "1", "af100");
  EXPECT_FALSE(SumPrice_HasAF(&g));  // setting 473 off
  Setup_Ary(473) = QStringLiteral("YES");
  EXPECT_TRUE(SumPrice_HasAF(&g));
  // Row 4 is untouched, but blanking the 항 of row 3 ends the lines before it, so the search no
  // longer reaches it.
  g.SetText(3, SumCol_Hang, QString());  // the lines end at the first row without a 항
  EXPECT_FALSE(SumPrice_HasAF(&g));
  EXPECT_FALSE(SumPrice_HasAF(nullptr));
}

}  // namespace
}  // namespace qel
