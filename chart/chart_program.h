// The chart program's hooks: the windows the chart reaches installed (settings, reception, inpatient
// status, settlement, ledger with the cash-receipt relay, statements, e-prescription). main() calls it
// between making the window and loading it.
#pragma once
#include "core/hook_table.h"

namespace qel {

class frmchart;

HookTable ChartProgram_Hooks(frmchart& window);
// The chart program's table filled as its main() fills it, for as long as this is held by a chart
// the program does not start itself (the demo's making, the clinic-day test); emptied when it goes.
struct ChartHooks_Held {
  explicit ChartHooks_Held(frmchart& window) : table(ChartProgram_Hooks(window)) {}
  ~ChartHooks_Held() { table.Clear(); }
  ChartHooks_Held(const ChartHooks_Held&) = delete;
  ChartHooks_Held& operator=(const ChartHooks_Held&) = delete;
  HookTable table;
};

// The reception program's hooks, as its main() installs them before the window loads: the desk's,
// the reception window's and the past charts'.
HookTable ReceptionProgram_Hooks();
// The past charts the reception window reaches: its past-chart panel and the old-slip window.
void PastChart_Hooks(HookTable& t);
// The drug review at the save, as both programs install it: the reasons window over the chart
// window, the result window with its ingredient lists, the low-dose reason letter of the printing.
void DrugReview_Hooks(HookTable& t);

// The reception window over the chart: modal (it opens PersonIn_ChartNo on its activation) or
// beside it; one at a time.
void ChartReception_Show(bool modal);
// The settings window over the chart, modal.
void ChartSetup_Show();

}  // namespace qel
