// The payment ledger window's frame offscreen: the hand-over modes, the stored receipt-panel state by
// the way the window ends, the pick, the cash-receipt panel by setting 474, the receipt mode and
// the reception's hook.
#include <QComboBox>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/frm_password.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include <QAction>
#include "desk/ledger/frm_list.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "platform/ui/spread_view.h"
#include "reception/command_bar.h"
#include "reception/reception_globals.h"
#include "core/choice_dialogs.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test {

class FrmListTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Hand_Mode = 1;
    Hand_ChartNo.clear();
    Hand_Name.clear();
    Hand_Ymd = "20261217";
    Hand_AddReserve = false;
    FrmList_Hooks = FrmListHooks{};
    Visit("20261217", "100", {{"gb1", 0}, {"SPrice", 5000}, {"TotPrice", 5000}});
    Visit("20261217", "200", {{"gb1", 0}, {"SPrice", 3000}, {"TotPrice", 3000}});
    Visit("20261216", "100", {{"gb1", 0}, {"SPrice", 7000}, {"TotPrice", 7000}});
  }
  void TearDown() override {
    FrmList_Hooks = FrmListHooks{};
    Hand_ChartNo.clear();
    LedgerTest::TearDown();
  }
  static int DataRows(frmList& w) { return w.ListSpread[1]->GetText(1, LedCol::Name).toInt(); }
};

TEST_F(FrmListTest, ModeOneListsTodayForAllPatientsAndModeFourNothing) {
  frmList w;
  w.Form_Activate();
  EXPECT_EQ(w.SSTab1->currentIndex(), 1);
  EXPECT_EQ(DataRows(w), 2);
  EXPECT_EQ(w.windowTitle(), "Qel_List");

  Hand_Mode = 4;
  Hand_ChartNo = "100";
  frmList none;
  none.Form_Activate();
  EXPECT_EQ(none.SSTab1->currentIndex(), 0);
  EXPECT_EQ(none.ListSpread[1]->GetText(1, LedCol::ChartNo), "");  // no query ran
  EXPECT_TRUE(Hand_ChartNo.isEmpty());
}

TEST_F(FrmListTest, HandedPatientSetsFilterAndPeriod) {
  Hand_ChartNo = "100";
  Setup_Ary(19) = "2026-12-01";
  frmList w;
  w.Form_Activate();
  EXPECT_EQ(w.PriceText[0]->text(), "100");
  EXPECT_EQ(w.StartComBoDay[1]->date(), QDate(2026, 12, 1));
  EXPECT_EQ(DataRows(w), 2);  // both visits of patient 100
  EXPECT_TRUE(Hand_ChartNo.isEmpty());
  // the next activation keeps the controls and does not reapply the hand-over
  w.PriceText[0]->setText("200");
  w.Form_Activate();
  EXPECT_EQ(DataRows(w), 1);
}

TEST_F(FrmListTest, ClosingByCodeStoresThePanelStateTheCloseBoxDoesNot) {
  {
    frmList w;
    w.Form_Activate();
    w.Check3->setChecked(true);
    w.FormatPanel_Click(2);
    w.close();  // the close box
  }
  EXPECT_EQ(ChartIni_Get(QStringLiteral("영수증"), QStringLiteral("일반일자제외"), "none"), "none");
  {
    frmList w;
    w.Form_Activate();
    w.Check3->setChecked(true);
    w.FormatPanel_Click(2);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.Unloaded());
  }
  EXPECT_EQ(ChartIni_Get(QStringLiteral("영수증"), QStringLiteral("일반일자제외"), "none"), "1");
  EXPECT_EQ(ChartIni_Get(QStringLiteral("영수증"), QStringLiteral("간이영수증index"), "none"), "2");
  {
    frmList w;
    w.Form_Activate();
    EXPECT_TRUE(w.Check3->isChecked());
    EXPECT_FALSE(w.FormatPanel0_Chosen());
    w.Check3->setChecked(false);
    w.SSTab1->setCurrentIndex(4);  // "종료"
    EXPECT_TRUE(w.Unloaded());
  }
  EXPECT_EQ(ChartIni_Get(QStringLiteral("영수증"), QStringLiteral("일반일자제외"), "none"), "0");
}

TEST_F(FrmListTest, PickReturnsTheChartNumberOfADataRowOnly) {
  frmList w;
  w.Form_Activate();
  w.ListSpread_Pick(1, 1);  // the totals block
  EXPECT_TRUE(Hand_ChartNo.isEmpty());
  w.ListSpread_Pick(1, 10);  // beyond the rows
  EXPECT_TRUE(Hand_ChartNo.isEmpty());
  w.ListSpread[1]->SetOperationMode(Spread::OperationModeNormal);
  w.ListSpread_Pick(1, 3);
  EXPECT_TRUE(Hand_ChartNo.isEmpty());
  w.ListSpread[1]->SetOperationMode(Spread::OperationModeRow);
  w.ListSpread_Pick(1, 3);
  EXPECT_FALSE(Hand_ChartNo.isEmpty());
  EXPECT_TRUE(Hand_ChartNo == "100" || Hand_ChartNo == "200");
  // the reservation grid's masked chart number loses its separator
  Hand_ChartNo.clear();
  w.ListSpread[2]->SetText(1, 2, "123456-7890123");
  w.ListSpread[2]->SetOperationMode(Spread::OperationModeSingle);
  w.ListSpread_Pick(2, 1);
  EXPECT_EQ(Hand_ChartNo, "1234567890123");
  Hand_ChartNo.clear();
  w.ListSpread_Pick(2, 2);  // empty row
  EXPECT_TRUE(Hand_ChartNo.isEmpty());
}

TEST_F(FrmListTest, CashReceiptPanelBySetting474) {
  Setup_Ary(474) = "20261217";
  {
    frmList w;
    EXPECT_FALSE(w.pnlPayment->isHidden());
    EXPECT_EQ(script_->Messages().size(), 1);  // payment.mdb is missing, the load goes on
    EXPECT_TRUE(script_->Messages().value(0).startsWith("[Payment.mdb]가 존재하지 않습니다."));
    EXPECT_TRUE(w.Is_Loaded);
  }
  PaymentFile();
  {
    frmList w;
    EXPECT_FALSE(w.pnlPayment->isHidden());
    EXPECT_EQ(script_->Messages().size(), 1);
  }
  Setup_Ary(474) = "20261218";
  frmList w;
  EXPECT_TRUE(w.pnlPayment->isHidden());
}

TEST_F(FrmListTest, ReceiptModeRunsTheReceiptButtonAtEveryActivation) {
  int pressed = 0;
  FrmList_Hooks.receiptClick = [&](frmList& w) {
    ++pressed;
    EXPECT_TRUE(w.Amount_Actual);
  };
  frmList w;
  w.StartYoungsu = true;
  w.Form_Activate();
  EXPECT_EQ(pressed, 1);
  w.Form_Activate();
  EXPECT_EQ(pressed, 2);
  EXPECT_TRUE(w.Amount_LastActual);  // the queries ran in the receipt-amount mode
}

TEST_F(FrmListTest, WrongPasswordLeavesTheGridEmpty) {
  Setup_Ary(419) = Password_Hash("pw");
  script_->Input("nope");
  script_->Input("");
  frmList w;
  EXPECT_TRUE(w.List_lock);
  w.Form_Activate();  // the tab change and the activation each ask
  EXPECT_EQ(script_->Messages(), QStringList{"Password가 정확하지 않습니다"});
  EXPECT_EQ(w.ListSpread[1]->GetText(3, LedCol::ChartNo), "");
  script_->Input("PW");
  w.ListCom_Click(1);
  EXPECT_FALSE(w.List_lock);
  EXPECT_EQ(DataRows(w), 2);
}

TEST_F(FrmListTest, RightClickListsOnceInTheReceiptAmountMode) {
  frmList w;
  w.Form_Activate();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_FALSE(w.Amount_LastActual);
  // the user's right click on a row: its press alone lists nothing, its release lists once
  SpreadView* v = w.ListSpreadView[1];
  ASSERT_TRUE(v && v->isVisible());
  const QPoint at = v->CellRect(3, 3).center();
  QTest::mousePress(v->viewport(), Qt::RightButton, {}, at);
  EXPECT_FALSE(w.Amount_LastActual);
  QTest::mouseRelease(v->viewport(), Qt::RightButton, {}, at);
  EXPECT_TRUE(w.Amount_LastActual);
  EXPECT_FALSE(w.Amount_Actual);
  // a click on the heading of the time column sorts and keeps the state for sorder.ini
  w.ListSpread1_Click(LedCol::Time, 0);
  EXPECT_EQ(w.Sort_Order, 2);
}

TEST_F(FrmListTest, ReceptionHookHandsOverAndBack) {
  Ledger_Install();
  List_Tab = 1;
  Sel_Code = "200";
  Sel_Ymd = "2026-12-17";
  Dialog_Script modal;
  modal.Modal([](QWidget* w) {
    auto* f = static_cast<frmList*>(w);
    EXPECT_EQ(f->PriceText[0]->text(), "200");
    EXPECT_EQ(f->ListSpread[1]->GetText(3, LedCol::ChartNo), "200");
    f->ListSpread_Pick(1, 3);
  });
  FrmList_Show(nullptr);
  EXPECT_EQ(Sel_Code, "200");
  FrmList_Show = nullptr;
  Sel_Code.clear();
  Sel_Ymd.clear();
  List_Tab = 0;
}

}  // namespace qel::test

namespace qel::test {

TEST_F(FrmListTest, ReceiptButtonSwitchesToTheViewsOfTheListedPatient) {
  Hand_ChartNo = "100";
  Setup_Ary(19) = "2026-12-01";
  frmList w;
  w.Form_Activate();
  w.SSCommand2_Click();
  EXPECT_FALSE(w.SSPanel1->isHidden());
  EXPECT_FALSE(w.SSCommand4->isEnabled());
  EXPECT_EQ(w.YoungSuSpread[0]->GetText(9, 2), "2026-12-16");
  EXPECT_EQ(w.YoungSuSpread[0]->GetText(10, 2), "2026-12-17");
  EXPECT_EQ(w.YoungSuSpread[0]->GetText(2, 7), "ChtNo:100");
  EXPECT_EQ(w.spTmp->MaxRows(), 2);
  w.SSCommand2_Click();  // back to the ledger
  EXPECT_TRUE(w.SSPanel1->isHidden());
  EXPECT_TRUE(w.SSCommand4->isEnabled());
  // without a chart number the button does nothing
  w.PriceText[0]->clear();
  w.SSCommand2_Click();
  EXPECT_TRUE(w.SSPanel1->isHidden());
}

// An item caption typed into the full receipt and Enter is stored as typed (Enter's KeyDown comes
// before the editor's commit: the caption the cell held before was stored).
TEST_F(FrmListTest, ATypedItemCaptionIsStoredOnEnter) {
  Hand_ChartNo = "100";
  frmList w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Form_Activate();
  QTest::mouseClick(w.SSCommand2, Qt::LeftButton);  // "영수증"
  w.SSTab2->setCurrentIndex(2);
  QCoreApplication::processEvents();
  ASSERT_TRUE(w.SpysweView->isVisible());
  Spread& g = *w.Spyswe;
  g.SetOperationMode(Spread::OperationModeNormal);
  g.SetRow(12);
  g.SetCol(3);
  g.SetLock(false);
  const QString before = g.GetText(12, 3);
  ASSERT_TRUE(Grid_Click(w.SpysweView, 12, 3, Qt::LeftButton));
  Type_Keys("XRAY");
  ASSERT_TRUE(g.IsEditMode()) << before.toStdString();
  Type_Key(Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !g.IsEditMode(); }, 5000));
  EXPECT_EQ(ChartIni_Get(QStringLiteral("영수증항목"), QStringLiteral("2"), "none"), "XRAY");
  w.close();
}

TEST_F(FrmListTest, SavedReceiptsOfTheReceiptPanelListOpenAndDelete) {
  const QString file = ReceiptFile();
  auto header = [&](int count, const QString& pno, const QString& name, const QString& hgb) {
    Insert_Row(file, "Incmnh",
               {{"HDate", "2026-12-17"}, {"HCount", count}, {"HNo", QString("1^20261217-%1").arg(count, 3, 10, QChar('0'))},
                {"hpno", pno}, {"hpnm", name}, {"hgb", hgb}, {"hbaddr", "주소"}});
    Insert_Row(file, "Incmnb", {{"bDate", "2026-12-17"}, {"bcount", count}, {"bno", 111}, {"btext", "진찰료"}, {"bval", 1000 * count}});
  };
  header(1, "100", "환자100", "10");
  header(2, "200", "환자200", " ");
  Hand_ChartNo = "100";
  Setup_Ary(19) = "2026-12-01";
  frmList w;
  w.Form_Activate();
  w.Check6->setChecked(false);
  w.SSCommand2_Click();
  ASSERT_EQ(w.Spyslist->MaxRows(), 2);  // today's receipts
  EXPECT_EQ(w.Spyslist->GetText(1, 1), "20261217-002");
  EXPECT_EQ(w.mnu11[0]->text(), QString("현금영수증[") + "환자100   ] 저장후 승인");
  EXPECT_EQ(w.mnu11[2]->text(), QString("현금영수증[") + "환자100   ] 취소");
  EXPECT_EQ(Trim(w.Spyswe->GetText(9, 7)), "20261217-003");  // the provisional number
  w.Check6->click();  // the patient's receipts only
  ASSERT_EQ(w.Spyslist->MaxRows(), 1);
  EXPECT_EQ(w.Spyslist->GetText(1, 4), "현금");

  // a click opens the saved receipt; the header sorts ascending
  w.Check6->click();
  w.Spyslist_Click(1, 0);
  EXPECT_EQ(w.Spyslist->GetText(1, 1), "20261217-001");
  w.Spyslist_Click(3, 0);
  EXPECT_EQ(w.Spyslist->GetText(1, 3), "환자100");
  w.Check6->click();
  w.Check6->click();
  w.Spyslist_Click(1, 1);
  EXPECT_EQ(Trim(w.Spyswe->GetText(7, 4)), "환자200");
  EXPECT_EQ(w.Spyswe->GetText(11, 5), "2000");
  EXPECT_TRUE(w.mnu11[1]->text().contains("환자200"));

  // the cash-receipt mark asks twice; No keeps the receipt
  w.Spyslist->SetActiveCell(2, 1);  // 20261217-001, marked 현금
  {
    Dialog_Script s;
    s.Answer(vbNo);
    w.Cmdys_Click(1);
    EXPECT_EQ(s.Messages().size(), 1);
  }
  EXPECT_EQ(w.Spyslist->MaxRows(), 2);
  {
    Dialog_Script s;
    s.Answer(vbYes).Answer(vbOK);
    w.Cmdys_Click(1);
    ASSERT_EQ(s.Messages().size(), 2);
    EXPECT_TRUE(s.Messages()[1].contains("발행일자 : 2026-12-17"));
  }
  ASSERT_EQ(w.Spyslist->MaxRows(), 1);
  EXPECT_EQ(w.Spyslist->GetText(1, 1), "20261217-002");
  auto db = Database::Open(file, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM Incmnb").toInt(), 1);
  EXPECT_TRUE(w.Cmdys[1]->isEnabled());
}

// A listed receipt that can no longer be read (another desk deleted it meanwhile) leaves a blank view:
// the click says so, and "저장" goes on to a new receipt of that view only after a Yes (here the blank
// view has no number, which is told in turn).
TEST_F(FrmListTest, AnUnreadableStoredReceiptIsToldAndNotSavedAsNewUnasked) {
  const QString file = ReceiptFile();
  Insert_Row(file, "Incmnh",
             {{"HDate", "2026-12-17"}, {"HCount", 1}, {"HNo", "1^20261217-001"}, {"hpno", "100"}, {"hpnm", "환자100"},
              {"hgb", " "}, {"hbaddr", "주소"}});
  Hand_ChartNo = "100";
  Setup_Ary(19) = "2026-12-01";
  frmList w;
  w.Form_Activate();
  w.Check6->setChecked(false);
  w.SSCommand2_Click();
  w.show();
  ASSERT_EQ(w.Spyslist->MaxRows(), 1);
  {
    auto db = Database::Open(file, Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM Incmnh"));
  }
  {
    Dialog_Script s;
    ASSERT_TRUE(Grid_Click(w.SpyslistView, 1, 1, Qt::LeftButton));
    ASSERT_EQ(s.Messages().size(), 1);
    EXPECT_TRUE(s.Messages()[0].startsWith("영수증 20261217-001을(를) 읽지 못했습니다.")) << s.Messages()[0].toStdString();
    EXPECT_FALSE(w.Receipt_Stored());
  }
  {
    Dialog_Script s;  // No (the default): nothing stored
    QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);  // "저장"
    ASSERT_GE(s.Messages().size(), 1);
    EXPECT_TRUE(s.Messages()[0].contains("새 영수증을 저장할까요?")) << s.Messages()[0].toStdString();
  }
  auto db = Database::Open(file, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM Incmnh").toInt(), 0);
  {
    Dialog_Script s;
    s.Answer(vbYes);
    QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);
    ASSERT_EQ(s.Messages().size(), 2) << s.Messages().join('|').toStdString();
    EXPECT_TRUE(s.Messages()[0].contains("새 영수증을 저장할까요?"));
    EXPECT_TRUE(s.Messages()[1].startsWith("영수증번호를 확인하세요.")) << s.Messages()[1].toStdString();
  }
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM Incmnh").toInt(), 0);
  EXPECT_FALSE(w.Receipt_Stored());
}

}  // namespace qel::test

namespace qel::test {

// The receipt button's list beside the views, printed from tab 1 on the POS printer, and the
// ledger print button's own list fill.
TEST_F(FrmListTest, ReceiptListOfTheReceiptPanelAndItsPrints) {
  Hand_ChartNo = "100";
  Setup_Ary(19) = "2026-12-01";
  Setup_Ary(143) = "";
  frmList w;
  w.Form_Activate();
  w.SSCommand2_Click();
  Spread& list = *w.YoungSuSpread[2];
  ASSERT_EQ(list.MaxRows(), 4);
  EXPECT_EQ(list.GetText(0, 1), "일자");
  EXPECT_EQ(list.GetText(1, 1), "2026-12-16");
  EXPECT_EQ(list.GetText(2, 1), "2026-12-17");
  EXPECT_EQ(list.GetText(2, 13), "0");  // general visits
  EXPECT_EQ(list.GetText(3, 1), " 합    계 ");
  EXPECT_EQ(list.GetText(3, 4), "12000");
  EXPECT_EQ(list.GetText(4, 4), "12000");

  // tab 1 on the POS printer: the list as the view holds it
  const auto cp = [](const QString& s) { return Cp949_Encode(s) + "\r\n"; };
  const QString dash(40, '-');
  {
    Print_Recorder rec;
    w.SSTab2->setCurrentIndex(1);
    w.PrintComBo->setCurrentIndex(0);
    w.SSCommand3_Click();
    ASSERT_EQ(rec.Jobs().size(), 1u);
    EXPECT_EQ(rec.Jobs()[0].port, "LPT1.");
    const QByteArray want = "\x13\x1BW1" + Cp949_Encode("챠트번호: 100") + "\x1BW0\r\n" + "\x13\x1BW1" +
                            Cp949_Encode("수 진 자: 환자100") + "\x1BW0\r\n" + cp(dash) +
                            cp(" 진료일자  수납금액 미수금 환불액 미수입") + cp(dash) +
                            cp("2026-12-16     7000" + QString(21, ' ')) + cp("2026-12-17     5000" + QString(21, ' ')) +
                            cp(dash) + cp(" 합    계     12000" + QString(21, ' ')) + "\x13" +
                            cp(" 실수납금     12000" + QString(21, ' ')) + QByteArray("\r\n").repeated(10);
    EXPECT_EQ(rec.Jobs()[0].bytes, want);
  }

  // the Windows choice: the grid with its captions and closing rows
  {
    Print_Recorder rec;
    w.PrintComBo->setCurrentIndex(1);
    w.SSCommand3_Click();
    ASSERT_EQ(rec.Jobs().size(), 1u);
    QStringList texts;
    for (const PrintStep& st : rec.Jobs()[0].doc.Texts()) texts << st.text;
    EXPECT_TRUE(texts.contains("수납금액"));
    EXPECT_TRUE(texts.contains("2026-12-16"));
    EXPECT_TRUE(texts.contains(" 실수납금 ") || texts.contains("실수납금")) << texts.join('|').toStdString();
  }

  // "일반일자 제외": only the closing rows
  w.Check3->click();
  ASSERT_EQ(list.MaxRows(), 2);
  EXPECT_EQ(list.GetText(1, 4), "0");

  // back to the ledger: the print button builds the list mode and sends it to the receipt printer
  w.SSCommand2_Click();
  Setup_Ary(139) = "1";
  {
    Print_Recorder rec;
    Dialog_Script s;
    s.Answer(vbYes);
    w.CboPrint->setCurrentIndex(0);
    w.SSCommand4_Click();
    ASSERT_EQ(rec.Jobs().size(), 1u);
    EXPECT_TRUE(rec.Jobs()[0].bytes.contains(Cp949_Encode("환자100        7000")));
  }
  ASSERT_EQ(list.MaxRows(), 4);
  EXPECT_EQ(list.GetText(3, 1), " 합    계 ");  // setting 231 is not "NO": labels in column 1
  EXPECT_EQ(list.GetText(1, 17), "");
}

}  // namespace qel::test
