#include "services/insurer/answer_fields.h"

#include "core/josa.h"
#include "core/text_width.h"
#include "reception/nhic_channel.h"
#include "reception/person_checks.h"

namespace qel {

namespace {

bool Ascii_Only(const QString& t, bool lettersToo) {
  for (QChar c : t) {
    const char16_t u = c.unicode();
    const bool digit = u >= '0' && u <= '9';
    const bool letter = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    if (!digit && !(lettersToo && letter)) return false;
  }
  return true;
}

// What the message shows of a value: a character that cannot be shown as "?", a long one cut.
QString Value_Shown(const QString& t) {
  QString s;
  for (QChar c : t) s += Nhic_TextClean(QString(c)) ? c : QLatin1Char('?');
  return s.size() > 30 ? s.left(30) + QStringLiteral("…") : s;
}

QString Rule_Text(const AnswerField& f) {
  const QString w = QString::number(f.width);
  switch (f.kind) {
    case FieldKind::Text:
      return f.width > 0 ? w + QStringLiteral("바이트 이내의 글자") : QStringLiteral("쓸 수 있는 글자");
    case FieldKind::Digits:
      return f.width > 0 ? w + QStringLiteral("자리 이내의 숫자") : QStringLiteral("숫자");
    case FieldKind::Day: return QStringLiteral("날짜(yyyymmdd)");
    case FieldKind::Code:
      return f.width > 0 ? w + QStringLiteral("자리 이내의 영문·숫자") : QStringLiteral("영문·숫자");
  }
  return QString();
}

bool Field_Holds(const AnswerField& f, const QString& v) {
  if (v.isEmpty()) return f.mayBeEmpty;
  switch (f.kind) {
    case FieldKind::Text: return Nhic_TextClean(v) && (f.width <= 0 || Str_ByteLen(v) <= f.width);
    case FieldKind::Digits: return Ascii_Only(v, false) && (f.width <= 0 || v.size() <= f.width);
    case FieldKind::Day: return v.size() == 8 && Ascii_Only(v, false) && Ymd_IsDate(v);
    case FieldKind::Code: return Ascii_Only(v, true) && (f.width <= 0 || v.size() <= f.width);
  }
  return false;
}

}  // namespace

QString Answer_FieldsDamage(const QString& answer, const QList<AnswerField>& fields) {
  for (const AnswerField& f : fields) {
    // a blank around a value is the answer's padding; one inside it is the value's
    const QString v = f.value.trimmed();
    // a control character is damage even at the end, where trimming would hide it
    const bool hidden = f.value.size() != v.size() && !Nhic_TextClean(f.value);
    if (Field_Holds(f, v) && !hidden) continue;
    const QString name = QString::fromUtf8(f.name);
    const QString particle = Josa(name, QStringLiteral("이/가")).mid(name.size());
    const QString why = v.isEmpty() && !hidden ? QStringLiteral(" 비어 있어")
                                               : QLatin1Char(' ') + Rule_Text(f) + QStringLiteral("가 아니어서");
    return answer + QStringLiteral("의 ") + name + QLatin1Char('(') + Value_Shown(v) + QLatin1Char(')') + particle + why;
  }
  return QString();
}

}  // namespace qel
