// Surcharges of order lines under the earlier rules: room fees by the day of the stay, the age, night
// and holiday surcharges of anaesthesia, procedures and casts, and imaging priced per film. Each works
// on the line being priced (fee/earlier_calc.h): it sets the line price, the claim code and the count.
#pragma once

namespace qel {

class FeeWindow;
struct EarlierRun;

// Room lines (categories 5 to 8): one line a day of the stay, the later days marked and raised.
void Earlier_RoomDays(FeeWindow& win, EarlierRun& run);
// Anaesthesia (category 23), procedures (26, 27) and casts (29) with an act price.
void Earlier_Anaesthesia(EarlierRun& run);
void Earlier_Procedure(EarlierRun& run);
void Earlier_Cast(EarlierRun& run);
// Films of categories 32 to 34 and the imaging rule of category 37, with an act price.
void Earlier_Films(EarlierRun& run);
void Earlier_ImagingRule(EarlierRun& run);

}  // namespace qel
