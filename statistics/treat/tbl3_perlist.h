// The diagnosed-patient panel of tab 8: the patients of the tab's month whose diagnoses carry one of
// the chosen codes (dis, and from 2007-07 also DisDay), with their marked range printed.
#pragma once
#include <QString>

namespace qel {

class FrmTbl3;

// The panel's controls inside pnlPerList.
void Tbl3_PerList_Build(FrmTbl3& w);
// "진단환자검색": the code of the active data row of spTbl9(0) (the code of the previous opening on the
// totals row), then the panel opened and searched.
void Tbl3_PerList_Show(FrmTbl3& w);
// A double click on column 1 of a data row of a disease grid: that code; an empty code does nothing.
void Tbl3_PerList_ShowCode(FrmTbl3& w, const QString& code);
void txtFind_Enter(FrmTbl3& w);
void DiagnosedPatient_AddCode(FrmTbl3& w);
void DiagnosedPatient_Search(FrmTbl3& w);
void DiagnosedPatient_Print(FrmTbl3& w);
void Tbl3_PerList_Close(FrmTbl3& w);

}  // namespace qel
