/*
 * Builds the texts for the waiting-list stations and sends them as UDP datagrams. Row builders
 * read a grid or a window's boxes through WaitSys_Src and give their fields in one order: chart
 * number, name, department, room, time, status. WaitSys_Msg picks the builder by verb and puts the
 * sender's address in front; WaitSys_PatientNote makes the unframed note. WaitSys_Send and
 * WaitSys_Notify test the setting, drop an empty text and hand the rest to WaitSys_Udp, which
 * encodes it and writes it station by station. A window has to fill its part of WaitSys_Src before
 * it sends.
 */
#include "reception/waitsys.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTime>
#include <QUdpSocket>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/reception_globals.h"
#include "reception/wait_lists.h"
#include "core/setting_names.h"

namespace qel {

namespace {

using Fields = QStringList;  // the six fields of a row

bool WaitSys_On() { return Setting_WaitingSystemOn(); }

// Val of a text written as the whole number it is ("03" -> "3").
QString Val_Text(const QString& t) { return QString::number(qlonglong(Val(t))); }

QString Now_Hhmmss() { return Clock_Now().toString(QStringLiteral("HHmmss")); }

// A time "HH:MM:SS" as six digits.
QString Hhmmss(const QString& t) {
  // The first format that parses wins: "9:05:30" gives "090530" and "9:05" gives "090500". Any
  // other text just loses its colons, and an empty one stays empty.
  const QString s = Trim(t);
  for (const char* f : {"H:mm:ss", "H:mm"}) {
    const QTime time = QTime::fromString(s, QLatin1String(f));
    if (time.isValid()) return time.toString(QStringLiteral("HHmmss"));
  }
  QString digits = s;
  digits.remove(QLatin1Char(':'));
  return digits;
}

// Cuts at the first opening parenthesis, so a cell "Name (note)" travels as "Name".
QString Name_BeforeParen(const QString& t) {
  const int i = t.indexOf(QLatin1Char('('));
  return Trim(i >= 0 ? t.left(i) : t);
}

QString Cell(const Spread* g, int row, int col) { return g ? g->GetText(row, col) : QString(); }
// A blue name overrides the status column: both grid row builders then report status 8.
bool Blue_Name(const Spread* g, int row) { return g && g->Format(row, 1).foreColor == vbBlue; }
// An unset source gives an empty text here and "0" in the overload below, so the row keeps its
// full number of fields.
QString Call(const std::function<QString()>& f) { return f ? Trim(f()) : QString(); }
QString Call(const std::function<int16_t()>& f) { return f ? QString::number(f()) : QStringLiteral("0"); }

bool Room_InCol13() { return Setting_WaitingTimeShownOn(); }
// Above 0, calls by row and notes read the chart's list that many rows below the row passed in.
int Call_Offset() { return int(Setting_VoiceCallOrderValue()); }
// The first two characters as a number, so "03" is sent as "3".
QString Own_Dept() { return Val_Text(Left(Setting_Department(), 2)); }
QString Own_Room() { return Val_Text(Left(Setting_Room(), 2)); }

// A row of the reception's waiting list PersonSpread(5), its columns found by their role in the
// list's layout.
Fields Reception_Row(const Spread* g, int r) {
  // The layout is asked for at each row, because the same role sits in different columns in the
  // two layouts.
  const auto& layout = WaitSys_Src.personWaitTimeLayout;
  const bool seven = layout ? layout() : true;
  auto cell = [&](WaitRole role) { return Cell(g, r, WaitGrid_Col(seven, role)); };
  return {Trim(cell(WaitRole::ChartNo)),
          Name_BeforeParen(cell(WaitRole::Name)),
          Val_Text(Left(cell(WaitRole::Dept), 2)),
          Val_Text(Left(cell(WaitRole::Room), 1)),
          Hhmmss(cell(WaitRole::Time)),
          Blue_Name(g, r) ? QStringLiteral("8") : Val_Text(Left(cell(WaitRole::Status), 1))};
}

// A row of the chart's waiting list ChtDeGi.
Fields Chart_Row(const Spread* g, int r) {
  // The columns are fixed except the room's, which is 13 while the waiting-time setting is on and
  // 4 otherwise.
  return {Trim(Cell(g, r, 7)),
          Trim(Cell(g, r, 1)),
          Val_Text(Cell(g, r, 3)),
          Val_Text(Cell(g, r, Room_InCol13() ? 13 : 4)),
          Hhmmss(Cell(g, r, 5)),
          Blue_Name(g, r) ? QStringLiteral("8") : Val_Text(Left(Trim(Cell(g, r, 2)), 1))};
}

// The filled rows: down to the row before the first empty name; all rows when none is empty.
int Filled_Rows(const Spread* g) {
  // A gap ends the list: with names in rows 1 to 3, row 4 empty and row 5 filled, the result is 3.
  // An empty first row or a null grid gives 0.
  if (!g) return 0;
  for (int r = 1; r <= g->MaxRows(); ++r)
    if (Trim(g->GetText(r, 1)).isEmpty()) return r - 1;
  return g->MaxRows();
}

Fields Empty_Row() { return Fields{QString(), QString(), QString(), QString(), QString(), QString()}; }

QString Row_Text(const Fields& f) { return f.join(QLatin1Char('^')); }

// The list source of "Sort1", "Sort2" and "All".
bool From_Chart(const QString& source) { return source == QStringLiteral("Jin"); }

// Both reservation sources are sent with status 8. The reception's own boxes give status 1, with
// the moment of sending as the time.
Fields Ins1_Row(int16_t origin) {
  const WaitSysSources& s = WaitSys_Src;
  if (origin == 1) {
    const Spread* g = s.ledgerReserve;
    // This is the row last addressed, not the active one, so the ledger must point the grid at the
    // reservation before it sends.
    const int r = g ? g->Row() : 0;
    const QString room = Cell(g, r, 7);
    // A room such as "2.Name" is cut before the dot and sent as "2"; without a dot the whole text
    // is converted.
    const int dot = room.indexOf(QLatin1Char('.'));
    return {Trim(Cell(g, r, 2)), Trim(Cell(g, r, 3)), Val_Text(Left(Cell(g, r, 6), 2)),
            Val_Text(dot >= 0 ? room.left(dot) : room), Trim(Cell(g, r, 4)), QStringLiteral("8")};
  }
  if (origin == 2)
    return {Call(s.chartNo), Call(s.name), Call(s.resDepartment), Call(s.resRoom),
            Hhmmss(s.resTime ? s.resTime() : QString()), QStringLiteral("8")};
  return {Call(s.chartNo), Call(s.name), Call(s.department), Call(s.room), Now_Hhmmss(), QStringLiteral("1")};
}

// "Call" of a row of the chart's list: the called row, then the other waiting rows.
QString Call_FromRow(const QString& head, int32_t row) {
  const Spread* g = WaitSys_Src.chtDeGi;
  const int offset = Call_Offset();
  // With an offset of 1 and row 2, grid row 3 is the one called.
  const int r = offset > 0 ? row + offset : row;
  Fields called = Chart_Row(g, r);
  // Without a chart number there is nobody to call; the empty text stops WaitSys_Send before the
  // socket.
  if (called[0].isEmpty()) return QString();
  // The caller's department replaces the patient's, and the room becomes a pair of listed and
  // calling room: a patient listed for room 2 and called from room 3 is sent as "2-3".
  called[2] = Own_Dept();
  called[3] = called[3] + "-" + Own_Room();
  called[4] = Now_Hhmmss();
  QString text = head + "^" + Row_Text(called);
  const int n = Filled_Rows(g);
  if (n > 1) text += "|";
  for (int b = 1; b <= n; ++b) {
    if (b == row) continue;
    // Of the other rows, those whose status begins with 1 follow, with their fields as Chart_Row
    // reads them.
    if (int(Val(Left(Trim(Cell(g, b, 2)), 1))) != 1) continue;
    text += Row_Text(Chart_Row(g, b));
    if (b != n) text += "|";
  }
  return text + "|>";
}

// "Call" of the patient open in the chart.
QString Call_OpenPatient(const QString& head) {
  const WaitSysSources& s = WaitSys_Src;
  // No listed room is looked up here, so the first half of the pair is 0.
  const QString room = "0-" + Own_Room();
  if (Call_Offset() <= 0)
    return head + "^" + Row_Text({Call(s.chtChartNo), Call(s.chtName), Own_Dept(), room, Now_Hhmmss(),
                                  QStringLiteral("1")}) + "|>";
  const Spread* g = s.chtDeGi;
  const QString open = Call(s.chtChartNo);
  // With an offset set, the open patient must stand in the chart's list, since name and status
  // come from the row with the same chart number. No match gives an empty text, and nothing is
  // sent.
  for (int r = 1; g && r <= g->MaxRows(); ++r) {
    if (Trim(g->GetText(r, 7)) != open) continue;
    return head + "^" + Row_Text({Trim(g->GetText(r, 7)), Trim(g->GetText(r, 1)), Own_Dept(), room, Now_Hhmmss(),
                                  Val_Text(Left(Trim(g->GetText(r, 2)), 1))}) + "|>";
  }
  return QString();
}

// WaitSys_Socket is tested at every call, so a messaging window that sets or clears it is followed
// at once; the fallback is created when first needed.
QUdpSocket& Send_Socket() {
  if (WaitSys_Socket) return *WaitSys_Socket;
  static QUdpSocket* own = new QUdpSocket();  // lives as long as the program
  return *own;
}

// The address of a station setting: a dotted address as it stands, a name through the resolver.
bool Station_Address(const QString& host, QHostAddress* out) {
  if (out->setAddress(host)) return true;
  // fromName waits for the resolver. The first IPv4 address is preferred; when there is none, the
  // first address of another kind is taken.
  const QHostInfo info = QHostInfo::fromName(host);
  if (info.error() != QHostInfo::NoError) return false;
  for (const QHostAddress& a : info.addresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol) {
      *out = a;
      return true;
    }
  if (info.addresses().isEmpty()) return false;
  *out = info.addresses().first();
  return true;
}

// The messages name patients in clear: they go to the stations' own addresses only, never to a
// broadcast or group address that every machine of the network would hear.
bool Address_ForMany(const QHostAddress& a) {
  // isBroadcast knows just the general broadcast address; a subnet's own has to be found among the
  // entries of the local interfaces.
  if (a.isBroadcast() || a.isMulticast()) return true;
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
    for (const QNetworkAddressEntry& e : i.addressEntries())
      if (!e.broadcast().isNull() && e.broadcast() == a) return true;
  return false;
}

}  // namespace

QString WaitSys_Msg(const QString& verb, int32_t row, const QString& source, int16_t room, int16_t origin) {
  const WaitSysSources& s = WaitSys_Src;
  const QString head = "<" + Local_IP + "^" + verb;
  auto sortRow = [&]() -> Fields {
    if (From_Chart(source)) return Chart_Row(s.chtDeGi, row);
    return Reception_Row(s.personWait, row);
  };

  if (verb == QStringLiteral("Ins1")) return head + "^" + Row_Text(Ins1_Row(origin)) + ">";
  if (verb == QStringLiteral("Ins2")) {
    // Chart number and name come from the family grid's active row, department and room from the
    // reception's boxes.
    const Spread* g = s.personFamily;
    const int r = g ? g->ActiveRow() : 0;
    return head + "^" +
           Row_Text({Trim(Cell(g, r, 3)), Trim(Cell(g, r, 1)), Call(s.department), Call(s.room), Now_Hhmmss(),
                     QStringLiteral("1")}) +
           ">";
  }
  if (verb == QStringLiteral("Del")) {
    const Spread* g = s.ledgerVisits;
    const int r = g ? g->ActiveRow() : 0;
    return head + "^" +
           Row_Text({Trim(Cell(g, r, 1)), Trim(Cell(g, r, 2)), Val_Text(Left(Cell(g, r, 8), 2)),
                     Val_Text(Left(Cell(g, r, 9), 1)), Hhmmss(Cell(g, r, 4)), QStringLiteral("1")}) +
           ">";
  }
  if (verb == QStringLiteral("Sort1")) {
    Fields f = sortRow();
    // Such a row would still carry zeros from Val_Text, so six empty fields are sent in its place.
    if (f[0].isEmpty()) f = Empty_Row();
    return head + "^" + Row_Text(f) + ">";
  }
  if (verb == QStringLiteral("Sort2")) {
    Fields f = sortRow();
    // The new room goes in before the status and makes seven fields: chart number, name,
    // department, old room, time, new room, status.
    f.insert(5, QString::number(room));
    return head + "^" + Row_Text(f) + ">";
  }
  if (verb == QStringLiteral("All")) {
    const Spread* g = From_Chart(source) ? s.chtDeGi : s.personWait;
    const int n = Filled_Rows(g);
    QStringList rows;
    for (int r = 1; r <= n; ++r) rows << Row_Text(From_Chart(source) ? Chart_Row(g, r) : Reception_Row(g, r));
    // An empty list drops the caret as well, leaving the bare verb in its frame.
    return head + (n > 0 ? "^" : "") + rows.join(QLatin1Char('|')) + ">";
  }
  if (verb == QStringLiteral("Call")) return source.isEmpty() ? Call_FromRow(head, row) : Call_OpenPatient(head);
  if (verb == QStringLiteral("List")) return head + ">";
  return head;
}

QString WaitSys_PatientNote(int32_t row) {
  QString chartNo, name;
  const int offset = Call_Offset();
  if (offset > 0) {
    const Spread* g = WaitSys_Src.chtDeGi;
    chartNo = Trim(Cell(g, row + offset, 7));
    name = Name_BeforeParen(Cell(g, row + offset, 1));
  } else {
    chartNo = Call(WaitSys_Src.chtChartNo);
    name = Call(WaitSys_Src.chtName);
  }
  if (chartNo.isEmpty() || name.isEmpty()) return QString();
  // One reading of the clock serves both fields, so date and time agree even around midnight.
  const QDateTime now = Clock_Now();
  // Department and room go unconverted: "03" stays "03" here, while a list message sends "3".
  return Row_Text({chartNo, name, Left(Setting_Department(), 2), Left(Setting_Room(), 2), QStringLiteral("0"),
                   now.toString(QStringLiteral("yyyyMMdd")), now.toString(QStringLiteral("HHmmss")),
                   QStringLiteral("2")});
}

void WaitSys_Udp(const QString& text, const QString& chartFollow) {
  const QByteArray bytes = Cp949_Encode(text);
  const QByteArray follow = Cp949_Encode(chartFollow);
  QUdpSocket& socket = Send_Socket();
  // The role decides which port is left out on the program's own machine: the chart port for the
  // consultation role, the reception port for the reception role. The display port is never left
  // out.
  const bool chart = Run_Part == QStringLiteral("진료");
  const bool reception = Run_Part == QStringLiteral("접수");
  for (int n = 1; n <= 5; ++n) {
    // Stations 1 to 5 are settings 262 to 266; a blank one is passed over, so gaps between them
    // are allowed.
    const QString host = Trim(Setup_Ary(261 + n));
    if (host.isEmpty()) continue;
    const bool own = host == Local_IP;
    QHostAddress address;
    // A station that cannot be addressed misses this message; the stations after it still get it.
    if (!Station_Address(host, &address) || Address_ForMany(address)) continue;
    const uint16_t ports[3] = {WaitSys_Ports[0], WaitSys_Ports[1], WaitSys_Ports[2]};
    const bool send[3] = {!(chart && own), !(reception && own), true};
    // A refused send loses that datagram only: the station's other ports still get theirs.
    for (int p = 0; p < 3; ++p) {
      if (!send[p]) continue;
      const bool sent = socket.writeDatagram(bytes, address, ports[p]) >= 0;
      // The follow-up needs the text before it to have gone out: if the chart port was left out or
      // refused the text, this station does not get it.
      if (sent && p == 0 && !follow.isEmpty()) socket.writeDatagram(follow, address, ports[p]);
    }
  }
}

void WaitSys_Send(const QString& verb, int32_t row, const QString& source, int16_t room, int16_t origin) {
  // Tested before the text is built, so no grid is read while the channel is off.
  if (!WaitSys_On()) return;
  const QString text = WaitSys_Msg(verb, row, source, room, origin);
  if (text.isEmpty()) return;
  WaitSys_Udp(text);
}

void WaitSys_Notify(int32_t row) {
  if (!WaitSys_On()) return;
  const QString text = WaitSys_PatientNote(row);
  if (text.isEmpty()) return;
  WaitSys_Udp(text);
}

}  // namespace qel
