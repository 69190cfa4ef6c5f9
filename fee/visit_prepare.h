// Loading a visit for pricing: the lines as entered (visit record entry 1) become the lines ready for
// pricing (entry 2, set prescriptions expanded with the fee-master data of the visit date) and the
// work copy the calculation runs on (entry 3, equal lines merged), with the visit-level flags.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

struct MediRecord;
struct SlipRecord;

// Fills entry 2 from entry 1: lines copied whole, each set-prescription reference ("**" + key, only
// while SetPre_Flag is set) expanded into the set's lines found in the fee master. A set or a set
// line's code that is not found adds nothing. Rec_Medi and Rec_Slip41 are left as they were.
// Returns the number of lines that found no slot of the 90 (nothing is shown here).
int16_t Slip_LoadLines(const QString& date);

// Fills entries 2 and 3 and Calc_Surgery, Calc_Physio and Rx_DoctorNo. True when every line found
// its slot; otherwise one message is shown, Visit_LinesLeft holds the count of the lines left out
// and the point-based calculation of the visit refuses to run: the visit must be split, never
// priced short.
bool Visit_Prepare(const QString& date);

// Fills famprice1..5 of a line of entry 1, 2 or 3 from the fee master's family rows ("!!" + the
// first four characters of the claim code + the price digit), for drug lines of class 32 and
// payment kind 1 from 2008-01-01. A fee database that cannot be read leaves the prices as they are.
void Medi_PriceCols(int entry, int line, const QString& date);

// Classifies a drug line of a stored visit for the pre-claim review by the row's classes in force
// on the page's date YMD (compared as texts), the page's gb(1) and gb(3) and setting 351: 0 not a
// counted drug line, 1 an outside-prescription drug of a separation area, 2 second class 15 (or 26
// outside the inpatient kinds), 3 any other drug line. A row with no slot in force gives 0.
int16_t Medi_BrClass(const SlipRecord& page, const MediRecord& row);

}  // namespace qel
