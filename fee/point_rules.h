// The hooks of the point-based calculation that the rules of the line classes and the visit-level
// fees fill in. Until a class has its own rule, its lines take the common rule here: the quantity ×
// days counted and the standard price, written by the common tail. The visit-level hooks do nothing
// yet. Each hook works on the run's values (fee/point_calc.h) and the calling window.
#pragma once
#include <cstdint>

namespace qel {

class FeeWindow;
struct PointRun;

// The rule of the current line's class (Emit, pass flag, LineAmt, the category count).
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
