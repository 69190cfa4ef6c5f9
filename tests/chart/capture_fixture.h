// The picture store of a clinic at 2026-12-17 09:00: its settings, picture folder and empty picture
// database, for the store's tests and its kill tests.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "core/record_store.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel::test {

inline const QString kCaptureDb = QStringLiteral("C:\\QEL\\DB\\GRAPH.mdb");

// The picture database with its table as the chart program's store keeps it (made when missing).
inline void Capture_MakeDb() {
  auto db = Database::Open(kCaptureDb, Database::Create);
  ASSERT_TRUE(db);
  DbError e;
  ASSERT_TRUE(db->ExecScript(
      "CREATE TABLE IF NOT EXISTS capture (Key TEXT, code TEXT, YMD TEXT, picno INTEGER, picnm TEXT, picmm TEXT, "
      "tn1 INTEGER DEFAULT 0, tn3 REAL DEFAULT 0, Tt1 TEXT, Tt2 TEXT); "
      "CREATE INDEX IF NOT EXISTS \"key\" ON capture (Key);",
      &e))
      << e.text.toStdString();
}

class CaptureClinic : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    Setup_Ary(32) = "C:\\QEL\\DB\\GRAPH";
    Setup_Ary(40) = "C:\\QEL\\PIC";
    QDir().mkpath(root_->Local("C:\\QEL\\PIC"));
    QDir().mkpath(root_->Local("C:\\QEL\\DB"));
    Capture_MakeDb();
  }
  void TearDown() override {
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
  }

  std::unique_ptr<TempRoot> root_;
};

}  // namespace qel::test
