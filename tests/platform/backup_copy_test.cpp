// A database copied over a file that other processes use: a writer saving into it at the same time,
// and two copies into one file at once. Real processes on one folder; every wait is on progress.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <csignal>
#include <ctime>
#include <functional>

#include "platform/db/database.h"
#include "programs/startup_report.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

const QString kSrc = QStringLiteral("c:\\qel\\db\\src.mdb");
const QString kDst = QStringLiteral("c:\\qel\\db\\dst.mdb");

qint64 Now_Ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void Make_Db(const QString& path, const QString& marker) {
  auto db = Database::Open(path, Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->Exec("CREATE TABLE saves (seq INTEGER, part INTEGER)"));
  ASSERT_TRUE(db->Exec("CREATE TABLE marker (m TEXT)"));
  ASSERT_TRUE(db->Exec("INSERT INTO marker VALUES (?)", {marker}));
}

// Whole and the source's: a copy never leaves a mixture or a broken file behind.
bool Whole_Copy(const QString& path) {
  auto db = Database::Open(path, Database::ReadOnly);
  return db && db->Scalar("PRAGMA integrity_check").toString() == "ok" &&
         db->Scalar("SELECT m FROM marker").toString() == "src";
}

// Lines of a log another process appends to, as far as written.
QList<QByteArray> Log_Lines(const QString& local) {
  QFile f(local);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lines = f.readAll().split('\n');
  if (!lines.isEmpty() && !lines.last().endsWith('\n')) lines.removeLast();  // a line still being written
  return lines;
}

// Polls until ready() or the child has ended; false when it ended first.
template <class F>
bool Wait_Progress(pid_t child, F ready) {
  for (;;) {
    if (ready()) return true;
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    usleep(200);
  }
}

class BackupCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Db_BusyTimeoutMs = 5000;  // the real wait: writer and copies meet each other's locks
  }
  void TearDown() override { Db_BusyTimeoutMs = 20; }
  test::TempRoot root_;
};

// One save of the writer: ten rows in one transaction; the time is taken while its write lock is
// held, just before the commit, and logged ("seq time") once the save was acknowledged. A failed save
// is logged "F seq" and the writer opens the file again, as a workstation's next save would.
// Two child processes let go together by the go file, each running body(p) (p 0 and 1), whose result
// is its count of failures and its exit code; their sum in *failed.
void Together_Run(const QString& goLocal, int* failed, const std::function<int(int)>& body) {
  std::vector<pid_t> pids;
  fflush(nullptr);
  for (int p = 0; p < 2; ++p) {
    const pid_t pid = fork();
    if (pid == 0) {
      while (!QFile::exists(goLocal)) usleep(100);  // both start together
      _exit(std::min(body(p), 100));
    }
    pids.push_back(pid);
  }
  QFile(goLocal).open(QIODevice::WriteOnly);
  for (pid_t pid : pids) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    *failed += WEXITSTATUS(status);
  }
}

void Writer_Run(const QString& logLocal, const QString& stopLocal) {
  QFile log(logLocal);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) _exit(2);
  std::unique_ptr<Database> db;
  for (int seq = 0; !QFile::exists(stopLocal); ++seq) {
    if (!db) db = Database::Open(kDst, Database::ReadWrite);
    bool ok = db && db->Begin();
    for (int part = 0; ok && part < 10; ++part) ok = db->Exec("INSERT INTO saves VALUES (?, ?)", {seq, part});
    const qint64 t = Now_Ns();
    ok = ok && db->Commit();
    if (ok) {
      log.write(QByteArray::number(seq) + ' ' + QByteArray::number(t) + '\n');
    } else {
      if (db) db->Rollback();
      db.reset();
      log.write("F " + QByteArray::number(seq) + '\n');
    }
    log.flush();
    // a workstation's next save follows its user's work: a moment in which others take the lock
    usleep(useconds_t(500 + (seq * 7919) % 2500));
  }
  _exit(0);
}

// A writer saves into the file again and again while it is copied over again and again. Each save
// whose write lock was taken after a copy had finished is found in the file; the file is always
// whole and the source's.
TEST_F(BackupCopyTest, ASaveDuringACopyOverLandsBeforeOrAfterItNeverInNothing) {
  constexpr int kCopies = 50;
  Make_Db(kSrc, "src");
  Make_Db(kDst, "dst");
  const QString logLocal = root_.Local("c:\\qel\\writer.log"), stopLocal = root_.Local("c:\\qel\\stop");
  fflush(nullptr);
  const pid_t writer = fork();
  if (writer == 0) Writer_Run(logLocal, stopLocal);

  int lostSaves = 0, copiesLosing = 0, halfWritten = 0, failedCopies = 0;
  qsizetype seen = 0;
  for (int c = 0; c < kCopies; ++c) {
    // the writer is in its stride: a few saves since the last look
    ASSERT_TRUE(Wait_Progress(writer, [&] { return Log_Lines(logLocal).size() >= seen + 3; }));
    DbError err;
    const bool copied = Db_BackupCopy(kSrc, kDst, &err);
    const qint64 done = Now_Ns();
    if (!copied) {
      ++failedCopies;
      ADD_FAILURE() << err.text.toStdString();
      continue;
    }
    // wait for three saves begun after the copy, then look before the next copy
    QList<QByteArray> lines;
    auto afterCopy = [&] {
      lines = Log_Lines(logLocal);
      int n = 0;
      for (const QByteArray& l : lines)
        if (!l.startsWith('F') && l.split(' ').value(1).toLongLong() > done) ++n;
      return n >= 3;
    };
    ASSERT_TRUE(Wait_Progress(writer, afterCopy));
    seen = lines.size();
    if (!Whole_Copy(kDst)) {
      ++halfWritten;
      continue;
    }
    QSet<qlonglong> present;
    {
      auto db = Database::Open(kDst, Database::ReadOnly);
      Query q(*db, "SELECT seq FROM saves GROUP BY seq HAVING count(*) = 10");
      while (q.Next()) present.insert(q.Value(0).toLongLong());
    }
    int lost = 0;
    for (const QByteArray& l : lines) {
      const QList<QByteArray> f = l.split(' ');
      if (l.startsWith('F') || f.value(1).toLongLong() <= done) continue;
      // acknowledged (logged) before the file was read, begun after the copy: it must be there
      if (!present.contains(f.value(0).toLongLong())) ++lost;
    }
    lostSaves += lost;
    if (lost > 0) ++copiesLosing;
  }
  QFile(stopLocal).open(QIODevice::WriteOnly);
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  int failedSaves = 0;
  for (const QByteArray& l : Log_Lines(logLocal))
    if (l.startsWith('F')) ++failedSaves;
  std::printf("copies %d, failed copies %d, copies losing a save %d, saves lost %d, failed saves %d, half-written %d\n",
              kCopies, failedCopies, copiesLosing, lostSaves, failedSaves, halfWritten);
  EXPECT_EQ(lostSaves, 0);
  EXPECT_EQ(halfWritten, 0);
  EXPECT_EQ(failedCopies, 0);
  EXPECT_EQ(failedSaves, 0) << "a save met no lock past the wait";
}

// Two processes copy into the same files at once, the file in place and new files alike: no copy
// fails the other, and every file is one whole copy.
TEST_F(BackupCopyTest, TwoCopiesIntoOneFileAtOnceBothSucceed) {
  constexpr int kRounds = 40;
  Make_Db(kSrc, "src");
  Make_Db(kDst, "dst");
  const QString goLocal = root_.Local("c:\\qel\\go");
  auto target = [](int i) { return QStringLiteral("c:\\qel\\db\\new\\copy%1.mdb").arg(i); };
  int failed = 0;
  ASSERT_NO_FATAL_FAILURE(Together_Run(goLocal, &failed, [&](int) {
    int own = 0;
    for (int i = 0; i < kRounds; ++i) {
      DbError err;
      if (!Db_BackupCopy(kSrc, kDst, &err)) ++own, fprintf(stderr, "in place: %s\n", qPrintable(err.text));
      if (!Db_BackupCopy(kSrc, target(i), &err)) ++own, fprintf(stderr, "new file: %s\n", qPrintable(err.text));
    }
    return own;
  }));
  int halfWritten = Whole_Copy(kDst) ? 0 : 1;
  for (int i = 0; i < kRounds; ++i)
    if (!Whole_Copy(target(i))) ++halfWritten;
  int leftOver = 0;
  for (const QFileInfo& f : QFileInfo(root_.Local(target(0))).dir().entryInfoList(QDir::Files))
    if (!f.fileName().endsWith(".mdb")) ++leftOver;
  std::printf("copies %d, failed %d, half-written %d, side files left %d\n", 2 * 2 * kRounds, failed, halfWritten, leftOver);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(halfWritten, 0);
  EXPECT_EQ(leftOver, 0);
}

// Two processes copy at once over files that are no database, and each saves into its copy at once:
// the name one copy has taken is never replaced by the other's file, so no save goes to a file that is
// gone from the folder.
TEST_F(BackupCopyTest, TwoCopiesOverANonDatabaseKeepBothSaves) {
  constexpr int kRounds = 60;
  Make_Db(kSrc, "src");
  const QString goLocal = root_.Local("c:\\qel\\go");
  auto target = [](int i) { return QStringLiteral("c:\\qel\\db\\junk\\copy%1.mdb").arg(i); };
  for (int i = 0; i < kRounds; ++i) root_.WriteFile(target(i), "not a database at all, long enough to be read as one");
  int failed = 0;
  ASSERT_NO_FATAL_FAILURE(Together_Run(goLocal, &failed, [&](int p) {
    int own = 0;
    std::vector<ino_t> made(kRounds, 0);
    for (int i = 0; i < kRounds; ++i) {
      DbError err;
      if (!Db_BackupCopy(kSrc, target(i), &err)) {
        ++own, fprintf(stderr, "copy: %s\n", qPrintable(err.text));
        continue;
      }
      // the file this copy made or copied over, as the folder names it now
      struct stat st {};
      ::stat(QFile::encodeName(Path_Local(target(i))).constData(), &st);
      made[size_t(i)] = st.st_ino;
      auto db = Database::Open(target(i), Database::ReadWrite);
      if (!db || !db->Exec("INSERT INTO saves VALUES (?, ?)", {i, p})) ++own, fprintf(stderr, "save %d\n", i);
    }
    QFile log(root_.Local(QStringLiteral("c:\\qel\\made%1").arg(p)));
    if (log.open(QIODevice::WriteOnly))
      for (ino_t n : made) log.write(QByteArray::number(qulonglong(n)) + "\n");
    log.close();  // _exit flushes nothing
    return own;
  }));
  // a copy over a copy in place writes the source's pages again into the same file; a copy that
  // replaced the other's file leaves a name on another file than the one the other saved into
  int replaced = 0, broken = 0;
  for (int p = 0; p < 2; ++p) {
    const QList<QByteArray> made = Log_Lines(root_.Local(QStringLiteral("c:\\qel\\made%1").arg(p)));
    ASSERT_EQ(made.size(), kRounds);
    for (int i = 0; i < kRounds; ++i) {
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(root_.Local(target(i))).constData(), &st), 0);
      if (made[i].toULongLong() != qulonglong(st.st_ino)) ++replaced;
    }
  }
  for (int i = 0; i < kRounds; ++i) {
    auto db = Database::Open(target(i), Database::ReadOnly);
    if (!db || db->Scalar("PRAGMA integrity_check").toString() != "ok") {
      ++broken;
      continue;
    }
    if (db->Scalar("SELECT m FROM marker").toString() != "src") ++broken;
  }
  int leftOver = 0;
  for (const QFileInfo& f : QFileInfo(root_.Local(target(0))).dir().entryInfoList(QDir::Files))
    if (!f.fileName().endsWith(".mdb")) ++leftOver;
  std::printf("copies %d, failed %d, replaced %d, broken %d, side files left %d\n", 2 * kRounds, failed, replaced,
              broken, leftOver);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(leftOver, 0);
}

// A file at dst that is no database is replaced whole; one whose write lock stays held past the wait
// is refused with the message and left as it was.
TEST_F(BackupCopyTest, ANonDatabaseIsReplacedAndAHeldFileRefused) {
  Make_Db(kSrc, "src");
  root_.WriteFile(kDst, "not a database at all");
  ASSERT_TRUE(Db_BackupCopy(kSrc, kDst));
  EXPECT_TRUE(Whole_Copy(kDst));

  Make_Db("c:\\qel\\db\\other.mdb", "dst");
  auto holder = Database::Open("c:\\qel\\db\\other.mdb", Database::ReadWrite);
  ASSERT_TRUE(holder->Begin());
  ASSERT_TRUE(holder->Exec("INSERT INTO saves VALUES (1, 1)"));
  Db_BusyTimeoutMs = 50;
  DbError err;
  EXPECT_FALSE(Db_BackupCopy(kSrc, "c:\\qel\\db\\other.mdb", &err));
  EXPECT_TRUE(err.IsLock());
  EXPECT_EQ(err.text, "다른사용자가 사용중입니다.");
  ASSERT_TRUE(holder->Commit());
  holder.reset();
  auto db = Database::Open("c:\\qel\\db\\other.mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT m FROM marker").toString(), "dst");
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM saves").toInt(), 1);
}

// Under the programs' file mode a database made new or copied new, and its folder, are the group's
// to read and write and nobody else's (SQLite alone would leave them writable by their owner only).
TEST_F(BackupCopyTest, NewFilesAreTheClinicGroups) {
  const mode_t kept = ::umask(022);
  Startup_FileMode();
  Make_Db(kSrc, "src");
  ASSERT_TRUE(Db_BackupCopy(kSrc, "c:\\qel\\db\\bak\\new.mdb"));
  ::umask(kept);
  const auto want = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                    QFileDevice::ReadGroup | QFileDevice::WriteGroup;
  for (const char* f : {"c:\\qel\\db\\src.mdb", "c:\\qel\\db\\bak\\new.mdb"})
    EXPECT_EQ(QFile::permissions(root_.Local(f)), want) << f;
  const QFileDevice::Permissions folder = QFile::permissions(root_.Local("c:\\qel\\db\\bak"));
  EXPECT_FALSE(folder & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
  EXPECT_TRUE(folder & QFileDevice::WriteGroup);
}

}  // namespace
}  // namespace qel
