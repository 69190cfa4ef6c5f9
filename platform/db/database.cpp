#include "platform/db/database.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

#include "platform/win/path_local.h"

namespace qel {
namespace {

void Fill(DbError* err, const SQLite::Exception& e) {
  if (!err) return;
  err->code = e.getErrorCode();
  err->text = QString::fromUtf8(e.what());
}

void Fill(DbError* err, int code, const QString& text) {
  if (!err) return;
  err->code = code;
  err->text = text;
}

// Binds v as its Qt type gives it; SQLite's result code.
int Bind_Value(sqlite3_stmt* st, int index, const QVariant& v) {
  if (!v.isValid() || v.isNull()) return sqlite3_bind_null(st, index);
  switch (v.typeId()) {
    case QMetaType::Bool:
      return sqlite3_bind_int(st, index, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return sqlite3_bind_int64(st, index, static_cast<sqlite3_int64>(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
      return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::QByteArray: {
      const QByteArray b = v.toByteArray();
      return sqlite3_bind_blob(st, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
    default: {
      const QByteArray u = v.toString().toUtf8();
      return sqlite3_bind_text(st, index, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    }
  }
}

// Whether Bind_Value binds the value as text.
bool Bind_IsText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return false;
  switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QByteArray:
      return false;
    default:
      return true;
  }
}

// s as UTF-8 into t, reusing t's buffer. Plain ASCII, most of the suite's texts, is copied
// straight; anything else goes through the encoder.
void Utf8_Assign(std::string& t, QStringView s) {
  const qsizetype n = s.size();
  t.resize(size_t(n));
  const char16_t* p = s.utf16();
  qsizetype i = 0;
  for (; i < n && p[i] < 0x80; ++i) t[size_t(i)] = char(p[i]);
  if (i == n) return;
  QStringEncoder enc(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
  t.resize(size_t(enc.requiredSpace(n)));
  char* end = enc.appendToBuffer(t.data(), s);
  t.resize(size_t(end - t.data()));
}

// Whether the UTF-8 bytes t are the plain ASCII text s (false for any other text).
bool Same_Ascii(const std::string& t, QStringView s) {
  if (t.size() != size_t(s.size())) return false;
  const char16_t* p = s.utf16();
  for (size_t i = 0; i < t.size(); ++i)
    if (p[i] >= 0x80 || char(p[i]) != t[i]) return false;
  return true;
}

}  // namespace

bool DbError::IsLock() const {
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

std::unique_ptr<Database> Database::Open(const QString& path, Mode mode, DbError* err) {
  const QString local = Path_Local(path);
  if (mode != Create && !QFileInfo(local).isFile()) {
    Fill(err, SQLITE_CANTOPEN, QStringLiteral("파일이 없습니다: ") + path);
    return nullptr;
  }
  int flags = SQLite::OPEN_READONLY;
  if (mode == ReadWrite) flags = SQLite::OPEN_READWRITE;
  if (mode == Create) {
    flags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
    QDir().mkpath(QFileInfo(local).absolutePath());
    // made as every file of the data folder is (read and write for the user's group, as the
    // program's file mode allows); SQLite alone would make it writable by its owner only, and its
    // journals take the file's mode
    if (!QFileInfo::exists(local)) QFile(local).open(QIODevice::WriteOnly | QIODevice::NewOnly);
  }
  // A connection belongs to the thread that opened it (the suite shares none between threads):
  // SQLite then takes no lock of its own around each call, a long load's thousands of reads.
  flags |= SQLITE_OPEN_NOMUTEX;
  const std::string file = local.toUtf8().toStdString();
  for (int attempt = 0;; ++attempt) {
    try {
      std::unique_ptr<Database> d(new Database());
      // The wait is set by the open itself, before any statement: another workstation's write in
      // progress makes the first read wait, not fail.
      d->db_ = std::make_unique<SQLite::Database>(file, flags, Db_BusyTimeoutMs);
      d->local_ = local;
      // A database file of the system is never anything else: fail early on a foreign file.
      d->db_->exec("PRAGMA schema_version");
      if (mode != ReadOnly && Db_HoldsSecrets(local)) d->db_->exec("PRAGMA secure_delete = ON");
      return d;
    } catch (const SQLite::Exception& e) {
      // A workstation that died in a write left its journal: a reader cannot roll it back, so
      // until some writer did, every read of the file would fail. One read-write open does it.
      if (attempt == 0 && mode == ReadOnly && e.getExtendedErrorCode() == SQLITE_READONLY_ROLLBACK) {
        try {
          SQLite::Database rollback(file, SQLite::OPEN_READWRITE, Db_BusyTimeoutMs);
          rollback.exec("PRAGMA schema_version");
          continue;
        } catch (const SQLite::Exception&) {
        }
      }
      Fill(err, e);
      return nullptr;
    }
  }
}

Database::~Database() {
  for (auto& k : kept_) sqlite3_finalize(k.second);
}

bool Database::Exec(const QString& sql, const QVariantList& args, DbError* err) {
  Query q(*this, sql);
  q.BindAll(args);
  while (q.Next()) {
  }
  if (!q.Error().Failed()) return true;
  if (err) *err = q.Error();
  return false;
}

bool Database::ExecScript(const QString& sql, DbError* err) {
  try {
    db_->exec(sql.toUtf8().toStdString());
    return true;
  } catch (const SQLite::Exception& e) {
    Fill(err, e);
    return false;
  }
}

QVariant Database::Scalar(const QString& sql, const QVariantList& args, DbError* err) {
  Query q(*this, sql);
  if (!q.Ok()) {
    if (err) *err = q.Error();
    return {};
  }
  q.BindAll(args);
  if (q.Next()) return q.Value(0);
  if (err && q.Error().Failed()) *err = q.Error();
  return {};
}

bool Database::ExecKept(const char* sql, DbError* err) {
  sqlite3* h = db_->getHandle();
  sqlite3_stmt* st = nullptr;
  for (const auto& k : kept_)
    if (k.first == sql) st = k.second;
  if (!st) {
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) {
      Fill(err, sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
      sqlite3_finalize(st);
      return false;
    }
    kept_.emplace_back(sql, st);
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) Fill(err, rc, QString::fromUtf8(sqlite3_errmsg(h)));
  sqlite3_reset(st);
  return rc == SQLITE_DONE;
}

Query* Database::KeptQuery(const QString& sql) {
  for (auto& k : keptQueries_)
    if (k.first == sql) {
      k.second->Reset();
      return k.second.get();
    }
  auto q = std::make_unique<Query>(*this, sql);
  if (!q->Ok()) return nullptr;
  keptQueries_.emplace_back(sql, std::move(q));
  return keptQueries_.back().second.get();
}

bool Database::Begin(DbError* err) { return ExecKept("BEGIN IMMEDIATE", err); }
bool Database::Commit(DbError* err) { return ExecKept("COMMIT", err); }
void Database::Rollback() {
  if (InTransaction()) Exec("ROLLBACK");
}
bool Database::InTransaction() const { return sqlite3_get_autocommit(db_->getHandle()) == 0; }

bool Database::TableExists(const QString& table) {
  return Scalar("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {table}).toInt() > 0;
}

bool Database::IndexExists(const QString& index) {
  return Scalar("SELECT count(*) FROM sqlite_master WHERE type='index' AND name=? COLLATE NOCASE", {index}).toInt() > 0;
}

QStringList Database::Columns(const QString& table) {
  QStringList out;
  Query q(*this, "SELECT name FROM pragma_table_info(?)");
  if (!q.Ok()) return out;
  q.Bind(1, table);
  while (q.Next()) out << q.Value(0).toString();
  return out;
}

void Database::SetBusyTimeout(int ms) { db_->setBusyTimeout(ms); }
int Database::Changes() const { return sqlite3_changes(db_->getHandle()); }

Query::Query(Database& db, const QString& sql) : db_(db.Raw().getHandle()) {
  const QByteArray text = sql.toUtf8();
  const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK || !stmt_) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    if (rc != SQLITE_OK) Fail(rc);
    else Fill(&err_, SQLITE_MISUSE, QStringLiteral("not an SQL statement"));
    return;
  }
  columns_ = sqlite3_column_count(stmt_);
  texts_.resize(size_t(std::max(0, sqlite3_bind_parameter_count(stmt_))));
  held_.resize(texts_.size());
}

Query::~Query() { sqlite3_finalize(stmt_); }

void Query::Fail(int rc) { Fill(&err_, rc, QString::fromUtf8(sqlite3_errmsg(db_))); }

void Query::Bind(int index, const QVariant& value) {
  if (!stmt_) return;
  if (Bind_IsText(value) && index >= 1 && size_t(index) <= texts_.size()) {
    if (value.typeId() == QMetaType::QString)
      BindText(index, *static_cast<const QString*>(value.constData()));
    else
      BindText(index, value.toString());
    return;
  }
  Hold(index, Held::Unknown);
  const int rc = Bind_Value(stmt_, index, value);
  if (rc != SQLITE_OK) Fail(rc);
}

inline bool Query::Holds(int index, Held kind, int64_t bits) const {
  if (index < 1 || size_t(index) > held_.size()) return false;
  const HeldValue& h = held_[size_t(index - 1)];
  return h.kind == kind && h.bits == bits;
}

inline void Query::Hold(int index, Held kind, int64_t bits) {
  if (index < 1 || size_t(index) > held_.size()) return;
  held_[size_t(index - 1)] = {kind, bits};
}

void Query::BindNull(int index) {
  if (!stmt_) return;
  Hold(index, Held::Unknown);
  const int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) Fail(rc);
}

void Query::BindInt(int index, int64_t value) {
  if (!stmt_ || Holds(index, Held::Int, value)) return;
  Hold(index, Held::Unknown);
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) return Fail(rc);
  Hold(index, Held::Int, value);
}

void Query::BindReal(int index, double value) {
  int64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  if (!stmt_ || Holds(index, Held::Real, bits)) return;
  Hold(index, Held::Unknown);
  const int rc = sqlite3_bind_double(stmt_, index, value);
  if (rc != SQLITE_OK) return Fail(rc);
  Hold(index, Held::Real, bits);
}

void Query::BindText(int index, QStringView text) {
  if (!stmt_) return;
  if (index >= 1 && size_t(index) <= texts_.size()) {
    std::string& slot = texts_[size_t(index - 1)];
    HeldValue& held = held_[size_t(index - 1)];
    if (held.kind == Held::Text && Same_Ascii(slot, text)) return;
    Utf8_Assign(scratch_, text);
    if (held.kind == Held::Text && scratch_ == slot) return;
    held = HeldValue();
    // the slot's c_str() is never a null pointer, so an empty text stays a text; the old slot
    // becomes the scratch only once SQLite no longer reads it
    slot.swap(scratch_);
    const int rc = sqlite3_bind_text(stmt_, index, slot.c_str(), int(slot.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) return Fail(rc);
    Hold(index, Held::Text);
    return;
  }
  const QByteArray u = text.toUtf8();
  const int rc = sqlite3_bind_text(stmt_, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) Fail(rc);
}

void Query::BindAll(const QVariantList& values) {
  for (int i = 0; i < values.size(); ++i) Bind(i + 1, values[i]);
}

bool Query::Next() {
  if (!stmt_ || err_.Failed()) return false;
  // Past the end the statement stays ended until it is reset: stepping it again would run it anew.
  if (done_) {
    Fill(&err_, SQLITE_MISUSE, QStringLiteral("Statement needs to be reseted"));
    return false;
  }
  const int rc = sqlite3_step(stmt_);
  hasRow_ = rc == SQLITE_ROW;
  if (hasRow_) return true;
  done_ = rc == SQLITE_DONE;
  if (!done_) Fail(rc);
  return false;
}

// SQLite's reset repeats the failure of the last step, which that step reported already: a new
// round after a lock starts clean.
void Query::Restart() {
  hasRow_ = done_ = false;
  sqlite3_reset(stmt_);
}

void Query::Reset() {
  if (!stmt_) return;
  err_.Clear();
  std::fill(held_.begin(), held_.end(), HeldValue());
  Restart();
  sqlite3_clear_bindings(stmt_);
}

void Query::Rewind() {
  if (!stmt_) return;
  err_.Clear();
  Restart();
}

int Query::ColumnCount() const { return columns_; }
QString Query::ColumnName(int i) const {
  if (!stmt_ || i < 0 || i >= columns_) return QString();
  return QString::fromUtf8(sqlite3_column_name(stmt_, i));
}
int Query::ColumnIndex(const QString& name) const {
  if (!namesRead_) {
    for (int i = 0; i < ColumnCount(); ++i) names_ << ColumnName(i);
    namesRead_ = true;
  }
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Whether column i of the current row can be read (a null value otherwise).
inline bool Query::Readable(int i) const { return hasRow_ && i >= 0 && i < columns_; }

QVariant Query::Value(int i) const {
  if (!Readable(i)) return {};
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT: {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
      return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(stmt_, i)));
    }
    case SQLITE_BLOB: {
      const char* b = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
      return QVariant(QByteArray(b, sqlite3_column_bytes(stmt_, i)));
    }
    default: return QVariant();
  }
}
QVariant Query::Value(const QString& name) const { return Value(ColumnIndex(name)); }

// The typed reads take SQLite's own value where its storage type converts exactly as QVariant
// would, and go through Value() for every other case.
QString Query::Text(int i) const {
  if (!Readable(i)) return QString();
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_TEXT: {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
      return QString::fromUtf8(t, sqlite3_column_bytes(stmt_, i));
    }
    case SQLITE_NULL: return QString();
    default: return Value(i).toString();
  }
}

double Query::Double(int i) const {
  if (!Readable(i)) return 0;
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return double(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, i);
    case SQLITE_NULL: return 0;
    default: return Value(i).toDouble();
  }
}

int Query::Int(int i) const {
  if (!Readable(i)) return 0;
  if (sqlite3_column_type(stmt_, i) == SQLITE_INTEGER) {
    const int64_t v = sqlite3_column_int64(stmt_, i);
    if (v >= INT_MIN && v <= INT_MAX) return int(v);
  }
  return Value(i).toInt();
}

bool Query::IsNull(int i) const { return !Readable(i) || sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

namespace {

// Copies every page of from into to in one step: the step holds to's write lock from its first page
// to its last, so a writer of to either finished before it or waits and writes after it. A lock held
// past the wait gives SQLITE_BUSY.
int Backup_Pages(SQLite::Database& to, SQLite::Database& from) {
  SQLite::Backup b(to, from);
  return b.executeStep(-1);
}

// A side file of this copy alone beside d, made empty (never one another copy uses at the same time,
// also from another workstation on the same folder). Empty when it cannot be made.
QString Backup_SideFile(const QString& d) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const QString name = QStringLiteral("%1.%2-%3.part")
                             .arg(d)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    QFile f(name);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return name;
  }
  return QString();
}

// Gives the whole copy at from the name to, only while nothing holds that name (never replacing a
// file another copy put there meanwhile): a hard link, or where the folder has none a rename that
// refuses to replace. from is gone afterwards unless the name was taken. 0 when placed, EEXIST when
// the name is taken, another errno when neither could be done.
int Backup_PutNew(const QByteArray& from, const QByteArray& to) {
  if (::link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return 0;
  }
  int e = errno;
  if (e == EEXIST) return e;
#ifdef __linux__
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
  e = errno;
  if (e == EEXIST) return e;
#endif
  // Neither: the name is taken by an empty file made only while free (an empty file is an empty
  // database), and the caller's next round copies over it in place under its write lock.
  const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return errno;
  ::close(fd);
  return EEXIST;
}

}  // namespace

bool Db_BackupCopy(const QString& src, const QString& dst, DbError* err) {
  const QString s = Path_Local(src);
  const QString d = Path_Local(dst);
  if (!QFileInfo(s).isFile()) {
    Fill(err, SQLITE_CANTOPEN, QStringLiteral("파일이 없습니다: ") + src);
    return false;
  }
  const std::string dFile = d.toUtf8().toStdString();
  auto busy = [&](int rc) {
    Fill(err, rc, QStringLiteral("다른사용자가 사용중입니다."));
    return false;
  };
  try {
    SQLite::Database from(s.toUtf8().toStdString(), SQLite::OPEN_READONLY, Db_BusyTimeoutMs);
    // A database in place may be open on other workstations: it is copied over in place under its
    // write lock, never replaced by another file that their open connections would not see.
    ino_t notDb = 0;  // the file found at d that is no database
    // Each round looks at d afresh: another copy may be swapping the file there at the same moment.
    for (int round = 0; round < 8; ++round) {
      if (QFileInfo(d).isFile()) {
        bool isDb = true;
        struct stat before {};
        if (::stat(dFile.c_str(), &before) != 0) continue;  // gone meanwhile: made new next round
        std::unique_ptr<SQLite::Database> to;
        try {
          to = std::make_unique<SQLite::Database>(dFile, SQLite::OPEN_READWRITE, Db_BusyTimeoutMs);
          to->exec("PRAGMA schema_version");
        } catch (const SQLite::Exception& e) {
          if (e.getErrorCode() == SQLITE_BUSY || e.getErrorCode() == SQLITE_LOCKED) return busy(e.getErrorCode());
          // the name went away between the look and the open (another copy moving it): look again
          if (e.getErrorCode() == SQLITE_CANTOPEN && !QFileInfo(d).exists()) continue;
          if (e.getErrorCode() != SQLITE_NOTADB) throw;
          isDb = false;  // no database: nobody can be writing it, it is replaced below
          notDb = before.st_ino;
        }
        if (isDb) {
          const int rc = Backup_Pages(*to, from);
          if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return busy(rc);
          if (rc != SQLITE_DONE) throw SQLite::Exception(sqlite3_errstr(rc), rc);
          return true;
        }
      }
      // No database there yet: the copy is made whole in a side file of its own first, then put in
      // place, so that dst is never half-written.
      QDir().mkpath(QFileInfo(d).absolutePath());
      const QString tmp = Backup_SideFile(d);
      if (tmp.isEmpty()) {
        Fill(err, SQLITE_CANTOPEN, QStringLiteral("파일을 만들 수 없습니다: ") + dst);
        return false;
      }
      try {
        SQLite::Database to(tmp.toUtf8().toStdString(), SQLite::OPEN_READWRITE, Db_BusyTimeoutMs);
        const int rc = Backup_Pages(to, from);
        if (rc != SQLITE_DONE) throw SQLite::Exception(sqlite3_errstr(rc), rc);
      } catch (const SQLite::Exception&) {
        QFile::remove(tmp);
        throw;
      }
      const QByteArray t = QFile::encodeName(tmp), target = QFile::encodeName(d);
      if (notDb != 0) {
        // The file judged no database is replaced by the copy, and only that file: every copy that
        // replaces it holds its lock while it checks that the name still holds it and renames over
        // it, so a database another copy put there meanwhile is never replaced (the next round
        // copies over that one in place). The name never goes missing.
        const ino_t junk = notDb;
        notDb = 0;
        bool put = false;
        const int fd = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
          struct stat held {}, named {};
          if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 && held.st_ino == junk &&
              ::stat(target.constData(), &named) == 0 && named.st_ino == junk)
            put = std::rename(t.constData(), target.constData()) == 0;
          ::close(fd);
        }
        if (put) return true;
        QFile::remove(tmp);
        continue;
      }
      // put in place only while there is still nothing there; a copy that came first meanwhile
      // is copied over in place like any database (the next round)
      const int put = Backup_PutNew(t, target);
      if (put == 0) return true;
      QFile::remove(tmp);
      if (put != EEXIST) {
        Fill(err, SQLITE_IOERR, QStringLiteral("파일을 바꿀 수 없습니다: ") + dst);
        return false;
      }
    }
    return busy(SQLITE_BUSY);
  } catch (const SQLite::Exception& e) {
    Fill(err, e);
    return false;
  }
}

void Db_LockPause() { QThread::msleep(static_cast<unsigned long>(std::clamp(Db_BusyTimeoutMs, 0, 50))); }

bool Db_HoldsSecrets(const QString& localPath) {
  const QString name = QFileInfo(localPath).fileName();
  return name.startsWith(QLatin1String("setup"), Qt::CaseInsensitive) &&
         name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
}

QString Db_QuoteName(const QString& name) {
  QString q = name;
  q.replace('"', QLatin1String("\"\""));
  return '"' + q + '"';
}

QString Db_LikeEscape(const QString& value) {
  QString out;
  for (QChar c : value) {
    if (c == '%' || c == '_' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

QString Db_JetPattern(const QString& value) {
  QString out;
  for (QChar c : value) {
    if (c == '*')
      out += '%';
    else if (c == '?')
      out += '_';
    else if (c == '%' || c == '_' || c == '\\')
      out += QString("\\") + c;
    else
      out += c;
  }
  return out;
}

}  // namespace qel
