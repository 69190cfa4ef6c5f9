// The doctor working-days dialog FrmExamList ("차등수가 진료일수 & 참조란 입력"): the doctors with their
// licence number and working days in the claim period, kept in ExamList.mdb, and the claim form's
// reference text. The claim-file command opens it before a diskette or EDI run.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qel {

class Spread;
class SpreadView;

// One doctor of a claim period.
struct ExamRow {
  QString name, licence;  // code, Id (the licence number the claim file's MT008 carries)
  int16_t days = 0;     // Gb1
};

// ExamList.mdb: in the folder of Db_Chart (cut after its last "\").
QString ExamList_Path();
// Creates ExamList.mdb from the visit-list template (Db_List) when it is missing. False with the
// message text when it cannot be made.
bool ExamList_Create(QString* message);
// The rows whose Key begins with `prefix` (bound, its own % and _ escaped), by name; with
// `oldForm` only those of the older key form (no "^" as the seventh character). False with the
// message text when the file cannot be read (rows stay empty).
bool ExamList_Read(const QString& prefix, bool oldForm, std::vector<ExamRow>* rows, QString* message);
// The licence number the doctor settings hold for a doctor's name (setting 11 with setting 3, and
// with several doctors each doctor's settings file); "" when no settings name the doctor.
QString ExamList_Licence(const QString& name);
// The proposed working days: the distinct visit dates of insurance class 1 or 16 in the claim
// folder's chart copy of the month (yyyymm), within Ask_PeriodFrom .. Ask_PeriodTo for a weekly
// claim (Ask_Week other than "0"). 0 when the copy is missing or cannot be read.
int16_t ExamList_ChartDays(const QString& yyyymm);
// Replaces the rows of the claim period (key prefix yyyymm + "^" + week) by `rows` (rows without a
// name skipped; a name given twice keeps its last row) in one transaction. The total of the days
// saved rows (every named row's days), or -1 with the message text when nothing was changed.
int32_t ExamList_Store(const QString& yyyymm, const QString& week, const std::vector<ExamRow>& rows, QString* message);

class FrmExamList : public QDialog {
  Q_OBJECT

 public:
  explicit FrmExamList(QWidget* parent = nullptr);

  // --- public variables: the caller sets AskYY and AskMM, shows the dialog, reads the rest -------
  QString AskYY, AskMM;
  int16_t TotalDays = 0;
  QString AskRefer;
  // True only after "확인(&K)" saved the rows; a cancelled dialog stops the claim-file command.
  bool Confirmed = false;

  // --- controls ----------------------------------------------------------------------------------
  Spread* Sp_List = nullptr;
  SpreadView* Sp_ListView = nullptr;
  QPlainTextEdit* Text_Refer = nullptr;
  std::array<QPushButton*, 2> Cmd_List{}, Cmd_ExamList{};
  std::array<QToolButton*, 2> Cmd_Refer{};
  std::array<QLabel*, 1> Panel_Title{};
  std::array<QLabel*, 10> Label_Info{};

  // The common file dialog: a local file path, "" when cancelled. Tests replace them.
  std::function<QString(QWidget*)> CmDialog_Open, CmDialog_Save;

  // --- procedures ----------------------------------------------------------------------------------
  void Form_Load();
  void ExamList_Load();
  bool ExamList_Save();
  void ExamList_Title();
  void Sp_List_Change(int col, int row);
  void Sp_List_KeyDown(int& keyCode);
  void Cmd_List_Click(int index);
  void Cmd_ExamList_Click(int index);
  void Cmd_Refer_Click(int index);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Info(const QString& text, int vbColor);
  void Rows_Show(const std::vector<ExamRow>& rows, bool ownDays, int16_t days);
  void Total_Recount();
  bool loaded_ = false;
};

}  // namespace qel
