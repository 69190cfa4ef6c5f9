/*
 * Wraps a QSerialPort as a numbered device with blocking writes and a receive callback. Open turns
 * the number into a device name, opens it, then applies the settings text, and closes the port
 * again if they are refused. Reading, clearing and writing check IsOpen first, so they can be
 * called on a closed device.
 */
#include "platform/io/serial_device.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QStringList>

namespace qel {
namespace {

// A pseudo-terminal (a virtual port) has no line, so it takes no parity; the rest applies.
bool Is_PseudoTerminal(const QString& name) {
  // a link to a pseudo-terminal (socat's link=...) counts as one
  const QString target = QFileInfo(name).canonicalFilePath();
  // The link target is empty when the name does not exist as a file, and then only the name itself
  // can match.
  for (const QString& n : {name, target})
    if (n.startsWith(QLatin1String("/dev/pts/")) || n.startsWith(QLatin1String("pts/"))) return true;
  return false;
}

bool Parse_Settings(const QString& settings, const QString& device, QSerialPort* port, QString* error) {
  // A pseudo-terminal (a virtual port) has no line: a valid value it cannot take is passed over.
  const bool pty = Is_PseudoTerminal(device);
  // Forgives only a setter that fails on a pseudo-terminal; a text that matches no case below is
  // still an error there.
  auto take = [pty](bool set) { return set || pty; };
  const QStringList p = settings.split(',');
  bool ok = p.size() == 4;
  // The format is baud, parity, data bits, stop bits, as in "9600,N,8,1". toInt also clears ok
  // when the baud rate is not a number.
  const int baud = ok ? p[0].trimmed().toInt(&ok) : 0;
  if (ok) ok = take(port->setBaudRate(baud));
  if (ok) {
    const QString parity = p[1].trimmed().toUpper();
    // A parity text that is not exactly one character becomes '?', which falls to the default and
    // fails.
    switch (parity.size() == 1 ? parity[0].toLatin1() : '?') {
      case 'N': ok = take(port->setParity(QSerialPort::NoParity)); break;
      case 'E': ok = take(port->setParity(QSerialPort::EvenParity)); break;
      case 'O': ok = take(port->setParity(QSerialPort::OddParity)); break;
      case 'M': ok = take(port->setParity(QSerialPort::MarkParity)); break;
      case 'S': ok = take(port->setParity(QSerialPort::SpaceParity)); break;
      default: ok = false;
    }
  }
  if (ok) {
    // A text that is not a number converts to 0 and is refused by the default.
    switch (p[2].trimmed().toInt()) {
      case 5: ok = take(port->setDataBits(QSerialPort::Data5)); break;
      case 6: ok = take(port->setDataBits(QSerialPort::Data6)); break;
      case 7: ok = take(port->setDataBits(QSerialPort::Data7)); break;
      case 8: ok = take(port->setDataBits(QSerialPort::Data8)); break;
      default: ok = false;
    }
  }
  if (ok) {
    const QString stop = p[3].trimmed();
    if (stop == QLatin1String("1"))
      ok = take(port->setStopBits(QSerialPort::OneStop));
    else if (stop == QLatin1String("1.5"))
      ok = take(port->setStopBits(QSerialPort::OneAndHalfStop));
    else if (stop == QLatin1String("2"))
      ok = take(port->setStopBits(QSerialPort::TwoStop));
    else
      ok = false;
  }
  if (!ok && error) *error = QStringLiteral("잘못된 포트 설정입니다: ") + settings + " (" + port->errorString() + ")";
  return ok;
}

}  // namespace

QString Serial_DeviceName(int portNumber) {
  // An environment variable overrides the built-in name: with QEL_COM3 set to /dev/pts/4, port 3
  // opens that device.
  const QByteArray mapped = qgetenv(QStringLiteral("QEL_COM%1").arg(portNumber).toLatin1().constData());
  if (!mapped.isEmpty()) return QString::fromLocal8Bit(mapped);
#ifdef Q_OS_WIN
  return QStringLiteral("COM%1").arg(portNumber);
#else
  // These devices count from 0, so port 1 is /dev/ttyS0.
  return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}

SerialDevice::SerialDevice() : port_(std::make_unique<QSerialPort>()) {
  // The callback is looked up at each signal, so it can be set or replaced before or after Open.
  QObject::connect(port_.get(), &QSerialPort::readyRead, port_.get(), [this] {
    if (onReceive_) onReceive_();
  });
}

QByteArray SerialDevice::ReadAll() { return IsOpen() ? port_->readAll() : QByteArray(); }

void SerialDevice::ClearInput() {
  if (!IsOpen()) return;
  port_->clear(QSerialPort::Input);
  // Takes out whatever is still readable after the clear, so that old bytes are not mistaken for a
  // new reply.
  port_->readAll();
}

void SerialDevice::SetOnReceive(std::function<void()> fn) { onReceive_ = std::move(fn); }
SerialDevice::~SerialDevice() { Close(); }

bool SerialDevice::Open(int portNumber, const QString& settings, QString* error) {
  // Comes before the number check, so even a call with a bad number ends the earlier connection.
  Close();
  if (portNumber < 1) {
    if (error) *error = QStringLiteral("잘못된 포트 번호입니다: %1").arg(portNumber);
    return false;
  }
  port_->setPortName(Serial_DeviceName(portNumber));
  if (!port_->open(QIODevice::ReadWrite)) {
    if (error) *error = port_->portName() + QStringLiteral(": ") + port_->errorString();
    return false;
  }
  // settings take effect on an open port
  if (!Parse_Settings(settings, Serial_DeviceName(portNumber), port_.get(), error)) {
    // Leaves IsOpen false after a failure, so no caller talks over a port with half its settings
    // applied.
    port_->close();
    return false;
  }
  port_->setFlowControl(QSerialPort::NoFlowControl);
  return true;
}

void SerialDevice::Close() {
  if (port_ && port_->isOpen()) port_->close();
}

bool SerialDevice::IsOpen() const { return port_ && port_->isOpen(); }

bool SerialDevice::Write(const QByteArray& bytes, QString* error) {
  if (!IsOpen()) {
    if (error) *error = QStringLiteral("포트가 열려 있지 않습니다.");
    return false;
  }
  qint64 done = 0;
  // write may accept only part of the bytes, so the rest is offered again from the offset reached.
  while (done < bytes.size()) {
    const qint64 n = port_->write(bytes.constData() + done, bytes.size() - done);
    if (n < 0) {
      if (error) *error = port_->errorString();
      return false;
    }
    done += n;
  }
  // The 2000 ms bound each wait for progress, not the whole transfer, so a long text on a slow
  // line can take longer. After a failure here, part of the bytes may already have gone out.
  while (port_->bytesToWrite() > 0)
    if (!port_->waitForBytesWritten(2000)) {
      if (error) *error = port_->errorString();
      return false;
    }
  return true;
}

}  // namespace qel
