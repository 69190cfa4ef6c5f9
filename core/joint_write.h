// Rows of several database files written in one transaction, for a write whose rows belong together
// across files (a chart page and its visit-list row, a record moved into another year's file).
#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace qel {

class Database;
struct DbError;

// Runs run over the existing files at paths (system paths) in one transaction: the first file is the
// connection's own, every other one is attached to it (a path given twice shares one schema), and
// SQLite commits them all or none, also when the program dies midway (rollback journal). It is the
// write of Save_Joint, on the record store's kept connection of these files: run must use only the
// connection given and finish its statements before it returns. run gets the connection and, for each
// path in the order given, the schema name to qualify its tables with ("main", "j1", ...). The write
// lock of every file is taken at the start, each waiting the database layer's bound. true when
// committed. false, rolled back, with err filled when a file is missing or cannot be opened or
// attached, there are more files than SQLite attaches to one connection (ten besides the first), a
// lock cannot be taken, a statement fails or run returns false with err filled; run returning false
// with err empty abandons the write quietly (err stays empty). *failedPath (optional) names the
// failing file: the one that is missing or could not be opened or attached (the first such in the
// order given), the first one held by another workstation when the locks could not be taken, else
// the first one. No message is shown; no file is created.
bool Joint_Transact(const QStringList& paths,
                    const std::function<bool(Database& db, const QStringList& schemas, DbError* err)>& run,
                    DbError* err, QString* failedPath = nullptr);

// The row of table (qualified by its schema: "main.ipinf", "j1.person") whose keyColumn holds key, as a
// list of every column's value (empty when no row holds it), to see inside a write that no one wrote the
// row since it was read. false with err filled when the read fails.
bool Row_Values(Database& db, const QString& table, const QString& keyColumn, const QString& key, QVariantList* out,
                DbError* err);
// The same read on its own, of the file at path (its table unqualified).
bool Row_Values(const QString& path, const QString& table, const QString& keyColumn, const QString& key,
                QVariantList* out);

}  // namespace qel
