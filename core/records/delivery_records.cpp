#include "core/records/delivery_records.h"

#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"

namespace qel {

QString Prg_DbPath() { return Trim(Setup_Ary(271)); }
bool Ob_Setting() { return Prg_DbPath().toUpper().endsWith(QLatin1String("OB")); }

QString Prg_DbFile() {
  const QString path = Prg_DbPath();
  return path.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".mdb");
}

bool Prg_DbCreate(const QString& path) {
  QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS prgdata (ChartNo TEXT COLLATE RTRIM");
  for (const char* f : {"edc", "lmp", "pmp", "startm", "endm", "para1", "para2", "para3", "para4", "para5", "para6",
                        "ld", "cont", "mary", "pap"})
    sql += QStringLiteral(", %1 TEXT COLLATE RTRIM").arg(QLatin1String(f));
  sql += QStringLiteral(
      ");\nCREATE INDEX IF NOT EXISTS chartno ON prgdata (ChartNo);\n"
      "CREATE TABLE IF NOT EXISTS dvnote (ChartNo TEXT COLLATE RTRIM, wrdate TEXT COLLATE RTRIM, rowid INTEGER,"
      " dresult TEXT COLLATE RTRIM);\n"
      "CREATE INDEX IF NOT EXISTS key ON dvnote (ChartNo, wrdate, rowid);\n");
  std::unique_ptr<Database> db = Database::Open(path, Database::Create);
  return db && db->ExecScript(sql);
}

}  // namespace qel
