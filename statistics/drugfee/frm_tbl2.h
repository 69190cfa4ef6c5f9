// The drug and fee window FrmTbl2 ("약품수가") of the statistics program: six tabs over the fee
// master (listed by class), the usage of drugs and fees over a period, the drug stock, the registered
// items, the usage-code conversion and the DUR contraindication lists. The window owns the frame:
// load, activation, closing with its options in QelChart.ini, the tab switch, the button bar, the
// margin boxes, the class lists, the usage tab's selection panel and the DUR tab's selection.
#pragma once
#include "statistics/frame/tbl_forward.h"
#include "statistics/frame/tbl_opened.h"

#include "statistics/frame/tbl_activation.h"

#include "statistics/drugfee/usage_search.h"

namespace qel {

class FrmTbl2;

// The print option "op" of section "Printer" of QelChart.ini: any text turns it on.
inline bool Tbl_PrintOp = false;

class FrmTbl2 : public QWidget {
  Q_OBJECT

 public:
  explicit FrmTbl2(QWidget* parent = nullptr);
  ~FrmTbl2() override;

  // --- frame -----------------------------------------------------------------------------------
  std::array<QPushButton*, 4> Cmdmain{};  // 0 "종  료", 1 "프린터설정", 2 "프린트", 3 "열  기"
  std::array<QLineEdit*, 2> txtMargin{};  // 0 left, 1 top (twips)
  QProgressBar* Prgtbl = nullptr;
  QLabel* pnlStatusInfo = nullptr;
  QTabWidget* TabTbl = nullptr;
  Spread* SpAge = nullptr;                // hidden DUR working lists
  std::array<Spread*, 2> SpFind5{};

  // --- tab 0: fee master by class ----------------------------------------------------------------
  QCheckBox* Check2 = nullptr;            // "자기수가"
  QPushButton* SCmd = nullptr;            // "Clear All"
  std::array<QListWidget*, 5> SList{};
  std::array<Spread*, 1> Sptbl{};
  std::array<SpreadView*, 1> SptblView{};

  // --- tab 1: usage over a period -----------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate{};
  std::array<QComboBox*, 3> SCombo{};
  std::array<QCheckBox*, 4> Check3{};     // "v", "+", "-", "*"
  std::array<QCheckBox*, 2> Check4{};     // "원내조제", "원외처방"
  std::array<QCheckBox*, 3> chkOpen{};    // 1 "약품별 사용량", 2 "개인별 사용량" (0 unused)
  QLineEdit* TextDos = nullptr;           // "Dos"
  QCheckBox* chkSelect = nullptr;         // "선택만 검색"
  QWidget* Pnltbl2 = nullptr;             // the code selection panel
  QComboBox* Combo1 = nullptr;            // "분류항목", "마약분류", "제약회사"
  QCheckBox* ChkDrug = nullptr;           // "자기수가"
  QComboBox* Combo2 = nullptr;            // "수가", "등록수가"
  std::array<QPushButton*, 2> CmdAdd{};   // "Add List": 0 the code list's choice, 1 the typed code
  QLineEdit* TxtAdd = nullptr;
  QLabel* PnlAdd = nullptr;
  QPushButton* UseListClear = nullptr;    // "Clear List"
  QPushButton* Command2 = nullptr;        // "전체 약가"
  QPushButton* Command3 = nullptr;        // "전체 수가"
  QPushButton* Command4 = nullptr;        // "전체 약수가"
  QPushButton* CmdChart = nullptr;        // "차트출력"
  std::array<QListWidget*, 3> UseList{};
  QTabWidget* TabSub = nullptr;
  std::array<Spread*, 3> Sptbl1{};
  std::array<SpreadView*, 3> Sptbl1View{};

  // --- tab 2: stock ------------------------------------------------------------------------------
  Spread* Sptbl2 = nullptr;
  SpreadView* Sptbl2View = nullptr;

  // --- tab 3: registered items --------------------------------------------------------------------
  std::array<QCheckBox*, 5> Check1{};
  std::array<Spread*, 5> Sptbl3{};
  std::array<SpreadView*, 5> Sptbl3View{};

  // --- tab 4: conversion --------------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate0{};
  QLineEdit* SMask0 = nullptr;            // chart number
  std::array<QComboBox*, 5> SCombo0{};
  QPushButton* Command1 = nullptr;        // "Clear"
  Spread* Sptbl4 = nullptr;
  SpreadView* Sptbl4View = nullptr;

  // --- tab 5: DUR ---------------------------------------------------------------------------------
  QTabWidget* SSTab5 = nullptr;
  std::array<Spread*, 5> Sptbl5{};
  std::array<SpreadView*, 5> Sptbl5View{};
  std::array<QWidget*, 1> Pnltb5{};
  std::array<QCheckBox*, 2> Chk5{};       // "약품분류 [일반적용] 검색제외", "자기코드만 검색"
  std::array<QLabel*, 1> pnl5{};
  std::array<QTreeWidget*, 2> TreeView5{};
  QString Dur_SelText;  // the node last clicked in either tree
  QString Dur_SelAge;   // the age code of the last ingredient node of the age tree

  // --- events ------------------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void TabTbl_Click();
  void TabSub_Click();
  void Cmdmain_Click(int index);
  void txtMargin_Change(int index);
  void SList_ItemClick(int index, int item);
  void SCmd_Click();
  void Sptbl_Click(int col, int row);
  void Sptbl_ButtonClicked(int col, int row);
  void Sptbl2_Click(int col, int row);
  void Check1_Click(int index);
  void Command1_Click();
  void Sptbl4_KeyDown(int& key);
  // the usage tab's panel
  void Combo1_Click();
  void Combo2_Click();
  void Code_List_Fill(QListWidget* target, bool append);
  void UseList_DblClick(int index, int item);
  void UseList0_RightDown();
  void CmdAdd_Click(int index);
  void CmdAdd0_RightDown();
  void TxtAdd_GotFocus();
  void TxtAdd_Enter();
  // Looks the typed code up and shows its name; false (a code the master lacks told) when not found.
  bool TxtAdd_Look();
  void UseListClear_Click();
  void Whole_Fill(int kind);  // Command2 3, Command3 1, Command4 0
  void Sptbl1_Click(int index, int col, int row);
  // the DUR tab
  void SSTab5_Click();
  void TreeView5_NodeClick(int index, QTreeWidgetItem* node);
  void Sptbl5_Click(int index, int col, int row);
  void Dur_List_Build();

  // --- what the searches take from the window ----------------------------------------------------
  int Tab() const;
  // The period boxes of each tab as its last Open read them, for its prints.
  TblOpened Opened;
  // The print-margin slot of the current tab (tab 1: of the shown result tab).
  int MarginSlot() const;
  // Copies the usage tab's dates into the period globals (before every button).
  void Period_Set();
  // The searches of tabs 0, 2, 3 and the conversion run of tab 4, as "열  기" runs them.
  void Medi_List_Search();
  void Stock_List_Search();
  void Item_Lists_Search();
  void Slip_Convert_Run();
  // "열  기" of the usage tab: the day-by-day search, then the summaries asked for.
  void Usage_Run();
  UsageInput Usage_Input() const;
  // The DUR tab's working lists and trees, made when one of the lists is empty.
  void Dur_Prepare();
  int durPreparations = 0;  // how often the lists were built (once per opening)

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Progress(int max, int value);
  bool loading_ = false;
  bool unloaded_ = false;
  TblActivation activation_;
};

}  // namespace qel
