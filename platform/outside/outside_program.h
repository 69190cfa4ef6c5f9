// Programs of the clinic's installation that the suite starts but does not contain (the relay
// server, the notice program, the drug-review synchronisation): started
// from their configured paths with their arguments as a list, never as one command text.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

namespace qel {

// Starts the program (a system path, mapped under QEL_ROOT) without waiting; the task id (> 0) of
// the started process, 0 when the file is missing or it could not be started.
qint64 Outside_Start(const QString& program, const QStringList& args);
// True while the task of that id still runs (0: never).
bool Outside_Running(qint64 taskId);

// Starts the program with its arguments and writes input to its standard input (a secret that must
// not show on a command line, where any local process can read it), then closes that input. The
// process runs on after the call; true when it started. False when the file is missing.
bool Outside_StartWithInput(const QString& program, const QStringList& args, const QByteArray& input);
// A test's stand-in for Outside_StartWithInput: system path, arguments and the input bytes.
inline std::function<bool(const QString& program, const QStringList& args, const QByteArray& input)>
    Outside_StartInputHook;

// A simulator stands in for an outside program by a marker file at the program's path (mapped under
// QEL_ROOT): Outside_SimMarkInstall writes it unless a file is there already (true when the file is
// there afterwards); Outside_SimMarkIs tells whether the file at that path is exactly that marker.
// Waits for a started program to end while the window's events go on; past timeoutMs it is killed and
// false is given (true when it ended, whatever its exit).
bool Outside_WaitEnded(QProcess& p, int timeoutMs);

bool Outside_SimMarkInstall(const QString& program, const QByteArray& mark);
bool Outside_SimMarkIs(const QString& program, const QByteArray& mark);
// The same for a local path (already mapped under QEL_ROOT).
bool Outside_SimMarkIsLocal(const QString& localPath, const QByteArray& mark);

// A test's stand-in for the starts: it receives the system path and the arguments and answers with
// the task id (0: not started).
inline std::function<qint64(const QString& program, const QStringList& args)> Outside_StartHook;

}  // namespace qel
