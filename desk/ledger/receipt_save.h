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

class Spread;

// Stores the ledger's full receipt g (kind 1) under the number in (9, 7). stored: g was read from the
// receipt database and is written again under its own number. Otherwise it is a new receipt: the
// day's next free serial is taken inside the write that stores it (the number shown while no receipt
// of the date holds it), (9, 7) shows the number stored and a moved number is told. False after its
// message when nothing was stored; *date and *count give the key stored.
bool Ledger_ReceiptStore(Spread& g, bool stored, QDate* date, int32_t* count);

// The cash-receipt help panel's texts.
void PaymentHelp_Build(QFrame* panel);
// Shows the hidden help panel on top, hides the shown one.
void PaymentHelp_Toggle(QFrame* panel);

}  // namespace qel
