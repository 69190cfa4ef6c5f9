// The dated rate lookups run for nearly every priced fee line: the slot choice over the in-memory
// tables, per lookup, for both date forms and for the ZD tables whose dates are kept as texts.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "core/fee_rates.h"

namespace {

using namespace qel;

// Every item with five dated slots, 2004 to 2008 (the worst case: the scan visits every slot for
// an early date).
void Fill_Tables() {
  for (int k = 1; k <= Zx_ItemCount; ++k)
    for (int s = 1; s <= 5; ++s) {
      Zx_TabJk(k, s) = 20030101 + s * 10000;
      Zx_Tab1(k, s) = static_cast<float>(k * 10 + s);
    }
  for (int k = 1; k <= 100; ++k)
    for (int s = 1; s <= 5; ++s) {
      Zd_TabJk(k, s) = QString::number(20030101 + s * 10000);
      Zd_Tab1(k, s) = static_cast<float>(k * 10 + s);
    }
}

const QStringList& Dates() {
  static const QStringList d{"20040101", "2005-06-30", "20061231", "2007-01-01", "20260301", "2003-12-31"};
  return d;
}

void BM_Zx_Slot(benchmark::State& state) {
  Fill_Tables();
  const QStringList& dates = Dates();
  int item = 1, i = 0;
  float sum = 0;
  for (auto _ : state) {
    const int slot = Zx_Slot(item, dates[i]);
    sum += std::as_const(Zx_Tab1)(item, slot);
    if (++item > Zx_ItemCount) item = 1;
    if (++i == dates.size()) i = 0;
  }
  benchmark::DoNotOptimize(sum);
  state.SetLabel("per lookup: slot choice and value");
}
BENCHMARK(BM_Zx_Slot);

void BM_Zx_Slot_Number(benchmark::State& state) {
  Fill_Tables();
  const double date = Rate_DateNumber(QStringLiteral("2005-06-30"));
  int item = 1;
  int sum = 0;
  for (auto _ : state) {
    sum += Zx_Slot(item, date);
    if (++item > Zx_ItemCount) item = 1;
  }
  benchmark::DoNotOptimize(sum);
  state.SetLabel("per lookup, date already a number");
}
BENCHMARK(BM_Zx_Slot_Number);

void BM_Zd_Slot(benchmark::State& state) {
  Fill_Tables();
  const QStringList& dates = Dates();
  int item = 1, i = 0;
  float sum = 0;
  for (auto _ : state) {
    const int slot = Zd_Slot(item, dates[i]);
    sum += std::as_const(Zd_Tab1)(item, slot);
    if (++item > 100) item = 1;
    if (++i == dates.size()) i = 0;
  }
  benchmark::DoNotOptimize(sum);
  state.SetLabel("per lookup: slot choice over text dates and value");
}
BENCHMARK(BM_Zd_Slot);

}  // namespace
