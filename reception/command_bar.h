// The reception window's keys and its command bar ChtComSpread: function keys press the bar's
// buttons, and the buttons open the search, list, vaccination, past-chart and inpatient windows
// with their hand-over values. Each program that shows the reception window installs the hooks
// below (its start-up test checks them).
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace qel {

class frmperson;

// frmPerList, modal over the window; Sel_Code holds the chosen chart number afterwards.
inline std::function<void(QWidget* parent)> FrmPerList_Show;
// frmList ("Qel_List"), modal, on List_Tab for Sel_Ymd; Sel_Code holds a chosen chart number.
inline std::function<void(QWidget* parent)> FrmList_Show;
// True while the receipt button ComYoung opens frmList: the window starts in its receipt mode.
inline bool List_Receipt = false;
// frmvac, the older vaccination window, modal (Sel_Code, Sel_Etc, Sel_Ymd, Sel_Name set).
inline std::function<void()> Frmvac_Show;
// The immunization registry: the link database's check (shows its own message when false), the
// patient record written for a chart number (sets Vacc_Refused when the numbers are unusable),
// and the registration page opened in frmVccSub with the calling window.
inline std::function<bool()> VaccDb_Check;
inline std::function<void(const QString& chartNo)> Vacc_Patient_Write;
inline std::function<void(QWidget* caller, const QString& text)> Vacc_Register_Post;
inline bool Vacc_Refused = false;
// The one-off registry columns of the vaccine database's vac_setup, among the reception's table changes.
inline std::function<void()> VacSetup_Columns_Add;
// The past charts of the patient for the registration date and visit group code in the window's
// past-chart panel (the months marked, the chart month picked, the lists filled).
inline std::function<void(frmperson& w, const QString& ymd, const QString& swCode, const QString& chartNo)>
    PastChart_Fill;
// The past charts of one month (yyyymm; empty: the month in work) in that panel, as its button
// SSCommand6 and its month grid ask.
inline std::function<void(frmperson& w, const QString& yymm)> PastChart_Month;
// frmipinf, the inpatient information window, not modal.
inline std::function<void()> Frmipinf_Show;
// FrmDv1 (pregnancy record, not modal) and FrmDv2 (dated notes, modal) on Cur_ChartNo and Cur_Ymd.
inline std::function<void()> FrmDv1_Show;
inline std::function<void()> FrmDv2_Show;
// True while the messaging window shows its start banner: the reception then takes no key.
inline std::function<bool()> FrmSend_BannerSw;

// The exit backup of the clinical side records (the chart's Backup_AtExit), given the close
// command's flag; installed by the program that has it.
inline std::function<void(bool closeCommand)> Reception_BackupAtExit;

// True when the workstation has a network interface up other than the loopback.
bool Internet_Connected();
// Test hook in place of Internet_Connected.
inline std::function<bool()> Internet_ConnectedHook;

// The window's KeyDown; true when the key was used (consumed).
bool Reception_KeyDown(frmperson& w, int keyCode, int shift);
// The captions of the keys F4 and F9 as setting 271 has them act (the window's activation).
void Reception_KeyCaptions(frmperson& w);
// The command bar's buttons 5 to 12 (released).
void Reception_CommandBar(frmperson& w, int col);

}  // namespace qel
