/*
 * Drives an outside picture program through the xdotool command and the Qt clipboard, and plays
 * the same part in memory for the simulator. A caller takes the object from Capture_Program,
 * starts the program, passes the returned task id to Activate and SendKeys, and polls
 * Clipboard_Picture for the result. The real object decides at each Start whether the calls that
 * follow go to the built-in simulator, so Start comes first. Key text passes through two steps:
 * Capture_KeyPieces cuts the setting into pieces, and SendKeys_Chords turns one piece into the
 * tool's key names.
 */
#include "platform/outside/capture_program.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include "platform/outside/outside_program.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const QByteArray kCaptureSimMark = "capture simulator\n";

// The simulator that an installed simulator's start brings up: its picture at the first look.
CaptureSimulator& Capture_InstalledSim() {
  // Built at the first call rather than at program load, because drawing text needs a running
  // QGuiApplication. The one object keeps its task, clipboard and counts for the whole process.
  static CaptureSimulator sim = [] {
    CaptureSimulator s;
    s.mode = CaptureSimulator::Delay;
    s.delayLooks = 1;
    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(QColor(40, 70, 90));
    QPainter p(&img);
    p.setPen(QPen(QColor(230, 200, 150), 6));
    p.setBrush(QColor(200, 120, 110));
    p.drawEllipse(QPointF(320, 250), 170, 130);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(28);
    p.setFont(f);
    p.drawText(QRect(0, 20, 640, 40), Qt::AlignCenter, QStringLiteral("화상 켑쳐 (모의)"));
    // Painting ends before the image is shared, since a QImage copied under an active painter gets
    // its pixels duplicated.
    p.end();
    s.picture = img;
    return s;
  }();
  return sim;
}

// The real program, or the installed simulator while the program started last is its installation.
class CaptureReal : public CaptureProgram {
 public:
  qint64 Start(const QString& program, const QStringList& args, bool minimised) override {
    // Decided anew at each start and kept even when the start gives 0, so later calls follow the
    // program asked for last.
    sim_ = Capture_IsSimInstall(program);
    return sim_ ? Capture_InstalledSim().Start(program, args, minimised) : CaptureProgram::Start(program, args, minimised);
  }
  bool Activate(qint64 taskId) override {
    return sim_ ? Capture_InstalledSim().Activate(taskId) : CaptureProgram::Activate(taskId);
  }
  bool SendKeys(qint64 taskId, const QString& keys) override {
    return sim_ ? Capture_InstalledSim().SendKeys(taskId, keys) : CaptureProgram::SendKeys(taskId, keys);
  }
  void Clipboard_Clear() override {
    if (sim_) Capture_InstalledSim().Clipboard_Clear();
    else CaptureProgram::Clipboard_Clear();
  }
  QImage Clipboard_Picture(bool* undecodable) override {
    return sim_ ? Capture_InstalledSim().Clipboard_Picture(undecodable) : CaptureProgram::Clipboard_Picture(undecodable);
  }

 private:
  // False until the first Start, so earlier calls reach the system clipboard.
  bool sim_ = false;
};

CaptureProgram& Capture_Real() {
  static CaptureReal real;
  return real;
}
// Borrowed, not owned: the object set here must live until another one or nullptr replaces it.
CaptureProgram* Capture_Current = nullptr;

// Runs the X keyboard tool with its arguments as a list; its output, or nullopt when it failed.
std::optional<QString> Capture_Xdo(const QStringList& args) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (tool.isEmpty()) return std::nullopt;
  QProcess p;
  p.start(tool, args);
  // Blocks the caller for up to five seconds. A tool that could not start fails here too, and one
  // still running is killed when p is destroyed.
  if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The first window of the task, "" when it has none.
QString Capture_Window(qint64 taskId) {
  if (taskId <= 0 || !Outside_Running(taskId)) return {};
  const auto out = Capture_Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                QString::number(taskId)});
  // The search prints one window id per line: "81\n82" gives "81".
  return out ? out->section(QLatin1Char('\n'), 0, 0).trimmed() : QString();
}

}  // namespace

qint64 CaptureProgram::Start(const QString& program, const QStringList& args, bool) {
  return Outside_Start(program, args);
}

bool CaptureProgram::Activate(qint64 taskId) {
  const QString win = Capture_Window(taskId);
  if (win.isEmpty()) return false;
  // With --sync the tool returns once the window is active, so a SendKeys right after it finds the
  // window in front.
  return Capture_Xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), win}).has_value();
}

bool CaptureProgram::SendKeys(qint64 taskId, const QString& keys) {
  const QString win = Capture_Window(taskId);
  if (win.isEmpty()) return false;
  // only into the program's own window, and only while it is the one in front
  const auto active = Capture_Xdo({QStringLiteral("getactivewindow")});
  if (!active || *active != win) return false;
  const QStringList chords = SendKeys_Chords(keys);
  // A piece without keys counts as sent, but only after the window checks above have passed.
  if (chords.isEmpty()) return true;
  return Capture_Xdo(QStringList{QStringLiteral("key"), QStringLiteral("--window"), win} + chords).has_value();
}

void CaptureProgram::Clipboard_Clear() {
  if (auto* c = QGuiApplication::clipboard()) c->clear();
}

QImage CaptureProgram::Clipboard_Picture(bool* undecodable) {
  // Set before the early returns, so the caller's flag is defined on each path.
  if (undecodable) *undecodable = false;
  auto* c = QGuiApplication::clipboard();
  const QMimeData* m = c ? c->mimeData() : nullptr;
  if (!m || !m->hasImage()) return {};
  const QImage img = qvariant_cast<QImage>(m->imageData());
  if (img.isNull() && undecodable) *undecodable = true;
  return img;
}

CaptureProgram& Capture_Program() { return Capture_Current ? *Capture_Current : Capture_Real(); }
void Capture_Program_Set(CaptureProgram* program) { Capture_Current = program; }

bool Capture_SimInstall(const QString& program) { return Outside_SimMarkInstall(program, kCaptureSimMark); }

bool Capture_IsSimInstall(const QString& program) { return Outside_SimMarkIs(program, kCaptureSimMark); }

// " %C,{ENTER}, " becomes "%c" and "{enter}". Only one blank piece is dropped at the end: "a,,"
// still gives "a" and "".
QStringList Capture_KeyPieces(const QString& setting252) {
  const QString s = setting252.trimmed();
  if (s.isEmpty()) return {};
  QStringList pieces = s.split(QLatin1Char(','));
  for (QString& p : pieces) p = p.toLower();
  if (!pieces.isEmpty() && pieces.back().trimmed().isEmpty()) pieces.removeLast();
  return pieces;
}

// Modifiers gather in mods until a key takes them: "^+p" gives "ctrl+shift+p". Modifiers with no
// key after them are dropped.
QStringList SendKeys_Chords(const QString& piece) {
  static const QHash<QString, QString> kNamed = {
      {QStringLiteral("enter"), QStringLiteral("Return")}, {QStringLiteral("tab"), QStringLiteral("Tab")},
      {QStringLiteral("esc"), QStringLiteral("Escape")},   {QStringLiteral("escape"), QStringLiteral("Escape")},
      {QStringLiteral("space"), QStringLiteral("space")},  {QStringLiteral("bs"), QStringLiteral("BackSpace")},
      {QStringLiteral("backspace"), QStringLiteral("BackSpace")}, {QStringLiteral("del"), QStringLiteral("Delete")},
      {QStringLiteral("delete"), QStringLiteral("Delete")}, {QStringLiteral("up"), QStringLiteral("Up")},
      {QStringLiteral("down"), QStringLiteral("Down")},    {QStringLiteral("left"), QStringLiteral("Left")},
      {QStringLiteral("right"), QStringLiteral("Right")},  {QStringLiteral("home"), QStringLiteral("Home")},
      {QStringLiteral("end"), QStringLiteral("End")}};
  QStringList chords;
  QStringList mods;
  for (qsizetype i = 0; i < piece.size(); ++i) {
    const QChar ch = piece[i];
    if (ch == QLatin1Char('^')) { mods << QStringLiteral("ctrl"); continue; }
    if (ch == QLatin1Char('%')) { mods << QStringLiteral("alt"); continue; }
    if (ch == QLatin1Char('+')) { mods << QStringLiteral("shift"); continue; }
    QString key;
    if (ch == QLatin1Char('~')) {
      key = QStringLiteral("Return");
    } else if (ch == QLatin1Char('{')) {
      // The search skips the first character of the name, so "{}}" yields the key "}". An unclosed
      // brace ends the piece but keeps the chords found so far.
      const qsizetype close = piece.indexOf(QLatin1Char('}'), i + 2);
      if (close < 0) break;
      const QString name = piece.mid(i + 1, close - i - 1).toLower();
      i = close;
      if (kNamed.contains(name)) key = kNamed.value(name);
      else if (name.size() > 1 && name[0] == QLatin1Char('f') && name.mid(1).toInt() > 0) key = name.toUpper();
      else key = name;
    } else if (ch == QLatin1Char(' ')) {
      if (mods.isEmpty()) continue;  // the blanks around a piece are no keys
      // After a modifier the blank is a key: "% " gives "alt+space".
      key = QStringLiteral("space");
    } else {
      key = ch;
    }
    chords << (mods.isEmpty() ? key : mods.join(QLatin1Char('+')) + QLatin1Char('+') + key);
    // A modifier holds for one key: "^ab" gives "ctrl+a" and "b".
    mods.clear();
  }
  return chords;
}

CaptureSimulator::CaptureSimulator() {
  picture = QImage(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
}

qint64 CaptureSimulator::Start(const QString& program, const QStringList& args, bool minimised) {
  started << program + QLatin1Char('|') + args.join(QLatin1Char(' ')) + QLatin1Char('|') +
                 (minimised ? QStringLiteral("min") : QStringLiteral("normal"));
  // The first start gives 7001, the second 7002, so an earlier id no longer matches and 0 is never
  // given out.
  task = 7000 + started.size();
  looks_ = 0;
  return task;
}

bool CaptureSimulator::Activate(qint64 taskId) {
  // The test for 0 is needed because Stop sets task to 0, which a taskId of 0 would otherwise
  // match.
  if (taskId == 0 || taskId != task) return false;
  ++activations;
  return true;
}

bool CaptureSimulator::SendKeys(qint64 taskId, const QString& keys) {
  if (taskId == 0 || taskId != task || !inFront) return false;
  sent << keys;
  // A wrong piece is recorded but keeps the progress: with "a", "b" expected, sending "a", "x",
  // "b" still brings the picture.
  if (mode == Keys && matched_ < expected.size() && keys == expected[matched_]) ++matched_;
  if (mode == Keys && !expected.isEmpty() && matched_ == expected.size()) {
    clip_ = picture;
    clipBad_ = undecodable;
    // Counting starts again, so the same keys can bring the picture another time.
    matched_ = 0;
  }
  return true;
}

void CaptureSimulator::Clipboard_Clear() {
  clip_ = QImage();
  clipBad_ = false;
  looks_ = 0;
  matched_ = 0;
}

QImage CaptureSimulator::Clipboard_Picture(bool* bad) {
  // Looks count only in Delay mode with a task running. With delayLooks 3, looks 1 and 2 leave the
  // clipboard as it is and the third fills it.
  if (mode == Delay && task != 0 && ++looks_ >= delayLooks) {
    clip_ = picture;
    clipBad_ = undecodable;
  }
  if (bad) *bad = clipBad_;
  return clipBad_ ? QImage() : clip_;
}

}  // namespace qel
