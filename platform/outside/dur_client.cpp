/*
 * Registers a client library by running the system's registration tool and waiting for its exit.
 * Dur_Client hands out an installed replacement if there is one, else a shared system client,
 * which leaves marked libraries to the simulator.
 */
#include "platform/outside/dur_client.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/outside/outside_program.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {
const QByteArray kDurSimMark = "simulator\n";

std::unique_ptr<DurClient>& Installed() {
  static std::unique_ptr<DurClient> client;
  return client;
}
}  // namespace

bool DurClientSim::Register(const QString& library) { return DurClient_IsSimInstall(library); }

bool DurClientSystem::Register(const QString& library) {
  // Tested first because the mark is a non-empty file and would otherwise be handed to the
  // registration tool.
  if (DurClient_IsSimInstall(library)) return DurClientSim().Register(library);
  const QString local = Path_Local(library);
  if (!QFileInfo(local).isFile() || QFileInfo(local).size() == 0) return false;
  const QString tool = Path_Local(DurClient_RegisterTool);
  if (!QFileInfo(tool).isFile()) return false;
  // the library's path is one argument: a path with spaces stays one
  QProcess p;
  // The mapped path served the file checks; the tool gets the library path as the caller gave it.
  p.start(tool, {QStringLiteral("/s"), library});
  if (!p.waitForStarted(5000)) return false;
  if (!Outside_WaitEnded(p, DurClient_RegisterTimeoutMs)) return false;
  // The exit code has meaning only after a normal exit, so a crashed tool counts as a failed
  // registration.
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

DurClient& Dur_Client() {
  static DurClientSystem system;
  return Installed() ? *Installed() : static_cast<DurClient&>(system);
}

void Dur_SetClient(std::unique_ptr<DurClient> client) { Installed() = std::move(client); }

bool DurClient_SimInstall(const QString& file) { return Outside_SimMarkInstall(file, kDurSimMark); }
bool DurClient_IsSimInstall(const QString& file) { return Outside_SimMarkIs(file, kDurSimMark); }

}  // namespace qel
