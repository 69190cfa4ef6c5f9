// The national drug-utilization-review client as the chart's installation check uses it: its
// registration with the system. One interface and a built-in simulator.
//
// The client in use registers the library with the system's registration tool (DurClient_RegisterTool,
// "/s" and the library's path, awaited; exit code 0 is registered). Only where the library file is the
// simulator's mark (DurClient_SimInstall, written by the demo) the simulator answers in its place:
// that registration succeeds. A missing or empty library, or a missing tool, fails.
#pragma once
#include <QString>
#include <memory>

namespace qel {

class DurClient {
 public:
  virtual ~DurClient() = default;
  // Registers the client library (a system path) and waits for the outcome; true when registered.
  virtual bool Register(const QString& library) = 0;
};

class DurClientSim : public DurClient {
 public:
  bool Register(const QString& library) override;
};

class DurClientSystem : public DurClient {
 public:
  bool Register(const QString& library) override;
};

// The client library, registered from the install folder.
inline const QString DurClient_Library = QStringLiteral("C:\\Qel\\interface\\Dur\\dur.dll");
// The system's registration tool and how long a registration is awaited.
inline const QString DurClient_RegisterTool = QStringLiteral("c:\\windows\\system32\\regsvr32.exe");
inline int DurClient_RegisterTimeoutMs = 60000;

// The client in use (the system's registration unless one was installed).
DurClient& Dur_Client();
// Installs a client (tests); nullptr puts the system's registration back.
void Dur_SetClient(std::unique_ptr<DurClient> client);

// The simulator's installation of a client file (library or data file; a file already there is kept)
// and whether a file is that mark. The drug-review simulator answers only for a marked library.
bool DurClient_SimInstall(const QString& file);
bool DurClient_IsSimInstall(const QString& file);

}  // namespace qel
