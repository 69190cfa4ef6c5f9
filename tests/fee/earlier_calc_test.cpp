// The earlier-rule calculation: the hand-over to the point frame, the class factors and the inpatient
// percentage, the sterilization and check-up visits, and the consultation lines of that period.
#include "core/record_store.h"
#include "core/text_width.h"
#include "tests/fee/earlier_fixture.h"

namespace qel {
namespace {

using EarlierCalc = EarlierFixture;

// Setting 370 holds the first day of the point frame. Err_Proc tells which calculation ran last,
// so it serves as the trace of the hand-over. The day before the start stays here, and the start
// day itself already goes over.
TEST_F(EarlierCalc, SettingThreeSeventyDecidesWhichRulesPriceTheVisit) {
  Setup_Ary(370) = QStringLiteral("20010101");
  Run(QStringLiteral("2000-12-31"), 0, 1);
  EXPECT_EQ(Err_Proc, "SumPrice_Calc");
  EXPECT_EQ(last, "2000-12-31");
  EXPECT_EQ(Rows(), QStringList{"01|01|AA104|510|1|1|510"});

  // Reset also clears the settings, so the start date has to be set again before each run that
  // needs it.
  Reset();
  Setup_Ary(370) = QStringLiteral("20010101");
  Run(QStringLiteral("20010101"), 0, 1);
  EXPECT_EQ(Err_Proc, "SumPrice_Point");
  // The date was passed without dashes and comes back with them, whichever form the caller uses.
  EXPECT_EQ(last, "2001-01-01");

  Reset();  // no start date: every visit is priced here
  Run(QStringLiteral("20080101"), 0, 1);
  EXPECT_EQ(Err_Proc, "SumPrice_Calc");
  EXPECT_EQ(last, "2008-01-01");
}

TEST_F(EarlierCalc, AnAgeThatCannotBeWorkedOutIsPricedAsThirtyByThePointFrame) {
  Setup_Ary(370) = QStringLiteral("20010101");
  Visit_AgeText = QStringLiteral("30");
  Run(QStringLiteral("2005-03-02"), 0, 1);
  const QStringList adult = Rows();
  // Without this check two empty lists would compare equal and the test would prove nothing.
  ASSERT_FALSE(adult.isEmpty());

  // Reset leaves the age text alone, so it may be set before or after it.
  Visit_AgeText = QStringLiteral("계산불능");
  Reset();
  Setup_Ary(370) = QStringLiteral("20010101");
  Run(QStringLiteral("2005-03-02"), 0, 1);
  EXPECT_EQ(Rows(), adult);
  // The thirty is used for pricing alone and is not written back.
  EXPECT_EQ(Visit_AgeText, QStringLiteral("계산불능"));
}

// The fourth argument of Run is the special case, here 3. An ordinary first visit at this age and
// in this year gets a child code, such as AA100700 at 1080; here the plain AA100 at 510 is
// expected.
TEST_F(EarlierCalc, VagrantPatientsGetNoChildAddOnAndKeepTheirAgeText) {
  Visit_AgeText = QStringLiteral("2.03");
  Run(QStringLiteral("1998-06-01"), 0, 1, 3);
  EXPECT_EQ(Rows(), QStringList{"01|01|AA100|510|1|1|510"});
  EXPECT_EQ(Visit_AgeText, QStringLiteral("2.03"));  // priced as 32; the text itself is not raised
  Reset();
  Run(QStringLiteral("1998-06-01"), 0, 1, 3);  // a second calculation prices it the same
  EXPECT_EQ(Rows(), QStringList{"01|01|AA100|510|1|1|510"});
}

// Item 98 raises procedures and item 99 materials. Item 99 alone decides whether both are
// percentages or factors. In the last case it is 15, so the 1.2 of item 98 is taken as 1.2 %, and
// 1000 becomes 1012 instead of 1200.
TEST_F(EarlierCalc, ClassFactorsOfCarInsuranceAndTheInpatientPercentage) {
  struct Case {
    const char* setting201;
    float zx99, zx98;
    const char* act;   // procedure of 1000 won
    const char* drug;  // material of 1000 won
  } cases[] = {
      {"01", 15, 20, "1000", "1000"},    // the setting's lead 1: no factor
      {"00", 15, 20, "1200", "1150"},    // rates of 10 and more are percentages
      {"00", 1.1f, 1.2f, "1200", "1100"},  // below 10 they are the factors
      {"00", 15, 1.2f, "1012", "1150"},  // item 99 decides how both are read
  };
  for (const Case& c : cases) {
    Reset();
    Setup_Ary(201) = QString::fromLatin1(c.setting201);
    Zx_Tab1(99, 5) = c.zx99;
    Zx_Tab1(98, 5) = c.zx98;
    Line("P1", 26, 0, 0, 1000);
    Line("M1", 22, 0, 1000, 0);
    Run(QStringLiteral("2000-06-01"), 12, 0);
    const QStringList rows = Rows();
    // Consultation kind 0 writes no consultation, so the two order lines are the whole list. The
    // size must hold before the rows are indexed below.
    ASSERT_EQ(rows.size(), 2) << c.setting201 << c.zx99;
    EXPECT_EQ(rows[0].section('|', 3, 3), c.act) << c.zx99 << "/" << c.zx98;
    EXPECT_EQ(rows[1].section('|', 3, 3), c.drug) << c.zx99 << "/" << c.zx98;
  }

  Reset();  // the chart program reads the percentage mark of the inpatient grid
  Calc_HostWin = true;
  Spread& ip = *win.IpInfSpread();
  ip.SetMaxCols(4);
  ip.SetMaxRows(13);
  ip.SetText(2, 1, QStringLiteral("20000501"));
  // The mark is read as a number behind its sign: %20 gives IpPay_Percent 20 and raises the
  // procedure and the material alike, 1000 to 1200.
  ip.SetText(13, 1, QStringLiteral("%20"));
  Line("P1", 26, 0, 0, 1000);
  Line("M1", 22, 0, 1000, 0);
  Run(QStringLiteral("2000-06-01"), 0, 0);
  EXPECT_EQ(IpPay_Percent, 20);
  EXPECT_EQ(Rows(), (QStringList{"08|01|P1|1200|1|1|1200", "04|05|M1|1200|1|1|1200"}));
}

// The plus sign marks a line for this kind of visit. Such a line is added to the sums without a
// row of its own: N1+ gives 300 x 2 days = 600 in counter 36, not in counter 25, where class 26
// would be counted.
TEST_F(EarlierCalc, SterilizationVisitPricesOnlyMarkedLines) {
  Line("S1", 27, 13, 0, 800);
  Line("P1", 26, 0, 0, 100);              // unmarked: nothing
  Line("N1+", 26, 0, 0, 300, 1, 2);       // marked: summed
  Line("MEMO", 53, 0, 0, 0);              // memo lines are written
  Line("R1", 57, 0, 0, 0);                // review data: row and line
  // Order lines are counted from 1, so index 5 is the review line R1. Adding a line above it means
  // moving this index.
  ChartTemp[3].name[5] = QStringLiteral("2차");
  Run(QStringLiteral("2004-11-30"), 0, 1, 0);  // the class 27 / 13 line makes it one
  EXPECT_EQ(Rows(), (QStringList{"08|01|S1|800|1|1|800", "MO|01|명칭", "ER|01|2차"}));
  // Review text goes to two places: the ER row of the list and the correction cell of its class.
  EXPECT_EQ(Cell(SumRow_Correction(57), SumCol_Text), QStringLiteral("2차"));
  EXPECT_EQ(HangCnt[26], 1);
  EXPECT_EQ(HangAmt2[26], Won(800));
  EXPECT_EQ(HangCnt[25], 0);
  EXPECT_EQ(HangCnt[36], 2);
  EXPECT_EQ(HangAmt2[36], Won(600));
  EXPECT_EQ(Cell(SumRow_FirstVisit, SumCol_Cnt), "");  // no consultation

  Reset();  // special case 2 alone is enough before December 2004
  // The one line is unmarked and the consultation is dropped too, so nothing at all is listed.
  Line("P1", 26, 0, 0, 100);
  Run(QStringLiteral("2004-11-30"), 0, 1, 2);
  EXPECT_TRUE(Rows().isEmpty());
}

// This is the first day of the newer rule. The consultation is charged again and the unmarked P1
// is priced too, unlike the day before.
TEST_F(EarlierCalc, FromDecember2004TheClassTwentySevenLineIsPricedOnce) {
  Line("S1", 27, 13, 0, 800, 1, 1);
  Line("P1", 26, 0, 0, 100);
  Run(QStringLiteral("2004-12-01"), 0, 1, 2);
  // The pre-scan prices it before the consultation; the main pass leaves it.
  EXPECT_EQ(Rows(), (QStringList{"08|01|S1|800|1|1|800", "01|01|AA104|510|1|1|510", "08|01|P1|100|1|1|100"}));
  // A count of 1 and an amount of 800 show that the main pass did not add the line again; a second
  // pricing would give 2 and 1600.
  EXPECT_EQ(HangCnt[26], 1);
  EXPECT_EQ(HangAmt2[26], Won(800));
  EXPECT_EQ(LineTotal("S1"), 800);
}

// Special case 7 drops the consultation although its kind is 1. The memo carries the visit date
// with dashes, even when it was passed without them.
TEST_F(EarlierCalc, CheckUpVisitWritesItsMemoAfterTheOrderLines) {
  Line("P1", 26, 0, 0, 100);
  Run(QStringLiteral("20000501"), 0, 1, 7);
  EXPECT_EQ(Rows(), (QStringList{"08|01|P1|100|1|1|100", "MO|01|2000-05-01(성인병검진)"}));
}

TEST_F(EarlierCalc, SplitClaimMonthAndTheClaimRunSwitches) {
  // Setting 320 holds a day within the visit's month, and each row is then marked with its visit
  // date.
  Setup_Ary(320) = QStringLiteral("20000515");
  Line("P1", 26, 0, 0, 100);
  Run(QStringLiteral("2000-05-03"), 0, 1);
  // List rows start at grid row 2, so rows 2 and 3 are the consultation and P1. The mark has no
  // dashes, while the date column has them.
  EXPECT_EQ(Cell(2, SumCol_Mark), "20000503");
  EXPECT_EQ(Cell(3, SumCol_Mark), "20000503");
  EXPECT_EQ(Cell(3, SumCol_Date), "2000-05-03");

  Reset();  // the claim run's switch leaves out the consultation and the visit-level fees
  Calc_NoTotals = true;
  // Three days of an oral line bring their price, 50 x 3 = 150, but no dispensing row, since the
  // visit-level fees are left out.
  Line("D1", 12, 0, 50, 0, 1, 3);
  Run(QStringLiteral("2000-05-03"), 0, 1);
  EXPECT_EQ(Rows(), QStringList{"03|01|D1|50|1|3|150"});
  // The switch is a global and is taken back before the next part, which prices an ordinary visit.
  Calc_NoTotals = false;

  Reset();  // a visit whose lines did not all fit is not priced short
  // Lines still waiting stop the pricing altogether, the consultation included. The date is
  // nevertheless passed back in its dashed form.
  Visit_LinesLeft = 3;
  Line("P1", 26, 0, 0, 100);
  Run(QStringLiteral("20000503"), 0, 1);
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(last, "2000-05-03");
}

TEST_F(EarlierCalc, OnlyTheClaimModeListsLinesTheSumsAreTheSame) {
  // Both runs go through the same lambda, so Calc_Mode is the one thing that differs between them.
  auto visit = [&] {
    Line("D1", 12, 0, 10, 0, 1, 5);
    Line("E1", 13, 0, 10, 0, 1, 3);
    Line("IM", 16, 0, 10, 0, 1, 2);
    Line("FL", 18, 0, 100, 0);
    Line("K1", 23, 0, 0, 100, 1, 1, QStringLiteral("K1000000"));
    Line("N1+", 26, 0, 0, 50);
    Line("X1", 32, 0, 10, 100, 2, 1, QStringLiteral("G2100000"));
    Run(QStringLiteral("2000-05-02"), 0, 5);
  };
  visit();
  // Order lines multiply price and days, as D1 with 10 x 5 = 50. The fees without an order line,
  // J1050 to AL400, follow after them, and AL400 is charged per day, 190 x 5 = 950. The marked N1+
  // has no row.
  EXPECT_EQ(Rows(), (QStringList{"MO|01|메모", "01|02|AA204010|540|1|1|540", "03|01|D1|10|1|5|50",
                                 "03|02|E1|10|1|3|30", "04|01|IM|10|1|2|20", "04|03|FL|100|1|1|100",
                                 "05|01|K1000010|1030|1|1|1030", "10|01|G2102|1166|1|1|1166",
                                 "03|01|J1050|50|1|1|50", "03|02|J1600|760|1|1|760", "04|01|KK010|840|1|1|840",
                                 "04|03|KK051|860|1|1|860", "01|03|AL400|190|1|5|950"}));
  // These are copies, not references, and have to be taken before Reset and the second run
  // overwrite the counters.
  const auto cnt = HangCnt;
  const auto amt1 = HangAmt1, amt2 = HangAmt2;
  const auto sums = HangSum;
  Reset();
  Calc_Mode = 0;
  visit();
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(HangCnt, cnt);
  EXPECT_EQ(HangAmt1, amt1);
  EXPECT_EQ(HangAmt2, amt2);
  EXPECT_EQ(HangSum, sums);
}

// The age text is years and months, so 5.11 is still under six and 6.00 is not. The pairs of dates
// sit on both sides of a change: the child bands merge into one in 1999, clinics change codes on
// 2000-04-01, and hospital return visits follow on 2000-09-01. Night adds 010 to the code and a
// public holiday 050.
TEST_F(EarlierCalc, ConsultationCodesFeesAndNamesByDateAgeAndInstitution) {
  struct Case {
    const char* date;
    const char* age;
    bool hospital;
    int16_t gb2;
    const char* line;  // 항|목|code|price
    const char* name;
  } cases[] = {
      {"1998-03-02", "2.05", false, 1, "01|01|AA100700|1080", "초진료 1세이상 3세미만"},
      {"1998-03-02", "0.05", false, 1, "01|01|AA100100|1070", "초진료 1세미만"},
      {"1998-03-02", "5.11", false, 4, "01|02|AA200800|1140", "재진료 3세이상 6세미만"},
      {"1998-03-02", "6.00", false, 4, "01|02|AA200|530", "재진료 "},
      {"1999-01-01", "2.05", false, 1, "01|01|AA100600|1090", "초진료 6세미만"},
      {"1999-01-01", "5.11", false, 4, "01|02|AA200600|1140", "재진료 6세미만"},
      {"2000-03-31", "30", false, 1, "01|01|AA100|510", "초진료 "},
      {"2000-04-01", "30", false, 1, "01|01|AA104|510", "초진료 "},
      {"2000-04-01", "30", true, 1, "01|01|AA100|510", "초진료 "},
      {"2000-03-31", "30", false, 4, "01|02|AA200|530", "재진료 "},
      {"2000-04-01", "30", false, 4, "01|02|AA204|530", "재진료 "},
      {"2000-08-31", "30", true, 4, "01|02|AA200|530", "재진료 "},
      {"2000-09-01", "30", true, 4, "01|02|AA203|530", "재진료 "},
      {"2000-10-05", "30", false, 5, "01|02|AA204010|540", "재진료심야 "},
      {"2000-05-01", "30", true, 3, "01|01|AA100050|520", "초진료공휴 "},
      {"2000-05-01", "30", false, 6, "01|02|AA204050|540", "재진료공휴 "},
      {"1999-05-01", "30", false, 17, "01|01|AA120|5100", "초진외래병원관리료"},
      {"1999-05-01", "30", false, 18, "01|02|AA220|5300", "재진외래병원관리료"},
      {"2000-05-01", "30", false, 17, "01|01|AA224|5100", "재진료"},
      {"2000-05-01", "30", true, 18, "01|02|AA221|5300", "재진료"},
  };
  for (const Case& c : cases) {
    Visit_AgeText = QString::fromLatin1(c.age);
    Reset();
    Setup_Ary(13) = c.hospital ? QStringLiteral("03.병원") : QStringLiteral("04.의원");
    Run(QString::fromLatin1(c.date), 0, c.gb2);
    const QStringList rows = Rows();
    // back() on an empty list is undefined, so the loop has to stop here first.
    ASSERT_FALSE(rows.isEmpty()) << c.date << " " << c.gb2;
    // The last row is taken because a night or holiday visit lists its memo ahead of the
    // consultation.
    EXPECT_EQ(rows.back().section('|', 0, 3), c.line) << c.date << " age " << c.age << " kind " << c.gb2;
    // The list starts at grid row 2, which puts its last row at 1 + size. Some expected names end
    // in a blank, which is trimmed before comparing.
    EXPECT_EQ(Name(1 + rows.size()), RTrim(QString::fromUtf8(c.name))) << c.date << " kind " << c.gb2;
  }
}

// Grid row 2 counts first visits and row 3 return visits; column 3 holds the count and column 5
// the night and holiday marks. Kind 12 is two night returns, 540 x 2 = 1080, and so shows 2|2.
// Kind 20 is a plain and a night first visit, and shows 2|1.
TEST_F(EarlierCalc, ConsultationKindsWriteTheirLinesAndCounters) {
  struct Case {
    int16_t gb2;
    int16_t gb1;
    QStringList rows;
    const char* first;   // row 2, columns 3 and 5
    const char* second;  // row 3, columns 3 and 5
  } cases[] = {
      {0, 0, {}, "|", "|"},
      {23, 0, {}, "|", "|"},
      {7, 0, {"01|01|AA104|510|1|1|510", "01|02|AA204|530|1|1|530"}, "1|", "1|"},
      {12, 0, {"MO|01|메모", "01|02|AA204010|540|2|1|1080", "MO|02|메모"}, "|", "2|2"},
      {13, 0, {"MO|01|메모", "01|01|AA104050|520|1|1|520", "MO|02|메모", "01|02|AA204050|540|1|1|540"}, "1|1", "1|1"},
      {19, 0, {"01|01|AA104|510|2|1|1020"}, "2|", "|"},
      {20, 0, {"01|01|AA104|510|1|1|510", "MO|01|메모", "01|01|AA104010|520|1|1|520"}, "2|1", "|"},
      {15, 0, {"01|01|AA104|510|1|1|510"}, "1|", "|"},
      {16, 14, {"02|01|AA204|530|1|1|530"}, "|", "1|"},  // industrial accident files it under 02 / 01
  };
  for (const Case& c : cases) {
    Reset();
    Run(QStringLiteral("2000-10-05"), c.gb1, c.gb2);
    EXPECT_EQ(Rows(), c.rows) << "kind " << c.gb2;
    // A counter that was not touched is blank, not 0, so an unused row reads as a bare separator.
    EXPECT_EQ(Cell(2, SumCol_Cnt) + "|" + Cell(2, SumCol_Amt2), c.first) << "kind " << c.gb2;
    EXPECT_EQ(Cell(3, SumCol_Cnt) + "|" + Cell(3, SumCol_Amt2), c.second) << "kind " << c.gb2;
  }
  Reset();
  Run(QStringLiteral("2000-10-05"), 0, 12);
  EXPECT_EQ(HangCnt[3], 2);
  EXPECT_EQ(HangAmt1[3], Won(1080));
  EXPECT_EQ(HangAmt2[3], Won(2));  // the night marks are counted in the flag-2 amount
}

// Kind 11 is a first and a return visit at night. With return visits alone selected, the first
// visit loses its price row and its class counter, but its memo and its visit count in grid row 2
// remain.
TEST_F(EarlierCalc, ClaimSelectionLeavesTheCountersAndMemoLines) {
  Calc_ClaimFilter = true;
  Claim_CatSwitch[1][0] = 1;  // return visits only
  Run(QStringLiteral("2000-10-05"), 0, 11);
  EXPECT_EQ(Rows(), (QStringList{"MO|01|메모", "MO|02|메모", "01|02|AA204010|540|1|1|540"}));
  EXPECT_EQ(Cell(2, SumCol_Cnt), "1");
  EXPECT_EQ(HangCnt[2], 0);
  EXPECT_EQ(HangCnt[3], 1);
}

}  // namespace
}  // namespace qel
