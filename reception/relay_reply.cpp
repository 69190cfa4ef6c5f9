#include "reception/relay_reply.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"

namespace qel {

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

bool Relay_SenderAllowed(const QHostAddress& sender) {
  const QHostAddress relay(Trim(Setup_Ary(476)));
  if (relay.isNull()) return false;
  if (sender.isEqual(relay, QHostAddress::ConvertV4MappedToIPv4)) return true;
  if (!sender.isLoopback()) return false;
  if (relay.isLoopback()) return true;
  for (const QHostAddress& own : QNetworkInterface::allAddresses())
    if (own.isEqual(relay, QHostAddress::ConvertV4MappedToIPv4)) return true;
  return false;
}

}  // namespace qel
