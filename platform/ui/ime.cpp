#include "platform/ui/ime.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace qel {

void Ime_SetAlphanumeric(QWidget* control) {
  if (!control) return;
  control->setInputMethodHints(control->inputMethodHints() | Qt::ImhPreferLatin);
  // the open cell editor takes the same preference; the input method reads the hints again
  for (QWidget* child : control->findChildren<QWidget*>())
    if (child->testAttribute(Qt::WA_InputMethodEnabled))
      child->setInputMethodHints(child->inputMethodHints() | Qt::ImhPreferLatin);
  QGuiApplication::inputMethod()->update(Qt::ImHints);
}

}  // namespace qel
