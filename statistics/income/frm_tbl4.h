// The income window FrmTbl4 ("수입현황"): the period and filter bar, print margins, five commands, the
// seven report tabs, the graph panel and the two panels of the tax-report statistics. The window
// owns its controls, the tab switch, the command dispatch and the small grid behaviours; the reports
// that fill its grids live beside it and take the window.
#pragma once
#include "statistics/frame/tbl_forward.h"
#include <cstdint>

#include "core/currency.h"
#include "statistics/income/income_graph.h"
#include "statistics/income/income_runs.h"

namespace qel {

class FrmTbl4 : public QWidget {
  Q_OBJECT

 public:
  explicit FrmTbl4(QWidget* parent = nullptr);
  ~FrmTbl4() override;

  // --- window state --------------------------------------------------------------------------------
  // True from every click on a command; a right-button press on Open clears it, so the reports
  // include the visits with tn4 = 1 until the next click.
  bool Tn4_Exclude = true;
  bool SemuList_Ready = false;
  bool SpTbl1_ColsShown = false;
  int16_t Sptbl2_SortCol = 0, Sptbl2_SortOrder = 0;
  // The tax-report totals of the last build and the rows behind each.
  Currency Semu_RefundOnly, Semu_MisuIn, Semu_Misu, Semu_RefundDiff;
  std::array<int32_t, 4> Semu_Count{};
  // The period each shown list was made for, which its print names: a date box or list changed after
  // the Open does not change what the list holds. Empty before the first Open.
  // tab 0, per list: "yyyy-mm-dd~yyyy-mm-dd"; the status list without "누적" holds only the last year's part
  std::array<QString, 2> Receipts_Period;
  QString Kinds_Year;        // tab 1: the year entry of the Open ("2027년")
  QString Kinds_Month;       // the month entry ("01월"); empty for the year report
  QString Kinds_Days;        // the tax build's days (" 1일~15일"), empty for whole months
  QString SemuList_Period;   // the tax build: "yyyy-mm-dd~yyyy-mm-dd"
  QString Approvals_Period;  // tab 6: "yyyy-mm-dd~yyyy-mm-dd"
  QString Diving_Period;     // tab 3: the year and month entries
  QString Misu_Period;       // tab 2: "yyyy-mm-dd~yyyy-mm-dd" when the period box was ticked
  // The condition the tax build read, so the print sheet's receivables cover the same visits.
  IncomeCond Semu_BuiltCond;
  // The kinds grids' period as their print and graph name it ("2027년01월", "2027년").
  QString KindsPeriod_Text() const;

  // --- bar -----------------------------------------------------------------------------------------
  std::array<QComboBox*, 2> SCombo{};  // 0 department, 1 consulting room
  QComboBox* ComboY = nullptr;
  QComboBox* ComboM = nullptr;
  std::array<QLineEdit*, 2> txtMargin{};
  // 0 "작업종료", 1 "프린터 설정", 2 "출력하기", 3 "그 래 프", 4 "열  기"
  std::array<QPushButton*, 5> Cmdmain{};
  std::array<QWidget*, 3> Pnltbl{};  // 1 the tables, 2 the graph panel
  QProgressBar* Prgtbl = nullptr;
  QTabWidget* TabTbl = nullptr;

  // --- tab 0 ---------------------------------------------------------------------------------------
  QTabWidget* TabSub0 = nullptr;
  std::array<Spread*, 4> Sptbl0{};  // 0 "수납현황", 1 "수납보고", 2 diving list, 3 unused (invisible)
  std::array<SpreadView*, 4> Sptbl0View{};
  std::array<QDateEdit*, 2> SDate0{};
  QLineEdit* SMask0 = nullptr;
  std::array<QComboBox*, 3> SCombo0{};  // 0 insurance class, 1 consultation kind, 2 special case
  QCheckBox* Chkday = nullptr;
  QCheckBox* Printgb = nullptr;

  // --- tab 1 ---------------------------------------------------------------------------------------
  QTabWidget* TabSub1 = nullptr;
  std::array<Spread*, 7> SpTbl1{};
  std::array<SpreadView*, 7> SpTbl1View{};
  std::array<QRadioButton*, 2> Option1{};  // 0 "월간", 1 "년간"
  std::array<QPushButton*, 6> cmdSemu{};
  QPushButton* cmdList = nullptr;
  std::array<QComboBox*, 2> cboDay{};
  QLabel* lblDay = nullptr;
  QLabel* Label1 = nullptr;
  Spread* spList = nullptr;
  SpreadView* spListView = nullptr;
  QRadioButton* optFixOk = nullptr;

  // --- tab 2 ---------------------------------------------------------------------------------------
  QCheckBox* chkMisu = nullptr;
  QCheckBox* chkMisudate = nullptr;
  QDateEdit* sdMisu1 = nullptr;
  QDateEdit* sdMisu2 = nullptr;
  Spread* Sptbl2 = nullptr;

  // --- tabs 4 and 5 --------------------------------------------------------------------------------
  QTabBar* TabStrip1 = nullptr;
  Spread* spDRG = nullptr;
  QTabBar* TabStrip2 = nullptr;
  Spread* spIP = nullptr;

  // --- tab 6 ---------------------------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate6{};
  QLineEdit* SMask6 = nullptr;
  QTabWidget* SSTab1 = nullptr;
  std::array<Spread*, 2> Sptbl6{};

  // --- graph panel ---------------------------------------------------------------------------------
  std::array<QComboBox*, 4> ComboGrp{};
  std::array<QLabel*, 4> PnlGrp{};
  IncomeGraphView* GrpTbl = nullptr;

  // --- tax-report panels ---------------------------------------------------------------------------
  QWidget* pnlPrintSemu = nullptr;
  Spread* SpTMP = nullptr;
  QLabel* lblPrintSemu = nullptr;
  QWidget* pnlInfo = nullptr;
  QLabel* lblinfo = nullptr;
  QTimer* Timer1 = nullptr;

  // --- events --------------------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void Form_QueryUnload();
  void TabTbl_Click();
  void TabSub0_Click();
  void txtMargin_Change(int index);
  void Cmdmain_Click(int index);
  // A mouse press on a command (button 1 left, 2 right): a right press on Open opens with tn4 = 1.
  void Cmdmain_MouseDown(int index, int button);
  void Sptbl0_Click(int index, int col, int row);
  void Sptbl0_RightClick(int index, int clickType, int col, int row);
  void SpTbl1_RightClick(int index, int clickType, int col, int row);
  void Sptbl2_Click(int col, int row);
  void spList_Click(int col, int row);
  void cmdList_Click();
  void cmdList_MouseDown(int button);
  void cmdSemu_Click(int index);
  void cmdSemu_MouseDown(int index, int button);
  void SpTMP_EditMode();
  void TabStrip1_Click();
  void TabStrip2_Click();
  void ComboGrp_Click(int index);

  // Shows or hides the tax-list controls by SemuList_Ready.
  void SemuList_Controls();
  // Runs the current tab's report once per calendar year of Tbl_Period.
  void IncomePeriod_Run();
  // Adds a tab to the DRG tab strip unless one has exactly that caption.
  void DrgTab_Add(const QString& caption);

  // --- what the reports take from the window ---------------------------------------------------------
  int Tab() const;
  // The positions of the lists less one: -1 for "All".
  int DeptFilter() const;
  int RoomFilter() const;
  bool MonthMode() const;
  bool GraphShown() const;
  QString YearText() const;   // four digits of ComboY
  QString MonthText() const;  // two digits of ComboM
  // The last graph drawn (kept when a rebuild finds nothing to draw).
  IncomeGraphData graph;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Open_Run(bool right);
  void Print_Run();
  void Graph_Toggle();
  void Graph_Rebuild();
  void Margin_Show(int slot);
  int MarginSlot() const;
  bool unloaded_ = false;
};

}  // namespace qel
