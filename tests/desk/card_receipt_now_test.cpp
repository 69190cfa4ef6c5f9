// A card payment approved after the settlement printed, its receipt issued again, then the approval
// cancelled: the receipt offered again shows the payment as the visit row now holds it (cash), and
// its save stores and prints that, never the cancelled card part of the copy stored before.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/text_width.h"
#include "desk/card/card_setup.h"
#include "desk/card/card_sungin.h"
#include "desk/card/fdik.h"
#include "desk/card/frm_card.h"
#include "desk/ledger/frm_list.h"
#include "platform/db/database.h"
#include "platform/outside/card_terminal.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/card_nhic_handover.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace card_receipt_now {

const QString kSwipe = QStringLiteral("4579123456783456=28121010000012345678");
const QString kOffer = QStringLiteral("카드/현금 수납 금액이 바뀌어 이미 발행한 영수증과 다릅니다.\r\n\r\n영수증을 다시 발행할까요?");

// The sign pad of this desk: it keeps the serial it was given, and while the customer signs another
// desk stores an approval of the year under the next serial as its own write takes it.
class RacingPad : public SignPadSim {
 public:
  int16_t FD_SignPADService(const QByteArray& terminalNo, const QByteArray& cardNo, const QByteArray& serial,
                            const QByteArray& line1, const QByteArray& line2, const QByteArray& amount,
                            const QByteArray& line3) override {
    given = QString::fromLatin1(serial);
    auto db = Database::Open(CardSungIn_Path(), Database::ReadWrite);
    db->Exec("INSERT INTO CardSungIn (chartno_t, Ymd_T, No_L, Serial6_Number_T, SungIn_Number_T, Card_Price_L) "
             "SELECT '200', '20261217', coalesce(max(No_L), 0) + 1, '', '77777777', 1000 FROM CardSungIn "
             "WHERE Ymd_T BETWEEN '20260101' AND '20261231'");
    return SignPadSim::FD_SignPADService(terminalNo, cardNo, serial, line1, line2, amount, line3);
  }
  QString given;
};

// The receipt the ledger offers: its amount cells, as the clerk sees them, and what its save stored.
struct Offered {
  QString number, card, cash, total;
};

class CardReceiptNowTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    ReceiptFile();
    Setup_Ary(19) = "2026-12-17";
    Db_Folder = "C:\\QEL\\DB";
    ASSERT_TRUE(Create_CardSungIn(Db_Folder));
    Card_Setup = CardSetup{};
    FdikPos_IniWrite(1);
    Card_SimInstall();
    Fdik_SetPos(std::make_unique<FdikPosSim>());
    auto pad = std::make_unique<RacingPad>();
    pad_ = pad.get();
    Sign_SetPad(std::move(pad));
    Ini_Put(Fdik_SetupIni, "FDIK", "SignPad", "1");
    ChartIni_Put("카드결재시스템", "사용", "1");
    FrmCard_Install();
    // settled and printed: 3,400 received in cash, the settlement's receipt stored
    Visit("20261217", "100", {{"gb1", 1}, {"SPrice", 3400}, {"TotPrice", 11300}, {"BPrice", 3400}, {"SHPrice", 3400},
                              {"SHPrice_CH", 3400}, {"SHPrice_CD", 0}, {"Nm", "김환자"}});
    ReceiptHeader h;
    h.hpno = "100";
    h.hpnm = "김환자";
    QString number, err;
    ASSERT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), h, &number, &err), 1) << err.toStdString();
    Card_AmountsReset();
    CardIn_ChartNo = "100";
    CardIn_Ymd = "20261217";
    CardIn_VisitAmt = Currency::FromWon(3400);
    CardIn_MisuAmt = Currency();
    CardIn_Name = "김환자";
    CardIn_IpWe = "1";
  }
  void TearDown() override {
    frmCard_Show = nullptr;
    Fdik_SetPos(nullptr);
    Sign_SetPad(nullptr);
    Card_Setup = CardSetup{};
    Card_AmountsReset();
    Hand_ChartNo.clear();
    Db_Folder.clear();
    LedgerTest::TearDown();
  }

  // The ledger offered again: what its receipt shows, then "저장" by mouse without a print.
  static std::function<void(QWidget*)> Ledger_Saves(Offered* seen) {
    return [seen](QWidget* d) {
      auto* l = qobject_cast<frmList*>(d);
      ASSERT_TRUE(l);
      ASSERT_FALSE(l->SSPanel1->isHidden());
      seen->number = Trim(l->Spyswe->GetText(9, 7));
      seen->card = Trim(l->Spyswe->GetText(17, 8)).remove(',');
      seen->cash = Trim(l->Spyswe->GetText(19, 8)).remove(',');
      seen->total = Trim(l->Spyswe->GetText(20, 8)).remove(',');
      l->Check5->setChecked(false);
      Dialog_Script s;
      s.Answer(vbNo);
      l->SSTab2->setCurrentIndex(2);
      QTest::mouseClick(l->Cmdys[0], Qt::LeftButton);
      EXPECT_EQ(s.Messages(), QStringList{"영수증을 출력할까요?"});
    };
  }
  static int Stored(int bno) {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT coalesce(max(bval), 0) FROM Incmnb WHERE bcount = 1 AND bno = ?", {bno}).toInt();
  }
  RacingPad* pad_ = nullptr;
  static QVariant Row(const QString& col) {
    auto db = Database::Open("C:\\QEL\\DB\\LIST2026.mdb", Database::ReadOnly);
    return db->Scalar("SELECT " + col + " FROM list WHERE code = '100' AND ymd = '20261217'");
  }
};

TEST_F(CardReceiptNowTest, AfterTheCancellationTheReceiptOfferedAgainIsCash) {
  FrmCard w;
  w.show();
  ASSERT_EQ(w.Text_Price->text(), "3400");

  // the approval by click, the swipe by the reader's keys, the receipt issued again and saved
  Offered afterCard;
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbYes).Modal([](QWidget* d) {
    auto* read = qobject_cast<FrmCardRead*>(d);
    ASSERT_TRUE(read);
    for (QChar c : kSwipe)
      QTest::keyClick(read->Text1, c == '=' ? Qt::Key_Equal : Qt::Key(Qt::Key_0 + (c.unicode() - '0')));
    QTest::keyClick(read->Text1, Qt::Key_Return);
  });
  script_->Answer(vbYes).Modal(Ledger_Saves(&afterCard));
  QTest::mouseClick(w.Button_CardSungIn, Qt::LeftButton);
  ASSERT_EQ(script_->Messages().size(), 2) << script_->Messages().join(" | ").toStdString();
  EXPECT_EQ(script_->Messages()[1], kOffer);
  EXPECT_EQ(afterCard.number, "20261217-1");
  EXPECT_EQ(afterCard.card, "3400");
  EXPECT_TRUE(afterCard.cash.isEmpty() || afterCard.cash == "0") << afterCard.cash.toStdString();
  EXPECT_EQ(Stored(331), 3400);
  EXPECT_EQ(Stored(333), 0);
  // the serial the pad was given is the approval's, though another desk stored one meanwhile
  ASSERT_EQ(pad_->given.size(), 6);
  {
    auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
    EXPECT_EQ(db->Scalar("SELECT Serial6_Number_T FROM CardSungIn WHERE chartno_t = '100'").toString(), pad_->given);
    EXPECT_EQ(db->Scalar("SELECT count(DISTINCT No_L) FROM CardSungIn").toInt(), 2);
  }

  // "카드 승인 취소" on the approval's row of the list
  ASSERT_EQ(w.Sp_CardSunginListPer->MaxRows(), 1);
  w.Tab_InJung->setCurrentIndex(0);
  w.SSActiveTabs1->setCurrentIndex(0);
  ASSERT_TRUE(Grid_Click(w.Sp_CardSunginListPerView, 1, 6, Qt::LeftButton));
  ASSERT_EQ(w.Sp_CardSunginListPer->ActiveRow(), 1);
  Offered afterCancel;
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK).Answer(vbYes).Answer(vbOK).Answer(vbYes).Modal(Ledger_Saves(&afterCancel));
  QTest::mouseClick(w.Button_CardCancel, Qt::LeftButton);
  ASSERT_GE(script_->Messages().size(), 4) << script_->Messages().join(" | ").toStdString();
  EXPECT_EQ(script_->Messages().last(), kOffer);
  EXPECT_EQ(Row("SHPrice_CD").toInt(), 0);
  EXPECT_EQ(Row("SHPrice_CH").toInt(), 3400);

  // the receipt as the visit row now stands: cash 3,400, no card; stored and printed so
  EXPECT_EQ(afterCancel.number, "20261217-1");
  EXPECT_TRUE(afterCancel.card.isEmpty() || afterCancel.card == "0") << afterCancel.card.toStdString();
  EXPECT_EQ(afterCancel.cash, "3400");
  EXPECT_EQ(Stored(331), 0);
  EXPECT_EQ(Stored(333), 3400);
}

}  // namespace card_receipt_now
}  // namespace qel::test
