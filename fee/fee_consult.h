// The consultation fee lines (진찰료) of one visit day: first or return visit with its night or
// holiday surcharge, the young child's add-on, the department group, and both consultations of a
// day with two departments, written into the calling window's fee grid and counted.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class FeeWindow;

// Writes the consultation lines of one visit day (date yyyy-mm-dd; factor: won per point) for
// consultation kind gb2 and raises the consultation counters of fee-grid rows 2 and 3 and the
// category arrays. Lines reach the grid only in Calc_Mode 3; the counters are raised in every mode,
// also when the claim program's selection leaves the line out. Special case gb3 7, and the
// additional claim's "진찰료 제외", write and count nothing; kinds 0 and above 22 do nothing. The
// age is Calc_Age(gb3): Visit_AgeText is only read. room is not used.
void Fee_Consult(FeeWindow& win, const QString& date, float factor, int16_t gb1, int16_t gb2, int16_t gb3,
                 int16_t dept, int16_t room);

}  // namespace qel
