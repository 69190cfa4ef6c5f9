// The fee engine's floor: rounding routines, and writing a visit's 90 fee lines with their memo rows
// into the fee grid model. A month of 10,000 visits must price in seconds.
#include <benchmark/benchmark.h>

#include "core/settings.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/money_round.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

void BM_Round_Won(benchmark::State& state) {
  int64_t raw = 12345;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Round_Won(Currency::FromRaw(raw)));
    raw += 7;
  }
}
BENCHMARK(BM_Round_Won);

void BM_Round_Won10(benchmark::State& state) {
  float v = 1234.5f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Round_Won10(v));
    v += 0.37f;
  }
}
BENCHMARK(BM_Round_Won10);

void BM_Round_Digits(benchmark::State& state) {
  double v = 2.345;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Round_Digits(v, -3));
    v += 0.0001;
  }
}
BENCHMARK(BM_Round_Digits);

void BM_Round_Dec2(benchmark::State& state) {
  float v = 2.345f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Round_Dec2(v));
    v += 0.001f;
  }
}
BENCHMARK(BM_Round_Dec2);

// Empties the fee lines and memo rows between visits, as the reset before a calculation does.
void Reset_Grids(FeeModelWindow& win) {
  win.SumPriceSpread()->ClearRange(2, SumCol_Hang, win.SumPriceSpread()->MaxRows(), SumPrice_Cols, true);
  win.EdiMemo()->SetMaxRows(0);
  Memo_Reset();
}

// One visit: 90 order lines in 12 categories, the last 10 of them with a memo line, then the sort.
void Price_Visit(FeeModelWindow& win, const QString& date) {
  static const QStringList codes = [] {
    QStringList l;
    for (int i = 0; i < 90; ++i) l << QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
    return l;
  }();
  for (int i = 0; i < 90; ++i) {
    Hang_Code = QStringLiteral("%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
    Mok_Code = QStringLiteral("01");
    QString code = codes[i];
    SumPrice_AddLine(win, 2, 2, code, code, QStringLiteral("처방명칭"), Currency::FromWon(1000 + i), 1, 3, 0,
                     QString(), 0, 0, QStringLiteral("3T"), date, QString());
  }
  for (int i = 80; i < 90; ++i)
    Memo_AddLine(win, date, 1, 3, 3, codes[i], QStringLiteral("처방명칭"), QStringLiteral("3T"), QString(), 1, 1, 1);
  SumPrice_Sort(win);
}

void BM_FeeGrid_Visit(benchmark::State& state) {
  Setup_Ary(485) = QStringLiteral("YES");
  Calc_Mode = 3;
  FeeModelWindow win(FeeWin_Chart);
  for (auto _ : state) {
    Reset_Grids(win);
    Price_Visit(win, QStringLiteral("2008-01-10"));
  }
  state.SetLabel("per visit");
  Calc_Mode = 0;
}
BENCHMARK(BM_FeeGrid_Visit)->Unit(benchmark::kMicrosecond);

// A claim statement of 20 visit days: each day's 90 lines merge into the statement's rows.
void BM_FeeGrid_Statement20Days(benchmark::State& state) {
  Setup_Ary(485) = QStringLiteral("YES");
  Calc_Mode = 3;
  FeeModelWindow win(FeeWin_Claim);
  for (auto _ : state) {
    Reset_Grids(win);
    for (int day = 1; day <= 20; ++day)
      Price_Visit(win, QStringLiteral("2008-01-%1").arg(day, 2, 10, QLatin1Char('0')));
  }
  state.SetLabel("per statement of 20 visits");
  Calc_Mode = 0;
}
BENCHMARK(BM_FeeGrid_Statement20Days)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
