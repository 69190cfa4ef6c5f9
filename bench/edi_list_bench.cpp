// The viewer's EDI statement list over a form-066 claim file of 5,000 statements of 8 lines each
// (general, 2 diagnoses, 4 treatment lines, a special detail): about 40,000 lines into the line store.
// The whole load must stay under 5 seconds.
#include <benchmark/benchmark.h>

#include <QFile>

#include "bench/bench_smoke.h"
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
  // the lines as the claim writer lays them out (Eye_SoundEdi): widths, numeric fields, numbered
  // treatment lines, the header's count and totals
  QList<QByteArray> lines{test::Eye_Header065("066", "H010", "2", "0")};
  const QString serialOf = QStringLiteral("%1");
  for (int s = 1; s <= kStatements; ++s) {
    const QString serial = serialOf.arg(s, 5, 10, QLatin1Char('0'));
    lines << test::Eye_General(true, s, "홍길동", "1", 15000, 4500, 10500);
    lines << test::Eye_Record(66, {{1, "0000000012"}, {11, serial}, {16, "B"}, {17, "1"}, {18, "J209 "}});
    lines << test::Eye_Record(66, {{1, "0000000012"}, {11, serial}, {16, "B"}, {17, "2"}, {18, "K297 "}});
    for (int c = 0; c < 4; ++c) lines << test::Eye_Line(s, "C", 111);
    lines << test::Eye_Line(s, "E", 739);
  }
  root.WriteFile("C:\\EDI\\080300012.B02", test::Eye_Join(test::Eye_SoundEdi(lines)));
  int events = 0;
  for (auto _ : state) {
    Spread list(0, 3), store(0, 1);
    EdiListRun run;
    run.list = &list;
    run.store = &store;
    run.progress = [](const QString&) {};
    run.pump = [&events] { ++events; };
    const EdiListResult r = EdiList_Read("C:\\EDI\\080300012.B02", "066", run);
    if (!r.damage.isEmpty()) {
      state.SkipWithError(r.damage.toStdString().c_str());
    } else if (list.MaxRows() != kStatements || store.MaxRows() != 1 + 8 * kStatements ||
               !EdiList_BadMessage(r).isEmpty()) {
      const QString what = QStringLiteral("wrong list: %1 statements, %2 lines; %3")
                               .arg(list.MaxRows()).arg(store.MaxRows()).arg(EdiList_BadMessage(r));
      state.SkipWithError(what.toStdString().c_str());
    }
    benchmark::DoNotOptimize(r.total);
  }
  state.counters["statements"] = kStatements;
  state.counters["per_statement_us"] =
      benchmark::Counter(double(kStatements) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pumps"] = events;
}
BENCHMARK(BM_EdiList066)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
