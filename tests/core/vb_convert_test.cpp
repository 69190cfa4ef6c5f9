// The numeric conversions and the currency type the money arithmetic rests on.
#include <gtest/gtest.h>

#include <cmath>

#include "core/currency.h"
#include "core/vb_convert.h"

namespace qel {
namespace {

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; only exact halves do this, as
// 2.5001 gives 3.
TEST(VbConvert, IntegerConversionsRoundHalvesToEven) {
  struct Case {
    double v;
    int expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {1.5, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(CInt(c.v), c.expected) << c.v;
    EXPECT_EQ(CLng(c.v), c.expected) << c.v;
  }
  bool overflow = false;
  // A value out of range gives the type's upper limit and sets the flag: 16 bits for CInt, 32 for
  // CLng.
  EXPECT_EQ(CInt(40000, &overflow), 32767);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(CLng(3e9, &overflow), 2147483647);
  EXPECT_TRUE(overflow);
  // Fix cuts towards zero, Int goes down to the next lower whole number.
  EXPECT_EQ(Fix(-2.7), -2);
  EXPECT_EQ(Int(-2.7), -3);
  // The double nearest to 2.675 lies slightly below it, yet counts as a half and goes to the even
  // digit 8.
  EXPECT_DOUBLE_EQ(Vb_Round(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(Vb_Round(2.665, 2), 2.66);
  // Halves go away from zero here, unlike CInt.
  EXPECT_DOUBLE_EQ(Round_HalfUp(2.5), 3);
  EXPECT_DOUBLE_EQ(Round_HalfUp(-2.5), -3);
}

// Blanks between digits are skipped, while a comma ends the number.
TEST(VbConvert, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {{"12,300", 12},   {"  1 2 3", 123}, {"", 0},      {"abc", 0},     {"-3.5x", -3.5},
               {"1e3", 1000},    {"&H1F", 31},     {"&O17", 15}, {"01.내과", 1}, {"3.14.15", 3.14},
               {"+7", 7},        {".5", 0.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
  // Plain decimals, read without the general path, give the very double the text's conversion does.
  for (const char* t : {"0", "-0", "7", "12300", "0.1", "0.3", "-12.5", "123456789012345", "1234567.123456",
                        "0.000000000000001", "99999.99", "5.", "+2.25", "0000012"}) {
    const QString s = QString::fromLatin1(t);
    // Compared exactly, since EXPECT_DOUBLE_EQ would let the last bits differ.
    EXPECT_EQ(Val(s), s.toDouble()) << t;
    // -0 equals 0 in a comparison, so the sign needs its own check.
    EXPECT_EQ(std::signbit(Val(s)), std::signbit(s.toDouble())) << t;
  }
  EXPECT_EQ(Val(QStringLiteral("1234567890123456789")), 1234567890123456789.0);  // beyond exact digits
  EXPECT_EQ(Val(QStringLiteral("-")), 0);
  EXPECT_EQ(Val(QStringLiteral(".")), 0);
  // Commas are accepted here, though Val stops at them.
  EXPECT_TRUE(Is_Numeric(" 12,300 "));
  EXPECT_FALSE(Is_Numeric("12a"));
  EXPECT_FALSE(Is_Numeric(""));
}

TEST(Currency, ExactArithmeticAndConversions) {
  EXPECT_EQ(Currency::FromDouble(0.1) + Currency::FromDouble(0.2), Currency::FromDouble(0.3));
  // Raw counts ten-thousandths, so 10000 is 1.0000 and 10002 is 1.0002.
  EXPECT_EQ(Currency::FromDouble(1.00005).Raw(), 10000);  // half to even at four decimals
  EXPECT_EQ(Currency::FromDouble(1.00015).Raw(), 10002);
  EXPECT_EQ((Currency::FromWon(12345) * Currency::FromDouble(0.3)).ToString(), "3703.5");
  EXPECT_EQ(Currency::FromWon(100) * int64_t(3), Currency::FromWon(300));
  EXPECT_EQ(Currency::FromDouble(-12.5).WholeWon(), -12);
  EXPECT_EQ(Currency::FromWon(7).ToString(), "7");
  EXPECT_LT(Currency::FromWon(1), Currency::FromWon(2));
  // large claim totals stay exact
  EXPECT_EQ((Currency::FromWon(900000000000LL) + Currency::FromWon(1)).WholeWon(), 900000000001LL);
}

}  // namespace
}  // namespace qel
