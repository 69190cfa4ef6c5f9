// The facts of a claim statement that do not come from its fee lines: the claim header of a visit's
// first order page copied into the fee grid's header rows and the visit globals, the two mutual-aid
// fields of a patient, and whether a visit counts as one that issues an outside prescription.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class FeeWindow;
struct DbError;
struct SlipRecord;

// --- the visit whose statement is being priced (set by Ask_HeadLoad) -----------------------------

// Resident registration number of the visit's patient.
inline QString Visit_Jumin;
// Visit kinds of the first order page: insurance class, consultation kind, special case, department;
// Visit_Gb5 is fee/calc_state's. Visit_Gb6 (registration kind) is 0 for visits before 2008-04-01.
inline int16_t Visit_Gb1 = 0, Visit_Gb2 = 0, Visit_Gb3 = 0, Visit_Gb4 = 0, Visit_Gb6 = 0;

// The patient's mutual-aid fields (person.tt2, tt3), printed on mutual-aid claims.
inline QString Person_Tt2, Person_Tt3;

// The medical-aid kind digit of the statement header (row 105) for insurance class gb1 and special
// case gb3: "1" medical aid type 1 ("4" special case 3, "5" special case 4), "2" type 2, "6" classes
// 5, 10, 11, and class 4 outside a first-level institution, "8" class 4 at one (setting 13 reads 4
// or 0), "0" any other class.
QString Stmt_AidKind(int16_t gb1, int16_t gb3);

// Copies the claim header of a visit's first order page (page "01", as the caller has read it)
// into rows 100 to 111 and 115 of the window's fee grid, column 2, and into Visit_Code, Visit_Jumin,
// Visit_AgeText, Visit_Gb1 to Visit_Gb5 and Visit_Gb6 (left as it was in the earlier claim program).
// With nameRequest above 1 and row 102 blank, the insurer's name is looked up for row 102: in the
// claim folder's copy (setting 43 + "\johap.mdb") on the claim form, else in Db_Johap.
void Ask_HeadLoad(FeeWindow& win, int16_t nameRequest, const SlipRecord& page);

// Reads tt2 and tt3 of the patient from the claim folder's copy of the patient database (setting 43 +
// "\person.mdb") into Person_Tt2 and Person_Tt3; a blank column, or no patient, leaves the global as
// it was. False with err filled when the database cannot be read.
bool Person_Tt_Read(const QString& chartNo, DbError* err = nullptr);

// The outside-prescription rule: true when a visit of this insurance and visit kind (gb1, the
// chart's kind list index) with this special case (gb3) issues an outside prescription. The one
// rule for the settlement, its save and print commands and the claim side.
bool OutRx_Issues(int gb1, int gb3);

// True when the visit (its first order page in the month's chart database, setting 30 + yymm) counts
// as one that issues an outside prescription in a separation area (setting 351 begins with "1").
// False for an empty date or a missing page; false with err filled when the database cannot be read.
bool Slip_IsOutRx(const QString& chartNo, const QString& visitDate, DbError* err = nullptr);

}  // namespace qel
