#include "fee/point_rules.h"

#include "core/vb_convert.h"
#include "fee/fee_grid.h"
#include "fee/point_calc.h"

namespace qel {

void Hang_AddCount(int index, float quantity) {
  if (index < 0 || index > Hang_MaxIndex) return;
  auto& c = HangCnt[static_cast<size_t>(index)];
  c = CInt(static_cast<double>(c) + static_cast<double>(quantity));
}

void Point_ClassRule(FeeWindow& /*win*/, PointRun& run) {
  Hang_AddCount(run.CatIdx, run.dos * run.day);
  run.LineAmt = Point_StandardPrice(run);
  run.Emit = true;
  run.pass = true;
}

void Point_RxActLine(FeeWindow& /*win*/, PointRun& /*run*/) {}

void Point_OutpatientFees(FeeWindow& /*win*/, PointRun& /*run*/) {}

void Point_InpatientFees(FeeWindow& /*win*/, PointRun& /*run*/) {}

void Point_IvTechFee(FeeWindow& /*win*/, PointRun& /*run*/) {}

}  // namespace qel
