// Frmys ("영수증출력"), the inpatient receipt window opened modally by the ward window's bill command:
// the open patient's bill as the current-form receipt, saved under its number with a cash receipt or
// a card payment when due, and the receipts already issued listed, reloaded and deleted.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "desk/cashreceipt/frm_payment.h"
#include "rooms/ys_receipt.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QFrame;
class QMenu;
class QPushButton;
class QTabWidget;

namespace qel {

class FrmIpInf;
class Frmys;
class Spread;
class SpreadView;

// Prints the receipt of the window (the window checks first that a current-form receipt is saved).
inline std::function<void(Frmys& w)> Frmys_Print;

// The ward window's values the receipt takes at load.
YsBill Ys_BillOf(FrmIpInf& ward);

class Frmys : public QDialog {
  Q_OBJECT

 public:
  explicit Frmys(const YsBill& bill, QWidget* parent = nullptr);
  ~Frmys() override;

  QTabWidget* SSTab1 = nullptr;
  Spread* Spyswe = nullptr;
  Spread* Spys = nullptr;   // the older form
  Spread* spys2 = nullptr;  // hidden: the older form twice side by side, for the supplier's copy
  Spread* Spyslist = nullptr;
  SpreadView* SpysweView = nullptr;
  SpreadView* SpysView = nullptr;
  SpreadView* SpyslistView = nullptr;
  std::array<QDateEdit*, 2> Dateys{};
  QPushButton* Cmdopen = nullptr;
  QCheckBox* Check6 = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check5 = nullptr;
  QCheckBox* chkID = nullptr;
  std::array<QPushButton*, 5> Cmdys{};
  std::array<QPushButton*, 2> CmdPayment{};
  QFrame* pnlTop = nullptr;
  QFrame* pnlPaymentHelp = nullptr;
  QMenu* mnu1 = nullptr;
  std::array<QAction*, 8> mnu11{};  // 0, 1, 2 and 7 are commands, 3 the separator

  // the last cash-receipt approval of the patient (Payment_Find)
  QString FApprovalNo, FApprovalDate;
  int32_t FTradePrice = 0;

  // True when the receipt in the grid is stored (saved here or reloaded from the list): its number is
  // its own. A new receipt takes its number at its first save.
  bool Stored() const { return stored_; }
  // The ward window's discharge mark at load (1: discharge, else interim).
  int Ipte() const { return bill_.ipte; }

  void Cmdys_Click(int index);
  void Save_Click();  // "저장(Ins)"
  void Print_Step();  // prints; a current-form receipt only when stored
  void Mnu11_Click(int index);
  void Cardys();
  void CmdPayment_Click(int index);
  void Listys();
  void Spyslist_Click(int col, int row);
  void Spyswe_KeyDown(int keyCode);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Release();
  PaymentHost Host();
  // Saves the receipt shown: a new one whole with its number (Receipt_Number), a stored one again.
  bool Receipt_Save(QDate* date, int32_t* serial);
  // The receipt's date and serial; a receipt not stored yet is stored whole first under the number
  // shown or the next free one (told), or, when its bill is stored already, is that receipt written
  // again (told; *made stays false). False after its message, nothing stored. *made: a new receipt
  // was stored by this call.
  bool Receipt_Number(QDate* date, int32_t* serial, bool* made = nullptr);
  YsBill bill_;
  bool stored_ = false;
  bool byCommand_ = false;
};

// Opens the receipt window of the ward window's open patient modally.
void Frmys_Open(FrmIpInf& ward);

}  // namespace qel
