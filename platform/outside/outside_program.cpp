/*
 * Starts outside programs from their mapped paths, waits for them, and handles the marker files
 * that stand in for them. Both start functions ask their hook first, then require an existing file
 * and use its folder as the working directory. The marker functions share the same path mapping,
 * so a mark lands where a start would look.
 */
#include "platform/outside/outside_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/win/path_local.h"

#ifndef Q_OS_WIN
#include <signal.h>
#endif

namespace qel {

qint64 Outside_Start(const QString& program, const QStringList& args) {
  if (Outside_StartHook) return Outside_StartHook(program, args);
  const QString local = Path_Local(program);
  if (!QFileInfo(local).isFile()) return 0;
  qint64 pid = 0;
  if (!QProcess::startDetached(local, args, QFileInfo(local).absolutePath(), &pid)) return 0;
  return pid;
}

bool Outside_StartWithInput(const QString& program, const QStringList& args, const QByteArray& input) {
  if (Outside_StartInputHook) return Outside_StartInputHook(program, args, input);
  const QString local = Path_Local(program);
  if (!QFileInfo(local).isFile()) return false;
  auto* p = new QProcess;
  p->setWorkingDirectory(QFileInfo(local).absolutePath());
  // The process object outlives this call and frees itself at the end. A program that never
  // started gives no finished signal, hence the second connection.
  QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
  QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) p->deleteLater();
  });
  p->start(local, args);
  if (!p->waitForStarted(5000)) return false;
  p->write(input);
  // The channel closes only after the queued input is written, so the program reads all of it and
  // then end of file.
  p->closeWriteChannel();
  return true;
}

bool Outside_Running(qint64 taskId) {
  // Zero and negative ids must stop here, because kill would take them as process groups.
  if (taskId <= 0) return false;
#ifdef Q_OS_WIN
  return false;
#else
  // Signal 0 delivers nothing; it only tests whether the process can be signalled.
  return ::kill(pid_t(taskId), 0) == 0;
#endif
}

bool Outside_WaitEnded(QProcess& p, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  // Waiting in 50 ms slices lets events run between them. The deadline is checked after each
  // slice, so a timeout of 120 ends at about 150 ms or later.
  while (!p.waitForFinished(50)) {
    if (p.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents();
    if (deadline.hasExpired()) {
      p.kill();
      p.waitForFinished(2000);
      return false;
    }
  }
  return true;
}

bool Outside_SimMarkInstall(const QString& program, const QByteArray& mark) {
  const QString local = Path_Local(program);
  // A file already there is left alone, so true does not mean that it holds the mark.
  if (QFileInfo(local).isFile()) return true;
  QDir().mkpath(QFileInfo(local).absolutePath());
  QFile f(local);
  return f.open(QIODevice::WriteOnly) && f.write(mark) == mark.size();
}

bool Outside_SimMarkIs(const QString& program, const QByteArray& mark) {
  return Outside_SimMarkIsLocal(Path_Local(program), mark);
}

bool Outside_SimMarkIsLocal(const QString& localPath, const QByteArray& mark) {
  QFile f(localPath);
  // Reading one byte past the mark exposes a longer file: for a 10-byte mark, 11 bytes come back
  // and the comparison fails.
  return f.open(QIODevice::ReadOnly) && f.read(mark.size() + 1) == mark;
}

}  // namespace qel
