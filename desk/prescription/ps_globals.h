// The prescription state of one settlement, shared by the settlement window, its save and print
// commands and the prescription prints.
#pragma once
#include <QStringList>

namespace qel {

// Note lines the prescription prints in its remarks (first line first); emptied by the settlement
// window's first activation, grown by it and by the drug-review notes of an issued prescription.
inline QStringList Ps_NoteLines;
// The last print command issued and printed an outside prescription.
inline bool Ps_Issued = false;

}  // namespace qel

#include <QString>
#include <cstdint>

namespace qel {

// The issue sequence of the visit's prescription (five digits; empty when none is reserved).
inline QString Rx_LastSeq;
// The prescription days saved with it (tt1, kept under Hira_DaysFix); the days the list computed and
// whether the desk changed them.
inline int32_t Rx_SavedDays = 0;
inline int32_t Rx_Days = 0;
inline bool Rx_DaysEdited = false;
// The visit's care days as its fee calculation computed them, and whether the desk changed them.
inline int32_t CareDays_Calc = 0;
inline bool CareDays_Edited = false;
// Doctor name and licence number of the header last saved (the prints read them).
inline QString Ps_DrName, Ps_DrLicence;

}  // namespace qel
