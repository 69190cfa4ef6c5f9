// The clinic's eligibility program (an installation setting, "c:\qel\nhic.exe"): started when it does
// not run, it takes its first request from the clipboard, then listens for requests on its port of
// the workstation and writes each answer into the answer file; the reception's "EXIST" ends it. A
// built-in simulator stands in for it where its installation is the simulator's (Elig_SimInstall).
//
// Simulator rules (EligSimulator):
// - Started, it reads the clipboard: "qel_nhic <resident no>,<name>" is a request; any other text is
//   none. It then listens on the address and port it is started with; a datagram "CH:<resident
//   no>,<name>" (code page 949) is a request, "EXIST" ends it. It runs while it listens: when the
//   port cannot be bound it answers the clipboard's request and ends, so the next request starts it
//   again.
// - A request is answered at once, the answer file written whole (never half). Its content is the
//   insurer simulator's eligibility answer ("M1", InsurerClientSim rules, an instance of its own:
//   the simulator reaches no real service) asked with the login of "c:\qel\nhic.ini" (line 1 the
//   user, line 2 the password as stored) and today's date.
// - Answer lines: 1 "1" for an answer of the insurer ("IWS..."), "0" otherwise (no login, no row);
//   2 "의료급여1종" / "의료급여2종" for qualification types 7 / 8, else empty (the insurer's answer has
//   no card number); 3 protAdminSym; 4 sedaejuNm; 5 sujinjaJuminNm; 6 sujinjaJuminNo; 7 qlfChwidukDt;
//   8 payRestricDt; 9 empty (no workplace in the answer); 10 sbrdnType.
#pragma once
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <memory>

class QUdpSocket;

namespace qel {

// The answer file the program writes and the reception polls.
inline const QString kNhicAnswerFile = QStringLiteral("c:\\qel\\nhicw.ini");

// Starts the program (system path) without arguments; it listens on own:port (the simulator binds
// there; the real program knows its own). The task id (> 0), 0 when the file is missing or it could
// not be started.
qint64 Elig_Start(const QString& program, const QHostAddress& own, quint16 port);
// True while the program of that task runs (0: never).
bool Elig_Running(qint64 taskId);

// The simulator's installation at the program's system path (the folder made, a marker file
// written unless a file is there). False when it cannot be written.
bool Elig_SimInstall(const QString& program);
// True when the file at the system path is the simulator's installation.
bool Elig_IsSimInstall(const QString& program);

class EligSimulator {
 public:
  EligSimulator();
  ~EligSimulator();
  // Starts (or starts again): the clipboard's request answered, then listening on own:port. The
  // task id.
  qint64 Start(const QHostAddress& own, quint16 port);
  bool Running(qint64 taskId) const;
  void Stop();
  // The answer file's ten lines for a request (rules above).
  static QStringList Answer(const QString& residentNo, const QString& name);

  qint64 task = 0;
  QStringList requests;  // "<resident no>,<name>" of each request answered, for tests

 private:
  void Request(const QString& text);
  void Datagrams();
  std::unique_ptr<QUdpSocket> socket_;
  int starts_ = 0;
};

// The one simulator of this process.
EligSimulator& Elig_Simulator();

}  // namespace qel
