// The differential consultation fee of a claim month: consultations per doctor-day, the payment
// ratio that follows from them and the reduction of the month's statements, read from the claim
// program's work databases and written into the caller's differential-fee grid SpCha.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class FeeWindow;

// Rows of column 2 of the differential-fee grid.
namespace ChaRow {
inline constexpr int DoctorDays = 1, MonthDays = 2, Days = 3, Consults = 4, PerDay = 5, Ratio = 6, DoctorsPerDay = 7,
                     Reduction = 8;
inline constexpr int Col = 2;
}  // namespace ChaRow

// The payment ratio for d consultations per doctor-day, rounded to 7 decimals: 1 up to 75, then
// 0.9, 0.75 and 0.5 of each consultation above 75, 100 and 150 (below 0 takes the last band).
double Chadung_Ratio(int32_t d);

// The claim-work database of a claim type (0 general, 1 supplementary, 2 additional, 3 omitted) for
// the claim month yyyymm, under the claim folder of setting 43.
QString Chadung_DbPath(const QString& claimMonth, int16_t claimType);

// Works out the month's (from 2005-11: the claim week's) figures into SpCha(gridIndex) column 2
// (gridIndex -1 counts as 0), row 7 the doctor-days over the days with outpatient visits (two
// decimals). week is the caller's current claim week ("0" the whole month). Does
// nothing for hospital-type institutions, without a start date in setting 381 or before it; months
// before 2005-11 go to Rip_Chadung2. A missing claim database clears rows 3 to 8 and ends quietly;
// a failing read shows the data procedures' message and keeps the rows already written.
void Rip_Chadung(const QString& claimMonth, FeeWindow& form, int gridIndex, int16_t claimType,
                 const QString& week = QStringLiteral("0"));
// The rule for claim months before 2005-11 (per working day, doctors per day from setting 382).
void Rip_Chadung2(const QString& claimMonth, FeeWindow& form, int gridIndex, int16_t claimType);

}  // namespace qel
