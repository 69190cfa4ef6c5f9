#include "core/machine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QSysInfo>

#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace qel {
namespace {

const QString kSetup = QStringLiteral("환경설정");

int AutoUpdate_Value(const QString& section, const QString& key) {
  return static_cast<int>(Val(Ini_Get(AutoUpdate_Ini, section, key, QString())));
}

QString Exe_Path(const QString& exePath) {
  return exePath.isEmpty() ? QCoreApplication::applicationFilePath() : exePath;
}

// The program's file name without its extension, as the system names programs.
QString Exe_Name(const QString& exePath) { return QFileInfo(Exe_Path(exePath)).completeBaseName(); }

QString First_Line(const QString& localPath) {
  QFile f(localPath);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  QByteArray line = f.readLine();
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return Cp949_Decode(line);
}

void Run_Events(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
  } while (t.elapsed() < ms);
}

}  // namespace

QString Computer_Name() { return Computer_NameClean(QSysInfo::machineHostName()); }

QString Computer_NameClean(const QString& raw) {
  QString name = Trim(raw);
  while (!name.isEmpty() && (name.back().unicode() < 48 || name.back().unicode() > 122)) name.chop(1);
  return name;
}

QString Mac_Text(const QByteArray& bytes) {
  QStringList parts;
  for (int i = 0; i < 6; ++i)
    parts << QString::asprintf("%02X", i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
  return parts.join('-');
}

int32_t Ip_LastPart(const QString& text) {
  const int dot = text.lastIndexOf('.');
  if (dot < 0) return 0;
  return CLng(Val(text.mid(dot + 1)));
}

QString AutoUpdate_Group(const QString& exeName) {
  const QString n = exeName.toLower();
  if (n == QLatin1String("qel")) return QStringLiteral("진료실");
  if (n == QLatin1String("qel_person")) return QStringLiteral("접수실");
  if (n == QLatin1String("qel_ask")) return QStringLiteral("청구");
  return QString();
}

bool AutoUpdate_Start(const QString& program, const QStringList& args, bool hidden) {
  if (AutoUpdate_StartHook) return AutoUpdate_StartHook(program, args, hidden);
  QProcess p;
  p.setProgram(Path_Local(program));
  p.setArguments(args);
#ifdef Q_OS_WIN
  p.setCreateProcessArgumentsModifier([hidden](QProcess::CreateProcessArguments* a) {
    a->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
    a->startupInfo->wShowWindow = hidden ? SW_HIDE : SW_SHOWNORMAL;
  });
#else
  Q_UNUSED(hidden);
#endif
  return p.startDetached();
}

void AutoUpdate_OnStart(const QString& exePath) {
  if (!File_Exists(AutoUpdate_Manager)) return;
  const QString exe = Exe_Name(exePath);
  const QString group = AutoUpdate_Group(exe);
  if (AutoUpdate_Value(kSetup, QStringLiteral("프로그램")) != 1) return;
  if (!group.isEmpty() && AutoUpdate_Value(QStringLiteral("시작시실행"), group) == 1)
    AutoUpdate_Start(AutoUpdate_Manager, {QStringLiteral("trayshell")}, false);

  if (!File_Exists(AutoUpdate_Checker) || AutoUpdate_Value(kSetup, QStringLiteral("자동업데이트")) == 0) return;
  const QString answer = AutoUpdate_Folder + QStringLiteral("tmp\\") + exe + QStringLiteral(".ini");
  Kill_IfExists(answer);
  const QString answerLocal = Path_Local(answer);
  AutoUpdate_Start(AutoUpdate_Checker, {QStringLiteral("check1^") + answerLocal}, true);

  QString code;
  for (int i = 0; i < 3; ++i) {
    Run_Events(100);
    if (QFileInfo::exists(answerLocal)) code = First_Line(answerLocal);
    if (!code.isEmpty()) break;
  }
  // 0 nothing to update, 7 conditions not met, 8 folders missing, 9 settings do not match: go on.
  if (Trim(code) != QLatin1String("1")) return;
  AutoUpdate_Start(AutoUpdate_Checker, {QStringLiteral("update1^") + Exe_Path(exePath)}, false);
  App_End();
}

void AutoUpdate_OnExit(const QString& exePath) {
  if (!File_Exists(AutoUpdate_Manager)) return;
  const QString group = AutoUpdate_Group(Exe_Name(exePath));
  if (AutoUpdate_Value(kSetup, QStringLiteral("프로그램")) == 1 && !group.isEmpty() &&
      AutoUpdate_Value(QStringLiteral("종료시실행"), group) == 1)
    AutoUpdate_Start(AutoUpdate_Manager, {QStringLiteral("trayshell")}, false);
}

QString Local_Address() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
  return QStringLiteral("127.0.0.1");
}

}  // namespace qel
