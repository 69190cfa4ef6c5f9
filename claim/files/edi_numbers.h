// EDI claim numbers: four digits counting the EDI claims of a claim month, kept in edino.mdb (table
// list of the visit-list template: key yymm + number, code the number, YMD yymm) beside the yearly
// visit lists. Several workstations share the store; a proposal is reserved when it is made.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

struct DbError;

// How a proposal came out.
enum class EdiNoStatus { Ok, UsedUp, Failed };

// Path of edino.mdb: setting 28, trimmed, less its last four characters, then "edino.mdb".
QString EdiNo_Path();

// The number to propose for the next EDI claim of the month (yymm): one more than the highest stored
// for the month, "0001" when none. The proposal and the count - 1 numbers after it are taken in one
// write transaction and stored at once, so a second workstation asking meanwhile gets the numbers
// after them. "" with UsedUp when they would pass "9999"; "" with Failed (err filled) when the store
// cannot be created, opened, read or written. A missing store is made from the visit-list template.
QString LastEdiNo(const QString& yymm, EdiNoStatus* status = nullptr, int count = 1, DbError* err = nullptr);

// Stores that the number (four digits) is used in the month; storing it again rewrites its row.
// False (err filled, nothing stored) when the store cannot be created or written: the caller lists it.
bool WriteEdino(const QString& yymm, const QString& number, DbError* err = nullptr);

// The numbers among first .. first + count - 1 already stored for the month. Empty also on failure
// (err filled).
QStringList EdiNo_Stored(const QString& yymm, const QString& first, int count = 1, DbError* err = nullptr);

// The claim number of an EDI run (Err_Proc names the steps): proposes LastEdiNo of the month in the
// input box "EDI 청구번호입력", takes an answer of 1 to 9999 as four digits (a larger one is refused
// with a message and asked again), and asks before it reuses a number
// that is already stored. count: how many file groups (consecutive numbers) the run will write.
// "" when no run is to start (cancelled, an answer below 1, a reuse declined, or a failure of the
// store: then failed is set and err filled, and the caller shows its error message).
QString EdiNo_Ask(const QString& yymm, int count = 1, bool* failed = nullptr, DbError* err = nullptr);

}  // namespace qel
