// What the print host reads of the chart window and of the settlement window: the open visit (chart
// number, date, name, class and consultation combos, fee grid) and the settlement's print choices
// (supplier copy, the amount-received grid, the payment stored). The windows implement
// these; the models serve tests and callers without windows.
#pragma once
#include <QString>
#include <memory>

#include "platform/ui/spread.h"

namespace qel {

// frmchart as the invoice reads it.
class InvoiceChart {
 public:
  virtual ~InvoiceChart() = default;
  // ChtMask(0) chart number, ChtMask(1) visit date yyyymmdd.
  virtual QString ChtMask(int index) const = 0;
  // Text1: the open patient's name.
  virtual QString Text1() const = 0;
  // ChtComBo(0) class "NN.name", ChtComBo(1) consultation kind "NN.name".
  virtual QString ChtComBo(int index) const = 0;
  // The combo's list index: its code, -1 when nothing is chosen.
  virtual int ChtComBo_ListIndex(int index) const;
  // The fee grid of the open visit.
  virtual Spread& SumPriceSpread() = 0;
  // The chart's older-receipt flag (QelChart.ini [챠트] 영수증구서식사용, read at chart start).
  virtual QString Rcpt_OldForm() const { return QString(); }
};

// The visit's payment as the settlement stored it: the papers print this, never the typing in progress.
struct InvoicePayment {
  bool Stored = false;     // false: nothing saved yet (the received row on the screen is all there is)
  int64_t Total = 0;       // the visit's amount received, less a refund given back
  int64_t PaidBefore = 0;  // what the visit had received before this settlement (기 납부한 금액)
  int64_t Refund = 0;      // given back by this settlement
};

// frmPrice (the settlement window) as the invoice reads it.
class InvoiceDesk {
 public:
  virtual ~InvoiceDesk() = default;
  // PriceCheck2 "공급자용출력": the supplier copy too.
  virtual bool PriceCheck2() const = 0;
  // InPriceSpread: row 5, column 2 the amount received.
  virtual Spread& InPriceSpread() = 0;
  // The payment the settlement stored (or, before a save, what its screen holds).
  virtual InvoicePayment Payment() { return {}; }
  // SpCb(0): the prescription panel's drug list (row 1, columns 0 to 3 the first drug line), and
  // SpFormDot: the dot-printer prescription sheet; null where the window has none.
  virtual Spread* SpCb0() { return nullptr; }
  virtual Spread* SpFormDot() { return nullptr; }
};

// A chart of plain values and a fee grid of the fee engine's shape.
class InvoiceChartModel : public InvoiceChart {
 public:
  InvoiceChartModel();
  QString chtMask[2];
  QString text1;
  QString chtComBo[2];
  QString ChtMask(int index) const override { return chtMask[index & 1]; }
  QString Text1() const override { return text1; }
  QString ChtComBo(int index) const override { return chtComBo[index & 1]; }
  QString rcptOldForm;
  QString Rcpt_OldForm() const override { return rcptOldForm; }
  Spread& SumPriceSpread() override { return *sumPrice; }
  std::unique_ptr<Spread> sumPrice;
};

class InvoiceDeskModel : public InvoiceDesk {
 public:
  InvoiceDeskModel();
  bool priceCheck2 = false;
  InvoicePayment payment;
  bool PriceCheck2() const override { return priceCheck2; }
  InvoicePayment Payment() override { return payment; }
  Spread& InPriceSpread() override { return *inPrice; }
  Spread* SpCb0() override { return spCb.get(); }
  Spread* SpFormDot() override { return spFormDot.get(); }
  std::unique_ptr<Spread> inPrice, spCb, spFormDot;
};

// The payment the desk's papers print: the stored one, else the received row (row 5, column 2) as all
// of it; nothing without a desk.
InvoicePayment Invoice_Payment(InvoiceDesk* desk);

}  // namespace qel
