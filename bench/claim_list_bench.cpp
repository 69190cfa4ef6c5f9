// AskList_Load of a claim month of 10,000 outpatient visits (about 3,000 statements) into a model
// window, finishing included. It must stay under a second.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Writes a chart month into a temporary root and times AskList_Load as it fills a grid of the
// model window from it. Make_Month also sets the global settings and database paths, so it has to
// run once the root exists and before the first load. The period globals and the window's combos
// both name August 2008, the month of the generated visits.
constexpr int kVisits = 10000, kPatients = 3000;

void Make_Month(test::TempRoot& root) {
  Setup_Ary.Clear();
  Setup_Ary(22) = "C:\\QEL\\DB\\DIS";
  Setup_Ary(23) = "C:\\QEL\\DB\\MEDI";
  Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Setup_Ary(43) = "C:\\QEL\\ASK";
  Setup_Ary(160) = "0";
  Db_Dis = Setup_Ary(22);
  Db_Medi = Setup_Ary(23);
  Hosp_Kind = true;
  root.WriteFile("C:\\QEL\\ASK\\keep.txt", "");
  auto dis = Database::Open("C:\\QEL\\DB\\DIS.mdb", Database::Create);
  Schema_CreateTable(*dis, 13);
  dis->Begin();
  for (int i = 0; i < 200; ++i)
    dis->Exec("insert into dis (code, mycode, tt1) values (?, ?, ?)",
              {QString("J%1").arg(i, 2, 10, QChar('0')), QString(), QString::number(5000 + i * 100)});
  dis->Commit();
  Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH0808");
  auto chart = Database::Open("C:\\QEL\\DB\\CH0808.mdb", Database::ReadWrite);
  chart->Begin();
  for (int p = 0; p < kPatients; ++p) {
    const QString code = QString::number(100000 + p);
    // p % 200 stays within the 200 codes put into DIS above, padded the same way: patient 205 gets
    // J05 with a plus sign added.
    chart->Exec("insert into dis (key, code, sw, code1) values (?, ?, '01', ?)",
                {code + "^01", code, QString("J%1+").arg(p % 200, 2, 10, QChar('0'))});
  }
  for (int v = 0; v < kVisits; ++v) {
    // The first 1,000 patients get four visits, the others three.
    const int p = v % kPatients;
    const QString code = QString::number(100000 + p);
    // Visits of one patient lie a week apart and end by day 28, so the key never repeats: v = 9005
    // is patient 5 in round 3, 21 + 1 + 5 = 27, hence 20080827.
    const QString ymd = QString("200808%1").arg(v / kPatients * 7 + 1 + p % 7, 2, 10, QChar('0'));
    const int bun = p % 3 + 1;
    // Round 3 reaches patients 0 to 999 only, so 100 of them change.
    const int yul = (v / kPatients == 3 && p % 10 == 0) ? 2 : 1;  // some patients change kind
    // The amounts add up both ways: for patient 0 the total 10150 is 9000 + 1000 + 150 and also
    // 3000 + 7150.
    chart->Exec(
        "insert into slip (key,code,ymd,no,gb1,gb3,gb4,gb6,johap_bun,johap,jumin,yulyek,nm,so1,so2,ga,pga,tot,bu,cho,"
        "jang,dae,tn1,tn2,tt1) values (?,?,?,'01',?,0,1,0,?,?,?,?,?,?,1000,15,150,?,?,?,0,0,1,0,' ')",
        {ymd + code + "^01", code, ymd, bun == 2 ? 2 : 1, bun, QString("J%1").arg(p % 40), 
         QString("%1%2").arg(p % 2 ? "80" : "95").arg(p % 100000, 11, 10, QChar('0')), yul, "환자", 9000 + p,
         10150 + p, 3000, 7150 + p});
  }
  chart->Commit();
}

void BM_AskList_Load(benchmark::State& state) {
  App_Build = AppBuild::Qel;
  test::TempRoot root;
  Dialog_Script quiet;
  Make_Month(root);
  Ask_Week = "0";
  Ask_PeriodMonth = "200808";
  Ask_PeriodYymm = "0808";
  AskIdx_Kind = 2;
  ClaimListModelWindow win;
  win.SetAskComBo(0, "00.All", 0);
  win.SetAskComBo(1, "0. All", 0);
  win.SetAskComBo(2, "0. All", 0);
  win.SetAskComBo(3, "2008", 0);
  win.SetAskComBo(4, "08", 7);
  AskList_Shape(*win.ChoSpread(0), true);
  win.ChoSpread(0)->SetMaxRows(0);
  int rows = 0;
  for (auto _ : state) {
    // Emptied so that each pass loads into the same bare grid; this is part of the timed work.
    win.ChoSpread(0)->SetMaxRows(0);
    AskList_Load(win, 0, 0, 1, 3, 4);
    rows = win.ChoSpread(0)->MaxRows();
  }
  state.counters["statements"] = rows;
  state.counters["s_per_visit"] =
      benchmark::Counter(double(kVisits) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Data_CloseAll();
  Setup_Ary.Clear();
}
BENCHMARK(BM_AskList_Load)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
