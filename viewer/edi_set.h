// The EDI claims of the industrial-accident and medical-aid fixed-sum kinds, which are sets of files
// (header 0, statements 1, then one file per kind of record; a file with no record is not written):
// every file read into a line store of its own (SpEdi(70).. fixed-sum, SpEdi(60).. industrial
// accident), one list row per statement line, the header card of the form; and a statement shown by
// its list row (general record) and its serial number (the other records). Also the dispatch of the
// EDI reads and displays the window leaves to its hooks.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class frmAskEye_Bun;

// Labels and headings of the claim-set grids (at window load).
void EdiSet_Design(frmAskEye_Bun* w);

// The readers: industrial accident (any form), fixed-sum forms 065 (and 064, 062 as 062), 060, older.
void EdiList_ReadSanje(frmAskEye_Bun* w);
void EdiList_ReadFixed065(frmAskEye_Bun* w);
void EdiList_ReadFixed062(frmAskEye_Bun* w);
void EdiList_ReadFixed060(frmAskEye_Bun* w);
void EdiList_ReadFixedOld(frmAskEye_Bun* w);

// The statement displays of list row r.
void EdiStmt_ShowSanje(frmAskEye_Bun* w, int r);
void EdiStmt_ShowFixed065(frmAskEye_Bun* w, int r);
void EdiStmt_ShowFixed062(frmAskEye_Bun* w, int r);
void EdiStmt_ShowFixed060(frmAskEye_Bun* w, int r);
void EdiStmt_ShowFixedOld(frmAskEye_Bun* w, int r);

// The EDI reads other than the general kinds of forms 060 to 066, by claim kind and Sam_ver.
void EdiList_ReadOther(frmAskEye_Bun* w);
// The displays other than the general kinds of forms 060 to 066.
void EdiStmt_ShowOther(frmAskEye_Bun* w, int r);

// The caption of a claim-set read: "<p>%" and the totals ("100" at the end); the industrial-accident
// form has the amount claimed only.
QString EdiSet_Progress(const QString& percent, bool sanje, int32_t n, int64_t t1, int64_t t2, int64_t t3);

}  // namespace qel
