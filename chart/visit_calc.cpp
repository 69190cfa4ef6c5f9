/*
 * Prices the visit open in the chart window by presenting that window to the fee engine as its
 * calling form. Chart_PriceVisit fills the visit globals, then gathers, prepares, resets, prices
 * and totals in that order; Auto_Recalc runs the same chain after an entry and shows the sum.
 */
#include "chart/visit_calc.h"

#include <QApplication>
#include <QComboBox>

#include "chart/frmchart.h"
#include "chart/open_patient.h"
#include "chart/order_grid.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "reception/mask_edit.h"

namespace qel {

ChartFeeWindow::ChartFeeWindow(frmchart& w) : w_(w) {}
ChartFeeWindow::~ChartFeeWindow() = default;
Spread* ChartFeeWindow::SumPriceSpread() { return w_.SumPriceSpread; }
Spread* ChartFeeWindow::EdiMemo() { return memo_.EdiMemo(); }
// An index outside the window's grids gives null, so the caller has to test the result.
Spread* ChartFeeWindow::ChtSp(int index) {
  return index >= 0 && index < int(w_.ChtSp.size()) ? w_.ChtSp[size_t(index)] : nullptr;
}
QString ChartFeeWindow::ChtMask(int index) const {
  return index >= 0 && index < 2 && w_.ChtMask[size_t(index)] ? w_.ChtMask[size_t(index)]->Text() : QString();
}

namespace {
// Qt reports -1 when nothing is selected; that and a missing box both count as 0.
int16_t ComboIndex(frmchart& w, int i) {
  QComboBox* c = w.ChtComBo[size_t(i)];
  return c ? int16_t(std::max(0, c->currentIndex())) : int16_t(0);
}
}  // namespace

bool Chart_PriceVisit(frmchart& w) {
  ChartFeeWindow win(w);
  const QString date = Date_Plain(win.ChtMask(1));
  Spread* order = w.ChtSp[ChtGrid::Order];
  Visit_DefDay = order ? order->GetText(1, 2) : QString();
  Visit_Code = Trim(win.ChtMask(0));
  Visit_Jumin = Cur_Jumin;  // the newborn rules read it
  const int16_t gb1 = ComboIndex(w, 0), gb2 = ComboIndex(w, 1), gb3 = ComboIndex(w, 2), gb6 = ComboIndex(w, 5);
  ChtSp_Gather(win);
  QApplication::processEvents();
  // A refusal ends the chain before the reset, so neither pricing nor totals run.
  if (!Visit_Prepare(date)) return false;
  Calc_Reset(win);
  QString d = date;
  SumPrice_Calc(win, d, QString(), gb1, gb2, gb3, Visit_DefDay, ComboIndex(w, 3));
  QApplication::processEvents();
  ChtSumPrice_Hap(win, date, gb1, gb2, gb3, gb6);
  return true;
}

void Auto_Recalc(frmchart& w) {
  if (!Setup_Yes(Setup_Ary(154))) return;  // 챠트에서 진료비 계속보기
  const int16_t kept = Calc_Mode;
  Calc_Mode = 1;
  const bool priced = Chart_PriceVisit(w);
  // Restored before the result is looked at, so a refused pricing leaves the mode as it was too.
  Calc_Mode = kept;
  if (priced && w.ChtSp[ChtGrid::Order])
    w.ChtSp[ChtGrid::Order]->SetText(0, 1, QString::number(Sum_Tot, 'f', 0));
}

}  // namespace qel
