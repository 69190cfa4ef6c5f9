// The numeric conversions of the original language that the system's arithmetic relies on.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double Round_HalfEven(double v);
// Rounds to the nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double Round_HalfUp(double v);

// To a 16-bit integer, halves to even; values beyond the range are clamped and *overflow set.
int16_t CInt(double v, bool* overflow = nullptr);
// To a 32-bit integer, halves to even; clamped as CInt.
int32_t CLng(double v, bool* overflow = nullptr);
// Integer part toward zero (Fix) and toward minus infinity (Int).
double Fix(double v);
double Int(double v);
// The system's Round(v, digits): halves to even at that many decimals.
double Vb_Round(double v, int digits = 0);

// Reads the leading number of a text as the system's Val does: blanks, tabs and line feeds are
// skipped anywhere; an optional sign, digits, one decimal point and an exponent; "&H" and "&O"
// prefixes; reading stops at the first other character ("12,300" -> 12, "" -> 0).
double Val(const QString& text);
// True when the text as a whole is a number (blanks around allowed, thousands commas allowed).
bool Is_Numeric(const QString& text);
// A numeric text to a real; 0 when it is not numeric.
double To_Double(const QString& text);

}  // namespace qel
