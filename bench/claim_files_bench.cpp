// The EDI claim files of 3,000 statements of 15 lines each (general, 2 diagnoses, 10 treatment lines,
// 2 prescription lines): records formatted into the output grid, the header, the file written.
// Must stay under 0.5 seconds.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfoList>

#include "bench/bench_smoke.h"
#include "claim/files/claim_files.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_numbers.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/settings.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Puts one made-up statement 3,000 times into the record grids and writes the claim files, timing
// everything from the building of the grids to the finished files. The source grids are filled
// once and only pointed to by each EdiStmt, while nextLine carries the line numbering from one
// statement to the next. The header is filled after the statements and before the writing. Hooks
// and totals are process-wide, so the totals start afresh in each iteration and the hooks are
// cleared at the end.
constexpr int kStatements = 3000;

void BM_EdiClaimFiles(benchmark::State& state) {
  test::TempRoot root;
  Setup_Ary(2) = "12345678";
  Setup_Ary(42) = "C:\\QEL\\EDI";
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";  // no list template here: the number is not stored
  QDir().mkpath(Path_Local(Setup_Ary(42)));
  Spread list(kStatements, 45), fee(160, 29), dis(12, 13), ps(2, 13);
  for (int s = 1; s <= kStatements; ++s) list.SetText(s, 3, "21");
  fee.SetText(38, 5, "15000");
  fee.SetText(39, 5, "4500");
  // The amounts agree with each other: 4500 + 10500 = 15000.
  fee.SetText(42, 5, "10500");
  fee.SetText(104, 2, "홍길동");
  fee.SetText(106, 2, "홍길동");
  fee.SetText(107, 2, "8001011234567");
  fee.SetText(2, 4, "11000");
  fee.SetText(7, 5, "4000");
  fee.SetText(14, 4, "3000");
  for (int r = 2; r <= 11; ++r) {
    fee.SetText(r, 6, r < 4 ? "02" : "03");
    fee.SetText(r, 7, "01");
    fee.SetText(r, 8, r < 4 ? "1" : "3");
    fee.SetText(r, 10, "641900010");
    fee.SetText(r, 13, "400");
    fee.SetText(r, 14, "3");
    fee.SetText(r, 15, "3");
    // The line's figures agree as well: 400 x 3 x 3 = 3600.
    fee.SetText(r, 16, "3600");
  }
  dis.SetText(1, 1, "J00");
  dis.SetText(2, 1, "K29.7");
  for (int r = 1; r <= 2; ++r) {
    ps.SetText(r, 1, "20080303");
    ps.SetText(r, 2, "00001");
    ps.SetText(r, 6, "641900010");
  }
  // the claim programs' specific-detail step, over statements without memos or approvals
  EdiDetail_Input = [](const EdiStmt&) { return EdiDetailInput{}; };
  EdiDetail_Join();
  ClaimFilesRun run;
  run.yymm = "0803";
  int64_t lines = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    ClaimRecordGrids grids(ClaimForm::F065);
    ClaimFiles_Begin(grids, run);
    Edi_GroupTotals = EdiGroupTotals{};
    int32_t next = 2;
    for (int s = 1; s <= kStatements; ++s) {
      EdiStmt st;
      st.list = &list;
      st.row = s;
      st.fee = &fee;
      st.dis = &dis;
      st.ps = &ps;
      st.yyyymm = "200803";
      st.ediNo = "0001";
      st.group = 2;
      st.days[3] = 1;
      st.nextLine = next;
      if (!Edi_Write(grids, st)) state.SkipWithError("a statement was refused");
      next = st.nextLine;
    }
    Edi_GroupTotals.outCount = kStatements;
    EdiHead_Fill(grids, {"200803", 2, 0, "20080405", "0001", "0", nullptr});
    QStringList written, failed;
    const bool wrote = ClaimFiles_Write(grids, run, &written, &failed);
    // next is the first unused number: 2 + 3000 x 15 = 45002, so 45001 is the last one used.
    lines = next - 1;
    state.PauseTiming();
    // Set to zero so that the counter gives the folder's size after the last pass, not a sum over
    // passes.
    bytes = 0;
    for (const QFileInfo& f : QDir(Path_Local(Setup_Ary(42))).entryInfoList(QDir::Files)) bytes += f.size();
    if (!wrote || written.isEmpty() || bytes == 0) state.SkipWithError("no claim file written");
    state.ResumeTiming();
  }
  state.counters["lines"] = double(lines);
  state.counters["bytes"] = double(bytes);
  // A benchmark run later in the same process would otherwise still go through these hooks.
  EdiDetail_Hook = nullptr;
  EdiDetail_Input = nullptr;
  Setup_Ary(2).clear();
  Setup_Ary(42).clear();
}
BENCHMARK(BM_EdiClaimFiles)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
