#include "statistics/frame/tbl_program.h"

#include "core/hook_table.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/frm_table.h"
#include "statistics/treat/frm_tbl3.h"

namespace qel {

HookTable TableProgram_Hooks() {
  HookTable t;
  TblMenuHooks& m = Tbl_MenuHooks;
  t.Placeholder("FrmTbl1_Show", m.FrmTbl1_Show, 136, QStringLiteral("서식출력"));
  t.Placeholder("FrmTbl2_Show", m.FrmTbl2_Show, 134, QStringLiteral("약품, 수가"));
  t.Install("FrmTbl3_Show", m.FrmTbl3_Show,
            [](QWidget* main) { Tbl_ShowWindow<FrmTbl3>(main)->setAttribute(Qt::WA_DeleteOnClose, true); });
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
  // the treatment statistics window's tab runs and prints
  Tbl3Hooks& d = Tbl3_Hooks;
  const QString treat = QStringLiteral("진료현황");
  t.Placeholder("Tbl3_Hooks.Physio_Search", d.Physio_Search, 123, treat);
  t.Placeholder("Tbl3_Hooks.Disease_Search", d.Disease_Search, 124, treat);
  t.Placeholder("Tbl3_Hooks.PerList_Show", d.PerList_Show, 124, treat);
  t.Placeholder("Tbl3_Hooks.Tab_Print", d.Tab_Print, 124, treat);
  return t;
}

}  // namespace qel
