// Kill tests: a child process (a second desk or station) killed at the moment a condition on its
// progress holds, never after a fixed time, so that the kill lands where the test means on any load.
#pragma once
#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qel::test {

// Waits until fire() holds, then kills the child and reaps it: true. When the child ends first: false,
// with its wait status in *status.
inline bool Kill_When(pid_t pid, const std::function<bool()>& fire, int* status = nullptr) {
  for (;;) {
    if (fire()) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return true;
    }
    int st = 0;
    if (waitpid(pid, &st, WNOHANG) == pid) {
      if (status) *status = st;
      return false;
    }
    usleep(20);
  }
}

// Starts a child that runs body with its progress log (logLocal, made empty) open and ends with what
// body returns, 2 when the log cannot be opened; the parent gets the child's pid. The caller closes its
// open databases first, so that the child opens its own.
inline pid_t Child_Start(const QString& logLocal, const std::function<int(QFile&)>& body) {
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  QFile log(logLocal);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) _exit(2);
  _exit(body(log));
}

// The lines a child has written to its progress log so far (0 when there is none yet).
inline int Log_Lines(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
}

}  // namespace qel::test
