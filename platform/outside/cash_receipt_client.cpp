/*
 * Simulates approving and cancelling cash receipts in memory, and chooses which client a request
 * gets. A simulated call is recorded first, then answered with a fixed-width text whose code
 * depends on the amount. The record and the next approval number are function-level statics, so
 * they outlive the client made for each request and last until Reset. A test that counts calls or
 * expects a given number needs a Reset first.
 */
#include "platform/outside/cash_receipt_client.h"

#include <QFileInfo>

#include "platform/outside/outside_program.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const QByteArray kCashReceiptSimMark = "cash-receipt client simulator\n";

int32_t& Next_Approval() {
  static int32_t next = 40000001;
  return next;
}

// Offsets count from 0, so 215 is character 216. Padding and cutting each field to its exact width
// keeps the text at 240 characters. The cut to length comes last: at 100 it drops both fields.
QString Reply(const QString& code, const QString& approval, int length = 240) {
  QString r(240, QLatin1Char(' '));
  r.replace(215, 8, approval.leftJustified(8, QLatin1Char(' '), true));
  r.replace(235, 2, code.leftJustified(2, QLatin1Char(' '), true));
  return r.left(length);
}

QString Answer(int32_t price, const QString& approvalIfDone) {
  if (price == 7025) return Reply(QStringLiteral("25"), QString());
  if (price == 7099) return Reply(QStringLiteral("99"), QString());
  if (price == 7100) return Reply(QStringLiteral("00"), approvalIfDone, 100);
  return Reply(QStringLiteral("00"), approvalIfDone);
}

QStringList Args(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e, int16_t f,
                 const QString& g, const QString& h, const QString& i, int32_t j, int32_t k, int32_t l) {
  return {a, b, c, d, e, QString::number(f), g, h, i, QString::number(j), QString::number(k), QString::number(l)};
}

}  // namespace

std::vector<CashReceiptCall>& CashReceiptSim::Calls() {
  static std::vector<CashReceiptCall> calls;
  return calls;
}

void CashReceiptSim::Reset() {
  Calls().clear();
  Next_Approval() = 40000001;
}

QString CashReceiptSim::Approve(QString& SentenceKind, QString& UnionNO, QString& TradeKind, QString& TradeDate,
                                QString& TradeNO, int16_t TradeCount, QString& TrackDataType, QString& TrackData,
                                QString& Quota, int32_t TradePrice, int32_t ServicePrice, int32_t TradeTax,
                                QString& Variable) {
  // Recorded before the answer is made, so refused amounts such as 7025 are listed too. Variable
  // is overwritten below and is not part of the record.
  Calls().push_back({QStringLiteral("approve"), Args(SentenceKind, UnionNO, TradeKind, TradeDate, TradeNO, TradeCount,
                                                     TrackDataType, TrackData, Quota, TradePrice, ServicePrice, TradeTax)});
  Variable = QStringLiteral("SIM");
  const QString reply = Answer(TradePrice, QString::number(Next_Approval()));
  // Reads the code back from the reply, so a number is used up only when it was handed out: after
  // 40000001, an amount of 7099 or 7100 still leaves 40000002 for the next approval. At 7100 the
  // text ends before offset 235 and mid gives an empty string.
  if (reply.mid(235, 2) == QLatin1String("00")) ++Next_Approval();
  return reply;
}

QString CashReceiptSim::Cancel(QString& SentenceKind, QString& UnionNO, QString& TradeKind, QString& TradeDate,
                               QString& TradeNO, int16_t TradeCount, QString& TrackDataType, QString& TrackData,
                               QString& Quota, int32_t TradePrice, int32_t ServicePrice, int32_t TradeTax,
                               QString& Approvalno, QString& ApprovalDate, QString& Variable) {
  QStringList args = Args(SentenceKind, UnionNO, TradeKind, TradeDate, TradeNO, TradeCount, TrackDataType, TrackData,
                          Quota, TradePrice, ServicePrice, TradeTax);
  // These follow the twelve shared arguments, at indexes 12 and 13.
  args << Approvalno << ApprovalDate;
  Calls().push_back({QStringLiteral("cancel"), args});
  Variable = QStringLiteral("SIM");
  return Answer(TradePrice, Approvalno);
}

bool CashReceipt_SimInstall() { return Outside_SimMarkInstall(CashReceipt_ClientLibrary, kCashReceiptSimMark); }

bool CashReceipt_IsSimInstall() { return Outside_SimMarkIs(CashReceipt_ClientLibrary, kCashReceiptSimMark); }

std::unique_ptr<CashReceiptClient> CashReceipt_Create() {
  if (CashReceipt_Factory) return CashReceipt_Factory();
  if (CashReceipt_IsSimInstall()) {
    if (CashReceipt_SimCreateFails) return nullptr;
    return std::make_unique<CashReceiptSim>();
  }
  // The file check only chooses the message; both outcomes give a client that answers with empty
  // replies.
  if (!QFileInfo(Path_Local(CashReceipt_ClientLibrary)).isFile())
    return std::make_unique<CashReceiptAbsent>(QStringLiteral("현금영수증 클라이언트가 설치되어 있지 않습니다.\r\n") +
                                               CashReceipt_ClientLibrary);
  return std::make_unique<CashReceiptAbsent>(
      QStringLiteral("설치된 현금영수증 클라이언트를 이 프로그램에서 호출할 수 없습니다.\r\n") + CashReceipt_ClientLibrary);
}

}  // namespace qel
