// The DRG bill window's receipts in the shared receipt database: the bill grid as a receipt of kind
// "3^" and the older form as a receipt without kind, each header with its items in one transaction;
// the visit-list row of a save; the list of saved receipts and their reading back.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace qel {

class Spread;
struct StayBooked;

// Stores the bill grid's receipt under (date, *serial) in one transaction: when resave (the bill shown
// is the receipt stored under that number), its header (kind "3^", same chart number) is updated; any
// other header of the key moves the bill to the day's highest serial + 1 (*moved, *serial the new
// serial), so a receipt another desk saved meanwhile is never overwritten. Items 111 to 135,
// 211 to 233, 311 to 314, 331 to 333, 341 to 343, 401 to 403 and 520 to 528 of the grid are written,
// empty ones and 529 to 535 deleted. False with *err (Korean) when nothing was written, also for a
// serial above 999.
// A stay has one DRG bill: a bill that is not the receipt shown again is written over the stay's stored
// "3^" receipt (same chart number, period from the same admission day; Stay_DrgReceiptIn), found inside
// the write, rather than made a second time (*moved, *ofStay, *date and *serial that receipt's).
bool DrgReceipt_Write(Spread& g, QDate* date, int32_t* serial, bool resave, bool* moved, QString* err,
                      bool* ofStay = nullptr);

// Stores the older form (SpM(0), SpM(1)) under (date, *serial) in one transaction: header from
// SpM(0) column 2, the old items removed, items 51 to 67 above 0. The number is taken inside the
// write, as the bill grid's: when resave (the form shown is the older-form receipt read from or saved
// under that number), a header of the key of the same patient, without kind and with no item but the
// older form's, is written again; any other header of the key (another patient's, another kind's,
// the settlement's) moves the receipt to the day's highest serial + 1 (*moved, *serial the new one).
// SpM(0) row 1 takes the number stored when it was blank or the number shown. False with *err
// (Korean) when nothing was written, also above 999.
bool DrgReceipt_WriteOlder(Spread& m0, const Spread& m1, const QDate& date, int32_t* serial, bool resave, bool* moved,
                           QString* err);

// The visit-list row of a save, as the bill gives it.
struct DrgListRow {
  QString chartNo, id, name;
  int64_t tprice = 0, totprice = 0, bprice = 0, cprice = 0, biprice = 0, sprice = 0, shprice = 0;
  bool withParts = false;  // the bill grid: cash and card parts too
  int64_t shpriceCh = 0, shpriceCd = 0;
  // the stay and the receipt the row books as received (sprice): the ward's payment of the stay
  int stayColumn = 0;
  QDate receiptDate;
  int32_t receiptSerial = 0;
  int64_t paidRead = -1;  // the stay's paid sum the bill read (6); -1 none
  // the bill grid whose receipt (receiptDate, receiptSerial) the booking pays: when the booking follows
  // another desk's payment, its 6, cash part and 7 are changed and its items written again inside the
  // booking's write (unchanged when the write does not commit)
  Spread* receipt = nullptr;
};
// Adds or updates the row of the date (yyyymmdd) and chart number in the year's visit list (setting
// 28) and books its amount received as the receipt's payment of the stay, in one write
// (Stay_BookReceipt). 0 when written; 1 refused with *msg (a visit row holding another payment, or the
// receipt booked on another date); 2 when a store failed (told).
// *booked (when given): what was booked, adjusted when the stay's payments changed since the bill read them;
// the receipt of row.receipt is then stored with the booked figures in the same write.
int DrgList_Write(const QString& ymd, const DrgListRow& row, QString* msg, StayBooked* booked = nullptr);

// The saved receipts of this window (kinds "3^" and none) into the list's five columns: of the chart
// number (personal; newest number first) or of the dates from..to (newest first). False when the
// receipt database cannot be read (the list is then unchanged).
bool DrgReceipt_ListFill(Spread& list, bool personal, const QString& chartNo, const QDate& from, const QDate& to);

// The department as shown again: "진단방사선과" becomes "영상의학과", and in the current build
// "소아과" "소아청소년과".
QString DrgReceipt_Department(const QString& stored);

// Reads a "3^" receipt into the reset bill grid; false when there is none.
bool DrgReceipt_ReadNew(Spread& g, const QDate& date, int32_t serial);
// Reads an older-form receipt (with at least one item) into the reset older grids; false when none.
bool DrgReceipt_ReadOlder(Spread& m0, Spread& m1, const QDate& date, int32_t serial);

}  // namespace qel
