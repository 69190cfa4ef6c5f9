/*
 * Converts between packed VbColor values and QColor, resolving system colour numbers through the
 * application's palette, or through a fixed table when there is no application object.
 */
#include "platform/ui/vb_color.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace qel {

namespace {

// Windows' classic defaults, used when no application palette is there to ask.
QColor System_Default(int index) {
  switch (index) {
    case 0x05: return QColor(255, 255, 255);  // window background
    case 0x08: return QColor(0, 0, 0);        // window text
    case 0x0D: return QColor(0, 120, 215);    // highlight
    case 0x0E: return QColor(255, 255, 255);  // highlight text
    case 0x0F: return QColor(240, 240, 240);  // button face
    case 0x10: return QColor(160, 160, 160);  // button shadow
    case 0x11: return QColor(109, 109, 109);  // grey text
    case 0x12: return QColor(0, 0, 0);        // button text
    default: return QColor(240, 240, 240);
  }
}

}  // namespace

QColor To_QColor(VbColor c) {
  // The top bit marks a system colour whose number is in the low byte: 0x8000000F gives 0x0F, the
  // button face.
  if (c & 0x80000000u) {
    const int index = static_cast<int>(c & 0xFF);
    if (!qGuiApp) return System_Default(index);
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
      case 0x05: return pal.color(QPalette::Base);
      case 0x08: return pal.color(QPalette::Text);
      case 0x0D: return pal.color(QPalette::Highlight);
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x0F: return pal.color(QPalette::Button);
      case 0x10: return pal.color(QPalette::Dark);
      case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
      case 0x12: return pal.color(QPalette::ButtonText);
      // The table knows the same eight numbers as this switch, so one that gets here ends as its
      // light grey (240, 240, 240).
      default: return System_Default(index);
    }
  }
  // Red is the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Alpha is dropped, and a system colour that went through To_QColor comes back as its resolved
// channels, no longer following the palette.
VbColor From_QColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

}  // namespace qel
