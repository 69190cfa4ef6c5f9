// The staff register: the clinic's staff members who may act as the operator of the insurer's
// web-service requests (name and resident registration number), kept in "Employee.mdb" of the data
// folder, table Employee (EmpID, EmpName, EmpJuminNo). Class_Employee reads it for the operator
// lists; FrmEmployeeAdd edits the whole register as one grid and saves it by replacing the table.
#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QComboBox;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

// The register's database file.
QString Employee_Path();

class Class_Employee {
 public:
  int16_t Cnt = 0;
  QString Combo_Tx_EmpName;

  void Clear();
  // Reads the register sorted by name. False (and empty) when the database or its table cannot be read.
  bool Read();
  // Name or registration number of entry index (1 to Cnt); empty outside.
  QString Rec_EmpName(int index) const;
  QString Rec_EmpJuminNo(int index) const;
  // The operator list: " " (no operator), then name + "[" + the first six digits + "-*******]" per entry.
  void Load(QComboBox* combo) const;

 private:
  std::vector<std::pair<QString, QString>> list_;
};

// One grid row of the dialog: its row number, name and registration number as typed.
struct EmployeeRow {
  int row = 0;
  QString name;
  QString jumin;
};

// The first row whose registration number is not a valid resident number while the row holds a name
// or a number (0: every row is right). A number is valid as Jumin_Check accepts it (seventh digit 1
// to 4, right check digit); dashes are ignored.
int Employee_FirstInvalid(const std::vector<EmployeeRow>& rows);

// Replaces the register by the rows that have a name, in one transaction: EmpID = the row number,
// the name cut to 20 display bytes and trimmed, the number without dashes. The table is created when
// the installed file has none yet. False when any step fails; the register is then as it was.
bool Employee_Save(const std::vector<EmployeeRow>& rows);

// "담당자 정보 등록": the register as one grid (at least 15 rows, always one empty row at the end).
class FrmEmployeeAdd : public QDialog {
  Q_OBJECT

 public:
  explicit FrmEmployeeAdd(QWidget* parent = nullptr);
  ~FrmEmployeeAdd() override;

  QWidget* frmCallMain = nullptr;  // the calling window, set before the dialog is shown

  Spread* Sp_Emp = nullptr;  // column 1 name, column 2 registration number "@@@@@@-@@@@@@@"
  SpreadView* Sp_EmpView = nullptr;
  QPushButton* Button_dr[2] = {nullptr, nullptr};  // 0 "확 인", 1 "취 소"

  void Form_Load();
  void Form_Activate();
  void Sp_Emp_GotFocus();
  void Sp_Emp_Change(int col, int row);
  void Button_dr_Click(int index);
  // Enables or disables the grid and both buttons together.
  void Controls_Enable(bool on);
  // Fills the grid from the register.
  void Grid_Fill();
  bool Saved() const { return saved_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool loaded_ = false;
  bool filled_ = false;
  bool saved_ = false;
};

}  // namespace qel
