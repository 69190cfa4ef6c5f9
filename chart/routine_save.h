// The routine save dialog FrmRoutine ("약속 입력"): asks for the code, group and name under which the
// chart's entry grids are saved as a routine, warns when the code is already in the routine list and
// hands the three texts back.
#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

class Spread;

// The routine the dialog hands back (frmchart.RouCode, RouG, RouName).
struct RoutineName {
  QString code, group, name;
};

enum class RoutineCheck { NoCode, NoName, Kept, Ok };

// The confirm step without the window: an empty code or name is refused; every routine of the list
// (up to its first empty code) whose code matches in any letter case asks "해당 코드를 수정할까요?",
// and No keeps the dialog open. On Ok `out` receives the trimmed texts.
RoutineCheck Routine_Confirm(Spread& list, const QString& code, const QString& group, const QString& name,
                             RoutineName& out);

class FrmRoutine : public QDialog {
  Q_OBJECT

 public:
  // list: the chart's routine list ChtSp(8); out: the chart's results (left as they are unless the
  // dialog is confirmed).
  FrmRoutine(QWidget* chart, Spread& list, RoutineName& out);

  std::array<QLineEdit*, 3> Text1{};
  std::array<QPushButton*, 2> Command1{};

  void Command1_Click(int index);
  // The text boxes' keys: true when the key was taken.
  bool Text1_KeyDown(int index, int keyCode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* chart_;
  Spread& list_;
  RoutineName& out_;
};

}  // namespace qel
