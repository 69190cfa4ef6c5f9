// The additional claim's dialogs: FrmMediAdd, the fee codes an additional claim of kind "일부추가"
// covers (with its three options), and FrmAppend, the fee categories of kind "선택추가".
#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// Columns of SpAdd: 1 code, 2 name, then four per price slot n (4n - 1 .. 4n + 2: date, insurer code,
// price 1, price 2), slot 5 ending at column 22.
inline constexpr int kSpAddCols = 22;

// "추가청구할 수가선택". Hidden by both buttons and never destroyed: its code list lives as long as
// the program (FrmMediAdd_Window), and the claim list loaders and the claim run read it.
class FrmMediAdd : public QDialog {
  Q_OBJECT

 public:
  explicit FrmMediAdd(QWidget* parent = nullptr);

  Spread* SpAdd = nullptr;
  SpreadView* SpAddView = nullptr;
  std::array<QCheckBox*, 3> Check1{};
  std::array<QPushButton*, 2> CmdAdd{};

  // True when an order line of the visit's pages 01 to 03 holds a listed code (trimmed, upper case).
  // chartDb: the month's chart database, with or without ".mdb"; ymd yyyymmdd. False when the
  // database cannot be read.
  bool FindAppend(const QString& chartDb, const QString& code, const QString& ymd) const;
  // True when the code is listed above the list's first empty row.
  bool FindAppendSlip(const QString& code) const;

  // Enter in column 1: the code's fee-schedule entry (Db_Medi) fills the row, one empty row is added,
  // and the cursor goes to the next row; an empty code clears its row.
  void SpAdd_CodeEnter(int row);
  void Check1_Click();
  void CmdAdd_Click(int index);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QStringList ListedCodes(bool stopAtEmpty) const;
};

// The program's one FrmMediAdd (made hidden at its first use).
FrmMediAdd& FrmMediAdd_Window();
// Joins FindAppend to the claim list loaders' hook FrmMediAdd_FindAppend.
void FrmMediAdd_Install();

// "추가청구 항목 선택": the 30 fee categories with "재료" and "행위" boxes over Append_Cats
// (Claim_CatSwitch); only "확  인" changes it.
class FrmAppend : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAppend(QWidget* parent = nullptr);

  std::array<QLabel*, 30> LabelHang{}, LabelMok{};
  std::array<QCheckBox*, 30> ChkSel1{}, ChkSel2{};
  std::array<QPushButton*, 3> CmdAppSel{};

  void Form_Activate();
  void CmdAppSel_Click(int index);
};

// The section and item names of category i (0 to 29).
QString Append_HangName(int i);
QString Append_MokName(int i);

}  // namespace qel
