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

// A receipt as stored: its date, serial and number (HNo); serial 0 while none is stored. refused is
// set once a store was tried and failed (the clerk was told then): the later forms of the same
// receipt print without a number and do not try again.
struct StoredReceipt {
  QDate date;
  int32_t serial = 0;
  QString hno;
  bool refused = false;
};

// The header columns the older receipt forms store (the receipt sheet's cells, trimmed).
struct ReceiptHeader {
  QString hbno, hbnm, hbaddr, hdnm, hpno, hpnm, hpart;
};

// Stores the header of an older-form receipt: inside one write transaction the serial is the day's
// highest HCount + 1 and the row (HNo "yyyymmdd-n", hseday and hday one blank) is added under the
// unique key (HDate, HCount), so two workstations never share a serial. Returns the serial and sets
// *hno; 0 with *err (Korean, naming the file) when nothing was stored.
int32_t Receipt_AddHeader(const QDate& date, const ReceiptHeader& header, QString* hno, QString* err);

}  // namespace qel
