// Colours as the system writes them: numbers &H00BBGGRR (RGB(128, 0, 0) is 128), and system
// colours with the high bit set (&H80000010 the button shadow). Grids and windows keep these numbers
// so that the code can compare a cell's colour with the number it wrote.
#pragma once
#include <cstdint>

class QColor;

namespace qel {

using VbColor = uint32_t;

// The system's RGB(r, g, b): red in the low byte.
constexpr VbColor Rgb(int r, int g, int b) {
  return static_cast<VbColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr VbColor vbBlack = 0x000000;
inline constexpr VbColor vbRed = 0x0000FF;
inline constexpr VbColor vbGreen = 0x00FF00;
inline constexpr VbColor vbYellow = 0x00FFFF;
inline constexpr VbColor vbBlue = 0xFF0000;
inline constexpr VbColor vbMagenta = 0xFF00FF;
inline constexpr VbColor vbCyan = 0xFFFF00;
inline constexpr VbColor vbWhite = 0xFFFFFF;

// System colours (the index in the low byte), resolved through the application palette.
inline constexpr VbColor vbWindowBackground = 0x80000005;
inline constexpr VbColor vbWindowText = 0x80000008;
inline constexpr VbColor vbButtonFace = 0x8000000F;
inline constexpr VbColor vbButtonShadow = 0x80000010;
inline constexpr VbColor vbGrayText = 0x80000011;
inline constexpr VbColor vbButtonText = 0x80000012;
inline constexpr VbColor vbHighlight = 0x8000000D;
inline constexpr VbColor vbHighlightText = 0x8000000E;

// The colour to paint with; system colours come from the application palette (or fixed
// Windows defaults when there is no application).
QColor To_QColor(VbColor c);
// The number of a painted colour (its alpha is dropped).
VbColor From_QColor(const QColor& c);

}  // namespace qel
