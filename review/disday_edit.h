// Diagnoses by day: Frm_DisDay_Edit ("병명 일괄 입력 및 편집") shows the diagnoses of every visit date of
// one patient in one chart month (table DisDay), edits them in its grid through the add, delete,
// change and copy dialogs and the row buttons, and writes them back only on "저 장".
#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace qel {

class Spread;
class SpreadView;

// Columns of SpDis.
namespace DisDayCol {
enum : int { Date = 1, Code, Name, Susul, Kulka, Tuk, Sang, Gb, Way, Wayy, Kwa, Day, Ro, Last = Ro };
}

class Frm_DisDay_Edit : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_DisDay_Edit(QWidget* parent = nullptr);
  ~Frm_DisDay_Edit() override;

  QWidget* frmCallMain = nullptr;
  QString Chart_ym;   // yymm of the month's chart database
  QString Chartno_t;  // chart number

  // Reads the patient's DisDay rows into both grids (the first activation does it).
  void Form_Load();
  // 0 add, 1 delete, 2 change, 3 copy, 4 main diagnosis, 5 up, 6 down, 7 save, 8 close.
  void Button_Dis_Click(int index);
  void SpIdx_Click(int row);

  // The edits the dialogs and buttons make; dates in the grid's form "yyyy.mm.dd".
  // False (with the message) when a date of the range already holds the code.
  bool Dis_Add(const QString& from, const QString& to, const QString& code, const QString& name, bool first);
  void Dis_Delete(const QString& from, const QString& to, const QString& code);
  bool Dis_Change(const QString& from, const QString& to, const QString& source, const QString& code,
                  const QString& name);
  void Dis_Copy(const QString& source, const QString& from, const QString& to);
  void Row_ToMain(int row);
  void Row_Up(int row);
  void Row_Down(int row);
  // Writes every date of the grid (and every date emptied in it) into its DisDay row, one
  // transaction a date. False when nothing or not all was written.
  bool Save();

  // The dates of the index grid, in order, in the grid's form.
  QStringList Index_Dates() const;
  // Number of diagnosis rows.
  int Rows() const;
  QString Path() const;

  Spread* SpDis = nullptr;
  Spread* SpIdx = nullptr;
  std::array<QPushButton*, 9> Button_Dis{};
  QLabel* Label_Wonwe = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Shade();
  void Row_Swap(int a, int b);
  void Row_Insert(int at, const QString& date, const QStringList& cells);
  QStringList Row_Cells(int row) const;
  // First and last grid row of a date (0, -1 when it has none).
  std::pair<int, int> Date_Rows(const QString& date) const;
  bool In_Range(const QString& date, const QString& from, const QString& to) const;
  SpreadView* disView_ = nullptr;
  SpreadView* idxView_ = nullptr;
  QStringList loadedDates_;  // dates that had diagnosis rows when loaded
  bool loaded_ = false;
};

// The four dialogs, modal over the edit window, each for one job handed over in XrayCall.
class DisDayDialog : public QDialog {
  Q_OBJECT
 public:
  Frm_DisDay_Edit* frmCallMain = nullptr;
  std::array<QComboBox*, 2> Combo_Dis{};
  std::array<QPushButton*, 2> Button_Dis{};
  QLineEdit* Text_Dis = nullptr;    // code chosen with "..." (add, change)
  QLabel* Label_NM = nullptr;       // its name
  QPushButton* Cmd_Dis = nullptr;   // "..."
  QListWidget* List1 = nullptr;     // side marker
  QCheckBox* Check_Dis = nullptr;   // "주상병" (add)
  QLineEdit* Text_sDis = nullptr;   // source code (change, delete)
  QLabel* Label_sNM = nullptr;      // source name, or the source date (copy)
  // The "..." search: takes the code and name found and shows the side list.
  void Cmd_Dis_Click();
  // A side-marker entry (0 none, 1 right, 2 left, 3 both) applied to the chosen code and name.
  void List1_Click(int entry);
  // "확 인": checks, applies the job and closes; false when a message kept the dialog open.
  virtual bool Confirm() = 0;

 protected:
  DisDayDialog(Frm_DisDay_Edit* owner, const QString& name, const QString& caption, const QString& frame);
  void Dates_Fill(const QStringList& dates, const QString& first, const QString& last);
  bool Code_Check();
  bool Dates_Check();
  void Picker_Make(const QString& codeLabel, const QString& nameLabel);
  // The read-only source code and name of the job (delete, change), from XrayCall.
  void Source_Make(const QString& codeLabel, const QString& nameLabel);
  QGridLayout* grid_ = nullptr;
  int next_ = 0;
};

class Frm_DisDay_Add : public DisDayDialog {
  Q_OBJECT
 public:
  explicit Frm_DisDay_Add(Frm_DisDay_Edit* owner);
  bool Confirm() override;
};

class Frm_DisDay_Delete : public DisDayDialog {
  Q_OBJECT
 public:
  explicit Frm_DisDay_Delete(Frm_DisDay_Edit* owner);
  bool Confirm() override;
};

class Frm_DisDay_Change : public DisDayDialog {
  Q_OBJECT
 public:
  explicit Frm_DisDay_Change(Frm_DisDay_Edit* owner);
  bool Confirm() override;
};

class Frm_DisDay_Copy : public DisDayDialog {
  Q_OBJECT
 public:
  explicit Frm_DisDay_Copy(Frm_DisDay_Edit* owner);
  bool Confirm() override;
};

}  // namespace qel
