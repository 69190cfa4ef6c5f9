// The visit root (tests/support/visit_root.h) for the claim list: the disease master and fee schedule of
// the data folder, the claim folder, monthly chart databases filled with visit pages, and a model window
// with its combos.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/fee_rates.h"
#include "core/records/master_records.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/visit_root.h"

namespace qel::test {

// One visit page as the fixture writes it.
struct Page {
  QString code, ymd;
  int gb1 = 1, gb2 = 0, gb3 = 0, gb4 = 1, johapBun = 1;
  QString johap = "J1";
  int yulyek = 1;
  double tot = 10000, bu = 3000;
  QString jumin = "8001011234567";
  QString no = "01";
  QStringList codes;  // order lines: "CODE:bun"
};

// SetUp puts the settings and global variables that the list reads into a known state, so a test
// states only what differs. The usual order is MakeChart, then AddPage and AddDis, then Kind and
// Load, because AddPage and AddDis open an existing month database and do not create one.
class ClaimListTest : public VisitRootTest {
 public:
  void SetUp() override {
    VisitRootTest::SetUp();
    Setup_Ary(22) = "C:\\QEL\\DB\\DIS";
    Setup_Ary(23) = "C:\\QEL\\DB\\MEDI";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(43) = "C:\\QEL\\ASK";
    Setup_Ary(160) = "0";
    // Database settings are paths without an extension; the file behind this one is DIS.mdb.
    Db_Dis = Setup_Ary(22);
    Db_Medi = Setup_Ary(23);
    Hosp_Kind = true;
    Ask_Week = "0";
    Ask_PeriodMonth = "200708";
    Ask_PeriodYymm = "0708";
    Append_Filter = false;
    AskList_Loaders = {};
    AskIdx_Kind = 2;
    Zx_TablesClear();
    // A fixed clock in the month after the listed August keeps results independent of the day the
    // tests run.
    Clock_Set(QDateTime(QDate(2007, 9, 5), QTime(10, 0, 0)));
    MakeMasters();
    // An ASSERT inside MakeMasters leaves only that function, so SetUp has to check for the
    // failure itself.
    if (HasFatalFailure()) return;
    // Writing a file brings the claim folder into being; a load without that folder stops with a
    // message.
    root_->WriteFile("C:\\QEL\\ASK\\keep.txt", "");
    win_.SetAskComBo(0, "00.All", 0);      // department
    win_.SetAskComBo(1, "1. 연합", 1);     // kind read by the loaders
    win_.SetAskComBo(2, "1. 연합", 1);     // kind read by the dispatch (AskIdx_Kind)
    win_.SetAskComBo(3, "2007", 0);
    win_.SetAskComBo(4, "08월", 7);
    AskList_Shape(*win_.ChoSpread(0), true);
    win_.ChoSpread(0)->SetMaxRows(0);
  }
  void TearDown() override {
    VisitRootTest::TearDown();
    Hosp_Kind = false;
    // Loaders set by a test may hold references to its local variables, which are gone by now, so
    // the slots must be emptied. The same goes for FrmMediAdd_FindAppend.
    AskList_Loaders = {};
    FrmMediAdd_FindAppend = nullptr;
    Append_Filter = false;
    App_Build = AppBuild::Qel;
    Zx_TablesClear();
  }

  // Both combos have to move together, or the dispatch would pick loaders for one kind while those
  // loaders filter by another.
  void Kind(int index) {
    win_.SetAskComBo(1, AskList_KindItems().value(index), index);
    win_.SetAskComBo(2, AskList_KindItems().value(index), index);
  }
  // The numbers are the list, then the combos for department, kind, year and month.
  void Load() { AskList_Load(win_, 0, 0, 1, 3, 4); }
  Spread& List() { return *win_.ChoSpread(0); }
  Spread& Hap() { return *win_.ChoHapSp(0); }

  std::unique_ptr<Database> Chart(const QString& yymm) { return Database::Open(ChartPath(yymm), Database::ReadWrite); }
  void AddPage(const QString& yymm, const Page& p) {
    auto db = Chart(yymm);
    ASSERT_TRUE(db);
    QString cols = "key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,yulyek,nm,so1,so2,ga,pga,tot,bu,cho,jang,dae,tn1,tn2,tt1";
    QString marks = "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?";
    // The values must stay in the order of cols. The whole total goes into so1, with so2, ga and
    // pga zero, and the claim is the total less the co-payment: 10000 - 3000 = 7000.
    QVariantList args{p.ymd + p.code + "^" + p.no, p.code, p.ymd, p.no, p.gb1, p.gb2, p.gb3, p.gb4, 0, 0,
                      p.johapBun, p.johap, p.jumin, p.yulyek, "환자" + p.code, p.tot, 0, 0, 0, p.tot, p.bu,
                      p.tot - p.bu, 0, 0, 0, 0, " "};
    for (int i = 0; i < p.codes.size(); ++i) {
      cols += QString(",code%1,bun%1").arg(i + 1);
      marks += ",?,?";
      // An order line without ":bun" is stored with bun 0.
      args << p.codes[i].section(':', 0, 0) << p.codes[i].section(':', 1, 1).toInt();
    }
    DbError e;
    ASSERT_TRUE(db->Exec("insert into slip (" + cols + ") values (" + marks + ")", args, &e)) << e.text.toStdString();
  }
  // The patient's diagnosis record of a group ("01", "02") and its dated one.
  void AddDis(const QString& yymm, const QString& code, const QString& sw, const QString& dx) {
    auto db = Chart(yymm);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into dis (key,code,sw,code1) values (?,?,?,?)", {code + "^" + sw, code, sw, dx}));
    ASSERT_TRUE(db->Exec("insert into disday (key,code,sw,ymd,code1) values (?,?,?,?,?)",
                         {code + "^01^20070801", code, sw, "20070801", dx}));
  }
  void Disease(const QString& code, const QString& limit, const QString& mycode = QString()) {
    // Rec_DisMaster is one shared record; clearing it keeps fields of the previous disease out of
    // this one.
    Clear_DisMaster();
    Rec_DisMaster.code = code;
    Rec_DisMaster.Mycode = mycode;
    Rec_DisMaster.Tt[1] = limit;
    ASSERT_EQ(Save_Data(13, code, "C:\\QEL\\DB\\DIS.mdb", 1), 0);
  }
  void Rate(int16_t item, float value) {
    // The early date puts the rate in force for every month the tests use.
    Zx_TabJk(item, 5) = 19900101;
    Zx_Tab1(item, 5) = value;
  }
  // Texts of one column over the rows.
  QStringList Column(int col) {
    QStringList out;
    for (int r = 1; r <= List().MaxRows(); ++r) out << List().GetText(r, col);
    return out;
  }

  ClaimListModelWindow win_;
};

}  // namespace qel::test
