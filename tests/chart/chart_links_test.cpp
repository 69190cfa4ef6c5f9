// The chart's listener (frames, "live!", "kill" only from the loopback with the run's token), the
// SMS button, the status bar, screen protection and the visit marker, the base-data link with a
// simulated base-data program, and the inpatient episodes as the window wires them.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QStatusBar>
#include <QUdpSocket>

#include "chart/base_data_link.h"
#include "chart/chart_inpatient.h"
#include "chart/chart_listener.h"
#include "chart/order_grid.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

const QHostAddress kLoop(QHostAddress::LocalHost);

// A socket on the loopback that collects what it is sent.
struct Receiver {
  QUdpSocket s;
  Receiver() { EXPECT_TRUE(s.bind(kLoop, 0)); }
  // Waits until `count` datagrams came, then takes what is there.
  QStringList Take(int count = 1, int waitMs = 30000) {
    QStringList got;
    auto drain = [&] {
      while (s.hasPendingDatagrams()) got << QString::fromLatin1(s.receiveDatagram().data());
      return got.size() >= count;
    };
    EXPECT_TRUE(QTest::qWaitFor(drain, waitMs)) << "sent: " << got.join(' ').toStdString();
    drain();
    return got;
  }
};

// The base-data program as the link expects it: answers the probe with "live!" when it runs.
struct BaseDataSim {
  QUdpSocket s;
  bool running = true;
  QStringList heard;
  BaseDataSim() {
    EXPECT_TRUE(s.bind(kLoop, 0));
    DrugData_Port = s.localPort();
    QObject::connect(&s, &QUdpSocket::readyRead, [this] {
      while (s.hasPendingDatagrams()) {
        const QNetworkDatagram d = s.receiveDatagram();
        const QString text = QString::fromLatin1(d.data());
        heard << text;
        const QStringList f = Sock_Frame(text);
        if (running && f.value(1) == "live?")
          s.writeDatagram("<^live!^Qel_Data^>", d.senderAddress(), quint16(f.value(2).toUInt()));
      }
    });
  }
  ~BaseDataSim() { DrugData_Port = 9060; }
  // Waits until a mark sent now has come in: whatever was sent to the program before it has been
  // heard by then (one loopback queue, in order). The mark itself is not kept.
  bool Settle() {
    QUdpSocket out;
    out.writeDatagram("<^mark^>", kLoop, s.localPort());
    const bool in = QTest::qWaitFor([this] { return heard.contains("<^mark^>"); }, 10000);
    heard.removeAll("<^mark^>");
    return in;
  }
};

class ChartLinks : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    keepSms_ = Sms_Port;
  }
  void TearDown() override {
    Sms_Port = keepSms_;
    Local_IP.clear();
    ChartTest::TearDown();
  }
  // The chart on the demo clinic, its listener moved to a free loopback port: other programs of
  // this machine may hold 9070.
  frmchart& Start() {
    DurInstalled(true);
    frmchart& w = Open();
    w.Winsock1->close();
    EXPECT_TRUE(w.Winsock1->bind(kLoop, 0));
    Local_IP = "127.0.0.1";
    return w;
  }
  void Send(frmchart& w, const QByteArray& text) {
    QUdpSocket out;
    out.writeDatagram(text, kLoop, w.Winsock1->localPort());
    // a loopback datagram is in the chart's queue once written: it has been handled when the queue is empty
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.Winsock1->hasPendingDatagrams(); }, 10000)) << text.toStdString();
  }
  QString Token() {
    QFile f(root_->Local(Chart_HwndFile));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_GE(lines.size(), 2);
    EXPECT_FALSE(lines.value(0).trimmed().isEmpty());  // the handle stays the first line
    return QString::fromLatin1(lines.value(1).trimmed()).mid(QStringLiteral("token=").size());
  }
  quint16 keepSms_ = 9080;
};

// --- the frame and the listener as a model ----------------------------------------------------

TEST(ChartListenerFrames, FieldsOfAFrame) {
  struct Case {
    const char* text;
    QStringList fields;
  } cases[] = {
      {"<^KILL^>", {"", "kill"}},
      {"<^live!^Qel_Data^>", {"", "live!", "qel_data"}},
      {"<chart^ycode^AB123^>", {"chart", "ycode", "ab123"}},
      {"<^live!^qel_data^rest>", {"", "live!", "qel_data"}},  // after the last "^": dropped
      {"<a^b^c^d^e^>", {"a", "b", "c", "d", "e"}},
      {"<a^b^c^d^e^f^>", {}},  // more than five fields
      {"<^kill^", {}},         // no ">"
      {"kill", {}},
      {"<>", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Sock_Frame(QString::fromLatin1(c.text)), c.fields) << c.text;
  EXPECT_EQ(Sock_FrameText({"", "live?", "9070"}), "<^live?^9070^>");
  EXPECT_EQ(Sock_FrameText({"chart", "ycode", "AB1"}), "<chart^ycode^AB1^>");
  EXPECT_EQ(Sms_ChartArg(" 12A0 "), "12A0");
  for (const char* bad : {"12 34", "12;rm", "1\"2", "-x", "홍1"}) EXPECT_EQ(Sms_ChartArg(QString::fromUtf8(bad)), "") << bad;
}

TEST(ChartListenerFrames, KillNeedsTheLoopbackAndTheRunsToken) {
  Local_IP = "10.1.2.3";
  ChartListener l;
  int kills = 0;
  l.Kill = [&] { ++kills; };
  l.Kill_Token = Kill_TokenNew();
  ASSERT_EQ(l.Kill_Token.size(), 32);
  EXPECT_NE(l.Kill_Token, Kill_TokenNew());
  const QByteArray good = "<^kill^" + l.Kill_Token.toUpper().toLatin1() + "^>";
  struct Case {
    QByteArray data;
    QHostAddress from;
    ListenerAction action;
  } cases[] = {
      {"<^kill^>", kLoop, ListenerAction::Ignored},                         // no token
      {"<^kill^0123^>", kLoop, ListenerAction::Ignored},                    // a wrong one
      {good, QHostAddress("10.1.2.3"), ListenerAction::Ignored},           // own address, not the loopback
      {good, QHostAddress("10.1.2.99"), ListenerAction::Ignored},          // another workstation
      {"<^live!^Qel_Data^>", QHostAddress("10.1.2.99"), ListenerAction::Ignored},
      {"<^live?^9070^>", kLoop, ListenerAction::Ignored},
      {"   ", kLoop, ListenerAction::Ignored},
      {"<^live!^Qel_Data^>", QHostAddress("10.1.2.3"), ListenerAction::Reply},
      {good, kLoop, ListenerAction::Kill},
  };
  for (const Case& c : cases) EXPECT_EQ(l.Datagram(c.data, c.from), c.action) << c.data.constData();
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(l.DrugData_Reply, "qel_data");
  // without a token of its own the chart takes no kill at all
  l.Kill_Token.clear();
  EXPECT_EQ(l.Datagram("<^kill^^>", kLoop), ListenerAction::Ignored);
  Local_IP.clear();
}

// --- the base-data link ------------------------------------------------------------------------

TEST(BaseDataLink, CodeOfTheActiveLine) {
  Setup_Ary(409) = "#";
  Spread g(6, 35);
  const std::pair<const char*, const char*> cases[] = {{"AB123+", "AB123"}, {"AB123-", "AB123"}, {" AB123# ", "AB123"},
                                                       {"AB123", "AB123"},  {"", ""}};
  for (const auto& [cell, code] : cases) {
    g.SetText(3, OrdCol::Code, QString::fromLatin1(cell));
    g.SetActiveCell(3, 5);
    EXPECT_EQ(DrugData_Code(g), QString::fromLatin1(code)) << cell;
  }
  Setup_Ary.Clear();
}

TEST(BaseDataLink, AnsweringProgramIsNotStartedAndASilentOneIsStartedOnce) {
  std::vector<QString> started;
  Outside_StartHook = [&](const QString& p, const QStringList&) -> qint64 {
    started.push_back(p);
    return 1;
  };
  Local_IP = "127.0.0.1";
  BaseDataSim sim;
  QUdpSocket chart;
  ASSERT_TRUE(chart.bind(kLoop, 0));
  ChartListener l;
  QObject::connect(&chart, &QUdpSocket::readyRead, [&] {
    while (chart.hasPendingDatagrams()) {
      const QNetworkDatagram d = chart.receiveDatagram();
      l.Datagram(d.data(), d.senderAddress());
    }
  });

  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(DrugData_Show(chart, l, "AB123"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sim.heard.size() >= 2; }, 30000)) << sim.heard.join(' ').toStdString();
  EXPECT_TRUE(started.empty());  // the answer was heard: no start after the wait
  EXPECT_EQ(sim.heard, (QStringList{"<^live?^" + QString::number(chart.localPort()) + "^>", "<chart^ycode^AB123^>"}));

  // not running: after 2 seconds one start, and the request still goes, once
  sim.running = false;
  sim.heard.clear();
  t.restart();
  EXPECT_TRUE(DrugData_Show(chart, l, "XY9"));
  EXPECT_GE(t.elapsed(), 2000);
  EXPECT_EQ(started, std::vector<QString>{DrugData_Program});
  ASSERT_TRUE(QTest::qWaitFor([&] { return sim.heard.size() >= 2; }, 30000)) << sim.heard.join(' ').toStdString();
  ASSERT_TRUE(sim.Settle());
  EXPECT_EQ(sim.heard, (QStringList{"<^live?^" + QString::number(chart.localPort()) + "^>", "<chart^ycode^XY9^>"}));

  // nothing for an empty code
  sim.heard.clear();
  EXPECT_FALSE(DrugData_Show(chart, l, ""));
  ASSERT_TRUE(sim.Settle());
  EXPECT_TRUE(sim.heard.isEmpty());

  // not running and not started: the clerk is told which program, and no request goes
  Outside_StartHook = [](const QString&, const QStringList&) -> qint64 { return 0; };
  {
    Dialog_Script script;
    EXPECT_FALSE(DrugData_Show(chart, l, "XY9"));
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains(DrugData_Program)) << script.Messages()[0].toStdString();
  }
  ASSERT_TRUE(sim.Settle());
  EXPECT_EQ(sim.heard, QStringList{"<^live?^" + QString::number(chart.localPort()) + "^>"});
  Outside_StartHook = nullptr;
  Local_IP.clear();
}

// --- the window --------------------------------------------------------------------------------

TEST_F(ChartLinks, KillOrderEndsTheChartThroughItsExitOnlyWithTheToken) {
  frmchart& w = Start();
  const QString token = Token();
  ASSERT_EQ(token.size(), 32);
  EXPECT_EQ(w.Listener->Kill_Token, token);
  EXPECT_EQ(QFile(root_->Local(Chart_HwndFile)).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

  Send(w, "<^kill^>");
  Send(w, "<^KILL^not-the-token^>");
  EXPECT_FALSE(w.Unloaded());
  Send(w, "<^live!^Qel_Data^>");
  EXPECT_EQ(w.Listener->DrugData_Reply, "qel_data");

  // typed orders not yet saved: the doctor is asked, and No keeps the chart
  w.Visit_Dirty = true;
  script_->Answer(vbNo);
  Send(w, "<^kill^" + token.toLatin1() + "^>");
  EXPECT_FALSE(w.Unloaded());
  script_->Answer(vbYes);
  Send(w, "<^kill^" + token.toLatin1() + "^>");
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ended_, 1);
  // the normal exit: handle file removed, payments check kept
  EXPECT_FALSE(Exists(Chart_HwndFile));
  EXPECT_TRUE(Exists(Chart_SunapFile));
}

TEST_F(ChartLinks, SmsButtonStatusBarProtectionAndMarker) {
  frmchart& w = Start();
  Receiver sms;
  Sms_Port = sms.s.localPort();

  // the SMS program missing: the datagram still goes, nothing starts
  starts_.clear();
  w.cmdSMS->click();
  EXPECT_EQ(sms.Take(), QStringList{"smsend"});
  EXPECT_TRUE(starts_.empty());

  root_->WriteFile(Sms_Program, "x");
  w.cmdSMS->click();  // no patient open: no argument
  w.ChtMask[0]->SetText("1200");
  w.Text1->setText("홍길동");
  w.cmdSMS->click();
  w.ChtMask[0]->SetText("12 & del");
  w.cmdSMS->click();  // not a chart number: not passed on
  ASSERT_EQ(starts_.size(), 3u);
  EXPECT_EQ(starts_[0].program, Sms_Program);
  EXPECT_TRUE(starts_[0].args.isEmpty());
  EXPECT_EQ(starts_[1].args, QStringList{"1200"});
  EXPECT_TRUE(starts_[2].args.isEmpty());
  EXPECT_EQ(sms.Take(3).size(), 3);

  // the status bar: date and time settings on a double click, the day statistics on the right button
  starts_.clear();
  QTest::mouseDClick(w.StatusPanel[1], Qt::LeftButton);
  ASSERT_EQ(starts_.size(), 1u);
  EXPECT_EQ(starts_[0].program, "control.exe");
  EXPECT_EQ(starts_[0].args, QStringList{"timedate.cpl"});
  Outside_StartHook = [](const QString&, const QStringList&) -> qint64 { return 0; };
  QTest::mouseDClick(w.StatusPanel[2], Qt::LeftButton);
  EXPECT_EQ(script_->Messages().last(), "파일을 찾을 수 없습니다.");
  script_->Modal([](QWidget*) {});
  QTest::mousePress(w.StatusPanel[3], Qt::RightButton);
  EXPECT_EQ(script_->Shown().back().kind, DialogRecord::Modal);
  EXPECT_EQ(script_->Shown().back().text, "frmPersonCnt");

  // screen protection and the visit marker
  w.Check4->click();
  EXPECT_FALSE(Visits_ShowAll);
  w.Check4->click();
  EXPECT_TRUE(Visits_ShowAll);
  EXPECT_FALSE(w.ilBanPanel->property("inset").toBool());
  QTest::mouseClick(w.ilBanPanel, Qt::LeftButton);
  EXPECT_TRUE(w.ilBanPanel->property("inset").toBool());
  QTest::mouseClick(w.ilBanPanel, Qt::LeftButton);
  EXPECT_FALSE(w.ilBanPanel->property("inset").toBool());
}

TEST_F(ChartLinks, CtrlClickOnAnOrderLineShowsItsCodeInTheBaseDataProgram) {
  frmchart& w = Start();
  BaseDataSim sim;
  Spread& o = *w.ChtSp[3];
  o.SetText(2, OrdCol::Code, "AA154+");
  o.SetText(3, OrdCol::Code, "");
  o.SetActiveCell(2, 2);
  w.ChtSp_MouseUp(3, 1, 0);              // no Ctrl
  w.ChtSp_MouseUp(3, 1, vbCtrlMask | vbShiftMask);
  w.ChtSp_MouseUp(2, 1, vbCtrlMask);     // another grid
  o.SetActiveCell(3, 1);
  w.ChtSp_MouseUp(3, 1, vbCtrlMask);     // an empty line
  ASSERT_TRUE(sim.Settle());
  EXPECT_TRUE(sim.heard.isEmpty());
  o.SetActiveCell(2, 1);
  starts_.clear();
  w.ChtSp_MouseUp(3, 1, vbCtrlMask);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sim.heard.size() >= 2; }, 30000)) << sim.heard.join(' ').toStdString();
  EXPECT_EQ(sim.heard.value(1), "<chart^ycode^AA154^>");
  EXPECT_TRUE(starts_.empty());
}

TEST_F(ChartLinks, EpisodesOfTheOpenPatientAndTheInpatientCodesAtTheVisitsOpening) {
  DurInstalled(true);
  Settings({{296, "YES"}, {297, "AA154"}});
  frmchart& w = Open();
  {
    auto db = Database::Open("C:\\QEL\\DB\\IPINF.mdb", Database::Create);
    ASSERT_TRUE(db);
    if (!db->TableExists("ipinf")) ASSERT_TRUE(Schema_CreateTable(*db, 61));
  }
  Clear_Person();
  Rec_Person.code = "300";
  Rec_Person.Nm = "입원환자";
  Rec_Person.Id = "8001011234567";
  Rec_Person.gb[1] = 7;
  Rec_Person.jk[5] = "20200101";
  ASSERT_EQ(Save_Data(17, "300", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  Insert_Row("C:\\QEL\\DB\\IPINF.mdb", "ipinf",
             {{"Key", "300^00001"}, {"code", "300"}, {"No", "00001"}, {"Bun", 1}, {"Inil", "20261210"}, {"tn1", 0}});

  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText("300");
  w.ChtMask_KeyDown(0, vbKeyReturn);
  ASSERT_EQ(w.ChtComBo[0]->currentIndex(), 7);
  // the episodes in their grid on the Remark page, the admission code in the order grid
  EXPECT_EQ(w.IpInfSpread->GetText(IpRow::Inil, 1), "2026-12-10");
  EXPECT_EQ(w.IpInfSpread->GetText(IpRow::Bun, 0), "입원구분");
  EXPECT_EQ(w.IpInfSpread->MaxCols(), 6);
  QStringList codes;
  for (int r = 2; r <= 10; ++r)
    if (!w.ChtSp[3]->GetText(r, 1).isEmpty()) codes << w.ChtSp[3]->GetText(r, 1);
  EXPECT_EQ(codes, QStringList{"AA154"});

  // an edit of the grid saves the episode it shows
  w.IpInfSpread->SetText(IpRow::Nurse, 1, "박간호");
  emit w.IpInfSpread->Change(1, IpRow::Nurse);
  auto db = Database::Open("C:\\QEL\\DB\\IPINF.mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT trim(Nursenm) || '/' || count(*) FROM ipinf").toString(), "박간호/1");
}

// The listener port is the chart's alone: another program's socket on it is told, the chart goes on
// without it; a bound chart shares it with no one, so no one else receives the end order's token.
TEST(ChartListenerPort, TakenPortIsToldAndOursIsNotShared) {
  Dialog_Script script;
  {
    QUdpSocket probe;  // a free port for the test, as a chart may hold 9070 on this machine
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    Chart_ListenerPort = probe.localPort();
  }
  {
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::AnyIPv4, Chart_ListenerPort, QUdpSocket::ShareAddress));
    QUdpSocket ours;
    EXPECT_FALSE(Chart_ListenerBind(ours));
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0], QString("수신 포트 %1번을 다른 프로그램이 사용하고 있습니다.\r\n"
                                            "기초자료 프로그램의 응답과 챠트 종료 명령을 받을 수 없습니다. 다른 프로그램을 닫고 다시 시작하세요.")
                                        .arg(Chart_ListenerPort));
  }
  QUdpSocket ours;
  ASSERT_TRUE(Chart_ListenerBind(ours));
  for (auto mode : {QUdpSocket::ShareAddress, QUdpSocket::ReuseAddressHint, QUdpSocket::DefaultForPlatform}) {
    QUdpSocket other;
    EXPECT_FALSE(other.bind(QHostAddress::AnyIPv4, Chart_ListenerPort, mode)) << int(mode);
  }
  EXPECT_EQ(script.Messages().size(), 1u);
  Chart_ListenerPort = 9070;
}

}  // namespace
}  // namespace qel::test
