// What a field of an outside answer may hold once it is in a box or a record, written apart from the
// product's rules so that the fuzz tests judge what the windows kept.
#pragma once
#include <QDate>
#include <QString>

#include "core/text_width.h"
#include "platform/win/codepage.h"

namespace qel::test::answer_oracle {

// A text as a code page 949 box keeps it: no control or format character, nothing unreadable, at
// most width bytes.
inline bool Clean(const QString& t, int width) {
  for (QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Format ||
        c.category() == QChar::Other_PrivateUse || c.category() == QChar::Other_Surrogate ||
        c == QChar::ReplacementCharacter)
      return false;
  return Cp949_Decode(Cp949_Encode(t)) == t && Str_ByteLen(t) <= width;
}
inline bool Digits(const QString& t, int min, int max) {
  if (t.size() < min || t.size() > max) return false;
  for (QChar c : t)
    if (c < '0' || c > '9') return false;
  return true;
}
inline bool Code(const QString& t, int min, int max) {
  if (t.size() < min || t.size() > max) return false;
  for (QChar c : t)
    if (c.unicode() >= 0x80 || !c.isLetterOrNumber()) return false;
  return true;
}
inline bool Day(const QString& t) { return Digits(t, 8, 8) && QDate::fromString(t, "yyyyMMdd").isValid(); }

}  // namespace qel::test::answer_oracle
