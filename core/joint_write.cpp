#include "core/joint_write.h"

#include "core/record_store.h"
#include "platform/db/database.h"

namespace qel {

// Joint_Transact is written with the record store (core/record_store.cpp): it is Save_Joint's own write,
// on the store's kept connections.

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
