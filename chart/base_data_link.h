// The link to the clinic's base-data program (drug and fee information, outside this suite, on the
// same workstation): Ctrl + click on an order line shows that line's code there. The chart probes
// the program on the local datagram channel, starts it when it does not answer within 2 seconds,
// and sends it the code.
#pragma once
#include <QDateTime>
#include <QString>

class QUdpSocket;

namespace qel {

class Spread;
struct ChartListener;

// The base-data program of the installation and its datagram port on the own address.
inline QString DrugData_Program = QStringLiteral("c:\\qel\\QelData.exe");
inline quint16 DrugData_Port = 9060;
// The name the program answers the probe with.
inline const QString DrugData_Name = QStringLiteral("qel_data");

// Whole seconds from start to now (the real time: a wait must end even while a test holds the clock).
int Calc_Sec(const QDateTime& start);

// The code of the order grid's active line, trimmed, without its "+", "-" or special-order mark.
QString DrugData_Code(const Spread& order);

// Serves the window system until reply is not empty or the seconds have passed; true when it came.
bool DrugData_Wait(const QString& reply, int seconds = 2);

// Ctrl + click on the order grid: the probe "<^live?^" + the listener's port + "^>", the wait for the
// answer, one start of the program when it did not answer "qel_data" (then 500 ms), and the request
// "<chart^ycode^" + code + "^>", sent once, from socket to the program's port on the own address.
// Nothing is sent for an empty code; a failing send or start is passed over. False when nothing was
// sent.
bool DrugData_Show(QUdpSocket& socket, ChartListener& listener, const QString& code);

}  // namespace qel
