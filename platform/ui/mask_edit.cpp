/*
 * Builds a Qt input mask from one written with # and & and records which shown positions are entry
 * places. Reading the value, finding its end and placing the caret walk that record beside
 * displayText(). An empty mask leaves the record empty, and the box behaves as a plain line edit.
 */
#include "platform/ui/mask_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace qel {

namespace {
// Characters that have a meaning in Qt's input masks and must be escaped as literals.
bool Qt_MaskSpecial(QChar c) { return QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;").contains(c); }
}  // namespace

MaskEdBox::MaskEdBox(const QString& vbMask, QWidget* parent) : QLineEdit(parent), vbMask_(vbMask) {
  if (vbMask.isEmpty()) return;
  QString qt;
  for (QChar c : vbMask) {
    if (c == QLatin1Char('#')) {
      qt += QLatin1Char('0');
      place_.push_back(true);
    } else if (c == QLatin1Char('&')) {
      qt += QLatin1Char('x');
      place_.push_back(true);
    } else {
      // The backslash is not displayed, so place_ still holds one entry per shown character.
      if (Qt_MaskSpecial(c)) qt += QLatin1Char('\\');
      qt += c;
      place_.push_back(false);
    }
  }
  // Unfilled places show as spaces, which Value_End relies on: "##-##" becomes "00-00; ".
  setInputMask(qt + QStringLiteral("; "));
}

QString MaskEdBox::Text() const {
  if (place_.empty()) return text();
  const QString shown = displayText();
  QString value;
  for (qsizetype i = 0; i < shown.size() && size_t(i) < place_.size(); ++i)
    if (place_[size_t(i)]) value += shown[i];
  // Only outer blanks go; a gap between typed characters stays.
  return value.trimmed();
}

void MaskEdBox::SetText(const QString& value) { setText(value); }

// One past the last filled place: "12-  " gives 2, an empty box 0.
int MaskEdBox::Value_End() const {
  const QString shown = displayText();
  int end = 0;
  for (qsizetype i = 0; i < shown.size() && size_t(i) < place_.size(); ++i)
    if (place_[size_t(i)] && shown[i] != QLatin1Char(' ')) end = int(i) + 1;
  return end;
}

void MaskEdBox::Caret_ToEntry() {
  if (place_.empty()) return;
  const int end = Value_End();
  bool full = true;
  const QString shown = displayText();
  for (qsizetype i = end; i < shown.size() && size_t(i) < place_.size(); ++i)
    if (place_[size_t(i)]) full = false;
  // A full box starts over at its first character.
  setCursorPosition(full ? 0 : end);
}

void MaskEdBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  const Qt::FocusReason r = e->reason();
  // coming back to the window or from a list leaves the caret where it was; a click places it itself
  if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MouseFocusReason) return;
  Caret_ToEntry();
}

void MaskEdBox::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  if (place_.empty() || hasSelectedText()) return;
  const int end = Value_End();
  // A click inside the typed part keeps its place.
  if (cursorPosition() > end) setCursorPosition(end);
}

void MaskEdBox::SelectFirst(int length) { setSelection(0, length); }

}  // namespace qel
