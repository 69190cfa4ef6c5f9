// The database layer among several workstations: every connection waits a bounded time for
// another's lock, from its very first statement; the settings files overwrite what they delete.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "platform/db/database.h"
#include "platform/win/path_local.h"
#include "tests/support/lock_wait.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

const QString kFile = QStringLiteral("c:\\qel\\db\\w.mdb");

class DatabaseWaitTest : public ::testing::Test {
 public:
  void SetUp() override {
    kept_ = Db_BusyTimeoutMs;
    auto db = Database::Open(kFile, Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE t (k TEXT)"));
  }
  void TearDown() override { Db_BusyTimeoutMs = kept_; }

  // Another workstation holds the file's exclusive lock until the main thread's step waits for it (at
  // most `ms`), or until `release` is set when given; returns once it holds it.
  std::thread Hold(int ms, std::shared_future<void> release = {}) {
    std::promise<void> held;
    auto ready = held.get_future();
    std::thread t([this, ms, release, p = std::move(held)]() mutable {
      auto other = Database::Open(kFile, Database::ReadWrite);
      EXPECT_TRUE(other && other->Exec("BEGIN EXCLUSIVE"));
      p.set_value();
      if (release.valid()) release.wait();
      else test::Wait_LockWaiter(getpid(), QString(), ms);  // the main thread's step waits for the lock
      ++releases_;  // before the release: a step that got through after it sees the count
      other->Rollback();
    });
    ready.wait();
    return t;
  }

  test::TempRoot root_;
  int kept_ = 0;
  std::atomic<int> releases_{0};
};

// An open, a read and a write that meet a writer's lock wait until it is released.
TEST_F(DatabaseWaitTest, StepsWaitForALockReleasedWithinTheBound) {
  Db_BusyTimeoutMs = 30000;  // far past the hold, however busy the machine
  std::thread t = Hold(200);
  QElapsedTimer clock;
  clock.start();
  DbError err;
  auto db = Database::Open(kFile, Database::ReadWrite, &err);  // its first statement meets the lock
  ASSERT_TRUE(db) << err.text.toStdString();
  EXPECT_EQ(releases_, 1);  // it got through only once the lock was given up
  t.join();

  t = Hold(200);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM t", {}, &err).toInt(), 0);
  EXPECT_FALSE(err.Failed()) << err.text.toStdString();
  t.join();

  t = Hold(200);
  EXPECT_TRUE(db->Begin(&err)) << err.text.toStdString();
  EXPECT_TRUE(db->Exec("INSERT INTO t VALUES ('1')", {}, &err));
  EXPECT_TRUE(db->Commit(&err));
  t.join();
}

// A lock held past the bound is the lock error, after the bound and not before. The lock is held
// until the steps have given up: a step that waited for its release would never return.
TEST_F(DatabaseWaitTest, ALockHeldPastTheBoundIsTheLockError) {
  Db_BusyTimeoutMs = 150;
  auto db = Database::Open(kFile, Database::ReadWrite);
  ASSERT_TRUE(db);
  std::promise<void> release;
  std::thread t = Hold(0, release.get_future().share());
  QElapsedTimer clock;
  clock.start();
  DbError err;
  EXPECT_FALSE(db->Begin(&err));
  EXPECT_TRUE(err.IsLock());
  EXPECT_GE(clock.elapsed(), 140);
  err.Clear();
  EXPECT_FALSE(Database::Open(kFile, Database::ReadOnly, &err));
  EXPECT_TRUE(err.IsLock());
  release.set_value();
  t.join();
}

// A workstation killed in the middle of a write leaves its journal: the next reader sees the file
// as it was before that write, not an error.
TEST_F(DatabaseWaitTest, AReaderAfterAKilledWriterSeesTheFileAsItWas) {
  {
    auto db = Database::Open(kFile, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("INSERT INTO t VALUES ('kept')"));
  }
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    auto db = Database::Open(kFile, Database::ReadWrite);
    db->Exec("PRAGMA cache_size = 1");  // pages reach the file before the commit
    db->Begin();
    for (int i = 0; i < 500; ++i) db->Exec("INSERT INTO t VALUES (?)", {QString(400, QChar('x'))});
    kill(getpid(), SIGKILL);
  }
  ASSERT_GT(pid, 0);
  waitpid(pid, nullptr, 0);
  ASSERT_TRUE(QFile::exists(Path_Local(kFile) + "-journal"));
  DbError err;
  auto reader = Database::Open(kFile, Database::ReadOnly, &err);
  ASSERT_TRUE(reader) << err.text.toStdString();
  EXPECT_EQ(reader->Scalar("SELECT group_concat(k) FROM t").toString(), "kept");
  EXPECT_EQ(reader->Scalar("PRAGMA integrity_check").toString(), "ok");
}

// The settings files hold the passwords: what their connections delete is overwritten, so an old
// value is not left readable in the file's free pages.
TEST(DatabaseSecrets, SettingsFilesOverwriteWhatTheyDelete) {
  test::TempRoot root;
  for (const auto& [path, secret] : std::vector<std::pair<QString, bool>>{{"c:\\qel\\setup.mdb", true},
                                                                          {"c:\\qel\\SETUP7.MDB", true},
                                                                          {"c:\\qel\\db\\LIST2024.mdb", false},
                                                                          {"c:\\qel\\db\\setup.ini", false}})
    EXPECT_EQ(Db_HoldsSecrets(Path_Local(path)), secret) << path.toStdString();

  const QByteArray clear = "clear-password-4711";
  {
    auto db = Database::Open("c:\\qel\\setup.mdb", Database::Create);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("PRAGMA secure_delete").toInt(), 1);
    ASSERT_TRUE(db->Exec("CREATE TABLE setup (code INTEGER, Nm TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO setup VALUES (101, ?)", {QString::fromLatin1(clear)}));
    ASSERT_TRUE(db->Exec("UPDATE setup SET Nm = 'a much longer stored form of the password' WHERE code = 101"));
    ASSERT_TRUE(db->Exec("DELETE FROM setup"));
  }
  QFile f(Path_Local("c:\\qel\\setup.mdb"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_FALSE(f.readAll().contains(clear));
}

}  // namespace
}  // namespace qel
