// The clipboard channel: the one plain text that windows of a program hand each other through the
// system clipboard (the room hand-over, the diagnosis hand-over), and a recording fake for tests.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// The channel the program talks through: the system clipboard unless a fake is installed.
class ClipboardChannel {
 public:
  virtual ~ClipboardChannel() = default;
  // The text on the clipboard; empty when there is none or the clipboard cannot be read.
  virtual QString Text() = 0;
  // Puts the text on the clipboard (the empty text empties it). A refused write leaves the old text.
  virtual void SetText(const QString& text) = 0;
};

// The text on the channel (one attempt; a refused read counts as empty).
QString Clip_Text();
// Puts the text on the channel (one attempt).
void Clip_Set(const QString& text);
// Empties the channel.
void Clip_Clear();

// A test's clipboard: installed while it lives (fakes nest), it holds the text in memory and records
// every write in order. refuse: reads give empty and writes are dropped, as when another program
// holds the clipboard.
class ClipboardFake : public ClipboardChannel {
 public:
  explicit ClipboardFake(const QString& text = QString());
  ~ClipboardFake() override;
  ClipboardFake(const ClipboardFake&) = delete;
  ClipboardFake& operator=(const ClipboardFake&) = delete;

  QString Text() override;
  void SetText(const QString& text) override;

  QString text;
  bool refuse = false;
  // Every text written, the empty text for a clearing, in order.
  QStringList Writes() const { return writes_; }

 private:
  QStringList writes_;
  ClipboardChannel* previous_ = nullptr;
};

}  // namespace qel
