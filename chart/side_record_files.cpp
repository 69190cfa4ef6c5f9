#include "chart/side_record_files.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"

namespace qel {

namespace {
bool SideDb_Script(const QString& path, const QString& sql) {
  std::unique_ptr<Database> db = Database::Open(path, Database::Create);
  return db && db->ExecScript(sql);
}
}  // namespace

QString Ob_DbPath() { return Setup_Ary(271) + QStringLiteral(".mdb"); }
QString Ent_DbPath() { return Setup_Ary(309) + QStringLiteral(".mdb"); }

bool Ob_DbCreate(const QString& path) {
  return SideDb_Script(path, QStringLiteral("CREATE TABLE IF NOT EXISTS ob (code TEXT COLLATE RTRIM, rowid INTEGER,"
                                            " obtext TEXT COLLATE RTRIM);\n"
                                            "CREATE INDEX IF NOT EXISTS code ON ob (code);\n"));
}

bool Ent_DbCreate(const QString& path) {
  QString sql = QStringLiteral(
      "CREATE TABLE IF NOT EXISTS entlab (chtno TEXT COLLATE RTRIM, sdate TEXT COLLATE RTRIM, sw INTEGER,"
      " cnt REAL, leri INTEGER");
  for (int i = 1; i <= 10; ++i) sql += QStringLiteral(", \"%1xvalue\" REAL").arg(i);
  for (int i = 1; i <= 10; ++i) sql += QStringLiteral(", \"%1yvalue\" REAL").arg(i);
  sql += QStringLiteral(");\nCREATE UNIQUE INDEX IF NOT EXISTS key ON entlab (chtno, sdate, sw, cnt, leri);\n");
  return SideDb_Script(path, sql);
}

}  // namespace qel
