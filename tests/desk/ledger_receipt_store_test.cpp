// The payment ledger's "저장" by the clerk's clicks while another desk issues receipts: a new receipt
// takes the day's next free number in its write and shows it, a receipt opened from the saved list
// is written again under its own number, and a refused write is told without a print question.
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/receipt_writer.h"
#include "core/text_width.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/receipt_save.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace ledger_receipt_store {

const QString kAskPrint = QStringLiteral("영수증을 출력할까요?");

class LedgerStoreTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    file_ = ReceiptFile();
    Hand_Mode = 1;
    Hand_ChartNo = "100";
    Hand_Ymd = "20261217";
    Hand_AddReserve = false;
    Setup_Ary(19) = "2026-12-17";
    Visit("20261217", "100", {{"gb1", 0}, {"SPrice", 5000}, {"TotPrice", 5000}, {"SHPrice", 5000}, {"SHPrice_CH", 5000}});
  }
  void TearDown() override {
    Hand_ChartNo.clear();
    LedgerTest::TearDown();
  }
  // Another desk's receipt of patient 200 under the serial, of the kind (1 ledger, 2 ward).
  void Other_Desk(int serial, int kind) {
    Spread g(49, 8);
    g.SetText(7, 2, "200");
    g.SetText(7, 4, "다른환자");
    g.SetText(9, 7, QStringLiteral("20261217-%1").arg(serial, 3, 10, QLatin1Char('0')));
    g.SetText(11, 3, "진찰료");
    g.SetText(11, 5, "7000");
    Dialog_Script quiet;
    ASSERT_TRUE(Incm_Write(g, QDate(2026, 12, 17), serial, int16_t(kind)));
  }
  QVariant Rcpt(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(file_, Database::ReadOnly);
    return db->Scalar(sql, args);
  }
  // The ledger opened on patient 100 and switched to its full receipt by the clerk's clicks.
  std::unique_ptr<frmList> Open_Receipt() {
    Hand_ChartNo = "100";
    auto w = std::make_unique<frmList>();
    w->show();
    w->Form_Activate();
    QTest::mouseClick(w->SSCommand2, Qt::LeftButton);  // "영수증"
    w->SSTab2->setCurrentIndex(2);
    w->Check5->setChecked(false);
    return w;
  }
  QString file_;
};

// Another desk took the number the window shows, with a ledger receipt or a ward receipt: the
// clerk's "저장" keeps both, moves this one to the next free number, shows it and says so.
TEST_F(LedgerStoreTest, SavingAfterAnotherDeskTookTheNumberKeepsBoth) {
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    {
      auto db = Database::Open(file_, Database::ReadWrite);
      db->Exec("DELETE FROM Incmnh");
      db->Exec("DELETE FROM Incmnb");
    }
    auto w = Open_Receipt();
    EXPECT_EQ(Trim(w->Spyswe->GetText(9, 7)), "20261217-001");
    Other_Desk(1, kind);
    Dialog_Script s;
    s.Answer(vbOK).Answer(vbNo);
    QTest::mouseClick(w->Cmdys[0], Qt::LeftButton);  // "저장"
    EXPECT_EQ(Rcpt("SELECT count(*) FROM Incmnh").toInt(), 2);
    EXPECT_EQ(Trim(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 1").toString()), "200");
    EXPECT_EQ(Trim(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 2").toString()), "100");
    EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 2").toString(), "1^20261217-002");
    EXPECT_EQ(Rcpt("SELECT bval FROM Incmnb WHERE bcount = 1 AND bno = 111").toInt(), 7000);
    EXPECT_EQ(Trim(w->Spyswe->GetText(9, 7)), "20261217-002");
    ASSERT_EQ(s.Messages().size(), 2u) << s.Messages().join("|").toStdString();
    EXPECT_TRUE(s.Messages()[0].contains("20261217-001") && s.Messages()[0].contains("20261217-002"));
    EXPECT_EQ(s.Messages()[1], kAskPrint);  // asked after the save
    // the saved-receipt list shows both of today
    EXPECT_EQ(w->Spyslist->MaxRows(), kind == 1 ? 2 : 1);
  }
}

// A receipt opened from the saved list is written again under its own number; one whose number
// another desk's ward receipt holds meanwhile is refused with the number named, and the clerk is
// not asked to print it.
TEST_F(LedgerStoreTest, AStoredReceiptKeepsItsNumberAndARefusedOneIsToldAndNotOfferedForPrint) {
  auto w = Open_Receipt();
  {
    Dialog_Script s;
    s.Answer(vbNo);
    QTest::mouseClick(w->Cmdys[0], Qt::LeftButton);
    EXPECT_EQ(s.Messages(), QStringList{kAskPrint});
  }
  ASSERT_EQ(Rcpt("SELECT count(*) FROM Incmnh").toInt(), 1);
  Other_Desk(2, 1);
  w->YoungSu_List();
  ASSERT_EQ(w->Spyslist->MaxRows(), 2);
  // the clerk opens 20261217-001 from the list (newest first: row 2) and saves it again
  ASSERT_TRUE(Grid_Click(w->SpyslistView, 2, 1, Qt::LeftButton));
  EXPECT_EQ(Trim(w->Spyswe->GetText(9, 7)), "20261217-001");
  w->Spyswe->SetText(25, 7, "다시 저장");
  {
    Dialog_Script s;
    s.Answer(vbNo);
    QTest::mouseClick(w->Cmdys[0], Qt::LeftButton);
    EXPECT_EQ(s.Messages(), QStringList{kAskPrint});
  }
  EXPECT_EQ(Rcpt("SELECT count(*) FROM Incmnh").toInt(), 2);
  EXPECT_EQ(Trim(Rcpt("SELECT btext FROM Incmnb WHERE bcount = 1 AND bno = 520").toString()), "다시 저장");
  EXPECT_EQ(Trim(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 2").toString()), "200");

  // its number now held by a ward receipt of another desk
  {
    auto db = Database::Open(file_, Database::ReadWrite);
    db->Exec("DELETE FROM Incmnh WHERE HCount = 1");
    db->Exec("DELETE FROM Incmnb WHERE bcount = 1");
  }
  Other_Desk(1, 2);
  {
    Dialog_Script s;
    QTest::mouseClick(w->Cmdys[0], Qt::LeftButton);
    ASSERT_EQ(s.Messages().size(), 1u) << s.Messages().join("|").toStdString();
    EXPECT_TRUE(s.Messages()[0].contains("20261217-001"));
    EXPECT_TRUE(s.Messages()[0].contains("입원 영수증"));
  }
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 1").toString(), "2^20261217-001");
  EXPECT_EQ(Trim(Rcpt("SELECT hpno FROM Incmnh WHERE HCount = 1").toString()), "200");
  EXPECT_TRUE(w->Cmdys[0]->isEnabled());
}

}  // namespace ledger_receipt_store
}  // namespace qel::test
