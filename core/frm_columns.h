// FrmSetCol: the user chooses which columns of a grid are shown and printed; the choice is kept per
// grid in a section of the workstation INI (keys "1", "2", ...: "1" shown, "0" hidden; "가로출력"
// landscape printing; "출력적용" apply the choice when printing).
#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QMenu;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

class FrmSetCol : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSetCol(QWidget* parent = nullptr);
  ~FrmSetCol() override;

  // Set by the caller before the window is shown.
  Spread* SpCtl = nullptr;        // the grid whose columns are chosen; changed in place on "확인"
  QString Ini_Section;            // section of the workstation INI (ChartIni_Get / ChartIni_Put)
  QString Spctl_FileName;         // grid template whose widths a shown column gets back; "" for none

  // The list: row i is column i of SpCtl, column 1 its check ("1" shown), column 2 its header text.
  Spread* sp1 = nullptr;
  SpreadView* sp1View = nullptr;
  Spread* Spw = nullptr;          // hidden: the template grid
  QCheckBox* chk_1 = nullptr;     // "가로 출력"
  QCheckBox* chk_2 = nullptr;     // "출력시 적용" (not in the statistics program)
  QPushButton* cmd_chkout[2] = {nullptr, nullptr};  // 0 "확인", 1 "취소"
  QMenu* mnu1 = nullptr;          // "선택메뉴"

  void Form_Load();
  void sp1_RightClick(int clickType, int col, int row, int mouseX, int mouseY);
  // The two entries of mnu1: set every check, clear every check.
  void mnu_All_Click();
  void mnu_None_Click();
  void cmd_chkout_Click(int index);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Set_AllChecks(bool on);
  bool loaded_ = false;
};

}  // namespace qel
