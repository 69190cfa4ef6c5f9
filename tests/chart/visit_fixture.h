// A temporary root with the databases the visit opening reads: patients, a visit list, the disease
// master, the fee schedule and monthly chart databases, filled row by row through the record store.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "chart/open_patient.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class VisitDbTest : public ::testing::Test {
 public:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(22) = "C:\\QEL\\DB\\DIS";
    Setup_Ary(23) = "C:\\QEL\\DB\\MEDI";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(113) = "09:00";
    Setup_Ary(114) = "18:00";
    Setup_Ary(115) = "13:00";
    Setup_Ary(409) = "*";
    Db_Person = Setup_Ary(26);
    Db_Medi = Setup_Ary(23);
    Db_Dis = Setup_Ary(22);
    Db_Chart = Setup_Ary(30);
    Medi_Ver = 1;
    Hosp_Kind = false;
    Calc_Mode = 0;
    Holiday_Cnt = 0;
    Holiday_Ymd.Fill(QString());
    DisLoad_LastChart.clear();
    DisLoad_LastKey.clear();
    Clock_Set(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0)));
    for (const auto& [path, table] : {std::pair{QString("C:\\QEL\\DB\\DIS.mdb"), int16_t(13)},
                                      std::pair{QString("C:\\QEL\\DB\\MEDI.mdb"), int16_t(15)}}) {
      auto db = Database::Open(path, Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, table));
    }
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Hosp_Kind = false;
    Calc_Mode = 0;
    Holiday_Cnt = 0;
    Holiday_Ymd.Fill(QString());
    DisLoad_LastChart.clear();
    DisLoad_LastKey.clear();
  }

  static QString ChartPath(const QString& yymm) { return "C:\\QEL\\DB\\CH" + yymm + ".mdb"; }
  void MakeChart(const QString& yymm) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e)) << e.text.toStdString();
  }
  void MakePerson() {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, "C:\\QEL\\DB\\PERSON", &e)) << e.text.toStdString();
    ASSERT_TRUE(Create_PersonSub("C:\\QEL\\DB\\PERSONsub"));
  }
  void MakeList(const QString& year) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST" + year, &e)) << e.text.toStdString();
  }
  // A disease of the master with its visit-rule kind and own code.
  void Disease(const QString& code, int16_t kind, const QString& mycode = QString()) {
    Clear_DisMaster();
    Rec_DisMaster.code = code;
    Rec_DisMaster.Nmk = "병명 " + code;
    Rec_DisMaster.Mycode = mycode;
    Rec_DisMaster.tn[1] = kind;
    ASSERT_EQ(Save_Data(13, code, "C:\\QEL\\DB\\DIS.mdb", 1), 0);
  }
  // A fee item: slot 4 from 2026-01-01 and slot 5 from 2027-01-01 with their own prices.
  void Medi(const QString& code, int16_t br1, const QString& unit = "T") {
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.Unit = unit;
    Rec_Medi.br[1] = br1;
    Rec_Medi.br[2] = 1;
    Rec_Medi.br[3] = 3;
    Rec_Medi.br[4] = 0;
    Rec_Medi.Nc = 1;
    Rec_Medi.jk[4] = "20260101";
    Rec_Medi.jk[5] = "20270101";
    Rec_Medi.ycode[4] = "Y4" + code;
    Rec_Medi.ycode[5] = "Y5" + code;
    Rec_Medi.price[1][4] = Currency::FromDouble(100);
    Rec_Medi.price[1][5] = Currency::FromDouble(150);
    Rec_Medi.price[2][4] = Currency::FromDouble(40);
    Rec_Medi.Sungbun[4] = "123456789";
    Rec_Medi.tt[1] = "A";
    Rec_Medi.tn[2] = 7;
    ASSERT_EQ(Save_Data(15, code, "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

}  // namespace qel::test
