// Calling the next patient: the name spoken syllable by syllable from recorded sound files, and the
// serial display board of the waiting room (message board or waiting-status board). Used by the chart
// window when the doctor calls a patient and by the reception for received waiting-list messages.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace qel {

class CommPort;
class Spread;
struct ReceptionWait;

// The calling window as the call sees it.
struct CallWindow {
  QString name;                        // "frmperson" (reception) or "frmchart"; others do nothing
  Spread* ChtDeGi = nullptr;           // the chart's waiting grid
  ReceptionWait* reception = nullptr;  // the reception's lists (waiting grid, layout, List_Search)
  QString ChtMask0;                    // the chart's chart-number box: the patient called
  QString Text1;                       // the chart's name box: the name called
  CommPort* CommBoard = nullptr;       // the window's serial port of the board
};

// Speaks a call. Reception: the chime "dingdong.wav" for a "call" message. Chart (unless
// "c:\qel\db\ini\sound.ini" exists): the name (from ChtDeGi row + setting 349, else Text1; handed
// back in text), "님" and the room of setting 14, one sound file per unit from the folder of setting
// 348. A missing folder or file is skipped silently.
void Call_Voice(const CallWindow& window, QString& text, int row);

// Shows a call on the display board of setting 313 (1 message board, 2 waiting-status board; other
// values leave it alone). Any failure of the port ends the call with a message box of the error;
// the port is closed at the end.
void Call_Board(CallWindow& window, const QString& text);

// The board frame of a command: STX, the command and text in code page 949, ETX.
QByteArray Board_Frame(const QString& command);

// A name cut to 6 display bytes for the waiting-status board (Str_MidByte: one blank added when narrower).
QString Board_Name6(const QString& name);

// Plays one sound file (a local path) through Voice_PlayHook when set; wait: to its end.
void Sound_Play(const QString& localPath, bool wait);

// Playback of one sound file (a local path): wait true plays it to its end. Tests install a
// recorder; unset, the file is played through Qt's sound effects where the program has them.
inline std::function<void(const QString& localPath, bool wait)> Voice_PlayHook;
// The call's pauses (0.1 s between frames without yielding, 0.2 s of the voice and the 10 s display
// waits with yielding). Tests install a recorder so that no call waits.
inline std::function<void(double seconds, bool yield)> Call_PauseHook;

}  // namespace qel
