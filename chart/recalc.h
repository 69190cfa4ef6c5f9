// The recalculation of stored visits before a pre-claim review: each listed visit reopened in the
// chart window, priced again and its order pages rewritten (run mode 1), the dated diagnosis list
// of a visit without one filled from the visit before it, and the review-error list of a period.
#pragma once
#include <QString>

namespace qel {

class frmchart;

// Recalculates the visits of Simsa_Visits (the review dialog's list) with the dialog's options;
// leaves Calc_Mode 0 and Simsa_DisGen false.
void Simsa_Recalc(frmchart& w);
// Reopens, prices and rewrites one visit; false when it was passed over (no chart number, date or
// name after opening; with needPages also when no order page was stored).
bool Recalc_Visit(frmchart& w, const QString& chartNo, const QString& date, bool findAdmission, bool needPages);
// Writes the visit's dated diagnosis list from the newest earlier dated list of the month, or the
// standing list, when the visit keeps its diagnoses by day and has none. True when a row was
// written; a failure is returned in err (the caller reports it).
bool DisDay_FillMissing(const QString& chartNo, const QString& date, QString* err = nullptr);

}  // namespace qel
