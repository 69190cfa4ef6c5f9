// Stored order lines of a claim visit put back into the chart's order grid, and the recorded
// night-surcharge times of a visit shown in its order rows.
#pragma once
#include <QString>

namespace qel {

class Spread;
struct SlipRecord;

// Line l (1..30) of the order page into row `row` of the order grid: the fee columns from the fee
// master `mediDb` (the rate slot in force on visitDate, yyyymmdd), then columns 1 to 6 from the page.
// A code the master does not know gets columns 1 to 6 only. False when the master could not be read.
bool AskLine_Fill(Spread& order, int row, const SlipRecord& page, int l, const QString& visitDate,
                  const QString& mediDb);

// The night-surcharge times recorded for the visit (setting 33 + "_tj.mdb", table ask_tj) into
// column 28 of its coded order rows, matched by ordinal and code. Nothing without the database.
void SimyaTime_Load(Spread& order, const QString& chartNo, const QString& dateBox);

}  // namespace qel
