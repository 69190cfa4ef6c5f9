// The treatment statistics window FrmTbl3 ("진료현황"): nine tabs, each with its condition panel and
// result grids, under one command bar (recount, print margins, Open, name search, print, printer
// set-up, close) and a progress bar. The window owns the frame: load and unload with the options kept
// in QelChart.ini, the tab switch, the margin slots, the command dispatch per tab and the name search;
// the tab runs that later work adds are reached through Tbl3_Hooks.
#pragma once
#include "statistics/frame/tbl_opened.h"
#include "statistics/frame/tbl_forward.h"

#include "statistics/frame/tbl_setup.h"

namespace qel {

class FrmTbl3;

// The tab runs and prints of the treatment statistics window that are not the frame's own.
// TableProgram_Hooks installs each; the window calls them with itself.
struct Tbl3Hooks {
  std::function<void(FrmTbl3&, const QString& kind)> Physio_Search;  // tab 7 "Year", "Month", "Date"
  std::function<void(FrmTbl3&)> Disease_Search;       // tab 8 Open
  std::function<void(FrmTbl3&)> PerList_Show;         // tab 8 diagnosed-patient panel
  std::function<void(FrmTbl3&)> Tab_Print;            // "프린트" but the delivery notes
};
inline Tbl3Hooks Tbl3_Hooks;

// The print slot of a tab and sub-tab (tabs 1 and 4 have two): 21 .. 31.
int Tbl3_MarginSlot(int tab, int sub);
// The row (1 ..) whose trimmed column-1 text equals the trimmed code, made the active cell; 0 when none.
int Tbl3_Grid_Locate(Spread& grid, const QString& code);
// A click on a mark column (a check cell) of a data row: every other row's cell of that column emptied,
// so that the column holds at most one tick.
void Tbl3_Mark_KeepOne(Spread& grid, int col, int row);

// The further lists of the window (print form, sex, patient kind, tab-3 groups, years and months of
// tabs 7 and 8 around this year), then column 10 of the per-patient grid hidden.
void Tbl3_OtherLists_Fill(FrmTbl3& w);

class FrmTbl3 : public QWidget {
  Q_OBJECT

 public:
  explicit FrmTbl3(QWidget* parent = nullptr);
  ~FrmTbl3() override;

  // --- command bar -------------------------------------------------------------------------------
  // 0 "열  기", 1 "이름찾기", 2 "프린트", 3 "프린터설정", 4 "종  료", 5 "만성질환관리료 다시계산"
  std::array<QPushButton*, 6> Cmdmain{};
  std::array<QLineEdit*, 2> txtMargin{};  // 0 left, 1 top (twips)
  QTabWidget* TabTbl = nullptr;
  QProgressBar* Prgtbl = nullptr;

  // --- tab 0 "개인별 진료현황" ---------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate1{};
  QLineEdit* SMask1 = nullptr;
  std::array<QComboBox*, 5> SCombo1{};  // department, room, insurance, visit kind (groups), special case
  Spread* SpTbl1 = nullptr;
  // --- tab 1 "예방접종현황" ------------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate2{};
  QLineEdit* SMask2 = nullptr;
  std::array<QComboBox*, 1> SCombo2{};
  QCheckBox* chkPrint = nullptr;
  QTabWidget* TabSub2 = nullptr;
  Spread* SpTbl2 = nullptr;
  Spread* SpTbl21 = nullptr;
  // --- tab 2 "등록환자현황" ------------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate3{};
  QLineEdit* SMask3 = nullptr;
  std::array<QComboBox*, 3> SCombo3{};  // sex, patient kind, insurance
  QCheckBox* SCheck3 = nullptr;
  Spread* SpTbl3 = nullptr;
  Spread* spTotal = nullptr;
  // --- tab 3 "항목별 진료현황" ---------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate4{};
  QLineEdit* SMask4 = nullptr;
  std::array<QComboBox*, 2> SCombo4{};
  std::array<QCheckBox*, 2> Check1{};
  std::array<QRadioButton*, 2> Option1{};
  Spread* spdMedi = nullptr;
  Spread* SpTbl4 = nullptr;
  // --- tab 4 "분만예정일/분만기록" -----------------------------------------------------------------
  QTabWidget* DeliveryTab = nullptr;
  std::array<QDateEdit*, 4> EdcDate{};  // 0, 1 due dates; 2, 3 delivery notes
  std::array<QLineEdit*, 2> MskEdc{};
  std::array<QRadioButton*, 2> OptDeli{};  // 0 "명단출력", 1 "Delivery Note 출력"
  Spread* SpTab4 = nullptr;
  Spread* SpTab41 = nullptr;
  Spread* Printdeli = nullptr;  // the Delivery Note page, never shown
  // --- tab 5 "초/재진 구분변환" --------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate6{};
  QLineEdit* SMask6 = nullptr;
  std::array<QComboBox*, 5> SCombo6{};
  Spread* SpTbl6 = nullptr;
  QPushButton* cmdClear6 = nullptr;
  // --- tab 6 "만성질환관리료사용현황" --------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate7{};
  QLineEdit* SMask7 = nullptr;
  std::array<QComboBox*, 5> SCombo7{};
  Spread* SpTbl7 = nullptr;
  // --- tab 7 "물리치료 현황" -----------------------------------------------------------------------
  QComboBox* ComboY8 = nullptr;
  QComboBox* ComboM8 = nullptr;
  std::array<QComboBox*, 3> SCombo8{};  // insurance (with three more items), visit kind, room
  std::array<QCheckBox*, 2> chk8{};     // "보험", "비급여"
  std::array<QRadioButton*, 4> Opt8{};  // "자기코드", "연합코드", "월간", "년간"
  std::array<QDateEdit*, 2> SDate8{};
  QComboBox* cboMulRiPer = nullptr;
  QWidget* SSPanel3 = nullptr;
  std::array<QPushButton*, 2> pnlSelect8{};  // "물리치료 수가별현황", "물리치료 일 일 대 장"
  QLabel* SPnl13 = nullptr;                  // the label strip over the conditions
  std::array<Spread*, 3> spTbl8{};
  std::array<SpreadView*, 3> spTbl8View{};
  // --- tab 8 "병명별통계" --------------------------------------------------------------------------
  QComboBox* ComboY9 = nullptr;
  QComboBox* ComboM9 = nullptr;
  std::array<QComboBox*, 4> SCombo9{};
  std::array<QCheckBox*, 3> chk9{};        // "주상병", "부상병", "전월비교"
  std::array<QCheckBox*, 2> chk9_bohum{};  // "외래환자 검색", "입원환자 검색"
  QPushButton* cmdFindPerson9 = nullptr;
  QLabel* SSPanel2 = nullptr;
  QLabel* pnl9Caption = nullptr;
  std::array<Spread*, 3> spTbl9{};
  QWidget* pnlPerList = nullptr;  // the diagnosed-patient panel over the window
  QLabel* pnlStatusInfo = nullptr;  // the phase of a disease run, shown while it runs
  // The diagnosed-patient panel's controls and the code that last opened it.
  QLineEdit* txtFind = nullptr;
  QLabel* pnlFind = nullptr;
  QListWidget* lstFind = nullptr;
  std::array<QPushButton*, 5> cmdPerList{};  // "추가", "Clear All", "열기", "출력", "닫기"
  Spread* spResult = nullptr;
  QString selectedCode;
  // Hidden grids: 0 the disease report rows, 1 the daily-ledger page, 2 the disease report page.
  std::array<Spread*, 3> SpTmp{};

  // The views of the grids that take the focus (SpTbl1, SpTbl2, SpTbl3 set Tbl_GridFocus).
  SpreadView* SpTbl1View = nullptr;
  SpreadView* SpTbl2View = nullptr;
  SpreadView* SpTbl3View = nullptr;
  SpreadView* SpTbl7View = nullptr;

  // Window state: the tab-7 search kind (0 statistics, 1 daily ledger) and monthly/yearly flag (0, 1).
  int physioKind = 0;
  int physioYearly = 0;
  QString caption;  // kept at load for the progress texts
  // A long run is going on (the commands are off); stopRun asks it to end at its next step, as closing
  // the window does.
  bool running = false;
  bool stopRun = false;

  // --- events ------------------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void TabTbl_Click();
  void DeliveryTab_Click();
  void txtMargin_Change(int index);
  void Cmdmain_Click(int index);
  void Name_Search();
  void SpTbl1_Click(int col, int row);
  void SpTbl1_RightClick(int col, int row);
  void SpTab4_Click(int index, int col, int row);
  void Check1_Click();
  // The diagnosed-patient panel of tab 8: shown with the six buttons off, closed with them on.
  void pnlPerList_Open();
  void pnlPerList_Close();

  int Tab() const;
  // The period boxes and lists of each tab as its last Open read them, for its prints.
  TblOpened Opened;
  int Sub() const;  // the sub-tab of tab 1 or 4; 0 elsewhere
  int Slot() const { return Tbl3_MarginSlot(Tab(), Sub()); }
  // Sets the period globals from two date pickers.
  static void Period_Set(const std::array<QDateEdit*, 2>& pickers);
  static void Period_Set(QDateEdit* from, QDateEdit* to);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Open_Run();
  void Open_Tab();
  void Print_Run();
  void Margins_Show(int slot);
  bool unloaded_ = false;
  bool loading_ = false;
  bool closePending_ = false;
};

}  // namespace qel
