#include "reception/relay_reply.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "core/setting_names.h"

namespace qel {

bool Relay_ReplyBind(QUdpSocket& socket) {
  if (socket.bind(QHostAddress::AnyIPv4, Relay_ReplyPort, QUdpSocket::DontShareAddress)) return true;
  Msg_Box(QStringLiteral("응답 포트 %1번을 다른 프로그램이 사용하고 있습니다.").arg(Relay_ReplyPort) + "\r\n" +
              QStringLiteral("현금영수증 중계 서버의 응답을 받을 수 없습니다. 다른 프로그램을 닫고 다시 시작하세요."),
          vbExclamation);
  return false;
}

QString Relay_ReplyText(const QByteArray& datagram) {
  const QString text = Cp949_Decode(datagram);
  if (Trim(text).isEmpty()) return QString();
  const int close = text.indexOf(QLatin1Char('>'));
  if (close < 1) return QString();
  const QString frame = text.mid(1, close - 1);
  // Only what stands before a "^" counts as a field.
  QStringList fields = frame.split(QLatin1Char('^'));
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
}  // namespace

void Relay_RequestSent() { awaited = true; }
bool Relay_Awaited() { return awaited; }
void Relay_ReplyTaken() { awaited = false; }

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

bool Relay_TakeReply(const QNetworkDatagram& datagram, QString& holder) {
  if (!Relay_Awaited() || datagram.senderPort() != Relay_ServerPort || !Relay_SenderAllowed(datagram.senderAddress()))
    return false;
  holder = Relay_ReplyText(datagram.data());
  Relay_ReplyTaken();
  return true;
}

}  // namespace qel
