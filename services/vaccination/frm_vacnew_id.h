// The registry login of the workstation (vacc.ini [URL]: ID plain, PW sealed) and the window
// frmvacnewID ("예방접종 사이트 ID/PW 관리 ") in which the user enters it; its answer to the registration
// posting is VaccLogin_Ok.
#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

// True when the login window was left so that the posting may go on.
inline bool VaccLogin_Ok = false;

// The stored login, trimmed. A password stored in the clear by an older installation is read as it
// stands and stored sealed at once; a sealed one that does not open (another workstation's key) reads
// as empty.
void VaccLogin_Read(QString* id, QString* password);
// Stores the ID as typed and the password sealed. False when the password cannot be sealed: it is
// then not written (never in the clear).
bool VaccLogin_Write(const QString& id, const QString& password);

class frmvacnewID : public QDialog {
  Q_OBJECT
 public:
  // Centred over the caller (the vaccination window), moved by dual.ini; the boxes hold the stored login.
  explicit frmvacnewID(QWidget* caller = nullptr);

  void cmdExecute_Click(int index);

  QLineEdit* txtID = nullptr;
  QLineEdit* txtPW = nullptr;  // masked
  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 2> cmdExecute{};  // 0 "적용", 1 "취소"

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

// Shows frmvacnewID modally over the caller; returns VaccLogin_Ok.
bool VaccLogin_Show(QWidget* caller);

}  // namespace qel
