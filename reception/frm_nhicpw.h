// FrmNhicpw: the insurer web-service login and the institution certificate of this workstation.
// The reception program's window ("자격조회 로그인 정보") edits both; the chart program's smaller
// window ("국민건강보험공단 요양기관 등록정보") the login only. Passwords are kept sealed on disk and
// are never shown: their boxes mask the typing and let nothing be copied out.
#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

class FrmNhicpw : public QDialog {
  Q_OBJECT

 public:
  explicit FrmNhicpw(QWidget* parent = nullptr);

  // The calling window; unset, the window centres itself on the screen.
  QWidget* frmCallMain = nullptr;

  std::array<QLineEdit*, 4> Text_Info{};  // login id, login password, certificate row, certificate password
  QCheckBox* Check_Info = nullptr;        // "자동 로그인"
  QLabel* Picture1 = nullptr;
  std::array<QLabel*, 5> Label_Wonwe{};   // (0) the certificate notes, (4) the login notes
  std::array<QPushButton*, 2> Button_Info{};

  void Form_Load();
  // True when the certificate fields cannot be saved (a message was shown, the cursor put there).
  bool Err_CHECK();
  // Take the boxes into the program-wide values and write nhic.ini / npki.ini; false when the file
  // could not be written (the values have changed all the same).
  bool NhicLogin_Save();
  bool NpkiLogin_Save();
  void Button_Info_Click(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool loaded_ = false;
};

// The chart program's window of the same name: the login id and password only.
class FrmNhicpwChart : public QDialog {
  Q_OBJECT

 public:
  explicit FrmNhicpwChart(QWidget* parent = nullptr);

  QLineEdit* userid = nullptr;
  QLineEdit* passwd = nullptr;
  std::array<QPushButton*, 2> CmdRes{};  // "확 인", "취 소"

  void Form_Load();
  void CmdRes_Click(int index);
};

// Makes a password box: masked, no input method, nothing copied, cut or dragged out of it.
void Password_BoxSeal(QLineEdit* box);

// Shows the program's login window modally: the chart program's in Qel, the reception's otherwise.
void FrmNhicpw_Open(QWidget* caller);

}  // namespace qel
