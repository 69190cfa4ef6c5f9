#include "core/staff_register.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/jumin.h"
#include "core/paths.h"
#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {

namespace {

constexpr int kMinRows = 15;

QString Jumin_Shown(const QString& digits) {
  return digits.size() == 13 ? digits.left(6) + "-" + digits.mid(6) : digits;
}

}  // namespace

QString Employee_Path() { return Db_Folder + QStringLiteral("\\Employee.mdb"); }

// ---------------------------------------------------------------------------------------------
// Class_Employee

void Class_Employee::Clear() {
  list_.clear();
  Cnt = 0;
  Combo_Tx_EmpName.clear();
}

bool Class_Employee::Read() {
  Clear();
  auto db = Database::Open(Db_Folder + QStringLiteral("\\employee.mdb"), Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select EmpName, EmpJuminNo from employee order by empname"));
  if (!q.Ok()) return false;
  while (q.Next()) list_.emplace_back(Trim(q.Value(0).toString()), Trim(q.Value(1).toString()));
  if (q.Error().Failed()) {
    Clear();
    return false;
  }
  Cnt = static_cast<int16_t>(std::min<size_t>(list_.size(), INT16_MAX));
  return true;
}

QString Class_Employee::Rec_EmpName(int index) const {
  return index >= 1 && index <= Cnt ? list_[static_cast<size_t>(index - 1)].first : QString();
}

QString Class_Employee::Rec_EmpJuminNo(int index) const {
  return index >= 1 && index <= Cnt ? list_[static_cast<size_t>(index - 1)].second : QString();
}

void Class_Employee::Load(QComboBox* combo) const {
  if (!combo) return;
  combo->clear();
  combo->addItem(QStringLiteral(" "));
  for (int i = 1; i <= Cnt; ++i)
    combo->addItem(Rec_EmpName(i) + "[" + Rec_EmpJuminNo(i).left(6) + QStringLiteral("-*******]"));
  combo->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------------------------
// Checks and saving

int Employee_FirstInvalid(const std::vector<EmployeeRow>& rows) {
  for (const EmployeeRow& r : rows) {
    const QString name = Trim(r.name);
    const QString number = Trim(QString(r.jumin).remove('-'));
    if (name.isEmpty() && number.isEmpty()) continue;
    // numbers of people born from 2000 (seventh digit 3 or 4) are as valid as the older ones
    if (Jumin_Check(number) != 1) return r.row;
  }
  return 0;
}

bool Employee_Save(const std::vector<EmployeeRow>& rows) {
  auto db = Database::Open(Employee_Path(), Database::ReadWrite);
  if (!db) return false;
  if (!db->Begin()) return false;
  auto fail = [&] {
    db->Rollback();
    return false;
  };
  if (!Schema_CreateTableLayout(*db, Employee_Layout())) return fail();
  if (!db->Exec(QStringLiteral("DELETE FROM Employee"))) return fail();
  for (const EmployeeRow& r : rows) {
    if (Trim(r.name).isEmpty()) continue;
    const QString name = Trim(Str_CutByte(r.name, 20));
    const QString number = QString(r.jumin).remove('-');
    if (!db->Exec(QStringLiteral("INSERT INTO Employee (EmpID, EmpName, EmpJuminNo) VALUES (?, ?, ?)"),
                  {r.row, name, Trim(number)}))
      return fail();
  }
  if (!db->Commit()) return fail();
  return true;
}

// ---------------------------------------------------------------------------------------------
// FrmEmployeeAdd

FrmEmployeeAdd::FrmEmployeeAdd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmEmployeeAdd"));
  setWindowTitle(QStringLiteral("담당자 정보 등록"));
  Sp_Emp = new Spread(kMinRows, 2, this);
  Sp_Emp->setObjectName(QStringLiteral("Sp_Emp"));
  Sp_Emp->SetText(0, 1, QStringLiteral("성   명"));
  Sp_Emp->SetText(0, 2, QStringLiteral("주민등록번호"));
  Sp_Emp->SetColWidth(1, 16);
  Sp_Emp->SetColWidth(2, 20);
  Sp_Emp->SetEditEnterAction(Spread::EnterNext);
  Sp_EmpView = new SpreadView(Sp_Emp, this);
  Sp_EmpView->setObjectName(QStringLiteral("Sp_EmpView"));
  const QString captions[2] = {QStringLiteral("확 인"), QStringLiteral("취 소")};
  auto* buttons = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    Button_dr[i] = new QPushButton(captions[i], this);
    Button_dr[i]->setObjectName(QStringLiteral("Button_dr_%1").arg(i));
    Button_dr[i]->setAutoDefault(false);
    connect(Button_dr[i], &QPushButton::clicked, this, [this, i] { Button_dr_Click(i); });
    buttons->addWidget(Button_dr[i]);
  }
  auto* box = new QVBoxLayout(this);
  box->addWidget(Sp_EmpView, 1);
  box->addLayout(buttons);
  resize(380, 470);
  connect(Sp_Emp, &Spread::GotFocus, this, [this] { Sp_Emp_GotFocus(); });
  connect(Sp_Emp, &Spread::Change, this, [this](int col, int row) { Sp_Emp_Change(col, row); });
}

FrmEmployeeAdd::~FrmEmployeeAdd() = default;

void FrmEmployeeAdd::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmEmployeeAdd::Form_Load() {
  Form_CenterOnOrScreen(frmCallMain, this);
}

void FrmEmployeeAdd::Form_Activate() {
  // only the first activation fills: coming back from a message box keeps what was typed
  if (filled_) return;
  filled_ = true;
  QCoreApplication::processEvents();
  Grid_Fill();
}

void FrmEmployeeAdd::Grid_Fill() {
  Class_Employee emp;
  emp.Read();
  Sp_Emp->SetMaxRows(0);
  Sp_Emp->SetMaxRows(std::max(kMinRows, emp.Cnt + 1));
  for (int i = 1; i <= emp.Cnt; ++i) {
    Sp_Emp->SetText(i, 1, emp.Rec_EmpName(i));
    Sp_Emp->SetText(i, 2, Jumin_Shown(emp.Rec_EmpJuminNo(i)));
  }
  Sp_Emp->SetActiveCell(1, 1);
}

void FrmEmployeeAdd::Sp_Emp_GotFocus() { Set_ImeMode(Sp_EmpView, 1); }

void FrmEmployeeAdd::Sp_Emp_Change(int col, int row) {
  if (col == 2) {
    const QString digits = QString(Sp_Emp->GetText(row, 2)).remove('-').trimmed();
    if (digits.size() == 13) Sp_Emp->SetText(row, 2, Jumin_Shown(digits));
  }
  // a register longer than the grid keeps growing: there is always an empty row to type into
  if (row == Sp_Emp->MaxRows() && !Trim(Sp_Emp->GetText(row, col)).isEmpty()) Sp_Emp->SetMaxRows(row + 1);
}

void FrmEmployeeAdd::Controls_Enable(bool on) {
  Sp_EmpView->setEnabled(on);
  for (QPushButton* b : Button_dr) b->setEnabled(on);
}

void FrmEmployeeAdd::Button_dr_Click(int index) {
  if (index != 0) {
    close();
    return;
  }
  std::vector<EmployeeRow> rows;
  for (int r = 1; r <= Sp_Emp->MaxRows(); ++r) rows.push_back({r, Sp_Emp->GetText(r, 1), Sp_Emp->GetText(r, 2)});
  if (const int bad = Employee_FirstInvalid(rows)) {
    Msg_Box(QStringLiteral("주민번호를 확인하십시오!"), vbInformation, QStringLiteral("확인"));
    Sp_Emp->SetRow(bad);
    Sp_Emp->SetCol(2);
    Sp_Emp->SetAction(Spread::ActionActiveCell);
    Sp_EmpView->setFocus();
    return;
  }
  Controls_Enable(false);
  const bool ok = Employee_Save(rows);
  Controls_Enable(true);
  if (!ok) return;
  saved_ = true;
  Msg_Box(QStringLiteral("저장 완료 !") + "\r\n", vbInformation, QStringLiteral("확인"));
  close();
}

}  // namespace qel
