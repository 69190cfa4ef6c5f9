// DRG bills saved at two desks at once, in two processes on one receipt database, through the shared
// write-path harness: every receipt a desk was told is saved stands as that desk wrote it, and a desk
// killed in the middle of its saves leaves every receipt whole or absent. Desks run to their end or
// are killed on their progress, never after a fixed time.
//
// Size of the older form against the settlement: QEL_DRG_ROUNDS rounds (one day each) of QEL_DRG_EACH
// bills a desk; CI runs the defaults, the full measure is QEL_DRG_ROUNDS=10 QEL_DRG_EACH=150.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <memory>

#include "core/app_build.h"
#include "core/receipt_serial.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/ledger/full_receipt.h"
#include "drg/drg_receipt.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "rooms/stay_paid.h"
#include "rooms/ys_receipt.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace drg_two_desks {

const QString kTwoDeskRcpt = QStringLiteral("C:\\QEL\\DB\\INCMN");

int Env_Size(const char* name, int fallback) {
  const int n = qgetenv(name).toInt();
  return n > 0 ? n : fallback;
}

QVariant Rcpt_One(const QString& sql, const QVariantList& args) {
  auto db = Database::Open(kTwoDeskRcpt + ".mdb", Database::ReadOnly);
  return db ? db->Scalar(sql, args) : QVariant();
}

// The receipt key logged: "yyyymmdd-nnn" back to its date and serial.
bool Key_Parts(const QString& key, QString* day, int* serial) {
  QDate d;
  int32_t s = 0;
  if (!ReceiptNo_Parse(key, &d, &s)) return false;
  *day = d.toString(QStringLiteral("yyyy-MM-dd"));
  *serial = s;
  return true;
}

class DrgTwoDesks : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(249) = kTwoDeskRcpt;
    // the workstations' own wait for another desk's write (the test main shortens it)
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kTwoDeskRcpt, &e)) << e.text.toStdString();
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    App_Build = AppBuild::Qel;
  }

  // The older form of DRG bills at desk 1 (patient 100, "drg-k", 총진료비 100,000 + k), the number shown
  // the day's next as the bill read it; the outpatient settlement's receipt at desk 2 (patient 200,
  // "op-k", a header alone, as the settlement stores it).
  static Write_Path Older_Against_Settlement(const QDate* day) {
    Write_Path p;
    p.save = [day](Desk_Log& log, int desk, int k) {
      Dialog_Script answers;
      log.Start(k);
      if (desk == 2) {
        ReceiptHeader h;
        h.hpno = "200";
        h.hpnm = QStringLiteral("op-%1").arg(k);
        QString err;
        const int32_t serial = Receipt_AddHeader(*day, h, nullptr, &err);
        if (serial > 0)
          log.Ok(Ys_ReceiptNo(*day, serial), k);
        else
          log.Refused(k);
        return;
      }
      Spread m0(13, 2), m1(9, 4);
      m0.SetText(6, 2, "100");
      m0.SetText(7, 2, QStringLiteral("drg-%1").arg(k));
      m0.SetText(11, 2, QString::number(100000 + k));
      int32_t serial = Frmys_Readysno(*day);
      bool moved = false;
      QString err;
      if (DrgReceipt_WriteOlder(m0, m1, *day, &serial, false, &moved, &err))
        log.Ok(Ys_ReceiptNo(*day, serial), k);
      else
        log.Refused(k);
    };
    p.check = [](const QString& key, int desk, int k) {
      QString d;
      int serial = 0;
      if (!Key_Parts(key, &d, &serial)) return Held::Lost;
      const QVariant name = Rcpt_One("SELECT hpnm FROM Incmnh WHERE HDate = ? AND HCount = ?", {d, serial});
      if (name.isNull()) return Held::Lost;
      const int items = Rcpt_One("SELECT COUNT(*) FROM Incmnb WHERE bDate = ? AND bcount = ?", {d, serial}).toInt();
      const int total =
          Rcpt_One("SELECT bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = 51", {d, serial}).toInt();
      const bool own = desk == 1 ? Trim(name.toString()) == QStringLiteral("drg-%1").arg(k) && total == 100000 + k
                                 : Trim(name.toString()) == QStringLiteral("op-%1").arg(k) && items == 0;
      return own ? Held::Whole : Held::Overwritten;
    };
    // a DRG header without its items
    p.half = [] {
      return Rcpt_One("SELECT COUNT(*) FROM Incmnh h WHERE trim(h.hpno) = '100' AND NOT EXISTS (SELECT 1 FROM Incmnb b "
                      "WHERE b.bDate = h.HDate AND b.bcount = h.HCount)",
                      {})
          .toInt();
    };
    return p;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  int busy_ = 0;
};

// Two desks saving new DRG bills of one patient: none replaces another, and a save told refused left
// nothing.
TEST_F(DrgTwoDesks, NoAcknowledgedReceiptOfOnePatientIsOverwritten) {
  constexpr int kEach = 400;  // the day's serials end at 999
  const QDate day(2026, 12, 17);
  Write_Path p;
  p.save = [day](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    Spread g(40, 8);
    g.SetText(7, 2, "100");
    g.SetText(7, 4, QStringLiteral("desk%1-%2").arg(desk).arg(k));
    int32_t serial = Frmys_Readysno(day);
    g.SetText(9, 7, Ys_ReceiptNo(day, serial));
    g.SetText(11, 3, "진찰료");
    g.SetText(11, 5, QString::number(1000 * desk + k));
    bool moved = false;
    QString err;
    QDate at = day;
    if (DrgReceipt_Write(g, &at, &serial, false, &moved, &err))
      log.Ok(Ys_ReceiptNo(day, serial), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString& key, int desk, int k) {
    QString d;
    int serial = 0;
    if (!Key_Parts(key, &d, &serial)) return Held::Lost;
    const QVariant name = Rcpt_One("SELECT hpnm FROM Incmnh WHERE HDate = ? AND HCount = ?", {d, serial});
    if (name.isNull()) return Held::Lost;
    const int amount = Rcpt_One("SELECT bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = 111", {d, serial}).toInt();
    return Trim(name.toString()) == QStringLiteral("desk%1-%2").arg(desk).arg(k) && amount == 1000 * desk + k
               ? Held::Whole
               : Held::Overwritten;
  };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, kEach, root_->Local("C:\\QEL"), &failed);
  std::printf("two desks, new DRG bills of one patient: %s\n", t.Text().toLocal8Bit().constData());
  ASSERT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.acknowledged, kEach);
  // a save that was told failed left nothing either
  EXPECT_EQ(Rcpt_One("SELECT COUNT(*) FROM Incmnh", {}).toInt(), t.acknowledged);
}

// One desk saving older-form DRG bills, the other settling outpatients: no receipt of either desk is
// replaced by the other's; a bill whose number was taken meanwhile moved on.
TEST_F(DrgTwoDesks, OlderFormBillsNeverReplaceTheSettlementsReceipts) {
  const int rounds = Env_Size("QEL_DRG_ROUNDS", 2), each = Env_Size("QEL_DRG_EACH", 100);
  QDate day;
  const Write_Path p = Older_Against_Settlement(&day);
  Race_Tally all;
  int drgRefused = 0;
  for (int round = 0; round < rounds; ++round) {
    day = QDate(2026, 12, 1).addDays(round);
    bool failed = false;
    const Race_Tally t = Two_Desks(p, each, root_->Local("C:\\QEL"), &failed);
    ASSERT_FALSE(failed) << "a desk failed";
    QFile bills(root_->Local("C:\\QEL") + "/desk1.log");
    ASSERT_TRUE(bills.open(QIODevice::ReadOnly));
    drgRefused += int(bills.readAll().count("refused "));
    all.acknowledged += t.acknowledged;
    all.refused += t.refused;
    all.lost += t.lost;
    all.overwritten += t.overwritten;
    all.claimed_twice += t.claimed_twice;
    all.half = t.half;
  }
  std::printf("older-form DRG bills against outpatient settlements (%d rounds x 2 x %d): %s\n", rounds, each,
              all.Text().toLocal8Bit().constData());
  EXPECT_TRUE(all.Clean()) << all.Text().toStdString();
  // a bill whose number was taken moves on: none is refused for it
  EXPECT_EQ(drgRefused, 0);
  EXPECT_EQ(all.refused, 0);
  EXPECT_EQ(all.acknowledged, rounds * 2 * each);
}

// The older-form desk killed again and again in the middle of its saves while the settlement goes on:
// every receipt whole or absent, every acknowledged one its own.
TEST_F(DrgTwoDesks, KilledOlderFormDeskLeavesEveryReceiptWholeOrAbsent) {
  QDate day(2026, 12, 17);
  const Write_Path p = Older_Against_Settlement(&day);
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.steady = 150;
  plan.journal = root_->Local(kTwoDeskRcpt + ".mdb") + "-journal";
  plan.seed = 167;
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("older-form DRG bills under kills beside the settlement: %s\n", t.Text().toLocal8Bit().constData());
  ASSERT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GE(t.acknowledged, plan.steady);
  EXPECT_EQ(Integrity(root_->Local(kTwoDeskRcpt + ".mdb")), "ok");
}

// The list save of a DRG bill at two desks, one killed again and again: each booking is the visit row
// and the stay's payment together, both or neither, and every acknowledged one holds its amount.
TEST_F(DrgTwoDesks, ABookingIsTheVisitRowAndTheStaysPaymentTogether) {
  const QString list = QStringLiteral("C:\\QEL\\DB\\LIST"), misu = QStringLiteral("C:\\QEL\\DB\\MISU");
  Setup_Ary(28) = list;
  Setup_Ary(46) = misu;
  for (const auto& [path, table] : {std::pair{list + "2026.mdb", 19}, std::pair{misu + ".mdb", 21}}) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, int16_t(table)));
  }
  const QDate day(2026, 12, 17);
  const auto chart = [](int desk, int k) { return QString::number(1000 * desk + k); };
  Write_Path p;
  p.save = [&](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    Clear_List();
    Rec_List.Nm = QStringLiteral("desk%1").arg(desk);
    Rec_List.SPrice = 100 * k + desk;
    Rec_List.sw[1] = 9;
    Rec_List.gb[3] = 8;
    StayBooking b;
    b.chartNo = chart(desk, k);
    b.name = Rec_List.Nm;
    b.column = 1;
    b.ymd = "20261217";
    b.amount = Rec_List.SPrice;
    b.receiptDate = day;
    b.receiptSerial = k;
    Rec_List.Key = b.ymd + b.chartNo;
    Rec_List.code = b.chartNo;
    Rec_List.YMD = b.ymd;
    QString msg;
    if (Stay_BookReceipt(b, &msg) == BookResult::Booked)
      log.Ok(b.chartNo, k);
    else
      log.Refused(k);
  };
  const auto one = [](const QString& path, const QString& sql, const QVariantList& args) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  };
  p.check = [&](const QString& key, int desk, int k) {
    const QVariant row = one(list + "2026.mdb", "SELECT SPrice FROM list WHERE key = ?", {"20261217" + key});
    const QVariant paid = one(misu + ".mdb", "SELECT SPrice FROM misu WHERE code = ? AND tn3 = 3 AND tn2 = ?", {key, k});
    if (row.isNull() && paid.isNull()) return Held::Lost;
    return row.toInt() == 100 * k + desk && paid.toInt() == 100 * k + desk ? Held::Whole : Held::Overwritten;
  };
  // a visit row without its payment, or a payment without its visit row
  p.half = [&] {
    auto db = Database::Open(list + "2026.mdb", Database::ReadOnly);
    if (!db) return -1;
    DbError e;
    db->Exec("ATTACH DATABASE ? AS m", {Path_Local(misu + ".mdb")}, &e);
    return db->Scalar("SELECT (SELECT COUNT(*) FROM list l WHERE NOT EXISTS (SELECT 1 FROM m.misu WHERE trim(m.misu.code) = "
                      "trim(l.code))) + (SELECT COUNT(*) FROM m.misu WHERE NOT EXISTS (SELECT 1 FROM list l WHERE "
                      "trim(l.code) = trim(m.misu.code)))")
        .toInt();
  };
  bool failed = false;
  const Race_Tally two = Two_Desks(p, 60, root_->Local("C:\\QEL"), &failed);
  ASSERT_FALSE(failed);
  Kill_Plan plan;
  plan.kills = 25;
  plan.each = 4;
  plan.steady = 0;
  plan.journal = root_->Local(list + "2026.mdb") + "-journal";
  plan.seed = 1671;
  // the killed desk's saves follow the two desks' numbers
  Write_Path killed = p;
  killed.save = [&](Desk_Log& log, int desk, int k) { p.save(log, desk + 2, k); };
  killed.check = [&](const QString& key, int desk, int k) { return p.check(key, desk + 2, k); };
  const Race_Tally t = Kill_Loop(killed, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("DRG list bookings: two desks %s; under kills %s\n", two.Text().toLocal8Bit().constData(),
              t.Text().toLocal8Bit().constData());
  EXPECT_TRUE(two.Clean()) << two.Text().toStdString();
  EXPECT_EQ(two.acknowledged, 120);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, 0);
}

// The ward takes a payment on the stay while the DRG bill is open (it read 6 = 0): the bill's booking
// takes what is still due inside its write, so the stay has paid its share once, and the clerk is told
// both sums. Tried n times, each a stay of its own; the receipt's own booking saved again is replaced.
TEST_F(DrgTwoDesks, AWardPaymentWhileTheBillIsOpenIsNotBookedTwice) {
  const QString list = QStringLiteral("C:\\QEL\\DB\\LIST"), misu = QStringLiteral("C:\\QEL\\DB\\MISU");
  Setup_Ary(28) = list;
  Setup_Ary(46) = misu;
  for (const auto& [path, table] : {std::pair{list + "2026.mdb", 19}, std::pair{misu + ".mdb", 21}}) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, int16_t(table)));
  }
  const int64_t share = 960740, ward = 100000;
  const int tries = 20;
  int twice = 0;
  for (int k = 1; k <= tries; ++k) {
    SCOPED_TRACE(k);
    const QString chart = QString::number(5000 + k);
    const int64_t read = Stay_Paid(chart, 1);  // the bill opened: 6 = 0
    ASSERT_EQ(read, 0);
    // the ward's desk stores a payment meanwhile
    QString msg;
    {
      auto db = Database::Open(misu + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db->Exec("INSERT INTO misu (key, code, YMD, SPrice, Dc, tn1) VALUES (?, ?, '20261216', ?, 0, 1)",
                           {"20261216" + chart + "^1", chart, qlonglong(ward)}));
    }
    Clear_List();
    Rec_List.Key = "20261217" + chart;
    Rec_List.code = chart;
    Rec_List.YMD = "20261217";
    Rec_List.SPrice = Rec_List.SHPrice = Rec_List.SHPrice_CH = int32_t(share - read);
    StayBooking b;
    b.chartNo = chart;
    b.name = "환자";
    b.column = 1;
    b.ymd = "20261217";
    b.amount = share - read;
    b.receiptDate = QDate(2026, 12, 17);
    b.receiptSerial = k;
    b.paidRead = read;
    StayBooked booked;
    ASSERT_EQ(Stay_BookReceipt(b, &msg, &booked), BookResult::Booked);
    EXPECT_TRUE(booked.adjusted);
    EXPECT_EQ(booked.amount, share - ward);
    EXPECT_TRUE(msg.contains("0원 → 100,000원")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("860,740원")) << msg.toStdString();
    auto ldb = Database::Open(list + "2026.mdb", Database::ReadOnly);
    EXPECT_EQ(ldb->Scalar("SELECT SPrice FROM list WHERE key = ?", {"20261217" + chart}).toLongLong(), share - ward);
    // the bill saved again with the figures it now shows books once
    b.amount = booked.amount;
    b.paidRead = booked.paidNow;
    ASSERT_EQ(Stay_BookReceipt(b, &msg, &booked), BookResult::Booked);
    EXPECT_FALSE(booked.adjusted);
    if (Stay_Paid(chart, 1) != share) ++twice;
  }
  std::printf("ward payment while the DRG bill was open: %d tries, booked twice %d\n", tries, twice);
  EXPECT_EQ(twice, 0);
}

}  // namespace drg_two_desks
}  // namespace qel::test
