#include "tests/support/db_rows.h"

#include <QFile>
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/win/path_local.h"

namespace qel::test {

void Put_Setup(const QString& file, const std::vector<std::pair<int, QString>>& rows) {
  auto db = Database::Open(file, Database::Create);
  ASSERT_TRUE(db);
  db->Exec("CREATE TABLE IF NOT EXISTS setup (code INTEGER, Nm TEXT COLLATE RTRIM)");
  db->Exec("CREATE UNIQUE INDEX IF NOT EXISTS code ON setup (code)");
  for (const auto& [code, value] : rows) db->Exec("INSERT OR REPLACE INTO setup (code, Nm) VALUES (?, ?)", {code, value});
}

void Insert_Row(const QString& path, const QString& table, const QVariantMap& row) {
  auto db = Database::Open(path, Database::ReadWrite);
  ASSERT_TRUE(db) << path.toStdString();
  QStringList cols, marks;
  QVariantList args;
  for (auto it = row.begin(); it != row.end(); ++it) {
    cols << "\"" + it.key() + "\"";
    marks << "?";
    args << it.value();
  }
  DbError e;
  ASSERT_TRUE(db->Exec("INSERT INTO " + table + " (" + cols.join(",") + ") VALUES (" + marks.join(",") + ")", args, &e))
      << e.text.toStdString();
}

std::unique_ptr<Database> Db_MakeUnreadable(const QString& path, bool damaged) {
  if (damaged) {
    QFile f(Path_Local(path));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(QByteArray(8192, 'x'));
    return nullptr;
  }
  auto holder = Database::Open(path, Database::ReadWrite);
  EXPECT_TRUE(holder && holder->Exec("BEGIN EXCLUSIVE")) << path.toStdString();
  return holder;
}

}  // namespace qel::test
