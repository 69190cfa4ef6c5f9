// The visit ledger ("수납현황") of the payment ledger window as a model over its grid
// ListSpread(1): the visits of a period from the yearly visit-list files with what was received,
// discounts, receivables, refunds, receivables paid in, the fee split and the totals block in rows 1
// and 2 (data from row 3); its sort by up to three keys, the list password and sorder.ini.
#pragma once
#include <QStringList>
#include <vector>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class Database;
class Spread;
struct DbError;

// The ledger's columns.
namespace LedCol {
inline constexpr int Date = 1, ChartNo = 2, Name = 3, Dept = 4, Room = 5, Received = 6, Cash = 7, Card = 8,
                     Dc = 9, Misu = 10, Refund = 11, PaidIn = 12, PaidInCash = 13, PaidInCard = 14, Total = 15,
                     Share = 16, Claim = 17, NonCovered = 18, InsClass = 19, Time = 20, OrderNo = 21,
                     FirstVisit = 22, CashReceipt = 23, RcptCard = 24, RcptCashApproved = 25, RcptCash = 26,
                     RcptTotal = 27, Count = 27;
}
inline constexpr int kLedgerFirstRow = 3;

// The grid as the window designs it: 27 columns, their headings, number columns with separators.
void Ledger_Design(Spread& grid);

// What the query reads from the window.
struct LedgerQuery {
  QString from, to;        // yyyymmdd
  QString chartNo;         // PriceText(0), trimmed; "" all patients
  QString name;            // PriceText(1), trimmed
  int dept = 0;            // position in PriceComBo(0); 0 "00.All"
  int room = 0;            // position in PriceComBo(1); 0 "0.ALL"
  bool outpatientOnly = false;  // Check2 "외래만"
  bool amountActual = false;    // the receipt-amount mode of this query
  QStringList deptItems;   // PriceComBo(0) items
  QStringList roomItems;   // PriceComBo(1) items
  QStringList insItems;    // DeGiComBo(1) items (a grid whose column 4 is not "진료과")
  int16_t sortOrder = 0;   // frmList.Sort_Order
  int16_t sortDateDesc = 0;  // frmList.Sort_DateDesc
};

// Emptied before a query: every cell from row 1, column 1 emptied, 20 rows, active cell (1, 1).
void Ledger_Clear(Spread& grid);

// Fills the cleared grid: the visit rows of each year's file of the period (setting 28 + year +
// ".mdb", opened read-only on a path of its own; Db_List is left alone), the interim payments of the
// receivables database with "외래만", sorted, the row count cut to the data and the totals block
// written. Values typed by the user reach the query bound. Returns the number of data rows; listId
// receives the registration number of the last visit row read.
int Ledger_Fill(Spread& grid, const LedgerQuery& q, QString* listId = nullptr);

// The estimated amount x rounded by the first character of setting 338.
int64_t Estimate_Round(int64_t x, const QString& setting338);

// Sorts the data rows (row 3 to the row count) by date (descending with dateDesc 1) and by the
// second and third keys of sortOrder (1 time, order number ascending; 2 both descending; 3 order
// number, time ascending; 4 both descending; 0 none).
void Ledger_Sort(Spread& grid, int16_t sortOrder, int16_t dateDesc);
// A double click on a heading: the data rows by that column, ascending.
void Ledger_SortBy(Spread& grid, int col);
// A click on the heading of column 1, 20 or 21: the new sort state. True when it changed.
bool Ledger_HeaderClick(int col, int16_t& sortOrder, int16_t& dateDesc);

// sorder.ini of the install folder: line 1 Sort_Order, line 2 Sort_DateDesc (missing: 0).
void SortOrder_Read(int16_t& sortOrder, int16_t& dateDesc);
void SortOrder_Write(int16_t sortOrder, int16_t dateDesc);

// The list password (setting 419, kept as a hash): true while the ledger stays locked. Asks in a
// masked input box when listLock is set; the right password clears listLock, a wrong one says
// "Password가 정확하지 않습니다", an empty one or a cancel says nothing.
bool List_Unlock(bool& listLock);

// A visit row as the ledger showed it when a receipt was filled from it (the total and the patient's
// share as cut to tens, the refund), to store the receipt only while the visit still holds them.
struct LedgerVisitSeen {
  QString ymd, chartNo, name;  // yyyymmdd
  int64_t total = 0, share = 0, refund = 0;
};
// The data rows of the chart number dated from..to (yyyy-mm-dd), the general ones left out with
// skipGeneral, as the grid shows them.
std::vector<LedgerVisitSeen> LedgerVisit_Seen(Spread& grid, const QString& chartNo, const QString& from,
                                              const QString& to, bool skipGeneral);
// The yearly visit lists (system paths) the rows are stored in, each once, earliest first.
QStringList LedgerVisit_Files(const std::vector<LedgerVisitSeen>& rows);
// What the stored visit rows hold in place of what was seen, one line a visit ("" when they hold it),
// reading the list of year y in schemas[index of y's file in LedgerVisit_Files]. False with *err
// when a read fails.
bool LedgerVisit_Differences(Database& db, const QStringList& schemas, const std::vector<LedgerVisitSeen>& rows,
                             QString* diff, DbError* err);

// Paints every row white and the row in RGB 205, 185, 163 (the system's Sp_HighlightRow).
void Sp_HighlightRow(Spread& grid, int row);

}  // namespace qel
