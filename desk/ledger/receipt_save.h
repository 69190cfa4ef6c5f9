// Saving the ledger's full receipt with its cash-receipt approval, and the receipt grid's cash-receipt
// commands (frmList members in receipt_save.cpp); the helpers they share.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

class QFrame;

namespace qel {

// The receipt key of a receipt number "yyyymmdd-nnn" (the count after the first "-", blanks
// allowed): false when the number has no "-" or no valid date.
bool Receipt_Key(const QString& receiptNo, QDate* date, int32_t* count);

// The cash-receipt help panel's texts.
void PaymentHelp_Build(QFrame* panel);
// Shows the hidden help panel on top, hides the shown one.
void PaymentHelp_Toggle(QFrame* panel);

}  // namespace qel
