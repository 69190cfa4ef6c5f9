// Shared test main: a QApplication on the offscreen platform, then every GoogleTest case.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/db/database.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Tests that hold a lock to see a step fail need not wait the workstations' full bound each time;
  // the tests of several workstations set the real one.
  qel::Db_BusyTimeoutMs = 20;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
