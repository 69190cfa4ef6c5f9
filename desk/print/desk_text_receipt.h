// Two receipts of the settlement's print command: the desk text receipt (영 수 증) written to a POS
// port when the workstation keeps the old receipt form, and the preprinted two-copy receipt form
// that replaces every other print under setting 248 "YES-ZU".
#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>

#include "platform/print/page_document.h"

namespace qel {

class Spread;

// What the text receipt prints: the visit (date yyyymmdd, chart number, name), the visit totals
// (already cut to 10 won), the amount received and a refund given back (0: none, no line).
struct TextReceipt {
  QString VisitDate, ChartNo, Name;
  float Total = 0, Claim = 0, Share = 0, NonCovered = 0, Received = 0, Refund = 0;
  QString Reserve;  // the "예약:" line's text after "예약:" (empty: no reservation, no rule)
};

// The patient's first reservation after the visit date in the reservation database: "yyyy-mm-dd tme
// mem(15 bytes)"; empty when none. False with *err when the database cannot be read.
bool Receipt_NextReserve(const QString& chartNo, const QString& visitDate, QString* line, QString* err);

// The receipt's bytes in the layout of setting 199's first character ("1" ESC/POS, "3" SO, else the
// default).
QByteArray Receipt_TextBytes(const TextReceipt& r);
// Looks the reservation up and writes the receipt to the port. False after a Korean message when the
// reservation database or the port failed.
bool Receipt_PrintText(const QString& port, TextReceipt r);

// What the preprinted form prints.
struct PreprintedReceipt {
  QString ChartNo, Name, Gb2Text;  // Gb2Text: entry Pat_Gb2 of the reception's department list
  const Spread* FeeGrid = nullptr;  // frmchart.SumPriceSpread
  float Total = 0, Share = 0, NonCovered = 0;
  float DcRate = 0;
  QDate Today;
};
PageDocument Receipt_PreprintedDocument(const PreprintedReceipt& r);
// One page on the Windows printer; false after a Korean message when the printer failed.
bool Receipt_PreprintedForm(const PreprintedReceipt& r);

}  // namespace qel
