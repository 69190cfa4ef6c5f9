// The EDI claim files written before form 060: the statement list (one statement from each "001"
// line, serial and name further right than in later forms) with its three header layouts, and the
// statement shown from the line store: the 1,115-byte general record field by field, its first six
// diagnoses, and the treatment lines, subtotals, memos and prescription lines in one coloured grid.
#pragma once
#include <QString>

namespace qel {

class Spread;
class frmAskEye_Bun;

// Labels and layouts of SpEdi(0), SpEdi(2), SpEdi(3) and SpEdi(4) (at window load).
void EdiOld_Design(frmAskEye_Bun* w);

// Reads the chosen file into SpEdi(1) and SpEdi(5) (range of "부분읽기" as the later forms), the
// caption after every line without letting events run, then the header card and the first statement.
// Short lines and bytes outside code page 949 are counted in one message at the end.
void EdiList_ReadOld(frmAskEye_Bun* w);

// Fills the header card SpEdi(0) from the header line by its bytes 1-3 ("050", "040" or any other).
void EdiOld_Header(Spread& g, const QString& header);

// Shows the statement of list row r.
void EdiStmt_ShowOld(frmAskEye_Bun* w, int r);

}  // namespace qel
