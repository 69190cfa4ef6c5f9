// The fixture of the earlier-rule tests: every automatic-fee item n costs 10 × n won in the first
// price set and 100 × n in the second, from 1990 on, so that a line's price names its rates.
#pragma once
#include <gtest/gtest.h>

#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/visit_record.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/fee/print_qstring.h"
#include "tests/fee/fee_test_state.h"

namespace qel {

class EarlierFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FeeTest_Start();
    for (int item = 1; item <= Zx_ItemCount; ++item) {
      Zx_Tab1(item, 5) = static_cast<float>(10 * item);
      Zx_Tab2(item, 5) = static_cast<float>(100 * item);
    }
    Stmt_FirstDate.clear();
  }
  void TearDown() override { FeeTest_End(); }
  // A fresh visit on a fresh grid.
  void Reset() {
    const QString age = Visit_AgeText;
    SetUp();
    Visit_AgeText = age;
    win.SumPriceSpread()->ClearRange(1, 1, win.SumPriceSpread()->MaxRows(), SumPrice_Cols, true);
  }

  // A line of record 3; returns its slot.
  int Line(const QString& code, int16_t br1, int16_t br2, float p1, float p2, float dos = 1, float day = 1,
           const QString& claim = QString()) {
    ChartTempLine& e = ChartTemp[3];
    int i = 1;
    while (!Trim(e.code[i]).isEmpty()) ++i;
    e.code[i] = code;
    e.name[i] = QStringLiteral("명칭");
    e.ycode[i] = claim.isEmpty() ? code : claim;
    e.br1[i] = br1;
    e.br2[i] = br2;
    e.br4[i] = 1;
    e.price1[i] = p1;
    e.price2[i] = p2;
    e.dos[i] = dos;
    e.day[i] = day;
    return i;
  }
  void Run(const QString& date, int16_t gb1 = 0, int16_t gb2 = 0, int16_t gb3 = 0,
           const QString& admission = QString()) {
    last = date;
    SumPrice_Calc(win, last, admission, gb1, gb2, gb3, QStringLiteral("메모"), 1);
  }
  // Fee lines as "항|목|code|price|count|days|amount"; memo and other special rows as "MO|n|name".
  QStringList Rows() {
    QStringList out;
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r) {
      const QString hang = g.RawText(r, SumCol_Hang);
      if (hang == QLatin1String("MO") || hang == QLatin1String("MA") || hang == QLatin1String("ER")) {
        out << hang + "|" + g.RawText(r, SumCol_Mok) + "|" + RTrim(g.RawText(r, SumCol_Name));
        continue;
      }
      QStringList f;
      for (int c : {SumCol_Hang, SumCol_Mok, SumCol_Code, SumCol_Price, SumCol_Count, SumCol_Days, SumCol_Amount})
        f << g.RawText(r, c);
      out << f.join('|');
    }
    return out;
  }
  QString Name(int row) { return RTrim(win.SumPriceSpread()->RawText(row, SumCol_Name)); }
  QString Cell(int r, int c) { return win.SumPriceSpread()->RawText(r, c); }
  // The sum of the amount column over the fee lines whose code begins with a prefix.
  double LineTotal(const QString& codePrefix) {
    double t = 0;
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r)
      if (g.RawText(r, SumCol_Code).startsWith(codePrefix)) t += g.RawText(r, SumCol_Amount).toDouble();
    return t;
  }
  static Currency Won(int64_t w) { return Currency::FromWon(w); }

  FeeModelWindow win{FeeWin_Claim};
  QString last;
  Dialog_Script script_;
};

}  // namespace qel
