// The settlement window's print command: the routing of PrintComBo as data, and the window and
// chart as the print host and the chart record read them.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "desk/print/invoice_sources.h"

namespace qel {

class frmPrice;
struct PriceChart;
struct RecordContent;

// One output of a PrintComBo row: the POS record, the POS receipt (only with PosCheck ticked), the
// general record on the Windows printer, the plain-text record on LPT1; and the port it goes to.
enum class RouteOut : uint8_t { PosRecord, PosReceipt, General, Plain };
enum class RoutePort : uint8_t { None, Lpt1, Lpt2, NoRecord /* setting 341, else LPT1 */ };
struct RouteStep {
  RouteOut out;
  RoutePort port;
};
// The outputs of PrintComBo's list index in their order (empty for 3, 7 and an index outside 0 to 9).
const std::vector<RouteStep>& PrintRoute_Steps(int index);
// The port path of a step: "LPT1.", setting 341 or "LPT2.", setting 341 or "LPT1.".
QString PrintRoute_Port(RoutePort port);

// The chart as the print host reads it, over the values the chart handed the settlement window.
class PriceInvoiceChart : public InvoiceChart {
 public:
  explicit PriceInvoiceChart(PriceChart& chart);
  QString ChtMask(int index) const override;
  QString Text1() const override;
  QString ChtComBo(int index) const override;
  int ChtComBo_ListIndex(int index) const override;
  Spread& SumPriceSpread() override;
  QString Rcpt_OldForm() const override;

 private:
  PriceChart& chart_;
  std::unique_ptr<Spread> empty_;
};

// The settlement window as the print host reads it.
class PriceInvoiceDesk : public InvoiceDesk {
 public:
  explicit PriceInvoiceDesk(frmPrice& w);
  ~PriceInvoiceDesk() override;
  bool PriceCheck2() const override;
  Spread& InPriceSpread() override;
  InvoicePayment Payment() override;
  Spread* SpCb0() override;
  Spread* SpFormDot() override;

 private:
  frmPrice& w_;
  std::unique_ptr<Spread> dot_;
};

// The chart record's content of the window's visit (the settlement's values, then Record_Gather).
void Price_RecordContent(frmPrice& w, int32_t balance, RecordContent& c);

}  // namespace qel
