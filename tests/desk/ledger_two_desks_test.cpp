// Two desks issuing receipts in the payment ledger at once, in two processes on one receipt database,
// through the ledger's own save: no acknowledged receipt is lost or replaced by the other desk's, and
// a desk killed in the middle of its saves leaves every receipt whole or absent. Desks run to their
// end or are killed on their progress, never after a fixed time (the write-path harness).
//
// Size: QEL_LEDGER_ROUNDS rounds (one day each) of QEL_LEDGER_EACH receipts a desk; CI runs the
// defaults, the full measure is QEL_LEDGER_ROUNDS=10 QEL_LEDGER_EACH=150.
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>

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
#include "tests/support/write_race.h"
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

  // Save k of a desk: a new receipt of its patient on day, named and priced after desk and k (desk 2
  // always; desk 1 too unless again, when it issues the patient 500's receipt 1 again in a later form).
  static Write_Path Path(const QDate& day, bool again = false) {
    Write_Path p;
    p.save = [=](Desk_Log& log, int desk, int k) {
      Dialog_Script answers;  // a moved number is told; nobody waits at this desk
      const bool reissue = again && desk == 1;
      log.Start(k);
      Spread g;
      if (reissue) {
        Ledger_Receipt(g, day, "500", QStringLiteral("again-%1").arg(k), 7000000 + k);
        g.SetText(9, 7, Str_CenterPad("20261217-1", 37));  // read from the store: shown under its own number
      } else {
        Ledger_Receipt(g, day, QString::number(100 * desk), QStringLiteral("desk%1-%2").arg(desk).arg(k),
                       1000000 * desk + k);
      }
      QDate date;
      int32_t serial = 0;
      if (Ledger_ReceiptStore(g, reissue, &date, &serial))
        log.Ok(QString::number(serial), k);
      else
        log.Refused(k);
    };
    // still its own and whole; a receipt issued again may hold a later form of itself
    p.check = [=](const QString& serial, int desk, int k) {
      const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
      auto db = Database::Open(kLedgerRcpt + ".mdb", Database::ReadOnly);
      const QVariant name = db->Scalar("SELECT hpnm FROM Incmnh WHERE HDate = ? AND HCount = ?", {d, serial});
      const qint64 amount =
          db->Scalar("SELECT bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = 111", {d, serial}).toLongLong();
      const int stored = db->Scalar("SELECT count(*) FROM Incmnb WHERE bDate = ? AND bcount = ?", {d, serial}).toInt();
      if (name.isNull()) return Held::Lost;
      if (again && desk == 1) {
        const QString n = Trim(name.toString());
        const int j = n.mid(6).toInt();
        return n.startsWith("again-") && j >= k && amount == 7000000 + j && stored == Items() ? Held::Whole
                                                                                               : Held::Overwritten;
      }
      return Trim(name.toString()) == QStringLiteral("desk%1-%2").arg(desk).arg(k) && amount == 1000000LL * desk + k &&
                     stored == Items()
                 ? Held::Whole
                 : Held::Overwritten;
    };
    // every receipt of the day whole or absent
    p.half = [=] {
      const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
      auto db = Database::Open(kLedgerRcpt + ".mdb", Database::ReadOnly);
      const int last = db->Scalar("SELECT coalesce(max(HCount), 0) FROM Incmnh WHERE HDate = ?", {d}).toInt();
      int partial = 0;
      for (int s = 1; s <= last; ++s) {
        const int h = db->Scalar("SELECT count(*) FROM Incmnh WHERE HDate = ? AND HCount = ?", {d, s}).toInt();
        const int b = db->Scalar("SELECT count(*) FROM Incmnb WHERE bDate = ? AND bcount = ?", {d, s}).toInt();
        if (!(h == 1 && b == Items()) && (h != 0 || b != 0))
          ++partial, ADD_FAILURE() << "receipt " << s << ": header " << h << ", items " << b << " of " << Items();
      }
      return partial;
    };
    return p;
  }
  static int Items() {
    Spread g;
    Ledger_Receipt(g, QDate(2026, 12, 1), "1", "x", 1);
    int n = 0;
    for (const ReceiptItem& it : Incm_Items(g)) n += !(it.bval == 0 && Trim(it.btext).isEmpty());
    return n;
  }
  QString Dir() const { return root_->Local("C:\\QEL"); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(LedgerTwoDesks, NoAcknowledgedReceiptIsLostOrOverwritten) {
  const int rounds = Env_Size("QEL_LEDGER_ROUNDS", 2), each = Env_Size("QEL_LEDGER_EACH", 150);
  Race_Tally all;
  for (int round = 0; round < rounds; ++round) {
    bool failed = true;
    const Race_Tally t = Two_Desks(Path(QDate(2026, 12, 1).addDays(round)), each, Dir(), &failed);
    ASSERT_FALSE(failed) << "a desk failed";
    EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
    all.acknowledged += t.acknowledged;
    all.refused += t.refused;
  }
  std::printf("ledger receipts, two desks (%d rounds x 2 x %d): acknowledged %d, refused %d\n", rounds, each,
              all.acknowledged, all.refused);
  EXPECT_EQ(all.refused, 0);
  EXPECT_EQ(all.acknowledged, rounds * 2 * each);
}

// One desk killed again and again in the middle of its saves while the other saves on: every
// receipt is whole or absent, and every receipt a desk was told is stored is its own.
TEST_F(LedgerTwoDesks, KillsLeaveEveryReceiptWholeOrAbsent) {
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.steady = 150;
  plan.journal = root_->Local(kLedgerRcpt + ".mdb") + "-journal";
  plan.seed = 158;
  bool failed = true;
  const Race_Tally t = Kill_Loop(Path(QDate(2026, 12, 17)), plan, Dir(), &failed);
  std::printf("ledger receipts under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.refused, 0);
  EXPECT_GE(t.acknowledged, plan.steady);
  EXPECT_EQ(Integrity(kLedgerRcpt + ".mdb"), "ok");
}

// The settlement's receipt of a patient issued again at one desk, again and again and killed in the
// middle, while the other desk issues new receipts: the receipt stays one, under its own number,
// whole in its last acknowledged or a later form; the other desk never takes its number and loses
// nothing.
TEST_F(LedgerTwoDesks, AReceiptIssuedAgainStaysOneAndWholeUnderKills) {
  const QDate day(2026, 12, 17);
  const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
  ReceiptHeader h;
  h.hpno = "500";
  h.hpnm = "재발행";
  QString err;
  ASSERT_EQ(Receipt_AddHeader(day, h, nullptr, &err), 1) << err.toStdString();
  Kill_Plan plan;
  plan.kills = 20;
  plan.each = 6;
  plan.steady = 120;
  plan.journal = root_->Local(kLedgerRcpt + ".mdb") + "-journal";
  plan.seed = 163;
  bool failed = true;
  const Race_Tally t = Kill_Loop(Path(day, true), plan, Dir(), &failed);
  std::printf("receipt issued again under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.refused, 0);
  EXPECT_GT(t.acknowledged, plan.steady);  // some issues again were told too
  // the receipt issued again is claimed by each of its issues: every other claim is the desk's own
  EXPECT_EQ(t.lost + t.overwritten + t.half + t.untold, 0) << t.Text().toStdString();
  auto db = Database::Open(kLedgerRcpt + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh WHERE hpno = '500'").toInt(), 1);
  EXPECT_EQ(db->Scalar("SELECT HNo FROM Incmnh WHERE HDate = ? AND HCount = 1", {d}).toString(), "1^20261217-1");
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh WHERE HDate = ? AND hpno = '200'", {d}).toInt(), plan.steady);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh WHERE HDate = ? AND HCount = 1 AND hpno = '200'", {d}).toInt(), 0)
      << "the other desk took the number of the receipt issued again";
  EXPECT_EQ(Integrity(kLedgerRcpt + ".mdb"), "ok");
}

}  // namespace ledger_two_desks
}  // namespace qel::test
