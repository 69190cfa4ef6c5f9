// Small shared rules about codes: the insurance group of a visit, the payment kind of a fee item,
// the normalised disease code, code lists turned into names, and one field of a claim-file record.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class Spread;
struct DbError;

// Group code "01", "02" or "03" of a visit from its classes (the earlier claim program ignores gb6).
QString Visit_SwCode(int16_t gb1, int16_t gb3, int16_t gb6 = 0);
// Payment kind 0, 1, 2, 3, 4, 7, 8 or 9 of a fee item from its classes and its two prices.
int16_t Medi_PayKind(int16_t br1, int16_t br4, int32_t price1, int32_t price2);
// 3 for 11, 21, 31; 4 for 19, 29, 39; 9 for any other code.
int16_t Sw_Group(int16_t code);

// The names of the codes of a space-separated list (at most 20; further codes are kept as they are),
// looked up in column 1 of the grid (column 3 is the name) down to the first blank row; a code not
// found is kept. The grid's cursor (Row, Col) is left where the last scan ended. "" for a blank list.
QString Codes_ToNames(Spread& grid, const QString& codes);

// The disease code without "*", "+", "-", "/", mapped through the disease database when settings
// 132 and 286 ask for it; trimmed and upper-cased. "" for a blank code or a missing database.
// A database that cannot be opened or read fills err (optional) and gives "".
QString Dis_CodeNorm(const QString& code, DbError* err = nullptr);

// One field of a claim-file record: type "9" digits (length "n.m": n integer places, m decimals, no
// point), "X" text cut to n bytes, "Y" value followed by n zeros, "Z" n spaces; "" for any other type.
// A "9" value that is no number (EdiField_IsNumber) is the caller's to refuse before it comes here.
QString EdiField_Format(const QString& type, const QString& length, const QString& value);
// Whether a value may fill a "9" field: digits, a leading minus and one decimal point at most; with
// claimMark, one "A" among the digits (the sub-kind mark of the industrial-accident claim number).
// Blanks stay allowed as they are: the layouts write blank parts in number fields (the empty half of
// an industrial-accident period entry).
bool EdiField_IsNumber(const QString& value, bool claimMark = false);

// The exception code of a psychiatric fixed-sum visit day: from the special case gb3 of the visit's
// first page ("11" for 9, "13" for 10, ... "29" for 18); from the class br2 of a drug ("41" for 16,
// "43" for 17, "45" for 18 to 23, "51" .. "57" for 24 to 27). Empty for any other value.
QString Gb3_DayCode(int gb3);
QString Br2_DayCode(int br2);

}  // namespace qel
