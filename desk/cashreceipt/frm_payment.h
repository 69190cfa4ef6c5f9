// frmPayment, the small modal window through which one cash receipt is approved or cancelled: the
// caller fills its properties (the job), opens it modally and reads rrlt or crlt afterwards. The
// request goes through the relay (setting 476 set) or the client component; an approval is written
// into the host window's receipt grid and marks the stored receipt header, a cancellation unmarks it.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "desk/cashreceipt/cash_receipt_job.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace qel {

class Spread;

// The window a cash receipt is taken from: its receipt grid Spyswe (column 8, rows 18, 22 and 23 are
// the cash-receipt cells) and where it stands on screen.
struct PaymentHost {
  QWidget* window = nullptr;  // centred on (vertically on its height)
  QWidget* gridView = nullptr;  // horizontally on this view's width from the window's left edge
  Spread* grid = nullptr;
  bool drg = false;  // FrmMoney of the DRG programs: its own rules, no batch mode
};

// True from the load of the inpatient receipt window Frmys until its close; that window installs
// Frmys_PaymentHost so the cash-receipt window and the batch list take it as their host then.
inline bool Receipt_FormOpen = false;
inline std::function<PaymentHost()> Frmys_PaymentHost;

class frmPayment : public QDialog {
  Q_OBJECT

 public:
  explicit frmPayment(const PaymentHost& host, QWidget* parent = nullptr);
  ~frmPayment() override;

  // --- public properties: the payment and the approval to cancel (Job), and the receipt header ---
  CashReceiptJob Job;  // ChartNo, Id, Price, HNo, YMD, RC_Gubun, FApprovalNo, FApprovalDate, FKey, FTradeNo,
                       // Batch (ExeTotal_b), ErrMsg, rrlt, crlt
  QString HDate;       // yyyy-mm-dd of the receipt header ("" none)
  int32_t HCount = 0;  // its daily count

  // --- controls ---
  std::array<QFrame*, 3> pnlBack{};  // 0 status, 1 cancel entry, 2 approval entry
  QLabel* SSPanel1 = nullptr;
  QPushButton* Command1 = nullptr;  // "승인 재요청" / "취소 재요청"
  QPushButton* Command2 = nullptr;  // 닫기 (status)
  std::array<QLineEdit*, 4> txtPayment{};
  QDateEdit* DatePayment = nullptr;
  std::array<QLabel*, 2> lblPayment{};  // the merchant number (setting 475)
  QLabel* lblName = nullptr;
  QPushButton* Command3 = nullptr;  // 취소 요청
  QPushButton* Command4 = nullptr;  // 닫기 (cancel entry)
  QPushButton* Command5 = nullptr;  // 승인 요청
  QPushButton* Command6 = nullptr;  // 닫기 (approval entry)
  QLabel* lblContact = nullptr;

  // Looks up the payment row of ChartNo, YMD and HNo (all exact). Found: the approval number and
  // date, key, receipt number, trade number, amount and identification number are taken from it.
  bool FindPermission();
  // Marks (true) or unmarks the receipt header HDate/HCount. False when the header could not be
  // updated (rolled back, told); true also when there is no such header.
  bool Incmn_Write(bool mark);

  // --- events ---
  void Form_Activate();
  void Command1_Click();
  void Command3_Click();
  void Command5_Click();
  void TxtPayment_KeyDown(int index, int keyCode);
  void DatePayment_KeyDown(int keyCode);
  bool Activated() const { return activated_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Panel(int index);
  void ApprovalDone();
  void Run_Approve();
  void Run_Cancel();
  bool Approving() const;
  PaymentHost host_;
  bool activated_ = false;
  bool busy1_ = false, busy3_ = false, busy5_ = false;
};

// The already-approved message: " 이미 현금영수증승인이 완료되었습니다." and its date ("20" + yymmdd as
// yyyy-mm-dd) and approval number.
QString Payment_AlreadyText(const QString& approvalNo, const QString& approvalDateYymmdd);

}  // namespace qel
