// The chart window's waiting list ChtDeGi: its refresh (colours, then List_Search2), the one-second
// tick of Timer1 (refresh period, clock, waiting minutes, hold alarm), and the doctor's edits from
// the list: calling a patient, moving one to another consulting room and reordering by drag and
// drop. Everything works on the grid models; what needs the window goes through ChartWait's hooks.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QTimer;

namespace qel {

class Spread;

// Timer ticks (seconds) counted up to the refresh period; lives as long as the program.
inline int32_t DeGi_Tick = 0;
// The row the last time reordering gave the moved patient; 0 when none is to be reported.
inline int32_t DeGi_DropRow = 0;

// The chart window as the waiting list sees it. Unset hooks do nothing.
struct ChartWait {
  Spread* ChtDeGi = nullptr;
  Spread* vaSpread1 = nullptr;              // the colour palette
  const QStringList* ChtColor_Set = nullptr;
  QTimer* Timer1 = nullptr;
  // The entry numbers of DeGiComBo(0) status, (1) department and (2) room (0 = all).
  std::function<std::array<int, 3>()> filters;
  std::function<QString()> visitDate;       // ChtMask(1)
  std::function<bool()> refreshOn;          // Check3 "대기자"
  std::function<bool()> colorMode;          // Check1 "Color"
  std::function<bool()> resetting;          // Cht_Resetting
  std::function<void(const QString& hhmm)> clock;      // StatusBar1 panel 1
  std::function<void(const QString& caption)> alarm;   // SSPanel1: shown with the caption, hidden when ""
  std::function<void()> beep;
  // Opens the visit of the chart number on the date box's day; peek: Peek_Open is set first.
  std::function<void(const QString& chartNo, bool peek)> openPatient;
  // Call_Voice (text "", the row) and Call_Board (text "").
  std::function<void(int row)> announce;
  // The room menu mnu_J_2 at the pointer, item roomTicked checked (-1: none).
  std::function<void(int roomTicked)> roomMenu;
  // Whether item 2 of the room menu has a caption.
  std::function<bool()> roomMenuNamed;
  // The colour panel for a slot (Check1 ticked).
  std::function<void(int slot)> colorPanel;
  // True after a drop, until the grid's next Change has re-read the list.
  bool DeGi_Dropped = false;
};

// The refresh period of setting 117: the number after its first ",", else the whole value; 30 when
// that is not above 0.
int DeGi_Period();

// Clears the list (texts, 500 rows, cell (1, 1) active) and gives every cell the back and fore
// colour of the palette cell of colour slot 26 ((0, 0) when the slot is empty).
void DeGi_Colors(Spread& grid, const Spread& palette, const QStringList& colorSet);
// DeGi_Colors, then List_Search2 with the trimmed visit date and room kind "0".
void DeGi_Refresh(ChartWait& w);

// One tick of Timer1 (see the chart's waiting list): interval 1000 ms; at each period the clock, the
// refresh (Check3, fee engine idle) and the hold alarm (setting 159); every fifth tick with setting
// 306 "YES" the waiting minutes.
void DeGi_TimerTick(ChartWait& w);
// Column 4 of each filled row: the whole minutes since its column-5 time (0 for a time still ahead).
void DeGi_WaitMinutes(Spread& grid, const QString& nowHhmmss);
// The caption of the first held row whose time has come ("name > chart number"); "" when none.
QString DeGi_HoldAlarm(const Spread& grid, const QString& nowHhmmss);

// The room filter shows another room than this workstation's (setting 14).
bool DeGi_OtherRoomShown(const ChartWait& w);

// Double click (or Enter) on a row: open the patient, "List" when another room is shown, "Call"
// for the row, then the voice and the board.
void DeGi_DblClick(ChartWait& w, int col, int row);
// Double click on the name box: refresh, "List" when another room is shown, "Call" of the open
// patient, the voice (row 1) and the board.
void Text1_DblClick(ChartWait& w);
// Right click: the colour panel in colour mode; otherwise the row's patient is opened (peek) and,
// in column 4, the room menu offered.
void DeGi_RightClick(ChartWait& w, int clickType, int col, int row);
// Room menu item: the active row's visit and patient get room index; "Sort2" goes out only when the
// visit row was changed. True when the visit row was changed.
bool DeGi_MoveRoom(ChartWait& w, int index);
// A drop of row on target row newRow: a new registration time between the new neighbours (never
// before midnight). True when the visit row was changed; DeGi_DropRow is then the moved row, else 0.
bool DeGi_Drop(ChartWait& w, int row, int newRow);
// The grid's Change: after a drop the list is re-read and "Sort1" sent for DeGi_DropRow.
void DeGi_Change(ChartWait& w);

}  // namespace qel
