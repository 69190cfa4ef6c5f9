// Small helpers the fee files share; one copy, so files compiled together do not clash.
#pragma once
#include <QString>
#include <array>
#include <algorithm>
#include <cmath>

#include "core/currency.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"

namespace qel {

inline bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }
inline Currency Cur(double v) { return Currency::FromDouble(v); }
// Two digits with a leading zero.
inline QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// yyyy-mm-dd of a yyyymmdd; any other text as it is.
inline QString Dashed(const QString& t) {
  if (t.size() != 8) return t;
  // made in one piece: every priced visit asks for it
  QString d(10, Qt::Uninitialized);
  QChar* out = d.data();
  const QChar* in = t.constData();
  std::copy_n(in, 4, out);
  out[4] = QLatin1Char('-');
  std::copy_n(in + 4, 2, out + 5);
  out[7] = QLatin1Char('-');
  std::copy_n(in + 6, 2, out + 8);
  return d;
}
inline double Zx(int item, const QString& d, int set = 1) { return Zx_Price(int16_t(item), d, int16_t(set)); }
// A whole amount is written as the integer it is; the text formatter only for the rest.
inline QString NumText(double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v))) return QString::number(qint64(v));
  return QString::number(v, 'f', 0);
}
inline QString SngText(double v) {
  const float f = float(v);
  if (f == std::trunc(f) && std::fabs(f) < 1e9f && !(f == 0 && std::signbit(f))) return QString::number(qint64(f));
  return QString::number(f, 'g', 9);
}
inline bool Fail(DbError* err, const DbError& e) {
  if (err) *err = e;
  return false;
}
inline void Add_Amt(std::array<Currency, Hang_MaxIndex + 1>& arr, int index, Currency v) {
  if (index < 0 || index > Hang_MaxIndex) return;
  arr[static_cast<size_t>(index)] += v;
}
inline void Add_HangSum(int index, double v) {
  if (index < 0 || index >= static_cast<int>(HangSum.size())) return;
  HangSum[static_cast<size_t>(index)] = static_cast<float>(HangSum[static_cast<size_t>(index)] + v);
}
// One more in a counter cell of the fee grid.
inline void Add_Counter(FeeWindow& win, int row, int col) {
  if (Spread* g = win.SumPriceSpread()) g->SetText(row, col, QString::number(Val(g->RawText(row, col)) + 1));
}

}  // namespace qel
