/*
 * Ties the menu and the statistics windows to the functions that do their work, through hooks held
 * in global structs. Each entry pairs one hook member with a small lambda that opens a window or
 * passes the calling window on to a read, search or print function. The windows can so call these
 * functions through the hooks alone. The entries are gathered in one HookTable, which is handed
 * back to the caller.
 */
#include "statistics/frame/tbl_program.h"

#include "core/hook_table.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/claim_graph.h"
#include "statistics/claim/claim_tables.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/claim/san_claim.h"
#include "statistics/dm/dm_labels.h"
#include "statistics/dm/dm_pos_print.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/document/doc_labs.h"
#include "statistics/document/doc_notice.h"
#include "statistics/document/doc_pos_record.h"
#include "statistics/document/doc_xray.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/claim/psy_aid_claim.h"
#include "statistics/claim/psy_aid_qr.h"
#include "statistics/claim/psy_aid_sheets.h"
#include "statistics/claim/psy_claim_read.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_physio.h"
#include "statistics/treat/tbl3_disease.h"
#include "statistics/treat/tbl3_perlist.h"
#include "statistics/treat/tbl3_print.h"

namespace qel {

HookTable TableProgram_Hooks() {
  HookTable t;
  // This is a reference, as are the other hook structs below: the entries must concern the global
  // members that the windows call. A local copy would end with this function.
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
  // The attribute is set on the window Tbl_ShowWindow gives back, which is soon enough because Qt
  // looks at it only when the window closes. Setting it again on a window already open changes
  // nothing. After the close the object is gone, so no pointer to it may be kept past that point.
  t.Install("FrmTbl3_Show", m.FrmTbl3_Show,
            [](QWidget* main) { Tbl_ShowWindow<FrmTbl3>(main)->setAttribute(Qt::WA_DeleteOnClose, true); });
  // This window too is deleted on closing, so whatever must outlast it has to be stored before its
  // destructor ends.
  t.Install("FrmTbl4_Show", m.FrmTbl4_Show,
            [](QWidget* main) { Tbl_ShowWindow<FrmTbl4>(main)->setAttribute(Qt::WA_DeleteOnClose, true); });
  // "종  료" unloads the window: the next menu click loads it afresh
  t.Install("FrmTbl5_Show", m.FrmTbl5_Show,
            [](QWidget* main) { Tbl_ShowWindow<FrmTbl5>(main)->setAttribute(Qt::WA_DeleteOnClose, true); });
  // The same deletion on closing applies here; the direct-mail prints installed next take the
  // window by reference and so need it alive until they return.
  t.Install("FrmTbl6_Show", m.FrmTbl6_Show,
            [](QWidget* main) { Tbl_ShowWindow<FrmTbl6>(main)->setAttribute(Qt::WA_DeleteOnClose, true); });
  // the direct-mail window's receipt-printer and label prints
  Tbl6Hooks& dm = Tbl6_Hooks;
  // The text is the hook's name written by hand beside the member itself, so renaming a member
  // means changing its text as well; the compiler does not compare the two.
  t.Install("Tbl6_Hooks.PosPrint", dm.PosPrint, [](FrmTbl6& w) { PosPrint(w); });
  t.Install("Tbl6_Hooks.Dm_Label_Dot12", dm.Dm_Label_Dot12, [](FrmTbl6& w) { Dm_Label_Dot12(w); });
  t.Install("Tbl6_Hooks.Dm_LabelMemo_Dot12", dm.Dm_LabelMemo_Dot12, [](FrmTbl6& w) { Dm_LabelMemo_Dot12(w); });
  t.Install("Tbl6_Hooks.DMPrintA4", dm.DMPrintA4, [](FrmTbl6& w) { DMPrintA4(w); });
  t.Install("Tbl6_Hooks.Dm_Label_A4x24", dm.Dm_Label_A4x24, [](FrmTbl6& w) { Dm_Label_A4x24(w); });
  // the claim statistics window's tab reads, prints and graph
  Tbl5Hooks& c = Tbl5_Hooks;
  // The entries of this block that take only the window have lambdas of one signature. A function
  // put under the wrong member would therefore still compile, and the mistake would show only when
  // the button or tab is used.
  t.Install("Tbl5_Hooks.ClaimRatio_Read", c.ClaimRatio_Read, [](FrmTbl5& w) { ClaimRatio_Read(w); });
  t.Install("Tbl5_Hooks.ClaimInsurer_Read", c.ClaimInsurer_Read, [](FrmTbl5& w) { ClaimInsurer_Read(w); });
  t.Install("Tbl5_Hooks.ClaimMedAid_Read", c.ClaimMedAid_Read, [](FrmTbl5& w) { ClaimMedAid_Read(w); });
  t.Install("Tbl5_Hooks.PsyAidClaim_Read", c.PsyAidClaim_Read, [](FrmTbl5& w) { PsyAidClaim_Read(w); });
  t.Install("Tbl5_Hooks.ClaimDisease_Read", c.ClaimDisease_Read, [](FrmTbl5& w) { ClaimDisease_Read(w); });
  // The hook and the function behind it have different names here: SanJae_Read runs SanClaim_Open.
  t.Install("Tbl5_Hooks.SanJae_Read", c.SanJae_Read, [](FrmTbl5& w) { SanClaim_Open(w); });
  t.Install("Tbl5_Hooks.ClaimCover_Print", c.ClaimCover_Print, [](FrmTbl5& w) { ClaimCover_Print(w); });
  // Four sheet hooks differ only in inpatient or outpatient and in the 060 ending. Member, text
  // and function must agree on both parts in each line.
  t.Install("Tbl5_Hooks.PsyAidSheet_PrintInpatient060", c.PsyAidSheet_PrintInpatient060, [](FrmTbl5& w) { PsyAidSheet_PrintInpatient060(w); });
  t.Install("Tbl5_Hooks.PsyAidSheet_PrintOutpatient060", c.PsyAidSheet_PrintOutpatient060, [](FrmTbl5& w) { PsyAidSheet_PrintOutpatient060(w); });
  t.Install("Tbl5_Hooks.PsyAidSheet_PrintInpatient", c.PsyAidSheet_PrintInpatient, [](FrmTbl5& w) { PsyAidSheet_PrintInpatient(w); });
  t.Install("Tbl5_Hooks.PsyAidSheet_PrintOutpatient", c.PsyAidSheet_PrintOutpatient, [](FrmTbl5& w) { PsyAidSheet_PrintOutpatient(w); });
  t.Install("Tbl5_Hooks.PsyAidQr_PrintInpatient", c.PsyAidQr_PrintInpatient, [](FrmTbl5& w) { PsyAidQr_PrintInpatient(w); });
  t.Install("Tbl5_Hooks.PsyAidQr_PrintOutpatient", c.PsyAidQr_PrintOutpatient, [](FrmTbl5& w) { PsyAidQr_PrintOutpatient(w); });
  // A click hook named after its button alone; the work is in PsyAidClaim_Command1.
  t.Install("Tbl5_Hooks.Command1_Click", c.Command1_Click, [](FrmTbl5& w) { PsyAidClaim_Command1(w); });
  // This hook also carries a tab number, which goes on unchanged to ClaimGraph_Show, while the
  // print hook after it gets the window only.
  t.Install("Tbl5_Hooks.ClaimGraph_Show", c.ClaimGraph_Show, [](FrmTbl5& w, int tab) { ClaimGraph_Show(w, tab); });
  t.Install("Tbl5_Hooks.ClaimGraph_Print", c.ClaimGraph_Print, [](FrmTbl5& w) { ClaimGraph_Print(w); });
  // the treatment statistics window's tab runs and prints
  Tbl3Hooks& d = Tbl3_Hooks;
  // The caller's kind is passed through as it is, so one hook serves every kind that
  // Physio_BuildWork tells apart.
  t.Install("Tbl3_Hooks.Physio_Search", d.Physio_Search,
            [](FrmTbl3& w, const QString& kind) { Physio_BuildWork(w, kind); });
  // Another pair with unlike names: a search from the window runs DiseaseStats_Build.
  t.Install("Tbl3_Hooks.Disease_Search", d.Disease_Search, [](FrmTbl3& w) { DiseaseStats_Build(w); });
  t.Install("Tbl3_Hooks.PerList_Show", d.PerList_Show, [](FrmTbl3& w) { Tbl3_PerList_Show(w); });
  t.Install("Tbl3_Hooks.Tab_Print", d.Tab_Print, [](FrmTbl3& w) { Tbl3_Tab_Print(w); });
  // the document window's tabs 1 to 3 and its receipt-printer record
  Tbl1Hooks& dc = Tbl1_Hooks;
  // The lab entries keep searching and printing as separate hooks, and the split print is a hook
  // of its own rather than an argument of the plain one.
  t.Install("Tbl1_Hooks.Lab_List_Search", dc.Lab_List_Search, [](FrmTbl1& w) { Lab_List_Search(w); });
  t.Install("Tbl1_Hooks.Lab_Sheet_Print", dc.Lab_Sheet_Print, [](FrmTbl1& w) { Lab_Sheet_Print(w); });
  t.Install("Tbl1_Hooks.Lab_Sheet_PrintSplit", dc.Lab_Sheet_PrintSplit, [](FrmTbl1& w) { Lab_Sheet_PrintSplit(w); });
  t.Install("Tbl1_Hooks.Insurer_List_Load", dc.Insurer_List_Load, [](FrmTbl1& w) { Insurer_List_Load(w); });
  // Two hooks fill the notice list, one from claims and one from the slip; the window picks the
  // source by the hook it calls.
  t.Install("Tbl1_Hooks.Notice_List_FromClaims", dc.Notice_List_FromClaims, [](FrmTbl1& w) { Notice_List_FromClaims(w); });
  t.Install("Tbl1_Hooks.Notice_List_FromSlip", dc.Notice_List_FromSlip, [](FrmTbl1& w) { Notice_List_FromSlip(w); });
  t.Install("Tbl1_Hooks.Notice_Print", dc.Notice_Print, [](FrmTbl1& w) { Notice_Print(w); });
  t.Install("Tbl1_Hooks.XrayReport_Search", dc.XrayReport_Search, [](FrmTbl1& w) { XrayReport_Search(w); });
  t.Install("Tbl1_Hooks.XrayReport_Print", dc.XrayReport_Print, [](FrmTbl1& w) { XrayReport_Print(w); });
  t.Install("Tbl1_Hooks.ChartRec_PosPrint", dc.ChartRec_PosPrint, [](FrmTbl1& w) { ChartRec_PosPrint(w); });

  // Unset takes a reason in place of a function, so a hook left empty on purpose is listed with
  // the rest and can be told from one that was forgotten.
  t.Unset("Tbl_OnLockRetry", Tbl_OnLockRetry,
          QStringLiteral("a test's watch on the repeats of a locked lookup; the lookup repeats alone"));
  // The table is returned by value. The lambdas capture nothing, so none of them depends on the
  // local references above once the function has returned.
  return t;
}

}  // namespace qel
