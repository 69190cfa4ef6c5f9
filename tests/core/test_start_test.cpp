// What every test starts from, whatever the test before it left behind.
#include <gtest/gtest.h>

#include "platform/db/database.h"

namespace qel::test {
namespace {

// Two tests of one suite run one after the other in any order: each finds the suite's short lock
// wait and leaves the workstations' long one, as many lock tests do at their end.
class TestStart : public ::testing::TestWithParam<int> {};

TEST_P(TestStart, FindsTheSuitesLockWait) {
  EXPECT_EQ(Db_BusyTimeoutMs, 20);
  Db_BusyTimeoutMs = 5000;
}

INSTANTIATE_TEST_SUITE_P(Twice, TestStart, ::testing::Values(1, 2));

}  // namespace
}  // namespace qel::test
