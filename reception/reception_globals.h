// The role, hand-over and workstation globals that the reception window sets at its load and that
// the chart, payment and insurer windows read.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// Which program part runs the window: "진료" in the chart program, "접수" in the reception program.
inline QString Run_Part;
// 9 while the chart program hosts the reception window (its start-up block is then skipped).
inline int16_t Host_Chart = 0;
// 9 once the reception window has finished its start-up block.
inline int16_t Host_Loaded = 0;
// True once the chart or reception window has loaded; the fee engine then reads its grids.
inline bool MainForm_Open = false;

// The chart number of the patient in work, set by every lookup.
inline QString Cur_ChartNo;
// The open patient's discount rate (from the memo); the ward sets it with the patient it hands to
// the chart, and the ward's bill prices with it.
inline float Cur_DcRate = 0;
// A chart number handed to the reception by another window; the reception loads it on its first
// activation and empties it.
inline QString PersonIn_ChartNo;
// 1 when another window of this program hands the chart number Clip_ChartNo to the chart, which
// opens it on its next activation and resets both (the user's clipboard is not used).
inline int16_t Clip_OpenChart = 0;
inline QString Clip_ChartNo;
// The visit date handed with Cur_ChartNo to the pregnancy-record and dated-notes windows.
inline QString Cur_Ymd;
// Hand-over to the search and list windows the command bar opens: the registration date, the list
// window's tab (0 waiting list, 1 tally, 2 reservations, 3 search) and whether the reservation tab
// is opened from the reception with a patient.
inline QString Sel_Ymd;
inline int16_t List_Tab = 0;
inline bool Res_FromReception = false;

// This workstation, for the audit rows and the relay: the messaging socket's address, the computer
// name and the adapter address.
inline QString Local_IP;
inline QString Com_Name;
inline QString Com_Addr;

// The insurer web-service login and the certificate settings. The passwords live in memory only:
// never shown, never logged.
inline QString WsLogin_Id;
inline QString WsLogin_Pw;
inline int32_t Npki_Row = 0;
inline QString Npki_Pw;
inline int32_t Npki_Auto = 0;

// True when cash receipts are issued from today on (setting 474 not after today).
inline bool CardPanel_On = false;

}  // namespace qel
