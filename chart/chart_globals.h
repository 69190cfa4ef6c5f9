// The program-wide values that the chart program's start-up sets and the chart's other windows,
// the settings window and the prescription and print code read.
#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>

#include "core/settings.h"
#include "reception/reception_globals.h"

namespace qel {

// The reception window opened inside the chart skips its own exit work; the chart does it.
inline bool Exit_ByChart = false;
// Screen protection off: the patient's visit lists show every visit (Check4 "화면보호" not ticked).
inline bool Visits_ShowAll = true;
// 9 while the chart program runs.
inline int16_t Chart_Loaded = 0;
// Chart_Relayout and Host_Setup, which the settings window shares, live in core/settings.h.
// Set when the chart ends right after registering the drug-review client: the exit skips its steps.
inline bool Quiet_Exit = false;
// The eligibility program's port, told "EXIST" when the chart ends (a variable so that tests can
// listen on a port of their own).
inline quint16 Eligibility_Port = 9050;
// Task id of the cash-receipt relay server the chart started (0 none).
inline qint64 Relay_TaskId = 0;
// "YES": the receipt printing uses its older layout.
inline QString Rcpt_OldForm;
// The window caption while no patient is open: "Qel_Chart (" + clinic name + ")".
inline QString Chart_BaseCaption;

// The electronic-prescription state: in use, the delivery client's drive, the prescription folder,
// the client's INI, its outbound folder and the hand-over values (drive, folder, receiving pharmacy
// id and name).
inline bool Eps_On = false;
inline QString Eps_Drive, Eps_Folder, Eps_Ini, Eps_OutFolder;
inline QStringList Eps_Pharmacy;

}  // namespace qel
