/*
 * Receives the cash-receipt relay's UDP answers and decides which request each one belongs to. One
 * request at a time is awaited, either a probe or a command identified by its serial. A command
 * whose wait ends unanswered moves to a list of owed answers, so that a late reply is matched
 * there and told to the cashier instead of being taken for the current request. Callers register a
 * request with Relay_RequestSent, offer datagrams to Relay_TakeReply, and end the wait with
 * Relay_ReplyTaken. All of this state is file-wide and held in memory only.
 */
#include "reception/relay_reply.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QElapsedTimer>
#include <QLocale>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTimer>
#include <QUdpSocket>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "core/setting_names.h"

namespace qel {

bool Relay_ReplyBind(QUdpSocket& socket) {
  // DontShareAddress makes the bind fail when the port is taken, rather than letting two programs
  // share it and compete for the answers.
  if (socket.bind(QHostAddress::AnyIPv4, Relay_ReplyPort, QUdpSocket::DontShareAddress)) return true;
  Msg_Box(QStringLiteral("응답 포트 %1번을 다른 프로그램이 사용하고 있습니다.").arg(Relay_ReplyPort) + "\r\n" +
              QStringLiteral("현금영수증 중계 서버의 응답을 받을 수 없습니다. 다른 프로그램을 닫고 다시 시작하세요."),
          vbExclamation);
  return false;
}

// Returns the payload, lower-cased, or "" for a blank, unclosed or refused answer. The first
// character is dropped unchecked, so "<x^live!^ok^>" splits into x, live!, ok and an empty tail,
// and gives "ok".
QString Relay_ReplyText(const QByteArray& datagram) {
  const QString text = Cp949_Decode(datagram);
  if (Trim(text).isEmpty()) return QString();
  const int close = text.indexOf(QLatin1Char('>'));
  if (close < 1) return QString();
  const QString frame = text.mid(1, close - 1);
  // Only what stands before a "^" counts as a field.
  QStringList fields = frame.split(QLatin1Char('^'));
  // The piece after the last "^" goes: without its closing "^", "x^live!^ok" loses "ok" and yields
  // "".
  fields.removeLast();
  while (fields.size() > 5) fields.removeLast();
  for (QString& f : fields) f = f.toLower();
  const QString verb = fields.value(1);
  if (verb == QLatin1String("live!")) return fields.value(2);
  if ((verb == QLatin1String("cmd100!") || verb == QLatin1String("cmd200!")) && Val(fields.value(3)) == 1)
    return fields.value(4);
  return QString();
}

namespace {
bool awaited = false;
QStringList awaitedFields;           // the command awaited; empty for a probe
struct Unanswered {
  QStringList fields;
  qint64 endedMs = 0;
};
QList<Unanswered> unanswered;        // commands whose wait ended without an answer
QList<RelayLateAnswer> lateAnswers;  // told this run
QStringList usedSerials;


// Lower-cased because serials are compared with reply fields that are lower-cased too; fewer than
// nine fields give "", which marks a probe.
QString Serial_Of(const QStringList& fields) { return Trim(fields.value(8)).toLower(); }

// A serial as the commands carry it: yyyymmdd, "~" or "^", four digits.
bool Serial_Shaped(const QString& t) {
  static const QRegularExpression re(QStringLiteral("^\\d{8}[~^]\\d{4}$"));
  return re.match(t).hasMatch();
}

// The answer is recorded and handed to the keep hook before the box is queued, so neither waits
// for the cashier.
void Tell_Late(const RelayLateAnswer& late) {
  lateAnswers << late;
  if (Relay_LateKeep) Relay_LateKeep(late);
  // not inside the socket's arrival handler: the box waits for the cashier
  QTimer::singleShot(0, [late] { Msg_Box(Relay_LateText(late), vbOKOnly | vbExclamation, QStringLiteral("확인")); });
}
}  // namespace

void Relay_RequestSent(const QStringList& fields) {
  awaited = true;
  const QString serial = Serial_Of(fields);
  awaitedFields = serial.isEmpty() ? QStringList() : fields;
  if (!serial.isEmpty() && !usedSerials.contains(serial)) usedSerials << serial;
}
bool Relay_Awaited() { return awaited; }
// Relay_TakeReply clears the awaited state when it accepts an answer, so only a command still
// pending here becomes owed. Beyond 50, the oldest are dropped.
void Relay_ReplyTaken() {
  if (awaited && !awaitedFields.isEmpty()) unanswered << Unanswered{awaitedFields, Relay_NowMs()};
  while (unanswered.size() > 50) unanswered.removeFirst();
  awaited = false;
  awaitedFields.clear();
}
void Relay_Forget() {
  awaited = false;
  awaitedFields.clear();
  unanswered.clear();
  lateAnswers.clear();
  usedSerials.clear();
}
// Unlike Relay_ReplyTaken, this leaves no answer owed; the serial still counts as used.
void Relay_RequestDropped() {
  awaited = false;
  awaitedFields.clear();
}
bool Relay_SerialUsed(const QString& serial) { return usedSerials.contains(Trim(serial).toLower()); }
const QList<RelayLateAnswer>& Relay_LateAnswers() { return lateAnswers; }

QString Relay_LateText(const RelayLateAnswer& late) {
  const QString code = late.code.isEmpty() ? QStringLiteral("  ") : late.code;
  QString t = QStringLiteral("현금영수증 중계서버의 응답이 늦게 도착했습니다.\r\n\r\n");
  if (late.request.isEmpty()) {
    t += QStringLiteral("어느 요청의 응답인지 알 수 없어 어느 요청에도 쓰지 않았습니다.\r\n");
  } else {
    t += QStringLiteral("요청번호 : ") + late.request.value(8) + QStringLiteral("\r\n");
    t += (late.request.value(1) == QLatin1String("cmd200?") ? QStringLiteral("구분 : 취소\r\n") : QStringLiteral("구분 : 승인\r\n"));
    t += QStringLiteral("금액 : ") + QLocale(QLocale::Korean).toString(late.request.value(9).toLongLong()) +
         QStringLiteral("원\r\n");
  }
  t += QStringLiteral("응답코드 : ") + code + QStringLiteral("\r\n승인번호 : ") + late.approvalNo;
  t += QStringLiteral("\r\n\r\n이 응답은 다른 요청의 응답으로 쓰지 않았습니다. 국세청 현금영수증 승인 내역을 확인하시고, "
                      "필요하면 이 승인을 취소하십시오.");
  return t;
}

// The configured server must be a literal IP address, since QHostAddress resolves no host names. A
// loopback sender also passes when the relay's address is one of this machine's own.
bool Relay_SenderAllowed(const QHostAddress& sender) {
  const QHostAddress relay(Setting_CashReceiptServer());
  if (relay.isNull()) return false;
  if (sender.isEqual(relay, QHostAddress::ConvertV4MappedToIPv4)) return true;
  if (!sender.isLoopback()) return false;
  if (relay.isLoopback()) return true;
  for (const QHostAddress& own : QNetworkInterface::allAddresses())
    if (own.isEqual(relay, QHostAddress::ConvertV4MappedToIPv4)) return true;
  return false;
}

// True means the datagram was consumed, not that holder was filled: a late answer also returns
// true, leaving holder and the wait untouched.
bool Relay_TakeReply(const QNetworkDatagram& datagram, QString& holder) {
  if (datagram.senderPort() != Relay_ServerPort || !Relay_SenderAllowed(datagram.senderAddress())) return false;
  const QString text = Relay_ReplyText(datagram.data());
  const QString raw = Cp949_Decode(datagram.data());
  QStringList fields = raw.mid(1, raw.indexOf(QLatin1Char('>')) - 1).split(QLatin1Char('^'));
  const QString verb = fields.value(1).toLower();
  const bool command = verb == QLatin1String("cmd100!") || verb == QLatin1String("cmd200!");
  if (!command) {
    // a probe's answer says only that the relay lives
    if (!awaited || !awaitedFields.isEmpty()) return false;
    holder = text;
    awaited = false;
    return true;
  }
  const QString named = Trim(fields.value(2)).toLower();
  const bool awaitingCommand = awaited && !awaitedFields.isEmpty();
  if (awaitingCommand && named == Serial_Of(awaitedFields)) {
    // May be "" when the relay refused the command; the wait ends all the same.
    holder = text;
    awaited = false;
    awaitedFields.clear();
    return true;
  }
  // the answer of an earlier command: told, never taken for the one awaited
  for (qsizetype i = 0; i < unanswered.size(); ++i) {
    if (named != Serial_Of(unanswered[i].fields)) continue;
    Tell_Late({unanswered.takeAt(i).fields, text.left(2), text.mid(2, 8)});
    return true;
  }
  if (Serial_Shaped(named) || !awaitingCommand) return false;  // another's number, or nothing awaited
  // a relay that names no serial: the answer is the awaited one's only while no earlier one is owed
  const qint64 now = Relay_NowMs();
  while (!unanswered.isEmpty() && now - unanswered.first().endedMs > Relay_OwedMs) unanswered.removeFirst();
  if (unanswered.isEmpty()) {
    holder = text;
    awaited = false;
    awaitedFields.clear();
    return true;
  }
  // One unnamed answer settles one debt: with one command owed, the first such reply is told as
  // late and the next is accepted for the awaited command. The request is passed empty because its
  // owner is unknown.
  unanswered.removeFirst();
  Tell_Late({QStringList(), text.left(2), text.mid(2, 8)});
  return true;
}

// Counts from the first call on an elapsed timer, so values serve only for differences within this
// run.
qint64 Relay_NowMs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

}  // namespace qel
