// The receipts database's daily numbering: the next serial of a date as the receipt forms read it
// (Frmys.Readysno), and the older forms' header stored under a serial taken inside its own write.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace qel {

// The receipts database: setting 249, trimmed, followed by ".mdb" (a system path).
QString Receipt_DbPath();

// The serial the next receipt of the date would get: the day's highest HCount (view incmncnt) + 1,
// 1 when the date has none or the database cannot be read. Reads only; nothing is reserved.
int32_t Frmys_Readysno(const QDate& date);

// The header columns the older receipt forms store (the receipt sheet's cells, trimmed).
struct ReceiptHeader {
  QString hbno, hbnm, hbaddr, hdnm, hpno, hpnm, hpart;
};

// Stores the header of an older-form receipt: inside one write transaction the serial is the day's
// highest HCount + 1 and the row (HNo "yyyymmdd-n", hseday and hday one blank) is added under the
// unique key (HDate, HCount), so two workstations never share a serial. Returns the serial and sets
// *hno; 0 with *err (Korean, naming the file) when nothing was stored.
int32_t Receipt_AddHeader(const QDate& date, const ReceiptHeader& header, QString* hno, QString* err);

// Takes the serial of a new current-form receipt of kind (1 outpatient, 2 inpatient) whose number
// shows `shown`: inside one write transaction, `shown` when no receipt of the date (of any kind)
// has it, otherwise the day's highest HCount + 1; a header "kind^yyyymmdd-nnn" is stored under it at
// once, so the receipt writer fills it and no other workstation takes the number. Returns the
// serial; 0 with *err (Korean) when nothing was stored, also for a serial above 999.
int32_t Receipt_TakeSerial(const QDate& date, int32_t shown, int16_t kind, QString* err);

}  // namespace qel
