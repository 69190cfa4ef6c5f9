/*
 * Turns record layouts and side-table layouts into CREATE TABLE and CREATE INDEX statements and
 * runs them. For a catalogue table the columns come from its record, widened and completed by the
 * additions, and pass through Create; a side table's columns are taken as declared. Both ways end
 * in Create_Declared, which runs the statements inside one savepoint, so a failure leaves neither
 * a table nor some of its indexes behind. Everything is created only where missing, so a repeated
 * call is harmless.
 */
#include "core/schema_base.h"

#include <QHash>

#include "core/record_store.h"
#include "core/records/record_layout.h"
#include "core/records/table_layouts.h"
#include "platform/db/database.h"

namespace qel {
namespace {


// Adds the columns of a layout's part to a column list, each name once at its widest.
void Add_LayoutColumns(const RecordLayout& layout, uint8_t part, std::vector<SchemaColumn>* out) {
  // Maps a name to its position in out, not to a pointer, because push_back may move the elements.
  QHash<QString, size_t> at;
  QHash<QString, int> widths;
  for (const LayoutColumn& c : Layout_Columns(layout)) {
    const ColDesc& d = *c.desc;
    if (!(d.part & part)) continue;
    const bool text = d.type == ColType::Text || d.type == ColType::VarText;
    const int width = d.type == ColType::VarText ? 0 : d.width;
    auto it = at.find(c.lname);
    if (it != at.end()) {
      // A repeated name keeps its first position and default; only the type changes. A text met at
      // width 10 and again at 15 ends as TEXT(15).
      if (text && d.type == ColType::Text && width > widths[c.lname]) {
        widths[c.lname] = width;
        (*out)[*it].type = Schema_ColumnType(d.type, width);
      }
      continue;
    }
    at.insert(c.lname, out->size());
    widths.insert(c.lname, width);
    out->push_back({c.name, Schema_ColumnType(d.type, width), text ? QStringLiteral("' '") : QStringLiteral("0")});
  }
}

void Add_Additions(const QString& table, std::vector<SchemaColumn>* out) {
  for (const SchemaAddition& a : Schema_Additions()) {
    if (table.compare(QLatin1String(a.table), Qt::CaseInsensitive) != 0) continue;
    const bool text = a.type == ColType::Text || a.type == ColType::VarText;
    SchemaColumn col{QString::fromLatin1(a.name), Schema_ColumnType(a.type, a.width),
                     text ? QStringLiteral("' '") : QStringLiteral("0")};
    // The position is looked up anew for each addition, since an insert invalidates iterators.
    // When the column named by after is not found, the addition goes to the end.
    auto pos = out->end();
    if (a.after)
      for (auto it = out->begin(); it != out->end(); ++it)
        if (it->name.compare(QLatin1String(a.after), Qt::CaseInsensitive) == 0) pos = it + 1;
    out->insert(pos, col);
  }
}

struct IndexDef {
  // One column per index, unlike TableIndex, which can span several.
  QString name, column;
  bool unique;
};

// Creates the table from its column declarations, then its indexes, where missing.
bool Create_Declared(Database& db, const QString& table, const QStringList& defs, const QStringList& indexSql,
                     DbError* err) {
  // A local error stands in when the caller passes none, so the statements below have somewhere to
  // report.
  DbError local;
  DbError* e = err ? err : &local;
  // a savepoint: all or nothing, also inside a caller's transaction
  if (!db.Exec(QStringLiteral("SAVEPOINT schema_create"), {}, e)) return false;
  bool ok = db.Exec("CREATE TABLE IF NOT EXISTS " + Db_QuoteName(table) + " (" + defs.join(", ") + ")", {}, e);
  for (const QString& sql : indexSql) {
    if (!ok) break;
    ok = db.Exec(sql, {}, e);
  }
  // ROLLBACK TO undoes the work but keeps the savepoint open, so the RELEASE below is needed on
  // both paths. Neither call is given e, so the first failure's text stays in it.
  if (!ok) db.Exec(QStringLiteral("ROLLBACK TO schema_create"));
  db.Exec(QStringLiteral("RELEASE schema_create"));
  return ok;
}

bool Create(Database& db, const QString& table, const std::vector<SchemaColumn>& cols,
            const std::vector<IndexDef>& indexes, DbError* err) {
  // the key column (index 1) has no default: a row always names its key
  const QString keyColumn = indexes.empty() ? QString() : indexes.front().column;
  QStringList defs;
  for (const SchemaColumn& c : cols) {
    QString def = Db_QuoteName(c.name) + " " + c.type;
    // This holds for the first index's column even when that index is not unique; a row that omits
    // it gets NULL instead of a blank or 0.
    if (!c.dflt.isEmpty() && c.name.compare(keyColumn, Qt::CaseInsensitive) != 0) def += " DEFAULT " + c.dflt;
    defs << def;
  }
  QStringList indexSql;
  for (const IndexDef& i : indexes)
    indexSql << QStringLiteral("CREATE %1INDEX IF NOT EXISTS ").arg(i.unique ? "UNIQUE " : "") +
                    Db_QuoteName(Schema_IndexName(table, i.name)) + " ON " + Db_QuoteName(table) + " (" + Db_QuoteName(i.column) + ")";
  return Create_Declared(db, table, defs, indexSql, err);
}

}  // namespace

const std::vector<SchemaAddition>& Schema_Additions() {
  static const std::vector<SchemaAddition> additions = {
      // the dated diagnosis list carries a number after its date that no record reads
      {"DisDay", "No", ColType::I2, 0, "YMD"},
  };
  return additions;
}

QString Schema_ColumnType(ColType type, int width) {
  switch (type) {
    // SQLite does not enforce the size, but it keeps the declared type, and Column_Size reads the
    // number back to decide whether a column needs widening.
    case ColType::Text: return QStringLiteral("TEXT(%1) COLLATE RTRIM").arg(width);
    case ColType::VarText: return QStringLiteral("TEXT COLLATE RTRIM");
    case ColType::I2: return QStringLiteral("SMALLINT");
    case ColType::I4: return QStringLiteral("INTEGER");
    case ColType::R4: return QStringLiteral("REAL");
    case ColType::Cy: return QStringLiteral("CURRENCY");
  }
  return QStringLiteral("TEXT COLLATE RTRIM");
}

QString Schema_IndexName(const QString& table, const QString& index) { return table + "_" + index; }

std::vector<SchemaColumn> Schema_Columns(int16_t tableNo) {
  std::vector<SchemaColumn> out;
  const TableDef* t = Table_Def(tableNo);
  if (!t || !t->layout) return out;
  Add_LayoutColumns(*t->layout, t->part, &out);
  Add_Additions(QString::fromLatin1(t->table), &out);
  return out;
}

bool Schema_CreateTable(Database& db, int16_t tableNo, DbError* err) {
  const TableDef* t = Table_Def(tableNo);
  if (!t || !t->layout) {
    if (err) *err = DbError{1, QStringLiteral("기록 형식이 없는 테이블입니다: %1").arg(tableNo)};
    return false;
  }
  const std::vector<SchemaColumn> cols = Schema_Columns(tableNo);
  std::vector<IndexDef> indexes;
  // The four index slots are filled from the front: the first null ends the list. Only slot 0 can
  // be unique.
  for (int i = 0; i < 4 && t->index[i]; ++i) {
    // the column of an index is the record's column of that name
    const QString name = QString::fromLatin1(t->index[i]);
    // Takes the spelling of the record's column where one matches without regard to case,
    // otherwise the index name itself.
    QString column = name;
    for (const SchemaColumn& c : cols)
      if (c.name.compare(name, Qt::CaseInsensitive) == 0) column = c.name;
    indexes.push_back({name, column, i == 0 && t->uniqueKey});
  }
  return Create(db, QString::fromLatin1(t->table), cols, indexes, err);
}

bool Schema_CreateLayoutTable(Database& db, const QString& table, const RecordLayout& layout,
                              const QStringList& indexes, DbError* err) {
  std::vector<SchemaColumn> cols;
  Add_LayoutColumns(layout, kPartMain, &cols);
  Add_Additions(table, &cols);
  std::vector<IndexDef> idx;
  // Each name serves as both index name and column, and none of these indexes is unique.
  for (const QString& i : indexes) idx.push_back({i, i, false});
  return Create(db, table, cols, idx, err);
}

bool Schema_CreateTableLayout(Database& db, const TableLayout& layout, DbError* err, const QStringList& extra) {
  QStringList defs;
  for (const SchemaColumn& c : layout.columns) {
    QString def = Db_QuoteName(c.name);
    if (!c.type.isEmpty()) def += " " + c.type;
    // Unlike in Create, a key column keeps its default here.
    if (!c.dflt.isEmpty()) def += " DEFAULT " + c.dflt;
    defs << def;
  }
  // The extra declarations are finished SQL, so they are appended unquoted and must not repeat a
  // column of the layout.
  defs << extra;
  QStringList indexSql;
  for (const TableIndex& i : layout.indexes) {
    QStringList cols;
    for (const QString& c : i.columns) cols << Db_QuoteName(c);
    // the stored name as it is: these files never had the table's prefix on their index names
    indexSql << QStringLiteral("CREATE %1INDEX IF NOT EXISTS ").arg(i.unique ? "UNIQUE " : "") + Db_QuoteName(i.name) +
                    " ON " + Db_QuoteName(layout.name) + " (" + cols.join(", ") + ")";
  }
  return Create_Declared(db, layout.name, defs, indexSql, err);
}

}  // namespace qel
