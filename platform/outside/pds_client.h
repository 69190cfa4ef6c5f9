// The electronic-prescription delivery client (PdsComm): the daily sign-on, file names for a send,
// the send, the cancel request and the refresh of the pharmacy file. One interface and a built-in
// simulator.
//
// Simulator rules (PdsClientSim; its public fields change them):
// - UserSignOn: 1 when the client library of the drive is the simulator's mark (PdsClient_SimInstall,
//   written by the demo), else 0: a missing library, or the provider's own, is never answered by the
//   simulator. The other calls answer 0 and do nothing without the mark (the client is absent).
// - AssignFileName: A = "KTPDS000_1i" + a ten-digit counter, B = "KTPDS000_1d" + the same counter
//   (the 11th character of a name with an eight-character sender is "i" or "d"); the sender ID comes
//   back unchanged.
// - SendPrescription: answers sendResult (1). When it is 1, after answerDelayMs (served by the event
//   loop) it writes the answer file "<sender>_pm<counter from its 2nd digit>" into the send folder:
//   one line whose character 22 is "1" (answerOk) or "0" and whose characters 29-53 hold the message
//   ID "MSG" + the counter (padded to 25).
// - ChangeRequest: answers changeResult (1); when writeCha, writes "<message ID>.cha" into the send
//   folder with the line chaResult ("1").
// - AutoUpgrade: 1 when the pharmacy file C:\KTPDS\Ui\info\phamlist.txt exists, else 0.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace qel {

class PdsClient {
 public:
  virtual ~PdsClient() = default;
  // Signs on to the delivery service; non-zero when signed on.
  virtual int32_t UserSignOn() = 0;
  // Names of the information (infoName) and data (dataName) files of the next send.
  virtual int32_t AssignFileName(QString& senderId, QString& infoName, QString& dataName) {
    (void)senderId, (void)infoName, (void)dataName;
    return 0;
  }
  // Sends the two files of the information file infoName in the send folder; 1 accepted.
  virtual int32_t SendPrescription(const QString& infoName, int32_t kind) {
    (void)infoName, (void)kind;
    return 0;
  }
  // Asks to cancel (kind 2) the message; non-zero when taken.
  virtual int32_t ChangeRequest(int32_t kind, const QString& msgId, int32_t flag) {
    (void)kind, (void)msgId, (void)flag;
    return 0;
  }
  // Refreshes the pharmacy file; non-zero when done.
  virtual int32_t AutoUpgrade(int32_t kind, const QString& text) {
    (void)kind, (void)text;
    return 0;
  }
};

class PdsClientSim : public PdsClient {
 public:
  // library: the client library's system path ("C:\KTPDS\Ui\bin\PdsComm.dll").
  explicit PdsClientSim(QString library) : library_(std::move(library)) {}
  int32_t UserSignOn() override;
  int32_t AssignFileName(QString& senderId, QString& infoName, QString& dataName) override;
  int32_t SendPrescription(const QString& infoName, int32_t kind) override;
  int32_t ChangeRequest(int32_t kind, const QString& msgId, int32_t flag) override;
  int32_t AutoUpgrade(int32_t kind, const QString& text) override;

  int32_t sendResult = 1;
  bool answerOk = true;
  int answerDelayMs = 0;
  int32_t changeResult = 1;
  bool writeCha = true;
  QString chaResult = QStringLiteral("1");
  int64_t counter = 0;
  QStringList sent, cancelled;  // what was sent and cancelled, in order

 private:
  bool Present() const;
  QString library_;
  QString lastSender_ = QStringLiteral("00000000");
};

// The client's send folder (system path, with its trailing backslash) and pharmacy file.
inline const QString Pds_OutFolder = QStringLiteral("C:\\KTPDS\\pre\\out\\");
inline const QString Pds_PharmacyFile = QStringLiteral("C:\\KTPDS\\Ui\\info\\phamlist.txt");

// The simulator's installation at the library's system path (a file already there is kept).
bool PdsClient_SimInstall(const QString& library);
// The client library of a drive ("C" -> "C:\KTPDS\Ui\bin\PdsComm.dll").
QString Pds_Library(const QString& drive);
// The client in use: an installed one, else the simulator over the library of drive C.
PdsClient& Pds_Client();
// Installs a client (tests); nullptr puts the simulator back.
void Pds_SetClient(std::unique_ptr<PdsClient> client);

}  // namespace qel
