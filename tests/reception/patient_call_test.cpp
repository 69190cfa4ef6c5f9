// The patient call: the exact frames the display board receives from the chart and the reception,
// the waiting-status board's queue (port or file), port failures, and the spoken units.
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "core/text_width.h"
#include "platform/io/serial_device.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/patient_call.h"
#include "tests/reception/wait_fixture.h"

namespace qel::test {
namespace {

// A board port that keeps every byte written while it is open.
class RecordingPort : public CommPort {
 public:
  bool Open(int number, const QString& settings, QString* error) override {
    opens << QString("COM%1 %2").arg(number).arg(settings);
    if (failOpen) {
      *error = "COM3: 지정된 포트가 없습니다.";
      return false;
    }
    open = true;
    return true;
  }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  bool Write(const QByteArray& bytes, QString* error) override {
    if (!open) {
      *error = "closed";
      return false;
    }
    written += bytes;
    return true;
  }
  bool open = false, failOpen = false;
  QStringList opens;
  QByteArray written;
};

QByteArray F(const QString& command) { return "\x02" + Cp949_Encode(command) + "\x03"; }

class PatientCall : public WaitFixture {
 protected:
  void SetUp() override {
    WaitFixture::SetUp();
    Setup_Ary(313) = "1.싸인텔레콤";
    Setup_Ary(314) = "COM3";
    Call_PauseHook = [this](double s, bool yield) { pauses << QString("%1%2").arg(s).arg(yield ? "y" : ""); };
    Voice_PlayHook = [this](const QString& path, bool wait) {
      played << QFileInfo(path).completeBaseName() + (wait ? "" : "~");
    };
    chart.name = "frmchart";
    chart.ChtDeGi = &degi_;
    chart.CommBoard = &port_;
    reception.name = "frmperson";
    reception.reception = &w;
    reception.CommBoard = &port_;
  }
  void TearDown() override {
    Call_PauseHook = nullptr;
    Voice_PlayHook = nullptr;
    WaitFixture::TearDown();
  }
  // The chart's waiting grid: the called patient, then four waiting and one held.
  void Chart_List() {
    const char* rows[][3] = {{"홍길동", "1대", "5001"},     {"김일", "1대", "5002"}, {"이이(신", "1대", "5003"},
                             {"박삼", "2보", "5004"},       {"최사", "1대", "5005"}, {"정오", "1대", "5006"}};
    for (int i = 0; i < 6; ++i) {
      degi_.SetText(i + 1, 1, rows[i][0]);
      degi_.SetText(i + 1, 2, rows[i][1]);
      degi_.SetText(i + 1, 7, rows[i][2]);
    }
    chart.ChtMask0 = "5001";
    chart.Text1 = "홍길동";
  }

  RecordingPort port_;
  Spread degi_{500, 13};
  CallWindow chart, reception;
  QStringList pauses, played;
};

TEST_F(PatientCall, ChartCallsTheNameAndTheNextThree) {
  Chart_List();
  Setup_Ary(345) = "0";
  Call_Board(chart, "");
  const QByteArray expected =
      F("MSGM") + F("REST") + F("BELL") + F("SATR333333" + QString("2").repeated(13)) + F("LEFT홍길동님 들어오세요") +
      F("REST") + F("SATR" + QString("3").repeated(Str_ByteLen("김일,이이,최사")) + QString("2").repeated(13)) +
      F("LEFT김일,이이,최사님 대기하세요") + QByteArray("\x02\x03");
  EXPECT_EQ(port_.written, expected);
  EXPECT_EQ(port_.opens, QStringList{"COM3 9600,E,8,1"});
  EXPECT_FALSE(port_.open);
  EXPECT_EQ(pauses, (QStringList{"0.1", "0.1", "0.1", "0.1", "0.1", "10y", "0.1", "0.1", "10y"}));
  EXPECT_TRUE(script_.Messages().isEmpty());
}

TEST_F(PatientCall, TheNameStaysOrTheNextNamesAreLeftOut) {
  Chart_List();
  Setup_Ary(345) = "1";
  Call_Board(chart, "");
  EXPECT_TRUE(port_.written.endsWith(F("MSGM") + F("REST") + F("SATR33333322") + F("DISP홍길동님")));

  port_.written.clear();
  Setup_Ary(315) = "YES";  // no next names
  Call_Board(chart, "");
  EXPECT_FALSE(port_.written.contains(Cp949_Encode("대기하세요")));
}

TEST_F(PatientCall, ReceptionShowsTheCalledPatientAndTheNextWaiting) {
  Setup_Ary(345) = "2";
  List_Search(w);  // 1003, 1001, 1002
  Call_Board(reception, "<192.168.0.9^Call^1003^박셋^1^3-1^101010^1|1001^김하나^1^1^091000^1|>");
  const QByteArray expected = F("MSGM") + F("REST") + F("BELL") + F("LEFT박셋님 제3진료실로 들어오세요") + F("REST") +
                              F("SATR" + QString("3").repeated(Str_ByteLen("김하나,이둘")) + QString("2").repeated(13)) +
                              F("LEFT김하나,이둘님 대기하세요");
  EXPECT_EQ(port_.written, expected);

  // room 0 of an open-patient call; N names of setting 316
  port_.written.clear();
  Setup_Ary(316) = "1";
  Call_Board(reception, "<1.1.1.1^Call^1003^박셋^1^0-2^101010^1|>");
  EXPECT_TRUE(port_.written.startsWith(F("MSGM") + F("REST") + F("BELL") + F("LEFT박셋님 진료실로 들어오세요")));
  EXPECT_TRUE(port_.written.contains(Cp949_Encode("LEFT김하나님 대기하세요")));

  // a message without "|" shows nothing; the port is only opened and closed
  port_.written.clear();
  Call_Board(reception, "<1.1.1.1^Ins1^1003^박셋^1^1^101010^1>");
  EXPECT_TRUE(port_.written.isEmpty());
  EXPECT_FALSE(port_.open);
}

TEST_F(PatientCall, WaitingStatusBoardQueueToPortOrFile) {
  Setup_Ary(313) = "2.싸인텔레콤대기현황";
  Visit("1011", "남궁민수", 1, 0, 2, "09:40:00");
  Call_Board(reception, "");  // empty text: the grid as it stands
  EXPECT_TRUE(port_.written.isEmpty());
  List_Search(w);  // 1003 room 1, 1001 room 1, 1002 room 2, 1011 room 2
  Call_Board(reception, "");
  const QString queue = "10박셋 :11김하나:20이둘 :21남궁민:";
  EXPECT_EQ(port_.written, "\x02" + Cp949_Encode(queue) + "\x03");
  EXPECT_EQ(port_.opens.last(), "COM3 19200,N,8,1");

  // with a message file nothing goes to the port
  port_.written.clear();
  Setup_Ary(346) = "c:\\qel\\board.txt";
  Call_Board(reception, "x");  // a text refreshes the list first
  EXPECT_TRUE(port_.written.isEmpty());
  QFile f(Path_Local("c:\\qel\\board.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "\x02" + Cp949_Encode(queue) + "\x03\r\n");
  f.close();

  // the chart writes the called name only
  Call_Board(chart, "홍길");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), Cp949_Encode("홍길 ") + "\r\n");
}

// The board at the far end of a pseudo-terminal: what arrives there is what the board receives.
TEST_F(PatientCall, BoardBytesArriveThroughTheSerialPort) {
  int master = -1, slave = -1;
  char name[256] = {0};
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
  termios t{};
  tcgetattr(master, &t);
  cfmakeraw(&t);
  tcsetattr(master, TCSANOW, &t);
  qputenv("QEL_COM3", name);
  SerialDevice device;
  chart.CommBoard = &device;
  Chart_List();
  Setup_Ary(315) = "YES";
  Setup_Ary(345) = "1";
  Call_Board(chart, "");
  QByteArray got;
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 300) <= 0) break;
    char buf[256];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, n);
  }
  EXPECT_EQ(got, F("MSGM") + F("REST") + F("BELL") + F("SATR333333" + QString("2").repeated(13)) +
                     F("LEFT홍길동님 들어오세요") + F("MSGM") + F("REST") + F("SATR33333322") + F("DISP홍길동님"));
  EXPECT_FALSE(device.IsOpen());
  EXPECT_TRUE(script_.Messages().isEmpty());
  qunsetenv("QEL_COM3");
  close(master);
  close(slave);
}

TEST_F(PatientCall, PortFailureEndsTheCallWithItsError) {
  port_.failOpen = true;
  Chart_List();
  Call_Board(chart, "");
  EXPECT_EQ(script_.Messages(), QStringList{"COM3: 지정된 포트가 없습니다."});
  EXPECT_TRUE(port_.written.isEmpty());
  chart.CommBoard = nullptr;
  Call_Board(chart, "");
  EXPECT_EQ(script_.Messages().size(), 2);
  // no board in use: nothing at all
  Setup_Ary(313) = "0.사용안함";
  Call_Board(chart, "");
  EXPECT_EQ(script_.Messages().size(), 2);
}

TEST_F(PatientCall, VoiceSpeaksEachUnitThatHasAFile) {
  Setup_Ary(348) = "c:\\qel\\voice";
  for (const char* unit : {"홍", "동", "님", "일", "영", "진료실", "dingdong"})
    root_.WriteFile(QString("c:\\qel\\voice\\%1.wav").arg(QString::fromUtf8(unit)), "RIFF");
  Setup_Ary(14) = "10.제10진료실";
  chart.Text1 = "홍길동";
  QString text;
  Call_Voice(chart, text, 0);
  EXPECT_EQ(text, "홍길동");
  EXPECT_EQ(played, (QStringList{"홍", "동", "님", "일", "영", "진료실~"}));  // no file for 길
  EXPECT_EQ(pauses, QStringList{"0.2y"});  // before the digit 1, not before 0

  // the name from the waiting grid with setting 349
  played.clear();
  Chart_List();
  Setup_Ary(349) = "1";
  Setup_Ary(14) = "";
  Call_Voice(chart, text, 2);  // row 3: "이이(신"
  EXPECT_EQ(text, "이이");
  EXPECT_EQ(played, (QStringList{"님", "진료실~"}));

  // the reception chimes for a call message
  played.clear();
  QString message = "<1.1.1.1^Call>";
  Call_Voice(reception, message, 0);
  EXPECT_EQ(played, QStringList{"dingdong"});
  message = "<1.1.1.1^Sort1>";
  Call_Voice(reception, message, 0);
  EXPECT_EQ(played.size(), 1);

  // the stations' chime takes over; a missing folder is silent
  played.clear();
  root_.WriteFile("c:\\qel\\db\\ini\\sound.ini", "");
  Call_Voice(chart, text, 0);
  EXPECT_TRUE(played.isEmpty());
  QFile::remove(Path_Local("c:\\qel\\db\\ini\\sound.ini"));
  Setup_Ary(348) = "c:\\qel\\nothing";
  Call_Voice(chart, text, 0);
  EXPECT_TRUE(played.isEmpty());
  EXPECT_TRUE(script_.Messages().isEmpty());
}

}  // namespace
}  // namespace qel::test
