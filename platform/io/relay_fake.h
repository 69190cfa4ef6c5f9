// A stand-in for the clinic's cash-receipt relay server on loopback, for tests and the demo desk: it
// answers the probe "live?" with "live!" and its name, and the commands "cmd100?" / "cmd200?" with
// "cmd100!" / "cmd200!", field 4 and a result (response code and approval number), to the address and
// port named inside the request; a command answer names the request it answers by the request's serial
// (field 9) in its field 3. It can stay silent, answer late, answer twice, answer from a stranger's
// socket (another loopback address) instead of its own, hold an answer back until the next command
// comes, or name another request's serial.
#pragma once
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>

class QUdpSocket;

namespace qel {

class RelayFake : public QObject {
  Q_OBJECT

 public:
  // Binds address:port (127.0.0.1 and the relay port by default). Bound() tells whether it worked.
  explicit RelayFake(quint16 port, const QHostAddress& address = QHostAddress::LocalHost, QObject* parent = nullptr);
  ~RelayFake() override;
  bool Bound() const;

  // How it answers.
  QString name = QStringLiteral("payment");  // field 3 of "live!"
  bool probeSilent = false;
  bool commandSilent = false;
  QString field4 = QStringLiteral("1");
  QString code = QStringLiteral("00");
  QString approvalNo = QStringLiteral("12345678");
  int delayMs = 0;        // the answer waits this long
  bool twice = false;     // a second answer follows the first
  QString secondCode = QStringLiteral("00"), secondApproval = QStringLiteral("87654321");
  bool fromStranger = false;  // answers from 127.0.0.2 instead of its own socket
  bool echoSerial = true;     // field 3 of a command answer: the request's serial, else "relay"
  QString namedSerial;        // not empty: field 3 names this serial instead of the request's
  // The next command's answer is held back and sent just before the answer of the command after it,
  // as a relay does whose service answered after the desk stopped waiting.
  bool holdNext = false;
  QString heldCode = QStringLiteral("00"), heldApproval = QStringLiteral("12340002");

  // The requests received, each split into its fields (field 1 first, the text after the last "^" dropped).
  const QList<QStringList>& Requests() const { return requests_; }
  // No request is waiting to be read and every answer it owes, late ones included, has been sent.
  bool Idle() const;

 private:
  void Read();
  void Answer(const QByteArray& frame, const QHostAddress& to, quint16 port);
  QUdpSocket* socket_;
  QUdpSocket* stranger_;
  QList<QStringList> requests_;
  int owed_ = 0;  // late answers not yet sent
  QByteArray held_;  // an answer held for the next command
};

}  // namespace qel
