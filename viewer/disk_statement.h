// The diskette statement detail: a statement of the list shown from the record store in the grids of
// its form (general part field by field, diagnoses with names, treatment and prescription lines with
// names and time flags, special details pointing at their lines; the older form with its subtotals,
// outsourced lines and memos), and the serial-number and name searches of the diskette tab.
#pragma once
#include <QString>

namespace qel {

class frmAskEye_Bun;

// Layouts of the statement, diagnosis, line and special-detail grids, and the list's cell-leave
// handler (at window load).
void DiskStmt_Design(frmAskEye_Bun* w);

// The members of forms 060 to 066 by version and form code, and the older form.
void DiskStmt_Show066_I1(frmAskEye_Bun* w, int r);
void DiskStmt_Show065_H1(frmAskEye_Bun* w, int r);
void DiskStmt_Show062_E1(frmAskEye_Bun* w, int r);
void DiskStmt_Show060_D1(frmAskEye_Bun* w, int r);
void DiskStmt_Show066_I2(frmAskEye_Bun* w, int r);
void DiskStmt_Show065_H2(frmAskEye_Bun* w, int r);
void DiskStmt_Show062_E2(frmAskEye_Bun* w, int r);
void DiskStmt_Show060_D2(frmAskEye_Bun* w, int r);
void DiskStmt_ShowOld(frmAskEye_Bun* w, int r);

// Shows list row r by SamDisk_ver and SamDisk_ver2, then the first special detail's heading and line.
void DiskStmt_Dispatch(frmAskEye_Bun* w, int r);
// Enter in the serial-number box (1) or the patient-name box (2).
void DiskStmt_Find(frmAskEye_Bun* w, int box);

// A number field as the lines show it: the numeric value, "" when 0.
QString DiskField_Number0(const QString& field);
// Implied decimals: whole digits, then the rest as decimals (9.1: "0000012345" gives 1234.5; 4.2:
// "001250" gives 12.5), "" when 0.
QString DiskField_Decimal0(const QString& field, int whole);
// The visit days of a 31-character field: the days marked "9", joined by ",".
QString DiskField_Days(const QString& field);

}  // namespace qel
