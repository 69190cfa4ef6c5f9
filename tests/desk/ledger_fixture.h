// A clinic for the payment ledger: yearly visit lists, the receivables, the receipts database and
// payment.mdb under a temporary root, a fixed clock and a message script.
#pragma once
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class LedgerTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(249) = "C:\\QEL\\DB\\INCMN";
    Db_Misu = "C:\\QEL\\DB\\MISU";
    Db_List = "C:\\QEL\\DB\\LIST2020";
    Db_Chart = "C:\\QEL\\DB\\CH2001";
    Ini_File.clear();
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Db_Misu.clear();
    Db_List.clear();
    Db_Chart.clear();
    Clock_Set(QDateTime());
  }

  // The yearly visit list of a year, created on first use.
  QString ListFile(int year) {
    const QString path = QStringLiteral("C:\\QEL\\DB\\LIST%1.mdb").arg(year);
    auto db = Database::Open(path, Database::Create);
    Schema_CreateTable(*db, 19);
    return path;
  }
  // One visit row; fields beyond the key given as column -> value.
  void Visit(const QString& ymd, const QString& code, QVariantMap more) {
    more.insert("Key", ymd + code);
    more.insert("YMD", ymd);
    more.insert("code", code);
    if (!more.contains("sw1")) more.insert("sw1", 9);
    if (!more.contains("Nm")) more.insert("Nm", QStringLiteral("환자") + code);
    Insert_Row(ListFile(ymd.left(4).toInt()), "list", more);
  }
  QString MisuFile() {
    auto db = Database::Open(Db_Misu + ".mdb", Database::Create);
    Schema_CreateTable(*db, 21);
    if (!db->Columns("misu").contains("SHPrice_CH", Qt::CaseInsensitive))
      db->Exec("ALTER TABLE misu ADD COLUMN SHPrice_CH INTEGER DEFAULT 0");
    return Db_Misu + ".mdb";
  }
  QString ReceiptFile() {
    DbError e;
    EXPECT_TRUE(Schema_Create(SchemaFamily::Receipt, Setup_Ary(249), &e)) << e.text.toStdString();
    return Setup_Ary(249) + ".mdb";
  }
  QString PaymentFile() {
    const QString path = "C:\\QEL\\DB\\payment.mdb";
    auto db = Database::Open(path, Database::Create);
    Schema_CreateLayoutTable(*db, "payment", Payment_Layout, {"code"});
    return path;
  }

 protected:
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

}  // namespace qel::test
