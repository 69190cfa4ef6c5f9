// The waiting-system channel: the datagrams that tell the clinic's waiting-list stations (settings
// 262 to 266, on when setting 261 is "YES") of every change of the day's waiting list, a list
// message "<" address "^" verb rows ">" or the single-patient note, sent in code page 949 to ports
// 9010 (chart programs), 9020 (reception programs) and 9030 (the waiting-room display).
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class QUdpSocket;

namespace qel {

class Spread;

// Where the messages take their rows: the windows that send fill their part when they load and
// clear it when they close. A source left empty gives empty fields.
struct WaitSysSources {
  // reception window frmperson
  Spread* personWait = nullptr;    // PersonSpread(5), the waiting list
  // Whether the waiting list has the seven-column layout (its columns are read by their role);
  // unset: the seven-column layout.
  std::function<bool()> personWaitTimeLayout;
  Spread* personFamily = nullptr;  // PersonSpread(1), the family grid (its active row)
  std::function<QString()> chartNo;     // PersonMask(0)
  std::function<QString()> name;        // PersonText(0)
  std::function<int16_t()> department;  // list index of PersonCombo(1)
  std::function<int16_t()> room;        // list index of PersonCombo(4)
  // chart window frmchart
  Spread* chtDeGi = nullptr;              // the chart's waiting list
  std::function<QString()> chtChartNo;    // ChtMask(0)
  std::function<QString()> chtName;       // Text1
  // appointment window
  std::function<int16_t()> resDepartment;  // list index of ComboRes(1)
  std::function<int16_t()> resRoom;        // list index of ComboRes(2)
  std::function<QString()> resTime;        // MaskRes, "HH:MM:SS"
  // payment ledger frmList
  Spread* ledgerReserve = nullptr;  // ListSpread(2): the row its cursor last addressed
  Spread* ledgerVisits = nullptr;   // ListSpread(0): its active row
};
inline WaitSysSources WaitSys_Src;

// The socket that sends every message: the messaging window's (frmSend.Winsock1); while it is not
// set, a socket of this module. The sender address written into list messages is Local_IP.
inline QUdpSocket* WaitSys_Socket = nullptr;
// The receivers' ports: chart programs, reception programs, waiting-room display.
inline uint16_t WaitSys_Ports[3] = {9010, 9020, 9030};

// Sends the list message of the verb ("Ins1", "Ins2", "Del", "Sort1", "Sort2", "All", "Call",
// "List") to every station. row: the row "Sort1", "Sort2" and "Call" describe; source: "Jin" takes
// the chart's list for "Sort1", "Sort2", "All", any other text the reception's; for "Call" an empty
// source calls a row of the chart's list, any other the patient open in the chart; room: the new
// room of "Sort2"; origin: the source of "Ins1" (1 the ledger's reservations, 2 the appointment
// window, else the reception's boxes). Nothing is awaited or reported; a station whose address
// cannot be reached or resolved is passed over and the next station still gets the message.
void WaitSys_Send(const QString& verb, int32_t row, const QString& source, int16_t room, int16_t origin);

// Sends the single-patient note of the patient just opened in the chart (eight fields, no frame).
// row: the chart's waiting-list row used when setting 349 is above 0.
void WaitSys_Notify(int32_t row);

// The text of a list message as WaitSys_Send would send it; "" when nothing is to be sent (a
// "Call" without a chart number). The sender address is the first field.
QString WaitSys_Msg(const QString& verb, int32_t row, const QString& source, int16_t room, int16_t origin);
// The text of the note; "" when the chart number or the name is empty.
QString WaitSys_PatientNote(int32_t row);

// Sends a text to every configured station on the ports the sender's role allows. chartFollow, when
// not empty, goes to each station's chart-program port right after the text. A station's address
// that is a broadcast or group address is passed over (the texts name patients); a send the socket
// refuses loses that datagram only.
void WaitSys_Udp(const QString& text, const QString& chartFollow = QString());

}  // namespace qel
