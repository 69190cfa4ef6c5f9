// The older inpatient receipt form ("입원(퇴원,중간)진료비계산서") of the receipt window's second tab:
// the grid Spys and its hidden print copy spys2, the load of a stored older receipt and the
// rounding of the amount received by the inpatient rule of setting 406.
#pragma once
#include <QDate>
#include <cstdint>

namespace qel {

class Spread;
struct DbError;

// The older form's fixed texts (38 rows, 5 columns).
void Ys_OldDesign(Spread& g);
// The print copy: the form twice side by side, columns 2 to 5 "(공급받는자용)", 8 to 11 "(공급자용)".
void Ys_OldPrintDesign(Spread& g);
// The older form's part of Clearys: every value cell emptied.
void Ys_OldClear(Spread& g);
// The older receipt of date and serial into the grid (the caller resets it first); codes outside
// 1 to 41 are passed over. False when nothing came back (or the file could not be read: *err).
bool Ys_LoadOld(Spread& g, const QDate& date, int32_t serial, DbError* err = nullptr);

// The amount rounded by the inpatient rule of setting 406 (first two characters): 1 to 9 and 11 to
// 13 as the setting's choices name them, any other rule to the nearest 10 (halves to even).
int32_t Fun_Julsa(int32_t amount);
// (35, 3) = Fun_Julsa of the amount to receive (33, 5).
void Julsays(Spread& g);

}  // namespace qel
