// Pricing a visit of 90 order lines through the point-based frame: loading (merging into record 3),
// the consultation, the preparation of each line, the common rule and tail, and the fee grid in the
// statement mode. A claim month of 10,000 visits must price in seconds.
#include <benchmark/benchmark.h>

#include "core/fee_rates.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/point_calc.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

void Fill_Rates() {
  Zx_TablesClear();
  for (int item = 1; item <= Zx_ItemCount; ++item) {
    Zx_TabJk(item, 5) = 20000101;
    Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = 100;
  }
  Zx_Tab1(30, 5) = 62.1f;
}

// 90 lines of entry 1 over the classes of a day's orders: drugs, injections, procedures,
// laboratory tests, imaging, some non-covered and some with their own add-on.
void Fill_Visit() {
  ChartTemp_Clear(1);
  SetPre_Flag = false;
  const int16_t classes[] = {12, 13, 16, 17, 24, 26, 27, 30, 32, 38};
  ChartTempLine& e = ChartTemp[1];
  for (int i = 1; i <= ChartTemp_Lines; ++i) {
    const int16_t br1 = classes[i % 10];
    const bool drug = br1 <= 17;
    QString code = QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
    if (i % 15 == 0) code += QLatin1Char('+');
    e.code[i] = code;
    e.name[i] = QStringLiteral("처방명칭");
    e.ycode[i] = QStringLiteral("Y%1").arg(i, 4, 10, QLatin1Char('0'));
    e.br1[i] = br1;
    e.br2[i] = drug ? 5 : 0;
    e.br4[i] = drug ? 3 : 1;
    e.price1[i] = drug ? 120.5f + i : 0;
    e.price2[i] = drug ? 0 : 85.3f + i;
    e.price3[i] = 0;
    e.dos[i] = 1 + (i % 3);
    e.day[i] = 1 + (i % 7);
    e.yb[i] = QStringLiteral("3T");
    e.tt5[i] = (i % 9 == 0) ? 10 : 0;
  }
}

void Reset(FeeModelWindow& win) {
  Spread& g = *win.SumPriceSpread();
  g.ClearRange(2, 1, g.MaxRows(), SumPrice_Cols, true);
  win.EdiMemo()->SetMaxRows(0);
  Memo_Reset();
  HangCnt.fill(0);
  HangAmt1.fill(Currency());
  HangAmt2.fill(Currency());
  HangSum_Clear();
}

void BM_Point_Visit90(benchmark::State& state) {
  Setup_Ary.Clear();
  Setup_Ary(13) = QStringLiteral("04.의원");
  Setup_Ary(485) = QStringLiteral("YES");
  Setup_Ary(351) = QStringLiteral("1");
  Fill_Rates();
  Fill_Visit();
  Visit_AgeText = QStringLiteral("45.03");
  Calc_Mode = 3;
  FeeModelWindow win(FeeWin_Claim);
  for (auto _ : state) {
    Reset(win);
    Visit_Prepare(QStringLiteral("20080115"));
    QString date = QStringLiteral("20080115");
    SumPrice_Point(win, date, QString(), 0, 4, 0, QString(), 1);
  }
  state.SetLabel("per visit");
  Calc_Mode = 0;
  Setup_Ary.Clear();
  Zx_TablesClear();
}
BENCHMARK(BM_Point_Visit90)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qel
