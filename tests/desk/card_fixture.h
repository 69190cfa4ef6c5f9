// A clinic for the card payments: data folder with the approval table and two patients, the library
// configuration written in test mode, fresh simulators of the POS library and the sign pad, a fixed
// clock and a message script.
#pragma once
#include <gtest/gtest.h>

#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "desk/card/card_setup.h"
#include "desk/card/fdik.h"
#include "platform/db/database.h"
#include "platform/outside/card_terminal.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/card_nhic_handover.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class CardTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 30)));
    Db_Folder = "C:\\QEL\\DB";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Db_Person = Setup_Ary(26);
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Db_Person, &e)) << e.text.toStdString();
    Insert_Row(Db_Person + ".mdb", "person", {{"code", "100"}, {"nm", "김환자"}});
    Insert_Row(Db_Person + ".mdb", "person", {{"code", "200"}, {"nm", "이환자"}});
    ASSERT_TRUE(Create_CardSungIn(Db_Folder));
    Card_Setup = CardSetup{};
    FdikPos_IniWrite(1);
    auto pos = std::make_unique<FdikPosSim>();
    pos_ = pos.get();
    Fdik_SetPos(std::move(pos));
    auto pad = std::make_unique<SignPadSim>();
    pad_ = pad.get();
    Sign_SetPad(std::move(pad));
    Fdik_CardClear();
    Fdik_SignClear();
    Fdik_CashClear();
    Card_AmountsReset();
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Fdik_SetPos(nullptr);
    Sign_SetPad(nullptr);
    root_.reset();
    Setup_Ary.Clear();
    Db_Folder.clear();
    Db_Person.clear();
    Card_Setup = CardSetup{};
    CardIn_ChartNo.clear();
  }

  // The approval the card window fills before it calls the library.
  static void Fill_Approval(const QString& chartNo, const QString& ymd, int32_t price,
                            const QString& swipe = QStringLiteral("4579123456783456=28121010000012345678")) {
    Fdik_CardClear();
    CardApproval& r = Rec_CardApproval;
    r.Chartno_t = chartNo;
    r.Ymd_T = ymd;
    r.Terminal_Number_T = "T1234567";
    r.Card_Number_Org_T = swipe;
    r.Card_Number_T = swipe.left(16);
    r.Card_Price_L = price;
    r.Card_MM_T = "12";
    r.Card_YY_T = "28";
    r.Card_Installment_I = 3;
    r.Card_JR_Price_L = price;
    r.IpWe_I = "1";
  }

  QStringList Messages() const { return script_->Messages(); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  FdikPosSim* pos_ = nullptr;
  SignPadSim* pad_ = nullptr;
};

}  // namespace qel::test
