/*
 * Shows the order line's code in the base-data program by datagrams on the own address: probe,
 * wait, at most one start of the program, then the request. The answer is looked for in
 * DrugData_Reply of the listener, not read from the socket, so both waits here process events
 * while they run.
 */
#include "chart/base_data_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include "chart/chart_listener.h"
#include "chart/order_grid.h"
#include "core/text_width.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "reception/visit_write.h"
#include "reception/tool_menu.h"

namespace qel {

namespace {

void Serve(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

}  // namespace

int Calc_Sec(const QDateTime& start) { return int(start.msecsTo(QDateTime::currentDateTime()) / 1000); }

QString DrugData_Code(const Spread& order) {
  return Trim(Code_TrimSuffix(order.GetText(order.ActiveRow(), OrdCol::Code)));
}

bool DrugData_Wait(const QString& reply, int seconds) {
  const QDateTime start = QDateTime::currentDateTime();
  while (Calc_Sec(start) < seconds && reply.isEmpty()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (reply.isEmpty()) QThread::msleep(2);
  }
  return !reply.isEmpty();
}

bool DrugData_Show(QUdpSocket& socket, ChartListener& listener, const QString& code) {
  if (code.isEmpty()) return false;
  // Emptied before the probe leaves: DrugData_Wait returns at once on a non-empty reply, so the
  // name left from an earlier click would pass for a fresh answer.
  listener.DrugData_Reply.clear();
  const QString probe = Sock_FrameText({QString(), QStringLiteral("live?"), QString::number(socket.localPort())});
  socket.writeDatagram(Cp949_Encode(probe), Own_Address(), DrugData_Port);
  DrugData_Wait(listener.DrugData_Reply);
  if (listener.DrugData_Reply != DrugData_Name) {
    // not running and not started: told, and no request goes where nobody listens
    if (Outside_Start(DrugData_Program, {}) <= 0) {
      Program_Refused(DrugData_Program);
      return false;
    }
    // Gives the started program time to open its port, with the chart's window still served.
    Serve(500);
  }
  const QString request = Sock_FrameText({QStringLiteral("chart"), QStringLiteral("ycode"), code});
  socket.writeDatagram(Cp949_Encode(request), Own_Address(), DrugData_Port);
  return true;
}

}  // namespace qel
