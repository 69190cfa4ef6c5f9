/*
 * Routes clipboard text through one replaceable channel pointer, which starts at the system
 * clipboard and which a fake takes over while it lives.
 */
#include "platform/io/clipboard_channel.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qel {

namespace {

class SystemClipboard : public ClipboardChannel {
 public:
  QString Text() override {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
  }
  void SetText(const QString& text) override {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return;
    if (text.isEmpty()) c->clear();
    else c->setText(text);
  }
};

// Returns the pointer by reference so that a fake can replace it.
ClipboardChannel*& Clip_Current() {
  static SystemClipboard system;
  static ClipboardChannel* current = &system;
  return current;
}

}  // namespace

QString Clip_Text() { return Clip_Current()->Text(); }
void Clip_Set(const QString& text) { Clip_Current()->SetText(text); }
void Clip_Clear() { Clip_Current()->SetText(QString()); }

ClipboardFake::ClipboardFake(const QString& t) : text(t), previous_(Clip_Current()) { Clip_Current() = this; }
// Puts back the channel found at construction, so nested fakes must end in reverse order.
ClipboardFake::~ClipboardFake() { Clip_Current() = previous_; }

QString ClipboardFake::Text() { return refuse ? QString() : text; }

void ClipboardFake::SetText(const QString& t) {
  // Recorded before the refusal check, so refused writes are listed too.
  writes_ << t;
  if (!refuse) text = t;
}

}  // namespace qel
