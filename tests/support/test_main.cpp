// Shared test main: a QApplication on the offscreen platform, then every GoogleTest case.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/db/database.h"

namespace {

// Tests that hold a lock to see a step fail need not wait the workstations' full bound each time;
// the tests of several workstations set the real one.
constexpr int kTestBusyMs = 20;

// Every test starts with the suite's lock wait, whatever the test before it left: a test that put
// the workstations' 5 seconds back at its end made each later held-file test wait 21 times as long.
class Start_Fresh : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { qel::Db_BusyTimeoutMs = kTestBusyMs; }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qel::Db_BusyTimeoutMs = kTestBusyMs;
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Start_Fresh);
  return RUN_ALL_TESTS();
}
