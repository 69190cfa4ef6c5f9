#include "platform/ui/busy_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <memory>

namespace qel {

Busy_Run::Busy_Run(QProgressBar* bar) : bar_(bar) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!bar_) return;
  oldMax_ = bar_->maximum() > 0 ? bar_->maximum() : 100;
  bar_->setRange(0, 0);  // busy until the run knows how far it goes
  // painted at once (no event is taken meanwhile), at most every 50 ms so a run may move it every row
  auto shown = std::make_shared<QElapsedTimer>();
  QProgressBar* b = bar_;
  link_ = new QMetaObject::Connection(QObject::connect(bar_, &QProgressBar::valueChanged, [b, shown] {
    if (shown->isValid() && shown->elapsed() < 50) return;
    b->repaint();
    shown->start();
  }));
  // the greyed window and the busy bar as the run starts
  bar_->window()->repaint();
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

}  // namespace qel
