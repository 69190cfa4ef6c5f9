// The clinic's picture capture program (setting 251): started with its arguments as a list, brought
// to the front by its task id, sent keystrokes (SendKeys notation) into its own window only, and read
// back through the picture it leaves on the clipboard. A simulator stands in for it in tests.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

namespace qel {

class CaptureProgram {
 public:
  virtual ~CaptureProgram() = default;
  // Starts the program (system path) with its arguments; its task id, 0 when not started.
  virtual qint64 Start(const QString& program, const QStringList& args, bool minimised);
  // Brings the program of that task to the front; false when it no longer runs or has no window.
  virtual bool Activate(qint64 taskId);
  // Sends one key piece to the program's own window; false (nothing sent) when that window is not
  // found or not in front.
  virtual bool SendKeys(qint64 taskId, const QString& keys);
  virtual void Clipboard_Clear();
  // The clipboard's picture; null when none. *undecodable is set when the clipboard offers a picture
  // that does not decode.
  virtual QImage Clipboard_Picture(bool* undecodable = nullptr);
};

// The program in use (the real one unless a test or the simulator set another). The real one hands
// every call to a built-in simulator while the program it started last is the simulator's
// installation (Capture_SimInstall): that simulator puts its picture on its own clipboard at the first
// look after a start or a key.
CaptureProgram& Capture_Program();
void Capture_Program_Set(CaptureProgram* program);  // nullptr: the real one again

// The simulator's installation at the program's system path (the folder made, a marker file written
// unless a file is there). False when it cannot be written.
bool Capture_SimInstall(const QString& program);
// True when the file at the system path is the simulator's installation.
bool Capture_IsSimInstall(const QString& program);

// Setting 252 cut into its key pieces: trimmed, cut at ",", each in lower case, a blank last piece
// dropped (other blank pieces send nothing).
QStringList Capture_KeyPieces(const QString& setting252);
// A SendKeys piece ("%c", "^+p", "{ENTER}", "abc") as the key names of the X keyboard tool, one
// chord per element ("alt+c"). Empty for a blank piece.
QStringList SendKeys_Chords(const QString& piece);

// The simulator: takes keys, and puts its fixed picture on its own clipboard when the expected keys
// were all sent (Keys), once a number of clipboard looks have passed (Delay), or never (Never).
class CaptureSimulator : public CaptureProgram {
 public:
  enum Mode { Keys, Delay, Never };
  Mode mode = Keys;
  QStringList expected;   // Keys: the pieces that bring the picture, in order
  int delayLooks = 3;     // Delay: clipboard looks before the picture appears
  QImage picture;         // the fixed picture
  bool undecodable = false;  // the clipboard offers a picture that does not decode
  bool inFront = true;    // the program's window comes to the front when activated
  // What happened, for tests.
  QStringList started;    // "program|arg arg|min" per start
  QStringList sent;       // key pieces received
  int activations = 0;
  qint64 task = 0;

  CaptureSimulator();
  qint64 Start(const QString& program, const QStringList& args, bool minimised) override;
  bool Activate(qint64 taskId) override;
  bool SendKeys(qint64 taskId, const QString& keys) override;
  void Clipboard_Clear() override;
  QImage Clipboard_Picture(bool* undecodable = nullptr) override;
  void Stop() { task = 0; }

 private:
  QImage clip_;
  bool clipBad_ = false;
  int looks_ = 0;
  qsizetype matched_ = 0;
};

}  // namespace qel
