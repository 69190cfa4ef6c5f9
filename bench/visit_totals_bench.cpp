// The whole pricing of a 90-line visit: loading, line pricing, then the totals and the co-payment
// (the chart's totals of the open visit, and the claim statement's totals of the same visit day).
// Prints whole_visit_us=<microseconds per visit>; a claim month of 10,000 visits is 10,000 times it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/fee_rates.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/point_calc.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {
namespace {

// Gives every item the same entries in column 5, so the item an order line falls under does not
// change the rate it meets. Items count from 1.
void Rates() {
  Zx_TablesClear();
  for (int item = 1; item <= Zx_ItemCount; ++item) {
    Zx_TabJk(item, 5) = 20000101;
    Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = 30;
  }
}

// Refills slot 1 of the global ChartTemp with one line for each index from 1 to ChartTemp_Lines;
// index 0 is not written.
void Lines() {
  ChartTemp_Clear(1);
  SetPre_Flag = false;
  const int16_t classes[] = {12, 13, 16, 17, 24, 26, 27, 30, 32, 38};
  ChartTempLine& e = ChartTemp[1];
  for (int i = 1; i <= ChartTemp_Lines; ++i) {
    const int16_t br1 = classes[i % 10];
    const bool drug = br1 <= 17;
    e.code[i] = QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
    e.name[i] = QStringLiteral("처방명칭");
    e.ycode[i] = QStringLiteral("Y%1").arg(i, 4, 10, QLatin1Char('0'));
    e.br1[i] = br1;
    e.br2[i] = drug ? 5 : 0;
    e.br4[i] = drug ? 3 : 1;
    e.price1[i] = drug ? 120.5f + i : 0;
    e.price2[i] = drug ? 0 : 85.3f + i;
    e.dos[i] = 1 + (i % 3);
    e.day[i] = 1 + (i % 7);
    e.yb[i] = QStringLiteral("3T");
  }
}

// Sets up the global settings, rates and lines once, then prices the same visit in each pass. The
// statement flag picks the totals routine, and shown only adds the two views.
void Whole(benchmark::State& state, const QString& form, bool statement, bool shown = false) {
  Setup_Ary.Clear();
  Setup_Ary(13) = QStringLiteral("04.의원");
  Setup_Ary(485) = QStringLiteral("YES");
  Setup_Ary(351) = QStringLiteral("1");
  Setup_Ary(572) = QStringLiteral("20070101");
  Rates();
  Lines();
  Visit_AgeText = QStringLiteral("45.03");
  Visit_Jumin = QStringLiteral("630315-1234567");
  Visit_Gb3 = Visit_Gb6 = 0;
  FeeModelWindow win(form);
  win.SumPriceSpread()->SetText(SumRow_Johap + 10, 2, QStringLiteral("1"));
  win.SumPriceSpread()->SetText(SumRow_Johap + 7, 2, Visit_Jumin);
  // The chart window shows its fee grid: a view hears the grid as a user's would.
  std::unique_ptr<SpreadView> view, memoView;
  if (shown) {
    // The pointers are declared after win, so the views are destroyed before the window whose
    // grids they show.
    view = std::make_unique<SpreadView>(win.SumPriceSpread());
    memoView = std::make_unique<SpreadView>(win.EdiMemo());
    view->resize(800, 600);
    memoView->resize(400, 200);
  }
  double us = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // The order matters: the mode is 3 while the visit is reset, prepared and priced by line, and
    // goes back to 0 before the totals. Resetting in every pass keeps one pass's results out of
    // the next, and its cost is part of the figure.
    Calc_Mode = 3;
    Calc_Reset(win);
    Visit_Prepare(QStringLiteral("20080115"));
    // Rebuilt in every pass, so nothing a call might write into it reaches the next one.
    QString date = QStringLiteral("20080115");
    SumPrice_Point(win, date, QString(), 1, 4, 0, QString(), 1);
    Calc_Mode = 0;
    if (statement) {
      QString d = QStringLiteral("20080115");
      AskSumPrice_Hap(win, d, 1, 1, QStringLiteral("1"));
    } else {
      ChtSumPrice_Hap(win, QStringLiteral("20080115"), 1, 4, 0, 0);
    }
    us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  }
  const double per = us / double(state.iterations());
  state.counters["whole_visit_us"] = per;
  // At 250 us a visit the month prints as 2.50 s. The library may call the function several times
  // while it settles the iteration count, so a benchmark can print more than one line; statement
  // wins over shown in the label.
  std::printf("%s whole_visit_us=%.1f month_10000_s=%.2f\n", statement ? "statement" : (shown ? "chart_shown" : "chart"),
              per, per * 10000 / 1e6);
  Setup_Ary.Clear();
  Zx_TablesClear();
}

void BM_WholeVisit_Chart(benchmark::State& state) { Whole(state, FeeWin_Chart, false); }
BENCHMARK(BM_WholeVisit_Chart)->Unit(benchmark::kMicrosecond);
void BM_WholeVisit_Statement(benchmark::State& state) { Whole(state, FeeWin_Claim, true); }
BENCHMARK(BM_WholeVisit_Statement)->Unit(benchmark::kMicrosecond);
// Differs from BM_WholeVisit_Chart only in the attached views, so the gap between the two is what
// the views cost.
void BM_WholeVisit_ChartShown(benchmark::State& state) { Whole(state, FeeWin_Chart, false, true); }
BENCHMARK(BM_WholeVisit_ChartShown)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qel
