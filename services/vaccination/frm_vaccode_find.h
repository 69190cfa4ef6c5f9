// The vaccine code search frmvaccodeFind ("백신코드 설정"): the clinic's vaccines (vac_setup) whose
// registry kind is the registry's kind code g_JubCode; the user picks one, and the registry window
// gets its set-up key, code and number. With one candidate or none it answers without being seen.
#pragma once
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace qel {

class frmvaccodeFind : public QDialog {
  Q_OBJECT
 public:
  // Loads the candidates of kindCode (read-only from the vaccine database of setting 44).
  frmvaccodeFind(const QString& kindCode, QWidget* caller = nullptr);

  void cmdExecute_Click(int index);
  // The candidates in the list.
  int Count() const;

  QString g_JubCode;
  // The choice (trimmed Key, code and No of the vac_setup row); empty when nothing was chosen.
  QString g_Vkey, g_VCode, g_VNo;

  QLabel* Label1 = nullptr;
  QComboBox* cboVaccode = nullptr;  // "code (8 wide):name"; the row's full key kept beside each item
  std::array<QPushButton*, 2> cmdExecute{};  // 0 "적용", 1 "취소"
};

// Runs the search for the registry's kind code: the window is shown modally over caller only when
// there are two or more candidates. The three results are emptied first and stay empty when nothing
// is chosen.
void VaccCode_Search(QWidget* caller, const QString& kindCode, QString* vkey, QString* vcode, QString* vno);

}  // namespace qel
