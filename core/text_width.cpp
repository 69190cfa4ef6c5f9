#include "core/text_width.h"

#include "platform/win/codepage.h"

namespace qel {

int16_t Str_ByteLen(const QString& text) { return static_cast<int16_t>(Str_AnsiLenB(text)); }

int32_t Str_AnsiLenB(const QString& text) {
  int32_t w = 0;
  for (QChar c : text) w += Cp949_CharWidth(c);
  return w;
}

QString Str_CutByte(const QString& text, int16_t n) {
  int w = 0;
  QString r;
  for (QChar c : text) {
    w += Cp949_CharWidth(c);
    if (w > n) break;
    r += c;
  }
  if (Str_ByteLen(r) < n) r += ' ';
  return r;
}

QString Str_CutByteRight(const QString& text, int16_t n) {
  int k = 0;
  QString r;
  for (int i = text.size() - 1; i >= 0; --i) {
    const QChar c = text[i];
    k += 1;
    if (k > n) break;
    r.prepend(c);
    if (Cp949_CharWidth(c) == 2) k += 1;
  }
  if (Str_ByteLen(r) < n) r.prepend(' ');
  return r;
}

QString Str_MidByte(const QString& text, int16_t p, int16_t q) {
  if (p == 0) return QString();
  int s = 0;
  QString r;
  for (QChar c : text) {
    s += Cp949_CharWidth(c);
    if (s < p) continue;
    if (q == 0 || s < p + q) r += c;
  }
  if (Str_ByteLen(r) < q) r += ' ';
  return r;
}

QString Str_RightAlign(const QString& text, int16_t n) {
  const int w = Str_ByteLen(text);
  if (w >= n) return text;
  return QString(n - w, ' ') + text;
}

QString Str_CenterPad(const QString& text, int16_t n) {
  const int w = Str_ByteLen(text);
  if (w >= n) return text;
  return QString((n - w) / 2, ' ') + text;
}

QString Str_FixWidth(const QString& text, int16_t n) {
  const QString t = Trim(text);
  if (t.isEmpty()) return QStringLiteral(" ");
  if (n > 0) return Str_CutByte(text + QString(text.size(), ' '), n);
  const int L = text.size();
  if (Str_ByteLen(t) > L) {
    const QString cut = Str_CutByte(text + QString(L, ' '), static_cast<int16_t>(L - 1));
    const QString ct = Trim(cut);
    return ct.isEmpty() ? QStringLiteral(" ") : ct;
  }
  return t;
}

QString Ansi_Left(const QString& text, int n) {
  if (n <= 0) return QString();
  return Cp949_Decode(Cp949_Encode(text).left(n));
}

QString Ansi_Right(const QString& text, int n) {
  if (n <= 0) return QString();
  return Cp949_Decode(Cp949_Encode(text).right(n));
}

QString Ansi_Mid(const QString& text, int start, int length) {
  if (start < 1) start = 1;
  const QByteArray b = Cp949_Encode(text);
  return Cp949_Decode(length <= 0 ? b.mid(start - 1) : b.mid(start - 1, length));
}

QString Str_RemoveChar(const QString& text, const QString& ch) {
  const QString c = ch.isEmpty() ? QStringLiteral("-") : ch;
  if (c.size() > 1) return text;
  QString r = text;
  r.remove(c[0]);
  return r;
}

QString Str_RemoveBlank(const QString& text) {
  QString rest = Trim(text);
  QString kept;
  // binary comparison with " ": stops at the empty text, a lone space, or a control character first
  while (!rest.isEmpty() && rest != QLatin1String(" ") && rest[0].unicode() >= 0x20) {
    if (rest[0].unicode() > 0x20) kept += rest[0];
    rest.remove(0, 1);
  }
  return kept;
}

QString Str_ReplaceAll(const QString& text, const QString& search, const QString& replacement) {
  if (replacement == search || search.isEmpty() || replacement.contains(search)) return text;
  QString r = text;
  int at;
  while ((at = r.indexOf(search)) >= 0) r = r.left(at) + replacement + r.mid(at + search.size());
  return r;
}

QString Msg_Lines(const QString& text) {
  QString r = text;
  r.replace(QLatin1String("[]"), QLatin1String("\r\n"));
  return r;
}

QString Trim_Sp(const QVariant& text) {
  if (!text.isValid() || text.isNull()) return QStringLiteral(" ");
  const QString t = Trim(text.toString());
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString LTrim(const QString& text) {
  int i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return text.mid(i);
}

QString RTrim(const QString& text) {
  int i = text.size();
  while (i > 0 && text[i - 1] == ' ') --i;
  return text.left(i);
}

QStringView Trim_View(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (e > 0 && text[e - 1] == QLatin1Char(' ')) --e;
  while (b < e && text[b] == QLatin1Char(' ')) ++b;
  return text.sliced(b, e - b);
}

QString Trim(const QString& text) {
  const QStringView t = Trim_View(text);
  if (t.size() == text.size()) return text;
  return t.toString();
}

QString Left(const QString& text, int n) { return n <= 0 ? QString() : text.left(n); }
QString Right(const QString& text, int n) { return n <= 0 ? QString() : text.right(n); }
QString Mid(const QString& text, int start, int length) {
  if (start < 1) start = 1;
  if (start > text.size()) return QString();
  return length < 0 ? text.mid(start - 1) : text.mid(start - 1, length);
}

}  // namespace qel
