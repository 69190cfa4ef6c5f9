// The base schema of the suite's tables, made from the record layouts: one source of truth for
// every column, which the schema upgrade extends through Schema_Additions.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qel {

class Database;
struct DbError;
struct RecordLayout;
struct TableLayout;
enum class ColType : uint8_t;

// One column of a table as it is created.
struct SchemaColumn {
  QString name;
  QString type;  // SQL type: "TEXT(15) COLLATE RTRIM", "SMALLINT", "INTEGER", "REAL", "CURRENCY"
  QString dflt;  // SQL default: "' '", "0", or "" for none
};

// A column that a table has beyond its record: appended after `after` (or at the end).
struct SchemaAddition {
  const char* table;  // the catalogue's table name (compared without regard to case)
  const char* name;
  ColType type;
  int16_t width;  // texts
  const char* after;  // nullptr: at the end
};
// The columns the base schema adds to the records' columns.
const std::vector<SchemaAddition>& Schema_Additions();

// SQL type of a record field: Integer SMALLINT, Long INTEGER, Single REAL, Currency CURRENCY
// (numeric affinity: whole amounts stay integers), texts TEXT(n) compared without trailing blanks.
QString Schema_ColumnType(ColType type, int width);

// The SQLite name of a catalogue index of a table ("person" "pid" -> "person_pid"): index names
// are global in a SQLite file, and one chart file holds several tables with an index "key".
QString Schema_IndexName(const QString& table, const QString& index);

// The columns of a catalogue table number, in order (empty for an unknown number or a table
// without a record). Columns of every build are included, at their widest.
std::vector<SchemaColumn> Schema_Columns(int16_t tableNo);

// Creates the table of a catalogue number with its indexes (index 1 unique where the catalogue says
// so) where they are missing; an existing table is left as it is. False and err on failure.
bool Schema_CreateTable(Database& db, int16_t tableNo, DbError* err = nullptr);

// Creates a table from a layout of its own (the payment record): indexes on the named columns.
bool Schema_CreateLayoutTable(Database& db, const QString& table, const RecordLayout& layout,
                              const QStringList& indexes, DbError* err = nullptr);

// Creates a table kept without a record (core/records/table_layouts) with its indexes where they are
// missing, each column declared as the layout says; extra: further column declarations (the
// upgrade's, as SQL) after the layout's. An existing table is left as it is. False and err on failure.
bool Schema_CreateTableLayout(Database& db, const TableLayout& layout, DbError* err = nullptr,
                              const QStringList& extra = {});

}  // namespace qel
