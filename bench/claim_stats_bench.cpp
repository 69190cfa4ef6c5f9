// The Open of tab 0 of the claim statistics window on a claim month of 5,000 statements: the kind
// grid with its totals and ratios, and the differential-fee figures. It must stay under a second.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Builds a one-month claim database and a small exam list once, then times the window's
// Cmdmain_Click(4) on them. Make_ClaimMonth fills the globals Setup_Ary and Db_Ask as well as the
// files, so it runs before the window is made. The statement count is read back from the filled
// grid, so an Open that loaded nothing shows in the output, and both globals are cleared at the
// end.
constexpr int kStatements = 5000;

void Make_ClaimMonth() {
  Setup_Ary.Clear();
  Setup_Ary(13) = "04.의원";
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  Setup_Ary(381) = "20010701";
  Db_Ask = Setup_Ary(33);
  auto db = Database::Open("C:\\QEL\\DB\\ASK2612.mdb", Database::Create);
  Schema_CreateTable(*db, 25);
  // The insert below names ju, so the column has to exist before the first row goes in.
  db->Exec("ALTER TABLE ask_head ADD COLUMN ju INTEGER DEFAULT 0");
  static const int kBuns[] = {10, 11, 20, 21, 22, 23, 30, 31, 32, 33, 70, 71, 80, 81, 90, 91};
  db->Begin();
  // Statement i takes kind kBuns[i % 16], and Tot is Cho plus bu: i = 7 gives 15007 = 11007 +
  // 4000. Every seventh row has YulYek 22, the gb1 of the one exam row.
  for (int i = 0; i < kStatements; ++i)
    db->Exec("insert into ask_head (Key, code, Johap_Bun, Nae_Bun, YulYek, Tot, Cho, bu, Jang, tn2, tn3, tn5, tx3, he2, "
             "i2, ju) values (?, ?, ?, 1, ?, ?, ?, ?, 0, 2, 2, ?, '0', 1, 3500, 0)",
             {QString("K%1").arg(i), QString::number(100000 + i), kBuns[i % 16], i % 7 == 0 ? 22 : 1, 15000 + i,
              11000 + i, 4000, 1 + i % 5});
  db->Commit();
  auto exam = Database::Open("C:\\QEL\\DB\\ExamList.mdb", Database::Create);
  exam->Exec("create table list (Key text, code text, YMD text, Id text, gb1 integer)");
  exam->Exec("insert into list (Key, gb1) values ('202612^0doctor', 22)");
}

void BM_ClaimKindsOpen(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script quiet;
  Make_ClaimMonth();
  // December 2026 matches both ASK2612.mdb and the 202612 in the exam key.
  Tbl_TodayYear = "2026";
  Tbl_TodayMonth = "12";
  FrmTbl5 w;
  for (auto _ : state) w.Cmdmain_Click(4);
  state.counters["statements"] = w.Sptbl[0]->GetValue(13, 3).toDouble() + w.Sptbl[0]->GetValue(14, 3).toDouble();
  Setup_Ary.Clear();
  Db_Ask.clear();
}
BENCHMARK(BM_ClaimKindsOpen)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(5));

}  // namespace
}  // namespace qel
