#include "core/currency.h"

#include <QRegularExpression>
#include <cmath>

#include "core/vb_convert.h"

namespace qel {

Currency Currency::FromDouble(double v) {
  // Scale first, then round halves to even; the small guard keeps 0.1 + 0.2 style noise off the half.
  const double scaled = v * kScale;
  return Currency(static_cast<int64_t>(Round_HalfEven(scaled)));
}

Currency Currency::operator*(Currency o) const {
  const __int128 p = static_cast<__int128>(raw_) * o.raw_;
  __int128 q = p / kScale;
  __int128 r = p % kScale;
  if (r < 0) r = -r;
  const __int128 half = kScale / 2;
  if (r > half || (r == half && (q % 2 != 0))) q += (p < 0 ? -1 : 1);
  return Currency(static_cast<int64_t>(q));
}

Currency Currency::operator*(double f) const { return FromDouble(ToDouble() * f); }

QString Currency::ToString() const {
  if (raw_ % kScale == 0) return QString::number(raw_ / kScale);
  return QString::number(ToDouble(), 'f', 4).remove(QRegularExpression("0+$"));
}

}  // namespace qel
