// The reception window's two lists of the reception date: the waiting grid PersonSpread(5) (visits
// not yet seen, with the day's appointments merged in) and the payment grid PersonSpread(6) (visits
// the doctor has finished), their captions, counts, colours and filters. The fills only read the
// databases; they work on grid models and a small record of the window's state.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QTimer;

namespace qel {

class Spread;

// The window state the lists, their editing and the refresh read and write. The reception window
// owns one, points it at its grids and lists, and shows the captions the fills leave in it.
struct ReceptionWait {
  Spread* waitGrid = nullptr;  // PersonSpread(5)
  Spread* payGrid = nullptr;   // PersonSpread(6)
  QString receptionDate;       // the date box PersonMask(1), yyyymmdd

  QString Room_Filter = QStringLiteral("0");  // consulting room shown, "0" all
  int16_t Dept_Filter = 0;                    // department shown, 0 all
  bool WaitGrid_TimeLayout = false;           // the waiting grid has the seven-column layout

  // Entries of the entry area's lists: PersonCombo(0) insurance classes, (1) departments,
  // (3) registration classes, (4) consulting rooms; and the captions of the room-filter menu
  // mnu_J1, entries 0 to 10.
  QStringList insClassItems, deptItems, regClassItems, roomItems;
  QStringList roomMenu;

  // Left by the fills: captions of SSPanel22 and SSPanel21, and what they count.
  QString waitCaption, payCaption;
  int waitCount = 0, reserveCount = 0, payWaiting = 0, payConfirmed = 0;

  // Refresh and editing state.
  int16_t Refresh_Count = 0;
  bool Drop_Done = false;
  bool Drop_Moved = false;  // the last drop wrote a new time: the change after it tells the stations
  bool Window_Activated = false;
  QTimer* Timer1 = nullptr;  // the window's one-second timer (may be null)
  // The sender of waiting-list messages: WaitSys_Send in the chart program's build, PersonCall_Notify
  // in the reception program. Unset: nothing is sent.
  std::function<void(const QString& verb, int32_t row, const QString& text, int16_t number, int16_t flag)> notify;
};

// What a column of the waiting grid holds; its number depends on the layout.
enum class WaitRole { Name, RegClass, InsClass, Time, Dept, Room, ChartNo, Status };
// The column of a role in the seven- (timeLayout) or eight-column layout; 0 when the layout has none.
int WaitGrid_Col(bool timeLayout, WaitRole role);

// Columns of the payment grid.
namespace PayCol {
inline constexpr int Name = 1, Mark = 2, Amount = 3, Misu = 4, Time = 5, Dept = 6, Room = 7, ChartNo = 8,
                     HandOver = 9, Gb1 = 10, Sw2 = 11, Card = 12;
}

// The pictures of the confirmation mark (column 2 of the payment grid).
inline const QString Picture_Check = QStringLiteral("\u2611");
inline const QString Picture_UnCheck = QStringLiteral("\u2610");

// Background of a payment amount paid partly by card, and the base colour of the marked rows.
inline constexpr uint32_t PayColor_Card = 0xEBCDDC;    // RGB(220, 205, 235)
inline constexpr uint32_t PayColor_Base = 15398143;     // RGB(255, 244, 234)
inline constexpr uint32_t PayColor_Marked = 10729933;  // the row clicked in the payment grid

// Refills the waiting grid and its caption (w.waitCaption, w.waitCount, w.reserveCount); re-points
// Db_List to the reception date's year. A step failing past setting 553 ends the fill with the
// warning box; the rows written so far stay.
void List_Search(ReceptionWait& w);
// Refills the payment grid and its caption (w.payCaption, w.payWaiting, w.payConfirmed), the same way.
void PayWait_Search(ReceptionWait& w);
// Whether the visit of the chart number on the reception date is still one the payment grid lists
// (its row in the visit list, within the fill's classes, department and statuses): 1 listed, 0 not
// (deleted or sent back to waiting since the grid was filled), -1 when the list cannot be read now
// (nothing told: the change then goes on, and its own write tells a failure). WaitList_Listed:
// whether the day's visit row of the chart number is there at all, the same way.
int PayWait_Listed(const ReceptionWait& w, const QString& chartNo);
int WaitList_Listed(const ReceptionWait& w, const QString& chartNo);
// Both lists, as every refresh of the window runs them.
void WaitList_Refresh(ReceptionWait& w);

// Clears texts and formats of rows and columns from 1 on, active cell (1, 1). Grid index 6 with
// setting 153 beginning with 3 then hides the amounts of column 3.
void PersonGrid_Clear(Spread& grid, int index);
// Column 2 of the payment grid's row: the ticked box for sw2 = 1, else the empty box.
void PayWait_CheckMark(Spread& payGrid, int row, int sw2);
// Column 1 of every row to the base colour (PayColor_Base for 0), then of the row to colour.
void Grid_MarkRow(Spread& grid, int row, uint32_t colour, uint32_t baseColour);
// The visit-payment grid PersonSpread(4): white entry columns 1, 3, 6 and 8, the others tinted;
// columns 1 and 6 static text; grid lines in the button-face colour.
void VisitGrid_Format(Spread& visitGrid);

}  // namespace qel
