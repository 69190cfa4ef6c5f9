// The frequency check of order items: lines of the visit record (ChartTemp entry 1) whose fee item
// was charged too often before the visit (least days between charges, most in 7 days, most in 31
// days) are marked as setting 151 says. Used by the visit save and the recalculation of visits.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// Marks the offending lines of entry 1 for the chart number and visit date (yyyymmdd). The earlier
// charges come from the slip pages of the visit's month and the two months before it (not before
// the data start of setting 19); a month without its chart database holds none. A ten-character
// code cannot take the "+" mark within its width: such a line is taken out of charging (sw 1)
// instead, and its code is returned so the caller can tell the doctor.
QStringList Order_RepeatCheck(const QString& chartNo, const QString& visitDate);

}  // namespace qel
