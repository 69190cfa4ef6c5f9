// The clinic's vaccine list vac_setup (table 71 of the vaccine database, setting 44) in the vaccination
// windows: loading it into their schedule and set-up grids, and the set-up grid's edits, each saved or
// deleted at once. Works on the grid models; the windows own the grids and the reload.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/vb_color.h"

class QWidget;

namespace qel {

class Spread;
struct VaccKindLists;

// Columns of the set-up grid VacSpread(3) (the schedule grid has the same rows).
inline constexpr int VacSetupCol_No = 1, VacSetupCol_Code = 2, VacSetupCol_Name = 3, VacSetupCol_Term1 = 36,
                     VacSetupCol_Key = 50, VacSetupCol_Kind = 51, VacSetupCol_Vacode = 52, VacSetupCol_Lotno = 53,
                     VacSetupCol_KindCode = 54;
// The background of an interval for which the registry defines a dose.
inline constexpr VbColor VacSetup_RegistryShade = Rgb(241, 241, 229);

// The number of doses a vaccine's intervals term1..term14 give: one more than the last interval whose
// leading number is above 0 (rounded as the schedule rounds it); 15, the schedule's whole width, when
// none is.
int VacSetup_Series(const QStringList& terms);

// The current window's load: both grids emptied of text to 30 rows, then one row per vac_setup row in
// key order with its number, code, name, intervals and key; the registry kind (column 51 over the kind
// names, 54 over the kind codes), product code and lot; the intervals the registry has doses for shaded.
// A missing database leaves the grids empty.
void Load_VacSetup(Spread& schedule, Spread& setup, const VaccKindLists& kinds);
// The older window's load: the same rows without the registry columns; the schedule grid is cleared
// of formats as well, the key is written in the set-up grid only.
void Load_OldVacSetup(Spread& schedule, Spread& setup);

// The change handler of the set-up grid for an edit of (col, row): saves the row under "NN^code", moving
// it when its number or code changed (the old key deleted in the same transaction), or deletes the stored
// row when the number or code was blanked. A code "?" opens the fee search over owner; cancelling it
// puts back the code the row had. olderWindow: the registry columns are written blank. reload runs
// after every save or delete that went through. Nothing is done while setting 44 is empty.
void VacSetup_Change(Spread& setup, int col, int row, bool olderWindow, QWidget* owner, const std::function<void()>& reload);

}  // namespace qel
