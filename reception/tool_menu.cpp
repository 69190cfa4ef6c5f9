/*
 * Turns captions picked in the reception's menus and buttons into actions: starting another
 * program, opening a web page or showing a room window. Starts end in Program_StartTold, directly
 * or through Program_ActivateOrStart, which adds the record of task ids kept in Tool_TaskIds; a
 * failed start is reported by Program_Refused. A chart number handed over as an argument must
 * first pass ChartNo_Safe, while other hand-overs go by clipboard or file and are written before
 * the receiving program is started.
 */
#include "reception/tool_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QUdpSocket>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/io/clipboard_channel.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/reception_globals.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// The chart number as an argument: refused with a message when it holds anything but digits and letters.
bool ChartNo_Arg(const QString& chartNo) {
  // The test ignores surrounding blanks, so callers pass on the trimmed number. An empty number is
  // refused with the same message, which is why ToolMenu_Run handles the blank case before calling
  // this.
  if (ChartNo_Safe(chartNo)) return true;
  Msg_Box(QStringLiteral("챠트번호는 숫자와 영문자만 넘길 수 있습니다."), vbExclamation);
  return false;
}

}  // namespace

QStringList ToolMenu_Items() {
  return {kToolMenuRest,           QStringLiteral("재고관리"), QStringLiteral("통계"),     QStringLiteral("진단서"),
          QStringLiteral("종합검진"), QStringLiteral("청구"),     QStringLiteral("Charting"), QStringLiteral("화상진료"),
          QStringLiteral("기본자료"), QStringLiteral("성인병검진"), QStringLiteral("사이버AS센터"), QStringLiteral("쇼핑몰")};
}

// The resting caption must stay first: RoomMenu_Run skips that one entry and takes the rest as
// rooms.
QStringList RoomMenu_Items() {
  return {kRoomMenuRest, QStringLiteral("검사"), QStringLiteral("방사선"), QStringLiteral("캐스트"), QStringLiteral("물리치료")};
}

bool ChartNo_Safe(const QString& chartNo) {
  const QString t = Trim(chartNo);
  if (t.isEmpty()) return false;
  // Only the ASCII ranges pass. "A1023" is accepted; "10-23", "10 23" and full-width digits are
  // not.
  for (QChar c : t)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// When the recorded task still runs, the call ends there and args are not handed over; programs
// that must receive a new argument go through Program_StartTold instead. The key is the lower-case
// path, so spelling in another case finds the same task. A failed start records 0 in place of the
// earlier id.
bool Program_ActivateOrStart(const QString& program, const QStringList& args) {
  const auto it = Tool_TaskIds.find(program.toLower());
  if (it != Tool_TaskIds.end() && Outside_Running(it->second)) return true;
  const qint64 id = Program_StartTold(program, args);
  Tool_TaskIds[program.toLower()] = id;
  return id > 0;
}

qint64 Program_StartTold(const QString& program, const QStringList& args) {
  const qint64 id = Outside_Start(program, args);
  if (id > 0) return id;
  Program_Refused(program);
  return 0;
}

void Program_Refused(const QString& program) {
  // a command that starts nothing says so, with the file the workstation looked for
  const QString local = Path_Local(program);
  // A folder of that name counts as missing too, since isFile is false for it. Both messages show
  // the requested path and the local path it maps to.
  if (!QFileInfo(local).isFile())
    Msg_Box(QStringLiteral("'") + program + QStringLiteral("' 가 존재하지 않습니다.\r\n(") + local + QStringLiteral(")"),
            vbExclamation, QStringLiteral("확인"));
  else
    Msg_Box(QStringLiteral("'") + program + QStringLiteral("' 를 실행할 수 없습니다.\r\n(") + local + QStringLiteral(")"),
            vbExclamation, QStringLiteral("확인"));
}

bool Template_ReloadTold(Spread& grid, const QString& file) {
  const QString local = Path_Local(file);
  if (!QFileInfo(local).isFile()) {
    Msg_Box(QStringLiteral("'") + file + QStringLiteral("' 가 존재하지 않습니다.\r\n(") + local + QStringLiteral(")"), vbExclamation,
            QStringLiteral("확인"));
    return false;
  }
  // read into a copy first: a damaged file leaves the grid as it was
  Spread read;
  // This first read is a trial into a spread that is dropped on return; only the second read below
  // touches the caller's grid.
  if (!read.LoadFromFile(file)) {
    Msg_Box(QStringLiteral("'") + file + QStringLiteral("' 를 읽을 수 없습니다.\r\n(") + local + QStringLiteral(")"), vbExclamation,
            QStringLiteral("확인"));
    return false;
  }
  return grid.LoadFromFile(file);
}

bool Page_OpenTold(QWidget* owner, const QString& page, const QString& item) {
  if (Trim(page).isEmpty()) {
    Msg_Box(QStringLiteral("'") + item + QStringLiteral("' 페이지 주소가 설정되어 있지 않습니다."), vbExclamation,
            QStringLiteral("확인"));
    return false;
  }
  if (Shell_Open(owner, Trim(page))) return true;
  Msg_Box(QStringLiteral("'") + item + QStringLiteral("' 페이지를 열 수 없습니다.\r\n(") + Trim(page) + QStringLiteral(")"), vbExclamation,
          QStringLiteral("확인"));
  return false;
}

// Dispatches on the caption itself, so the texts here must stay identical to those in
// ToolMenu_Items. An unknown caption, the resting one included, falls through without a message.
void ToolMenu_Run(const QString& item, const QString& chartNo, QWidget* owner) {
  const QString code = Trim(chartNo);
  if (item == QStringLiteral("재고관리")) {
    Program_ActivateOrStart(QStringLiteral("c:\\qel\\stock.exe"));
  } else if (item == QStringLiteral("통계")) {
    Program_ActivateOrStart(QStringLiteral("c:\\qel\\qeltable.exe"));
  } else if (item == QStringLiteral("진단서")) {
    // The clipboard carries the chart number, as in "DIAG1023", because a program already running
    // would get no arguments from Program_ActivateOrStart. It is filled first so that the text is
    // there when the program comes up.
    Clip_Set(QStringLiteral("DIAG") + chartNo);
    Program_ActivateOrStart(QStringLiteral("c:\\qel\\diagnose.exe"));
  } else if (item == QStringLiteral("종합검진")) {
    Program_ActivateOrStart(Tool_CheckupProgram);
  } else if (item == QStringLiteral("청구")) {
    Program_ActivateOrStart(QStringLiteral("c:\\qel\\qel_ask.exe"));
  } else if (item == QStringLiteral("화상진료")) {
    if (!code.isEmpty()) {
      // The file is replaced as a whole and holds one line, the trimmed chart number in the local
      // 8-bit encoding with CR LF. With a blank chart number it is not touched.
      QFile f(Path_Local(QStringLiteral("c:\\qelcam.aut")));
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(code.toLocal8Bit() + "\r\n");
    }
    Program_ActivateOrStart(Tool_ImagingProgram);
  } else if (item == QStringLiteral("기본자료")) {
    Program_ActivateOrStart(Tool_BaseDataProgram);
  } else if (item == QStringLiteral("성인병검진")) {
    // a new start every time
    if (code.isEmpty()) {
      // A blank chart number starts the program without arguments; a refused one starts nothing.
      // Going through Program_ActivateOrStart would leave a running copy without the new chart
      // number.
      Program_StartTold(Tool_AdultProgram, {});
    } else if (ChartNo_Arg(code)) {
      Program_StartTold(Tool_AdultProgram, {code});
    }
  } else if (item == QStringLiteral("사이버AS센터")) {
    Page_OpenTold(owner, Tool_SupportPage, item);
  } else if (item == QStringLiteral("쇼핑몰")) {
    Page_OpenTold(owner, Tool_ShopPage, item);
  }
  // "Charting" and anything else do nothing
}

// The two settings number the programs differently: "03" gives nt2000 and ark700 in setting 299
// but ct80 in setting 339, so the tables cannot be merged. Programs of 299 come first, and one
// named by both settings is listed twice. A number without an entry adds nothing.
QStringList Eye_Programs(const QString& s299, const QString& s339) {
  static const std::map<int, QStringList> k299{
      {1, {"nt2000"}}, {2, {"ark700"}}, {3, {"nt2000", "ark700"}}, {4, {"ct80"}}, {5, {"kr8100"}},
      {6, {"ct80", "kr8100"}}, {7, {"rk5"}}, {8, {"SpeedyK"}}, {9, {"rkf1"}}, {10, {"tx-10"}},
      {11, {"clm3100p"}}, {12, {"mrk3100p"}}};
  static const std::map<int, QStringList> k339{{1, {"nt2000"}}, {2, {"ark700"}},   {3, {"ct80"}},
                                               {4, {"kr8100"}}, {6, {"rk5"}},      {7, {"rkf1"}},
                                               {8, {"tx-10"}},  {11, {"clm3100p"}}, {12, {"mrk3100p"}}};
  QStringList out;
  for (const auto& [table, value] : {std::pair{&k299, s299}, std::pair{&k339, s339}}) {
    const auto it = table->find(int(Val(Left(value, 2))));
    if (it == table->end()) continue;
    for (const QString& name : it->second) out << QStringLiteral("c:\\qel\\") + name + QStringLiteral(".exe");
  }
  return out;
}

void Eye_Start(const QString& chartNo, const QString& name) {
  // The name is only required to be present; the programs receive just the chart number.
  if (Trim(chartNo).isEmpty() || Trim(name).isEmpty()) {
    Msg_Box(QStringLiteral("장비에 넘길 환자가 없습니다. 챠트번호와 이름을 먼저 입력하세요."), vbExclamation, QStringLiteral("확인"));
    return;
  }
  QCoreApplication::processEvents();
  // Checked once ahead of the loop, so a refused number brings one message rather than one for
  // each program.
  if (!ChartNo_Arg(chartNo)) return;
  // 검사장비연결2
  for (const QString& program : Eye_Programs(Setting_LabDeviceLink(), Setup_Ary(339))) Program_StartTold(program, {Trim(chartNo)});
}

void Sms_Send(QUdpSocket& socket, const QString& chartNo, const QString& name) {
  socket.writeDatagram(QByteArrayLiteral("smsend"), Own_Address(), Sms_Port);
  const QString program = QStringLiteral("c:\\qel\\sms.exe");
  // the datagram has gone to the sender; a missing program is told, not started
  if (!QFileInfo(Path_Local(program)).isFile()) {
    Program_Refused(program);
    return;
  }
  // The chart number is passed only when the name is filled as well; otherwise the program starts
  // without arguments. A refused number starts nothing, though the datagram has already gone out.
  if (!Trim(chartNo).isEmpty() && !Trim(name).isEmpty()) {
    if (ChartNo_Arg(chartNo)) Program_StartTold(program, {Trim(chartNo)});
  } else {
    Program_StartTold(program, {});
  }
}

// Sel_Kind and the clipboard text, such as "Search^1^1023", are set for any caption, even the
// resting one; only a listed room goes on to open a window. RoomWindow_Show must have been
// installed by then, as calling an empty std::function throws.
void RoomMenu_Run(const QString& item, const QString& chartNo, QWidget* parent) {
  Sel_Kind = 1;
  Clip_Set(QStringLiteral("Search^1^") + chartNo);
  QCoreApplication::processEvents();
  if (!RoomMenu_Items().mid(1).contains(item)) return;
  RoomWindow_Show(item, parent);
}

}  // namespace qel
