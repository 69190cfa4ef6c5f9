// The claim condition codes: the list's texts and the expansion of picked indexes.
#include <gtest/gtest.h>

#include <utility>

#include "fee/claim_conditions.h"
#include "tests/fee/print_qstring.h"

namespace qel::test {
namespace {

// Condition_List fills the global Cond_Codes. The size is asserted first, since a shorter list
// would put the subscripts below out of range. A letter counts as tens from 10, so C9 stands at 12
// * 10 + 9 = 129.
TEST(ClaimConditions, ListHasEveryEntryInItsForm) {
  Condition_List();
  ASSERT_EQ(Cond_Codes.size(), 139);
  EXPECT_EQ(Cond_Codes[0], QStringLiteral("00.      조건없음"));
  EXPECT_EQ(Cond_Codes[1], QStringLiteral("01.U/    편측"));
  EXPECT_EQ(Cond_Codes[4], QStringLiteral("04.LF1/  왼쪽손가락엄지"));
  EXPECT_EQ(Cond_Codes[42], QStringLiteral("42.T12/  흉추12번"));
  EXPECT_EQ(Cond_Codes[54], QStringLiteral("54.APATH/ 해부병리과"));
  EXPECT_EQ(Cond_Codes[103], QStringLiteral("A3.NEURO/ 신경과"));
  EXPECT_EQ(Cond_Codes[129], QStringLiteral("C9.T28/  폐"));
  EXPECT_EQ(Cond_Codes[138], QStringLiteral("D8.T/    위탁진료"));
  for (int i = 0; i < Cond_Codes.size(); ++i) EXPECT_EQ(Cond_Codes[i].at(2), QLatin1Char('.')) << i;
}

TEST(ClaimConditions, ExpandsPickedCodes) {
  // Codes are read two characters at a time: "01A3" takes entries 1 and 103, and the odd "1" of
  // "011" reads as 1. D9 would be entry 139, one past the end, and empties the whole answer.
  const std::pair<QString, QString> table[] = {
      {"00", ""},          {"0102", "U/B/"},  {"01A3", "U/NEURO/"}, {"A9", "OS/"},     {"D8", "T/"},
      {"D9", ""},          {"0102D9", ""},    {"Q5", "A05/"},       {"R3", "A13/"},    {"Z9", "A99/"},
      {"H101", "U/"},      {"011", "U/U/"},   {"", ""},             {"0100", "U/"},    {"B5C1", "PED/S22/"},
  };
  for (const auto& [in, out] : table) EXPECT_EQ(Condition_Expand(in), out) << in.toStdString();
}

}  // namespace
}  // namespace qel::test
