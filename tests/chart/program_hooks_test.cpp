// The chart program's start-up as its main() makes it: every hook installed or unset with its reason,
// and the command bar opening the settings, the reception and the inpatient status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QUdpSocket>
#include <algorithm>

#include "chart/chart_program.h"
#include "chart/chart_side.h"
#include "chart/claim_review.h"
#include "chart/command_bar.h"
#include "chart/visit_save.h"
#include "chart/open_patient.h"
#include "chart/order_grid.h"
#include "core/frm_setting.h"
#include "core/hook_table.h"
#include "core/ini_files.h"
#include "desk/prescription/pds_message.h"
#include "core/schema_base.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "desk/ledger/frm_list.h"
#include "fee/stmt_totals.h"
#include "platform/outside/web_page.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/frm_ip_stats.h"
#include "reception/frmperson.h"
#include "reception/relay_reply.h"
#include "reception/mask_edit.h"
#include "reception/wait_edit.h"
#include "rooms/frmipinf.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_mouse.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/hook_check.h"
#include "tests/support/print_check.h"

namespace qel::test {
namespace {

class ChartProgram : public ChartTest {
 protected:
  void TearDown() override {
    // a window's own popups are top-level too: gather first, then delete
    QList<QPointer<QWidget>> gone;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<FrmIpStats*>(w) || qobject_cast<frmperson*>(w) || qobject_cast<FrmIpInf*>(w)) gone << w;
    for (const QPointer<QWidget>& w : gone) delete w.data();
    table_.Clear();
    Relay_ReplyPort = 9090;
    ChartTest::TearDown();
  }
  // As main() does: the window, its hooks, its load.
  frmchart& Start() {
    DurInstalled(true);
    Relay_ReplyPort = 0;  // any free port: a reception may be running on this machine
    w_ = std::make_unique<frmchart>();
    table_ = ChartProgram_Hooks(*w_);
    w_->Form_Load();
    w_->show();
    w_->activateWindow();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return *w_;
  }
  template <class W>
  static W* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
    return nullptr;
  }
  // The doctor goes from the ward's window back to the chart: the activation the window system
  // sends; false when either window did not become active.
  static bool BackToChart(frmchart& w, QWidget* ward) {
    ward->activateWindow();
    if (!QTest::qWaitForWindowActive(ward)) return false;
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
  }
  HookTable table_;
};

TEST_F(ChartProgram, EveryHookIsInstalledOrUnsetWithItsReason) {
  Start();
  ASSERT_FALSE(w_->Unloaded());
  Check_HookTable(table_);
  Check_HooksCovered(table_, Chart_BarHooks, "Chart_BarHooks");
  Check_HooksCovered(table_, Chart_SideHooks, "Chart_SideHooks");
  Check_HooksCovered(table_, Visit_SaveHooks, "Visit_SaveHooks");
  Check_HooksCovered(table_, FrmList_Hooks, "FrmList_Hooks");
  Check_HooksCovered(table_, MedAid_Services, "MedAid_Services");
  EXPECT_TRUE(MedAid_Services.Installed() && M2_SbrdnType_Hook);
  Check_HooksCovered(table_, Frmipinf_Hooks, "Frmipinf_Hooks");
  // the embedded browser is the table's, as every hook main() fills
  EXPECT_EQ(table_.CountWithin(&WebPage_Factory, sizeof WebPage_Factory), 1);
  // the room cells open the laboratory, physical therapy and the cast room
  int rooms = 0;
  for (const HookEntry& e : table_.Entries())
    if (e.name == QLatin1String("RoomWindow_Show")) rooms += e.kind == HookKind::Installed ? 1 : 100;
  EXPECT_EQ(rooms, 1);
  // the past charts: the calendar's month marks, the reception's panel and the old-slip window
  for (const QString name : {"Chart_SideHooks.ChtMonth_Mark", "PastChart_Fill", "PastChart_Month", "FrmOldSlip_Show",
                             "Frmipinf_Show", "Frmipinf_Hooks.PastChart"}) {
    const auto e = std::find_if(table_.Entries().begin(), table_.Entries().end(), [&](const HookEntry& h) { return h.name == name; });
    ASSERT_NE(e, table_.Entries().end()) << name.toStdString();
    EXPECT_EQ(e->kind, HookKind::Installed) << name.toStdString();
  }
  // the ledger's cash receipts reach the relay without a reception window
  ASSERT_TRUE(Relay_Endpoint);
  const RelayEndpoint ep = Relay_Endpoint();
  EXPECT_NE(ep.socket, nullptr);
  EXPECT_NE(ep.holder, nullptr);
}

// The save's e-prescription send, as the program installs it: a prescription past its use period is
// not sent, and the desk is told why.
TEST_F(ChartProgram, ExpiredPrescriptionIsToldNotSentSilently) {
  Start();
  ASSERT_TRUE(Visit_SaveHooks.Pds_Send);
  const QString kept = Ps_UsePeriod;
  Ps_UsePeriod = "3";
  Visit_SaveHooks.Pds_Send("20200101", "00001", "100");
  Ps_UsePeriod = kept;
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().startsWith("전자처방전을 보내지 못했습니다.")) << script_->Messages().last().toStdString();
  EXPECT_TRUE(script_->Messages().last().contains("사용기간이 지난 처방전")) << script_->Messages().last().toStdString();
  EXPECT_FALSE(Pds_LastOk);
}

TEST_F(ChartProgram, CommandBarOpensSettingsReceptionAndInpatientStatus) {
  frmchart& w = Start();
  QUdpSocket* relay = Relay_Endpoint().socket;
  ASSERT_NE(relay, nullptr);
  QStringList modal;
  script_->Modal([&](QWidget* d) { modal << d->metaObject()->className(); });
  w.ChtComSpread->SetText(1, 3, QStringLiteral("설정"));
  w.ChtComSpread_Change(3, 1);
  EXPECT_EQ(modal, QStringList{"qel::frmsetup"});

  // the tool cell's reception opens beside the chart, once
  w.ChtComSpread->SetText(1, 3, QStringLiteral("접수"));
  w.ChtComSpread_Change(3, 1);
  frmperson* beside = Shown<frmperson>();
  ASSERT_NE(beside, nullptr);
  w.ChtComSpread_Change(3, 1);
  int receptions = 0;
  for (QWidget* t : QApplication::topLevelWidgets()) receptions += qobject_cast<frmperson*>(t) != nullptr;
  EXPECT_EQ(receptions, 1);
  // the hosted window keeps the chart's relay
  EXPECT_EQ(Relay_Endpoint().socket, relay);

  // the room cell's and the review's reception are modal
  script_->Modal([&](QWidget* d) { modal << d->metaObject()->className(); });
  w.ChtComSpread->SetText(1, 14, QStringLiteral("접수"));
  w.ChtComSpread_Change(14, 1);
  script_->Modal([&](QWidget* d) { modal << d->metaObject()->className(); });
  ChartPerson_Show();
  EXPECT_EQ(modal, QStringList({"qel::frmsetup", "qel::frmperson", "qel::frmperson"}));

  // the inpatient status on the right click of its button
  w.ChtComSpread_RightClick(0, 16, 1);
  EXPECT_NE(Shown<FrmIpStats>(), nullptr);
}

TEST_F(ChartProgram, LaboratoryButtonShowsThePanelWithItsItemsAndCommands) {
  frmchart& w = Start();
  w.ChtComSpread_ButtonClicked(18, 1, 0);
  EXPECT_TRUE(w.HotPanel[2]->isVisible());
  // the demo clinic's laboratory items, each group's head first
  EXPECT_EQ(w.HotLabSp->GetText(1, 5), QStringLiteral("혈액검사"));
  EXPECT_EQ(w.HotLabSp->GetText(2, 2), QStringLiteral("B1010"));
  auto* order = w.HotPanel[2]->findChild<QPushButton*>(QStringLiteral("SSCommand9"));
  auto* only = w.HotPanel[2]->findChild<QPushButton*>(QStringLiteral("SSCommand10"));
  ASSERT_NE(order, nullptr);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(order->text(), QStringLiteral("검사지시 + Order"));
  EXPECT_EQ(only->text(), QStringLiteral("Order 만"));
  // the grid fills the panel above the commands
  auto* view = w.HotPanel[2]->findChild<QWidget*>(QStringLiteral("HotLabSp"));
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->height(), 100);
  EXPECT_LT(view->geometry().bottom(), order->geometry().top());
  EXPECT_TRUE(order->isVisible());
}

// Patient 1001's open admission in the ward's file, as the ward stores one.
void Admitted1001() {
  {
    const bool there = QFileInfo::exists(Path_Local(Db_IpInf + ".mdb"));
    auto db = Database::Open(Db_IpInf + ".mdb", there ? Database::ReadWrite : Database::Create);
    ASSERT_TRUE(db);
    if (!db->TableExists("ipinf")) ASSERT_TRUE(Schema_CreateTable(*db, 61));
  }
  Insert_Row(Db_IpInf + ".mdb", "ipinf",
             {{"Key", "1001^00001"}, {"code", "1001"}, {"Nm", "홍길동"}, {"No", "00001"}, {"Bun", 1},
              {"Inil", "20261201"}, {"Outil", ""}, {"tn1", 0}, {"IpBil", "A"}, {"Iproom", "101"}});
}

TEST_F(ChartProgram, WardWindowOpensAListedPatientInTheChartOnceWithoutTheClipboard) {
  frmchart& w = Start();
  Insert_Row(Db_Person + ".mdb", "person", {{"code", "1001"}, {"nm", "홍길동"}, {"id", "8001011234567"}});
  ASSERT_NO_FATAL_FAILURE(Admitted1001());
  QGuiApplication::clipboard()->setText("메모");
  w.ChtComSpread_ButtonClicked(16, 1, 0);
  FrmIpInf* ward = Shown<FrmIpInf>();
  ASSERT_NE(ward, nullptr);
  // the chart's grid layout reached the window's admission grid
  EXPECT_GE(ward->IpInfSpread->MaxRows(), 25);
  ASSERT_GE(ward->vaSpread1->MaxRows(), 1);
  ASSERT_EQ(ward->vaSpread1->GetText(1, 3), "1001");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ward));
  ASSERT_TRUE(Grid_DoubleClick(ward->vaSpread1View, 1, 3, Qt::LeftButton));
  EXPECT_EQ(Clip_OpenChart, 1);
  EXPECT_EQ(Clip_ChartNo, "1001");
  EXPECT_EQ(ward->SSPanel7->text(), "1.보험입원");
  EXPECT_EQ(ward->SSPanel8->text(), "1");
  ASSERT_TRUE(BackToChart(w, ward));
  EXPECT_EQ(Trim(w.ChtMask[0]->Text()), "1001");
  EXPECT_EQ(Clip_OpenChart, 0);
  EXPECT_TRUE(Clip_ChartNo.isEmpty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "메모");
}

// The ward's double-click hands its patient to the chart while the doctor has typed an order for
// another: the chart asks once at its activation, No keeps the doctor's patient whole (number, header,
// order, discount rate), Yes opens the ward's patient with his name in the header.
TEST_F(ChartProgram, WardHandOverAsksBeforeTypedOrdersAreDropped) {
  frmchart& w = Start();
  Insert_Row(Db_Person + ".mdb", "person", {{"code", "1001"}, {"nm", "홍길동"}, {"id", "8001011234567"}});
  Insert_Row(Db_Person + ".mdb", "person", {{"code", "200"}, {"nm", "김영희"}, {"id", "9502022345678"}, {"Mm", "%10%"}});
  ASSERT_NO_FATAL_FAILURE(Admitted1001());
  // the doctor opens 200 by the chart-number box and types an order line
  QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
  QTest::keyClicks(w.ChtMask[0], "200");
  QTest::keyClick(w.ChtMask[0], Qt::Key_Return);
  ASSERT_EQ(w.Text1->text(), "김영희");
  SpreadView* order = w.ChtSpView[ChtGrid::Order];
  order->setFocus();
  w.ChtSp[ChtGrid::Order]->SetActiveCell(2, OrdCol::Code);
  QCoreApplication::processEvents();
  for (QChar c : QStringLiteral("640001")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(w.ChtSp[ChtGrid::Order]->GetText(2, OrdCol::Code), "640001");
  ASSERT_TRUE(w.Visit_Dirty);
  const QString title = w.windowTitle();

  w.ChtComSpread_ButtonClicked(16, 1, 0);  // the ward window
  FrmIpInf* ward = Shown<FrmIpInf>();
  ASSERT_NE(ward, nullptr);
  ASSERT_EQ(ward->vaSpread1->GetText(1, 3), "1001");
  auto handOver = [&](int answer) {
    const QRect cell = ward->vaSpread1View->CellRect(1, 3);
    EXPECT_FALSE(cell.isEmpty());
    QTest::mouseDClick(ward->vaSpread1View->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Clip_OpenChart, 1);
    EXPECT_FLOAT_EQ(Cur_DcRate, 0.0f);  // the ward patient's rate, for the ward's bill
    const size_t shown = script_->Shown().size();
    script_->Answer(answer);
    EXPECT_TRUE(BackToChart(w, ward));  // the chart's next activation
    EXPECT_EQ(Clip_OpenChart, 0);
    return script_->Shown().size() - shown;
  };

  // No: one question naming both patients; the chart keeps 200 with the typed line
  ASSERT_EQ(handOver(vbNo), 1u);
  const DialogRecord& asked = script_->Shown().back();
  EXPECT_EQ(asked.title, "환자 바꾸기");
  EXPECT_TRUE(asked.text.contains("김영희 (200)")) << asked.text.toStdString();
  EXPECT_TRUE(asked.text.contains("챠트번호 1001")) << asked.text.toStdString();
  EXPECT_EQ(Trim(w.ChtMask[0]->Text()), "200");
  EXPECT_EQ(w.Text1->text(), "김영희");
  EXPECT_EQ(w.windowTitle(), title);
  EXPECT_EQ(Cur_ChartNo, "200");
  EXPECT_EQ(w.ChtSp[ChtGrid::Order]->GetText(2, OrdCol::Code), "640001");
  EXPECT_TRUE(w.Visit_Dirty);
  EXPECT_FLOAT_EQ(Cur_DcRate, 0.1f);
  // a later activation without a hand-over asks nothing
  const size_t before = script_->Shown().size();
  ASSERT_TRUE(BackToChart(w, ward));
  EXPECT_EQ(script_->Shown().size(), before);

  // Yes: the ward's patient is opened and the header says so
  ASSERT_EQ(handOver(vbYes), 1u);
  EXPECT_EQ(Trim(w.ChtMask[0]->Text()), "1001");
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(Cur_ChartNo, "1001");
  EXPECT_TRUE(w.windowTitle().contains("[홍길동]")) << w.windowTitle().toStdString();
  EXPECT_EQ(w.ChtSp[ChtGrid::Order]->GetText(2, OrdCol::Code), "");
  EXPECT_FALSE(w.Visit_Dirty);

  // nothing typed: the hand-over opens the patient without a question
  QTest::mouseDClick(ward->vaSpread1View->viewport(), Qt::LeftButton, {}, ward->vaSpread1View->CellRect(1, 3).center());
  const size_t quiet = script_->Shown().size();
  ASSERT_TRUE(BackToChart(w, ward));
  EXPECT_EQ(script_->Shown().size(), quiet);
  EXPECT_EQ(w.Text1->text(), "홍길동");
}

TEST_F(ChartProgram, ReviewErrorListPrintsOnTheOrdinaryPrinter) {
  frmchart& w = Start();
  Set_DefaultPrinter("c:\\qel\\print\\review.pdf");  // the default printer: a PDF file here
  QTest::mouseClick(w.ChtPan[17], Qt::LeftButton);  // the claim page "청구"
  ASSERT_EQ(w.ChtTab[4]->currentIndex(), 2);
  Spread& err = *w.ErrSpread;
  err.SetMaxRows(2);
  err.SetText(1, 1, "100");
  err.SetText(1, 2, "진료확인번호 누락");
  err.SetText(1, 3, "20261215");
  // the right button on the list's headings; Yes: the ordinary printer
  script_->Answer(vbYes);
  ASSERT_TRUE(Grid_Click(Grid_View(&w, &err), 0, 2));
  const QString printed = Pdf_Text(root_->Local("c:\\qel\\print\\review.pdf"));
  EXPECT_TRUE(printed.contains("챠트번호") && printed.contains("진료확인번호 누락") && printed.contains("20261215"))
      << printed.toStdString();
}

}  // namespace
}  // namespace qel::test
