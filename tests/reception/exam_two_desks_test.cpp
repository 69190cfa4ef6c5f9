// Measurements entered at two desks for one patient and day, and desks killed in the middle of their
// saves: every save a desk was told is stored under its own key, whole, and nothing is stored twice.
// A desk opens the patient (the grid loaded with today's entry row), waits a moment as a clerk does
// before typing, then types a value into the entry row.
// Size: QEL_EXAM_RACE_SAVES saves a desk (CI: 40); the full measure is QEL_EXAM_RACE_SAVES=300.
#include <gtest/gtest.h>

#include <QDir>
#include <unistd.h>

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

namespace qel::test::exam_two_desks {

const QString kLabEtc = QStringLiteral("C:\\QEL\\DB\\LABETC");

int Env_Size(const char* name, int fallback) {
  const int v = qEnvironmentVariableIntValue(name);
  return v > 0 ? v : fallback;
}

// Twenty saves of a desk go to one patient, so that a day's numbers never run out.
QString ChartOf(int k) { return QStringLiteral("1%1").arg((k - 1) / 20, 3, 10, QLatin1Char('0')); }
QString ValueOf(int desk, int k) { return QStringLiteral("d%1k%2").arg(desk).arg(k); }

class ExamTwoDesks : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2008, 3, 15), QTime(9, 0)));
    Db_LabEtc = kLabEtc;
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;  // the real wait: these desks do meet each other's locks
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::LabEtc, Db_LabEtc, &e)) << e.text.toStdString();
    Data_CloseAll();
  }
  void TearDown() override {
    Data_CloseAll();
    Db_BusyTimeoutMs = busy_;
    root_.reset();
    Setup_Ary.Clear();
    Db_LabEtc.clear();
  }

  // A desk's save k: the patient opened, a pause of pauseMs, the value typed into today's row.
  static Write_Path Path(int pauseMs) {
    Write_Path p;
    p.save = [pauseMs](Desk_Log& log, int desk, int k) {
      Dialog_Script script;
      Spread g;
      PersonSpread_Design(2, g);
      const QString chartNo = ChartOf(k);
      LabEtc_List_Load(g, QStringLiteral("기"), chartNo);
      const int row = g.ActiveRow();
      if (pauseMs > 0) usleep(useconds_t(pauseMs) * 1000);  // the clerk's pause, not a wait on the other desk
      log.Start(k);
      g.SetText(row, 3, ValueOf(desk, k));
      ExamEdit e;
      e.chartNo = chartNo;
      e.visitDate = QStringLiteral("20080315");
      e.name = QStringLiteral("김하나");
      e.basic = true;
      e.write = [&g, chartNo](int r, const QString& kind, const QString& date, const QString& key, bool moved) {
        return LabEtc_Row_Write(g, r, kind, "20080315", chartNo, "김하나", date, key, moved);
      };
      if (ExamGrid_Change(g, e, 3, row) == ExamChange::Written)
        log.Ok(Trim(g.GetText(row, 23)), k);
      else
        log.Refused(k);
    };
    p.check = [](const QString& key, int desk, int k) {
      auto db = Database::Open(kLabEtc + ".mdb", Database::ReadOnly);
      const QVariant v = db ? db->Scalar("SELECT nm1 FROM labetc WHERE key = ?", {key}) : QVariant();
      if (v.isNull()) return Held::Lost;
      return Trim(v.toString()) == ValueOf(desk, k) ? Held::Whole : Held::Overwritten;
    };
    p.doubled = [] {
      auto db = Database::Open(kLabEtc + ".mdb", Database::ReadOnly);
      return db ? db->Scalar("SELECT count(*) - count(DISTINCT nm1) FROM labetc").toInt() : -1;
    };
    return p;
  }
  QString Dir(const QString& name) {
    const QString d = root_->Local("C:\\QEL\\" + name);
    QDir().mkpath(d);
    return d;
  }

  std::unique_ptr<TempRoot> root_;
  int busy_ = 0;
};

TEST_F(ExamTwoDesks, BothDesksSavesAreKeptWithOrWithoutAPause) {
  const int each = Env_Size("QEL_EXAM_RACE_SAVES", 40);
  for (const int pauseMs : {20, 0}) {
    SCOPED_TRACE(pauseMs);
    bool failed = false;
    const Race_Tally t = Two_Desks(Path(pauseMs), each, Dir(QStringLiteral("race%1").arg(pauseMs)), &failed);
    std::printf("measurements at two desks, %d ms before typing: %s\n", pauseMs, qPrintable(t.Text()));
    EXPECT_FALSE(failed);
    EXPECT_EQ(t.acknowledged, 2 * each) << t.Text().toStdString();
    EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
    auto db = Database::Open(kLabEtc + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM labetc"));
  }
}

TEST_F(ExamTwoDesks, AKilledDeskLosesNoSaveItWasToldOf) {
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.steady = 40;
  plan.journal = root_->Local(kLabEtc + ".mdb") + "-journal";
  Write_Path p = Path(0);
  // a killed desk's journal is rolled back before the next desk starts, so that the next kill waits
  // for that desk's own write
  p.before_child = [] {
    Database::Open(kLabEtc + ".mdb", Database::ReadWrite);
    Data_CloseAll();
  };
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Dir(QStringLiteral("kills")), &failed);
  std::printf("measurements, a desk killed: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, plan.kills / 2) << t.Text().toStdString();
  EXPECT_EQ(Integrity(kLabEtc + ".mdb"), "ok");
}

}  // namespace qel::test::exam_two_desks
