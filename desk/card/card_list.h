// The card window's writes into the visit's row of the visit list: the card and cash split of a
// payment, its reversal after a cancellation, and the patient's outstanding balance in hundreds of
// won (column tn5). Every row is found by bound chart number and visit date.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

struct DbError;

// What a visit-row step did.
enum class ListStep : uint8_t {
  Skipped,  // nothing to do (blank key, or not an outpatient payment)
  Written,  // the row was updated (or there was no row: nothing to change)
  Failed,   // a database step failed: *err tells
};

// The balance of one chart number over the yearly visit lists (from the year of setting 19 when it
// is ten characters long, to this year), in hundreds of won, 0 when nothing is owed. A year whose
// file is missing counts nothing; a file that cannot be read fails (*ok false, *err tells).
int32_t List_MisuTn5(const QString& chartNo, bool* ok = nullptr, DbError* err = nullptr);

// The split of a payment into the visit's row (chartNo, ymd yyyymmdd) when ipWe is "1": SHPrice_CD
// jr, SHPrice_CH visit - jr, IPrice msCard + msCash, IPrice_CD msCard, IPrice_CH msCash; then tn5
// the new balance, also given in *tn5.
ListStep List_CardWrite(const QString& chartNo, const QString& ymd, const QString& ipWe, Currency visit, Currency jr,
                        Currency msCard, Currency msCash, int32_t* tn5, DbError* err = nullptr);

// The approval of Rec_CardApproval (as CardSungIn_Write stores it) and, for an outpatient payment
// (ipWe "1") whose year's visit list exists, the split of List_CardWrite with the balance tn5, in one
// transaction over CardSungIn.mdb and that visit list: a program that dies midway leaves both or
// neither. Written: stored (*rowWritten tells whether the visit row was part of it; *tn5 its
// balance); Skipped: the approval has no chart number or visit date, nothing written; Failed:
// nothing written, the message naming the file has been shown.
ListStep List_CardApprovalWrite(const QString& chartNo, const QString& ymd, const QString& ipWe, Currency visit,
                                Currency jr, Currency msCard, Currency msCash, int32_t* tn5, bool* rowWritten);
// The cancellation of an approval (chart number, visit date, approval number) marked in CardSungIn
// and the visit row of that date back to cash as List_CardReverse does, in one transaction over
// both files (the visit row only when the year's list exists). *marked: the approval's row was
// there; *found, *share, *cashPaid, *tn5 as List_CardReverse gives them. Skipped for a blank key;
// Failed: nothing written, told.
ListStep List_CardCancelWrite(const QString& chartNo, const QString& ymd, const QString& approvalNo, bool* marked,
                              bool* found, Currency* share, Currency* cashPaid, int32_t* tn5);

// The row of a cancelled approval's visit date back to cash: SHPrice_CD 0, SHPrice_CH its SHPrice,
// IPrice its IPrice_CH, IPrice_CD 0; tn5 the new balance. *found tells whether the row was there;
// *share and *cashPaid give its SHPrice and IPrice_CH (0 when not found).
ListStep List_CardReverse(const QString& chartNo, const QString& ymd, bool* found, Currency* share, Currency* cashPaid,
                          int32_t* tn5, DbError* err = nullptr);

// Whether a receipt of the visit (chartNo, ymd yyyymmdd) is stored in the receipts database: one
// issued that day for the patient, or one whose period holds the day. False when there is none or
// no receipts file; a file that cannot be read fails (false, *err tells).
bool Card_ReceiptIssued(const QString& chartNo, const QString& ymd, DbError* err = nullptr);
// The number (HNo without its kind mark) of the latest outpatient receipt of the chart number issued
// for that one visit day: the settlement's (stored on the day, no period) or a ledger receipt of
// kind 1 whose period is that day alone. "" when there is none or the read fails.
QString Card_ReceiptOfDay(const QString& chartNo, const QString& ymd);

}  // namespace qel
