// The DRG bill window: the bill of the current stay (header, room, receipt number, supplier block,
// insured and uninsured rows), its totals, the item names and free-use lines per workstation, the
// window's options, the older form's sums, and printing either form on the receipt printer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "drg/drg_grids.h"
#include "drg/drg_receipt.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/outside/cash_receipt_client.h"
#include "tests/support/cash_receipt_sim.h"
#include "reception/card_nhic_handover.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "drg/frm_money.h"
#include "rooms/ipinf_ward.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "tests/support/db_rows.h"
#include "tests/support/print_check.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"
#include "desk/ledger/full_receipt.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace drg_money_test {

const QString kIpinf = QStringLiteral("C:\\QEL\\DB\\IPINF");
const QString kIncmn = QStringLiteral("C:\\QEL\\DB\\INCMN");
const QString kMisu = QStringLiteral("C:\\QEL\\DB\\MISU");

class DrgMoney : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    App_EndHook = [] {};
    Ini_File.clear();
    CashReceipt_On = false;
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(8) = "서울시 강남구";
    Setup_Ary(9) = "역삼동 1";
    Setup_Ary(11) = "김원장";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(29) = kIpinf;
    Setup_Ary(249) = kIncmn;
    Setup_Ary(460) = "일반프린터";
    Setup_Ary(461) = "영수증프린터";
    Set_DefaultPrinter("일반프린터");
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kIncmn, &e)) << e.text.toStdString();
    {
      auto db = Database::Open(kIpinf + ".mdb", Database::Create);
      ASSERT_TRUE(db);
      Schema_CreateTable(*db, 61);
    }
    Drg_CurRow = 0;
    drg_ = std::make_unique<FrmDRG>();
  }
  void TearDown() override {
    drg_.reset();
    Drg_CurRow = 0;
    App_EndHook = nullptr;
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Clock_Set(QDateTime());
  }
  // The stay in the body grids and as the current list row: ① 123,456 and ② 500,004 unless given.
  void Stay(const QString& admission = "20261201", const QString& days = "17", const QString& patient = "123456",
            const QString& insurer = "500004") {
    Spread& b0 = *drg_->SpBody[0];
    Spread& b1 = *drg_->SpBody[1];
    b0.SetText(18, 2, "100");
    b0.SetText(7, 2, "김환자");
    b0.SetText(13, 2, admission);
    b0.SetText(15, 2, days);
    b1.SetText(1, 2, "G0810");
    b1.SetText(4, 2, patient);
    b1.SetText(5, 2, insurer);
    Spread& l = *drg_->SpList;
    l.SetMaxRows(1);
    Drg_CurRow = 1;
  }
  void List(int col, const QString& v) { drg_->SpList->SetText(1, col, v); }
  void Ipinf(const QString& no, const QString& inil, const QString& room) {
    Insert_Row(kIpinf + ".mdb", "ipinf",
               {{"Key", "100" + inil + no}, {"code", "100"}, {"No", no}, {"Inil", inil}, {"Iproom", room}});
  }
  std::unique_ptr<FrmMoney> Open() { return std::make_unique<FrmMoney>(drg_.get()); }
  static bool HasText(const PageDocument& doc, const QString& text) {
    for (const PrintStep& s : doc.Texts())
      if (s.text == text) return true;
    return false;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> drg_;
};

// --- the bill of a stay ---------------------------------------------------------------------------

TEST_F(DrgMoney, LoadingFillsTheHeaderRoomReceiptNumberAndSupplierBlock) {
  Stay("20261201", "1");
  Ipinf("1", "20261201", "201");
  Ipinf("2", "20261201", "305");
  Ipinf("9", "20261101", "999");  // another stay of the patient
  auto w = Open();
  Spread& g = *w->Spyswe;
  EXPECT_EQ(g.MaxRows(), 50);
  EXPECT_EQ(g.MaxCols(), 9);
  EXPECT_EQ(g.GetText(7, 2), QString(8, ' ') + "100");
  EXPECT_EQ(g.GetText(7, 4), QString(4, ' ') + "김환자");
  // a one-day stay: the admission date on both sides
  EXPECT_EQ(g.GetText(7, 5), QString(7, ' ') + "2026-12-01~2026-12-01");
  EXPECT_TRUE(g.GetText(7, 7).isEmpty());
  EXPECT_EQ(g.GetText(9, 3), "내과");
  EXPECT_EQ(g.GetText(9, 4), QString(4, ' ') + "G0810");
  EXPECT_EQ(g.GetText(9, 5), QString(3, ' ') + "305");
  EXPECT_EQ(g.GetText(9, 6), QString(10, ' ') + "DRG");
  EXPECT_EQ(g.GetText(9, 7), QString(12, ' ') + "20261217-001");
  // still admitted: an interim bill
  EXPECT_EQ(g.GetText(4, 3), "    입원(퇴원[   ]중간[ V ]) 진료비 계산서ㆍ영수증");
  EXPECT_EQ(g.GetText(36, 4), " 123-45-67890");
  EXPECT_EQ(g.GetText(36, 7), " 큐엘의원");
  EXPECT_EQ(Trim(g.GetText(37, 4)), "서울시 강남구 역삼동 1");
  EXPECT_EQ(g.GetText(37, 8), " 김원장");
  EXPECT_EQ(g.GetText(39, 5), "    2026 년   12 월  17 일");
  EXPECT_TRUE(g.GetText(38, 4).isEmpty());
  EXPECT_TRUE(g.RowHidden(38));
  EXPECT_TRUE(g.GetText(49, 2).startsWith(" 알림 : 현금영수증 문의 "));

  // the day's seventh receipt; a representative of setting 432; no room for the stay
  Insert_Row(kIncmn + ".mdb", "incmnh", {{"HDate", "2026-12-17"}, {"HCount", 6}, {"HNo", "2^20261217-006"}});
  Insert_Row(kIncmn + ".mdb", "incmnh", {{"HDate", "2026-12-16"}, {"HCount", 40}, {"HNo", "2^20261216-040"}});
  Setup_Ary(432) = "박대표";
  drg_->SpBody[0]->SetText(13, 2, "20261205");
  drg_->SpBody[0]->SetText(15, 2, "3");
  auto w2 = Open();
  EXPECT_EQ(Trim(w2->Spyswe->GetText(9, 7)), "20261217-007");
  EXPECT_EQ(Trim(w2->Spyswe->GetText(7, 5)), "2026-12-05~2026-12-07");
  EXPECT_EQ(Trim(w2->Spyswe->GetText(9, 5)), "");
  EXPECT_EQ(w2->Spyswe->GetText(37, 8), " 박대표");
}

TEST_F(DrgMoney, TheAddressRowsBreakBetweenWords) {
  Stay();
  Setup_Ary(8) = "서울특별시 강남구 테헤란로 123";
  Setup_Ary(9) = "큐엘빌딩 3층";
  auto w = Open();
  EXPECT_EQ(w->Spyswe->GetText(37, 4), " 서울특별시 강남구 테헤란로 123");
  EXPECT_EQ(w->Spyswe->GetText(38, 4), " 큐엘빌딩 3층");
  EXPECT_FALSE(w->Spyswe->RowHidden(38));
}

TEST_F(DrgMoney, InsuredMealsTheRestOfTheDrgAndUninsuredOnlyWithTheOption) {
  Stay("20261201", "5", "200000", "1000000");
  List(77, "20000");
  List(78, "15000");
  List(79, "10000");
  List(121, "");
  List(101, "3000");
  List(110, "7000");
  List(118, "50000");  // category 18 has no row
  List(120, "1005");
  auto w = Open();
  Spread& g = *w->Spyswe;
  EXPECT_EQ(g.GetText(13, 5), "45000");
  EXPECT_EQ(g.GetText(17, 5), "1155000");
  EXPECT_EQ(g.GetText(33, 5), "1200000");
  EXPECT_EQ(g.GetText(11, 6), "3000");
  EXPECT_EQ(g.GetText(18, 6), "7000");
  EXPECT_EQ(g.GetText(29, 6), "1005");
  EXPECT_TRUE(g.GetText(12, 6).isEmpty());  // zero emptied
  EXPECT_EQ(g.GetText(33, 6), "11005");
  EXPECT_EQ(g.GetText(11, 8), "1211000");  // (200,000 + 1,000,000 + 11,005) to tens
  EXPECT_EQ(g.GetText(13, 8), "211000");
  for (int r = 11; r <= 32; ++r) EXPECT_NE(g.GetText(r, 6), "50000") << r;

  // unticked: stored, the bill filled again without the uninsured column
  w->chk_bikupyou->click();
  EXPECT_EQ(ChartIni_Get("입원진료비계산서", "비급여포함", "?"), "0");
  for (int r = 11; r <= 32; ++r) EXPECT_TRUE(g.GetText(r, 6).isEmpty()) << r;
  EXPECT_EQ(g.GetText(33, 6), "0");
  EXPECT_EQ(g.GetText(11, 8), "1200000");
  EXPECT_EQ(g.GetText(13, 5), "45000");
  // the next opening follows the stored option
  auto w2 = Open();
  EXPECT_FALSE(w2->chk_bikupyou->isChecked());
  EXPECT_TRUE(w2->Spyswe->GetText(11, 6).isEmpty());
}

TEST_F(DrgMoney, TotalsFollowEveryEditTruncatedToTens) {
  Stay();
  auto w = Open();
  Spread& g = *w->Spyswe;
  for (int r = 11; r <= 32; ++r) g.SetText(r, 6, "");
  g.SetText(20, 6, "10005");
  g.SetText(15, 8, "100000");
  g.SetText(17, 8, "20000");
  g.SetText(18, 8, "0");
  emit g.EditMode(6, 20, 0, true);
  EXPECT_EQ(g.GetText(33, 6), "10005");
  EXPECT_EQ(g.GetText(11, 8), "633460");
  EXPECT_EQ(g.GetText(13, 8), "133460");
  EXPECT_EQ(g.GetText(19, 8), "13460");
  EXPECT_EQ(g.GetText(20, 8), "33460");
  // the insured sum takes no part in ④ and ⑤
  g.SetText(14, 5, "999999");
  w->ReadMoney_new_soge(g);
  EXPECT_EQ(g.GetText(11, 8), "633460");
  // paid before more than ⑤: negative, as computed
  g.SetText(15, 8, "200000");
  w->ReadMoney_new_soge(g);
  EXPECT_EQ(g.GetText(19, 8), "-86540");
  EXPECT_EQ(g.GetText(20, 8), "-66540");
  // a typed non-number counts 0 and stays as typed; a zero is emptied; grouping is read
  g.SetText(21, 6, "abc");
  g.SetText(22, 6, "0");
  g.SetText(23, 6, "1,000");
  w->ReadMoney_new_soge(g);
  EXPECT_EQ(g.GetText(21, 6), "abc");
  EXPECT_TRUE(g.GetText(22, 6).isEmpty());
  EXPECT_EQ(g.GetText(33, 6), "11005");

  struct Tens {
    int64_t in, out;
  } tens[] = {{0, 0}, {9, 0}, {19, 10}, {-15, -10}, {633469, 633460}};
  for (const Tens& t : tens) EXPECT_EQ(DrgMoney_Tens(Currency::FromWon(t.in)), Currency::FromWon(t.out)) << t.in;
  EXPECT_EQ(DrgMoney_Tens(Currency::FromDouble(19.99)), Currency::FromWon(10));
}

TEST_F(DrgMoney, OlderFormSumsFollowTheCellLeft) {
  auto w = Open();
  Spread& m0 = *w->SpM[0];
  Spread& m1 = *w->SpM[1];
  Spread& m2 = *w->SpM[2];
  EXPECT_EQ(m1.GetText(6, 1), "기타1");
  m0.SetText(12, 2, "30000");
  m0.SetText(13, 2, "70000");
  m1.SetText(9, 2, "5000");
  m1.SetText(9, 4, "x");
  bool cancel = false;
  emit m1.LeaveCell(2, 9, 2, 8, cancel);
  EXPECT_EQ(m2.GetText(1, 2), "35000");
  EXPECT_EQ(m2.GetText(2, 2), "70000");
}

// --- item names, free-use lines and options -------------------------------------------------------

TEST_F(DrgMoney, ItemNamesStoredPerWorkstationReplaceTheBuiltInOnes) {
  // without a stay: the reset's names, row 32 "기타"
  auto w0 = Open();
  EXPECT_EQ(w0->Spyswe->GetText(13, 3), "식        대");
  EXPECT_EQ(w0->Spyswe->GetText(32, 3), "기        타");
  EXPECT_TRUE(w0->Spyswe->GetText(7, 2).isEmpty());
  EXPECT_TRUE(w0->Spyswe->GetText(9, 7).isEmpty());
  EXPECT_EQ(w0->Spyswe->GetText(11, 8), "0");
  // Enter in column 3 stores the row's name
  w0->Spyswe->SetText(13, 3, "meal 식비");
  w0->Spyswe->SetActiveCell(13, 3);
  w0->Spyswe_KeyDown(vbKeyReturn);
  w0->Spyswe->SetText(14, 3, "not stored");
  w0->Spyswe->SetActiveCell(14, 4);
  w0->Spyswe_KeyDown(vbKeyReturn);
  Stay();
  auto w = Open();
  Spread& g = *w->Spyswe;
  EXPECT_EQ(g.GetText(13, 3), "MEAL 식비");
  EXPECT_EQ(g.GetText(14, 3), "투약및조제료");
  for (int r : {30, 31, 32}) EXPECT_TRUE(g.GetText(r, 3).isEmpty()) << r;
  EXPECT_EQ(g.GetText(29, 3), "선 택 진료료");
}

TEST_F(DrgMoney, FreeUseLinesAreReadPerRowAndStoredByTheSmallSaveButton) {
  ChartIni_Put("영수증", "DRG임의활용25", "계좌 123");
  ChartIni_Put("영수증", "DRG임의활용35", "끝줄");
  Stay();
  auto w = Open();
  Spread& g = *w->Spyswe;
  EXPECT_EQ(g.GetText(25, 7), "계좌 123");
  EXPECT_TRUE(g.GetText(26, 7).isEmpty());
  EXPECT_EQ(g.GetText(35, 7), "끝줄");
  g.SetText(26, 7, "  둘째 ");
  g.SetText(35, 7, "바뀐 끝줄");
  w->Check5->setChecked(true);  // rows 34 and 35 carry the cash receipt's lines then
  w->CmdM[4]->click();
  EXPECT_EQ(ChartIni_Get("영수증", "DRG임의활용26", ""), "둘째");
  EXPECT_EQ(ChartIni_Get("영수증", "DRG임의활용35", ""), "끝줄");
  w->Check5->setChecked(false);
  w->CmdM[4]->click();
  EXPECT_EQ(ChartIni_Get("영수증", "DRG임의활용35", ""), "바뀐 끝줄");
  EXPECT_TRUE(w->CmdM[4]->isEnabled());
  // the button is on the bill's tab only
  w->show();
  w->SSTab1->setCurrentIndex(1);
  EXPECT_FALSE(w->CmdM[4]->isVisible());
  w->SSTab1->setCurrentIndex(0);
  EXPECT_TRUE(w->CmdM[4]->isVisible());
}

TEST_F(DrgMoney, OptionsAreReadAtOpeningAndStoredAtTheirMoments) {
  ChartIni_Put("입원진료비계산서", "공급자용출력", "1");
  ChartIni_Put("입원진료비계산서", "개인발급내역", "1");
  ChartIni_Put("영수증", "입원현금영수증", "1");
  auto w = Open();
  EXPECT_TRUE(w->Check1->isChecked());
  EXPECT_TRUE(w->Check6->isChecked());
  EXPECT_TRUE(w->chk_bikupyou->isChecked());  // default "1"
  EXPECT_TRUE(w->Check5->isChecked());
  EXPECT_FALSE(w->Loading());
  w->Check1->click();
  EXPECT_EQ(ChartIni_Get("입원진료비계산서", "공급자용출력", "?"), "0");
  w->Check6->click();
  EXPECT_EQ(ChartIni_Get("입원진료비계산서", "개인발급내역", "?"), "0");
  // without a stay the uninsured box changes on screen only
  w->chk_bikupyou->click();
  EXPECT_FALSE(w->chk_bikupyou->isChecked());
  EXPECT_EQ(ChartIni_Get("입원진료비계산서", "비급여포함", "?"), "?");
  // the cash-receipt box is kept by the Close command only
  w->Check5->setChecked(false);
  w->close();
  EXPECT_EQ(ChartIni_Get("영수증", "입원현금영수증", "?"), "1");
  auto w2 = Open();
  w2->Check5->setChecked(false);
  w2->CmdM[3]->click();
  EXPECT_EQ(ChartIni_Get("영수증", "입원현금영수증", "?"), "0");

}

// --- printing -------------------------------------------------------------------------------------

TEST_F(DrgMoney, CurrentFormPrintsOnceOrTwiceOnTheReceiptPrinterWithoutMessage) {
  Stay();
  auto w = Open();
  for (bool supplier : {false, true}) {
    SCOPED_TRACE(supplier);
    w->Check1->setChecked(supplier);
    Print_Recorder rec;
    const auto before = script_->Messages().size();
    w->CmdM[1]->click();
    ASSERT_EQ(rec.Jobs().size(), supplier ? 2u : 1u);
    for (const PrintJob& j : rec.Jobs()) {
      EXPECT_EQ(j.printer.name, "영수증프린터");
      EXPECT_TRUE(HasText(j.doc, "김환자")) << "patient name";
      EXPECT_EQ(Print_Problems(j.doc, 7).toStdString(), "");  // legible on paper
    }
    EXPECT_EQ(script_->Messages().size(), before);
    EXPECT_EQ(Default_PrinterName(), "일반프린터");
    EXPECT_EQ(Ys_IssueDate, "20261217");
  }
}

TEST_F(DrgMoney, TheAddressPrintsWholeOnTheFormsOneAddressLine) {
  struct Case {
    QString street, building, printed;
  } cases[] = {
      {"서울특별시 강남구 테헤란로 123", "큐엘빌딩 3층", "서울특별시 강남구 테헤란로 123 큐엘빌딩 3층"},
      {QString(30, 'B'), "123456가나다", QString(30, 'B') + " 123456가나다"},
      {"경상북도 포항시 남구 대잠동 중앙로", "1234-56 포항메디컬타워 별관 지하1층 101호", "경상북도 포항시 남구 대잠동 중앙로 1234-56 포항메디컬타워 별관 지하1층 101호"},
  };
  Stay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed.toStdString());
    Setup_Ary(8) = c.street;
    Setup_Ary(9) = c.building;
    auto w = Open();
    w->Check1->setChecked(true);
    const QString row37 = w->Spyswe->GetText(37, 4), row38 = w->Spyswe->GetText(38, 4);
    ASSERT_FALSE(Trim(row38).isEmpty());  // the screen holds it in two rows
    Print_Recorder rec;
    w->CmdM[1]->click();
    ASSERT_EQ(rec.Jobs().size(), 2u);
    for (const PrintJob& j : rec.Jobs()) {
      EXPECT_TRUE(HasText(j.doc, c.printed));
      EXPECT_EQ(Print_Problems(j.doc, 7).toStdString(), "");
    }
    // the bill on screen keeps its two rows
    EXPECT_EQ(w->Spyswe->GetText(37, 4), row37);
    EXPECT_EQ(w->Spyswe->GetText(38, 4), row38);
  }
}

TEST_F(DrgMoney, EmptyBillPrintsTheBlankForm) {
  auto w = Open();
  Print_Recorder rec;
  w->PrintSequence();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_FALSE(rec.Jobs()[0].doc.Texts().empty());
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(DrgMoney, OlderFormPrintsTheDayOfPrintingAndSaysDone) {
  auto w = Open();
  w->Check1->setChecked(true);  // the older form prints once
  w->SSTab1->setCurrentIndex(1);
  w->SpM[0]->SetText(1, 2, "20261101-003");
  w->SpM[0]->SetText(7, 2, "이환자");
  w->SpM[0]->SetText(11, 2, "1,500");
  w->SpM[1]->SetText(6, 1, "주사비");
  w->SpM[2]->SetText(5, 2, "7000");
  Print_Recorder rec;
  w->CmdM[1]->click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  const PageDocument& doc = rec.Jobs()[0].doc;
  EXPECT_TRUE(HasText(doc, "2026년 12월 17일"));
  EXPECT_TRUE(HasText(doc, "20261101-003"));
  EXPECT_TRUE(HasText(doc, "이환자"));
  EXPECT_TRUE(HasText(doc, "주사비"));
  EXPECT_EQ(w->spys2->GetText(13, 3), "1500");
  EXPECT_EQ(w->spys2->GetText(27, 9), "7000");
  EXPECT_EQ(rec.Jobs()[0].printer.name, "영수증프린터");
  EXPECT_EQ(Print_Problems(doc, 6.5).toStdString(), "");  // the whole sheet fitted to the page
  EXPECT_EQ(script_->Messages().last(), "출력완료");
}

TEST_F(DrgMoney, RefusedPrintIsToldAndTheNormalPrinterComesBack) {
  Stay();
  auto w = Open();
  for (int tab : {0, 1}) {
    SCOPED_TRACE(tab);
    w->SSTab1->setCurrentIndex(tab);
    Print_Recorder rec;
    rec.FailWith("용지가 없습니다.");
    w->PrintSequence();
    EXPECT_EQ(script_->Messages().last(), "영수증을 인쇄하지 못했습니다.\n용지가 없습니다.");
    EXPECT_FALSE(script_->Messages().contains("출력완료"));
    EXPECT_EQ(Default_PrinterName(), "일반프린터");
  }
}

// --- saved receipts -------------------------------------------------------------------------------

class DrgReceipt : public DrgMoney {
 protected:
  void SetUp() override {
    DrgMoney::SetUp();
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(14) = "03.3진료실";
    auto db = Database::Open("C:\\QEL\\DB\\LIST2026.mdb", Database::Create);
    ASSERT_TRUE(db);
    Schema_CreateTable(*db, 19);
  }
  static QVariant One(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    EXPECT_TRUE(db);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  static QVariant Rcpt(const QString& sql, const QVariantList& args = {}) { return One(kIncmn + ".mdb", sql, args); }
  static QVariant Item(int serial, int bno, const char* col = "bval") {
    return Rcpt(QStringLiteral("SELECT %1 FROM Incmnb WHERE bDate = '2026-12-17' AND bcount = ? AND bno = ?").arg(col),
                {serial, bno});
  }
  static QVariant ListCol(const QString& key, const QString& col) {
    return One("C:\\QEL\\DB\\LIST2026.mdb", QStringLiteral("SELECT %1 FROM list WHERE Key = ?").arg(col), {key});
  }
  // A stay with meals and an uninsured amount, in a window; another admission day is another stay.
  std::unique_ptr<FrmMoney> Bill(const QString& admission = "20261201") {
    Stay(admission, "17", "200000", "1000000");
    drg_->SpList->SetText(1, 11, "7001011234567");
    List(77, "45000");
    List(110, "7000");
    return Open();
  }
  void Save(FrmMoney& w, const QString& listDate = "20261217") {
    script_->Answer(vbNo);  // "저장후 출력할까요?"
    if (listDate.isEmpty())
      script_->Cancel();
    else
      script_->Input(listDate);
    w.CmdM[0]->click();
  }
};

TEST_F(DrgReceipt, SaveWritesTheReceiptItemsAndTheVisitRow) {
  auto w = Bill();
  Spread& g = *w->Spyswe;
  g.SetText(25, 7, QString(30, QChar(0xAC00)));  // 60 bytes
  g.SetText(24, 3, "이름만");                      // a name without amounts
  g.SetText(17, 8, "1000");
  g.SetText(18, 8, "500");
  w->ReadMoney_new_soge(g);
  Save(*w);
  EXPECT_TRUE(w->Stored());
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HDate = '2026-12-17' AND HCount = 1").toString(), "3^20261217-001");
  EXPECT_EQ(Rcpt("SELECT hpno || '|' || hpnm || '|' || hprm || '|' || hpart || '|' || hseday FROM Incmnh").toString(),
            "100|김환자|DRG|내과|2026-12-01~2026-12-17");
  EXPECT_EQ(Trim(Rcpt("SELECT hbaddr FROM Incmnh").toString()), "서울시 강남구 역삼동 1^^");
  EXPECT_EQ(Item(1, 113).toInt(), 45000);
  EXPECT_EQ(Trim(Item(1, 113, "btext").toString()), "식        대");
  EXPECT_EQ(Item(1, 117).toInt(), 1155000);
  EXPECT_EQ(Item(1, 133).toInt(), 1200000);
  EXPECT_EQ(Item(1, 134).toInt(), 200000);
  EXPECT_EQ(Item(1, 135).toInt(), 1000000);
  EXPECT_EQ(Item(1, 218).toInt(), 7000);
  EXPECT_EQ(Item(1, 233).toInt(), 7000);
  EXPECT_EQ(Item(1, 311).toInt(), 1207000);
  EXPECT_EQ(Item(1, 331).toInt(), 1000);
  EXPECT_EQ(Trim(Item(1, 401, "btext").toString()), "G0810");
  EXPECT_TRUE(Item(1, 124).isNull());  // a name without amounts
  EXPECT_EQ(Item(1, 520, "btext").toString(), QString(25, QChar(0xAC00)));
  // the visit row of the date entered
  const QString key = "20261217100";
  EXPECT_EQ(ListCol(key, "gb1").toInt(), 7);
  EXPECT_EQ(ListCol(key, "gb2").toInt(), 1);
  EXPECT_EQ(ListCol(key, "gb3").toInt(), 8);
  EXPECT_EQ(ListCol(key, "gb5").toInt(), 3);
  EXPECT_EQ(Trim(ListCol(key, "Id").toString()), "7001011234567");
  EXPECT_EQ(ListCol(key, "TPrice").toInt(), 1207000);
  EXPECT_EQ(ListCol(key, "TotPrice").toInt(), 1200000);
  EXPECT_EQ(ListCol(key, "BiPrice").toInt(), 7000);
  EXPECT_EQ(ListCol(key, "SPrice").toInt(), 207000);
  EXPECT_EQ(ListCol(key, "SHPrice_CD").toInt(), 1000);
  EXPECT_EQ(ListCol(key, "SHPrice_CH").toInt(), 206000);
  EXPECT_EQ(ListCol(key, "sw1").toInt(), 9);
  EXPECT_EQ(ListCol(key, "tn2").toInt(), 1);
  // the list shows it
  ASSERT_EQ(w->Spyslist->MaxRows(), 1);
  EXPECT_EQ(w->Spyslist->GetText(1, 1), "20261217-001");
  EXPECT_EQ(w->Spyslist->GetText(1, 4), "1");

  // saved again with an item zeroed: its rows go, the others stay; the visit row is updated
  g.SetText(13, 5, "0");
  g.SetText(18, 6, "");
  w->ReadMoney_new_soge(g);
  Save(*w);
  EXPECT_TRUE(Item(1, 113).isNull());
  EXPECT_TRUE(Item(1, 218).isNull());
  EXPECT_EQ(Item(1, 117).toInt(), 1155000);
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 1);
  EXPECT_EQ(ListCol(key, "BiPrice").toInt(), 0);
  EXPECT_EQ(One("C:\\QEL\\DB\\LIST2026.mdb", "SELECT COUNT(*) FROM list").toInt(), 1);
}

// Insert saves as "저장(Ins)" does, whichever control of the shown window holds the focus: the bill,
// a cell being edited, the receipt list, a date box.
TEST_F(DrgReceipt, InsertSavesAsTheSaveButton) {
  enum Focus { Bill, Editing, List, Date };
  for (Focus f : {Bill, Editing, List, Date}) {
    SCOPED_TRACE(int(f));
    auto w = this->Bill();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    if (f == Bill || f == Editing) {
      ASSERT_TRUE(Grid_Click(w->SpysweView, 17, 8, Qt::LeftButton));
      if (f == Editing) Type_Keys("1000");
    } else if (f == List) {
      w->SpyslistView->setFocus();
    } else {
      w->Dateys[0]->setFocus();
    }
    ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == w.get());
    const int before = Rcpt("SELECT COUNT(*) FROM Incmnh").toInt();
    script_->Answer(vbNo);  // "저장후 출력할까요?"
    script_->Input("20261217");
    Type_Key(Qt::Key_Insert);
    // the button pressed by its key clicks as it shows itself pressed
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w->Stored(); }, 5000)) << script_->Messages().join("|").toStdString();
    // the stay's one receipt: made by the first save, written again by the others
    EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), f == Bill ? before + 1 : before);
    EXPECT_EQ(w->Spyslist->GetText(1, 1).left(9), "20261217-");
    if (f == Editing) {
      // what was typed into the cell is saved with the bill
      QDate day;
      int32_t serial = 0;
      ASSERT_TRUE(ReceiptNo_Parse(Trim(w->Spyswe->GetText(9, 7)), &day, &serial));
      EXPECT_EQ(Item(serial, 331).toInt(), 1000);
    }
    w->close();
  }
}

TEST_F(DrgReceipt, CancelOfTheDateKeepsTheReceiptWithoutVisitRow) {
  auto w = Bill();
  Save(*w, QString());
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 1);
  EXPECT_GT(Rcpt("SELECT COUNT(*) FROM Incmnb").toInt(), 0);
  EXPECT_EQ(One("C:\\QEL\\DB\\LIST2026.mdb", "SELECT COUNT(*) FROM list").toInt(), 0);
}

// The save date box refuses an impossible date with a message and asks again; the list row takes
// the date given then.
TEST_F(DrgReceipt, AnImpossibleSaveDateIsToldAndAskedAgain) {
  auto w = Bill();
  script_->Answer(vbNo);
  script_->Input("2026x3").Input("20261332").Input("20261216");
  w->CmdM[0]->click();
  const QString told = "저장일자를 확인하세요.\n\n일자는 20261218처럼 연월일 8자리 숫자로 입력합니다.";
  EXPECT_EQ(script_->Messages().count(told), 2);
  EXPECT_EQ(One("C:\\QEL\\DB\\LIST2026.mdb", "SELECT COUNT(*) FROM list").toInt(), 1);
  EXPECT_EQ(Trim(ListCol("20261216100", "YMD").toString()), "20261216");
}

// A bill printed before it is saved carries no receipt number and says it is no receipt; once saved,
// the print carries its number.
TEST_F(DrgReceipt, AnUnsavedBillPrintsNoReceiptNumber) {
  auto w = Bill();
  {
    Print_Recorder rec;
    w->CmdM[1]->click();
    ASSERT_EQ(rec.Jobs().size(), 1u);
    EXPECT_FALSE(HasText(rec.Jobs()[0].doc, "20261217-001"));
    EXPECT_TRUE(HasText(rec.Jobs()[0].doc, "영수증 아님"));
    EXPECT_EQ(Print_Problems(rec.Jobs()[0].doc, 7).toStdString(), "");
  }
  EXPECT_EQ(Trim(w->Spyswe->GetText(9, 7)), "20261217-001");  // the screen keeps the number
  Save(*w);
  Print_Recorder rec;
  w->CmdM[1]->click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(HasText(rec.Jobs()[0].doc, "20261217-001"));
  for (const PrintStep& t : rec.Jobs()[0].doc.Texts()) EXPECT_FALSE(t.text.contains("영수증 아님"));
}

TEST_F(DrgReceipt, AFailureAfterTheHeaderLeavesNothingOfTheReceipt) {
  {
    auto db = Database::Open(kIncmn + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER no_items BEFORE INSERT ON Incmnb BEGIN SELECT RAISE(ABORT, '디스크 오류'); END"));
  }
  auto w = Bill();
  script_->Answer(vbNo);
  w->CmdM[0]->click();
  EXPECT_TRUE(script_->Messages().last().startsWith("영수증을 저장하지 못했습니다."));
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 0);
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnb").toInt(), 0);
  EXPECT_FALSE(w->Stored());
  EXPECT_EQ(One("C:\\QEL\\DB\\LIST2026.mdb", "SELECT COUNT(*) FROM list").toInt(), 0);
}

TEST_F(DrgReceipt, TheSerialIsTakenAtTheSaveAcrossWorkstations) {
  auto w1 = Bill();
  auto w2 = Open();  // the other workstation filled its bill before either saved
  w2->Spyswe->SetText(7, 2, "200");
  EXPECT_EQ(Trim(w2->Spyswe->GetText(9, 7)), "20261217-001");
  Save(*w1);
  Save(*w2);
  EXPECT_EQ(Trim(w2->Spyswe->GetText(9, 7)), "20261217-002");
  EXPECT_TRUE(script_->Messages().contains("영수증번호 20261217-001은 다른 영수증에 쓰였습니다.\n\n영수증번호 "
                                           "20261217-002로 저장했습니다."));
  EXPECT_EQ(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 1").toString(), "100");
  EXPECT_EQ(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 2").toString(), "200");
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 2").toString(), "3^20261217-002");
  // two desks fill the bill of the patient's next stay before either saves: the stay keeps one receipt,
  // written by the save made last
  auto w4 = Bill("20261202");
  auto w5 = Open();
  EXPECT_EQ(Trim(w5->Spyswe->GetText(9, 7)), "20261217-003");
  w4->Spyswe->SetText(17, 8, "1000");
  w4->ReadMoney_new_soge(*w4->Spyswe);
  Save(*w4);
  Save(*w5);
  EXPECT_EQ(Trim(w5->Spyswe->GetText(9, 7)), "20261217-003");
  EXPECT_TRUE(Item(3, 331).isNull());
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh WHERE hpno = '100'").toInt(), 2);
  // the desk that saved 003 saves it again under its own number
  w4->Spyswe->SetText(17, 8, "2000");
  w4->ReadMoney_new_soge(*w4->Spyswe);
  Save(*w4);
  EXPECT_EQ(Item(3, 331).toInt(), 2000);
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 3);
  // the day's 999th receipt taken: no number is left
  Insert_Row(kIncmn + ".mdb", "incmnh", {{"HDate", "2026-12-17"}, {"HCount", 999}, {"HNo", "1^20261217-999"}});
  auto w3 = Bill("20261204");
  EXPECT_EQ(Trim(w3->Spyswe->GetText(9, 7)), "20261217-1000");
  w3->Spyswe->SetText(9, 7, "20261217-999");
  script_->Answer(vbNo);
  w3->CmdM[0]->click();
  EXPECT_EQ(script_->Messages().last(), "오늘 발행한 영수증이 999장을 넘어 영수증번호를 더 만들 수 없습니다.");
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 999").toString(), "1^20261217-999");
}

TEST_F(DrgReceipt, OlderFormWritesItsItemsAndRefusesAnotherProgramsHeader) {
  auto w = Bill();
  w->SSTab1->setCurrentIndex(1);
  Spread& m0 = *w->SpM[0];
  Spread& m1 = *w->SpM[1];
  m0.SetText(1, 2, "20261217-1");
  m0.SetText(6, 2, "100");
  m0.SetText(7, 2, "김환자");
  m0.SetText(11, 2, "50000");
  m0.SetText(12, 2, "10000");
  m1.SetText(6, 1, "주사비");
  m1.SetText(6, 2, "3000");
  m1.SetText(8, 4, "2000");
  m1.SetText(2, 2, "-5");
  Save(*w);
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 1").toString(), "20261217-1");
  EXPECT_EQ(Item(1, 51).toInt(), 50000);
  EXPECT_EQ(Item(1, 52).toInt(), 10000);
  EXPECT_EQ(Item(1, 58).toInt(), 3000);
  EXPECT_EQ(Item(1, 58, "btext").toString(), "주사비");
  EXPECT_EQ(Item(1, 67).toInt(), 2000);
  EXPECT_TRUE(Item(1, 54).isNull());
  EXPECT_EQ(ListCol("20261217100", "TotPrice").toInt(), 50000);
  EXPECT_TRUE(ListCol("20261217100", "SHPrice_CD").toInt() == 0);
  // saved again: the same receipt, its items replaced
  m0.SetText(11, 2, "60000");
  Save(*w);
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 1);
  EXPECT_EQ(Item(1, 51).toInt(), 60000);
}

// A new older-form bill whose number another receipt took meanwhile (another program's, another
// patient's, the settlement's older receipt without kind) is stored under the day's next number and
// the clerk is told; the other receipt stays as it was.
TEST_F(DrgReceipt, OlderFormNeverReplacesAnotherReceiptAndTellsTheNumberMoved) {
  struct Case {
    const char* hno;
    const char* hpno;
    bool items;  // the other receipt has items of its own
  };
  const Case cases[] = {{"2^20261217-001", "100", false},  // another kind
                        {"20261217-1", "200", false},      // another patient's settlement receipt
                        {"20261217-1", "100", false},      // the same patient's settlement receipt
                        {"20261217-001", "100", true}};    // the same patient, items of another form
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hno + std::string(" ") + c.hpno);
    {
      auto db = Database::Open(kIncmn + ".mdb", Database::ReadWrite);
      db->Exec("DELETE FROM Incmnh");
      db->Exec("DELETE FROM Incmnb");
    }
    auto w = Bill();
    ASSERT_EQ(Trim(w->Spyswe->GetText(9, 7)), "20261217-001");
    Insert_Row(kIncmn + ".mdb", "incmnh",
               {{"HDate", "2026-12-17"}, {"HCount", 1}, {"HNo", c.hno}, {"hpno", c.hpno}, {"hpnm", "다른"}});
    if (c.items)
      Insert_Row(kIncmn + ".mdb", "incmnb", {{"bDate", "2026-12-17"}, {"bcount", 1}, {"bno", 111}, {"bval", 3400}});
    w->SSTab1->setCurrentIndex(1);
    w->SpM[0]->SetText(6, 2, "100");
    w->SpM[0]->SetText(7, 2, "김환자");
    w->SpM[0]->SetText(11, 2, "50000");
    Save(*w);
    EXPECT_EQ(Trim(Rcpt("SELECT hpnm FROM Incmnh WHERE HCount = 1").toString()), "다른");
    EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 1").toString(), c.hno);
    EXPECT_EQ(Item(1, 111).toInt(), c.items ? 3400 : 0);
    EXPECT_TRUE(Item(1, 51).isNull());
    EXPECT_EQ(Item(2, 51).toInt(), 50000);
    EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 2").toString(), "20261217-002");
    EXPECT_TRUE(script_->Messages().join("|").contains(
        "영수증번호 20261217-001은 다른 영수증에 쓰였습니다.\n\n영수증번호 20261217-002로 저장했습니다."));
    // saved again: its own number, no third receipt
    Save(*w);
    EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 2);
    w->close();
  }
}

// --- one stay, one sum ---------------------------------------------------------------------------

class DrgStayMoney : public DrgReceipt {
 protected:
  void SetUp() override {
    DrgReceipt::SetUp();
    Setup_Ary(46) = kMisu;
    Db_Misu = kMisu;  // the ward's own store, as the chart program loads it
    auto db = Database::Open(kMisu + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    Schema_CreateTable(*db, 21);
  }
  void TearDown() override {
    Db_Misu.clear();
    DrgReceipt::TearDown();
  }
  // The ward's stay of the bill (admission column 1) holding one payment typed at the ward.
  void WardStay(const QString& paid) {
    Ipinf("00001", "20261201", "301");
    QString msg;
    ASSERT_TRUE(Payment_Store("100", "김환자", 1, "2026-12-05", paid, "", "", &msg)) << msg.toStdString();
  }
  static int64_t WardPaid() {
    int64_t paid = 0;
    Payments_Read("100", 1, &paid);
    return paid;
  }
  static int Bookings() {
    return One(kMisu + ".mdb", "SELECT COUNT(*) FROM misu WHERE tn3 = 3").toInt();
  }
  // The save by keys: Insert, No to the print question, the list date typed into the real box.
  void SaveByKeys(FrmMoney& w, const QString& ymd) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(Grid_Click(w.SpysweView, 17, 8, Qt::LeftButton));
    script_->Answer(vbNo);
    script_->Typed([ymd](QWidget*) {
      Type_Key(Qt::Key_A, Qt::ControlModifier);
      Type_Keys(ymd);
      Type_Key(Qt::Key_Return);
    });
    Type_Key(Qt::Key_Insert);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.Stored(); }, 5000)) << script_->Messages().join("|").toStdString();
  }
};

// The bill counts what the ward holds for the stay as paid before; what it books as received lands in
// the stay's payments, so the ward and the next bill count it, once however often the bill is saved.
TEST_F(DrgStayMoney, TheWardAndTheBillReadOneSum) {
  WardStay("50000");
  auto w = Bill();
  Spread& g = *w->Spyswe;
  // ⑤ = 200,000 + 7,000; the ward's 50,000 paid before; the rest is due
  EXPECT_EQ(g.GetText(13, 8), "207000");
  EXPECT_EQ(g.GetText(15, 8), "50000");
  EXPECT_EQ(g.GetText(20, 8), "157000");
  SaveByKeys(*w, "20261217");
  EXPECT_EQ(ListCol("20261217100", "SPrice").toInt(), 157000);
  EXPECT_EQ(WardPaid(), 207000);
  EXPECT_EQ(Bookings(), 1);
  // the stay's bill opened again is its receipt again: its number, the ward's payment before it and what
  // it took; saved again it books that once and makes no second receipt
  auto w2 = Bill();
  EXPECT_EQ(Trim(w2->Spyswe->GetText(9, 7)), "20261217-001");
  EXPECT_EQ(w2->Spyswe->GetText(15, 8), "50000");
  EXPECT_EQ(w2->Spyswe->GetText(20, 8), "157000");
  Save(*w2);
  EXPECT_EQ(WardPaid(), 207000);
  EXPECT_EQ(Bookings(), 1);
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 1);
  w2.reset();
  // the same bill saved again on its date: still one booking, one visit row
  Save(*w);
  EXPECT_EQ(WardPaid(), 207000);
  EXPECT_EQ(Bookings(), 1);
  EXPECT_EQ(One("C:\\QEL\\DB\\LIST2026.mdb", "SELECT COUNT(*) FROM list").toInt(), 1);
  // and booked on another day: refused, named, nothing booked twice
  Save(*w, "20261218");
  EXPECT_TRUE(script_->Messages().last().startsWith("영수증 20261217-001의 수납은 이미 2026-12-17 수납리스트에 기록되어 있습니다."))
      << script_->Messages().last().toStdString();
  EXPECT_EQ(WardPaid(), 207000);
  EXPECT_TRUE(ListCol("20261218100", "SPrice").isNull());
}

// A visit row of the date that holds a payment of another settlement is never replaced: the clerk is
// told the row, the receipt stays, nothing is booked; a row with nothing received is the bill's.
TEST_F(DrgStayMoney, AVisitRowHoldingASettledPaymentIsNeverReplaced) {
  struct Case {
    const char* column;
    int value;
    bool kept;
  };
  const Case cases[] = {{"SPrice", 12000, true}, {"SHPrice_CD", 3400, true}, {"IPrice", 5000, true}, {"SPrice", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.value));
    TearDown();
    SetUp();
    WardStay("50000");
    Insert_Row("C:\\QEL\\DB\\LIST2026.mdb", "list",
               {{"Key", "20261217100"}, {"code", "100"}, {"YMD", "20261217"}, {"Nm", "김환자"}, {"gb1", 1}, {c.column, c.value}});
    auto w = Bill();
    Save(*w);
    EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 1);
    if (c.kept) {
      EXPECT_TRUE(script_->Messages().last().startsWith("2026-12-17 수납리스트의 [100] 김환자 진료에는 이미 수납된 금액("))
          << script_->Messages().join("|").toStdString();
      EXPECT_EQ(ListCol("20261217100", c.column).toInt(), c.value);
      EXPECT_EQ(ListCol("20261217100", "gb1").toInt(), 1);
      EXPECT_EQ(WardPaid(), 50000);
      EXPECT_EQ(Bookings(), 0);
    } else {
      EXPECT_EQ(ListCol("20261217100", "SPrice").toInt(), 157000);
      EXPECT_EQ(ListCol("20261217100", "gb1").toInt(), 7);
      EXPECT_EQ(WardPaid(), 207000);
    }
  }
}

// The ward takes a payment while the bill is open: the save books what is still due and the receipt
// stored with it shows that paid-before and amount received, the card part as taken. The stay's bill
// opened again is that receipt under its number, its card part kept; saved again it stays one receipt
// and one booking.
TEST_F(DrgStayMoney, APaymentMeanwhileIsOnTheReceiptAndTheBillOpenedAgainIsThatReceipt) {
  WardStay("50000");
  auto w = Bill();
  Spread& g = *w->Spyswe;
  g.SetText(17, 8, "20000");
  w->ReadMoney_new_soge(g);
  ASSERT_EQ(g.GetText(19, 8), "137000");
  QString msg;
  ASSERT_TRUE(Payment_Store("100", "김환자", 1, "2026-12-06", "30000", "", "", &msg)) << msg.toStdString();
  SaveByKeys(*w, "20261217");
  EXPECT_TRUE(script_->Messages().join("|").contains("50,000원 → 80,000원")) << script_->Messages().join("|").toStdString();
  struct Stored {
    int bno, value;
  };
  const Stored stored[] = {{313, 80000}, {314, 127000}, {331, 20000}, {333, 107000}};
  for (const Stored& c : stored) EXPECT_EQ(Item(1, c.bno).toInt(), c.value) << c.bno;
  EXPECT_EQ(g.GetText(20, 8), "127000");
  EXPECT_EQ(One(kMisu + ".mdb", "SELECT SPrice FROM misu WHERE tn3 = 3").toInt(), 127000);
  EXPECT_EQ(WardPaid(), 207000);

  auto w2 = Bill();
  Spread& g2 = *w2->Spyswe;
  EXPECT_EQ(Trim(g2.GetText(9, 7)), "20261217-001");
  EXPECT_EQ(g2.GetText(15, 8), "80000");
  EXPECT_EQ(g2.GetText(17, 8), "20000");
  EXPECT_EQ(g2.GetText(19, 8), "107000");
  EXPECT_EQ(g2.GetText(20, 8), "127000");
  Save(*w2);
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 1);
  EXPECT_EQ(Item(1, 331).toInt(), 20000);
  EXPECT_EQ(Bookings(), 1);
  EXPECT_EQ(WardPaid(), 207000);
}

// A receipt of another stay read back from the list and saved again books what it shows: the paid sum
// the window read for the stay it opened on is no paid-before of that receipt.
TEST_F(DrgStayMoney, AReceiptReadBackFromTheListKeepsItsOwnPaidBefore) {
  Ipinf("00001", "20261101", "301");
  Ipinf("00002", "20261201", "301");
  auto earlier = Bill("20261101");
  ASSERT_EQ(earlier->Spyswe->GetText(15, 8), "0");
  Save(*earlier);
  const QString number = Trim(earlier->Spyswe->GetText(9, 7));
  ASSERT_EQ(number, "20261217-001");
  earlier.reset();
  QString msg;
  ASSERT_TRUE(Payment_Store("100", "김환자", 2, "2026-12-05", "50000", "", "", &msg)) << msg.toStdString();
  auto w = Bill();
  ASSERT_EQ(w->Spyswe->GetText(15, 8), "50000");
  int row = 0;
  for (int r = 1; r <= w->Spyslist->MaxRows(); ++r)
    if (w->Spyslist->GetText(r, 1) == number) row = r;
  ASSERT_GT(row, 0);
  w->Spyslist->SetActiveCell(row, 1);
  w->Spyslist_Click(1, row);
  ASSERT_EQ(w->Spyswe->GetText(15, 8), "0");
  const int told = int(script_->Messages().size());
  Save(*w);
  for (int i = told; i < script_->Messages().size(); ++i)
    EXPECT_FALSE(script_->Messages()[i].contains("다른 곳에서 입금된")) << script_->Messages()[i].toStdString();
  EXPECT_EQ(Item(1, 313).toInt(), 0);
  EXPECT_EQ(Item(1, 314).toInt(), 207000);
  EXPECT_EQ(One(kMisu + ".mdb", "SELECT SPrice FROM misu WHERE tn3 = 3 AND tn1 = 1").toInt(), 207000);
}

// 퇴원 is ticked only for a stay the ward has discharged; a stay still admitted gets an interim bill.
TEST_F(DrgStayMoney, TheDischargeBoxOnlyForADischargedStay) {
  struct Case {
    const char* outil;
    const char* title;
  };
  const Case cases[] = {{"", "    입원(퇴원[   ]중간[ V ]) 진료비 계산서ㆍ영수증"},
                        {"20261218", "    입원(퇴원[   ]중간[ V ]) 진료비 계산서ㆍ영수증"},
                        {"20261216", "    입원(퇴원[ V ]중간[   ]) 진료비 계산서ㆍ영수증"},
                        {"20261217", "    입원(퇴원[ V ]중간[   ]) 진료비 계산서ㆍ영수증"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outil);
    {
      auto db = Database::Open(kIpinf + ".mdb", Database::ReadWrite);
      db->Exec("DELETE FROM ipinf");
    }
    Insert_Row(kIpinf + ".mdb", "ipinf",
               {{"Key", "100^00001"}, {"code", "100"}, {"No", "00001"}, {"Inil", "20261201"}, {"Outil", c.outil}});
    auto w = Bill();
    EXPECT_EQ(w->Spyswe->GetText(4, 3), c.title);
  }
  // no ward stay: neither box
  {
    auto db = Database::Open(kIpinf + ".mdb", Database::ReadWrite);
    db->Exec("DELETE FROM ipinf");
  }
  EXPECT_EQ(Bill()->Spyswe->GetText(4, 3), "    입원(퇴원[   ]중간[   ]) 진료비 계산서ㆍ영수증");
}

TEST_F(DrgReceipt, ListShowsThisWindowsReceiptsAndReadsThemBack) {
  const QString db = kIncmn + ".mdb";
  const auto header = [&](const QString& day, int n, const QString& hno, const QString& chart, const QVariant& hgb,
                          const QString& addr, const QString& part) {
    Insert_Row(db, "incmnh",
               {{"HDate", day}, {"HCount", n}, {"HNo", hno}, {"hpno", chart}, {"hpnm", "환자" + chart}, {"hgb", hgb},
                {"hbaddr", addr}, {"hpart", part}, {"hseday", "2026-12-01~2026-12-10"}, {"hprm", "DRG"},
                {"hday", "2026-12-17"}, {"hdnm", "김원장"}, {"hbno", "123"}, {"hbnm", "큐엘"}});
  };
  const auto item = [&](const QString& day, int n, int bno, const QString& text, int val) {
    Insert_Row(db, "incmnb", {{"bDate", day}, {"bcount", n}, {"bno", bno}, {"btext", text}, {"bval", val}});
  };
  header("2026-12-17", 7, "3^20261217-007", "100", "10", "서울^^강남", "01소아과");
  item("2026-12-17", 7, 113, "식대", 45000);
  item("2026-12-17", 7, 136, "밖", 99);
  item("2026-12-17", 7, 529, "밖", 99);
  item("2026-12-17", 7, 403, "ㅁ야간", 0);
  item("2026-12-17", 7, 525, "계좌", 0);
  header("2026-12-17", 8, "20261217-8", "101", QVariant(), "부산", "진단방사선과");
  item("2026-12-17", 8, 51, "", 30000);
  item("2026-12-17", 8, 60, "기타비", 700);
  header("2026-12-17", 9, "1^20261217-009", "102", QVariant(), "", "");
  header("2026-12-17", 10, "2^20261217-010", "103", QVariant(), "", "");
  header("2026-12-16", 3, "3^20261216-003", "100", QVariant(), "", "");

  auto w = Open();  // today's receipts at opening
  Spread& l = *w->Spyslist;
  ASSERT_EQ(l.MaxRows(), 2);
  EXPECT_EQ(l.GetText(1, 1), "20261217-008");
  EXPECT_EQ(l.GetText(1, 4), "");
  EXPECT_EQ(l.GetText(2, 1), "20261217-007");
  EXPECT_EQ(l.GetText(2, 4), "1");
  EXPECT_EQ(l.GetText(2, 5), "현금");
  EXPECT_EQ(l.GetText(2, 3), "환자100");
  // a to-date before the from-date
  w->Dateys[0]->setDate(QDate(2026, 12, 17));
  w->Dateys[1]->setDate(QDate(2026, 12, 16));
  w->CmdM[5]->click();
  EXPECT_EQ(l.MaxRows(), 0);
  w->Dateys[0]->setDate(QDate(2026, 12, 16));
  w->Dateys[1]->setDate(QDate(2026, 12, 17));
  w->CmdM[5]->click();
  ASSERT_EQ(l.MaxRows(), 3);

  // the current form read back
  emit l.Click(1, 2);
  Spread& g = *w->Spyswe;
  EXPECT_EQ(w->SSTab1->currentIndex(), 0);
  EXPECT_TRUE(w->Stored());
  EXPECT_EQ(g.GetText(7, 2), QString(8, ' ') + "100");
  EXPECT_EQ(g.GetText(7, 4), QString(3, ' ') + "환자100");
  EXPECT_EQ(g.GetText(9, 7), QString(12, ' ') + "20261217-007");
  EXPECT_EQ(g.GetText(9, 3), "소아청소년과");
  EXPECT_EQ(g.GetText(37, 4), " 서울");
  EXPECT_EQ(g.GetText(38, 4), " 강남");
  EXPECT_EQ(g.GetText(13, 3), "식대");
  EXPECT_EQ(g.GetText(13, 5), "45000");
  EXPECT_EQ(g.GetText(7, 7), QString(9, ' ') + "ㅁ야간");
  EXPECT_EQ(g.GetText(30, 7), " 계좌");
  EXPECT_EQ(g.GetText(39, 5), "    2026 년   12 월  17 일");
  EXPECT_TRUE(g.GetText(36, 5).isEmpty());
  // the older form read back
  emit l.Click(1, 1);
  EXPECT_EQ(w->SSTab1->currentIndex(), 1);
  EXPECT_EQ(w->SpM[0]->GetText(1, 2), "20261217-8");
  EXPECT_EQ(w->SpM[0]->GetText(9, 2), "영상의학과");
  EXPECT_EQ(w->SpM[0]->GetText(11, 2), "30000");
  EXPECT_EQ(w->SpM[1]->GetText(8, 1), "기타비");
  EXPECT_EQ(w->SpM[1]->GetText(8, 2), "700");

  // a heading click sorts by its column and reads nothing
  emit l.Click(3, 0);
  EXPECT_EQ(l.GetText(1, 3), "환자100");
  EXPECT_EQ(l.GetText(3, 3), "환자101");
  EXPECT_EQ(w->SSTab1->currentIndex(), 1);

  // the patient's own receipts
  w->Spyswe->SetText(7, 2, "100");
  w->Check6->click();
  ASSERT_EQ(l.MaxRows(), 2);
  EXPECT_EQ(l.GetText(1, 1), "20261217-007");

  // delete asks; Cancel keeps, OK deletes and leaves the visit row
  Insert_Row("C:\\QEL\\DB\\LIST2026.mdb", "list", {{"Key", "20261217100"}, {"code", "100"}, {"YMD", "20261217"}});
  l.SetActiveCell(1, 1);
  script_->Answer(vbCancel);
  w->CmdM[2]->click();
  EXPECT_EQ(script_->Messages().last(), "삭제할까요?\n\n환자성명 : 환자100\n발행일자 : 2026-12-17");
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh WHERE HCount = 7").toInt(), 1);
  l.SetActiveCell(1, 1);
  script_->Answer(vbOK);
  w->CmdM[2]->click();
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh WHERE HCount = 7").toInt(), 0);
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnb WHERE bcount = 7").toInt(), 0);
  EXPECT_EQ(l.MaxRows(), 1);
  EXPECT_EQ(ListCol("20261217100", "code").toString(), "100");
}

TEST_F(DrgReceipt, EarlierBuildKeepsTheChildrensDepartmentName) {
  App_Build = AppBuild::Qel_RER3_200803;
  EXPECT_EQ(DrgReceipt_Department("소아과"), "소아과");
  EXPECT_EQ(DrgReceipt_Department("진단방사선과"), "영상의학과");
  App_Build = AppBuild::Qel_RER3;
  EXPECT_EQ(DrgReceipt_Department("01.소아과"), "소아청소년과");
  EXPECT_EQ(DrgReceipt_Department("내과"), "내과");
}

// --- cash receipts and cards ----------------------------------------------------------------------

class DrgCash : public DrgReceipt {
 protected:
  void SetUp() override {
    DrgReceipt::SetUp();
    Setup_Ary(475) = "1234567890";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Setup_Ary(26), &e)) << e.text.toStdString();
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "100"}, {"nm", "김환자"}, {"Id", "8001011234567"}});
    auto db = Database::Open("C:\\QEL\\DB\\payment.mdb", Database::Create);
    ASSERT_TRUE(db);
    Schema_CreateLayoutTable(*db, "payment", Payment_Layout, {"code"});
    ASSERT_TRUE(CashReceiptSim_Install());
    w_ = Bill();
    w_->Check5->setChecked(true);
  }
  void TearDown() override {
    w_.reset();
    frmCard_Show = nullptr;
    CashReceipt_On = false;
    DrgReceipt::TearDown();
  }
  // The cash part of the bill (the rest of ⑦ paid before).
  void Cash(int won) {
    Spread& g = *w_->Spyswe;
    g.SetText(15, 8, QString::number(DrgMoney_Amount(g.GetText(13, 8)).WholeWon() - won));
    w_->ReCalcPay();
    ASSERT_EQ(g.GetText(19, 8), QString::number(won));
  }
  int Modals() const {
    int n = 0;
    for (const DialogRecord& r : script_->Shown()) n += r.kind == DialogRecord::Modal && r.text == "frmPayment";
    return n;
  }
  static int Headers() { return Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(); }
  static void Paid(const QString& ymd, const QString& no, int price, const char* sentence, const char* trade) {
    Insert_Row("C:\\QEL\\DB\\payment.mdb", "payment",
               {{"Key", ymd + no}, {"code", "100"}, {"YMD", ymd}, {"HNo", ymd + "-009"}, {"SentenceKind", sentence},
                {"TradeKind", trade}, {"Approvalno", no}, {"ApprovalDate", ymd.mid(2)}, {"TradePrice", price}});
  }
  std::unique_ptr<FrmMoney> w_;
};

TEST_F(DrgCash, SaveBelowFiveThousandIsPlainAndAMissingMerchantStopsBeforeWriting) {
  Cash(4999);
  script_->Answer(vbNo).Input("20261217");
  w_->CmdM[0]->click();
  EXPECT_EQ(script_->Shown()[0].text, "저장후 출력할까요?");
  EXPECT_EQ(Modals(), 0);
  EXPECT_EQ(Headers(), 1);

  Setup_Ary(475) = "";
  auto w = Bill();
  w_ = std::move(w);
  w_->Check5->setChecked(true);
  Cash(5000);
  script_->Answer(vbNo);
  w_->CmdM[0]->click();
  EXPECT_EQ(script_->Messages().last(), "가맹점번호(설정475)를 확인하세요");
  EXPECT_TRUE(script_->Messages()[script_->Messages().size() - 2].endsWith("현금영수증 승인후 출력할까요?"));
  EXPECT_EQ(Headers(), 1);
  EXPECT_TRUE(w_->CmdM[0]->isEnabled());
}

TEST_F(DrgCash, AnApprovalOfTodaySavesWithoutRequestButACardPaymentIsNoApproval) {
  Paid("20261217", "77777777", 9000, "0400", "100");  // a card payment of today
  Cash(6000);
  script_->Answer(vbNo).Input("");
  w_->CmdM[0]->click();
  EXPECT_EQ(Modals(), 1);  // the card payment did not count: the approval was asked for
  ASSERT_EQ(CashReceiptSim::Calls().size(), 1u);
  EXPECT_EQ(Rcpt("SELECT trim(hgb) FROM Incmnh").toString(), "10");
  EXPECT_EQ(w_->Spyswe->GetText(22, 8), "8001011******");
  EXPECT_EQ(w_->Spyswe->GetText(18, 8), "6000");
  EXPECT_EQ(w_->Spyswe->GetText(19, 8), "0");  // the cash part is what is left
  EXPECT_EQ(Item(1, 332).toInt(), 6000);
  EXPECT_TRUE(Item(1, 333).isNull());
  w_->CmdM[5]->click();
  EXPECT_EQ(w_->Spyslist->GetText(1, 5), "현금");

  // another bill of the patient today: the approval found, saved without a request
  auto w = Bill("20261202");
  w_ = std::move(w);
  w_->Check5->setChecked(true);
  Cash(5000);
  script_->Answer(vbNo).Answer(vbNo).Input("");
  w_->CmdM[0]->click();
  EXPECT_EQ(Modals(), 1);
  EXPECT_EQ(CashReceiptSim::Calls().size(), 1u);
  EXPECT_TRUE(script_->Messages().last().startsWith(" 이미 현금영수증승인이 완료되었습니다."));
  EXPECT_EQ(Headers(), 2);
}

TEST_F(DrgCash, ARefusedApprovalSavesNothingAndPrintsNothing) {
  Cash(7099);  // the simulator refuses this amount
  script_->Answer(vbYes).Answer(vbYes);
  Print_Recorder rec;
  w_->CmdM[0]->click();
  EXPECT_EQ(Modals(), 1);
  EXPECT_EQ(Headers(), 0);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script_->Messages().last(), "저장하지 않은 영수증은 출력할 수 없습니다.\n\n영수증을 저장한 후 출력하세요.");
  // menu item 1 the same; item 0 tells the failure
  w_->mnu11_Click(1);
  EXPECT_EQ(script_->Messages().last(), "저장하지 않은 영수증은 출력할 수 없습니다.\n\n영수증을 저장한 후 출력하세요.");
  w_->mnu11_Click(0);
  EXPECT_EQ(script_->Messages().last(), "현금영수증승인이 정상적으로 되지않았습니다.\n\n확인후 재승인받으시기 바랍니다.");
  EXPECT_EQ(Headers(), 0);
  EXPECT_TRUE(rec.Jobs().empty());
}

TEST_F(DrgCash, MenuItemsApproveCancelAndTellTheirStops) {
  // no cash receipts wanted: nothing at all
  w_->Check5->setChecked(false);
  const auto before = script_->Shown().size();
  w_->mnu11_Click(0);
  EXPECT_EQ(script_->Shown().size(), before);
  w_->Check5->setChecked(true);
  Cash(4000);
  w_->mnu11_Click(0);
  EXPECT_EQ(script_->Messages().last(), "수납금액이 5,000원 미만은 현금영수증승인을 받을수 없습니다.");
  w_->mnu11_Click(2);
  EXPECT_EQ(script_->Messages().last(), "취소할 현금영수 승인내역이 없습니다.");
  // approve through item 0, then cancel through item 2 and store the cancelled receipt
  Cash(8000);
  script_->Input("");
  w_->mnu11_Click(0);
  EXPECT_EQ(Modals(), 1);
  EXPECT_EQ(Headers(), 1);
  const QString approval = Trim(w_->Spyswe->GetText(23, 8));
  ASSERT_FALSE(approval.isEmpty());
  EXPECT_EQ(Trim(Item(1, 343, "btext").toString()), approval);
  script_->Answer(vbYes).Answer(vbYes);
  script_->Modal([](QWidget* pw) { static_cast<frmPayment*>(pw)->Command3_Click(); });  // "취소 요청"
  w_->mnu11_Click(2);
  EXPECT_EQ(Modals(), 2);
  EXPECT_EQ(script_->Messages().last(), "[김환자]환자의 승인취소가 정상적으로 처리되었습니다.");
  EXPECT_TRUE(Item(1, 343).isNull());
  // free approvals and cancels in the form
  w_->mnu11_Click(4);
  w_->mnu11_Click(5);
  EXPECT_EQ(Modals(), 4);
  // with cash receipts on, no merchant number stops every item
  CashReceipt_On = true;
  Setup_Ary(475) = "";
  for (int i : {0, 1, 2, 4, 5, 7}) {
    w_->mnu11_Click(i);
    EXPECT_EQ(script_->Messages().last(), "가맹점번호(설정475)를 확인하세요") << i;
  }
  EXPECT_EQ(Modals(), 4);
}

// The approval names the receipt it pays: when another desk took the bill's number first, the approval
// follows the number the receipt was stored under; the cancellation tells a receipt number it cannot
// read and a number moved by its save.
TEST_F(DrgCash, ApprovalAndCancellationKeepTheStoredReceiptNumber) {
  auto other = Open();  // another desk's bill, saved first under the number both show
  other->Spyswe->SetText(7, 2, "200");
  ASSERT_EQ(Trim(w_->Spyswe->GetText(9, 7)), "20261217-001");
  Save(*other);
  Cash(8000);
  script_->Input("");
  w_->mnu11_Click(0);
  EXPECT_EQ(Modals(), 1);
  EXPECT_EQ(Trim(w_->Spyswe->GetText(9, 7)), "20261217-002");
  EXPECT_TRUE(script_->Messages().contains("영수증번호 20261217-001은 다른 영수증에 쓰였습니다.\n\n영수증번호 "
                                           "20261217-002로 저장했습니다."));
  EXPECT_EQ(One("C:\\QEL\\DB\\payment.mdb", "SELECT trim(HNo) FROM payment WHERE code = '100'").toString(), "20261217-002");
  const QString approval = Trim(w_->Spyswe->GetText(23, 8));
  ASSERT_FALSE(approval.isEmpty());

  // a receipt number that does not read: told as such, nothing asked of the terminal
  auto bill = Bill("20261202");  // the same patient's bill of another stay, with the approval and its amount
  bill->Spyswe->SetText(23, 8, w_->Spyswe->GetText(23, 8));
  bill->Spyswe->SetText(18, 8, w_->Spyswe->GetText(18, 8));
  const QString shown = bill->Spyswe->GetText(9, 7);
  bill->Spyswe->SetText(9, 7, "번호없음");
  bill->mnu11_Click(2);
  EXPECT_EQ(script_->Messages().last(),
            "영수증번호를 확인하세요.\n\n영수증번호(발행일자-번호)가 있어야 현금영수증을 취소할 수 있습니다.");
  EXPECT_EQ(Modals(), 1);

  // the cancelled receipt saved after another desk took its number: told as the save tells it
  bill->Spyswe->SetText(9, 7, shown);
  ASSERT_EQ(Trim(shown), "20261217-003");
  auto third = Open();
  third->Spyswe->SetText(7, 2, "300");
  Save(*third);
  {
    // the approval as this desk's bill holds it (approved for 003, the bill not yet stored)
    auto db = Database::Open("C:\\QEL\\DB\\payment.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("UPDATE payment SET HNo = '20261217-003' WHERE code = '100'"));
  }
  script_->Answer(vbYes).Answer(vbYes);
  script_->Modal([](QWidget* pw) { static_cast<frmPayment*>(pw)->Command3_Click(); });  // "취소 요청"
  bill->mnu11_Click(2);
  EXPECT_EQ(Modals(), 2);
  EXPECT_TRUE(script_->Messages().contains("영수증번호 20261217-003은 다른 영수증에 쓰였습니다.\n\n영수증번호 "
                                           "20261217-004로 저장했습니다."))
      << script_->Messages().join('|').toStdString();
  EXPECT_EQ(script_->Messages().last(), "[김환자]환자의 승인취소가 정상적으로 처리되었습니다.");
  EXPECT_EQ(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 4").toString(), "100");
  EXPECT_EQ(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 3").toString(), "300");
}

TEST_F(DrgCash, HelpPanelAndResultsWindow) {
  w_->show();
  EXPECT_FALSE(w_->pnlPaymentHelp->isVisible());
  w_->CmdPayment[0]->click();
  EXPECT_TRUE(w_->pnlPaymentHelp->isVisible());
  w_->CmdPayment[0]->click();
  EXPECT_FALSE(w_->pnlPaymentHelp->isVisible());
  w_->CmdPayment[1]->click();
  ASSERT_FALSE(script_->Shown().empty());
  EXPECT_EQ(script_->Shown().back().kind, DialogRecord::Modal);
  EXPECT_EQ(script_->Shown().back().text, "frmPaymentTable");
}

TEST_F(DrgCash, PopupCaptionsCutTheNameToTenBytes) {
  w_->Spyswe->SetText(7, 4, "  가나다라마바");
  w_->Spyswe_RightClick();
  w_->mnu1->close();
  EXPECT_EQ(w_->mnu11[0]->text(), "현금영수증[가나다라마] 저장후 승인");
  EXPECT_EQ(w_->mnu11[1]->text(), "현금영수증[가나다라마] 저장후 승인 and 출력");
  EXPECT_EQ(w_->mnu11[2]->text(), "현금영수증[가나다라마] 취소");
}

TEST_F(DrgCash, CardStepChecksItsAmountsAndNotesWhatIsLeft) {
  Spread& g = *w_->Spyswe;
  w_->Check5->setChecked(false);
  int shown = 0;
  frmCard_Show = [&](QWidget*) {
    ++shown;
    CardOut_Done = 1;
    CardOut_JrAmt = Currency::FromWon(0);
    CardOut_MsCashAmt = Currency::FromWon(3000);
  };
  struct Stop {
    int row;
    const char* value;
    const char* message;
  } stops[] = {{17, "-1", "카드 금액을 확인하세요"},
               {18, "-1", "현금영수증 금액을 확인하세요"},
               {19, "-1", "현금 수납 금액을 확인하세요"},
               {20, "-1", "수납금액을 확인하세요"},
               {17, "0", "카드금액이 0원입니다.\n\n수납할 카드금액을 작성후 승인이 가능합니다."}};
  for (const Stop& s : stops) {
    for (int r = 17; r <= 20; ++r) g.SetText(r, 8, "100");
    g.SetText(s.row, 8, s.value);
    w_->mnu11_Click(7);
    EXPECT_EQ(script_->Messages().last(), s.message);
  }
  EXPECT_EQ(shown, 0);
  // an approved card payment with cash outstanding: the note in the first empty free-use line
  for (int r = 17; r <= 20; ++r) g.SetText(r, 8, "");
  g.SetText(17, 8, "20000");
  g.SetText(18, 8, "1000");
  g.SetText(19, 8, "0");
  g.SetText(20, 8, "21000");
  g.SetText(25, 7, "계좌");
  script_->Answer(vbOK).Answer(vbNo);
  w_->mnu11_Click(7);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(script_->Shown()[script_->Shown().size() - 2].text, "현금영수증 승인 금액이 있습니다.\n\n중복 공제되지 않도록 주의하십시오.");
  EXPECT_EQ(script_->Messages().last(), "영수증을 저장하시겠습니까 ?");
  EXPECT_EQ(g.GetText(26, 7), "카드 미수입금액: 3,000원");
  EXPECT_EQ(Headers(), 0);
  // cancelled: the card amount becomes 0 and the note goes; Yes saves
  frmCard_Show = [&](QWidget*) {
    CardOut_Done = 1;
    CardOut_JrAmt = Currency();
    CardOut_MsCashAmt = Currency();
  };
  script_->Answer(vbOK).Answer(vbYes).Answer(vbNo).Input("");
  w_->mnu11_Click(7);
  EXPECT_EQ(g.GetText(17, 8), "0");
  EXPECT_TRUE(g.GetText(26, 7).isEmpty());
  EXPECT_EQ(g.GetText(25, 7), "계좌");
  EXPECT_EQ(Headers(), 1);
  // a card window closed without payment leaves the bill
  frmCard_Show = [&](QWidget*) { CardOut_Done = 0; };
  g.SetText(17, 8, "5000");
  script_->Answer(vbOK);
  w_->mnu11_Click(7);
  EXPECT_EQ(g.GetText(17, 8), "5000");
  // no patient
  w_->Spyswe->SetText(7, 2, "");
  w_->mnu11_Click(7);
  EXPECT_EQ(script_->Messages().last(), "수납할 환자가 선택되지 않았습니다.\n\n영수증 내역을 불러온후 다시 시도하세요.");
}

// The list shows 환자100's receipt 7; another desk deletes it and stores 정현우's under number 7; "삭제"
// on the list row keeps 정현우's receipt, tells what changed and reads the list again.
TEST_F(DrgReceipt, ADeleteFromAStaleListKeepsAnotherPatientsReceipt) {
  const QString db = kIncmn + ".mdb";
  Insert_Row(db, "incmnh", {{"HDate", "2026-12-17"}, {"HCount", 7}, {"HNo", "3^20261217-007"}, {"hpno", "100"},
                            {"hpnm", "환자100"}, {"hgb", " "}});
  auto w = Open();
  Spread& l = *w->Spyslist;
  ASSERT_EQ(l.MaxRows(), 1);
  {
    auto rw = Database::Open(db, Database::ReadWrite);
    ASSERT_TRUE(rw->Exec("UPDATE Incmnh SET hpno = '200', hpnm = '정현우' WHERE HCount = 7"));
  }
  l.SetActiveCell(1, 1);
  const auto before = script_->Messages().size();
  script_->Answer(vbOK);
  w->CmdM[2]->click();
  EXPECT_EQ(Rcpt("SELECT hpnm FROM Incmnh WHERE HCount = 7").toString(), "정현우");
  const QStringList told = script_->Messages().mid(before);
  ASSERT_EQ(told.size(), 2) << told.join('|').toStdString();
  EXPECT_TRUE(told[1].contains("환자: 환자100(100) → 정현우(200)")) << told[1].toStdString();
  EXPECT_EQ(l.GetText(1, 3), "정현우");
}

}  // namespace drg_money_test
}  // namespace qel::test
