// The inpatient receipt window acting on what the clerk saw while another desk reuses a receipt
// number: a delete from the list read before, and a receipt stored here written again after its
// number went to another patient's receipt. The clerk's events go through the window.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "core/receipt_serial.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "rooms/frmys.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

class YsStaleTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(12) = "01.내과";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Setup_Ary(26), &e)) << e.text.toStdString();
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "100"}, {"nm", "정건우"}, {"Id", "8001011234567"}});
    rcpt_ = ReceiptFile();
  }
  static YsBill Stale_Bill() {
    YsBill b;
    b.chartNo = "100";
    b.name = "정건우";
    b.kind = "1.보험입원";
    b.startText = "2026-12-01";
    b.billText = "2026-12-17";
    b.hosil = "301";
    b.paid = "0";
    b.ipte = 1;
    IpStatement st;
    for (const auto& [r, c, v] : {std::tuple{2, 4, 20620}, {38, 5, 20620}, {39, 5, 6100}})
      st.cells.emplace_back(r, c, QString::number(v));
    b.grids = {st};
    return b;
  }
  // Another desk's receipt in place of number 1: 정현우's ward receipt.
  void OtherDesk_Replace() {
    auto db = Database::Open(rcpt_, Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM Incmnb WHERE bcount = 1"));
    ASSERT_TRUE(db->Exec("DELETE FROM Incmnh WHERE HCount = 1"));
    ASSERT_TRUE(db->Exec("INSERT INTO Incmnh (HDate, HCount, HNo, hpno, hpnm, hgb) VALUES "
                         "('2026-12-17', 1, '2^20261217-001', '200', '정현우', ' ')"));
    ASSERT_TRUE(db->Exec("INSERT INTO Incmnb (bDate, bcount, bno, btext, bval) VALUES ('2026-12-17', 1, 314, ' ', 6600)"));
  }
  QVariant Rcpt(const QString& sql) {
    auto db = Database::Open(rcpt_, Database::ReadOnly);
    return db->Scalar(sql);
  }
  // The bill stored as the day's first receipt through the window's Insert key.
  void Store_Bill(Frmys& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    script_->Answer(vbNo);  // no print
    w.SpysweView->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    ASSERT_TRUE(w.Stored());
    ASSERT_EQ(Rcpt("SELECT hpnm FROM Incmnh WHERE HCount = 1").toString(), "정건우");
  }
  QString rcpt_;
};

// The list shows 정건우's receipt 1; another desk deletes it and 정현우's takes number 1; "삭제" on the
// list row keeps 정현우's receipt and tells the clerk.
TEST_F(YsStaleTest, ADeleteFromAStaleListKeepsAnotherPatientsReceipt) {
  Frmys w(Stale_Bill());
  Store_Bill(w);
  ASSERT_EQ(w.Spyslist->GetText(1, 3), "정건우");
  OtherDesk_Replace();
  ASSERT_TRUE(Grid_Click(w.SpyslistView, 1, 2, Qt::LeftButton));
  const auto before = script_->Messages().size();
  script_->Answer(vbOK);
  QTest::mouseClick(w.Cmdys[2], Qt::LeftButton);  // "삭제"
  EXPECT_EQ(Rcpt("SELECT hpnm FROM Incmnh WHERE HCount = 1").toString(), "정현우");
  const QStringList told = script_->Messages().mid(before);
  ASSERT_EQ(told.size(), 2) << told.join('|').toStdString();
  EXPECT_TRUE(told[1].contains("환자: 정건우(100) → 정현우(200)")) << told[1].toStdString();
  EXPECT_EQ(w.Spyslist->GetText(1, 3), "정현우");  // the list read again
}

// The bill stored here as receipt 1 and saved again after another desk's receipt took number 1: the
// other patient's receipt is not written over, the clerk is told.
TEST_F(YsStaleTest, ASavedBillIsNotWrittenOverAnotherPatientsReceipt) {
  Frmys w(Stale_Bill());
  Store_Bill(w);
  OtherDesk_Replace();
  const auto before = script_->Messages().size();
  script_->Answer(vbNo);
  QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);  // "저장"
  EXPECT_EQ(Rcpt("SELECT hpnm FROM Incmnh WHERE HCount = 1").toString(), "정현우");
  EXPECT_EQ(Rcpt("SELECT bval FROM Incmnb WHERE bcount = 1 AND bno = 314").toInt(), 6600);
  const QStringList told = script_->Messages().mid(before);
  ASSERT_GE(told.size(), 1);
  EXPECT_TRUE(told.last().contains("환자: 정건우(100) → 정현우(200)")) << told.join('|').toStdString();
  EXPECT_TRUE(told.last().contains("저장하지 않았습니다"));
}

}  // namespace
}  // namespace qel::test
