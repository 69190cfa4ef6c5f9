// The inpatient episode a statement or bill belongs to (a row of ipinf in Db_IpInf) and the days of
// an episode on which the patient's inpatient order pages hold a drug line dispensed by the clinic.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

struct DbError;

// --- the episode found by Findipinf (IpInf_Inil and IpInf_Outil are fee/calc_state's) -----------

inline QString IpInf_Officenm, IpInf_Balil, IpInf_Startil;
inline int16_t IpInf_Chirokulga = 0, IpInf_Jinkulga = 0, IpInf_Tn2 = 0;

// On while the claim program runs a psychiatric fixed-amount or day-ward claim: Findipinf then
// leaves the statement period (Stmt_StartDate, Stmt_EndDate) as the caller set it. Never set in the
// chart.
inline bool Ip_KeepPeriod = false;

// Finds the patient's admission (bun not 0) whose admission date is not after the visit date and
// whose statement period holds it, the earliest admission first (then the lower admission number),
// and loads it into Rec_IpInf and the episode globals; unless Ip_KeepPeriod, the statement period
// becomes the row's chostartil and choendil. Every episode global is emptied first, and a visit
// that no row covers leaves them empty with Rec_IpInf blank (the statement period as it was).
// visitDate is yyyymmdd or yyyy-mm-dd. Err_Proc becomes "Findipinf". True when a row was found;
// false otherwise, with err filled when the database could not be read.
bool Findipinf(const QString& chartNo, const QString& visitDate, DbError* err = nullptr);

// The days from fromDate to toDate (yyyymmdd or yyyy-mm-dd) on which an inpatient order page of the
// patient Visit_Code (monthly chart databases, setting 30 + yymm; a missing month is passed over)
// holds a qualifying line: line class 12, 13, 16 to 21, 23 to 39 or 65, not taken out of charging
// (sw 0), days above 0, found in the fee master with classes in force on the page's date br4 3 and
// br2 not 1, and not a drug that goes on the outside prescription of an inpatient
// outside-prescription page (special case 19, 26 or 27). A date counts once. 0 with err filled when
// a database cannot be read.
int16_t IpSlip_Load(const QString& fromDate, const QString& toDate, DbError* err = nullptr);

}  // namespace qel
