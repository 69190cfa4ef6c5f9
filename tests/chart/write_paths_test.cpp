// Write paths of the chart not tried elsewhere, under kill -9 through the shared harness: an order set
// stored again (its diagnoses, texts and orders) is the old set or the new one after any kill, never new
// diagnoses beside old orders; a pick-list entry moved to another key stands under exactly one of them.
#include <gtest/gtest.h>

#include <memory>

#include "chart/command_bar.h"
#include "chart/order_grid.h"
#include "chart/pick_save.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/chart/order_fixture.h"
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

namespace {  // the order fixture is file-local

class PickMoves : public OrderEntry {
 protected:
  static constexpr int kEntries = 90;
  void SetUp() override {
    OrderEntry::SetUp();
    save_ = std::make_unique<PickSave>(sp_);
    save_->ChartNo = [] { return QStringLiteral("100"); };
    save_->VisitDate = [] { return QStringLiteral("20261217"); };
    save_->PatientName = [] { return QStringLiteral("홍길동"); };
    Spread& g = *sp_[ChtGrid::PickPre];
    g.SetMaxRows(kEntries + 1);
    for (int r = 1; r <= kEntries; ++r) Move(r, "G0");
  }
  void TearDown() override {
    save_.reset();
    OrderEntry::TearDown();
  }
  // Entry r stored under the group given (moved there when it stood under another).
  void Move(int r, const QString& group) {
    Spread& g = *sp_[ChtGrid::PickPre];
    g.SetText(r, PickCol::Code, QStringLiteral("P%1").arg(r));
    g.SetText(r, PickCol::Gp, group);
    g.SetText(r, PickCol::Nm, QStringLiteral("기침"));
    save_->ChtSp_Change(ChtGrid::PickPre, PickCol::Code, r);
  }
  static int Stored(int r, const QString& group) {
    auto db = Database::Open(kBundle + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT count(*) FROM Pre WHERE Key = ?", {QStringLiteral("P%1^%2").arg(r).arg(group)}).toInt();
  }
  std::unique_ptr<PickSave> save_;
};

// Save k moves entry k from group G0 to G1. After any kill each entry stands once: under G0 or G1.
TEST_F(PickMoves, AMovedEntryStandsUnderOneKeyAfterAnyKill) {
  Write_Path p;
  p.save = [this](Desk_Log& log, int, int k) {
    Dialog_Script quiet;
    log.Start(k);
    Move(k, "G1");
    if (Stored(k, "G1") == 1)
      log.Ok(QString::number(k), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString&, int, int k) { return Stored(k, "G1") == 1 ? Held::Whole : Held::Lost; };
  p.doubled = [] {
    int both = 0;
    for (int r = 1; r <= kEntries; ++r) both += Stored(r, "G0") + Stored(r, "G1") > 1;
    return both;
  };
  p.half = [] {  // an entry under neither key
    int none = 0;
    for (int r = 1; r <= kEntries; ++r) none += Stored(r, "G0") + Stored(r, "G1") == 0;
    return none;
  };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 3;
  plan.journal = root_.Local(kBundle + ".mdb") + "-journal";
  plan.seed = 169;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_.Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("pick-list entries moved under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3) << "the kills fell inside the saves";
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace

}  // namespace chart_write_paths
}  // namespace qel::test
