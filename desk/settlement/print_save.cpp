// Price_PrintSave: the settlement window's print command (Command1, Insert). One ordered road: the
// totals cut to tens, the referral code, the same-day difference, the visit's list row, the outside
// prescription saved, noted, printed and marked, the care days, then the prints of the chosen
// routing, the general-printer documents, the department copy; the window closes.
#include "desk/settlement/print_save.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/pds_message.h"
#include "desk/prescription/ps_globals.h"
#include "desk/prescription/ps_print.h"
#include "desk/prescription/ps_save.h"
#include "desk/print/chart_record.h"
#include "desk/print/desk_text_receipt.h"
#include "desk/print/frm_printform.h"
#include "desk/settlement/desk_rules.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/list_write.h"
#include "desk/settlement/price_chart.h"
#include "desk/settlement/price_model.h"
#include "desk/settlement/same_day.h"
#include "fee/fee_grid.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/person_lists.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString PrintSave_Ss2(const char* name) { return QStringLiteral("c:\\qel\\ss_tab\\") + QString::fromUtf8(name); }

// A single's text as the system writes a number: whole numbers without decimals.
QString PrintSave_Number(double v) {
  if (v == double(qint64(v))) return QString::number(qint64(v));
  return QString::number(v, 'g', 10);
}

}  // namespace

// --- routing ------------------------------------------------------------------------------------

const std::vector<RouteStep>& PrintRoute_Steps(int index) {
  using O = RouteOut;
  using P = RoutePort;
  // one row per choice of kPriceOutputs, in its order
  static const std::vector<RouteStep> kRows[std::size(kPriceOutputs)] = {
      /* 0 */ {{O::PosRecord, P::Lpt1}, {O::PosReceipt, P::Lpt1}},
      /* 1 */ {{O::General, P::None}},
      /* 2 */ {{O::PosRecord, P::Lpt2}, {O::PosReceipt, P::Lpt2}},
      /* 3 */ {},
      /* 4 */ {{O::PosRecord, P::Lpt1}, {O::PosReceipt, P::Lpt1}, {O::General, P::None}},
      /* 5 */ {{O::General, P::None}, {O::PosRecord, P::Lpt2}, {O::PosReceipt, P::Lpt2}},
      /* 6 */ {{O::PosRecord, P::Lpt1}, {O::PosReceipt, P::Lpt1}, {O::PosRecord, P::Lpt2}, {O::PosReceipt, P::Lpt2}},
      /* 7 */ {},
      /* 8 */ {{O::Plain, P::Lpt1}},
      /* 9 */ {{O::PosReceipt, P::NoRecord}},
  };
  static const std::vector<RouteStep> kNone;
  return index >= 0 && index < int(std::size(kRows)) ? kRows[index] : kNone;
}

QString PrintRoute_Port(RoutePort port) {
  const QString s341 = Setting_Lpt2Path();
  switch (port) {
    case RoutePort::Lpt1: return QStringLiteral("LPT1.");
    case RoutePort::Lpt2: return s341.isEmpty() ? QStringLiteral("LPT2.") : s341;
    case RoutePort::NoRecord: return s341.isEmpty() ? QStringLiteral("LPT1.") : s341;
    case RoutePort::None: break;
  }
  return QString();
}

// --- the print host's view of the chart and the window ---------------------------------------------

PriceInvoiceChart::PriceInvoiceChart(PriceChart& chart) : chart_(chart), empty_(std::make_unique<Spread>()) {
  SumPrice_GridShape(*empty_);
}
QString PriceInvoiceChart::ChtMask(int index) const { return index == 0 ? Trim(chart_.ChartNo) : Trim(chart_.VisitDate); }
QString PriceInvoiceChart::Text1() const { return chart_.Name; }
QString PriceInvoiceChart::ChtComBo(int index) const {
  return index == 0 ? chart_.ClassText : index == 1 ? chart_.KindText : chart_.SpecialText;
}
int PriceInvoiceChart::ChtComBo_ListIndex(int index) const {
  return index == 0 ? chart_.VisitKind : index == 1 ? chart_.ConsultKind : chart_.SpecialCase;
}
Spread& PriceInvoiceChart::SumPriceSpread() { return chart_.FeeGrid ? *chart_.FeeGrid : *empty_; }
QString PriceInvoiceChart::Rcpt_OldForm() const { return chart_.OldForm; }

PriceInvoiceDesk::PriceInvoiceDesk(frmPrice& w) : w_(w) {}
PriceInvoiceDesk::~PriceInvoiceDesk() = default;
bool PriceInvoiceDesk::PriceCheck2() const { return w_.PriceCheck2->isChecked(); }
Spread& PriceInvoiceDesk::InPriceSpread() { return *w_.InPriceSpread; }
InvoicePayment PriceInvoiceDesk::Payment() {
  InvoicePayment p;
  p.Stored = true;
  if (w_.Settled.Stored) {
    p.Total = w_.Settled.Total;
    p.PaidBefore = w_.Settled.PaidBefore;
    p.Refund = w_.Settled.Refund;
    return p;
  }
  // nothing saved yet (a receipt printed from the window): what the screen shows, on top of what was paid
  const int64_t shown = int64_t(Round_HalfEven(Setting_ChartReceivablesOn() ? Cell_Amount(*w_.Spms, 3, 5) : Cell_Amount(*w_.InPriceSpread, 5, 2)));
  p.PaidBefore = w_.Paid;
  p.Total = w_.Paid + shown;
  p.Refund = w_.Paid > 0 && shown < 0 ? -shown : 0;
  return p;
}
Spread* PriceInvoiceDesk::SpCb0() { return w_.SpCb[0]; }
Spread* PriceInvoiceDesk::SpFormDot() {
  if (!dot_) {
    dot_ = std::make_unique<Spread>(40, 16);
    dot_->LoadFromFile(PrintSave_Ss2("SpFormDot.ss2"));
  }
  return dot_.get();
}

void Price_RecordContent(frmPrice& w, int32_t balance, RecordContent& c) {
  const PriceChart& ch = w.Chart();
  c.ChartNo = Trim(ch.ChartNo);
  c.VisitDate = Trim(ch.VisitDate);
  c.Name = Trim(ch.Name);
  c.ClassText = ch.ClassText;
  c.ConsultText = ch.KindText;
  c.SpecialText = ch.SpecialText;
  c.SpecialCase = ch.SpecialCase;
  c.DisCodes.clear();
  c.DisNames.clear();
  if (ch.Dis)
    for (int r = 1; r <= 12 && r <= ch.Dis->MaxRows(); ++r) {
      const QString code = Trim(ch.Dis->GetText(r, 1));
      if (code.isEmpty()) continue;
      c.DisCodes << code;
      c.DisNames << Trim(ch.Dis->GetText(r, 2));
    }
  c.Jumin = Trim(ch.ResidentNo);
  c.Insurer = Trim(ch.Insurer);
  c.InsuredName = Trim(ch.InsuredName);
  c.CardNo = Trim(ch.CardNo);
  c.Tel = Trim(ch.Tel);
  c.Memo = Trim(ch.Memo);
  c.AgeText = ch.AgeText;
  c.Received = w.Received;
  c.Balance = balance;
  c.OrderNo = w.DailyNo;
  c.IssueDate = Trim(w.MaskCb[0]->text());
  c.IssueSeq = Trim(w.MaskCb[1]->text());
  c.PosReceipt = w.PosCheck->isChecked();
  Record_Gather(c, ch.ExamGrid);
}

// --- the sequence -------------------------------------------------------------------------------

void frmPrice::Print_Stop() {
  printing_ = false;
  Command1->setEnabled(true);
  Command2->setEnabled(true);
}

void frmPrice::Price_PrintOldReceipt() {
  PriceInvoiceChart invoiceChart(chart_);
  PriceInvoiceDesk invoiceDesk(*this);
  frmPrintform host(&invoiceChart, &invoiceDesk);
  host.PrintSpread2();
}

void frmPrice::Price_PrintSave() {
  if (printing_ || unloaded_ || !Command1->isEnabled()) return;
  printing_ = true;
  const QString chartNo = Trim(chart_.ChartNo), ymd = Trim(chart_.VisitDate);

  // 1. The totals cut to tens of won (toward zero); the claim is what the share leaves.
  const float total = float(Fix(double(float(Sum_Tot)) / 10) * 10);
  const float share = float(Fix(double(float(Sum_Bonin)) / 10) * 10);
  Sum_Tot = total;
  Sum_Bonin = share;
  Sum_Chung = double(total - share);

  // 2. No second click while the road runs.
  Command1->setEnabled(false);
  QCoreApplication::processEvents();

  // 3. The amount received (and with setting 290 the outstanding balance).
  int32_t balance = 0;
  Received = float(Cell_Amount(*InPriceSpread, 5, 2));
  if (Setting_ChartReceivablesOn()) {
    balance = CLng(Cell_Amount(*Spms, 1, 5));
    Received = float(Cell_Amount(*Spms, 3, 5));
  }

  // 4. The referral co-payment code.
  if (!Referral_CodeSave(chartNo, ymd)) return Print_Stop();
  // The save goes ahead: the chart takes the visit for settled (not before: a refused save is none).
  if (chart_.Close_Sw) *chart_.Close_Sw = true;

  // 5. A second visit of the day collects the difference.
  // (a visit whose earlier payment the window took off already is asked nothing more)
  if (Setup_Yes(Setup_Ary(196)) && Paid == 0)  // 두번 내원시 차액금만 수납
    Received = SameDay_Difference(Received, *InPriceSpread, chart_.VisitDate, chart_.Name);

  // 6. The visit's list row and its order number of the day.
  // not written (its message shown): nothing further is saved or printed
  if (!Visit_ListWrite(chartNo)) return Print_Stop();
  QCoreApplication::processEvents();

  // 7. The outside prescription and the care days.
  if (Setting_DrugSeparationChoice() == QLatin1String("1")) {
    if (OutRx_Issues(chart_.VisitKind, chart_.SpecialCase)) {
      PsPanel panel = Panel();
      if (!Ps_Save(chartNo, ymd, Rx_LastSeq, true, &panel)) return Print_Stop();
      MaskCb[1]->setText(panel.MaskCb[1]);
      // a clinic without a claim memo file has no memo lines; a file that cannot be read stops here
      DbError e;
      const bool memos = File_Exists(Setting_ClaimDb() + QStringLiteral("_memo.mdb"));
      if (memos && !Ps_DurNoteLines(chartNo, ymd, &e)) {
        Msg_Box(QStringLiteral("청구메모를 읽지 못했습니다.\n") + e.text, vbExclamation, QStringLiteral("확인"));
        return Print_Stop();
      }
      PsPrintPanel p;
      Ps_PanelFrom(*this, &p);
      p.psnm = psnm;
      p.psid = psid;
      p.discode1 = discode1;
      p.discode2 = discode2;
      p.psgongsang = psgongsang;
      p.ins = int(Val(ins));
      Spread a4, compact, dot;
      a4.LoadFromFile(PrintSave_Ss2("SpFormA4.ss2"));
      compact.LoadFromFile(PrintSave_Ss2("SpCbPrint.ss2"));
      dot.LoadFromFile(PrintSave_Ss2("SpFormDot.ss2"));
      p.SpFormA4 = &a4;
      p.SpCbPrint = &compact;
      p.SpFormDot = &dot;
      p.ChtSp2 = const_cast<Spread*>(chart_.Dis);
      p.Ps_DrName = Ps_DrName;
      p.Ps_DrLicence = Ps_DrLicence;
      p.Pat_Insurer = chart_.Insurer;
      p.Pat_InsurerName = chart_.InsurerName;
      p.Pat_CardNo = chart_.CardNo;
      p.Pat_InsuredName = chart_.InsuredName;
      p.Pat_Relation = chart_.Relation;
      // A print that fails has told why; the prints after it still run (the patient's receipt above
      // all). The printed mark is only for a prescription that printed; an issued one is sent all the same.
      if (Ps_Print(p)) Ini_Put(QStringLiteral("psprint.ini"), ymd, chartNo, MaskCb[1]->text());
      Ps_Issued = true;
    }
    QString box = MaskCb[4]->text();
    Tuyak_Write(chartNo, ymd, &box);
    MaskCb[4]->setText(box);
  }

  PriceInvoiceChart invoiceChart(chart_);
  PriceInvoiceDesk invoiceDesk(*this);
  // One receipt number for every receipt form of this settlement: the first form that prints one
  // stores it, the others print the same.
  StoredReceipt receipt;

  // 8. The preprinted form replaces every other print.
  if (Setting_ReceiptScreen() == QLatin1String("YES-ZU")) {
    PreprintedReceipt r;
    r.ChartNo = chartNo;
    r.Name = chart_.Name;
    r.Gb2Text = Dept_Items().value(chart_.Gb2);
    r.FeeGrid = chart_.FeeGrid;
    r.Total = float(Sum_Tot);
    r.Share = float(Sum_Bonin);
    r.NonCovered = float(Sum_Bi);
    r.DcRate = chart_.DcRate;
    r.Today = Clock_Today();
    if (!Receipt_PreprintedForm(r)) return Print_Stop();
    printing_ = false;
    Unload();
    return;
  }

  // 9, 10. The chosen routing's port outputs in their order.
  RecordContent record;
  Price_RecordContent(*this, balance, record);
  for (const RouteStep& step : PrintRoute_Steps(PrintComBo->currentIndex())) {
    const QString port = PrintRoute_Port(step.port);
    // A print that fails tells why itself; the next one runs, so a record on a port that is not
    // there never keeps the patient's receipt back.
    switch (step.out) {
      case RouteOut::PosRecord: Record_PrintPos(record, port); break;
      case RouteOut::General: Record_PrintGeneral(record); break;
      case RouteOut::Plain: Record_PrintPlain(record); break;
      case RouteOut::PosReceipt:
        if (!PosCheck->isChecked()) break;
        if (chart_.OldForm != QLatin1String("YES")) {
          frmPrintform host(&invoiceChart, &invoiceDesk);
          host.Receipt_Share(&receipt);
          QString path = port;
          host.PrintSpread2_New(path);
        } else {
          TextReceipt t;
          t.VisitDate = ymd;
          t.ChartNo = chartNo;
          t.Name = chart_.Name;
          t.Total = float(Sum_Tot);
          t.Claim = float(Sum_Chung);
          t.Share = float(Sum_Bonin);
          t.NonCovered = float(Sum_Bi);
          // what was taken, as stored; money given back has its own line
          t.Received = float(std::max(0, Settled.Taken));
          t.Refund = float(std::max(0, Settled.PaidBefore - Settled.Total));
          Receipt_PrintText(port, t);
        }
        break;
    }
  }

  // 11. The general-printer documents, after the port outputs.
  QCoreApplication::processEvents();
  if (PrtCheck->isChecked()) {
    frmPrintform host(&invoiceChart, &invoiceDesk);
    host.Receipt_Share(&receipt);
    if (int(Setting_PrescriptionPaperNo()) == 2)
      host.PrintSpread2();
    else
      host.PrintSpread5();
  }
  if (PriceCheck->isChecked()) {
    frmPrintform host(&invoiceChart, &invoiceDesk);
    host.Receipt_Share(&receipt);
    host.PrintSpread2();
  }

  // 12. The department copy (a failure is told by it; the settlement is done all the same).
  Record_PrintDept(record);

  // The use period typed, for the issued prescription.
  Ps_UsePeriod = PrintSave_Number(Val(MaskCb[2]->text()));
  printing_ = false;
  Unload();
}

}  // namespace qel
