// Rounding of amounts, rates and counts: one digit decides, half up; and the yyyymmdd date texts.
#include <gtest/gtest.h>

#include "tests/fee/print_qstring.h"

#include "fee/money_round.h"

namespace qel {
namespace {

// The first decimal alone decides: 2.4999 goes to 2, because its 9s are not first rounded up into
// a 5. Negative halves move away from zero, so -2.5 gives -3.
TEST(MoneyRound, WonRoundsHalfUpOnTheFirstDecimalOnly) {
  struct Case {
    int64_t raw;  // ten-thousandths
    int64_t won;
  } cases[] = {{24900, 2},  {25000, 3},  {24999, 2},   {0, 0},      {4999, 0}, {5000, 1},
               {12345678, 1235}, {12344999, 1234}, {-25000, -3}, {-24999, -2}};
  for (const Case& c : cases) EXPECT_EQ(Round_Won(Currency::FromRaw(c.raw)), Currency::FromWon(c.won)) << c.raw;
  // Round_Int applies the same rule to a single-precision value and also returns whole won.
  EXPECT_EQ(Round_Int(2.49f), Currency::FromWon(2));
  EXPECT_EQ(Round_Int(2.5f), Currency::FromWon(3));
  EXPECT_EQ(Round_Int(1234.4999f), Currency::FromWon(1234));
}

// The decimals are cut before the units digit is read: 14.9 becomes 14 and then 10, where rounding
// in two steps would give 20. A carry may run through all digits, as 9995 does to 10000.
TEST(MoneyRound, TensOfWonCutDecimalsThenLookAtTheUnits) {
  struct Case {
    float v;
    int64_t won;
  } cases[] = {{14.9f, 10}, {15, 20}, {1234, 1230}, {1235, 1240}, {1239.99f, 1240}, {4.9999f, 0},
               {5, 10},     {0, 0},   {9995, 10000}, {-15, -20}};
  for (const Case& c : cases) EXPECT_EQ(Round_Won10(c.v), Currency::FromWon(c.won)) << c.v;
}

// 2.3449 stays at 2.34 because its third decimal is 4, whatever follows. The comparison is made in
// double precision, so a result merely widened from a single would fail.
TEST(MoneyRound, TwoDecimalsLookAtTheThirdOnly) {
  struct Case {
    float v;
    double expected;
  } cases[] = {{2.345f, 2.35}, {2.3449f, 2.34}, {2.3451f, 2.35}, {0.005f, 0.01}, {0.0049f, 0}, {7, 7}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Round_Dec2(c.v), c.expected) << c.v;
}

// The position names the digit that decides, and rounding goes to the place left of it: 1 reads
// the units and yields tens, 2 reads the tens and yields hundreds, -3 reads the third decimal and
// yields two. Position 0 returns 0 for any of the values tried.
TEST(MoneyRound, DigitsByPosition) {
  struct Case {
    double v;
    int16_t n;
    double expected;
  } cases[] = {
      {1234.5, 1, 1230},  {1235, 1, 1240},     {2.345, -3, 2.35},   {2.5, -1, 3},       {1234.5, 0, 0},
      {1249.99, 2, 1200}, {1250, 2, 1300},     {1234.45, -2, 1234.5}, {1234.44, -2, 1234.4},
      {2.3449, -3, 2.34}, {0.5, -1, 1},        {0.4999, -1, 0},     {7.12345, -5, 7.1235},
      // more digits than four decimals hold: computed in double precision, still one digit decides
      {2.344999, -3, 2.34}, {2.345001, -3, 2.35}, {1.23456789, -4, 1.235}, {-2.5, -1, -3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Round_Digits(c.v, c.n), c.expected) << c.v << " at " << c.n;
}

// The rule is that of Round_Digits, but the argument is already a single when it arrives, so
// 1234.45 gives 1234.4 here and 1234.5 in the double version.
TEST(MoneyRound, DigitsInSinglePrecision) {
  struct Case {
    float v;
    int16_t n;
    float expected;
  } cases[] = {{1234.5f, 1, 1230}, {1235, 1, 1240},    {2.345f, -3, 2.35f}, {2.5f, -1, 3},  {9.9f, 0, 0},
               {1250, 2, 1300},    {0.4999f, -1, 0},   {2.3449f, -3, 2.34f},
               // 1234.45 has no exact single; the nearest lies below the half
               {1234.45f, -2, 1234.4f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Round_DigitsSng(c.v, c.n), c.expected) << c.v << " at " << c.n;
}

// A valid text is exactly eight digits once outer blanks are trimmed, and must be a real calendar
// day: 29 February passes in 2008, while 31 February, month 13, day 0 and year 0 do not. An
// invalid date turns into an empty text.
TEST(MoneyRound, DateTexts) {
  EXPECT_EQ(Date_ToYmd(QDate(2008, 1, 5)), "20080105");
  EXPECT_EQ(Date_ToYmd(QDate()), "");
  EXPECT_EQ(Ymd_ToDate("20071231"), QDate(2007, 12, 31));
  EXPECT_FALSE(Ymd_ToDate("20070231").isValid());
  EXPECT_FALSE(Ymd_ToDate("").isValid());
  EXPECT_EQ(Ymd_ToDate(" 20080229 "), QDate(2008, 2, 29));
  for (const char* bad : {"2008-3-1", "+2008030", "2008O301", "20081301", "20080100", "00000101", "200803011"})
    EXPECT_FALSE(Ymd_ToDate(bad).isValid()) << bad;
}

}  // namespace
}  // namespace qel
