#include "platform/print/raw_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "platform/print/page_printer.h"
#include "platform/win/path_local.h"

namespace qel {

QString Raw_Target(const QString& portIn) {
  QString port = portIn.trimmed();
  static const QRegularExpression device(QStringLiteral("^(LPT|COM)([0-9]{1,2})[:.]?$"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = device.match(port);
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
  QFile f(target);
  // A device node (a port) is written as it is; anything else is a file made anew.
  const QFileInfo info(target);
  const bool isDevice = info.exists() && !info.isFile() && !info.isDir();
  if (!isDevice) QDir().mkpath(QFileInfo(target).absolutePath());
  if (!f.open(isDevice ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(bytes) != bytes.size() || !f.flush()) {
    if (err) *err = QStringLiteral("출력 포트에 쓸 수 없습니다: ") + port;
    return false;
  }
  return true;
}

}  // namespace qel
