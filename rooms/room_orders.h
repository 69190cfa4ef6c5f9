// The visit's rows of a room's lab_list: the order save ("지 시", "Order"), the result save ("완 료",
// "확 인") and the past view that loads them into the item grid, the past list, the calendar and the
// snapshot the two saves compare against. One module for the room windows and the chart's
// laboratory panel; what sets the rooms apart is RoomKind.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "rooms/room_table.h"

namespace qel {

class MonthCalendar;
class Spread;

// Snapshot TempSpread(0) columns: 1 item number, 2 code, 3 group, 4 head flag, 5 name, 6 result,
// and physical therapy's 7 count, 8 detail, 9 time span.
inline constexpr int kSnapCols = 9;

// One visit of one room as the saves see it. The grid is the item grid (LabSpread, or the chart's
// HotLabSp); date and chart number as typed.
struct RoomVisit {
  RoomKind kind = RoomKind::Lab;
  QString dbPath;
  QString chartNo, date, name;
  Spread* grid = nullptr;
  Spread* snap = nullptr;
  bool therapistSet = false;  // physical therapy: chkSet(1) or chkSet(2) ticked
};

// The guard of every save: a chart number, an 8-character date and a name (all trimmed).
bool Room_Visit_Ready(const RoomVisit& v);

struct RoomSaveResult {
  bool nothing = false;   // nothing to save and nothing stored: no access at all
  bool dbFailed = false;  // "<path> 데이타베이스 확인" has been shown
  bool wrote = false;     // lab_list was written
  bool ordered = false;   // a row of the visit stays ordered
  bool reachedEnd = false;
  QString handText;       // the order save's text for the chart
  QStringList failed;     // names of the rows that were rolled back
};

// The order save's storing part: the marked rows (orange name) stored, rows no longer marked
// withdrawn, the hand-over text built; the snapshot is read again afterwards. Call only when
// Room_Visit_Ready.
RoomSaveResult Room_Order_Save(const RoomVisit& v);

// The result save of the laboratory (rows with a result) or physical therapy (rows with a count,
// usage, time span or result); the snapshot is read again afterwards. reachedEnd is false when it
// stopped early (nothing gathered and nothing stored, or the database did not open).
RoomSaveResult Lab_Result_Save(const RoomVisit& v);

// "N건을 저장하지 못했습니다" with the names, once after a save; nothing when none failed.
void Room_Save_Report(const RoomSaveResult& r);

// The laboratory's tier code of n "UA" items (settings 161 to 163); empty for 0 or above 10.
QString Lab_UaTier(int n);

// What the past view fills.
struct RoomPastView {
  RoomKind kind = RoomKind::Lab;
  QString dbPath;
  QString chartNo, date;  // working date yyyymmdd
  Spread* grid = nullptr;
  Spread* list = nullptr;       // LabListSpread
  Spread* snap = nullptr;       // TempSpread(0)
  MonthCalendar* calendar = nullptr;
  int period = 3;               // laboratory: Combo1's index; the chart panel: 3 (all dates)
  std::function<void(const QString&)> caption;  // the loading caption; empty: none shown
  QString keptCaption;
  bool snapAll = false;  // the chart panel: every row of the visit date goes into the snapshot
};

// The lower and upper ymd bound of a laboratory period (Combo1 index) for a working date;
// both empty: every date.
std::pair<QString, QString> Lab_PeriodBounds(int period, const QString& date);

// Lab_PastResults_Load, Physio_PastOrders_Load and the cast room's view, by kind.
void Room_PastView_Load(const RoomPastView& v);

// An x-ray row's stored tt2 split at its first "^": the dose (0 when the part before is empty or not a
// number) and the usage; without "^" the whole text is the dose and the usage is empty.
std::pair<double, QString> Xray_DoseUsage(const QString& tt2);

// Reads the snapshot rows of the visit again (after a save).
void Room_Snapshot_Load(RoomKind kind, const QString& dbPath, const QString& chartNo, const QString& date, Spread& snap);

}  // namespace qel
