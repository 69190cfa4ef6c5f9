// The internet prescription-delivery database: table krd on the delivery service's SQL Server,
// reached over ODBC ("SQL Server" driver, login time-out 10 seconds). One interface with the calls
// the prescription save makes, and a built-in simulator.
//
// Simulator rules of KrdServerSim (chosen for a server named "sim" or "sim:..." in database.ini):
// - the table lives in a local SQLite file "c:\qel\sim\krd_" + database + ".mdb" (made at the first
//   connection), columns as the delivery service names them, keyed by code;
// - a server named "refuse" (any case), or a password other than the one the simulator was given
//   (empty: any password), refuses the login: "로그인이 거부되었습니다.";
// - a server named "timeout" answers nothing: after the login time-out, "서버 응답 시간이 초과되었습니다."
//   (the simulator does not wait).
#pragma once
#include <QString>
#include <QVariantMap>
#include <memory>

namespace qel {

struct KrdLogin {
  QString server, database, user, password;
  int timeoutSeconds = 10;
};

class KrdServer {
 public:
  virtual ~KrdServer() = default;
  // Opens the connection; false with *err (a Korean text) when it cannot.
  virtual bool Connect(const KrdLogin& login, QString* err) = 0;
  // Writes the row of its code: edited when the code is there, added when not. False with *err.
  virtual bool Write(const QVariantMap& row, QString* err) = 0;
  virtual void Close() = 0;
};

class KrdServerSim : public KrdServer {
 public:
  explicit KrdServerSim(QString password = QString()) : password_(std::move(password)) {}
  bool Connect(const KrdLogin& login, QString* err) override;
  bool Write(const QVariantMap& row, QString* err) override;
  void Close() override { path_.clear(); }
  // The simulator's table file of a database name.
  static QString TablePath(const QString& database);

 private:
  QString password_;
  QString path_;
};

// No ODBC binding in this build: the connection fails with a Korean text naming the server.
class KrdServerAbsent : public KrdServer {
 public:
  bool Connect(const KrdLogin& login, QString* err) override;
  bool Write(const QVariantMap& row, QString* err) override;
  void Close() override {}
};

// True for the simulator's server names in database.ini: "sim" or "sim:...".
bool Krd_IsSimServer(const QString& server);
// The server the prescription save uses for the server named in database.ini: an installed one
// (tests); else the simulator for a simulator's name; else the absent server, never the simulator.
KrdServer& Krd_Server(const QString& server);
// Installs a server; nullptr puts the choice by name back.
void Krd_SetServer(std::unique_ptr<KrdServer> server);

}  // namespace qel
