// What the print host reads of the chart window and of the settlement window: the open visit (chart
// number, date, name, class and consultation combos, fee grid) and the settlement's print choices
// (supplier copy, the typed amount in the caption, the amount-received grid). The windows implement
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

// frmPrice (the settlement window) as the invoice reads it.
class InvoiceDesk {
 public:
  virtual ~InvoiceDesk() = default;
  // PriceCheck2 "공급자용출력": the supplier copy too.
  virtual bool PriceCheck2() const = 0;
  // The window's caption: the digits the cashier is typing into InPriceSpread.
  virtual QString Caption() const = 0;
  // InPriceSpread: row 5, column 2 the amount received.
  virtual Spread& InPriceSpread() = 0;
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
  QString caption;
  bool PriceCheck2() const override { return priceCheck2; }
  QString Caption() const override { return caption; }
  Spread& InPriceSpread() override { return *inPrice; }
  Spread* SpCb0() override { return spCb.get(); }
  Spread* SpFormDot() override { return spFormDot.get(); }
  std::unique_ptr<Spread> inPrice, spCb, spFormDot;
};

}  // namespace qel
