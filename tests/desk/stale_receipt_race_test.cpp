// A clerk's desk storing new ledger receipts of a visit while another desk settles that visit again and
// again, in two processes on one visit list and one receipt database: no receipt is stored with
// amounts other than the visit held when the receipt was committed. The settling desk notes, in the
// same write as each new total, the highest receipt number stored before it, so the parent knows which
// total every receipt was committed under. The same desks without the visit check show the fault.
//
// Size: QEL_STALE_EACH saves a desk (default 60).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <memory>

#include "core/joint_write.h"
#include "core/receipt_serial.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/ledger/receipt_save.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

const QString kRaceRcpt = QStringLiteral("C:\\QEL\\DB\\INCMN");
const QString kRaceList = QStringLiteral("C:\\QEL\\DB\\LIST2026.mdb");

int Race_Each() {
  const int n = qgetenv("QEL_STALE_EACH").toInt();
  return n > 0 ? n : 60;
}

class StaleReceiptRace : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>();
    Setup_Ary(249) = kRaceRcpt;
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kRaceRcpt, &e)) << e.text.toStdString();
    auto db = Database::Open(kRaceList, Database::Create);
    Schema_CreateTable(*db, 19);
    ASSERT_TRUE(db->Exec("INSERT INTO list (Key, YMD, code, Nm, gb1, sw1, TotPrice, BPrice, SPrice) VALUES "
                         "('20261217100', '20261217', '100', '정건우', 1, 9, 20000, 6000, 6000)"));
    // the settling desk's notes: each total with the highest receipt number stored before it
    ASSERT_TRUE(db->Exec("CREATE TABLE settle_note (k INTEGER PRIMARY KEY, total INTEGER, before_serial INTEGER)"));
    ASSERT_TRUE(db->Exec("INSERT INTO settle_note VALUES (0, 20000, 0)"));
  }
  void TearDown() override {
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }

  static Write_Path Path(bool checked) {
    Write_Path p;
    p.name = QStringLiteral("ledger receipt beside a settling desk");
    p.save = [checked](Desk_Log& log, int desk, int k) {
      Dialog_Script answers;
      log.Start(k);
      if (desk == 2) {
        // settled again: a new total, noted in the same write with the receipts stored before it
        const qlonglong total = 20000 + 10 * k;
        // paced on the clerk's progress (each settlement after about one new receipt), never past the bound
        QElapsedTimer paced;
        paced.start();
        while (paced.elapsed() < 300) {
          auto r = Database::Open(kRaceRcpt + ".mdb", Database::ReadOnly);
          if (r && r->Scalar("SELECT count(*) FROM Incmnh").toInt() >= (k - 1) / 3) break;
        }
        DbError e;
        const bool ok = Joint_Transact(
            {kRaceList, kRaceRcpt + ".mdb"},
            [&](Database& db, const QStringList& s, DbError* err) {
              return db.Exec("UPDATE " + s[0] + ".list SET TotPrice = ?, BPrice = ? WHERE Key = '20261217100'",
                             {total, total * 3 / 10}, err) &&
                     db.Exec("INSERT INTO " + s[0] + ".settle_note VALUES (?, ?, (SELECT coalesce(max(HCount), 0) FROM " +
                                 s[1] + ".Incmnh WHERE HDate = '2026-12-17'))",
                             {k, total}, err);
            },
            &e);
        if (ok) log.Ok(QStringLiteral("v%1").arg(k), k);
        else log.Refused(k);
        return;
      }
      // the clerk fills the receipt from the visit as the ledger shows it, then stores it
      int64_t total = 0, share = 0;
      {
        auto db = Database::Open(kRaceList, Database::ReadOnly);
        Query q(*db, "SELECT TotPrice, BPrice FROM list WHERE Key = '20261217100'");
        if (q.Next()) total = q.Value(0).toLongLong(), share = q.Value(1).toLongLong();
      }
      const std::vector<LedgerVisitSeen> visits = {{"20261217", "100", "정건우", total / 10 * 10, share / 10 * 10, 0}};
      Spread g;
      g.SetMaxRows(49);
      g.SetMaxCols(8);
      g.SetText(7, 2, "100");
      g.SetText(7, 4, "정건우");
      g.SetText(9, 7, QStringLiteral("20261217-%1").arg(Frmys_Readysno(QDate(2026, 12, 17)), 3, 10, QLatin1Char('0')));
      for (int r = 11; r <= 30; ++r) g.SetText(r, 5, QString::number(100 * r));
      // the rest of the fill and the clerk's look at it: the itemised amounts read, the day's next number
      for (int i = 0; i < 8; ++i) Frmys_Readysno(QDate(2026, 12, 17));
      g.SetText(11, 8, QString::number(total));
      g.SetText(20, 8, QString::number(share));
      QDate date;
      int32_t serial = 0;
      bool changed = false;
      if (Ledger_ReceiptStore(g, false, &date, &serial, nullptr, checked ? &visits : nullptr, &changed))
        log.Ok(QString::number(serial), k);
      else
        log.Refused(k);
    };
    // a receipt holds the total the visit had when it was committed: the last total noted before it
    p.check = [](const QString& key, int desk, int) {
      if (desk == 2) return Held::Whole;
      auto r = Database::Open(kRaceRcpt + ".mdb", Database::ReadOnly);
      const QVariant stored =
          r->Scalar("SELECT bval FROM Incmnb WHERE bDate = '2026-12-17' AND bcount = ? AND bno = 311", {key.toInt()});
      if (stored.isNull()) return Held::Lost;
      auto l = Database::Open(kRaceList, Database::ReadOnly);
      const qint64 then =
          l->Scalar("SELECT total FROM settle_note WHERE before_serial < ? ORDER BY k DESC LIMIT 1", {key.toInt()})
              .toLongLong();
      return stored.toLongLong() == then ? Held::Whole : Held::Overwritten;
    };
    return p;
  }

  std::unique_ptr<TempRoot> root_;
};

TEST_F(StaleReceiptRace, NoReceiptIsStoredWithAmountsTheVisitNoLongerHeld) {
  const int each = Race_Each();
  const QString dir = root_->Local("C:\\QEL");
  QDir().mkpath(dir + "/unchecked");
  QDir().mkpath(dir + "/checked");
  // the same desks without the visit check: the harness sees the old amounts stored
  const Race_Tally before = Two_Desks(Path(false), each, dir + "/unchecked");
  std::printf("ledger receipt beside a settling desk, unchecked: %s (overwritten: stored with old amounts)\n",
              before.Text().toUtf8().constData());
  {
    auto db = Database::Open(kRaceRcpt + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM Incmnh") && db->Exec("DELETE FROM Incmnb"));
    auto l = Database::Open(kRaceList, Database::ReadWrite);
    ASSERT_TRUE(l->Exec("DELETE FROM settle_note WHERE k > 0") &&
                l->Exec("UPDATE list SET TotPrice = 20000, BPrice = 6000"));
  }
  Data_CloseAll();
  const Race_Tally after = Two_Desks(Path(true), each, dir + "/checked");
  std::printf("ledger receipt beside a settling desk, checked: %s\n", after.Text().toUtf8().constData());
  EXPECT_TRUE(after.Clean()) << after.Text().toStdString();
  EXPECT_EQ(after.untold, 0);
  EXPECT_GT(after.acknowledged, each);  // the settling desk's and some receipts
}

// The clerk's desk killed again and again while it stores (in the receipt's write half the time), the
// settling desk beside it: every receipt is whole or absent, none holds amounts the visit no longer
// held when it was committed, and a kill holding the visit list's lock keeps no desk waiting.
TEST_F(StaleReceiptRace, AKilledClerkLeavesNoHalfOrStaleReceipt) {
  Write_Path p = Path(true);
  p.half = [] {
    auto db = Database::Open(kRaceRcpt + ".mdb", Database::ReadOnly);
    // every receipt has the same items: a header with fewer than the most, or none, is half
    const QString items =
        "(SELECT count(*) FROM Incmnb b WHERE b.bDate = h.HDate AND b.bcount = h.HCount)";
    return db->Scalar("SELECT count(*) FROM Incmnh h WHERE " + items + " < (SELECT max(n) FROM (SELECT " + items +
                      " AS n FROM Incmnh h)) OR " + items + " = 0")
               .toInt() +
           db->Scalar("SELECT count(DISTINCT bcount) FROM Incmnb b WHERE NOT EXISTS (SELECT 1 FROM Incmnh h WHERE "
                      "h.HDate = b.bDate AND h.HCount = b.bcount)")
               .toInt();
  };
  Kill_Plan plan;
  plan.kills = 16;
  plan.each = 3;
  plan.steady = 40;
  plan.journal = Path_Local(kRaceRcpt + ".mdb") + "-journal";
  plan.seed = 177;
  const QString dir = root_->Local("C:\\QEL");
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, dir, &failed);
  std::printf("ledger receipt beside a settling desk under kills: %s\n", t.Text().toUtf8().constData());
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 2);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace
}  // namespace qel::test
