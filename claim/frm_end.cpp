/*
 * Ends the program for a window that has to quit while it is still loading. FrmEnd_Close shows an
 * off-screen window whose first show starts a one-second single-shot timer; when that fires, the
 * process is ended through App_End, so the caller can return first. Period_HandOver uses this path
 * too: if today's date makes the hand-over due, it starts the other program, or reports it
 * missing, and then closes.
 */
#include "claim/frm_end.h"

#include <QEvent>

#include "core/app_build.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/tool_menu.h"

namespace qel {

namespace {
FrmEnd* g_end = nullptr;
}

FrmEnd::FrmEnd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmEnd"));
  setWindowTitle(QStringLiteral("종료중..."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &FrmEnd::Timer1_Timer);
}

void FrmEnd::Form_Load() {
  loaded_ = true;
  // Zero size and off the screen: the user never sees it.
  setFixedSize(0, 0);
  move(-1024, 0);
  Timer1->start();
}

void FrmEnd::showEvent(QShowEvent* e) {
  if (!loaded_) Form_Load();
  QDialog::showEvent(e);
  Form_Activate();
}

bool FrmEnd::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(e);
}

// showEvent loads before it calls this, so the timer is already running and End is left to it. An
// activation with no timer pending ends the program at once.
void FrmEnd::Form_Activate() {
  hide();
  if (!Timer1->isActive()) End();
}

void FrmEnd::Timer1_Timer() { End(); }

void FrmEnd::End() {
  Frm = nullptr;
  Timer1->stop();
  App_End();
}

bool Period_HandOver(QWidget* window, bool current, const QString& exe, const QString& program) {
  // ISO dates compare as text in date order: on 2008-03-31 the current build still hands over, on
  // 2008-04-01 it does not.
  const QString today = Clock_Today().toString(QStringLiteral("yyyy-MM-dd"));
  const bool due = current ? today <= QLatin1String("2008-03-31") : today < QLatin1String("2007-12-31");
  if (!due) return false;
  if (File_Exists(exe)) {
    Program_StartTold(exe, {});  // one that will not start is told before this one ends
  } else {
    const QString month = current ? QStringLiteral("2008년 3월") : QStringLiteral("2007년 12월");
    Msg_Box(Msg_Lines(QStringLiteral("다음 경로에서 ") + month + QLatin1Char(' ') + program +
                      QStringLiteral("을 확인하지 못했습니다.[][][]경로 : ") + exe + QStringLiteral("[][]프로그램을 종료합니다.")),
            vbCritical, QStringLiteral("에러.."));
    if (current) window->hide();
  }
  FrmEnd_Close(window);
  return true;
}

void FrmEnd_Close(QWidget* closing) {
  // A fresh window each time: its load starts the timer (a test may close several windows).
  delete g_end;
  g_end = new FrmEnd;
  g_end->Frm = closing;
  g_end->show();
}

FrmEnd* FrmEnd_Window() { return g_end; }

}  // namespace qel
