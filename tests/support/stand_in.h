// A logging stand-in for an outside program: a shell script put at the program's system path
// (mapped under QEL_ROOT) that appends one line per start to a log beside it, then runs its body in
// the program's folder. Tests install it where the settings look for the real program and read the
// log to see that the suite ran it, with which arguments.
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>

#include "platform/win/path_local.h"

namespace qel::test {

// The log of the stand-in at that system path: "<program path>.log", local.
inline QString StandIn_Log(const QString& program) { return Path_Local(program) + QStringLiteral(".log"); }

// Writes the stand-in (the log line is "ran <arguments>"); false when it cannot be written.
inline bool StandIn_Install(const QString& program, const QByteArray& body = QByteArray()) {
  const QString local = Path_Local(program);
  QDir().mkpath(QFileInfo(local).absolutePath());
  QFile f(local);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray log = QFile::encodeName(StandIn_Log(program));
  f.write("#!/bin/sh\ncd \"$(dirname \"$0\")\"\necho \"ran $*\" >> '" + log + "'\n" + body);
  f.close();
  return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The log's lines (none when the stand-in never ran).
inline QStringList StandIn_Runs(const QString& program) {
  QFile f(StandIn_Log(program));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Waits (on progress, up to limitMs) for the stand-in's n-th run to be logged: a program started
// without waiting logs a moment later.
inline bool StandIn_WaitRuns(const QString& program, int n, int limitMs = 10000) {
  return QTest::qWaitFor([&] { return StandIn_Runs(program).size() >= n; }, limitMs);
}

}  // namespace qel::test
