/*
 * Stores prescription rows in table krd of a local SQLite file, or refuses with a text when there
 * is no way to reach the named server. Krd_Server picks the implementation by server name unless
 * one was installed. In the simulator, Connect checks the login, makes the table and remembers its
 * path; Write opens that file anew for its row and so needs a successful Connect before it.
 */
#include "platform/outside/krd_server.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/db/database.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// This list sets both the table's columns and the order of names and values in Write, which keeps
// them matched. A name added here does not reach a file that already has the table.
const QStringList kColumns = {"code",     "SongsinHno", "YMD",       "Kwa",       "Seq",        "Pcd",
                              "PNm",      "Pid",        "Data",      "Sw1",       "sw2",        "Sw3",
                              "SongsinDate", "SongsinTime", "Susintime", "SusinHno", "SusinHnm", "SongsinHnm"};

std::unique_ptr<KrdServer>& Server_Slot() {
  static std::unique_ptr<KrdServer> s;
  return s;
}

}  // namespace

QString KrdServerSim::TablePath(const QString& database) {
  return QStringLiteral("c:\\qel\\sim\\krd_") + database + QStringLiteral(".mdb");
}

bool KrdServerSim::Connect(const KrdLogin& login, QString* err) {
  // Cleared first, so that a failed login after an earlier success leaves Write refusing instead
  // of writing to the previous database.
  path_.clear();
  if (login.server.compare(QLatin1String("timeout"), Qt::CaseInsensitive) == 0) {
    if (err) *err = QStringLiteral("서버 응답 시간이 초과되었습니다.");
    return false;
  }
  if (login.server.compare(QLatin1String("refuse"), Qt::CaseInsensitive) == 0 ||
      (!password_.isEmpty() && login.password != password_)) {
    if (err) *err = QStringLiteral("로그인이 거부되었습니다.");
    return false;
  }
  const QString path = TablePath(login.database);
  QDir().mkpath(QFileInfo(Path_Local(path)).absolutePath());
  DbError e;
  auto db = Database::Open(path, Database::Create, &e);
  if (!db) {
    if (err) *err = e.text;
    return false;
  }
  QStringList cols;
  // The primary key on code is what lets INSERT OR REPLACE in Write replace a row; without it a
  // second save would add a duplicate.
  for (const QString& c : kColumns) cols << Db_QuoteName(c) + (c == QLatin1String("code") ? " TEXT PRIMARY KEY" : " TEXT");
  if (!db->Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS krd (") + cols.join(", ") + ")", {}, &e)) {
    if (err) *err = e.text;
    return false;
  }
  path_ = path;
  return true;
}

bool KrdServerSim::Write(const QVariantMap& row, QString* err) {
  if (path_.isEmpty()) {
    if (err) *err = QStringLiteral("연결되어 있지 않습니다.");
    return false;
  }
  DbError e;
  auto db = Database::Open(path_, Database::ReadWrite, &e);
  QStringList names, marks;
  QVariantList values;
  for (const QString& c : kColumns) {
    names << Db_QuoteName(c);
    marks << "?";
    // A column missing from row gets an empty value, and REPLACE swaps the whole row, so its
    // earlier content is not kept.
    values << row.value(c, QString());
  }
  if (!db || !db->Exec(QStringLiteral("INSERT OR REPLACE INTO krd (") + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                       values, &e)) {
    if (err) *err = e.text;
    return false;
  }
  return true;
}

bool KrdServerAbsent::Connect(const KrdLogin& login, QString* err) {
  if (err)
    *err = QStringLiteral("이 프로그램에는 인터넷 처방전달 서버(SQL Server)에 연결하는 기능이 설치되어 있지 않습니다. 서버 : ") +
           login.server;
  return false;
}

bool KrdServerAbsent::Write(const QVariantMap&, QString* err) {
  if (err) *err = QStringLiteral("연결되어 있지 않습니다.");
  return false;
}

bool Krd_IsSimServer(const QString& server) {
  const QString s = server.trimmed();
  // The colon matters: " SIM:demo " is a simulator name, "simple" is not.
  return s.compare(QLatin1String("sim"), Qt::CaseInsensitive) == 0 || s.startsWith(QLatin1String("sim:"), Qt::CaseInsensitive);
}

KrdServer& Krd_Server(const QString& server) {
  static KrdServerSim sim;
  static KrdServerAbsent absent;
  // An installed server wins whatever the name. References to it end when Krd_SetServer replaces
  // it.
  if (Server_Slot()) return *Server_Slot();
  return Krd_IsSimServer(server) ? static_cast<KrdServer&>(sim) : static_cast<KrdServer&>(absent);
}

void Krd_SetServer(std::unique_ptr<KrdServer> server) { Server_Slot() = std::move(server); }

}  // namespace qel
