#include "drg/drg_master_read.h"

#include <QFile>
#include <QFileInfo>

#include "core/vb_convert.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// First byte (1-based) of each field in the current layout; the earlier one lies 3 bytes lower.
struct DrgMasterField {
  int first, width;
};
constexpr DrgMasterField kDrgDays{266, 3}, kDrgPeriod{269, 3}, kDrgTotal{273, 10}, kDrgCopay{283, 10},
    kDrgClaim{293, 10}, kDrgCode{303, 6};

QByteArray DrgMaster_Cut(const QByteArray& line, DrgMasterField f, int shift) {
  return line.mid(f.first - 1 - shift, f.width);
}
int64_t DrgMaster_Number(const QByteArray& bytes) { return int64_t(Val(QString::fromLatin1(bytes))); }

}  // namespace

bool DrgMaster_ParseLine(const QByteArray& line, DrgMasterCase* out) {
  // a line of the current width has the current layout, a line of any other width the earlier one,
  // as long as it reaches that layout's last field
  const int shift = line.size() == DrgMaster_LineCurrent ? 0 : 3;
  if (shift != 0 && line.size() < DrgMaster_LineShortest) return false;
  out->days = int32_t(DrgMaster_Number(DrgMaster_Cut(line, kDrgDays, shift)));
  out->period = int32_t(DrgMaster_Number(DrgMaster_Cut(line, kDrgPeriod, shift)));
  out->total = DrgMaster_Number(DrgMaster_Cut(line, kDrgTotal, shift));
  out->copay = DrgMaster_Number(DrgMaster_Cut(line, kDrgCopay, shift));
  out->claim = DrgMaster_Number(DrgMaster_Cut(line, kDrgClaim, shift));
  out->code = DrgMaster_Cut(line, kDrgCode, shift);
  return true;
}

QString DrgMaster_MonthFile(const QString& folder, const QString& yyyymm) {
  QString base = folder;
  while (base.endsWith(QLatin1Char('\\')) || base.endsWith(QLatin1Char('/'))) base.chop(1);
  for (const char* ext : {".bd0", ".nd0"}) {
    const QString path = base + QLatin1Char('\\') + yyyymm + QLatin1String(ext);
    if (QFileInfo::exists(Path_Local(path))) return path;
  }
  return QString();
}

std::vector<QByteArray> DrgMaster_ReadLines(const QString& path) {
  std::vector<QByteArray> lines;
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return lines;
  for (QByteArray line : f.readAll().split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace qel
