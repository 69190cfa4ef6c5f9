// The SRP-770 label printer's driver library (SRP770_API): SemDirectWriteRead sends one page of
// command bytes to the printer of a Windows device name; the installed printers are listed by
// device name. One interface and a built-in simulator.
//
// Simulator rules of Srp770Sim:
// - Installed printers: the device names given to it (Install), and those of the environment
//   variable QEL_SRP770 (names separated by ";"), compared without regard to letter case.
// - SemDirectWriteRead answers -70 for an empty buffer or a count outside 1 .. buffer size, -10 for
//   a device that is not installed, the code set by FailWith for that device (-20 to -60), else 0.
//   An answer of 0 records the page (device and the count's bytes); no other answer records.
#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace qel {

class Srp770Api {
 public:
  virtual ~Srp770Api() = default;
  // 0 when the page was sent; -10 driver missing, -20 printer or port not supported, -30 port cannot
  // be opened, -40 write error, -50 read error, -60 time-out, -70 parameter error.
  virtual int32_t SemDirectWriteRead(const QString& device, const QByteArray& buffer, int32_t count) = 0;
  // Device names of the installed Windows printers.
  virtual QStringList Printer_DeviceNames() = 0;
};

class Srp770Sim : public Srp770Api {
 public:
  struct Page {
    QString device;
    QByteArray bytes;
  };
  int32_t SemDirectWriteRead(const QString& device, const QByteArray& buffer, int32_t count) override;
  QStringList Printer_DeviceNames() override;
  void Install(const QString& device) { installed_ << device; }
  void FailWith(const QString& device, int32_t code) { fail_[device.toUpper()] = code; }
  const std::vector<Page>& Pages() const { return pages_; }

 private:
  QStringList installed_;
  QHash<QString, int32_t> fail_;
  std::vector<Page> pages_;
};

// The library in use (a Srp770Sim until one is set); Srp770_Set(nullptr) restores a fresh simulator.
Srp770Api& Srp770();
void Srp770_Set(std::unique_ptr<Srp770Api> api);

}  // namespace qel
