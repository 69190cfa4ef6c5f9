// Message boxes, input boxes and modal windows: every one the suite shows goes through these three
// functions, so that a test can answer them from a script and read back what was shown.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace qel {

// Buttons, icons and default button of Msg_Box, added together as the system writes them.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Answers of Msg_Box.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Shows a message and returns the button pressed. An empty title shows the program's name.
// Closing the box without a button gives Cancel where there is one, else the default button.
int Msg_Box(const QString& text, int buttons = vbOKOnly, const QString& title = QString());
// Asks for a text; returns it, or the empty text when the user cancels.
QString Input_Box(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
// Input_Box for a password: what is typed is masked on screen and never kept in the dialog log
// (the record shows one "*" per character). A script answers it like Input_Box.
QString Input_Password(const QString& prompt, const QString& title = QString());
// Shows the window modal and returns when it has closed (or hidden). The caller owns the window.
void Show_Modal(QWidget* window);
// A window blocked by the modal window that is up was clicked or activated: the modal window comes
// to the front and takes the keys. False when nothing blocks that window. (The dialogs call it
// themselves; a press on a blocked window reaches it from the window system.)
bool Modal_BlockedClick(QWidget* window);

// The buttons of a Msg_Box style, in order, and the one pressed by default.
std::vector<int> Msg_Buttons(int buttons);
int Msg_DefaultAnswer(int buttons);

// One dialog that was shown.
struct DialogRecord {
  enum Kind { Message, Input, Modal };
  Kind kind = Message;
  QString text;        // message text, input prompt, or the window's objectName for a modal window
  QString title;
  int buttons = 0;     // Msg_Box style
  int answer = 0;      // button code returned by Msg_Box
  QString input;       // text returned by Input_Box
  bool scripted = false;  // answered from the script (false: the default was taken)
};

// Every dialog of this process, newest last (the oldest are dropped past 1000 entries).
const std::vector<DialogRecord>& Dialog_Log();
void Dialog_LogClear();

// A test's answers. While one exists no dialog waits for a person: Msg_Box takes the next
// button code, Input_Box the next text (Cancel() answers with a cancel), and Show_Modal calls the
// next action with the shown window and then closes the window when the action has not.
// A dialog with no answer left takes its default (OK, the default button, the given text) and is
// counted in Unanswered(). Scripts nest: the newest one answers until it is destroyed.
//
// Without a script, on a platform without a screen (offscreen, minimal), dialogs take their
// default at once and are logged, so an unexpected one never blocks a run.
class Dialog_Script {
 public:
  Dialog_Script();
  ~Dialog_Script();
  Dialog_Script(const Dialog_Script&) = delete;
  Dialog_Script& operator=(const Dialog_Script&) = delete;

  Dialog_Script& Answer(int buttonCode);
  Dialog_Script& Input(const QString& text);
  Dialog_Script& Cancel();
  // The next Input_Box shows the real input box and hands it to act, which types into it as a person
  // does (keys to its focused box, Enter or Esc); the box's own result is the answer.
  Dialog_Script& Typed(std::function<void(QWidget*)> act);
  Dialog_Script& Modal(std::function<void(QWidget*)> act);

  // What was shown while this script was installed.
  const std::vector<DialogRecord>& Shown() const { return shown_; }
  // Message texts shown, in order (message boxes only).
  QStringList Messages() const;
  // Dialogs that found no answer in the script.
  int Unanswered() const { return unanswered_; }
  // Answers given to the script and not used yet.
  int Pending() const;

 private:
  friend int Msg_Box(const QString&, int, const QString&);
  friend QString Input_Box(const QString&, const QString&, const QString&);
  friend void Show_Modal(QWidget*);

  struct InputAnswer {
    QString text;
    bool cancel = false;
    std::function<void(QWidget*)> typed;
  };
  std::vector<int> answers_;
  std::vector<InputAnswer> inputs_;
  std::vector<std::function<void(QWidget*)>> modals_;
  size_t nextAnswer_ = 0, nextInput_ = 0, nextModal_ = 0;
  std::vector<DialogRecord> shown_;
  int unanswered_ = 0;
  Dialog_Script* outer_ = nullptr;
};

}  // namespace qel
