// The backup at exit over a data folder of about 40 database files of 20 MB, of which 3 changed since
// the last backup: only those 3 are copied, and the run takes little more than copying them alone.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "bench/bench_smoke.h"
#include "chart/backup_exit.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Fills a temporary data folder with databases, lets one untimed backup copy them all, then in
// each iteration changes three files and times the next backup. The same three are then copied
// singly with the benchmark timer paused, so run_ms and three_alone_ms can be compared. Settings,
// folder and clock are process-wide, so they are cleared after the loop.
constexpr int kFileMb = 20;

void Make_File(const QString& path) {
  auto db = Database::Open(path, Database::Create);
  db->Exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, b BLOB)"));
  db->Begin();
  // Twenty rows of 1,048,000 bytes make about 20.96 MB, and the one transaction spares a commit
  // per row.
  for (int i = 0; i < kFileMb; ++i) db->Exec(QStringLiteral("INSERT INTO t (b) VALUES (zeroblob(1048000))"));
  db->Commit();
}

void Change(const test::TempRoot& root, const QString& path, int round) {
  {
    auto db = Database::Open(path, Database::ReadWrite);
    // The blob gets one byte shorter each round (1,047,999 in round 1), so the row's content
    // really changes.
    db->Exec(QStringLiteral("UPDATE t SET b = zeroblob(1048000 - ?) WHERE id = 1"), {round});
  }
  QFile f(root.Local(path));
  f.open(QIODevice::ReadWrite);
  // Each round dates the file a further minute ahead, so its time differs from the last copy's
  // even when rounds follow within the same second. The file must be open for setFileTime to work.
  f.setFileTime(QDateTime::currentDateTime().addSecs(60 * round), QFileDevice::FileModificationTime);
}

void BM_BackupThreeChanged(benchmark::State& state) {
  test::TempRoot root;
  Setup_Ary.Clear();
  Db_Folder = QStringLiteral("c:\\qel\\db");
  for (int code : {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 44, 45, 46, 49, 50, 73,
                   74, 75, 249, 272, 350})
    Setup_Ary(code) = QStringLiteral("c:\\qel\\db\\F%1_").arg(code);
  Setup_Ary(47) = QStringLiteral("c:\\backup");
  QDir().mkpath(root.Local(QStringLiteral("c:\\backup")));
  QDir().mkpath(root.Local(QStringLiteral("c:\\alone")));
  Clock_Set(QDateTime(QDate(2026, 3, 3), QTime(18, 0)));
  const QStringList files = Backup_FileList(Clock_Today());
  for (const QString& f : files) Make_File(f);
  {
    Dialog_Script script;
    script.Answer(vbYes);
    Backup_Run(false, nullptr);  // the backup of the day before
  }
  // With 40 files these are indexes 1, 20 and 39; they are distinct only from four files up.
  const QStringList changed{files[1], files[files.size() / 2], files.last()};
  int round = 0, copied = 0;
  double runMs = 0, aloneMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (const QString& f : changed) Change(root, f, round);
    Dialog_Script script;
    script.Answer(vbYes);
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    copied = Backup_Run(false, nullptr);
    runMs += double(t.nsecsElapsed()) / 1e6;
    state.PauseTiming();
    if (copied < int(changed.size())) state.SkipWithError("the backup copied fewer files than changed");
    // the same three files copied on their own, for comparison
    QElapsedTimer a;
    a.start();
    // The round number leads the copy's name, so each round writes new files instead of replacing
    // old ones.
    for (const QString& f : changed)
      Backup_OneFile(f, QStringLiteral("c:\\alone\\") + QString::number(round) + f.mid(f.lastIndexOf('\\') + 1));
    aloneMs += double(a.nsecsElapsed()) / 1e6;
    state.ResumeTiming();
  }
  state.counters["files"] = double(files.size());
  state.counters["copied"] = copied;
  state.counters["run_ms"] = runMs / double(state.iterations());
  state.counters["three_alone_ms"] = aloneMs / double(state.iterations());
  Clock_Set(QDateTime());
  Setup_Ary.Clear();
  Db_Folder.clear();
}
BENCHMARK(BM_BackupThreeChanged)->Iterations(Bench_Iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
