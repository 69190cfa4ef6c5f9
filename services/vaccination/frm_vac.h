// The older vaccination window frmvac ("Qel_Vaccine") of clinics without the registry link: the
// schedule typed and picked in the grid, a right click for today's dose, the clinic's memo states
// with their colours (vacmemo.ini), and "접종지시", which hands the day's given doses to the chart.
#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "platform/ui/vb_color.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qel {

class Spread;
class SpreadView;

class frmvac : public QDialog {
  Q_OBJECT
 public:
  // The window's load: layouts and the panels of the hand-over globals.
  explicit frmvac(QWidget* parent = nullptr);

  std::array<Spread*, 4> VacSpread{};  // 0 schedule, 1 by vaccine, 2 by date, 3 set-up
  std::array<SpreadView*, 4> VacView{};
  Spread* Spvacmemo = nullptr;  // "접종메모", "색"
  SpreadView* SpvacmemoView = nullptr;
  QTabWidget* SSTab1 = nullptr;
  QLabel* SSPanel1 = nullptr;  // "챠트번호"
  QLabel* ChtNoPanel = nullptr;
  QLabel* ChtNmPanel = nullptr;
  QLabel* JuMinPanel = nullptr;  // ######-#######
  QLabel* YMDPanel = nullptr;
  QLabel* AgePanel = nullptr;
  QCheckBox* VacCheck = nullptr;      // "설  정"
  QPushButton* SSCommand1 = nullptr;  // "접종지시"
  QPushButton* SSCommand2 = nullptr;  // "종  료"

  // Every activation: hand-over globals cleared, memo states, vaccine list and patient reloaded.
  void Form_Activate();
  void Read_Vacmemo();
  void Write_Vacmemo();
  void VacSpread_Change(int index, int col, int row);
  void VacSpread_RightClick(int index, int clickType, int col, int row);
  void Spvacmemo_Click(int col, int row);
  void VacCheck_Click();
  void SSCommand1_Click();
  void SSCommand2_Click();

  QString VisitDate() const { return visitDate_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Load_Vaccines();
  void Load_OldVacPatient();
  QString visitDate_;
};

// The hook Frmvac_Show: the window shown modally over the active window.
void Frmvac_Open();

// The colour dialog the memo grid borrows (the chart's common dialog): true and *chosen set when
// the user picked a colour.
bool VacColor_Pick(QWidget* owner, VbColor current, VbColor* chosen);

}  // namespace qel
