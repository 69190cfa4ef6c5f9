// The viewer's diskette statement list over a form-066 claim of three sequence files holding 5,000
// statements of 8 records each (general, 2 diagnoses, 4 treatment lines, a special detail): about
// 40,000 records into the record store. The whole load must stay under 5 seconds.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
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
  // the records as the claim writer lays them out (Disk_SoundFiles): widths, numbered records, the
  // header's count and totals, the header in the first file and the end record in the last
  std::vector<QList<QByteArray>> files(kDiskFiles);
  int serial = 0;
  for (int file = 1; file <= kDiskFiles; ++file) {
    QList<QByteArray>& lines = files[file - 1];
    lines << test::Disk_Header(271, "I1");
    const int count = kDiskStatements / kDiskFiles + (file <= kDiskStatements % kDiskFiles ? 1 : 0);
    for (int k = 0; k < count; ++k) {
      ++serial;
      lines << test::Disk_Rec(265, serial, 0, '1',
                              {{58, "홍길동"}, {70, "7001011234567"}, {89, "1"}, {118, "0000015000"},
                               {128, "0000004500"}, {138, "0000010500"}});
      lines << test::Disk_Rec(78, serial, 0, '2', {{22, "1"}, {23, "J209 "}});
      lines << test::Disk_Rec(78, serial, 0, '2', {{22, "2"}, {23, "K297 "}});
      for (int l = 1; l <= 4; ++l) lines << test::Disk_Rec(155, serial, l, '3', {{28, "AA154"}});
      lines << test::Disk_Rec(745, serial, 0, '8', {{41, "MS001"}});
    }
    lines << test::Disk_Rec(40, 99999, 9999, '9', {});
  }
  files = test::Disk_SoundFiles(files);
  for (int file = 1; file <= kDiskFiles; ++file)
    root.WriteFile(QStringLiteral("C:\\DISK\\08030.B0%1").arg(file), test::Eye_Join(files[file - 1]));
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
    if (!r.damage.isEmpty()) {
      state.SkipWithError(r.damage.toStdString().c_str());
    } else if (list.MaxRows() != kDiskStatements || store.MaxRows() != 8 * kDiskStatements ||
               !DiskList_BadMessage(r).isEmpty()) {
      const QString what = QStringLiteral("wrong list: %1 statements, %2 records; %3")
                               .arg(list.MaxRows()).arg(store.MaxRows()).arg(DiskList_BadMessage(r));
      state.SkipWithError(what.toStdString().c_str());
    }
    benchmark::DoNotOptimize(r.statements);
  }
  state.counters["statements"] = kDiskStatements;
  state.counters["per_statement_us"] = benchmark::Counter(double(kDiskStatements) * double(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pumps"] = pumps;
}
BENCHMARK(BM_DiskList066)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
