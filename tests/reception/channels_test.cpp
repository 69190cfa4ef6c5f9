// The reception's channels: the messenger between stations, the eligibility program, the patient
// card devices on pseudo-terminals, the tool menu's program starts and the exit hooks.
#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>
#include <functional>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/frm_password.h"
#include "platform/io/serial_device.h"
#include "platform/outside/outside_program.h"
#include "platform/print/page_printer.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/card_device.h"
#include "reception/command_bar.h"
#include "reception/frm_send.h"
#include "reception/nhic_channel.h"
#include "reception/reception_small.h"
#include "reception/tool_menu.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/reception/visit_fixture.h"
#include "tests/support/typing.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qel::test {

// Stands in for the desktop's browser: the pages handed to it, each opened.
class Page_Catch : public QObject {
  Q_OBJECT
 public:
  QStringList opened;
 public slots:
  void Open(const QUrl& url) { opened << url.toString(); }
};

namespace {

quint16 Free_Port() {
  QUdpSocket s;
  s.bind(QHostAddress("127.0.0.1"), 0);
  return s.localPort();
}

// Waits (processing events) until done() or the time runs out.
bool Wait_For(const std::function<bool()>& done, int ms = 30000) { return QTest::qWaitFor(done, ms); }

QByteArray Read_Datagram(QUdpSocket& s, int ms = 30000) {
  if (!s.hasPendingDatagrams() && !s.waitForReadyRead(ms)) return {};
  QByteArray b(int(s.pendingDatagramSize()), 0);
  s.readDatagram(b.data(), b.size());
  return b;
}

// True when the next datagram on `rx` is a mark sent now: nothing sent to it before has come
// (one loopback queue, in order), so an absence is shown without waiting a fixed time.
bool Channels_NothingBefore(QUdpSocket& rx) {
  QUdpSocket out;
  out.writeDatagram("<^mark^>", QHostAddress("127.0.0.1"), rx.localPort());
  return Read_Datagram(rx) == "<^mark^>";
}

// A loopback datagram is in the socket's queue once written: it has been handled when the queue is empty.
bool Channels_Handled(QUdpSocket* socket) {
  return QTest::qWaitFor([socket] { return !socket->hasPendingDatagrams(); }, 30000);
}

void Write_File(const QString& systemPath, const QByteArray& bytes) {
  const QString local = Path_Local(systemPath);
  QDir().mkpath(QFileInfo(local).absolutePath());
  QFile f(local);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray Read_File(const QString& systemPath) {
  QFile f(Path_Local(systemPath));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---------------------------------------------------------------------------------------------
// messenger

class MessengerTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Chat_Ports[0] = Free_Port();
    Chat_Ports[1] = Free_Port();
    Local_IP = "127.0.0.1";
  }
  void TearDown() override {
    Chat_Ports[0] = 9010;
    Chat_Ports[1] = 9020;
    VisitTest::TearDown();
  }
  std::unique_ptr<frmSend> Station(const QString& role) {
    Run_Part = role;
    auto w = std::make_unique<frmSend>();
    w->Form_Load();
    return w;
  }
};

TEST_F(MessengerTest, StationListReadsUpperCaseAndWritesFortyByteRecords) {
  std::vector<qel::Station> list(kStationCount);
  list[0] = {"접수1", "127.0.0.1"};
  list[4] = {"room", "10.0.0.7"};
  ASSERT_TRUE(Station_ListWrite(list));
  EXPECT_EQ(Station_ListPath(), "C:\\QEL\\DB\\QelSend.Dat");
  const QByteArray file = Read_File(Station_ListPath());
  ASSERT_EQ(file.size(), 255 * 40);
  EXPECT_EQ(file.mid(4 * 40, 40), QByteArray("room").leftJustified(20, ' ') + QByteArray("10.0.0.7").leftJustified(20, ' '));
  const auto back = Station_ListRead();
  EXPECT_EQ(back[0].name, "접수1");
  EXPECT_EQ(back[4].name, "ROOM");
  EXPECT_TRUE(back[1].name.isEmpty());

  // the window shows the rows and lists the named stations; saving keeps the grid's case
  auto w = Station("접수");
  EXPECT_EQ(w->List1->count(), 2);
  EXPECT_EQ(w->List1->item(1)->text(), "10.0.0.7^ROOM");
  w->IPSpread->SetText(2, 1, "desk");
  w->IPSpread->SetText(2, 2, "10.0.0.8");
  w->Command1_Click();
  EXPECT_EQ(w->List1->item(1)->text(), "10.0.0.8^desk");
  EXPECT_EQ(Read_File(Station_ListPath()).mid(40, 4), QByteArray("desk"));
}

TEST_F(MessengerTest, ChatTextFrame) {
  EXPECT_EQ(Chat_Text("진료실", "  안녕하세요 ", QTime(9, 5, 7), " 접수1 "),
            "(To:진료실)\r\n안녕하세요\r\n[09:05:07 From:접수1]\r\n");
}

TEST_F(MessengerTest, MessageBetweenTwoStationsOnLoopbackAndAStrangerIgnored) {
  std::vector<qel::Station> list(kStationCount);
  list[0] = {"CHART", "127.0.0.1"};
  list[1] = {"DESK", "127.0.0.1"};
  ASSERT_TRUE(Station_ListWrite(list));
  auto chart = Station("진료");
  auto desk = Station("접수");
  ASSERT_EQ(chart->Winsock1->localPort(), Chat_Ports[0]);
  ASSERT_EQ(desk->Winsock1->localPort(), Chat_Ports[1]);
  chart->MyNamePanel->setText("CHART");

  // the chart selects both: itself is skipped by name, the desk gets the text on the reception port only
  chart->Option1_Click();
  chart->Text3->setText("차트 준비됐습니다");
  chart->Command2_Click();
  ASSERT_TRUE(Wait_For([&] { return desk->Text1->toPlainText().contains("차트 준비됐습니다"); }));
  EXPECT_TRUE(desk->Text1->toPlainText().contains("(To:DESK)"));
  EXPECT_TRUE(desk->Text1->toPlainText().contains(" From:CHART]"));
  EXPECT_TRUE(chart->Text3->text().isEmpty());
  EXPECT_TRUE(chart->Text2->toPlainText().contains("(To:DESK)"));
  EXPECT_FALSE(chart->Text2->toPlainText().contains("(To:CHART)"));
  EXPECT_TRUE(Cp949_Decode(Read_File("c:\\qel\\SendInput.dat")).contains("차트 준비됐습니다"));
  EXPECT_TRUE(Cp949_Decode(Read_File("c:\\qel\\SendOutput.dat")).contains("(To:DESK)"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(chart->Text1->toPlainText().contains("차트"));  // nothing came back on the chart port

  // a datagram from an address of neither the station list nor the waiting-system stations
  QStringList board;
  desk->WaitMessage = [&](const QString& t) { board << t; };
  QUdpSocket stranger;
  ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.5"), 0));
  stranger.writeDatagram(Cp949_Encode("(To:DESK)\r\n가짜\r\n[00:00:00 From:X]\r\n"), QHostAddress("127.0.0.1"), Chat_Ports[1]);
  stranger.writeDatagram("<127.0.0.5^Call^9999^가짜^1^1^000000^1|>", QHostAddress("127.0.0.1"), Chat_Ports[1]);
  // a waiting-system station of setting 262 reaches the board
  Setup_Ary(262) = "127.0.0.9";
  QUdpSocket station;
  ASSERT_TRUE(station.bind(QHostAddress("127.0.0.9"), 0));
  station.writeDatagram("<127.0.0.9^List>", QHostAddress("127.0.0.1"), Chat_Ports[1]);
  ASSERT_TRUE(Wait_For([&] { return !board.isEmpty(); }));
  ASSERT_TRUE(Channels_Handled(desk->Winsock1));  // the stranger's datagrams came before the station's
  EXPECT_EQ(board, QStringList({"<127.0.0.9^List>"}));
  EXPECT_FALSE(desk->Text1->toPlainText().contains("가짜"));
}

TEST_F(MessengerTest, SendStopsAtAnItemWithoutCaret) {
  auto w = Station("접수");
  QUdpSocket rx;
  ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), Chat_Ports[0]));
  w->List1->addItem("127.0.0.1^ONE");
  w->List1->addItem("broken");
  w->List1->addItem("127.0.0.1^THREE");
  w->Option1_Click();
  w->Text3->setText("hello");
  w->Command2_Click();
  const QString first = Cp949_Decode(Read_Datagram(rx));
  EXPECT_TRUE(first.startsWith("(To:ONE)"));
  EXPECT_TRUE(Channels_NothingBefore(rx));
  EXPECT_EQ(w->Text3->text(), "hello");
}

TEST_F(MessengerTest, BannerEndsAfterItsSecondsOrAtAClick) {
  auto w = Station("접수");
  w->BannerSw = true;
  w->WTimer = 3;
  w->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->PanelBanner->isVisible());
  EXPECT_TRUE(w->Timer1->isActive());
  w->Timer1_Timer();
  w->Timer1_Timer();
  EXPECT_TRUE(w->BannerSw);
  w->Timer1_Timer();
  EXPECT_FALSE(w->BannerSw);
  EXPECT_FALSE(w->isVisible());  // setting 260 is not "YES": hidden

  Setup_Ary(260) = "YES";
  w->BannerSw = true;
  w->WTimer = 10;
  w->show();
  QCoreApplication::processEvents();
  w->Banner_Click();
  w->Timer1_Timer();
  EXPECT_FALSE(w->BannerSw);
  EXPECT_TRUE(w->isMinimized());
  EXPECT_FALSE(w->PanelBanner->isVisible());

  // with setting 422 "YES" the timer never starts
  Setup_Ary(422) = "YES";
  w->hide();
  w->BannerSw = true;
  w->Timer1->stop();
  w->show();
  EXPECT_FALSE(w->Timer1->isActive());
}

// The banner's two links, clicked: a page not set, or one that does not open, is told with the
// link's caption (and the page); a page that opens gives no message.
TEST_F(MessengerTest, BannerLinksSayWhyNothingOpens) {
  Page_Catch browser;
  QDesktopServices::setUrlHandler("qeltest", &browser, "Open");
  auto w = Station("접수");
  w->BannerSw = true;
  w->WTimer = 30;
  w->show();
  QCoreApplication::processEvents();
  const struct {
    const char* ad;
    const char* vendor;
    QWidget* link;
    const char* said;  // "" when it opens
  } cases[] = {
      {"", "", w->url, "'광고' 페이지 주소가 설정되어 있지 않습니다."},
      {"", "", w->LeadBanner[1], "'광고' 페이지 주소가 설정되어 있지 않습니다."},
      {"", "", w->tarvo, "'Qel' 페이지 주소가 설정되어 있지 않습니다."},
      {"http://[qel", "", w->url, "'광고' 페이지를 열 수 없습니다.\r\n(http://[qel)"},
      {"", "c:\\qel\\none.htm", w->tarvo, "'Qel' 페이지를 열 수 없습니다.\r\n(c:\\qel\\none.htm)"},
      {"qeltest://ad", "qeltest://vendor", w->url, ""},
      {"qeltest://ad", "qeltest://vendor", w->tarvo, ""},
  };
  for (const auto& c : cases) {
    FrmSend_AdPage = QString::fromUtf8(c.ad);
    FrmSend_VendorPage = QString::fromUtf8(c.vendor);
    Dialog_Script script;
    QTest::mouseClick(c.link, Qt::LeftButton);
    if (*c.said) {
      ASSERT_EQ(script.Messages().size(), 1) << c.said;
      EXPECT_EQ(script.Messages()[0], QString::fromUtf8(c.said));
    } else {
      EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('|').toStdString();
    }
  }
  FrmSend_AdPage.clear();
  FrmSend_VendorPage.clear();
  QDesktopServices::unsetUrlHandler("qeltest");
  EXPECT_EQ(browser.opened, QStringList({"qeltest://ad", "qeltest://vendor"}));
}

// ---------------------------------------------------------------------------------------------
// eligibility program

class NhicTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), 0));
    Nhic_Port = rx.localPort();
    Nhic_TaskId = 0;
    Nhic_Program = "c:\\qel\\nhic.exe";
    for (int r = 1; r <= 5; ++r) form.grids[0].SetMaxCols(7);
    form.mask[2] = "8001011234567";
    form.text[0] = "홍길동";
    form.combo[0] = 0;
    // the clipboard is the machine's: a request an earlier test left waiting keeps its number there
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    Nhic_Port = 9050;
    Nhic_TaskId = 0;
    VisitTest::TearDown();
  }
  // The stand-in eligibility program: writes the answer file when started.
  void StandIn(const QStringList& lines) {
    QByteArray body = "#!/bin/sh\nprintf '%s\\r\\n' ";
    for (const QString& l : lines) body += "'" + Cp949_Encode(l) + "' ";
    body += "> '" + Path_Local(kNhicAnswerFile).toLocal8Bit() + ".tmp' && mv '" +
            Path_Local(kNhicAnswerFile).toLocal8Bit() + ".tmp' '" + Path_Local(kNhicAnswerFile).toLocal8Bit() + "'\n";
    Write_File(Nhic_Program, body);
    QFile(Path_Local(Nhic_Program)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  static QStringList Answer(const QString& card, const QString& acquired, const QString& loss = "",
                            const QString& residentNo = "8001011234568") {
    return {"1", card, "12345678", "홍아버지", "홍길동", residentNo, acquired, loss, "한국회사", ""};
  }
  // Polls as the timer does until the poll ends.
  void Poll() {
    QElapsedTimer t;
    t.start();
    while (Nhic_Poll(form) && t.elapsed() < 5000) QThread::msleep(20);
  }

  FakeForm form;
  QUdpSocket rx;
};

// Only a whole resident number is asked about: anything else is told, naming the field, and neither
// the answer file nor the program is touched.
TEST_F(NhicTest, RequestNeedsThirteenDigits) {
  Nhic_TaskId = QCoreApplication::applicationPid();  // the program runs: a request would be a datagram
  Write_File(kNhicAnswerFile, "keep\r\n");
  for (const char* n : {"800101123456", "80010112345678", "800101 234567", "80010A1234567", "             ",
                        "800101-123456", "８００１０１１２３４５６７"}) {
    Dialog_Script script;
    EXPECT_FALSE(Nhic_Request(QString::fromUtf8(n), "홍길동", rx)) << n;
    ASSERT_EQ(script.Messages().size(), 1) << n;
    EXPECT_TRUE(script.Messages()[0].startsWith("주민번호가 13자리 숫자가 아니어서 자격조회를 하지 않았습니다.")) << n;
    EXPECT_TRUE(script.Messages()[0].contains("주민번호 칸에")) << n;
  }
  EXPECT_EQ(Read_File(kNhicAnswerFile), "keep\r\n");
  EXPECT_TRUE(Channels_NothingBefore(rx));
  // the number as the box shows it goes out as its digits
  ASSERT_TRUE(Nhic_Request(" 800101-1234567 ", "홍길동", rx));
  EXPECT_EQ(Cp949_Decode(Read_Datagram(rx)), "CH:8001011234567,홍길동");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "qel_nhic 8001011234567,홍길동");
}

TEST_F(NhicTest, FirstRequestStartsTheProgramByClipboardAndTheAnswerIsApplied) {
  StandIn(Answer("12345678901", "20240101", "", "8001011234567"));
  ASSERT_TRUE(Nhic_Request(form.mask[2], " 홍길동 ", rx));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "qel_nhic 8001011234567,홍길동");
  EXPECT_GT(Nhic_TaskId, 0);
  Poll();
  EXPECT_EQ(form.text[0], "홍길동");
  EXPECT_EQ(form.combo[0], 1);
  EXPECT_EQ(form.grids[0].GetText(5, 1), "2024-01-01");
  EXPECT_EQ(form.grids[0].GetText(5, 2), "12345678");
  EXPECT_EQ(form.grids[0].GetText(5, 3), "한국회사");
  EXPECT_EQ(form.grids[0].GetText(5, 4), "12345678901");
  EXPECT_EQ(form.grids[0].GetText(5, 5), "홍아버지");
  EXPECT_EQ(form.grids[0].GetText(5, 7), "3.공단");
  EXPECT_EQ(form.mask[2], "8001011234567");
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(form.changed);
  EXPECT_EQ(Read_File(kNhicAnswerFile), "\r\n");  // emptied for the next request
}

// The names of an answer are cut at a whole character to their fields' 12 bytes of code page 949;
// one with a control character is refused and nothing is applied. Once the poll ends the resident
// number is off the clipboard; a text copied since the request stays there.
TEST_F(NhicTest, AnswerNamesFitTheirFieldsAndTheClipboardForgetsTheNumber) {
  const struct {
    const char* line;
    const char* fitted;  // nullptr: refused
  } cases[] = {
      {"홍길동", "홍길동"},
      {"홍길동홍길동홍길동", "홍길동홍길동"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
      {"A가나다라마바", "A가나다라마"},  // the sixth syllable would take bytes 12 and 13
      {"홍길\r\n동", nullptr},
      {"홍\t길동", nullptr},
      {"홍길동\x1b[2J", nullptr},
      {"홍\u2028길동", nullptr},
  };
  for (const auto& c : cases) {
    bool refused = false;
    const QString fitted = Nhic_NameFit(QString::fromUtf8(c.line), &refused);
    EXPECT_EQ(refused, c.fitted == nullptr) << c.line;
    if (c.fitted) EXPECT_EQ(fitted, QString::fromUtf8(c.fitted)) << c.line;
  }

  QStringList answer = Answer("12345678901", "20240101", "", "8001011234567");
  answer[4] = "홍길동홍길동홍길동";
  StandIn(answer);
  ASSERT_TRUE(Nhic_Request(form.mask[2], "홍길동", rx));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "qel_nhic 8001011234567,홍길동");
  Poll();
  EXPECT_EQ(form.text[0], "홍길동홍길동");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");

  // a name with a line break: refused, nothing applied, the number off the clipboard all the same
  form.text[0] = "홍길동";
  form.changed = false;
  answer[4] = "홍길\r동";
  Nhic_TaskId = QCoreApplication::applicationPid();  // the program runs: the request goes by datagram
  ASSERT_TRUE(Nhic_Request(form.mask[2], "홍길동", rx));
  Write_File(kNhicAnswerFile, Cp949_Encode(answer.join("\n")) + "\n");
  Poll();
  EXPECT_EQ(Messages().value(0), "자격조회 응답의 수진자명에 쓸 수 없는 문자가 있어 적용하지 않았습니다.\r\n다시 조회하세요.");
  EXPECT_EQ(form.text[0], "홍길동");
  EXPECT_FALSE(form.changed);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");

  // "0" ends the wait; a text the receptionist copied meanwhile stays
  ASSERT_TRUE(Nhic_Request(form.mask[2], "홍길동", rx));
  QGuiApplication::clipboard()->setText("복사한 메모");
  Write_File(kNhicAnswerFile, "0\r\n");
  Poll();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "복사한 메모");
  ASSERT_TRUE(Nhic_Request(form.mask[2], "홍길동", rx));
  Nhic_Exit(rx);  // the reception's exit ends the wait too
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

// A program that never answers: the wait ends once the bound has passed, with a message, and the
// resident number leaves the clipboard then (not before: a slow answer is still taken).
TEST_F(NhicTest, ASilentProgramEndsTheWaitAndTheNumberLeavesTheClipboard) {
  const QDateTime start = QDateTime::currentDateTime();
  Clock_Set(start);
  Nhic_TaskId = QCoreApplication::applicationPid();  // runs, and never writes the answer file
  ASSERT_TRUE(Nhic_Request(form.mask[2], "홍길동", rx));
  Clock_Set(start.addSecs(Nhic_WaitSeconds - 1));
  EXPECT_TRUE(Nhic_Poll(form));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "qel_nhic 8001011234567,홍길동");
  EXPECT_TRUE(Messages().isEmpty());
  Clock_Set(start.addSecs(Nhic_WaitSeconds));
  EXPECT_FALSE(Nhic_Poll(form));
  Clock_Set(QDateTime());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("자격조회 프로그램이 60초 동안 응답하지 않아")) << Messages()[0].toStdString();
  EXPECT_EQ(form.text[0], "홍길동");
  EXPECT_FALSE(form.changed);
}

// An answer is applied only to the person asked about: another resident number (or, where the
// request had no number, another name) is asked about, No by default; an answer older than the
// request, or come after the screen moved to another patient, is refused with a message.
TEST_F(NhicTest, AnAnswerIsAppliedOnlyToThePersonAskedAbout) {
  const struct {
    const char* label;
    const char* asked;       // the resident number on screen when asking
    const char* answerId;
    const char* answerName;
    int reply;               // 0: nothing scripted
    bool aged, moved;        // the file older than the request; the screen on another patient since
    bool applied;
    const char* message;     // the start of the one message, "" for none
    const char* shownAfter;  // the resident number on the form afterwards
  } cases[] = {
      {"same person", "8001011234567", "8001011234567", "홍길동", 0, false, false, true, "", "8001011234567"},
      {"same person, number with a dash", "8001011234567", "800101-1234567", "홍길동", 0, false, false, true, "",
       "8001011234567"},
      {"same person, number padded", "8001011234567", " 8001011234567 ", "홍길동", 0, false, false, true, "",
       "8001011234567"},
      {"another person, default", "8001011234567", "7001011234567", "남다른", 0, false, false, false,
       "자격조회 응답이 조회한 환자의 것이 아닙니다.\r\n\r\n조회한 환자 : 홍길동 (800101-1234567)\r\n응답의 환자 : 남다른 (700101-1234567)",
       "8001011234567"},
      {"another person, No", "8001011234567", "7001011234567", "남다른", vbNo, false, false, false, "자격조회 응답이 조회한",
       "8001011234567"},
      {"another person, Yes", "8001011234567", "700101-1234567", "남다른", vbYes, false, false, true, "자격조회 응답이 조회한",
       "7001011234567"},
      {"answer's number cut short", "8001011234567", "800101-123456", "홍길동", 0, false, false, false,
       "자격조회 응답의 주민등록번호(800101-123456)가 13자리 숫자가 아니어서 적용하지 않았습니다.", "8001011234567"},
      {"answer's number with a letter", "8001011234567", "80010112345x7", "홍길동", 0, false, false, false,
       "자격조회 응답의 주민등록번호(80010112345x7)가", "8001011234567"},
      {"older than the request", "8001011234567", "8001011234567", "홍길동", 0, true, false, false,
       "조회하기 전에 만들어진 자격조회 응답(홍길동 (800101-1234567))이어서 적용하지 않았습니다.", "8001011234567"},
      {"screen moved on", "8001011234567", "8001011234567", "홍길동", 0, false, true, false,
       "자격조회 응답(홍길동 (800101-1234567))은 홍길동 (800101-1234567)님을 조회한 것이어서", "9001011234567"},
  };
  Nhic_TaskId = QCoreApplication::applicationPid();  // the program runs: requests go by datagram
  for (const auto& c : cases) {
    form.text[0] = "홍길동";
    form.mask[2] = c.asked;
    form.combo[0] = 0;
    form.changed = false;
    form.grids[0].ClearRange(1, 1, 5, 7, true);
    Dialog_Script script;
    if (c.reply) script.Answer(c.reply);
    ASSERT_TRUE(Nhic_Request(form.mask[2], form.text[0], rx)) << c.label;
    const QDateTime cleared = QFileInfo(Path_Local(kNhicAnswerFile)).lastModified();
    QStringList answer = Answer("12345678901", "20240101", "", c.answerId);
    answer[4] = c.answerName;
    Write_File(kNhicAnswerFile, Cp949_Encode(answer.join("\r\n") + "\r\n"));
    if (c.aged) {
      QFile f(Path_Local(kNhicAnswerFile));
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(cleared.addSecs(-30), QFileDevice::FileModificationTime));
    }
    if (c.moved) form.mask[2] = "9001011234567";
    Poll();
    EXPECT_EQ(form.changed, c.applied) << c.label;
    EXPECT_EQ(form.text[0], c.applied ? QString(c.answerName) : "홍길동") << c.label;
    EXPECT_EQ(form.grids[0].GetText(5, 2), c.applied ? "12345678" : "") << c.label;
    EXPECT_EQ(form.mask[2], c.shownAfter) << c.label;
    const QStringList shown = script.Messages();
    if (QString(c.message).isEmpty()) {
      EXPECT_TRUE(shown.isEmpty()) << c.label << shown.join("|").toStdString();
    } else {
      ASSERT_EQ(shown.size(), 1) << c.label;
      EXPECT_TRUE(shown[0].startsWith(c.message)) << c.label << "\n" << shown[0].toStdString();
    }
    if (QString(c.message).startsWith("자격조회 응답이 조회한")) {
      EXPECT_EQ(script.Shown()[0].buttons & vbDefaultButton2, vbDefaultButton2) << c.label;
      EXPECT_EQ(script.Shown()[0].answer, c.reply ? c.reply : vbNo) << c.label;
    }
    EXPECT_EQ(Read_File(kNhicAnswerFile), "\r\n") << c.label;  // emptied, whatever became of it
  }
}

// An answer file that cannot be emptied is told, and no request goes out: an answer left in it
// would be taken for this patient's.
TEST_F(NhicTest, AnAnswerFileThatCannotBeEmptiedIsToldAndNothingIsAsked) {
  Nhic_TaskId = QCoreApplication::applicationPid();
  const QString local = Path_Local(kNhicAnswerFile);
  QDir().mkpath(QFileInfo(local).absolutePath());
  QFile::remove(local);
  ASSERT_TRUE(QFile::link("/dev/full", local));  // every write fails
  const std::shared_ptr<void> back(nullptr, [local](void*) { QFile::remove(local); });
  EXPECT_FALSE(Nhic_Request(form.mask[2], "홍길동", rx));
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("자격조회 응답 파일(c:\\qel\\nhicw.ini)을 비울 수 없습니다.")) << Messages()[0].toStdString();
  EXPECT_FALSE(rx.hasPendingDatagrams());
  EXPECT_NE(QGuiApplication::clipboard()->text(), "qel_nhic 8001011234567,홍길동");
}

TEST_F(NhicTest, RunningProgramGetsTheDatagram) {
  Nhic_TaskId = QCoreApplication::applicationPid();
  ASSERT_TRUE(Nhic_Request(form.mask[2], "홍길동", rx));
  EXPECT_EQ(Cp949_Decode(Read_Datagram(rx)), "CH:8001011234567,홍길동");
  Nhic_Exit(rx);
  EXPECT_EQ(Read_Datagram(rx), "EXIST");
}

TEST_F(NhicTest, NothingIsAppliedUntilTheReceptionistConfirms) {
  Spread& g = form.grids[0];
  g.SetText(5, 1, "2024-06-01");
  g.SetText(5, 2, "OLD");
  struct Case {
    const char* acquired;
    int answer;
    bool applied;
    int row;
  } cases[] = {
      {"20240601", vbNo, false, 0},       // same date: Yes/No
      {"20240101", vbCancel, false, 0},   // earlier answer: Yes/No/Cancel
      {"20240101", vbNo, true, 4},        // add: the first empty row from 5 up
      {"20240601", vbYes, true, 5},
  };
  for (const Case& c : cases) {
    g.ClearRange(1, 1, 4, 7, true);
    g.SetText(5, 1, "2024-06-01");
    g.SetText(5, 2, "OLD");
    form.text[0] = "홍길동";
    form.combo[0] = 0;
    form.mask[2] = "8001011234567";
    form.changed = false;
    Dialog_Script answers;
    answers.Answer(c.answer);
    NhicAnswer a;
    a.line = Answer("1종", c.acquired);
    a.line[4] = "새이름";
    Nhic_Apply(form, a);
    EXPECT_EQ(form.text[0] == "새이름", c.applied) << c.acquired << c.answer;
    EXPECT_EQ(form.combo[0], c.applied ? 2 : 0);
    EXPECT_EQ(form.mask[2], c.applied ? "8001011234568" : "8001011234567");
    EXPECT_EQ(form.changed, c.applied);
    if (c.applied) {
      EXPECT_EQ(g.GetText(c.row, 2), "12345678");
      EXPECT_EQ(g.GetText(c.row, 4), "");  // medical aid: no card number
      EXPECT_EQ(g.GetText(c.row, 7), "2.보호");
    } else {
      EXPECT_EQ(g.GetText(5, 2), "OLD");
    }
  }
}

TEST_F(NhicTest, LaterAnswerShiftsTheSlotsAndALossDateChangesOnlyNameAndClass) {
  Spread& g = form.grids[0];
  for (int r = 1; r <= 5; ++r) g.SetText(r, 2, QString("R%1").arg(r));
  g.SetText(5, 1, "2023-01-01");
  NhicAnswer a;
  a.line = Answer("123", "20240101");
  Nhic_Apply(form, a);
  EXPECT_EQ(g.GetText(1, 2), "R2");
  EXPECT_EQ(g.GetText(4, 2), "R5");
  EXPECT_EQ(g.GetText(5, 2), "12345678");
  EXPECT_TRUE(Messages().isEmpty());

  form.combo[0] = 1;
  form.mask[2] = "8001011234567";
  a.line = Answer("123", "20250101", "20250301");
  a.line[4] = "상실자";
  Nhic_Apply(form, a);
  EXPECT_EQ(form.text[0], "상실자");
  EXPECT_EQ(form.combo[0], 0);
  EXPECT_EQ(form.mask[2], "8001011234567");
  EXPECT_EQ(g.GetText(5, 2), "12345678");
  EXPECT_EQ(Messages(), QStringList({"상실일이 있습니다."}));
}

// The installed simulator answers by the insurer simulator's rules with the login of nhic.ini; without
// a login the insurer refuses, the program gives up ("0") and the wait ends with nothing applied.
TEST_F(NhicTest, SimulatorAnswersWithTheLoginAndGivesUpWithout) {
  ASSERT_TRUE(Elig_SimInstall(Nhic_Program));
  const std::shared_ptr<void> ended(nullptr, [](void*) { Elig_Simulator().Stop(); });
  const struct {
    const char* login;  // nullptr: no login file
    int combo;
    const char* date;
  } cases[] = {{nullptr, 0, ""}, {"demo\r\nsealed\r\n", 2, "2024-01-01"}};
  for (const auto& c : cases) {
    QFile::remove(Path_Local("c:\\qel\\nhic.ini"));
    if (c.login) Write_File("c:\\qel\\nhic.ini", c.login);
    form.combo[0] = 0;
    form.grids[0].SetText(5, 1, "");
    Nhic_TaskId = 0;
    ASSERT_TRUE(Nhic_Request(form.mask[2], form.text[0], rx));
    EXPECT_EQ(Read_File(kNhicAnswerFile).left(1), c.login ? "1" : "0");
    Poll();
    EXPECT_EQ(form.combo[0], c.combo) << c.date;
    EXPECT_EQ(form.grids[0].GetText(5, 1), c.date);
  }
  EXPECT_EQ(form.grids[0].GetText(5, 2), "1168000");
  EXPECT_EQ(form.grids[0].GetText(5, 5), "홍길동");
  EXPECT_TRUE(Messages().isEmpty());
}

// Every field of an answer is held to its kind and width before anything reaches the window: a
// damaged field is told, naming it, and nothing is applied.
TEST_F(NhicTest, ADamagedFieldIsToldByNameAndNothingIsApplied) {
  const struct {
    int line;
    const char* value;
    const char* message;  // the start of the message; nullptr: applied
  } cases[] = {
      {3, "6ED7WHRJ", "자격조회 응답의 조합기호(6ED7WHRJ)가 15자리 이내의 숫자가 아니어서 적용하지 않았습니다."},
      {3, "1234567890123456", "자격조회 응답의 조합기호(1234567890123456)가 15자리 이내의 숫자가"},
      {3, "116\x1b" "8000", "자격조회 응답의 조합기호(116?8000)가"},
      {2, "1234\xef\xbf\xbd" "5678", "자격조회 응답의 증번호(1234?5678)가 15자리 이내의 숫자가"},
      {2, "의료급여1종\t", "자격조회 응답의 증번호(의료급여1종?)가 올바르지 않아"},
      {9, "한국\x1b" "회사", "자격조회 응답의 사업장명에 쓸 수 없는 문자가 있어 적용하지 않았습니다."},
      {9, "한국\xff", "자격조회 응답의 사업장명에 쓸 수 없는 문자가"},  // a byte code page 949 cannot read
      {4, "홍\x07아버지", "자격조회 응답의 가입자명에 쓸 수 없는 문자가"},
      {7, "20240231", "자격조회 응답의 취득일(20240231)이 날짜(yyyymmdd)가 아니어서 적용하지 않았습니다."},
      {7, "2024011", "자격조회 응답의 취득일(2024011)이"},
      {7, "", "자격조회 응답의 취득일()이"},
      {8, "2024O301", "자격조회 응답의 상실일(2024O301)이 날짜(yyyymmdd)가 아니어서"},
      {3, " 12345678 ", nullptr},
      {9, "아주아주긴이름의한국주식회사본점", nullptr},  // cut to the field's 20 bytes
      {2, "의료급여2종", nullptr},
  };
  Nhic_TaskId = QCoreApplication::applicationPid();  // the program runs: requests go by datagram
  for (const auto& c : cases) {
    form.text[0] = "홍길동";
    form.mask[2] = "8001011234567";
    form.combo[0] = 0;
    form.changed = false;
    form.grids[0].ClearRange(1, 1, 5, 7, true);
    Dialog_Script script;
    ASSERT_TRUE(Nhic_Request(form.mask[2], form.text[0], rx)) << c.value;
    QStringList answer = Answer("12345678901", "20240101", "", "8001011234567");
    QList<QByteArray> bytes;
    for (const QString& l : answer) bytes << Cp949_Encode(l);
    // the case's bytes as the program would write them: its text in code page 949, other bytes as they are
    const QByteArray value(c.value);
    bytes[c.line - 1] = value.endsWith('\xff') ? Cp949_Encode(QString::fromUtf8(value.chopped(1))) + '\xff'
                                               : Cp949_Encode(QString::fromUtf8(value));
    Write_File(kNhicAnswerFile, bytes.join("\r\n") + "\r\n");
    Poll();
    EXPECT_EQ(form.changed, c.message == nullptr) << c.line << " " << c.value;
    if (c.message) {
      ASSERT_EQ(script.Messages().size(), 1) << c.value;
      EXPECT_TRUE(script.Messages()[0].startsWith(QString::fromUtf8(c.message))) << script.Messages()[0].toStdString();
      EXPECT_EQ(form.grids[0].GetText(5, 2), "") << c.value;
      EXPECT_EQ(form.combo[0], 0) << c.value;
    } else {
      EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
    }
  }
  EXPECT_EQ(form.combo[0], 3);
}

// Damaged copies of a real answer (the simulator's, with the card number and workplace a real
// program adds): letters, escapes, tabs, bytes code page 949 cannot read, dropped or added digits,
// impossible dates and lines split in two, each in one field. None may reach the window. (QEL_NHIC_FUZZ
// answers instead of 300.)
TEST_F(NhicTest, DamagedCopiesOfARealAnswerNeverReachTheWindow) {
  Write_File("c:\\qel\\nhic.ini", "demo\r\nsealed\r\n");
  QStringList real = EligSimulator::Answer("8001011234567", "홍길동");
  ASSERT_EQ(real.value(0), "1");
  real[1] = "12345678901";
  real[8] = "한국회사";
  QList<QByteArray> lines;
  for (const QString& l : real) lines << Cp949_Encode(l);
  const int n = qEnvironmentVariableIntValue("QEL_NHIC_FUZZ") > 0 ? qEnvironmentVariableIntValue("QEL_NHIC_FUZZ") : 300;
  QRandomGenerator rng(169);
  Nhic_TaskId = QCoreApplication::applicationPid();
  int stored = 0, told = 0;
  QStringList examples;
  for (int k = 0; k < n; ++k) {
    QList<QByteArray> d = lines;
    const int line = 2 + int(rng.bounded(8));  // lines 2 to 9
    QByteArray& f = d[line - 1];
    const bool digits = line == 2 || line == 3 || line == 6 || line == 7 || line == 8;
    const int at = int(rng.bounded(f.size() + 1));
    switch (rng.bounded(6)) {
      case 0:  // a letter into a number, an escape into a text
        f.insert(at, digits ? char('A' + rng.bounded(26)) : '\x1b');
        break;
      case 1:
        f.insert(at, rng.bounded(2) ? "\x1b" : "\t");
        break;
      case 2:  // a byte code page 949 cannot read
        f.insert(at, rng.bounded(2) ? "\xff" : "\x80");
        break;
      case 3:  // a digit more (a number over its width, a date of nine), or a name's byte lost
        if (line == 2 || line == 3) f = QByteArray(16 + int(rng.bounded(4)), '7');
        else if (digits) f.insert(at, '1');
        else f.insert(at, "\x01");
        break;
      case 4:  // an impossible date, or a digit taken out
        if (line == 7 || line == 8) f = rng.bounded(2) ? "20241301" : "20240230";
        else if (line == 6) f.remove(at % f.size(), 1);
        else f.insert(at, "\x7f");
        break;
      default:  // a line split in two (the lines after it shift down)
        if (line >= 3 && line <= 7 && f.size() > 1) {
          const int cut = 1 + int(rng.bounded(f.size() - 1));
          const QByteArray rest = f.mid(cut);
          f.truncate(cut);
          d.insert(line, rest);  // f is not used after this
        } else {
          f.insert(at, "\x1b[2J");
        }
        break;
    }
    form.text[0] = "홍길동";
    form.mask[2] = "8001011234567";
    form.mask[4] = "";
    form.combo[0] = 0;
    form.changed = false;
    form.grids[0].ClearRange(1, 1, 5, 7, true);
    Dialog_Script script;
    ASSERT_TRUE(Nhic_Request(form.mask[2], form.text[0], rx));
    Write_File(kNhicAnswerFile, d.join("\r\n") + "\r\n");
    Poll();
    QString row;
    for (int c = 1; c <= 7; ++c) row += form.grids[0].GetText(5, c);
    const bool reached = form.changed || form.text[0] != "홍길동" || form.combo[0] != 0 || !row.isEmpty() ||
                         form.mask[2] != "8001011234567";
    stored += reached;
    told += !script.Messages().isEmpty();
    if (reached && examples.size() < 5)
      examples << QString("line %1: %2 (%3)").arg(line).arg(Cp949_Decode(d.value(line - 1)), QString(d.value(line - 1).toHex()));
  }
  std::printf("eligibility fuzz: %d damaged answers, %d reached the window, %d told\n", n, stored, told);
  EXPECT_EQ(stored, 0) << examples.join("\n").toStdString();
  EXPECT_EQ(told, n);
}

// Yes to another person's answer: the subscriber's number is the answer's when it names the
// patient as the subscriber, never the number typed for the person asked about.
TEST_F(NhicTest, YesToAnotherPersonsAnswerTakesTheAnswersNumberAsTheSubscribers) {
  Nhic_TaskId = QCoreApplication::applicationPid();
  const struct {
    const char* subscriber;
    const char* mask4After;
  } cases[] = {{"남다른", "7001011234567"}, {"남아버지", "6001011234567"}};
  for (const auto& c : cases) {
    form.text[0] = "홍길동";
    form.mask[2] = "8001011234567";
    form.mask[4] = "6001011234567";  // the clerk's
    form.grids[0].ClearRange(1, 1, 5, 7, true);
    Dialog_Script script;
    script.Answer(vbYes);
    ASSERT_TRUE(Nhic_Request(form.mask[2], form.text[0], rx));
    QStringList answer = Answer("12345678901", "20240101", "", "7001011234567");
    answer[3] = c.subscriber;
    answer[4] = "남다른";
    Write_File(kNhicAnswerFile, Cp949_Encode(answer.join("\r\n") + "\r\n"));
    Poll();
    EXPECT_EQ(form.mask[2], "7001011234567") << c.subscriber;
    EXPECT_EQ(form.mask[4], c.mask4After) << c.subscriber;
  }
}

// The reception window typed by keys: a resident number with a hole in it asks nobody and is told;
// the whole number asks, and the answer's number written with a dash reaches the box, and Insert,
// as the digits the box keeps.
class NhicWindow : public PersonWindowTest {};

TEST_F(NhicWindow, OnlyAWholeNumberIsAskedAndTheAnswersNumberIsStoredAsDigits) {
  frmperson& w = Open();
  EligibilityStandIn standIn;
  QUdpSocket& program = standIn.program;

  LookUp("4001");
  Type_Keys("정자격");
  Type_Key(Qt::Key_Return);
  ASSERT_EQ(FocusName(), "PersonMask_2");
  Type_Keys("8001011234560");
  // a digit taken out in the middle leaves a blank in its place: 13 characters, not a number
  Type_Key(Qt::Key_Home);
  for (int n = 0; n < 10 && w.PersonMask[2]->cursorPosition() < 7; ++n) Type_Key(Qt::Key_Right);
  ASSERT_EQ(w.PersonMask[2]->cursorPosition(), 7);
  Type_Key(Qt::Key_Delete);
  ASSERT_EQ(w.PersonMask[2]->Text(), "800101 234560");
  QTest::mouseClick(w.cmdnhic, Qt::LeftButton);
  ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(script_->Messages()[0], "주민번호가 13자리 숫자가 아니어서 자격조회를 하지 않았습니다.\r\n(800101 234560)\r\n\r\n"
                                    "주민번호 칸에 주민등록번호 13자리를 입력하고 다시 조회하세요.");
  EXPECT_FALSE(w.Timer2->isActive());
  EXPECT_TRUE(Channels_NothingBefore(program));

  // typed whole: the request goes, and the program's answer writes the number with a dash
  w.PersonMask[2]->setFocus();
  Type_Key(Qt::Key_Home);
  Type_Keys("8001011234560");
  ASSERT_EQ(w.PersonMask[2]->Text(), "8001011234560");
  w.PersonCombo[0]->setCurrentIndex(0);
  QTest::mouseClick(w.cmdnhic, Qt::LeftButton);
  ASSERT_TRUE(w.Timer2->isActive());
  EXPECT_EQ(Cp949_Decode(Read_Datagram(program)), "CH:8001011234560,정자격");
  const QStringList answer = {"1", "12345678901", "12345678", "정자격", "정자격", " 800101-1234560", "20240101", "", "한국회사", ""};
  Write_File(kNhicAnswerFile, Cp949_Encode(answer.join("\r\n") + "\r\n"));
  ASSERT_TRUE(Wait_For([&] { return !w.Timer2->isActive(); }, 10000));
  EXPECT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(w.PersonCombo[0]->currentIndex(), 1);
  EXPECT_EQ(w.PersonMask[2]->Text(), "8001011234560");
  EXPECT_EQ(w.PersonMask[4]->Text(), "8001011234560");

  Type_Key(Qt::Key_Insert);
  ASSERT_TRUE(FindPatient("4001")) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(Trim(Rec_Person.Nm), "정자격");
  EXPECT_EQ(Trim(Rec_Person.Id), "8001011234560");
}

// ---------------------------------------------------------------------------------------------
// patient cards

// A pair of pseudo-terminals joined by socat: the port the reception opens and the device's end.
class PtyPair {
 public:
  explicit PtyPair(const QString& dir) : a_(dir + "/comA"), b_(dir + "/comB") {
    socat_.start("socat", {"pty,raw,echo=0,link=" + a_, "pty,raw,echo=0,link=" + b_});
    Wait_For([&] { return QFileInfo::exists(a_) && QFileInfo::exists(b_); });
  }
  ~PtyPair() {
    socat_.terminate();
    socat_.waitForFinished(2000);
  }
  bool Ok() const { return QFileInfo::exists(a_) && QFileInfo::exists(b_); }
  QString A() const { return a_; }
  QString B() const { return b_; }

 private:
  QString a_, b_;
  QProcess socat_;
};

class CardTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    MakePerson();
    MakeList("2024");
    Clear_Person();
    Rec_Person.code = "1001";
    Rec_Person.Nm = "김환자";
    Rec_Person.Id = "8001011234567";
    Rec_Person.gb[1] = 1;
    Rec_Person.gb[5] = 2;
    ASSERT_EQ(Save_Data(17, "1001", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    Data_CloseAll();
    Card_Buffer.clear();
  }
  void TearDown() override {
    qunsetenv("QEL_COM3");
    Card_Buffer.clear();
    Card_HelperAnswerHook = nullptr;
    VisitTest::TearDown();
  }
  // The device's end of the pair, and what it received so far.
  void OpenDevice(const QString& path) {
    device.setPortName(path);
    ASSERT_TRUE(device.open(QIODevice::ReadWrite));
    QObject::connect(&device, &QSerialPort::readyRead, [&] { got += device.readAll(); });
  }
  QSerialPort device;
  QByteArray got;
};

TEST_F(CardTest, FramesAndNumbers) {
  EXPECT_EQ(Card_Frame1("1001"), QByteArray("\x02" "1001" "\x03" "\x03"));
  EXPECT_EQ(Card_Bcc("A"), char('A' ^ 3));
  const std::pair<const char*, const char*> numbers[] = {
      {"123456", "123456"}, {" 1234567 ", "123456-7"}, {"8001011234567", "800101-1234567"}};
  for (const auto& [in, out] : numbers) EXPECT_EQ(Card_PrintNumber(in), out) << in;
  EXPECT_EQ(Card_PrintNumber("8001011234567", true), "800101-1");
}

TEST_F(CardTest, SexOfThePrintedCardFollowsTheResidentNumberRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"8001011234567", "남"}, {"8001012234567", "여"}, {"9901019234567", "남"}, {"9901010234567", "여"}, {"800101", ""}};
  for (const auto& [id, sex] : cases) EXPECT_EQ(Card_SexText(id), sex) << id;
  Print_Recorder rec;
  ASSERT_TRUE(Card_Print(3, "1234567", "김환자", "9901019234567"));
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QStringList texts;
  bool barcode = false;
  for (const PrintStep& s : rec.Jobs()[0].doc.Steps()) {
    if (s.kind == PrintStep::Text) texts << s.text;
    if (s.kind == PrintStep::Barcode) barcode = s.text == "1234567";
  }
  EXPECT_EQ(texts, QStringList({"123456-7", "김환자", "남"}));
  EXPECT_TRUE(barcode);
  EXPECT_FALSE(Card_Print(4, "1234567", "", "9901019234567"));
}

TEST_F(CardTest, CardReadOnAPtyRegistersTheVisit) {
  PtyPair pty(root_->Root());
  ASSERT_TRUE(pty.Ok()) << "socat";
  qputenv("QEL_COM3", pty.A().toLocal8Bit());
  SerialDevice port;
  QString err;
  ASSERT_TRUE(port.Open(3, "9600,e,7,2", &err)) << err.toStdString();
  OpenDevice(pty.B());
  CardDevice card;
  card.port = &port;
  card.kind = 1;
  QStringList read;
  card.cardRead = [&](const QString& code) {
    read << code;
    WriteCard2List(code);
  };
  port.SetOnReceive([&] { card.Received(); });

  // the frame in two chunks, with noise before it
  device.write("\x06" "\x02" "10");
  ASSERT_TRUE(device.waitForBytesWritten(30000));
  device.flush();
  Wait_For([&] { return !Card_Buffer.isEmpty(); });
  device.write("01 \x03" "\x23");  // the block check counts the blank
  device.flush();
  ASSERT_TRUE(Wait_For([&] { return got.contains("/BZ1/"); })) << Card_Buffer.toHex().toStdString() << " " << got.toHex().toStdString();
  EXPECT_EQ(read, QStringList({"1001"}));
  EXPECT_EQ(VisitCol("20240305", "1001", "sw1").toInt(), 1);
  EXPECT_EQ(VisitCol("20240305", "1001", "Nm").toString().trimmed(), "김환자");
  EXPECT_EQ(VisitCol("20240305", "1001", "gb5").toInt(), 2);
  EXPECT_EQ(VisitCol("20240305", "1001", "Tme").toString(), "10:11:12");
  EXPECT_TRUE(got.contains(QByteArray("\x06")));

  // read again later: the same row, back to waiting with the new time
  Data_CloseAll();
  {
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    db->Exec("UPDATE list SET sw1 = 9");
  }
  Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0)));
  got.clear();
  device.write("\x02" "1001\x03" "\x03");
  device.flush();
  ASSERT_TRUE(Wait_For([&] { return got.contains("/BZ1/"); }));
  EXPECT_EQ(Count(ListPath("2024"), "SELECT COUNT(*) FROM list"), 1);
  EXPECT_EQ(VisitCol("20240305", "1001", "sw1").toInt(), 1);
  EXPECT_EQ(VisitCol("20240305", "1001", "Tme").toString(), "11:00:00");

  // an empty frame registers nothing but is acknowledged; an unknown chart number writes nothing
  got.clear();
  device.write("\x02  \x03" "\x03");
  device.flush();
  ASSERT_TRUE(Wait_For([&] { return got.contains("/BZ1/"); }));
  EXPECT_EQ(read.size(), 2);
  EXPECT_FALSE(WriteCard2List("7777"));
  EXPECT_EQ(Count(ListPath("2024"), "SELECT COUNT(*) FROM list"), 1);
}

TEST_F(CardTest, CardWrittenOnAPtyGetsTheCommandsAndTheFrame) {
  PtyPair pty(root_->Root());
  ASSERT_TRUE(pty.Ok()) << "socat";
  qputenv("QEL_COM3", pty.A().toLocal8Bit());
  SerialDevice port;
  QString err;
  ASSERT_TRUE(port.Open(3, "9600,e,7,2", &err)) << err.toStdString();
  OpenDevice(pty.B());
  CardDevice card;
  card.port = &port;
  card.kind = 1;
  card.writeTimeout = 30;  // far past the CR on a busy machine: the bound below tells them apart
  port.SetOnReceive([&] { card.Received(); });
  // the writer answers CR once the frame has come
  bool answered = false;
  QObject::connect(&device, &QSerialPort::readyRead, [&] {
    if (!answered && got.contains("\x02" "1001\x03")) {
      answered = true;
      device.write("\r");
      device.flush();
    }
  });
  script_->Answer(vbOK);
  QElapsedTimer t;
  t.start();
  card.Write1(" 1001 ");
  EXPECT_LT(t.elapsed(), 20000);  // ended at the CR, not at the time-out
  Wait_For([&] { return got.endsWith(QByteArray("/RD\0/", 5)); });
  const QByteArray expected = QByteArray("/CL\0/", 5) + QByteArray("/WR\0/", 5) + "\x02" "1001\x03\x03" +
                              QByteArray("\x06", 1) + "/BZ1/" + QByteArray("/CL\0/", 5) + QByteArray("/RD\0/", 5);
  // the CR's own acknowledgement (after ShowString) stands between the frame and the closing commands
  QByteArray seen = got;
  seen.replace(QByteArray("\x03\x03\x06\x06"), QByteArray("\x03\x03\x06"));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(Messages(), QStringList({"진료카드를 읽어주세요..."}));
}

// The card program's answer is only a text it left on the clipboard during its run: what the
// clipboard held before never becomes a check text, and without an answer no frame is made.
TEST_F(CardTest, KindTwoFrameTakesOnlyTheHelpersNewCheckText) {
  // the stand-in card program records its argument; the hook plays its clipboard answer
  const QString log = root_->Local("c:\\qel\\lrcv30.log");
  Write_File(Card_HelperProgram, "#!/bin/sh\nprintf '%s' \"$1\" > '" + log.toLocal8Bit() + "'\n");
  QFile(Path_Local(Card_HelperProgram)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  auto logged = [&] {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  QString seenBefore = "unset";
  Card_HelperAnswerHook = [&] {
    seenBefore = QGuiApplication::clipboard()->text();
    QGuiApplication::clipboard()->setText("C7");
  };
  QGuiApplication::clipboard()->setText("K9");
  EXPECT_EQ(Card_Frame2("31001"), QByteArray("\x02" "31001\x03" "C7"));
  EXPECT_EQ(seenBefore, "");
  EXPECT_EQ(logged(), QByteArray("31001\x03"));
  EXPECT_TRUE(Messages().isEmpty());

  // the card program left nothing: the old clipboard text is not taken, no frame, the desk is told
  Card_HelperAnswerHook = nullptr;
  QGuiApplication::clipboard()->setText("K9");
  EXPECT_EQ(Card_Frame2("0"), QByteArray());
  EXPECT_EQ(Messages(), QStringList({"카드 프로그램의 확인 문자를 받지 못해 카드 명령을 보내지 않았습니다."}));

  // a text with quotes, spaces and a leading "-" arrives as the one argument it is
  const QString odd = QString::fromUtf8("-6 \"안내\" 'x' $HOME; a b\x1f");
  Card_RunHelper(odd);
  EXPECT_EQ(QString::fromLocal8Bit(logged()), odd);
}

// ---------------------------------------------------------------------------------------------
// tool menu

class ToolMenuTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Tool_TaskIds.clear();
    Outside_StartHook = [&](const QString& p, const QStringList& a) {
      starts << p + (a.isEmpty() ? "" : " [" + a.join("|") + "]");
      return nextId;
    };
  }
  void TearDown() override {
    Outside_StartHook = nullptr;
    Tool_TaskIds.clear();
    VisitTest::TearDown();
  }
  QStringList starts;
  qint64 nextId = 0;
};

TEST_F(ToolMenuTest, ProgramsStartOnceWhileRunning) {
  nextId = QCoreApplication::applicationPid();  // a task that runs
  ToolMenu_Run("통계", "1001", nullptr);
  ToolMenu_Run("통계", "1001", nullptr);
  EXPECT_EQ(starts, QStringList({"c:\\qel\\qeltable.exe"}));
  Tool_TaskIds["c:\\qel\\qeltable.exe"] = 0;  // closed since
  ToolMenu_Run("통계", "1001", nullptr);
  EXPECT_EQ(starts.size(), 2);

  starts.clear();
  ToolMenu_Run("진단서", "1001", nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "DIAG1001");
  ToolMenu_Run("성인병검진", " A1001 ", nullptr);
  ToolMenu_Run("성인병검진", " A1001 ", nullptr);  // a new start every time
  ToolMenu_Run("Charting", "1001", nullptr);
  EXPECT_EQ(starts, QStringList({"c:\\qel\\diagnose.exe", Tool_AdultProgram + " [A1001]", Tool_AdultProgram + " [A1001]"}));
}

TEST_F(ToolMenuTest, ChartNumbersGoAsOneCheckedArgument) {
  ToolMenu_Run("성인병검진", "1001 & del c:\\*", nullptr);
  Setup_Ary(299) = "01.NT2000";
  Eye_Start("1001;rm", "김환자");
  EXPECT_TRUE(starts.isEmpty());
  EXPECT_EQ(Messages().size(), 2);
  for (const char* ok : {"1001", "A12b"}) EXPECT_TRUE(ChartNo_Safe(ok)) << ok;
  for (const char* bad : {"", "10 01", "1001-1", "홍1"}) EXPECT_FALSE(ChartNo_Safe(bad)) << bad;
}

TEST_F(ToolMenuTest, EyeInstrumentsBySettings) {
  EXPECT_EQ(Eye_Programs("03.x", "04"),
            QStringList({"c:\\qel\\nt2000.exe", "c:\\qel\\ark700.exe", "c:\\qel\\kr8100.exe"}));
  EXPECT_EQ(Eye_Programs("13", "05"), QStringList());
  Setup_Ary(299) = "06";
  Setup_Ary(339) = "12";
  Eye_Start("1001", "");  // needs a name
  EXPECT_TRUE(starts.isEmpty());
  Eye_Start(" 1001 ", "김환자");
  EXPECT_EQ(starts, QStringList({"c:\\qel\\ct80.exe [1001]", "c:\\qel\\kr8100.exe [1001]", "c:\\qel\\mrk3100p.exe [1001]"}));
}

TEST_F(ToolMenuTest, ImagingHandOverAndSmsAndRoomMenu) {
  Write_File("c:\\qelcam.aut", "old\r\n");
  ToolMenu_Run("화상진료", "  ", nullptr);
  EXPECT_EQ(Read_File("c:\\qelcam.aut"), "old\r\n");
  ToolMenu_Run("화상진료", " 1001 ", nullptr);
  EXPECT_EQ(Read_File("c:\\qelcam.aut"), "1001\r\n");
  EXPECT_EQ(starts.size(), 2);

  starts.clear();
  QUdpSocket rx, tx;
  ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), 0));
  Sms_Port = rx.localPort();
  Sms_Send(tx, "1001", "김환자");
  EXPECT_EQ(Read_Datagram(rx), "smsend");
  EXPECT_TRUE(starts.isEmpty());  // no sms.exe installed
  Write_File("c:\\qel\\sms.exe", "x");
  Sms_Send(tx, "1001", "김환자");
  Sms_Send(tx, "1001", "");
  EXPECT_EQ(starts, QStringList({"c:\\qel\\sms.exe [1001]", "c:\\qel\\sms.exe"}));
  Sms_Port = 9080;

  QStringList rooms;
  RoomWindow_Show = [&](const QString& room, QWidget*) { rooms << room + ":" + QGuiApplication::clipboard()->text(); };
  RoomMenu_Run("방사선", "1001", nullptr);
  RoomMenu_Run("지시", "1001", nullptr);
  RoomWindow_Show = nullptr;
  EXPECT_EQ(rooms, QStringList({"방사선:Search^1^1001"}));
  EXPECT_EQ(Sel_Kind, 1);
}

// Every command of the tools that cannot run says why, naming the program or the page: nothing
// starts here (the stand-in refuses every start) and each command gives one message.
TEST_F(ToolMenuTest, CommandsThatCannotRunSayWhy) {
  QUdpSocket tx;
  const struct {
    const char* what;
    std::function<void()> run;
    const char* said;
  } cases[] = {
      {"adult check-up missing", [] { ToolMenu_Run("성인병검진", "1001", nullptr); }, "adult.exe' 가 존재하지 않습니다."},
      {"adult check-up refused",
       [] {
         Write_File("c:\\qel\\adult.exe", "x");
         ToolMenu_Run("성인병검진", "", nullptr);
       },
       "adult.exe' 를 실행할 수 없습니다."},
      {"support page", [] { ToolMenu_Run("사이버AS센터", "1001", nullptr); }, "'사이버AS센터' 페이지 주소가 설정되어 있지 않습니다."},
      {"shop page", [] { ToolMenu_Run("쇼핑몰", "1001", nullptr); }, "'쇼핑몰' 페이지 주소가 설정되어 있지 않습니다."},
      {"eye instruments without a patient", [] { Eye_Start("1001", ""); }, "챠트번호와 이름을 먼저 입력하세요."},
      {"eye instrument refused",
       [] {
         Setup_Ary(299) = "01";
         Eye_Start("1001", "김환자");
       },
       "nt2000.exe' 가 존재하지 않습니다."},
      {"sms program missing", [&tx] { Sms_Send(tx, "1001", "김환자"); }, "sms.exe' 가 존재하지 않습니다."},
  };
  Tool_SupportPage.clear();
  Tool_ShopPage.clear();
  for (const auto& c : cases) {
    Dialog_Script script;
    c.run();
    ASSERT_EQ(script.Messages().size(), 1) << c.what << ": " << script.Messages().join('|').toStdString();
    EXPECT_TRUE(script.Messages()[0].contains(QString::fromUtf8(c.said))) << c.what << ": " << script.Messages()[0].toStdString();
  }
}

// A page that is set but does not open (a file not there, an address the desktop refuses) is told,
// naming it; a page the desktop opens gives no message.
TEST_F(ToolMenuTest, PagesThatDoNotOpenAreTold) {
  Page_Catch browser;
  QDesktopServices::setUrlHandler("qeltest", &browser, "Open");
  const struct {
    const char* item;
    const char* page;
    const char* said;  // "" when it opens
  } cases[] = {
      {"사이버AS센터", "c:\\qel\\as\\none.htm", "'사이버AS센터' 페이지를 열 수 없습니다.\r\n(c:\\qel\\as\\none.htm)"},
      {"쇼핑몰", "http://[qel", "'쇼핑몰' 페이지를 열 수 없습니다.\r\n(http://[qel)"},
      {"쇼핑몰", "qeltest://shop", ""},
  };
  for (const auto& c : cases) {
    Tool_SupportPage = Tool_ShopPage = QString::fromUtf8(c.page);
    Dialog_Script script;
    ToolMenu_Run(QString::fromUtf8(c.item), "1001", nullptr);
    if (*c.said) {
      ASSERT_EQ(script.Messages().size(), 1) << c.page;
      EXPECT_EQ(script.Messages()[0], QString::fromUtf8(c.said)) << c.page;
    } else {
      EXPECT_TRUE(script.Messages().isEmpty()) << c.page << ": " << script.Messages().join('|').toStdString();
    }
  }
  QDesktopServices::unsetUrlHandler("qeltest");
  Tool_SupportPage.clear();
  Tool_ShopPage.clear();
  EXPECT_EQ(browser.opened, QStringList({"qeltest://shop"}));
}

// ---------------------------------------------------------------------------------------------
// the reception window's hooks

class ReceptionHooksTest : public PersonWindowTest {};

TEST_F(ReceptionHooksTest, SecondReceptionProgramEndsWithTheMessage) {
  QLockFile other(Path_Local("c:\\qel\\db\\ini\\Qel_Person.lock"));
  QDir().mkpath(Path_Local("c:\\qel\\db\\ini"));
  ASSERT_TRUE(other.tryLock(0));
  // inside the chart program a running reception is no reason to stop
  EXPECT_TRUE(frmperson::Form_Initialize());
  EXPECT_TRUE(script_->Messages().isEmpty());
  Host_Chart = 0;
  EXPECT_FALSE(frmperson::Form_Initialize());
  EXPECT_EQ(script_->Messages(), QStringList({"지금 실행중인 접수가 있습니다."}));
}

// The reception program whose settings file is missing or cannot be read ends after the message,
// before it opens any data file; inside the chart program the chart has read them already.
TEST_F(ReceptionHooksTest, ReceptionProgramWithoutItsSettingsEndsWithTheMessage) {
  for (const QByteArray& setup : {QByteArray(), QByteArray("not a database")}) {
    QFile::remove(Path_Local(Setup_MainFile));
    if (!setup.isEmpty()) Write_File(Setup_MainFile, setup);
    int ended = 0;
    App_EndHook = [&] { ++ended; };
    Host_Chart = 0;
    script_ = std::make_unique<Dialog_Script>();
    frmperson w;
    w.Form_Load();
    EXPECT_TRUE(w.Unloaded()) << setup.size();
    EXPECT_EQ(ended, 1) << setup.size();
    EXPECT_EQ(script_->Messages(), QStringList{"'C:\\QEL\\SETUP.MDB'를 확인 하세요."}) << setup.size();
    frmperson::Instance_Release();
    App_EndHook = nullptr;
  }
}

TEST_F(ReceptionHooksTest, ExitTellsTheEligibilityProgramAndEndsAfterTheBanner) {
  QUdpSocket rx;
  ASSERT_TRUE(rx.bind(QHostAddress::AnyIPv4, 0));
  Nhic_Port = rx.localPort();
  Local_IP = "127.0.0.1";
  Pw_Refused = false;
  bool backup = false, ended = false;
  Reception_BackupAtExit = [&](bool) { backup = true; };
  App_EndHook = [&] { ended = true; };
  frmperson& w = Open();
  // inside the chart program: nothing is sent, the chart goes on
  w.close();
  EXPECT_TRUE(Channels_NothingBefore(rx));
  EXPECT_FALSE(backup);
  EXPECT_FALSE(ended);

  // the reception program
  Host_Chart = 0;
  Run_Part = "접수";
  Chat_Ports[1] = Free_Port();
  frmperson& r = Open();
  frmSend& send = FrmSend_Open();
  Setup_Ary(422) = "";  // the banner at the exit
  Write_File("c:\\qel\\hwndper.ini", "1");
  QElapsedTimer t;
  t.start();
  r.close();
  EXPECT_GE(t.elapsed(), 990);
  EXPECT_EQ(Read_Datagram(rx), "EXIST");
  EXPECT_TRUE(backup);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(QFileInfo::exists(Path_Local("c:\\qel\\hwndper.ini")));
  EXPECT_TRUE(send.BannerSw);
  EXPECT_EQ(send.WTimer, 2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(send.isVisible());

  delete FrmSend;
  EXPECT_EQ(WaitSys_Socket, nullptr);  // no waiting-system message goes through the freed socket
  Chat_Ports[1] = 9020;
  Nhic_Port = 9050;
  Reception_BackupAtExit = nullptr;
  App_EndHook = nullptr;
  Local_IP.clear();
}

TEST_F(ReceptionHooksTest, RelayReplyTakenOnlyFromTheRelayAndOnlyWhenAwaited) {
  Setup_Ary(476) = "127.0.0.1";
  frmperson& w = Open();
  const quint16 port = w.Winsock1->localPort();
  QUdpSocket relay;
  ASSERT_TRUE(relay.bind(QHostAddress("127.0.0.1"), 0));
  // the relay answers from its own port; a datagram from another port is not its answer
  const quint16 savedPort = Relay_ServerPort;
  Relay_ServerPort = relay.localPort();
  struct Restore {
    quint16 port;
    ~Restore() { Relay_ServerPort = port; }
  } restore{savedPort};
  QUdpSocket other;
  ASSERT_TRUE(other.bind(QHostAddress("127.0.0.1"), 0));
  Relay_RequestSent();
  other.writeDatagram("<x^CMD100!^a^1^00AB123456^>", QHostAddress("127.0.0.1"), port);
  ASSERT_TRUE(Channels_Handled(w.Winsock1));
  EXPECT_TRUE(w.SockR_text.isEmpty());
  Relay_ReplyTaken();
  relay.writeDatagram("<x^CMD100!^a^1^00AB123456^>", QHostAddress("127.0.0.1"), port);
  ASSERT_TRUE(Channels_Handled(w.Winsock1));
  EXPECT_TRUE(w.SockR_text.isEmpty());  // no request is waiting
  // the command awaited is answered by the answer naming its serial
  Relay_RequestSent({"", "cmd100?", "127.0.0.1", "9090", "cash", "x", "m", "261229090807", "20261229~0001", "5000"});
  relay.writeDatagram("<x^CMD100!^20261229~0001^1^00AB123456^>", QHostAddress("127.0.0.1"), port);
  ASSERT_TRUE(Wait_For([&] { return !w.SockR_text.isEmpty(); }));
  EXPECT_EQ(w.SockR_text, "00ab123456");
  EXPECT_FALSE(Relay_Awaited());
  Relay_Forget();
}

TEST_F(ReceptionHooksTest, CommandBarMenusRunTheirItemAndReturnToRest) {
  QStringList starts, rooms;
  Tool_TaskIds.clear();
  Outside_StartHook = [&](const QString& p, const QStringList& a) {
    starts << p + (a.isEmpty() ? "" : " [" + a.join("|") + "]");
    return qint64(0);
  };
  RoomWindow_Show = [&](const QString& room, QWidget*) { rooms << room; };
  frmperson& w = Open();
  Spread& bar = *w.ChtComSpread;
  EXPECT_EQ(bar.GetText(1, 3), "접수");
  EXPECT_EQ(bar.GetText(1, 11), "지시");
  w.PersonMask[0]->SetText("1001");
  bar.SetText(1, 3, "청구");
  emit bar.Change(3, 1);
  bar.SetText(1, 11, "캐스트");
  emit bar.Change(11, 1);
  EXPECT_EQ(starts, QStringList({"c:\\qel\\qel_ask.exe"}));
  EXPECT_EQ(rooms, QStringList({"캐스트"}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Search^1^1001");
  EXPECT_EQ(bar.GetText(1, 3), "접수");
  EXPECT_EQ(bar.GetText(1, 11), "지시");
  Outside_StartHook = nullptr;
  RoomWindow_Show = nullptr;
  Tool_TaskIds.clear();
}

}  // namespace
}  // namespace qel::test

#include "channels_test.moc"
