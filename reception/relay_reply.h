// Replies of the cash-receipt relay server on the reception's port 9090.
#pragma once
#include <QByteArray>
#include <QString>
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

// The text a reply leaves for the payment window: the frame "<f1^f2^...^>" split into at most five
// lower-cased fields; field 2 "live!" gives field 3, "cmd100!" or "cmd200!" with field 4 equal to 1
// gives field 5; anything else (also a blank or unframed datagram) gives "".
QString Relay_ReplyText(const QByteArray& datagram);

// True when a datagram comes from the relay server: its sender is the address of setting 476, or the
// loopback address while setting 476 names this workstation. Nothing is accepted when setting 476
// holds no address.
bool Relay_SenderAllowed(const QHostAddress& sender);

// The payment window's request to the relay: a reply is taken only while one is awaited, and
// only the first reply answers it.
void Relay_RequestSent();
bool Relay_Awaited();
void Relay_ReplyTaken();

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
