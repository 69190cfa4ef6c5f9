// The cash-receipt relay channel: text datagrams to the clinic's relay server (setting 476, port
// Relay_ServerPort) through the reply socket of the reception or DRG main window (Relay_Endpoint),
// a probe and one command per request, each with a bounded wait on the event loop.
//
// Relay_Send marks the request as awaited (Relay_RequestSent) itself: a caller never sends a frame
// past it. A reply is taken only from the relay host and port, only while awaited, only the first;
// the wait ends the await, so a late reply changes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "reception/relay_reply.h"

namespace qel {

struct CashReceiptJob;
struct RelayEndpoint;

// The length of one second of the waits in milliseconds (tests shorten it).
inline int Relay_SecondMs = 1000;

// "<" + each field followed by "^" + ">" (field 1 empty).
QByteArray Relay_Frame(const QStringList& fields);
// The address the relay answers to: the socket's own bound address, else 127.0.0.1 when the relay
// host is a loopback address, else Local_IP, else this machine's first IPv4 address.
QString Relay_OwnAddress(const RelayEndpoint& ep);

// The second boundaries crossed since start (of the relay's clock, `Relay_NowMs`).
int32_t Calc_Sec(qint64 startMs);
// Waits until the holder is not empty or more than seconds (0 counts as 1) have passed, letting the
// socket's arrival event run; then ends the await.
void Relay_Wait(int seconds, const QString& holder);

// Clears the holder, sends the frame to the relay host and port, marks the request awaited. False
// when the socket could not send (the caller sees an empty reply then).
bool Relay_Send(const RelayEndpoint& ep, const QStringList& fields);

// The request sequences of the cash-receipt window: probe, then the approval or the cancellation of
// the job's payment. Set the job's results, panel and closing as the window's own steps would.
void Relay_Approve(CashReceiptJob& job);
void Relay_Cancel(CashReceiptJob& job);

}  // namespace qel
