// The payment ledger's receipt panel acting on what the clerk saw while another desk changes the
// receipts or the visits behind them: a delete from a list read before another desk reused the
// number, a receipt approved since the list was read, and a new receipt filled before the visit was
// settled again. The clerk's events go through the window (list clicks on the grid, the buttons).
//
// Size: QEL_STALE_TRIES tries of each (default 6).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/records/person_records.h"
#include "core/text_width.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/full_receipt.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/reception_globals.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

int Stale_Tries() {
  const int n = qgetenv("QEL_STALE_TRIES").toInt();
  return n > 0 ? n : 6;
}

class StaleReceiptTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Hand_Mode = 1;
    Hand_ChartNo = "100";
    Hand_Name.clear();
    Hand_Ymd = "20261217";
    Hand_AddReserve = false;
    FrmList_Hooks = FrmListHooks{};
    Setup_Ary(19) = "2026-12-01";
    rcpt_ = ReceiptFile();
  }
  void TearDown() override {
    FrmList_Hooks = FrmListHooks{};
    Hand_ChartNo.clear();
    LedgerTest::TearDown();
  }

  // Another desk's new outpatient receipt of today, through the receipt writer: the day's next number.
  int32_t OtherDesk_Store(const QString& chartNo, const QString& name, int64_t total, int64_t received) {
    Spread g;
    g.SetMaxRows(49);
    g.SetMaxCols(8);
    g.SetText(7, 2, chartNo);
    g.SetText(7, 4, name);
    g.SetText(7, 5, "2026-12-17~2026-12-17");
    const QDate day(2026, 12, 17);
    const int32_t next = Frmys_Readysno(day);
    g.SetText(9, 7, QStringLiteral("20261217-%1").arg(next, 3, 10, QLatin1Char('0')));
    g.SetText(11, 8, QString::number(total));
    g.SetText(20, 8, QString::number(received));
    return Incm_WriteNew(g, day, next, 1, {});
  }
  QVariant Rcpt(const QString& sql) {
    auto db = Database::Open(rcpt_, Database::ReadOnly);
    return db->Scalar(sql);
  }
  void Rcpt_Exec(const QString& sql) {
    auto db = Database::Open(rcpt_, Database::ReadWrite);
    ASSERT_TRUE(db->Exec(sql)) << sql.toStdString();
  }
  // The ledger of patient 100 with its receipt panel open on today's receipts.
  void Open_Panel(frmList& w) {
    Hand_ChartNo = "100";  // the activation takes it
    w.Form_Activate();
    w.Check6->setChecked(false);
    w.SSCommand2_Click();
    w.show();
  }

  QString rcpt_;
};

// The clerk opens the day's last receipt (정건우's, number 5) from the list; another desk deletes it and
// stores 정현우's receipt, which takes number 5; the clerk's "삭제" on the list row leaves 정현우's
// receipt, tells what changed and reads the list again.
TEST_F(StaleReceiptTest, ADeleteFromAStaleListNeverDeletesAnotherPatientsReceipt) {
  Visit("20261217", "100", {{"gb1", 1}, {"SPrice", 6100}, {"TotPrice", 20620}, {"BPrice", 6100}});
  const int tries = Stale_Tries();
  int wrong = 0;
  for (int k = 0; k < tries; ++k) {
    Rcpt_Exec("DELETE FROM Incmnh");
    Rcpt_Exec("DELETE FROM Incmnb");
    for (int i = 1; i <= 4; ++i) ASSERT_EQ(OtherDesk_Store(QString::number(300 + i), "다른환자", 1000, 1000), i);
    ASSERT_EQ(OtherDesk_Store("100", "정건우", 20620, 6100), 5);
    frmList w;
    Open_Panel(w);
    ASSERT_EQ(w.Spyslist->GetText(1, 1), "20261217-005");
    ASSERT_TRUE(Grid_Click(w.SpyslistView, 1, 1, Qt::LeftButton));
    ASSERT_EQ(Trim(w.Spyswe->GetText(7, 4)), "정건우");

    // the other desk deletes it and stores another patient's receipt
    Rcpt_Exec("DELETE FROM Incmnb WHERE bcount = 5");
    Rcpt_Exec("DELETE FROM Incmnh WHERE HCount = 5");
    ASSERT_EQ(OtherDesk_Store("200", "정현우", 22300, 6600), 5);

    Dialog_Script s;
    s.Answer(vbOK);
    QTest::mouseClick(w.Cmdys[1], Qt::LeftButton);  // "삭제"
    if (Rcpt("SELECT hpnm FROM Incmnh WHERE HCount = 5").toString() != "정현우") {
      ++wrong;
      continue;
    }
    ASSERT_EQ(s.Messages().size(), 2) << s.Messages().join('|').toStdString();
    EXPECT_EQ(s.Messages()[0], "삭제할까요?\n\n환자성명 : 정건우\n발행일자 : 2026-12-17");
    EXPECT_TRUE(s.Messages()[1].startsWith("영수증 20261217-005이(가) 보이는 내용과 다릅니다.")) << s.Messages()[1].toStdString();
    EXPECT_TRUE(s.Messages()[1].contains("환자: 정건우(100) → 정현우(200)"));
    EXPECT_TRUE(s.Messages()[1].contains("삭제하지 않았습니다"));
    EXPECT_EQ(w.Spyslist->GetText(1, 3), "정현우");  // the list read again
    EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnb WHERE bcount = 5").toInt(), 2);
  }
  std::printf("stale list delete: %d tries, another patient's receipt deleted %d\n", tries, wrong);
  EXPECT_EQ(wrong, 0);
}

// A receipt approved for a cash receipt after the list was read is not deleted on the question the
// clerk answered without the warning; the list read again shows the approval and the next "삭제"
// warns first.
TEST_F(StaleReceiptTest, AnApprovalMadeSinceTheListWasReadIsWarnedAboutBeforeTheDelete) {
  Visit("20261217", "100", {{"gb1", 1}, {"SPrice", 6100}, {"TotPrice", 20620}, {"BPrice", 6100}});
  ASSERT_EQ(OtherDesk_Store("100", "정건우", 20620, 6100), 1);
  frmList w;
  Open_Panel(w);
  ASSERT_EQ(w.Spyslist->GetText(1, 4), "");
  ASSERT_TRUE(Grid_Click(w.SpyslistView, 1, 1, Qt::LeftButton));
  Rcpt_Exec("UPDATE Incmnh SET hgb = '10', paykey = 'K1' WHERE HCount = 1");  // approved at another desk
  {
    Dialog_Script s;
    s.Answer(vbOK);
    QTest::mouseClick(w.Cmdys[1], Qt::LeftButton);
    ASSERT_EQ(s.Messages().size(), 2) << s.Messages().join('|').toStdString();
    EXPECT_TRUE(s.Messages()[1].contains("현금영수증 승인내역: 없음 → 있음")) << s.Messages()[1].toStdString();
  }
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 1);
  EXPECT_EQ(w.Spyslist->GetText(1, 4), "현금");
  {
    Dialog_Script s;
    s.Answer(vbYes).Answer(vbOK);
    QTest::mouseClick(w.Cmdys[1], Qt::LeftButton);
    ASSERT_EQ(s.Messages().size(), 2) << s.Messages().join('|').toStdString();
    EXPECT_TRUE(s.Messages()[0].startsWith("현금영수증 승인내역이 있습니다."));
  }
  EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh").toInt(), 0);
}

// The clerk fills the receipt of today's visit (20,620 / 6,100); the visit is settled again at another
// desk (22,300 / 6,600); "저장" stores nothing with the old amounts, tells both and fills the receipt
// again from the visit as it stands, which the next "저장" stores.
TEST_F(StaleReceiptTest, AReceiptFilledBeforeAReSettlementIsNotStoredWithTheOldAmounts) {
  const QString list = ListFile(2026);
  const int tries = Stale_Tries();
  int oldStored = 0;
  for (int k = 0; k < tries; ++k) {
    Rcpt_Exec("DELETE FROM Incmnh");
    Rcpt_Exec("DELETE FROM Incmnb");
    {
      auto db = Database::Open(list, Database::ReadWrite);
      ASSERT_TRUE(db->Exec("DELETE FROM list"));
    }
    Visit("20261217", "100", {{"gb1", 1}, {"SPrice", 6100}, {"TotPrice", 20620}, {"BPrice", 6100}, {"Nm", "정건우"}});
    frmList w;
    Open_Panel(w);
    ASSERT_EQ(Trim(w.YoungSuSpread[3]->GetText(8, 5)), "6,100");
    {
      auto db = Database::Open(list, Database::ReadWrite);  // settled again at another desk
      ASSERT_TRUE(db->Exec("UPDATE list SET TotPrice = 22300, BPrice = 6600, SPrice = 6600"));
    }
    Dialog_Script s;
    s.Answer(vbNo);  // no print
    QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);  // "저장"
    if (Rcpt("SELECT COUNT(*) FROM Incmnh").toInt() != 0) {
      ++oldStored;
      continue;
    }
    ASSERT_GE(s.Messages().size(), 1);
    EXPECT_TRUE(s.Messages()[0].startsWith("영수증을 채운 뒤 다른 곳에서 진료비가 바뀌었습니다.")) << s.Messages()[0].toStdString();
    EXPECT_TRUE(s.Messages()[0].contains("2026-12-17 정건우: 총진료비 20,620 → 22,300, 본인부담 6,100 → 6,600"))
        << s.Messages()[0].toStdString();
    EXPECT_EQ(Trim(w.YoungSuSpread[3]->GetText(8, 5)), "6,600");  // filled again
    s.Answer(vbNo);
    QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);
    EXPECT_EQ(Rcpt("SELECT COUNT(*) FROM Incmnh WHERE hpno = '100'").toInt(), 1);
    EXPECT_TRUE(w.Receipt_Stored());
  }
  std::printf("stale receipt save: %d tries, stored with the old amounts %d\n", tries, oldStored);
  EXPECT_EQ(oldStored, 0);
}

// A saved receipt opened from the list is written again only while its number holds it: another
// patient's receipt that took the number meanwhile, or the same receipt stored again elsewhere with
// other amounts, is not written over; the clerk is told and the view shows what is stored.
TEST_F(StaleReceiptTest, AnOpenedSavedReceiptIsNotWrittenOverAnotherDesksReceipt) {
  Visit("20261217", "100", {{"gb1", 1}, {"SPrice", 6100}, {"TotPrice", 20620}, {"BPrice", 6100}});
  struct Case {
    const char* what;
    const char* sql;  // the other desk, after the clerk opened the receipt
    const char* told;
    const char* shown;  // patient the view shows after
  };
  const Case cases[] = {
      {"another patient took the number", "UPDATE Incmnh SET hpno = '200', hpnm = '정현우' WHERE HCount = 1",
       "환자: 정건우(100) → 정현우(200)", "정현우"},
      {"stored again with other amounts", "UPDATE Incmnb SET bval = 6600 WHERE bcount = 1 AND bno = 314",
       "수납금액: 6,100 → 6,600", "정건우"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rcpt_Exec("DELETE FROM Incmnh");
    Rcpt_Exec("DELETE FROM Incmnb");
    ASSERT_EQ(OtherDesk_Store("100", "정건우", 20620, 6100), 1);
    frmList w;
    Open_Panel(w);
    ASSERT_TRUE(Grid_Click(w.SpyslistView, 1, 1, Qt::LeftButton));
    ASSERT_TRUE(w.Receipt_Stored());
    Rcpt_Exec(c.sql);
    Dialog_Script s;
    s.Answer(vbNo);
    QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);  // "저장"
    ASSERT_GE(s.Messages().size(), 1);
    EXPECT_TRUE(s.Messages()[0].startsWith("영수증 20261217-001이(가) 보이는 내용과 다릅니다.")) << s.Messages()[0].toStdString();
    EXPECT_TRUE(s.Messages()[0].contains(QString::fromUtf8(c.told))) << s.Messages()[0].toStdString();
    EXPECT_TRUE(s.Messages()[0].contains("저장하지 않았습니다"));
    EXPECT_EQ(Trim(w.Spyswe->GetText(7, 4)), QString::fromUtf8(c.shown));
    if (QString::fromUtf8(c.shown) == "정현우") EXPECT_EQ(Rcpt("SELECT hpno FROM Incmnh").toString(), "200");
    else EXPECT_EQ(Rcpt("SELECT bval FROM Incmnb WHERE bno = 314").toInt(), 6600);
  }
}

// A cash receipt approved or cancelled for the receipt a window showed marks or unmarks that receipt
// only: when another patient's receipt holds the number now, its own approval mark is left as it is.
TEST_F(StaleReceiptTest, AnApprovalOrCancellationNeverMarksAnotherPatientsReceipt) {
  PaymentFile();
  ASSERT_EQ(OtherDesk_Store("200", "정현우", 22300, 6600), 1);  // holds number 1, its own approval marked
  Rcpt_Exec("UPDATE Incmnh SET hgb = '10', paykey = '200' WHERE HCount = 1");
  const ReceiptMark mark{rcpt_, "2026-12-17", 1, "100"};  // 정건우's receipt 1, as his window showed it
  Clear_Payment();
  Rec_Payment.code = "100";
  Rec_Payment.YMD = "20261217";
  Rec_Payment.HNo = "20261217-001";
  Rec_Payment.SentenceKind = "0200";
  Rec_Payment.TradeKind = "900";
  Rec_Payment.TradeNO = "x";
  Rec_Payment.TrackData = "8001011234567=0000";
  Rec_Payment.TradePrice = 6100;
  Rec_Payment.Approvalno = "12345678";
  Rec_Payment.ApprovalDate = "261217";
  const PaymentWrite w = Payment_Write(QLatin1Char('~'), false, nullptr, &mark);
  ASSERT_TRUE(w == PaymentWrite::Stored || w == PaymentWrite::Second);
  EXPECT_EQ(Trim(Rcpt("SELECT paykey FROM Incmnh WHERE HCount = 1").toString()), "200");
  bool deleted = false;
  DbError e;
  ASSERT_TRUE(Payment_DeleteApproval("100", &deleted, &e, &mark)) << e.text.toStdString();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(Trim(Rcpt("SELECT hgb FROM Incmnh WHERE HCount = 1").toString()), "10");
  EXPECT_EQ(Trim(Rcpt("SELECT paykey FROM Incmnh WHERE HCount = 1").toString()), "200");
}

}  // namespace
}  // namespace qel::test
