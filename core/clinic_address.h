// The clinic's address as receipts and bills print it: the two address rows of the settings (8 and 9)
// as one text, broken into printed lines between words, never inside one.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

// Settings 8 and 9, each trimmed, joined by one blank ("" when both are blank).
QString Clinic_Address();

// The text broken between words into lines of at most width display bytes (code page 949); runs of
// blanks count as one. With maxLines > 0 there are at most that many lines and the last one takes the
// rest whole. Only a word wider than a line by itself is broken, between characters. Empty for a
// blank text.
QStringList Str_WordLines(const QString& text, int16_t width, int maxLines = 0);

// Clinic_Address() broken by Str_WordLines.
QStringList Clinic_AddressLines(int16_t width, int maxLines);

}  // namespace qel
