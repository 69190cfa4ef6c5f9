// The income window over a year's visit list of 30,000 visits: tab 0's receipts lists with their
// totals, and tab 1's year report. Each must stay under a second.
#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QComboBox>

#include "bench/bench_smoke.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Fills one year's visit list and times the income window's Cmdmain_Click(4) on two of its tabs.
// The two benchmarks differ in the tab and inputs they set before the click. Both build their own
// temporary root and call Make_VisitYear before making the window, since it sets the global paths
// and today's date as well as the rows.
constexpr int kVisits = 30000;

void Make_VisitYear() {
  Setup_Ary.Clear();
  Tbl_DbListPrefix = "C:\\QEL\\DB\\LIST";
  Tbl_DataFolder = "C:\\QEL\\DB\\";
  Tbl_TodayYear = "2026";
  Tbl_TodayMonth = "12";
  auto db = Database::Open("C:\\QEL\\DB\\LIST2026.mdb", Database::Create);
  Schema_CreateTable(*db, 19);
  db->Begin();
  for (int i = 0; i < kVisits; ++i) {
    // Month and day both follow i, so the dates repeat after 84 visits: seven dates in each month,
    // none past the 28th.
    const QString ymd = QString("2026%1%2").arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0'));
    // Every fiftieth visit, 600 in all, has zero prices and only an IPrice of 3000. Visit 51 is an
    // ordinary one, with TotPrice 15051 and IPrice 0.
    const bool moneyOnly = i % 50 == 0;
    db->Exec("insert into list (Key, code, YMD, Nm, gb1, gb2, gb3, gb5, tn1, tn4, sw4, TotPrice, BPrice, CPrice, SPrice, "
             "IPrice) values (?, ?, ?, '홍길동', ?, 1, 0, 1, 4, 0, 1, ?, ?, ?, ?, ?)",
             {ymd + QString::number(i), QString::number(1000 + i % 3000), ymd, i % 18, moneyOnly ? 0 : 15000 + i % 1000,
              moneyOnly ? 0 : 4500, moneyOnly ? 0 : 10500, moneyOnly ? 0 : 4500, moneyOnly ? 3000 : 0});
  }
  db->Commit();
}

void BM_IncomeReceiptsYear(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script quiet;
  Make_VisitYear();
  FrmTbl4 w;
  w.TabTbl->setCurrentIndex(0);
  // The range spans the whole year, so all 30,000 visits fall inside it.
  w.SDate0[0]->setDate(QDate(2026, 1, 1));
  w.SDate0[1]->setDate(QDate(2026, 12, 31));
  for (auto _ : state) w.Cmdmain_Click(4);
  state.counters["rows"] = w.Sptbl0[1]->MaxRows();
}
BENCHMARK(BM_IncomeReceiptsYear)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

void BM_IncomeYearReport(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script quiet;
  Make_VisitYear();
  FrmTbl4 w;
  w.TabTbl->setCurrentIndex(1);
  w.ComboY->setCurrentIndex(10);
  w.Option1[1]->setChecked(true);
  for (auto _ : state) w.Cmdmain_Click(4);
  // Read back from the report rather than set from kVisits, so visits lost on the way would show
  // in the output.
  state.counters["visits"] = w.SpTbl1[6]->GetValue(32, 13).toDouble();
}
BENCHMARK(BM_IncomeYearReport)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

}  // namespace
}  // namespace qel
