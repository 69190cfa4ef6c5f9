// The chart program's start-up as its main() makes it: every hook installed or saying that its window
// is not ready, and the command bar opening the settings, the reception and the inpatient status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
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
#include "platform/db/database.h"
#include "desk/ledger/frm_list.h"
#include "fee/stmt_totals.h"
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
  const QString printed = Pdf_Text(root_->Local("c:\\qel\\print\\review.pdf"));
  EXPECT_TRUE(printed.contains("챠트번호") && printed.contains("진료확인번호 누락") && printed.contains("20261215"))
      << printed.toStdString();
}

}  // namespace
}  // namespace qel::test
