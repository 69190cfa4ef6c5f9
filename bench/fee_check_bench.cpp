// The viewer's fee check over the form-066 claim file of the statement-list benchmark (5,000
// statements of 8 lines each), every treatment line's class sought in a fee-class database without a
// cache. The whole check must stay under 2 seconds.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
#include "platform/db/database.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "viewer/fee_check.h"

namespace qel {
namespace {

constexpr int kFeeStatements = 5000;

void BM_FeeCheck066(benchmark::State& state) {
  test::TempRoot root;
  QByteArray file = test::Eye_Header065("066", "H010", "2", "0") + "\r\n";
  for (int s = 1; s <= kFeeStatements; ++s) {
    file += test::Eye_General(true, s, "홍길동", "1", 15000, 4500, 10500) + "\r\n";
    for (int b = 0; b < 2; ++b) file += test::Eye_Line(s, "B") + "\r\n";
    for (int c = 0; c < 4; ++c) file += test::Eye_Line(s, "C", 111) + "\r\n";
    file += test::Eye_Line(s, "E", 739) + "\r\n";
  }
  root.WriteFile("C:\\EDI\\080300012.B02", file);
  auto suga = Database::Open("c:\\qel\\Suga200502.mdb", Database::Create);
  suga->ExecScript(QStringLiteral("CREATE TABLE SugaAll (\"코드\" TEXT, \"I/II구분\" INTEGER);"
                                  "CREATE INDEX \"코드\" ON SugaAll (\"코드\");"
                                  "INSERT INTO SugaAll VALUES ('AA154', 2);"));
  Query q(*suga, QStringLiteral("SELECT \"I/II구분\" FROM SugaAll WHERE \"코드\" = ? LIMIT 1"));
  int lookups = 0;
  for (auto _ : state) {
    FeeCheckRun run;
    run.factor = Currency::FromRaw(11500);
    run.feeClass = [&](const QString& code) {
      ++lookups;
      q.Reset();
      q.Bind(1, code);
      return q.Next() ? q.Value(0).toInt() : 1;
    };
    run.progress = [](int) {};
    std::vector<FeeCheckRow> rows;
    if (!FeeCheck_Read("C:\\EDI\\080300012.B02", run, &rows) || rows.size() != size_t(kFeeStatements))
      state.SkipWithError("wrong result");
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["statements"] = kFeeStatements;
  state.counters["lookups"] = lookups;
}
BENCHMARK(BM_FeeCheck066)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
