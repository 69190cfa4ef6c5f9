// The chart's listener on UDP port 9070 (the base-data program's "live!" answer, the order to end
// the chart), the frame of the local datagram channels, the SMS button and the status bar's date and
// time panel. No widget: the chart window owns one ChartListener and hands it each datagram.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "reception/tool_menu.h"

class QByteArray;
class QHostAddress;
class QUdpSocket;

namespace qel {

// The fields of a frame "<" f1 "^" f2 "^" ... ">": the text between the first character and the first
// ">", cut at each "^", the text after the last "^" dropped, every field lower-cased. Empty when the
// text is no frame of the channel (no ">", no "^", or more than five fields).
QStringList Sock_Frame(const QString& text);
// The frame of the fields: "<", each field followed by "^", then ">".
QString Sock_FrameText(const QStringList& fields);

// True when the datagram came from this workstation: the loopback or its own address (Local_IP).
bool Sender_IsOwn(const QHostAddress& sender);
// The workstation's own address the local channels send to: Local_IP, the loopback while it is empty.
QHostAddress Own_Address();

// A new per-run token (32 lower-case hex digits) for the "kill" order.
QString Kill_TokenNew();
// Adds "token=" and the token as a second line to the window-handle file (the handle stays the
// first line) and leaves the file readable by the workstation's user only. False when the file
// cannot be written.
bool Kill_TokenWrite(const QString& hwndFile, const QString& token);

// The chart's listener port (9070; tests that start the window beside a running chart move it).
inline quint16 Chart_ListenerPort = 9070;
// Binds the listener port for this program alone, so that no other process bound beside it can take
// the base-data program's answer or the end order with its token. False after a Korean message
// naming the port when another program holds it (the chart then runs without its listener).
bool Chart_ListenerBind(QUdpSocket& socket);

// What the listener did with a datagram.
enum class ListenerAction { Ignored, Reply, Kill };

struct ChartListener {
  // Field 3 of the last "live!" datagram: the answering program's name (the base-data link waits
  // for it to become non-empty).
  QString DrugData_Reply;
  // The token a "kill" order must carry as its field 3; empty: no kill is accepted.
  QString Kill_Token;
  // The window's normal exit, run for an accepted "kill".
  std::function<void()> Kill;

  // One datagram as the socket read it. "live!" is taken from this workstation's own address or
  // the loopback; "kill" only from the loopback and with the run's token.
  ListenerAction Datagram(const QByteArray& data, const QHostAddress& sender);
};

// The SMS program; the SMS relay's port on the own address is the reception's Sms_Port.
inline QString Sms_Program = QStringLiteral("c:\\qel\\sms.exe");

// The chart number as the SMS program's argument: letters and digits only; "" for anything else.
QString Sms_ChartArg(const QString& chartNo);
// The SMS button: "smsend" to the SMS port of the own address (from the messaging window's socket
// when it is there, else from socket), then, when the SMS program is installed, its start with the
// chart number as its argument when both the number and the name are filled. False when the
// program is not installed or could not be started.
bool Sms_Send(QUdpSocket* socket, const QString& chartNo, const QString& name);

// The workstation's date and time settings ("control.exe timedate.cpl"). False with the error's
// description in error when it could not be started.
bool DateTime_Settings(QString* error);

}  // namespace qel
