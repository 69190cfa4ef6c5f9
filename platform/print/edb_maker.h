// The prescription barcode library (EDBMaker, routine EDBInker) over zint: the text's code page 949
// bytes as a QR code in byte mode, drawn into "edbimg.bmp" of the given folder (the library wrote it
// into the current folder).
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace qel {

// Writes <folder>\edbimg.bmp (a system path, mapped by Path_Local) for the text. 0 when written; -1
// when zint refuses the text (too long for one symbol) or the picture cannot be written, no picture
// left then.
int32_t EDBInker(const QByteArray& text, const QString& folder);

// The QR picture of the bytes (black modules on white, 4 pixels a module, a quiet zone); null on
// failure.
QImage Edb_Image(const QByteArray& bytes);

}  // namespace qel
