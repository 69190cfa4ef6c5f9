#include "platform/ui/window_place.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace qel {

namespace {

// The frame a window has, or will have: its own once shown, else that of another shown window.
QMargins Frame_Of(const QWidget* w) {
  if (!w) return {};
  const QRect f = w->frameGeometry(), g = w->geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

}  // namespace

QRect Window_PlaceRect(const QSize& client, const QMargins& frame, const QPoint& centre, const QRect& area) {
  const int fw = frame.left() + frame.right(), fh = frame.top() + frame.bottom();
  const int w = std::max(1, std::min(client.width() + fw, area.width()));
  const int h = std::max(1, std::min(client.height() + fh, area.height()));
  int left = centre.x() - w / 2, top = centre.y() - h / 2;
  left = std::clamp(left, area.left(), area.left() + area.width() - w);
  top = std::clamp(top, area.top(), area.top() + area.height() - h);
  return QRect(left + frame.left(), top + frame.top(), std::max(1, w - fw), std::max(1, h - fh));
}

void Window_CenterOnOwner(QWidget* window, QWidget* owner) {
  if (!window) return;
  QWidget* top = owner ? owner->window() : nullptr;
  QScreen* screen = top ? top->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  QMargins frame = Frame_Of(window);
  if (frame.isNull() && top) frame = Frame_Of(top);
  const QRect area = screen->availableGeometry();
  const QPoint centre = top ? top->frameGeometry().center() : area.center();
  const QRect r = Window_PlaceRect(window->size(), frame, centre, area);
  if (r.size() != window->size()) window->resize(r.size());
  window->move(r.left() - frame.left(), r.top() - frame.top());
}

void Window_SizeToDesign(QWidget* window, QWidget* owner) {
  if (!window) return;
  QSize size = window->size();
  if (!window->testAttribute(Qt::WA_Resized)) {
    if (QLayout* l = window->layout()) l->activate();
    size = window->sizeHint().expandedTo(window->minimumSizeHint());
    // a window laid out by hand is as large as its controls, with the margin they leave at its top left
    if (!size.isValid()) {
      const QRect c = window->childrenRect();
      size = c.isEmpty() ? window->size() : QSize(c.right() + 1 + c.left(), c.bottom() + 1 + c.top());
    }
  }
  QWidget* top = owner ? owner->window() : nullptr;
  const QScreen* screen = top ? top->screen() : window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) size = size.boundedTo(screen->availableGeometry().size());
  if (size != window->size() || !window->testAttribute(Qt::WA_Resized)) window->resize(size);
}

void Window_KeepOnScreen(QWidget* window, QWidget* owner) {
  if (!window) return;
  QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // the frame it will have: its own once shown, else its owner's
  QMargins frame = Frame_Of(window);
  if (frame.isNull() && owner) frame = Frame_Of(owner->window());
  const QRect area = screen->availableGeometry();
  const QRect now = window->geometry().marginsAdded(frame);
  if (area.contains(now)) return;
  const int w = std::min(now.width(), area.width()), h = std::min(now.height(), area.height());
  if (w != now.width() || h != now.height())
    window->resize(window->width() - (now.width() - w), window->height() - (now.height() - h));
  // only the part that stands off the screen is taken back, by as much as it stands off
  const int dx = std::clamp(now.left(), area.left(), area.left() + area.width() - w) - now.left();
  const int dy = std::clamp(now.top(), area.top(), area.top() + area.height() - h) - now.top();
  window->move(window->pos() + QPoint(dx, dy));
}

}  // namespace qel
