// The DRG bill's save when the ward took a payment on the stay while the bill was open: the booking takes
// what is still due and the receipt is stored again with that paid-before and amount received. A desk
// killed again and again in the middle of such saves leaves no receipt whose amount received is not
// what the stay's payments hold for it.
//
// QEL_DRG_BILL_KILLS sets the number of kills (CI runs the default); QEL_DRG_BILL_TWO_COMMITS=1 runs the
// saves as two writes (the booking, then the receipt on its own), the measure of what the one write mends.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/app_build.h"
#include "core/receipt_serial.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/ledger/full_receipt.h"
#include "drg/drg_receipt.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "rooms/stay_paid.h"
#include "rooms/ys_receipt.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

const QString kBillKillRcpt = QStringLiteral("C:\\QEL\\DB\\INCMN");
const QString kBillKillList = QStringLiteral("C:\\QEL\\DB\\LIST");
const QString kBillKillMisu = QStringLiteral("C:\\QEL\\DB\\MISU");
constexpr int64_t kBillKillShare = 960740;  // the stay's share 5, the bill's 7 when it read nothing paid
constexpr int64_t kBillKillWard = 100000;   // the ward's payment while the bill was open

QVariant BillKill_One(const QString& path, const QString& sql, const QVariantList& args = {}) {
  auto db = Database::Open(path, Database::ReadOnly);
  return db ? db->Scalar(sql, args) : QVariant();
}

class DrgBillKill : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>();
    Setup_Ary(249) = kBillKillRcpt;
    Setup_Ary(28) = kBillKillList;
    Setup_Ary(46) = kBillKillMisu;
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kBillKillRcpt, &e)) << e.text.toStdString();
    for (const auto& [path, table] : {std::pair{kBillKillList + "2026.mdb", 19}, std::pair{kBillKillMisu + ".mdb", 21}}) {
      auto db = Database::Open(path, Database::Create);
      ASSERT_TRUE(db);
      ASSERT_TRUE(Schema_CreateTable(*db, int16_t(table)));
    }
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    App_Build = AppBuild::Qel;
  }

  // Save k: the bill of stay 5000 + k read the stay with nothing paid; the ward stores 100,000 on it; the
  // bill saves its receipt and books it on the list date, as the bill window does.
  static Write_Path Bill_Save(bool twoCommits) {
    Write_Path p;
    p.save = [twoCommits](Desk_Log& log, int, int k) {
      Dialog_Script answers;
      log.Start(k);
      const QString chart = QString::number(5000 + k);
      const QDate day(2026, 12, 17);
      Spread g(50, 9);
      g.SetText(7, 2, chart);
      g.SetText(7, 4, QStringLiteral("환자%1").arg(k));
      g.SetText(7, 5, "2026-12-01~2026-12-17");
      g.SetText(9, 6, "DRG");
      g.SetText(13, 8, QString::number(kBillKillShare));
      const int64_t read = Stay_Paid(chart, 1);
      g.SetText(15, 8, QString::number(read));
      g.SetText(19, 8, QString::number(kBillKillShare - read));
      g.SetText(20, 8, QString::number(kBillKillShare - read));
      DbError e;
      const bool paidMeanwhile = Data_Transact(
          kBillKillMisu + ".mdb",
          [&](Database& db, DbError* err) {
            return db.Exec("INSERT INTO misu (key, code, YMD, SPrice, Dc, tn1) VALUES (?, ?, '20261216', ?, 0, 1)",
                           {"20261216" + chart + "^1", chart, qlonglong(kBillKillWard)}, err);
          },
          &e);
      if (!paidMeanwhile) {
        log.Refused(k);
        return;
      }
      QDate at = day;
      int32_t serial = Frmys_Readysno(day);
      g.SetText(9, 7, Ys_ReceiptNo(day, serial));
      bool moved = false;
      QString err;
      if (!DrgReceipt_Write(g, &at, &serial, false, &moved, &err)) {
        log.Refused(k);
        return;
      }
      DrgListRow row;
      row.chartNo = chart;
      row.name = g.GetText(7, 4);
      row.sprice = row.shprice = kBillKillShare - read;
      row.withParts = true;
      row.shpriceCh = row.sprice;
      row.stayColumn = 1;
      row.receiptDate = at;
      row.receiptSerial = serial;
      row.paidRead = read;
      if (!twoCommits) row.receipt = &g;
      QString msg;
      StayBooked booked;
      if (DrgList_Write("20261217", row, &msg, &booked) != 0) {
        log.Refused(k);
        return;
      }
      if (twoCommits && booked.adjusted) {
        // the receipt written again on its own, after the booking's commit
        const int64_t delta = booked.paidNow - read;
        g.SetText(15, 8, QString::number(read + delta));
        g.SetText(19, 8, QString::number(booked.amount));
        g.SetText(20, 8, QString::number(booked.amount));
        if (!DrgReceipt_Write(g, &at, &serial, true, &moved, &err)) {
          log.Refused(k);
          return;
        }
      }
      log.Ok(Ys_ReceiptNo(at, serial) + "/" + chart, k);
    };
    p.check = [](const QString& key, int, int) {
      const QString number = key.section('/', 0, 0), chart = key.section('/', 1, 1);
      QDate d;
      int32_t serial = 0;
      if (!ReceiptNo_Parse(number, &d, &serial)) return Held::Lost;
      const QString day = d.toString("yyyy-MM-dd");
      const QVariant got = BillKill_One(kBillKillRcpt + ".mdb",
                                        "SELECT bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = 314", {day, serial});
      const QVariant before = BillKill_One(kBillKillRcpt + ".mdb",
                                           "SELECT bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = 313", {day, serial});
      const QVariant booked =
          BillKill_One(kBillKillMisu + ".mdb", "SELECT SPrice FROM misu WHERE code = ? AND tn3 = 3", {chart});
      if (got.isNull() || booked.isNull()) return Held::Lost;
      return got.toLongLong() == kBillKillShare - kBillKillWard && before.toLongLong() == kBillKillWard &&
                     booked.toLongLong() == kBillKillShare - kBillKillWard
                 ? Held::Whole
                 : Held::Overwritten;
    };
    // apart: a booked receipt whose amount received or paid-before is not what the stay's payments say
    p.half = [] {
      auto db = Database::Open(kBillKillRcpt + ".mdb", Database::ReadOnly);
      if (!db) return -1;
      DbError e;
      if (!db->Exec("ATTACH DATABASE ? AS m", {Path_Local(kBillKillMisu + ".mdb")}, &e)) return -1;
      return db
          ->Scalar("SELECT COUNT(*) FROM Incmnh h JOIN m.misu b ON trim(b.code) = trim(h.hpno) AND b.tn3 = 3 AND b.tn2 = "
                   "h.HCount WHERE COALESCE((SELECT bval FROM Incmnb WHERE bDate = h.HDate AND bcount = h.HCount AND bno = "
                   "314), 0) <> b.SPrice OR COALESCE((SELECT bval FROM Incmnb WHERE bDate = h.HDate AND bcount = h.HCount "
                   "AND bno = 313), 0) + b.SPrice <> ?",
                   {qlonglong(kBillKillShare)})
          .toInt();
    };
    return p;
  }

  std::unique_ptr<TempRoot> root_;
  int busy_ = 0;
};

// Killed between the booking and the receipt or anywhere else, the saves leave every booked receipt
// showing what the stay's payments hold for it; every save told stored holds 860,740 once.
TEST_F(DrgBillKill, AKillNeverLeavesTheReceiptApartFromItsBooking) {
  const bool twoCommits = qgetenv("QEL_DRG_BILL_TWO_COMMITS") == "1";
  const int kills = qgetenv("QEL_DRG_BILL_KILLS").toInt() > 0 ? qgetenv("QEL_DRG_BILL_KILLS").toInt() : 30;
  Kill_Plan plan;
  plan.kills = kills;
  plan.each = 3;
  plan.steady = 0;
  plan.journal = root_->Local(kBillKillList + "2026.mdb") + "-journal";
  plan.seed = 1777;
  bool failed = false;
  const Race_Tally t = Kill_Loop(Bill_Save(twoCommits), plan, root_->Local("C:\\QEL"), &failed);
  std::printf("DRG bill saves with a ward payment meanwhile, %s, under kills: %s\n",
              twoCommits ? "two writes" : "one write", t.Text().toLocal8Bit().constData());
  ASSERT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, 0);
  EXPECT_EQ(Integrity(root_->Local(kBillKillRcpt + ".mdb")), "ok");
}

}  // namespace
}  // namespace qel::test
