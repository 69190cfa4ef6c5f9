// Two rules the print-and-save sequence applies before it prints: collecting only the difference
// on a second visit of the same day, and the drug-review memo lines on the prescription's remarks.
#pragma once
#include <QString>

namespace qel {

class Spread;

// With setting 196 "YES" the caller asks this: when the amount grid's history rows (7 on, newest
// first) hold the visit date with an earlier payment other than 0, asks whether to collect only the
// difference. Returns amount − earlier payment on Yes, else the amount.
float SameDay_Difference(float amount, const Spread& amounts, const QString& visitDate, const QString& patientName);

// Appends the visit's drug-review memo lines (ask_memo of the claim memo database, setting 33 +
// "_memo") to Ps_NoteLines. False with err filled when the database cannot be read (nothing
// appended).
struct DbError;
bool Ps_DurNoteLines(const QString& chartNo, const QString& visitDate, DbError* err = nullptr);

}  // namespace qel
