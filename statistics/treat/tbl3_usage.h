// Tab 3 of the treatment statistics window: every drug and fee code used in a period with its quantity,
// amount, union code and name (spdMedi, from the month chart databases or the month claim databases),
// and the itemised amounts of a period in the fixed item layout of SpTbl4 (clspr of the itemised-amount
// database, for all visits, one patient, or the visits of an insurance group and visit class).
#pragma once
#include <QString>

namespace qel {

class FrmTbl3;
class Spread;

// The title row of spdMedi and the 53 rows of SpTbl4 with their group and item titles.
void Tbl3_UsageGrids_Layout(Spread& medi, Spread& items);

// The Open of tab 3: with "월별 약품/수가 사용현황" the code usage, its prices and the sort by code; with
// "항목별 진료현황" the item reading (by visit when a condition list shows another item than its first).
void Tbl3_Usage_Search(FrmTbl3& w);

// Columns 1, 2 and 5 (chart data) or 1 to 5 (claim data) of spdMedi for the months of the pickers; a
// start month after the end month leaves the title row only. Months without their database are skipped.
void CodeUsage_Read(FrmTbl3& w);
// Columns 3 and 4 of every row whose code (less a trailing marker of setting 409, "*" when blank) is in
// the fee master: the quantity rounded half to even times price15 + price25, and ycode5.
void CodeUsage_Price(FrmTbl3& w);
// Clicks on the title row of spdMedi: rows 2 to last by the column, ascending (left) or descending
// (a right click of kind 0).
void CodeUsage_Sort(FrmTbl3& w, int col, int row, bool descending);

// The item readings; both first empty every row the reading fills (2 to 53). A file that cannot be read
// is named in a message and ends the reading with what was added. False then.
bool ItemStat_Read(FrmTbl3& w);
bool ItemStat_ReadByVisit(FrmTbl3& w);

}  // namespace qel
