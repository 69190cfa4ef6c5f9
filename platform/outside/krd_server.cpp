#include "platform/outside/krd_server.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/db/database.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const QStringList kColumns = {"code",     "SongsinHno", "YMD",       "Kwa",       "Seq",        "Pcd",
                              "PNm",      "Pid",        "Data",      "Sw1",       "sw2",        "Sw3",
                              "SongsinDate", "SongsinTime", "Susintime", "SusinHno", "SusinHnm", "SongsinHnm"};

std::unique_ptr<KrdServer>& Server_Slot() {
  static std::unique_ptr<KrdServer> s = std::make_unique<KrdServerSim>();
  return s;
}

}  // namespace

QString KrdServerSim::TablePath(const QString& database) {
  return QStringLiteral("c:\\qel\\sim\\krd_") + database + QStringLiteral(".mdb");
}

bool KrdServerSim::Connect(const KrdLogin& login, QString* err) {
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
    values << row.value(c, QString());
  }
  if (!db || !db->Exec(QStringLiteral("INSERT OR REPLACE INTO krd (") + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                       values, &e)) {
    if (err) *err = e.text;
    return false;
  }
  return true;
}

KrdServer& Krd_Server() { return *Server_Slot(); }
void Krd_SetServer(std::unique_ptr<KrdServer> server) {
  Server_Slot() = server ? std::move(server) : std::make_unique<KrdServerSim>();
}

}  // namespace qel
