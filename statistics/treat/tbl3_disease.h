// Tab 8 of the treatment statistics window: every disease code the month's diagnoses use, with fee
// averages (spTbl9(0)), counts and amounts (spTbl9(1)) and visits by age band and sex (spTbl9(2)),
// optionally beside the previous month; the side-by-side copy SpTmp(0) that sorts the three grids
// together and feeds the full report page SpTmp(2).
#pragma once
#include <QDate>
#include <QString>

namespace qel {

class FrmTbl3;
class Spread;

// Headings of the three grids and of the report page template.
void Disease_GridsLayout(FrmTbl3& w);
void DiseaseReport_Layout(Spread& page);

// The Open of tab 8. A month (or the previous month) whose chart database is missing or cannot be read
// is named in one message and leaves the grids empty.
void DiseaseStats_Build(FrmTbl3& w);

// Whether a resident number counts in the age band [lower, upper) of sex group 1 (seventh digit 9, 1,
// 3) or 2 (0, 2, 4), by the age in whole years on the month's first day.
bool DiseaseStats_AgeBand(const QString& jumin, int lower, int upper, int group, const QDate& first);

// Shows or hides the previous-month columns after "전월비교".
void Disease_CompareSwitch(FrmTbl3& w);
// A click on one of the grids: a heading sorts the three grids together ("합 계" stays last), a data
// row is selected in all three.
void Disease_Grid_Click(FrmTbl3& w, int grid, int col, int row);

// One report page: ten rows of SpTmp(0) from first on, three page rows each, of month 1 (current) or 2
// (previous).
void DiseaseReport_FillPage(FrmTbl3& w, Spread& page, int first, int month);

}  // namespace qel
