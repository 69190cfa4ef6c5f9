// The chart's side of the settlement window: the save shows frmPrice over the chart with what the
// window reads of the open visit.
#pragma once

namespace qel {

class frmchart;
struct PriceChart;

// Fills the settlement window's view of the open visit from the chart's controls and globals.
void PriceChart_Fill(frmchart& chart, PriceChart& pc);
// Installs the save's settlement hook (the Qel program does this at start-up).
void PriceChart_Install();

}  // namespace qel
