// The class rules and visit-level fees of the point-based calculation: drug and injection counts,
// drips, laboratory and imaging add-ons, room and consultation lines, the outside-prescription,
// dispensing and drug-management fees, the day table; and the category sums against the lines.
#include <gtest/gtest.h>

#include "tests/fee/print_qstring.h"

#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/dispense_fee.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/visit_record.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/fee/fee_test_state.h"

namespace qel {
namespace {

// Fixture for tests that price one chart through SumPrice_Point. SetUp loads a plain rate table,
// Line adds entries to ChartTemp[3], Run prices them, and the results are read back from the
// window's price grid and from globals such as HangCnt, HangAmt1 and HangAmt2. Since that state is
// global, tests with several cases call SetUp again before each case.
class PointRules : public ::testing::Test {
 protected:
  // Tests also call this directly between cases, so state that one case can leave behind for the
  // next has to be put back here. It also overwrites rates set earlier, which is why the loops
  // below repeat their Rate calls after it.
  void SetUp() override {
    FeeTest_Start();
    // A flat 1000 in column 5 of the three tables gives each item a value. Items used as
    // percentages hold 1000 as well, so a test that meets such an add-on must set that item
    // itself.
    for (int item = 1; item <= Zx_ItemCount; ++item) Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = Zx_Tab3(item, 5) = 1000;
    // Must come after the loop, which has just put 1000 in this item too. With 2 here, 100 points
    // become 200 won in the expected rows.
    Zx_Tab1(30, 5) = 2;  // won per point
    Hang_Force1 = Hang_Force2 = false;
    Consult_AA222Cnt = 0;
    Drug1_MaxDays = Inj1_MaxDays = 0;
    Meal_Basic = Meal_Extra = Currency();
    Rx_Night = QStringLiteral("심야");
    // The window is a fixture member and outlives a repeated SetUp, so without this the rows of
    // the previous case would still be found by Rows and RowsOf.
    win.SumPriceSpread()->ClearRange(1, 1, win.SumPriceSpread()->MaxRows(), SumPrice_Cols, true);
  }
  void TearDown() override { FeeTest_End(); }
  // Writes column 5, the one SetUp fills. A set other than 1 or 2 goes to the third table.
  static void Rate(int item, float v, int set = 1) {
    (set == 1 ? Zx_Tab1 : set == 2 ? Zx_Tab2 : Zx_Tab3)(item, 5) = v;
  }

  // Fills the first free slot of ChartTemp[3] and returns its number, so that a test can
  // afterwards set fields this method leaves alone, such as sw, br3, price3, yb or the family
  // prices. The code must not be blank: a blank code marks a free slot, and the next call would
  // write over it.
  int Line(const QString& code, int16_t br1, int16_t br2, int16_t br4, float p1, float p2, float dos = 1,
           float day = 1) {
    ChartTempLine& e = ChartTemp[3];
    // Slots are counted from 1, so the first line after a SetUp is slot 1, which tests address
    // directly as sw[1] and yb[1].
    int i = 1;
    while (!Trim(e.code[i]).isEmpty()) ++i;
    e.code[i] = code;
    e.name[i] = QStringLiteral("명칭");
    // The claim code is the charted code without trailing characters that are neither letter nor
    // digit, so "D1*" would give "D1". The emptiness test keeps back() off an empty string when
    // nothing is left.
    QString claim = code;
    while (!claim.isEmpty() && !claim.back().isLetterOrNumber()) claim.chop(1);
    e.ycode[i] = claim;
    e.br1[i] = br1;
    e.br2[i] = br2;
    e.br4[i] = br4;
    e.price1[i] = p1;
    e.price2[i] = p2;
    e.dos[i] = dos;
    e.day[i] = day;
    return i;
  }
  // Prices what is in ChartTemp at that moment and clears nothing beforehand itself, so a test can
  // preload counts or run twice in a row. The date is passed as a local copy, which leaves the
  // caller's string unchanged whatever the calculation does to its argument.
  void Run(const QString& date = QStringLiteral("2008-01-15"), int16_t gb1 = 0, int16_t gb2 = 0, int16_t gb3 = 0,
           const QString& admission = QString()) {
    QString d = date;
    SumPrice_Point(win, d, admission, gb1, gb2, gb3, QString(), 1);
  }
  // Fee lines as "항|목|code|price|count|days|amount".
  QStringList Rows() {
    // Reading starts at row 2 and stops at the first blank 항 cell. That cell alone marks the end,
    // because the same grid also holds counts and the day table in other columns, some of them far
    // below the last fee line.
    QStringList out;
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r) {
      QStringList f;
      for (int c : {SumCol_Hang, SumCol_Mok, SumCol_Code, SumCol_Price, SumCol_Count, SumCol_Days, SumCol_Amount})
        f << Trim(g.RawText(r, c));
      out << f.join('|');
    }
    return out;
  }
  // The rows whose claim code begins with prefix.
  QStringList RowsOf(const QString& prefix) {
    // Compares the third field of the joined row by prefix, so "KK05" finds KK051 to KK053 with or
    // without an age suffix, and "J" finds prescription and dispensing fees alike.
    QStringList out;
    for (const QString& r : Rows())
      if (r.section('|', 2, 2).startsWith(prefix)) out << r;
    return out;
  }
  QString NameOf(const QString& code) {
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows(); ++r)
      if (Trim(g.RawText(r, SumCol_Code)) == code) return RTrim(g.RawText(r, SumCol_Name));
    return QStringLiteral("<none>");
  }
  // The amount column summed over the rows of one 항 / 목.
  Currency Shown(const QString& hang, const QString& mok) {
    // Adds up the displayed text rather than the internal sums, so comparing it with HangAmt1 or
    // HangAmt2 shows whether the totals agree with the lines as written.
    Currency sum;
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r)
      if (Trim(g.RawText(r, SumCol_Hang)) == hang && Trim(g.RawText(r, SumCol_Mok)) == mok)
        sum += Currency::FromDouble(Val(g.RawText(r, SumCol_Amount)));
    return sum;
  }
  // Trimmed, so a cell holding just spaces compares equal to an empty string.
  QString Cell(int r, int c) { return Trim(win.SumPriceSpread()->RawText(r, c)); }

  FeeModelWindow win{FeeWin_Claim};
  Dialog_Script script_;
};

// --- drugs and injections --------------------------------------------------------------------------

TEST_F(PointRules, InternalDrugDaysAddUpForTheSameDrugUnlessSetting247) {
  struct Case {
    const char* s247;
    const char* secondCode;
    int16_t firstSw;
    int16_t count;
  } cases[] = {
      {"", "D1", 0, 8},     // 3 + 5 days of the same drug
      {"YES", "D1", 0, 5},  // the days are not added up: the larger
      {"", "D2", 0, 5},     // another drug
      {"", "D1", 1, 5},     // the earlier line is taken out of charging
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.s247 << " " << c.secondCode << " " << c.firstSw);
    // Starts the case over. Otherwise Line would append behind the drugs of the previous case, and
    // their days would enter this count.
    SetUp();
    Setup_Ary(247) = QString::fromLatin1(c.s247);
    // Leaves out the visit-level fees that follow the lines, so the counts and rows checked come
    // from the chart lines alone.
    Calc_NoTotals = true;
    Line("D1", 12, 5, 3, 50, 0, 1, 3);
    // Set after Line, which does not touch sw. With the first line switched off, its 3 days drop
    // out and the 5 of the second remain.
    ChartTemp[3].sw[1] = c.firstSw;
    Line(QString::fromLatin1(c.secondCode), 12, 5, 3, 50, 0, 1, 5);
    Run();
    // The count and both day values must agree: 3 + 5 = 8 for the same drug, but the larger of 3
    // and 5 when setting 247 is YES or the codes differ.
    EXPECT_EQ(HangCnt[14], c.count);
    EXPECT_FLOAT_EQ(Calc_MedDays, c.count);
    EXPECT_EQ(Calc_MaxDays, c.count);
  }
}

TEST_F(PointRules, SelfPaidAndExternalDrugDays) {
  Calc_NoTotals = true;
  Line("S1", 12, 1, 3, 50, 0, 1, 9);   // self-paid: only its own largest days
  Line("E1", 13, 5, 3, 50, 0, 1, 4);   // external drug
  Line("E2", 13, 15, 3, 50, 0, 1, 6);  // second class 15 leaves the medication days alone
  Run();
  EXPECT_FLOAT_EQ(Drug1_MaxDays, 9);
  EXPECT_EQ(HangCnt[14], 0);
  // Two different external drugs give the larger of 4 and 6 days, not 10. The 6 days reach this
  // count although they stay out of Calc_MedDays, which keeps the 4 of E1.
  EXPECT_EQ(HangCnt[15], 6);
  EXPECT_FLOAT_EQ(Calc_MedDays, 4);
  EXPECT_EQ(Calc_MaxDays, 1);  // external days count only under setting 380
  SetUp();
  Setup_Ary(380) = QStringLiteral("YES");
  Calc_NoTotals = true;
  Line("E1", 13, 5, 3, 50, 0, 1, 4);
  Run();
  EXPECT_EQ(Calc_MaxDays, 4);
}

TEST_F(PointRules, InjectionCounts) {
  struct Case {
    int16_t br1, gb1;
    const char* s300;
    float dos, day;
    int16_t before, after;
  } cases[] = {
      {16, 0, "", 1, 3, 0, 2},       // one a day for 3 days: 2
      {16, 0, "", 1, 1, 0, 1},
      {16, 0, "", 0.5f, 2, 0, 2},
      {16, 0, "", 2.5f, 3, 0, 3},    // above 1: the quantity rounded up, the days not counted
      {16, 0, "", 2, 1, 4, 6},
      {16, 7, "YES", 1, 3, 0, 3},    // batch inpatient charting: the days
      {16, 7, "YES", 2.5f, 3, 0, 3},
      {16, 13, "YES1", 1.5f, 2, 0, 4},  // car-insurance inpatient: ceil(quantity) × days
      {17, 0, "", 3, 4, 5, 1},       // an outpatient intravenous line leaves its count at 1
      {17, 12, "", 2, 4, 1, 3},      // car insurance adds the quantity
      {17, 7, "YES", 2, 4, 1, 5},    // batch: the days
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.br1 << " class " << c.gb1 << " " << c.dos << "x" << c.day);
    SetUp();
    Setup_Ary(300) = QString::fromLatin1(c.s300);
    Calc_NoTotals = true;
    // The count index is one above the first class: class 16 counts in HangCnt[17] and class 17 in
    // HangCnt[18].
    const int idx = c.br1 == 16 ? 17 : 18;
    // Preloading the count shows whether a line adds to it or replaces it: 4 becomes 6 for
    // quantity 2, and 1 becomes 5 for four batch days, while the plain outpatient intravenous line
    // turns 5 into 1. It has to follow SetUp and precede Run.
    HangCnt[idx] = c.before;
    Line("J1", c.br1, 0, 3, 30, 0, c.dos, c.day);
    Run(QStringLiteral("2008-01-15"), c.gb1);
    EXPECT_EQ(HangCnt[idx], c.after);
  }
}

TEST_F(PointRules, InjectionTechniqueFeesCountOutsidePrescriptionsInASeparationArea) {
  Rate(84, 500);
  Line("J1", 16, 0, 1, 30, 0, 1, 1);
  Line("J2", 16, 0, 1, 30, 0, 1, 1);
  Run();
  // Two lines of quantity 1 for one day still give one technique fee: 500 points × 2 won = 1000
  // won, count 1.
  EXPECT_EQ(RowsOf("KK010"), QStringList{"04|01|KK010|1000|1|1|1000"});
  EXPECT_EQ(HangAmt1[17], Currency::FromWon(30 * 2));  // the lines at their material amount
  EXPECT_EQ(HangAmt2[17], Currency::FromWon(1000));    // the fee as its line shows it

  SetUp();
  Rate(84, 500);
  Setup_Ary(351) = QStringLiteral("1");
  Line("J1", 16, 0, 1, 30, 0, 1, 1);
  Line("J2", 16, 0, 1, 30, 0, 1, 1);
  Line("R1", 16, 28, 3, 30, 0, 1, 2);  // outside prescription of second class 28: quantity × days
  Run(QStringLiteral("2008-01-15"), 0, 0, 0);
  // The charted injections still account for 1, and the outside prescription adds 1 × 2 days, so
  // the count is 3 and the amount 3 × 1000 won.
  EXPECT_EQ(RowsOf("KK010"), QStringList{"04|01|KK010|1000|3|1|3000"});
  // The prescribed injection raises the fee's count but gets no row of its own.
  EXPECT_TRUE(RowsOf("R1").isEmpty());
}

TEST_F(PointRules, DripTechniqueByVolumeAndAge) {
  Rate(86, 100);
  Rate(87, 200);
  Rate(88, 300);
  Rate(89, 50);  // the add-on under age 8
  struct Case {
    const char* age;
    int16_t br1;
    float dos;
    const char* row;
    const char* name;
  } cases[] = {
      {"30.00", 18, 1, "04|03|KK051|200|1|1|200", "수액제 100ml미만"},
      {"30.00", 19, 2, "04|03|KK052|400|2|1|800", "수액제100~500ml"},
      {"8.00", 20, 1, "04|03|KK053|600|1|1|600", "수액제501~1000ml"},
      {"7.11", 19, 1, "04|03|KK052300|600|1|1|600", "수액제100~500ml 만8세미만"},
      {"0", 18, 1, "04|03|KK051300|300|1|1|300", "수액제 100ml미만 만8세미만"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    SetUp();
    // Set again because SetUp has just put these items back to 1000. Item 89 works as a
    // percentage: 200 points raised by 50% are 300, at 2 won 600, while age 8.00 no longer gets
    // it.
    Rate(86, 100);
    Rate(87, 200);
    Rate(88, 300);
    Rate(89, 50);
    Visit_AgeText = QString::fromLatin1(c.age);
    Line("F1", c.br1, 0, 1, 40, 0, c.dos, 1);
    Run();
    const QString row = QString::fromUtf8(c.row);
    const QStringList rows = RowsOf(QStringLiteral("KK05"));
    EXPECT_EQ(rows, QStringList{row});
    EXPECT_EQ(NameOf(row.section('|', 2, 2)), QString::fromUtf8(c.name));
    // The sum must equal the last field of the row, quantity included: for quantity 2 that is 2 ×
    // 400 = 800 won.
    EXPECT_EQ(HangAmt2[19], Currency::FromDouble(row.section('|', 6, 6).toDouble()));
  }
}

TEST_F(PointRules, BatchInpatientDripIsWrittenAtOnce) {
  Setup_Ary(300) = QStringLiteral("YES");
  Rate(87, 200);
  Line("F1", 19, 0, 1, 40, 0, 1, 3);
  Run(QStringLiteral("2008-01-15"), 7);
  // For class 7 under setting 300 the days stay in their own column: 200 points × 2 won = 400,
  // times 1 a day for 3 days = 1200.
  EXPECT_EQ(RowsOf("KK05"), QStringList{"04|03|KK052|400|1|3|1200"});
  // An outpatient drip only counts; its fee follows the lines.
  SetUp();
  Rate(87, 200);
  // With the visit's fees left out, a KK05 row could come just from the line itself, so its
  // absence shows that the line merely counted.
  Calc_NoTotals = true;
  Line("F1", 19, 0, 1, 40, 0, 1, 3);
  Run();
  EXPECT_TRUE(RowsOf("KK05").isEmpty());
  EXPECT_EQ(HangCnt[19], 3);
}

TEST_F(PointRules, OutsidePrescriptionDrugWritesNoLineButItsDays) {
  // Together with payment kind 3 on the line, this setting makes the drug an outside prescription.
  // Without it the same kind of line is counted for dispensing in HangCnt[14].
  Setup_Ary(351) = QStringLiteral("1");
  Calc_NoTotals = true;
  Line("D1", 12, 5, 3, 50, 0, 1, 30);
  Run();
  EXPECT_TRUE(RowsOf("D1").isEmpty());
  // The prescription counts once, whatever its 30 days, and nothing goes to the dispensing count.
  EXPECT_EQ(HangCnt[16], 1);
  EXPECT_EQ(HangCnt[14], 0);
  EXPECT_EQ(Calc_MaxRxDays, 1);  // raised by the visit's fees, which this run leaves out
}

// --- acts -----------------------------------------------------------------------------------------

TEST_F(PointRules, AnaesthesiaAndProcedureSurcharges) {
  Rate(92, 30);  // newborn
  Rate(91, 20);
  Rate(93, 50);  // night and holiday
  Setup_Ary(485) = QStringLiteral("YES");
  // The three digits put behind the five-character code show what was applied. The first is the
  // age band (1 for age 0, 3 up to 7.12, 4 above 69.12), the second 1 for night or 5 for holiday,
  // the third 2 for half or 3 for a quarter. With no surcharge the code stays bare, as for age
  // 8.00.
  struct Case {
    int16_t br1;
    const char* age;
    int16_t gb2;
    const char* usage;
    const char* row;
  } cases[] = {
      // 100 points × (1 + (30 + 50) / 100) × 2 won
      {23, "0", 2, "", "05|01|L1000110|360|1|1|360"},
      {23, "0", 2, "3T", "05|01|L1000100|260|1|1|260"},   // usage 3: no night add-on
      {23, "7.12", 1, "", "05|01|L1000300|240|1|1|240"},  // 0.01 to 7.12
      {23, "8.00", 1, "", "05|01|L1000|200|1|1|200"},
      {23, "70.00", 3, "", "05|01|L1000450|340|1|1|340"},  // above 69.12, a holiday kind
      {26, "30", 6, "2H2", "08|01|L1000052|150|1|1|150"},  // half of the holiday-raised price
      {26, "30", 4, "1H3", "08|01|L1000013|80|1|1|80"},     // night by usage, a quarter: 37.5 → 40
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    SetUp();
    Rate(92, 30);
    Rate(91, 20);
    Rate(93, 50);
    Setup_Ary(485) = QStringLiteral("YES");
    Calc_NoTotals = true;
    Visit_AgeText = QString::fromLatin1(c.age);
    Line("L1000", c.br1, 0, 1, 0, 100);
    ChartTemp[3].yb[1] = QString::fromLatin1(c.usage);
    Run(QStringLiteral("2008-01-15"), 0, c.gb2);
    const QString row = QString::fromUtf8(c.row);
    const QString code = row.section('|', 2, 2);
    // Index 6 is the middle suffix digit, 1 for night. The size test comes first because a bare
    // code such as L1000 has five characters and no index 6.
    const bool night = code.size() == 8 && code[6] == QLatin1Char('1');
    // The night memo row comes first, then the act.
    QStringList expected{row};
    // The memo row repeats the suffixed code under TJ and leaves price, count, days and amount
    // blank. A holiday digit 5 gets no such row.
    if (night) expected.prepend(QStringLiteral("TJ|01|") + code + QStringLiteral("||||"));
    EXPECT_EQ(RowsOf("L1"), expected);
  }
}

TEST_F(PointRules, LaboratoryAgeAddOnAndWonPerPoint) {
  Rate(64, 20);
  Rate(149, 4);
  Rate(150, 5);
  Rate(152, 3);
  // The dates separate two effects. On 2007-12-31 the point value is still 2 won, so the 20%
  // add-on shows as 100 × 1.2 × 2 = 240. From 2008-01-01 laboratory tests have a won-per-point
  // rate of their own, and 100 points become 300, 400 or 500 won. The codes next to E7500, E7760
  // and C8610 check the ends of the add-on's ranges.
  struct Case {
    const char* code;
    int16_t br2;
    const char* age;
    const char* date;
    float dos;
    const char* row;
  } cases[] = {
      {"E7500", 0, "7.11", "2007-12-31", 1, "09|01|E7500300|240|1|1|240"},
      {"E7760", 0, "7.11", "2007-12-31", 1, "09|01|E7760300|240|1|1|240"},
      {"E7761", 0, "7.11", "2007-12-31", 1, "09|01|E7761|200|1|1|200"},
      {"E7499", 0, "7.11", "2007-12-31", 1, "09|01|E7499|200|1|1|200"},
      {"C8000", 0, "0.05", "2007-12-31", 1, "09|01|C8000300|240|1|1|240"},
      {"C8610", 0, "5.00", "2007-12-31", 1, "09|01|C8610300|240|1|1|240"},
      {"C8611", 0, "5.00", "2007-12-31", 1, "09|01|C8611|200|1|1|200"},
      {"E7500", 0, "8.00", "2007-12-31", 1, "09|01|E7500|200|1|1|200"},
      {"E7500", 38, "5.00", "2007-12-31", 1, "09|01|E7500|200|1|1|200"},
      {"B1000", 0, "30", "2008-01-01", 1, "09|01|B1000|300|1|1|300"},       // ZX 152
      {"B1000", 2, "30", "2008-01-01", 1, "09|02|B1000|400|1.1|1|440"},     // commissioned: ZX 149
      {"B1000", 3, "30", "2008-03-01", 2, "09|02|B1000|500|2.2|1|1100"},    // ZX 150
      {"B1000", 3, "30", "2007-12-31", 2, "09|02|B1000|200|2.2|1|440"},     // before 2008: the point value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    SetUp();
    Rate(64, 20);
    Rate(149, 4);
    Rate(150, 5);
    Rate(152, 3);
    Calc_NoTotals = true;
    Visit_AgeText = QString::fromLatin1(c.age);
    Line(QString::fromLatin1(c.code), 30, c.br2, 1, 0, 100, c.dos, 1);
    Run(QString::fromLatin1(c.date));
    const QString row = QString::fromUtf8(c.row);
    EXPECT_EQ(Rows(), QStringList{row});
    // Commissioned lines are filed under 목 02 with their quantity raised by a tenth: 2 becomes
    // 2.2, and 500 won × 2.2 = 1100.
    const bool commissioned = c.br2 >= 2 && c.br2 <= 6;
    const int idx = commissioned ? 30 : 29;
    // The count keeps the charted quantity, so a commissioned line shown with 2.2 counts as 2.
    EXPECT_EQ(HangCnt[idx], static_cast<int16_t>(c.dos));
    // A commissioned test is a material-price line; its sum is what the line shows.
    const Currency shown = Currency::FromDouble(row.section('|', 6, 6).toDouble());
    EXPECT_EQ(commissioned ? HangAmt1[idx] : HangAmt2[idx], shown);
  }
}

TEST_F(PointRules, LaboratoryReductionOfAnOldVisitFromEightTests) {
  const char* codes[] = {"B2500", "B2510", "B2521", "B2550", "B2561", "B2562", "B2570", "B2580"};
  // Seven and eight tests lie on either side of the limit. At eight the first line falls from 200
  // to 160 won, a fifth less, and its code gains the suffix 001; at seven it stays as it was.
  for (int n : {7, 8}) {
    SCOPED_TRACE(n);
    SetUp();
    Calc_NoTotals = true;
    for (int i = 0; i < n; ++i) Line(QString::fromLatin1(codes[i]), 30, 0, 1, 0, 100);
    Run(QStringLiteral("1999-11-14"));
    const QStringList rows = Rows();
    // An ASSERT, because rows[0] below must not be read when no row was written.
    ASSERT_EQ(rows.size(), n);
    EXPECT_EQ(rows[0], n == 8 ? "09|01|B2500001|160|1|1|160" : "09|01|B2500|200|1|1|200");
  }
}

TEST_F(PointRules, ImagingFilmsAndAddOns) {
  Rate(96, 50);   // each further film
  Rate(95, 10);   // imaging under age 8
  Rate(120, 20);  // radiologist
  Rate(21, 30);   // CT and MRI under age 8
  // The last digit of a film code becomes the film count, held between 1 and 5, so 0 films give
  // G2101 and 6 give G2105. A further film adds 50%: three films make 100 × (1 + 2 × 0.5) = 200
  // points, 400 won. The add-on under age 8 then gives 400 × 1.1 = 440 with suffix 300, the
  // radiologist's 400 × 1.2 = 480 with suffix 006.
  struct Case {
    int16_t br1, br2;
    const char* code;
    float films;
    const char* date;
    const char* age;
    const char* s456;
    float fam3;
    const char* row;
  } cases[] = {
      {32, 0, "G2101", 3, "2007-12-31", "30", "", 0, "10|01|G2103|400|1|1|400"},    // × 2
      {32, 0, "G2101", 1, "2007-12-31", "30", "", 0, "10|01|G2101|200|1|1|200"},
      {32, 0, "G2101", 5, "2007-12-31", "30", "", 0, "10|01|G2105|600|1|1|600"},
      {32, 0, "G2101", 6, "2007-12-31", "30", "", 0, "10|01|G2105|600|1|1|600"},    // counted as 5
      {32, 0, "G2101", 0, "2007-12-31", "30", "", 0, "10|01|G2101|200|1|1|200"},
      {32, 0, "G2101", 3, "2008-01-02", "30", "", 150, "10|01|G2103|300|1|1|300"},  // the family price
      {32, 0, "G2101", 3, "2007-12-31", "7.11", "", 0, "10|01|G2103300|440|1|1|440"},
      {32, 0, "G2101", 3, "2007-12-31", "30", "YES", 0, "10|01|G2103006|480|1|1|480"},
      {33, 32, "G2201", 3, "2007-12-31", "7.11", "", 0, "10|01|G2201300|440|3|1|1320"},
      {38, 0, "HA100", 1, "2007-12-31", "5.00", "", 0, "S|01|HA100300|260|1|1|260"},
      {38, 0, "HA100", 1, "2007-12-31", "30", "YES", 0, "S|01|HA100006|240|1|1|240"},
      {39, 0, "HE201", 1, "2007-12-31", "5.00", "", 0, "S|02|HE201300|250|1|1|250"},  // 100 + 30% of 100/1.3
      {65, 0, "HF300", 1, "2007-12-31", "30", "YES", 0, "S|03|HF300|200|1|1|200"},     // no radiologist add-on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    SetUp();
    Rate(96, 50);
    Rate(95, 10);
    Rate(120, 20);
    Rate(21, 30);
    Calc_NoTotals = true;
    Visit_AgeText = QString::fromLatin1(c.age);
    Setup_Ary(456) = QString::fromLatin1(c.s456);
    // The number of films is passed as the line's quantity. The slot is kept because the family
    // prices below have to go to the same line.
    const int slot = Line(QString::fromLatin1(c.code), c.br1, c.br2, 1, 0, 100, c.films, 1);
    // Zero means a case without family prices. Where one is given, the third price replaces the
    // film rule: 150 points × 2 won = 300 instead of 400.
    if (c.fam3 > 0) {
      ChartTemp[3].famprice1[slot] = Currency::FromWon(100);
      ChartTemp[3].famprice3[slot] = Currency::FromDouble(c.fam3);
    }
    Run(QString::fromLatin1(c.date));
    // Compares all rows rather than those of one code, so an additional line would fail the case
    // too.
    EXPECT_EQ(Rows(), QStringList{QString::fromUtf8(c.row)});
  }
  // A film line is named by its count.
  SetUp();
  Rate(96, 50);
  Calc_NoTotals = true;
  Line(QStringLiteral("G2101"), 32, 0, 1, 0, 100, 3, 2);
  Run(QStringLiteral("2007-12-31"));
  EXPECT_EQ(Rows(), QStringList{"10|01|G2103|400|2|1|800"});  // the days become the quantity
  EXPECT_EQ(NameOf(QStringLiteral("G2103")), QStringLiteral("3매-명칭"));
  // Two days of a three-film picture count as 2, neither 3 nor 6, because the films are already in
  // the code and the unit price.
  EXPECT_EQ(HangCnt[31], 2);
  EXPECT_EQ(HangAmt2[31], Currency::FromWon(800));
}

TEST_F(PointRules, MealsOfAStayFromJune2006) {
  Line("M1", 40, 0, 1, 1000, 0, 1, 3);
  Run(QStringLiteral("2006-06-01"), 7);
  // The three days come to 2000 won each.
  EXPECT_EQ(Meal_Basic, Currency::FromWon(6000));
  EXPECT_EQ(RowsOf("M1").size(), 1);
  SetUp();
  Line("M1", 40, 0, 1, 1000, 0, 1, 3);
  Run(QStringLiteral("2006-05-31"), 7);
  EXPECT_EQ(Meal_Basic, Currency());
  // One day before the rule starts, the same line gives neither a meal amount nor a row.
  EXPECT_TRUE(RowsOf("M1").isEmpty());
}

// --- ward lines -----------------------------------------------------------------------------------

TEST_F(PointRules, RoomDaysAndTheirReductions) {
  Rate(62, 50);
  Rate(63, 40);
  Rate(37, 90);
  // The rates are the percentage that remains, not the cut: of 2000 won a day, item 62 leaves
  // 1000, item 63 leaves 800 and item 37 leaves 1800. Suffix 800 marks the first reduction and 900
  // the one from stay day 31.
  struct Case {
    const char* code;
    int16_t gb1;
    const char* admission;
    int16_t done;
    float days;
    QStringList rows;
    int16_t doneAfter;
  } cases[] = {
      // admitted 14 days before the statement: stay days 15, 16, 17
      // (one line a day; the grid merges equal days into the count while the counts are equal)
      {"AB220", 7, "20080101", 0, 3, {"02|01|AB220|2000|1|1|2000", "02|01|AB220800|1000|2|1|2000"}, 3},
      // from stay day 16 all three days are reduced; the mark of one day does not restart the next
      {"AB220", 7, "", 15, 3, {"02|01|AB220800|1000|2|1|2000", "02|01|AB220800|1000|1|1|1000"}, 18},
      {"AB220", 7, "", 29, 3, {"02|01|AB220800|1000|1|1|1000", "02|01|AB220900|800|2|1|1600"}, 32},
      // a code of its own numbering starts at day 1
      {"AF100", 7, "20080101", 20, 2, {"02|01|AF100|2000|2|1|4000"}, 22},
      {"AB2201", 7, "", 20, 1, {"02|01|AB2201|2000|1|1|2000"}, 21},
      // half a day writes nothing
      {"AB220", 7, "", 0, 0.5f, {}, 0},
      // car-insurance inpatients: from day 51
      {"AB220", 13, "", 50, 1, {"02|01|AB220800|1800|1|1|1800"}, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.code << " " << c.done << " " << c.days);
    SetUp();
    Rate(62, 50);
    Rate(63, 40);
    Rate(37, 90);
    Calc_NoTotals = true;
    // With an admission date, the stay day comes from the distance to this statement start. With
    // an empty one it continues from Room_DaysDone: after 29 days done, the three new days are 30,
    // 31 and 32, so one is charged at 1000 and two at 800.
    Stmt_StartDate = QStringLiteral("20080115");
    Room_DaysDone = c.done;
    Line(QString::fromLatin1(c.code), 5, 0, 1, 1000, 0, 1, c.days);
    Run(QStringLiteral("2008-01-15"), c.gb1, 0, 0, QString::fromLatin1(c.admission));
    EXPECT_EQ(Rows(), c.rows);
    // The mark moves on by the line's whole days, reduced or not: 15 + 3 = 18, while half a day
    // leaves it at 0.
    EXPECT_EQ(Room_DaysDone, c.doneAfter);
    // A case may have several rows, so their amounts are added before the comparison: 2000 + 2000
    // = 4000 in the first one.
    Currency shown;
    for (const QString& r : c.rows) shown += Currency::FromDouble(r.section('|', 6, 6).toDouble());
    EXPECT_EQ(HangAmt1[7], shown);
    if (c.done == 0 && c.days == 3) EXPECT_EQ(NameOf(QStringLiteral("AB220800")), QStringLiteral("명칭(16~30)"));
  }
}

TEST_F(PointRules, ConsultationCodesFromSetting381) {
  // Item 58 is added as points, not as a percentage: (1000 + 100) × 2 won = 2200 for age 3.04,
  // while age 6.00 stays at 2000.
  Rate(58, 100);
  // The date itself is included: 2008-01-15 already follows the new rule and 2008-01-14 does not.
  // The setting is written without dashes, although the visit dates here carry them.
  Setup_Ary(381) = QStringLiteral("20080115");
  Setup_Ary(485) = QStringLiteral("YES");
  struct Case {
    const char* code;
    const char* age;
    const char* date;
    int16_t gb1;
    QStringList rows;
  } cases[] = {
      {"AA154", "3.04", "2008-01-15", 1, {"01|01|AA154600|2200|1|1|2200"}},
      {"AA154", "6.00", "2008-01-15", 1, {"01|01|AA154|2000|1|1|2000"}},
      {"AA15411", "30", "2008-01-15", 1, {"01|01|AA154010|2000|1|1|2000", "TJ|01|AA154010||||"}},
      {"AA154", "3.04", "2008-01-14", 1, {}},                                 // the consultation lines price it
      {"AA154", "3.04", "2008-01-14", 0, {"01|03|AA154|2000|1|1|2000"}},  // its category's line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.code << " " << c.age << " " << c.date << " " << c.gb1);
    SetUp();
    Rate(58, 100);
    Setup_Ary(381) = QStringLiteral("20080115");
    Setup_Ary(485) = QStringLiteral("YES");
    Calc_NoTotals = true;
    Visit_AgeText = QString::fromLatin1(c.age);
    Line(QString::fromLatin1(c.code), 4, 0, 1, 1000, 0);
    Run(QString::fromLatin1(c.date), c.gb1);
    // The trailing 11 of AA15411 is turned into the night suffix 010. Unlike the acts above, the
    // consultation line comes first here and the TJ memo row after it.
    EXPECT_EQ(Rows(), c.rows);
  }
  // The night mark counts on fee-grid row 2.
  SetUp();
  Setup_Ary(381) = QStringLiteral("20080115");
  Calc_NoTotals = true;
  Line("AA15411", 4, 0, 1, 1000, 0);
  Run(QStringLiteral("2008-01-15"), 1);
  EXPECT_EQ(Cell(SumRow_FirstVisit, SumCol_Cnt), "1");
  EXPECT_EQ(Cell(SumRow_FirstVisit, SumCol_Amt2), "1");
  EXPECT_EQ(HangCnt[2], 1);
  EXPECT_EQ(HangAmt1[2], Currency::FromWon(2000));
}

// --- visit fees -----------------------------------------------------------------------------------

class DispenseFee : public PointRules {
 protected:
  // As an override it also serves the direct SetUp calls inside these tests. The base runs first,
  // since it would otherwise reset the rates to 1000.
  void SetUp() override {
    PointRules::SetUp();
    // Giving items different values lets the amount tell which item and table were used. Item 19
    // in the first table is 119 points, and 119 × 2 = 238 is shown as 240. Results in the 400s
    // come from the first table beyond item 100 or from the third, those in the 600s from the
    // second or beyond item 100 in the third.
    for (int item = 1; item <= Zx_ItemCount; ++item) {
      Rate(item, 100 + item);
      Rate(item, 300 + item, 2);
      Rate(item, 200 + item, 3);
    }
    // This item is a percentage, which the loop had just set to 120 + 57; 20 gives the plain
    // factor 1.2 for children under 6.
    Rate(77, 20);
    // The loop has overwritten the won-per-point item as well, so it is put back to 2.
    Rate(30, 2);
  }
};

TEST_F(DispenseFee, DaysBandsBeforeAndFrom2008) {
  struct Case {
    int16_t days;
    const char* date;
    const char* age;
    const char* code;
    const char* name;
    int64_t amount;
  } cases[] = {
      {1, "20071231", "30", "J1010000", "내복약 1일분", 200},
      {15, "20071231", "30", "J1150000", "내복약 15일분", 230},
      {16, "20071231", "30", "J1160000", "내복약 16일분이상", 230},
      {30, "20071231", "30", "J1160000", "내복약 16일분이상", 230},
      {31, "20071231", "30", "J1180000", "내복약 31일분이상", 230},
      {60, "20071231", "30", "J1180000", "내복약 31일분이상", 230},
      {61, "20071231", "30", "J1190000", "내복약 61일분이상", 240},
      {0, "20071231", "30", "J1190000", "내복약 61일분이상", 240},
      {3, "20071231", "5.11", "J1030600", "내복약 3일분 만6세미만", 250},  // round(103 × 1.2) × 2
      {3, "20071231", "6.00", "J1030000", "내복약 3일분", 210},
      {15, "2008-01-01", "30", "J1150000", "내복약 15일분", 230},
      {16, "20080101", "30", "J1116000", "내복약 16~20일분", 450},  // ZX 127
      {20, "20080101", "30", "J1116000", "내복약 16~20일분", 450},
      {21, "20080101", "30", "J1121000", "내복약 21~25일분", 460},
      {40, "20080101", "30", "J1131000", "내복약 31~40일분", 460},
      {90, "20080101", "30", "J1181000", "내복약 81~90일분", 470},
      {91, "20080101", "30", "J1191000", "내복약 91일이상", 470},
      {0, "20080101", "30", "J1191000", "내복약 91일이상", 470},
      {18, "20080101", "5.11", "J1116600", "내복약 16~20일분 만6세미만", 540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.days << " " << c.date << " " << c.age);
    Currency amount;
    QString code, name;
    // Zero days take the open-ended top band, J119 in both periods. For 18 days from 2008, item
    // 127 gives 227 points × 2 = 454, shown as 450; under age 6 it is round(227 × 1.2) = 272
    // points, 544 won, shown as 540. Dates are accepted with or without dashes.
    Fee_Dispense(c.days, amount, code, name, QStringLiteral("조제료 "), QString::fromLatin1(c.date), 2,
                 QString::fromLatin1(c.age).toDouble());
    EXPECT_EQ(code, QString::fromLatin1(c.code));
    EXPECT_EQ(name, QStringLiteral("조제료 ") + QString::fromUtf8(c.name));
    EXPECT_EQ(amount, Currency::FromWon(c.amount));
  }
}

TEST_F(DispenseFee, InHouseDaysBandsBeforeAndFrom2008) {
  struct Case {
    int16_t kind, internal;
    const char* date;
    const char* code;
    const char* name;
    int64_t amount;
  } cases[] = {
      {1, 1, "20071231", "J5010000", "내복약 1일분", 400},
      {1, 3, "20071231", "J5030000", "내복약 3일분", 410},
      {1, 4, "20071231", "J5040000", "내복약 4일분", 840},     // (203 + 215) × 2
      {1, 15, "20071231", "J5150000", "내복약 15일분", 5570},  // (203 + 215 × 12) × 2
      {1, 16, "20071231", "J5160000", "내복약 16~30일분", 430},
      {1, 30, "20071231", "J5160000", "내복약 16~30일분", 430},
      {1, 31, "20071231", "J5170000", "내복약 31일분이상", 430},
      {1, 0, "20071231", "J5170000", "내복약 31일분이상", 430},
      {2, 3, "20071231", "J5600000", "외용약 내복동시", 550},
      {2, 0, "20071231", "J5500000", "외용약 조제료", 550},
      {1, 15, "20080101", "J5150000", "내복약 15일분", 430},
      {1, 16, "20080101", "J5116000", "내복약 16~20일분", 650},
      {1, 81, "20080101", "J5181000", "내복약 81~90일분", 670},
      {1, 91, "20080101", "J5191000", "내복약 91일분이상", 670},
      {2, 0, "20080101", "J5500000", "외용약 조제료", 550},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << " " << c.internal << " " << c.date);
    Currency amount;
    QString code, name;
    // Before 2008 the in-house fee grows day by day from the 4th to the 15th day and is flat from
    // the 16th; from 2008 the 15th day is flat too, 215 × 2 = 430. For kind 2, internal days above
    // zero choose the combined code J5600 instead of J5500.
    Fee_InDispense(c.kind, c.internal, 9, amount, code, name, QString::fromLatin1(c.date), 2);
    EXPECT_EQ(code, QString::fromLatin1(c.code));
    EXPECT_EQ(name, QString::fromUtf8(c.name));
    EXPECT_EQ(amount, Currency::FromWon(c.amount));
  }
}

TEST_F(DispenseFee, OutsidePrescriptionFeeByDays) {
  struct Case {
    float intDays, extDays;
    const char* date;
    QStringList rows;
  } cases[] = {
      {7, 0, "2008-01-15", {"03|03|J3070|610|1|1|610"}},
      {1, 0, "2008-01-15", {"03|03|J3010|600|1|1|600"}},
      {15, 0, "2008-01-15", {"03|03|J3150|630|1|1|630"}},
      {16, 0, "2008-01-15", {"03|03|J3160|630|1|1|630"}},
      {30, 0, "2008-01-15", {"03|03|J3160|630|1|1|630"}},
      {31, 0, "2008-01-15", {"03|03|J3180|630|1|1|630"}},
      {60, 0, "2008-01-15", {"03|03|J3180|630|1|1|630"}},
      {61, 0, "2008-01-15", {"03|03|J3190|640|1|1|640"}},
      // with an ointment from 2000-09-01 the second fee; not the day before
      {7, 3, "2000-09-01", {"03|03|J3070|610|1|1|610", "03|03|J3501|750|1|1|750"}},
      {7, 3, "2000-08-31", {"03|03|J3070|610|1|1|610"}},
      {0, 3, "2008-01-15", {"03|03|J3500|750|1|1|750"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.intDays << " " << c.extDays << " " << c.date);
    SetUp();
    Setup_Ary(351) = QStringLiteral("1");
    // Zero days mean no line at all, which separates an ointment prescribed alone (J3500) from one
    // beside an internal drug (J3501).
    if (c.intDays > 0) Line("D1", 12, 5, 3, 50, 0, 1, c.intDays);
    if (c.extDays > 0) Line("E1", 13, 5, 3, 50, 0, 1, c.extDays);
    Run(QString::fromLatin1(c.date));
    EXPECT_EQ(RowsOf("J"), c.rows);  // no dispensing line: the drugs are not dispensed here
    // With both fees the sum covers both rows: 610 + 750 = 1360 won.
    EXPECT_EQ(HangAmt2[16], Shown("03", "03"));
    // Ointment days do not raise this value: with no internal drug it stays at its floor of 1
    // although the ointment is for 3 days.
    EXPECT_FLOAT_EQ(Calc_MaxRxDays, std::max(1.0f, c.intDays));
  }
}

TEST_F(DispenseFee, NonCoveredPrescriptionDaysGoToTheSumsOnly) {
  Setup_Ary(351) = QStringLiteral("1");
  const int s = Line("N1", 0, 0, 3, 0, 0, 1, 7);
  ChartTemp[3].br3[s] = 3;
  ChartTemp[3].price3[s] = 100;
  Run();
  EXPECT_TRUE(RowsOf("J3").isEmpty());
  // Seven days give the same 610 won as a covered prescription, but the amount goes to index 36
  // and no J3 row is written.
  EXPECT_EQ(HangAmt2[36], Currency::FromWon(610));
  EXPECT_FLOAT_EQ(HangSum[4], 700 + 610);  // the item's own 7 days at 100, then the fee
}

TEST_F(DispenseFee, Setting381And490DecideTheDispensingLine) {
  struct Case {
    const char* date;
    const char* s490;
    QStringList rows;
  } cases[] = {
      {"2008-01-14", "", {"03|01|J1116|450|1|1|450"}},   // before the date: the dispensing fee by days
      {"2008-01-15", "", {}},                            // on it: only under setting 490
      {"2008-01-15", "YES", {"03|01|J5116|650|1|1|650"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.date << " " << c.s490);
    // SetUp must come before the settings are filled in. The 18 days fall in the 16 to 20 day band
    // of both fee kinds, and the written row drops the trailing zeros of the code, J1116000
    // becoming J1116.
    SetUp();
    Setup_Ary(381) = QStringLiteral("20080115");
    Setup_Ary(490) = QString::fromLatin1(c.s490);
    Line("D1", 12, 5, 3, 50, 0, 1, 18);
    Run(QString::fromLatin1(c.date));
    EXPECT_EQ(RowsOf("J"), c.rows);
    // The fee's sum is what its line shows (the drug line itself, 50 won × 18 days, is a material sum).
    EXPECT_EQ(HangAmt2[14], Shown("03", "01") - Currency::FromWon(900));
    EXPECT_EQ(HangAmt1[14], Currency::FromWon(900));
  }
  // The outside-prescription fee stops on the date.
  SetUp();
  Setup_Ary(381) = QStringLiteral("20080115");
  Setup_Ary(351) = QStringLiteral("1");
  Line("D1", 12, 5, 3, 50, 0, 1, 7);
  Run(QStringLiteral("2008-01-15"));
  EXPECT_TRUE(RowsOf("J3").isEmpty());
}

TEST_F(DispenseFee, DrugManagementFeeLines) {
  struct Case {
    const char* date;
    const char* s13;
    bool drug, stop;
  } cases[] = {
      {"2008-01-15", "04", true, false}, {"2007-12-31", "04", true, false}, {"2002-01-01", "04", true, false},
      {"2001-12-31", "04", true, false}, {"2001-12-31", "3", true, false},  {"2000-03-31", "04", true, false},
      {"1999-11-14", "04", true, false}, {"2008-01-15", "04", false, false}, {"2008-01-15", "04", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.date << " " << c.s13 << " " << c.drug << " " << c.stop);
    SetUp();
    Setup_Ary(13) = QString::fromLatin1(c.s13);
    DrugMgmt_Stop = c.stop;
    if (c.drug) Line("D1", 12, 5, 3, 50, 0, 1, 5);
    // Its KK02 fee serves as a marker: present, the run went on past the drug management fee;
    // missing, it ended there.
    Line("V1", 17, 0, 1, 30, 0);  // an intravenous injection: its fee comes after the drug management
    Run(QString::fromLatin1(c.date));
    // In yyyymmdd form, comparing the strings orders the dates, which the branches below depend
    // on.
    const QString ymd = Date_Plain(QString::fromLatin1(c.date));
    const QStringList rows = RowsOf("AL");
    if (!c.drug || ymd < "19991115") {
      EXPECT_TRUE(rows.isEmpty());
    } else if (c.stop) {
      EXPECT_TRUE(rows.isEmpty());
      // The fee is still counted when the stop switch is on, although no line is written for it.
      EXPECT_EQ(HangCnt[4], 1);
      EXPECT_TRUE(RowsOf("KK02").isEmpty());  // the run ends before the injection fee
      continue;
    } else if (ymd >= "20020101") {
      // The expected price is taken from the fee functions themselves, so this branch checks which
      // function applies to the date and how its result is written, not the rate.
      Currency amount;
      QString code, name;
      if (ymd < "20080101") Fee_DrugMgmt(1, 5, ymd, 2, amount, code, name);
      else Fee_DrugMgmt2008(1, 5, ymd, 2, amount, code, name);
      ASSERT_EQ(rows.size(), 1);
      EXPECT_EQ(rows[0].section('|', 0, 1), "01|03");
      EXPECT_EQ(rows[0].section('|', 3, 3), amount.ToString());
      EXPECT_EQ(HangCnt[4], 1);
    } else {
      // The rule before 2002: ZX 19 a day, by the internal-drug days from 2000-04-01.
      const QString days = ymd >= "20000401" ? "5" : "1";
      // A setting of 3 selects AL300 and 04 selects AL400. Item 19 gives 119 × 2 = 238, written as
      // 240, so five days come to 1200 won, and the days are also the count.
      const QString code = c.s13[0] == '3' ? "AL300" : "AL400";
      EXPECT_EQ(rows, QStringList{"01|03|" + code + "|240|1|" + days + "|" + QString::number(240 * days.toInt())});
      EXPECT_EQ(HangCnt[4], days.toInt());
    }
    EXPECT_EQ(HangAmt1[4], Shown("01", "03"));
    EXPECT_EQ(RowsOf("KK02").size(), 1);
  }
}

TEST_F(DispenseFee, MedicationDaysGoToTheDayTableUpToThe31st) {
  Line("D1", 12, 5, 3, 50, 0, 1, 5);
  Run(QStringLiteral("2008-01-31"));
  EXPECT_EQ(Cell(SumRow_Day(31), SumCol_Text), "5");
  // Ties the day table to fixed rows: day d is on row 120 + d, so the 1st is row 121 and the 31st
  // row 151.
  EXPECT_EQ(SumRow_Day(31), 151);
  SetUp();
  Line("P1", 26, 0, 1, 0, 100);  // no drugs: one day
  Run(QStringLiteral("2008-01-01"));
  EXPECT_EQ(Cell(121, SumCol_Text), "1");
  Line("D1", 12, 5, 3, 50, 0, 1, 3);
  // No SetUp before this second run, so the cell keeps the 1 of the first run and the 3 drug days
  // are added to it.
  Run(QStringLiteral("2008-01-01"));
  EXPECT_EQ(Cell(121, SumCol_Text), "4");  // a second visit day on the 1st adds up
  EXPECT_EQ(Cell(151, SumCol_Text), "");
}

// --- sums against lines and the state of a line -------------------------------------------------

TEST_F(PointRules, EverySumTakesTheAmountItsLineShows) {
  // A fractional quantity: the line shows whole won.
  Calc_NoTotals = true;
  // 105 points make 210 won; 210 × 0.33 = 69.3 is written as 69, and the sum must hold 69 as well.
  Line("P1", 26, 0, 1, 0, 105, 0.33f, 1);
  Run();
  EXPECT_EQ(Rows(), QStringList{"08|01|P1000|210|0.33|1|69"});
  EXPECT_EQ(HangAmt2[25], Currency::FromWon(69));
  // A drug of payment kind 1 with an act price is written at its converted amount, and summed so.
  SetUp();
  Calc_NoTotals = true;
  // The first price is converted, 100 × 2 = 200 won, and three days make 600. The act price of 50
  // appears in neither the row nor the sum.
  Line("D1", 12, 5, 1, 100, 50, 1, 3);
  Run();
  EXPECT_EQ(Rows(), QStringList{"03|01|D1|200|1|3|600"});
  EXPECT_EQ(HangAmt1[14], Currency::FromWon(600));
  // The discharge day of a batch-charted stay: the fee's days are summed, not the unit once.
  SetUp();
  Setup_Ary(300) = QStringLiteral("YES");
  // 500 points × 2 won = 1000 a day, and the three days make the 3000 won that the sum has to
  // carry.
  Rate(85, 500);
  Stmt_EndDate = QStringLiteral("20080115");
  Line("V1", 17, 0, 1, 30, 0, 1, 3);
  Run(QStringLiteral("2008-01-15"), 7);
  EXPECT_EQ(RowsOf("KK02"), QStringList{"04|02|KK020|1000|1|3|3000"});
  EXPECT_EQ(HangAmt2[18], Shown("04", "02") - Currency::FromWon(90));  // less the injection line itself
}

TEST_F(PointRules, AnUnlistedClassIsFiledUnderTheOtherRow) {
  Calc_NoTotals = true;
  Line("P1", 26, 0, 1, 0, 100);
  Line("X1", 62, 0, 1, 500, 0);
  Run();
  const QStringList rows = Rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].left(6), "08|01|");
  // The price stays at 500: it is not multiplied by the won per point here.
  EXPECT_EQ(rows[1], "J.|99|X1|500|1|1|500");
  EXPECT_EQ(HangCnt[36], 1);
  EXPECT_EQ(HangAmt1[36], Currency::FromWon(500));

  // A code the fee master does not know comes with no classes: it is judged as such, never on the
  // procedure before it.
  SetUp();
  Calc_NoTotals = true;
  Line("P1", 26, 0, 1, 0, 100);
  Line("Z9", 0, 0, 0, 0, 0);
  Run();
  EXPECT_EQ(Rows().size(), 1);
  // The unknown line leaves the procedure's count at 1 and goes to index 36 instead, without a
  // row.
  EXPECT_EQ(HangCnt[25], 1);
  EXPECT_EQ(HangCnt[36], 1);
  EXPECT_EQ(HangAmt2[25], Currency::FromWon(200));
}

TEST_F(PointRules, ClaimFilterRefusesALineAndItsFee) {
  Calc_ClaimFilter = true;
  // The first switch of a category admits its lines, the second the fee that belongs to them. The
  // pair of zeros below refuses the procedure altogether.
  Claim_CatSwitch[9] = {1, 0};  // drugs allowed, their dispensing fee not
  Claim_CatSwitch[20] = {0, 0};
  Line("D1", 12, 5, 3, 50, 0, 1, 5);
  Line("P1", 26, 0, 1, 0, 100);
  Run();
  EXPECT_EQ(RowsOf("D1").size(), 1);
  EXPECT_TRUE(RowsOf("P1").isEmpty());
  EXPECT_EQ(HangCnt[25], 0);
  EXPECT_TRUE(RowsOf("J1").isEmpty());
  // The drug line is written and has 5 days, yet the count ends at 0 because the refusal of the
  // fee takes it back.
  EXPECT_EQ(HangCnt[14], 0);  // the refused fee's count
}

}  // namespace
}  // namespace qel
