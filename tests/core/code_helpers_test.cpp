// Visit groups, payment kinds, code names, disease-code normalisation and claim-file fields.
#include <gtest/gtest.h>

#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Checks lookup and formatting helpers against tables of inputs and expected results, then
// Dis_CodeNorm without and with a disease database. Several helpers read globals besides their
// arguments: App_Build changes the visit grouping, Setup_Ary(132) and Setup_Ary(286) steer
// Dis_CodeNorm, and Db_Dis names its database without the .mdb ending. A value left in one of them
// reaches the tests that run later.
TEST(CodeHelpers, VisitGroupTable) {
  const struct {
    int gb1, gb3, gb6;
    const char* sw;
  } cases[] = {
      {0, 0, 0, "01"},  {5, 0, 0, "01"},  {14, 0, 0, "01"}, {16, 0, 0, "01"}, {6, 0, 0, "02"},
      {12, 0, 0, "02"}, {15, 0, 0, "02"}, {17, 0, 0, "02"}, {18, 0, 0, "03"}, {-1, 0, 0, "03"},
      {1, 5, 0, "02"},  {1, 20, 0, "02"}, {1, 21, 0, "02"}, {1, 25, 0, "02"}, {1, 19, 0, "01"},
      {3, 20, 2, "03"}, {1, 0, 3, "03"},  {1, 0, 1, "01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Visit_SwCode(c.gb1, c.gb3, c.gb6), QString(c.sw)) << c.gb1 << " " << c.gb3 << " " << c.gb6;
  App_Build = AppBuild::Qel_Ask_200803;
  EXPECT_EQ(Visit_SwCode(1, 0, 3), QStringLiteral("01"));
  App_Build = AppBuild::Qel;
}

TEST(CodeHelpers, PaymentKindTable) {
  const struct {
    int br1, br4;
    int32_t p1, p2;
    int kind;
  } cases[] = {
      {0, 1, 0, 0, 1},    {0, 4, 0, 0, 4},       {0, 5, 0, 0, 7},    {0, 6, 1000, 0, 8}, {3, 6, 0, 500, 8},
      {0, 7, 0, 0, 9},    {1, 0, 1000, 0, 0},    {2, 0, 1000, 0, 3}, {2, 0, 0, 500, 1},  {2, 0, 1000, 500, 1},
      {2, 0, 0, 0, 0},    {2, 0, -10, 500, 0},   {2, 0, 1000, -1, 0}, {2, 8, 1000, 0, 3},
  };
  // With br1 2 and br4 0 the amounts decide: 1000 and 0 give 3, 0 and 500 give 1, both positive
  // give 1, and a negative one gives 0. In these rows a br4 of 1, 4, 5, 6 or 7 settles the kind
  // whatever the amounts, while 8 leaves it to them.
  for (const auto& c : cases)
    EXPECT_EQ(Medi_PayKind(c.br1, c.br4, c.p1, c.p2), c.kind) << c.br1 << " " << c.br4 << " " << c.p1 << " " << c.p2;

  for (int code : {11, 21, 31}) EXPECT_EQ(Sw_Group(code), 3);
  for (int code : {19, 29, 39}) EXPECT_EQ(Sw_Group(code), 4);
  // 1 and 41 show that the last digit alone is not enough: the tens digit has to be 1, 2 or 3 as
  // well.
  for (int code : {0, 1, 12, 41, 99}) EXPECT_EQ(Sw_Group(code), 9);
}

TEST(CodeHelpers, CodesToNames) {
  Spread grid(10, 3);
  grid.SetText(1, 1, "A1");
  grid.SetText(1, 3, " 첫째 ");
  grid.SetText(2, 1, "b2");
  grid.SetText(2, 3, "둘째");
  // row 3 blank: the scan ends there
  grid.SetText(4, 1, "C3");
  grid.SetText(4, 3, "넷째");
  // C3 stands in row 4, behind the blank row, so it comes back as itself, as the unknown X does.
  // Case is ignored on both sides: a1 finds A1 and B2 finds b2.
  EXPECT_EQ(Codes_ToNames(grid, "  a1   B2 C3  X "), QStringLiteral("첫째 둘째 C3 X"));
  EXPECT_EQ(grid.Row(), 3);  // left where the last scan ended
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(Codes_ToNames(grid, "   "), QString());
}

TEST(CodeHelpers, DiseaseCodeWithoutTheDatabase) {
  test::TempRoot root;
  // With 01 here and NO in 286 the code is only trimmed, raised to capitals and freed of its
  // signs, so the missing database does not matter until 132 becomes 02.
  Setup_Ary(132) = "01.표준";
  Setup_Ary(286) = "NO";
  Db_Dis = "c:\\qel\\db\\nothere";
  EXPECT_EQ(Dis_CodeNorm(" j00+ "), QStringLiteral("J00"));
  EXPECT_EQ(Dis_CodeNorm("*+-/ "), QString());
  Setup_Ary(132) = "02";
  EXPECT_EQ(Dis_CodeNorm("j00"), QString());  // the database is needed and missing
}

TEST(CodeHelpers, DiseaseCodeThroughTheDatabase) {
  test::TempRoot root;
  Db_Dis = "c:\\qel\\db\\dis";
  {
    auto db = Database::Open(Db_Dis + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    // COLLATE RTRIM ignores trailing blanks when comparing, so J00 finds the padded row.
    ASSERT_TRUE(db->ExecScript("CREATE TABLE dis (code TEXT COLLATE RTRIM, nmk TEXT, mycode TEXT COLLATE RTRIM);"
                               "INSERT INTO dis VALUES ('J00       ', '감기', 'MY1  ');"
                               "INSERT INTO dis VALUES ('K29.7', '위염', 'my2');"));
  }
  Setup_Ary(132) = "02";
  Setup_Ary(286) = "NO";
  EXPECT_EQ(Dis_CodeNorm("j00*"), QStringLiteral("J00"));
  EXPECT_EQ(Dis_CodeNorm("my1"), QStringLiteral("J00"));  // found on the clinic's own code
  EXPECT_EQ(Dis_CodeNorm("z99"), QStringLiteral("Z99"));  // not found: the code itself
  Setup_Ary(132) = "01";
  Setup_Ary(286) = "YES";
  // These settings turn the answer round: J00 now gives the clinic's own code, without its
  // padding.
  EXPECT_EQ(Dis_CodeNorm("J00"), QStringLiteral("MY1"));
  EXPECT_EQ(Dis_CodeNorm("k29.7"), QStringLiteral("MY2"));
  // A code that would change the statement is only ever a bound value.
  EXPECT_EQ(Dis_CodeNorm("x' OR '1'='1"), QStringLiteral("X' OR '1'='1"));
  Setup_Ary(132).clear();
  Setup_Ary(286).clear();
}

TEST(CodeHelpers, ClaimFieldTable) {
  const struct {
    const char* type;
    const char* length;
    const char* value;
    const char* field;
  } cases[] = {
      {"9", "9", "12345", "000012345"},
      {"9", "5.2", "123.4", "0012340"},
      {"9", "3", "1234", "234"},
      {"9", "3.2", "7.456", "00745"},
      {"9", "2.1", "5", "050"},
      {"9", "4", "", "0000"},
      {"X", "5", "ab", "ab   "},
      {"X", "5", "가나다", "가나 "},  // the third syllable would cross the end
      {"X", "2", "abcdef", "ab"},
      {"Y", "3", "12", "12000"},
      {"Z", "4", "value", "    "},
      {"", "4", "value", ""},
      {"Q", "4", "value", ""},
  };
  // Length 5.2 means five digits before the point and two after it, with the point left out: 123.4
  // becomes 00123 and 40. Surplus digits are cut, not rounded: 7.456 at 3.2 gives 00745, and 1234
  // at 3 keeps 234.
  for (const auto& c : cases)
    EXPECT_EQ(EdiField_Format(c.type, c.length, c.value), QString(c.field)) << c.type << " " << c.length << " " << c.value;
}

}  // namespace
}  // namespace qel
