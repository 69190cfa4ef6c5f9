// Moving every row of a 3,000-row claim list into an empty statement grid (the "->>" of a claim
// tab). Rows are checked against the target by key, so the move stays well under 0.2 s.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
#include "claim/cho_list.h"
#include "fee/claim_list.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

constexpr int kRows = 3000;

void BM_ChoList_MoveSel(benchmark::State& state) {
  ClaimListModelWindow win(FeeWin_Claim);
  Spread& list = *win.ChoSpread(5);
  list.SetMaxCols(AskList_ClaimCols);
  list.SetMaxRows(kRows);
  for (int r = 1; r <= kRows; ++r) {
    list.SetText(r, 0, QString::number(r));
    list.SetText(r, AskCol::Category, r % 3 ? QStringLiteral("21공단") : QStringLiteral("31보호"));
    list.SetText(r, AskCol::ChartNo, QString::number(100000 + r));
    list.SetText(r, AskCol::Name, QStringLiteral("환자"));
    list.SetText(r, AskCol::CoPayType, QString::number(r % 2));
    list.SetText(r, AskCol::Days, QString::number(1 + r % 5));
    for (int c = 7; c < 40; ++c) list.SetText(r, c, QString::number(r * c));
  }
  list.SetSelection(1, 1, kRows, AskList_ClaimCols);
  int moved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    win.ChoSpread(6)->SetMaxCols(AskList_ClaimCols);
    win.ChoSpread(6)->SetMaxRows(0);
    state.ResumeTiming();
    ChoList_MoveSel(win, 5, 6);
    moved = win.ChoSpread(6)->MaxRows();
    if (moved != kRows) state.SkipWithError("rows not moved");
  }
  state.counters["rows"] = moved;
}
BENCHMARK(BM_ChoList_MoveSel)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
