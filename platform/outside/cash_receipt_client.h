// The cash-receipt client component CashReceipt_Client (an outside component of the workstation that
// approves and cancels cash receipts at the service), as the cash-receipt window calls it: one
// interface, created for each request and released after it, and a built-in simulator.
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

inline bool CashReceipt_SimCreateFails = false;

// Creates the component for one request; nullptr when it cannot be created. The factory, when set,
// takes the simulator's place (a test's or the installed component's).
std::unique_ptr<CashReceiptClient> CashReceipt_Create();
inline std::function<std::unique_ptr<CashReceiptClient>()> CashReceipt_Factory;

}  // namespace qel
