// The settlement window frmPrice: the desk closes a priced visit here. It shows the visit's totals
// and the amount due by the desk rules, the patient's earlier payments, the outstanding and referral
// panels and the prescription panel; its commands write the visit's list row (and, with their
// issues, the prescription and the receipts). The chart shows it modally after its save.
#pragma once
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "desk/prescription/ps_save.h"
#include "desk/settlement/list_write.h"
#include "desk/settlement/price_chart.h"
#include "desk/settlement/price_model.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;

class frmPrice : public QDialog {
  Q_OBJECT

 public:
  // Loads the window over the chart's values (the chart keeps them alive while the window lives).
  explicit frmPrice(PriceChart& chart, QWidget* parent = nullptr);
  ~frmPrice() override;

  // --- controls (objectName = the name, "_<i>" for an array element) ---------------------------
  Spread* InPriceSpread;  // 500 x 2: labels and amounts, rows 7 on the payment history
  SpreadView* InPriceView;
  Spread* Spms;  // 3 x 5: the outstanding panel (setting 290)
  SpreadView* SpmsView;
  QFrame* PanelSbrdn;
  QComboBox* BonBuDamCombo;
  QComboBox* PrintComBo;
  QComboBox* ComboCbPrint;
  QCheckBox* PosCheck;
  QCheckBox* PrtCheck;
  QCheckBox* PriceCheck;
  QCheckBox* PriceCheck2;
  QPushButton* Command1;  // print and save
  QPushButton* Command2;  // save without printing
  QPushButton* SSPanel1;  // shows or hides the prescription panel
  QFrame* PanelCb;
  std::array<QLineEdit*, 5> MaskCb;
  std::array<Spread*, 3> SpCb;
  std::array<SpreadView*, 3> SpCbView;
  QCheckBox* CheckCb;
  QComboBox* ComboCb;
  QFrame* Pnl_Pharm;
  Spread* sp1;
  SpreadView* sp1View;
  std::array<QLabel*, 8> ldt1, ldt3;  // the estimate's figures (Pnl_Pharm)
  std::array<QLabel*, 3> ldt2;
  QPushButton* Command3;
  QFrame* PnHelp;
  std::array<QPushButton*, 2> Button_GJ;
  QLabel* pnlPDS;
  QLabel* pnlSndRlt;
  QLabel* PnPrinted;
  QMenu* mnu;
  std::array<QAction*, 10> mnuSub;

  // --- window state ------------------------------------------------------------------------
  bool ActivatedOnce = false;
  bool Filling = false;
  bool EchoReset = false;
  bool Referral = false;  // the referral co-payment panel applies (GetBoninFF)
  int16_t DailyNo = 0;
  float Received = 0;
  PanelMeasures Measures;
  int SSPanel1_Bevel = 2;  // 1 pressed: the prescription panel shown
  int pnlPDS_Bevel = 1;
  int64_t AmountDue = 0;   // the amount due of the activation, before any programme deduction
  // What a visit settled before already paid (its payment-history row): the window offers only what
  // is still due, and the visit's row keeps the whole amount received (Paid + what is taken now).
  int64_t Paid = 0;
  // The refund the last save booked (the cashier agreed to it), 0 when none: the receipt shows it.
  int32_t Refunded = 0;
  // The payment the last save stored (Stored false before one): the papers print it.
  ListSettled Settled;
  // The prescription panel's label fields (placed outside the visible area; the prescription list
  // fills them): insurance mark, patient name and number, pspid, medical-aid class, public duty,
  // the two diagnosis codes.
  QString ins, psnm, psid, pspid, psboho, psgongsang, discode1, discode2;

  // The chart this window settles.
  PriceChart& Chart() { return chart_; }

  // The first activation's steps (later calls only clear the echo-reset flag). The window runs it
  // when it is first activated; tests may call it on a hidden window.
  void Form_Activate();
  // Panel tops and window height by the measures and psshow.ini.
  void Price_Place();
  // The prescription panel reset to its empty state.
  void PsPanel_Init();
  // Save without printing: the referral code, the visit's list row; closes the window. A refused or
  // failed save keeps the window open with both commands enabled.
  void Price_SaveOnly();
  // Print and save (print_save.cpp): the save's steps, the outside prescription saved and printed,
  // the chart record and receipts on the routing of PrintComBo, the department copy; closes the
  // window. A refused or failed step keeps the window open with both commands enabled.
  void Price_PrintSave();
  // Right click on Command1: the older outpatient receipt form through the print host.
  void Price_PrintOldReceipt();
  // The referral flag and the code of BonBuDamCombo ("B005", "B006" or empty).
  void GetBoninFF(bool& flag, QString& code) const;
  // Shows the send mode on pnlPDS and sets the chart's sending state (PriceChart::SendMode).
  void Pds_ModeShow(int bevel);
  // The prescription list and the pharmacy-cost estimate of the visit, on activation.
  void Pharm_Fill();
  // The panel as the prescription save reads it.
  PsPanel Panel() const;
  // The handlers of the window's controls.
  void Button_GJ_Click(int index);
  void SSPanel1_Click();
  void Command3_Click();
  void InPriceSpread_Click(int col, int row);
  void pnlPDS_MouseUp(Qt::MouseButton button);
  void mnuSub_Click(int index);
  void MaskCb_Change(int index);
  void MaskCb_KeyDown(int index, int key);
  void SpCb_Change(int index, int col, int row);
  void SpCb_RightClick(int index);
  // The caption echo of a key typed in an amount cell (character code).
  void Amount_KeyPress(int ascii);
  // The largest days (column 4) of the medicine list up to the first row whose column 17 is 0.
  QString Rx_DaysMax() const;

  // True once the window has unloaded itself (a save closed it).
  bool Unloaded() const { return unloaded_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Form_Load();
  void Hide_Amounts();
  void Spms_Formula();
  void Unload();
  // Ends the print command early: the window stays open with both commands enabled.
  void Print_Stop();
  // The referral's co-payment code stored with the visit; false (the cashier told) when none was
  // chosen and the clinic does not take it by ARS. True at once without a referral.
  bool Referral_CodeSave(const QString& chartNo, const QString& ymd);
  // The visit's list row written (List_Write); when it is not, the chart's settled flag is taken
  // back and false returned.
  bool Visit_ListWrite(const QString& chartNo);

  PriceChart& chart_;
  bool printing_ = false;  // the print command runs (it yields to the event loop)
  bool unloaded_ = false;
  const QEvent* echoedPress_ = nullptr;
};

// The e-prescription settings window opened with its page caption (menu items 0, 1, 9), installed by
// the e-prescription module; unset, the window says the module is not installed.
inline std::function<void(const QString& caption)> PdsSetup_Show;

// Asks the cashier whether the settlement's refund is given back today (Yes) or the save is left (No,
// the default), naming what the visit received, what it comes to and the refund.
bool Refund_Ask(const RefundQuestion& q);

// Shows the settlement window modally over the chart's values; the chart's save calls it after its
// write. Returns when the window has closed; *chart.Close_Sw tells whether the visit was settled.
void Price_Open(PriceChart& chart, QWidget* parent = nullptr);

// The names of the printer lists PrintComBo and ComboCbPrint.
extern const char* const kPriceOutputs[10];

}  // namespace qel
