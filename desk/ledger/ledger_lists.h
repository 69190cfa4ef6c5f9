// The payment ledger window's patient lists as models over its grids: the waiting list of a period
// ("대기자", ListSpread(0)) with the room status of each visit and the pending reservations, the
// removal from it ("대기자삭제"), the reservations ("예약현황", ListSpread(2)) saved at every edit,
// and the patient searches by chart number, name, resident number or insured person.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class Spread;

// The waiting list's filters: positions in DeGiComBo(0) to (5) and the combos' items.
struct WaitListQuery {
  QString from, to;  // yyyymmdd
  int status = 0;    // 0 "00.All"
  int insClass = 18;  // 18 "18.All"
  int special = 6;   // 6 "6.All"
  int dept = 0, room = 0, kind = 0;
  QStringList insItems, specialItems, deptItems, roomItems, kindItems;
};

// The status text of a visit: by sw1 ("1대기", "2보류", "9완료"), then the last room slot tt1 to tt4
// holding 1 or 2.
QString WaitList_StatusText(int sw1, const QString tt[4]);

// Empties the grid (20 rows) and fills it: the visits of each year's file (read-only, a path of its
// own), then with setting 100 "YES..." the pending reservations (with "YES1" only up to now) and the
// sort. Returns the number of rows filled.
int WaitList_Fill(Spread& grid, const WaitListQuery& q);

// What "대기자삭제" did to the visit row and its mirror row.
// HeldUnread: kept (sw1 0) because the month's chart file is there but could not be read, so that
// whether the visit has an order page is not known.
enum class WaitRemove { NoRow, Deleted, Held, HeldUnread, Failed };

// Takes the visit of chart number and date (yyyymmdd) off the waiting list: the row is deleted only
// when it has no slip page and carries no amount (SPrice, SHPrice, MPrice, HPrice, IPrice); otherwise
// its sw1 becomes 0, in one transaction. The dBASE mirror list.dbf in the folder of setting 255
// follows the same decision. Db_List and Db_Chart are left alone. *chartPath (optional) names the
// month's chart file for the caller's message.
WaitRemove WaitList_Remove(const QString& chartNo, const QString& ymd, QString* chartPath = nullptr);

// Empties the reservation grid (20 rows) and prepares every row (time column 4, the combo lists of
// columns 5 to 8).
void Reserve_Clear(Spread& grid, const QString& memoItems, const QString& deptItems, const QString& roomItems,
                   const QString& examItems);
// Prepares the rows from..to of the reservation grid.
void Reserve_PrepareRows(Spread& grid, int from, int to, const QString& memoItems, const QString& deptItems,
                         const QString& roomItems, const QString& examItems);
// A reservation time as the record holds it, hh:mm:ss, from a typed or stored hh:mm:ss, h:mm, hh:mm,
// hmm, hhmm or hhmmss; empty when the text reads as no time of day (or is empty).
QString Reserve_TimeText(const QString& typed);
// Fills the prepared grid with the reservations of the period (yyyymmdd) by department, room and
// examination room positions (0: all); the stored key in column 9. Returns the number of rows.
int Reserve_Fill(Spread& grid, const QString& from, const QString& to, int dept, int room, int exam);

// What a reservation row's save did.
enum class ReserveSave { Nothing, Saved, Deleted, Failed, Requery };
// Saves the row after a change of column col (the grid's change event): erased chart number of a
// stored row deletes it (Requery after); an incomplete row is not saved; a typed chart number fills
// the name. The stored key is carried into column 9 after each save; a stored row whose date or chart
// number changed moves to its new key, the old row deleted in the same transaction. A stored row that
// another desk moved or deleted meanwhile is not written again (told; Requery), nor is a move onto a
// day that already holds the patient's reservation (told; Failed). Failures show the reservation
// database's path followed by " 데이타베이스 확인".
ReserveSave Reserve_SaveRow(Spread& grid, int row, int col);
// Deletes the reservation of the row (both chart number and stored key needed); false when nothing
// was deleted.
bool Reserve_DeleteRow(Spread& grid, int row);

// A patient search: the grid's text cleared to 30 rows, then one row per patient (chart number,
// name, resident number, insured name, insured resident number, telephone, address). box 0 to 4:
// code, nm, id, pnm5, pid. exactSearch (the name index): ranges text .. text + "9" for numbers,
// names equal (or containing with similar), at most 301 rows; otherwise (beside the reservations)
// numbers begin with the text, names contain it, no limit. The text is bound. Returns the rows.
int Patient_Search(Spread& grid, int box, const QString& text, bool nameIndex, bool similar);

}  // namespace qel
