/*
 * Supplies the defaults behind the print interfaces: combo text becomes a list index, and an
 * unsaved payment takes its total from the grid.
 */
#include "desk/print/invoice_sources.h"

#include "core/currency.h"
#include "desk/desk_small.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_grid.h"

namespace qel {

int InvoiceChart::ChtComBo_ListIndex(int index) const {
  const QString t = Trim(ChtComBo(index));
  if (t.isEmpty()) return -1;
  // "02.name" gives 2; text without leading digits gives 0, not -1.
  return int(Val(Left(t, 2)));
}

InvoiceChartModel::InvoiceChartModel() : sumPrice(std::make_unique<Spread>()) { SumPrice_GridShape(*sumPrice); }

InvoiceDeskModel::InvoiceDeskModel()
    : inPrice(std::make_unique<Spread>(10, 4)), spCb(std::make_unique<Spread>(20, 4)), spFormDot(std::make_unique<Spread>(40, 16)) {}

InvoicePayment Invoice_Payment(InvoiceDesk* desk) {
  if (!desk) return {};
  InvoicePayment p = desk->Payment();
  // PaidBefore and Refund stay as Payment returned them.
  if (!p.Stored) p.Total = Cur(desk->InPriceSpread(), 5, 2).WholeWon();
  return p;
}

}  // namespace qel
