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

// Why the dBASE table at a local path cannot be read or written whole, in Korean; empty when its header,
// field descriptors and record count fit the file exactly (an end-of-file mark 0x1A may follow the last
// record). A file that holds more or fewer records than its header counts is damaged: a writer would
// write over a live record, a reader would hide records or read past the end.
QString Dbf_Damage(const QString& localPath);

// Reads the file at a system path (mapped with Path_Local); nullopt when it is missing or damaged,
// then *damage says why (empty for a missing file). The file is opened for reading only.
std::optional<DbfTable> Dbf_Read(const QString& path, QString* damage = nullptr);

}  // namespace qel
