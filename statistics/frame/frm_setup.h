// The statistics program's settings window "환경설정": picks the department (one doctor's settings
// database of the install folder) whose settings, database paths and rate tables the program works
// with from then on.
#pragma once
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QPushButton;

namespace qel {

class FrmSetup : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSetup(QWidget* parent = nullptr);

  QComboBox* ComboSetup = nullptr;           // setting 12 of each settings database, data = its position
  std::array<QPushButton*, 2> CmdSetup{};   // "확  인", "취  소"

  // Each activation: the list refilled, the first entry chosen.
  void Form_Activate();
  // 0: loads the chosen entry's settings database (Tbl_Setup_Load), sets the main window's title
  // again and closes; 1: closes and changes nothing.
  void CmdSetup_Click(int index);
  // Set by the main window: retitles it after a switch.
  std::function<void()> retitle;

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace qel
