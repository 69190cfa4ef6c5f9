// The demo clinic's visits of the month before today, made through the programs' own windows.
#pragma once
#include <QDate>
#include <QString>

namespace qel {

// Registers, charts, prices, saves and settles about two hundred visits of the month before today's
// month (working days, new and returning insured patients). False and *err when the windows cannot
// be opened or too few visits were settled.
bool Demo_Month(const QDate& today, QString* err);

// The demo's ward stay of the admitted patient (his ward row is there, admitted on the first of today's
// month): each day from the first up to today charted in the chart window, as an insured DRG
// inpatient day (07.보험입원, 08.DRG) with its room, meals and care, priced and saved by the chart's own
// save; the settlement of each day leaves the money to the ward. False and *err when a day was not
// saved.
bool Demo_WardStay(const QString& chartNo, const QDate& today, QString* err);

// The clinic's set prescriptions (setting 34), typed into the chart window and kept by its own save.
// True when they are there (a demo made before keeps its own); false and *err otherwise.
bool Demo_SetPrescriptions(const QDate& today, QString* err);

// The claim of the month before today's month as the claim program's printing tab makes it for its
// insured outpatients: the month's claim database of setting 33, which the claim statistics read.
// True when it is there; false and *err when the run made none.
bool Demo_MonthClaim(const QDate& today, QString* err);

// Last month's diskette and EDI claim files of the insured outpatients, written by the claim window's
// diskette and EDI tabs as the claim clerk runs them (the doctor's working days as the dialog proposes
// them, the claim number it proposes) into the claim folders of settings 41 and 42, where the
// claim-file viewer looks. True when both are there; false and *err when a run wrote none.
bool Demo_MonthClaimFiles(const QDate& today, QString* err);

// What the outside stock program (setting 35) records of the month before today's month: each kept
// drug's use, counted from the month's order pages as the drug and fee window's usage search counts
// it, as one row on the month's last day. Written once; true without a stock database.
bool Demo_MonthStock(const QDate& today, QString* err);

}  // namespace qel
