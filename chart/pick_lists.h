// The chart's ready-made entries: the four pick lists of the bundle database and the routine list of
// the set-prescription database, the lines of one routine before it is applied, the "CHK" items of
// the patient's visits of the month, the usage abbreviations, and the clearing of an entry grid.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/ui/vb_color.h"

namespace qel {

class Spread;

// Reloads pick list p (4 past phrases, 5 diagnoses, 6 fees and drugs, 7 symptom phrases, 8 routines)
// into grid: the rows sorted by group, then code (then name with setting 447 "YES"), then 50 empty
// rows. Any other p, or a database that cannot be read, leaves the grid cleared with 50 rows.
void PickList_Load(Spread& grid, int p);

// Loads the routine under key into the work grid (cleared first, 100 rows): its phrases ("Pre"), its
// order lines page by page ("Slip"), its diagnoses ("Dis"). The key is bound, never spliced.
void Routine_Load(Spread& work, const QString& key);

// Lists the fee items of unit "CHK" of the patient's pages in the chart database (Db_Chart, the
// month in work), newest first, each visit under a date row, into grid from row 1. Nothing without a
// chart number or a chart database.
void Slip_PastOrders(Spread& grid, const QString& chartNo);

// Empties grid p, sets its row count by p and its body colour (back), and puts the cursor on its
// first entry cell (the order grid: row 2, column 2 when setting 112 begins with 5).
void ChtSp_Clear(Spread& grid, int p, std::optional<VbColor> backColor = std::nullopt);

// The colour of slot k of the chart's colour set: the back colour of the palette cell it names
// ("column,row"); none when the slot is empty or names no cell.
std::optional<VbColor> ChtColor_Slot(const QStringList& colorSet, const Spread& palette, int k);

// The usage abbreviations of "c:\qel\slipybsel.ini" (index 1..200; 0 unused): code from display
// byte 71, abbreviation from display byte 79, 5 bytes each, the lines read in code page 949.
struct YbSelLists {
  std::array<QString, 201> Code, Key;
};
void Read_YbSel(YbSelLists& lists);

}  // namespace qel
