// The telecom EDI claim client: the programs of its folder "<drive>:\ktedi\ui\bin\" that the claim
// programs (and the DRG program's hand-over) start by path, with an argument list, without waiting,
// and only when the program file exists. One interface and a built-in simulator.
//
// The client in use starts the program at its path; only where that file is the simulator's mark
// (EdiClient_SimInstall, written by the demo) the simulator answers in its place.
//
// Simulator rules (EdiClientSim):
// - EdiClient_SimInstall(send folder) puts the five programs ("sndmap.exe", "KTWEBEDI.exe",
//   "sendui.exe", "trui.exe", "config.exe") into the program folder of the send folder's drive (under
//   QEL_ROOT), with "ktedi.cfg" beside them: one line, the send folder the client converts.
// - Start of a program that exists answers a task id (1, 2, ...) and records "<program> <args>" in
//   `started`; a missing program answers 0 and records nothing.
// - "sndmap.exe" (the send conversion) then checks the send folder of "ktedi.cfg": "medlog.enc" must
//   hold exactly three lines, each ended by CR LF, in code page 949, line 1 not empty and line 2
//   "NULL"; line 3 names the claim: "산재..." needs "m010", "보호정액..." needs "h010", any other claim
//   exactly one of "<institution>.B00" (" 보험" in line 3) or "<institution>.C00" (" 보호"). It appends
//   one line to "sndmap.log" in the program folder (UTF-8), also kept in `log`: "converted <names>"
//   with the send folder's claim files, or "fault <reason>".
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace qel {

class EdiClient {
 public:
  virtual ~EdiClient() = default;
  // Whether the program file exists in the client's program folder (a system path ending in "\").
  virtual bool Present(const QString& binFolder, const QString& program) const;
  // Starts the program of the program folder with the arguments, without waiting. The task id (> 0),
  // 0 when the file is missing or could not be started.
  virtual qint64 Start(const QString& binFolder, const QString& program, const QStringList& args);
};

class EdiClientSim : public EdiClient {
 public:
  qint64 Start(const QString& binFolder, const QString& program, const QStringList& args) override;

  QStringList started;  // "<program> <args>" of each start, in order
  QStringList log;      // the conversion's lines, as written to sndmap.log

 private:
  QString Convert(const QString& binFolder);
  qint64 next_ = 0;
};

// The client's program folder: the first character of the send folder (its drive) + ":\ktedi\ui\bin\";
// "" for an empty send folder.
QString EdiClient_BinFolder(const QString& sendFolder);

// The client in use (the real hand-over unless another was installed).
EdiClient& Edi_Client();
// Installs a client (tests); nullptr puts the real hand-over back.
void Edi_SetClient(std::unique_ptr<EdiClient> client);
// The one simulator of this process, which answers for a program file that is its mark.
EdiClientSim& Edi_Simulator();

// The simulator's installation for a send folder (system path): its programs and "ktedi.cfg" in the
// program folder, and the send folder itself. False when a file could not be written.
bool EdiClient_SimInstall(const QString& sendFolder);
// The simulator's conversion log of a program folder (system path).
QString EdiClient_SimLogPath(const QString& binFolder);

}  // namespace qel
