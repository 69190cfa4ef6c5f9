// A measurement row moved between the yearly files by a desk killed in the middle of its moves: after
// every kill the row stands in exactly one year, whole. Kills wait on the desk's progress, never on a
// fixed time.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdio>
#include <random>

#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/exam_grid.h"
#include "reception/person_layouts.h"
#include "reception/side_records.h"
#include "tests/support/kill_loop.h"
#include "tests/support/temp_root.h"

namespace qel::test::exam_move_kill {

const QString kLabEtc = QStringLiteral("C:\\QEL\\DB\\LABETC");
// The row's two homes: its date in each year.
const QString kDates[2] = {QStringLiteral("20071220"), QStringLiteral("20080301")};

class ExamMoveKill : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2008, 3, 15), QTime(9, 0)));
    script_ = std::make_unique<Dialog_Script>();
    Db_LabEtc = kLabEtc;
    Setup_Ary(337) = "YES";
    Setup_Ary(19) = "2007-01-01";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::LabEtc, Db_LabEtc, &e)) << e.text.toStdString();
    for (const char* y : {"2007", "2008"}) ASSERT_TRUE(Db_BackupCopy(Db_LabEtc + ".mdb", Db_LabEtc + y + ".mdb"));
    Store(0);
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Db_LabEtc.clear();
  }
  static QString File(int year) { return kLabEtc + (year == 0 ? "2007" : "2008") + ".mdb"; }
  static QString Key(int year) { return kDates[year] + "1001^기^01"; }
  // The row as the grid stored it, in the file of one year.
  static void Store(int year) {
    auto db = Database::Open(File(year), Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("INSERT INTO labetc (key, code, ymd, nm, sw, no, nm1) VALUES (?, '1001', ?, '김하나', '기', '01', "
                         "'170')",
                         {Key(year), kDates[year]}));
  }
  // The patient's rows of one year's file whole as stored (-1 when the file cannot be read).
  static int Rows(int year) {
    auto db = Database::Open(File(year), Database::ReadOnly);
    if (!db) return -1;
    return db->Scalar("SELECT count(*) FROM labetc WHERE code = '1001' AND key = ? AND nm1 = '170'", {Key(year)}).toInt();
  }
  static void Remove(int year) {
    auto db = Database::Open(File(year), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM labetc WHERE code = '1001'"));
  }

  // A desk moving the row back and forth between the years through the grid's date, from the year it
  // stands in; "moved" logged after each move the grid acknowledged.
  pid_t Desk_Start(int from, const QString& logLocal) {
    Data_CloseAll();
    return Child_Start(logLocal, [from](QFile& log) {
      Spread g;
      PersonSpread_Design(2, g);
      g.SetMaxRows(3);
      auto show = [&g](int year) {
        g.SetText(1, 1, kDates[year].left(4) + "-" + kDates[year].mid(4, 2) + "-" + kDates[year].mid(6, 2));
      };
      show(from);
      g.SetText(1, 2, "01");
      g.SetText(1, 3, "170");
      g.SetText(1, 23, Key(from));
      ExamEdit e;
      e.chartNo = "1001";
      e.visitDate = "20080315";
      e.name = "김하나";
      e.basic = true;
      e.write = [&g](int r, const QString& kind, const QString& date, const QString& key, bool moved) {
        return LabEtc_Row_Write(g, r, kind, "20080315", "1001", "김하나", date, key, moved);
      };
      int at = from;
      for (int k = 0; k < 100000; ++k) {
        at = 1 - at;
        show(at);
        if (ExamGrid_Change(g, e, 1, 1) != ExamChange::Moved) return 1;
        log.write("moved\n");
        log.flush();
      }
      return 0;
    });
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(ExamMoveKill, ARowMovedAcrossYearsIsInExactlyOneYearAfterAnyKill) {
  constexpr int kKills = 60;
  std::mt19937 random(160);
  const QString logLocal = root_->Local("C:\\QEL\\desk.log");
  const QString journals[2] = {root_->Local(File(0)) + "-journal", root_->Local(File(1)) + "-journal"};
  int acknowledged = 0, both = 0, lost = 0, ended = 0;
  int at = 0;
  for (int k = 0; k < kKills; ++k) {
    QFile::remove(logLocal);
    const pid_t pid = Desk_Start(at, logLocal);
    // two kills of three the moment the year the row leaves is being written, the others after some
    // moves; the row leaves the year it reached by the moves logged so far
    const bool onJournal = random() % 3 != 0;
    const int moves = 1 + int(random() % 150);
    int status = 0;
    const bool killed = Kill_When(
        pid,
        [&] {
          const int done = Log_Lines(logLocal);
          return done >= moves && (!onJournal || QFileInfo::exists(journals[(at + done) % 2]));
        },
        &status);
    if (!killed) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the desk failed a move";
      ++ended;
    }
    acknowledged += Log_Lines(logLocal);
    const int in2007 = Rows(0), in2008 = Rows(1);
    ASSERT_GE(in2007, 0);
    ASSERT_GE(in2008, 0);
    if (in2007 + in2008 == 2) {
      ++both;
      Remove(1);  // the next desk starts from one row
      at = 0;
    } else if (in2007 + in2008 == 0) {
      ++lost;
      Store(0);
      at = 0;
    } else {
      at = in2007 == 1 ? 0 : 1;
    }
  }
  std::printf("measurement moves across years: kills %d (desks ended before a kill %d), moves acknowledged %d, "
              "left in both years %d, lost %d\n",
              kKills, ended, acknowledged, both, lost);
  EXPECT_EQ(both, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(ended, 0) << "the kills fell inside the moves";
  for (int y : {0, 1}) {
    auto db = Database::Open(File(y), Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok");
  }
}

}  // namespace qel::test::exam_move_kill
