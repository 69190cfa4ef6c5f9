// The adapter address needs the network module; kept in its own object so that programs and tests
// that never ask for it do not link that module.
#include <QtNetwork/QNetworkInterface>

#include "core/machine.h"

namespace qel {

QString Get_MacAddress() {
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    if (nic.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
    const QString hw = nic.hardwareAddress();
    if (hw.isEmpty()) continue;
    QByteArray bytes;
    for (const QString& part : hw.split(':')) bytes += static_cast<char>(part.toUInt(nullptr, 16));
    return Mac_Text(bytes);
  }
  return Mac_Text(QByteArray());
}

}  // namespace qel
