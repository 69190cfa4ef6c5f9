// A claim run in print mode (a recording printer) over a generated month of 10,000 visits in about
// 3,000 statements on the demo fee schedule: computed, totalled and written into the work database.
// The whole run must stay under 5 seconds; the counter "per_statement" gives the time per statement.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QTabWidget>
#include <memory>

#include "bench/bench_prices.h"
#include "bench/bench_smoke.h"
#include "claim/ask_copy.h"
#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Times Ask_Main in print mode over a generated month, with a printer that does nothing but count.
// The databases are made first, then the window is opened, set to May 2008 and given one grid row
// per patient, whose days must match the visits that Make_Month wrote. Printer, hooks, clock and
// settings are global, so they are reset by hand once the loop is over.
constexpr int kVisits = 10000, kPatients = 3000;

// Stands in for real printing: every entry point ignores its arguments and raises the count, so
// the time measured holds no printing work, and a count above zero shows that the run got as far
// as a statement.
class CountingPrinter : public StatementPrinter {
 public:
  int calls = 0;
  void PrintBohumIp(const QString&, const QString&, const QString&) override { ++calls; }
  void PrintBohoIp(const QString&, const QString&, const QString&) override { ++calls; }
  void PrintBohumWe(const QString&, const QString&, const QString&, const QString&) override { ++calls; }
  void PrintBohoWe(const QString&, const QString&, const QString&, const QString&) override { ++calls; }
  void PrintJaboIp(const QString&, const QString&, const QString&, const QString&, const QString&,
                   const QString&) override {
    ++calls;
  }
  void PrintJaboWe(const QString&, const QString&, const QString&, const QString&, const QString&) override { ++calls; }
  void Sanje_Statement_Print(int16_t, int32_t, const QString&, int32_t, const QString&, const QString&, const QString&,
                             const QString&, const QString&) override {
    ++calls;
  }
};

// The month: every patient's visits on the days d, d + 7, ... of May 2008 with two order lines.
void Make_Month() {
  DbError e;
  Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH0805", &e);
  auto chart = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
  chart->Begin();
  for (int v = 0; v < kVisits; ++v) {
    const int p = v % kPatients;
    const QString code = QString::number(100000 + p);
    // v = 9004 is patient 4 in round 3: 21 + 1 + 4 = 26, hence 20080526. The highest day is 28, so
    // the date stays within May.
    const QString ymd = QString("200805%1").arg(v / kPatients * 7 + 1 + p % 7, 2, 10, QChar('0'));
    chart->Exec(
        "insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,johap_bun,johap,jumin,yulyek,nm,code1,dos1,day1,code2,dos2,"
        "day2) values (?,?,?,'01',1,0,0,1,1,'00000000000','8001011234567',1,'환자','AA254',1,1,'AA154',1,1)",
        {ymd + code + "^01", code, ymd});
  }
  chart->Commit();
  auto ask = Database::Open("C:\\QEL\\DB\\ASK.mdb", Database::Create);
  Schema_CreateTable(*ask, 25);
  Schema_CreateTable(*ask, 27);
}

void BM_ClaimRunPrint(benchmark::State& state) {
  App_Build = AppBuild::Qel_Ask;
  Clock_Set(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
  // Held by pointer so that it can be released at a chosen point of the clean-up rather than at
  // the end of the scope.
  auto root = std::make_unique<test::TempRoot>(true);
  Dialog_Script script;
  App_EndHook = [] {};
  // The hook starts nothing and answers 1.
  Outside_StartHook = [](const QString&, const QStringList&) { return qint64(1); };
  root->WriteFile("C:\\QEL\\DB\\ASKWORK\\keep.txt", "");
  if (!Bench_PricesFrom2008()) state.SkipWithError("the fee master could not be prepared");
  Make_Month();
  auto w = std::make_unique<frmAskInf>();
  w->Form_Load();
  w->SSTab1->setCurrentIndex(1);
  w->SSTab1_Click(1);
  // The year list counts from 1996, so 2008 is index 12; the month list counts from 0, so May is
  // index 4. The click handlers are called by hand after each choice.
  w->AskComBo_[6]->setCurrentIndex(2008 - 1996);
  w->AskComBo_Click(6);
  w->AskComBo_[7]->setCurrentIndex(4);
  w->AskComBo_Click(7);
  Ask_SourceCopy("0805", 0);
  // The statement grid: one day-list row per patient with its days.
  Spread& L = *w->ChoSpread(4);
  L.SetMaxRows(kPatients);
  for (int p = 0; p < kPatients; ++p) {
    QStringList days, pages;
    // Walks the visits of patient p with the same day formula as Make_Month, and the two must
    // change together. Patient 1000 has v = 1000, 4000 and 7000, which gives 07,14,21.
    for (int v = p; v < kVisits; v += kPatients) {
      days << QString("%1").arg(v / kPatients * 7 + 1 + p % 7, 2, 10, QChar('0'));
      // One entry per day, so the lists in columns 11 and 23 have equal length.
      pages << "1";
    }
    const int r = p + 1;
    L.SetText(r, 0, QString::number(r));
    L.SetText(r, 3, "11 일반");
    L.SetText(r, 4, QString::number(100000 + p));
    L.SetText(r, 5, "환자");
    L.SetText(r, 6, "01");
    L.SetText(r, 11, days.join(','));
    L.SetText(r, 17, QString::number(days.size()));
    L.SetText(r, 23, pages.join(','));
  }
  CountingPrinter printer;
  Ask_Printer = &printer;
  for (auto _ : state) {
    printer.calls = 0;
    // The 2 is the only number that differs from the EDI run in bench/claim_month_bench.cpp, which
    // passes 4 there.
    Ask_Main(*w, 4, 2, 4, 5, 6, 7);
    if (printer.calls == 0) state.SkipWithError("no statement printed");
  }
  state.counters["statements"] = kPatients;
  // The inverted rate is seconds per statement: one run of 3 seconds over 3,000 statements shows
  // 0.001.
  state.counters["per_statement"] =
      benchmark::Counter(double(kPatients) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The global points to a local object, so it must be cleared before this function returns.
  Ask_Printer = nullptr;
  // The window goes while its databases and hooks still exist, and the databases are closed before
  // the root that holds their files is released.
  w.reset();
  Outside_StartHook = nullptr;
  App_EndHook = nullptr;
  Data_CloseAll();
  root.reset();
  Setup_Ary.Clear();
  Clock_Set(QDateTime());
  App_Build = AppBuild::Qel;
}
BENCHMARK(BM_ClaimRunPrint)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(1));

}  // namespace
}  // namespace qel
