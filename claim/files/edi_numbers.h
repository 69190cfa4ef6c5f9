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

// Stores that the number (four digits) is used in the month (a claim file is written under it); storing
// it again rewrites its row.
// False (err filled, nothing stored) when the store cannot be created or written: the caller lists it.
bool WriteEdino(const QString& yymm, const QString& number, DbError* err = nullptr);

// The numbers among first .. first + count - 1 already stored for the month. Empty also on failure
// (err filled).
QStringList EdiNo_Stored(const QString& yymm, const QString& first, int count = 1, DbError* err = nullptr);

// Gives back numbers reserved for a run that wrote no claim file under them: their rows are deleted
// while they still stand reserved (a number stored since by WriteEdino, or reused by another run that
// was asked, stays). False (err filled) when the store cannot be opened or written.
bool EdiNo_Release(const QString& yymm, const QStringList& numbers, DbError* err = nullptr);

// Numbers WriteEdino stored for claim files that were taken away again (a run whose month changed under
// it) stand reserved once more, for the run's caller to give back with EdiNo_Release. False (err filled)
// when the store cannot be opened or written.
bool EdiNo_Unwrite(const QString& yymm, const QStringList& numbers, DbError* err = nullptr);

// The claim number of an EDI run (Err_Proc names the steps): proposes LastEdiNo of the month in the
// input box "EDI 청구번호입력" and takes an answer of the digits 0-9 only, 1 to 9999, as four digits;
// anything else (letters, 0, a longer number) is refused with a message and asked again. A number
// typed over the proposal gives the proposal back, and reusing one that is already stored is asked
// first. count: how many file groups (consecutive numbers) the run will write. reserved gets the
// numbers this call stored for the run: the caller gives back (EdiNo_Release) those under which no
// file was written. "" when no run is to start (cancelled, an empty answer, a reuse declined: nothing
// stays reserved; or a failure of the store: then failed is set and err filled, and the caller shows
// its error message).
QString EdiNo_Ask(const QString& yymm, int count = 1, bool* failed = nullptr, DbError* err = nullptr,
                  QStringList* reserved = nullptr);

// The claim number in a claim file's name after its prefix ("080500012.B02" and "08050012.S10" give
// "0012"); "" for another name.
QString EdiNo_OfFileName(const QString& nameAfterPrefix);

}  // namespace qel
