/*
 * Converts doubles to whole numbers and texts to doubles, keeping no state. CInt, CLng and
 * Vb_Round all go through Round_HalfEven and so share its tolerance around a half. Val tries a
 * quick path for plain decimals and then a character scanner that accepts a leading number,
 * whereas Is_Numeric and To_Double require the whole text to be a number.
 */
#include "core/vb_convert.h"

#include <cmath>
#include <limits>

namespace qel {

double Round_HalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double fl = std::floor(v);
  const double diff = v - fl;
  // A product like 2.675 * 100 lands at 267.49999999999997: treat values within a few ulps of
  // the half as the half, as the decimal arithmetic of the system would see them.
  const double eps = std::max(1e-9, std::fabs(v) * 1e-15);
  // floor keeps diff at 0 or above for negatives too: -2.5 gives fl -3 and diff 0.5, and since -3
  // is odd the result is -2.
  if (std::fabs(diff - 0.5) <= eps) return (std::fmod(fl, 2.0) == 0.0) ? fl : fl + 1.0;
  return diff < 0.5 ? fl : fl + 1.0;
}

double Round_HalfUp(double v) {
  if (!std::isfinite(v)) return v;
  const double a = std::fabs(v);
  const double fl = std::floor(a);
  const double eps = std::max(1e-9, a * 1e-15);
  // Works on the absolute value and restores the sign afterwards, which is what sends negative
  // halves away from zero.
  double r = (a - fl + eps >= 0.5) ? fl + 1.0 : fl;
  return v < 0 ? -r : r;
}

int16_t CInt(double v, bool* overflow) {
  const double r = Round_HalfEven(v);
  if (overflow) *overflow = false;
  // The range is tested after rounding: 32767.4 fits, 32767.5 rounds to 32768 and is clamped.
  // Written as a negation so that NaN lands here too, giving the maximum with overflow set.
  if (!(r >= -32768.0 && r <= 32767.0)) {
    if (overflow) *overflow = true;
    return r < 0 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
  }
  return static_cast<int16_t>(r);
}

int32_t CLng(double v, bool* overflow) {
  const double r = Round_HalfEven(v);
  if (overflow) *overflow = false;
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
    if (overflow) *overflow = true;
    return r < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(r);
}

double Fix(double v) { return std::trunc(v); }
double Int(double v) { return std::floor(v); }

double Vb_Round(double v, int digits) {
  if (digits <= 0) return Round_HalfEven(v);
  const double f = std::pow(10.0, digits);
  // For 2.675 and 2 digits the product 267.49999999999997 counts as a half, 267 is odd, so 268 /
  // 100 gives 2.68.
  return Round_HalfEven(v * f) / f;
}

namespace {

// The plain decimal most cells hold ("1234", "-12.5"): read without copies. False for any other
// text, and for more digits than a double holds exactly, which take the general path. Digits over
// a power of ten of at most 22 divide exactly rounded, as the text's own conversion would.
bool Val_Plain(const QString& text, double* out) {
  const qsizetype n = text.size();
  if (n == 0 || n > 17) return false;
  const QChar* p = text.constData();
  qsizetype i = 0;
  bool neg = false;
  if (p[0] == QLatin1Char('-') || p[0] == QLatin1Char('+')) {
    neg = p[0] == QLatin1Char('-');
    i = 1;
  }
  qint64 m = 0;
  int digits = 0, decimals = 0;
  bool dot = false;
  for (; i < n; ++i) {
    const char16_t c = p[i].unicode();
    if (c >= u'0' && c <= u'9') {
      m = m * 10 + (c - u'0');
      ++digits;
      if (dot) ++decimals;
    } else if (c == u'.' && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  // Up to 15 digits fit a double exactly. Since decimals never exceeds digits, this also keeps the
  // index into kTens in range. A lone sign or point is left to the general path, which returns 0.
  if (digits == 0 || digits > 15) return false;
  static const double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  double v = static_cast<double>(m);
  if (decimals > 0) v /= kTens[decimals];
  *out = neg ? -v : v;
  return true;
}

}  // namespace

double Val(const QString& text) {
  if (double v = 0; Val_Plain(text, &v)) return v;
  if (text.isEmpty()) return 0.0;  // blank grid cells are most of the calls
  QString s;
  s.reserve(text.size());
  // Blanks go before anything is parsed, so "1 2 3" reads as 123.
  for (QChar c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  if (s.startsWith(QLatin1StringView("&H"), Qt::CaseInsensitive) ||
      s.startsWith(QLatin1StringView("&O"), Qt::CaseInsensitive)) {
    const int base = s[1].toUpper() == 'H' ? 16 : 8;
    qint64 n = 0;
    int i = 2;
    for (; i < s.size(); ++i) {
      // The digit value is always read as hexadecimal, while ok decides whether it belongs to the
      // base: "&H1F" gives 31, "&O17" gives 15, and "&O18" stops at the 8 and gives 1.
      const int d = QString(s[i]).toInt(nullptr, 16);
      bool ok = false;
      QString(s[i]).toInt(&ok, base);
      if (!ok) break;
      n = n * base + d;
    }
    return static_cast<double>(n);
  }
  int i = 0;
  QString num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
  bool digits = false, dot = false;
  for (; i < s.size(); ++i) {
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to ASCII.
    if (s[i].isDigit() && s[i].unicode() < 128) {
      num += s[i];
      digits = true;
    } else if (s[i] == '.' && !dot) {
      num += s[i];
      dot = true;
    } else {
      break;
    }
  }
  if (digits && i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    QString ex = "e";
    int j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    bool expDigits = false;
    for (; j < s.size() && s[j].isDigit() && s[j].unicode() < 128; ++j) {
      ex += s[j];
      expDigits = true;
    }
    if (expDigits) num += ex;
  }
  if (!digits) return 0.0;
  return num.toDouble();
}

bool Is_Numeric(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return false;
  t.remove(',');
  bool ok = false;
  t.toDouble(&ok);
  return ok;
}

double To_Double(const QString& text) {
  QString t = text.trimmed();
  // Commas are removed rather than ending the number: "12,300" gives 12300 here but 12 from Val,
  // while "12x" gives 0 here and 12 there.
  t.remove(',');
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0.0;
}

}  // namespace qel
