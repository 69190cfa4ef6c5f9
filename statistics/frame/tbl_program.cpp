#include "statistics/frame/tbl_program.h"

#include "core/hook_table.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/frm_table.h"

namespace qel {

HookTable TableProgram_Hooks() {
  HookTable t;
  TblMenuHooks& m = Tbl_MenuHooks;
  t.Placeholder("FrmTbl1_Show", m.FrmTbl1_Show, 136, QStringLiteral("서식출력"));
  // closing unloads the window: its options are written and the DUR lists made anew at the next opening
  t.Install("FrmTbl2_Show", m.FrmTbl2_Show,
            [](QWidget* main) { Tbl_ShowWindow<FrmTbl2>(main)->setAttribute(Qt::WA_DeleteOnClose, true); });
  t.Placeholder("FrmTbl3_Show", m.FrmTbl3_Show, 120, QStringLiteral("진료현황"));
  t.Placeholder("FrmTbl4_Show", m.FrmTbl4_Show, 117, QStringLiteral("수입현황"));
  // "종  료" unloads the window: the next menu click loads it afresh
  t.Install("FrmTbl5_Show", m.FrmTbl5_Show,
            [](QWidget* main) { Tbl_ShowWindow<FrmTbl5>(main)->setAttribute(Qt::WA_DeleteOnClose, true); });
  t.Placeholder("FrmTbl6_Show", m.FrmTbl6_Show, 138, QStringLiteral("DM발송"));
  // the claim statistics window's tab reads, prints and graph
  Tbl5Hooks& c = Tbl5_Hooks;
  const QString claim = QStringLiteral("청구현황");
  t.Placeholder("Tbl5_Hooks.ClaimRatio_Read", c.ClaimRatio_Read, 111, claim);
  t.Placeholder("Tbl5_Hooks.ClaimInsurer_Read", c.ClaimInsurer_Read, 111, claim);
  t.Placeholder("Tbl5_Hooks.ClaimMedAid_Read", c.ClaimMedAid_Read, 111, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidClaim_Read", c.PsyAidClaim_Read, 109, claim);
  t.Placeholder("Tbl5_Hooks.ClaimDisease_Read", c.ClaimDisease_Read, 111, claim);
  t.Placeholder("Tbl5_Hooks.SanJae_Read", c.SanJae_Read, 111, claim);
  t.Install("Tbl5_Hooks.ClaimCover_Print", c.ClaimCover_Print, [](FrmTbl5& w) { ClaimCover_Print(w); });
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintInpatient060", c.PsyAidSheet_PrintInpatient060, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintOutpatient060", c.PsyAidSheet_PrintOutpatient060, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintInpatient", c.PsyAidSheet_PrintInpatient, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintOutpatient", c.PsyAidSheet_PrintOutpatient, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidQr_PrintInpatient", c.PsyAidQr_PrintInpatient, 110, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidQr_PrintOutpatient", c.PsyAidQr_PrintOutpatient, 110, claim);
  t.Placeholder("Tbl5_Hooks.Command1_Click", c.Command1_Click, 110, claim);
  t.Placeholder("Tbl5_Hooks.ClaimGraph_Show", c.ClaimGraph_Show, 111, claim);
  t.Placeholder("Tbl5_Hooks.ClaimGraph_Print", c.ClaimGraph_Print, 111, claim);
  // the drug and fee window's usage search, DUR lists and prints
  Tbl2Hooks& d = Tbl2_Hooks;
  const QString drugs = QStringLiteral("약품수가");
  t.Placeholder("Tbl2_Hooks.Usage_Search", d.Usage_Search, 135, drugs);
  t.Placeholder("Tbl2_Hooks.Dur_List_Build", d.Dur_List_Build, 135, drugs);
  t.Placeholder("Tbl2_Hooks.Tbl2_Grid_Print", d.Tbl2_Grid_Print, 135, drugs);
  t.Unset("Tbl2_Hooks.Combo_Click", d.Combo_Click, QStringLiteral("the usage tab's code lists: filled by the usage search's own work"));
  t.Unset("Tbl2_Hooks.SSTab5_Click", d.SSTab5_Click, QStringLiteral("the DUR tab's inner tabs: switched by the DUR lists' own work"));
  return t;
}

}  // namespace qel
