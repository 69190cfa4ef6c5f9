// The eligibility program's channel: the reception asks an outside program of the workstation for
// a patient's insurance qualification (the clipboard request "qel_nhic <resident no>,<name>" when
// the program has to be started, the datagram "CH:<resident no>,<name>" to port 9050 when it runs)
// and polls the answer file "c:\qel\nhicw.ini" that the program writes, applying the answer to
// the patient record on screen only once the receptionist has confirmed where it goes.
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/outside/eligibility_program.h"

class QUdpSocket;

namespace qel {

class PersonForm;

// The eligibility program (an installation setting) and its port on the workstation.
inline QString Nhic_Program = QStringLiteral("c:\\qel\\nhic.exe");
inline quint16 Nhic_Port = 9050;
// How long the poll waits for an answer after a request (its ticks are a second apart).
inline constexpr int Nhic_WaitSeconds = 60;
// The eligibility program's task, kept for the program run (0: not started by this run).
inline qint64 Nhic_TaskId = 0;

// The answer file's first ten lines (state, card number, insurer code, subscriber, patient name,
// resident number, qualification date, loss date, workplace, unused).
struct NhicAnswer {
  QStringList line;  // line(1) .. line(10); missing lines are empty
  QList<QByteArray> bytes;  // the same lines as the file holds them (none for an answer made in code)
  QString Line(int n) const { return line.value(n - 1); }
};

// Sends the request for the resident number (13 digits, else a message naming the field and
// nothing happens: false) and the name: the answer file is emptied, the clipboard holds the request, and the program gets the
// datagram through socket when it runs, else it is started (it reads the clipboard). True when a
// request went out and the poll is to start; false, after a message naming the program, when the
// program could not be started (nothing would answer), or when the answer file could not be
// emptied (an answer left there would be taken for this request's). Where the program's installation is the
// simulator's (Elig_SimInstall), the simulator is started and answers.
bool Nhic_Request(const QString& residentNo, const QString& name, QUdpSocket& socket);

// The datagram of a request and the clipboard text of a first request.
QByteArray Nhic_Datagram(const QString& residentNo, const QString& name);
QString Nhic_ClipText(const QString& residentNo, const QString& name);

// The reception's exit: "EXIST" to the eligibility program.
void Nhic_Exit(QUdpSocket& socket);

// One tick of the poll. Returns true when the poll is to go on (the file says "still waiting", and
// Nhic_WaitSeconds have not passed since the request; past them the wait ends with a message).
// An answer ("1") is applied to the form after the questions of the slot choice; "0", a missing
// file or an answer without subscriber end the poll with nothing applied. The names of an answer
// are cut to their fields' width (Nhic_NameFit); one holding a control character is refused with a
// message, nothing applied, and so is one whose resident number is not 13 digits (a dash after the
// sixth allowed), and one Nhic_AnswerFits refuses. A file that cannot be emptied
// after an answer is told. When the poll ends, the request leaves the clipboard (Nhic_ClipClear).
bool Nhic_Poll(PersonForm& form);

// Why an answer (state "1") may not be applied, naming the field: a card number that is neither at
// most 15 digits nor a medical-aid type, an insurer code not at most 15 digits, a name or workplace
// with a control character or bytes code page 949 cannot read, a resident number not 13 digits (a
// dash after the sixth allowed), a qualification date not yyyymmdd of a real day, a loss date
// neither empty nor such a date. "" when every field holds.
QString Nhic_AnswerDamage(const NhicAnswer& answer);

// A text line as the code page 949 outside programs write it: no control or format character, no byte
// the code page could not read, nothing it could not write back (the rule of the answer's texts above).
bool Nhic_TextClean(const QString& text);

// A name line of the answer fitted to its field: cut at a whole character to 12 bytes of code page
// 949 (the width of the patient's and the subscriber's name). *refused set, "" returned, when it
// holds a control character (a line break, tab, escape, a format or line separator character).
QString Nhic_NameFit(const QString& line, bool* refused);

// Clears the clipboard when it still holds the request this run put there (another text copied
// since then stays); the resident number is kept on it no longer than the wait for the answer.
void Nhic_ClipClear();

// Whether an answer read at the poll (the file last written at written) may be applied to the
// patient on screen: one older than the request's emptied file, or come while another patient is
// on screen, is refused with a message; one about another person than the request's (another resident
// number) is applied only on a Yes to a question naming both, No by default.
bool Nhic_AnswerFits(PersonForm& form, const NhicAnswer& answer, const QDateTime& written);
// True, after a message naming both patients, when the answer names the resident number of an earlier
// request of this run (not the one awaited): that request's late answer, applied to nobody; the poll
// then waits on for the awaited request's own answer.
bool Nhic_LateAnswer(const NhicAnswer& answer);

// Applies an answer that reads "1" (the file has been emptied already). Nothing is changed until
// the receptionist has answered the question of the slot (when one is asked); a No or Cancel
// leaves the record as it was. A loss date changes only the name and the class (after its message).
// The answer's resident number ("yymmdd-nnnnnnn" too) goes into the box as its 13 digits.
void Nhic_Apply(PersonForm& form, const NhicAnswer& answer);

}  // namespace qel
