// The fees of one day of an inpatient stay as a whole, after its lines (Point_InpatientFees of
// fee/point_rules.h): the outside-prescription fee, daily dispensing and the dispensing of discharge
// medication, the stay days in the day table, injection and drip technique fees with their daily
// limits and the drug-management fee of the stay. With batch inpatient charting (setting 300 "YES")
// one chart covers several days of the stay. This header holds the two readers they use.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class Spread;

// True when setting 473 ("낮병동 합산청구") is "YES" and a fee line of the grid (rows 2 down to the
// first row without a 항) has price flag "1" and a claim code beginning with "AF" (a day-ward room
// line): the day-ward rules then apply on every day.
bool SumPrice_HasAF(const Spread* grid);

// The medication days of the patient's prescription of a date from the medication-days database
// (setting 30 less its last two characters + "Tuyak.mdb", table tuyak, tn1), when the days fix of
// hira.ini (Hira_DaysFix) is on; 0 when it is off, the file is missing, no row matches or the row
// cannot be read.
int32_t Tuyak_Days(const QString& chartNo, const QString& ymd);

}  // namespace qel
