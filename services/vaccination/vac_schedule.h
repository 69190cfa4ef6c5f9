// The patient's vaccination schedule in the vaccination window's grids, without the window: the due
// dates of the following doses, the patient's load from vac_list and the registry rows, the schedule
// grid's change handler (saved at once into vac_list), the lists' sorts and the order hand-over.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/ui/vb_color.h"

namespace qel {

class Spread;

// Columns of the schedule grid VacSpread(0) beyond those of the set-up (vac_setup.h).
inline constexpr int VacCol_FirstDate = 4, VacCol_LastDate = 32, VacCol_LastState = 33, VacCol_ListKey = 34;
// Hidden: the stored state numbers a state cell could not show (shown "3.기타" or empty), kept so that
// a save of the row stores them again unless the dose's state was changed: 15 numbers joined by ",".
inline constexpr int VacCol_Kept = 35;
inline constexpr int VacDose_Count = 15;
constexpr int VacCol_Date(int dose) { return 2 * dose + 2; }
constexpr int VacCol_State(int dose) { return 2 * dose + 3; }
// The dose of a date or state column (the column halved, less one).
constexpr int Vac_DoseOfCol(int col) { return col / 2 - 1; }

// Backgrounds of a dose's cells: entered and not registered, registered, and the plain ones.
inline constexpr VbColor VacColor_Entered = Rgb(192, 255, 255);
inline constexpr VbColor VacColor_Registered = Rgb(255, 255, 192);
inline constexpr VbColor VacColor_OddDose = Rgb(255, 238, 238);
VbColor Vac_PlainColor(int dose);
// The message refusing a dose marked given on a day after today (Clock_Today): the dose and the day named.
QString Vac_FutureDoseText(int dose, const QString& ymd);

// A date as the grids show it: 8 digits yyyymmdd as yyyy-mm-dd, blank as "", anything else trimmed.
QString Vac_ShowDate(const QString& text);
// A dose date typed or shown (yyyy-mm-dd or yyyymmdd) as yyyymmdd; "" when blank; false when it is
// no real day.
bool Vac_DateToYmd(const QString& text, QString* ymd);

// True when the intervals are days: the first two characters of setting 195 read as 1.
bool Vac_IntervalDays();
// The due date after prev (yyyy-mm-dd, exactly 10 characters and a real day) by interval days, or
// months of 30.5 days rounded halves to even; a Sunday moves to Monday. "" when prev is no such date
// or the interval is 0.
QString Vac_DueDate(const QString& prev, int interval, bool days);
// Recomputes the planned dates of the row's doses from the date column col on (NextVaccine).
void NextVaccine(Spread& schedule, int32_t col, int32_t row);

// The vaccination window's four grids.
struct VacGrids {
  Spread* schedule = nullptr;  // VacSpread(0)
  Spread* byCode = nullptr;    // VacSpread(1) "접종코드"
  Spread* byDate = nullptr;    // VacSpread(2) "접종일자"
  Spread* setup = nullptr;     // VacSpread(3)
};

// Load_VacPatient: empties the two lists and, for a chart number, shows the patient's vac_list rows
// and registry rows in the schedule and the lists (both files read-only; an unreadable one adds
// nothing).
void Load_VacPatient(const VacGrids& g, const QString& chartNo);

// The vac_list row of a schedule row into Rec_VacList (cleared first); its key is returned.
QString VacList_Fill(Spread& schedule, int row, const QString& chartNo);
// The kept state number of a dose (-1 none); n < 0 forgets it.
int VacKept_Get(Spread& schedule, int row, int dose);
void VacKept_Set(Spread& schedule, int row, int dose, int n);

// The change handler of the schedule grid for an edit of (col, row). Nothing when setting 44, the
// chart number, the name, or the row's number or code is blank; a date that is no real day is refused
// with a message. Otherwise the kind code follows the kind, a state change replans the row, a blanked
// date with later dates asks before the later doses and their registry rows go, and the row is saved.
// older: the older window's grid (no registry columns, no registry rows, backgrounds stay).
void VacSched_Change(Spread& schedule, int col, int row, const QString& chartNo, const QString& name, bool older = false);

// The lists' header click: sorts every row on col in order (1 ascending, 2 descending).
void VacList_SortOn(Spread& list, int col, int order);

// The order hand-over: the codes and the two-digit sites of the doses dated visitDate (yyyymmdd) that
// have a registry kind or are done, in schedule order, each list joined by "^".
struct VacOrder {
  QString codes, sites;
};
// doneOnly: only the doses that count as done (the older window).
VacOrder Vac_OrderList(Spread& schedule, const QString& visitDate, bool doneOnly = false);

// --- the older window ---
// Backgrounds of the older window's states 1 to 3 (2 and 3 with white text).
inline constexpr VbColor VacOld_Left = Rgb(255, 128, 0), VacOld_Right = Rgb(0, 0, 255), VacOld_Other = Rgb(192, 0, 0);
// The memo state choices: "n.<text>", ten blanks, "^", the colour, n from 4.
QStringList VacOld_MemoChoices(const QStringList& texts, const QList<VbColor>& colours);
// Gives every state column the width 8 and the four states followed by the memo choices.
void VacOld_StateChoices(Spread& schedule, const QStringList& memoChoices);
// Load_OldVacPatient: the patient's vac_list rows in the older window's grids (state numbers in the
// lists, states coloured; a number beyond the choices shows "3.기타" on dark red and is kept).
void Load_OldVacPatient(const VacGrids& g, const QString& chartNo);
// The right click on a date cell: a blank date becomes today with "1.좌측"; a dated dose's state
// advances 0 -> 1 -> 2 -> 3 -> 0. False (nothing done) off the date cells or on a row without vaccine.
bool VacOld_QuickEntry(Spread& schedule, int col, int row);

}  // namespace qel
