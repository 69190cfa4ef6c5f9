// A clinic at the desk: the year's visit list, rate slot 5 in force, a fixed clock, a message
// script, the totals of a priced visit and the chart's values the settlement window reads.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/fee_rates.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/text_width.h"
#include "core/settings.h"
#include "desk/prescription/ps_globals.h"
#include "desk/settlement/price_chart.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "services/insurer_lookups.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class SettleTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 50, 0)));
    Db_Folder = "C:\\QEL\\DB";
    Setup_Ary(13) = "04.의원";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(14) = "02.제2진료실";
    Zx_TablesClear();
    for (int item = 1; item <= Zx_ItemCount; ++item) Zx_TabJk(item, 5) = 19900101;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST2026", &e)) << e.text.toStdString();
    Calc_Mode = 0;
    Calc_MaxDays = 1;
    Calc_MaxRxDays = 1;
    Hira_UnderSelf = false;
    Totals(0, 0, 0, 0);
    history_ = std::make_unique<Spread>(500, 7);
    fee_ = std::make_unique<Spread>(120, 5);
    chart_.ChartNo = "100";
    chart_.VisitDate = "20261217";
    chart_.Name = "김환자";
    chart_.VisitKind = 1;
    chart_.ConsultKind = 4;
    chart_.ListId = "800101-1234567";
    chart_.ResidentNo = "800101-1234567";
    chart_.History = history_.get();
    chart_.FeeGrid = fee_.get();
    chart_.Insurer = "11111";
    chart_.InsurerClass = 1;
    chart_.AgeText = "46.00";
    chart_.EligType = "";
    chart_.Close_Sw = &closeSw_;
    chart_.SendMode = &sendMode_;
    script_ = std::make_unique<Dialog_Script>();
    GoDang_ProcInfoHook = [](Class_GoDang&) {};  // the programme's check: no visit qualifies
  }
  void TearDown() override {
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Zx_TablesClear();
    Db_Folder.clear();
    Db_List.clear();
    Totals(0, 0, 0, 0);
    Ps_NoteLines.clear();
    GoDang_ProcInfoHook = nullptr;
  }

  static void Totals(double total, double claim, double share, double nonCovered, int64_t support = 0,
                     bool deskRound = true) {
    Sum_Tot = total;
    Sum_Chung = claim;
    Sum_Bonin = share;
    Sum_Bi = nonCovered;
    Sum_RareSupport = Currency::FromWon(support);
    Copay_DeskRound = deskRound;
  }
  static void Rate(int item, float set1, float set2 = 0) {
    Zx_TabJk(item, 5) = 19900101;
    Zx_Tab1(item, 5) = set1;
    Zx_Tab2(item, 5) = set2;
  }
  // A row of the chart's visit history: date yyyy-mm-dd, SPrice, Dc, MPrice, IPrice.
  void History(int row, const QString& date, int sprice, int dc = 0, int mprice = 0, int iprice = 0) {
    history_->SetText(row, 1, date);
    history_->SetText(row, 3, QString::number(sprice));
    history_->SetText(row, 4, QString::number(dc));
    history_->SetText(row, 5, QString::number(mprice));
    history_->SetText(row, 7, QString::number(iprice));
  }
  static QString List2026() { return "C:\\QEL\\DB\\LIST2026.mdb"; }
  // The first value a query gives on a database, "-" when the database does not open.
  static QString Count(const QString& path, const QString& sql) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql).toString() : QString("-");
  }
  // The stored list row of the chart number on the date (Rec_List), false when none.
  static bool Row(const QString& ymd, const QString& code) { return Find_Data(19, ymd + code, List2026(), 1); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<Spread> history_, fee_;
  PriceChart chart_;
  bool closeSw_ = false, sendMode_ = false;
};

}  // namespace qel::test
