#include "statistics/frame/tbl_text.h"

#include "core/text_width.h"
#include "platform/win/codepage.h"

namespace qel {

QString Tbl_ByteInsert(const QString& text, const QString& insert, int16_t p) {
  QString head;
  int end = 0;
  for (QChar c : text) {
    end += Cp949_CharWidth(c);
    if (end >= p) break;
    head += c;
  }
  // The rest of the text whole: a part as many bytes long as the text has characters would drop the
  // tail of a text with double-byte characters.
  return Trim(head + insert + Str_MidByte(text, p, 0));
}

QString Tbl_FieldText(const QVariant& value, int16_t n) {
  const QString t = Trim_Sp(value);
  return n > 0 ? Str_MidByte(t, 1, n) : t;
}

}  // namespace qel
