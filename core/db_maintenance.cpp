#include "core/db_maintenance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "core/josa.h"
#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

struct Family {
  int code;
  const char* text;
};

// The families of the repair tab after the three general items, in list order.
constexpr Family kFamilies[] = {
    {20, "우편번호"},   {21, "조합기호"},     {22, "병명자료"},  {23, "수가자료"},     {24, "공휴일자료"},
    {25, "모음자료"},   {26, "환자신상"},     {27, "예약환자"},  {28, "대기자"},       {29, "입원정보"},
    {30, "챠트"},       {31, "과거력"},       {32, "그라프챠트"}, {33, "청구"},        {34, "약속처방"},
    {35, "재고관리"},   {36, "심사ERR"},      {37, "검사"},      {38, "기타검사"},     {39, "진단보고서"},
    {44, "백신"},       {45, "화상"},         {46, "미수금"},    {50, "종합검진"},     {73, "Xray"},
    {74, "물리치료"},   {75, "Cast"},         {240, "성인병검진"}, {249, "영수증"},    {271, "산부인과"},
    {272, "항목별금액"}, {309, "이비인후과검사"}, {350, "처방전"},
};

QString Family_Item(int code, const char* text) {
  return QString::number(code).rightJustified(2, '0') + "." + QString::fromUtf8(text);
}

// The files of a folder (system path, no trailing backslash) whose name begins with prefix and ends
// in ".mdb", letters compared without regard to case as the workstation's file system does.
QStringList Files_Matching(const QString& folder, const QString& prefix) {
  QStringList out;
  const QString local = Path_Local(folder);
  if (local.isEmpty()) return out;
  const QDir dir(local);
  if (!dir.exists()) return out;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    if (!name.startsWith(prefix, Qt::CaseInsensitive) || !name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
      continue;
    out << folder + "\\" + name;
  }
  return out;
}

// The files of one family's setting value.
QStringList Family_Files(int code, const QString& value) {
  if (value.isEmpty() || !value.contains('\\')) return {};
  const QString folder = Path_Folder(value);
  if (Maint_FamilyDated(code)) return Files_Matching(folder, Path_FileName(value));
  const QFileInfo fi(Path_Local(value + ".mdb"));
  if (!fi.isFile()) return {};
  return {folder + "\\" + fi.fileName()};
}

DbError Error_Of(int code, const QString& text) {
  DbError e;
  e.code = code;
  e.text = text;
  return e;
}

void Fill(DbError* err, const DbError& e) {
  if (err) *err = e;
}

// Tables of a database with their row counts, in name order.
bool Table_Counts(Database& db, QList<QPair<QString, qint64>>* out, DbError* err) {
  QStringList tables;
  {
    Query q(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                               "ESCAPE '\\' ORDER BY name"));
    while (q.Next()) tables << q.Value(0).toString();
    if (q.Error().Failed()) {
      Fill(err, q.Error());
      return false;
    }
  }
  for (const QString& t : tables) {
    DbError e;
    const QVariant n = db.Scalar("SELECT count(*) FROM " + Db_QuoteName(t), {}, &e);
    if (e.Failed()) {
      Fill(err, e);
      return false;
    }
    out->append({t, n.toLongLong()});
  }
  return true;
}

// The engine's integrity check of an open database: "" when sound, else its first report.
QString Integrity_Problem(Database& db) {
  Query q(db, QStringLiteral("PRAGMA integrity_check(1)"));
  if (!q.Next()) return q.Error().Failed() ? q.Error().text : QStringLiteral("integrity_check");
  const QString line = q.Value(0).toString();
  return line == QLatin1String("ok") ? QString() : line;
}

}  // namespace

QStringList Maint_SetupItems() {
  QStringList out{QStringLiteral("00.Setup")};
  for (int i = 2; i <= 10; ++i)
    if (File_Exists(QStringLiteral("c:\\qel\\setup%1.mdb").arg(i)))
      out << QString::number(i - 1).rightJustified(2, '0') + QStringLiteral(".Setup") + QString::number(i);
  return out;
}

QStringList Maint_FamilyItems() {
  QStringList out{QStringLiteral("00.All"), QStringLiteral("01.All(*.mdb)"), QStringLiteral("02.SETUP")};
  for (const Family& f : kFamilies) out << Family_Item(f.code, f.text);
  return out;
}

QStringList Maint_YearKindItems() {
  return {QStringLiteral("00.All"), QStringLiteral("28.대기자"), QStringLiteral("30.챠트"), QStringLiteral("38.기타검사")};
}

QStringList Maint_YearItems(int currentYear) {
  QStringList out;
  for (int y = currentYear - 10; y <= currentYear + 5; ++y) out << QString::number(y) + QStringLiteral(" 년");
  return out;
}

bool Maint_FamilyDated(int code) {
  switch (code) {
    case 2: case 26: case 28: case 30: case 33: case 36: case 38: case 272: case 350: return true;
    default: return false;
  }
}

QStringList Maint_FoundFiles(const QString& familyItem, const std::function<QString(int)>& valueOf) {
  const int code = static_cast<int>(Val(familyItem.section('.', 0, 0)));
  QStringList files;
  if (familyItem.startsWith(QLatin1String("00."))) {
    for (const Family& f : kFamilies) files << Family_Files(f.code, Trim(valueOf(f.code)));
  } else if (familyItem.startsWith(QLatin1String("01."))) {
    files << Files_Matching(QStringLiteral("c:\\qel"), QString()) << Files_Matching(QStringLiteral("c:\\qel\\db"), QString());
  } else if (familyItem.startsWith(QLatin1String("02."))) {
    files << Files_Matching(QStringLiteral("c:\\qel"), QStringLiteral("Setup"));
  } else if (code > 0) {
    files << Family_Files(code, Trim(valueOf(code)));
  }
  std::sort(files.begin(), files.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  // two settings naming one file list it once, so that a tool never works on it twice
  files.erase(std::unique(files.begin(), files.end(),
                          [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }),
              files.end());
  return files;
}

namespace {

// The problems of a file: the integrity check's lines (an error when it cannot run) and the tables
// that do not read through to their last row, every value touched, with the rows each gave.
struct FileState {
  std::vector<DbError> errors;
  QStringList unread;
  QList<QPair<QString, qint64>> rows;
  bool listed = true;  // the table list itself could be read
};

FileState File_State(Database& db) {
  FileState st;
  {
    Query q(db, QStringLiteral("PRAGMA integrity_check(20)"));
    while (q.Next()) {
      const QString line = q.Value(0).toString();
      if (line != QLatin1String("ok")) st.errors.push_back(Error_Of(SQLITE_CORRUPT, line));
    }
    if (q.Error().Failed()) st.errors.push_back(q.Error());
  }
  QStringList tables;
  {
    Query t(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                               "ESCAPE '\\' ORDER BY name"));
    while (t.Next()) tables << t.Value(0).toString();
    if (!t.Ok() || t.Error().Failed()) {
      st.listed = false;
      st.errors.push_back(Error_Of(t.Error().code ? t.Error().code : SQLITE_CORRUPT,
                                   QStringLiteral("테이블 목록을 읽을 수 없습니다: ") + t.Error().text));
    }
  }
  for (const QString& table : tables) {
    Query r(db, QStringLiteral("SELECT * FROM ") + Db_QuoteName(table));
    qint64 n = 0;
    while (r.Next()) {
      ++n;
      for (int i = 0; i < r.ColumnCount(); ++i) (void)r.Value(i);
    }
    const DbError& re = r.Error();
    if (!r.Ok() || re.Failed()) {
      st.unread << table;
      st.errors.push_back(Error_Of(re.code ? re.code : SQLITE_CORRUPT,
                                   QStringLiteral("테이블 ") + Josa(table, QStringLiteral("을/를")) + QStringLiteral(" 끝까지 읽을 수 없습니다: ") + re.text));
    } else {
      st.rows.append({table, n});
    }
  }
  return st;
}

// A file whose every table reads whole but whose other parts (an index the engine cannot rebuild in
// place) are damaged: made again from its rows in a work file beside it (tables, rows, then indexes,
// views and triggers from their stored statements), checked whole with the same row counts, and put
// back through the backup API. False and err when any step fails: the file is as it was.
bool Rebuild_FromRows(const QString& path, const QList<QPair<QString, qint64>>& rows, DbError* err) {
  const QString work = path + QStringLiteral(".rebuild");
  const QString workLocal = Path_Local(work);
  auto clean = [&] {
    QFile::remove(workLocal);
    QFile::remove(workLocal + "-journal");
  };
  clean();
  DbError e;
  auto fail = [&](const DbError& why) {
    clean();
    Fill(err, why);
    return false;
  };
  QStringList tableSql, laterSql;
  {
    auto src = Database::Open(path, Database::ReadOnly, &e);
    if (!src) return fail(e);
    Query q(*src, QStringLiteral("SELECT type, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE "
                                 "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (q.Next()) (q.Value(0).toString() == QLatin1String("table") ? tableSql : laterSql) << q.Value(1).toString();
    if (!q.Ok() || q.Error().Failed()) return fail(q.Error());
  }
  {
    auto dst = Database::Open(work, Database::Create, &e);
    if (!dst) return fail(e);
    for (const QString& sql : tableSql)
      if (!dst->Exec(sql, {}, &e)) return fail(e);
    if (!dst->Exec(QStringLiteral("ATTACH DATABASE ? AS damaged"), {Path_Local(path)}, &e)) return fail(e);
    if (!dst->Begin(&e)) return fail(e);
    for (const auto& [table, n] : rows) {
      const QString t = Db_QuoteName(table);
      if (!dst->Exec("INSERT INTO main." + t + " SELECT * FROM damaged." + t, {}, &e)) {
        dst->Rollback();
        return fail(e);
      }
    }
    if (!dst->Commit(&e)) return fail(e);
    if (!dst->Exec(QStringLiteral("DETACH DATABASE damaged"), {}, &e)) return fail(e);
    for (const QString& sql : laterSql)
      if (!dst->Exec(sql, {}, &e)) return fail(e);
    const FileState st = File_State(*dst);
    if (!st.errors.empty()) return fail(st.errors.front());
    if (st.rows != rows)
      return fail(Error_Of(SQLITE_MISMATCH, QStringLiteral("다시 만든 파일의 자료 건수가 원본과 다릅니다: ") + path));
  }
  if (!Db_BackupCopy(work, path, &e)) return fail(e);
  clean();
  return true;
}

}  // namespace

std::vector<DbError> Db_Repair(const QString& path, QStringList* unreadTables) {
  std::vector<DbError> errors;
  DbError e;
  FileState st;
  {
    auto db = Database::Open(path, Database::ReadWrite, &e);
    if (!db) {
      errors.push_back(e);
      return errors;
    }
    db->SetBusyTimeout(Maint_BusyMs);
    // An index that disagrees with its table is the damage the engine can mend: rebuild them all.
    if (!db->Exec(QStringLiteral("REINDEX"), {}, &e)) errors.push_back(e);
    // The file is whole only when its check is clean and every table reads through to its last row.
    st = File_State(*db);
  }
  if (st.errors.empty()) return {};
  // Every row readable: the damage lies elsewhere (an index the rebuild could not free), and the file
  // is made again from its rows. Otherwise nothing is rewritten: no row is given up by a repair.
  if (st.unread.isEmpty() && st.listed) {
    DbError re;
    if (Rebuild_FromRows(path, st.rows, &re)) return {};
    errors.insert(errors.end(), st.errors.begin(), st.errors.end());
    errors.push_back(Error_Of(re.code ? re.code : SQLITE_CORRUPT, QStringLiteral("다시 만들지 못했습니다: ") + re.text));
    return errors;
  }
  if (unreadTables) *unreadTables = st.unread;
  errors.insert(errors.end(), st.errors.begin(), st.errors.end());
  return errors;
}

CompactResult Db_CompactBackup(const QString& path, const QString& name, const QString& backupFolder, DbError* err) {
  const QString folder = Path_NoSlash(Trim(backupFolder));
  if (folder.isEmpty()) return CompactResult::Skipped;
  const QString backup = folder + "\\" + name;
  const QString work = folder + "\\~" + name + ".new";
  Create_Folders(folder);
  // a backup folder that is the database's own folder would put the copy in the database's place
  const QString dbCanon = QFileInfo(Path_Local(path)).canonicalFilePath();
  if (!dbCanon.isEmpty() && QFileInfo(Path_Local(backup)).canonicalFilePath() == dbCanon) {
    Fill(err, Error_Of(SQLITE_MISUSE, QStringLiteral("백업 디렉토리가 자료 폴더와 같습니다: ") + folder));
    return CompactResult::Failed;
  }
  const QString workLocal = Path_Local(work);
  QFile::remove(workLocal);
  QFile::remove(workLocal + "-journal");

  auto fail = [&](const DbError& e) {
    QFile::remove(workLocal);
    QFile::remove(workLocal + "-journal");
    Fill(err, e);
    return CompactResult::Failed;
  };

  // 1. Compact into a new file; the database is only read.
  QList<QPair<QString, qint64>> before;
  {
    DbError e;
    auto src = Database::Open(path, Database::ReadOnly, &e);
    if (!src) return fail(e);
    src->SetBusyTimeout(Maint_BusyMs);
    if (!src->Exec(QStringLiteral("VACUUM INTO ?"), {workLocal}, &e)) return fail(e);
    if (!Table_Counts(*src, &before, &e)) return fail(e);
  }
  // 2. Check the new file before it replaces anything.
  {
    DbError e;
    auto chk = Database::Open(work, Database::ReadOnly, &e);
    if (!chk) return fail(e);
    const QString problem = Integrity_Problem(*chk);
    if (!problem.isEmpty()) return fail(Error_Of(SQLITE_CORRUPT, problem));
    QList<QPair<QString, qint64>> after;
    if (!Table_Counts(*chk, &after, &e)) return fail(e);
    if (after != before)
      return fail(Error_Of(SQLITE_MISMATCH, QStringLiteral("압축한 파일의 자료 건수가 원본과 다릅니다: ") + path));
  }
  // 3. The checked copy becomes the backup copy in one step (an older one is replaced).
  if (std::rename(QFile::encodeName(workLocal).constData(), QFile::encodeName(Path_Local(backup)).constData()) != 0)
    return fail(Error_Of(SQLITE_IOERR, QStringLiteral("백업 파일을 바꿀 수 없습니다: ") + backup));
  // 4. The database takes the compacted content through the backup API: one write transaction on
  // the file itself, so a failure leaves it as it was and open connections elsewhere stay valid.
  try {
    DbError e;
    auto from = Database::Open(backup, Database::ReadOnly, &e);
    if (!from) {
      Fill(err, e);
      return CompactResult::Failed;
    }
    auto to = Database::Open(path, Database::ReadWrite, &e);
    if (!to) {
      Fill(err, e);
      return CompactResult::Failed;
    }
    to->SetBusyTimeout(Maint_BusyMs);
    SQLite::Backup b(to->Raw(), from->Raw());
    const int rc = b.executeStep(-1);
    if (rc != SQLITE_DONE) {
      Fill(err, Error_Of(rc, QString::fromUtf8(sqlite3_errstr(rc))));
      return CompactResult::Failed;
    }
  } catch (const SQLite::Exception& ex) {
    Fill(err, Error_Of(ex.getErrorCode(), QString::fromUtf8(ex.what())));
    return CompactResult::Failed;
  }
  return CompactResult::Done;
}

bool Year_Create(YearKind kind, int year, const QString& s28, const QString& s30, const QString& s38) {
  const QString yyyy = QString::number(year);
  const QString yy = yyyy.right(2);
  struct Job {
    QString templ, copy;
    SchemaFamily family;
    QString shownName;  // the template the message names
  };
  std::vector<Job> jobs;
  if (kind == YearKind::All || kind == YearKind::List) jobs.push_back({s28, s28 + yyyy, SchemaFamily::List, s28});
  if (kind == YearKind::All)
    jobs.push_back({s28 + "Log", s28 + "Log" + yyyy, SchemaFamily::ListLog, QStringLiteral("ListLog")});
  if (kind == YearKind::All || kind == YearKind::Chart)
    for (int m = 1; m <= 12; ++m)
      jobs.push_back({s30, s30 + yy + QString::number(m).rightJustified(2, '0'), SchemaFamily::Chart, s30});
  if (kind == YearKind::All || kind == YearKind::LabEtc) jobs.push_back({s38, s38 + yyyy, SchemaFamily::LabEtc, s38});
  if (kind == YearKind::All || kind == YearKind::List)
    jobs.push_back({s28 + "SUB", s28 + "SUB" + yyyy, SchemaFamily::ListSub, s28 + "SUB"});

  for (const Job& j : jobs) {
    const TemplateCopy r = Template_Copy(j.templ, j.copy, j.family);
    QCoreApplication::processEvents();
    if (r == TemplateCopy::Made || r == TemplateCopy::Exists) continue;
    Template_Message(j.shownName);
    return false;
  }
  Msg_Box(QStringLiteral("자료 생성 완료"));
  return true;
}

}  // namespace qel
