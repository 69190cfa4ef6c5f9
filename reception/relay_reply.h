// Replies of the cash-receipt relay server on the reception's port 9090.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QHostAddress;
class QNetworkDatagram;
class QUdpSocket;

namespace qel {

// The reception's reply port (9090; tests that start the window beside a running reception move it).
inline quint16 Relay_ReplyPort = 9090;

// Binds the reply port for this program alone, so that no other process bound to it can take the
// relay's replies. False after a Korean message naming the port when another program holds it.
bool Relay_ReplyBind(QUdpSocket& socket);
// Milliseconds of the monotonic clock the relay's waits are measured by.
qint64 Relay_NowMs();

// The text a reply leaves for the payment window: the frame "<f1^f2^...^>" split into at most five
// lower-cased fields; field 2 "live!" gives field 3, "cmd100!" or "cmd200!" with field 4 equal to 1
// gives field 5; anything else (also a blank or unframed datagram) gives "".
QString Relay_ReplyText(const QByteArray& datagram);

// True when a datagram comes from the relay server: its sender is the address of setting 476, or the
// loopback address while setting 476 names this workstation. Nothing is accepted when setting 476
// holds no address.
bool Relay_SenderAllowed(const QHostAddress& sender);

// The payment window's request to the relay: a reply is taken only while one is awaited, and
// only the first reply answers it. A command carries its own serial (field 9 of fields, the frame's
// fields as sent); its answer is taken only when its field 3 names that serial, or, from a relay that
// names no serial there, only while no earlier command of this program is still unanswered.
void Relay_RequestSent(const QStringList& fields = {});
bool Relay_Awaited();
// Ends the await. A command that got no answer is kept as unanswered, so that its late answer is
// told for what it is and never taken as another request's.
void Relay_ReplyTaken();
// Serials this program sent today and may not send again: each request its own number.
bool Relay_SerialUsed(const QString& serial);
// Ends the await of a request that never left this machine: nothing can answer it.
void Relay_RequestDropped();
// How long an unanswered command is still owed an answer by a relay that names no serial (an answer
// naming its serial is told however late it comes).
inline int Relay_OwedMs = 120000;
// Forgets the serials sent, the unanswered commands and the late answers told (a new program run).
void Relay_Forget();

// An answer that did not answer the request awaited: the late answer of an earlier command (request
// the fields that command was sent with, empty when the answer names no serial and so cannot be
// told apart), its response code and approval number.
struct RelayLateAnswer {
  QStringList request;
  QString code, approvalNo;
};
// Told to the cashier as it comes (a message naming the serial, the amount and the approval number,
// shown once the arrival handler has returned); the list keeps what was told for this run.
const QList<RelayLateAnswer>& Relay_LateAnswers();
// Kept as well where the channel keeps its attempts (the cash-receipt log; set by the channel).
inline std::function<void(const RelayLateAnswer&)> Relay_LateKeep;
QString Relay_LateText(const RelayLateAnswer& late);

// The relay server's port: requests go to it and its replies come from it (9100; tests move it).
inline quint16 Relay_ServerPort = 9100;

// One datagram on a reply socket: taken into holder only when it comes from the relay host
// (Relay_SenderAllowed) and port Relay_ServerPort while a request awaits, and only the first; true
// when taken. The reception's Winsock1 and the DRG main window's socket call it from their arrival
// handlers.
bool Relay_TakeReply(const QNetworkDatagram& datagram, QString& holder);

// The socket a cash-receipt request goes out through and the text its owner keeps the reply in
// (frmperson.Winsock1 / SockR_text; FrmDRG.Winsock1 / SockR_text). The owner installs
// Relay_Endpoint at its load; unset, a relay request says that the channel is not ready.
struct RelayEndpoint {
  QUdpSocket* socket = nullptr;
  QString* holder = nullptr;
  // No socket, and the owner has already told the user why (its reply port is taken).
  bool told = false;
};
inline std::function<RelayEndpoint()> Relay_Endpoint;

}  // namespace qel
