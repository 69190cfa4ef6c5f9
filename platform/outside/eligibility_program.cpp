/*
 * Answers eligibility requests in place of the clinic's program when its file carries the
 * simulator's mark, and otherwise starts the real one. A request arrives on the clipboard at start
 * or later as a datagram; both ways lead through Request, which asks a private insurer simulator
 * and replaces the answer file. The open socket is what counts as running, so a failed bind or an
 * "EXIST" datagram ends the simulated task. Datagrams are handled from the Qt event loop, which
 * must be turning for them to be answered.
 */
#include "platform/outside/eligibility_program.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QUdpSocket>
#include <cstring>

#include "platform/outside/insurer_client.h"
#include "platform/outside/outside_program.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const QByteArray kEligSimMark = "eligibility simulator\n";
const QString kEligLoginFile = QStringLiteral("c:\\qel\\nhic.ini");

// The login lines of the program's login file, as stored; empty when missing.
QStringList Elig_Login() {
  // Pads to two entries when the file is missing or short, so the caller can index user and
  // password without a check.
  QFile f(Path_Local(kEligLoginFile));
  QStringList out;
  if (f.open(QIODevice::ReadOnly))
    for (int n = 0; n < 2 && !f.atEnd(); ++n) out << Cp949_Decode(f.readLine()).trimmed();
  while (out.size() < 2) out << QString();
  return out;
}

QString Elig_Field(InsurerClient& c, const char* field) {
  // One byte more than the 300 the simulator may fill: a value of full length gets no zero byte
  // from it, and the cleared last byte ends the string.
  char buffer[301];
  std::memset(buffer, 0, sizeof buffer);
  c.WS_GetValue(1, QByteArray(field), buffer);
  return Cp949_Decode(QByteArray(buffer)).trimmed();
}

// The answer file written whole: the reception never reads half an answer.
void Elig_Write(const QStringList& lines) {
  const QString local = Path_Local(kNhicAnswerFile);
  QDir().mkpath(QFileInfo(local).absolutePath());
  // QSaveFile writes to a temporary file and puts it in place on commit. If opening or writing
  // fails, the previous answer stays.
  QSaveFile f(local);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(Cp949_Encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  f.commit();
}

}  // namespace

// Defined here and not in the header, where QUdpSocket is only declared and the unique_ptr could
// not delete it.
EligSimulator::EligSimulator() = default;
EligSimulator::~EligSimulator() {
  // a socket outlives no application: at the process's end it is left to the system
  if (!QCoreApplication::instance()) (void)socket_.release();
}

QStringList EligSimulator::Answer(const QString& residentNo, const QString& name) {
  InsurerClientSim insurer;
  const QStringList login = Elig_Login();
  const QDateTime now = Clock_Now();
  const std::pair<const char*, QString> params[] = {
      {"sujinjaJuminNo", residentNo},
      {"sujinjaJuminNm", name},
      {"msgType", QStringLiteral("M1")},
      {"loginId", login[0]},
      {"password", login[1]},
      {"date", now.toString(QStringLiteral("yyyyMMdd-HHmmss"))},
      {"diagDt", now.toString(QStringLiteral("yyyyMMdd"))},
  };
  for (const auto& [key, value] : params) insurer.WS_AddParam(QByteArray(key), Cp949_Encode(value));
  const int16_t rows = insurer.WS_Qualify(QByteArray("sim"));
  QStringList lines;
  const bool answered = rows > 0 && Elig_Field(insurer, "messageCode").startsWith(QLatin1String("IWS"));
  lines << (answered ? QStringLiteral("1") : QStringLiteral("0"));
  if (answered) {
    const QString type = Elig_Field(insurer, "qlfType");
    lines << (type == QLatin1String("7")   ? QStringLiteral("의료급여1종")
              : type == QLatin1String("8") ? QStringLiteral("의료급여2종")
                                           : QString());
    for (const char* field : {"protAdminSym", "sedaejuNm", "sujinjaJuminNm", "sujinjaJuminNo", "qlfChwidukDt",
                              "payRestricDt"})
      lines << Elig_Field(insurer, field);
    lines << QString() << Elig_Field(insurer, "sbrdnType");
  }
  insurer.WS_Close();
  while (lines.size() < 10) lines << QString();
  return lines;
}

void EligSimulator::Request(const QString& text) {
  // Splits at the first comma, so any further comma stays in the name. Text without a comma is
  // ignored and the answer file is left alone.
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma < 0) return;
  const QString residentNo = text.left(comma).trimmed(), name = text.mid(comma + 1).trimmed();
  requests << residentNo + QLatin1Char(',') + name;
  Elig_Write(Answer(residentNo, name));
}

void EligSimulator::Datagrams() {
  // Reads until nothing waits, since one readyRead may stand for several datagrams. The pointer is
  // tested because Stop empties it.
  while (socket_ && socket_->hasPendingDatagrams()) {
    QByteArray data(int(socket_->pendingDatagramSize()), '\0');
    socket_->readDatagram(data.data(), data.size());
    // Must match the whole datagram. Requests queued behind it are not answered.
    if (data == "EXIST") {
      Stop();
      return;
    }
    if (data.startsWith("CH:")) Request(Cp949_Decode(data.mid(3)));
  }
}

qint64 EligSimulator::Start(const QHostAddress& own, quint16 port) {
  // Closes an earlier socket first, so that a restart on the same port can bind.
  Stop();
  // The first start gives 8001, the next 8002, and each start makes the earlier ids stale for
  // Running.
  task = 8000 + ++starts_;
  // its first request comes on the clipboard
  if (QClipboard* clip = QGuiApplication::clipboard()) {
    const QString text = clip->text();
    const QString head = QStringLiteral("qel_nhic ");
    if (text.startsWith(head)) Request(text.mid(head.size()));
  }
  socket_ = std::make_unique<QUdpSocket>();
  if (!socket_->bind(own, port)) {
    socket_.reset();  // nothing would hear the next request: the program has ended
    return task;
  }
  // The socket is also the context object, so the connection goes away with it.
  QObject::connect(socket_.get(), &QUdpSocket::readyRead, socket_.get(), [this] { Datagrams(); });
  return task;
}

bool EligSimulator::Running(qint64 taskId) const { return taskId > 0 && taskId == task && socket_ != nullptr; }

// Releasing the pointer empties socket_ at once, so Running is false even before the event loop
// deletes the object. Calling it again does nothing.
void EligSimulator::Stop() {
  if (socket_) {
    socket_->close();
    // the readyRead handler may be on the stack: the socket goes once the event loop is back
    socket_.release()->deleteLater();
  }
}

EligSimulator& Elig_Simulator() {
  static EligSimulator sim;
  return sim;
}

qint64 Elig_Start(const QString& program, const QHostAddress& own, quint16 port) {
  if (Elig_IsSimInstall(program)) return Elig_Simulator().Start(own, port);
  return Outside_Start(program, {});
}

bool Elig_Running(qint64 taskId) {
  // The simulator's current id is answered here, even after it has stopped; other ids are looked
  // up among the outside programs.
  if (taskId > 0 && taskId == Elig_Simulator().task) return Elig_Simulator().Running(taskId);
  return Outside_Running(taskId);
}

bool Elig_SimInstall(const QString& program) { return Outside_SimMarkInstall(program, kEligSimMark); }

bool Elig_IsSimInstall(const QString& program) { return Outside_SimMarkIs(program, kEligSimMark); }

}  // namespace qel
