// The two steps that fill an invoice-and-receipt sheet before it is shown or printed: the saved
// itemised amounts (clspr) of one patient over a date range into the item rows, then the totals and
// the payment block, for the payment ledger and for the inpatient receipt window. The system keeps
// them as members of the print host frmPrintform; none of them prints.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class Spread;

// Adds the itemised amounts of chart number from..to (yyyymmdd) into the sheet's item rows (column 5
// covered, 6 non-covered) and the shares (34, 5), (35, 5); never clears the sheet. The base file
// (setting 272 + ".mdb") is read first, then the month files of the range; the visit lists (setting
// 28 + year) give each date's class. Failing steps are passed over; (21, 6) never ends negative.
void PrintSpread22(Spread& sheet, const QString& chartNo, const QString& from, const QString& to);

// The totals of the payment ledger's receipt sheet: row 33, the shares from the simplified receipt
// (its (8, 5), (10, 5), (14, 5)), the calculation block in column 8; adjust 1 puts a difference
// between the simplified receipt's total and the computed one into (32, 6).
void PrintSpread22_soge_list(Spread& sheet, int16_t adjust, Spread& simplified);

// The totals of the inpatient receipt window with the desk rounding of setting 406.
void PrintSpread22_soge(Spread& sheet);

// The desk rounding of an inpatient amount by the code of setting 406 (its leading two digits).
int64_t Inpatient_Round(int64_t e, int code);

}  // namespace qel
