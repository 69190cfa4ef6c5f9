// The reception's own reads and writes of the patient and insurer databases beyond the record
// store's find and save: the last serial chart number, the patient with a resident number, the
// insert of a new patient that never overwrites another desk's, and the insurer code of a new card.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

struct DbError;

// The patient database as the reception opens it: trimmed setting 26 + ".mdb".
QString Person_DbPath();

// The largest sort text tt5 of table person, trimmed; "" when the table holds none or cannot be read.
QString LastChartNo_Read();

// The first patient with the resident number (index "id"), read only. False when there is none or
// the database cannot be read.
bool Person_FindById(const QString& residentNo, QString* code, QString* name);

// Adds Rec_Person as a new row of table person, only while no row holds its chart number: the test
// and the insert are one transaction, and the unique chart-number index refuses a duplicate.
enum class InsertResult { Inserted, Taken, Failed, SideFailed };
InsertResult Person_InsertNew(DbError* err = nullptr);

// Saves a new patient from Rec_Person: its row of person (as Person_InsertNew), then its side table,
// in one transaction over both files, so a patient is never left without its side row, even when
// the program dies between them. When another desk has saved the chart number in the meantime and
// serial is true, the next free number is taken (Rec_Person.code and tt5 follow it, with setting71
// for the sort text); without serial nothing is written (Taken). takenFrom: the number that was
// found taken ("" when the first number was free). A failure of either row writes neither: Failed,
// or SideFailed when the side table refused its row (the store's result in sideResult; its message
// has been shown).
InsertResult Person_SaveNew(bool serial, const QString& setting71, QString* takenFrom, int16_t* sideResult = nullptr,
                            DbError* err = nullptr);

// Saves Rec_Person into its row of person and its side row (tables 17 and 18, index 1, the patient
// database) in one transaction over both files. 0, or 9 after the store's message.
int16_t Person_SaveWithSide(const QString& chartNo);

// Adds the insurer code to table johap (setting 21) when it is not there: kind below 1 is stored as
// 0. Nothing for an empty code. False when the save failed ("데이타베이스 확인" has been shown).
bool Johap_Store(const QString& code, const QString& name, int16_t kind);

}  // namespace qel
