// The ward's confirmed discharge turns the patient back to the kind before the stay: the discharge and
// the patient's kind are one write, so a desk killed again and again never leaves a discharged stay
// beside an inpatient kind (or the kind turned back for a stay still open).
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "core/ipinf_grid.h"
#include "core/schema_base.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "rooms/ipinf_ward.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace ward_discharge_kill {

constexpr int kStays = 80;
constexpr int kDischarged = 15;  // the ward grid's row of the discharge mark

QString Code(int k) { return QString::number(2000 + k); }

class WardDischarge : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    const QString path = Db_IpInf + ".mdb";
    {
      auto db = Database::Open(path, QFile::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create);
      ASSERT_TRUE(db);
      if (!db->TableExists("ipinf")) ASSERT_TRUE(Schema_CreateTable(*db, 61));
    }
    for (int k = 1; k <= kStays; ++k) {
      Insert_Row(Db_Person + ".mdb", "person", {{"code", Code(k)}, {"nm", "홍길동"}, {"gb1", 7}});
      Insert_Row(path, "ipinf",
                 {{"Key", Code(k) + "^00001"}, {"code", Code(k)}, {"No", "00001"}, {"Nm", "홍길동"}, {"Inil", "20261105"},
                  {"tn1", 0}});
    }
    Data_CloseAll();
  }
  static int Value(const QString& path, const QString& sql, int k) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, {Code(k)}).toInt() : -1;
  }
  static bool Discharged(int k) { return Value(Db_IpInf + ".mdb", "SELECT tn1 FROM ipinf WHERE code = ?", k) == 1; }
  static bool TurnedBack(int k) { return Value(Db_Person + ".mdb", "SELECT gb1 FROM person WHERE code = ?", k) == 1; }
};

// Save k discharges stay k in the ward grid of an insured inpatient ("1.보험입원"); half the kills fall
// while the patient file's journal stands.
TEST_F(WardDischarge, AKilledDischargeLeavesTheStayAndThePatientsKindTogether) {
  Write_Path p;
  p.name = "ward discharge";
  p.save = [](Desk_Log& log, int, int k) {
    Spread g(30, 5);
    std::vector<IpInfColumn> cols;
    IpInf_Search(g, Code(k), &cols);
    std::vector<WardEpisodeRead> read = Admission_ReadColumns(g, cols);
    log.Start(k);
    if (cols.empty() || read.empty()) {
      log.Refused(k);
      return;
    }
    g.SetText(kDischarged, 1, "1");
    QString msg;
    bool stale = false;
    if (Admission_Save(g, 1, kDischarged, Code(k), "홍길동", "1.보험입원", &msg, cols[0].key, cols[0].no, &read[0], &stale))
      log.Ok(Code(k), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString&, int, int k) { return Discharged(k) && TurnedBack(k) ? Held::Whole : Held::Lost; };
  p.half = [] {
    int apart = 0;
    for (int k = 1; k <= kStays; ++k) apart += Discharged(k) != TurnedBack(k);
    return apart;
  };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 2;
  plan.spread = 2000;
  plan.journal = root_->Local(Db_Person + ".mdb") + "-journal";
  plan.seed = 1683;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Root(), &failed);
  std::printf("ward discharges under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// A discharge the ward file refuses (the file held by another program) is not stored, and the patient
// keeps the inpatient kind: the kind turned back only with the discharge.
TEST_F(WardDischarge, ARefusedDischargeLeavesThePatientsKind) {
  Spread g(30, 5);
  std::vector<IpInfColumn> cols;
  IpInf_Search(g, Code(1), &cols);
  std::vector<WardEpisodeRead> read = Admission_ReadColumns(g, cols);
  ASSERT_FALSE(cols.empty());
  Data_CloseAll();
  auto holder = Database::Open(Db_IpInf + ".mdb", Database::ReadWrite);
  ASSERT_TRUE(holder && holder->Exec("BEGIN IMMEDIATE"));  // reads go on, writes wait
  g.SetText(kDischarged, 1, "1");
  QString msg;
  EXPECT_FALSE(Admission_Save(g, 1, kDischarged, Code(1), "홍길동", "1.보험입원", &msg, cols[0].key, cols[0].no, &read[0], nullptr));
  holder->Rollback();
  holder.reset();
  Data_CloseAll();
  EXPECT_FALSE(Discharged(1));
  EXPECT_FALSE(TurnedBack(1));
}

}  // namespace ward_discharge_kill
}  // namespace qel::test
