// The base of the fixtures over visits (the chart's visit opening, the claim list, the reception's
// registration): a temporary root with a dialog script and no settings, and the databases of the data
// folder C:\QEL\DB made on request. Each fixture sets the settings its modules read.
#pragma once
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "core/app_build.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class VisitRootTest : public ::testing::Test {
 public:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }

  static QString ChartPath(const QString& yymm) { return "C:\\QEL\\DB\\CH" + yymm + ".mdb"; }
  static QString ListPath(const QString& year) { return "C:\\QEL\\DB\\LIST" + year + ".mdb"; }
  // The monthly chart database CH<yymm>.
  void MakeChart(const QString& yymm) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e)) << e.text.toStdString();
  }
  // The patients' database PERSON and its companion PERSONsub.
  void MakePerson() {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, "C:\\QEL\\DB\\PERSON", &e)) << e.text.toStdString();
    ASSERT_TRUE(Create_PersonSub("C:\\QEL\\DB\\PERSONsub"));
  }
  // The visit list LIST<year>.
  void MakeList(const QString& year) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST" + year, &e)) << e.text.toStdString();
  }
  void MakeListLog(const QString& year) { ASSERT_TRUE(Create_ListLog("C:\\QEL\\DB\\ListLog" + year)); }
  // The disease master DIS (table 13) and the fee schedule MEDI (table 15), empty.
  void MakeMasters() {
    for (const auto& [path, table] : {std::pair{QString("C:\\QEL\\DB\\DIS.mdb"), int16_t(13)},
                                      std::pair{QString("C:\\QEL\\DB\\MEDI.mdb"), int16_t(15)}}) {
      auto db = Database::Open(path, Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, table));
    }
  }
  QStringList Messages() const { return script_->Messages(); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

}  // namespace qel::test
