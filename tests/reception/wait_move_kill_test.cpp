// The reception's move of a waiting patient to another room under kill -9: the visit row's room and
// the patient's default room are one write, so a kill leaves them agreeing.
#include <unistd.h>

#include "reception/wait_edit.h"
#include "tests/reception/wait_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace wait_move_kill {

const char* const kCodes[] = {"1001", "1002", "1003"};  // waiting patients with a patient row

class WaitMoveKill : public WaitFixture {
 protected:
  void SetUp() override {
    WaitFixture::SetUp();
    // the patients start in the rooms of their visits
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("update person set gb5 = 2 where code = '1002'"));
  }
  int Room(const QString& path, const QString& sql, const QString& code) {
    return Stored(path, sql, {code}).toInt();
  }
  int Apart() {
    int n = 0;
    for (const char* c : kCodes)
      n += Room(ListDb(), "select gb5 from list where code = ?", c) !=
           Room(Db_Person + ".mdb", "select gb5 from person where code = ?", c);
    return n;
  }
};

// Save k moves patient k % 3 to room 1 + k % 3 from the waiting list; the desk is killed again and
// again, half the kills while a journal stands. After each kill the list and the patient agree.
TEST_F(WaitMoveKill, AReceptionRoomMoveLeavesTheListAndThePatientAgreeingUnderKills) {
  WaitList_Refresh(w);
  Write_Path p;
  p.name = "reception room move";
  p.save = [&](Desk_Log& log, int, int k) {
    const QString code = kCodes[k % 3];
    const int row = WaitRow(code);
    wait_.SetActiveCell(row, 1);
    log.Start(k);
    if (row > 0 && WaitList_MoveRoom(w, 1 + k % 3)) log.Ok(QString::number(k), k);
    else log.Refused(k);
  };
  p.check = [&](const QString&, int, int k) {
    const QString code = kCodes[k % 3];
    return Room(ListDb(), "select gb5 from list where code = ?", code) ==
                   Room(Db_Person + ".mdb", "select gb5 from person where code = ?", code)
               ? Held::Whole
               : Held::Lost;
  };
  int apart = 0;
  p.half = [&] { return apart; };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.journal = root_.Local(Db_Person + ".mdb") + "-journal";
  plan.seed = 172;
  plan.after_each = [&](int) { apart += Apart() > 0; };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_.Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("reception room moves under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace wait_move_kill
}  // namespace qel::test
