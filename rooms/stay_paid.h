// The money of an inpatient stay as every bill of it reads and books it: the ward's payment rows of
// the stay (table misu, setting 46, one admission column of the patient) are the one store of what
// the stay has paid. A DRG bill booked as received adds its amount there, beside the visit-list row of
// its date, in one write, so the ward, the DRG bill and the day's list read one sum.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace qel {

class Database;
struct DbError;

// The ward's stay of a patient: its admission column (the ward's numbering of the patient's episodes
// in number order, the first 1), its discharge date (yyyymmdd, empty while admitted) and its room.
struct StayRef {
  int column = 0;
  QString discharge, room;
};
// The stay of the patient admitted on admission (yyyymmdd) in the inpatient file (setting 29). False
// when the ward holds no such stay or the file cannot be read (*stay then empty).
bool Stay_Find(const QString& chartNo, const QString& admission, StayRef* stay);
// True when the stay has a discharge date that is not after today.
bool Stay_Discharged(const StayRef& stay);

// The file of the stays' payments (setting 46 with ".mdb"); empty when the setting is blank.
QString Stay_PaymentsFile();
// What the stay has paid, as the ward shows it: the sum of the amounts and discounts of its payment
// rows. -1 when the payment file cannot be read.
int64_t Stay_Paid(const QString& chartNo, int column);

// A stay is group-priced (DRG) when a visit row of the patient from the admission to the bill date
// (yyyymmdd) carries 08.DRG (gb3 8) in the year visit lists (setting 28). Such a stay is billed and
// settled by the DRG bill; the ward's fee-for-service bill of it is no bill of the stay.
bool Stay_GroupPriced(const QString& chartNo, const QString& admission, const QString& billDay);
// The DRG bill's share of a stay: the patient's total (5) of the newest DRG receipt ("3^") of the
// chart number whose period begins on the admission date (yyyymmdd). 1 found (*share), 0 no DRG bill
// stored yet, -1 the receipt file cannot be read.
int Stay_DrgShare(const QString& chartNo, const QString& admission, int64_t* share);
// The stay's stored DRG receipt: the newest "3^" receipt of the chart number whose period begins on the
// admission date (yyyymmdd), read inside the caller's connection of the receipt file (schema: "main" or
// the attached name). 1 found (*date, *serial), 0 none, -1 the read failed (*e).
int Stay_DrgReceiptIn(Database& db, const QString& schema, const QString& chartNo, const QString& admission,
                      QDate* date, int32_t* serial, DbError* e);
// The same read of the receipt file (setting 249) on its own; 0 also when the file does not exist.
int Stay_DrgReceipt(const QString& chartNo, const QString& admission, QDate* date, int32_t* serial);
// What the stay has paid, a receipt's own booking (kind, receipt day yyyymmdd, serial) left out: the
// paid-before of a bill that is that receipt shown again. -1 when the payment file cannot be read.
int64_t Stay_PaidBeside(const QString& chartNo, int column, int kind, const QString& rcptDay, int32_t serial);

// The receipt kinds a stay's payment row names (tn3, with the receipt day in tt2 and serial in tn2):
// the ward's receipt window (a refund) and the DRG bill.
constexpr int kStayWardKind = 2;
constexpr int kStayDrgBillKind = 3;

// Inside a write that holds the stays' payment file (attached as schema): what the stay has paid,
// a receipt's own booking (kind, receipt day yyyymmdd, serial) left out, as the bill of that receipt
// counts it. False with *e when the read failed.
bool Stay_PaidIn(Database& db, const QString& schema, const QString& chartNo, int column, int kind,
                 const QString& rcptDay, int32_t serial, int64_t* paid, DbError* e);
// Inside that write: the receipt's booking of the stay (amount received, below 0 a refund) under the
// ward's next key of the date ymd, its earlier booking (same kind, receipt day and serial) replaced;
// 0 books nothing (the earlier one removed).
bool Stay_BookIn(Database& db, const QString& schema, const QString& chartNo, const QString& name, int column,
                 const QString& ymd, int64_t amount, int kind, const QString& rcptDay, int32_t serial, DbError* e);

// What a booking wrote: the amount booked and the stay's paid sum (the receipt's own booking left
// out) inside its write; adjusted when that sum was not the one the bill read.
struct StayBooked {
  int64_t amount = 0;
  int64_t paidNow = -1;
  bool adjusted = false;
};
// A DRG receipt booked as received on a list date.
struct StayBooking {
  QString chartNo, name;
  int column = 0;      // the ward's stay; 0 when the ward holds none (the visit row alone is written)
  QString ymd;         // the list date yyyymmdd
  int64_t amount = 0;  // received (the bill's amount received)
  QDate receiptDate;   // the receipt it pays
  int32_t receiptSerial = 0;
  // what the bill took as paid before (6) when it read the stay; -1 when it read none. A sum that
  // differs inside the write is another desk's payment meanwhile: the amount follows it
  int64_t paidRead = -1;
  // rows of another file that follow the booking (the receipt whose 6 and 7 an adjusted amount changes):
  // that file is one more of the write's files and follow runs inside it after the stay's payment, with
  // what is booked, so the booking and those rows are stored together or not at all. follow false
  // abandons the whole booking (with *e filled its text is shown).
  QString followPath;
  std::function<bool(Database& db, const QString& schema, const StayBooked& booked, DbError* e)> follow;
};
enum class BookResult {
  Booked,           // the visit row and the stay's payment are written
  Settled,          // the visit row of the date holds a payment of another settlement: nothing written
  BookedElsewhere,  // the receipt is booked on another list date already: nothing written
  Failed,           // a store failed (its message was shown)
};
// Writes the visit-list row (Rec_List, filled by the caller, key ymd + chart number) and the receipt's
// payment of the stay in one transaction over both files. The receipt's own earlier booking on that
// date is replaced (a bill saved again books once); a visit row holding any other received amount is
// never replaced. *msg (Korean, naming the row or the date) for Settled and BookedElsewhere, and for an
// adjusted booking (Booked, out->adjusted: both paid sums and the amount booked named). The amount is
// what is still due inside the write: the bill's amount less what another desk booked on the stay
// since the bill read it (below 0 a refund); the receipt follows that figure in the same write
// (b.follow), before it is printed or paid.
BookResult Stay_BookReceipt(const StayBooking& b, QString* msg, StayBooked* out = nullptr);

}  // namespace qel
