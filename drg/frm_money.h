// FrmMoney ("수납,영수증"), the inpatient bill and receipt window of the DRG programs: the bill of the
// stay current in the main window on the current form (Spyswe) with its item rows, totals and supplier
// block, the older form (SpM), the window's options per workstation, and the printing of either form
// on the receipt printer.
#pragma once
#include <QDate>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

#include "core/currency.h"
#include "desk/cashreceipt/frm_payment.h"
#include "platform/print/page_document.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QFrame;
class QMenu;
class QPushButton;
class QTabWidget;

namespace qel {

class FrmDRG;
class frmPayment;
class Spread;
class SpreadView;

// Issue date of the older printed receipt (yyyymmdd): today, set before every print.
inline QString Ys_IssueDate;

// An amount cell's value: blank, a number (grouping commas allowed) or anything else, which counts 0.
// *numeric tells whether the text was blank or a number.
Currency DrgMoney_Amount(const QString& cell, bool* numeric = nullptr);
// An amount as the cells hold it: plain digits, no grouping ("-1234", "0").
QString DrgMoney_Text(Currency c);
// Truncated toward zero to a multiple of 10 won.
Currency DrgMoney_Tens(Currency c);
// The stay period: the admission date (yyyymmdd) and the last day of n days, "yyyy-mm-dd~yyyy-mm-dd";
// empty when the date is no date.
QString DrgMoney_Period(const QString& admission, int days);
// The built-in name of an item row (11 to 32) at the reset; at the loading of a stay row 32 is empty.
QString DrgMoney_ItemName(int row, bool loading);
// The SpList column of an item row's uninsured amount; 0 for rows 30 to 32.
int DrgMoney_UninsuredCol(int row);
// The stay of a bill: none loaded, still admitted (an interim bill), discharged.
enum class DrgStayState { None, Admitted, Discharged };
// The bill's title with 퇴원 ticked only for a discharged stay, 중간 for one still admitted.
QString DrgMoney_Title(DrgStayState state);
// Size, labels and widths of the older form's print grid; the value cells are those PrintMoney fills.
void DrgMoney_OlderPrintDesign(Spread& g);
// The older form's print grid filled from the three grids of the older form (issue date Ys_IssueDate).
void DrgMoney_OlderPrintFill(Spread& g, const Spread& m0, const Spread& m1, const Spread& m2);
// The older form's print grid as the grid prints itself: no borders, headings, colours or grid
// lines, fitted to the page.
PageDocument DrgMoney_OlderPrintDocument(const Spread& g);

class FrmMoney : public QDialog {
  Q_OBJECT

 public:
  // Builds the window and runs its loading on the stay current in the main window.
  explicit FrmMoney(FrmDRG* drg, QWidget* parent = nullptr);
  ~FrmMoney() override;

  QTabWidget* SSTab1 = nullptr;
  Spread* Spyswe = nullptr;
  SpreadView* SpysweView = nullptr;
  std::array<Spread*, 3> SpM{};
  std::array<SpreadView*, 3> SpMView{};
  Spread* Spyslist = nullptr;
  SpreadView* SpyslistView = nullptr;
  Spread* spys2 = nullptr;  // hidden print grid of the older form
  std::array<QDateEdit*, 2> Dateys{};
  QFrame* pnlTop = nullptr;
  std::array<QPushButton*, 6> CmdM{};
  QCheckBox* Check1 = nullptr;        // "공급자용 출력"
  QCheckBox* Check6 = nullptr;        // "개인 발급 내역"
  QCheckBox* chk_bikupyou = nullptr;  // "비급여 포함"
  QCheckBox* Check5 = nullptr;        // "현금영수증사용"
  QCheckBox* chkID = nullptr;         // "공제대상지정"
  std::array<QPushButton*, 2> CmdPayment{};
  QFrame* pnlPaymentHelp = nullptr;
  QMenu* mnu1 = nullptr;
  std::array<QAction*, 8> mnu11{};

  // True from the start to the end of the loading: the two option boxes ignore clicks then.
  bool Loading() const { return loading_; }
  // True when the bill shown is a stored receipt (saved here or read back from the list).
  bool Stored() const { return stored_; }

  void Form_Load();
  // The reset of the bill grid and of the older form.
  void ClearMoney();
  // Fills the bill from the stay current in the main window; a blank chart number leaves the reset.
  void ReadMoney_new();
  // The sums of the bill, ④ and ⑤, then ReCalcPay.
  void ReadMoney_new_soge(Spread& g);
  // Cash (19, 8) and amount received ⑦ (20, 8).
  void ReCalcPay();
  // The sums of the older form.
  void ReCalcPrice();
  // One more than the highest receipt serial of the date; 1 when it has none.
  static int32_t Readysno(const QDate& date);

  // The buttons: 3 closes, the others run their command.
  void CmdM_Click(int index);
  void CmdM_Execute(int index);
  // Receipt printer, PrintMoney, normal printer; a refused print is told.
  void PrintSequence();
  // The bill of the selected tab. False and *err when the printer refused; *done: "출력완료" is due.
  bool PrintMoney(QString* err, bool* done);
  bool PrintMoney_new(QString* err);

  // The saved receipts: the list, a receipt read back into its form, the save and delete commands.
  void Listys();
  void Spyslist_Click(int col, int row);
  void ReadYoungSu(const QDate& date, int32_t serial);
  // The save command (CmdM(0)): plain, or with a cash receipt for the cash part.
  void SaveCommand();
  // Writes the receipt of the tab shown under the bill's number (*serial: the serial it took);
  // false when nothing was written.
  bool WriteMoney(const QDate& date, int32_t* serial);
  // The new form's write of WriteMoney: a serial moved meanwhile is told with both numbers.
  bool WriteNewForm(const QDate& date, int32_t* serial);
  // WriteMoney after an approval of the window p: when the receipt took another number than the one
  // approved, the approval follows it (told when it cannot).
  bool WriteApproved(frmPayment& p, const QDate& date, int32_t* serial);

  // Cash receipts and cards.
  QString FApprovalno, FApprovalDate;  // the last approval FindPayment found (date yymmdd)
  int32_t FTradePrice = 0;
  // The patient's cash-receipt approval (card payments never count) of a date (blank: the newest)
  // and receipt number (blank: any); true when one was found.
  bool FindPayment(const QString& chartNo, const QString& ymd, const QString& hno);
  void CardMoney();
  // Prints a stored receipt (or the older form); an unsaved bill is refused with a message.
  void PrintStored();
  void mnu11_Click(int index);
  void mnu11_Execute(int index);
  void Spyswe_RightClick();
  void CmdPayment_Click(int index);
  PaymentHost Host();
  // The visit-list row of the tab shown, under the date the user enters.
  void SaveMoney();
  void DeleteCommand();
  // The number a save starts from: the bill's (9, 7) on the current form; on the older form the
  // receipt read back (or saved) there, else the bill's number or today's next serial.
  bool SaveNumber(QDate* date, int32_t* serial);
  // Tells the clerk that the receipt was stored under another number than the one shown.
  void MovedText(const QDate& date, int32_t shown, int32_t taken);
  // The receipt number of (9, 7); false (message shown) when it is none.
  bool ReceiptNumber(QDate* date, int32_t* serial);

  void Spyswe_KeyDown(int keyCode);
  void Check1_Click();
  void Check6_Click();
  void chk_bikupyou_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Supplier(Spread& g);
  void FreeUseLines(Spread& g);
  bool StayLoaded() const;
  FrmDRG* drg_ = nullptr;
  bool loading_ = false;
  bool byCommand_ = false;
  bool stored_ = false;
  // what the stay had paid when the bill read it (6); -1 when no stay was read
  int64_t paidRead_ = -1;
  // the older-form receipt the older form shows (read back or saved here); serial 0 when none
  QDate olderDate_;
  int32_t olderSerial_ = 0;
};

}  // namespace qel
