// What a patient paid, as the payment ledger asks while it lists visits and builds receipts: the
// approved cash receipts of a period (payment.mdb) and how the saved receipt of each listed visit
// date was paid (the receipts database). Both read only and keep no state.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class Spread;
struct DbError;

// Payment_DbPath: desk/cashreceipt/payment_records.h.

// The sum of TradePrice of the chart number's approved cash receipts (SentenceKind "0200",
// TradeKind "900") whose ymd lies from first to last (yyyymmdd, both included); 0 when there is
// none. The system's Class_Dmx_Fun.SumPayment_L. A missing payment.mdb or a failing read returns 0
// with *err filled: the caller decides (the system lets the failure reach it).
int32_t SumPayment_L(const QString& chartNo, const QString& first, const QString& last, DbError* err = nullptr);

// Columns 24 card, 25 cash receipt, 26 cash and 27 total of every data row (from row 3, visit date
// yyyy-mm-dd in column 1) from the latest one-day receipt of the chart number on that date; a cell
// already holding a non-zero amount keeps it. A date without a receipt, or a read that fails, leaves
// 0. The system's Class_Dmx_Sub.YS_To_SuNapList. paidNowDay (yyyymmdd, "" none): a day whose payment
// changed after its receipt was stored; its card, cash and total stay the visit row's (a zero
// included), only the cash-receipt part comes from the stored receipt.
void YS_To_SuNapList(Spread& grid, const QString& chartNo, const QString& paidNowDay = QString());

}  // namespace qel
