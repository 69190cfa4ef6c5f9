// The cash receipt's trade number under two desks: the number a desk sends the service is the number
// its row stores, also when another desk stored that day's next key first, and the cancellation sends
// the number its approval was sent with. Through the client component's simulator (two desks in two
// processes) and through the relay stand-in (another desk's row stored while the relay answers).
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QTimer>
#include <QUdpSocket>

#include "core/records/person_records.h"
#include "core/text_width.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "desk/cashreceipt/cash_receipt_job.h"
#include "desk/cashreceipt/direct_requests.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/relay_channel.h"
#include "platform/db/database.h"
#include "platform/io/relay_fake.h"
#include "platform/outside/cash_receipt_client.h"
#include "tests/support/cash_receipt_sim.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/relay_reply.h"
#include "tests/desk/relay_rig.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace cash_receipt_trade {

const QString kDay = QStringLiteral("20261217");
const QString kId = QStringLiteral("8001011234567");

QString Code(int desk, int k) { return QStringLiteral("D%1K%2").arg(desk).arg(k); }

class CashReceiptTrade : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 8, 7)));
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;  // the real wait: the desks do meet each other's locks
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(249) = "C:\\QEL\\DB\\YSDB1";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(475) = "1234567890";
    auto db = Database::Open(Payment_DbPath(), Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateLayoutTable(*db, "payment", Payment_Layout, {"code"}));
    ASSERT_TRUE(CashReceiptSim_Install());
  }
  void TearDown() override {
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    Db_BusyTimeoutMs = busy_;
    CashReceiptSim::Reset();
  }
  QString Logs(const QString& name) const {
    const QString dir = root_->Root() + "/" + name;
    QDir().mkpath(dir);
    return dir;
  }
  static QVariant Stored(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
    return db->Scalar(sql, args);
  }
  // The day's receipts 1 .. n in the receipts file at path, none marked.
  static bool Receipts_Make(const QString& path, int n) {
    auto db = Database::Open(path, Database::Create);
    if (!db || !db->Exec("CREATE TABLE Incmnh (HDate TEXT, HCount INTEGER, hpno TEXT, hgb TEXT, paykey TEXT)") || !db->Begin())
      return false;
    for (int k = 1; k <= n; ++k)
      if (!db->Exec("INSERT INTO Incmnh VALUES ('2026-12-17', ?, ' ', ' ', ' ')", {k})) return false;
    return db->Commit();
  }
  // Receipts 1 .. n whose mark disagrees with their approval's row (marked without one, or one unmarked).
  static int Receipts_Apart(const QString& path, int n) {
    auto r = Database::Open(path, Database::ReadOnly);
    int apart = 0;
    for (int k = 1; k <= n; ++k) {
      const bool marked =
          Trim(r->Scalar("SELECT hgb FROM Incmnh WHERE HCount = ?", {k}).toString()) == QLatin1String("10");
      const bool approved = Stored("SELECT count(*) FROM payment WHERE code = ?", {Code(1, k)}).toInt() > 0;
      apart += marked != approved;
    }
    return apart;
  }
  // The job of a receipt of the day: approval ("R") or its cancellation ("C").
  static CashReceiptJob Job(const QString& chartNo, const QString& kind) {
    CashReceiptJob job;
    job.ChartNo = chartNo;
    job.Id = kId;
    job.Price = 15000;
    job.HNo = "H1";
    job.YMD = kDay;
    job.RC_Gubun = kind;
    return job;
  }
  // What the component was sent as TradeNO by the last call of this process.
  static QString Sent() { return CashReceiptSim::Calls().empty() ? QString() : CashReceiptSim::Calls().back().args.value(4); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  int busy_ = 0;
};

TEST_F(CashReceiptTrade, TwoDesksStoreTheNumberTheySentAndCancelWithIt) {
  const int each = 20;
  // approvals: the key logged is the row and the trade number sent ("code=number")
  QHash<QString, QString> approvedWith;
  Write_Path approve;
  approve.save = [](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    CashReceiptJob job = Job(Code(desk, k), "R");
    Direct_Approve(job);
    if (job.rrlt)
      log.Ok(Code(desk, k) + "=" + Sent(), k);
    else
      log.Refused(k);
  };
  approve.check = [&approvedWith](const QString& key, int, int) {
    const QString code = key.section('=', 0, 0), sent = key.section('=', 1);
    approvedWith[code] = sent;
    const QVariant stored = Stored("SELECT trim(TradeNO) FROM payment WHERE code = ?", {code});
    if (stored.isNull()) return Held::Lost;
    return stored.toString() == sent ? Held::Whole : Held::Overwritten;
  };
  const Race_Tally a = Two_Desks(approve, each, Logs("approve"));
  const int keysTwice = Stored("SELECT count(*) - count(DISTINCT Key) FROM payment").toInt();
  const int sentTwice = Stored("SELECT count(*) - count(DISTINCT TradeNO) FROM payment").toInt();
  std::printf("cash receipt two desks, approvals: %s; trade numbers sent and stored differently %d, keys stored twice %d, "
              "numbers sent by both desks %d\n",
              a.Text().toUtf8().constData(), a.overwritten, keysTwice, sentTwice);
  EXPECT_EQ(a.acknowledged, 2 * each);
  EXPECT_TRUE(a.Clean()) << a.Text().toStdString();
  EXPECT_EQ(keysTwice, 0);

  // cancellations of the same receipts: each sends what its approval was sent with
  Write_Path cancel;
  cancel.save = [](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    CashReceiptJob job = Job(Code(desk, k), "C");
    Direct_Cancel(job);
    if (job.crlt)
      log.Ok(Code(desk, k) + "=" + Sent(), k);
    else
      log.Refused(k);
  };
  cancel.check = [&approvedWith](const QString& key, int, int) {
    const QString code = key.section('=', 0, 0), sent = key.section('=', 1);
    if (!Stored("SELECT 1 FROM payment WHERE code = ?", {code}).isNull()) return Held::Lost;  // not deleted
    return approvedWith.value(code) == sent ? Held::Whole : Held::Overwritten;
  };
  const Race_Tally c = Two_Desks(cancel, each, Logs("cancel"));
  std::printf("cash receipt two desks, cancellations: %s (overwritten: sent another number than approved)\n",
              c.Text().toUtf8().constData());
  EXPECT_EQ(c.acknowledged, 2 * each);
  EXPECT_TRUE(c.Clean()) << c.Text().toStdString();
  EXPECT_EQ(Stored("SELECT count(*) FROM payment").toInt(), 0);
}

// A desk killed again and again while it approves, another approving beside it: every acknowledged
// approval holds its row with the number it sent, no row is half there.
TEST_F(CashReceiptTrade, AKilledDeskLeavesWholeRowsOnly) {
  Write_Path p;
  p.save = [](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    CashReceiptJob job = Job(Code(desk, k), "R");
    Direct_Approve(job);
    if (job.rrlt)
      log.Ok(Code(desk, k) + "=" + Sent(), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString& key, int, int) {
    const QString code = key.section('=', 0, 0), sent = key.section('=', 1);
    const QVariant stored = Stored("SELECT trim(TradeNO) FROM payment WHERE code = ?", {code});
    if (stored.isNull()) return Held::Lost;
    return stored.toString() == sent ? Held::Whole : Held::Overwritten;
  };
  // a row without its approval or whose identification number does not open
  p.half = [] {
    auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
    Query q(*db, "SELECT Approvalno, TrackData FROM payment");
    int bad = 0;
    while (q.Next())
      if (Trim(q.Value(0).toString()).isEmpty() || !Payment_Open(q.Value(1).toString()).startsWith(kId)) ++bad;
    return bad;
  };
  p.doubled = [] { return Stored("SELECT count(*) - count(DISTINCT code) FROM payment").toInt(); };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 3;
  plan.steady = 20;
  plan.journal = Path_Local(Payment_DbPath()) + "-journal";
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Logs("kill"), &failed);
  std::printf("cash receipt kill loop: %s\n", t.Text().toUtf8().constData());
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 2);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Stored("SELECT count(*) - count(DISTINCT Key) FROM payment").toInt(), 0);
  EXPECT_EQ(Integrity(Payment_DbPath()), "ok");
}

// An approval and its receipt's mark under kills: the desk is killed again and again while the
// receipts file's journal stands (the mark being written). The window marks the receipt again after the
// approval (its own step, as it always did); every approval stored has its receipt marked and every
// marked receipt its approval.
TEST_F(CashReceiptTrade, AKilledApprovalLeavesTheRowAndTheReceiptMarkTogether) {
  const QString receipts = Setup_Ary(249) + ".mdb";
  ASSERT_TRUE(Receipts_Make(receipts, 120));
  Write_Path p;
  p.save = [receipts](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    CashReceiptJob job = Job(Code(desk, k), "R");
    job.ReceiptToMark = [receipts, k](ReceiptMark* m) {
      m->path = receipts;
      m->hdate = "2026-12-17";
      m->hcount = k;
      return true;
    };
    // the window's own mark after the approval
    job.ApprovalDone = [receipts, k] {
      auto db = Database::Open(receipts, Database::ReadWrite);
      if (db) db->Exec("UPDATE Incmnh SET hgb = '10', paykey = ? WHERE HDate = '2026-12-17' AND HCount = ?",
                       {Trim(Rec_Payment.code), k});
    };
    Direct_Approve(job);
    if (job.rrlt)
      log.Ok(Code(desk, k), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString& key, int, int) {
    return Stored("SELECT count(*) FROM payment WHERE code = ?", {key}).toInt() == 1 ? Held::Whole : Held::Lost;
  };
  p.half = [receipts] { return Receipts_Apart(receipts, 120); };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 3;
  plan.journal = Path_Local(receipts) + "-journal";
  plan.seed = 173;
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Logs("mark"), &failed);
  std::printf("cash receipt and its mark under kills: %s\n", t.Text().toUtf8().constData());
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 2);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// A cancellation and its receipt's unmarking under kills: approvals of marked receipts stand, the desk
// cancelling them is killed again and again while the receipts file's journal stands. The window
// unmarks the receipt again after the cancellation (its own step); every deleted approval leaves its
// receipt unmarked and every receipt still marked keeps its approval.
TEST_F(CashReceiptTrade, AKilledCancellationLeavesTheRowAndTheReceiptMarkTogether) {
  const QString receipts = Setup_Ary(249) + ".mdb";
  constexpr int kReceipts = 100;
  ASSERT_TRUE(Receipts_Make(receipts, kReceipts));
  const auto receipt = [receipts](int k) {
    return [receipts, k](ReceiptMark* m) {
      m->path = receipts;
      m->hdate = "2026-12-17";
      m->hcount = k;
      return true;
    };
  };
  for (int k = 1; k <= kReceipts; ++k) {
    CashReceiptJob job = Job(Code(1, k), "R");
    job.ReceiptToMark = receipt(k);
    Direct_Approve(job);
    ASSERT_TRUE(job.rrlt) << k;
  }
  Write_Path p;
  p.save = [receipts, receipt](Desk_Log& log, int desk, int k) {
    Dialog_Script answers;
    log.Start(k);
    CashReceiptJob job = Job(Code(desk, k), "C");
    job.ReceiptToUnmark = receipt(k);
    // the window's own unmarking after the cancellation
    job.Incmn_Write = [receipts, k](bool) {
      auto db = Database::Open(receipts, Database::ReadWrite);
      if (db) db->Exec("UPDATE Incmnh SET hgb = '', paykey = '' WHERE HDate = '2026-12-17' AND HCount = ?", {k});
    };
    Direct_Cancel(job);
    if (job.crlt)
      log.Ok(Code(desk, k), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString& key, int, int) {
    return Stored("SELECT count(*) FROM payment WHERE code = ?", {key}).toInt() == 0 ? Held::Whole : Held::Lost;
  };
  p.half = [receipts] { return Receipts_Apart(receipts, kReceipts); };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 3;
  plan.journal = Path_Local(receipts) + "-journal";
  plan.seed = 181;
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Logs("unmark"), &failed);
  std::printf("cash receipt cancellation and its mark under kills: %s\n", t.Text().toUtf8().constData());
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 2);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// The relay: another desk stores the day's next key while this desk waits for the answer.
class RelayTrade : public CashReceiptTrade {
 protected:
  void SetUp() override {
    CashReceiptTrade::SetUp();
    rig_.Start(400);  // the probe's wait outlasts the relay's late answer
  }
  void TearDown() override {
    rig_.Stop();
    CashReceiptTrade::TearDown();
  }
  Relay_Rig rig_;
  std::unique_ptr<RelayFake>& relay_ = rig_.relay;
  QUdpSocket& reply_ = rig_.reply;
};

TEST_F(RelayTrade, TheSerialSentIsStoredAndTheCancellationSendsIt) {
  relay_->delayMs = 150;
  // the other desk's approval lands once the relay has the command and before it answers
  QTimer other;
  QObject::connect(&other, &QTimer::timeout, [&] {
    if (relay_->Requests().size() < 2) return;
    other.stop();
    Insert_Row(Payment_DbPath(), "payment",
               {{"Key", "20261217~0001"}, {"code", "999"}, {"YMD", kDay}, {"Seq", 1}, {"TradeNO", "20261217~0001"},
                {"Approvalno", "99999999"}, {"ApprovalDate", "261217"}, {"SentenceKind", "0200"}, {"TradeKind", "900"}});
  });
  other.start(2);
  CashReceiptJob job = Job("100", "R");
  Relay_Approve(job);
  ASSERT_TRUE(job.rrlt) << job.Panel.toStdString();
  ASSERT_FALSE(other.isActive());
  ASSERT_EQ(relay_->Requests().size(), 2);
  const QString sent = relay_->Requests()[1].value(8);
  EXPECT_EQ(sent, "20261217~0001");
  // the row's own key moved on; its trade number is the serial the service approved
  EXPECT_EQ(Stored("SELECT trim(Key) FROM payment WHERE code = '100'").toString(), "20261217~0002");
  EXPECT_EQ(Stored("SELECT trim(TradeNO) FROM payment WHERE code = '100'").toString(), sent);

  relay_->delayMs = 0;
  CashReceiptJob cancel = Job("100", "C");
  cancel.FApprovalNo = "12345678";
  cancel.FApprovalDate = "261217";
  Relay_Cancel(cancel);
  ASSERT_TRUE(cancel.crlt) << cancel.Panel.toStdString();
  ASSERT_EQ(relay_->Requests().size(), 4);
  EXPECT_EQ(relay_->Requests()[3].value(8), sent);
  EXPECT_EQ(Stored("SELECT count(*) FROM payment WHERE code = '100'").toInt(), 0);
}

}  // namespace cash_receipt_trade
}  // namespace qel::test
