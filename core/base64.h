// Standard Base64 (basic alphabet, "=" padding, no line breaks) as the suite stores encoded values.
#pragma once
#include <QByteArray>
#include <QString>

namespace qel {

// The Base64 text of the bytes; "" for no bytes.
QString B64_Encode(const QByteArray& bytes);
// The decoded bytes. A text of three characters or fewer gives none; characters outside the
// alphabet (spaces, line breaks) are skipped; a trailing group of fewer than four is dropped.
// A character that is two bytes wide in code page 949 fails: *ok false (optional) and no bytes.
QByteArray B64_DecodeBytes(const QString& text, bool* ok = nullptr);
// The decoded bytes read as UTF-16 code units (low byte first), the form in which a stored
// password comes back: B64_Decode(B64_Encode(UTF-16 bytes of t)) == t. Failures as B64_DecodeBytes.
QString B64_Decode(const QString& text, bool* ok = nullptr);

}  // namespace qel
