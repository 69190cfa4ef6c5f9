// The passes that rework the medical-aid statements of a loaded claim list through the scratch grid
// tmpSp before it is sorted: consultation kinds 17/18 apart in the psychiatric fixed-amount list,
// day-ward stays kept or dropped, stays cut at psychiatric leave days. Rows not concerned keep their
// place; the list is rebuilt in order.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class Spread;

// Claim kind 9: each outpatient medical-aid row (categories 32, 33) becomes a row of its visits of
// other consultation kinds and a row of its visits of kinds 17 and 18 (either may be missing); a row
// none of whose days is found disappears. A month whose chart database cannot be opened keeps its
// rows as they are.
void AskList_VisitDates17(Spread& list, Spread& tmp, int16_t kind);

// Inpatient-side medical-aid rows (categories 30, 31) whose stay holds a day-ward line (item class
// 5, fee code with ycode5 beginning "AF"): kind 10 keeps only them, every other kind only the rest.
void AskList_VisitDates(Spread& list, Spread& tmp, int16_t kind);

// Inpatient-side medical-aid rows of more than one visit are cut at their psychiatric leave days
// (special case 22) into stay ("0") and leave ("1") segments in column 45.
void AskList_VisitDates22(Spread& list, Spread& tmp);

// The stay and leave segments of a period from start to end (yyyymmdd) with its sorted leave days:
// "start/end-0" for a stay, "start/end-1" for a leave.
QStringList Leave_Segments(const QString& start, const QString& end, const QStringList& leaveDays);

}  // namespace qel
