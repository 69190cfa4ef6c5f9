/*
 * Compares a name's byte length with its field's width and words the refusal; 12 bytes in a
 * 12-byte field still fit, giving an empty text.
 */
#include "core/person_name.h"

#include "core/text_width.h"

namespace qel {

QString PersonName_TooLong(const QString& box, const QString& name, const QString& field, int16_t width) {
  const int16_t bytes = Str_ByteLen(name);
  if (bytes <= width) return QString();
  return box + QStringLiteral("(") + name + QStringLiteral(")이 %1바이트여서 ").arg(bytes) + field +
         QStringLiteral("(%1바이트, 한글 %2자)에 다 들어가지 않습니다.[]").arg(width).arg(width / 2) +
         box + QStringLiteral("을 줄여 입력하세요.");
}

}  // namespace qel
