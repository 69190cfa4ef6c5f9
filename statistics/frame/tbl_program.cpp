#include "statistics/frame/tbl_program.h"

#include "core/hook_table.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/claim_graph.h"
#include "statistics/claim/claim_tables.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/claim/san_claim.h"
#include "statistics/document/doc_labs.h"
#include "statistics/document/doc_notice.h"
#include "statistics/document/doc_xray.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/frm_table.h"

namespace qel {

HookTable TableProgram_Hooks() {
  HookTable t;
  TblMenuHooks& m = Tbl_MenuHooks;
  // closing unloads the window: every opening starts from its load
  t.Install("FrmTbl1_Show", m.FrmTbl1_Show, [](QWidget* main) {
    FrmTbl1* w = FrmTbl1_Get(main);
    w->show();
    w->raise();
    w->activateWindow();
  });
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
  t.Install("Tbl5_Hooks.ClaimRatio_Read", c.ClaimRatio_Read, [](FrmTbl5& w) { ClaimRatio_Read(w); });
  t.Install("Tbl5_Hooks.ClaimInsurer_Read", c.ClaimInsurer_Read, [](FrmTbl5& w) { ClaimInsurer_Read(w); });
  t.Install("Tbl5_Hooks.ClaimMedAid_Read", c.ClaimMedAid_Read, [](FrmTbl5& w) { ClaimMedAid_Read(w); });
  t.Placeholder("Tbl5_Hooks.PsyAidClaim_Read", c.PsyAidClaim_Read, 109, claim);
  t.Install("Tbl5_Hooks.ClaimDisease_Read", c.ClaimDisease_Read, [](FrmTbl5& w) { ClaimDisease_Read(w); });
  t.Install("Tbl5_Hooks.SanJae_Read", c.SanJae_Read, [](FrmTbl5& w) { SanClaim_Open(w); });
  t.Install("Tbl5_Hooks.ClaimCover_Print", c.ClaimCover_Print, [](FrmTbl5& w) { ClaimCover_Print(w); });
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintInpatient060", c.PsyAidSheet_PrintInpatient060, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintOutpatient060", c.PsyAidSheet_PrintOutpatient060, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintInpatient", c.PsyAidSheet_PrintInpatient, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidSheet_PrintOutpatient", c.PsyAidSheet_PrintOutpatient, 109, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidQr_PrintInpatient", c.PsyAidQr_PrintInpatient, 110, claim);
  t.Placeholder("Tbl5_Hooks.PsyAidQr_PrintOutpatient", c.PsyAidQr_PrintOutpatient, 110, claim);
  t.Placeholder("Tbl5_Hooks.Command1_Click", c.Command1_Click, 110, claim);
  t.Install("Tbl5_Hooks.ClaimGraph_Show", c.ClaimGraph_Show, [](FrmTbl5& w, int tab) { ClaimGraph_Show(w, tab); });
  t.Install("Tbl5_Hooks.ClaimGraph_Print", c.ClaimGraph_Print, [](FrmTbl5& w) { ClaimGraph_Print(w); });
  // the document window's tabs 1 to 3 and its receipt-printer record
  Tbl1Hooks& d = Tbl1_Hooks;
  const QString doc = QStringLiteral("서식출력");
  t.Install("Tbl1_Hooks.Lab_List_Search", d.Lab_List_Search, [](FrmTbl1& w) { Lab_List_Search(w); });
  t.Install("Tbl1_Hooks.Lab_Sheet_Print", d.Lab_Sheet_Print, [](FrmTbl1& w) { Lab_Sheet_Print(w); });
  t.Install("Tbl1_Hooks.Lab_Sheet_PrintSplit", d.Lab_Sheet_PrintSplit, [](FrmTbl1& w) { Lab_Sheet_PrintSplit(w); });
  t.Install("Tbl1_Hooks.Insurer_List_Load", d.Insurer_List_Load, [](FrmTbl1& w) { Insurer_List_Load(w); });
  t.Install("Tbl1_Hooks.Notice_List_FromClaims", d.Notice_List_FromClaims, [](FrmTbl1& w) { Notice_List_FromClaims(w); });
  t.Install("Tbl1_Hooks.Notice_List_FromSlip", d.Notice_List_FromSlip, [](FrmTbl1& w) { Notice_List_FromSlip(w); });
  t.Install("Tbl1_Hooks.Notice_Print", d.Notice_Print, [](FrmTbl1& w) { Notice_Print(w); });
  t.Install("Tbl1_Hooks.XrayReport_Search", d.XrayReport_Search, [](FrmTbl1& w) { XrayReport_Search(w); });
  t.Install("Tbl1_Hooks.XrayReport_Print", d.XrayReport_Print, [](FrmTbl1& w) { XrayReport_Print(w); });
  t.Placeholder("Tbl1_Hooks.ChartRec_PosPrint", d.ChartRec_PosPrint, 139, doc);
  return t;
}

}  // namespace qel
