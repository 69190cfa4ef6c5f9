// A card payment taken in the reception's payment list after the settlement printed its receipt:
// the ledger shows the card and cash parts the visit row holds, and the clerk is offered the receipt
// again, issued from the ledger with the split as now stored.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/text_width.h"
#include "desk/card/frm_card.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/card_nhic_handover.h"
#include "reception/wait_lists.h"
#include "tests/desk/ledger_fixture.h"

namespace qel::test {
namespace card_receipt_again {

const QString kOffer = QStringLiteral("카드/현금 수납 금액이 바뀌어 이미 발행한 영수증과 다릅니다.\r\n\r\n영수증을 다시 발행할까요?");

class CardAfterPrintTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    ReceiptFile();
    Setup_Ary(19) = "2026-12-17";
    ChartIni_Put("카드결재시스템", "사용", "0");  // the split recorded, paid on a separate terminal
    FrmCard_Install();
    Card_AmountsReset();
    // settled and printed: 6,600 received, all of it in cash
    Visit("20261217", "100", {{"gb1", 1}, {"SPrice", 6600}, {"TotPrice", 22000}, {"BPrice", 6600}, {"SHPrice", 6600},
                              {"SHPrice_CH", 6600}, {"SHPrice_CD", 0}, {"Nm", "김환자"}});
    pay_.SetMaxRows(20);
    pay_.SetMaxCols(12);
    pay_.SetText(1, PayCol::Name, "김환자");
    pay_.SetText(1, PayCol::ChartNo, "100");
    pay_.SetText(1, PayCol::Gb1, "1");
    pay_.SetValue(1, PayCol::Amount, "6600");
    pay_.SetValue(1, PayCol::Misu, "0");
    pay_.SetActiveCell(1, 1);
    wait_.payGrid = &pay_;
    wait_.receptionDate = "20261217";
  }
  void TearDown() override {
    Card_AmountsReset();
    Hand_ChartNo.clear();
    LedgerTest::TearDown();
  }
  // The settlement's print stored its receipt, as its own print step does.
  static void Settlement_Printed() {
    ReceiptHeader h;
    h.hpno = "100";
    h.hpnm = "김환자";
    QString number, err;
    ASSERT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), h, &number, &err), 1) << err.toStdString();
  }
  // The clerk's card payment of the whole 6,600 in the payment list's card window.
  void Card_Payment(const std::function<void(frmList&)>& inLedger) {
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([](QWidget* d) {
      auto* w = qobject_cast<FrmCard*>(d);
      ASSERT_TRUE(w);
      w->jrCardAmt->setText("6600");
      QTest::mouseClick(w->SSCommand1, Qt::LeftButton);  // "저   장"
    });
    script_->Answer(vbOK).Answer(vbYes);
    script_->Modal([&](QWidget* d) {
      auto* l = qobject_cast<frmList*>(d);
      ASSERT_TRUE(l);
      if (inLedger) inLedger(*l);
    });
    Card_Handover(wait_, nullptr, "", {});
  }
  // the ledger's "저장" by mouse on the receipt tab, no print; the receipt keeps the number shown
  static void Save_Unprinted(frmList& l, const QString& number) {
    Dialog_Script s;
    s.Answer(vbNo);
    l.SSTab2->setCurrentIndex(2);
    QTest::mouseClick(l.Cmdys[0], Qt::LeftButton);
    EXPECT_EQ(s.Messages(), QStringList{"영수증을 출력할까요?"});
    EXPECT_EQ(Trim(l.Spyswe->GetText(9, 7)), number);
  }
  int Headers() {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT count(*) FROM Incmnh").toInt();
  }
  Spread pay_;
  ReceptionWait wait_;
};

TEST_F(CardAfterPrintTest, ThePrintedReceiptIsOfferedAgainWithTheCardPart) {
  Settlement_Printed();
  QString card, cash, listedCard, listedCash;
  Card_Payment([&](frmList& l) {
    // the ledger in receipt mode, on the receipt of the patient
    EXPECT_FALSE(l.SSPanel1->isHidden());
    listedCash = l.ListSpread[1]->GetValue(3, LedCol::Cash);
    listedCard = l.ListSpread[1]->GetValue(3, LedCol::Card);
    card = Trim(l.Spyswe->GetText(17, 8));
    cash = Trim(l.Spyswe->GetText(19, 8));
    // issued again: the settlement's receipt replaced under its own number, with the card part
    EXPECT_EQ(Trim(l.Spyswe->GetText(9, 7)), "20261217-1");
    Save_Unprinted(l, "20261217-1");
  });
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_EQ(script_->Messages()[0], "카드 수납내역이 저장되었습니다.");
  EXPECT_EQ(script_->Messages()[1], kOffer);
  EXPECT_EQ(listedCard, "6600");
  EXPECT_EQ(listedCash, "0");
  EXPECT_EQ(card, "6,600");
  EXPECT_TRUE(cash.isEmpty() || cash == "0") << cash.toStdString();
  EXPECT_EQ(Headers(), 1);
  auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT HNo FROM Incmnh WHERE HCount = 1").toString(), "1^20261217-1");
  EXPECT_EQ(db->Scalar("SELECT bval FROM Incmnb WHERE bcount = 1 AND bno = 331").toInt(), 6600);
  EXPECT_EQ(db->Scalar("SELECT coalesce(max(bval), 0) FROM Incmnb WHERE bcount = 1 AND bno = 333").toInt(), 0);
  db.reset();
  // the reception's row is marked as paid by card
  EXPECT_EQ(pay_.GetText(1, PayCol::Card), "1");

  // the ledger of the day, in its everyday (estimate) mode, shows the split the visit row holds
  Hand_Mode = 1;
  Hand_ChartNo.clear();
  Hand_Ymd = "20261217";
  frmList w;
  w.Form_Activate();
  ASSERT_GE(w.ListSpread[1]->MaxRows(), 3);
  EXPECT_EQ(w.ListSpread[1]->GetValue(3, LedCol::Cash), "0");
  EXPECT_EQ(w.ListSpread[1]->GetValue(3, LedCol::Card), "6600");
}

// The receipt issued first at the ledger (all in cash), then the card payment: the receipt issued
// again replaces it under its own number, so the day's receipts count the visit's 6,600 once.
TEST_F(CardAfterPrintTest, TheLedgersReceiptIssuedAgainReplacesItAndTheDayCountsOnce) {
  auto daySums = [&]() {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
    const int card = db->Scalar("SELECT coalesce(sum(bval), 0) FROM Incmnb WHERE bDate = '2026-12-17' AND bno = 331").toInt();
    const int cash = db->Scalar("SELECT coalesce(sum(bval), 0) FROM Incmnb WHERE bDate = '2026-12-17' AND bno = 333").toInt();
    return std::make_pair(card, cash);
  };
  {
    Hand_Mode = 1;
    Hand_ChartNo = "100";
    Hand_Ymd = "20261217";
    frmList first;
    first.StartYoungsu = true;
    first.Form_Activate();
    first.Check5->setChecked(false);
    ASSERT_FALSE(first.SSPanel1->isHidden());
    Dialog_Script s;
    s.Answer(vbNo);
    first.SSTab2->setCurrentIndex(2);
    QTest::mouseClick(first.Cmdys[0], Qt::LeftButton);
    ASSERT_EQ(s.Messages(), QStringList{"영수증을 출력할까요?"});
    EXPECT_EQ(Trim(first.Spyswe->GetText(9, 7)), "20261217-001");
  }
  EXPECT_EQ(daySums(), std::make_pair(0, 6600));
  QString shown;
  Card_Payment([&](frmList& l) {
    shown = Trim(l.Spyswe->GetText(9, 7));
    l.Check5->setChecked(false);
    Save_Unprinted(l, "20261217-001");
  });
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_EQ(script_->Messages()[1], kOffer);
  EXPECT_EQ(shown, "20261217-001");
  EXPECT_EQ(Headers(), 1);
  EXPECT_EQ(daySums(), std::make_pair(6600, 0));
  EXPECT_TRUE(Hand_ReceiptNo.isEmpty());
}

TEST_F(CardAfterPrintTest, NoReceiptIssuedNoOffer) {
  Card_Payment({});
  EXPECT_EQ(script_->Messages(), QStringList{"카드 수납내역이 저장되었습니다."});
  EXPECT_EQ(Headers(), 0);
}

}  // namespace card_receipt_again
}  // namespace qel::test
