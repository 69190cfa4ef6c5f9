// The write-path harness's own bound: a desk whose save never ends, in two desks or in a kill loop, fails
// the test with a message naming the path, and the run ends within the bound instead of hanging.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>

#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace write_race_bound {

class WriteRaceBound : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = root_.Local(QStringLiteral("c:\\qel")); }
  // A path whose second save at desk 1 waits for ever (a lock that is never given back, a dialog nobody answers).
  static Write_Path Hanging() {
    Write_Path p;
    p.name = "hanging path";
    p.stall_ms = 1000;
    p.save = [](Desk_Log& log, int desk, int k) {
      log.Start(k);
      if (k == 2 && desk == 1)
        for (;;) pause();
      log.Ok(QString::number(k), k);
    };
    p.check = [](const QString&, int, int) { return Held::Whole; };
    return p;
  }
  TempRoot root_;
  QString dir_;
};

TEST_F(WriteRaceBound, ADeskThatNeverEndsFailsTheTestNamingThePath) {
  const Write_Path p = Hanging();
  QElapsedTimer clock;
  clock.start();
  bool failed = false;
  EXPECT_NONFATAL_FAILURE(Two_Desks(p, 3, dir_, &failed), "hanging path: desk 1 made no progress within 1000 ms");
  EXPECT_TRUE(failed);
  Kill_Plan plan;
  plan.kills = 1;
  plan.each = 3;
  plan.spread = 100000000;  // the kill would come long after the bound
  failed = false;
  EXPECT_NONFATAL_FAILURE(Kill_Loop(p, plan, dir_, &failed), "hanging path: killed desk 0 made no progress");
  EXPECT_TRUE(failed);
  EXPECT_LT(clock.elapsed(), 20000);
}

}  // namespace write_race_bound
}  // namespace qel::test
