/*
 * Announces a called patient by sound files and on a waiting-room board. Call_Voice builds a
 * string from the name, "님" and the room number, then plays one file per character; for the
 * reception it plays just a chime. Call_Board opens the window's port, lets a board routine send
 * frames through a Board object, and finishes by reporting a failure and closing the port. Waits
 * process events, so another call can start inside a running one. The port is shared between such
 * calls, and whether it is still open tells the outer call if it may continue.
 */
#include "reception/patient_call.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <QSoundEffect>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/io/serial_device.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/wait_lists.h"
#include "core/setting_names.h"

namespace qel {
namespace {

constexpr char kStx = 2, kEtx = 3;

// Without yield the thread sleeps and no event runs, so nothing can interleave. With yield events
// are processed, so any caller must expect the grids, the port and the window's state to have
// changed when it returns.
void Pause(double seconds, bool yield) {
  if (Call_PauseHook) {
    Call_PauseHook(seconds, yield);
    return;
  }
  if (!yield) {
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
    return;
  }
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < seconds * 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

// With wait the effect is owned here and deleted after the loop; without it the function returns
// at once and the effect must outlive the call, so it deletes itself.
void Play(const QString& localPath, bool wait) {
  if (Voice_PlayHook) {
    Voice_PlayHook(localPath, wait);
    return;
  }
  auto* effect = new QSoundEffect;
  effect->setSource(QUrl::fromLocalFile(localPath));
  effect->play();
  if (!wait) {
    // started without waiting: the effect removes itself once it has played
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
      // playingChanged also fires when playback starts, so isPlaying is tested to keep the effect
      // alive until the stop.
      if (!effect->isPlaying()) effect->deleteLater();
    });
    return;
  }
  QElapsedTimer t;
  t.start();
  // Loading counts as busy because playback may not have begun yet when the loop is entered. The
  // 30 second limit keeps a file that never finishes from holding the call.
  while ((effect->status() == QSoundEffect::Loading || effect->isPlaying()) && t.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  delete effect;
}

// The folder of the sound files with its separator.
QString Sound_Folder() {
  QString folder = Setting_VoiceCallPath();
  // An empty setting stays empty, without a separator, so that Call_Voice can recognise it and
  // stop.
  if (!folder.isEmpty() && !folder.endsWith('\\') && !folder.endsWith('/')) folder += '\\';
  return folder;
}

// Plays the unit's file of the folder when it exists.
void Play_Unit(const QString& folder, const QString& unit, bool wait) {
  const QString local = Path_Local(folder + unit + QStringLiteral(".wav"));
  if (QFileInfo(local).isFile()) Play(local, wait);
}

QString Before_Paren(const QString& text) {
  const int at = text.indexOf('(');
  return at >= 0 ? text.left(at) : text;
}

// The names of a list cut before their first "(" as each one is added.
void Add_Name(QString* list, const QString& name) {
  *list = list->isEmpty() ? name : *list + "," + name;
  *list = Before_Paren(*list);
}

QString Repeat(const QString& s, int n) { return n > 0 ? s.repeated(n) : QString(); }

// One call's use of the board port: stops at the first failure and keeps its text.
class Board {
 public:
  // The port is borrowed from the window and may be null; this object closes it but never deletes
  // it. The error text doubles as the state: empty means no failure so far.
  explicit Board(CommPort* port) : port_(port) {}
  bool Ok() const { return error_.isEmpty(); }
  const QString& Error() const { return error_; }
  bool IsOpen() const { return Ok() && port_ && port_->IsOpen(); }

  void Prepare(const QString& settings) {
    if (!port_) {
      error_ = QStringLiteral("전광판 포트가 없습니다.");
      return;
    }
    // A port still open here can belong to an earlier call waiting in Show. This call runs inside
    // that wait and closes the port in Finish, so the earlier Show then finds it closed and ends.
    if (port_->IsOpen()) port_->Close();
    // The last character of the setting gives the port number: "COM3" opens port 3.
    const int number = static_cast<int>(Val(Right(Trim(Setup_Ary(314)), 1)));  // 전광판통신포트
    QString e;
    if (!port_->Open(number, settings, &e)) {
      // The substitute text is needed because Ok() tests for an empty error; a failure without
      // text would otherwise pass as success.
      error_ = e.isEmpty() ? QStringLiteral("포트를 열 수 없습니다.") : e;
      return;
    }
    QCoreApplication::processEvents();
  }
  void Send(const QByteArray& bytes, bool pause) {
    // After a failure further sends do nothing, so callers can write a run of frames without
    // checking each one, and the first error is the one reported.
    if (!Ok()) return;
    QString e;
    if (!port_ || !port_->Write(bytes, &e)) {
      error_ = e.isEmpty() ? QStringLiteral("포트가 열려 있지 않습니다.") : e;
      return;
    }
    if (pause) Pause(0.1, false);
  }
  void Frame(const QString& command, bool pause = true) { Send(Board_Frame(command), pause); }
  // The board shows a text for up to 10 seconds; a second call that takes the port ends the wait.
  void Show() {
    if (!IsOpen()) return;
    if (Call_PauseHook) {
      Call_PauseHook(10, true);
      return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000 && port_->IsOpen()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(10);
    }
  }
  // Has to run after a failed Prepare too, as this is where the stored error reaches the user.
  void Finish() {
    if (!Ok()) Msg_Box(error_);
    if (port_ && port_->IsOpen()) port_->Close();
  }

 private:
  CommPort* port_;
  QString error_;
};

// The end state of setting 345: 0 a blank board, 1 the name stays.
void Board_EndState(Board& b, const QString& name) {
  // Show may have let another call take and close the port, so the end state is sent just when it
  // is still open. Modes other than "0" and "1" send nothing.
  if (!b.IsOpen()) return;
  const QString mode = Setup_Ary(345).left(1);  // 전광판 호출후 모드
  if (mode == QLatin1String("0")) {
    b.Send(QByteArray(1, kStx) + QByteArray(1, kEtx), false);
  } else if (mode == QLatin1String("1")) {
    b.Frame(QStringLiteral("MSGM"));
    b.Frame(QStringLiteral("REST"));
    // SATR carries one digit per byte of the text that follows: a "3" for each byte of the name
    // and "22" for the two bytes of "님". A name of three Hangul syllables gives "33333322".
    b.Frame(QStringLiteral("SATR") + Repeat(QStringLiteral("3"), Str_ByteLen(name)) + QStringLiteral("22"));
    b.Frame(QStringLiteral("DISP") + name + QStringLiteral("님"), false);
  }
}

// The next waiting names line: "SATR" for the list and "LEFT" with it.
void Board_NextNames(Board& b, const QString& list) {
  b.Frame(QStringLiteral("REST"));
  // The 13 is the byte length of "님 대기하세요": six syllables of two bytes and one blank. Changing the
  // wording means changing this count.
  b.Frame(QStringLiteral("SATR") + Repeat(QStringLiteral("3"), Str_ByteLen(list)) + Repeat(QStringLiteral("2"), 13));
  b.Frame(QStringLiteral("LEFT") + list + QStringLiteral("님 대기하세요"), false);
  b.Show();
}

bool Is_Reception(const CallWindow& w) { return w.name.toUpper() == QLatin1String("FRMPERSON"); }
bool Is_Chart(const CallWindow& w) { return w.name.toUpper() == QLatin1String("FRMCHART"); }

// Collects up to three names from the rows below the called patient, found by chart number. The
// list is built before the first frame goes out, so events during the display cannot alter it.
void Message_Board_Chart(CallWindow& w, Board& b) {
  QString list;
  if (w.ChtDeGi) {
    Spread& g = *w.ChtDeGi;
    bool passed = false;
    int names = 0;
    for (int r = 1; r <= g.MaxRows() && names < 3; ++r) {
      if (!passed) {
        // The patient's own row is passed over by the continue: a match in row 4 makes row 5 the
        // first candidate. Without a match the list stays empty and no waiting names are shown.
        passed = Trim(g.GetText(r, 7)) == Trim(w.ChtMask0);
        continue;
      }
      if (Trim(g.GetText(r, 2)).isEmpty()) break;
      if (Trim(g.GetText(r, 2)).startsWith(QStringLiteral("1대")) && !Trim(g.GetText(r, 1)).isEmpty()) {
        Add_Name(&list, g.GetText(r, 1));
        ++names;
      }
    }
  }
  b.Frame(QStringLiteral("MSGM"));
  b.Frame(QStringLiteral("REST"));
  b.Frame(QStringLiteral("BELL"));
  // Again 13 bytes, here for "님 들어오세요".
  b.Frame(QStringLiteral("SATR") + Repeat(QStringLiteral("3"), Str_ByteLen(w.Text1)) + Repeat(QStringLiteral("2"), 13));
  b.Frame(QStringLiteral("LEFT") + w.Text1 + QStringLiteral("님 들어오세요"));
  b.Show();
  if (!Setting_NoNextWaitingOn() && !list.isEmpty() && b.IsOpen()) Board_NextNames(b, list);
  Board_EndState(b, w.Text1);
}

void Message_Board_Reception(CallWindow& w, Board& b, const QString& text) {
  if (!text.contains(QStringLiteral("Call")) || !text.contains('|')) return;
  // the fields after "Call^": chart number, name, department, room, time
  const QString part = Mid(text, text.indexOf(QStringLiteral("Call")) + 1 + 5, text.indexOf('|') + 1 - 1);
  // The list is brought to exactly five entries, so f[0], f[1] and f[3] can be read even from a
  // short message; surplus "^" parts are joined back into the last one.
  QStringList f = part.split('^');
  while (f.size() > 5) f[4] += "^" + f.takeAt(5);
  while (f.size() < 5) f << QString();
  QString message;
  if (!Trim(f[1]).isEmpty()) {
    const QString room = f[3];
    const int dash = room.indexOf('-');
    // Decides whether a room number is spoken of: room "3-1" gives lead "3-1", whose value 3
    // yields "제3진료실로", while an empty room or "0" yields plain "진료실로".
    const QString lead = dash >= 0 ? room.left(dash + 2) : room.left(1);
    message = f[1] + QStringLiteral("님") +
              (Val(lead) > 0 ? QStringLiteral(" 제") + QString::number(static_cast<int>(Val(room))) + QStringLiteral("진료실로")
                             : QStringLiteral(" 진료실로")) +
              QStringLiteral(" 들어오세요");
  }
  b.Frame(QStringLiteral("MSGM"));
  b.Frame(QStringLiteral("REST"));
  b.Frame(QStringLiteral("BELL"));
  b.Frame(QStringLiteral("LEFT") + message, false);
  b.Show();
  if (!Setting_NoNextWaitingOn() && w.reception && w.reception->waitGrid && b.Ok()) {
    // The waiting list is refreshed before it is read, because the grid may predate this call.
    // Events run afterwards, hence the new IsOpen test before the names are sent.
    List_Search(*w.reception);
    QCoreApplication::processEvents();
    int n = static_cast<int>(Val(Setup_Ary(316)));  // 전광판 호출 대기자 인원수
    // A blank, zero or negative setting falls back to three names.
    if (n <= 0) n = 3;
    Spread& g = *w.reception->waitGrid;
    const bool seven = w.reception->WaitGrid_TimeLayout;
    const int cChart = WaitGrid_Col(seven, WaitRole::ChartNo);
    QString list;
    int names = 0;
    bool passed = false;
    for (int r = 1; r <= g.MaxRows() && names < n; ++r) {
      if (!passed) {
        passed = Trim(g.GetText(r, cChart)) == Trim(f[0]);
        continue;
      }
      if (Trim(g.GetText(r, 1)).isEmpty()) break;
      Add_Name(&list, g.GetText(r, 1));
      ++names;
    }
    if (!list.isEmpty() && b.IsOpen()) Board_NextNames(b, list);
  }
  Board_EndState(b, f[1]);
}

// One line in code page 949 into the file of setting 346 (replaced whole).
void Board_File(const QByteArray& line) {
  QFile f(Path_Local(Setting_DisplayBoardFile()));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(line + "\r\n");
}

// For the reception the board gets the whole waiting list by room, and text merely decides whether
// the grid is refreshed first. The chart writes the single name in text, and does so only when a
// board file is set.
void Status_Board(CallWindow& w, Board& b, const QString& text) {
  const bool toFile = !Setting_DisplayBoardFile().isEmpty();
  if (Is_Reception(w)) {
    if (!w.reception || !w.reception->waitGrid) return;
    if (!text.isEmpty()) List_Search(*w.reception);
    Spread& g = *w.reception->waitGrid;
    const int cRoom = WaitGrid_Col(w.reception->WaitGrid_TimeLayout, WaitRole::Room);
    QString rooms[10][10];
    int counts[10] = {0};
    for (int r = 1; r <= g.MaxRows(); ++r) {
      const QString name = g.GetText(r, 1);
      if (Trim(name).isEmpty()) break;
      const int room = static_cast<int>(Val(g.GetText(r, cRoom).left(1)));
      // Rooms 1 to 9 hold ten names each; further patients and rows without such a room digit are
      // left out, which also keeps the indexes inside the arrays.
      if (room > 0 && room <= 9 && counts[room] < 10) rooms[room][counts[room]++] = Board_Name6(Before_Paren(name));
    }
    QString queue;
    // Each entry is room digit, slot digit, name and a colon, so two patients of room 3 become
    // "30", name, ":31", name, ":". Slots fill without gaps, so the first empty one ends the room.
    for (int room = 0; room <= 9; ++room)
      for (int e = 0; e <= 9 && !rooms[room][e].isEmpty(); ++e)
        queue += QString::number(room) + QString::number(e) + rooms[room][e] + ":";
    // With nobody assigned to a room nothing is sent, and the previous output stays.
    if (queue.isEmpty()) return;
    const QByteArray frame = QByteArray(1, kStx) + Cp949_Encode(queue) + QByteArray(1, kEtx);
    if (toFile)
      Board_File(frame);
    else
      b.Send(frame, false);
  } else if (Is_Chart(w) && toFile) {
    Board_File(Cp949_Encode(Board_Name6(text)));
  }
}

}  // namespace

QByteArray Board_Frame(const QString& command) {
  return QByteArray(1, kStx) + Cp949_Encode(command) + QByteArray(1, kEtx);
}

QString Board_Name6(const QString& name) { return Str_MidByte(name, 1, 6); }

void Call_Voice(const CallWindow& window, QString& text, int row) {
  const QString folder = Sound_Folder();
  if (folder.isEmpty() || !QFileInfo(Path_Local(folder)).isDir()) return;
  if (Is_Reception(window)) {
    if (Trim(text).isEmpty()) return;
    const int caret = text.indexOf('^');
    if (caret < 0) return;
    QString word = text.mid(caret + 1);
    // Takes what follows the first "^" without its last character: "12^Call|" leaves "Call",
    // compared without regard to case.
    word = Trim(word.left(word.size() - 1));
    if (word.toLower() == QLatin1String("call")) Play_Unit(folder, QStringLiteral("dingdong"), true);
    return;
  }
  if (!Is_Chart(window)) return;
  if (QFileInfo::exists(Path_Local(QStringLiteral("c:\\qel\\db\\ini\\sound.ini")))) return;
  const int offset = static_cast<int>(Setting_VoiceCallOrderValue());
  // A positive offset calls someone further down the grid: row 5 with offset 1 reads row 6.
  // Otherwise the name box is used as it stands, without the cut at "(".
  QString name = offset > 0 && window.ChtDeGi ? Before_Paren(window.ChtDeGi->GetText(row + offset, 1)) : window.Text1;
  // The caller's text is replaced before the checks below, so it receives the name even if nothing
  // is spoken; the returns above leave it unchanged.
  text = name;
  QString spoken = name + QStringLiteral("님");
  const int room = static_cast<int>(Val(Setting_Room()));
  if (room != 0) spoken += QString::number(room);
  if (Trim(spoken).isEmpty() || spoken == QStringLiteral("님")) return;
  static const char16_t* const kDigit[10] = {u"영", u"일", u"이", u"삼", u"사", u"오", u"육", u"칠", u"팔", u"구"};
  // Files play one after another, each to its end. Room 10 after a name plays "님", "일", "영" and
  // last "진료실"; digits other than 0 get a short pause before them.
  for (QChar ch : spoken) {
    if (ch == ' ') continue;
    QString unit(ch);
    if (ch >= '0' && ch <= '9') {
      if (ch != '0') Pause(0.2, true);
      unit = QString::fromUtf16(kDigit[ch.unicode() - '0']);
    }
    Play_Unit(folder, unit, true);
  }
  // The last file is not waited for, so the function returns while it is still playing.
  Play_Unit(folder, QStringLiteral("진료실"), false);
}

void Call_Board(CallWindow& window, const QString& text) {
  const QString kind = Setting_DisplayBoardChoice();
  if (kind != QLatin1String("1") && kind != QLatin1String("2")) return;
  // The object lives for one call, so an earlier failure does not block the next call. A window
  // without a port ends in the message box through Prepare.
  Board b(window.CommBoard);
  if (kind == QLatin1String("1")) {
    b.Prepare(QStringLiteral("9600,E,8,1"));
    if (b.Ok()) {
      if (Is_Chart(window))
        Message_Board_Chart(window, b);
      else if (Is_Reception(window))
        Message_Board_Reception(window, b, text);
    }
  } else {
    b.Prepare(QStringLiteral("19200,N,8,1"));
    if (b.Ok()) Status_Board(window, b, text);
  }
  b.Finish();
}

void Sound_Play(const QString& localPath, bool wait) { Play(localPath, wait); }

}  // namespace qel
