// The eligibility window of the reception: asks the insurer for the patient's eligibility ("M1"),
// shows the answer, applies it to the registration controls and keeps the day's answer in M2Result.
#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "services/insurer/medaid_ws.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace qel {

class Class_Employee;
class MaskEdBox;
class Spread;
struct DbError;

// The layout of the two structured registrations: rare intractable disease (45 characters) and
// near-poverty class (21 characters); an empty field gives an empty text.
QString DisRegPrson1_Text(const QString& field);
QString DisRegPrson3_Text(const QString& field);
// The co-payment kind as the boxes show it: its text, then the code in brackets ("" pair dropped).
QString Sbrdn_ShowText(const QString& code);

// Keeps the answer of the day in M2Result.mdb (row of date and resident number, added or edited in
// one transaction) when it matters for billing: class 1 or 2, a prenatal, near-poverty or cancer
// registration, or a rare-disease registration from 2008-04-01. False only when a save was due and
// failed (err filled, rolled back).
bool M2Result_Save(const MedAid_QualifyRec& answer, const QString& ymd, const QString& residentNo,
                   DbError* err = nullptr);

// Why the M1 answer may not be used, naming the field ("" when it holds): the fields of the eligibility
// program's answer by its rules (Nhic_AnswerDamage; the card number only with withCard), the qualification
// type (one or two digits) and co-payment kind (at most four letters or digits), and the rest the windows
// show, compare or keep (balance, institution codes and names, registrations) to the day's file's widths.
// One rule for the eligibility window and the approval window. Without withNumber the resident number is
// left out (a caller whose number is the one it asked with, not the answer's).
QString M1_AnswerDamage(const MedAid_QualifyRec& answer, bool withCard, bool withNumber = true);

// The reception's registration controls the answer goes into.
struct NhicApplyTarget {
  QLineEdit* name = nullptr;          // PersonText(0)
  MaskEdBox* visitDate = nullptr;     // PersonMask(1)
  MaskEdBox* jumin = nullptr;         // PersonMask(2)
  MaskEdBox* insuredJumin = nullptr;  // PersonMask(4)
  QComboBox* kind = nullptr;          // PersonCombo(0)
  QComboBox* special = nullptr;       // PersonCombo(5)
  Spread* ins = nullptr;              // PersonSpread(0): slots are rows 1 to 5, slot 5 the newest
  bool Ok() const { return name && visitDate && jumin && insuredJumin && kind && special && ins; }
};

class FrmNewNhic : public QDialog {
  Q_OBJECT
 public:
  explicit FrmNewNhic(QWidget* parent = nullptr);
  ~FrmNewNhic() override;

  QWidget* frmCallMain = nullptr;
  // Where "적  용" writes; taken from frmCallMain when it is the reception window.
  NhicApplyTarget Target;

  QLineEdit* Text_Jumin = nullptr;
  QLineEdit* Text_SuNm = nullptr;
  QLineEdit* Text_Date = nullptr;
  QComboBox* Combo_Emp = nullptr;
  QLabel* Label_Family = nullptr;
  QPushButton* Button_Find = nullptr;
  QPushButton* Button_Emp = nullptr;
  QGroupBox* Frame_Info = nullptr;
  std::array<QLineEdit*, 22> INFO{};
  std::array<QLabel*, 22> Label1{};
  std::array<QPushButton*, 2> Button_Excute{};
  QStatusBar* StatusBar1 = nullptr;

  void Form_Load();
  void Form_Activate();
  void Text_Jumin_Change();
  void Combo_Emp_LostFocus();
  void Button_Emp_Click();
  void Button_Find_Click();
  void Button_Excute_Click(int index);
  void Form_Unload();

  // The last answer and the number and date it was asked for (empty: nothing to keep).
  const MedAid_QualifyRec& Answer() const { return answer_; }
  bool HasAnswer() const { return hasAnswer_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void Info_Clear();
  void Info_Show(const MedAid_QualifyRec& a);
  void Inputs_Enable(bool on);
  bool Apply();
  int Slot_Choose(const QString& acquired);

  MedAid_QualifyRec answer_;
  bool hasAnswer_ = false;
  QString askedJumin_, askedYmd_;
  QString ykiho_, address_;
  Class_Employee* emp_ = nullptr;
  bool loaded_ = false, activated_ = false, unloaded_ = false, filling_ = false;
};

// Shows the eligibility window modal over the caller with the hand-over of NhicCall.
void FrmNewNhic_Open(QWidget* caller);

}  // namespace qel
