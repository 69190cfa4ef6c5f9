// A measurement row moved between the yearly files by a desk killed in the middle of its moves: the row
// stands in exactly one year, whole, at the date of the last move a desk was told of. Kills wait on the
// desk's progress, never on a fixed time.
#include <gtest/gtest.h>

#include <QDir>

#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/exam_grid.h"
#include "reception/person_layouts.h"
#include "reception/side_records.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test::exam_move_kill {

const QString kLabEtc = QStringLiteral("C:\\QEL\\DB\\LABETC");
// The row's two homes: its date in each year.
const QString kDates[2] = {QStringLiteral("20071220"), QStringLiteral("20080301")};

QString File(int year) { return kLabEtc + (year == 0 ? "2007" : "2008") + ".mdb"; }
QString Key(int year) { return kDates[year] + "1001^기^01"; }
// The row whole as stored in one year's file: 1 or 0 (-1 when the file cannot be read).
int Rows(int year) {
  auto db = Database::Open(File(year), Database::ReadOnly);
  return db ? db->Scalar("SELECT count(*) FROM labetc WHERE code = '1001' AND key = ? AND nm1 = '170'", {Key(year)}).toInt()
            : -1;
}

class ExamMoveKill : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2008, 3, 15), QTime(9, 0)));
    Db_LabEtc = kLabEtc;
    Setup_Ary(337) = "YES";
    Setup_Ary(19) = "2007-01-01";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::LabEtc, Db_LabEtc, &e)) << e.text.toStdString();
    for (const char* y : {"2007", "2008"}) ASSERT_TRUE(Db_BackupCopy(Db_LabEtc + ".mdb", Db_LabEtc + y + ".mdb"));
    auto db = Database::Open(File(0), Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("INSERT INTO labetc (key, code, ymd, nm, sw, no, nm1) VALUES (?, '1001', ?, '김하나', '기', '01', "
                         "'170')",
                         {Key(0), kDates[0]}));
  }
  void TearDown() override {
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Db_LabEtc.clear();
  }

  // Save k: the patient opened, the stored row (row 1) given its date in the other year; ok with the
  // key the grid acknowledged.
  static Write_Path Path(int* lastAcknowledged) {
    Write_Path p;
    p.save = [](Desk_Log& log, int, int k) {
      Dialog_Script script;
      Spread g;
      PersonSpread_Design(2, g);
      LabEtc_List_Load(g, QStringLiteral("기"), "1001");
      const int to = Trim(g.GetText(1, 23)).startsWith(kDates[0]) ? 1 : 0;
      const QString& d = kDates[to];
      g.SetText(1, 1, d.left(4) + "-" + d.mid(4, 2) + "-" + d.mid(6, 2));
      ExamEdit e;
      e.chartNo = "1001";
      e.visitDate = "20080315";
      e.name = "김하나";
      e.basic = true;
      e.write = [&g](int r, const QString& kind, const QString& date, const QString& key, bool moved) {
        return LabEtc_Row_Write(g, r, kind, "20080315", "1001", "김하나", date, key, moved);
      };
      log.Start(k);
      if (ExamGrid_Change(g, e, 1, 1) == ExamChange::Moved)
        log.Ok(Trim(g.GetText(1, 23)), k);
      else
        log.Refused(k);
    };
    // the last move told decides where the row stands; an earlier one was moved on by the next
    p.check = [lastAcknowledged](const QString& key, int, int k) {
      if (k != *lastAcknowledged) return Held::Whole;
      return Rows(key == Key(0) ? 0 : 1) == 1 ? Held::Whole : Held::Lost;
    };
    p.doubled = [] { return Rows(0) + Rows(1) > 1 ? 1 : 0; };
    p.half = [] { return Rows(0) + Rows(1) == 0 ? 1 : 0; };
    // a killed desk's journals are rolled back before the next desk starts, so that the next kill
    // waits for that desk's own move
    p.before_child = [] {
      for (int y : {0, 1}) Database::Open(File(y), Database::ReadWrite);
      Data_CloseAll();
    };
    return p;
  }

  std::unique_ptr<TempRoot> root_;
};

TEST_F(ExamMoveKill, ARowMovedAcrossYearsIsInExactlyOneYearAfterAnyKill) {
  Kill_Plan plan;
  plan.kills = 40;
  plan.each = 6;
  plan.journal = root_->Local(File(1)) + "-journal";
  plan.seed = 160;
  const QString dir = root_->Local("C:\\QEL\\kills");
  QDir().mkpath(dir);
  // the last move told: read from the desks' logs before the check
  int last = 0;
  Write_Path p = Path(&last);
  const auto check = p.check;
  p.check = [&](const QString& key, int desk, int k) {
    if (last == 0)
      for (int n = 0; n < plan.kills; ++n) {
        QFile f(dir + QStringLiteral("/killed%1.log").arg(n));
        if (f.open(QIODevice::ReadOnly))
          for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("ok ")) last = std::max(last, line.split(' ').value(2).toInt());
      }
    return check(key, desk, k);
  };
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, dir, &failed);
  std::printf("measurement moves across years: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_EQ(t.refused, 0);
  // the row's two keys are told again and again (claimed twice by design): what counts is where it stands
  EXPECT_EQ(t.lost + t.overwritten + t.doubled + t.half, 0) << t.Text().toStdString();
  // on a busy machine a desk may end its moves before its kill comes; most kills fall inside them
  EXPECT_GE(t.kills, plan.kills / 2) << "the kills fell inside the moves";
  for (int y : {0, 1}) EXPECT_EQ(Integrity(File(y)), "ok");
}

}  // namespace qel::test::exam_move_kill
