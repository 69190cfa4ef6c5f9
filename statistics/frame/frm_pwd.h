// The statistics program's access lock "비밀번호 확인": asked at start-up when setting 105 holds a
// password. The typed password is checked by core's rule (Password_Matches: trimmed, upper-cased,
// against the stored hash or an old clear value); nothing typed is ever shown, kept or logged.
#pragma once
#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace qel {

class FrmPwd : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPwd(QWidget* parent = nullptr);

  QLineEdit* Text1 = nullptr;       // shows "*" for each character
  QPushButton* Command1 = nullptr;  // "확인"
  QPushButton* Command2 = nullptr;  // "취소"

  // "확인": the right password closes the window opened; a wrong one empties the field, and the
  // fifth wrong one says "암호가 정확하지 않습니다." ("암호확인") and closes it refused.
  void Command1_Click();
  // "취소": closes it refused.
  void Command2_Click();
  // True once the right password was typed; any other way of closing leaves it false.
  bool Opened() const { return opened_; }
  int16_t Presses() const { return cnt_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  int16_t cnt_ = 0;  // presses of "확인"
  bool opened_ = false;
  bool centred_ = false;
};

}  // namespace qel
