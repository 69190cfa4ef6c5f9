// The waiting-system datagrams: their texts, their ports and their stations.
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <map>

#include "platform/win/codepage.h"
#include "reception/person_call.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

const QByteArray kWaitSysMark = "<^mark^>";

// Sends a mark to each receiver: what was sent to it before comes before its mark.
void WaitSys_MarkEach(std::initializer_list<QUdpSocket*> receivers) {
  QUdpSocket out;
  for (QUdpSocket* r : receivers) out.writeDatagram(kWaitSysMark, QHostAddress("127.0.0.1"), r->localPort());
}

class WaitSysTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Setup_Ary(261) = "YES";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(14) = "02";
    for (int i = 0; i < 3; ++i) {
      rx[i] = std::make_unique<QUdpSocket>();
      ASSERT_TRUE(rx[i]->bind(QHostAddress("127.0.0.1"), 0));
      WaitSys_Ports[i] = rx[i]->localPort();
    }
    FillReceptionList();
    FillChartList();
  }
  void TearDown() override {
    WaitSys_Ports[0] = 9010, WaitSys_Ports[1] = 9020, WaitSys_Ports[2] = 9030;
    VisitTest::TearDown();
  }

  // What each receiver (chart, reception, display) got: until the expected count arrives (at most
  // thirty seconds, however busy the machine), then until a mark sent to each after it has come, so
  // that one too many would show (one loopback queue, in order).
  std::vector<QStringList> Received(int expected) {
    std::vector<QStringList> got(3);
    int n = 0, marks = 0;
    auto drain = [&] {
      for (int i = 0; i < 3; ++i) {
        rx[i]->waitForReadyRead(10);
        while (rx[i]->hasPendingDatagrams()) {
          QByteArray b(int(rx[i]->pendingDatagramSize()), 0);
          rx[i]->readDatagram(b.data(), b.size());
          if (b == kWaitSysMark) {
            ++marks;
            continue;
          }
          got[i] << Cp949_Decode(b);
          ++n;
        }
      }
    };
    QElapsedTimer t;
    t.start();
    while (n < expected && t.elapsed() < 30000) drain();
    WaitSys_MarkEach({rx[0].get(), rx[1].get(), rx[2].get()});
    while (marks < 3 && t.elapsed() < 60000) drain();
    EXPECT_EQ(marks, 3);
    return got;
  }

  void FillReceptionList() {
    Spread& g = reception;
    g.SetMaxRows(6);
    g.SetMaxCols(7);
    auto row = [&](int r, const char* name, const char* time, const char* dept, const char* room, const char* chart,
                   const char* status) {
      g.SetText(r, 1, name), g.SetText(r, 3, time), g.SetText(r, 4, dept), g.SetText(r, 5, room);
      g.SetText(r, 6, chart), g.SetText(r, 7, status);
    };
    row(1, "김철수(8001", "09:05:03", "01.내과", "2.제2진료실", "1001", "1대기");
    row(2, "이영희(9002", "10:00:00", "03.소아과", "1", "1002", "1");
    g.SetRow(2), g.SetCol(1), g.SetForeColor(vbBlue);  // a reservation
    row(3, "빈칸(", "11:00:00", "02", "3", "", "2");
    WaitSys_Src.personWait = &reception;
  }
  void FillChartList() {
    Spread& g = chart;
    g.SetMaxRows(8);
    g.SetMaxCols(13);
    auto row = [&](int r, const char* name, const char* status, const char* dept, const char* room, const char* time,
                   const char* chartNo) {
      g.SetText(r, 1, name), g.SetText(r, 2, status), g.SetText(r, 3, dept), g.SetText(r, 4, room);
      g.SetText(r, 5, time), g.SetText(r, 7, chartNo), g.SetText(r, 13, "7");
    };
    row(1, "최(신", "1대", "1", "2", "09:00:00", "2001");
    row(2, "박", "2보", "1", "2", "09:10:00", "2002");
    row(3, "정", "1대", "3", "1", "09:20:00", "2003");
    row(4, "오", "3검지", "1", "2", "09:30:00", "2004");
    WaitSys_Src.chtDeGi = &chart;
  }

  std::unique_ptr<QUdpSocket> rx[3];
  Spread reception, chart, family, ledgerRes, ledgerVisits;
};

// A workstation never sends to the window of its own kind on its own address; the other window and
// the display on its machine, and every other station, get every message.
TEST_F(WaitSysTest, PortsByRoleAndOwnAddress) {
  Setup_Ary(262) = "127.0.0.1";  // this workstation
  Setup_Ary(264) = "localhost";  // the same machine under another name: another station
  Run_Part = "진료";
  WaitSys_Send("List", 0, "", 0, 0);
  auto got = Received(5);
  EXPECT_EQ(got[0], QStringList({"<127.0.0.1^List>"}));
  EXPECT_EQ(got[1].size(), 2);
  EXPECT_EQ(got[2].size(), 2);

  Run_Part = "접수";
  WaitSys_Send("List", 0, "", 0, 0);
  got = Received(5);
  EXPECT_EQ(got[0].size(), 2);
  EXPECT_EQ(got[1].size(), 1);
  EXPECT_EQ(got[2].size(), 2);
}

TEST_F(WaitSysTest, OffOrNoStationSendsNothing) {
  Setup_Ary(262) = "127.0.0.1";
  Setup_Ary(261) = "no";
  WaitSys_Send("List", 0, "", 0, 0);
  WaitSys_Notify(0);
  Setup_Ary(261) = " YES ";
  Setup_Ary(262) = "  ";
  WaitSys_Send("List", 0, "", 0, 0);
  const auto got = Received(0);
  EXPECT_TRUE(got[0].isEmpty() && got[1].isEmpty() && got[2].isEmpty());
}

// A station that cannot be addressed loses the message; the stations after it still get it.
TEST_F(WaitSysTest, BadStationDoesNotStopTheLaterOnes) {
  Setup_Ary(262) = "not a host name";
  Setup_Ary(263) = "127.0.0.1";
  Local_IP = "10.0.0.9";
  WaitSys_Send("Sort1", 1, "", 0, 0);
  const auto got = Received(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], QStringList({"<10.0.0.9^Sort1^1001^김철수^1^2^090503^1>"})) << i;
}

TEST_F(WaitSysTest, ListMessagesFromTheReception) {
  const std::pair<QString, QString> cases[] = {
      {WaitSys_Msg("Sort1", 1, "", 0, 0), "<127.0.0.1^Sort1^1001^김철수^1^2^090503^1>"},
      {WaitSys_Msg("Sort1", 2, "", 0, 0), "<127.0.0.1^Sort1^1002^이영희^3^1^100000^8>"},
      {WaitSys_Msg("Sort1", 3, "", 0, 0), "<127.0.0.1^Sort1^^^^^^>"},
      {WaitSys_Msg("Sort2", 1, "", 5, 0), "<127.0.0.1^Sort2^1001^김철수^1^2^090503^5^1>"},
      {WaitSys_Msg("Sort2", 3, "", 4, 0), "<127.0.0.1^Sort2^^빈칸^2^3^110000^4^2>"},
      {WaitSys_Msg("All", 0, "", 0, 0),
       "<127.0.0.1^All^1001^김철수^1^2^090503^1|1002^이영희^3^1^100000^8|^빈칸^2^3^110000^2>"},
      {WaitSys_Msg("List", 0, "", 0, 0), "<127.0.0.1^List>"},
      {WaitSys_Msg("Foo", 0, "", 0, 0), "<127.0.0.1^Foo"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);

  Spread empty(5, 7), one(5, 7);
  WaitSys_Src.personWait = &empty;
  EXPECT_EQ(WaitSys_Msg("All", 0, "", 0, 0), "<127.0.0.1^All>");
  one.SetText(1, 1, "가(1"), one.SetText(1, 6, "7"), one.SetText(1, 7, "1");
  WaitSys_Src.personWait = &one;
  EXPECT_EQ(WaitSys_Msg("All", 0, "", 0, 0), "<127.0.0.1^All^7^가^0^0^^1>");
}

// The eight-column layout holds the registration class in column 2 and the insurance class in
// column 3: the rows are read by the role of each column, and the messages are those of the
// seven-column layout.
TEST_F(WaitSysTest, ReceptionRowsReadByRoleInBothLayouts) {
  Spread eight(6, 8);
  auto row = [&](int r, const char* name, const char* time, const char* dept, const char* room, const char* chart,
                 const char* status) {
    eight.SetText(r, 1, name), eight.SetText(r, 2, "0.구분없음"), eight.SetText(r, 3, "01.보험외래");
    eight.SetText(r, 4, time), eight.SetText(r, 5, dept), eight.SetText(r, 6, room);
    eight.SetText(r, 7, chart), eight.SetText(r, 8, status);
  };
  row(1, "김철수(8001", "09:05:03", "01.내과", "2.제2진료실", "1001", "1대기");
  row(2, "이영희(9002", "10:00:00", "03.소아과", "1", "1002", "1");
  eight.SetRow(2), eight.SetCol(1), eight.SetForeColor(vbBlue);
  row(3, "빈칸(", "11:00:00", "02", "3", "", "2");

  bool seven = true;
  WaitSys_Src.personWaitTimeLayout = [&] { return seven; };
  const char* const want[] = {
      "<127.0.0.1^Sort1^1001^김철수^1^2^090503^1>",
      "<127.0.0.1^Sort2^1002^이영희^3^1^100000^4^8>",
      "<127.0.0.1^All^1001^김철수^1^2^090503^1|1002^이영희^3^1^100000^8|^빈칸^2^3^110000^2>",
  };
  for (Spread* g : {&reception, &eight}) {
    seven = g == &reception;
    WaitSys_Src.personWait = g;
    EXPECT_EQ(WaitSys_Msg("Sort1", 1, "", 0, 0), want[0]) << "seven " << seven;
    EXPECT_EQ(WaitSys_Msg("Sort2", 2, "", 4, 0), want[1]) << "seven " << seven;
    EXPECT_EQ(WaitSys_Msg("All", 0, "", 0, 0), want[2]) << "seven " << seven;
  }
}

TEST_F(WaitSysTest, InsertAndDeleteRows) {
  FakeForm form;
  form.mask[0] = " 1001 ";
  form.text[0] = "김철수";
  form.combo[1] = 2;
  form.combo[4] = 3;
  WaitSys_Src.chartNo = [&] { return form.mask[0]; };
  WaitSys_Src.name = [&] { return form.text[0]; };
  WaitSys_Src.department = [&] { return form.combo[1]; };
  WaitSys_Src.room = [&] { return form.combo[4]; };
  EXPECT_EQ(WaitSys_Msg("Ins1", 0, "", 0, 0), "<127.0.0.1^Ins1^1001^김철수^2^3^101112^1>");

  WaitSys_Src.resDepartment = [] { return int16_t(5); };
  WaitSys_Src.resRoom = [] { return int16_t(1); };
  WaitSys_Src.resTime = [] { return QString("14:30:00"); };
  EXPECT_EQ(WaitSys_Msg("Ins1", 0, "", 0, 2), "<127.0.0.1^Ins1^1001^김철수^5^1^143000^8>");

  ledgerRes.SetMaxRows(5), ledgerRes.SetMaxCols(8);
  ledgerRes.SetText(3, 2, "1005"), ledgerRes.SetText(3, 3, "박"), ledgerRes.SetText(3, 4, " 14:30 ");
  ledgerRes.SetText(3, 6, "05.정형외과"), ledgerRes.SetText(3, 7, "3.제3진료실");
  ledgerRes.SetRow(3);
  WaitSys_Src.ledgerReserve = &ledgerRes;
  EXPECT_EQ(WaitSys_Msg("Ins1", 0, "", 0, 1), "<127.0.0.1^Ins1^1005^박^5^3^14:30^8>");

  family.SetMaxRows(5), family.SetMaxCols(7);
  family.SetText(2, 1, "김영희"), family.SetText(2, 3, "1006");
  family.SetActiveCell(2, 4);
  WaitSys_Src.personFamily = &family;
  EXPECT_EQ(WaitSys_Msg("Ins2", 0, "", 0, 0), "<127.0.0.1^Ins2^1006^김영희^2^3^101112^1>");

  ledgerVisits.SetMaxRows(5), ledgerVisits.SetMaxCols(9);
  ledgerVisits.SetText(1, 1, "1001"), ledgerVisits.SetText(1, 2, "김철수"), ledgerVisits.SetText(1, 4, "09:10:11");
  ledgerVisits.SetText(1, 8, "01.내과"), ledgerVisits.SetText(1, 9, "2번");
  ledgerVisits.SetActiveCell(1, 1);
  WaitSys_Src.ledgerVisits = &ledgerVisits;
  EXPECT_EQ(WaitSys_Msg("Del", 0, "", 0, 0), "<127.0.0.1^Del^1001^김철수^1^2^091011^1>");
}

TEST_F(WaitSysTest, ChartListAndCalls) {
  EXPECT_EQ(WaitSys_Msg("Sort1", 2, "Jin", 0, 0), "<127.0.0.1^Sort1^2002^박^1^2^091000^2>");
  EXPECT_EQ(WaitSys_Msg("Sort2", 1, "Jin", 3, 0), "<127.0.0.1^Sort2^2001^최(신^1^2^090000^3^1>");
  // the last filled row is not waiting: the text ends with two "|" before the ">"
  EXPECT_EQ(WaitSys_Msg("Call", 1, "", 0, 0), "<127.0.0.1^Call^2001^최(신^1^2-2^101112^1|2003^정^3^1^092000^1||>");
  Setup_Ary(306) = "YES";
  EXPECT_EQ(WaitSys_Msg("Sort1", 3, "Jin", 0, 0), "<127.0.0.1^Sort1^2003^정^3^7^092000^1>");
  Setup_Ary(306) = "";
  // with setting 349 the called row is the given one plus it, and the given row is left out
  Setup_Ary(349) = "2";
  EXPECT_EQ(WaitSys_Msg("Call", 1, "", 0, 0), "<127.0.0.1^Call^2003^정^1^1-2^101112^1|2003^정^3^1^092000^1||>");
  Setup_Ary(349) = "";
  EXPECT_EQ(WaitSys_Msg("Call", 5, "", 0, 0), "");  // no chart number: nothing

  Spread one(5, 13);
  one.SetText(1, 1, "한"), one.SetText(1, 2, "1대"), one.SetText(1, 3, "1"), one.SetText(1, 4, "2");
  one.SetText(1, 5, "08:00:00"), one.SetText(1, 7, "2009");
  WaitSys_Src.chtDeGi = &one;
  EXPECT_EQ(WaitSys_Msg("Call", 1, "", 0, 0), "<127.0.0.1^Call^2009^한^1^2-2^101112^1|>");

  WaitSys_Src.chtDeGi = &chart;
  WaitSys_Src.chtChartNo = [] { return QString(" 2003 "); };
  WaitSys_Src.chtName = [] { return QString("정"); };
  EXPECT_EQ(WaitSys_Msg("Call", 0, "Jin", 0, 0), "<127.0.0.1^Call^2003^정^1^0-2^101112^1|>");
  Setup_Ary(349) = "1";
  EXPECT_EQ(WaitSys_Msg("Call", 0, "x", 0, 0), "<127.0.0.1^Call^2003^정^1^0-2^101112^1|>");
  WaitSys_Src.chtChartNo = [] { return QString("9999"); };
  EXPECT_EQ(WaitSys_Msg("Call", 0, "x", 0, 0), "");
}

// The reception program's own sender: rows only from the reception's list, no call, and after a
// registration the stations' chime on the chart port when sound.ini asks for it.
TEST_F(WaitSysTest, ReceptionProgramSender) {
  const std::pair<QString, QString> cases[] = {
      {PersonCall_Msg("Sort1", 2, "Jin", 0, 0), "<127.0.0.1^Sort1^1002^이영희^3^1^100000^8>"},  // never the chart's
      {PersonCall_Msg("All", 0, "Jin", 0, 0), "<127.0.0.1^All>"},
      {PersonCall_Msg("All", 0, "x", 0, 0), "<127.0.0.1^All>"},
      {PersonCall_Msg("Call", 1, "", 0, 0), "<127.0.0.1^Call>"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);

  Setup_Ary(262) = "127.0.0.1";  // this desk: no reception port
  Run_Part = "접수";
  const QString ins1 = "<127.0.0.1^Ins1^^^0^0^101112^1>";
  root_->WriteFile("c:\\qel\\db\\ini\\sound.ini", "[sound]\r\nuse=1\r\n");
  PersonCall_Notify("Ins1", 0, "", 0, 0);
  auto got = Received(3);
  EXPECT_EQ(got[0], QStringList({ins1, "sound"}));
  EXPECT_TRUE(got[1].isEmpty());
  EXPECT_EQ(got[2], QStringList({ins1}));
  PersonCall_Notify("List", 0, "", 0, 0);
  got = Received(2);
  EXPECT_EQ(got[0], QStringList({"<127.0.0.1^List>"}));

  // The window's sender is this one in the reception program, WaitSys_Send in the chart program.
  FakeForm form;
  App_Build = AppBuild::Qel_Person;
  form.WaitList_Notify("Ins1", 0, "", 0, 0);
  EXPECT_EQ(Received(3)[0], QStringList({ins1, "sound"}));
  App_Build = AppBuild::Qel;
  form.WaitList_Notify("Ins1", 0, "", 0, 0);
  EXPECT_EQ(Received(2)[0], QStringList({ins1}));

  root_->WriteFile("c:\\qel\\db\\ini\\sound.ini", "[sound]\r\nuse=0\r\n");
  PersonCall_Notify("Ins2", 0, "", 0, 0);
  EXPECT_EQ(Received(2)[0].size(), 1);
}

// The reception's sender as the stations see it: the stations in their order, the own address
// without the reception port, the chime after a registration only, the channel switch read loosely.
TEST_F(WaitSysTest, ReceptionSenderStationsOrderAndChime) {
  // receivers on every local address, so that each datagram tells which station it was sent to
  QUdpSocket any[3];
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(any[i].bind(QHostAddress::AnyIPv4, 0));
    WaitSys_Ports[i] = any[i].localPort();
  }
  auto receive = [&](int expected) {
    std::vector<QStringList> got(3);
    int n = 0, marks = 0;
    QElapsedTimer t;
    t.start();
    auto drain = [&] {
      for (int i = 0; i < 3; ++i) {
        any[i].waitForReadyRead(10);
        while (any[i].hasPendingDatagrams()) {
          const QNetworkDatagram d = any[i].receiveDatagram();
          if (d.data() == kWaitSysMark) {
            ++marks;
            continue;
          }
          got[size_t(i)] << d.destinationAddress().toString() + " " + Cp949_Decode(d.data());
          ++n;
        }
      }
    };
    while (n < expected && t.elapsed() < 30000) drain();
    WaitSys_MarkEach({&any[0], &any[1], &any[2]});
    while (marks < 3 && t.elapsed() < 60000) drain();
    EXPECT_EQ(marks, 3);
    return got;
  };
  Run_Part = "접수";
  Local_IP = "127.0.0.1";
  Setup_Ary(261) = " YES ";
  Setup_Ary(262) = "127.0.0.3";
  Setup_Ary(264) = " 127.0.0.1 ";  // this workstation: no reception port
  root_->WriteFile("c:\\qel\\db\\ini\\sound.ini", "[sound]\r\nuse=1\r\n");
  PersonCall_Notify("Ins1", 0, "", 0, 0);
  const QString ins1 = "<127.0.0.1^Ins1^^^0^0^101112^1>";
  auto got = receive(7);
  EXPECT_EQ(got[0], QStringList({"127.0.0.3 " + ins1, "127.0.0.3 sound", "127.0.0.1 " + ins1, "127.0.0.1 sound"}));
  EXPECT_EQ(got[1], QStringList({"127.0.0.3 " + ins1}));
  EXPECT_EQ(got[2], QStringList({"127.0.0.3 " + ins1, "127.0.0.1 " + ins1}));

  // "Del" never asks for the chime; "Sort2" carries the new room before the kind
  ledgerVisits.SetMaxRows(2), ledgerVisits.SetMaxCols(9);
  ledgerVisits.SetText(1, 1, "1001"), ledgerVisits.SetText(1, 2, "김철수"), ledgerVisits.SetText(1, 4, "09:10:11");
  ledgerVisits.SetActiveCell(1, 1);
  WaitSys_Src.ledgerVisits = &ledgerVisits;
  PersonCall_Notify("Del", 0, "", 0, 0);
  got = receive(5);
  EXPECT_EQ(got[0], QStringList({"127.0.0.3 <127.0.0.1^Del^1001^김철수^0^0^091011^1>",
                                 "127.0.0.1 <127.0.0.1^Del^1001^김철수^0^0^091011^1>"}));
  reception.SetText(4, 1, "박민수(7503"), reception.SetText(4, 3, "13:20:05"), reception.SetText(4, 4, "05.정형외과");
  reception.SetText(4, 5, "1"), reception.SetText(4, 6, "1004"), reception.SetText(4, 7, "2");
  EXPECT_EQ(PersonCall_Msg("Sort2", 4, "", 3, 0), "<127.0.0.1^Sort2^1004^박민수^5^1^132005^3^2>");

  // without sound.ini, or with the channel not "YES", no chime or nothing at all
  QFile::remove(root_->Local("c:\\qel\\db\\ini\\sound.ini"));
  PersonCall_Notify("Ins2", 0, "", 0, 0);
  got = receive(5);
  EXPECT_EQ(got[0].size(), 2);
  for (const char* off : {"no", "yes please", ""}) {
    Setup_Ary(261) = off;
    PersonCall_Notify("List", 0, "", 0, 0);
  }
  got = receive(0);
  EXPECT_TRUE(got[0].isEmpty() && got[1].isEmpty() && got[2].isEmpty());
}

// A refused send loses that datagram only; a broadcast address in a station setting is never used.
TEST_F(WaitSysTest, RefusedOrBroadcastStationsAreSkipped) {
  Setup_Ary(262) = "255.255.255.255";
  Setup_Ary(263) = "224.0.0.1";
  Setup_Ary(264) = "no.such.station.invalid";
  Setup_Ary(265) = "127.0.0.1";
  Local_IP = "10.0.0.9";
  Run_Part = "접수";
  WaitSys_Ports[1] = 0;  // a port no datagram can be sent to: refused by the socket
  PersonCall_Notify("List", 0, "", 0, 0);
  const auto got = Received(2);
  EXPECT_EQ(got[0], QStringList({"<10.0.0.9^List>"}));
  EXPECT_EQ(got[2], QStringList({"<10.0.0.9^List>"}));
}

TEST_F(WaitSysTest, PatientNote) {
  WaitSys_Src.chtChartNo = [] { return QString(" 2001 "); };
  WaitSys_Src.chtName = [] { return QString("최"); };
  EXPECT_EQ(WaitSys_PatientNote(0), "2001^최^01^02^0^20240305^101112^2");
  Setup_Ary(349) = "1";
  EXPECT_EQ(WaitSys_PatientNote(0), "2001^최^01^02^0^20240305^101112^2");  // row 1: "최(신" cut before "("
  EXPECT_EQ(WaitSys_PatientNote(6), "");                                   // an empty row: no note

  Setup_Ary(349) = "";
  Setup_Ary(262) = "127.0.0.1";
  Local_IP = "10.0.0.9";
  WaitSys_Notify(0);
  const auto got = Received(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], QStringList({"2001^최^01^02^0^20240305^101112^2"})) << i;
}

}  // namespace
}  // namespace qel::test
