// The obstetric record window FrmOB ("산부인과 데이타"): obstetric and menstrual history and pelvic
// findings of the patient (table ob of the file setting 271 + ".mdb"). It pops up when a visit opens and
// closes by itself after about five seconds unless touched; a touched window saves when it closes.
#pragma once
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qel {

class MaskEdBox;

// The text trimmed; one space when it is empty.
QString NotNull(const QString& text);

class FrmOB : public QDialog {
  Q_OBJECT

 public:
  explicit FrmOB(QWidget* parent = nullptr);

  std::array<QLineEdit*, 7> TextOB{};
  std::array<MaskEdBox*, 3> MaskOB{};  // LMP, PMP, EDC
  std::array<QComboBox*, 20> ComboOB{};
  std::array<QLabel*, 3> PanelTitle{};
  std::array<QFrame*, 3> Panel{};
  QPushButton* CmdOB = nullptr;
  QTimer* TimerDelay = nullptr;
  // The visit date (yyyymmdd) for the gestational age: the chart's visit-date box; Cur_Ymd when unset.
  std::function<QString()> VisitDate;

  int Touch() const { return touch_; }
  void Form_Load();
  // A new patient re-reads the boxes and clears the touch mark; the timer runs while untouched.
  void Form_Activate();
  void TimerDelay_Timer();
  void Touched() { touch_ = 99; }
  void ReadOBData(const QString& chartNo);
  // Replaces the patient's rows in one transaction. False (with a message) when the save failed; the
  // stored rows are then as they were.
  bool WriteOBData(const QString& chartNo);
  void Lmp_Changed();
  void CmdOB_Click();
  // Closes the window, saving first when touched. Returns false when a save failed and the window,
  // asked by the user, stays open (force: it closes anyway).
  bool Form_Unload(bool force);
  bool Box_KeyDown(QWidget* box, int keyCode);

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Boxes_Clear();
  QList<QWidget*> Travel_Order() const;
  QString readFor_;
  bool read_ = false;
  bool unloaded_ = false;
  int touch_ = 0;
};

// Shows the window modeless for Cur_ChartNo (one at a time); visitDate gives the chart's visit date.
void FrmOB_Open(std::function<QString()> visitDate);
// The open window, or nullptr.
FrmOB* FrmOB_Current();
// Unloads the open window (a touched one saves).
void FrmOB_Unload();

}  // namespace qel
