#include "platform/ui/busy_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>

namespace qel {

namespace {

QElapsedTimer& Busy_LastShown() {
  static QElapsedTimer last;
  return last;
}

}  // namespace

Busy_Run::Busy_Run(QProgressBar* bar) : bar_(bar) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (bar_) {
    oldMax_ = bar_->maximum() > 0 ? bar_->maximum() : 100;
    bar_->setRange(0, 0);  // busy until the run knows how far it goes
    link_ = new QMetaObject::Connection(QObject::connect(bar_, &QProgressBar::valueChanged, [] { Show(); }));
  }
  Busy_LastShown().invalidate();  // the greyed window and the busy bar show at once
  Show();
}

Busy_Run::~Busy_Run() {
  if (auto* c = static_cast<QMetaObject::Connection*>(link_)) {
    QObject::disconnect(*c);
    delete c;
  }
  if (bar_ && bar_->maximum() == 0) {
    bar_->setRange(0, oldMax_);
    bar_->setValue(0);
  }
  QApplication::restoreOverrideCursor();
}

void Busy_Run::Show() {
  QElapsedTimer& last = Busy_LastShown();
  if (last.isValid() && last.elapsed() < 50) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  last.start();
}

}  // namespace qel
