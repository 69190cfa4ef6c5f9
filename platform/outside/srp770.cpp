/*
 * Stands in for the label printer driver by recording pages instead of printing them. Srp770 makes
 * a simulator on first use and returns the same object until Srp770_Set replaces it, which also
 * drops the recorded pages.
 */
#include "platform/outside/srp770.h"

namespace qel {
namespace {

std::unique_ptr<Srp770Api>& Current() {
  static std::unique_ptr<Srp770Api> api;
  return api;
}

}  // namespace

QStringList Srp770Sim::Printer_DeviceNames() {
  QStringList names = installed_;
  // Read at each call, so a changed variable takes effect at once.
  for (const QString& n : qEnvironmentVariable("QEL_SRP770").split(';', Qt::SkipEmptyParts)) names << n.trimmed();
  return names;
}

int32_t Srp770Sim::SemDirectWriteRead(const QString& device, const QByteArray& buffer, int32_t count) {
  if (buffer.isEmpty() || count <= 0 || count > buffer.size()) return -70;
  // Tested before the set failures: FailWith on a device that is not installed still gives -10.
  if (!Printer_DeviceNames().contains(device, Qt::CaseInsensitive)) return -10;
  if (const auto it = fail_.constFind(device.toUpper()); it != fail_.constEnd()) return it.value();
  pages_.push_back({device, buffer.left(count)});
  return 0;
}

Srp770Api& Srp770() {
  if (!Current()) Current() = std::make_unique<Srp770Sim>();
  return *Current();
}

void Srp770_Set(std::unique_ptr<Srp770Api> api) { Current() = std::move(api); }

}  // namespace qel
