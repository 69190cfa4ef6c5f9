// Tab 1 of the treatment statistics window: the vaccinations of a period per patient and vaccine
// (SpTbl2) and per vaccine (SpTbl21) from vac_list of the vaccination database (setting 44) and, with
// setting 451 "YES", the national immunization list (ttpreven of local_vacc_db.mdb beside it); and the
// vaccination register printed from SpTbl2, twenty entries a landscape page.
#pragma once
#include <QString>

namespace qel {

class FrmTbl3;
class Spread;

// Headings and mark columns of SpTbl2 (12 columns) and SpTbl21 (9 columns).
void Tbl3_VacGrids_Layout(Spread& perPatient, Spread& perVaccine);

// The search of tab 1 over the period globals and the chart-number box. Both grids end with their
// total rows ("        ※ 합계"). A vaccination or national-list database that cannot be read is named in
// a message and the search ends with what was read.
void Tbl3_Vaccination_Search(FrmTbl3& w);

// The sub-tab switch of tab 1: margins of slot 22 + sub-tab, and chkPrint from QelChart.ini key
// "예방접종현황-출력조건" + (sub-tab + 1).
void Tbl3_VacSubTab_Switch(FrmTbl3& w);

// Clicks of SpTbl2 (index 0) and SpTbl21 (1): a mark cell keeps one tick a column; a data heading
// sorts every row but the total row.
void Tbl3_VacGrid_Click(FrmTbl3& w, int index, int col, int row);

// The register template: the form's fixed texts in 45 rows by 16 columns.
void Tbl3_VacRegister_Layout(Spread& sheet);
// "실시대장": the register of SpTbl2's rows between the marks (start: the last row ticked in column 11,
// else 1; end: the last ticked in column 12, else the last row), one entry a dose, on the statistics
// printer; then "출력완료". Pages printed.
int Tbl3_VacRegister_Print(FrmTbl3& w);

}  // namespace qel
