// What a failed start takes away: only what it made, and the handle file only when it held the lock
// (a second copy's end leaves the running copy's handle file).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/app_build.h"
#include "core/start_undo.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace start_undo_test {

const QString kHwnd = QStringLiteral("c:\\qel\\hwndper.ini");

class StartUndoTest : public ::testing::Test {
 protected:
  void SetUp() override { App_EndHook = [] {}; }
  void TearDown() override {
    Start_Done();
    App_EndHook = nullptr;
    App_EndCode = 0;
  }
};

TEST_F(StartUndoTest, FailedStartRemovesWhatItMadeAndKeepsWhatWasThere) {
  struct Case {
    const char* what;
    bool folderBefore;  // c:\qel\db\ini existed before the start
    bool owned;         // the start held the lock
    int code;           // the end's exit code
    bool done;          // the start had gone through
    bool hwndAfter, folderAfter, registryAfter, released;
  };
  const Case cases[] = {
      {"fresh install, failed", false, true, 1, false, false, false, false, true},
      {"folders there, failed", true, true, 1, false, false, true, false, true},
      {"second copy", true, false, 1, false, true, true, false, false},
      {"ended by the user", false, true, 0, false, true, true, true, false},
      {"ended after the start", false, true, 1, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    test::TempRoot root;
    ASSERT_TRUE(QDir(root.Root() + "/c").removeRecursively());  // a fresh install has no folder
    const QString ini = root.Root() + "/c/qel/db/ini";
    if (c.folderBefore) {
      ASSERT_TRUE(QDir().mkpath(ini));
      root.WriteFile(kHwnd, "77\r\n");  // the running copy's
    }
    Start_Note();
    QDir().mkpath(ini);
    root.WriteFile(kHwnd, "42\r\n");
    root.WriteFile(QStringLiteral("c:\\qel\\db\\ini\\Qel_Person.lock"), "1");
    QFile reg(root.Root() + "/registry.ini");
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
    reg.close();
    bool released = false;
    if (c.owned)
      Start_Own(kHwnd, [&] {
        released = true;
        QFile::remove(root.Local(QStringLiteral("c:\\qel\\db\\ini\\Qel_Person.lock")));
      });
    if (c.done) Start_Done();
    App_End(c.code);
    EXPECT_EQ(QFile::exists(root.Local(kHwnd)), c.hwndAfter) << c.what;
    EXPECT_EQ(QDir(ini).exists(), c.folderAfter) << c.what;
    EXPECT_EQ(QDir(root.Root() + "/c").exists(), c.folderAfter) << c.what;
    EXPECT_EQ(QFile::exists(root.Root() + "/registry.ini"), c.registryAfter) << c.what;
    EXPECT_EQ(released, c.released) << c.what;
    Start_Done();
  }
}

}  // namespace start_undo_test
}  // namespace qel
