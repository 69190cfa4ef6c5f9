// What the receptionist does on the two lists of the reception window: confirming a payment (with
// the medical-aid co-payment correction), opening a listed patient, the layout commands of the
// waiting grid, the room filter, moving a patient to another room, reordering by drag and drop, the
// doctor choice, the refresh timer and the first fill. Everything works on the grid models and the
// window state of ReceptionWait; what needs the window's own controls goes through WaitGridHooks.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

#include "core/currency.h"

class QWidget;

namespace qel {

struct DbError;
struct ReceptionWait;

// The row of the waiting grid that the last drop concerns (read by the change handler's "Sort1").
inline int32_t Drop_Row = 0;

// The medical-aid co-payment amount of the visit in confirmation, shared with the insurer services.
inline Currency MedAid_CoPay;

// The insurer services the payment confirmation uses for medical-aid visits. The insurer-service
// module installs them; while they are not installed the confirmation of a medical-aid visit says
// so and changes nothing (the right button on the mark still toggles it by hand).
struct MedAidServices {
  // M3_Approval_Open: compares the stored approval with the visit and opens the approval window when needed.
  std::function<void(const QString& chartNo, const QString& ymd)> approvalOpen;
  // Class_M3.M3Approval_Read: the number of stored approvals of the visit.
  std::function<int(const QString& chartNo, const QString& ymd)> approvalCount;
  // Class_M3.M3_Load then Rec_Text(item): a text item of the visit's stored approval message.
  std::function<QString(const QString& chartNo, const QString& ymd, int item)> messageItem;
  // M3_Approval_Open for an inpatient episode of the chart's episode grid: claim start and end date
  // and the discharge flag; it opens the approval, ARS or cancel window modally over parent.
  std::function<void(const QString& chartNo, const QString& startYmd, QWidget* parent, const QString& endYmd,
                     bool discharge)>
      episodeApprovalOpen;
  // Class_M3.M3Approval_Read: Ret_cfhcCfrNo of the first stored approval of the chart number and
  // date ("" when none).
  std::function<QString(const QString& chartNo, const QString& ymd)> approvalNumber;
  bool Installed() const { return approvalCount && messageItem; }
};
inline MedAidServices MedAid_Services;

// The window's parts of the grid events. Unset members do nothing.
// frmYakPaper, the medicine envelope, modal over the caller (Sel_Code, Sel_Name, Sel_Date set before);
// installed by the prescription window's part.
inline std::function<void(QWidget* parent)> FrmYakPaper_Show;

struct WaitGridHooks {
  // Double click: the chart number goes to PersonMask(0), Entry_Reset, Record_Changed = false,
  // PersonMask(5) emptied, and the lookup runs.
  std::function<void(const QString& chartNo)> openPatient;
  // Every double click ends with VisitGrid_Format of the visit-payment grid.
  std::function<void()> visitGridFormat;
  // The pop-up menus: mnu_J_1 (room filter) and mnu_J_2 (move, with the row's room ticked in mnu_J2).
  std::function<void()> roomFilterMenu;
  std::function<void(int roomTicked)> roomMoveMenu;
  // frmYakPaper modally (Sel_Code, Sel_Date and Sel_Name are set before).
  std::function<void()> medicineEnvelope;
  // FrmCredit of the reception program with MskCredit = amount, placed by the mouse's y (twips).
  std::function<void(const QString& amount, int mouseY)> credit;
  // The waiting grid's drag and drop (on after the layout template is loaded again) and the user's
  // column resizing (the header's plain right click switches it).
  std::function<void(bool on)> allowDrag;
  bool* userResize = nullptr;
};

// --- payment grid and waiting grid events (grid index 5 waiting, 6 payment) ------------------------
// Click: corner of the waiting grid the room-filter menu; a header row refills both lists
// (Refresh_Count 0); a payment row is marked, and in column 2 (from 2007-07-01, with a chart number
// and a valid date) the payment is confirmed.
void WaitGrids_Click(ReceptionWait& w, int index, int col, int row, const WaitGridHooks& hooks);
void WaitGrids_DblClick(ReceptionWait& w, int index, int col, int row, const WaitGridHooks& hooks);
void WaitGrids_RightClick(ReceptionWait& w, int index, int clickType, int col, int row, int mouseY,
                          const WaitGridHooks& hooks);
// Button in column 2 of the payment grid: hands a confirmed row to the wireless prescription delivery
// ("c:\qel\krd.txt") once.
void WaitGrids_ButtonClicked(ReceptionWait& w, int index, int col, int row, int buttonDown);

// Confirms the payment of a row of the payment grid: column 11 and the mark, the co-payment of a
// medical-aid visit, and the visit's flag, that co-payment and the audit row "C" written in one save
// (PayConfirm_Write; no change event of the grid, whose handler would write the flag again). When the
// save fails it has told the failing file, nothing is written and the row is read back from the
// database.
void PayWait_Confirm(ReceptionWait& w, int row);

// Stores an amount as the visit's SHPrice and SPrice (SHPrice_CH = amount - SHPrice_CD) on the rows of
// the chart number and date (yyyymmdd) in the visit list of the date's year, in one transaction. A
// failing try is repeated until the failures outnumber setting 553. True when stored (also when the
// day has no row); false with err filled when not (nothing written).
bool VisitPrice_Update(const QString& chartNo, const QString& ymd, Currency amount, DbError* err = nullptr);

// --- room filter, move, drop, doctor, timer --------------------------------------------------------
// Room-filter menu entry k: the filter (entry without caption: all rooms), the waiting grid refilled
// and "c:\qel\PerSil.ini" rewritten.
void WaitList_RoomFilter(ReceptionWait& w, int k);
// Move-to-room menu entry k: the active row's visit and patient get room k, the stations are told
// ("Sort2"), the list is refilled; the timer then refreshes both lists at its next tick. False when
// nothing was written.
bool WaitList_MoveRoom(ReceptionWait& w, int k);
// The room of a visit row (list key) and of its patient's default room written in one write over the
// visit list and the patient file (a kill leaves both or neither); a missing patient file moves the row
// alone. True when the visit row was there and the write committed.
bool WaitRoom_MoveJoint(const QString& listPath, const QString& personPath, const QString& key, const QString& chartNo,
                        const QVariant& room);
// Drop of source row r on destination row n of the waiting grid: the patient's registration time
// moves between its new neighbours; sets Drop_Row and Drop_Done. False when nothing was written.
bool WaitList_Drop(ReceptionWait& w, int r, int n);
// The waiting grid's change event after a drop: refill; "Sort1" for Drop_Row when the drop wrote a
// new time (the change that ends it) or, as before, at a later change with a drop row.
void WaitList_AfterDrop(ReceptionWait& w);
// A doctor entry ("<department>~<n>"): that doctor's settings are loaded, reloadPatient runs when
// given (the window gives it when a name is on screen), and the lists are refilled once the window
// has been activated. False for an entry without "~".
bool WaitList_DoctorChoose(ReceptionWait& w, const QString& entry, const std::function<void()>& reloadPatient);
// One tick of Timer1: interval 1000 ms, and with setting 117 "YES[,p]" both lists every p ticks (30
// without p). Returns the clock text "HH:MM" for panel 1 of the status bar.
QString WaitList_TimerTick(ReceptionWait& w);

// The window's parts of its first activation.
struct FirstActivationHooks {
  std::function<void()> chooseFirstDoctor;  // OrderCombo visible: entry 0 chosen, SSPanel22 font size 10
  std::function<void()> focusDateThenChart;  // not hosted by the chart: the date box, then the chart box
  std::function<void(const QString& chartNo)> lookup;  // a handed-over chart number: box, focus, Enter
  std::function<void()> focusChart;
  std::function<void()> visitGridFormat;
};
// The first activation (only while w.Window_Activated is false): doctor, once-only patient indexes,
// today's date in a blank date box (returned in w.receptionDate), both lists, the handed-over chart
// number of PersonIn_ChartNo (then emptied), Window_Activated set.
void WaitList_FirstActivation(ReceptionWait& w, const FirstActivationHooks& hooks);

// Seconds of a waiting list's time "HH:MM:SS" (characters 1-2, 4-5, 7-8 read as numbers).
int WaitTime_Seconds(const QString& t);
// A second of the day as "HH:MM:SS"; a negative second (a drop before the day's first minute) is
// midnight.
QString WaitTime_Text(int t);

// The room number of a waiting-grid row (the first two characters of its room column); 0 when none.
int WaitGrid_RowRoom(const ReceptionWait& w, int row);

}  // namespace qel
