// The EDI statement detail of forms 060 to 066: choosing a statement of the list (or finding it by
// number or name) shows it from the line store in the detail grids of the file's version, with the
// names of its codes; the special details stand beside the diagnoses and name the line they concern.
#pragma once
#include <QString>

namespace qel {

class frmAskEye_Bun;

// Labels of the general-part grids and headings of the record grids (at window load).
void EdiStmt_Design(frmAskEye_Bun* w);

// The display of list row r for forms "066", "065", "064"/"062" and "060".
void EdiStmt_Show066(frmAskEye_Bun* w, int r);
void EdiStmt_Show065(frmAskEye_Bun* w, int r);
void EdiStmt_Show062(frmAskEye_Bun* w, int r);
void EdiStmt_Show060(frmAskEye_Bun* w, int r);
// Runs the display of list row r by Sam_ver and the claim kind.
void EdiStmt_Dispatch(frmAskEye_Bun* w, int r);
// Enter in the statement-number box (1) or the patient-name box (2).
void EdiStmt_Find(frmAskEye_Bun* w, int box);

// Field forms of the statement grids.
QString EdiField_Number(const QString& field);    // the numeric value as a number text
QString EdiField_NumberText(double v);            // a value in plain digits (1500.5, 12)
QString EdiField_Price82(const QString& field);   // 0000150050 gives 1500.5
QString EdiField_Text52(const QString& field);    // 0000150 gives 1.50
QString EdiField_Amount(const QString& field);    // the value and five blanks
QString EdiField_Days(const QString& field);      // the days marked "1" or "9", joined by ","

// The name of a special-detail code ("알수없음" for any other text).
QString Special_CodeName(const QString& code);
// The cell-leave handlers of the grids that show special details (SpEdi6_(6)/(3), SpEdi6J_(0)/(2),
// SpDisk6(6)/(5)); the displays run them as a move to the first row.
void Special_Show(frmAskEye_Bun* w, int index, int newCol, int newRow);
void Special_ShowFixed(frmAskEye_Bun* w, int index, int newRow);
void Special_ShowDisk(frmAskEye_Bun* w, int index, int newRow);

}  // namespace qel
