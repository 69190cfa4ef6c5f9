// The user's keyboard as the window system delivers it: every key to the control that holds the
// focus at that moment, so that a key which moves the focus sends the next one elsewhere.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace qel::test {

// Types text into the focused control, one key at a time; a Hangul letter comes as the key event an
// input method leaves (its text, no key code). Fails the test when no control holds the focus.
inline void Type_Keys(const QString& text) {
  for (QChar c : text) {
    QWidget* f = QApplication::focusWidget();
    if (!f) {
      ADD_FAILURE() << "no control holds the focus for " << text.toStdString();
      return;
    }
    if (c.unicode() < 128) {
      QTest::keyClicks(f, QString(c));
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(f, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(f, &release);
  }
}

// One key (with its modifiers) to the focused control.
inline void Type_Key(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWidget* f = QApplication::focusWidget();
  if (!f) {
    ADD_FAILURE() << "no control holds the focus for key " << key;
    return;
  }
  QTest::keyClick(f, key, mod);
}

// The object name of the control that holds the focus (empty when none).
inline QString Focus_Name() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

}  // namespace qel::test
