#include "core/year_templates.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
void Template_Message(const QString& templ) {
  Msg_Box(QStringLiteral("원본 파일(") + templ + QStringLiteral(".mdb)이 없거나 복사할 수 없습니다.") + "\r\n" +
              QStringLiteral("프로그램 구입처로 연락하여 주십시오."),
          vbOKOnly);
}

namespace {

bool Numeric_Type(const QString& decl) {
  static const char* const kinds[] = {"SMALLINT", "INTEGER", "INT", "LONG", "BIGINT", "REAL", "FLOAT", "DOUBLE", "SINGLE"};
  const QString d = decl.trimmed().toUpper();
  for (const char* k : kinds)
    if (d == QLatin1String(k)) return true;
  return false;
}

bool Text_Type(const QString& decl) {
  const QString d = decl.trimmed().toUpper();
  return d.contains("CHAR") || d.contains("TEXT") || d.contains("CLOB") || d.startsWith("MEMO");
}

// A measurement template that held the records before the files went yearly: a year's copy keeps
// only that year's records, so that each is in one year's file (the copy's name ends in its year).
bool LabEtc_KeepYear(SchemaFamily family, const QString& copy, const QString& work) {
  if (family != SchemaFamily::LabEtc) return true;
  const QString year = copy.right(4);
  if (year.size() != 4 || !std::all_of(year.begin(), year.end(), [](QChar c) { return c.isDigit(); })) return true;
  DbError e;
  auto db = Database::Open(work + ".mdb", Database::ReadWrite, &e);
  if (!db) return false;
  if (!db->TableExists(QStringLiteral("labetc"))) return true;
  return db->Exec(QStringLiteral("DELETE FROM labetc WHERE substr(trim(ymd), 1, 4) <> ?"), {year}, &e);
}

}  // namespace

QString LabEtc_YearFile(const QString& prefix, const QString& ymd) {
  const QString file = prefix + ymd.left(4) + QStringLiteral(".mdb");
  if (!QFileInfo::exists(Path_Local(file))) Template_Copy(prefix, prefix + ymd.left(4), SchemaFamily::LabEtc);
  return file;
}

// The copy is made and brought to the schema beside its path, then moved there whole: the path
// never holds a half-made or an old-schema copy.
TemplateCopy Template_Copy(const QString& templ, const QString& copy, SchemaFamily family) {
  const QString local = Path_Local(copy + ".mdb");
  if (QFileInfo::exists(local)) return TemplateCopy::Exists;
  if (!QFileInfo(Path_Local(templ + ".mdb")).isFile()) return TemplateCopy::NoTemplate;
  // the work name keeps the copy's ending, which some steps read (the 2007 visit list)
  const int cut = std::max(copy.lastIndexOf('\\'), copy.lastIndexOf('/'));
  const QString work = copy.left(cut + 1) + QString("~%1_").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')) +
                       copy.mid(cut + 1);
  const QString workLocal = Path_Local(work + ".mdb");
  TemplateCopy result = TemplateCopy::Failed;
  // the year's records are picked once the copy has the current columns (an old template may lack ymd)
  if (Db_BackupCopy(templ + ".mdb", work + ".mdb") && Schema_Apply(family, work) && LabEtc_KeepYear(family, copy, work)) {
    // a copy that another workstation made meanwhile is kept
    result = QFile::rename(workLocal, local) || QFileInfo::exists(local) ? TemplateCopy::Made : TemplateCopy::Failed;
  }
  // the work file and any copy a rebuilding step kept beside it
  for (const QString& f : {work + ".mdb", work + ".mdb-journal", work + "_Old.mdb",
                           work + "_" + Clock_Today().toString("yyyyMMdd") + ".mdb"})
    QFile::remove(Path_Local(f));
  return result;
}

int Year_TemplatesTarget(const QDate& today) {
  return today.toString("MMdd") > QLatin1String("1220") ? today.year() + 1 : today.year();
}

bool Year_Templates() {
  // this year's copies too: a clinic installed after 20 December has no copy made the year before
  const int thisYear = Clock_Today().year(), target = Year_TemplatesTarget(Clock_Today());
  bool retry = true;
  for (int year = thisYear; year <= target; ++year)
    if (!Year_TemplatesFor(year, &retry)) return retry;
  return true;
}

bool Year_TemplatesFor(int year, bool* retry) {
  bool ignored = true;
  if (!retry) retry = &ignored;
  *retry = true;
  const QString yyyy = QString::number(year);
  const QString yy = yyyy.right(2);
  const QString s28 = Setting_WaitingDb(), s30 = Setting_ChartDb(), s38 = Setting_LabEtcDb();

  struct Job {
    QString templ, copy;
    SchemaFamily family;
  };
  std::vector<Job> jobs = {{s28, s28 + yyyy, SchemaFamily::List}};
  for (int m = 1; m <= 12; ++m)
    jobs.push_back({s30, s30 + yy + QString::number(m).rightJustified(2, '0'), SchemaFamily::Chart});
  jobs.push_back({s38, s38 + yyyy, SchemaFamily::LabEtc});
  jobs.push_back({s28 + "SUB", s28 + "SUB" + yyyy, SchemaFamily::ListSub});

  for (size_t i = 0; i < jobs.size(); ++i) {
    const TemplateCopy r = Template_Copy(jobs[i].templ, jobs[i].copy, jobs[i].family);
    if (i == 0 && r != TemplateCopy::Exists) QCoreApplication::processEvents();
    if (r == TemplateCopy::Made || r == TemplateCopy::Exists) continue;
    Template_Message(jobs[i].templ);
    // A missing template is not mended by trying again; a failed copy may be.
    *retry = r == TemplateCopy::NoTemplate;
    return false;
  }
  return true;
}

bool Db_NullToBlank(const QString& path, DbError* errOut) {
  DbError e;
  const auto failed = [&](const DbError& why) {
    if (errOut) *errOut = why;
    return false;
  };
  auto db = Database::Open(path + ".mdb", Database::ReadWrite, &e);
  if (!db) return failed(e);
  QStringList tables;
  {
    Query q(*db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    while (q.Next()) {
      const QString t = q.Value(0).toString();
      if (!t.startsWith("MSys", Qt::CaseInsensitive) && !t.startsWith("sqlite_", Qt::CaseInsensitive)) tables << t;
    }
    if (!q.Ok() || q.Error().Failed()) return failed(q.Error());
  }
  if (!db->Begin(&e)) return failed(e);
  for (const QString& t : tables) {
    Query q(*db, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    q.Bind(1, t);
    std::vector<std::pair<QString, QString>> cols;
    while (q.Next()) cols.emplace_back(q.Value(0).toString(), q.Value(1).toString());
    if (!q.Ok() || q.Error().Failed()) {
      const DbError why = q.Error();
      db->Rollback();
      return failed(why);
    }
    for (const auto& [name, decl] : cols) {
      QString value;
      if (Numeric_Type(decl))
        value = "0";
      else if (Text_Type(decl))
        value = "' '";
      else
        continue;
      const QString c = Db_QuoteName(name);
      if (!db->Exec("UPDATE " + Db_QuoteName(t) + " SET " + c + " = " + value + " WHERE " + c + " IS NULL OR trim(" + c +
                    ") = ''", {}, &e)) {
        db->Rollback();
        return failed(e);
      }
    }
  }
  if (!db->Commit(&e)) {
    db->Rollback();
    return failed(e);
  }
  return true;
}

}  // namespace qel
