#include "fee/money_round.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qel {

namespace {

constexpr int64_t kScale = Currency::kScale;

// Truncates the magnitude of a four-decimal count to a multiple of unit and rounds half up on the
// digit just below it (digitUnit = unit / 10).
int64_t Cut_HalfUp(int64_t raw, __int128 unit) {
  const bool neg = raw < 0;
  const __int128 a = neg ? -static_cast<__int128>(raw) : static_cast<__int128>(raw);
  __int128 base = a / unit * unit;
  const __int128 digit = (a % unit) / (unit / 10);
  if (digit >= 5) base += unit;
  return static_cast<int64_t>(neg ? -base : base);
}

__int128 Pow10(int n) {
  __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Largest magnitude a four-decimal amount holds.
constexpr double kCurrencyLimit = 922337203685477.0;

}  // namespace

Currency Round_Won(Currency amount) { return Currency::FromRaw(Cut_HalfUp(amount.Raw(), kScale)); }

Currency Round_Int(float value) { return Round_Won(Currency::FromDouble(static_cast<double>(value))); }

Currency Round_Won10(float value) {
  const int64_t whole = Currency::FromDouble(static_cast<double>(value)).WholeWon();
  return Currency::FromWon(Cut_HalfUp(whole, 10));
}

double Round_Dec2(float value) {
  const int64_t raw = Currency::FromDouble(static_cast<double>(value)).Raw();
  return static_cast<double>(Cut_HalfUp(raw, 100)) / kScale;
}

double Round_Digits(double value, int16_t n) {
  if (n == 0) return 0;
  // The fixed-point form is used only when it keeps every digit of the value: the value's text of
  // 15 significant digits has at most four decimals.
  bool exact = false;
  if (std::isfinite(value) && std::fabs(value) < kCurrencyLimit) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    const char* dot = std::strchr(text, '.');
    exact = !std::strchr(text, 'e') && (!dot || std::strlen(dot + 1) <= 4);
  }
  if (exact) {
    const Currency c = Currency::FromDouble(value);
    if (n > 0) {
      if (n > 20) return 0;  // beyond every digit an amount has
      return static_cast<double>(Cut_HalfUp(c.Raw(), Pow10(n + 4))) / kScale;
    }
    const int keep = -n - 1;  // decimals kept
    if (keep >= 4) return c.ToDouble();
    return static_cast<double>(Cut_HalfUp(c.Raw(), Pow10(4 - keep))) / kScale;
  }
  if (!std::isfinite(value)) return value;
  const double a = std::fabs(value);
  // y holds the kept digits and the deciding digit as its units; a few ulps keep 4.9999999999 at 5.
  double y = n > 0 ? a / std::pow(10.0, n - 1) : a * std::pow(10.0, -n);
  y = std::floor(y * (1 + 1e-14));
  const double digit = std::fmod(y, 10.0);
  double base = (y - digit) / 10;
  if (digit >= 5) base += 1;
  const double r = n > 0 ? base * std::pow(10.0, n) : base / std::pow(10.0, -n - 1);
  return value < 0 ? -r : r;
}

float Round_DigitsSng(float value, int16_t n) {
  if (n == 0) return 0;
  if (!std::isfinite(value)) return value;
  const float a = std::fabs(value);
  const float y = std::floor(n > 0 ? a / std::pow(10.0f, static_cast<float>(n - 1))
                                   : a * std::pow(10.0f, static_cast<float>(-n)));
  const float digit = std::fmod(y, 10.0f);
  float base = (y - digit) / 10;
  if (digit >= 5) base += 1;
  const float r = n > 0 ? base * std::pow(10.0f, static_cast<float>(n))
                        : base / std::pow(10.0f, static_cast<float>(-n - 1));
  return value < 0 ? -r : r;
}

QString Date_ToYmd(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QDate Ymd_ToDate(const QString& ymd) {
  const QString t = ymd.trimmed();
  if (t.size() != 8) return QDate();
  // read by hand: the claim run converts two dates a visit, and the format parser was a tenth of it
  int part[3] = {0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return QDate();
    int& p = part[i < 4 ? 0 : i < 6 ? 1 : 2];
    p = p * 10 + (c - u'0');
  }
  return QDate(part[0], part[1], part[2]);
}

}  // namespace qel
