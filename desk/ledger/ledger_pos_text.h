// The payment ledger's documents as 40-column text for a POS receipt printer: the payment
// confirmation and the receipt list, as the bytes the port receives (code page 949, CR LF lines).
#pragma once
#include <QByteArray>
#include <QString>

namespace qel {

class Spread;

// The end command after 27 "P": byte 1 when setting 199 starts with 3, else the character "0".
QByteArray LedgerPos_EndCommand();
// Five empty lines, the end command, then setting 143 (10 when 0) empty lines.
QByteArray LedgerPos_Ending();
// An amount "##########" (zero or blank: nothing) right-aligned in n.
QString LedgerPos_Amount(const QString& cell, int n);

// The payment confirmation's lines laid into column 1 of the scratch grid (name from the visit
// ledger, registration number as the ledger query kept it), then the port's bytes.
void NapIpText_Lines(Spread& view, Spread& scratch, const QString& name, const QString& regNo);
QByteArray NapIpText_Bytes(Spread& scratch);

// The simplified receipt's bytes from its view; handwritten leaves the amounts blank with room to
// write them.
QByteArray GaniText_Bytes(Spread& view, bool handwritten);

// The simplified receipt as one SRP-770 label page for the printer of setting 470. False when the
// printer is not installed (told) or the page was not sent (a refused part or a driver failure, told).
bool GaniLabel_Send(Spread& view, bool handwritten);
// Only the page's commands into the shared SRP-770 buffer (reset first).
void GaniLabel_Page(Spread& view, bool handwritten);

// The receipt printer port of the ledger-list prints, by settings 139, 194, 352 and 341.
QString LedgerList_Port();
// The patient-share ledger of the visit ledger grid (rows 3 on) as the port's bytes: visits with a
// patient share, cut to tens, with count and sum.
QByteArray ShareLedger_Bytes(Spread& ledger, const QString& start, const QString& end);

// The list of received amounts built in the view from the visit ledger grid (rows 3 on, to the first
// blank date): 17 columns, then " 합    계 " and " 실수납금 " (in column 2 when setting 231 is "NO",
// which also fills non-covered amounts and the date-and-time column; else in column 1).
void ReceiptList_Fill(Spread& ledger, Spread& list);
// The list's 17 columns with their captions, no rows.
void ReceiptList_Design(Spread& list);
// The list emptied: no rows, the active cell at (1, 1).
void ReceiptList_Reset(Spread& list);
// One row of the receipt button's fill (ledger row r): columns 1 to 14 as the list mode, but "0" in
// 13 and 14 for a general visit, then non-covered, DC and the visit time in 15 to 17.
void ReceiptList_AddVisit(Spread& ledger, int r, Spread& list);
// The closing rows " 합    계 " (sums of columns 4 to lastSumCol) and " 실수납금 ", their labels in
// labelCol.
void ReceiptList_Close(Spread& list, int labelCol, int lastSumCol);
// That list as the receipt printer's bytes; empty when it has fewer than 2 rows.
QByteArray ReceiptListPos_Bytes(Spread& list, const QString& start, const QString& end);

// The receipt list's bytes (the payment confirmation view gives chart number and name); empty when
// the list has no more than one row.
QByteArray ReceiptListText_Bytes(Spread& list, Spread& confirmation);

}  // namespace qel
