// Class_Dmx_Sub: the statutory invoice-and-receipt forms drawn line by line on the Windows printer
// from a filled sheet, without a template: the full form and the simplified form (filled or blank
// for handwriting). Each call is one page and one print job, to the default printer.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/print/page_document.h"

namespace qel {

class Spread;

// The drawings as page documents (character units, origin left / top in characters).
PageDocument YoungSu_Document(Spread& sheet, int16_t left, int16_t top);
PageDocument YoungSuGani_Document(Spread& sheet, int16_t left, int16_t top, int16_t handwritten);

// The payment confirmation, one page document (one print job) per page of 53 lines; none when the
// sheet holds no line rows.
std::vector<PageDocument> NapIp_Documents(Spread& sheet, int16_t left, int16_t top);

// An amount of the payment confirmation: "#,##0" right-aligned in 12 characters, 12 spaces for a
// blank cell, "0" for a zero.
QString NapIp_Amount(const QString& cell);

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
  // Each page its own job; stops at the first page the printer refuses.
  bool Print_2006_NapIp(Spread& sheet, int16_t left, int16_t top, QString* err = nullptr);
};

// The one shared instance.
inline Class_Dmx_Sub Dmx_Sub;

}  // namespace qel
