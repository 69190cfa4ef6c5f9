// The visit root (tests/support/visit_root.h) with the settings the visit opening reads and its disease
// master and fee schedule, filled row by row through the record store.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "chart/open_patient.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/startup_tables.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "platform/win/clock.h"
#include "tests/support/visit_root.h"

namespace qel::test {

class VisitDbTest : public VisitRootTest {
 public:
  void SetUp() override {
    VisitRootTest::SetUp();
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
    MakeMasters();
  }
  void TearDown() override {
    VisitRootTest::TearDown();
    Medi_Ver = 1;
    Hosp_Kind = false;
    Calc_Mode = 0;
    Holiday_Cnt = 0;
    Holiday_Ymd.Fill(QString());
    DisLoad_LastChart.clear();
    DisLoad_LastKey.clear();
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
};

}  // namespace qel::test
