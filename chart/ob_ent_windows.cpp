/*
 * Connects the side windows to the hook slots of the reception and the chart, and fills or opens
 * the pregnancy entry at visit opening. The date callbacks hold a guarded pointer to the chart, so
 * they still work after that window is destroyed.
 */
#include "chart/ob_ent_windows.h"

#include <QPointer>

#include "chart/chart_side.h"
#include "chart/command_bar.h"
#include "chart/frm_dv1.h"
#include "chart/frm_dv2.h"
#include "chart/frm_ent.h"
#include "chart/frm_ob.h"
#include "chart/frmchart.h"
#include "chart/side_record_files.h"
#include "core/hook_table.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"

namespace qel {

void SideRecords_Hooks(HookTable& t) {
  t.Install("FrmDv1_Show", FrmDv1_Show, [] { FrmDv1_Open(true); });
  t.Install("FrmDv2_Show", FrmDv2_Show, [] { FrmDv2_Open(); });
}

void SideRecords_ChartHooks(HookTable& t, frmchart& window) {
  QPointer<frmchart> chart = &window;
  t.Install("Chart_BarHooks.FrmDv1_Unload", Chart_BarHooks.FrmDv1_Unload, [] { FrmDv1_Unload(); });
  t.Install("Chart_SideHooks.FrmOB_Show", Chart_SideHooks.FrmOB_Show, [chart] {
    // The date is read when the callback runs, not when it is installed, and falls back to Cur_Ymd
    // once the chart is gone.
    FrmOB_Open([chart] { return chart ? Trim(chart->ChtMask[1]->Text()) : Trim(Cur_Ymd); });
  });
  t.Install("Chart_SideHooks.FrmEnt_Show", Chart_SideHooks.FrmEnt_Show, [] { FrmEnt_Open(); });
}

void Pregnancy_Line(frmchart& window, const QString& chartNo, const QString& visitDate) {
  Spread& orders = *window.ChtSp[3];
  // Text already in the cell is never overwritten.
  if (!Trim(orders.GetText(2, 2)).isEmpty() || Prg_DbPath().isEmpty()) return;
  if (!Ob_Setting()) {
    // FrmDv1_Caption takes no arguments, so the patient and date globals are set before it is
    // called.
    Cur_ChartNo = Trim(chartNo);
    Cur_Ymd = Trim(visitDate);
    const QString age = FrmDv1_Caption();
    if (!age.isEmpty()) orders.SetText(2, 2, age);
  } else if (!Trim(chartNo).isEmpty()) {
    Cur_ChartNo = Trim(chartNo);
    Cur_Ymd = Trim(visitDate);
    QPointer<frmchart> chart = &window;
    FrmOB_Open([chart] { return chart ? Trim(chart->ChtMask[1]->Text()) : Trim(Cur_Ymd); });
  }
}

void SideRecords_Unload() {
  FrmOB_Unload();
  FrmEnt_Unload();
}

}  // namespace qel
