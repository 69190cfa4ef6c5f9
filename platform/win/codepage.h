// Code page 949 (Korean Windows) through ICU's windows-949 converter.
#pragma once
#include <QByteArray>
#include <QString>

namespace qel {

// Unicode text -> code page 949 bytes; a character the code page lacks becomes "?".
QByteArray Cp949_Encode(const QString& text);
// Code page 949 bytes -> Unicode; a lone lead or trail byte becomes U+FFFD.
QString Cp949_Decode(const QByteArray& bytes);
// Bytes of one character in code page 949 (1 or 2; 1 for a character the code page lacks).
int Cp949_CharWidth(QChar c);

}  // namespace qel
