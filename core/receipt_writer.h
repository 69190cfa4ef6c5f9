// The receipt writer: one issued receipt, as its receipt grid shows it, stored in the receipt
// database (setting 249) as its header row in Incmnh and one Incmnb row per filled item.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

class Database;
struct DbError;
class Spread;

// One item row of a receipt: item number, text and amount.
struct ReceiptItem {
  int16_t bno = 0;
  QString btext;
  double bval = 0;
};

// Where a stored row code (bno) of a current-form receipt stands in the receipt grid; the payment
// ledger, the inpatient receipt window and the DRG bill share this one table. text: the code keeps
// btext (else bval). 111 to 132 keep the amount of column 5 and the label of column 3 (labelCol).
struct ReceiptCell {
  int row = 0, col = 0;
  bool text = false;
  int labelCol = 0;
};
// False for a code with no cell (529 to 533 and any unknown code).
bool Receipt_BnoCell(int bno, ReceiptCell* cell);

// The items of the receipt grid in writing order (111 to 135, 211 to 233, 311 to 314, 331 to 333,
// 341 to 343, 401 to 403, 520 to 535) with the emptying rules applied; an item with amount 0 and
// an empty text is one to delete.
std::vector<ReceiptItem> Incm_Items(Spread& grid);

// The message of a receipt refused because (date, serial) holds a receipt of another kind (its HNo
// storedHno): the number and the kind that holds it.
QString Incm_OtherKindText(const QDate& date, int32_t serial, const QString& storedHno);

// Stores the receipt of kind 1 (outpatient, payment ledger) or 2 (inpatient receipt window) under
// (date, serial). A header of the other kind under that key leaves everything as it was: false after
// the message naming the number (Incm_OtherKindText).
// The header and all its items are written in one transaction: a failure rolls back the whole
// receipt, shows its error text and gives false; a database that cannot be opened likewise.
bool Incm_Write(Spread& grid, const QDate& date, int32_t serial, int16_t kind);
// The same write, made only while check (run first, inside the write's transaction) returns true: a
// window writing again a receipt it read sees there that the receipt still holds what it showed.
// check false rolls back and returns false with nothing written or shown (the caller tells).
using Incm_Check = std::function<bool(Database& db)>;
bool Incm_Write(Spread& grid, const QDate& date, int32_t serial, int16_t kind, const Incm_Check& check);

// Stores a new receipt of kind under the serial it shows (`shown`) or, when a receipt of the date
// (of any kind) has that serial already, the day's highest + 1: the number is taken and the header
// and all items written in one transaction, so a receipt is whole or absent and no two desks share a
// number. renumber(serial) is called inside the transaction before the writing when the serial
// differs from `shown`, for the caller to put the new number into the grid. Returns the serial; 0
// after its message (also above 999) with nothing stored.
// stored (when given) is asked first, inside the same transaction: true when the grid's receipt is one
// already stored (it then sets *date and *serial to that receipt's and may refill the grid from it); that
// receipt is written again under its number and no new one is made.
using Incm_StoredFinder = std::function<bool(Database& db, QDate* date, int32_t* serial)>;
// A row of another file that belongs to the receipt (the stay's payment a refund books): that file
// (path) is attached to the receipt's connection as schema "beside" and run is called inside the
// receipt's transaction once the receipt is written under (date, serial), so both are stored or
// neither. run false abandons the whole receipt: with *e failed its text is shown, otherwise the
// caller tells why.
struct Incm_Beside {
  QString path;
  std::function<bool(Database& db, const QString& schema, const QDate& date, int32_t serial, DbError* e)> run;
};
int32_t Incm_WriteNew(Spread& grid, const QDate& date, int32_t shown, int16_t kind,
                      const std::function<void(int32_t)>& renumber, const Incm_StoredFinder& stored = {},
                      const Incm_Beside& beside = {});

}  // namespace qel
