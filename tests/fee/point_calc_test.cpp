// The point-based calculation: its frame (date, passes, consultation, screening, sterilization,
// percentage mark, zero rates), the preparation of a line (units, prices, marks, separation codes)
// and the category sums of the common tail and of the non-covered path.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tests/fee/print_qstring.h"

#include "core/code_helpers.h"
#include "core/fee_rates.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/visit_record.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/fee/fee_test_state.h"

namespace qel {
namespace {

// Fixture for runs over record 3: Line plants the input, Run prices it, and Rows, Cell and the
// Hang arrays show the result. With 1000 points in every item and 2 won per point, a fee without
// its own rate comes out at 2000 won.
class PointCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    FeeTest_Start();
    for (int item = 1; item <= Zx_ItemCount; ++item) Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = 1000;
    Zx_Tab1(30, 5) = 2;  // won per point
    Visit_DefDay.clear();
    Calc_Sterile = false;
  }
  // A fresh visit on the same window.
  void Reset() {
    // SetUp here leaves the grid alone, so a second visit within one test needs this clearing as
    // well; otherwise Rows would still begin with the first visit's lines.
    SetUp();
    win.SumPriceSpread()->ClearRange(1, 1, win.SumPriceSpread()->MaxRows(), SumPrice_Cols, true);
  }
  void TearDown() override { FeeTest_End(); }

  // A line of record 3.
  int Line(const QString& code, int16_t br1, int16_t br2, int16_t br4, float p1, float p2, float dos = 1,
           float day = 1) {
    ChartTempLine& e = ChartTemp[3];
    int i = 1;
    while (!Trim(e.code[i]).isEmpty()) ++i;
    e.code[i] = code;
    e.name[i] = QStringLiteral("명칭") + code;
    // The plain code is stored beside the marked one: "N1+" keeps its mark in code and has "N1" in
    // ycode.
    e.ycode[i] = Code_Plain(code);
    e.br1[i] = br1;
    e.br2[i] = br2;
    e.br4[i] = br4;
    e.price1[i] = p1;
    e.price2[i] = p2;
    e.dos[i] = dos;
    e.day[i] = day;
    return i;
  }
  // Cuts trailing characters that are neither letters nor digits, one at a time. A code made up of
  // marks alone ends empty, where the loop stops.
  static QString Code_Plain(QString c) {
    while (!c.isEmpty() && !c.back().isLetterOrNumber()) c.chop(1);
    return c;
  }
  void Run(QString date = QStringLiteral("2008-01-15"), int16_t gb1 = 0, int16_t gb2 = 1, int16_t gb3 = 0) {
    // The date is kept in a member because the calculation rewrites it, and a test can then look
    // at the form it came back in.
    last = date;
    SumPrice_Point(win, last, QString(), gb1, gb2, gb3, QString(), 1);
  }
  // Fee lines as "항|목|code|price|count|days|amount|col24".
  QStringList Rows() {
    QStringList out;
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r) {
      QStringList f;
      for (int c : {SumCol_Hang, SumCol_Mok, SumCol_Code, SumCol_Price, SumCol_Count, SumCol_Days, SumCol_Amount,
                    SumCol_LineCode})
        f << g.RawText(r, c);
      out << f.join('|');
    }
    return out;
  }
  QString Cell(int r, int c) { return win.SumPriceSpread()->RawText(r, c); }

  FeeModelWindow win{FeeWin_Claim};
  QString last;
  Dialog_Script script_;
};

// P1 has 100 points: 200 won × 2 × 3 days = 1200, with a count of 2 × 3 = 6. D1 is 50 won × 3 × 5
// = 750 and goes to the material sum, while its count of 5 is the days, not the doses. Category 17
// adds the injection's 40 to its technique fee of 2000.
TEST_F(PointCalc, PlainLinesArePricedIntoTheGridAndTheCategorySums) {
  Line("P1", 26, 0, 1, 0, 100, 2, 3);   // procedure, act price
  Line("D1", 12, 5, 3, 50, 0, 3, 5);    // oral drug, material price
  Line("V1", 16, 0, 1, 0, 40);          // injection: counted once, written at its amount as read
  ChartTemp[3].tt5[3] = 10;             // its own add-on percentage
  Run("20080115");
  EXPECT_EQ(last, "2008-01-15");  // the date argument comes back with dashes
  const QStringList rows = Rows();
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[0], "01|01|AA154|2000|1|1|2000|");  // the consultation first: 1000 points × 2
  EXPECT_EQ(rows[1], "08|01|P1000|200|2|3|1200|");   // padded for its marks, shown short
  EXPECT_EQ(rows[2], "03|01|D1|50|3|5|750|");        // a drug at its material amount
  EXPECT_EQ(rows[3], "04|01|V1|40|1|1|40|");
  // The visit's fees: dispensing of 5 days, the injection technique, the drug management.
  EXPECT_EQ(rows[4], "03|01|J1050|2000|1|1|2000|");
  EXPECT_EQ(rows[5], "04|01|KK010|2000|1|1|2000|");
  EXPECT_EQ(rows[6], "01|03|AL805|2000|1|1|2000|");
  EXPECT_EQ(Cell(2, SumCol_Date), "2008-01-15");
  EXPECT_EQ(HangCnt[25], 6);
  EXPECT_EQ(HangAmt2[25], Currency::FromWon(1200));
  EXPECT_EQ(HangCnt[14], 5);
  EXPECT_EQ(HangAmt1[14], Currency::FromWon(750));
  EXPECT_EQ(HangAmt2[14], Currency::FromWon(2000));
  EXPECT_EQ(HangCnt[17], 1);
  EXPECT_EQ(HangAmt2[17], Currency::FromWon(2040));
  EXPECT_TRUE(Calc_DrugLine);
  EXPECT_EQ(Err_Proc, "SumPrice_Point");
}

TEST_F(PointCalc, AGridShownInAWindowHearsOneNoticeForTheWholeRun) {
  Line("P1", 26, 0, 1, 0, 100, 2, 3);
  Line("D1", 12, 5, 3, 50, 0, 3, 5);
  Line("D2", 12, 5, 3, 60, 0, 1, 5);
  // The spies are attached after the lines are planted and just before the run, so whatever they
  // count comes from the run itself.
  QSignalSpy cells(win.SumPriceSpread(), &Spread::cellsChanged);
  QSignalSpy resets(win.SumPriceSpread(), &Spread::sheetReset);
  Run("20080115");
  EXPECT_GE(Rows().size(), 6);
  // a view redraws once, not once for each of the hundred cells written
  EXPECT_EQ(cells.count(), 1);
  EXPECT_EQ(resets.count(), 0);
}

// The mark is read without regard to case: "vac2y" takes VA out altogether, while "VAC2N" leaves
// VB priced. The technique fee has a count of 1, so VA does not slip into it either. A visit
// without any line still gets its consultation.
TEST_F(PointCalc, SettledVaccinationsAndAnEmptyFirstSlot) {
  Line("VA", 16, 0, 1, 0, 40);
  ChartTemp[3].yb[1] = QStringLiteral("vac2y");
  Line("VB", 16, 0, 1, 0, 50);
  ChartTemp[3].yb[2] = QStringLiteral("VAC2N");
  Run();
  ASSERT_EQ(Rows().size(), 3);
  EXPECT_EQ(Rows()[1].section('|', 2, 2), "VB");
  EXPECT_EQ(Rows()[2].section('|', 2, 4), "KK010|2000|1");  // the technique fee of VB alone

  Reset();
  Run();
  EXPECT_EQ(Rows(), QStringList{"01|01|AA154|2000|1|1|2000|"});
}

// The rule ends between the two dates: on 30 November 2004 the sterilization line stands alone,
// and one day later the same input gets a consultation line in front again.
TEST_F(PointCalc, SterilizationRuleBeforeDecember2004) {
  Line("S1", 27, 13, 1, 0, 100);
  Run("2004-11-30", 0, 1, 2);
  EXPECT_TRUE(Calc_Sterile);
  EXPECT_EQ(Rows(), QStringList{"08|01|S1|200|1|1|200|"});  // no consultation line
  EXPECT_EQ(HangCnt[26], 1);
  EXPECT_EQ(HangAmt2[26], Currency::FromWon(200));

  Reset();
  Line("S1", 27, 13, 1, 0, 100);
  Run("2004-12-01", 0, 1, 2);
  EXPECT_FALSE(Calc_Sterile);
  EXPECT_EQ(Rows().size(), 2);
  EXPECT_EQ(Rows()[0].left(9), "01|01|AA1");
}

TEST_F(PointCalc, AdultScreeningWritesItsMemoInPlaceOfTheConsultation) {
  Line("P1", 26, 0, 1, 0, 100);
  Run("20080115", 0, 1, 7);
  const QStringList rows = Rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].left(13), "08|01|P1000|2");
  EXPECT_EQ(rows[1].left(6), "MO|01|");
  // The memo is the second fee line, and fee lines start in grid row 2, hence row 3.
  EXPECT_EQ(RTrim(Cell(3, SumCol_Name)), QStringLiteral("2008-01-15(성인병검진)"));
}

// A trailing + or - on the code keeps these lines out of the grid, so the one row left is the
// consultation. The counts are 1 × 2 for N1 and 2 × 2 for N2, 6 together; N3 would have added 25.
TEST_F(PointCalc, NonCoveredLinesAreSummedNotWritten) {
  Line("N1+", 26, 0, 1, 0, 100, 1, 2);
  ChartTemp[3].price3[1] = 0;
  Line("N2-", 12, 5, 1, 30, 0, 2, 2);
  ChartTemp[3].price3[2] = 45;  // the general price wins over the material one
  Line("N3+", 26, 0, 1, 0, 100, 5, 5);
  ChartTemp[3].sw[3] = 1;  // taken out of charging: nothing at all
  Run();
  EXPECT_EQ(Rows().size(), 1);
  EXPECT_EQ(HangCnt[36], 6);
  EXPECT_EQ(HangAmt2[36], Currency::FromWon(400));  // 100 points × 2, for 2 days
  EXPECT_EQ(HangAmt1[36], Currency::FromWon(180));  // 45 × 4
  EXPECT_FLOAT_EQ(HangSum[9], 400);   // procedures
  EXPECT_FLOAT_EQ(HangSum[4], 180);   // oral drugs by their first class
}

// The mark is taken from setting 409, and P1* ends in it. Such a line raises the memo count and
// goes into the non-covered sums instead of the grid.
TEST_F(PointCalc, SpecialOrderLinesAreNotedAndSummedApart) {
  Setup_Ary(409) = QStringLiteral("*");
  Line("P1*", 26, 0, 1, 0, 100);
  Run();
  EXPECT_EQ(Memo_Count, 1);
  EXPECT_EQ(HangCnt[36], 1);
  // The act price raised by the class's add-on rate (ZX 40 for class 0: 1000 % → × 11).
  EXPECT_EQ(HangAmt2[36], Currency::FromWon(2200));
  EXPECT_FLOAT_EQ(HangSum[22], 2200);
}

// With 1 won per point, T1 costs 800 against a third price of 1000, and the 200 above it for 2
// days makes 400 non-covered. T2's third price of 700 lies below 800, so nothing is non-covered
// and both prices go to the Tn2 totals instead.
TEST_F(PointCalc, ThirdPriceAboveTheLinePriceIsNonCovered) {
  Zx_Tab1(30, 5) = 1;
  Line("T1", 26, 0, 1, 0, 800, 1, 2);
  ChartTemp[3].price3[1] = 1000;
  ChartTemp[3].tn2[1] = QStringLiteral("1");
  Run();
  EXPECT_EQ(HangAmt1[36], Currency::FromWon(400));
  EXPECT_EQ(HangCnt[36], 2);
  EXPECT_FLOAT_EQ(Tn2_GenTotal, 0);

  Reset();
  // Reset puts item 30 back to 2, so it has to be set again for the prices to compare as plain
  // won.
  Zx_Tab1(30, 5) = 1;
  Zx_Tab1(40, 5) = 15;
  Line("T2", 26, 0, 1, 0, 800);
  ChartTemp[3].price3[1] = 700;
  ChartTemp[3].tn2[1] = QStringLiteral("1");
  Run();
  EXPECT_EQ(HangAmt1[36], Currency());
  EXPECT_FLOAT_EQ(Tn2_GenTotal, 700);
  EXPECT_FLOAT_EQ(Tn2_InsTotal, 920);  // 800 with the 15 % add-on
}

// ">=10" counts started tens: 25 gives 3, and 0 still gives 1. "=5" divides, 2 / 5 = 0.4, and
// keeps two decimals, so 1 / 3 is 0.33. ">2" rounds up to a multiple of 2, so 3 becomes 4. A zero
// or unreadable number after the sign, or a unit without a sign, leaves the quantity as it is.
TEST_F(PointCalc, UnitRulesOnTheQuantity) {
  struct Case {
    const char* unit;
    float q;
    float expected;
  } cases[] = {
      {">=10", 25, 3}, {">=10", 20, 2}, {">=10", 0, 1}, {"=5", 2, 0.4f}, {"=3", 1, 0.33f}, {">2", 3, 4},
      {">1", 0.5f, 1}, {">1", 2.5f, 3}, {">1", 0, 1},  {">0.1", 0.3f, 0.3f}, {">0", 3, 3}, {">x", 3, 3},
      {"T", 7, 7},     {"", 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.unit << " " << c.q);
    // Clearing the record makes Line use slot 1 again, the slot that Point_PrepareLine is asked to
    // prepare. No full run is needed, as the quantity can be read from the PointRun.
    ChartTemp_Clear(3);
    Line("U1", 26, 0, 1, 0, 10, c.q);
    ChartTemp[3].unit[1] = QString::fromLatin1(c.unit);
    PointRun run;
    Point_PrepareLine(win, run, 1);
    EXPECT_NEAR(run.dos, c.expected, 1e-6);
  }
}

// The line's second class goes before the visit's kind: with kind 9 the code is 11, but second
// class 26 turns it into 55. Setting 351 picks the set of codes, so kind 9 gives 01 under "2" and
// nothing when the setting is empty.
TEST_F(PointCalc, SeparationCodeOfAnInjectionLine) {
  struct Case {
    const char* s351;
    int16_t gb3, br2;
    const char* col24;
  } cases[] = {{"1", 9, 0, "11"}, {"1", 9, 26, "55"}, {"1", 0, 17, "43"}, {"1", 22, 0, ""}, {"2", 9, 0, "01"},
               {"", 9, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.s351 << " " << c.gb3 << " " << c.br2);
    Reset();
    Setup_Ary(351) = QString::fromLatin1(c.s351);
    Line("J1", 16, c.br2, 3, 30, 0);
    Run("2008-01-15", 0, 1, c.gb3);
    ASSERT_GE(Rows().size(), 2);  // the consultation, the line, then the visit's fees
    EXPECT_EQ(Rows()[1].section('|', 2, 2), "J1");
    EXPECT_EQ(Rows()[1].section('|', 7, 7), QString::fromLatin1(c.col24));
  }
}

// A detail row is written ahead of the line itself. The unit is padded to eight digits, and
// "A0315" becomes 20100315, so the year comes from the text and not from the visit of 2008. The
// run also changes the stored line, moving its 100 from the act price to the material price.
TEST_F(PointCalc, SpecialDetailRowOfASecondClassWithAUsageDate) {
  Setup_Ary(485) = QStringLiteral("YES");
  Line("M1", 26, 35, 1, 0, 100);
  ChartTemp[3].yb[1] = QStringLiteral("A0315");
  ChartTemp[3].unit[1] = QStringLiteral("1234");
  Run();
  EXPECT_FLOAT_EQ(ChartTemp[3].price1[1], 100);  // the price moved to the material price
  EXPECT_FLOAT_EQ(ChartTemp[3].price2[1], 0);
  const QStringList rows = Rows();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1].left(9), "TJ|06|M1|");
  EXPECT_EQ(RTrim(Cell(3, SumCol_Name)), "00001234/20100315");
  EXPECT_EQ(Cell(3, SumCol_OrderCode), "M1");
  EXPECT_EQ(rows[2].left(9), "08|01|M1|");
}

TEST_F(PointCalc, PercentageMarkOfTheInpatientGrid) {
  Calc_HostWin = true;
  Spread& ip = *win.IpInfSpread();
  ip.SetMaxRows(13);
  ip.SetMaxCols(3);
  ip.SetText(2, 1, "20080101");
  // With the cells of columns 2 and 3 still empty in row 2, the mark of column 1 applies; its
  // blanks and percent sign are dropped.
  ip.SetText(13, 1, " %20 ");
  Line("N1+", 26, 0, 3, 10, 0);
  ChartTemp[3].price3[1] = 1000;
  Run();
  EXPECT_EQ(IpPay_Percent, 20);
  EXPECT_EQ(HangAmt1[36], Currency::FromWon(1200));  // general price × 1.2

  ip.SetText(2, 2, "20080105");
  ip.SetText(2, 3, "20080110");  // no empty cell: no mark
  // The amounts are zeroed so that the second check sees the second run alone and not the 1200 of
  // the first.
  HangAmt1.fill(Currency());
  Run();
  EXPECT_EQ(IpPay_Percent, 0);
  EXPECT_EQ(HangAmt1[36], Currency::FromWon(1000));
}

// Rates of 20 and 10 turn into factors 1.2 and 1.1 for class 12, while the 5 and 3 of class 13 are
// the factors themselves. A setting that begins with 1 gives plain factors of 1, whatever the
// rates are.
TEST_F(PointCalc, ClassFactors) {
  struct Case {
    int16_t gb1;
    const char* s201;
    const char* s203;
    float r99, r98;
    float mat, act;
  } cases[] = {
      {0, "", "", 20, 10, 1, 1},         {15, "", "", 20, 10, 1, 1},       {12, "0", "", 20, 10, 1.2f, 1.1f},
      {13, "0", "", 5, 3, 5, 3},         {12, "1.자보가", "", 20, 10, 1, 1}, {16, "", "0", 12, 8, 1.12f, 1.08f},
      {17, "", "1", 12, 8, 1, 1},        {18, "0", "0", 20, 10, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gb1);
    Setup_Ary(201) = QString::fromUtf8(c.s201);
    Setup_Ary(203) = QString::fromUtf8(c.s203);
    Zx_Tab1(99, 5) = c.r99;
    Zx_Tab1(98, 5) = c.r98;
    // The starting value 7 cannot come from any rate used here, so 7 in the class 18 case proves
    // that the function left both arguments untouched.
    float mat = 7, act = 7;
    Calc_ClassFactors(c.gb1, "20080115", mat, act);
    EXPECT_FLOAT_EQ(mat, c.mat);
    EXPECT_FLOAT_EQ(act, c.act);
  }
}

// Each case gives a br3 or a br1 and leaves the other at 0. Where the amounts are replaced, the
// material amount becomes the 30 passed last and the act amount 0. For br1 18 this also takes
// rxDrug: with it false the index is still 5, but 10 and 20 stay.
TEST_F(PointCalc, SumIndexTable) {
  struct Case {
    int16_t br3, br1, br2;
    bool sep, rxKind, rxDrug;
    int16_t index;
    bool replaced;
  } cases[] = {
      {0, 3, 0, false, false, false, 1, false},   {0, 11, 0, false, false, false, 2, false},
      {0, 13, 0, true, true, false, 4, true},     {0, 18, 0, true, true, true, 5, true},
      {0, 18, 0, true, true, false, 5, false},    {0, 29, 0, false, false, false, 9, false},
      {0, 28, 0, false, false, false, 17, false}, {0, 37, 0, false, false, false, 11, false},
      {0, 65, 0, false, false, false, 13, false}, {0, 40, 0, false, false, false, 3, false},
      {0, 47, 0, false, false, false, 16, false}, {0, 15, 0, false, false, false, 19, false},
      {3, 0, 20, true, true, false, 4, false},    {4, 0, 10, true, false, false, 4, false},
      {21, 0, 0, false, false, false, 2, false},  {12, 0, 0, false, false, false, 9, false},
      {18, 0, 0, false, false, false, 3, false},  {22, 0, 0, false, false, false, 20, false},
      {28, 0, 0, false, false, false, 15, false}, {30, 0, 0, false, false, false, 19, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.br3 << " " << c.br1);
    Currency mat = Currency::FromWon(10), act = Currency::FromWon(20);
    EXPECT_EQ(Line_SumIndex(c.br3, c.br1, c.sep, c.rxKind, c.rxDrug, c.br2, mat, act, Currency::FromWon(30)), c.index);
    EXPECT_EQ(mat, Currency::FromWon(c.replaced ? 30 : 10));
    EXPECT_EQ(act, Currency::FromWon(c.replaced ? 0 : 20));
  }
}

// The arguments are the visit's kind and the line's second class. Kind 18 gives 29, but second
// class 16 overrides it with 41. Class 27 has a code and 28 has none, and a setting of 0 turns all
// codes off. The text after the leading digit of the setting does not matter.
TEST_F(PointCalc, SeparationExceptionCodesAndAddRates) {
  Setup_Ary(351) = QStringLiteral("1.의약분업대상");
  EXPECT_EQ(SepExc_Code(5, 0), "19");
  EXPECT_EQ(SepExc_Code(18, 0), "29");
  EXPECT_EQ(SepExc_Code(18, 16), "41");
  EXPECT_EQ(SepExc_Code(0, 20), "45");
  EXPECT_EQ(SepExc_Code(0, 27), "57");
  EXPECT_EQ(SepExc_Code(0, 28), "");
  Setup_Ary(351) = QStringLiteral("0");
  EXPECT_EQ(SepExc_Code(9, 26), "");

  Zx_Tab1(40, 5) = 15;
  Zx_Tab1(48, 5) = 11;
  Zx_Tab1(100, 5) = 20;
  Zx_Tab1(68, 5) = 25;
  // The class selects the ZX item and its percentage comes back as a fraction, 15 as 0.15. Class
  // 18 has no add-on and gives 0.
  EXPECT_FLOAT_EQ(Class_AddRate(7, "20080115"), 0.15f);
  EXPECT_FLOAT_EQ(Class_AddRate(3, "20080115"), 0.11f);
  EXPECT_FLOAT_EQ(Class_AddRate(13, "20080115"), 0.2f);
  EXPECT_FLOAT_EQ(Class_AddRate(14, "20080115"), 0.25f);
  EXPECT_FLOAT_EQ(Class_AddRate(18, "20080115"), 0);
}

// Two runs with a zero item 30 must raise a single message between them. The age text is not a
// number; the run neither replaces it nor fails on it, and picks the adult's consultation code.
TEST_F(PointCalc, ZeroFactorWarnsOnceAndTheAgeTextStays) {
  Zx_Tab1(30, 5) = 0;
  Visit_AgeText = QStringLiteral("계산불능");
  Line("P1", 26, 0, 1, 0, 100);
  Run("2008-01-15", 0, 1, 3);
  Run("2008-01-16", 0, 1, 3);
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains("ZX30"));
  EXPECT_EQ(Visit_AgeText, QStringLiteral("계산불능"));
  EXPECT_EQ(Rows()[0].left(12), "01|01|AA154|");  // an adult's code, both times
}

// Lines still outstanding stop the run before anything is written: no consultation, no count for
// P1, and the first-visit cell stays empty.
TEST_F(PointCalc, AVisitLeftShortIsNotPriced) {
  Line("P1", 26, 0, 1, 0, 100);
  Visit_LinesLeft = 1;
  Run();
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(HangCnt[25], 0);
  EXPECT_EQ(Cell(SumRow_FirstVisit, SumCol_Cnt), "");
}

}  // namespace
}  // namespace qel
