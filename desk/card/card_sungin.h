// The card approval table CardSungIn of "CardSungIn.mdb" in the data folder: one row per approval made
// at the card network, a cancellation marks its row; approvals are numbered by year; the patient's
// approvals and the approvals of a period are listed into grids.
//
// Card numbers are stored sealed (libsodium secret box under the key file Card_KeyFile of the data
// folder, so that every desk of the clinic can cancel) in a form that holds no digit; the swipe data
// are never stored. Lists show card numbers masked (first six and last four digits).
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class Database;
class Spread;
struct DbError;

// The card data's key: 32 random bytes, readable by the install's user only, made at the first seal.
QString Card_KeyFile();
// "CardSungIn.mdb" of the data folder (system path).
QString CardSungIn_Path();

// The stored form of a card number ("" for an empty one or when no key can be had) and back ("" and
// *ok false when it does not open; a number stored in the clear by an older program comes back as
// it stands).
QString Card_Seal(const QString& cardNumber);
QString Card_Open(const QString& stored, bool* ok = nullptr);

// True when an uncancelled approval of the chart number for the visit date exists; false when either
// is blank, or when the table cannot be read (then *err tells).
bool CardSungIn_Exists(const QString& chartNo, const QString& ymd, DbError* err = nullptr);
// The next yearly serial of the year (yyyy) as six digits: the highest No_L among the rows of
// visit dates in that year, plus 1 ("000001" for none). Read outside any write, so only a look: an
// approval takes its serial inside a write (CardSungIn_Reserve, CardSungIn_Write).
QString CardSungIn_NextSerial(const QString& year);

// What CardSungIn_Write did.
enum class CardWrite : uint8_t {
  Stored,       // the approval is in the table
  Flagged,      // stored, with the missing fields named in Cancel_Memo_T; the cashier was told
  NotWritten,   // chart number or visit date blank: nothing to store it under; the cashier was told
  Failed,       // the write failed (rolled back); the cashier was told the approval's data
};
// Stores Rec_CardApproval: the row of its chart number, visit date and approval number is edited when
// there is one, else a row is added under the current year's next serial, taken inside the write
// transaction (a serial already taken moves to the next one). Rec_CardApproval's No_L and
// Serial6_Number_T then hold the stored serial. An approval without approval number or date is
// stored all the same, flagged. The card number is sealed; the swipe data are not stored.
CardWrite CardSungIn_Write(DbError* err = nullptr);

// Takes the year's next serial for the approval about to be asked (Rec_CardApproval's chart number
// and visit date), inside a write: a row marked "승인요청중" in Cancel_Memo_T holds it, so the sign
// pad and the stored approval carry one number (No_L, Serial6_Number_T set). False when the table
// cannot be written (*err tells) or a key is blank. A row left so by a program that died before the
// answer blocks nothing and shows in the lists without approval number.
bool CardSungIn_Reserve(DbError* err = nullptr);
// The network did not approve: the reservation's row goes.
void CardSungIn_Unreserve();
// The approval's row on a connection in a write transaction (schema "main" or an attached file's
// quoted name), as CardSungIn_Write stores it; false with *err filled when a statement failed.
// Rec_CardApproval's No_L and Serial6_Number_T then hold the stored serial.
bool CardSungIn_WriteStep(Database& db, const QString& schema, DbError* err);
// The fields the network left blank in Rec_CardApproval ("승인번호", "승인일자", ...).
QStringList CardSungIn_Missing();
// After the approval was stored: the missing fields told (Flagged) or nothing to tell (Stored).
CardWrite CardSungIn_Told(const QStringList& missing);
// The approval's number, date, amount and masked card, for the cashier to note.
QString CardSungIn_Facts();

// Marks the approval cancelled today; nothing when an argument is blank. False when no row was
// changed or the write failed.
bool CardSungIn_MarkCancel(const QString& chartNo, const QString& ymd, const QString& approvalNo,
                           DbError* err = nullptr);

// The card number of a stored approval, opened for a cancellation or a slip ("" when the row is
// missing or the number does not open; *ok false then).
QString CardSungIn_CardNumber(const QString& chartNo, const QString& ymd, const QString& approvalNo,
                              bool* ok = nullptr);

// The kind filter "승인구분" of the period list: all, not cancelled, cancelled.
QStringList CardSer_Items();

// Fills the patient's approval list (Sp_CardSunginListPer) for CardIn_ChartNo, newest visit first,
// 14 columns; cancelled rows red. False when the table could not be read (the grid is then empty).
bool CardSungIn_ListPatient(Spread& grid);
// Fills the period list (Sp_CardSunginList): visit dates from .. to (yyyymmdd, both included), kind
// 0 all, 1 not cancelled, 2 cancelled; 15 columns with the patient's name from the patient database.
bool CardSungIn_ListAll(Spread& grid, const QString& from, const QString& to, int kind);

}  // namespace qel
