// The chart window's command bar ChtComSpread: the dispatcher of its buttons (keys and right
// clicks press them too), the tool cell (column 3) and the room cell (column 14) with the room
// hand-over on the clipboard, and the routine save and re-pricing. The windows of other parts are
// reached through hooks (here and in reception/command_bar.h, reception/tool_menu.h) that the chart
// program installs.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/record_store.h"

class QWidget;

namespace qel {

class frmchart;
class OrderGridWindow;
class Spread;

// Programs and windows the bar reaches that other parts or the installation provide.
struct ChartBarHooks {
  // The pre-claim review dialog frmSimSaInf (modal): sets Sel_Mode (1 "다시계산", 2 "심  사"),
  // Simsa_From/To, the options and the list of visits (chart number, date) to recalculate.
  std::function<void(QWidget* parent)> frmSimSaInf_Show;
  // The pre-claim review run of the period (Simsa_Run).
  // It returns what the end message adds: how many visits were checked and findings written.
  std::function<QString()> Simsa_Run;
  // The review settings dialog FrmSimsaCfg (modal) and whether check kind k is on in its grid.
  std::function<void(QWidget* parent)> FrmSimsaCfg_Show;
  std::function<bool(int kind)> SimsaCfg_On;
  // The reading-report window Frm_XrayReport (modal; reads XrayCall).
  std::function<void(QWidget* parent)> Frm_XrayReport_Show;
  // The reception window frmperson shown from the chart (modal from the room cell when modal).
  std::function<void(bool modal)> frmperson_Show;
  // The settings window frmsetup (modal) and the cost-application window Frm_GoDangCost (modal).
  std::function<void(QWidget* parent)> frmsetup_Show;
  std::function<void(QWidget* parent)> Frm_GoDangCost_Show;
  // The pregnancy-record window FrmDv1 closed before the tool cell acts.
  std::function<void()> FrmDv1_Unload;
};
inline ChartBarHooks Chart_BarHooks;

// The pre-claim review's hand-over (set by frmSimSaInf).
inline int16_t Sel_Mode = 0;
inline QString Simsa_From, Simsa_To;
inline bool Simsa_PsOpt = false, Simsa_PayOpt = false, Simsa_Clspr = false, Simsa_DisGen = false;
// The visits the review dialog lists for a recalculation: chart number and visit date yyyymmdd.
struct SimsaVisit {
  QString date, chartNo;
};
inline std::vector<SimsaVisit> Simsa_Visits;

// The laboratory button's caption (column 14 of the bar) with "F9" only while the F9 key presses it;
// the chart sets it at each activation.
void ChartBar_F9Caption(Spread& bar);

// Programs of the installation the bar starts.
inline QString Chart_PictureProgram = QStringLiteral("c:\\qel\\qelpic.exe");
inline QString Chart_RxProgram = QStringLiteral("c:\\qel\\qelps.exe");
inline QString Chart_CertProgram = QStringLiteral("c:\\qel\\qelcert.exe");
inline QString Chart_StatProgram = QStringLiteral("c:\\qel\\qeltable.exe");
inline QString Chart_ClaimProgram = QStringLiteral("c:\\qel\\qel_ask.exe");

// The capture hand-over file: chart number and name on two lines in the install folder and in the
// folder of setting 40; nothing when either is empty. Returns the files written.
// The chart window as the registry window's order grid (OrderGrid_For); nullptr for another window.
std::unique_ptr<OrderGridWindow> Chart_OrderGridOf(QWidget* window);

QStringList CaptureChtNo_Write(const QString& chartNo, const QString& name);
// Removes the capture hand-over files (after the capture program has taken them).
void CaptureChtNo_Remove();

// A room's answer: kind "11" a list of codes, "21" groups of code, dose, usage; anything else is
// no answer. Only codes of letters and digits (at most 10) are taken. The groups in Tab30.
struct RoomAnswer {
  QStringList codes;            // kind 11
  int groups = 0;               // kind 21: Tab30 rows 1..groups
  bool valid = false;
};
RoomAnswer Room_ParseAnswer(const QString& kind, const QString& clipText);

// Writes a routine from the chart's grids into the set-prescription database (tables 39, 43, 41), its
// three rows in one write. False after "<Db_SetPre> 데이타베이스 확인" for a write that failed (nothing
// of it is written).
bool Routine_Write(const Spread& dx, const Spread& order);

// A joint step removing a routine's row of one of its tables (39, 41 or 43) from the file at path.
JointStep Routine_RemoveStep(const QString& path, int16_t table, const QString& key);

}  // namespace qel
