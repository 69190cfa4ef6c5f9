// The viewer's EDI statement list over a form-066 claim file of 5,000 statements of 8 lines each
// (general, 2 diagnoses, 4 treatment lines, a special detail): about 40,000 lines into the line store.
// The whole load must stay under 5 seconds.
#include <benchmark/benchmark.h>

#include <QFile>

#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "viewer/edi_list.h"

namespace qel {
namespace {

constexpr int kStatements = 5000;

void BM_EdiList066(benchmark::State& state) {
  test::TempRoot root;
  QByteArray file = test::Eye_Header065("066", "H010", "2", "0") + "\r\n";
  for (int s = 1; s <= kStatements; ++s) {
    file += test::Eye_General(true, s, "홍길동", "1", 15000, 4500, 10500) + "\r\n";
    for (int b = 0; b < 2; ++b) file += test::Eye_Line(s, "B") + "\r\n";
    for (int c = 0; c < 4; ++c) file += test::Eye_Line(s, "C", 111) + "\r\n";
    file += test::Eye_Line(s, "E", 739) + "\r\n";
  }
  root.WriteFile("C:\\EDI\\080300012.B02", file);
  int events = 0;
  for (auto _ : state) {
    Spread list(0, 3), store(0, 1);
    EdiListRun run;
    run.list = &list;
    run.store = &store;
    run.progress = [](const QString&) {};
    run.pump = [&events] { ++events; };
    const EdiListResult r = EdiList_Read("C:\\EDI\\080300012.B02", "066", run);
    if (list.MaxRows() != kStatements || store.MaxRows() != 1 + 8 * kStatements) state.SkipWithError("wrong list");
    benchmark::DoNotOptimize(r.total);
  }
  state.counters["statements"] = kStatements;
  state.counters["per_statement_us"] =
      benchmark::Counter(double(kStatements) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pumps"] = events;
}
BENCHMARK(BM_EdiList066)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qel
