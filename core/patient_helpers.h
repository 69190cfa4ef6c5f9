// Operations on the patient, itemised-amount, other-lab and inpatient databases that several windows
// share, and the once-only schema changes each workstation makes the first time it runs.
//
// They show no message unless named below; a failure is returned to the caller (err, optional).
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

class Spread;
struct DbError;
struct JointStep;

// The insurance of a patient at a date, filled by Person_InsRead.
inline QString Ins_Id, Ins_Jh, Ins_Jhid, Ins_Pnm;

// The template of the monthly itemised-amount databases.
inline const QString Clspr_Template = QStringLiteral("c:\\qel\\clspr.mdb");

// Stores the itemised amounts of a visit from the fee grid (rows 2 to 52 and 201 to 260, columns 3
// to 5) into the month's database (setting 272 + yyyymm + ".mdb", made from the template when
// missing): a row with three blank cells deletes its stored row. The visit's rows in one transaction
// (a kill leaves the old rows or the new), a failed row undone alone while the others go on. False
// when a row failed or the database could not be opened (err holds the last failure); true also when
// there was nothing to do.
bool Clspr_Write(const Spread& sumPriceSpread, const QString& chartNo, const QString& date, DbError* err = nullptr);
// The same rows as a step of another write (the visit's own), so that a kill leaves the visit and its
// amounts together: the grid is read now, the rows are written by the step, and any row that fails
// fails that whole write. The month's database is made from the template first when missing. True
// with no step (step->path empty) when there is nothing to do (no chart number or date, neither
// template nor database); false when the database could not be made (step->path names it, err holds
// the failure).
bool Clspr_Step(const Spread& sumPriceSpread, const QString& chartNo, const QString& date, JointStep* step,
                DbError* err = nullptr);
// The existing files that hold a visit's itemised amounts: the plain (setting 272 + ".mdb") and the
// month's database of date; none when setting 272 is empty.
QStringList Clspr_Files(const QString& date);
// Removes the visit's itemised amounts from both files in one transaction (a kill or a failure leaves
// both as they were). False with err filled when the write failed; true when there was nothing to do.
bool Clspr_Delete(const QString& chartNo, const QString& date, DbError* err = nullptr);

// The discount rate of a memo that begins with "%10%" (0.1); 0 when the memo has no rate, also
// when its "%" is not closed, and when the patient is not found or the file cannot be read.
float Person_DcRate(const QString& chartNo, DbError* err = nullptr);
// The same rate of a memo text ("%30%..." gives 0.3; 0 without a closed rate).
float Memo_DcRate(const QString& memoText);
// Fills Ins_Id and the slot globals for the patient at a date (yyyymmdd); empties them first.
// A lock is tried again at once, at most 20 times; then the read gives up without a message.
void Person_InsRead(const QString& chartNo, const QString& date);
// Writes value into the patient's field when "stored op value" does not say otherwise: with ">",
// ">=", "<", "<=" only when the new value compares so against the stored one; any other operator
// always writes. Values that cannot be compared write; a stored null never does. No report.
void Person_FieldTest(const QString& chartNo, const QString& field, const QVariant& value, const QString& op);
// Sets the patient's gb1, gb3 (unless negative) and, in the side table, gb6 (unless negative).
void Person_SetGb(const QString& chartNo, int16_t gb1, int16_t gb3, int16_t gb6);
// The same classes as steps of another write (the visit's, the discharge's), appended to *steps: one
// on the patient file, one on its side file when gb6 is not negative and the side file exists. None
// when the patient file is missing.
void Person_SetGbSteps(const QString& chartNo, int16_t gb1, int16_t gb3, int16_t gb6, std::vector<JointStep>* steps);

// Proposes the first free room of the ward of Rec_IpInf.IpBil from "room_inf.dat" in the data folder.
// roomCell is the inpatient form's step that makes the room cell of the admission the grid's current
// cell (IPINF_ROW, then "입원실구분2"); the room is written there when that cell is blank. A ward
// without rooms in the file, or with every room taken, gives "해당입원실에 환자가 등록되어 있습니다.".
void Ward_FreeRoom(Spread& ipInfSpread, const std::function<void()>& roomCell);

// True when the form carries the fee grid SumPriceSpread (a child of that name).
bool Form_SumPriceCheck(const QObject* form);

// Once-only changes of this workstation, remembered in "alter.ini". The flag is written only when
// the change succeeded, so a change that failed is tried again at the next start. False on a
// failure (err filled; nothing is shown for it).
bool Person_PidIndex(DbError* err = nullptr);
bool Person_Tt5Index(DbError* err = nullptr);
bool List_AddCredit(DbError* err = nullptr);

}  // namespace qel
