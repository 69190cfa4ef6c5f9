// The cash-receipt window (frmPayment) with the client component's simulator, the batch list of a
// fixture day, the month's results table, and the ledger's receipt saving with its approval.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/records/person_records.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/frm_payment_list.h"
#include "desk/cashreceipt/frm_payment_table.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/ledger/frm_list.h"
#include "platform/outside/cash_receipt_client.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/reception_globals.h"
#include "tests/desk/ledger_fixture.h"

namespace qel::test {

namespace {
const QString kToday = QStringLiteral("20261217");
const QString kId100 = QStringLiteral("8001011234567");
const QString kId200 = QStringLiteral("9002022345678");
}  // namespace

class CashWindowTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(475) = "1234567890";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Setup_Ary(26), &e)) << e.text.toStdString();
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "100"}, {"nm", "김환자"}, {"Id", kId100}});
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "200"}, {"nm", "이환자"}, {"Id", kId200}});
    CashReceiptSim::Reset();
    CashReceipt_SimCreateFails = false;
    CardPanel_On = false;
    grid_.SetMaxCols(8);
    grid_.SetMaxRows(40);
    host_.grid = &grid_;
  }
  void TearDown() override {
    CardPanel_On = false;
    LedgerTest::TearDown();
  }
  // An approval row stored as the window stores one.
  void Stored(const QString& code, const QString& ymd, const QString& hno, const QString& no, const QString& id,
              int price = 15000, const QString& approvalDate = "261217") {
    PaymentFile();
    Clear_Payment();
    Rec_Payment.code = code;
    Rec_Payment.YMD = ymd;
    Rec_Payment.HNo = hno;
    Rec_Payment.SentenceKind = "0200";
    Rec_Payment.TradeKind = "900";
    Rec_Payment.TradeNO = "x";
    Rec_Payment.TrackData = id + "=0000";
    Rec_Payment.TradePrice = price;
    Rec_Payment.Approvalno = no;
    Rec_Payment.ApprovalDate = approvalDate;
    const PaymentWrite w = Payment_Write();
    ASSERT_TRUE(w == PaymentWrite::Stored || w == PaymentWrite::Second);
  }
  // A receipt header (and its items) of kind 1 in the receipts database.
  void Header(const QString& hdate, int count, const QString& pno, const QString& paykey = "",
              std::vector<std::pair<int, int>> items = {}) {
    if (!receipts_) ReceiptFile();
    receipts_ = true;
    const QString file = Setup_Ary(249) + ".mdb";
    Insert_Row(file, "Incmnh",
               {{"HDate", hdate}, {"HCount", count}, {"HNo", QString("1^%1-%2").arg(QString(hdate).remove('-')).arg(count)},
                {"hpno", pno}, {"hpnm", "환자" + pno}, {"hgb", paykey.isEmpty() ? " " : "10"}, {"paykey", paykey}});
    for (const auto& [bno, val] : items)
      Insert_Row(file, "Incmnb", {{"bDate", hdate}, {"bcount", count}, {"bno", bno}, {"bval", val}});
  }
  static QVariant Pay(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  QVariant Rcpt(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  Spread grid_;
  PaymentHost host_;
  bool receipts_ = false;
};

// --- frmPayment

TEST_F(CashWindowTest, RWithAnApprovalClosesAtOnceAndWithoutOneApprovesWritesTheGridAndMarks) {
  Stored("100", kToday, "20261217-1", "11112222", kId100);
  Header("2026-12-17", 2, "100");
  {
    frmPayment w(host_);
    w.Job.RC_Gubun = "R";
    w.Job.ChartNo = "100";
    w.Job.YMD = kToday;
    w.Job.HNo = "20261217-1";
    w.Job.Id = kId100;
    w.Job.Price = 15000;
    Show_Modal(&w);
    EXPECT_FALSE(w.Job.rrlt);
    EXPECT_TRUE(w.Job.Closed || !w.isVisible());
    EXPECT_TRUE(CashReceiptSim::Calls().empty());
    EXPECT_EQ(w.Job.FApprovalNo, "11112222");  // found by FindPermission
  }
  // another receipt of the visit: approved through the component
  frmPayment w(host_);
  w.Job.RC_Gubun = "R";
  w.Job.ChartNo = "100";
  w.Job.YMD = kToday;
  w.Job.HNo = "20261217-2";
  w.Job.Id = kId100;
  w.Job.Price = 9000;
  w.HDate = "2026-12-17";
  w.HCount = 2;
  Show_Modal(&w);
  ASSERT_TRUE(w.Job.rrlt);
  ASSERT_EQ(CashReceiptSim::Calls().size(), 1u);
  EXPECT_EQ(w.windowTitle(), "현금영수증 승인");
  EXPECT_EQ(grid_.GetText(23, 8), "40000001");
  EXPECT_EQ(grid_.GetText(22, 8), "8001011******");
  EXPECT_EQ(grid_.GetText(18, 8), "9000");
  EXPECT_EQ(Rcpt("SELECT trim(hgb) || '/' || trim(paykey) FROM Incmnh WHERE HCount = 2").toString(), "10/100");
}

TEST_F(CashWindowTest, NewRStoresTheTypedNumberAsChartNumberAndTouchesNeitherGridNorHeader) {
  Header("2026-12-17", 1, "100");
  frmPayment w(host_);
  w.Job.RC_Gubun = "newR";
  w.Job.YMD = kToday;
  w.HDate = "2026-12-17";  // even a stale header key is left alone
  w.HCount = 1;
  Dialog_Script s;
  s.Modal([](QWidget* shown) {
    auto* p = static_cast<frmPayment*>(shown);
    EXPECT_TRUE(p->pnlBack[2]->isVisibleTo(p));
    EXPECT_FALSE(p->Command1->isEnabled());
    EXPECT_EQ(p->lblPayment[1]->text(), "1234567890");
    p->txtPayment[2]->setText(kId200);
    p->txtPayment[3]->setText("12000");
    p->Command5->click();
  });
  Show_Modal(&w);
  ASSERT_TRUE(w.Job.rrlt);
  EXPECT_EQ(w.Job.ChartNo, kId200);
  EXPECT_EQ(Pay("SELECT trim(code) FROM payment").toString(), kId200);
  EXPECT_EQ(Pay("SELECT TradePrice FROM payment").toInt(), 12000);
  EXPECT_EQ(grid_.GetText(23, 8), "");
  EXPECT_EQ(Rcpt("SELECT trim(coalesce(paykey, '')) FROM Incmnh").toString(), "");
}

TEST_F(CashWindowTest, NewCFindsTheHandEnteredApprovalOnEnterAndCancelsIt) {
  Stored(kId200, kToday, "", "40001234", kId200, 12000, "261217");
  frmPayment w(host_);
  w.Job.RC_Gubun = "newC";
  w.Job.YMD = kToday;
  Dialog_Script s;
  s.Modal([](QWidget* shown) {
    auto* p = static_cast<frmPayment*>(shown);
    EXPECT_EQ(p->windowTitle(), "현금영수증 취소");
    EXPECT_EQ(p->Command1->text(), "취소 재요청");
    EXPECT_TRUE(p->pnlBack[1]->isVisibleTo(p));
    p->txtPayment[0]->setText(kId200);
    p->TxtPayment_KeyDown(0, vbKeyReturn);
    EXPECT_EQ(p->txtPayment[1]->text(), "40001234");
    EXPECT_EQ(p->DatePayment->date(), QDate(2026, 12, 17));
    p->Command3->click();
  });
  Show_Modal(&w);
  EXPECT_TRUE(w.Job.crlt);
  EXPECT_EQ(Pay("SELECT count(*) FROM payment").toInt(), 0);
}

TEST_F(CashWindowTest, CancelReReadsTheNumberBoxAndBatchCancelsStartAndCloseByThemselves) {
  Stored("100", kToday, "20261217-1", "11112222", kId100);
  Header("2026-12-17", 1, "100", "100");
  grid_.SetText(18, 8, "15000");
  grid_.SetText(23, 8, "11112222");
  {
    frmPayment w(host_);
    w.Job.RC_Gubun = "C";
    w.Job.ChartNo = "100";
    w.Job.YMD = kToday;
    w.Job.HNo = "20261217-1";
    w.Job.Id = kId100;
    w.HDate = "2026-12-17";
    w.HCount = 1;
    w.txtPayment[0]->setText(kId100);
    w.txtPayment[1]->setText("11112222");
    Dialog_Script s;
    s.Modal([](QWidget* shown) {
      auto* p = static_cast<frmPayment*>(shown);
      p->txtPayment[1]->setText("11112223");  // the cashier corrects it
      p->Command3->click();
    });
    Show_Modal(&w);
    ASSERT_EQ(CashReceiptSim::Calls().size(), 1u);
    EXPECT_TRUE(CashReceiptSim::Calls()[0].args.contains("11112223"));
    EXPECT_TRUE(w.Job.crlt);
    EXPECT_EQ(grid_.GetText(23, 8), "");  // the header existed: the cells are cleared
    EXPECT_EQ(Rcpt("SELECT trim(coalesce(paykey, '')) FROM Incmnh").toString(), "");
  }
  // batch mode: no click, and the window closes on success; the host grid is left alone
  Stored("100", kToday, "20261217-1", "33334444", kId100);
  Header("2026-12-17", 3, "100", "100");
  grid_.SetText(23, 8, "keep");
  CashReceiptSim::Reset();
  QString err;
  frmPayment w(host_);
  w.Job.Batch = true;
  w.Job.ErrMsg = &err;
  w.Job.RC_Gubun = "C";
  w.Job.ChartNo = "100";
  w.Job.YMD = kToday;
  w.Job.HNo = "20261217-1";
  w.Job.Id = kId100;
  w.Job.FApprovalNo = "33334444";
  w.Job.FApprovalDate = "261217";
  w.HDate = "2026-12-17";
  w.HCount = 3;
  bool closedAlone = false;
  Dialog_Script s;
  s.Modal([&](QWidget* shown) { closedAlone = !shown->isVisible(); });
  Show_Modal(&w);
  EXPECT_TRUE(w.Job.crlt);
  EXPECT_TRUE(closedAlone);
  EXPECT_EQ(grid_.GetText(23, 8), "keep");
  EXPECT_EQ(Rcpt("SELECT trim(coalesce(paykey, '')) FROM Incmnh WHERE HCount = 3").toString(), "");
}

TEST_F(CashWindowTest, DrgHostWritesTheCellsForEveryKindAndTellsAnExistingApproval) {
  host_.drg = true;
  frmPayment w(host_);
  w.Job.RC_Gubun = "newR";
  w.Job.YMD = kToday;
  Dialog_Script s;
  s.Modal([](QWidget* shown) {
    auto* p = static_cast<frmPayment*>(shown);
    p->txtPayment[2]->setText(kId200);
    p->txtPayment[3]->setText("12000");
    p->Command5->click();
  });
  Show_Modal(&w);
  ASSERT_TRUE(w.Job.rrlt);
  EXPECT_EQ(grid_.GetText(23, 8), "40000001");
  EXPECT_EQ(grid_.GetText(22, 8), "9002022******");
  EXPECT_TRUE(Pay("SELECT Key FROM payment").toString().contains('^'));
  // the same request again: the approval is found and told
  frmPayment again(host_);
  again.Job.RC_Gubun = "newR";
  again.Job.YMD = kToday;
  Dialog_Script s2;
  s2.Modal([](QWidget* shown) {
    auto* p = static_cast<frmPayment*>(shown);
    p->txtPayment[2]->setText(kId200);
    p->txtPayment[3]->setText("12000");
    p->Command5->click();
  });
  Show_Modal(&again);
  EXPECT_FALSE(again.Job.rrlt);
  ASSERT_EQ(s2.Messages().size(), 1);
  EXPECT_EQ(s2.Messages()[0], " 이미 현금영수증승인이 완료되었습니다.    \r\n\r\n[승인일자] : 2026-12-17\r\n[승인번호] : 40000001");
  EXPECT_EQ(CashReceiptSim::Calls().size(), 1u);
}

TEST_F(CashWindowTest, AMarkThatCannotBeWrittenIsToldAndTheApprovalStays) {
  // a receipts file whose header table lacks the mark column
  {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE Incmnh (HDate TEXT, HCount INTEGER, hgb TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO Incmnh VALUES ('2026-12-17', 5, ' ')"));
  }
  frmPayment w(host_);
  w.Job.RC_Gubun = "R";
  w.Job.ChartNo = "100";
  w.Job.YMD = kToday;
  w.Job.HNo = "20261217-5";
  w.Job.Id = kId100;
  w.Job.Price = 9000;
  w.HDate = "2026-12-17";
  w.HCount = 5;
  Dialog_Script s;
  Show_Modal(&w);
  EXPECT_TRUE(w.Job.rrlt);
  EXPECT_EQ(Pay("SELECT count(*) FROM payment").toInt(), 1);
  ASSERT_EQ(s.Messages().size(), 1);
  EXPECT_TRUE(s.Messages()[0].startsWith("현금영수증은 승인되었으나 영수증에 승인표시를 하지 못했습니다."));
  EXPECT_EQ(Rcpt("SELECT trim(hgb) FROM Incmnh").toString(), "");  // rolled back
}

}  // namespace qel::test
