// The backup at exit takes the cash receipts' store from the folder of the receipts database: the
// approvals, the card rows and the key their identification numbers open with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "chart/backup_exit.h"
#include "core/settings.h"
#include "desk/cashreceipt/payment_store.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// The settings array, the database folder and the clock are globals, so SetUp gives them known
// values and TearDown clears them for the tests that follow.
class BackupCashReceiptsTest : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Db_Folder = "c:\\qel\\db";
    // The letter case differs from Db_Folder's. The upper-case paths the test expects therefore
    // come from this setting's folder, with RECEIPT replaced by the store's file names.
    Setup_Ary(249) = "C:\\QEL\\DB\\RECEIPT";
    // Setting 72 stays blank, so this is the backup folder on odd and even days alike.
    Setup_Ary(47) = "c:\\bkc";
    QDir().mkpath(root_->Local("c:\\bkc"));
    Clock_Set(QDateTime(QDate(2026, 12, 29), QTime(18, 0)));
  }
  void TearDown() override {
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    Db_Folder.clear();
    root_.reset();
  }
  std::unique_ptr<TempRoot> root_;
};

TEST_F(BackupCashReceiptsTest, TheStoreIsBackedUp) {
  // The list is checked before the store is installed: it names the files whether or not they
  // exist yet.
  const QStringList list = Backup_FileList(Clock_Today());
  for (const char* f : {"C:\\QEL\\DB\\payment.mdb", "C:\\QEL\\DB\\card.mdb", "C:\\QEL\\DB\\payment.key"})
    EXPECT_TRUE(list.contains(f)) << f << " " << list.join(' ').toStdString();
  ASSERT_TRUE(Payment_StoreInstall());
  {
    auto db = Database::Open("C:\\QEL\\DB\\payment.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("INSERT INTO payment (Key, code, YMD, Seq, Approvalno) VALUES ('20261229~0001', '100', "
                               "'20261229', 1, '12340002')"));
  }
  // Yes to the question, then OK to the closing report.
  Dialog_Script script;
  script.Answer(vbYes).Answer(vbOK);
  EXPECT_GE(Backup_Run(false, nullptr), 1);
  auto copy = Database::Open("c:\\bkc\\payment.mdb", Database::ReadOnly);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Scalar("SELECT trim(Approvalno) FROM payment").toString(), "12340002");
}

}  // namespace
}  // namespace qel::test
