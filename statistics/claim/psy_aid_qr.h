// The QR pages that follow the current psychiatric fixed-amount statement sheets: for every statement
// line of Sptbl(4) a QR code carrying the line as a fixed-width record in code page 949, with its serial
// number; seven inpatient or six outpatient codes a page, each page a print job of its own. The codes
// are made in process by zint from the record's bytes.
#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/print/page_document.h"

namespace qel {

class FrmTbl5;
class Spread;

// One code: its page (from 1), the height of its slot (twips; the label 300 above it), the serial
// number and the bytes it carries.
struct PsyAidQrCode {
  int page = 1;
  double y = 0;
  int serial = 0;
  QByteArray payload;
};

// The codes of the grid in print order and the number of pages (at least 1: the head alone). A slot
// holds one code: where a statement's next row keeps the slot, its code replaces the earlier one.
struct PsyAidQrLayout {
  std::vector<PsyAidQrCode> codes;
  int pages = 1;
};
PsyAidQrLayout PsyAidQr_Codes(const Spread& grid, bool inpatient);

// The pages as documents, one per page. False with *err when a code cannot be made: docs then hold the
// pages ended before it, the page in progress is dropped.
bool PsyAidQr_Documents(const Spread& grid, bool inpatient, std::vector<PageDocument>* docs, QString* err);

// Prints them on the current printer and says "출력완료"; a code that cannot be made stops the run
// with "바코드가 생성되지 않았습니다." after the pages ended before it have printed.
void PsyAidQr_Print(FrmTbl5& w, bool inpatient);
inline void PsyAidQr_PrintInpatient(FrmTbl5& w) { PsyAidQr_Print(w, true); }
inline void PsyAidQr_PrintOutpatient(FrmTbl5& w) { PsyAidQr_Print(w, false); }

}  // namespace qel
