#include "platform/outside/dur_client.h"

#include <QFileInfo>

#include "platform/win/path_local.h"

namespace qel {

namespace {
std::unique_ptr<DurClient>& Installed() {
  static std::unique_ptr<DurClient> client;
  return client;
}
}  // namespace

bool DurClientSim::Register(const QString& library) {
  const QFileInfo f(Path_Local(library));
  return f.isFile() && f.isReadable() && f.size() > 0;
}

DurClient& Dur_Client() {
  static DurClientSim sim;
  return Installed() ? *Installed() : static_cast<DurClient&>(sim);
}

void Dur_SetClient(std::unique_ptr<DurClient> client) { Installed() = std::move(client); }

}  // namespace qel
