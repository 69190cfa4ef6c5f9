// A reservation moved to another day in the payment ledger's reservation grid: one write, so that a
// desk killed in the middle leaves it on exactly one day; two desks moving the same reservations (and
// adding others) leave each on one day, told where a move came too late; and the move by keys and
// clicks in the shown window, with a move onto a day that already holds the patient's reservation.
//
// Size: QEL_RESERVE_KILLS kills (30 in CI; the full measure is 60).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/ledger_lists.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/lock_wait.h"
#include "tests/support/typing.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace reserve_move {

const QString kDayA = QStringLiteral("20261220"), kDayB = QStringLiteral("20261221"), kDayC = QStringLiteral("20261222");

int Env_Size(const char* name, int fallback) {
  const int n = qgetenv(name).toInt();
  return n > 0 ? n : fallback;
}

QString Dash(const QString& ymd) { return ymd.left(4) + "-" + ymd.mid(4, 2) + "-" + ymd.mid(6, 2); }

class ReserveMove : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Db_Person = Setup_Ary(26);
    Db_Reserve = "C:\\QEL\\DB\\RESERVE";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Db_Person, &e)) << e.text.toStdString();
    auto db = Database::Open(Db_Reserve + ".mdb", Database::Create);
    Schema_CreateTable(*db, 59);
    auto side = Database::Open(Person_SidePath(Db_Person + ".mdb"), Database::Create);
    Schema_CreateTable(*side, 18);
    Hand_Mode = 0;
    Hand_AddReserve = false;
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;  // a workstation's wait: a refusal is the other desk's move, not its lock
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Db_Person.clear();
    Db_Reserve.clear();
    LedgerTest::TearDown();
  }
  int busy_ = 0;
  static QString File() { return Db_Reserve + ".mdb"; }
  // Stored reservations of chart numbers from..to on day, in one transaction.
  static void Stored(int from, int to, const QString& day) {
    auto db = Database::Open(File(), Database::ReadWrite);
    ASSERT_TRUE(db->Begin());
    for (int c = from; c <= to; ++c)
      ASSERT_TRUE(db->Exec("INSERT INTO reserve (Key, code, YMD, Nm, No, Tme, Mem, gb1, gb2, gb3, tn1) "
                           "VALUES (?, ?, ?, ?, '01', '09:00:00', ' ', 0, 0, 0, 1)",
                           {day + QString::number(c), QString::number(c), day, QStringLiteral("환자%1").arg(c)}));
    ASSERT_TRUE(db->Commit());
  }
  // The days a chart number's reservations lie on.
  static QStringList Days(const QString& code) {
    auto db = Database::Open(File(), Database::ReadOnly);
    Query q(*db, "SELECT YMD FROM reserve WHERE code = ? ORDER BY YMD");
    q.Bind(1, code);
    QStringList out;
    while (q.Next()) out << Trim(q.Value(0).toString());
    return out;
  }
  // Chart numbers from..to with a count of days other than one: on two days (*both) or on none.
  static void Spread_Count(int from, int to, int* both, int* none) {
    auto db = Database::Open(File(), Database::ReadOnly);
    *both = *none = 0;
    for (int c = from; c <= to; ++c) {
      const int n = db->Scalar("SELECT count(*) FROM reserve WHERE code = ?", {QString::number(c)}).toInt();
      *both += n > 1;
      *none += n == 0;
    }
  }
  static bool Has(const QString& key) {
    auto db = Database::Open(File(), Database::ReadOnly);
    return db->Scalar("SELECT count(*) FROM reserve WHERE Key = ?", {key}).toInt() == 1;
  }
  // The grid row 1 as the reservation query leaves a stored row of chart number code on day.
  static void Row_AsRead(Spread& g, const QString& day, const QString& code) {
    Reserve_Clear(g, "", "", "", "");
    g.SetText(1, 1, Dash(day));
    g.SetText(1, 2, code);
    g.SetText(1, 3, QStringLiteral("환자") + code);
    g.SetText(1, 4, "09:00:00");
    g.SetText(1, 9, day + code);
  }
  // Desk 1 moves chart number base + k from day A to `to`; a desk given `add` adds chart number
  // add + k on day C instead.
  static Write_Path Moves(int base, const QString& to, int addBase = 0) {
    Write_Path p;
    p.save = [=](Desk_Log& log, int desk, int k) {
      Dialog_Script answers;  // a move that came too late is told; nobody waits at this desk
      Spread g;
      QString code, day;
      if (desk == 2 && addBase > 0) {
        code = QString::number(addBase + k);
        day = kDayC;
        Reserve_Clear(g, "", "", "", "");
        g.SetText(1, 1, Dash(day));
        g.SetText(1, 2, code);
        g.SetText(1, 4, "11:00:00");
      } else {
        code = QString::number(base + k);
        day = desk == 1 ? to : kDayC;
        Row_AsRead(g, kDayA, code);
        g.SetText(1, 1, Dash(day));
      }
      log.Start(k);
      const ReserveSave r = Reserve_SaveRow(g, 1, desk == 2 && addBase > 0 ? 2 : 1);
      if (r == ReserveSave::Saved)
        log.Ok(day + code, k);
      else
        log.Refused(k);
    };
    p.check = [](const QString& key, int, int) { return Has(key) ? Held::Whole : Held::Lost; };
    return p;
  }
};

// One desk moves reservations to the next day and is killed again and again, half the kills while
// its write is under way; another desk adds reservations beside it. Every reservation lies on one day.
TEST_F(ReserveMove, KilledMovesLeaveEveryReservationOnOneDay) {
  Kill_Plan plan;
  plan.kills = Env_Size("QEL_RESERVE_KILLS", 30);
  plan.each = 4;
  plan.steady = 60;
  plan.journal = Path_Local(File()) + "-journal";
  plan.seed = 168;
  const int moved = plan.kills * plan.each;
  Stored(1001, 1000 + moved, kDayA);
  Data_CloseAll();
  Write_Path p = Moves(1000, kDayB, 5000);
  int both = 0, none = 0;
  p.doubled = [&] {
    int b = 0, n = 0;
    Spread_Count(1001, 1000 + moved, &b, &n);
    both = b;
    none = n;
    return b;
  };
  p.half = [&] { return none; };
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, QFileInfo(Path_Local(File())).path(), &failed);
  std::printf("reservation moves killed: %s; on both days %d, on no day %d\n", t.Text().toUtf8().constData(), both,
              none);
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, 0);
  EXPECT_EQ(both, 0);
  EXPECT_EQ(none, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Integrity(File()), "ok");
}

// The harness kills on the journal or on the log; a move's second half is hit surely only by a kill
// the moment the moved row shows on its new day (a local loop: the parent watches the file through
// one open connection). Either both halves are in that one commit, or the reservation is on both days.
TEST_F(ReserveMove, KilledTheMomentTheNewDayShowsTheReservationIsOnOneDay) {
  const int kills = Env_Size("QEL_RESERVE_KILLS", 30);
  Stored(4001, 4000 + kills, kDayA);
  Data_CloseAll();
  const QString log = Path_Local("C:\\QEL\\watched.log");
  auto watch = Database::Open(File(), Database::ReadOnly);
  ASSERT_TRUE(watch);
  Write_Path p = Moves(4000, kDayB);
  int killed = 0, ended = 0;
  for (int k = 1; k <= kills; ++k) {
    const QString key = kDayB + QString::number(4000 + k);
    watch.reset();  // the child opens its own
    Data_CloseAll();
    const pid_t pid = Child_Start(log, [&p, k](QFile& f) {
      Desk_Log l(f);
      p.save(l, 1, k);
      return 0;
    });
    watch = Database::Open(File(), Database::ReadOnly);
    Query q(*watch, "SELECT count(*) FROM reserve WHERE Key = ?");
    if (Kill_When(pid, [&] {
          q.Reset();
          q.Bind(1, key);
          return q.Next() && q.Value(0).toInt() > 0;
        }))
      ++killed;
    else
      ++ended;
  }
  watch.reset();
  int both = 0, none = 0;
  Spread_Count(4001, 4000 + kills, &both, &none);
  std::printf("reservation moves killed as the new day shows them: %d kills (%d ended first); on both days %d, on no "
              "day %d\n",
              killed, ended, both, none);
  EXPECT_GT(killed + ended, 0);
  EXPECT_EQ(both, 0);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(Integrity(File()), "ok");
}

// Two desks move the same reservations at once, desk 1 to day B and desk 2 to day C (both from the
// list they read before): each reservation ends on one day, the one its acknowledged move named; the
// later move is refused and told. A second pair: desk 1 moves while desk 2 adds new reservations.
TEST_F(ReserveMove, TwoDesksMovingTheSameReservationsLeaveEachOnOneDay) {
  constexpr int kEach = 40;
  const QString dir = QFileInfo(Path_Local(File())).path();
  {
    Stored(2001, 2000 + kEach, kDayA);
    Data_CloseAll();
    Write_Path p = Moves(2000, kDayB);
    int none = 0;
    p.doubled = [&] {
      int b = 0;
      Spread_Count(2001, 2000 + kEach, &b, &none);
      return b;
    };
    p.half = [&] { return none; };
    bool failed = false;
    const Race_Tally t = Two_Desks(p, kEach, dir, &failed);
    std::printf("reservation moves, two desks on the same rows: %s\n", t.Text().toUtf8().constData());
    EXPECT_FALSE(failed);
    EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
    EXPECT_EQ(t.acknowledged + t.refused, 2 * kEach);
    EXPECT_EQ(t.acknowledged, kEach);  // one move of each reservation holds, the other is told
  }
  {
    Stored(3001, 3000 + kEach, kDayA);
    Data_CloseAll();
    Write_Path p = Moves(3000, kDayB, 6000);
    int none = 0;
    p.doubled = [&] {
      int b = 0;
      Spread_Count(3001, 3000 + kEach, &b, &none);
      return b;
    };
    p.half = [&] { return none; };
    bool failed = false;
    const Race_Tally t = Two_Desks(p, kEach, dir, &failed);
    std::printf("reservation moves beside added ones, two desks: %s\n", t.Text().toUtf8().constData());
    EXPECT_FALSE(failed);
    EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
    EXPECT_EQ(t.acknowledged, 2 * kEach);
  }
}

// Enter in a cell being edited: the editor closes (the cell's change handled) once the event loop runs.
void Enter_AndWait() {
  Type_Key(Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([] { return !qobject_cast<QLineEdit*>(QApplication::focusWidget()); }, 5000));
}

// The road in the shown window: the grid switched to editing by a click on its heading, the date of a
// stored reservation typed over and Enter; then the same patient's reservation of day B moved onto
// day C, which already holds one: refused and told, both stay.
TEST_F(ReserveMove, MoveByKeysAndClicksInTheLedgerWindow) {
  Stored(700, 700, kDayA);
  Stored(700, 700, kDayC);
  Insert_Row(Db_Person + ".mdb", "person", {{"code", "700"}, {"nm", QStringLiteral("김예약")}});
  Insert_Row(Person_SidePath(Db_Person + ".mdb"), "personsub", {{"code", "700"}});
  Hand_Mode = 2;
  frmList w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Spread& g = *w.ListSpread[2];
  SpreadView* view = w.ListSpreadView[2];
  w.StartComBoDay[2]->setDate(QDate(2026, 12, 17));
  w.EndComBoDay[2]->setDate(QDate(2026, 12, 31));
  QTest::mouseClick(w.ListCom[2], Qt::LeftButton);
  // listed newest day first: row 1 day C, row 2 day A
  ASSERT_EQ(g.GetText(2, 1), Dash(kDayA));
  ASSERT_TRUE(Grid_Click(view, 0, 1, Qt::LeftButton));
  ASSERT_EQ(g.OperationMode(), Spread::OperationModeNormal);
  ASSERT_TRUE(Grid_Click(view, 2, 1, Qt::LeftButton));
  Type_Keys(Dash(kDayB));
  Enter_AndWait();
  EXPECT_EQ(Days("700"), QStringList({kDayB, kDayC})) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(g.GetText(2, 9), kDayB + "700");
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();

  // day B onto day C, where the patient has a reservation already
  ASSERT_TRUE(Grid_Click(view, 2, 1, Qt::LeftButton));
  Type_Keys(Dash(kDayC));
  Enter_AndWait();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0],
            Dash(kDayC) + QStringLiteral(" 에 이미 700 환자의 예약이 있습니다.\r\n예약을 옮기지 않았습니다."));
  EXPECT_EQ(Days("700"), QStringList({kDayB, kDayC}));
  w.close();
}

// "대기자삭제" while another desk is storing a payment of the visit: the amounts are read inside the
// removal's own write, after the other desk's commit, so the paid visit row is kept (sw1 0). The other
// desk commits once the removal waits for its lock (where that wait cannot be seen, after a bound: the
// old order would then pass too, never the new one fail).
TEST_F(ReserveMove, RemovalFromTheWaitingListReadsTheAmountsInsideItsWrite) {
  Visit("20261217", "40", {{"sw1", 1}});
  const QString list = ListFile(2026);
  Data_CloseAll();
  const QString log = Path_Local("C:\\QEL\\payer.log");
  const QString gate = Path_Local("C:\\QEL\\removing");
  const pid_t saver = getpid();
  const pid_t payer = Child_Start(log, [list, gate, saver](QFile& f) {
    auto db = Database::Open(list, Database::ReadWrite);
    if (!db || !db->Begin() || !db->Exec("UPDATE list SET HPrice = 500 WHERE Key = '2026121740'")) return 3;
    f.write("held\n");
    f.flush();
    Wait_LockWaiter(saver, gate);
    return db->Commit() ? 0 : 4;
  });
  while (Log_Lines(log) < 1) usleep(1000);
  Mark_SaveBegins(gate);
  EXPECT_EQ(WaitList_Remove("40", "20261217"), WaitRemove::Held);
  int st = 0;
  waitpid(payer, &st, 0);
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  auto db = Database::Open(list, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT HPrice FROM list WHERE Key = '2026121740'").toInt(), 500);
  EXPECT_EQ(db->Scalar("SELECT sw1 FROM list WHERE Key = '2026121740'").toInt(), 0);
}

}  // namespace reserve_move
}  // namespace qel::test
