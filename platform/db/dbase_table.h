// A small read-only reader of dBASE tables (the outside imaging program keeps its index in them).
#pragma once
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace qel {

// One table read whole: every live row as column name (lower case) to trimmed text. Dates come as
// yyyymmdd, numbers as written in the file, texts decoded from the Korean code page.
struct DbfTable {
  QStringList columns;  // lower case, in file order
  std::vector<QHash<QString, QString>> rows;
};

// Reads the file at a system path (mapped with Path_Local); nullopt when it is missing or not a
// dBASE table. The file is opened for reading only.
std::optional<DbfTable> Dbf_Read(const QString& path);

}  // namespace qel
