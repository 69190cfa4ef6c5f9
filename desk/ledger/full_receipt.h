// The full outpatient invoice and receipt of the payment ledger (Spyswe) as a model: its template,
// a saved receipt loaded into it, and the saved-receipt list of the receipt panel with its delete
// and the workstation's free-use lines and item captions.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace qel {

class Database;
class Spread;
struct DbError;

// Size and fixed captions of the full receipt (49 rows, 8 columns).
void YoungSu_Design4(Spread& sw);
// YoungSu_Reset(4): the template with the patient (chart number and name of ledger row 3), the clinic
// block, the item labels of section "영수증항목" and the free-use lines of section "영수증".
void YoungSu_Reset4(Spread& sw, const QString& chartNo, const QString& name);

// Patient class text of an insurance class 0..17; "" for any other.
QString Receipt_ClassText(int cls);

// Resets the grid, then fills it from the saved outpatient receipt (HNo "1^...") of the date and
// serial. Returns true when such a receipt was found (*hpnm its patient name); false with *err set
// when the receipts database could not be read.
bool YoungSuSp_Load(Spread& sw, const QDate& date, int32_t serial, const QString& chartNo, const QString& name,
                    QString* hpnm, DbError* err);

// "yyyymmdd-nnn" of the list into date and serial; false for a blank or malformed cell.
bool ReceiptNo_Parse(const QString& cell, QDate* date, int32_t* serial);

// The three cash-receipt menu captions for a patient name (padded and cut to 10 display bytes).
QString Mnu11_Caption(int index, const QString& name);

// The saved-receipt list Spyslist: outpatient receipts of the chart number (personal; none for an
// empty chart number), newest number first, or of the dates from..to, newest first. Columns
// 영수증번호, 챠트번호, 환자성명, 구분 ("현금" for hgb 10). False with *err when the file cannot be read.
void Spyslist_Design(Spread& list);
bool YoungSu_ListFill(Spread& list, bool personal, const QString& chartNo, const QDate& from, const QDate& to,
                      DbError* err);

// What a window showed of a stored receipt, so that a delete or a rewrite acts on that receipt only:
// its number, kind (the first two characters of HNo, "1^".."3^"; "" an older-form receipt without a
// kind; kindAny any), patient, whether it showed the cash-receipt approval (-1 not shown either way)
// and the amounts shown (진료비총액 and 수납금액 합계; -1 not shown).
struct ReceiptSeen {
  QDate date;
  int32_t count = 0;
  QString kind;
  bool kindAny = false;
  QString chartNo, name;
  int cashMark = -1;
  int64_t total = -1, received = -1;
};
// The receipt of a list row: number in column 1, chart number 2, name 3, "현금" in markCol; kind as
// the list names it. False for a row without a receipt number.
bool ReceiptSeen_FromList(Spread& list, int row, int markCol, const QString& kind, ReceiptSeen* seen);
// The receipt a receipt grid shows under (date, count): patient (7, 2), (7, 4) and amounts (11, 8),
// (20, 8).
ReceiptSeen ReceiptSeen_FromGrid(Spread& g, const QDate& date, int32_t count, const QString& kind);
// What the stored receipt holds in place of what was seen: one line a difference ("" when it holds
// what was seen), or the receipt's absence. Reads on db, inside the caller's transaction.
bool ReceiptSeen_Differences(Database& db, const ReceiptSeen& seen, QString* diff, DbError* err);
// The clerk's message of a receipt changed elsewhere: its number, the differences and what was not done.
QString ReceiptSeen_Told(const ReceiptSeen& seen, const QString& diff, const QString& notDone);

// Deletes the header and items of one receipt in one transaction, only while it holds what the
// window showed (checked in the deletion's own transaction, the cash-receipt mark included: a receipt
// approved since the clerk was asked is not deleted); the payment records are not touched.
// Done when deleted; Changed when it holds something else or is gone (*told names the receipt and
// what differs; the caller reads its view again); Failed when the file could not be written (*told).
enum class ReceiptAct { Done, Changed, Failed };
ReceiptAct Receipt_Delete(const ReceiptSeen& seen, QString* told);
// Writes the receipt grid g of kind again under seen's number, only while the stored receipt holds
// what seen names (checked inside the write's transaction). Done when written; Changed (*told names
// the receipt and what differs, nothing written; the caller reads its view again); Failed when the
// write failed (the receipt writer has told; *told empty) or the check could not read (*told).
ReceiptAct Receipt_WriteAgain(Spread& g, const ReceiptSeen& seen, int16_t kind, QString* told);
// The same for a receipt window that keeps no copy of what it read: the number must still hold a
// receipt of kind of the patient the grid shows ((7, 2), (7, 4)). True when written; otherwise told
// (title of the message) and nothing written.
bool Receipt_WriteAgainOwn(Spread& g, const QDate& date, int32_t count, int16_t kind, const QString& title);

// Free-use lines (column 7 of rows 25..33, or 25..35 without cash receipts) to the workstation INI.
void FreeUse_Save(Spread& sw, bool cashReceipt);
// The item caption of a row (11..32) to the workstation INI.
void ItemCaption_Save(Spread& sw, int row);

}  // namespace qel

namespace qel {
struct YoungSuFill;
// The last step of the receipt fill: the full receipt from the itemised amounts of the listed visits
// (latest date in modes 0 and 2, the period in mode 1), the day's approved cash receipt, the
// general-fee percentage of setting 326, the totals against the simplified receipt view3 and a
// provisional receipt number of today. priceChartNo: the chart-number box of the window.
void YoungSu_FillFull(Spread& sw, Spread& ledger, Spread& view3, const YoungSuFill& fill, int mode,
                      const QString& priceChartNo);
}  // namespace qel
