// Two desks issuing receipts in the payment ledger at once, in two processes on one receipt database,
// through the ledger's own save: no acknowledged receipt is lost or replaced by the other desk's, and
// a desk killed in the middle of its saves leaves every receipt whole or absent. Desks run to their
// end or are killed on their progress, never after a fixed time.
//
// Size: QEL_LEDGER_ROUNDS rounds (one day each) of QEL_LEDGER_EACH receipts a desk; CI runs the
// defaults, the full measure is QEL_LEDGER_ROUNDS=10 QEL_LEDGER_EACH=150.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <random>

#include "core/receipt_serial.h"
#include "core/record_store.h"
#include "core/receipt_writer.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/ledger/receipt_save.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/kill_loop.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace ledger_two_desks {

const QString kLedgerRcpt = QStringLiteral("C:\\QEL\\DB\\INCMN");

int Env_Size(const char* name, int fallback) {
  const QByteArray v = qgetenv(name);
  const int n = v.toInt();
  return n > 0 ? n : fallback;
}

// The full receipt as the ledger's fill leaves it for one patient: the number it shows is the day's
// next serial as the fill reads it (nothing reserved).
void Ledger_Receipt(Spread& g, const QDate& day, const QString& chartNo, const QString& name, int64_t amount) {
  g.SetMaxRows(49);
  g.SetMaxCols(8);
  const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
  g.SetText(7, 2, Str_CenterPad(chartNo, 19));
  g.SetText(7, 4, Str_CenterPad(name, 10));
  g.SetText(7, 5, Str_CenterPad(d + QLatin1Char('~') + d, 28));
  g.SetText(9, 7,
            Str_CenterPad(day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
                              QStringLiteral("%1").arg(Frmys_Readysno(day), 3, 10, QLatin1Char('0')),
                          37));
  // many item rows: a receipt takes a while to write
  for (int r = 11; r <= 30; ++r) {
    g.SetText(r, 3, QStringLiteral("항목%1").arg(r));
    g.SetText(r, 5, QString::number(r == 11 ? amount : 100 * r));
    g.SetText(r, 6, QString::number(10 * r));
  }
  g.SetText(13, 8, QString::number(amount));
  g.SetText(19, 8, QString::number(amount));
  g.SetText(20, 8, QString::number(amount));
}

class LedgerTwoDesks : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(249) = kLedgerRcpt;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kLedgerRcpt, &e)) << e.text.toStdString();
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }

  // A desk issuing receipts from..to of its patient on day: each "start k" logged before the save,
  // each acknowledged save as "ok serial k", each refused one (told) as "refused k".
  static pid_t Desk_Start(int desk, const QDate& day, int from, int to, const QString& logLocal) {
    Data_CloseAll();
    return Child_Start(logLocal, [=](QFile& log) {
      Dialog_Script answers;  // a moved number is told; nobody waits at this desk
      for (int k = from; k <= to; ++k) {
        log.write("start " + QByteArray::number(k) + '\n');
        log.flush();
        Spread g;
        Ledger_Receipt(g, day, QString::number(100 * desk), QStringLiteral("desk%1-%2").arg(desk).arg(k),
                       1000000 * desk + k);
        QDate date;
        int32_t serial = 0;
        if (Ledger_ReceiptStore(g, false, &date, &serial))
          log.write("ok " + QByteArray::number(serial) + ' ' + QByteArray::number(k) + '\n');
        else
          log.write("refused " + QByteArray::number(k) + '\n');
        log.flush();
      }
      return 0;
    });
  }

  struct Tally {
    int acknowledged = 0, refused = 0, overwritten = 0, lost = 0;
  };
  // Every acknowledged receipt of a desk's log checked against the database: still its own, whole.
  static void Check_Log(Database& db, const QString& logLocal, int desk, const QDate& day, int items, Tally* t) {
    QFile f(logLocal);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QList<QByteArray> w = line.split(' ');
      if (w.value(0) == "refused") ++t->refused;
      if (w.value(0) != "ok") continue;
      ++t->acknowledged;
      const int serial = w.value(1).toInt(), k = w.value(2).toInt();
      const QVariant name = db.Scalar("SELECT hpnm FROM Incmnh WHERE HDate = ? AND HCount = ?", {d, serial});
      const QVariant amount =
          db.Scalar("SELECT bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = 111", {d, serial});
      const int stored = db.Scalar("SELECT count(*) FROM Incmnb WHERE bDate = ? AND bcount = ?", {d, serial}).toInt();
      if (name.isNull())
        ++t->lost;
      else if (Trim(name.toString()) != QStringLiteral("desk%1-%2").arg(desk).arg(k) ||
               amount.toLongLong() != 1000000LL * desk + k || stored != items)
        ++t->overwritten;
    }
  }
  static int Items() {
    Spread g;
    Ledger_Receipt(g, QDate(2026, 12, 1), "1", "x", 1);
    int n = 0;
    for (const ReceiptItem& it : Incm_Items(g)) n += !(it.bval == 0 && Trim(it.btext).isEmpty());
    return n;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(LedgerTwoDesks, NoAcknowledgedReceiptIsLostOrOverwritten) {
  const int rounds = Env_Size("QEL_LEDGER_ROUNDS", 2), each = Env_Size("QEL_LEDGER_EACH", 150);
  const QString logs[2] = {root_->Local("C:\\QEL\\desk1.log"), root_->Local("C:\\QEL\\desk2.log")};
  const int items = Items();
  Tally t;
  for (int round = 0; round < rounds; ++round) {
    const QDate day = QDate(2026, 12, 1).addDays(round);
    const pid_t a = Desk_Start(1, day, 1, each, logs[0]);
    const pid_t b = Desk_Start(2, day, 1, each, logs[1]);
    for (pid_t p : {a, b}) {
      int status = 0;
      waitpid(p, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a desk failed";
    }
    auto db = Database::Open(kLedgerRcpt + ".mdb", Database::ReadOnly);
    ASSERT_TRUE(db);
    for (int desk = 1; desk <= 2; ++desk) Check_Log(*db, logs[desk - 1], desk, day, items, &t);
  }
  std::printf("ledger receipts, two desks (%d rounds x 2 x %d): acknowledged %d, refused %d, overwritten %d, "
              "lost %d\n",
              rounds, each, t.acknowledged, t.refused, t.overwritten, t.lost);
  EXPECT_EQ(t.overwritten, 0);
  EXPECT_EQ(t.lost, 0);
  EXPECT_EQ(t.refused, 0);
  EXPECT_EQ(t.acknowledged, rounds * 2 * each);
}

// One desk killed again and again in the middle of its saves while the other saves on: every
// receipt is whole or absent, and every receipt the surviving desk was told is stored is its own.
TEST_F(LedgerTwoDesks, KillsLeaveEveryReceiptWholeOrAbsent) {
  constexpr int kKills = 30, kEach = 4, kSteady = 150;
  const int items = Items();
  const QDate day(2026, 12, 17);
  const QString killedLog = root_->Local("C:\\QEL\\killed.log"), steadyLog = root_->Local("C:\\QEL\\steady.log");
  const QString journal = root_->Local(kLedgerRcpt + ".mdb") + "-journal";
  std::mt19937 random(158);
  const pid_t steady = Desk_Start(2, day, 1, kSteady, steadyLog);
  int next = 1, ended = 0;
  for (int k = 0; k < kKills; ++k) {
    QFile::remove(killedLog);
    const pid_t pid = Desk_Start(1, day, next, next + kEach - 1, killedLog);
    const bool onJournal = random() % 2 == 0;  // half the kills the moment a write is under way
    const int starts = 1 + int(random() % kEach);
    int status = 0;
    if (!Kill_When(pid, [&] { return onJournal ? QFileInfo::exists(journal) : Log_Lines(killedLog) >= 2 * starts; },
                   &status))
      ++ended;
    next += kEach;
  }
  int status = 0;
  waitpid(steady, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto db = Database::Open(kLedgerRcpt + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  int whole = 0, partial = 0;
  const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
  const int last = db->Scalar("SELECT coalesce(max(HCount), 0) FROM Incmnh WHERE HDate = ?", {d}).toInt();
  for (int s = 1; s <= last; ++s) {
    const int h = db->Scalar("SELECT count(*) FROM Incmnh WHERE HDate = ? AND HCount = ?", {d, s}).toInt();
    const int b = db->Scalar("SELECT count(*) FROM Incmnb WHERE bDate = ? AND bcount = ?", {d, s}).toInt();
    if (h == 1 && b == items)
      ++whole;
    else if (h != 0 || b != 0)
      ++partial, ADD_FAILURE() << "receipt " << s << ": header " << h << ", items " << b << " of " << items;
  }
  Tally t;
  Check_Log(*db, steadyLog, 2, day, items, &t);
  std::printf("ledger receipts under kills: kills %d (desks ended first %d), receipts whole %d, partial %d; the "
              "other desk: acknowledged %d, overwritten %d, lost %d\n",
              kKills, ended, whole, partial, t.acknowledged, t.overwritten, t.lost);
  EXPECT_EQ(partial, 0);
  EXPECT_EQ(t.acknowledged, kSteady);
  EXPECT_EQ(t.overwritten, 0);
  EXPECT_EQ(t.lost, 0);
  EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok");
}

// The settlement's receipt of a patient issued again at one desk, again and again and killed in the
// middle, while the other desk issues new receipts: the receipt stays one, under its own number,
// whole in its last acknowledged or a later form; the other desk never takes its number and loses
// nothing.
TEST_F(LedgerTwoDesks, AReceiptIssuedAgainStaysOneAndWholeUnderKills) {
  constexpr int kKills = 20, kEach = 6, kSteady = 120;
  const int items = Items();
  const QDate day(2026, 12, 17);
  const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
  ReceiptHeader h;
  h.hpno = "500";
  h.hpnm = "재발행";
  QString err;
  ASSERT_EQ(Receipt_AddHeader(day, h, nullptr, &err), 1) << err.toStdString();
  const QString againLog = root_->Local("C:\\QEL\\again.log"), steadyLog = root_->Local("C:\\QEL\\steady.log");
  const QString journal = root_->Local(kLedgerRcpt + ".mdb") + "-journal";
  std::mt19937 random(163);
  const pid_t steady = Desk_Start(2, day, 1, kSteady, steadyLog);
  int next = 1, ended = 0, lastOk = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    QFile::remove(againLog);
    Data_CloseAll();
    const int from = next;
    next += kEach;
    const pid_t pid = Child_Start(againLog, [=](QFile& log) {
      Dialog_Script answers;
      for (int k = from; k < from + kEach; ++k) {
        log.write("start " + QByteArray::number(k) + '\n');
        log.flush();
        Spread g;
        Ledger_Receipt(g, day, "500", QStringLiteral("again-%1").arg(k), 7000000 + k);
        // read from the store: shown under its own number
        g.SetText(9, 7, Str_CenterPad("20261217-1", 37));
        QDate date;
        int32_t serial = 0;
        const bool ok = Ledger_ReceiptStore(g, true, &date, &serial);
        log.write((ok ? "ok " : "refused ") + QByteArray::number(serial) + ' ' + QByteArray::number(k) + '\n');
        log.flush();
      }
      return 0;
    });
    const bool onJournal = random() % 2 == 0;
    const int starts = 1 + int(random() % kEach);
    int status = 0;
    if (!Kill_When(pid, [&] { return onJournal ? QFileInfo::exists(journal) : Log_Lines(againLog) >= 2 * starts; },
                   &status))
      ++ended;
    QFile f(againLog);
    if (!f.open(QIODevice::ReadOnly)) continue;  // killed before its first line
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QList<QByteArray> w = line.split(' ');
      EXPECT_NE(w.value(0), "refused") << line.toStdString();
      if (w.value(0) == "ok") lastOk = w.value(2).toInt();
    }
  }
  int status = 0;
  waitpid(steady, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto db = Database::Open(kLedgerRcpt + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  ASSERT_GT(lastOk, 0);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh WHERE hpno = '500'").toInt(), 1);
  EXPECT_EQ(db->Scalar("SELECT HNo FROM Incmnh WHERE HDate = ? AND HCount = 1", {d}).toString(), "1^20261217-1");
  const QString name = Trim(db->Scalar("SELECT hpnm FROM Incmnh WHERE HDate = ? AND HCount = 1", {d}).toString());
  const int k = name.mid(6).toInt();
  EXPECT_TRUE(name.startsWith("again-") && k >= lastOk) << name.toStdString() << " last acknowledged " << lastOk;
  EXPECT_EQ(db->Scalar("SELECT bval FROM Incmnb WHERE bDate = ? AND bcount = 1 AND bno = 111", {d}).toInt(), 7000000 + k);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnb WHERE bDate = ? AND bcount = 1", {d}).toInt(), items);
  Tally t;
  Check_Log(*db, steadyLog, 2, day, items, &t);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh WHERE HDate = ? AND hpno = '200'", {d}).toInt(), kSteady);
  std::printf("receipt issued again under kills: kills %d (ended first %d), last acknowledged %d, stored %d; the "
              "other desk: acknowledged %d, overwritten %d, lost %d\n",
              kKills, ended, lastOk, k, t.acknowledged, t.overwritten, t.lost);
  EXPECT_EQ(t.acknowledged, kSteady);
  EXPECT_EQ(t.overwritten, 0);
  EXPECT_EQ(t.lost, 0);
  EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok");
}

}  // namespace ledger_two_desks
}  // namespace qel::test
