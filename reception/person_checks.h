// The patient record's rules that need no window: the order and checks of the insurance grid, the
// sort text of a chart number, the proposal of the next serial chart number and the insurance-card
// confirmation rule. The reception window runs them on its own controls.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace qel {

class Spread;

// Insurance grid columns.
inline constexpr int kInsDate = 1, kInsCode = 2, kInsName = 3, kInsCard = 4, kInsPnm = 5, kInsRelation = 6,
                     kInsKind = 7;
inline constexpr int kInsRows = 5;

// The date of an insurance row as the grid shows it ("yyyy-mm-dd") from a stored yyyymmdd; "" when
// the stored text is not eight digits.
QString InsDate_Text(const QString& yyyymmdd);
// The stored value of a shown date: its digits ("2008-03-01" -> "20080301").
QString InsDate_Value(const QString& shown);
// True when a date cell holds no date: blank, or the empty pattern "-  -".
bool InsDate_Blank(const QString& shown);
// True when the text is a calendar date written yyyymmdd (dashes ignored): eight digits of a day that
// exists. "20260230", "20261345", "2026030" and "abcd0101" are not.
bool Ymd_IsDate(const QString& ymd);

// Empties every insurance row whose column 1 is not a full date (10 characters, trimmed): columns 2
// to the last cleared, column 1 one space; then sorts rows 1 to MaxRows by column 1, a space before
// any digit, so that dated rows end at the bottom and the latest insurance is the last row.
void Insurance_Sort(Spread& ins);

// A row typed with an insurer code, insurer name or card number but without a full qualification
// date (the sort would empty it): the message naming the row and what is missing, with its row in
// *row; "" (and 0) when every such row has its date.
QString Insurance_UndatedText(const Spread& ins, int* row);

// The warnings for the current (last) insurance row, each ending in CR, the resident-number warning
// last and without one; "" when all is consistent. Runs Insurance_Sort first. gb1 is the insurance
// class (item index) and gb1Text its list text; residentNo as typed.
QString Person_ValidateText(Spread& ins, int gb1, const QString& gb1Text, const QString& residentNo);

// The chart number right-aligned in ten characters (the last ten when longer), the sort text kept
// in tt5. With setting 71 exactly "YES1", a chart number that does not begin with a digit 1 to 9
// loses its first character first.
QString Tt5_Text(const QString& chartNo, const QString& setting71);

// A chart or resident number as the family list shows it ("xxxxxx-xxxxxxx") in its stored form,
// trimmed: the dash after the sixth character removed. A number without that dash stays whole.
QString Family_Number(const QString& shown);

// The chart number proposed from a caption holding "{마지막챠트번호: n} ": n + 1 without leading
// zeros; "" when the caption holds no ":" before a "}".
QString ChartNo_Proposal(const QString& caption);

// Whether the insurance card of a returning patient is to be confirmed again, by the number of
// setting 246: 1 once a month (no visit this month on another day than today, in column 1 of the
// visit grid from row 1 to the first empty row), 2 every 30 days; any other value never.
// confirmed is the last confirmation date "yyyy-mm-dd" (anything else is no date).
bool InsCard_Due(int mode, const QString& confirmed, Spread& visits, const QDate& today);

}  // namespace qel
