#include "core/demo_clinic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include "core/ini_files.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"

namespace qel {
namespace {

struct Tsv {
  QStringList names;  // column names
  QStringList types;  // "text", "int", "real"
  QList<QStringList> rows;
};

bool Read_Tsv(const QString& path, Tsv* out, QString* err) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *err = QStringLiteral("자료 파일을 열 수 없습니다: ") + path;
    return false;
  }
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  bool header = true;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList cells = line.split('\t');
    if (header) {
      for (const QString& c : cells) {
        const int colon = c.indexOf(':');
        out->names << (colon < 0 ? c : c.left(colon));
        out->types << (colon < 0 ? QStringLiteral("text") : c.mid(colon + 1));
      }
      header = false;
      continue;
    }
    out->rows << cells;
  }
  return true;
}

// The catalogue number of each table the demo data fills.
int16_t Demo_TableNo(const QString& table) {
  static const QHash<QString, int16_t> numbers{
      {QStringLiteral("setup"), 9}, {QStringLiteral("johap"), 11}, {QStringLiteral("dis"), 13},
      {QStringLiteral("medi"), 15}, {QStringLiteral("holiday"), 63}, {QStringLiteral("ipinf"), 61},
      {QStringLiteral("misu"), 21},  {QStringLiteral("schedule"), 65},
      {QStringLiteral("vac_setup"), 71}, {QStringLiteral("vac_list"), 73},
      {QStringLiteral("past"), 7}, {QStringLiteral("history"), 55}};
  return numbers.value(table.toLower(), 0);
}

// Reference lists delivered to the clinic as they stand (the low-dose drug list, the DRG fees).
bool Demo_IsReference(const QString& table) {
  return table.toLower() == QLatin1String("lowdrug") || table.toLower() == QLatin1String("drg");
}

QString Demo_ReferenceSql(const QString& table, const Tsv& tsv) {
  QStringList cols;
  for (int i = 0; i < tsv.names.size(); ++i)
    cols << "\"" + tsv.names[i] + "\" " +
                (tsv.types[i] == QLatin1String("int")    ? QStringLiteral("INTEGER")
                 : tsv.types[i] == QLatin1String("real") ? QStringLiteral("REAL")
                                                         : QStringLiteral("TEXT COLLATE RTRIM"));
  return "CREATE TABLE \"" + table + "\" (" + cols.join(", ") + ")";
}

QVariant Cell(const QString& text, const QString& type) {
  if (type == QLatin1String("int")) return text.toLongLong();
  if (type == QLatin1String("real")) return text.toDouble();
  return text;
}

bool Load_Table(const QString& dbPath, const QString& table, const Tsv& tsv, QString* err) {
  const QString local = Path_Local(dbPath + ".mdb");
  const bool existed = QFileInfo(local).isFile();
  DbError e;
  auto db = Database::Open(dbPath + ".mdb", Database::Create, &e);
  if (!db) {
    *err = dbPath + ": " + e.text;
    return false;
  }
  auto fail = [&](const QString& why) {
    db.reset();
    if (!existed) QFile::remove(local);
    *err = dbPath + " " + table + ": " + why;
    return false;
  };
  if (!db->TableExists(table)) {
    // the code tables are made from their record layouts, like every table of the suite; the
    // reference lists supplied to the clinic (read only by the system) from their columns
    const int16_t no = Demo_TableNo(table);
    if (no == 0 && !Demo_IsReference(table)) return fail(QStringLiteral("기록 형식이 없는 자료입니다."));
    if (no != 0 && !Schema_CreateTable(*db, no, &e)) return fail(e.text);
    if (no == 0 && !db->Exec(Demo_ReferenceSql(table, tsv), {}, &e)) return fail(e.text);
  }
  if (db->Scalar("SELECT count(*) FROM \"" + table + "\"").toInt() > 0) return true;

  QStringList quoted, marks;
  for (const QString& n : tsv.names) {
    quoted << "\"" + n + "\"";
    marks << "?";
  }
  if (!db->Begin(&e)) return fail(e.text);
  Query q(*db, "INSERT INTO \"" + table + "\" (" + quoted.join(", ") + ") VALUES (" + marks.join(", ") + ")");
  if (!q.Ok()) {
    db->Rollback();
    return fail(q.Error().text);
  }
  for (const QStringList& row : tsv.rows) {
    q.Reset();
    for (int i = 0; i < tsv.names.size(); ++i) q.Bind(i + 1, Cell(row.value(i), tsv.types[i]));
    q.Next();
    if (q.Error().Failed()) {
      db->Rollback();
      return fail(q.Error().text);
    }
  }
  if (!db->Commit(&e)) {
    db->Rollback();
    return fail(e.text);
  }
  return true;
}

bool Demo_Schema(const QString& familyName, const QString& path, QString* err) {
  static const QHash<QString, SchemaFamily> families = {
      {"List", SchemaFamily::List},         {"Chart", SchemaFamily::Chart},
      {"ListLog", SchemaFamily::ListLog},   {"ListSub", SchemaFamily::ListSub},
      {"LabEtc", SchemaFamily::LabEtc},     {"PersonSub", SchemaFamily::PersonSub},
      {"M2Result", SchemaFamily::M2Result}, {"M3Approval", SchemaFamily::M3Approval},
      {"Person", SchemaFamily::Person},     {"Receipt", SchemaFamily::Receipt},
      {"Room", SchemaFamily::Room},         {"Empty", SchemaFamily::ListSub},
  };
  if (!families.contains(familyName)) {
    *err = QStringLiteral("알 수 없는 자료 구분입니다: ") + familyName;
    return false;
  }
  if (QFileInfo::exists(Path_Local(path + ".mdb"))) return true;
  if (familyName == QLatin1String("Empty")) {
    // installed by the programs that own it; the file must only be there
    DbError e;
    if (!Database::Open(path + ".mdb", Database::Create, &e)) {
      *err = path + ": " + e.text;
      return false;
    }
    return true;
  }
  DbError e;
  if (!Schema_Create(families.value(familyName), path, &e) ||
      !InsurerResult_Create(families.value(familyName), path, &e)) {
    *err = path + ": " + e.text;
    return false;
  }
  return true;
}

}  // namespace

bool Demo_Create(const QString& folder, QString* err) {
  QString dummy;
  if (!err) err = &dummy;
  Tsv manifest;
  QFile mf(folder + "/tables.tsv");
  if (!mf.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *err = QStringLiteral("자료 목록이 없습니다: ") + folder;
    return false;
  }
  QHash<int, QString> setup;  // setup code -> value, for the paths of the other tables
  QTextStream in(&mf);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList f = line.split('\t');
    if (f.size() < 3) continue;
    if (f[0] == QLatin1String("@pic")) {
      // a picture of the clinic's picture folder (the folder of the setup code): the clinic's file
      const QString target = Path_Local(setup.value(f[2].toInt()) + "\\" + QFileInfo(f[1]).fileName());
      if (QFileInfo::exists(target)) continue;
      QDir().mkpath(QFileInfo(target).absolutePath());
      if (!QFile::copy(folder + "/" + f[1], target)) {
        *err = QStringLiteral("파일을 복사할 수 없습니다: ") + f[1];
        return false;
      }
      QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                        QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
      continue;
    }
    if (f[0] == QLatin1String("@file")) {
      // a workstation file installed as it stands (a program's own settings file)
      const QString target = Path_Local(f[2]);
      if (QFileInfo::exists(target)) continue;
      QDir().mkpath(QFileInfo(target).absolutePath());
      if (!QFile::copy(folder + "/" + f[1], target)) {
        *err = QStringLiteral("파일을 복사할 수 없습니다: ") + f[1];
        return false;
      }
      // the copy keeps the source's mode: no other user of the machine reads the clinic's settings
      QFile::setPermissions(target, QFile::permissions(target) & ~(QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
      continue;
    }
    if (f[0] == QLatin1String("@sql") || f[0] == QLatin1String("@dir")) {
      // a database made by a script of its own (a table no record layout covers), or a folder
      bool isCode = false;
      const int code = f[2].toInt(&isCode);
      const QString path = isCode ? setup.value(code) : f[2];
      if (f[0] == QLatin1String("@dir")) {
        QDir().mkpath(Path_Local(path));
        continue;
      }
      QFile script(folder + "/" + f[1]);
      DbError e;
      auto db = script.open(QIODevice::ReadOnly) ? Database::Open(path + ".mdb", Database::Create, &e) : nullptr;
      if (!db || !db->ExecScript(QString::fromUtf8(script.readAll()), &e)) {
        *err = path + ": " + (e.text.isEmpty() ? f[1] : e.text);
        return false;
      }
      continue;
    }
    if (f[0] == QLatin1String("@schema")) {
      // a database the clinic is installed with, empty, at the current schema
      QString path = f[2];
      const QString base = path.section('+', 0, 0);
      bool isCode = false;
      const int code = base.toInt(&isCode);
      if (isCode) path = setup.value(code) + path.mid(base.size() + (path.contains('+') ? 1 : 0));
      if (!Demo_Schema(f[1], path, err)) return false;
      continue;
    }
    if (f[0] == QLatin1String("@file")) {
      // a file of the installation (a report layout), copied when not there yet
      const QString target = Path_Local(f[2]);
      if (QFileInfo::exists(target)) continue;
      QDir().mkpath(QFileInfo(target).absolutePath());
      if (!QFile::copy(folder + "/" + f[1], target)) {
        *err = QStringLiteral("파일을 설치할 수 없습니다: ") + f[2];
        return false;
      }
      // the copy keeps the source's mode: no other user of the machine reads the clinic's settings
      QFile::setPermissions(target, QFile::permissions(target) & ~(QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
      continue;
    }
    Tsv tsv;
    if (!Read_Tsv(folder + "/" + f[1], &tsv, err)) return false;
    QString db = f[2];
    bool isCode = false;
    const int code = db.toInt(&isCode);
    if (isCode) {
      db = setup.value(code);
      if (db.isEmpty()) {
        *err = QStringLiteral("설정 %1 의 경로가 없습니다.").arg(code);
        return false;
      }
    }
    if (f[0] == QLatin1String("setup"))
      for (const QStringList& r : tsv.rows) setup.insert(r.value(0).toInt(), r.value(1));
    if (!Load_Table(db, f[0], tsv, err)) return false;
  }
  // the insurer's web service: the simulator's address, so that no request of the demo leaves it
  if (ChartIni_Get(QStringLiteral("보험자웹서비스"), QStringLiteral("Endpoint"), QString()).isEmpty())
    ChartIni_Put(QStringLiteral("보험자웹서비스"), QStringLiteral("Endpoint"), QStringLiteral("sim://insurer"));
  return true;
}

}  // namespace qel
