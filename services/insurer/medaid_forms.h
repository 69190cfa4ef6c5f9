// The medical-aid approval windows of one visit: the request (FrmMedicalNo, "M1" then "M3"), the
// cancellation (FrmMedicalNoCancel, "M5") and the ARS entry (FrmMedicalNoARS, typed by hand), which
// write the visit's row of M3Approval.mdb (and M3Trans.mdb) and set MedAid_PayAmount for the desk.
#pragma once
#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <array>

#include "services/insurer/class_m3.h"
#include "services/insurer/medaid_ws.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QVBoxLayout;

namespace qel {

class Class_Employee;
struct DbError;

// --- shared by the insurer windows ---------------------------------------------------------------
// Fills the staff combo and selects the position kept in the workstation INI ([자격조회] 담당자);
// with firstWhenNone, a list of more than one entry at position 0 or less selects position 1.
void MedAid_StaffFill(Class_Employee& emp, QComboBox* combo, bool firstWhenNone);
// Keeps the staff combo's position in the workstation INI for the next window.
void MedAid_StaffKeep(const QComboBox* combo);
// The workstation's own address sent as clientInfo.
QString MedAid_Address();
// A request of this workstation: the endpoint, the login, the clinic number, the address and the operator.
template <class Req>
Req MedAid_Request(const QString& ykiho, const QString& clientInfo, const QString& operatorNo);
// The window's status bar added at the end of its layout.
QStatusBar* MedAid_StatusBar(QWidget* window, QBoxLayout* outer);
// A date of eight digits shown as "yyyy-mm-dd"; any other text trimmed as it is.
QString MedAid_Dashed(const QString& ymd);
// The visit's approval row (Key = chart number + date) added or edited in one transaction.
bool M3Approval_Store(const QVariantMap& columns, DbError* err = nullptr);
// Deletes the visit's approval row in one transaction.
bool M3Approval_Delete(const QString& chartNo, const QString& ymd, DbError* err = nullptr);
// The referral co-payment kind of the visit in M3Trans.mdb, added or edited; failures pass.
void M3Trans_Store(const QString& chartNo, const QString& ymd, const QString& code);
// ReqSbrdnType of the visit's M3Trans row ("" when none or unreadable).
QString M3Trans_Kind(const QString& chartNo, const QString& ymd);
// A diagnosis code as the telephone line asks for it: the letter as its two-digit place in the
// alphabet, then the rest of the code ("J0011" -> "100011"); "" stays "".
QString Dx_DigitForm(const QString& code);
// The position of the first item whose characters 2 to 5 are code; 0 when none.
int Find_XpIDX(const QComboBox* combo, const QString& code);

// What the three approval windows share: the visit they are opened for, the caller they centre
// on, the heading panel and the status bar; loaded once, when first shown.
class MedAid_Window : public QDialog {
  Q_OBJECT
 public:
  QWidget* frmCallMain = nullptr;
  QLabel* SSPanel1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;

  void SetValue(const QString& pchart, const QString& pYYMMDD, int pIndex, const QString& pAskEdYmd_T, bool pTe_B);
  virtual void Form_Load() = 0;

 protected:
  // The window named name, its heading panel the first row of outer; code until SetValue sets it.
  MedAid_Window(QWidget* parent, const QString& name, int code);
  void showEvent(QShowEvent* e) override;
  // False when the window is loaded already; else sizes and centres it and reads the clinic's number.
  bool Load_Begin();

  QVBoxLayout* outer_ = nullptr;
  QString chartNo_, ymd_, endYmd_, ykiho_;
  int code_;
  bool teB_ = false, loaded_ = false;
  Class_M3 m3_;
};

// --- approval request ------------------------------------------------------------------------------
class FrmMedicalNo : public MedAid_Window {
  Q_OBJECT
 public:
  explicit FrmMedicalNo(QWidget* parent = nullptr);
  ~FrmMedicalNo() override;

  QComboBox* Combo_Emp = nullptr;
  QLabel* Label_Family = nullptr;
  std::array<QPushButton*, 2> Button_Request{};
  std::array<QPushButton*, 2> XPButton1{};
  QLabel* Label_ReApproval = nullptr;
  QLineEdit* PersonMask0 = nullptr;  // PersonMask(0)
  std::array<QLineEdit*, 10> sINFO{};
  QLineEdit* UserAmt = nullptr;
  QComboBox* BonCombo0 = nullptr;  // BonCombo(0)
  std::array<QLabel*, 13> Label1{};
  std::array<QRadioButton*, 3> XPOption1{};  // 1 "입원", 2 "외래"
  std::array<QRadioButton*, 3> XPOption2{};  // 1 "Yes", 2 "No"
  std::array<QLineEdit*, 7> Text1{};
  QLineEdit* NoDate0 = nullptr;  // NoDate(0)

  void Form_Load() override;
  void Button_Request_Click(int index);
  void UserAmt_Change();
  // A key typed into UserAmt; false drops it.
  bool UserAmt_KeyPress(int key, const QString& text);
  void Combo_Emp_Click();
  // The code the co-payment kind list sends at a position.
  QString BonCode_Of(int position) const;
  // The confirmation number the insurer issued in this window's last send ("" none).
  QString IssuedNumber() const { return issued_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Window_Clear();
  bool Window_Fill();
  bool Eligibility_Check();
  void BonCombo_Fill();
  bool Approval_Cancel();
  void Approval_Send();
  bool Approval_Store(const M3Request& r, const MedAid_ApproveRec& ans);
  void Amount_Set(const QString& text);
  // The amount collected, the co-payment left and the deduction, for a deduction from the fund.
  void Deduction_Show(double deduction);
  QString Operator_No() const;

  QString address_, jumin_, name_, accepted_, issued_;
  bool setting_ = false, cancelledOld_ = false;
  Class_Employee* emp_ = nullptr;
  MedAid_QualifyRec answer_;
  std::array<QString, 5> bonCodes_{};
};

// --- cancellation ----------------------------------------------------------------------------------
class FrmMedicalNoCancel : public MedAid_Window {
  Q_OBJECT
 public:
  explicit FrmMedicalNoCancel(QWidget* parent = nullptr);
  ~FrmMedicalNoCancel() override;

  QComboBox* Combo_Emp = nullptr;
  QLabel* Label_Family = nullptr;
  std::array<QPushButton*, 2> XPButton302{};
  QLineEdit* PersonMask0 = nullptr;
  std::array<QLineEdit*, 10> sINFO{};
  QLineEdit* UserAmt = nullptr;

  void Form_Load() override;
  void XPButton302_Click(int index);

 private:
  QString address_;
  Class_Employee* emp_ = nullptr;
};

// --- ARS entry -------------------------------------------------------------------------------------
class FrmMedicalNoARS : public MedAid_Window {
  Q_OBJECT
 public:
  explicit FrmMedicalNoARS(QWidget* parent = nullptr);

  std::array<QPushButton*, 2> Button_Request{};
  QLineEdit* PersonMask0 = nullptr;
  std::array<QLineEdit*, 11> sINFO{};
  QLineEdit* XPText303 = nullptr;  // serial, six digits
  QLineEdit* XPText301 = nullptr;  // deduction from the health-living fund
  QLineEdit* UserAmt = nullptr;    // amount collected
  QComboBox* BonCombo0 = nullptr;
  std::array<QLabel*, 12> Label1{};

  void Form_Load() override;
  void Button_Request_Click(int index);
  // A key typed into one of the three inputs; false drops it.
  bool Key_Allowed(QLineEdit* box, int key, const QString& text);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool stored_ = false, webApproval_ = false;
};

// The ARS telephone number shown while nothing is stored (workstation INI [보험자웹서비스] ARS).
QString MedAid_ArsPhone();

// The approval windows as M3_Approval_Open opens them.
void MedAid_InstallWindows();

}  // namespace qel
