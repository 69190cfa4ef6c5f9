// Where a window opens: centred on its owner (on the screen when it has none) and kept whole inside
// the screen's available area, so that no button of it lies out of reach.
#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace qel {

// The client rectangle of a window of the given client size and frame margins, centred on centre
// and then moved (and, when larger than the area, shrunk) so that the frame lies inside area.
QRect Window_PlaceRect(const QSize& client, const QMargins& frame, const QPoint& centre, const QRect& area);

// Centres window on owner's window (the owner's screen; the primary screen without an owner) and
// keeps it inside that screen's available area. A window not yet sized takes its size hint first.
// Does nothing without a window or a screen.
void Window_CenterOnOwner(QWidget* window, QWidget* owner);

// Gives a window its designed size before it is made and shown: a window manager keeps the size a
// window is made and mapped with as the user's, and a window opened from another starts at Qt's
// 100 x 30 child default. A window its caller did not size takes its layout's size (at least its
// minimum); every window is kept within the available area of its screen (its owner's, if given).
// Does nothing without a window.
void Window_SizeToDesign(QWidget* window, QWidget* owner = nullptr);

// Keeps a window that placed itself where it stands, moved (and if need be shrunk) only as far as
// needed to lie whole inside its screen's available area (its frame, or its owner's before it has one).
// Does nothing without a window or a screen.
void Window_KeepOnScreen(QWidget* window, QWidget* owner = nullptr);

}  // namespace qel
