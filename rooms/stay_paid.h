// The money of an inpatient stay as every bill of it reads and books it: the ward's payment rows of
// the stay (table misu, setting 46, one admission column of the patient) are the one store of what
// the stay has paid. A DRG bill booked as received adds its amount there, beside the visit-list row of
// its date, in one write, so the ward, the DRG bill and the day's list read one sum.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace qel {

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

// A DRG receipt booked as received on a list date.
struct StayBooking {
  QString chartNo, name;
  int column = 0;      // the ward's stay; 0 when the ward holds none (the visit row alone is written)
  QString ymd;         // the list date yyyymmdd
  int64_t amount = 0;  // received (the bill's amount received)
  QDate receiptDate;   // the receipt it pays
  int32_t receiptSerial = 0;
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
// never replaced. *msg (Korean, naming the row or the date) for Settled and BookedElsewhere.
BookResult Stay_BookReceipt(const StayBooking& b, QString* msg);

}  // namespace qel
