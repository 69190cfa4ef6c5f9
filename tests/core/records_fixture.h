// A fixture for the record store tests: a temporary root, a dialog script, and database files
// made from the base schema. Every global the store reads is put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/app_build.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class RecordsTest : public ::testing::Test {
 public:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    Medi_Ver = 1;
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    Data_CloseAll();
    Data_OnLockRetry = nullptr;
    script_.reset();
    root_.reset();
    App_Build = AppBuild::Qel;
    Medi_Ver = 1;
    Setup_Ary.Clear();
  }

  // A database file (system path with ".mdb") holding the tables of the numbers.
  QString MakeDb(const QString& path, std::initializer_list<int16_t> tables) {
    DbError e;
    auto db = Database::Open(path, Database::Create, &e);
    EXPECT_TRUE(db) << e.text.toStdString();
    if (!db) return path;
    for (int16_t no : tables) EXPECT_TRUE(Schema_CreateTable(*db, no, &e)) << no << " " << e.text.toStdString();
    return path;
  }
  std::unique_ptr<Database> Open(const QString& path) { return Database::Open(path, Database::ReadWrite); }
  QVariant Scalar(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Open(path);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  QStringList Messages() const { return script_->Messages(); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

}  // namespace qel::test
