// The vaccination window frmvacnew ("Qel_Vaccine 2.0"): one patient's schedule against the clinic's
// vaccine list, the doses given by vaccine and by date, which of them the registry holds, the dose
// entry on a click, and "접종지시", which hands the visit day's vaccination codes to the chart.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qel {

class Spread;
class SpreadView;

// A sunken panel that shows one value of the patient in the head of the vaccination windows.
QLabel* Vac_InfoPanel(QWidget* parent, const QString& name);

class frmvacnew : public QDialog {
  Q_OBJECT
 public:
  // Loads layouts, kind lists and panels from the hand-over globals (the window's load).
  explicit frmvacnew(QWidget* parent = nullptr);

  // 0 schedule, 1 doses by vaccine, 2 doses by date, 3 the vaccine set-up.
  std::array<Spread*, 4> VacSpread{};
  std::array<SpreadView*, 4> VacView{};
  QTabWidget* SSTab1 = nullptr;  // "접종코드" (VacSpread(1)), "접종일자" (VacSpread(2))
  QLabel* SSPanel1 = nullptr;    // "챠트번호"
  QLabel* ChtNoPanel = nullptr;
  QLabel* ChtNmPanel = nullptr;
  QLabel* JuMinPanel = nullptr;
  QLabel* YMDPanel = nullptr;    // ####-##-##
  QCheckBox* chkView = nullptr;  // "2차추가까지보이기"
  QCheckBox* VacCheck = nullptr; // "설정"
  QPushButton* SSCommand1 = nullptr;  // "접종지시"
  QPushButton* SSCommand2 = nullptr;  // "종  료"
  QPushButton* SSCommand3 = nullptr;  // "일괄전송" (no action)
  QPushButton* SSCommand4 = nullptr;  // "ID/PW 확인"
  std::array<QLabel*, 2> Label1{};    // legends: 0 "웹서버미전송", 1 "웹서버전송완료"
  std::array<QLabel*, 2> SSPanel2{};  // their swatches

  // The first activation: hand-over globals cleared, vaccine list and patient loaded (once).
  void Form_Activate();
  void Load_VacPatient();
  void NextVaccine(int32_t col, int32_t row);
  // The grids' change handler (the entry calls it for the schedule grid).
  void VacSpread_Change(int index, int col, int row);
  void VacSpread_Click(int index, int col, int row);
  void VacSpread_RightClick(int index, int clickType, int col, int row);
  void SSCommand1_Click();
  void SSCommand2_Click();
  void SSCommand4_Click();
  void chkView_MouseUp();
  void VacCheck_Click();

  // The visit date (yyyymmdd) taken at the first activation.
  QString VisitDate() const { return visitDate_; }
  // The sort order of list 1 or 2: 0 none, 1 ascending, 2 descending.
  int SortOrder(int index) const { return sortOrder_[size_t(index)]; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Form_Load();
  void Load_VacSetupGrids();
  void View_Apply(bool narrow);
  // The schedule's columns, narrowed or not, no narrower than the texts they hold (after every load
  // and edit).
  void View_Fit();

  bool loaded_ = false;
  QString visitDate_;
  std::array<double, 60> widths_{};
  std::array<int, 3> sortOrder_{};
};

// The layout of grid index (0 to 3) when its template c:\qel\ss_tab\VacN<index>.ss2 is missing.
void VacNew_DesignGrid(int index, Spread& g);

// The hook Frmvacnew_Show: the window shown modally over the active window.
void Frmvacnew_Open();

}  // namespace qel
