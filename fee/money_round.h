// The rounding routines and date-text conversions that every amount of a visit, a claim statement,
// a receipt and an inpatient bill passes through. Pure functions; none keeps state.
//
// Each rounding looks at exactly one digit, the first one dropped, and rounds half up on it; the
// digits below it are ignored (2.3449 to two decimals gives 2.34, 14.9 to tens gives 10). Values
// below zero are rounded on their magnitude and keep their sign.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

// Whole won: the decimals cut, plus 1 when the first decimal is 5 or more.
Currency Round_Won(Currency amount);
// Round_Won of a single value taken as a four-decimal amount.
Currency Round_Int(float value);
// Tens of won: the value as a four-decimal amount, decimals cut, then half up on the units digit.
Currency Round_Won10(float value);
// Two decimals: half up on the third decimal of the value taken as a four-decimal amount.
double Round_Dec2(float value);
// n = 0 gives 0; n > 0 a multiple of 10^n (half up on the digit of 10^(n-1)); n < 0 keeps |n|-1
// decimals (half up on decimal |n|). Exact on the four-decimal amount when the value has no more
// digits than that; in double precision otherwise.
double Round_Digits(double value, int16_t n);
// The same rule in single-precision arithmetic.
float Round_DigitsSng(float value, int16_t n);

// yyyymmdd of a date; "" for an invalid date.
QString Date_ToYmd(const QDate& date);
// The date of a yyyymmdd text; an invalid date when the text is none.
QDate Ymd_ToDate(const QString& ymd);

}  // namespace qel
