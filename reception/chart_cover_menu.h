// The reception's chart-cover printing as the window runs it: the fields taken from frmperson, the
// right-click of the command bar ChtComSpread (reprint, vaccination, appointment, past slips,
// inpatient status, exit), the right button of the title panel SSPanel20, and the print-position
// panel PanelPrint with its ruler page.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>

#include "reception/chart_cover.h"

class QPushButton;

namespace qel {

class frmperson;
class SpreadView;

// The windows of other parts that the right-click opens install these when they are built; until
// then the entry says that the window is not there yet.
// frmvacnew, modal, with Sel_Code/Sel_Name/Sel_Date/Sel_Etc set; true when VaccDb_Check passed.
inline std::function<void()> Frmvacnew_Show;
// FrmRes, modal, with CodeRes, NameRes and FocusDateRes.
inline std::function<void(const QString& codeRes, const QString& nameRes, const QDate& focusDateRes)> FrmRes_Show;
// FrmOldSlip, not modal: opened or, when opened before, activated again for the chart number;
// its caption set.
inline std::function<void(const QString& slipChartno, const QString& caption)> FrmOldSlip_Show;
// FrmIpStats, not modal.
inline std::function<void()> FrmIpStats_Show;


// The reception window's values for the chart cover.
ChartCoverInput ChartCover_Input(const frmperson& w);
// The registration's chart-cover print on the window (frmperson's ChartCover_Print).
void ChartCover_PrintWindow(frmperson& w);

// The command bar's right-click by column (click type 0 only).
void ChtComSpread_RightClick(frmperson& w, int clickType, int col);
// The right button on the title panel: the report designer when it and the report are installed,
// otherwise the print window FrmPrint, modal.
void SSPanel20_RightClick(frmperson& w);
// The designer program and the report it opens.
inline const QString kReportDesigner = QStringLiteral("C:\\Qel\\Tool\\Report\\CRW32.EXE");

// Connects the right-clicks and the opening of PanelPrint (double click on the title panel).
void ChartCover_Install(frmperson& w);

// "신상기록부 출력항목 위치지정": the grid SpChtPrintSet of the window, "시험출력" and "닫기".
class PanelPrint : public QDialog {
  Q_OBJECT
 public:
  explicit PanelPrint(frmperson& w);
  SpreadView* SpChtPrintSetView = nullptr;
  QPushButton* CmdTestPrint = nullptr;
  QPushButton* CmdPrintSetClose = nullptr;
  void CmdTestPrint_Click();
  void CmdPrintSetClose_Click();
};
// The window's panel, made on first use.
PanelPrint* PanelPrint_Of(frmperson& w);

}  // namespace qel
