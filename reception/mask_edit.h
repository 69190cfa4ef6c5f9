// The masked edit box of the reception's entry fields: shows its value through a pattern ("####년##월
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

  QString VbMask() const { return vbMask_; }
  // The value: the characters typed into the pattern's places, trimmed (the whole text without a
  // pattern).
  QString Text() const;
  // Puts a value into the pattern's places in order (a text with the literals fits as well).
  void SetText(const QString& value);
  // Selects from the start of the shown text.
  void SelectFirst(int length);

 private:
  QString vbMask_;
  std::vector<bool> place_;  // per shown position: true where a value character goes
};

}  // namespace qel
