// frmList ("Qel_List"), the cashier's payment ledger window of the chart and reception programs:
// waiting list, visit ledger ("수납현황") with the receipt panel, reservations and name index, opened
// modally on the tab a caller asks for through the Hand_* globals, giving back a picked chart number.
// The visit ledger's query and sort are the model of desk/ledger/visit_ledger.
#pragma once
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "desk/ledger/full_receipt.h"
#include "desk/ledger/visit_ledger.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTabWidget;

namespace qel {

class Spread;
class SpreadView;
class frmList;
struct PaymentHost;

// Hand-over between the reception or chart and the ledger window.
inline int16_t Hand_Mode = 0;       // 0 waiting list, 1 visit ledger, 2 reservations, 3 name index; more: none
inline QString Hand_ChartNo;        // in: filter or reservation patient; out: the picked patient ("" none)
inline QString Hand_Name;           // patient name of the reservation to add
inline QString Hand_Ymd;            // yyyymmdd
inline bool Hand_AddReserve = false;  // add a reservation row for the handed patient (mode 2)
// A stored receipt the receipt panel opened at start is issued again under (its number as stored,
// without the kind mark; "" none): "저장" then replaces that receipt instead of adding a second one.
inline QString Hand_ReceiptNo;
// The visit day (yyyymmdd) whose payment the card window just changed ("" none): its receipt is
// filled from the visit row as it now stands, never from the copy stored before the change.
inline QString Hand_PaidNowDay;

// A stand-in a test puts over the receipt panel's step; unset (as every program leaves it), the
// window's own step runs.
struct FrmListHooks {
  std::function<void(frmList&)> receiptClick;  // SSCommand2 "영수증"
};
inline FrmListHooks FrmList_Hooks;

// The receipt panel's printer choice by PrintComBo index: the POS port ("LPT1.", "LPT2." or setting
// 341), "" for the Windows printer or nothing.
QString ReceiptPrint_Port(int index);

class frmList : public QDialog {
  Q_OBJECT

 public:
  explicit frmList(QWidget* parent = nullptr);
  ~frmList() override;

  // --- controls ---
  QTabWidget* SSTab1 = nullptr;
  QTabWidget* SSTab2 = nullptr;
  std::array<Spread*, 4> ListSpread{};
  std::array<SpreadView*, 4> ListSpreadView{};
  std::array<QDateEdit*, 4> StartComBoDay{};  // 0 to 2 used
  std::array<QDateEdit*, 4> EndComBoDay{};
  std::array<QPushButton*, 4> ListCom{};
  std::array<QComboBox*, 6> DeGiComBo{};
  QPushButton* SSCommand1 = nullptr;  // "대기자삭제"
  QPushButton* SSCommand7 = nullptr;  // "대기자출력"
  Spread* SpDegiPrint = nullptr;
  std::array<QLineEdit*, 2> PriceText{};
  std::array<QComboBox*, 2> PriceComBo{};
  QCheckBox* Check2 = nullptr;  // "외래만"
  QComboBox* CboPrint = nullptr;
  QPushButton* SSCommand2 = nullptr;  // "영수증"
  QPushButton* SSCommand4 = nullptr;  // "출  력"
  QFrame* SSPanel1 = nullptr;
  QFrame* SSPanel2 = nullptr;
  QCheckBox* Check4 = nullptr;  // "공급자용 출력"
  QComboBox* YoungSuComBo = nullptr;
  QCheckBox* Check3 = nullptr;  // "일반일자 제외"
  QComboBox* PrintComBo = nullptr;
  QPushButton* SSCommand3 = nullptr;  // "Print"
  QPushButton* SSCommand9 = nullptr;  // "다시계산"
  std::array<QComboBox*, 3> YeYakComBo{};
  QPushButton* SSCommand6 = nullptr;  // "예약 삭제"
  QPushButton* SSCommand8 = nullptr;  // "예약자출력"
  std::array<QLineEdit*, 5> NmText1{};
  Spread* NmSpread = nullptr;
  SpreadView* NmSpreadView = nullptr;
  std::array<QLineEdit*, 2> txtRes{};
  std::array<QLineEdit*, 5> NmText{};
  QCheckBox* Check1 = nullptr;  // "유사이름 찾기"
  std::array<Spread*, 4> YoungSuSpread{};  // 0, 2, 3 used
  std::array<SpreadView*, 4> YoungSuSpreadView{};
  std::array<QLabel*, 3> FormatPanel{};  // 0 and 2
  QCheckBox* ChkSugi = nullptr;  // "수기"
  Spread* Spyswe = nullptr;
  SpreadView* SpysweView = nullptr;
  QFrame* pnlYList = nullptr;
  Spread* Spyslist = nullptr;
  SpreadView* SpyslistView = nullptr;
  QCheckBox* Check6 = nullptr;  // "개인 발급 내역"
  QPushButton* Cmdopen = nullptr;
  std::array<QPushButton*, 3> Cmdys{};
  std::array<QDateEdit*, 2> Dateys{};
  QFrame* pnlPayment = nullptr;
  QCheckBox* Check5 = nullptr;  // "현금영수증사용"
  QCheckBox* chkID = nullptr;   // "공제대상지정"
  std::array<QPushButton*, 2> CmdPayment{};
  QFrame* pnlPaymentHelp = nullptr;
  Spread* spTmp = nullptr;
  Spread* spTmp2 = nullptr;
  QMenu* mnu1 = nullptr;
  std::array<QAction*, 6> mnu11{};

  // --- members ---
  bool StartYoungsu = false;
  bool List_lock = false;
  QString FApprovalNo, FApprovalDate;
  int32_t FTradePrice = 0;
  bool Amount_Actual = false;
  bool Amount_LastActual = false;
  int16_t Sort_Order = 0;
  int16_t Sort_DateDesc = 0;
  QString List_Id;
  QString Dept_Items, Room_Items, Exam_Items, Memo_Items;
  bool Is_Loaded = false;
  bool Is_Activated = false;

  // --- events ---
  void Form_Load();
  void Form_Activate();
  void SSTab1_Click(int tab);
  void FormatPanel_Click(int index);
  void ListCom_Click(int index);
  // Double click or Enter on a grid row: the patient pick (nothing on an empty row or an editing grid).
  void ListSpread_Pick(int index, int row);
  void ListSpread1_Click(int col, int row);
  void ListSpread1_DblClick(int col, int row);
  void ListSpread1_RightClick(int clickType, int col, int row);
  void SSCommand2_Click();
  // "Print": the open tab's document to the printer of PrintComBo (also called after a saved receipt).
  void SSCommand3_Click();
  // "출  력": the ledger of the period by the print kind of CboPrint.
  void SSCommand4_Click();
  // The receipt views (payment confirmation, simplified receipt) from the listed visits.
  void YoungSu_Fill(int16_t mode);
  void Check3_Click();
  void SSCommand9_Click();
  void YoungSuSpread_EditMode(int index);
  // The full receipt and the saved-receipt list.
  void YoungSu_Reset4();
  void YoungSuSp_DataIn(const QDate& date, int32_t serial);
  void YoungSu_List();
  void Spyslist_Click(int col, int row);
  void Cmdys_Click(int index);
  void Spyswe_KeyDown(int keyCode);
  void Spyswe_EditMode();
  void Mnu11_Captions(const QString& name);
  // Receipt saving with its cash-receipt approval, and the cash-receipt commands.
  void Cmdys0_Click();                // "저장"
  void Mnu11_Click(int index);        // the receipt grid's popup menu
  void CmdPayment_Click(int index);   // "도움말", "승인목록"
  void Receipt_RecalcCash();          // 현금 = due - card - cash receipt, 합계 = due
  // Stores the full receipt: one read from the store under its own number, a new one under the
  // day's next free number taken in the write (shown in (9, 7)); false after its message.
  bool Receipt_Store(QDate* date, int32_t* count);
  // Whether the full receipt is one read from (or already written to) the receipt database.
  bool Receipt_Stored() const { return receiptStored_; }
  PaymentHost Payment_Host();         // the receipt window while it is open, else this window
  // The waiting list and the reservations.
  void SSCommand1_Click();  // "대기자삭제"
  void SSCommand6_Click();  // "예약 삭제"
  void SSCommand7_Click();  // "대기자출력"
  void SSCommand8_Click();  // "예약자출력"
  void ListSpread2_Change(int col, int row);
  void ListSpread2_Enter();
  void ListSpread2_HeaderClick();
  void ListSpread2_LeaveCell(int newCol);
  // The searches (Enter in a box) and the pick into the reservation row.
  void NmText_KeyDown(int index, int keyCode);
  void NmText1_KeyDown(int index, int keyCode);
  void Check1_Click();
  void NmSpread_DblClick(int col, int row);
  // Ends the window by code (the "종료" tab, Escape, the caller after a pick): the receipt-panel
  // state is stored. The close box ends it without storing.
  void Unload();
  bool Unloaded() const { return unloaded_; }
  // Whether the blue receipt form panel is form 1.
  bool FormatPanel0_Chosen() const;
  bool FormatPanel2_Chosen() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_QueryUnload(bool byCode);
  void Form_Unload();
  void Ledger_Query();
  void Build();
  bool unloaded_ = false;
  bool closingByCode_ = false;
  bool inActivate_ = false;
  int seenDialogs_ = -1;
  bool saving_ = false;
  // The cash-receipt approval of the full receipt: from the save button (print asked after), the
  // menu's item 0 (no print) or item 1 (printed).
  enum class ApprovalRoad : uint8_t { Save, Menu, MenuPrint };
  void Receipt_ApprovalRoad(ApprovalRoad road, int64_t price, const QString& ymd);
  bool receiptStored_ = false;
  // What the full receipt showed when it was read from the store or last written (its patient and
  // amounts): written again only while the stored receipt still holds it. No date: not checked (a
  // receipt handed over for issuing again).
  ReceiptSeen receiptSeen_;
  // The visit rows a receipt filled from the ledger was made of: stored only while they hold them.
  std::vector<LedgerVisitSeen> receiptVisits_;
  // The stored receipt chosen could not be read: the view shows a blank one, which is saved only as a
  // new receipt after a Yes (its number: the one that could not be read).
  QString receiptUnread_;
  bool Unread_SaveAllowed();
  QString paidNowDay_;  // Hand_PaidNowDay as this window was opened with
};

// Opens the window modally as the reception and chart do: it reads the Hand_* globals, and
// afterwards Hand_ChartNo holds the picked chart number ("" when none). startYoungsu: the reception's
// receipt button (receipt mode).
void FrmList_Open(QWidget* parent, bool startYoungsu = false);

// Installs the reception's command-bar hook FrmList_Show (its List_Tab, Sel_* hand-over into Hand_*
// and the pick back into Sel_Code).
void Ledger_Install();

}  // namespace qel
