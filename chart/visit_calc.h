// Pricing of the visit open in the chart window: the window as the fee engine's calling form, and
// the recalculation after each entry (setting 154).
#pragma once
#include <QString>

#include "fee/fee_window.h"

namespace qel {

class frmchart;

// The chart window as the fee engine sees it: grids by name, the boxes, no memo grid of its own.
class ChartFeeWindow : public FeeWindow {
 public:
  explicit ChartFeeWindow(frmchart& w);
  ~ChartFeeWindow() override;
  QString Name() const override { return FeeWin_Chart; }
  Spread* SumPriceSpread() override;
  Spread* EdiMemo() override;
  Spread* ChtSp(int index) override;
  QString ChtMask(int index) const override;

 private:
  frmchart& w_;
  FeeModelWindow memo_;
};

// The chain of one calculation of the open visit (gathering, preparing, reset, pricing, totals).
// False when the visit could not be priced (Visit_Prepare left lines out).
bool Chart_PriceVisit(frmchart& w);
// After an entry, when setting 154 is "YES": prices the open visit and shows Sum_Tot in the header
// cell of the order grid's first column. Calc_Mode is left as it was found.
void Auto_Recalc(frmchart& w);

}  // namespace qel
