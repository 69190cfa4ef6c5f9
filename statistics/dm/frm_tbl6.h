// The direct-mail window FrmTbl6 ("DM 발송"): a command strip (paper kind, label stock and content,
// department, the same-address rule, margins of slot 51, the four commands), seven selection tabs, the
// patient grid every selection fills and every print reads, and the list print on the page printer.
#pragma once
#include "statistics/frame/tbl_forward.h"

#include "statistics/frame/tbl_activation.h"

namespace qel {

class FrmTbl6;
struct DmResult;

// The receipt-printer and label prints of the window (statistics/dm/dm_pos_print, dm_labels), which
// TableProgram_Hooks installs.
struct Tbl6Hooks {
  std::function<void(FrmTbl6&)> PosPrint;            // "POS일반", "POS라벨"
  std::function<void(FrmTbl6&)> Dm_Label_Dot12;      // 폼텍 DT-9150, addresses
  std::function<void(FrmTbl6&)> Dm_LabelMemo_Dot12;  // 폼텍 DT-9150, addresses and memo
  std::function<void(FrmTbl6&)> DMPrintA4;           // 폼텍 LS-3108 / LS-3107
  std::function<void(FrmTbl6&)> Dm_Label_A4x24;      // 폼텍 LS-3106, addresses
};
inline Tbl6Hooks Tbl6_Hooks;

// Columns of the patient grid.
namespace DmCol {
inline constexpr int Code = 1, Name = 2, Tel = 3, Post = 4, Addr = 5, Memo = 6, Start = 7, End = 8, NoPrint = 9, Count = 9;
}

// The grid's headings and check columns; no rows.
void Dm_Grid_Layout(Spread& grid);
// Appends the rows of a selection at the end of the grid.
void Dm_Grid_Append(Spread& grid, const DmResult& result);
// The same-address rule: rows sorted by address; a row without address or repeating the one above
// is marked not to print (marks are only set, never cleared).
void Dm_SameAddress(Spread& grid);
// The range of the marks: the last row marked in column 7 (1 when none) and the last marked in column
// 8 (the row count when none). The label and receipt prints take it as it stands (nothing when the
// last lies above the first).
std::pair<int, int> Dm_MarkRange(const Spread& grid);
// The first and last row the list print takes: the last row marked in column 7 (1 when none) and the
// last marked in column 8 (the row count when none; the first row when it lies above it).
std::pair<int, int> Dm_PrintRows(const Spread& grid);
// The list print of rows first..last, columns 1 to 6, the rows marked "출력안함" left out; false when
// the printer refused it (named in a message) or there was nothing to print.
bool Dm_List_Print(Spread& grid);

class FrmTbl6 : public QWidget {
  Q_OBJECT

 public:
  explicit FrmTbl6(QWidget* parent = nullptr);
  ~FrmTbl6() override;

  // --- command strip -------------------------------------------------------------------------------
  QComboBox* Combo4 = nullptr;  // paper kind
  QComboBox* Combo1 = nullptr;  // label stock
  QComboBox* Combo3 = nullptr;  // label content
  QComboBox* cboKwa = nullptr;  // department
  QCheckBox* Check1 = nullptr;  // "동일주소검색안함"
  std::array<QLineEdit*, 2> txtMargin{};
  std::array<QPushButton*, 4> SpCmd{};  // "열  기", "프린트", "프린터설정", "종  료"
  QTabWidget* TabTbl = nullptr;
  Spread* SpTbl = nullptr;
  SpreadView* SpTblView = nullptr;
  Spread* SpLabel = nullptr;  // hidden work grid of the label prints
  QProgressBar* Prgtbl = nullptr;

  // --- tab 0: area --------------------------------------------------------------------------------
  std::array<QRadioButton*, 2> optArea{};  // "지역사이", "지역선택"
  std::array<MaskEdBox*, 3> MaskFind1{};
  QPushButton* cmdAdd1 = nullptr;
  QListWidget* ListFind1 = nullptr;
  QPushButton* cmdClear1 = nullptr;
  // --- tab 1: birthday ----------------------------------------------------------------------------
  std::array<QRadioButton*, 2> optDay{};  // "일자사이", "일자선택"
  std::array<MaskEdBox*, 4> MaskFind2{};  // 0, 1 range, 2 single month-day, 3 ages
  QCheckBox* chk100 = nullptr;            // "백일"
  QCheckBox* chkDol = nullptr;            // "돐"
  QPushButton* cmdAdd2 = nullptr;
  QListWidget* ListFind2 = nullptr;
  QPushButton* cmdClear2 = nullptr;
  // --- tab 2: appointments (and tab 6's dates) -----------------------------------------------------
  std::array<QDateEdit*, 4> DateFind3{};  // 0, 1 appointments; 2, 3 visits (tab 6)
  std::array<QRadioButton*, 2> optReserve{};  // "예약명전체", "예약명선택"
  QLineEdit* TextFind3 = nullptr;
  QPushButton* cmdAdd3 = nullptr;
  QListWidget* ListFind3 = nullptr;
  QPushButton* cmdClear3 = nullptr;
  // --- tab 3: vaccination --------------------------------------------------------------------------
  std::array<QDateEdit*, 2> DateFind4{};
  std::array<QRadioButton*, 2> optVac{};  // "백신오더", "접종표"
  QCheckBox* chkJapanese = nullptr;       // "일본뇌염유행"
  QCheckBox* chkMeasles = nullptr;        // "홍역유행" (not shown)
  QWidget* pnlHepatitis = nullptr;        // not shown
  std::array<QRadioButton*, 2> optHepatitis{};  // "간염 2,3,4", "간염 2,3,8"
  // --- tab 4: fees and drugs -----------------------------------------------------------------------
  std::array<QDateEdit*, 2> DateFind5{};
  QLineEdit* TextFind5 = nullptr;
  std::array<QLabel*, 3> PnlItem5{};
  QPushButton* cmdAdd5 = nullptr;
  QListWidget* ListFind5 = nullptr;
  QPushButton* cmdClear5 = nullptr;
  // --- tab 5: diagnoses ----------------------------------------------------------------------------
  std::array<QDateEdit*, 2> DateFind6{};
  QLineEdit* TextFind6 = nullptr;
  std::array<QLabel*, 3> Pnlitem6{};
  QComboBox* Combo2 = nullptr;  // diagnosis position
  QPushButton* cmdAdd6 = nullptr;
  QListWidget* ListFind6 = nullptr;
  QPushButton* cmdClear6 = nullptr;

  // --- events --------------------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void TabTbl_Click();
  void Option_Click(QRadioButton* option);
  void Combo4_Click();
  void TextFind5_Enter();
  void TextFind6_Enter();
  void Add_Click(int tab);
  void Clear_Click(int tab);
  void txtMargin_Enter(int index);
  void SpCmd_Click(int index);
  void SpTbl_Click(int col, int row);
  void SpTbl_ButtonClicked(int col, int row);
  // "열  기": the current tab's selection, then the same-address rule.
  void Open_Run();
  // The checked entries of a list, in order.
  static QStringList Checked(const QListWidget* list);
  // The department filter: the chosen entry's position less one; -1 for "All".
  int Dept() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Rows_Put(const DmResult& result);
  void Progress(int max, int value);
  QListWidget* TabList(int tab) const;
  TblActivation activation_;
};

}  // namespace qel
