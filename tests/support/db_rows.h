// Rows for test fixtures: settings rows and table rows written with bound values.
#pragma once
#include <QString>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace qel::test {

// Writes setup rows into a settings file, creating the file and its table when missing.
void Put_Setup(const QString& file, const std::vector<std::pair<int, QString>>& rows);
// Inserts one row (column -> value) into a table of an existing database; a failure fails the test.
void Insert_Row(const QString& path, const QString& table, const QVariantMap& row);

}  // namespace qel::test
