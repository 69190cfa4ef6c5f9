// Saving the ledger's full receipt with its cash-receipt approval, and the receipt grid's cash-receipt
// commands (frmList members in receipt_save.cpp); the helpers they share.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "desk/ledger/full_receipt.h"
#include "desk/ledger/visit_ledger.h"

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
// seen (when it has a date): a stored receipt is written again only while it holds what seen names;
// visits (when given): a new receipt is stored only while the visit rows it was filled from hold
// what they showed, checked while the visit lists are locked for the write. Otherwise the clerk is
// told what changed, nothing is stored and *changed is set (the caller reads the view again).
bool Ledger_ReceiptStore(Spread& g, bool stored, QDate* date, int32_t* count, const ReceiptSeen* seen = nullptr,
                         const std::vector<LedgerVisitSeen>* visits = nullptr, bool* changed = nullptr);

// The cash-receipt help panel's texts.
void PaymentHelp_Build(QFrame* panel);
// Shows the hidden help panel on top, hides the shown one.
void PaymentHelp_Toggle(QFrame* panel);

}  // namespace qel
