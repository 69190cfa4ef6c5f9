/*
 * Tells a real return to a window from one out of a modal box: losing activation records whether a
 * dialog took over, and the next activation consumes that flag.
 */
#include "statistics/frame/tbl_activation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace qel {

bool TblActivation::Activated(QWidget* window, QEvent* e) {
  if (e->type() != QEvent::ActivationChange) return false;
  if (!window->isActiveWindow()) {
    overModal_ = QApplication::activeModalWidget() != nullptr || qobject_cast<QDialog*>(QApplication::activeWindow());
    return false;
  }
  if (overModal_) {
    overModal_ = false;
    return false;
  }
  return window->isVisible();
}

}  // namespace qel
