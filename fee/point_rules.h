// The rules of the line classes and the visit-level fees of the point-based calculation: the
// consultation, room and ward lines, drugs, injections and fluids (with the counts the visit fees
// rest on), acts with their add-ons, general items and payment kind 2; then the outpatient fees
// (prescription, dispensing, technique and drug-management fees, medication days) and the
// intravenous injection technique fee of every visit. Each works on the run's values
// (fee/point_calc.h) and the calling window. The inpatient visit fees are fee/inpatient_fees.cpp's.
#pragma once
#include <cstdint>

namespace qel {

class FeeWindow;
struct PointRun;

// The rule of the current line's class (Emit, pass flag, LineAmt, the category count); a rule that
// writes its own lines (consultation codes, room days, batch drips) writes them here.
void Point_ClassRule(FeeWindow& win, PointRun& run);
// The outside-prescription act line of a drug line (항 "03", 목 "03").
void Point_RxActLine(FeeWindow& win, PointRun& run);
// The visit-level fees after the lines: outpatient classes, inpatient classes.
void Point_OutpatientFees(FeeWindow& win, PointRun& run);
void Point_InpatientFees(FeeWindow& win, PointRun& run);
// The intravenous injection technique fee, for every class and after the sterilization pass.
void Point_IvTechFee(FeeWindow& win, PointRun& run);

// Adds a quantity to HangCnt[index], rounded half to even at the addition; an index outside 0 to 60
// adds nothing.
void Hang_AddCount(int index, float quantity);

}  // namespace qel
