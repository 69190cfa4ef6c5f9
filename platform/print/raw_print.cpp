#include "platform/print/raw_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/print/page_printer.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// "LPT1".."LPT9", "COM1".."COM99", a trailing ":" or "." allowed.
QRegularExpressionMatch Port_Device(const QString& port) {
  static const QRegularExpression device(QStringLiteral("^(LPT|COM)([0-9]{1,2})[:.]?$"),
                                         QRegularExpression::CaseInsensitiveOption);
  return device.match(port.trimmed());
}

// One job appended with a single write on an O_APPEND descriptor: the kernel places it at the end as a
// whole, so two programs printing to the same port file at once never interleave inside a job.
bool Raw_AppendJob(const QString& path, const QByteArray& bytes) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ssize_t n = -1;
  do {
    n = ::write(fd, bytes.constData(), size_t(bytes.size()));
  } while (n < 0 && errno == EINTR);
  const bool whole = n == ssize_t(bytes.size());
  return ::close(fd) == 0 && whole;
}

bool Raw_WriteWhole(const QString& path, const QByteArray& bytes, bool isDevice) {
  QFile f(path);
  return f.open(isDevice ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Truncate) &&
         f.write(bytes) == bytes.size() && f.flush();
}

}  // namespace

QString Raw_Target(const QString& portIn) {
  QString port = portIn.trimmed();
  const QRegularExpressionMatch m = Port_Device(port);
  if (m.hasMatch()) {
    const QString var = QStringLiteral("QEL_") + m.captured(1).toUpper() + m.captured(2);
    const QString path = qEnvironmentVariable(var.toLatin1().constData()).trimmed();
    if (path.isEmpty()) return {};
    return path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char(':')) ? Path_Local(path) : path;
  }
  if (port.startsWith(QLatin1String("FILE:"), Qt::CaseInsensitive)) port = port.mid(5).trimmed();
  if (port.isEmpty()) return {};
  if (port.contains(QLatin1Char('\\')) || port.contains(QLatin1Char('/'))) return Path_Local(port);
  return QStringLiteral("queue:") + port;
}

bool Raw_PrintFile(const QString& localPath) {
  const QFileInfo info(localPath);
  if (info.isDir()) return false;
  if (info.exists() && !info.isFile()) return true;  // a device node
  const QString ext = info.suffix().toLower();
  if (ext == QLatin1String("prn") || ext == QLatin1String("txt") || ext == QLatin1String("raw")) return true;
  const QString folder = QDir::cleanPath(Path_Local(Raw_PrintFolder));
  const QString dir = QDir::cleanPath(info.absolutePath());
  return dir == folder || dir.startsWith(folder + QLatin1Char('/'));
}

bool Raw_Print(const QString& port, const QByteArray& bytes, QString* err) {
  bool ok = false;
  PrintJob job;
  job.raw = true;
  job.port = port;
  job.bytes = bytes;
  if (Print_Recorder::Take(std::move(job), &ok, err)) return ok;

  const QString target = Raw_Target(port);
  if (target.isEmpty()) {
    if (err) *err = QStringLiteral("출력 포트가 연결되어 있지 않습니다: ") + port;
    return false;
  }
  if (target.startsWith(QLatin1String("queue:"))) {
    const QString queue = target.mid(6);
    if (!Printer_Names().contains(queue)) {
      if (err) *err = QStringLiteral("프린터를 찾을 수 없습니다: ") + queue;
      return false;
    }
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted(5000)) {
      if (err) *err = QStringLiteral("인쇄 대기열에 보낼 수 없습니다: ") + queue;
      return false;
    }
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(15000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
      if (err) *err = QStringLiteral("인쇄 대기열에 보낼 수 없습니다: ") + queue;
      return false;
    }
    return true;
  }
  // a path typed as the port (not the one the workstation maps LPT/COM to) must name a print file
  if (!Port_Device(port).hasMatch() && !Raw_PrintFile(target)) {
    if (err)
      *err = QStringLiteral("출력 포트 설정 \"") + port.trimmed() +
             QStringLiteral("\"은(는) 프린터 포트나 인쇄 파일이 아니어서 쓰지 않았습니다.\n"
                            "프린터 이름, LPT/COM 포트, 또는 .prn/.txt 파일을 설정하십시오.");
    return false;
  }
  // the system path the target stands for: a drive that is not there is told, not made
  QString system = port.trimmed();
  const QRegularExpressionMatch device = Port_Device(system);
  if (device.hasMatch())
    system = qEnvironmentVariable((QStringLiteral("QEL_") + device.captured(1).toUpper() + device.captured(2)).toLatin1().constData()).trimmed();
  else if (system.startsWith(QLatin1String("FILE:"), Qt::CaseInsensitive))
    system = system.mid(5).trimmed();
  const QString drive = Print_DriveMissing(system);
  if (!drive.isEmpty()) {
    if (err) *err = QStringLiteral("드라이브를 찾을 수 없습니다: ") + drive + QStringLiteral("\r\n(출력 포트: ") + port.trimmed() + QStringLiteral(")");
    return false;
  }
  const QFileInfo info(target);
  const bool isDevice = info.exists() && !info.isFile() && !info.isDir();
  if (!isDevice) QDir().mkpath(info.absolutePath());
  // A file standing in for a mapped LPT/COM port receives every job in turn, as the port would; a file
  // named as the port itself is one document, made anew. A device node is written as it is.
  const bool append = !isDevice && Port_Device(port).hasMatch();
  if (!(append ? Raw_AppendJob(target, bytes) : Raw_WriteWhole(target, bytes, isDevice))) {
    if (err) *err = QStringLiteral("출력 포트에 쓸 수 없습니다: ") + port;
    return false;
  }
  return true;
}

}  // namespace qel
