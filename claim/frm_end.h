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

}  // namespace qel
