#include "statistics/frame/tbl_setup.h"

#include <QDir>

#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// The database path of a setup code in this program; 28 and 30 are prefixes of their own.
QString* Tbl_PathOf(int code) {
  switch (code) {
    case 28: return &Tbl_DbListPrefix;
    case 30: return &Tbl_DbChartPrefix;
    case 21: case 22: case 23: case 25: case 26: case 27: case 29: case 31:
    case 33: case 34: case 37: case 38: case 44: case 350:
      return Setup_PathGlobal(code);
    default: return nullptr;
  }
}

// The rows of one settings database into Setup_Ary and the paths; false when it cannot be read.
bool Tbl_SetupRows(const QString& file) {
  std::vector<SetupRow> rows;
  if (!Read_SetupRows(file, &rows)) return false;
  for (const SetupRow& row : rows) {
    if (row.code < 1 || row.code > 700) continue;
    QString t = Trim(row.value);
    if (row.code == 12 && row.value.contains(QStringLiteral("진단방사선과"))) t = QStringLiteral("16.영상의학과");
    Setup_Ary(row.code) = t;
    if (QString* path = Tbl_PathOf(row.code)) *path = Trim(row.value);
  }
  return true;
}

}  // namespace

QStringList Tbl_SetupFiles() {
  QDir dir(Path_Local(QStringLiteral("c:\\qel")));
  return dir.entryList({QStringLiteral("setup*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool Tbl_Setup_Load(int16_t n) {
  Setup_Ary.Clear();
  Zx_TablesClear();
  const QStringList files = Tbl_SetupFiles();
  if (n < 0 || n >= files.size()) return false;
  if (!Tbl_SetupRows(QStringLiteral("c:\\qel\\") + files[n])) return false;

  const QString s30 = Setup_Ary(30);
  Tbl_DataFolder = s30.size() >= 3 ? s30.left(s30.size() - 3) + QStringLiteral("\\") : QString();
  if (auto medi = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly)) Zx_LoadRows(*medi);
  return true;
}

}  // namespace qel
