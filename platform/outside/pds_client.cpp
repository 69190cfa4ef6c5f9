#include "platform/outside/pds_client.h"

#include <QFileInfo>

#include "platform/win/path_local.h"

namespace qel {

namespace {
std::unique_ptr<PdsClient>& Installed() {
  static std::unique_ptr<PdsClient> client;
  return client;
}
}  // namespace

int32_t PdsClientSim::UserSignOn() {
  const QFileInfo f(Path_Local(library_));
  return f.isFile() && f.size() > 0 ? 1 : 0;
}

QString Pds_Library(const QString& drive) { return drive + QStringLiteral(":\\KTPDS\\Ui\\bin\\PdsComm.dll"); }

PdsClient& Pds_Client() {
  static PdsClientSim sim(Pds_Library(QStringLiteral("C")));
  return Installed() ? *Installed() : static_cast<PdsClient&>(sim);
}

void Pds_SetClient(std::unique_ptr<PdsClient> client) { Installed() = std::move(client); }

}  // namespace qel
