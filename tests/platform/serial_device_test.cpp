// The serial device over a pseudo-terminal pair: the bytes written arrive unchanged, settings texts
// are checked, and a missing port reports its error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "platform/io/serial_device.h"

namespace qel {
namespace {

// A pseudo-terminal whose far end the test reads; the near end stands for COM<n>.
class Pty {
 public:
  Pty() {
    char name[256] = {0};
    int slave = -1;
    if (openpty(&master_, &slave, name, nullptr, nullptr) != 0) return;
    termios t{};
    tcgetattr(master_, &t);
    cfmakeraw(&t);
    tcsetattr(master_, TCSANOW, &t);
    // the device stays open on our side so that closing the port does not hang it up
    slave_ = slave;
    name_ = QString::fromLocal8Bit(name);
  }
  ~Pty() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }
  QString Name() const { return name_; }
  // Everything that arrives within the wait.
  QByteArray Read(int waitMs = 300) {
    QByteArray out;
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, waitMs) <= 0) break;
      char buf[512];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, n);
      waitMs = 50;
    }
    return out;
  }

 private:
  int master_ = -1, slave_ = -1;
  QString name_;
};

TEST(SerialDevice, WritesExactBytesToTheMappedPort) {
  Pty pty;
  ASSERT_FALSE(pty.Name().isEmpty());
  qputenv("QEL_COM3", pty.Name().toLocal8Bit());
  EXPECT_EQ(Serial_DeviceName(3), pty.Name());

  SerialDevice dev;
  QString error;
  ASSERT_TRUE(dev.Open(3, "9600,E,8,1", &error)) << error.toStdString();
  EXPECT_TRUE(dev.IsOpen());
  const QByteArray frame = QByteArray("\x02MSGM\x03") + QByteArray("\xC8\xAB\x00\xFF", 4);
  ASSERT_TRUE(dev.Write(frame, &error)) << error.toStdString();
  EXPECT_EQ(pty.Read(), frame);
  dev.Close();
  EXPECT_FALSE(dev.IsOpen());
  EXPECT_FALSE(dev.Write("x", &error));
  EXPECT_FALSE(error.isEmpty());

  // a settings text the port cannot take leaves it closed
  error.clear();
  EXPECT_FALSE(dev.Open(3, "9600,Q,8,1", &error));
  EXPECT_FALSE(dev.IsOpen());
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(dev.Open(3, "19200,N,8,1", &error)) << error.toStdString();
  dev.Close();
  qunsetenv("QEL_COM3");
}

TEST(SerialDevice, MissingPortReportsItsError) {
  qputenv("QEL_COM4", "/nonexistent/tty");
  SerialDevice dev;
  QString error;
  EXPECT_FALSE(dev.Open(4, "9600,N,8,1", &error));
  EXPECT_TRUE(error.startsWith("/nonexistent/tty")) << error.toStdString();
  EXPECT_FALSE(dev.IsOpen());
  qunsetenv("QEL_COM4");
}

}  // namespace
}  // namespace qel
