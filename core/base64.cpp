/*
 * Turns bytes into Base64 text and back, and reads decoded bytes as UTF-16 text. Encoding works in
 * steps of three bytes; decoding gathers four known characters and then writes one to three bytes.
 * B64_Decode builds on B64_DecodeBytes and passes its ok flag on.
 */
#include "core/base64.h"

#include "platform/win/codepage.h"

namespace qel {
namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a character: 0 to 63, 64 for "=", -1 outside the alphabet.
int Char_Value(char16_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == '=') return 64;
  return -1;
}

}  // namespace

QString B64_Encode(const QByteArray& bytes) {
  QString out;
  // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  for (; i + 3 <= n; i += 3) {
    out += QChar(kAlphabet[b[i] >> 2]);
    out += QChar(kAlphabet[((b[i] & 0x03) << 4) | (b[i + 1] >> 4)]);
    out += QChar(kAlphabet[((b[i + 1] & 0x0F) << 2) | (b[i + 2] >> 6)]);
    out += QChar(kAlphabet[b[i + 2] & 0x3F]);
  }
  // A single byte 0x41 splits into 16 and 16, which gives "QQ==".
  if (n - i == 1) {
    out += QChar(kAlphabet[b[i] >> 2]);
    out += QChar(kAlphabet[(b[i] & 0x03) << 4]);
    out += QStringLiteral("==");
  } else if (n - i == 2) {
    out += QChar(kAlphabet[b[i] >> 2]);
    out += QChar(kAlphabet[((b[i] & 0x03) << 4) | (b[i + 1] >> 4)]);
    out += QChar(kAlphabet[(b[i + 1] & 0x0F) << 2]);
    out += QLatin1Char('=');
  }
  return out;
}

QByteArray B64_DecodeBytes(const QString& text, bool* ok) {
  if (ok) *ok = true;
  QByteArray out;
  if (text.size() <= 3) return out;
  out.reserve(text.size() / 4 * 3);
  int group[4];
  int filled = 0;
  for (QChar ch : text) {
    if (Cp949_CharWidth(ch) == 2) {
      if (ok) *ok = false;
      return QByteArray();
    }
    const int v = Char_Value(ch.unicode());
    // filled is left as it is, so a line break may stand in the middle of a group.
    if (v < 0) continue;
    group[filled++] = v;
    if (filled < 4) continue;
    filled = 0;
    // The mask turns the pad value 64 into 0, so it adds no bits; count keeps the pad's bytes out
    // of the result. "QQ==" gives count 1 and the byte 0x41.
    const int a = group[0] & 0x3F, b = group[1] & 0x3F, c = group[2] & 0x3F, d = group[3] & 0x3F;
    const int count = group[3] != 64 ? 3 : group[2] != 64 ? 2 : 1;
    out += static_cast<char>((a << 2) | (b >> 4));
    if (count >= 2) out += static_cast<char>(((b & 0x0F) << 4) | (c >> 2));
    if (count >= 3) out += static_cast<char>(((c & 0x03) << 6) | d);
  }
  return out;
}

QString B64_Decode(const QString& text, bool* ok) {
  const QByteArray bytes = B64_DecodeBytes(text, ok);
  QString out;
  out.reserve((bytes.size() + 1) / 2);
  for (qsizetype i = 0; i < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[i]);
    // An odd last byte becomes a unit with high byte 0.
    const auto hi = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    out += QChar(static_cast<char16_t>(lo | (hi << 8)));
  }
  return out;
}

}  // namespace qel
