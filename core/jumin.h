// Resident and foreigner registration numbers: checks, sex, ages at a date, and the claim weeks of a month.
//
// A number is 13 digits: yymmdd, the sex-and-century digit, five more digits and the check digit.
// Numbers issued since October 2020 carry a random last digit instead of a check digit; the checks
// below still answer as the system does, and say through checkDigitOnly when a number fails by its
// last digit alone, so that a caller can warn instead of turning a valid number away.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;

namespace qel {

// 1 valid, 9 invalid, 0 not checked (7 characters, or a back part of "000000" from the 8th on).
// A 13-character number with a character that is not a digit is invalid (9).
// *checkDigitOnly (optional) is set true when the result is 9 only because the last digit is not
// the check digit (length, month, day and seventh digit are right).
int16_t Jumin_Check(const QString& number, bool* checkDigitOnly = nullptr);

// True when the number (trimmed in place) is a valid foreigner registration number.
// *checkDigitOnly as for Jumin_Check.
bool Foreign_Check(QString& number, bool* checkDigitOnly = nullptr);

// The resident-number check of the insurer services: removes "-", formats
// the text as six characters, "-", seven characters (the caller's text takes that form) and is true
// only when that is 14 characters with "-" in place 7, "1" to "4" in place 8 and a right check digit,
// or "5" to "8" in place 8 and Foreign_Check accepts the number;
// when the layout passes the caller's text becomes the 13 digits. *checkDigitOnly as for Jumin_Check.
bool JuminNo_Verify(QString& text, bool* checkDigitOnly = nullptr);

// Sex from the seventh character: 1 male (1, 3, 5, 7, 9), 2 female (0, 2, 4, 6, 8), 0 when the
// character is absent or not a digit. The one table of the suite; every sex sign and code uses it.
int16_t Jumin_Sex(const QString& number);

// Century of the birth year from the seventh character: 18 (0, 9, absent, not a digit), 19 (1, 2, 5, 6),
// 20 (3, 4, 7, 8).
int16_t Jumin_Century(const QString& number);

// Normalises a date argument in place: 8 characters stay; an empty text becomes today; any other
// text is read as a date and written yyyymmdd (a date with dashes loses them).
void Date_Normalize(QString& date);

// Age at the date as "years.MM" (35.03), or "계산불능". gb3 = 3 gives "계산불능" and leaves outDays.
// outDays = days from the birth date to the date, -1 when no birth date can be formed.
// The date is normalised in the caller's variable. An unreadable date shows its failure in a
// message box and gives "계산불능".
QString Age_Text(QString& date, const QString& number, int16_t gb3, int32_t& outDays);
// The same text, with the whole years of the age in outYears instead of the days (the reading of
// the radiology and inpatient windows); outYears is 0 when the age cannot be computed.
QString Age_TextYears(QString& date, const QString& number, int16_t gb3, int32_t& outYears);

// True when the date (normalised in place) is the n-th birthday; 1 March when that day does not exist.
bool Is_AgeDay(QString& date, const QString& number, int16_t n);
// True when the person is at least n days old on the date, the birth day counting as day 1.
bool Age_DaysReached(const QString& date, const QString& number, int32_t n);
// True when the date is not after the birth date plus n - 1 days (a newborn test: with n = 27, at most
// 26 days after birth). False for an empty or zero number or an invalid birth date.
bool Age_WithinDays(const QString& date, const QString& number, int32_t n);

// The claim weeks of a month, Monday to Sunday, cut at the first and last day: "1주 : 01~02", ...
QStringList Claim_Weeks(int year, int month);
// Fills the combo with "0 : 월단위통합" and, unless Hosp_Kind, the claim weeks; selects the first item.
// year and month are texts (their leading numbers are read).
void Fill_WeekCombo(const QString& year, const QString& month, QComboBox* combo);
// The claim week before (month yyyymm, week) in outMonth and outWeek.
void Week_Prev(const QString& month, const QString& week, QString& outMonth, QString& outWeek);

}  // namespace qel
