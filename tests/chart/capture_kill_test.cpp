// Picture stores in processes killed in the middle of a store: after the sweep that runs when the
// store opens, every row names a file that is there and no picture file or side file is left
// without its row. Real processes on one folder; every kill waits on the storing process's
// progress, never on a fixed time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <random>

#include "chart/capture.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/win/clock.h"
#include "tests/chart/capture_fixture.h"
#include "tests/support/kill_loop.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

class CaptureKill : public CaptureClinic {
 public:
  // A chart station storing pictures 1..4 of visit k over and over (a new row, then the same rows
  // drawn on), each "start" logged first.
  pid_t Station_Start(int k, const QString& logLocal) {
    Data_CloseAll();
    return Child_Start(logLocal, [&](QFile& log) {
      QImage img(40, 30, QImage::Format_RGB32);
      for (int round = 0; round < 50; ++round)
        for (int n = 1; n <= 4; ++n) {
          img.fill(QColor(round * 5 % 256, n * 40, k % 256));
          log.write("start\n");
          log.flush();
          if (!Capture_Store(QString::number(k), "20261217", n, "memo", img).isEmpty()) return 1;
        }
      return 0;
    });
  }

  struct Count {
    int rows = 0, missing = 0, orphans = 0, sides = 0;
  };
  // Rows whose file is missing, picture files no row names, side files.
  Count Look() {
    Count c;
    QSet<QString> named;
    auto db = Database::Open(kCaptureDb, Database::ReadOnly);
    Query q(*db, "SELECT trim(picnm) FROM capture");
    while (q.Next()) {
      ++c.rows;
      named.insert(q.Value(0).toString());
      if (!QFileInfo::exists(root_->Local("C:\\QEL\\PIC\\" + q.Value(0).toString() + ".jpg"))) ++c.missing;
    }
    for (const QString& f : QDir(root_->Local("C:\\QEL\\PIC")).entryList(QDir::Files)) {
      if (f.endsWith(".part")) ++c.sides;
      else if (!named.contains(f.left(10))) ++c.orphans;
    }
    return c;
  }

};

TEST_F(CaptureKill, KilledStoresLeaveNoFileWithoutItsRowAfterTheSweep) {
  constexpr int kKills = 60;
  std::mt19937 random(153);
  const QString logLocal = root_->Local("C:\\QEL\\station.log");
  const QString pic = root_->Local("C:\\QEL\\PIC");
  const QString journal = root_->Local(kCaptureDb) + "-journal";
  auto sideThere = [&] {
    for (const QString& f : QDir(pic).entryList(QDir::Files))
      if (f.endsWith(".part")) return true;
    return false;
  };
  int ended = 0;
  for (int k = 1; k <= kKills; ++k) {
    QFile::remove(logLocal);
    const pid_t pid = Station_Start(k, logLocal);
    const int trigger = int(random() % 3);  // 0: a side file appears; 1: the journal; 2: a store starts
    const int starts = 1 + int(random() % 12);
    const bool killed = Kill_When(pid, [&] {
      if (Log_Lines(logLocal) < starts) return false;
      return trigger == 0 ? sideThere() : trigger == 1 ? QFileInfo::exists(journal) : true;
    });
    if (!killed) ++ended;
  }
  const Count before = Look();
  const int settled = Capture_Store_Sweep();
  const Count after = Look();
  std::printf("kills %d (stations ended first %d), rows %d: before the sweep %d side files, %d rows without "
              "their file, %d files without a row; the sweep settled %d; after it %d, %d, %d\n",
              kKills, ended, after.rows, before.sides, before.missing, before.orphans, settled, after.sides,
              after.missing, after.orphans);
  EXPECT_EQ(before.orphans, 0);  // a picture file takes its name only with its row
  EXPECT_EQ(after.sides, 0);
  EXPECT_EQ(after.missing, 0);
  EXPECT_EQ(after.orphans, 0);
  EXPECT_GT(after.rows, kKills / 2);  // the stations had time to store
  auto db = Database::Open(kCaptureDb, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok");
}

}  // namespace
}  // namespace qel::test
