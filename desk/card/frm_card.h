// The card approval window frmCard ("카드 승인"): takes a card payment for a visit or an inpatient
// bill handed over in the CardIn_* globals, splits it into the card part of the visit amount and the
// card and cash parts of the outstanding amount, reads the card through the swipe dialog
// FrmCardRead, approves or cancels through the payment library, stores the approval, prints the
// slip, writes the split into the visit's row and leaves the results in the CardOut_* globals. Its
// other tabs list the period's approvals and keep the workstation's terminal settings.
#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "core/currency.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qel {

class Spread;
class SpreadView;
class FrmCard;

// The swipe dialog: collects the keyboard-type reader's digits and "=" up to Enter, and fills the
// card window's card number, month and year boxes from a read with 20 characters after the "=".
class FrmCardRead : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCardRead(FrmCard* card);

  // A key released anywhere in the dialog (the virtual-key number).
  void Key_Up(int keyCode);
  const QString& Buffer() const { return buffer_; }

  QLabel* Label_Status;
  QLineEdit* Text1;
  QPushButton* Command_Close;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  FrmCard* card_;
  QString buffer_;
};

class FrmCard : public QDialog {
  Q_OBJECT

 public:
  // caller: frmCallMain, the window the card window is centred over (may be null).
  explicit FrmCard(QWidget* caller = nullptr);
  ~FrmCard() override;

  // Steps of the window, as its buttons run them.
  void Card_ClearInputs();
  void Card_ShowSystem();
  void Button_CardSungIn_Click();
  void Button_CardCancel_Click();
  void Button_PrintCard_Click();
  void SSCommand1_Click();
  void Check1_Click();
  void Button_OpenCardSuninListPer_Click();
  void Button_OpenCardSuninList_Click();
  void Panel_PosID_Click();
  void Button_Save_Setup_Click();
  void Button_POS_Download_Click();
  void Button_SignPadSetup_Click();
  void Card_ShowSetup();

  // The swipe dialog's output: the card data (kept whole, shown masked), month and year.
  void Card_SetRead(const QString& cardData, const QString& mm, const QString& yy);
  const QString& CardData() const { return cardData_; }

  QWidget* frmCallMain;

  QTabWidget* Tab_InJung;
  // payment tab
  QGroupBox* Frame1;
  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* jrCardAmt;
  QLineEdit* msCardAmt;
  QLineEdit* msCashAmt;
  QLineEdit* Text_Price;
  QGroupBox* Frame2;
  QLineEdit* Text_CardNumber;
  QLineEdit* Text_MM;
  QLineEdit* Text_YY;
  QComboBox* Combo1;
  QFrame* SSPanel3;
  QPushButton* Button_CardSungIn;
  QLabel* Panel_SungIn;
  QTabWidget* SSActiveTabs1;
  Spread* Sp_CardSunginListPer;
  SpreadView* Sp_CardSunginListPerView;
  QPushButton* Button_CardCancel;
  QPushButton* Button_PrintCard;
  QPushButton* Button_OpenCardSuninListPer;
  QPushButton* SSCommand1;
  QCheckBox* Check1;
  // approvals tab
  std::array<QDateEdit*, 2> DateCombo_CardSer;
  QComboBox* Combo_CardSer;
  QPushButton* Button_OpenCardSuninList;
  Spread* Sp_CardSunginList;
  SpreadView* Sp_CardSunginListView;
  // settings tab
  QLineEdit* Text_Terminal;
  QPushButton* Panel_PosID;
  QCheckBox* Check_SignPad;
  QComboBox* Combo_Printer;
  QLabel* Label_Port;
  QComboBox* Combo_Port;
  QSpinBox* Panel_Page0;
  QPushButton* Button_POS_Download;
  std::array<QLabel*, 8> Panel_POS_Download;
  QGroupBox* Frame_SignPadSetup;
  QPushButton* Button_SignPadSetup;
  QComboBox* Comb_CardMode;
  QGroupBox* Frame_SignPadPort;
  QComboBox* SingPadCom_Port;
  QPushButton* Button_Save_Setup;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Form_Activate();
  void Centre();
  void jrCardAmt_Change();
  void msCardAmt_Change();
  void msCashAmt_Change();
  void Price_Update();
  bool AmountKey(QLineEdit* box, QKeyEvent* e);
  // The approval and the visit row's split in one write; told and tried again on a failure, the
  // approval stored alone when the clerk gives up. True when the visit row was written.
  bool Card_ApprovalStore();
  // The cancellation's mark and the visit row back to cash in one write, likewise. True when the
  // visit row was there and turned to cash.
  bool Card_CancelStore(const QString& visitYmd, const QString& approvalNo);
  bool Card_ListReverse(const QString& visitYmd);
  // After the split of an outpatient visit changed: when a receipt of the visit was issued, the clerk
  // is offered the receipt again, from the payment ledger with the split as now stored.
  void Card_ReceiptOffer(const QString& visitYmd);
  void Card_Reprint(bool confirm);
  void PrinterKind_Changed();
  Currency Amount(QLineEdit* box) const;

  bool activated_ = false;
  bool guardJr_ = false, guardMs_ = false, guardCash_ = false;
  QString lastJr_;
  QString cardData_;
  bool cardSystem_ = true;
  QString cwdBefore_;
};

// Installs frmCard_Show for the reception's card button and the inpatient windows.
void FrmCard_Install();

// The inpatient receipt window's card step: checks its card, cash-receipt, cash and total amounts
// (none below 0, card not 0), hands the bill's card amount over (today, outstanding 0, "2",
// inpatient) and shows the card window. False when a check refused (after its message) or no window
// is installed; the caller then reads CardOut_Done, CardOut_JrAmt and CardOut_MsCashAmt.
bool Card_InpatientStep(QWidget* caller, const QString& chartNo, const QString& name, Currency card,
                        Currency cashReceipt, Currency cash, Currency total);

}  // namespace qel
