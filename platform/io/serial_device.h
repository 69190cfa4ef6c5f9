// Serial devices of the suite (the waiting-room display board, patient-card readers): the port as
// the windows drive it (open by port number with a settings text, write bytes, close), and its
// implementation over QSerialPort.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSerialPort;

namespace qel {

// A serial port as the windows use it. CommPort is what the window code sees, so tests can put a
// recording port in its place.
class CommPort {
 public:
  virtual ~CommPort() = default;
  // Opens port "COM<portNumber>" with a settings text "9600,E,8,1" (baud, parity N/E/O/M/S, data
  // bits, stop bits). False with *error filled when the port is missing, busy or the settings wrong.
  virtual bool Open(int portNumber, const QString& settings, QString* error) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Writes the bytes and waits until they have left. False with *error filled when not open or failing.
  virtual bool Write(const QByteArray& bytes, QString* error) = 0;
  // What has arrived since the last read ("" when nothing, or the port cannot read).
  virtual QByteArray ReadAll() { return QByteArray(); }
  // Empties what has arrived and not been read.
  virtual void ClearInput() {}
  // Called on the event loop whenever input arrives (unset: nobody is told).
  virtual void SetOnReceive(std::function<void()> fn) { (void)fn; }
};

// The device of a port number: $QEL_COM<n> when set (a device path such as /dev/ttyUSB0 or a
// pseudo-terminal), else "COM<n>" on Windows and /dev/ttyS<n-1> elsewhere.
QString Serial_DeviceName(int portNumber);

// The serial port over QSerialPort.
class SerialDevice : public CommPort {
 public:
  SerialDevice();
  ~SerialDevice() override;
  bool Open(int portNumber, const QString& settings, QString* error) override;
  void Close() override;
  bool IsOpen() const override;
  bool Write(const QByteArray& bytes, QString* error) override;
  QByteArray ReadAll() override;
  void ClearInput() override;
  void SetOnReceive(std::function<void()> fn) override;

 private:
  std::function<void()> onReceive_;
  std::unique_ptr<QSerialPort> port_;
};

}  // namespace qel
