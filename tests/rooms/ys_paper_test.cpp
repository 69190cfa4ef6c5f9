// The ward bill's receipt on paper: saved by the clerk's keys and clicks (Insert, the popup's
// approve-and-print, a click on the saved list and 출력(F4)), printed on the receipt printer and read
// back, its 카드, 현금영수증, 현금 and 합계 beside the stored receipt items and the cash-receipt approval,
// its 기 납부한 금액 beside the stay's payment rows.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "core/records/person_records.h"
#include "desk/desk_small.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/outside/cash_receipt_client.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/reception_globals.h"
#include "rooms/frmys.h"
#include "rooms/ys_print.h"
#include "rooms/ys_receipt.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/cash_receipt_sim.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/paper_oracle.h"

namespace qel::test {
namespace {

class YsPaperTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(475) = "1234567890";
    Setup_Ary(406) = "00";
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(11) = "김원장";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(460) = "일반프린터";
    Setup_Ary(461) = "영수증프린터";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Setup_Ary(26), &e)) << e.text.toStdString();
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "100"}, {"nm", "김환자"}, {"Id", "8001011234567"}});
    ReceiptFile();
    PaymentFile();
    ASSERT_TRUE(CashReceiptSim_Install());
    CashReceipt_SimCreateFails = false;
    CardPanel_On = false;
    Setup_Ary(46) = Db_Misu;
    MisuFile();
    Set_DefaultPrinter("일반프린터");
    Frmys_Print = [](Frmys& w) { Ys_PrintStep(w); };
  }
  void TearDown() override {
    Frmys_Print = nullptr;
    CardPanel_On = false;
    LedgerTest::TearDown();
  }
};

// A stay's bill of patient share `share`, all in cash as the bill offers it, after `paid` deposited.
YsBill YsPaper_Bill(int share, int paid) {
  YsBill b;
  b.chartNo = "100";
  b.name = "김환자";
  b.kind = "1.보험입원";
  b.startText = "2026-12-01";
  b.billText = "2026-12-17";
  b.hosil = "301";
  b.paid = QString::number(paid);
  b.paidRead = paid;
  b.column = 1;
  b.ipte = 1;
  IpStatement fee;
  fee.cells = {{2, 4, "20000"}, {38, 5, "20000"}, {39, 5, QString::number(share)}};
  b.grids = {fee};
  return b;
}

struct YsPaperRoad {
  const char* name;
  bool cashReceipt;  // "현금영수증사용" ticked
  bool menu;         // the popup's approve-and-print instead of Insert
  int cashReceiptPaid, cashPaid;
  int deposit = 0;  // paid into the stay before the bill
};

TEST_F(YsPaperTest, WardReceiptPapersReadBackAgainstTheBooks) {
  const YsPaperRoad roads[] = {
      {"cash bill", false, false, 0, 6100},
      {"cash receipt on Insert", true, false, 6100, 0},
      {"cash receipt on the popup, printed", true, true, 6100, 0},
      {"cash bill after a deposit", false, false, 0, 6100, 3000},
      {"cash receipt after a deposit", true, false, 6100, 0, 3000},
  };
  const QString rcpt = Setup_Ary(249) + ".mdb";
  int compared = 0, disagreements = 0;
  for (const YsPaperRoad& r : roads) {
    SCOPED_TRACE(r.name);
    {
      auto db = Database::Open(rcpt, Database::ReadWrite);
      db->Exec("DELETE FROM Incmnh");
      db->Exec("DELETE FROM Incmnb");
      auto pay = Database::Open(Payment_DbPath(), Database::ReadWrite);
      pay->Exec("DELETE FROM payment");
      auto misu = Database::Open(Db_Misu + ".mdb", Database::ReadWrite);
      misu->Exec("DELETE FROM misu");
    }
    if (r.deposit)
      Insert_Row(Db_Misu + ".mdb", "misu",
                 {{"key", "20261210100^1"}, {"code", "100"}, {"YMD", "20261210"}, {"SPrice", r.deposit}, {"Dc", 0}, {"tn1", 1}});
    Frmys w(YsPaper_Bill(6100 + r.deposit, r.deposit));
    w.Check1->setChecked(false);
    w.Check5->setChecked(r.cashReceipt);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(Grid_Won(*w.Spyswe, 19, 8), 6100);
    Print_Recorder rec;
    if (r.menu) {
      w.mnu11[1]->trigger();
    } else {
      script_->Answer(vbYes);  // "영수증을 출력할까요?"
      w.SpysweView->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    }
    ASSERT_TRUE(w.Stored()) << script_->Messages().join("|").toStdString();
    ASSERT_EQ(rec.Jobs().size(), 1u) << script_->Messages().join("|").toStdString();
    // re-issued: the saved receipt picked from the list by a click, printed by 출력(F4)
    SpreadView* list = Grid_View(&w, w.Spyslist);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Grid_Click(list, 1, 1, Qt::LeftButton));
    QTest::mouseClick(w.Cmdys[1], Qt::LeftButton);
    ASSERT_EQ(rec.Jobs().size(), 2u) << script_->Messages().join("|").toStdString();
    const QString item = QStringLiteral("SELECT coalesce(sum(bval), 0) FROM Incmnb WHERE bno = %1");
    // ⑥ is what the stay's payment rows hold (its amounts and discounts), the receipt's own booking aside
    const PaperAmounts books = Books_Amounts(
        {{"카드", {rcpt}, item.arg(331)},
         {"현금영수증", {rcpt}, item.arg(332)},
         {"현금", {rcpt}, item.arg(333)},
         {"합계", {rcpt}, item.arg(314)},
         {"기 납부한 금액", {Db_Misu + ".mdb"},
          "SELECT coalesce(sum(SPrice), 0) + coalesce(sum(Dc), 0) FROM misu WHERE trim(code) = '100' AND coalesce(tn3, 0) <> 2"}});
    EXPECT_EQ(books.at("현금영수증"), r.cashReceiptPaid);
    EXPECT_EQ(books.at("현금"), r.cashPaid);
    EXPECT_EQ(books.at("합계"), 6100);
    if (r.cashReceipt)
      EXPECT_EQ(Books_Number(Payment_DbPath(), "SELECT sum(TradePrice) FROM payment WHERE trim(code) = '100'"),
                r.cashReceiptPaid);
    for (size_t j = 0; j < 2; ++j) {
      const QString text = Paper_DocText(rec.Jobs()[j].doc);
      const PaperAmounts paper = Paper_Fields(text, {"카드", "현금영수증", "현금", "합계", "기 납부한 금액"});
      const PaperCheck c = Paper_Against(paper, books);
      compared += c.compared;
      disagreements += int(c.disagreements.size());
      EXPECT_TRUE(c.disagreements.isEmpty()) << (j ? "re-issue: " : "first: ") << c.disagreements.join("; ").toStdString();
      EXPECT_EQ(paper.at("카드").value_or(-1) + paper.at("현금영수증").value_or(-1) + paper.at("현금").value_or(-1),
                paper.at("합계").value_or(-3))
          << (j ? "re-issue" : "first");
    }
  }
  std::cerr << "ward receipts: " << compared << " amounts compared, " << disagreements << " disagreements\n";
}

}  // namespace
}  // namespace qel::test
