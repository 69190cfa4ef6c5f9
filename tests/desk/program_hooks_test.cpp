// The reception program's start-up as its main() makes it: every hook installed or unset with its
// reason.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/chart_program.h"
#include "desk/ledger/frm_list.h"
#include "fee/stmt_totals.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "reception/relay_reply.h"
#include "reception/wait_edit.h"
#include "rooms/frmipinf.h"
#include "rooms/ipinf_charges.h"
#include "tests/support/hook_check.h"

namespace qel::test {
namespace {

TEST(ReceptionProgram, EveryHookIsInstalledOrUnsetWithItsReason) {
  HookTable t = ReceptionProgram_Hooks();
  Check_HookTable(t);
  Check_HooksCovered(t, FrmList_Hooks, "FrmList_Hooks");
  // the windows that exist are reached
  EXPECT_TRUE(FrmList_Show && FrmIpStats_Show && FrmPerList_Show);
  // the laboratory, physical therapy and the cast room open from the room menu
  const auto room = std::find_if(t.Entries().begin(), t.Entries().end(),
                                 [](const HookEntry& e) { return e.name == QLatin1String("RoomWindow_Show"); });
  ASSERT_NE(room, t.Entries().end());
  EXPECT_EQ(room->kind, HookKind::Installed);
  // the past charts of the reception's panel and the old-slip window
  for (const HookEntry& e : t.Entries())
    if (e.name == "PastChart_Fill" || e.name == "PastChart_Month" || e.name == "FrmOldSlip_Show")
      EXPECT_EQ(e.kind, HookKind::Installed) << e.name.toStdString();
  EXPECT_TRUE(PastChart_Fill && PastChart_Month && FrmOldSlip_Show);
  // the insurer services: the day's co-payment kind and the approval check
  Check_HooksCovered(t, MedAid_Services, "MedAid_Services");
  EXPECT_TRUE(MedAid_Services.Installed() && MedAid_Services.approvalOpen && MedAid_Services.episodeApprovalOpen &&
              MedAid_Services.approvalNumber);
  EXPECT_TRUE(M2_SbrdnType_Hook);
  // the ward window and its past-chart panel
  for (const HookEntry& e : t.Entries())
    if (e.name == "Frmipinf_Show" || e.name.startsWith("Frmipinf_Hooks.")) EXPECT_EQ(e.kind, HookKind::Installed) << e.name.toStdString();
  Check_HooksCovered(t, Frmipinf_Hooks, "Frmipinf_Hooks");
  // the ward's charge run: its steps are a test's seams, listed as such
  Check_HooksCovered(t, IpCalc_Steps, "IpCalc_Steps");
  EXPECT_TRUE(Frmipinf_Show);
  // the exit backup of the reception is the chart's
  for (const HookEntry& e : t.Entries())
    if (e.name == "Reception_BackupAtExit") EXPECT_EQ(e.kind, HookKind::Installed);
  EXPECT_TRUE(Reception_BackupAtExit);
  t.Clear();
}

}  // namespace
}  // namespace qel::test
