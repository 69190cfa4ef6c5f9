// The viewer's diskette statement list over a form-066 claim of three sequence files holding 5,000
// statements of 8 records each (general, 2 diagnoses, 4 treatment lines, a special detail): about
// 40,000 records into the record store. The whole load must stay under 5 seconds.
#include <benchmark/benchmark.h>

#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "viewer/disk_list.h"

namespace qel {
namespace {

constexpr int kDiskStatements = 5000;
constexpr int kDiskFiles = 3;

void BM_DiskList066(benchmark::State& state) {
  test::TempRoot root;
  int serial = 0;
  for (int file = 1; file <= kDiskFiles; ++file) {
    QByteArray bytes = test::Disk_Header(271, "I1") + "\r\n";
    const int count = kDiskStatements / kDiskFiles + (file <= kDiskStatements % kDiskFiles ? 1 : 0);
    for (int k = 0; k < count; ++k) {
      ++serial;
      bytes += test::Disk_Rec(265, serial, 0, '1', {{58, "홍길동"}, {70, "7001011234567"}, {89, "1"}}) + "\r\n";
      for (int d = 0; d < 2; ++d) bytes += test::Disk_Rec(78, serial, 0, '2', {{22, "1"}, {23, "J209 "}}) + "\r\n";
      for (int l = 1; l <= 4; ++l) bytes += test::Disk_Rec(155, serial, l, '3', {{28, "AA154"}}) + "\r\n";
      bytes += test::Disk_Rec(745, serial, 0, '8', {{41, "MS001"}}) + "\r\n";
    }
    bytes += test::Disk_Rec(40, 99999, 9999, '9', {}) + "\r\n";
    root.WriteFile(QStringLiteral("C:\\DISK\\08030.B0%1").arg(file), bytes);
  }
  int pumps = 0;
  for (auto _ : state) {
    Spread list(0, 10), store(0, 1);
    DiskListRun run;
    run.reader = DiskReader::F066;
    run.ver2 = QStringLiteral("I1");
    run.list = &list;
    run.store = &store;
    run.file = [](int i) { return i <= kDiskFiles ? QStringLiteral("C:\\DISK\\08030.B0%1").arg(i) : QString(); };
    run.pump = [&pumps] { ++pumps; };
    const DiskListResult r = DiskList_Read(run);
    if (list.MaxRows() != kDiskStatements || store.MaxRows() != 8 * kDiskStatements || r.shortRecords != 0)
      state.SkipWithError("wrong list");
    benchmark::DoNotOptimize(r.statements);
  }
  state.counters["statements"] = kDiskStatements;
  state.counters["per_statement_us"] = benchmark::Counter(double(kDiskStatements) * double(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pumps"] = pumps;
}
BENCHMARK(BM_DiskList066)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qel
