#include "core/joint_write.h"

#include "core/paths.h"
#include "core/record_store.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

constexpr int kCantOpen = 14;  // SQLITE_CANTOPEN: the file is missing

}  // namespace

bool Joint_Transact(const QStringList& paths,
                    const std::function<bool(Database& db, const QStringList& schemas, DbError* err)>& run,
                    DbError* err, QString* failedPath) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  if (failedPath) failedPath->clear();
  if (paths.isEmpty()) return false;
  auto fail = [&](const QString& path) {
    if (failedPath) *failedPath = path;
    return false;
  };
  // an attached file that is missing would be made empty by SQLite: every file must be there
  for (const QString& p : paths)
    if (!File_Exists(p)) {
      e.code = kCantOpen;
      e.text = QStringLiteral("파일이 없습니다: ") + p;
      return fail(p);
    }
  auto db = Database::Open(paths[0], Database::ReadWrite, &e);
  if (!db) return fail(paths[0]);
  QStringList schemas, locals;
  const QString own = Path_Local(paths[0]);
  for (const QString& p : paths) {
    const QString l = Path_Local(p);
    if (l == own) {
      schemas << QStringLiteral("main");
      continue;
    }
    const int at = int(locals.indexOf(l));
    if (at >= 0) {
      schemas << QStringLiteral("j%1").arg(at + 1);
      continue;
    }
    locals << l;
    const QString name = QStringLiteral("j%1").arg(locals.size());
    if (!db->Exec(QStringLiteral("ATTACH DATABASE ? AS ") + name, {l}, &e)) return fail(p);
    schemas << name;
  }
  if (failedPath) *failedPath = paths[0];
  if (!db->Begin(&e)) return false;
  const bool ok = run(*db, schemas, &e) && db->Commit(&e);
  if (!ok) db->Rollback();
  if (ok && failedPath) failedPath->clear();
  return ok;
}

bool Row_Values(Database& db, const QString& table, const QString& keyColumn, const QString& key, QVariantList* out,
                DbError* err) {
  out->clear();
  Query q(db, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"));
  q.Bind(1, key);
  if (q.Next())
    for (int i = 0; i < q.ColumnCount(); ++i) *out << q.Value(i);
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    return false;
  }
  return true;
}

bool Row_Values(const QString& path, const QString& table, const QString& keyColumn, const QString& key,
                QVariantList* out) {
  DbError e;
  bool ok = false;
  return Data_Read(path, [&](Database& db) { ok = Row_Values(db, QStringLiteral("main.") + table, keyColumn, key, out, &e); },
                   &e) &&
         ok;
}

}  // namespace qel
