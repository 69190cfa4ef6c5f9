// What a returning patient and the family still owe and the latest exams, shown without being asked
// in the reception window's caption and title panels; the visit days in the month calendar; and the
// visits-and-payments grid: its support column, a discount on a past visit and the day's refund.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class PersonForm;
class Spread;

// Columns of the visits-and-payments grid PersonSpread(4) read here.
inline constexpr int kPayDate = 1, kPayCheck = 2, kPaySPrice = 3, kPayDc = 4, kPayMPrice = 5, kPayHPrice = 6,
                     kPayIPrice = 7, kPayGb1 = 8, kPayTotPrice = 10;

// Finds the row of the registration date in PersonSpread(4), or gives the first empty row that
// date; it becomes the active cell and Today_Row. The unpaid amounts of the rows up to it, less the
// later payments, above 0 show "[현재미수금 '<n>']" in SSPanel20 and become Misu_Total (0 otherwise).
void Misu_Show(PersonForm& form);
// What a visit-list row still holds to collect besides its receivable (MPrice), as an SQL expression
// over its columns: for a row priced again after its payment (unsettled, sw1 1, something received) its
// amounts less its own part of the payment, its discount and MPrice, never below 0; 0 for any other
// row. The banners add it to the receivable of the rows.
QString Misu_LeftSql();
// The same sums over every row of the grid; above 0 the same banner, otherwise Misu_Total 0 and a
// receivable banner in SSPanel20 is removed.
void Misu_Refresh(PersonForm& form);
// The family's receivables over the yearly visit lists (from the year of setting 19): SSPanel23
// names the members who owe and the family's total. A database step that keeps failing (more often
// than setting 553 allows) ends it with a warning naming the database.
void FamilyMisu_Show(PersonForm& form);
// The latest eye exam into the window caption and the latest basic exam into SSPanel20.
void LatestExam_Show(PersonForm& form);
// Colours each visit day of the grid in the calendar with the style set "B" + insurance class.
void VisitDays_Mark(PersonForm& form);
// Adds the support-amount column "희귀질환 지원금" at the end of the grid.
void RareAid_ColumnAdd(Spread& grid);
// Whether a visit gets the rare-disease rate: by special case (gb3) 5, 20, 21 yes, 25, 26 no,
// otherwise from 2008-04-01 for registration kind (gb6) 2.
bool RareAid_Applies(const QString& ymd, int16_t gb3, int16_t gb6);

// Enter in the discount column of a row of PersonSpread(4) (chart number and name on screen): asks,
// and applies the new discount to the visit's stored amounts in one transaction, then reloads the
// grid and the banners. A discount below 0 or above the visit's amount before discount is refused
// with a message and nothing is written.
void VisitDc_Apply(PersonForm& form, int32_t row);

// A change of the refund box PersonMask(5): its text into column 6 of Today_Row.
void Refund_ToTodayRow(PersonForm& form);

}  // namespace qel
