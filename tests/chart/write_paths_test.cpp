// Write paths of the chart not tried elsewhere, under kill -9 and two desks through the shared harness:
// an order set stored again (its diagnoses, texts and orders) is the old set or the new one after any
// kill, never new diagnoses beside old orders.
#include <gtest/gtest.h>

#include <memory>

#include "chart/command_bar.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace chart_write_paths {

const QString kSetPre = QStringLiteral("c:\\qel\\db\\SETPRE");
constexpr int kSets = 60;  // order sets stored before the kills, each saved again by one save

QString Set_Key(int k) { return QStringLiteral("SET%1").arg(k); }
QString Mark(QChar c, int m) { return c + QStringLiteral("%1").arg(m, 5, 10, QLatin1Char('0')); }

// The chart's grids of an order set whose every row carries the mark m.
void Set_Grids(Spread& dx, Spread& order, int k, int m) {
  dx.SetMaxRows(6);
  dx.SetMaxCols(12);
  order.SetMaxRows(12);
  order.SetMaxCols(10);
  for (int n = 1; n <= 6; ++n) dx.SetText(n, 1, Mark('D', m + n));
  order.SetText(1, 1, Set_Key(k));
  order.SetText(1, 2, QStringLiteral("3"));
  for (int r = 2; r <= 11; ++r) {
    order.SetText(r, 1, r % 2 ? Mark('C', m + r) : QString());
    order.SetText(r, 2, r % 2 ? QStringLiteral("약") : Mark('T', m + r));
    order.SetText(r, 3, QStringLiteral("1"));
    order.SetText(r, 4, QStringLiteral("3"));
  }
}

class ChartWritePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Db_SetPre = kSetPre;
    DbError e;
    auto db = Database::Open(kSetPre + QStringLiteral(".mdb"), Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    for (int16_t no : {39, 41, 43}) ASSERT_TRUE(Schema_CreateTable(*db, no, &e)) << e.text.toStdString();
    db.reset();
    for (int k = 1; k <= kSets; ++k) {
      Spread dx, order;
      Set_Grids(dx, order, k, 0);
      ASSERT_TRUE(Routine_Write(dx, order));
    }
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Db_SetPre.clear();
  }

  // The marks of a stored set's three rows (0 where a row is missing, -1 where they differ).
  static int Stored_Mark(int k) {
    const QString path = kSetPre + QStringLiteral(".mdb");
    if (!Find_Data(39, Set_Key(k), path, 1)) return 0;
    const int d = Rec_ChtDisOld.Dx[1].code.mid(1).toInt() - 1;
    if (!Find_Data(43, Set_Key(k), path, 1)) return -1;
    const int t = Rec_Present43.pre[1].mid(1).toInt() - 2;
    if (!Find_Data(41, Set_Key(k), path, 1)) return -1;
    const int c = Rec_Slip41.Ln[1].code.mid(1).toInt() - 3;
    return d == t && t == c ? d : -1;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

// Save k stores set k again with the mark 1000 + k. A kill leaves set k with mark 0 or 1000 + k in all
// three rows; acknowledged saves hold their mark.
TEST_F(ChartWritePaths, AnOrderSetStoredAgainIsOldOrNewAfterAnyKill) {
  Write_Path p;
  p.save = [](Desk_Log& log, int, int k) {
    Dialog_Script quiet;
    Spread dx, order;
    Set_Grids(dx, order, k, 1000 + k);
    log.Start(k);
    if (Routine_Write(dx, order))
      log.Ok(Set_Key(k), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString&, int, int k) {
    const int m = Stored_Mark(k);
    return m == 1000 + k ? Held::Whole : m == 0 ? Held::Lost : Held::Overwritten;
  };
  p.half = [] {
    int mixed = 0;
    for (int k = 1; k <= kSets; ++k) mixed += Stored_Mark(k) == -1;
    return mixed;
  };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 2;
  plan.journal = root_->Local(kSetPre + QStringLiteral(".mdb")) + QStringLiteral("-journal");
  plan.seed = 168;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("order sets stored again under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3) << "the kills fell inside the saves";
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Integrity(kSetPre + QStringLiteral(".mdb")), QStringLiteral("ok"));
}

}  // namespace chart_write_paths
}  // namespace qel::test
