// The claim statistics window FrmTbl5 ("청구 현황"): the condition bar (department, room, claim year,
// month and week, print margins, commands), seven tabs over the month's claim databases and the graph
// panel. The window owns the frame: load, tab switch, the command dispatch per tab, the margin boxes
// and the header sort; the tab reads and prints that later work adds are reached through Tbl5_Hooks.
#pragma once
#include "statistics/frame/tbl_forward.h"
#include "statistics/frame/tbl_opened.h"

namespace qel {

class FrmTbl5;

// The claim month yyyymm (two trailing blanks: 8 characters) that every Open of the window sets.
inline QString Tbl_ClaimMonth;
// The claim database a claim-statistics read opens.
inline QString Tbl_ClaimDbPath;

// The tab reads, prints and graphs of the claim statistics window that are not the frame's own.
// TableProgram_Hooks installs each; the window calls them with itself.
struct Tbl5Hooks {
  std::function<void(FrmTbl5&)> ClaimRatio_Read;     // tab 1 Open
  std::function<void(FrmTbl5&)> ClaimInsurer_Read;   // tab 2 Open
  std::function<void(FrmTbl5&)> ClaimMedAid_Read;    // tab 3 Open
  std::function<void(FrmTbl5&)> PsyAidClaim_Read;    // tab 4 Open
  std::function<void(FrmTbl5&)> ClaimDisease_Read;   // tab 5 Open
  std::function<void(FrmTbl5&)> SanJae_Read;         // tab 6 Open
  std::function<void(FrmTbl5&)> ClaimCover_Print;    // tab 0 "01.청구서" with 공단 / 보호 ticked
  // tab 4 "01.정액명세서": the statement sheets (current forms, setting 485 "YES", and earlier ones)
  std::function<void(FrmTbl5&)> PsyAidSheet_PrintInpatient060;
  std::function<void(FrmTbl5&)> PsyAidSheet_PrintOutpatient060;
  std::function<void(FrmTbl5&)> PsyAidSheet_PrintInpatient;
  std::function<void(FrmTbl5&)> PsyAidSheet_PrintOutpatient;
  // their QR pages, after the current sheets
  std::function<void(FrmTbl5&)> PsyAidQr_PrintInpatient;
  std::function<void(FrmTbl5&)> PsyAidQr_PrintOutpatient;
  std::function<void(FrmTbl5&)> Command1_Click;      // tab 4 "청구서출력"
  // the graph panel: prepared for a tab and drawn for it (tabs 0, 1, 2, 5; other tabs leave it
  // empty) once the panel is shown; its print
  std::function<void(FrmTbl5&, int tab)> ClaimGraph_Show;
  std::function<void(FrmTbl5&)> ClaimGraph_Print;
};
inline Tbl5Hooks Tbl5_Hooks;

// The margin slot of a tab (41 + tab for tabs 0 to 5); 0 for tab 6 and any other.
int Tbl5_MarginSlot(int tab);

class FrmTbl5 : public QWidget {
  Q_OBJECT

 public:
  explicit FrmTbl5(QWidget* parent = nullptr);
  ~FrmTbl5() override;

  // --- condition bar ---------------------------------------------------------------------------
  std::array<QComboBox*, 2> SCombo{};  // 0 department, 1 consulting room
  std::array<QComboBox*, 1> ComboY{}, ComboM{}, ComboD{};
  QComboBox* ComboWeek = nullptr;
  std::array<QLineEdit*, 2> txtMargin{};  // 0 left, 1 top (twips)
  // 0 "종  료", 1 "프린터설정", 2 "프린트", 3 "그래프", 4 "열  기"
  std::array<QPushButton*, 5> Cmdmain{};
  std::array<QWidget*, 3> Pnltbl{};  // 1 the tabs, 2 the graph panel (0 unused)
  QTabWidget* TabTbl = nullptr;
  QWidget* GrpTbl = nullptr;          // the graph's place on the graph panel
  QComboBox* ComboGrp = nullptr;      // ComboGrp(0): the measure
  QComboBox* ComboGrp1 = nullptr;     // ComboGrp(1): the chart type
  QProgressBar* Prgtbl = nullptr;

  // --- grids -----------------------------------------------------------------------------------
  std::array<Spread*, 6> Sptbl{};
  std::array<SpreadView*, 6> SptblView{};
  std::array<Spread*, 1> SpCha{};
  std::array<Spread*, 4> Sp_W_San{};
  std::array<SpreadView*, 4> Sp_W_SanView{};

  // --- tab 0 -----------------------------------------------------------------------------------
  // 0 claim kind, 1 output form, 2 claim medium (hidden), 3 consignment (hidden)
  std::array<QComboBox*, 4> SCombo1{};
  QCheckBox* Chkselect = nullptr;             // the whole year
  std::array<QCheckBox*, 3> ChkPrint1{};      // 0 연합회 (hidden), 1 공  단, 2 보  호
  QLabel* LblCha = nullptr;                   // "차등수가 관련정보"
  // The claim month the kind grid was last read for (yyyymm; yyyy for a whole year), "" before any.
  QString kindGridMonth;

  // --- tab 4 -----------------------------------------------------------------------------------
  QComboBox* SCombo5 = nullptr;               // "00.일반", "01.정액명세서"
  QCheckBox* IpWon_ChkBox = nullptr;          // "입원"
  QPushButton* Command1 = nullptr;            // "청구서출력"
  QCheckBox* ChkFG40 = nullptr;               // "F, G40": psychiatric diagnoses only (ticked at load)
  QCheckBox* ChkSoge = nullptr;               // "기관별소계": statement serials and totals per institution

  // --- tab 6 -----------------------------------------------------------------------------------
  // "양식선택": 0 "진료비청구서", 1 "후유증상비용청구서"
  std::array<QRadioButton*, 2> optReport{};
  std::array<QPushButton*, 2> SanCom{};       // "프린트": 0 the form shown, 1 the list

  // --- events ------------------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate() { TabTbl_Click(); }
  void TabTbl_Click();
  void ComboY_Click();
  void ComboM_Click();
  void SCombo1_Click(int index);
  void txtMargin_Change(int index);
  void Sptbl_Click(int index, int col, int row);
  void Cmdmain_Click(int index);

  // --- what the tab reads take from the window ----------------------------------------------------
  int Tab() const;
  // The claim month of each tab as its last Open read it, for its prints and graph.
  TblOpened Opened;
  QString OpenedYear(int tab) const;   // the year entry ("2026년")
  QString OpenedMonth(int tab) const;  // the month entry ("11월")
  // The year's four digits, the month's two.
  QString YearText() const;
  QString MonthText() const;
  // The week digit: the first character of the week list's text ("0" the whole month).
  QString WeekDigit() const;
  // The claim kind's position 0 to 3 ("00.일반청구" .. "03.누락청구").
  int ClaimKind() const;
  // The department and room lists' positions (0: "All", no filter).
  // The department and room as the claim run stores them in tn2 and tn3 (the position less one:
  // "00.구분없음" 0, "01.내과" 1, "55.치과" 26), -1 for "All": the one filter rule of every tab.
  int DeptCode() const;
  int RoomCode() const;
  bool GraphShown() const;

  // The main window whose mouse pointer an Open sets; the parent when it is not given.
  QWidget* mainWindow = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Open_Run();
  void Print_Run();
  void Graph_Toggle();
  bool loading_ = false;
};

// Clears the block of a tab's grid before an Open: tab 0 columns 3 to the last of rows 1 to 15, tab 1
// columns 1 to 12 of rows 1 to 4; other tabs nothing.
void ClaimGrid_ClearBlock(FrmTbl5& w, int tab);

}  // namespace qel
