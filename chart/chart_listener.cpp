/*
 * Screens each datagram by its sender, cuts its frame into fields and acts on the second one: an
 * answering program's name is kept, or an end order runs the exit callback. The outgoing side
 * builds frames of the same shape, resolves the address of the local channels and starts outside
 * programs. An end order is accepted only once Kill_Token is filled, and its sender learns the
 * token from the handle file. The socket stays the caller's, and received bytes arrive here as
 * arguments.
 */
#include "chart/chart_listener.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QUdpSocket>

#include "core/paths.h"
#include "core/text_width.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/reception_globals.h"
#include "reception/waitsys.h"

namespace qel {

namespace {

constexpr int kMaxFields = 5;

// Compares every character, so the time taken does not tell how much of a guess was right.
bool Same_Secret(const QString& a, const QString& b) {
  // Tokens have a fixed length of 32 digits, so stopping early here tells nothing about their
  // content.
  if (a.size() != b.size()) return false;
  ushort diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= ushort(a[i].unicode() ^ b[i].unicode());
  return diff == 0;
}

}  // namespace

QStringList Sock_Frame(const QString& text) {
  const qsizetype end = text.indexOf(QLatin1Char('>'));
  if (end < 0) return {};
  const QString body = text.mid(1, end - 1);
  // The last "^" closes the final field: "<a^live!^Drug^>" has the body "a^live!^Drug^" and yields
  // a, live! and drug.
  const qsizetype last = body.lastIndexOf(QLatin1Char('^'));
  if (last < 0) return {};
  QStringList fields = body.left(last).split(QLatin1Char('^'));
  if (fields.size() > kMaxFields) return {};
  // Keywords are compared in lower case. A token survives this unchanged because it is generated
  // as lower-case hex.
  for (QString& f : fields) f = f.toLower();
  return fields;
}

QString Sock_FrameText(const QStringList& fields) {
  QString t = QStringLiteral("<");
  // Sock_Frame drops whatever follows the last "^", so the final field needs its own "^" too.
  for (const QString& f : fields) t += f + QLatin1Char('^');
  return t + QLatin1Char('>');
}

QHostAddress Own_Address() {
  const QHostAddress own(Trim(Local_IP));
  // Text that does not parse as an address gives a null address as well, and so also ends at the
  // loopback.
  return own.isNull() ? QHostAddress(QHostAddress::LocalHost) : own;
}

bool Sender_IsOwn(const QHostAddress& sender) {
  if (sender.isLoopback()) return true;
  const QHostAddress own(Trim(Local_IP));
  // The conversion lets an IPv4 sender reported in IPv6-mapped form equal the plain IPv4 address.
  return !own.isNull() && sender.isEqual(own, QHostAddress::ConvertV4MappedToIPv4);
}

QString Kill_TokenNew() {
  QString t;
  // Zero padding keeps the length constant: the value 7 becomes 00000007, and four such parts make
  // 32 digits.
  for (int i = 0; i < 4; ++i) t += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
  return t;
}

bool Kill_TokenWrite(const QString& hwndFile, const QString& token) {
  QFile f(Path_Local(hwndFile));
  if (!f.open(QIODevice::Append)) return false;
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return f.write("token=" + token.toLatin1() + "\r\n") > 0;
}

bool Chart_ListenerBind(QUdpSocket& socket) {
  if (socket.bind(QHostAddress::AnyIPv4, Chart_ListenerPort, QUdpSocket::DontShareAddress)) return true;
  Msg_Box(QStringLiteral("수신 포트 %1번을 다른 프로그램이 사용하고 있습니다.").arg(Chart_ListenerPort) + "\r\n" +
              QStringLiteral("기초자료 프로그램의 응답과 챠트 종료 명령을 받을 수 없습니다. 다른 프로그램을 닫고 다시 시작하세요."),
          vbExclamation);
  return false;
}

ListenerAction ChartListener::Datagram(const QByteArray& data, const QHostAddress& sender) {
  if (!Sender_IsOwn(sender)) return ListenerAction::Ignored;
  const QString text = Cp949_Decode(data);
  if (Trim(text).isEmpty()) return ListenerAction::Ignored;
  const QStringList f = Sock_Frame(text);
  // value() gives an empty string for a missing field, so a rejected frame or a single field
  // matches no keyword and is ignored.
  const QString keyword = f.value(1);
  if (keyword == QLatin1String("live!")) {
    DrugData_Reply = f.value(2);
    return ListenerAction::Reply;
  }
  if (keyword == QLatin1String("kill")) {
    // Another program of this workstation, which can read the handle file, may end the chart; a
    // datagram from the network, or one without the run's token, may not.
    if (!sender.isLoopback() || Kill_Token.isEmpty() || !Same_Secret(f.value(2), Kill_Token))
      return ListenerAction::Ignored;
    // The order is reported as Kill even when no callback is set.
    if (Kill) Kill();
    return ListenerAction::Kill;
  }
  return ListenerAction::Ignored;
}

QString Sms_ChartArg(const QString& chartNo) {
  const QString t = Trim(chartNo);
  for (QChar c : t)
    if (!(c.isLetterOrNumber() && c.unicode() < 128)) return QString();
  return t;
}

bool Sms_Send(QUdpSocket* socket, const QString& chartNo, const QString& name) {
  QUdpSocket* s = WaitSys_Socket ? WaitSys_Socket : socket;
  if (s) s->writeDatagram(QByteArrayLiteral("smsend"), Own_Address(), Sms_Port);
  if (!File_Exists(Sms_Program)) return false;
  QCoreApplication::processEvents();
  // The chart number goes as its own argument, and only when it is a plain chart number.
  QStringList args;
  const QString arg = Sms_ChartArg(chartNo);
  // With either value empty or the number refused, the program still starts, just without an
  // argument.
  if (!Trim(chartNo).isEmpty() && !Trim(name).isEmpty() && !arg.isEmpty()) args << arg;
  return Outside_Start(Sms_Program, args) > 0;
}

bool DateTime_Settings(QString* error) {
  const QString program = QStringLiteral("control.exe");
  const QStringList args{QStringLiteral("timedate.cpl")};
  // When set, the hook replaces the real start, and a result above 0 counts as started.
  if (Outside_StartHook) {
    if (Outside_StartHook(program, args) > 0) return true;
    if (error) *error = QStringLiteral("파일을 찾을 수 없습니다.");
    return false;
  }
  QProcess p;
  p.setProgram(program);
  p.setArguments(args);
  // Started detached, the panel outlives the local QProcess object.
  if (p.startDetached()) return true;
  if (error) *error = p.errorString();
  return false;
}

}  // namespace qel
