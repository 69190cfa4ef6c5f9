// The cash receipts' table "payment" of payment.mdb: one row per approved cash receipt, keyed by the
// date it belongs to and a daily number; a cancellation deletes the row. The lookups of the cash-receipt
// windows, the payment ledger and the receipt window, the patient-number lookup they share, the
// response-code texts and the dated cash-receipt log.
//
// The identification number in TrackData is sealed at rest (libsodium, key file Payment_KeyFile beside
// the database, owner read and write only) as "$QP$" + letters; rows that hold it in the clear stay
// readable. The log keeps it masked.
#pragma once
#include <QString>
#include <cstdint>


namespace qel {

class Database;
struct DbError;
struct PaymentRecord;

// payment.mdb in the folder of the receipts database (Payment_Folder, desk/cashreceipt/payment_store.h;
// a system path); a store left at the old path is brought there at the first call of a run.
QString Payment_DbPath();
// "card.mdb" beside it.
QString Payment_CardDbPath();
QString Payment_KeyFile();

// TrackData as stored and back ("" when it does not open).
QString Payment_Seal(const QString& trackData);
QString Payment_Open(const QString& stored);

// The text of a two-character response code ("시스템 장애" for an unknown one).
QString Payment_ResultText(const QString& code);

// The next key of a date: the date, sep and a four-digit number one above the highest Seq of that
// date ("0001" for none). Read outside any write: the serial a relay request names.
QString Payment_NextKey(const QString& ymd, QChar sep = QLatin1Char('~'));

// The fields every cash-receipt request fills alike: the sentence kind ("0200" approval, "0420"
// cancellation), trade "900", one trade, track type "K" with the identification number and
// "=0000", quota "01", the amount without service charge or tax.
void Payment_FillRequest(PaymentRecord& r, const QString& sentenceKind, const QString& id, int32_t price);

// What Payment_Write did.
enum class PaymentWrite : uint8_t {
  Stored,   // the row is in the table
  Second,   // stored, and the chart number already had an approval that day: the cashier was told
  Full,     // the date has 9999 rows: nothing written, the cashier was told
  Failed,   // the write failed (rolled back): "현금영수증 승인내역 작성에 실패했습니다." and the approval
};
// Stores Rec_Payment as a new row under a key taken inside the write transaction (date, sep and the
// next number; Key and Seq of Rec_Payment are set to it). TradeNO is stored as the request sent it
// (blank stays blank): when another desk stored the number first, the row's key moves on but its
// trade number stays the one the service approved. sameReceipt: the existing-approval check also compares HNo (the DRG programs). The
// approval the service made is always stored.
//
// mark, when given, names the receipt the approval marks: its header row (HDate, HCount) in the
// receipts file at path takes the approval's mark (hgb "10", paykey the chart number) in the same
// write as the row, so a kill leaves both or neither. When that joint write fails (the receipts file
// held or damaged), the row is stored alone as without a mark, so the approval is never lost; the
// caller's own mark afterwards then tells what it cannot write.
struct ReceiptMark {
  QString path;   // the receipts file (a system path with ".mdb")
  QString hdate;  // yyyymmdd
  int hcount = 0;
  QString chartNo;  // the approval's patient: a receipt of another patient under the number is left alone
};
PaymentWrite Payment_Write(QChar sep = QLatin1Char('~'), bool sameReceipt = false, DbError* err = nullptr,
                           const ReceiptMark* mark = nullptr);

// Deletes the row of the chart number with Rec_Payment's Approvalno and ApprovalDate (compared
// trimmed), in one transaction. True when done (also when no row matched: *deleted false then).
// unmark, when given, names the receipt the approval marked: its mark (hgb, paykey) is cleared in the
// same write as the deletion, so a kill leaves both or neither. When that joint write fails the row
// is deleted alone; the caller's own unmarking afterwards tells what it cannot write.
bool Payment_DeleteApproval(const QString& chartNo, bool* deleted = nullptr, DbError* err = nullptr,
                            const ReceiptMark* unmark = nullptr);

// Moves the approval of Rec_Payment (the chart number's row with its Approvalno and ApprovalDate, as
// Payment_DeleteApproval finds it) from receipt number `from` to `to`: the receipt it pays was stored
// under another number than the one it was approved for. False (err filled when a step failed) when
// no such row holds `from` or the write failed; nothing changes then.
bool Payment_MoveReceiptNo(const QString& chartNo, const QString& from, const QString& to, DbError* err = nullptr);

// The patient's approval of a date and receipt number (either may be blank: newest date first).
// A blank *hno receives the row's receipt number. False when no row (outputs empty) or the table
// could not be read.
struct PaymentFound {
  QString approvalNo, approvalDate;
  int32_t amount = 0;
};
// cashOnly: cash-receipt rows only ("0200", "900"), never a card payment.
bool Payment_Find(const QString& chartNo, const QString& ymd, QString* hno, PaymentFound* out, bool cashOnly = false);
// The same on a payment.mdb the caller holds open (a list looking up many patients).
bool Payment_Find(Database& db, const QString& chartNo, const QString& ymd, QString* hno, PaymentFound* out,
                  bool cashOnly = false);

// The day's cash receipt ("0200", "900") of the chart number: approval number, amount, identification
// number (the first 13 characters of TrackData, opened).
struct PaymentDayCash {
  QString approvalNo, id;
  int32_t amount = 0;
};
bool Payment_DayCash(const QString& chartNo, const QString& ymd, PaymentDayCash* out);

// The trade number an approval was sent with ("" when no such row).
QString Payment_TradeNo(const QString& chartNo, const QString& approvalNo, const QString& approvalDate);

// The identification number of an approval ("" when none).
QString Payment_TrackId(const QString& chartNo, const QString& approvalNo, const QString& approvalDate);

// The patient's resident number for a chart number (index "code") or the chart number for a
// resident number (index "id"); "" when not found.
QString Person_CodeId(const QString& index, const QString& key);

// "C:\qel\현금영수증\yyyy\mm\dd.log" of a date yyyymmdd.
QString Payment_LogPath(const QString& ymd);
// One line of the log (code page 949, CR LF): time padded to 12, chart number to 14, ",", the
// identification number masked (first seven characters and "******") padded to 14, kind to 6,
// approval number to 12, result text. False when the file could not be written.
bool Payment_Log(const QString& ymd, const QString& time, const QString& chartNo, const QString& id,
                 const QString& kind, const QString& approvalNo, const QString& result);
// The masked identification number of the log.
QString Payment_LogMask(const QString& id);

}  // namespace qel
