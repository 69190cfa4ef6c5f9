// Class_Dmx_Sub: the statutory invoice-and-receipt forms drawn line by line on the Windows printer
// from a filled sheet, without a template: the full form and the simplified form (filled or blank
// for handwriting). Each call is one page and one print job, to the default printer.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/print/page_document.h"

namespace qel {

class Spread;

// The drawings as page documents (character units, origin left / top in characters).
PageDocument YoungSu_Document(Spread& sheet, int16_t left, int16_t top);
PageDocument YoungSuGani_Document(Spread& sheet, int16_t left, int16_t top, int16_t handwritten);

// An amount as the forms print it: "###,###,###" right-aligned in 12 characters; "" for blank or 0;
// a text that is no number unchanged.
QString YoungSu_Amount(const QString& cell);

// The cash-receipt enquiry telephone and web site of the receipts' notice line, the installation's
// values: QelChart.ini [영수증] 현금영수증문의 / 현금영수증홈페이지.
QString CashReceipt_Tel();
QString CashReceipt_Web();

class Class_Dmx_Sub {
 public:
  // Draws and ends one print job on the default printer. False and *err (for the user) when the
  // printer refused it.
  bool Print_2006_YoungSu(Spread& sheet, int16_t left, int16_t top, QString* err = nullptr);
  bool Print_2006_YoungSu_Gani(Spread& sheet, int16_t left, int16_t top, int16_t handwritten,
                               QString* err = nullptr);
};

// The one shared instance.
inline Class_Dmx_Sub Dmx_Sub;

}  // namespace qel
