// The psychiatric medical-aid fixed-amount statement sheets ("정 신 과 정 액 의 료 급 여 비 용 명 세 서")
// of tab 4 of the claim statistics window: the lines of Sptbl(4) written on the statement templates of
// the print-template window, twenty inpatient lines or forty body rows a page, with the running totals
// in row 49. The templates are layout files of c:\qel\ss_tab (cells, widths, heights and borders).
#pragma once
#include <QString>
#include <QByteArray>
#include <cstdint>
#include <vector>

#include "platform/print/page_document.h"

namespace qel {

class FrmTbl5;
class Spread;

// The four sheets: current (setting 485 "YES") and earlier, inpatient (form GI10) and outpatient (GI11).
enum class PsyAidSheet { Inpatient060, Outpatient060, Inpatient, Outpatient };

// The template's layout file ("c:\qel\ss_tab\SpPrintJungsinP060.ss2", ...) and its reset code (61, 6,
// 51, 5).
QString PsyAidSheet_TemplatePath(PsyAidSheet sheet);
int16_t PsyAidSheet_Code(PsyAidSheet sheet);

// The pages of the sheet for the grid (with or without the per-institution sub-totals), one landscape
// page each, in one document: empty when no line qualifies. False with *err (naming the file) when
// the template cannot be loaded. filled (optional) gets each page's filled template as a layout file.
bool PsyAidSheet_Pages(const Spread& grid, PsyAidSheet sheet, bool perInstitution, PageDocument* doc, QString* err,
                       std::vector<QByteArray>* filled = nullptr);

// The prints of the window (statistics printer chosen and restored; "출력완료" at the end). A missing
// template or a printer that refuses is named in a message; nothing is printed then.
void PsyAidSheet_Print(FrmTbl5& w, PsyAidSheet sheet);
inline void PsyAidSheet_PrintInpatient060(FrmTbl5& w) { PsyAidSheet_Print(w, PsyAidSheet::Inpatient060); }
inline void PsyAidSheet_PrintOutpatient060(FrmTbl5& w) { PsyAidSheet_Print(w, PsyAidSheet::Outpatient060); }
inline void PsyAidSheet_PrintInpatient(FrmTbl5& w) { PsyAidSheet_Print(w, PsyAidSheet::Inpatient); }
inline void PsyAidSheet_PrintOutpatient(FrmTbl5& w) { PsyAidSheet_Print(w, PsyAidSheet::Outpatient); }

}  // namespace qel
