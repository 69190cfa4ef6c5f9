// Tab 5 of the treatment statistics window: the first/return-visit class (gb2) of the chart pages of a
// period rewritten by the user's rules (SpTbl6: from class S to class T, optionally only for visits
// carrying a fee code and/or a diagnosis code). Each month's chart database is updated in place in one
// transaction; a month that cannot be written is rolled back and named.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

class FrmTbl3;
class Spread;

// The rule grid: headings, one rule row with its two class choices.
void Tbl3_RuleGrid_Layout(Spread& grid);
// Makes columns 1 and 3 of a rule row choice cells (column 1 "00.구분없음" .. "22.초공+초공", column 3
// up to "21.초심+초심").
void Tbl3_RuleRow_Choices(Spread& grid, int row);
// Enter in the rule grid: in column 5 a rule row is added; in column 1 the last row is removed (one stays).
void Tbl3_RuleGrid_Enter(Spread& grid, int col, int row);
// "Clear": one empty rule row.
void Tbl3_RuleGrid_Clear(Spread& grid);

// The conversion of the pickers' period (Tbl_Period is set from them). The months written, by yymm.
QStringList VisitClass_Convert(FrmTbl3& w);

}  // namespace qel
