// The electronic-prescription delivery client (PdsComm) as the chart's start-up uses it: the daily
// sign-on. One interface and a built-in simulator.
//
// Simulator rule: the sign-on succeeds (1) when the client library of the drive exists and is not
// empty, and fails (0) otherwise.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>

namespace qel {

class PdsClient {
 public:
  virtual ~PdsClient() = default;
  // Signs on to the delivery service; non-zero when signed on.
  virtual int32_t UserSignOn() = 0;
};

class PdsClientSim : public PdsClient {
 public:
  // library: the client library's system path ("C:\KTPDS\Ui\bin\PdsComm.dll").
  explicit PdsClientSim(QString library) : library_(std::move(library)) {}
  int32_t UserSignOn() override;

 private:
  QString library_;
};

// The client library of a drive ("C" -> "C:\KTPDS\Ui\bin\PdsComm.dll").
QString Pds_Library(const QString& drive);
// The client in use: an installed one, else the simulator over the library of drive C.
PdsClient& Pds_Client();
// Installs a client (tests); nullptr puts the simulator back.
void Pds_SetClient(std::unique_ptr<PdsClient> client);

}  // namespace qel
