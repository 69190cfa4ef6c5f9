// The chart window's information panels and side column: the 19 caption panels ChtPan that switch
// the pages of the tab controls and load each page the first time it shows, the waiting list with
// its timer and edits, the payments list, the calendar with the reservations, and the colour panel
// inf_color. One ChartSide lives in each chart window and wires these controls.
#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "chart/chart_wait.h"
#include "platform/ui/vb_color.h"

class QLabel;

namespace qel {

class Spread;
class frmchart;

// Globals of the picture page: the page is showing, the day's pictures are to be loaded again, the
// visit has none.
inline bool Graph_TabOn = false;
inline bool Pics_Reload = true;
inline bool Pics_None = false;

// The clinical side records' loads and windows that the panels use, installed by the chart program
// (ChartProgram_Hooks). Unset (tests), a load does nothing.
struct ChartSideHooks {
  std::function<void(Spread& grid, const QString& chartNo)> History_List_Load;   // page "Memo"
  std::function<void(Spread& items)> HotLab_Items_Load;                           // page "LabHead", once
  std::function<void(Spread& results, const QString& chartNo)> HotLab_Results_Load;
  std::function<void(Spread& captures, const QString& chartNo)> Capture_List_Load;  // page "Graph"
  std::function<void(bool keepPad)> Drawing_List_Load;  // the sketch pad's drawings, at a visit's opening
  std::function<void(const QString& yyyymmdd)> ChtMonth_Mark;                   // calendar month turned
  std::function<void()> FrmOB_Show;
  std::function<void()> FrmEnt_Show;
  std::function<void()> FrmReport_Show;
  // frmCgmemo, modal, with MemoCode and MemoDate emptied before.
  std::function<void()> frmCgmemo_Show;
  // The inpatient episode grid's change (active column, row 2) after the Remark page defaulted it.
  std::function<void(int col, int row)> IpInfSpread_Change;
};
inline ChartSideHooks Chart_SideHooks;

class ChartSide : public QObject {
  Q_OBJECT

 public:
  explicit ChartSide(frmchart& w);
  ~ChartSide() override;

  // The alert panel of the hold alarm (hidden when empty) and the picture count.
  QLabel* SSPanel1 = nullptr;
  QLabel* PicCount = nullptr;
  // The waiting list as its module sees the window.
  ChartWait Wait;

  // --- panels and pages ------------------------------------------------------------------------
  void ChtPan_Click(int i);
  void ChtPan_MouseDown(int i, Qt::MouseButton button);
  void ChtTab_Click(int t);
  // True when panel i is drawn selected (inset).
  bool Panel_Selected(int i) const { return selected_[size_t(i)]; }
  // The per-patient flags (family list, lab results): the clear step empties them.
  void Patient_Reset();

  // --- lists -----------------------------------------------------------------------------------
  void DeGi_Refresh();
  void SuNap_List();
  void YeYak_List();
  void SuNapSpread_Click(int col, int row);
  void SuNapSpread_DblClick(int col, int row);
  void SuNapSpread_RightClick(int clickType, int col, int row);
  void Check2_Click();
  void SSMonth1_Click();
  void SSMonth1_DblClick();
  void SSMonth1_MonthClick(int month, int year);

  // --- colours ---------------------------------------------------------------------------------
  // Opens inf_color for a slot at (left, top) twips; feeMode edits the fee-class colours instead.
  void Color_Open(int slot, int left, int top, bool feeMode = false);
  // The colour branch of the entry grids' right click: with Check1 ticked the panel opens for the
  // grid's slot (the order grid's column-2 header: the fee-class colours). False when not ticked.
  bool ChtSp_ColorRightClick(int index, int col, int row);
  void vaSpread1_Click(int col, int row);
  void SSCommand1_Click(int index);
  void SSCommand2_Click();
  void ChtColor_Apply();
  int ChtColor_Slot = 0;
  bool ChtColor_FeeMode = false;

  // Called at the end of the window's load: lists and palette of the design, the colour set applied.
  void Form_Loaded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Wire();
  void Panel_Look(int i, bool selected);
  void Raise(int first, int last);
  void Open_Chart(const QString& chartNo, const QString& date, bool peek);
  void Remark_Default();
  void Pictures_Load();

  frmchart& w_;
  bool rightButton_ = false;
  std::array<bool, 19> selected_{};
  std::array<std::optional<VbColor>, 19> back_{};
  bool familyLoaded_ = false, labLoaded_ = false;
  bool familyLayout_ = false, labLayout_ = false;
};

}  // namespace qel
