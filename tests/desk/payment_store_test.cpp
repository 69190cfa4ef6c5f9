// The cash receipts' store lies in the folder of the receipts database whatever the length of its
// name, and a store left at the path of earlier installs keeps its approvals: moved once, or its rows
// added to the folder's, told.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/payment_store.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "reception/login_secrets.h"
#include "reception/payment_paths.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {

namespace {

const QString kStoreId = QStringLiteral("8001011234567");

class PaymentStoreTest : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Setup_Ary(249) = "C:\\QEL\\DB\\RECEIPT";
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Setup_Ary.Clear();
    root_.reset();
  }
  // A payment file at path with one approval per (ymd, seq, approval number, chart), the number
  // sealed under keyFile as the store keeps it.
  static void Store_Rows(const QString& path, const QString& keyFile,
                         const QList<std::tuple<QString, int, QString, QString>>& rows) {
    DbError e;
    auto db = Database::Open(path, Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(Schema_CreateLayoutTable(*db, "payment", Payment_Layout, {"code"}, &e)) << e.text.toStdString();
    for (const auto& [ymd, seq, approval, chart] : rows) {
      const QString key = ymd + "~" + QString::number(seq).rightJustified(4, '0');
      ASSERT_TRUE(db->Exec("INSERT INTO payment (Key, code, YMD, Seq, HNo, SentenceKind, TradeKind, TradeNO, TrackData, "
                           "TradePrice, Approvalno, ApprovalDate) VALUES (?, ?, ?, ?, 'H1', '0200', '900', ?, ?, 15000, ?, ?)",
                           {key, chart, ymd, seq, key, Secret_Seal(kStoreId + "=0000", keyFile), approval, ymd.mid(2)},
                           &e))
          << e.text.toStdString();
    }
  }
  static int Rows(const QString& where = "1") {
    auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
    return db ? db->Scalar("SELECT count(*) FROM payment WHERE " + where).toInt() : -1;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(PaymentStoreTest, TheStoreLiesInTheFolderOfTheReceiptsDatabase) {
  struct Case {
    const char* s249;
    const char* folder;
  } cases[] = {
      {"C:\\QEL\\DB\\RECEIPT", "C:\\QEL\\DB\\"},  // the demo's: seven characters
      {"C:\\QEL\\DB\\YSDB1", "C:\\QEL\\DB\\"},    // five
      {"D:\\clinic\\data\\RE", "D:\\clinic\\data\\"},
      {"E:/share/incmnh2026", "E:/share/"},
      {"RECEIPT", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s249);
    Setup_Ary(249) = c.s249;
    EXPECT_EQ(Payment_Folder(), c.folder);
    EXPECT_EQ(Payment_DbPath(), QString(c.folder) + "payment.mdb");
    EXPECT_EQ(Payment_CardDbPath(), QString(c.folder) + "card.mdb");
    EXPECT_EQ(Payment_KeyFile(), QString(c.folder) + "payment.key");
  }
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// An install whose approvals lie at "C:\QEL\DB\REpayment.mdb": with nothing in the folder the files
// move, key and card file with them; with a store in the folder the old rows are added (an approval
// already there not twice, a number of the date already used renumbered), the old file kept beside.
TEST_F(PaymentStoreTest, ApprovalsAtTheOldPathAreKept) {
  const QString oldDb = "C:\\QEL\\DB\\REpayment.mdb", oldKey = "C:\\QEL\\DB\\REpayment.key";
  ASSERT_EQ(Payment_OldPath("payment.mdb"), oldDb);
  Store_Rows(oldDb, oldKey, {{"20261228", 1, "11110001", "100"}, {"20261228", 2, "11110002", "200"}});
  {
    QFile card(Path_Local("C:\\QEL\\DB\\REcard.mdb"));
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(Payment_StoreSettle());
  EXPECT_FALSE(QFileInfo::exists(Path_Local(oldDb)));
  EXPECT_TRUE(QFileInfo::exists(Path_Local(Payment_CardDbPath())));
  EXPECT_EQ(Rows(), 2);
  PaymentDayCash day;
  ASSERT_TRUE(Payment_DayCash("200", "20261228", &day));
  EXPECT_EQ(day.approvalNo, "11110002");
  EXPECT_EQ(day.id, kStoreId);  // the number still opens: the key came along
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains(oldDb));
  EXPECT_TRUE(script_->Messages()[0].contains("C:\\QEL\\DB\\payment.mdb"));
  EXPECT_TRUE(Payment_StoreSettle());  // once: nothing left to bring
  EXPECT_EQ(script_->Messages().size(), 1);

  // the folder has a store now, and an old file turns up beside it again
  Store_Rows(oldDb, oldKey, {{"20261228", 1, "11110001", "100"}, {"20261229", 1, "22220001", "300"}});
  Store_Rows(Payment_DbPath(), Payment_KeyFile(), {{"20261229", 1, "33330001", "400"}});
  ASSERT_TRUE(Payment_StoreSettle());
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(Rows("YMD = '20261229' AND Seq = 2 AND trim(Approvalno) = '22220001'"), 1);
  ASSERT_TRUE(Payment_DayCash("300", "20261229", &day));
  EXPECT_EQ(day.id, kStoreId);
  EXPECT_FALSE(QFileInfo::exists(Path_Local(oldDb)));
  EXPECT_TRUE(QFileInfo::exists(Path_Local(oldDb + ".moved")));
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].contains("1건")) << script_->Messages()[1].toStdString();
}

// The demo ships the store where the programs look: the table is there before the first approval.
TEST_F(PaymentStoreTest, TheInstalledStoreHasItsTable) {
  QString why;
  ASSERT_TRUE(Payment_StoreInstall(&why)) << why.toStdString();
  EXPECT_EQ(Rows(), 0);
  PaymentFound found;
  QString hno;
  EXPECT_FALSE(Payment_Find("100", "", &hno, &found));
  EXPECT_TRUE(script_->Messages().isEmpty());
}


// Two programs bringing the old store at once, and one killed again and again while it does: every
// approval of the old file ends in the folder's store once, or is still in the old file.
class PaymentStoreRaceTest : public PaymentStoreTest {
 public:
  static constexpr const char* kOldDb = "C:\\QEL\\DB\\REpayment.mdb";
  static constexpr const char* kOldKey = "C:\\QEL\\DB\\REpayment.key";
  // An old file of 15 approvals of round r (each a number of its own).
  void Old_Round(int r) {
    QList<std::tuple<QString, int, QString, QString>> rows;
    for (int i = 1; i <= 15; ++i) {
      const QString number = QStringLiteral("%1%2").arg(r + 1, 4, 10, QLatin1Char('0')).arg(i, 4, 10, QLatin1Char('0'));
      rows << std::tuple{QStringLiteral("20261228"), i, number, QStringLiteral("C%1").arg(i)};
      numbers_ << number;
    }
    QFile::remove(Path_Local(kOldDb));
    Store_Rows(kOldDb, kOldKey, rows);
  }
  // Approvals of the rounds made so far: found nowhere, or more than once in the folder's store.
  std::pair<int, int> Lost_Doubled() const {
    QHash<QString, int> inNew, inOld;
    for (auto [path, into] : {std::pair{QStringLiteral("C:\\QEL\\DB\\payment.mdb"), &inNew}, std::pair{QString(kOldDb), &inOld}}) {
      if (!QFileInfo::exists(Path_Local(path))) continue;
      auto db = Database::Open(path, Database::ReadOnly);
      if (!db) continue;
      Query q(*db, "SELECT trim(Approvalno) FROM payment");
      while (q.Next()) ++(*into)[q.Value(0).toString()];
    }
    int lost = 0, doubled = 0;
    for (const QString& n : numbers_) {
      if (inNew.value(n) + inOld.value(n) == 0) ++lost;
      if (inNew.value(n) > 1) ++doubled;
    }
    return {lost, doubled};
  }
  QString Logs(const QString& name) const {
    const QString dir = root_->Root() + "/" + name;
    QDir().mkpath(dir);
    return dir;
  }
  Write_Path Settle_Path() const {
    Write_Path p;
    p.name = "cash-receipt store settle";
    p.save = [](Desk_Log& log, int, int k) {
      Dialog_Script answers;
      log.Start(k);
      if (Payment_StoreSettle())
        log.Ok(QStringLiteral("settle %1 %2").arg(getpid()).arg(k), k);
      else
        log.Refused(k);
    };
    p.check = [](const QString&, int, int) { return Held::Whole; };
    return p;
  }
  QStringList numbers_;
};

TEST_F(PaymentStoreRaceTest, TwoProgramsAndKillsLoseNoApproval) {
  const int rounds = 5;
  int lost = 0, doubled = 0;
  for (int r = 0; r < rounds; ++r) {
    Old_Round(r);
    if (r == 1) ASSERT_TRUE(QFileInfo::exists(Path_Local(Payment_DbPath())));  // the merge from here on
    bool failed = false;
    const Race_Tally t = Two_Desks(Settle_Path(), 1, Logs(QStringLiteral("two%1").arg(r)), &failed);
    EXPECT_FALSE(failed);
    const auto [l, d] = Lost_Doubled();
    lost += l;
    doubled += d;
    EXPECT_FALSE(QFileInfo::exists(Path_Local(kOldDb))) << r;
  }
  std::printf("cash-receipt store brought by two programs, %d rounds: lost %d, doubled %d\n", rounds, lost, doubled);
  EXPECT_EQ(lost + doubled, 0);

  Write_Path p = Settle_Path();
  Kill_Plan plan;
  plan.kills = 16;
  plan.each = 3;  // the first settle brings the round's file, the later ones find nothing left
  plan.journal = Path_Local(Payment_DbPath()) + "-journal";
  int round = rounds;
  Old_Round(round++);
  plan.after_each = [&](int) {
    if (!QFileInfo::exists(Path_Local(kOldDb))) Old_Round(round++);
  };
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Logs("kill"), &failed);
  EXPECT_FALSE(failed);
  const auto [l, d] = Lost_Doubled();
  std::printf("cash-receipt store brought under kills: %s; %d rounds, lost %d, doubled %d\n", t.Text().toUtf8().constData(),
              round - rounds, l, d);
  EXPECT_EQ(l + d, 0);
  EXPECT_EQ(Integrity(Payment_DbPath()), "ok");
}

}  // namespace

}  // namespace qel::test
