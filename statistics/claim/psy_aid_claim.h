// The psychiatric medical-aid claim sheet ("의료급여비용심사청구서", form G101) of tab 4 of the claim
// statistics window ("청구서출력"): the statement count and four amount totals of Sptbl(4) on the earlier
// or the current claim-sheet template, the current one followed by the drawn cover sheet with its QR
// code, or the report-based sheet when the current forms have their report file.
#pragma once
#include <QString>

namespace qel {

class FrmTbl5;
class FrmPrintForm;
struct PsyAidFigures;

// Only looked for: with it (and setting 485 "YES") the report-based sheet prints.
inline const QString kPsyClaimRpt = QStringLiteral("C:\\Qel\\RPT\\chunggu1.rpt");

// The sheet of the form filled from Sptbl(4) (Spread5, or SpPrint060boho when form060); *figures gets the
// five totals. False with *err when a figure is longer than its cells.
bool PsyAidClaimSheet_Fill(FrmTbl5& w, FrmPrintForm& form, bool form060, PsyAidFigures* figures, QString* err);

// "청구서출력": chooses the sheet by setting 485 and the report file.
void PsyAidClaim_Command1(FrmTbl5& w);
// The earlier sheet (Spread5) and the current one (SpPrint060boho, then the drawn cover sheet), each on
// the statistics printer and ending with "출력완료". A figure longer than its cells refuses the sheet
// with a message naming it; nothing prints then.
void TablePrintFrm50(FrmTbl5& w);
void TablePrintFrm50_060(FrmTbl5& w);

}  // namespace qel
