// The card approval's stores under two desks and kill -9: the approval and the visit row's card/cash
// split go in one write (a kill leaves both or neither, never an approval beside a row that says cash),
// the cancellation's mark and the row back to cash likewise, and the serial the sign pad is given is
// the one stored, also when two desks approve at once.
//
// The road of the window after the network's answer is run, without the network: the approval record
// filled as the library leaves it. QEL_CARD_RACE_TWO_WRITES=1 runs the former road (the serial read
// before the write, the approval and the row in two writes) for the figures; QEL_CARD_KILLS sets the
// kill loop's size.
#include <gtest/gtest.h>

#include <QDir>

#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/card/card_list.h"
#include "desk/card/card_sungin.h"
#include "desk/card/fdik.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace card_write_race {

const QString kDay = QStringLiteral("20261217");
constexpr int kShare = 5000;

int Env_Size(const char* name, int fallback) {
  const int n = qgetenv(name).toInt();
  return n > 0 ? n : fallback;
}
bool Two_Writes() { return qgetenv("QEL_CARD_RACE_TWO_WRITES") == "1"; }

QString Code(int desk, int k) { return QStringLiteral("D%1K%2").arg(desk).arg(k); }
QString Approval(int desk, int k) { return QStringLiteral("%1%2").arg(desk).arg(k, 7, 10, QLatin1Char('0')); }

class CardWriteRace : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;  // the real wait: the desks do meet each other's locks
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Db_Folder = "C:\\QEL\\DB";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(19) = "2026-01-01";
    QDir().mkpath(Path_Local(Db_Folder));
    ASSERT_TRUE(Create_CardSungIn(Db_Folder));
    auto db = Database::Open(VisitList_Path("2026"), Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 19));
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Db_Folder.clear();
    Clock_Set(QDateTime());
    Db_BusyTimeoutMs = busy_;
  }

  // The visits settled in cash, one a save, before any desk starts.
  static void Visits(int desks, int each) {
    auto db = Database::Open(VisitList_Path("2026"), Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Begin());
    for (int d = 1; d <= desks; ++d)
      for (int k = 1; k <= each; ++k)
        ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, sw1, SHPrice, SHPrice_CH, SHPrice_CD, mprice) "
                             "VALUES (?, ?, ?, 'x', 9, ?, ?, 0, 0)",
                             {kDay + Code(d, k), Code(d, k), kDay, kShare, kShare}));
    ASSERT_TRUE(db->Commit());
  }

  // The record as the library leaves it after the network approved save k of a desk.
  static void Approved(int desk, int k) {
    Fdik_CardClear();
    CardApproval& r = Rec_CardApproval;
    r.Chartno_t = Code(desk, k);
    r.Ymd_T = kDay;
    r.Terminal_Number_T = QStringLiteral("T%1").arg(desk);
    r.Card_Number_T = "4579123456783456";
    r.Card_Price_L = kShare;
    r.Card_MM_T = "12";
    r.Card_YY_T = "28";
    r.Card_JR_Price_L = kShare;
    r.IpWe_I = "1";
  }
  static void Answered(int desk, int k) {
    CardApproval& r = Rec_CardApproval;
    r.SungIn_Number_Ret = r.SungIn_Number_T = Approval(desk, k);
    r.SungIn_YMD_T = "261217";
    r.SungIn_Msg_T = "정상승인";
    r.Card_Name_T = "비자카드";
  }

  // The window's road for save k: the serial the pad is given, then the approval and the row stored.
  // The key logged is the pad's serial. True when both were stored.
  static bool Approve(int desk, int k, QString* padSerial) {
    Approved(desk, k);
    int32_t tn5 = 0;
    bool row = false;
    if (Two_Writes()) {
      Rec_CardApproval.Serial6_Number_T = CardSungIn_NextSerial("2026");
      Rec_CardApproval.No_L = Rec_CardApproval.Serial6_Number_T.toInt();
      *padSerial = Rec_CardApproval.Serial6_Number_T;
      Answered(desk, k);
      if (CardSungIn_Write() != CardWrite::Stored) return false;
      return List_CardWrite(Code(desk, k), kDay, "1", Currency::FromWon(kShare), Currency::FromWon(kShare), {}, {}, &tn5) ==
             ListStep::Written;
    }
    if (!CardSungIn_Reserve()) return false;
    *padSerial = Rec_CardApproval.Serial6_Number_T;
    Answered(desk, k);
    return List_CardApprovalWrite(Code(desk, k), kDay, "1", Currency::FromWon(kShare), Currency::FromWon(kShare), {}, {},
                                  &tn5, &row) == ListStep::Written &&
           row;
  }

  static Write_Path Approval_Path() {
    Write_Path p;
    p.save = [](Desk_Log& log, int desk, int k) {
      Dialog_Script answers;  // a lock told; nobody waits at this desk
      log.Start(k);
      QString serial;
      if (Approve(desk, k, &serial))
        log.Ok(serial, k);
      else
        log.Refused(k);
    };
    p.check = [](const QString& serial, int desk, int k) {
      auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
      const QVariant stored = db->Scalar("SELECT Serial6_Number_T FROM CardSungIn WHERE chartno_t = ? AND SungIn_Number_T = ?",
                                         {Code(desk, k), Approval(desk, k)});
      if (stored.isNull()) return Held::Lost;
      // the pad was given another approval's number
      return Trim(stored.toString()) == serial ? Held::Whole : Held::Overwritten;
    };
    // an approval beside a visit row that says cash, or a row that says card without its approval
    p.half = [] { return Beside_Cash() + Card_WithoutApproval(); };
    return p;
  }

  static int Beside_Cash() {
    auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
    db->Exec("ATTACH DATABASE ? AS v", {Path_Local(VisitList_Path("2026"))});
    return db->Scalar("SELECT count(*) FROM CardSungIn c JOIN v.list l ON l.code = c.chartno_t AND l.ymd = c.Ymd_T "
                      "WHERE trim(coalesce(c.SungIn_Number_T, '')) <> '' AND coalesce(c.Cancel_I, 0) = 0 "
                      "AND coalesce(l.SHPrice_CD, 0) = 0")
        .toInt();
  }
  static int Card_WithoutApproval() {
    auto db = Database::Open(VisitList_Path("2026"), Database::ReadOnly);
    db->Exec("ATTACH DATABASE ? AS c", {Path_Local(CardSungIn_Path())});
    return db->Scalar("SELECT count(*) FROM list l WHERE coalesce(l.SHPrice_CD, 0) > 0 AND NOT EXISTS (SELECT 1 FROM "
                      "c.CardSungIn a WHERE a.chartno_t = l.code AND a.Ymd_T = l.ymd AND coalesce(a.Cancel_I, 0) = 0 "
                      "AND trim(coalesce(a.SungIn_Number_T, '')) <> '')")
        .toInt();
  }
  static int Serials_Twice() {
    auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
    return db->Scalar("SELECT count(*) - count(DISTINCT No_L) FROM CardSungIn").toInt();
  }

  // A local folder for the desks' logs.
  QString Logs(const QString& name) const {
    const QString dir = root_->Root() + "/" + name;
    QDir().mkpath(dir);
    return dir;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  int busy_ = 0;
};

TEST_F(CardWriteRace, AKillLeavesTheApprovalAndTheVisitRowTogetherOrNeither) {
  Kill_Plan plan;
  plan.kills = Env_Size("QEL_CARD_KILLS", 30);
  plan.each = 4;
  plan.steady = qEnvironmentVariableIsSet("QEL_CARD_STEADY") ? qgetenv("QEL_CARD_STEADY").toInt() : 40;
  // the visit row's write under way: the approval's own write is then done or in the same transaction
  plan.journal = Path_Local(VisitList_Path("2026")) + "-journal";
  Visits(1, plan.kills * plan.each);
  {
    // desk 2's visits
    auto db = Database::Open(VisitList_Path("2026"), Database::ReadWrite);
    for (int k = 1; k <= plan.steady; ++k)
      ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, sw1, SHPrice, SHPrice_CH, SHPrice_CD, mprice) "
                           "VALUES (?, ?, ?, 'x', 9, ?, ?, 0, 0)",
                           {kDay + Code(2, k), Code(2, k), kDay, kShare, kShare}));
  }
  bool failed = false;
  const Race_Tally t = Kill_Loop(Approval_Path(), plan, Logs("kill"), &failed);
  const int beside = Beside_Cash();
  RecordProperty("tally", t.Text().toStdString());
  std::printf("card kill loop%s: %s; approvals beside a cash row %d\n", Two_Writes() ? " (two writes)" : "",
              t.Text().toUtf8().constData(), beside);
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 2);
  EXPECT_EQ(beside, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Integrity(CardSungIn_Path()), "ok");
  EXPECT_EQ(Integrity(VisitList_Path("2026")), "ok");
}

TEST_F(CardWriteRace, TwoDesksEachStoreTheSerialTheirPadWasGiven) {
  const int each = Env_Size("QEL_CARD_EACH", 40);
  Visits(2, each);
  bool failed = false;
  const Race_Tally t = Two_Desks(Approval_Path(), each, Logs("two"), &failed);
  std::printf("card two desks%s: %s; serials stored twice %d\n", Two_Writes() ? " (two writes)" : "",
              t.Text().toUtf8().constData(), Serials_Twice());
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 2 * each);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Serials_Twice(), 0);
}

// The cancellation: its mark and the visit row back to cash in one write under kills.
TEST_F(CardWriteRace, AKilledCancellationLeavesTheMarkAndTheCashRowTogetherOrNeither) {
  const int kills = Env_Size("QEL_CARD_KILLS", 30), each = 3;
  Visits(1, kills * each);
  for (int k = 1; k <= kills * each; ++k) {
    QString serial;
    ASSERT_TRUE(Approve(1, k, &serial));
  }
  ASSERT_EQ(Beside_Cash(), 0);
  Write_Path p;
  p.save = [](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    bool marked = false, found = false;
    Currency share, cash;
    int32_t tn5 = 0;
    bool done = false;
    if (Two_Writes())
      done = CardSungIn_MarkCancel(Code(desk, k), kDay, Approval(desk, k)) &&
             List_CardReverse(Code(desk, k), kDay, &found, &share, &cash, &tn5) == ListStep::Written;
    else
      done = List_CardCancelWrite(Code(desk, k), kDay, Approval(desk, k), &marked, &found, &share, &cash, &tn5) ==
                 ListStep::Written &&
             marked && found;
    if (done)
      log.Ok(Code(desk, k), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString& code, int, int) {
    auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
    return db->Scalar("SELECT Cancel_I FROM CardSungIn WHERE chartno_t = ?", {code}).toInt() == 1 ? Held::Whole
                                                                                                   : Held::Lost;
  };
  // a cancelled approval beside a row that still says card, or an approval beside a cash row
  p.half = [] { return Beside_Cash() + Card_WithoutApproval(); };
  Kill_Plan plan;
  plan.kills = kills;
  plan.each = each;
  plan.journal = Path_Local(VisitList_Path("2026")) + "-journal";
  // a cancellation is one short joint write: a kill spread wider than its three saves mostly comes after
  // the desk has ended, on a busy machine more than half the time
  plan.spread = 20;
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Logs("cancel"), &failed);
  std::printf("card cancel kill loop%s: %s\n", Two_Writes() ? " (two writes)" : "", t.Text().toUtf8().constData());
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, kills / 2);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace card_write_race
}  // namespace qel::test
