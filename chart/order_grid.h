// The layout of the chart's entry grids ChtSp(0) to ChtSp(12): what each index holds and the
// columns that every reader and writer addresses by number, the code markers and the price slot of
// a fee-master row on a date.
#pragma once
#include <QString>

#include "fee/medi_slot.h"  // Medi_SlotInForce, Medi_SlotOn: the price slot of a line
#include "platform/ui/vb_color.h"

namespace qel {

struct MediRecord;
class Spread;

// Indexes of ChtSp.
namespace ChtGrid {
inline constexpr int Info = 0, History = 1, Dis = 2, Order = 3, PickPast = 4, PickDis = 5, PickMedi = 6,
                     PickPre = 7, Routines = 8, RoutineWork = 9, PastChart = 10, Notes = 11, Scratch = 12;
}

// Columns of the order grid ChtSp(3). Row 1 is the routine header row; the lines start at row 2.
namespace OrdCol {
inline constexpr int Code = 1, Name = 2, Dos = 3, Day = 4, Usage = 5, Sw = 6, Unit = 7, Nc = 8, Claim = 9,
                     Br1 = 10, Br2 = 11, Br3 = 12, PayKind = 13, Price1 = 14,  // prices 1 to 5: 14 to 18
    Tt1 = 19, Tt2 = 20, Tt3 = 21, Tn2 = 22, Tt5 = 23, Sungbun4 = 24, DurSw = 25, DurAge = 26, DurAgeSw = 27,
                     NightTime = 28, Family1 = 29,  // family prices by claim-code digit 1 to 5: 29 to 33
    Br4 = 34, Sungbun = 35, Last = 35;
inline constexpr int FirstLine = 2;
}  // namespace OrdCol

// Columns of the diagnosis grid ChtSp(2); rows 1 to 12 are diagnoses 1 to 12.
namespace DisCol {
inline constexpr int Code = 1, Name = 2, Ro = 3, Day = 4, Susul = 5, Kwa = 6, Kulka = 7, Tuk = 8, Sang = 9, Gb = 10,
                     Way = 11, Wayy = 12;
inline constexpr int Rows = 12;
}  // namespace DisCol

// Columns of the pick lists ChtSp(4) to ChtSp(7) (the diagnosis list has the department in 4 and its
// stored key in 5 and 6), of the routine list ChtSp(8) and of the routine work grid ChtSp(9).
namespace PickCol {
inline constexpr int Code = 1, Gp = 2, Nm = 3, KeyCode = 4, KeyGp = 5, DisKwa = 4, DisKeyCode = 5, DisKeyGp = 6;
inline constexpr int Spare = 50;
}  // namespace PickCol
namespace RouCol {
inline constexpr int Key = 1, Group = 2, Name = 3, KeyKept = 4, Tt2 = 5;
}
namespace WorkCol {
inline constexpr int Code = 1, Text = 2, Dos = 3, Day = 4, Usage = 5, Sw = 6, Kind = 7;
}
// Past-chart list ChtSp(10): the row kind is the first character of column 4.
namespace PastCol {
inline constexpr int Code = 1, Date = 3, Kind = 4, DefDay = 5;
}

// Fore colour of a pick-list row of group "*" (dark red), of a routine line whose code ends in the
// special-order marker (green), and of a line whose code needs the doctor's attention: a code no
// table knows, or a fee item with no price in force on the visit date.
inline constexpr VbColor kStarGroupColor = 192;
inline constexpr VbColor kSpecialOrderColor = 0x8000;
inline constexpr VbColor kAttentionColor = 0x0000FF;

// Grid lines by the first character of a setting (323 for the order grid): 0 both ways,
// 1 horizontal only, 2 vertical only, 3 none. Anything else leaves them and gives false.
bool Grid_LinesSet(Spread& grid, const QString& setting);

// True when the one-character text is "+", "-" or the special-order marker of setting 409 ("*" when
// the setting is empty).
bool Code_IsMarker(const QString& ch);


}  // namespace qel
