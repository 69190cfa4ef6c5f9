// The reception program's sender of waiting-list messages: the same list messages as the chart
// program's WaitSys_Send, with rows only from the reception's own windows, no "Call", and the chime
// request "sound" for the consulting rooms after a new registration when the workstation asks for it.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// Sends the list message of the command ("All", "Ins1", "Ins2", "Del", "Sort1", "Sort2", "List") to
// every station of settings 262 to 266 when setting 261 is "YES". row: the waiting-grid row of
// "Sort1" and "Sort2"; option: a non-empty text sends "All" without rows (the callers pass ""); position:
// the new room of "Sort2"; source: the rows of "Ins1" (0 the reception's boxes, 1 the list window's
// reservations, 2 the reservation window). After "Ins1" and "Ins2" each station's chart port also
// gets "sound" when key use of [sound] in sound.ini is not 0. Nothing is awaited or reported.
void PersonCall_Notify(const QString& command, int32_t row, const QString& option, int16_t position, int16_t source);

// The text PersonCall_Notify sends for the command.
QString PersonCall_Msg(const QString& command, int32_t row, const QString& option, int16_t position, int16_t source);

}  // namespace qel
