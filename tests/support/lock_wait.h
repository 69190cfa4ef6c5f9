// Tests where another desk holds a write open until the save under test waits for its lock: the holder
// commits on that progress (the saving process asleep in the database's lock wait), never after a fixed
// time.
#pragma once
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QElapsedTimer>
#include <unistd.h>

namespace qel::test {

// True while the main thread of process pid sleeps in the kernel (the database layer's lock wait sleeps
// between its tries); false when it runs or cannot be seen.
inline bool Process_Sleeping(pid_t pid) {
  QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
  if (wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("nanosleep")) return true;
  QFile sys(QStringLiteral("/proc/%1/syscall").arg(pid));
  if (!sys.open(QIODevice::ReadOnly)) return false;
  const QByteArray n = sys.readAll().split(' ').value(0).trimmed();
  return n == "35" || n == "230";  // nanosleep, clock_nanosleep (x86-64)
}

// In the holding desk: waits until the saving process pid has made gate (a local path, made just before
// its save begins; none when empty) and then until it sleeps in the lock wait (for a thread of the same
// process, pid is the process's own and the saving thread its main one). Each wait is bounded by boundMs, so that a
// machine where the sleep cannot be seen still ends (the holder then commits late, and a sound save
// still holds). True when the wait was seen.
inline bool Wait_LockWaiter(pid_t pid, const QString& gate, int boundMs = 10000) {
  QElapsedTimer t;
  t.start();
  while (!gate.isEmpty() && !QFileInfo::exists(gate) && t.elapsed() < boundMs) usleep(200);
  t.restart();
  // a few looks in a row, so that a passing sleep of the event loop is not taken for the lock wait
  int seen = 0;
  while (seen < 3 && t.elapsed() < boundMs) {
    seen = Process_Sleeping(pid) ? seen + 1 : 0;
    usleep(200);
  }
  return seen >= 3;
}

// In the saving process: marks that its save begins now.
inline void Mark_SaveBegins(const QString& gate) {
  QFile f(gate);
  if (f.open(QIODevice::WriteOnly)) f.close();
}

}  // namespace qel::test
