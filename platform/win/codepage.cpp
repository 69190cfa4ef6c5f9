/*
 * Converts text both ways through one ICU converter, opened on first use and shared under a mutex.
 * Each conversion resets its direction first, so no state carries over from an earlier call.
 * Without a converter both directions fall back to Latin-1, and a failed conversion gives an empty
 * result.
 */
#include "platform/win/codepage.h"

#include <unicode/ucnv.h>

#include <mutex>

namespace qel {
namespace {
// ICU converters are not thread-safe; the suite runs on one thread but keep them guarded.
std::mutex g_mutex;
UConverter* Converter() {
  static UConverter* conv = [] {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* c = ucnv_open("windows-949", &err);
    if (U_FAILURE(err)) return static_cast<UConverter*>(nullptr);
    err = U_ZERO_ERROR;
    ucnv_setSubstChars(c, "?", 1, &err);
    return c;
  }();
  return conv;
}
}  // namespace

QByteArray Cp949_Encode(const QString& text) {
  if (text.isEmpty()) return {};
  std::lock_guard<std::mutex> lock(g_mutex);
  UConverter* c = Converter();
  if (!c) return text.toLatin1();
  ucnv_resetFromUnicode(c);
  // Two bytes per UTF-16 unit is the most this code page needs; the spare 8 leave room for the
  // terminator, and the resize below trims to the real length.
  QByteArray out(text.size() * 2 + 8, Qt::Uninitialized);
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(c, out.data(), out.size(), reinterpret_cast<const UChar*>(text.utf16()),
                              text.size(), &err);
  if (U_FAILURE(err)) return {};
  out.resize(n);
  return out;
}

QString Cp949_Decode(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  std::lock_guard<std::mutex> lock(g_mutex);
  UConverter* c = Converter();
  if (!c) return QString::fromLatin1(bytes);
  ucnv_resetToUnicode(c);
  QString out(bytes.size() + 8, Qt::Uninitialized);
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_toUChars(c, reinterpret_cast<UChar*>(out.data()), out.size(), bytes.constData(), bytes.size(),
                            &err);
  if (U_FAILURE(err)) return {};
  out.resize(n);
  return out;
}

int Cp949_CharWidth(QChar c) {
  const ushort u = c.unicode();
  if (u < 0x80) return 1;
  if (c.isSurrogate()) return 1;  // outside the code page: converted to "?"
  // Cache per code unit: the width of a character never changes.
  static unsigned char cache[65536] = {};
  // Zero means not measured yet, which works because a stored width is 1 or 2.
  unsigned char w = cache[u];
  if (w) return w;
  const QByteArray b = Cp949_Encode(QString(c));
  w = (b.size() == 2) ? 2 : 1;
  cache[u] = w;
  return w;
}

}  // namespace qel
