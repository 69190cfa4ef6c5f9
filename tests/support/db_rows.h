// Rows for test fixtures: settings rows and table rows written with bound values.
#pragma once
#include <QString>
#include <memory>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace qel {
class Database;
}

namespace qel::test {

// Writes setup rows into a settings file, creating the file and its table when missing.
void Put_Setup(const QString& file, const std::vector<std::pair<int, QString>>& rows);
// Inserts one row (column -> value) into a table of an existing database; a failure fails the test.
void Insert_Row(const QString& path, const QString& table, const QVariantMap& row);

// Makes an existing database unreadable for the code under test: damaged (its bytes overwritten) or
// held (an exclusive transaction of another connection, kept while the returned holder lives).
// A failure fails the test; the holder is null for a damaged file.
std::unique_ptr<Database> Db_MakeUnreadable(const QString& path, bool damaged);

}  // namespace qel::test
