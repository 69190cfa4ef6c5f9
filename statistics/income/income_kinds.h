// Income by insurance kind (tab 1 "일자별 인원 및 수입"): visits and income of a month by day or of a
// year by month, per insurance kind and per outpatient and inpatient block, summed into the seven
// grids SpTbl1(0) to SpTbl1(6) of the income window. Fee and co-payment are cut to 10 won per visit.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class FrmTbl4;
class Spread;
struct IncomeCond;

// The grid (0 to 5) and block base column (1 outpatient, 7 inpatient) of an insurance class gb1;
// false for a class outside 0 to 17 (such visits are not counted).
bool IncomeKind_Class(int gb1, int* grid, int* base);

// The block sums the grids show as formulas: columns 13 to 18 of rows 1 to 31 the outpatient plus
// the inpatient cell (empty when both are), row 32 "계" and the sums of rows 1 to 31 in columns 1 to 18.
void IncomeKinds_Formulas(Spread& grid);

// The fifth and sixth measure of each block (columns 5, 6, 11, 12, 17, 18, rows 1 to 32) written in the
// background colour, so they stay unseen until the header right-click shows them.
void IncomeKinds_Hide(Spread& grid);

// The month report of one year's visit list (path) under the condition; adds into the grids. A list
// that is not there adds nothing; one that cannot be read empties the grids, says so and gives false.
bool IncomeMonth_Sum(FrmTbl4& w, const QString& path, const IncomeCond& cond);
// The year report of the year in Tbl_Period.FromYear with the window's department and room filters;
// an unreadable list stops it as the month report's does.
bool IncomeYear_Sum(FrmTbl4& w);

}  // namespace qel
