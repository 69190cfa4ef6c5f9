// Replies of the cash-receipt relay server on the reception's port 9090.
#pragma once
#include <QByteArray>
#include <QString>

class QHostAddress;

namespace qel {

// The reception's reply port.
inline constexpr quint16 Relay_ReplyPort = 9090;

// The text a reply leaves for the payment window: the frame "<f1^f2^...^>" split into at most five
// lower-cased fields; field 2 "live!" gives field 3, "cmd100!" or "cmd200!" with field 4 equal to 1
// gives field 5; anything else (also a blank or unframed datagram) gives "".
QString Relay_ReplyText(const QByteArray& datagram);

// True when a datagram comes from the relay server: its sender is the address of setting 476, or the
// loopback address while setting 476 names this workstation. Nothing is accepted when setting 476
// holds no address.
bool Relay_SenderAllowed(const QHostAddress& sender);

}  // namespace qel
