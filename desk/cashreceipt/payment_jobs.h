// The set-ups of the cash-receipt window (frmPayment) that the receipt windows share: the ledger's
// frmList, the inpatient receipt Frmys and the DRG bill FrmMoney fill the window the same way before
// they open it.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace qel {

class frmPayment;

// The approval of a stored receipt's cash: "reR" with the number the user types into the window
// (typedId; amountText offered as the amount), else "R" with the patient's own number.
struct PaymentApproval {
  bool typedId = false;
  QString amountText;
  QString chartNo;
  QString receiptNo;  // "yyyymmdd-n"
  QString ymd;        // the day the approval is for, yyyymmdd
  QDate date;         // the receipt header's key
  int32_t count = 0;
  int64_t price = 0;  // whole won
};
void Payment_ApprovalJob(frmPayment& w, const PaymentApproval& a);

// The cancellation ("C") of a stored receipt's approval: the payment row of the receipt gives the
// approval number and date; without one, the number shown on the receipt and the receipt's date.
struct PaymentCancel {
  QString chartNo;
  QString name;        // shown beside the approval number
  bool padName = true; // the name padded to ten bytes inside its brackets
  QString receiptNo;   // "yyyymmdd-n"
  QString approvalNo;  // the number shown on the receipt
  QDate date;          // the receipt header's key
  int32_t count = 0;
  int64_t price = 0;   // the cash-receipt amount, whole won
};
void Payment_CancelJob(frmPayment& w, const PaymentCancel& c);

// A hand-entered approval ("newR", approve) or cancellation ("newC") of today, not tied to a receipt.
void Payment_NewJob(frmPayment& w, bool approve);

// "20" + yymmdd as yyyy-mm-dd (a shorter text as it is).
QString Payment_ApprovalDay(const QString& yymmdd);

// True, after telling the user, when the merchant number (setting 475) is not set.
bool Payment_MerchantMissing();

}  // namespace qel
