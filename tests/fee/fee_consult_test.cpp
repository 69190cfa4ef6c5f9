// Consultation fee lines: codes, names and points by visit date, age, surcharge, clinic or
// hospital, department group and consultation kind, with the counters they raise.
#include <gtest/gtest.h>

#include "tests/fee/print_qstring.h"

#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/fee_consult.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

// Every ZX item is in force from 1990 at item × 100 + set × 10 points, so a sum names its items.
void Fill_Rates() {
  Zx_TablesClear();
  // Slot 5 alone is filled, and its start date of 1990 lies before every visit date used here.
  // Item 51 thus holds 5110, 5120, 5130 and 5140 in sets 1 to 4.
  for (int item = 1; item <= Zx_ItemCount; ++item) {
    Zx_TabJk(item, 5) = 19900101;
    Zx_Tab1(item, 5) = static_cast<float>(item * 100 + 10);
    Zx_Tab2(item, 5) = static_cast<float>(item * 100 + 20);
    Zx_Tab3(item, 5) = static_cast<float>(item * 100 + 30);
    Zx_Tab4(item, 5) = static_cast<float>(item * 100 + 40);
  }
}
// Mirrors the formula in Fill_Rates, so the two have to change together. R(51, 2) is 5120 and
// R(58) is 5810; the age add-ons are expected from set 1, hence the default.
float R(int item, int set = 1) { return static_cast<float>(item * 100 + set * 10); }

// Fee_Consult takes much of its input from globals and leaves its counts in globals, so the
// fixture puts them into a known state before a test and empties the settings and rate tables
// afterwards.
class FeeConsult : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Fill_Rates();
    // Mode 3 is the one in which lines reach the grid; in mode 0 the counters still rise but no
    // line appears.
    Calc_Mode = 3;
    Calc_ClaimFilter = false;
    Claim_CatSwitch = {};
    Append_Opts = {};
    Ask_ClaimType = 0;
    Hang_Force1 = Hang_Force2 = false;
    // Whole years stand before the point and months after it, so "5.11" is still under six.
    Visit_AgeText = QStringLiteral("30.00");
    Visit_DefDay.clear();
    Rx_Night.clear();
    Consult_AA222Cnt = 0;
    HangCnt.fill(0);
    HangAmt1.fill(Currency());
    HangAmt2.fill(Currency());
    Setup_Ary(13) = QStringLiteral("04.의원");
  }
  void TearDown() override {
    Setup_Ary.Clear();
    Zx_TablesClear();
    // Forgets which items were already reported with a zero rate; otherwise a report in one test
    // would silence the same item in the next.
    Zx_NeededReset();
    Calc_Mode = 0;
    Visit_AgeText.clear();
  }
  // Call it after SetUp, which puts setting 13 back to a clinic.
  void Hospital() { Setup_Ary(13) = QStringLiteral("03.병원"); }

  // The written rows "항|목|code|name|price" (special rows: "항|목|code|name").
  QStringList Rows() {
    QStringList out;
    Spread& g = *win.SumPriceSpread();
    // Row 1 holds the titles. Reading stops at the first row without a category, so a line written
    // below a gap would not be seen.
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r) {
      QString row = g.RawText(r, SumCol_Hang) + "|" + g.RawText(r, SumCol_Mok) + "|" + g.RawText(r, SumCol_Code) +
                    "|" + RTrim(g.RawText(r, SumCol_Name));
      // Special rows have an empty price cell and give four fields. A zero rate is written as "0",
      // which is not empty, so such a line keeps its fifth field.
      if (!g.RawText(r, SumCol_Price).isEmpty()) row += "|" + g.RawText(r, SumCol_Price);
      out << row;
    }
    return out;
  }
  // Counters sit in the same grid as the fee lines, in other columns. One that was not raised
  // reads as an empty text, not as "0".
  QString Counter(int row, int col) { return win.SumPriceSpread()->RawText(row, col); }
  // The argument order differs from that of Fee_Consult: gb2 comes first, then gb3 and gb1.
  // Run(date, 4, 0, 14) therefore passes gb1 = 14, gb2 = 4 and gb3 = 0.
  void Run(const char* date, int16_t gb2, int16_t gb3 = 0, int16_t gb1 = 0, int16_t dept = 1, float factor = 1) {
    Fee_Consult(win, QString::fromLatin1(date), factor, gb1, gb2, gb3, dept, 0);
  }

  // Lives for one test, so lines from several Run calls gather in it, and equal ones merge, unless
  // the test clears the range.
  FeeModelWindow win{FeeWin_Claim};
  Dialog_Script script_;
};

// The expected price goes through the same rounding as the engine's, so the tests check which
// items were added up and not the rounding rule.
QString Amt(float points) { return Round_Won10(points).ToString(); }

// In the expected codes the third character is 1 for a first and 2 for a return visit, the fourth
// is 0 for old codes or the group plus 3, and the fifth is 4 for a clinic, 5 for a hospital (3 in
// old hospital codes). A suffix holds the age digit and then 1 for night or 5 for holiday:
// AA254750 is a return visit in group 2 at a clinic, aged one or two, on a holiday. Its price is
// 5420 + 6010 = 11430.
TEST_F(FeeConsult, CodeNameAndPointsByDateAgeAndKind) {
  struct Case {
    const char* date;
    bool hospital;
    // A text that is no number is expected to give the same result as "0.00", the youngest band.
    const char* age;
    int16_t gb2;
    // Goes into setting 381. It counts from the day itself: a visit on 2002-06-01 still gets the
    // old code when the date is 20020602.
    const char* groupDate;
    int16_t dept;
    const char* row;  // 항|목|code|name
    float points;
  } cases[] = {
      // From 2003-03-01: group 2 for every department, the add-on by age band.
      {"2008-01-15", false, "30.00", 1, "", 1, "01|01|AA154|초진료", R(51, 2)},
      {"2008-01-15", false, "6.00", 1, "", 1, "01|01|AA154|초진료", R(51, 2)},
      {"2008-01-15", false, "5.11", 1, "", 1, "01|01|AA154600|초진료 3세이상 6세미만", R(51, 2) + R(58)},
      {"2008-01-15", false, "3.00", 1, "", 1, "01|01|AA154600|초진료 3세이상 6세미만", R(51, 2) + R(58)},
      {"2008-01-15", false, "2.11", 1, "", 1, "01|01|AA154700|초진료 1세이상 3세미만", R(51, 2) + R(57)},
      {"2008-01-15", false, "2.00", 1, "", 1, "01|01|AA154700|초진료 1세이상 3세미만", R(51, 2) + R(57)},
      {"2008-01-15", false, "1.00", 4, "", 1, "01|02|AA254700|재진료 1세이상 3세미만", R(53, 2) + R(60)},
      {"2008-01-15", false, "0.11", 4, "", 1, "01|02|AA254100|재진료 1세미만", R(53, 2) + R(59)},
      {"2008-01-15", false, "0.00", 1, "", 1, "01|01|AA154100|초진료 1세미만", R(51, 2) + R(56)},
      {"2008-01-15", false, "계산불능", 1, "", 1, "01|01|AA154100|초진료 1세미만", R(51, 2) + R(56)},
      {"2008-01-15", true, "4.00", 1, "", 1, "01|01|AA155600|초진료 6세미만", R(51, 2) + R(58)},
      {"2008-01-15", true, "0.05", 4, "", 1, "01|02|AA255600|재진료 6세미만", R(53, 2) + R(61)},
      {"2008-01-15", true, "6.00", 4, "", 1, "01|02|AA255|재진료", R(53, 2)},
      {"2008-01-15", false, "30.00", 2, "", 1, "01|01|AA154010|초진료심야", R(52, 2)},
      {"2008-01-15", false, "30.00", 3, "", 1, "01|01|AA154050|초진료공휴", R(52, 2)},
      {"2008-01-15", false, "2.00", 6, "", 1, "01|02|AA254750|재진료공휴 1세이상 3세미만", R(54, 2) + R(60)},
      {"2003-03-01", false, "30.00", 1, "", 9, "01|01|AA154|초진료", R(51, 2)},
      // Before 2003-03-01 without the group date: old codes, set 1, the add-on only for digit 6.
      {"2003-02-28", false, "30.00", 1, "", 9, "01|01|AA104|초진료", R(51)},
      {"2002-06-01", false, "0.10", 1, "", 1, "01|01|AA104600|초진료 6세미만", R(51) + R(58)},
      {"2002-06-01", true, "5.00", 4, "", 1, "01|02|AA203600|재진료 6세미만", R(53) + R(61)},
      {"2002-06-01", false, "30.00", 5, "", 1, "01|02|AA204010|재진료심야", R(54)},
      // Before 1999: three age bands, no add-on (digit is never 6).
      {"1998-12-31", false, "0.06", 1, "", 1, "01|01|AA104100|초진료 1세미만", R(51)},
      {"1998-12-31", false, "2.00", 1, "", 1, "01|01|AA104700|초진료 1세이상 3세미만", R(51)},
      {"1998-12-31", false, "5.00", 4, "", 1, "01|02|AA204800|재진료 3세이상 6세미만", R(53)},
      {"1999-01-01", false, "5.00", 4, "", 1, "01|02|AA204600|재진료 6세미만", R(53) + R(61)},
      // On or after the group date: group codes and set g; hospitals become group 2 from 2002.
      {"2002-06-01", false, "30.00", 1, "20020101", 1, "01|01|AA144|초진료", R(51, 1)},
      {"2002-06-01", false, "30.00", 1, "20020101", 4, "01|01|AA154|초진료", R(51, 2)},
      {"2002-06-01", false, "30.00", 1, "20020101", 16, "01|01|AA164|초진료", R(51, 3)},
      {"2002-06-01", false, "30.00", 1, "20020101", 24, "01|01|AA174|초진료", R(51, 4)},
      {"2001-06-01", false, "30.00", 1, "20010101", 24, "01|01|AA164|초진료", R(51, 3)},
      {"2001-06-01", true, "30.00", 1, "20010101", 1, "01|01|AA145|초진료", R(51, 1)},
      {"2002-01-01", true, "30.00", 1, "20010101", 1, "01|01|AA155|초진료", R(51, 2)},
      {"2002-06-01", false, "4.00", 4, "20020101", 1, "01|02|AA244600|재진료 6세미만", R(53, 1) + R(61)},
      {"2002-06-01", false, "30.00", 1, "20020602", 1, "01|01|AA104|초진료", R(51)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.date << " age " << c.age << " kind " << c.gb2 << " dept " << c.dept);
    // The framework runs SetUp once per test, so the loop repeats it; without that a hospital case
    // would leave its setting to the clinic cases after it.
    SetUp();
    if (c.hospital) Hospital();
    Setup_Ary(381) = QString::fromLatin1(c.groupDate);
    // One age is Korean text, which fromLatin1 would garble.
    Visit_AgeText = QString::fromUtf8(c.age);
    Run(c.date, c.gb2, 0, 0, c.dept);
    EXPECT_EQ(Rows(), QStringList{QString::fromUtf8(c.row) + "|" + Amt(c.points)});
    // SetUp does not touch the grid. Without this the next case would find the earlier line still
    // there and the one-row comparison would fail.
    win.SumPriceSpread()->ClearRange(2, 1, 500, SumPrice_Cols, true);
  }
}

TEST_F(FeeConsult, CountersAndCategoryArrays) {
  Run("2008-01-15", 5, 0, 0, 1, 1.5f);
  // 5420 × 1.5 = 8130: the factor is applied before the rounding.
  const Currency amount = Round_Won10(R(54, 2) * 1.5f);
  EXPECT_EQ(Counter(SumRow_ReturnVisit, SumCol_Cnt), "1");
  EXPECT_EQ(Counter(SumRow_ReturnVisit, SumCol_Amt2), "1");
  EXPECT_EQ(Counter(SumRow_FirstVisit, SumCol_Cnt), "");
  EXPECT_EQ(HangCnt[3], 1);
  // The second amount rises by one won for the visit, whatever the factor; the priced amount goes
  // to HangAmt1.
  EXPECT_EQ(HangAmt2[3], Currency::FromWon(1));
  EXPECT_EQ(HangAmt1[3], amount);
  Run("2008-01-16", 4);
  EXPECT_EQ(Counter(SumRow_ReturnVisit, SumCol_Cnt), "2");
  EXPECT_EQ(HangCnt[3], 2);

  // Outside mode 3 nothing is written, yet everything is counted.
  Calc_Mode = 0;
  // A new window starts with an empty grid of its own, while HangCnt is global and carries on.
  // Index 2 was still 0 because the earlier visits here were return visits.
  FeeModelWindow chart(FeeWin_Chart);
  Fee_Consult(chart, "2008-01-15", 1, 0, 1, 0, 1, 0);
  EXPECT_EQ(chart.SumPriceSpread()->RawText(2, SumCol_Hang), "");
  EXPECT_EQ(chart.SumPriceSpread()->RawText(SumRow_FirstVisit, SumCol_Cnt), "1");
  EXPECT_EQ(HangCnt[2], 1);
}

TEST_F(FeeConsult, ClaimSelectionKeepsTheCounterAndDropsTheLine) {
  Calc_ClaimFilter = true;
  Claim_CatSwitch[0][0] = 1;  // first visits selected, return visits not
  // Kind 7 is a first visit plus a return visit, so one call shows both sides of the selection.
  // The dropped return visit still raises its counter in the grid but leaves the category arrays
  // alone.
  Run("2008-01-15", 7);
  EXPECT_EQ(Rows(), QStringList{"01|01|AA154|초진료|" + Amt(R(51, 2))});
  EXPECT_EQ(Counter(SumRow_ReturnVisit, SumCol_Cnt), "1");
  EXPECT_EQ(HangCnt[3], 0);
  EXPECT_EQ(HangAmt1[3], Currency());
}

TEST_F(FeeConsult, NothingForScreeningAdditionalClaimWithoutConsultationAndUnknownKinds) {
  Run("2008-01-15", 1, 7);
  Ask_ClaimType = 2;
  Append_Opts[1] = 1;
  Run("2008-01-15", 1);
  Ask_ClaimType = 0;
  Run("2008-01-15", 1);  // the option alone, outside an additional claim, does not apply
  Append_Opts[1] = 0;
  // Kinds 0 and 23 lie just outside the range 1 to 22 that these tests cover.
  Run("2008-01-15", 0);
  Run("2008-01-15", 23);
  EXPECT_EQ(Rows().size(), 1);
  // The row count alone would miss a second priced visit, as equal lines merge into one row; the
  // counter would then read "2".
  EXPECT_EQ(Counter(SumRow_FirstVisit, SumCol_Cnt), "1");
}

TEST_F(FeeConsult, HomelessPatientPricedAsAnAdultAndTheAgeTextKept) {
  Visit_AgeText = QStringLiteral("계산불능");
  Run("2008-01-15", 1, 3);
  Run("2008-01-16", 1, 3);
  // The two dates share one row because code and price are equal.
  EXPECT_EQ(Rows(), QStringList{"01|01|AA154|초진료|" + Amt(R(51, 2))});
  EXPECT_EQ(Visit_AgeText, QStringLiteral("계산불능"));
  Visit_AgeText = QStringLiteral("2.00");
  // An ordinary return visit at age 2.00 would be AA254700 with 6010 points added; here it stays
  // at 5320.
  Run("2008-01-17", 4, 3);
  EXPECT_EQ(Rows().last(), "01|02|AA254|재진료|" + Amt(R(53, 2)));
  EXPECT_EQ(Visit_AgeText, QStringLiteral("2.00"));
}

TEST_F(FeeConsult, NightLineWithDayNoteMemoAndNightDetail) {
  Hospital();
  Setup_Ary(485) = QStringLiteral("YES");
  Visit_AgeText = QStringLiteral("4.00");
  Visit_DefDay = QStringLiteral("  심야진료 23:40 내원  ");
  Rx_Night = QStringLiteral("2340");
  Run("2008-01-15", 5);
  // The price is 5420 + 6110 = 11530, and the suffix 610 joins the age digit 6 to the night digit
  // 1. The note is trimmed and comes before the line, the night detail after it.
  EXPECT_EQ(Rows(), (QStringList{QStringLiteral("MO|01||심야진료 23:40 내원"),
                                 "01|02|AA255610|재진료심야 6세미만|" + Amt(R(54, 2) + R(61)),
                                 QStringLiteral("TJ|01|AA255610|2340")}));
  // A holiday line has the note but no night detail; a short note is not written.
  Visit_DefDay = QStringLiteral("짧은메모");
  Run("2008-01-16", 6);
  // Three rows from the night visit plus one. Rx_Night is still set, so it is the kind of visit
  // that keeps the detail row away.
  EXPECT_EQ(Rows().size(), 4);
  EXPECT_EQ(Rows().last(), "01|02|AA255650|재진료공휴 6세미만|" + Amt(R(54, 2) + R(61)));
}

TEST_F(FeeConsult, TwoDepartmentDaysInTheChart) {
  Setup_Ary(485) = QStringLiteral("YES");
  FeeModelWindow chart(FeeWin_Chart);
  Spread& dx = *chart.ChtSp(2);
  dx.SetMaxRows(12);
  dx.SetMaxCols(9);
  dx.SetText(1, 6, "01");
  // "01.내과" is the same department as "01" in the row above. The second visit must therefore pass
  // over it and take "05".
  dx.SetText(2, 6, "01.내과");
  dx.SetText(3, 6, "05");
  chart.SetChtMask(1, "2008-01-15");
  Fee_Consult(chart, "2008-01-15", 1, 0, 7, 0, 1, 0);
  Spread& g = *chart.SumPriceSpread();
  QStringList rows;
  // Rows() reads the claim window, so the chart's four rows are gathered here.
  for (int r = 2; r <= 5; ++r)
    rows << g.RawText(r, SumCol_Hang) + "|" + g.RawText(r, SumCol_Mok) + "|" + g.RawText(r, SumCol_Code) + "|" +
                RTrim(g.RawText(r, SumCol_Name));
  EXPECT_EQ(rows, (QStringList{"01|01|AA154|초진료", "TJ|02|AA154|01/2008-01-15", "01|02|AA254|재진료",
                               "TJ|03|AA254|05/2008-01-15"}));

  // Another window writes "00/" and the date; without setting 485 no detail rows at all.
  Run("2008-01-15", 8);
  // Rx_Night is empty in this test, yet the night visit still gets its TJ 01 row, with an empty
  // text.
  EXPECT_EQ(Rows(), (QStringList{"01|01|AA154|초진료|" + Amt(R(51, 2)), "TJ|02|AA154|00/20080115",
                                 "01|02|AA254010|재진료심야|" + Amt(R(54, 2)), "TJ|01|AA254010|",
                                 "TJ|03|AA254010|00/20080115"}));
  Setup_Ary(485).clear();
  win.SumPriceSpread()->ClearRange(2, 1, 500, SumPrice_Cols, true);
  Run("2008-01-15", 9);
  EXPECT_EQ(Rows(), QStringList{"01|02|AA254|재진료|" + Amt(R(53, 2))});
  EXPECT_EQ(win.SumPriceSpread()->RawText(2, SumCol_Count), "2");  // the two return visits in one row
}

// Kinds 17 and 18 are left out here, as they depend on the group date and have a test of their
// own.
TEST_F(FeeConsult, SequencesOfTheConsultationKinds) {
  struct Case {
    int16_t gb2;
    const char* codes;
  } cases[] = {
      {7, "AA154 TJ02 AA254 TJ03"},        {8, "AA154 TJ02 AA254010 TJ03"},
      {9, "AA254 TJ02"},                   {10, "AA254 TJ02 AA254010 TJ03"},
      {11, "AA154010 TJ02 AA254010 TJ03"}, {12, "AA254010 TJ02"},
      {13, "AA154050 TJ02 AA254050 TJ03"}, {14, "AA254050 TJ02"},
      {15, "AA154"},                       {16, "AA254"},
      {19, "AA154 TJ02"},                  {20, "AA154 TJ02 AA154010 TJ03"},
      {21, "AA154010 TJ02"},               {22, "AA154050 TJ02"},
  };
  Setup_Ary(485) = QStringLiteral("YES");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gb2);
    win.SumPriceSpread()->ClearRange(2, 1, 500, SumPrice_Cols, true);
    Run("2008-01-15", c.gb2);
    QStringList codes;
    for (const QString& row : Rows()) {
      const QStringList f = row.split('|');
      // TJ 01 is the night detail, which the night kinds bring along; it is blanked here and
      // removed below, so that the lists show just the visits and their department rows.
      codes << (f[0] == "TJ" && f[1] != "01" ? "TJ" + f[1] : f[0] == "TJ" ? QString() : f[2]);
    }
    codes.removeAll(QString());
    EXPECT_EQ(codes.join(' '), QString::fromLatin1(c.codes));
  }
}

TEST_F(FeeConsult, FamilyAndTreatmentOnlyVisits) {
  struct Case {
    int16_t gb2;
    const char* groupDate;
    bool hospital;
    const char* row;
    float points;
    // Serves both as the counter's grid row and as the index into HangCnt and HangAmt1: 2 for
    // first visits, 3 for return visits.
    int counterRow;
    float aa222;
  } cases[] = {
      {17, "20020101", false, "01|02|AA254090|재진료 가족내원", R(24, 2), 3, 0},
      {17, "", false, "01|01|AA224|재진료", R(51, 2), 2, 0},
      {17, "", true, "01|01|AA223|재진료", R(51, 2), 2, 0},
      {18, "20020101", false, "01|02|AA222|재진료 진찰없음", R(23, 2), 3, 1},
      {18, "", false, "01|02|AA224|재진료", R(53, 2), 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gb2 << " " << c.groupDate);
    SetUp();
    if (c.hospital) Hospital();
    Setup_Ary(381) = QString::fromLatin1(c.groupDate);
    // Takes the counters away with the lines, so a count of "1" holds for every case even where
    // two cases share a row.
    win.SumPriceSpread()->ClearRange(2, 1, 500, SumPrice_Cols, true);
    Run("2008-01-15", c.gb2);
    EXPECT_EQ(Rows(), QStringList{QString::fromUtf8(c.row) + "|" + Amt(c.points)});
    EXPECT_EQ(Counter(c.counterRow, SumCol_Cnt), "1");
    EXPECT_EQ(HangCnt[c.counterRow], 1);
    EXPECT_EQ(HangAmt1[c.counterRow], Round_Won10(c.points));
    EXPECT_EQ(Consult_AA222Cnt, c.aa222);
  }
  // Industrial-accident classes put a return visit under 항 02 unless a class is forced.
  win.SumPriceSpread()->ClearRange(2, 1, 500, SumPrice_Cols, true);
  Run("2008-01-15", 4, 0, 14);
  EXPECT_EQ(Rows().last().left(6), "02|01|");
  Hang_Force1 = true;
  Run("2008-01-16", 4, 0, 15);
  EXPECT_EQ(Rows().last().left(6), "01|02|");
}

TEST_F(FeeConsult, ZeroRateIsReportedOncePerItem) {
  // Set 2 is zeroed because a 2008 visit is priced from it; the other sets of item 51 keep their
  // rates.
  Zx_Tab2(51, 5) = 0;
  Run("2008-01-15", 1);
  Run("2008-01-16", 1);
  // Stops the test here if no message came, since the next lines read the first one.
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains("ZX51"));
  EXPECT_TRUE(script_.Messages()[0].contains(QStringLiteral("2번 단가")));
  // A missing rate does not suppress the line: both visits are written, merged into one row priced
  // 0.
  EXPECT_EQ(Rows(), QStringList{QStringLiteral("01|01|AA154|초진료|0")});
  Zx_NeededReset();
  Run("2008-01-17", 1);
  EXPECT_EQ(script_.Messages().size(), 2);
}

}  // namespace
}  // namespace qel
