// The disease search window frmDisList ("병명찾기") and the fee and drug search window FrmMediList
// ("수가&약가 찾기"), shown modally from grids: the caller clears the Sel_* globals, puts the typed
// text (its first character the caller's marker, "?") into Sel_Code, shows the window, and finds the
// chosen code in Sel_Code ("" when the window was closed without a choice) and its name in Sel_Name.
// Both windows keep their check boxes in a one-line file of the install folder.
#pragma once
#include <QDialog>
#include <QVariantList>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qel {

class Spread;
class SpreadView;

// --- search logic, without a window -------------------------------------------------------------

// A disease search text (upper-cased, marker removed) searches codes when it sorts before "Z99";
// "Z99", what sorts after it and Korean text search names.
bool DisList_ByCode(const QString& text);

// The conditions of one fee search: the boxes and combos of the window and which of them searched.
enum class MediBy { Code, Claim, Name, Category, Kind };
struct MediSearchInput {
  QString code, claim, name;  // Text5, Text6, Text7 (trimmed when used)
  int category = 0;           // MediCombo(5): the number its item shows (0 = all)
  int kind = 0;               // MediCombo(6): the number its item shows (0 = all)
  bool korean = false;        // Check6: names in nmk5
  bool combine = false;       // Check7: the other filled conditions added
  bool ownOnly = false;       // Check8: tn1 = 1
};
struct SqlWhere {
  QString sql;  // "a AND b ..." over table medi; every value bound
  QVariantList args;
};
// slotColumns: the master has the per-slot class columns (br15, br45), else br1 and br4 are used.
SqlWhere MediList_Where(const MediSearchInput& in, MediBy by, bool slotColumns);

// The kind items of MediCombo(6) and the numbers they filter on: the fee master stores material
// kinds as 7 and 8 (the claim's material rule reads br4 7), so each item filters on the number it shows.
const QStringList& MediList_KindItems();
const QStringList& MediList_CategoryItems();

// --- the windows --------------------------------------------------------------------------------

class SearchList : public QDialog {
  Q_OBJECT
 public:
  // The search a hand-over of this text runs (the marker already removed).
  virtual void Search(const QString& text) = 0;
  // Takes a filled result row (double click or Enter) and closes; an empty row does nothing.
  virtual void Choose(int row) = 0;
  // Rows found by the last search (the grid holds 300 rows).
  int Found() const { return found_; }

 protected:
  SearchList(const QString& name, const QString& caption, QWidget* parent);
  // The result grid with its view, cleared to 300 rows.
  void Grid_Make(int cols);
  void Grid_Clear();
  void showEvent(QShowEvent* e) override;
  void reject() override;
  void done(int r) override;
  virtual void Form_Activate() = 0;
  virtual void Options_Write() = 0;
  Spread* grid_ = nullptr;
  SpreadView* view_ = nullptr;
  int found_ = 0;
  bool activated_ = false;
};

class frmDisList : public SearchList {
  Q_OBJECT
 public:
  explicit frmDisList(QWidget* parent = nullptr);
  void Search(const QString& text) override;
  void Choose(int row) override;
  void Code_Search();  // Text3: code starts with
  void Name_Search();  // Text4: Korean or English name contains
  void Check5_Click();

  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QCheckBox* Check5 = nullptr;  // "한글명칭"
  Spread* DisSerSp = nullptr;   // code, English name, Korean name, own code

 protected:
  void Form_Activate() override;
  void Options_Write() override;

 private:
  void Run(const QString& where, const QString& value);
};

class FrmMediList : public SearchList {
  Q_OBJECT
 public:
  explicit FrmMediList(QWidget* parent = nullptr);
  // A hand-over text: the name search.
  void Search(const QString& text) override;
  void Choose(int row) override;
  void Search_By(MediBy by);
  void Check6_Click();
  MediSearchInput Input() const;

  QLineEdit* Text5 = nullptr;  // code
  QLineEdit* Text6 = nullptr;  // claim code
  QLineEdit* Text7 = nullptr;  // name
  std::array<QComboBox*, 7> MediCombo{};  // 5 category, 6 kind
  QCheckBox* Check6 = nullptr;  // "한글명칭"
  QCheckBox* Check7 = nullptr;  // "복합조건"
  QCheckBox* Check8 = nullptr;  // "자기코드"
  Spread* vaSpread2 = nullptr;  // code, claim code, English name, Korean name

 protected:
  void Form_Activate() override;
  void Options_Write() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool loading_ = true;
};

}  // namespace qel
