// The database layer: one SQLite file per database of the system, SQL with bound values only.
#pragma once
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace SQLite {
class Database;
}  // namespace SQLite

namespace qel {

class Query;

// How long a step waits for another workstation's lock before it fails with the lock error: one bound
// for every read and write of the suite, set on each connection before its first statement. Only a
// lock held past it reaches the user.
inline int Db_BusyTimeoutMs = 5000;
// The pause before a read repeats a step that met a lock held past that wait (reads repeat as the
// system says; a lock released meanwhile lets the next try through): 50 ms, never longer than the wait.
void Db_LockPause();

// A failed step: SQLite's primary result code and its text. Lock errors are the system's lock error.
struct DbError {
  int code = 0;
  QString text;
  bool Failed() const { return code != 0; }
  bool IsLock() const;  // SQLITE_BUSY or SQLITE_LOCKED: another workstation holds the file
  void Clear() { code = 0; text.clear(); }
};

// A connection and its queries are used by one thread at a time (each thread opens its own).
class Database {
 public:
  enum Mode { ReadOnly, ReadWrite, Create };

  // Opens the file at path (a system path, mapped with Path_Local). Returns nullptr and fills
  // err when the file is missing (ReadOnly/ReadWrite) or cannot be opened. The caller owns it.
  static std::unique_ptr<Database> Open(const QString& path, Mode mode, DbError* err = nullptr);
  ~Database();

  // Runs one statement with bound values. False and err filled on failure.
  bool Exec(const QString& sql, const QVariantList& args = {}, DbError* err = nullptr);
  // Runs several statements without values (schema scripts).
  bool ExecScript(const QString& sql, DbError* err = nullptr);
  // First column of the first row, or a null value (also on failure, with err filled).
  QVariant Scalar(const QString& sql, const QVariantList& args = {}, DbError* err = nullptr);

  // Runs one statement without values through a statement kept prepared on this connection: for
  // the transaction statements a run repeats for every record it writes.
  bool ExecKept(const char* sql, DbError* err = nullptr);
  // A query kept prepared on this connection for a reader that runs the same SQL at every load,
  // reset for new bindings; nullptr when it cannot be prepared (nothing is kept then). The reader
  // steps it to its end or resets it, so that it holds no read lock between loads.
  Query* KeptQuery(const QString& sql);

  bool Begin(DbError* err = nullptr);  // BEGIN IMMEDIATE: a writer takes its lock at once
  bool Commit(DbError* err = nullptr);
  void Rollback();
  bool InTransaction() const;

  bool TableExists(const QString& table);
  QStringList Columns(const QString& table);  // in table order; empty when the table is missing
  bool IndexExists(const QString& index);

  // How long a step of this connection waits for another writer (Db_BusyTimeoutMs when opened).
  void SetBusyTimeout(int ms);
  int Changes() const;
  SQLite::Database& Raw() { return *db_; }

 private:
  Database() = default;
  std::unique_ptr<SQLite::Database> db_;
  QString local_;
  std::vector<std::pair<std::string, sqlite3_stmt*>> kept_;  // of ExecKept, finalized before closing
  std::vector<std::pair<QString, std::unique_ptr<Query>>> keptQueries_;  // destroyed before db_
};

// A prepared statement: bind, step, read. Values are Qt values: integers, reals, texts, bytes, null.
class Query {
 public:
  Query(Database& db, const QString& sql);
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  bool Ok() const { return stmt_ != nullptr; }
  const DbError& Error() const { return err_; }

  void Bind(int index, const QVariant& value);  // 1-based
  void BindAll(const QVariantList& values);
  // Typed binds for inserts of many columns: each stores what Bind gives for the same value as a
  // QVariant (BindInt as qlonglong, BindReal as double, BindText as QString; a text, even an empty
  // or null one, is never NULL).
  // A typed bind of the value the parameter already holds since the last Reset is skipped.
  void BindNull(int index);
  void BindInt(int index, int64_t value);
  void BindReal(int index, double value);
  void BindText(int index, QStringView text);
  // Steps to the next row; false at the end or on failure (Error() tells which).
  bool Next();
  void Reset();  // for a new round of bindings: every parameter back to NULL
  // Back to the first row for another round that binds every parameter again: what is bound
  // stays, so a parameter whose value is unchanged (most of a long insert's) is not bound anew.
  void Rewind();

  int ColumnCount() const;
  QString ColumnName(int i) const;  // 0-based
  int ColumnIndex(const QString& name) const;  // -1 when absent; names compare without regard to case
  QVariant Value(int i) const;
  QVariant Value(const QString& name) const;
  // Typed reads for loops over many rows: the same results as Value(i).toString(), .toDouble(),
  // .toInt() and .isNull(), without a QVariant for the usual stored types.
  QString Text(int i) const;
  double Double(int i) const;
  int Int(int i) const;
  bool IsNull(int i) const;

 private:
  // Text values stay here while bound, so SQLite reads them in place instead of copying each one;
  // one slot per parameter, sized once, so a slot never moves while its value is bound.
  std::vector<std::string> texts_;
  // What each parameter holds from a typed bind (Unknown after any other bind and after Reset).
  enum class Held : uint8_t { Unknown, Int, Real, Text };
  struct HeldValue {
    Held kind = Held::Unknown;
    int64_t bits = 0;  // the integer, or the real's bits
  };
  std::vector<HeldValue> held_;
  std::string scratch_;  // a text being encoded, before it takes its parameter's slot
  bool Holds(int index, Held kind, int64_t bits) const;
  void Hold(int index, Held kind, int64_t bits = 0);
  void Fail(int rc);  // err_ from SQLite's result code and the connection's message
  void Restart();
  bool Readable(int i) const;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  int columns_ = 0;
  bool hasRow_ = false, done_ = false;
  DbError err_;
  // The column names, read once at the first lookup by name: reading by name row after row would
  // otherwise convert every name again for every value.
  mutable QStringList names_;
  mutable bool namesRead_ = false;
};

// Copies a database that may be open elsewhere with SQLite's backup API into dst (replaced). Both
// are system paths. A database already at dst (perhaps open on other workstations) is copied over in
// place under its write lock: a save into it lands whole before the copy or waits and lands after it.
// Otherwise the copy is made in a side file of its own and put in place whole. False and err filled
// on failure (dst's write lock held past Db_BusyTimeoutMs: SQLITE_BUSY and "다른사용자가 사용중입니다.");
// dst is then left as it was.
bool Db_BackupCopy(const QString& src, const QString& dst, DbError* err = nullptr);

// Whether a database file holds passwords or login secrets (the settings files setup*.mdb): its
// connections overwrite what they delete (secure_delete), so no old secret stays in free pages.
bool Db_HoldsSecrets(const QString& localPath);

// A table, column or index name quoted for SQL text ("a""b" for a"b). Names come from the code's own
// catalogue; the quoting keeps a name with a blank or a keyword working.
QString Db_QuoteName(const QString& name);

// Escapes % and _ (and the escape character \) of a value for a LIKE ... ESCAPE '\' pattern.
QString Db_LikeEscape(const QString& value);
// Jet wildcards * and ? into SQL's % and _, the rest escaped.
QString Db_JetPattern(const QString& value);

}  // namespace qel
