// What the cash-receipt window (frmPayment) holds for one request, as the request sequences of the
// relay channel and the client component read and set it: the payment, the approval to cancel, the
// results, the status panel and the window's own steps, which the window installs.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/ui/vb_color.h"

namespace qel {

struct ReceiptMark;

struct CashReceiptJob {
  // The payment (the window's public properties).
  QString ChartNo;    // for a hand-entered approval ("newR") the identification number
  QString Id;         // identification number, 13 characters
  int32_t Price = 0;  // whole won
  QString HNo;        // receipt number (may be blank)
  QString YMD;        // visit date yyyymmdd (may be blank)
  QString RC_Gubun;   // "R", "reR", "C", "newR", "newC"
  QDate DateBox;      // the window's date box ("newC")
  // The approval to cancel.
  QString FApprovalNo, FApprovalDate, FKey, FTradeNo;

  bool Batch = false;            // run from the batch list: failures go to *ErrMsg
  QString* ErrMsg = nullptr;     // frmPaymentList.ErrMsg
  bool Drg = false;              // the DRG programs' rules (keys with "^", no log, HNo in the write check)

  // Results.
  bool rrlt = false, crlt = false;
  bool Closed = false;

  // Request guard and the relay-in-progress flag.
  bool Busy = false;
  bool RelayInProgress = false;

  // The status panel SSPanel1.
  QString Panel;
  VbColor PanelColor = vbBlack;

  // The window's steps (each may be unset).
  std::function<void()> ApprovalDone;          // host grid cells and the receipt-header mark
  std::function<void(bool)> Incmn_Write;       // frmPayment.Incmn_Write
  // The receipt an approval is to mark (filled, true), written with the approval's row in one write.
  std::function<bool(ReceiptMark*)> ReceiptToMark;
  // The receipt a cancellation is to unmark (filled, true), cleared with the deletion in one write.
  std::function<bool(ReceiptMark*)> ReceiptToUnmark;
  std::function<void(int box)> ShowEntry;      // 0 approval entry, number; 1 approval entry, amount; 2 cancel entry, number
  std::function<void()> Close;                 // unloads the window
  std::function<void()> PanelShown;            // the panel changed: let it paint

  void Status(const QString& text, VbColor color) {
    Panel = text;
    PanelColor = color;
    if (PanelShown) PanelShown();
  }
  void Unload() {
    Closed = true;
    if (Close) Close();
  }
};

// Frees the job when a request ends, whatever way it ends.
struct JobBusyGuard {
  CashReceiptJob& job;
  ~JobBusyGuard() { job.Busy = false; }
};

}  // namespace qel
