// Month lengths and ages from the resident registration number for the statistics lists. An age is
// the text "years,months" (35,11); the century of the birth date is core's Jumin_Century in both
// age routines (seventh digit 7 or 8, foreigners born from 2000, are of the 2000s).
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace qel {

// Days of the month of a date yyyymmdd or yyyy-mm-dd; 0 when the text is no date.
int16_t Tbl_MonthDays(const QString& date);

// The age on the reference date (yyyymmdd). A reference that is not 8 characters once trimmed is
// replaced by today, which the caller's text receives. "" when the number is shorter than 7
// characters or its first six digits (or the reference) are no date.
QString Tbl_Age_YearMonth(const QString& number, QString& date);

// The age on the date; "" when the first six digits of the number are no date (or the date is invalid).
QString Age_YearsMonths(const QString& number, const QDate& date);

}  // namespace qel
