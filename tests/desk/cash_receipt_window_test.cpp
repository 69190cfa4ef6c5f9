// The cash-receipt window (frmPayment) with the client component's simulator, the batch list of a
// fixture day, the month's results table, and the ledger's receipt saving with its approval.
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QUdpSocket>

#include "core/records/person_records.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/frm_payment_list.h"
#include "desk/cashreceipt/frm_payment_table.h"
#include "desk/cashreceipt/payment_jobs.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/relay_channel.h"
#include "desk/ledger/frm_list.h"
#include "platform/db/database.h"
#include "platform/io/relay_fake.h"
#include "platform/outside/cash_receipt_client.h"
#include "tests/support/cash_receipt_sim.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/reception_globals.h"
#include "reception/reception_hooks.h"
#include "reception/relay_reply.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/paper_oracle.h"
#include "tests/support/print_check.h"
#include "tests/support/typing.h"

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
    ASSERT_TRUE(CashReceiptSim_Install());
    CardPanel_On = false;
    grid_.SetMaxCols(8);
    grid_.SetMaxRows(40);
    host_.grid = &grid_;
  }
  void TearDown() override {
    CardPanel_On = false;
    LedgerTest::TearDown();
  }
  // The window's job for patient 100 on today's receipt hno: "R" approves price, "C" cancels.
  static void Job100(frmPayment& w, const QString& gubun, const QString& hno, int price = 0) {
    w.Job.RC_Gubun = gubun;
    w.Job.ChartNo = "100";
    w.Job.YMD = kToday;
    w.Job.HNo = hno;
    w.Job.Id = kId100;
    if (price > 0) w.Job.Price = price;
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
    Job100(w, "R", "20261217-1", 15000);
    Show_Modal(&w);
    EXPECT_FALSE(w.Job.rrlt);
    EXPECT_TRUE(w.Job.Closed || !w.isVisible());
    EXPECT_TRUE(CashReceiptSim::Calls().empty());
    EXPECT_EQ(w.Job.FApprovalNo, "11112222");  // found by FindPermission
  }
  // another receipt of the visit: approved through the component
  frmPayment w(host_);
  Job100(w, "R", "20261217-2", 9000);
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

// Patient 100's receipt 2 as a receipt window showed it, its number given to patient 200's approved
// receipt at another desk meanwhile: the approval of 100 is stored, neither its write nor the window's
// own mark touches 200's receipt, and the cashier is told the number holds another patient's receipt.
TEST_F(CashWindowTest, AnApprovalNeverMarksAnotherPatientsReceiptUnderTheNumber) {
  Header("2026-12-17", 2, "200", "200");
  frmPayment w(host_);
  Job100(w, "R", "20261217-2", 9000);
  w.HDate = "2026-12-17";
  w.HCount = 2;
  Show_Modal(&w);
  ASSERT_TRUE(w.Job.rrlt);
  EXPECT_EQ(Rcpt("SELECT trim(hgb) || '/' || trim(paykey) FROM Incmnh WHERE HCount = 2").toString(), "10/200");
  Dialog_Script s;
  EXPECT_FALSE(w.Incmn_Write(true));  // the window's own mark after the approval
  ASSERT_EQ(s.Messages().size(), 1u);
  EXPECT_TRUE(s.Messages()[0].contains("다른 환자 환자200(200)의 영수증")) << s.Messages()[0].toStdString();
  EXPECT_EQ(Rcpt("SELECT trim(hgb) || '/' || trim(paykey) FROM Incmnh WHERE HCount = 2").toString(), "10/200");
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

// The component at its installation path: the demo's mark gives the simulator; none there, or a
// component this build cannot call, is told on the panel naming the path, and nothing is stored or
// cancelled. The cashier types into the window and presses its buttons.
TEST_F(CashWindowTest, TheComponentIsTheInstalledOneAndAMissingOneIsToldStoringNothing) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: nothing at the path; "": the simulator's mark
    const char* told;
  };
  const Case cases[] = {
      {"demo mark", "", nullptr},
      {"none installed", nullptr, "현금영수증 클라이언트가 설치되어 있지 않습니다."},
      {"firm's own component", "MZ\x90\x00", "설치된 현금영수증 클라이언트를 이 프로그램에서 호출할 수 없습니다."},
  };
  const QString local = Path_Local(CashReceipt_ClientLibrary);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(local);
    if (c.file && !*c.file) ASSERT_TRUE(CashReceiptSim_Install());
    if (c.file && *c.file) {
      QFile f(local);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.file);
    }
    CashReceiptSim::Reset();
    auto db = Database::Open(PaymentFile(), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM payment"));
    db.reset();
    Stored(kId100, kToday, "", "40009999", kId100, 8000, "261217");

    // a typed approval: number, Enter, amount, Enter, and the approve button by its key
    {
      frmPayment w(host_);
      w.Job.RC_Gubun = "newR";
      w.Job.YMD = kToday;
      QString panel;
      Dialog_Script s;
      s.Modal([&](QWidget* shown) {
        auto* p = static_cast<frmPayment*>(shown);
        p->activateWindow();
        QApplication::setActiveWindow(p);
        p->txtPayment[2]->setFocus();
        Type_Keys(kId200);
        Type_Key(Qt::Key_Return);
        Type_Keys("12000");
        Type_Key(Qt::Key_Return);
        EXPECT_EQ(Focus_Name(), p->Command5->objectName());
        Type_Key(Qt::Key_Space);
        panel = p->SSPanel1->text();
        p->close();
      });
      Show_Modal(&w);
      if (!c.told) {
        EXPECT_TRUE(w.Job.rrlt);
        EXPECT_EQ(CashReceiptSim::Calls().size(), 1u);
        EXPECT_EQ(Pay("SELECT TradePrice FROM payment WHERE trim(code) = ?", {kId200}).toInt(), 12000);
      } else {
        EXPECT_FALSE(w.Job.rrlt);
        EXPECT_TRUE(CashReceiptSim::Calls().empty());
        EXPECT_TRUE(panel.contains(c.told)) << panel.toStdString();
        EXPECT_TRUE(panel.contains(CashReceipt_ClientLibrary)) << panel.toStdString();
        EXPECT_EQ(Pay("SELECT count(*) FROM payment WHERE trim(code) = ?", {kId200}).toInt(), 0);
      }
    }
    // a typed cancellation of the stored approval: number, Enter finds it, the cancel button clicked
    {
      frmPayment w(host_);
      w.Job.RC_Gubun = "newC";
      w.Job.YMD = kToday;
      QString panel;
      Dialog_Script s;
      s.Modal([&](QWidget* shown) {
        auto* p = static_cast<frmPayment*>(shown);
        p->activateWindow();
        QApplication::setActiveWindow(p);
        p->txtPayment[0]->setFocus();
        Type_Keys(kId100);
        Type_Key(Qt::Key_Return);
        EXPECT_EQ(p->txtPayment[1]->text(), "40009999");
        QTest::mouseClick(p->Command3, Qt::LeftButton);
        panel = p->SSPanel1->text();
        p->close();
      });
      Show_Modal(&w);
      const int kept = Pay("SELECT count(*) FROM payment WHERE Approvalno = '40009999'").toInt();
      if (!c.told) {
        EXPECT_TRUE(w.Job.crlt);
        EXPECT_EQ(kept, 0);
      } else {
        EXPECT_FALSE(w.Job.crlt);
        EXPECT_EQ(kept, 1);
        EXPECT_TRUE(panel.contains(c.told)) << panel.toStdString();
        EXPECT_TRUE(panel.contains(CashReceipt_ClientLibrary)) << panel.toStdString();
      }
    }
  }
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

// The cancellation set-up the three receipt windows share: the receipt's payment row gives the number
// and date; without one, the number shown on the receipt, the receipt's date and the patient's own
// number. The DRG bill cuts the name without padding it first.
TEST_F(CashWindowTest, CancelJobTakesThePaymentRowElseTheReceiptsNumberAndDate) {
  struct Case {
    bool stored, padName;
    const char *approval, *label;
    QDate date;
  } const cases[] = {{false, true, "40009999", "[김환자    ]", QDate(2026, 12, 15)},
                     {false, false, "40009999", "[김환자 ]", QDate(2026, 12, 15)},
                     {true, true, "40001111", "[김환자    ]", QDate(2026, 12, 16)}};
  for (const Case& c : cases) {
    if (c.stored) Stored("100", "20261217", "20261217-3", "40001111", kId100, 6000, "261216");
    frmPayment w(host_);
    Payment_CancelJob(w, {"100", "김환자", c.padName, "20261217-3", "40009999", QDate(2026, 12, 15), 3, 6000});
    const CashReceiptJob& j = w.Job;
    EXPECT_EQ(j.RC_Gubun, "C");
    EXPECT_EQ(j.YMD, "20261217");
    EXPECT_EQ(j.HNo, "20261217-3");
    EXPECT_EQ(j.Price, 6000);
    EXPECT_EQ(w.HDate, "2026-12-15");
    EXPECT_EQ(w.HCount, 3);
    EXPECT_EQ(w.txtPayment[0]->text(), kId100) << c.label;
    EXPECT_EQ(w.txtPayment[1]->text(), c.approval);
    EXPECT_EQ(w.DatePayment->date(), c.date);
    EXPECT_EQ(w.lblName->text(), c.label);
    EXPECT_FALSE(w.lblName->isHidden());
    EXPECT_FALSE(j.rrlt || j.crlt);
  }
}

// The hand-entered jobs start from nothing of an earlier receipt.
TEST_F(CashWindowTest, NewJobsClearTheReceiptAndTheBoxesTheyShow) {
  for (const bool approve : {true, false}) {
    frmPayment w(host_);
    w.Job.ChartNo = w.Job.Id = w.Job.HNo = "x";
    w.Job.Price = 5000;
    w.HDate = "2026-12-01";
    w.HCount = 2;
    for (QLineEdit* t : w.txtPayment) t->setText("1");
    w.lblName->show();
    w.DatePayment->setDate(QDate(2026, 12, 1));
    Payment_NewJob(w, approve);
    EXPECT_EQ(w.Job.RC_Gubun, approve ? "newR" : "newC");
    EXPECT_EQ(w.Job.YMD, kToday);
    EXPECT_TRUE(w.Job.ChartNo.isEmpty() && w.Job.Id.isEmpty() && w.Job.HNo.isEmpty() && w.HDate.isEmpty());
    EXPECT_EQ(w.Job.Price, 0);
    EXPECT_EQ(w.HCount, 0);
    const int shown = approve ? 2 : 0;  // the boxes of the entry the job opens
    EXPECT_TRUE(w.txtPayment[size_t(shown)]->text().isEmpty() && w.txtPayment[size_t(shown + 1)]->text().isEmpty());
    if (!approve) {
      EXPECT_TRUE(w.lblName->isHidden());
      EXPECT_EQ(w.DatePayment->date(), QDate(2026, 12, 17));
    }
  }
}

TEST_F(CashWindowTest, CancelReReadsTheNumberBoxAndBatchCancelsStartAndCloseByThemselves) {
  Stored("100", kToday, "20261217-1", "11112222", kId100);
  Header("2026-12-17", 1, "100", "100");
  grid_.SetText(18, 8, "15000");
  grid_.SetText(23, 8, "11112222");
  {
    frmPayment w(host_);
    Job100(w, "C", "20261217-1");
    w.HDate = "2026-12-17";
    w.HCount = 1;
    w.txtPayment[0]->setText(kId100);
    w.txtPayment[1]->setText("11112222");
    Dialog_Script s;
    s.Modal([](QWidget* shown) {
      auto* p = static_cast<frmPayment*>(shown);
      // Enter from box to box keeps the receipt's patient and number
      p->TxtPayment_KeyDown(0, vbKeyReturn);
      EXPECT_EQ(p->Job.ChartNo, "100");
      EXPECT_EQ(p->Job.HNo, "20261217-1");
      p->txtPayment[1]->setText("11112223");  // the cashier corrects it
      p->TxtPayment_KeyDown(1, vbKeyReturn);
      p->DatePayment_KeyDown(vbKeyReturn);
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
  Job100(w, "C", "20261217-1");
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
  Job100(w, "R", "20261217-5", 9000);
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

namespace qel::test {

// --- the batch list

class PaymentListTest : public CashWindowTest {
 public:
  void SetUp() override {
    CashWindowTest::SetUp();
    Visit(kToday, "100", {{"SPrice", 15000}, {"BPrice", 5000}, {"BiPrice", 1000}, {"gb1", 1}, {"Id", kId100}, {"Nm", "김환자"}});
    Visit(kToday, "200", {{"SPrice", 4000}, {"gb1", 1}, {"Id", kId200}, {"Nm", "이환자"}});
    Visit(kToday, "300", {{"SPrice", 8000}, {"BPrice", 3000}, {"gb1", 7}, {"Id", "7001011111111"}, {"Nm", "박환자"}});
    Visit(kToday, "400", {{"SPrice", 20000}, {"gb1", 1}, {"Id", "6001011111111"}, {"Nm", "최환자"}});
    Header("2026-12-17", 1, "100", "", {{314, 15000}, {134, 5000}, {233, 1000}});
    Header("2026-12-17", 2, "100", "", {{314, 10000}});
    Stored("400", kToday, "20261217-9", "55556666", "6001011111111", 20000);
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "400"}, {"nm", "최환자"}, {"Id", "6001011111111"}});
    Stored("900", "20261216", "", "77778888", "5001011111111", 6000, "261216");
  }
  // Opens the list and runs act inside it.
  void Open(const std::function<void(frmPaymentList&)>& act) {
    frmPaymentList w(host_, [this](const QDate& d, int32_t n) { shown_ = {d, n}; });
    script_->Modal([&](QWidget* shown) { act(*static_cast<frmPaymentList*>(shown)); });
    Show_Modal(&w);
  }
  std::pair<QDate, int32_t> shown_{};
};

TEST_F(PaymentListTest, GroupsTicksAndTheThreeViews) {
  Open([&](frmPaymentList& w) {
    Spread& g = *w.SpPaymentList;
    // opens on today's approvals
    EXPECT_EQ(w.FDate->date(), QDate(2026, 12, 17));
    EXPECT_TRUE(w.optApproval[1]->isChecked());
    EXPECT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.GetText(2, 5), "400");
    EXPECT_EQ(g.GetText(2, 6), "최환자");
    EXPECT_EQ(g.GetText(2, 14), "55556666");
    EXPECT_EQ(g.GetText(2, 13), "2026-12-17");
    EXPECT_EQ(g.GetText(0, 2), "취소대상");
    EXPECT_FALSE(w.cmdExecute[1]->isEnabled());
    EXPECT_TRUE(w.cmdExecute[2]->isEnabled());

    w.OptApproval_Click(0);
    ASSERT_EQ(g.MaxRows(), 4);  // totals, two receipts of 100, the visit of 300
    EXPECT_EQ(g.GetText(2, 1), "1");
    EXPECT_EQ(g.GetText(2, 3), "외래");
    EXPECT_EQ(g.GetText(2, 4), "2026-12-17");
    EXPECT_EQ(g.GetText(2, 7), "800101-1234567");
    EXPECT_EQ(g.GetText(2, 8), "20261217-1");
    EXPECT_EQ(g.GetText(2, 9), "15,000");
    EXPECT_EQ(g.GetText(2, 11), "5,000");
    EXPECT_EQ(g.GetText(3, 1), "");
    EXPECT_EQ(g.GetText(3, 8), "20261217-2");
    EXPECT_EQ(g.GetText(2, 2), "1");
    EXPECT_EQ(g.GetText(3, 2), "0");
    EXPECT_EQ(g.GetText(4, 3), "입원");
    EXPECT_EQ(g.GetText(4, 8), "");  // no receipt: the visit's amounts
    EXPECT_EQ(g.GetText(4, 9), "8,000");
    EXPECT_EQ(g.GetText(1, 8), "총건수 : 2");
    EXPECT_EQ(g.GetText(1, 9), "23,000");
    // ticking the second receipt unticks the first, the count stays
    g.SetText(3, 2, "1");
    w.Tick_Changed(3);
    EXPECT_EQ(g.GetText(2, 2), "0");
    EXPECT_EQ(g.GetText(1, 8), "총건수 : 2");
    EXPECT_EQ(g.GetText(1, 9), "18,000");
    w.Tick_Set(4, false);
    EXPECT_EQ(g.GetText(1, 8), "총건수 : 1");
    w.Mnu11_Click(0);  // every group's first row
    EXPECT_EQ(g.GetText(2, 2), "1");
    EXPECT_EQ(g.GetText(3, 2), "0");
    EXPECT_EQ(g.GetText(1, 8), "총건수 : 2");

    w.OptApproval_Click(2);
    ASSERT_EQ(g.MaxRows(), 5);
    EXPECT_EQ(g.GetText(5, 5), "400");
    EXPECT_EQ(g.GetText(5, 2), "0");
    EXPECT_EQ(g.GetText(5, 14), "55556666");
    EXPECT_EQ(g.GetText(5, 9), "20,000");
    EXPECT_EQ(g.Format(5, 7).backColor, Rgb(254, 252, 191));
    EXPECT_FALSE(w.cmdExecute[1]->isEnabled());
    EXPECT_FALSE(w.cmdExecute[2]->isEnabled());

    // the receipt of a row in the ledger
    w.OptApproval_Click(0);
    g.SetActiveCell(3, 5);
    w.CmdExecute_Click(4);
  });
  EXPECT_EQ(shown_.first, QDate(2026, 12, 17));
  EXPECT_EQ(shown_.second, 2);
}

TEST_F(PaymentListTest, BatchApprovalDeclinedThenRunWithAFailingRow) {
  Visit(kToday, "500", {{"SPrice", 7099}, {"gb1", 1}, {"Id", "5501011111111"}, {"Nm", "정환자"}});
  script_->Answer(vbNo).Answer(vbYes);
  Open([&](frmPaymentList& w) {
    Spread& g = *w.SpPaymentList;
    w.OptApproval_Click(0);
    ASSERT_EQ(g.MaxRows(), 5);
    w.CmdExecute_Click(1);  // declined: nothing ran, the ticks still work
    EXPECT_TRUE(CashReceiptSim::Calls().empty());
    w.Tick_Set(4, false);
    EXPECT_EQ(g.GetText(1, 8), "총건수 : 2");
    w.Tick_Set(4, true);
    EXPECT_EQ(g.GetText(1, 8), "총건수 : 3");
    w.CmdExecute_Click(1);
    EXPECT_EQ(CashReceiptSim::Calls().size(), 3u);
    // 100's first receipt: approved, unticked, coloured
    EXPECT_EQ(g.GetText(2, 2), "0");
    EXPECT_EQ(g.GetText(2, 13), "2026-12-17");
    EXPECT_EQ(g.GetText(2, 14), "40000001");
    // 300 without receipt
    EXPECT_EQ(g.GetText(4, 2), "0");
    EXPECT_EQ(g.GetText(4, 14), "40000002");
    // 500 refused: keeps its tick, shows why
    EXPECT_EQ(g.GetText(5, 2), "1");
    EXPECT_EQ(g.GetText(5, 13), Payment_ResultText("99"));
  });
  EXPECT_EQ(Rcpt("SELECT trim(paykey) FROM Incmnh WHERE HCount = 1").toString(), "100");
  EXPECT_EQ(Rcpt("SELECT trim(coalesce(paykey, '')) FROM Incmnh WHERE HCount = 2").toString(), "");
  EXPECT_EQ(Pay("SELECT trim(coalesce(HNo, '')) FROM payment WHERE trim(code) = '300'").toString(), "");
  EXPECT_EQ(Pay("SELECT TradePrice FROM payment WHERE trim(code) = '300'").toInt(), 8000);
  EXPECT_TRUE(script_->Messages().contains("일괄승인 작업완료"));
}

// Without a component at its path the batch approval sends nothing anywhere: every ticked row keeps
// its tick and tells what is missing, and no approval is added.
TEST_F(PaymentListTest, BatchWithoutTheComponentTellsEveryRowAndStoresNothing) {
  ASSERT_TRUE(QFile::remove(Path_Local(CashReceipt_ClientLibrary)));
  const int stored = Pay("SELECT count(*) FROM payment").toInt();
  script_->Answer(vbYes);
  Open([&](frmPaymentList& w) {
    Spread& g = *w.SpPaymentList;
    w.OptApproval_Click(0);
    ASSERT_GE(g.MaxRows(), 3);
    w.CmdExecute_Click(1);
    EXPECT_TRUE(CashReceiptSim::Calls().empty());
    for (int row = 2; row <= g.MaxRows(); ++row) {
      if (g.GetText(row, 2) != "1") continue;
      EXPECT_EQ(g.GetText(row, 13), "클라이언트 없음") << row;
      EXPECT_EQ(g.GetText(row, 14), "") << row;
    }
  });
  EXPECT_EQ(Pay("SELECT count(*) FROM payment").toInt(), stored);
}

TEST_F(PaymentListTest, StoredConditionsAndTheLoadsRetries) {
  ChartIni_Put("payment", "조건5", "1");
  ChartIni_Put("payment", "조건1", "2026-12-16");
  ChartIni_Put("payment", "조건2", "1");
  Open([&](frmPaymentList& w) {
    EXPECT_EQ(w.FDate->date(), QDate(2026, 12, 16));
    EXPECT_TRUE(w.chkFind->isChecked());
    ASSERT_EQ(w.SpPaymentList->MaxRows(), 2);  // the approval whose YMD is that day
    EXPECT_EQ(w.SpPaymentList->GetText(2, 14), "77778888");
    // a search text is a literal prefix
    w.cboFind->setCurrentIndex(3);  // 영수증번호
    w.txtFind->setText("%");
    w.CmdExecute_Click(0);
    EXPECT_EQ(w.SpPaymentList->MaxRows(), 1);
    w.chkFind->setChecked(false);
    w.CmdExecute_Click(6);
  });
  Open([&](frmPaymentList& w) {
    EXPECT_EQ(w.FDate->date(), QDate(2026, 12, 17));
    EXPECT_TRUE(w.optApproval[1]->isChecked());
    // a visit list that cannot be read: tried 1 + setting 553 times, then told
    Setup_Ary(553) = "2";
    root_->WriteFile("C:\\QEL\\DB\\LIST2025.mdb", QByteArray(4096, 'x'));
    w.FDate->setDate(QDate(2025, 6, 2));
    const int before = int(script_->Messages().size());
    w.OptApproval_Click(0);
    EXPECT_EQ(w.LoadTries(), 3);
    ASSERT_EQ(int(script_->Messages().size()), before + 1);
    EXPECT_TRUE(script_->Messages().last().startsWith("오류번호 : "));
    EXPECT_TRUE(script_->Messages().last().endsWith("(C:\\QEL\\DB\\LIST2025.mdb)"));
  });
}

// --- the results table

TEST_F(PaymentListTest, ResultsTableOfAMonthAndItsPrint) {
  // two approvals of earlier visits given on the 18th, which has one target
  Visit("20261218", "600", {{"SPrice", 6000}, {"gb1", 1}});
  Visit("20261218", "601", {{"SPrice", 3000}, {"gb1", 1}});
  Stored("100", "20261210", "", "10000001", kId100, 7000, "261218");
  Stored("300", "20261211", "", "10000002", kId100, 8000, "261218");
  frmPaymentTable t;
  Spread& g = *t.spPayment;
  EXPECT_EQ(t.cboYear->currentText(), "2026");
  EXPECT_EQ(t.cboMonth->currentText(), "12");
  const int r17 = 17 + 2, r18 = 18 + 2;
  EXPECT_EQ(g.GetText(r17, 2), "4");
  EXPECT_EQ(g.GetText(r17, 3), "47,000");
  EXPECT_EQ(g.GetText(r17, 4), "3");         // 15000, 8000, 20000
  EXPECT_EQ(g.GetText(r17, 6), "1");         // 400's approval
  EXPECT_EQ(g.GetText(r17, 8), "2");
  EXPECT_EQ(g.GetText(r17, 9), "23,000");
  EXPECT_EQ(g.GetText(r18, 4), "1");
  EXPECT_EQ(g.GetText(r18, 6), "2");
  EXPECT_EQ(g.GetText(r18, 8), "");          // more approvals than targets
  EXPECT_EQ(g.GetText(r18, 9), "");
  EXPECT_EQ(g.GetText(16 + 2, 6), "1");      // 900's approval of the 16th
  EXPECT_EQ(g.GetText(34, 2), "6");
  EXPECT_EQ(g.GetText(34, 6), "4");

  // February: days the month lacks stay empty; a month without data has zero totals
  Visit("20260228", "700", {{"SPrice", 6000}, {"gb1", 1}});
  t.cboMonth->setCurrentIndex(1);
  ASSERT_TRUE(t.PaymentTable_Load());
  EXPECT_EQ(g.GetText(28 + 2, 2), "1");
  for (int d : {29, 30, 31})
    for (int c = 2; c <= 9; ++c) EXPECT_EQ(g.GetText(d + 2, c), "") << d << "/" << c;
  t.cboMonth->setCurrentIndex(2);
  ASSERT_TRUE(t.PaymentTable_Load());
  for (int c = 2; c <= 9; ++c) {
    EXPECT_EQ(g.GetText(3, c), "");
    EXPECT_EQ(g.GetText(34, c), "0");
  }
  // the title row goes to the printout only
  t.cboMonth->setCurrentIndex(11);
  t.PaymentTable_Load();
  Print_Recorder rec;
  ASSERT_TRUE(t.PaymentTable_Print());
  ASSERT_EQ(rec.Jobs().size(), 1u);
  bool title = false;
  for (const PrintStep& st : rec.Jobs()[0].doc.Texts()) title |= st.text == "2026년 12월 일자별 현금영수증 승인결과";
  EXPECT_TRUE(title);
  EXPECT_EQ(g.MaxRows(), 34);
  EXPECT_EQ(g.GetText(1, 1), "일");
  EXPECT_EQ(g.GetText(r17, 2), "4");
  frmPaymentTable drg(nullptr, true);
  ASSERT_TRUE(drg.PaymentTable_Print());
  bool drgTitle = false;
  for (const PrintStep& st : rec.Jobs()[1].doc.Texts()) drgTitle |= st.text.contains("승인결과");
  EXPECT_FALSE(drgTitle);
}

// The month table on paper, printed by "출 력" to the workstation's PDF printer and read back: the title,
// each heading of row 1 over its own pair of columns, "환자수" and "총수납액" over every pair, every
// column on the page, at a size a clerk reads. Before, row 1's headings stood each in its first column
// (the spans are the screen's only) and ran into one another on paper.
TEST_F(PaymentListTest, TheMonthTablePrintsReadablyOnItsPage) {
  Visit("20261203", "610", {{"SPrice", 1234560}, {"gb1", 1}});
  Stored("610", "20261203", "", "10000003", kId100, 1234560, "261203");
  const QString pdf = QStringLiteral("c:\\qel\\out\\table.pdf");
  Ini_Put("c:\\windows\\win.ini", "windows", "device", "PDF,winspool," + pdf);
  frmPaymentTable t;
  ASSERT_EQ(t.cboMonth->currentText(), "12");
  {
    Print_Recorder rec;
    ASSERT_TRUE(t.PaymentTable_Print());
    ASSERT_EQ(rec.Jobs().size(), 1u);
    EXPECT_EQ(Print_Problems(rec.Jobs()[0].doc, 8).toStdString(), "");
  }
  ASSERT_TRUE(t.PaymentTable_Print());
  const QString text = Pdf_Text(root_->Local(pdf));
  ASSERT_FALSE(text.isEmpty()) << "no PDF at " << root_->Local(pdf).toStdString();
  const QStringList lines = text.split(QLatin1Char('\n'));
  auto lineWith = [&](const QString& word) {
    for (const QString& l : lines)
      if (l.contains(word)) return l;
    return QString();
  };
  EXPECT_FALSE(lineWith("2026년 12월 일자별 현금영수증 승인결과").isEmpty()) << text.toStdString();
  // row 1: the four headings apart, in their order, each over its pair's two columns
  const QString heads = lineWith("총 진료받은 환자");
  const QString sub = lineWith("총수납액");
  ASSERT_FALSE(heads.isEmpty()) << text.toStdString();
  ASSERT_FALSE(sub.isEmpty()) << text.toStdString();
  EXPECT_EQ(sub.count("환자수"), 4) << sub.toStdString();
  EXPECT_EQ(sub.count("총수납액"), 4) << sub.toStdString();
  std::vector<int> subAt;
  for (int from = 0; (from = sub.indexOf(QRegularExpression("환자수|총수납액"), from)) >= 0; ++from) subAt.push_back(from);
  ASSERT_EQ(subAt.size(), 8u);
  int prev = -1, k = 0;
  for (const char* h : {"총 진료받은 환자", "현금영수증 승인 대상", "승인받은 환자", "미승인 환자"}) {
    const int at = heads.indexOf(QString::fromUtf8(h));
    ASSERT_GE(at, 0) << h << " in: " << heads.toStdString();
    EXPECT_GT(at, prev) << h;
    const int mid = at + int(QString::fromUtf8(h).size()) / 2;
    // the heading's middle lies between its pair's "환자수" and the end of its "총수납액"
    EXPECT_GE(mid, subAt[size_t(2 * k)]) << h << "\n" << heads.toStdString() << "\n" << sub.toStdString();
    EXPECT_LE(mid, subAt[size_t(2 * k + 1)] + 4) << h << "\n" << heads.toStdString() << "\n" << sub.toStdString();
    prev = at + int(QString::fromUtf8(h).size());
    ++k;
  }
  // a day's line carries every column, the largest amounts whole, and the totals row
  const QString day3 = lineWith("1,234,560");
  EXPECT_EQ(day3.count("1,234,560"), 3) << day3.toStdString();  // all, targets, approved
  EXPECT_FALSE(lineWith("계").isEmpty());
}

TEST_F(PaymentListTest, LeapFebruaryKeepsItsTwentyNinth) {
  Visit("20280229", "700", {{"SPrice", 6000}, {"gb1", 1}});
  Clock_Set(QDateTime(QDate(2028, 2, 10), QTime(9, 0)));
  frmPaymentTable t;
  EXPECT_EQ(t.spPayment->GetText(29 + 2, 2), "1");
  EXPECT_EQ(t.spPayment->GetText(30 + 2, 2), "");
  EXPECT_EQ(t.spPayment->GetText(31 + 2, 3), "");
}

}  // namespace qel::test

namespace qel::test {

// --- saving a receipt in the ledger

class ReceiptSaveTest : public CashWindowTest {
 public:
  void SetUp() override {
    CashWindowTest::SetUp();
    ReceiptFile();
    receipts_ = true;
    w_ = std::make_unique<frmList>();
    w_->YoungSuComBo->setCurrentIndex(0);
  }
  void TearDown() override {
    w_.reset();
    CashWindowTest::TearDown();
  }
  // The full receipt of patient 100: cash, 3000 by card, the period.
  void Fill(int cash, const QString& period = "2026-12-17~2026-12-17") {
    Spread& g = *w_->Spyswe;
    g.SetText(7, 2, "100");
    g.SetText(7, 4, "김환자");
    g.SetText(7, 5, period);
    g.SetText(9, 7, "20261217-001");
    g.SetText(13, 8, QString::number(cash + 3000));
    g.SetText(15, 8, "0");
    g.SetText(17, 8, "3000");
    g.SetText(18, 8, "");
    g.SetText(19, 8, QString::number(cash));
    g.SetText(20, 8, QString::number(cash + 3000));
    w_->Check5->setChecked(true);
  }
  int Modals() const {
    int n = 0;
    for (const DialogRecord& r : script_->Shown()) n += r.kind == DialogRecord::Modal && r.text == "frmPayment";
    return n;
  }
  int Headers() { return Rcpt("SELECT count(*) FROM Incmnh").toInt(); }
  std::unique_ptr<frmList> w_;
};

TEST_F(ReceiptSaveTest, SaveRoadApprovesFiveThousandForTheGridsPatient) {
  // the program last read another patient
  Clear_Person();
  Rec_Person.code = "200";
  Rec_Person.Id = kId200;
  Fill(5000);
  script_->Answer(vbNo);
  w_->Cmdys0_Click();
  EXPECT_EQ(Modals(), 1);
  // the print question comes after the approved receipt was stored
  ASSERT_EQ(script_->Shown().size(), 2u);
  EXPECT_EQ(script_->Shown()[0].kind, DialogRecord::Modal);
  EXPECT_EQ(script_->Shown()[1].title, "현금영수증 승인");
  EXPECT_EQ(script_->Shown()[1].text, "영수증을 출력할까요?");
  PaymentDayCash cash;
  ASSERT_TRUE(Payment_DayCash("100", kToday, &cash));
  EXPECT_EQ(cash.id, kId100);
  EXPECT_EQ(cash.amount, 5000);
  EXPECT_FALSE(Payment_DayCash("200", kToday, &cash));
  EXPECT_EQ(Rcpt("SELECT trim(hgb) || '/' || trim(paykey) FROM Incmnh WHERE HCount = 1").toString(), "10/100");
  EXPECT_EQ(w_->Spyswe->GetText(23, 8), "40000001");
}

TEST_F(ReceiptSaveTest, BelowFiveThousandOrNotTodaySavesWithoutTheCashReceiptStep) {
  Fill(4999);
  script_->Answer(vbNo);
  w_->Cmdys0_Click();
  EXPECT_EQ(Modals(), 0);
  EXPECT_EQ(script_->Shown()[0].title, "영수증 저장");
  EXPECT_EQ(Headers(), 1);
  w_->Mnu11_Click(0);
  EXPECT_EQ(script_->Messages().last(), "수납금액이 5,000원 미만은 현금영수증승인을 받을수 없습니다.");
  for (const QString& period : {QString("2026-12-16~2026-12-17"), QString("2026-12-16~2026-12-16")}) {
    Fill(8000, period);
    w_->Cmdys0_Click();
    EXPECT_EQ(Modals(), 0) << period.toStdString();
  }
  EXPECT_TRUE(CashReceiptSim::Calls().empty());
}

TEST_F(ReceiptSaveTest, AnApprovalOfTodaySkipsTheWindowOnBothRoads) {
  Stored("100", kToday, "20261217-7", "12121212", kId100, 6000);
  Fill(8000);
  w_->Cmdys0_Click();
  EXPECT_EQ(Modals(), 0);
  // the receipt is stored first; the one question, with the approval, comes after
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].title, "영수증 저장");
  EXPECT_TRUE(script_->Shown()[0].text.contains("[승인번호] : 12121212"));
  EXPECT_TRUE(script_->Shown()[0].text.endsWith("\n\n 영수증을 출력할까요?"));
  EXPECT_EQ(Headers(), 1);  // the save road still saves
  {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadWrite);
    db->Exec("DELETE FROM Incmnh");
  }
  w_->Mnu11_Click(0);
  EXPECT_EQ(Modals(), 0);
  EXPECT_TRUE(script_->Messages().last().startsWith(" 이미 현금영수증승인이 완료되었습니다."));
  EXPECT_EQ(Headers(), 0);  // the menu saves nothing
}

TEST_F(ReceiptSaveTest, MerchantNumberModeAndEmptyApprovalCell) {
  Setup_Ary(475) = "";
  Fill(8000);
  w_->Cmdys0_Click();
  EXPECT_EQ(script_->Messages().last(), "가맹점번호(설정475)를 확인하세요");
  EXPECT_EQ(Headers(), 0);
  // the menu checks it only while cash receipts are in use
  CardPanel_On = true;
  w_->Mnu11_Click(0);
  EXPECT_EQ(script_->Messages().last(), "가맹점번호(설정475)를 확인하세요");
  CardPanel_On = false;
  const size_t shown = script_->Shown().size();
  w_->YoungSuComBo->setCurrentIndex(1);  // not "최근일자 출력": items 0 and 1 do nothing
  w_->Mnu11_Click(0);
  w_->Mnu11_Click(1);
  EXPECT_EQ(script_->Shown().size(), shown);
  w_->Mnu11_Click(2);
  EXPECT_EQ(script_->Messages().last(), "취소할 현금영수 승인내역이 없습니다.");
}

// With "공제대상지정" ticked the window gets the receipt's cash as the amount it approves, on the save
// button as on the menu (the cash-receipt cell is empty until an approval fills it).
TEST_F(ReceiptSaveTest, TypedIdRoadOffersTheReceiptsCashOnBothRoads) {
  const std::function<void()> roads[] = {[&] { w_->Cmdys[0]->click(); }, [&] { w_->Mnu11_Click(0); }};
  for (const auto& road : roads) {
    Fill(8000);
    w_->chkID->setChecked(true);
    QString offered, kind;
    int64_t price = 0;
    script_->Answer(vbNo);
    script_->Modal([&](QWidget* shown) {
      auto* p = static_cast<frmPayment*>(shown);
      offered = p->txtPayment[3]->text();
      kind = p->Job.RC_Gubun;
      price = p->Job.Price;
    });
    road();
    EXPECT_EQ(kind, "reR");
    EXPECT_EQ(offered, "8000");
    EXPECT_EQ(price, 8000);
  }
}

// The ledger's receipts on paper: each road taken by the clerk's clicks, the receipt printed on the
// workstation's printer and read back, its 카드, 현금영수증, 현금 and 합계 beside the stored items and
// the cash-receipt approval, and the same receipt shown again from the list and re-issued. Before, the
// save button's approval stored and printed a 6,100 cash visit as 현금영수증 6,100 and 현금 6,100 under
// 합계 6,100 (the menu's approval recomputed the cash, the save button did not).
struct LedgerPaperRoad {
  const char* name;
  int card, cash;    // the receipt as filled: 수납금액 by card and in cash
  bool cashReceipt;  // "현금영수증사용" ticked
  int road;          // 0 the save button, 1 the menu's approve-and-print, 2 the menu's approve then the print button
  int cashReceiptPaid, cashPaid;  // what the paper and the books must say
  bool slip = false;  // on the receipt printer's port instead of the Windows printer
};

TEST_F(ReceiptSaveTest, LedgerReceiptPapersReadBackAgainstTheBooks) {
  const LedgerPaperRoad roads[] = {
      {"cash visit", 0, 6100, false, 0, 0, 6100},
      {"card visit", 6100, 0, false, 0, 0, 0},
      {"cash receipt on the save button", 0, 6100, true, 0, 6100, 0},
      {"cash receipt on the menu, printed", 0, 6100, true, 1, 6100, 0},
      {"cash receipt on the menu, then printed", 2000, 6100, true, 2, 6100, 0},
      {"cash visit, slip", 0, 6100, false, 0, 0, 6100, true},
      {"cash receipt on the save button, slip", 0, 6100, true, 0, 6100, 0, true},
      {"cash receipt on the menu, slip", 1000, 6100, true, 1, 6100, 0, true},
  };
  int compared = 0, disagreements = 0;
  const QString rcpt = Setup_Ary(249) + ".mdb";
  for (const LedgerPaperRoad& r : roads) {
    SCOPED_TRACE(r.name);
    {
      auto db = Database::Open(rcpt, Database::ReadWrite);
      db->Exec("DELETE FROM Incmnh");
      db->Exec("DELETE FROM Incmnb");
    }
    if (auto pay = Database::Open(Payment_DbPath(), Database::ReadWrite)) pay->Exec("DELETE FROM payment");
    w_ = std::make_unique<frmList>();
    w_->show();  // activated first: the activation restores the tab last used
    QCoreApplication::processEvents();
    w_->YoungSuComBo->setCurrentIndex(0);
    w_->PrintComBo->setCurrentIndex(r.slip ? 0 : 3);
    w_->SSTab2->setCurrentIndex(2);
    w_->Check4->setChecked(false);
    Spread& g = *w_->Spyswe;
    g.SetText(7, 2, "100");
    g.SetText(7, 4, "김환자");
    g.SetText(7, 5, "2026-12-17~2026-12-17");
    g.SetText(9, 7, "20261217-001");
    g.SetText(13, 8, QString::number(r.card + r.cash));
    g.SetText(15, 8, "0");
    g.SetText(17, 8, r.card ? QString::number(r.card) : QString());
    g.SetText(18, 8, "");
    g.SetText(19, 8, QString::number(r.cash));
    g.SetText(20, 8, QString::number(r.card + r.cash));
    w_->Check5->setChecked(r.cashReceipt);
    Print_Recorder rec;
    if (r.road == 0) {
      script_->Answer(vbYes);  // "영수증을 출력할까요?"
      QTest::mouseClick(w_->Cmdys[0], Qt::LeftButton);
    } else {
      w_->mnu11[size_t(r.road == 1 ? 1 : 0)]->trigger();
      if (r.road == 2) QTest::mouseClick(w_->SSCommand3, Qt::LeftButton);
    }
    ASSERT_EQ(rec.Jobs().size(), 1u) << script_->Messages().join("|").toStdString();
    // the receipt shown again from the list and re-issued prints the same amounts
    // the activation after the approval window closed brought back the tab of the last close: the
    // clerk goes back to the full receipt's tab
    QCoreApplication::processEvents();
    w_->SSTab2->setCurrentIndex(2);
    ASSERT_GE(w_->Spyslist->MaxRows(), 1);
    w_->Spyswe->ClearRange(17, 8, 20, 8, true);  // what the re-issue shows is read back from the store
    ASSERT_TRUE(Grid_Click(w_->SpyslistView, 1, 1, Qt::LeftButton));
    ASSERT_EQ(Trim(w_->Spyswe->GetText(9, 7)), "20261217-001");
    QTest::mouseClick(w_->SSCommand3, Qt::LeftButton);
    ASSERT_EQ(rec.Jobs().size(), 2u) << script_->Messages().join("|").toStdString();
    const QString item = QStringLiteral("SELECT coalesce(sum(bval), 0) FROM Incmnb WHERE bcount = 1 AND bno = %1");
    // card, cash receipt, cash, total as each paper names them
    const QStringList labels = r.slip ? QStringList{"카드수납금액", "현금영수증승인", "현금수납금액", "수납합계"}
                                      : QStringList{"카드", "현금영수증", "현금", "합계"};
    const PaperAmounts books = Books_Amounts({{labels[0], {rcpt}, item.arg(331)},
                                              {labels[1], {rcpt}, item.arg(332)},
                                              {labels[2], {rcpt}, item.arg(333)},
                                              {labels[3], {rcpt}, item.arg(314)}});
    EXPECT_EQ(books.at(labels[1]), r.cashReceiptPaid);
    EXPECT_EQ(books.at(labels[2]), r.cashPaid);
    EXPECT_EQ(books.at(labels[3]), r.card + r.cash);
    if (r.cashReceipt) {
      // the approval the relay stored is the amount the receipt says was paid with a cash receipt
      EXPECT_EQ(Books_Number(Payment_DbPath(), "SELECT sum(TradePrice) FROM payment WHERE trim(code) = '100'"),
                r.cashReceiptPaid);
    }
    for (size_t j = 0; j < 2; ++j) {
      const QString text = r.slip ? Paper_PortText(rec.Jobs()[j].bytes) : Paper_DocText(rec.Jobs()[j].doc);
      const PaperAmounts paper = Paper_Fields(text, labels);
      const PaperCheck c = Paper_Against(paper, books);
      // the paper's own parts make its total: money paid once is printed once
      EXPECT_EQ(paper.at(labels[0]).value_or(-1) + paper.at(labels[1]).value_or(-1) + paper.at(labels[2]).value_or(-1),
                paper.at(labels[3]).value_or(-3))
          << (j ? "re-issue" : "first");
      compared += c.compared;
      disagreements += int(c.disagreements.size());
      EXPECT_TRUE(c.disagreements.isEmpty()) << (j ? "re-issue: " : "first: ") << c.disagreements.join("; ").toStdString();
    }
  }
  std::cerr << "ledger receipts: " << compared << " amounts compared, " << disagreements << " disagreements\n";
}

TEST_F(ReceiptSaveTest, MenuApprovalRecomputesTheCashRowsThenCancelsAndSaves) {
  Fill(6000);
  w_->Mnu11_Click(0);
  ASSERT_EQ(Modals(), 1);
  Spread& g = *w_->Spyswe;
  EXPECT_EQ(g.GetText(18, 8), "6000");
  EXPECT_EQ(g.GetText(19, 8), "0");  // due 9000 - card 3000 - cash receipt 6000
  EXPECT_EQ(g.GetText(20, 8), "9000");
  EXPECT_EQ(Rcpt("SELECT trim(paykey) FROM Incmnh WHERE HCount = 1").toString(), "100");
  // the cancellation of the shown receipt
  script_->Answer(vbYes);
  script_->Modal([](QWidget* shown) {
    auto* p = static_cast<frmPayment*>(shown);
    EXPECT_EQ(p->txtPayment[1]->text(), "40000001");
    EXPECT_EQ(p->txtPayment[0]->text(), kId100);
    EXPECT_EQ(p->lblName->text(), "[김환자    ]");
    p->Command3->click();
  });
  script_->Answer(vbYes);
  w_->Mnu11_Click(2);
  EXPECT_EQ(script_->Messages().last(), "[김환자] 환자의 승인취소가 정상적으로 처리되었습니다.");
  EXPECT_EQ(g.GetText(23, 8), "");
  EXPECT_EQ(g.GetText(19, 8), "6000");
  EXPECT_EQ(Rcpt("SELECT trim(coalesce(paykey, '')) FROM Incmnh WHERE HCount = 1").toString(), "");
  EXPECT_EQ(Pay("SELECT count(*) FROM payment").toInt(), 0);
}

}  // namespace qel::test

namespace qel::test {

// The window's relay road (setting 476 set): the activation of "R" approves through the fake relay.
TEST_F(CashWindowTest, RApprovesThroughTheRelayWhenItsHostIsSet) {
  Setup_Ary(476) = "127.0.0.1";
  const int savedSecond = Relay_SecondMs;
  const quint16 savedPort = Relay_ServerPort;
  Relay_SecondMs = 50;
  {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    Relay_ServerPort = probe.localPort();
  }
  RelayFake relay(Relay_ServerPort);
  ASSERT_TRUE(relay.Bound());
  relay.approvalNo = "24681357";
  QUdpSocket reply;
  ASSERT_TRUE(reply.bind(QHostAddress::LocalHost, 0));
  QString holder;
  QObject::connect(&reply, &QUdpSocket::readyRead, [&] {
    while (reply.hasPendingDatagrams()) Relay_TakeReply(reply.receiveDatagram(), holder);
  });
  Relay_Endpoint = [&] { return RelayEndpoint{&reply, &holder}; };
  {
    frmPayment w(host_);
    Job100(w, "R", "20261217-3", 11000);
    Show_Modal(&w);
    EXPECT_TRUE(w.Job.rrlt);
    EXPECT_EQ(grid_.GetText(23, 8), "24681357");
    ASSERT_EQ(relay.Requests().size(), 2);  // the probe, then the approval
    EXPECT_EQ(relay.Requests()[1].value(1), "cmd100?");
    EXPECT_TRUE(CashReceiptSim::Calls().empty());
  }
  Relay_Endpoint = nullptr;
  Relay_ReplyTaken();
  Relay_Forget();
  Relay_SecondMs = savedSecond;
  Relay_ServerPort = savedPort;
}

// The chart's relay (the reply socket bound at the first request) with its reply port taken: the
// port message alone tells the user, and nothing goes out.
TEST_F(CashWindowTest, TakenReplyPortIsToldOnceWithoutASecondNotReadyMessage) {
  Setup_Ary(476) = "127.0.0.1";
  const quint16 savedPort = Relay_ReplyPort;
  QUdpSocket holder;
  ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
  Relay_ReplyPort = holder.localPort();
  {
    QObject owner;
    Relay_HostOpen(&owner);
    frmPayment w(host_);
    Job100(w, "R", "20261217-3", 11000);
    Show_Modal(&w);
    EXPECT_FALSE(w.Job.rrlt);
    ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
    EXPECT_TRUE(script_->Messages()[0].startsWith(QString("응답 포트 %1번을 다른 프로그램이 사용하고 있습니다.").arg(Relay_ReplyPort)));
    EXPECT_TRUE(CashReceiptSim::Calls().empty());
  }
  Relay_Endpoint = nullptr;
  Relay_ReplyPort = savedPort;
}

}  // namespace qel::test
