// Texts measured, cut and padded by their width in code page 949 (a Hangul syllable is 2, ASCII 1).
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>

namespace qel {

int16_t Str_ByteLen(const QString& text);
int32_t Str_AnsiLenB(const QString& text);
// Left part that fits in n; one space appended when narrower than n. "" on failure.
QString Str_CutByte(const QString& text, int16_t n);
// Right part by width; one space put in front when narrower than n. "" and "Function error!" on failure.
QString Str_CutByteRight(const QString& text, int16_t n);
// Characters whose last byte lies in positions p .. p + q - 1 (q = 0: to the end).
QString Str_MidByte(const QString& text, int16_t p, int16_t q);
QString Str_RightAlign(const QString& text, int16_t n);
QString Str_CenterPad(const QString& text, int16_t n);
// Fits a text to a fixed field of width n; n <= 0 fits a record field into a column of its own length.
QString Str_FixWidth(const QString& text, int16_t n);
QString Ansi_Left(const QString& text, int n);
QString Ansi_Right(const QString& text, int n);
QString Ansi_Mid(const QString& text, int start, int length = 0);

QString Str_RemoveChar(const QString& text, const QString& ch = QStringLiteral("-"));
QString Str_RemoveBlank(const QString& text);
QString Str_ReplaceAll(const QString& text, const QString& search, const QString& replacement);
QString Msg_Lines(const QString& text);
// Trims; an empty, blank or null value gives one space, the stored form of a blank text field.
QString Trim_Sp(const QVariant& text);

// Trimming of the system: spaces only, never tabs or other control characters.
QString Trim(const QString& text);
// Trim as a view of the text, for readers that only compare or copy it on.
QStringView Trim_View(QStringView text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);
// The system's Left/Right/Mid on characters (1-based start), safe for any lengths.
QString Left(const QString& text, int n);
QString Right(const QString& text, int n);
QString Mid(const QString& text, int start, int length = -1);

}  // namespace qel
