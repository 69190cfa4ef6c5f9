/*
 * Plays a relay server over UDP, with its behaviour set by public fields. Read drains the socket,
 * records each framed request, and builds the reply from the fields as they stand at that moment.
 * Answer sends it, at once or from a timer, to the address and port given in the request rather
 * than to the datagram's sender.
 */
#include "platform/io/relay_fake.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace qel {

RelayFake::RelayFake(quint16 port, const QHostAddress& address, QObject* parent)
    : QObject(parent), socket_(new QUdpSocket(this)), stranger_(new QUdpSocket(this)) {
  socket_->bind(address, port);
  stranger_->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
  connect(socket_, &QUdpSocket::readyRead, this, &RelayFake::Read);
}

RelayFake::~RelayFake() = default;

bool RelayFake::Bound() const { return socket_->state() == QAbstractSocket::BoundState; }

bool RelayFake::Idle() const { return owed_ == 0 && !socket_->hasPendingDatagrams(); }

void RelayFake::Read() {
  while (socket_->hasPendingDatagrams()) {
    const QNetworkDatagram d = socket_->receiveDatagram();
    const QString text = QString::fromLatin1(d.data());
    const int close = text.indexOf(QLatin1Char('>'));
    if (!text.startsWith(QLatin1Char('<')) || close < 1) continue;
    QStringList fields = text.mid(1, close - 1).split(QLatin1Char('^'));
    fields.removeLast();
    requests_ << fields;
    const QString verb = fields.value(1);
    const QHostAddress to(fields.value(2));
    const quint16 port = quint16(fields.value(3).toUInt());
    QByteArray first, second;
    if (verb == QLatin1String("live?")) {
      if (probeSilent) continue;
      first = QByteArray("<^live!^") + name.toLatin1() + "^>";
    } else if (verb == QLatin1String("cmd100?") || verb == QLatin1String("cmd200?")) {
      if (commandSilent) continue;
      const QByteArray answer = verb == QLatin1String("cmd100?") ? "cmd100!" : "cmd200!";
      const QByteArray named = !namedSerial.isEmpty() ? namedSerial.toLatin1()
                               : echoSerial          ? fields.value(8).toLatin1()
                                                     : QByteArray("relay");
      // The hold lasts for one command. A silent command has already been skipped above, so it
      // neither uses up the hold nor releases a held answer.
      if (holdNext) {
        holdNext = false;
        held_ = "<^" + answer + "^" + named + "^1^" + (heldCode + heldApproval).toLatin1() + "^>";
        continue;
      }
      // Goes out immediately, even when delayMs makes this command's own answer wait.
      if (!held_.isEmpty()) {
        Answer(held_, to, port);
        held_.clear();
      }
      first = "<^" + answer + "^" + named + "^" + field4.toLatin1() + "^" + (code + approvalNo).toLatin1() + "^>";
      if (twice) second = "<^" + answer + "^" + named + "^1^" + (secondCode + secondApproval).toLatin1() + "^>";
    } else {
      continue;
    }
    // The frames are captured by value, so a late answer keeps its content when the fields or
    // later requests change meanwhile.
    const auto send = [this, first, second, to, port] {
      Answer(first, to, port);
      if (!second.isEmpty()) Answer(second, to, port);
    };
    if (delayMs > 0) {
      ++owed_;
      QTimer::singleShot(delayMs, this, [this, send] {
        send();
        --owed_;
      });
    } else {
      send();
    }
  }
}

void RelayFake::Answer(const QByteArray& frame, const QHostAddress& to, quint16 port) {
  (fromStranger ? stranger_ : socket_)->writeDatagram(frame, to, port);
}

}  // namespace qel
