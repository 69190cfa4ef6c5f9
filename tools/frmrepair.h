// Frmrepair: the one window of the visit-list rebuild tool: where the databases lie, the period,
// the chart numbers, the options of the run, and the start and exit buttons.
#pragma once
#include <QWidget>
#include <array>

#include "tools/rebuild_list.h"

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qel {

class Frmrepair : public QWidget {
  Q_OBJECT

 public:
  explicit Frmrepair(QWidget* parent = nullptr);

  QFrame* SSPanel1 = nullptr;
  QFrame* SSPanel2 = nullptr;
  QFrame* SSPanel3 = nullptr;
  std::array<QLabel*, 4> Panrepair{};
  std::array<QLineEdit*, 2> Textrepair{};
  std::array<QDateEdit*, 2> Daterepair{};
  std::array<QLineEdit*, 2> Maskrepair{};
  QPushButton* cmd_option = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check2 = nullptr;
  QCheckBox* Check3 = nullptr;
  QCheckBox* Check4 = nullptr;
  QCheckBox* Check5 = nullptr;
  QCheckBox* Check6 = nullptr;
  QProgressBar* Panprog = nullptr;
  std::array<QPushButton*, 2> Cmdrepair{};

  // The window's height in twips as the system sets it (4450 collapsed, 6700 with the options).
  int HeightTwips() const { return heightTwips_; }
  bool Running() const { return running_; }
  // The result of the last run.
  const RebuildResult& LastResult() const { return last_; }

  void Form_Load();
  void Cmdrepair_Click(int index);
  void cmd_option_Click();
  void Check6_MouseUp();
  void Maskrepair_GotFocus(int index);
  void Maskrepair_KeyDown(int index, int key);
  // The run of the start button over a snapshot of the window's inputs.
  void Rebuild_List();
  // A chart-number box's value: the digits typed into its places, trimmed; empty when left blank.
  QString Mask_Value(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Set_HeightTwips(int twips);
  RebuildOptions Options_Snapshot() const;
  bool Paid_Refused();
  int heightTwips_ = 6375;
  bool running_ = false;
  RebuildResult last_;
};

}  // namespace qel
