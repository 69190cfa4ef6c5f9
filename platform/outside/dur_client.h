// The national drug-utilization-review client as the chart's installation check uses it: its
// registration with the system. One interface and a built-in simulator.
//
// Simulator rule: a registration succeeds when the library file exists and is not empty; a
// missing or empty (damaged) library fails, as the system's registration tool fails on it.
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

// The client in use (the simulator unless one was installed).
DurClient& Dur_Client();
// Installs a client (tests); nullptr puts the simulator back.
void Dur_SetClient(std::unique_ptr<DurClient> client);

}  // namespace qel
