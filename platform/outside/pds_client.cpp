/*
 * Plays the e-prescription client against files on the local disk. Its calls first check that the
 * library path holds the simulator's mark and answer 0 otherwise. A send goes from AssignFileName,
 * which numbers a pair of names, to SendPrescription, which derives the answer file and message ID
 * from the information name; ChangeRequest can then cancel by that ID. Pds_Client returns the
 * installed client or one lasting simulator.
 */
#include "platform/outside/pds_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "platform/outside/outside_program.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {
std::unique_ptr<PdsClient>& PdsInstalled() {
  static std::unique_ptr<PdsClient> client;
  return client;
}

const QByteArray kPdsSimMark = "e-prescription client simulator\n";

// The simulator answers only for the demo's installation: a library of the provider is no simulator's.
bool UserSignOn_Check(const QString& library) { return Outside_SimMarkIs(library, kPdsSimMark); }

// One answer line into the send folder, its folder made when missing.
void Pds_WriteAnswer(const QString& path, const QString& line) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(line.toLatin1());
}
}  // namespace

int32_t PdsClientSim::UserSignOn() { return UserSignOn_Check(library_) ? 1 : 0; }

bool PdsClientSim::Present() const { return UserSignOn_Check(library_); }

int32_t PdsClientSim::AssignFileName(QString& senderId, QString& infoName, QString& dataName) {
  if (!Present()) return 0;
  ++counter;
  // Both names carry the same number: counter 7 gives "KTPDS000_1i0000000007" and
  // "KTPDS000_1d0000000007".
  const QString serial = QString::number(counter).rightJustified(10, QLatin1Char('0'));
  infoName = QStringLiteral("KTPDS000_1i") + serial;
  dataName = QStringLiteral("KTPDS000_1d") + serial;
  lastSender_ = senderId;
  return 1;
}

int32_t PdsClientSim::SendPrescription(const QString& infoName, int32_t) {
  if (!Present()) return 0;
  // Recorded before sendResult is looked at, so sends that are answered with a failure are listed
  // too.
  sent << infoName;
  if (sendResult != 1) return sendResult;
  // the answer of this send: the information name with "pm" after its "_"
  const int bar = infoName.indexOf(QLatin1Char('_'));
  // For "KTPDS000_1i0000000007" the "_" is at index 8: the first 9 characters, "pm" and the text
  // from index 11 give "KTPDS000_pm0000000007", 21 characters long.
  const QString answer = infoName.left(bar + 1) + QStringLiteral("pm") + infoName.mid(bar + 3);
  const QString msgId = QStringLiteral("MSG") + infoName.mid(bar + 3);
  // 21 filler characters put the result at character 22; 6 more make the message ID start at 29
  // and, padded to 25, end at 53.
  const QString line = QString(21, QLatin1Char('A')) + (answerOk ? QLatin1Char('1') : QLatin1Char('0')) +
                       QString(6, QLatin1Char('B')) + msgId.leftJustified(25) + QStringLiteral("\r\n");
  const QString path = Path_Local(Pds_OutFolder + answer.left(21));
  // Captures copies only, so a delayed answer does not depend on the simulator still existing.
  const auto write = [path, line] { Pds_WriteAnswer(path, line); };
  if (answerDelayMs <= 0)
    write();
  else
    QTimer::singleShot(answerDelayMs, write);
  return 1;
}

int32_t PdsClientSim::ChangeRequest(int32_t, const QString& msgId, int32_t) {
  if (!Present()) return 0;
  cancelled << msgId;
  if (changeResult != 0 && writeCha)
    Pds_WriteAnswer(Path_Local(Pds_OutFolder + msgId + QStringLiteral(".cha")), chaResult + QStringLiteral("\r\n"));
  return changeResult;
}

int32_t PdsClientSim::AutoUpgrade(int32_t, const QString&) {
  if (!Present()) return 0;
  // Nothing is refreshed; the answer only reports whether the pharmacy file exists.
  return QFileInfo::exists(Path_Local(Pds_PharmacyFile)) ? 1 : 0;
}

bool PdsClient_SimInstall(const QString& library) { return Outside_SimMarkInstall(library, kPdsSimMark); }

QString Pds_Library(const QString& drive) { return drive + QStringLiteral(":\\KTPDS\\Ui\\bin\\PdsComm.dll"); }

PdsClient& Pds_Client() {
  // Static, so its counter and settings survive while another client is installed.
  static PdsClientSim sim(Pds_Library(QStringLiteral("C")));
  return PdsInstalled() ? *PdsInstalled() : static_cast<PdsClient&>(sim);
}

void Pds_SetClient(std::unique_ptr<PdsClient> client) { PdsInstalled() = std::move(client); }

}  // namespace qel
