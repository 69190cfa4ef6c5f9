/*
 * Tests single answer fields against their rules and words the first breach as a short Korean
 * clause, with an empty text meaning the field holds. The byte check is the core: it takes the
 * value off its padding, then tests readability, emptiness, width and kind in that order. The text
 * check encodes to code page 949 and hands over to it. Answer_FieldsDamage runs the text check
 * over a list and builds a full message for the first field that fails. No state is kept between
 * calls.
 */
#include "core/answer_fields.h"

#include <QDate>
#include <QTime>

#include "core/josa.h"
#include "platform/win/codepage.h"

namespace qel {

namespace {

// Compares ASCII codes, so the result depends on no locale and a byte of a Korean character is no
// digit.
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// True for an empty value too; Answer_FieldDamage settles emptiness before it asks.
bool All_Digits(const QByteArray& v) {
  for (char c : v)
    if (!Is_Digit(c)) return false;
  return true;
}

bool All_Alnum(const QByteArray& v) {
  for (char c : v)
    if (!Is_Digit(c) && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) return false;
  return true;
}

// Callers test length and digits first, because toInt gives 0 for text that is no number.
// Num("260315", 2, 2) is 3.
int Num(const QByteArray& v, int at, int n) { return v.mid(at, n).toInt(); }

// Judges single UTF-16 units, so a character beyond U+FFFF, being two surrogates, counts as
// unreadable.
bool Readable(QChar c) {
  const auto cat = c.category();
  return cat != QChar::Other_Control && cat != QChar::Other_Format && cat != QChar::Separator_Line &&
         cat != QChar::Separator_Paragraph && cat != QChar::Other_Surrogate && cat != QChar::Other_PrivateUse &&
         cat != QChar::Other_NotAssigned && c != QChar::ReplacementCharacter;
}

// The value of a field: up to its first NUL, without the blanks at its ends. *tail is set when a byte
// other than NUL follows that NUL (the library writes NUL after what it leaves).
QByteArray Value_Of(const QByteArray& bytes, bool* tail) {
  // "12" NUL NUL gives "12" with *tail false; "12" NUL "A" gives the same value with *tail true.
  const qsizetype nul = bytes.indexOf('\0');
  *tail = false;
  QByteArray v = nul < 0 ? bytes : bytes.left(nul);
  // a buffer filled to its end may end in the first byte of a character the library cut at its width
  if (nul < 0 && !v.isEmpty() && uchar(v.back()) >= 0x81 && Cp949_Decode(v).endsWith(QChar::ReplacementCharacter) &&
      !Cp949_Decode(v.chopped(1)).contains(QChar::ReplacementCharacter))
    v.chop(1);
  if (nul >= 0)
    for (qsizetype i = nul; i < bytes.size(); ++i)
      if (bytes[i] != '\0') *tail = true;
  // Only the space byte is trimmed, so a tab stays and is refused later as a control character.
  // For blanks alone b reaches e and the value is empty.
  qsizetype b = 0, e = v.size();
  while (b < e && v[b] == ' ') ++b;
  while (e > b && v[e - 1] == ' ') --e;
  return v.mid(b, e - b);
}

// What a list's message names the rule a field broke.
QString Rule_Text(const AnswerField& f) {
  const QString w = QString::number(f.width);
  switch (f.kind) {
    case AnswerKind::Text:
      return f.width > 0 ? w + QStringLiteral("바이트 이내의 글자") : QStringLiteral("쓸 수 있는 글자");
    case AnswerKind::Digits:
      return f.width > 0 ? w + QStringLiteral("자리 이내의 숫자") : QStringLiteral("숫자");
    case AnswerKind::Ymd6: return QStringLiteral("날짜(yymmdd)");
    case AnswerKind::Ymd8: return QStringLiteral("날짜(yyyymmdd)");
    case AnswerKind::Stamp12: return QStringLiteral("날짜와 시각(yymmddhhmmss)");
    case AnswerKind::Code:
      return f.width > 0 ? w + QStringLiteral("자리 이내의 영문·숫자") : QStringLiteral("영문·숫자");
  }
  return QString();
}

// What a list's message shows of a value: a character the code page cannot carry as "?", a long one cut.
QString Value_Shown(const QString& t) {
  QString s;
  // Testing one character at a time keeps the good ones in the message instead of losing the whole
  // value.
  for (QChar c : t) s += Answer_TextClean(QString(c)) ? c : QLatin1Char('?');
  return s.size() > 30 ? s.left(30) + QStringLiteral("…") : s;
}

}  // namespace

bool Answer_TextClean(const QString& text) {
  for (QChar c : text)
    if (!Readable(c)) return false;
  return Cp949_Decode(Cp949_Encode(text)) == text;
}

QString Answer_FieldDamage(const QByteArray& bytes, const AnswerField& rule) {
  bool tail = false;
  const QByteArray v = Value_Of(bytes, &tail);
  if (tail) return QStringLiteral("값 뒤에 다른 바이트가 있습니다");
  // The cast matters: where char is signed, bytes from 0x80 up are negative and would count as
  // below 0x20, refusing Korean text.
  for (char c : v)
    if (uchar(c) < 0x20 || uchar(c) == 0x7F) return QStringLiteral("제어 문자가 있습니다");
  const QString text = Cp949_Decode(v);
  // Comparing the bytes as well catches a sequence that decodes to readable text but does not
  // encode back to itself.
  if (!Answer_TextClean(text) || Cp949_Encode(text) != v) return QStringLiteral("읽을 수 없는 바이트가 있습니다");
  // Decided before width and kind, so an optional blank field holds even with exact set.
  if (v.isEmpty()) return rule.required ? QStringLiteral("비어 있습니다") : QString();
  // Width counts bytes, not characters: a Hangul syllable takes two, so width 10 holds five.
  if (rule.width > 0 && v.size() > rule.width)
    return QString::number(rule.width) + QStringLiteral("바이트를 넘습니다");
  if (rule.exact && v.size() != rule.width) return QString::number(rule.width) + QStringLiteral("자리가 아닙니다");
  switch (rule.kind) {
    case AnswerKind::Text:
      return QString();
    case AnswerKind::Digits:
      return All_Digits(v) ? QString() : QStringLiteral("숫자가 아닙니다");
    case AnswerKind::Ymd6:
      // The year is read as 20yy, which decides leap days: 240229 holds, 230229 does not.
      if (v.size() == 6 && All_Digits(v) && QDate(2000 + Num(v, 0, 2), Num(v, 2, 2), Num(v, 4, 2)).isValid())
        return QString();
      return QStringLiteral("날짜(yymmdd)가 아닙니다");
    case AnswerKind::Ymd8:
      if (v.size() == 8 && All_Digits(v) && QDate(Num(v, 0, 4), Num(v, 4, 2), Num(v, 6, 2)).isValid())
        return QString();
      return QStringLiteral("날짜(yyyymmdd)가 아닙니다");
    case AnswerKind::Stamp12:
      if (v.size() == 12 && All_Digits(v) && QDate(2000 + Num(v, 0, 2), Num(v, 2, 2), Num(v, 4, 2)).isValid() &&
          QTime(Num(v, 6, 2), Num(v, 8, 2), Num(v, 10, 2)).isValid())
        return QString();
      return QStringLiteral("날짜와 시각(yymmddhhmmss)이 아닙니다");
    case AnswerKind::Code:
      return All_Alnum(v) ? QString() : QStringLiteral("영문·숫자가 아닙니다");
  }
  return QString();
}

QString Answer_FieldDamage(const QString& text, const AnswerField& rule) {
  // A NUL must be caught before encoding, since the byte check would take it for the end of the
  // value and accept NULs after it as padding.
  for (QChar c : text)
    if (c.unicode() == 0) return QStringLiteral("제어 문자가 있습니다");
  const QByteArray bytes = Cp949_Encode(text);
  // a character the code page lacks comes back as "?": the text is not what the answer held
  if (Cp949_Decode(bytes) != text) {
    for (QChar c : text)
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) return QStringLiteral("제어 문자가 있습니다");
    return QStringLiteral("읽을 수 없는 바이트가 있습니다");
  }
  return Answer_FieldDamage(bytes, rule);
}

QString Answer_Shown(const QString& text) {
  QString s;
  // Replacing comes before trimming, so a tab at an end shows as "?" instead of vanishing.
  for (QChar c : text) s += c.unicode() >= 0x20 && c.unicode() != 0x7F && Readable(c) ? c : QLatin1Char('?');
  s = s.trimmed();
  return s.size() > 30 ? s.left(30) + QStringLiteral("…") : s;
}

QString Answer_Shown(const QByteArray& bytes) {
  QByteArray v = bytes;
  // NUL padding turns into blanks, which the text form then trims off the end.
  v.replace('\0', ' ');
  return Answer_Shown(Cp949_Decode(v));
}

QString Answer_Told(const QString& answer, const AnswerField& rule, const QString& shown, const QString& why) {
  return answer + QStringLiteral("의 ") + QString::fromUtf8(rule.name) + QLatin1Char('(') + shown +
         QStringLiteral("): ") + why;
}

QString Answer_FieldsDamage(const QString& answer, const QList<AnswerValue>& fields) {
  for (const AnswerValue& f : fields) {
    const QString v = f.value.trimmed();
    // trimming would hide a control character at an end
    const bool hidden = f.value.size() != v.size() && !Answer_TextClean(f.value);
    if (!hidden && Answer_FieldDamage(v, f.rule).isEmpty()) continue;
    const QString name = QString::fromUtf8(f.rule.name);
    // The particle is chosen for the bare name and then cut off it, because the bracketed value
    // stands between the two in the message.
    const QString particle = Josa(name, QStringLiteral("이/가")).mid(name.size());
    // A value of control characters alone trims to nothing but is hidden damage, so it gets the
    // rule's wording, not the blank one.
    const QString why = v.isEmpty() && !hidden ? QStringLiteral(" 비어 있어")
                                               : QLatin1Char(' ') + Rule_Text(f.rule) + QStringLiteral("가 아니어서");
    return answer + QStringLiteral("의 ") + name + QLatin1Char('(') + Value_Shown(v) + QLatin1Char(')') + particle + why;
  }
  return QString();
}

}  // namespace qel
