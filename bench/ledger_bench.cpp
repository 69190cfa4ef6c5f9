// The visit ledger of a whole year for all patients: 30,000 visit rows over two yearly files
// (a period across the year boundary), read, filled, sorted and totalled into the grid model. The
// whole fill must stay under one second.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Writes two yearly visit files under a temporary root, then times Ledger_Clear and Ledger_Fill
// for one query that spans both. The TempRoot must exist before Make_Year runs, and the file names
// must match the path prefix put in Setup_Ary(28). Days wrap inside the queried period: from July,
// i % 150 ends on 27 November 2025; from January, i % 180 ends on 29 June 2026.
void Make_Year(int year, int from, int rows) {
  auto db = Database::Open(QStringLiteral("c:\\qel\\db\\LIST%1.mdb").arg(year), Database::Create);
  Schema_CreateTable(*db, 19);
  db->Begin();
  for (int i = 0; i < rows; ++i) {
    const QDate d = QDate(year, from, 1).addDays(i % (from == 1 ? 180 : 150));
    const QString ymd = d.toString("yyyyMMdd");
    // The code differs for every row of a file, so ymd + code stays unique as Key even though the
    // days wrap.
    const QString code = QString::number(100000 + i);
    db->Exec(QStringLiteral("INSERT INTO list (Key, code, YMD, Id, Nm, sw1, gb1, gb2, gb5, Tme, SPrice, TotPrice, "
                            "BPrice, BiPrice, SHPrice, SHPrice_CH, SHPrice_CD, Dc, MPrice, tn1, tn3) "
                            "VALUES (?, ?, ?, '7501011234567', ?, 9, ?, 1, 1, ?, ?, ?, ?, 0, ?, ?, 0, 0, 0, 1, ?)"),
             {ymd + code, code, ymd, QStringLiteral("환자%1").arg(i), i % 3, QStringLiteral("%1:%2:00").arg(9 + i % 9, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0')),
              3000 + i % 700, 12000 + i % 900, 3000 + i % 500, 3000 + i % 700, 3000 + i % 700, i % 80});
  }
  db->Commit();
}

void BM_VisitLedger_Year(benchmark::State& state) {
  test::TempRoot root;
  Setup_Ary.Clear();
  Setup_Ary(28) = "c:\\qel\\db\\LIST";
  Setup_Ary(305) = "YES";
  Make_Year(2025, 7, 15000);
  Make_Year(2026, 1, 15000);
  LedgerQuery q;
  q.from = "20250701";
  q.to = "20260630";
  q.deptItems = {"00.All", "01.내과"};
  q.roomItems = {"0.ALL", "1.제1진료실"};
  q.sortOrder = 1;
  Spread grid;
  Ledger_Design(grid);
  int rows = 0;
  for (auto _ : state) {
    Ledger_Clear(grid);
    rows = Ledger_Fill(grid, q);
    benchmark::DoNotOptimize(grid.GetText(1, 6));
  }
  state.counters["rows"] = rows;
  // The library multiplies rows by the iterations, divides by the time and inverts, which leaves
  // seconds per row: 30,000 rows in 0.6 s give 0.00002, that is 20 microseconds.
  state.counters["us_per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Must come before the return, where root is destroyed.
  Data_CloseAll();
  Setup_Ary.Clear();
}
BENCHMARK(BM_VisitLedger_Year)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
