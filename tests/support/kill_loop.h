// Kill tests: a child process (a second desk or station) killed at the moment a condition on its
// progress holds, never after a fixed time, so that the kill lands where the test means on any load.
#pragma once
#include <QFile>
#include <QString>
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

// The lines a child has written to its progress log so far (0 when there is none yet).
inline int Log_Lines(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
}

}  // namespace qel::test
