#include "desk/cashreceipt/relay_channel.h"

#include <QCoreApplication>
#include <QHash>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QUdpSocket>

#include "core/answer_fields.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/cashreceipt/cash_receipt_job.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/reception_globals.h"
#include "reception/relay_reply.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kNotDone = QStringLiteral("현금영수증 승인요청이 처리되지 않았습니다.");
const QString kCancelNotDone = QStringLiteral("현금영수증 취소요청이 처리되지 않았습니다.");
// Nothing left this machine: no answer is waited for, and the service cannot have acted.
const QString kNotSent = QStringLiteral("\r\n(중계서버로 보내지 못함: 설정 476의 주소와 네트워크 확인요망)");

// Sends and, when the socket refused the frame, ends the await at once.
bool Send_OrEnd(const RelayEndpoint& ep, const QStringList& fields) {
  if (Relay_Send(ep, fields)) return true;
  Relay_RequestDropped();
  return false;
}

// Clears the guard at every exit of a sequence.

QString Stamp() { return Clock_Now().toString(QStringLiteral("yyMMddHHmmss")); }

// The probe: false after the handshake message when the relay does not answer as the relay.
bool Handshake(const RelayEndpoint& ep) {
  if (!Send_OrEnd(ep, {QString(), QStringLiteral("live?"), Relay_OwnAddress(ep), QString::number(ep.socket->localPort())})) {
    Msg_Box(QStringLiteral("중계서버로 요청을 보내지 못했습니다.\r\n\r\n중계서버 주소(설정 476)와 네트워크를 확인하십시오."),
            vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return false;
  }
  Relay_Wait(0, *ep.holder);
  if (*ep.holder == QLatin1String("payment")) return true;
  Msg_Box(QStringLiteral("중계서버가 활성화되지 않았습니다.\r\n\r\n중계서버를 확인후 재승인받으시기 바랍니다."),
          vbOKOnly | vbInformation, QStringLiteral("확인"));
  return false;
}

// The chart number each command was sent for (the frame does not carry it), for the log line of a
// late answer.
QHash<QString, QString>& Sent_Charts() {
  static QHash<QString, QString> charts;
  return charts;
}

QStringList Command(const RelayEndpoint& ep, const QString& verb, const CashReceiptJob& job, const QString& serial) {
  Sent_Charts().insert(serial.toLower(), job.ChartNo);
  return {QString(),
          verb,
          Relay_OwnAddress(ep),
          QString::number(ep.socket->localPort()),
          QStringLiteral("cash"),
          job.Id,
          Setting_CashReceiptMerchant(),
          Stamp(),
          serial,
          QString::number(job.Price)};
}

// The serial a new approval is sent with: the key the next row of today would get.
// A serial this program has sent before is never sent again, so that a late answer to that request
// cannot be taken for this one: a retry after silence goes out under a number of its own.
QString Next_Serial() {
  const QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  QString serial = Payment_NextKey(today, QLatin1Char('~'));
  for (int n = serial.right(4).toInt(), tries = 0; Relay_SerialUsed(serial) && tries < 10000; ++tries) {
    n = (n + 1) % 10000;
    serial = today + QLatin1Char('~') + QString::number(n).rightJustified(4, QLatin1Char('0'));
  }
  return serial;
}

// The serial a cancellation is sent with: the one its approval was sent with (the DRG programs store
// it with "^"), a fresh one only when the approval's row is gone.
QString Approved_Serial(const CashReceiptJob& job) {
  QString sent = Payment_TradeNo(job.ChartNo, job.FApprovalNo, job.FApprovalDate);
  if (sent.isEmpty()) sent = Trim(job.FTradeNo);
  if (sent.isEmpty()) return Next_Serial();
  return sent.replace(QLatin1Char('^'), QLatin1Char('~'));
}

// No answer within the wait: the service may have acted all the same, so the attempt is kept.
void Log_Silence(const CashReceiptJob& job, const QString& kind, const QString& approvalNo) {
  const QDateTime now = Clock_Now();
  Payment_Log(now.toString(QStringLiteral("yyyyMMdd")), now.toString(QStringLiteral("HH:mm:ss")), job.ChartNo, job.Id,
              kind, approvalNo, QStringLiteral("  : 중계서버 응답없음(중계서버 경유)"));
}

// A late answer goes into the day's cash-receipt log with its approval number: the message box
// passes, the line stays.
void Keep_Late(const RelayLateAnswer& late) {
  const QDateTime now = Clock_Now();
  const QString serial = late.request.value(8);
  const QString kind = late.request.value(1) == QLatin1String("cmd200?") ? QStringLiteral("취소") : QStringLiteral("승인");
  const QString named = late.request.isEmpty() ? QStringLiteral("요청 불명")
                                               : QStringLiteral("요청번호 ") + serial + QStringLiteral(", ") +
                                                     late.request.value(9) + QStringLiteral("원");
  Payment_Log(now.toString(QStringLiteral("yyyyMMdd")), now.toString(QStringLiteral("HH:mm:ss")),
              Sent_Charts().value(serial.toLower()), late.request.value(5), kind, late.approvalNo,
              Answer_Shown(late.code.isEmpty() ? QStringLiteral("  ") : late.code) + QStringLiteral(" : 늦은 응답(") +
                  named + QStringLiteral(", 다른 요청에 쓰지 않음)"));
}

bool Endpoint(RelayEndpoint* ep) {
  if (Relay_Endpoint) *ep = Relay_Endpoint();
  if (ep->socket && ep->holder) return true;
  // the port message has said why: a second, vaguer one would send the user looking elsewhere
  if (ep->told) return false;
  Msg_Box(QStringLiteral("현금영수증 중계 통신이 아직 준비되지 않았습니다."), vbOKOnly | vbInformation,
          QStringLiteral("확인"));
  return false;
}

}  // namespace

QByteArray Relay_Frame(const QStringList& fields) {
  QString text = QStringLiteral("<");
  for (const QString& f : fields) text += f + QLatin1Char('^');
  return Cp949_Encode(text + QLatin1Char('>'));
}

QString Relay_OwnAddress(const RelayEndpoint& ep) {
  if (ep.socket) {
    const QHostAddress bound = ep.socket->localAddress();
    if (!bound.isNull() && bound != QHostAddress::AnyIPv4 && bound != QHostAddress::Any && bound != QHostAddress::AnyIPv6)
      return bound.toString();
  }
  const QHostAddress relay(Setting_CashReceiptServer());
  if (relay.isLoopback()) return QStringLiteral("127.0.0.1");
  if (!Trim(Local_IP).isEmpty()) return Trim(Local_IP);
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
  return QStringLiteral("127.0.0.1");
}

int32_t Calc_Sec(qint64 startMs) {
  const qint64 unit = std::max(1, Relay_SecondMs);
  return int32_t(Relay_NowMs() / unit - startMs / unit);
}

void Relay_Wait(int seconds, const QString& holder) {
  const qint64 start = Relay_NowMs();
  const int limit = seconds <= 0 ? 1 : seconds;
  while (Calc_Sec(start) <= limit && holder.isEmpty()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // a reply that comes after the wait answers nothing
  Relay_ReplyTaken();
}

bool Relay_Send(const RelayEndpoint& ep, const QStringList& fields) {
  ep.holder->clear();
  Relay_LateKeep = Keep_Late;
  const QByteArray frame = Relay_Frame(fields);
  Relay_RequestSent(fields);
  return ep.socket->writeDatagram(frame, QHostAddress(Setting_CashReceiptServer()), Relay_ServerPort) == frame.size();
}

void Relay_Approve(CashReceiptJob& job) {
  if (job.Busy) return;
  job.Busy = true;
  JobBusyGuard guard{job};
  RelayEndpoint ep;
  if (!Endpoint(&ep)) return;
  job.RelayInProgress = true;
  if (!Handshake(ep)) {
    job.RelayInProgress = false;
    return;
  }
  // the number sent is the number stored as the trade's
  const QString serial = Next_Serial();
  if (!Send_OrEnd(ep, Command(ep, QStringLiteral("cmd100?"), job, serial))) {
    job.RelayInProgress = false;
    job.Status(kNotDone + kNotSent, vbRed);
    return;
  }
  Relay_Wait(5, *ep.holder);
  const QString reply = *ep.holder;
  if (reply.isEmpty()) {
    job.RelayInProgress = false;
    Log_Silence(job, QStringLiteral("승인"), QString());
    job.Status(kNotDone + QStringLiteral("\r\n(중계서버확인요망)"), vbRed);
    return;
  }
  const QString code = reply.left(2);
  if (code != QLatin1String("00")) {
    job.RelayInProgress = false;
    job.Status(kNotDone + QStringLiteral("\r\n(") + Answer_Shown(code) + QStringLiteral(")\r\n\r\n") + Payment_ResultText(code),
               vbRed);
    return;
  }
  // the approval number is the reply's characters 3 to 10: eight digits, nothing after them
  const AnswerField number{"승인번호(3-10번째 글자)", AnswerKind::Digits, 8, true, true};
  QString why = Answer_FieldDamage(reply.mid(2, 8), number);
  if (why.isEmpty() && reply.size() > 10) why = QStringLiteral("뒤에 다른 글자가 있습니다");
  if (!why.isEmpty()) {
    // the service may have approved: nothing of a damaged answer is stored, and the cashier checks
    job.RelayInProgress = false;
    job.Status(kNotDone + QStringLiteral("\r\n(응답 손상: ") +
                   Answer_Told(QStringLiteral("중계서버 응답"), number, Answer_Shown(reply.mid(2)), why) +
                   QStringLiteral(")\r\n\r\n국세청 현금영수증 승인 내역을 확인하세요."),
               vbRed);
    return;
  }
  // the key is formed with the flag clear: the DRG programs' stored keys carry "^"
  job.RelayInProgress = false;
  const QChar sep = job.Drg ? QLatin1Char('^') : QLatin1Char('~');
  const QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  Clear_Payment();
  PaymentRecord& r = Rec_Payment;
  // the key itself is taken inside the write; the trade number is the serial the service approved
  r.TradeNO = QString(serial).replace(QLatin1Char('~'), sep);
  r.Key = r.TradeNO;
  r.code = job.ChartNo;
  r.YMD = today;
  r.Seq = r.Key.right(4).toInt();
  r.HNo = job.HNo;
  Payment_FillRequest(r, QStringLiteral("0200"), job.Id, job.Price);
  r.UnionNO = Setting_CashReceiptMerchant().left(6).leftJustified(6);
  r.TradeDate = Stamp();
  r.Approvalno = reply.mid(2, 8);
  r.ApprovalDate = Clock_Today().toString(QStringLiteral("yyMMdd"));
  ReceiptMark mark;
  const bool marks = job.ReceiptToMark && job.ReceiptToMark(&mark);
  const PaymentWrite w = Payment_Write(sep, job.Drg, nullptr, marks ? &mark : nullptr);
  if (w == PaymentWrite::Stored || w == PaymentWrite::Second) {
    job.rrlt = true;
    if (job.ApprovalDone) job.ApprovalDone();
  }
  job.Unload();
}

void Relay_Cancel(CashReceiptJob& job) {
  if (job.Busy) return;
  job.Busy = true;
  JobBusyGuard guard{job};
  RelayEndpoint ep;
  if (!Endpoint(&ep)) return;
  job.RelayInProgress = true;
  if (!Handshake(ep)) {
    job.RelayInProgress = false;
    return;
  }
  QStringList fields = Command(ep, QStringLiteral("cmd200?"), job, Approved_Serial(job));
  fields << job.FApprovalNo << job.FApprovalDate;
  const bool sent = Send_OrEnd(ep, fields);
  if (sent) Relay_Wait(5, *ep.holder);
  job.RelayInProgress = false;
  if (!sent) {
    job.Status(kCancelNotDone + kNotSent, vbRed);
    return;
  }
  const QString reply = *ep.holder;
  if (reply.isEmpty()) {
    Log_Silence(job, QStringLiteral("취소"), job.FApprovalNo);
    job.Status(kCancelNotDone + QStringLiteral("\r\n(중계서버확인요망)"), vbRed);
    return;
  }
  const QString code = reply.left(2);
  if (code != QLatin1String("00")) {
    job.Status(kCancelNotDone + QStringLiteral("\r\n(") + Answer_Shown(code) + QStringLiteral(")\r\n\r\n") +
                   Payment_ResultText(code),
               vbRed);
    return;
  }
  Rec_Payment.Approvalno = job.FApprovalNo;
  Rec_Payment.ApprovalDate = job.FApprovalDate;
  DbError e;
  ReceiptMark mark;
  const bool unmarks = job.ReceiptToUnmark && job.ReceiptToUnmark(&mark);
  if (!Payment_DeleteApproval(job.ChartNo, nullptr, &e, unmarks ? &mark : nullptr))
    Msg_Box(QStringLiteral("현금영수증은 취소되었으나 승인 내역을 지우지 못했습니다.\r\n\r\n승인번호 : ") + job.FApprovalNo +
                QStringLiteral("\r\n") + e.text,
            vbOKOnly | vbExclamation, QStringLiteral("에러.."));
  job.crlt = true;
  if (job.Incmn_Write) job.Incmn_Write(false);
  job.Unload();
}

}  // namespace qel
