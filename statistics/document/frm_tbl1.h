// The document window FrmTbl1 ("서식출력") of the statistics program: four tabs over per-patient
// documents: treatment records (tab 0), laboratory result sheets (tab 1), treatment notices to
// insurers (tab 2) and x-ray reading reports (tab 3). The window owns the frame: load, activation,
// tab switch, button bar, margin boxes, the name search and tab 0 with its patient grid and record
// prints; the searches and prints of the other tabs and the receipt-printer record are reached
// through Tbl1_Hooks.
#pragma once
#include "statistics/frame/tbl_forward.h"

#include "statistics/document/doc_record.h"

namespace qel {

class FrmTbl1;
class FrmTbl2;

// The tab operations that are not the frame's own; TableProgram_Hooks installs each and
// the window calls them with itself.
struct Tbl1Hooks {
  std::function<void(FrmTbl1&)> Lab_List_Search;         // tab 1 "열  기"
  std::function<void(FrmTbl1&)> Lab_Sheet_Print;         // tab 1 "프린트", one item a row
  std::function<void(FrmTbl1&)> Lab_Sheet_PrintSplit;    // tab 1 "프린트", two items a row
  std::function<void(FrmTbl1&)> Insurer_List_Load;       // tab 2 shown
  std::function<void(FrmTbl1&)> Notice_List_FromClaims;  // tab 2 "열  기" with the month's claim database
  std::function<void(FrmTbl1&)> Notice_List_FromSlip;    // tab 2 "열  기" without it
  std::function<void(FrmTbl1&)> Notice_Print;            // tab 2 "프린트"
  std::function<void(FrmTbl1&)> XrayReport_Search;       // tab 3 "열  기"
  std::function<void(FrmTbl1&)> XrayReport_Print;        // tab 3 "프린트"
  std::function<void(FrmTbl1&)> ChartRec_PosPrint;       // tab 0 "프린트" with "POS" chosen
};
inline Tbl1Hooks Tbl1_Hooks;

// The margin slot of a tab: 1, 2, 3 for tabs 0 to 2; 0 (none) for tab 3.
int Tbl1_MarginSlot(int tab);

class FrmTbl1 : public QWidget {
  Q_OBJECT

 public:
  explicit FrmTbl1(QWidget* parent = nullptr);
  ~FrmTbl1() override;

  // --- top bar ---------------------------------------------------------------------------------
  std::array<QComboBox*, 2> SCombo{};     // 0 departments, 1 consulting rooms
  std::array<QLineEdit*, 2> txtMargin{};  // 0 left, 1 top (twips)
  // 0 "열  기", 1 "이름찾기", 2 "프린트", 3 "프린터설정", 4 "종  료"
  std::array<QPushButton*, 5> Cmdmain{};
  QProgressBar* Prgtbl = nullptr;
  QTabWidget* TabTbl = nullptr;

  // --- tab 0: treatment records -------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate0{};
  QLineEdit* SMask0 = nullptr;
  std::array<QComboBox*, 3> SCombo0{};      // 0 classes, 1 visit kinds, 2 special cases
  std::array<QRadioButton*, 2> SSOption1{};  // 0 "기본프린터", 1 "POS"
  std::array<QCheckBox*, 6> Check1{};
  Spread* SpTbl0 = nullptr;
  SpreadView* SpTbl0View = nullptr;
  // work grids of the receipt-printer print, never shown
  Spread* SpTMPB = nullptr;
  Spread* SpTMPY = nullptr;
  Spread* SpTmpPre = nullptr;
  Spread* spTmp = nullptr;
  bool GenSw = false;  // the full print: every order line

  // --- tab 1: laboratory result sheets ---------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate1{};
  QLineEdit* SMask1 = nullptr;
  Spread* SpTbl1 = nullptr;
  SpreadView* SpTbl1View = nullptr;
  QPushButton* CmdClear1 = nullptr;  // "결과 Clear"
  QPushButton* CmdClear2 = nullptr;  // "참고치Clear" (hidden)
  std::array<QCheckBox*, 2> chkDivide{};  // 1 "Yes", 0 "No"
  std::array<QCheckBox*, 2> chkRef{};     // 0 "Yes", 1 "No"

  // --- tab 2: treatment notices ------------------------------------------------------------------------
  std::array<QComboBox*, 2> ComboDate{};  // 0 years, 1 months
  QLineEdit* TxtDefDay = nullptr;
  QCheckBox* ChkJhap = nullptr;           // "전체선택"
  std::array<Spread*, 2> SpTbl2{};        // 0 insurers, 1 patients
  std::array<SpreadView*, 2> SpTbl2View{};
  int NoticeDays = 0;  // the minimum of visit days of the last patient listing, stated on the notices
  bool NoticeFailed = false;  // the last patient listing could not read its database (it told so)

  // --- tab 3: reading reports --------------------------------------------------------------------------
  std::array<QDateEdit*, 2> SDate3{};
  QLineEdit* SMask3 = nullptr;
  Spread* SpTbl3 = nullptr;
  SpreadView* SpTbl3View = nullptr;

  // --- events --------------------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void TabTbl_Click();
  void Cmdmain_Click(int index);
  // the right button pressed on "프린트": the full print of tab 0
  void Cmdmain2_RightDown();
  void txtMargin_Change(int index);
  void SSOption1_Click(int index);
  void SpTbl0_Click(int col, int row);
  void SpTbl0_RightClick(int col, int row);
  void SpTbl0_ButtonClicked(int col, int row);
  // the option pairs of tab 1: pressing one box clears the other; a release with neither ticked ticks
  // "Yes" of chkDivide or "No" of chkRef; chkRef's release writes "참고치출력여부"
  // tab 2: a year or month chosen lists the month's insurers anew; the lists' header sorts and marks
  void ComboDate_Click();
  void SpTbl2_Click(int index, int col, int row, bool descending);
  void chkDivide_MouseDown(int index);
  void chkDivide_MouseUp(int index);
  void chkRef_MouseDown(int index);
  void chkRef_MouseUp(int index);
  // a click on a "시작" or "끝" box of a grid leaves it the only mark of its column
  static void Grid_OneMark(Spread& grid, int col, int row);

  int Tab() const;
  // The record print of tab 0 on the page printer: row 0 the marked range, else that row.
  void Record_Print(int row);
  // What the record print reads of the window.
  DocPrintInput Print_Input() const;
  // "열  기" of tab 0: the period globals from the pickers, then the patient search.
  void Patient_Search();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Progress(int max, int value);
  void Name_Search();
  bool loading_ = false;
  bool overModal_ = false;
};

// The document window over the statistics main window: the one open, or a new one (not shown yet).
FrmTbl1* FrmTbl1_Get(QWidget* main);

// The chart list of the usage patients ("차트출력" of the drug and fee window's per-patient tab): the
// document window's period pickers and the period take the usage tab's dates, its patient grid gets
// one row per patient of the per-patient grid with the visits counted, and the window is shown.
void Usage_ChartList(FrmTbl2& w);

}  // namespace qel
