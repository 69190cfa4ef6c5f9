// The cash-receipt client component CashReceipt_Client (an outside component of the workstation that
// approves and cancels cash receipts at the service), as the cash-receipt window calls it: one
// interface, created for each request and released after it, and a built-in simulator.
//
// The component in use is the one installed at CashReceipt_ClientLibrary. Only where the file there is
// the simulator's mark (CashReceipt_SimInstall, written by the demo) the simulator answers; otherwise
// the absent client (CashReceiptAbsent): every call fails with an empty reply, and its Fault() tells
// the cashier what is missing, naming the path. This build has no binding to the firm's own component.
//
// Texts go by reference: what the component leaves in them goes back to the caller. The reply is a
// text whose characters 216 to 223 (counted from 1) hold the approval number and 236 to 237 the
// response code ("00" done).
//
// Simulator rules of CashReceiptSim (by the amount TradePrice):
// - 7,025 won: response code "25" (기취소 거래); 7,099 won: code "99";
// - 7,100 won: a reply of 100 characters (too short to hold a code);
// - any other amount: code "00" with an eight-digit approval number counted from 40000001 (a cancel
//   answers the approval number it was given).
// The reply is 240 characters, blank but for those fields. Creation fails while
// CashReceipt_SimCreateFails is set. Calls() keeps, in memory only, what each call was given.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <functional>
#include <memory>
#include <vector>

namespace qel {

class CashReceiptClient {
 public:
  virtual ~CashReceiptClient() = default;
  virtual QString Approve(QString& SentenceKind, QString& UnionNO, QString& TradeKind, QString& TradeDate,
                          QString& TradeNO, int16_t TradeCount, QString& TrackDataType, QString& TrackData,
                          QString& Quota, int32_t TradePrice, int32_t ServicePrice, int32_t TradeTax,
                          QString& Variable) = 0;
  virtual QString Cancel(QString& SentenceKind, QString& UnionNO, QString& TradeKind, QString& TradeDate,
                         QString& TradeNO, int16_t TradeCount, QString& TrackDataType, QString& TrackData,
                         QString& Quota, int32_t TradePrice, int32_t ServicePrice, int32_t TradeTax,
                         QString& Approvalno, QString& ApprovalDate, QString& Variable) = 0;
  // Why every call of this client fails (empty for a client that calls the service).
  virtual QString Fault() const { return {}; }
};

// One call the simulator saw: "approve" or "cancel" and its arguments in order.
struct CashReceiptCall {
  QString op;
  QStringList args;
};

class CashReceiptSim : public CashReceiptClient {
 public:
  QString Approve(QString& SentenceKind, QString& UnionNO, QString& TradeKind, QString& TradeDate, QString& TradeNO,
                  int16_t TradeCount, QString& TrackDataType, QString& TrackData, QString& Quota, int32_t TradePrice,
                  int32_t ServicePrice, int32_t TradeTax, QString& Variable) override;
  QString Cancel(QString& SentenceKind, QString& UnionNO, QString& TradeKind, QString& TradeDate, QString& TradeNO,
                 int16_t TradeCount, QString& TrackDataType, QString& TrackData, QString& Quota, int32_t TradePrice,
                 int32_t ServicePrice, int32_t TradeTax, QString& Approvalno, QString& ApprovalDate,
                 QString& Variable) override;

  static std::vector<CashReceiptCall>& Calls();
  static void Reset();  // calls forgotten, approval numbers from 40000001 again
};

// The client where no component this build can call is installed: empty replies, told by Fault().
class CashReceiptAbsent : public CashReceiptClient {
 public:
  explicit CashReceiptAbsent(QString fault) : fault_(std::move(fault)) {}
  QString Approve(QString&, QString&, QString&, QString&, QString&, int16_t, QString&, QString&, QString&, int32_t,
                  int32_t, int32_t, QString&) override {
    return {};
  }
  QString Cancel(QString&, QString&, QString&, QString&, QString&, int16_t, QString&, QString&, QString&, int32_t,
                 int32_t, int32_t, QString&, QString&, QString&) override {
    return {};
  }
  QString Fault() const override { return fault_; }

 private:
  QString fault_;
};

// The component's installation on the workstation (system path, mapped under QEL_ROOT).
inline const QString CashReceipt_ClientLibrary =
    QStringLiteral("C:\\Qel\\interface\\CashReceipt\\CashReceipt_Client.dll");

// Writes the simulator's mark at CashReceipt_ClientLibrary (a file already there is kept); true when
// the file is there afterwards. IsSimInstall: whether the file there is that mark.
bool CashReceipt_SimInstall();
bool CashReceipt_IsSimInstall();

inline bool CashReceipt_SimCreateFails = false;

// Creates the component for one request: the factory's when set (a test's), else the simulator for
// the demo's mark, else CashReceiptAbsent naming what is missing; nullptr when the simulator's
// creation fails (CashReceipt_SimCreateFails).
std::unique_ptr<CashReceiptClient> CashReceipt_Create();
inline std::function<std::unique_ptr<CashReceiptClient>()> CashReceipt_Factory;

}  // namespace qel
