// The room statuses of the patient in work and their write into the day's visit row, shared by the
// room windows, the chart (its clear step and settlement) and the desk settlement.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace qel {

// One status per room, by slot: 1 cast room, 2 laboratory, 3 physical therapy, 4 x-ray room (0 is
// not used): 0 none, 1 ordered, 2 done, 3 confirmed. Reset whenever another patient is opened, so
// that an earlier patient's room never moves this patient's visit status.
inline std::array<int16_t, 5> Room_Status{};
// Set by a room window's button "Order", cleared by every room window's load; read by the settlement.
inline bool Room_OrderOnly = false;

// Sets all four room statuses to 0.
void Room_Status_Clear();

// Writes the room's status (slot 1 to 4) into the visit row of date (yyyymmdd) and chart number in
// the date's visit list: the slot, sw1 by the four statuses (any 1 gives 3, then any 2 gives 4, then
// any 3 gives 9; none keeps it; with setting 484 "YES" and physical therapy 2, 9), Tme unless sw1 ends
// as 4, Nm, and Id where it is blank (from idPanel, only when it holds a resident number of 13 digits). Only those columns change, in one statement, so a
// desk settlement saved meanwhile stays. A missing row is created only for the cast room and the x-ray
// room. With all four statuses 0 only the emptied slot is written (never a new row). A failing write
// shows "<Db_List> 데이타베이스 확인". Returns 0.
int16_t Room_Status_Write(int16_t room, const QString& date, const QString& chartNo, const QString& name,
                          const QString& idPanel);

// The number a text begins with (12.5 for "12.5 mg/dl"); 0 when it does not begin with one.
float Result_Number(const QString& text);

}  // namespace qel
