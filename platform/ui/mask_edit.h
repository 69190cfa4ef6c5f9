// The masked edit box of the entry fields: shows its value through a pattern ("####년##월
// ##일", "######-#######") and gives the value back without the pattern's literal characters.
#pragma once
#include <QLineEdit>
#include <vector>

namespace qel {

class MaskEdBox : public QLineEdit {
  Q_OBJECT

 public:
  // vbMask: "#" a digit, "&" any character, every other character a literal; "" no pattern.
  explicit MaskEdBox(const QString& vbMask = QString(), QWidget* parent = nullptr);

  // The value: the characters typed into the pattern's places, trimmed (the whole text without a
  // pattern).
  QString Text() const;
  // Puts a value into the pattern's places in order (a text with the literals fits as well).
  void SetText(const QString& value);
  // Selects from the start of the shown text.
  void SelectFirst(int length);
  // Puts the caret where typing goes on: after the value's last character, or at the first place
  // when the pattern is full or empty (typing then writes over it from the start).
  void Caret_ToEntry();

 protected:
  // Entered by Enter, Tab or a set focus the caret goes where typing lands; a click past the value
  // puts it after the value (a masked box otherwise drops what is typed at its end).
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  // The shown position just after the value's last character (0 when empty).
  int Value_End() const;
  QString vbMask_;
  std::vector<bool> place_;  // per shown position: true where a value character goes
};

}  // namespace qel
