// A visit save's writes on an idle data folder: the 90-line visit (symptom text, three order pages
// and its dated diagnoses in the month's chart database, one transaction), its side row and its
// audit row; and, in the same run, one bare single-row SQLite commit on the same disk. A save is
// dominated by the disk's commits, so the counter visit_save_commits (save time / bare commit
// time) tells how many commits a save costs; it touches three files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <memory>

#include "bench/bench_smoke.h"
#include "chart/chart_write.h"
#include "chart/save_side.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/fee_grid.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"
#include "reception/visit_write.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

struct SaveFixture {
  test::TempRoot root;
  Spread dx{12, 12};
  Spread order{100, 35};
  std::unique_ptr<Database> bare;

  SaveFixture() {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    Setup_Ary(14) = "01";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(440) = "YES";
    Setup_Ary(584) = "1";
    Com_Name = "DOC1";
    Com_Addr = "00-11-22-33-44-55";
    Clock_Set(QDateTime(QDate(2026, 3, 5), QTime(10, 11, 12)));
    DbError e;
    if (!Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2603", &e) || !Create_ListLog("C:\\QEL\\DB\\ListLog2026") ||
        !Schema_Create(SchemaFamily::ListSub, "C:\\QEL\\DB\\LISTSUB2026", &e))
      qFatal("bench fixture: %s", qPrintable(e.text));
    Calc_Mode = 0;
    ChartTemp_Clear(1);
    for (int i = 1; i <= 90; ++i) {
      ChartTemp[1].code[size_t(i)] = QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
      ChartTemp[1].name[size_t(i)] = QStringLiteral("처방 %1").arg(i);
      ChartTemp[1].dos[size_t(i)] = 1;
      ChartTemp[1].day[size_t(i)] = 3;
      ChartTemp[1].br1[size_t(i)] = 11;
    }
    Cht_LineCount = 90;
    Clear_Present();
    Rec_Present.pre[1] = QStringLiteral("기침, 발열");
    Cht_PreCount = 1;
    dx.SetText(1, 1, "J00");
    dx.SetText(1, 2, "급성 비인두염");
    order.SetText(2, 9, "AH200");
    order.SetText(2, 10, "4");
    order.SetText(2, 1, "AH200");
    bare = Database::Open("C:\\QEL\\DB\\bare.mdb", Database::Create);
    bare->Exec("CREATE TABLE t (k INTEGER, v TEXT)");
  }
};

SaveFixture& Fixture() {
  static std::unique_ptr<SaveFixture> f = std::make_unique<SaveFixture>();
  return *f;
}

struct SaveTimes {
  double chart = 0, side = 0, audit = 0;
  double Total() const { return chart + side + audit; }
};

SaveTimes Save_Us(SaveFixture& f, int i) {
  ChartWriteVisit v;
  v.chartNo = QString::number(100000 + i);
  v.date = "20260305";
  v.gb = {1, 4, 0, 1, 0, 0};
  v.name = "홍길동";
  v.dx = &f.dx;
  const auto a = std::chrono::steady_clock::now();
  bool ok = ChtWrite(v);
  const auto b = std::chrono::steady_clock::now();
  ok = ok && ListSub_Mark(v.chartNo, v.date, "01.보험외래", f.order, QString());
  const auto c = std::chrono::steady_clock::now();
  ok = ok && ListLog_Write(v.chartNo, v.date, QStringLiteral("B"));
  const auto d = std::chrono::steady_clock::now();
  auto us = [](auto from, auto to) { return std::chrono::duration<double, std::micro>(to - from).count(); };
  if (!ok) return {-1, 0, 0};
  return {us(a, b), us(b, c), us(c, d)};
}

double Bare_Us(SaveFixture& f, int i) {
  const auto a = std::chrono::steady_clock::now();
  const bool ok = f.bare->Begin() && f.bare->Exec("INSERT INTO t VALUES (?, 'x')", {i}) && f.bare->Commit();
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count();
  return ok ? us : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Saves and bare commits alternate, so both meet the same disk; medians keep a moment of another
// program's disk traffic out of the figure.
void BM_VisitSave_90Lines(benchmark::State& state) {
  SaveFixture& f = Fixture();
  static int i = 0;
  std::vector<double> saves, bares, charts, sides, audits;
  for (auto _ : state) {
    const SaveTimes s = Save_Us(f, i);
    const double b = Bare_Us(f, i);
    ++i;
    if (s.chart < 0 || b < 0) {
      state.SkipWithError("write failed");
      return;
    }
    saves.push_back(s.Total());
    charts.push_back(s.chart);
    sides.push_back(s.side);
    audits.push_back(s.audit);
    bares.push_back(b);
  }
  const double save = Median(saves), bare = Median(bares);
  state.counters["save_us"] = save;
  state.counters["chart_us"] = Median(charts);
  state.counters["side_row_us"] = Median(sides);
  state.counters["audit_row_us"] = Median(audits);
  state.counters["bare_commit_us"] = bare;
  state.counters["visit_save_commits"] = save / bare;
  std::printf("visit_save_commits=%.2f\n", save / bare);
}
BENCHMARK(BM_VisitSave_90Lines)->Unit(benchmark::kMicrosecond)->Iterations(Bench_Iterations(60));

}  // namespace
}  // namespace qel
