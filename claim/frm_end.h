// The closing window: a window that must end the program while it is still loading shows it and
// returns; the window ends the process from its timer one second later. It is never visible.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace qel {

class FrmEnd : public QDialog {
  Q_OBJECT

 public:
  explicit FrmEnd(QWidget* parent = nullptr);

  // The window that is closing; set by the caller before the window is shown.
  QPointer<QWidget> Frm;
  QTimer* Timer1 = nullptr;

  void Form_Load();
  void Form_Activate();
  void Timer1_Timer();

 protected:
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void End();
  bool loaded_ = false;
};

// Shows the closing window for the form (made once per process) and returns at once.
void FrmEnd_Close(QWidget* closing);
// The process's closing window, null until FrmEnd_Close made it.
FrmEnd* FrmEnd_Window();

// The claim-period hand-over of a program that ships as two builds: the current build (current) started on or before
// 2008-03-31, or the earlier one before 2007-12-31, starts exe — or, missing, says so naming "<month> <program>" and
// hides a current build's window — and closes window through FrmEnd_Close. False (nothing done) when not due.
bool Period_HandOver(QWidget* window, bool current, const QString& exe, const QString& program);

}  // namespace qel
