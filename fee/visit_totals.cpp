// The open visit's side of the totals: reset, the episode of the chart's inpatient grid, and the
// visit totals with their hand-over to the settlement and the chart write.
#include <cmath>

#include "core/jumin.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/copay.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/money_round.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "platform/ui/spread.h"
#include "fee/fee_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

double Won_Round(double v) { return Round_Won(Currency::FromDouble(v)).ToDouble(); }

// Only the first three characters count, compared as text in upper case: "f20.1" becomes "F20" and
// passes, "G409" becomes "G40" and passes, an empty code fails.
bool PsychCode(const QString& code) {
  const QString k = code.left(3).toUpper();
  return (k >= QStringLiteral("F00") && k <= QStringLiteral("F99")) || k == QStringLiteral("G40") ||
         k == QStringLiteral("G41");
}

}  // namespace

// Empties what ChtSumPrice_Hap later adds up, so it has to run before a visit's amounts are
// gathered, not between gathering and totalling. Either grid may be absent.
void Calc_Reset(FeeWindow& form) {
  // One notification of each grid for the whole run: a grid shown in a window is not redrawn per cell.
  const Spread::Batch quiet(form.SumPriceSpread()), quietMemo(form.EdiMemo());
  if (Spread* memo = form.EdiMemo()) memo->SetMaxRows(0);
  HangSum_Clear();
  if (Spread* g = form.SumPriceSpread()) {
    // ChtSumPrice_Hap writes most category cells only for values above 0, so an earlier visit's
    // figures would stay visible without this. Column 2 is kept down to row 42 and cleared from
    // row 43 on.
    g->ClearRange(2, 3, g->MaxRows(), g->MaxCols(), true);
    g->ClearRange(43, 2, g->MaxRows(), 2, true);
  }
  if (Spread* settle = Settle_InPriceSpread.data())
    settle->ClearRange(1, 2, settle->MaxRows(), settle->MaxCols(), true);
  HangCnt.fill(0);
  HangAmt1.fill(Currency());
  HangAmt2.fill(Currency());
  Visit_Claim = VisitClaimAmounts{};
  Sum_RareSupport = Currency();
  Cap_Reset();
  Meal_Extra = Meal_Basic = Currency();
}

// Without a hook, or when its answer is blank, the result is the text "NULL". An empty result from
// Visit_SbrdnFor therefore means only that the lookup does not apply.
QString M2_SbrdnType_Read(const QString& ymd, const QString& residentNo) {
  const QString t = M2_SbrdnType_Hook ? Trim(M2_SbrdnType_Hook(ymd, residentNo)).toUpper() : QString();
  return t.isEmpty() ? QStringLiteral("NULL") : t;
}

QString Visit_SbrdnFor(const QString& ymd, int gb1, const QString& residentNo) {
  const QString d = Date_Plain(ymd);
  // The dates compare as text, which follows the calendar only for eight plain digits; "20070630"
  // still gives an empty result.
  if (gb1 != 2 || d < QLatin1String("20070701")) return QString();
  return M2_SbrdnType_Read(d, residentNo);
}

// Each grid column is one stay. The four results are cleared first, so they stay empty when no
// stay covers the visit date.
void IpInf_FindInGrid(FeeWindow& form, const QString& visitDate) {
  IpInf_Inil.clear();
  IpInf_Outil.clear();
  Stmt_StartDate.clear();
  Stmt_EndDate.clear();
  Spread* g = form.IpInfSpread();
  if (!g) return;
  const QString v = Date_Plain(visitDate);
  const double day = Val(v);
  // Runs from the last column back, so where two stays cover the date the one further right wins.
  for (int c = g->MaxCols(); c >= 1; --c) {
    const QString in = Date_Plain(g->GetText(2, c));
    if (in.isEmpty()) continue;
    QString out = Date_Plain(g->GetText(3, c));
    // A stay without a discharge date is taken to reach the visit date: admitted 20240501, blank
    // discharge, visit 20240510 matches.
    if (out.isEmpty()) out = v;
    // a blank statement end is a stay still open: it covers the visit date
    const QString stmtEnd = Date_Plain(g->GetText(8, c));
    const double st = Val(Date_Plain(g->GetText(7, c))), en = stmtEnd.isEmpty() ? day : Val(stmtEnd);
    if (Val(in) <= day && Val(out) >= day && st <= day && en >= day) {
      // The cell texts are stored, not the substitutes used for comparing, so an open stay still
      // shows an empty discharge date.
      IpInf_Inil = Trim(g->GetText(2, c));
      IpInf_Outil = Trim(g->GetText(3, c));
      Stmt_StartDate = Trim(g->GetText(7, c));
      Stmt_EndDate = Trim(g->GetText(8, c));
      return;
    }
  }
}

// Turns the gathered category counts and amounts into the visit's totals. The order matters:
// category sums, then the copay, then the deduction that shifts part of it, then the hand-over
// values.
void ChtSumPrice_Hap(FeeWindow& form, const QString& date, int gb1, int gb2, int gb3, int gb6) {
  // One notification of each grid for the whole run: a grid shown in a window is not redrawn per cell.
  const Spread::Batch quiet(form.SumPriceSpread()), quietMemo(form.EdiMemo());
  Spread& g = *form.SumPriceSpread();
  const QString d = Date_Plain(date);
  if (Val(g.GetText(SumRow_DrugDays, 3)) > 0) Calc_MaxDays = int16_t(Val(g.GetText(SumRow_DrugDays, 3)));

  // Category rows.
  double A1 = 0, A2 = 0, N1 = 0, N2 = 0, CT = 0, MR = 0, K35 = 0;
  // A rate of 15 gives the factor 1.15. A gb1 in neither group gives 0, which drops the second
  // amounts from CT and MR altogether.
  const double f2 = (gb1 == 1 || gb1 == 7) ? 1 + Zx(40, d) / 100
                    : ((gb1 >= 2 && gb1 <= 5) || (gb1 >= 8 && gb1 <= 11)) ? 1 + Zx(48, d) / 100 : 0;
  for (int c = 1; c <= Hang_MaxIndex; ++c) {
    // Changes the shared arrays themselves, so the later reads of HangCnt and HangAmt2 also see
    // zeros; only first amounts of categories 14 to 35 survive.
    if (gb3 == 23) {
      if (c < 14 || c > 35) HangAmt1[c] = Currency();
      HangCnt[c] = 0;
      HangAmt2[c] = Currency();
    }
    const int row = SumRow_Hang(c);
    if (HangCnt[c] > 0) g.SetText(row, 3, QString::number(HangCnt[c]));
    // Decides between the sums the copay is figured on (A1, A2) and those kept apart for Sum_Bi
    // (N1, N2). Category 36 is never counted; 43 is the only one above it counted for gb1 8 to 11.
    const bool counted = c <= 35 || (c > 36 && (gb1 == 0 || gb1 == 7 || (gb1 >= 12 && gb1 <= 17) ||
                                                (gb1 >= 8 && gb1 <= 11 && c == 43)));
    const double a1 = HangAmt1[c].ToDouble(), a2 = HangAmt2[c].ToDouble();
    if (a1 > 0) {
      g.SetText(row, 4, NumText(a1));
      (counted ? A1 : N1) += a1;
      if (c == 33) CT += a1;
      if (c == 34) MR += a1;
      if (c == 35) K35 += a1;
    }
    // Second amounts of categories 1 to 6 are neither shown nor summed.
    if (a2 > 0 && c > 6) {
      g.SetText(row, 5, NumText(a2));
      (counted ? A2 : N2) += a2;
      if (c == 33) CT += a2 * f2;
      if (c == 34) MR += a2 * f2;
      if (c == 35) K35 += a2;
    }
  }
  CT = Won_Round(CT);
  MR = Won_Round(MR);

  // Psychiatric fixed amount of medical aid.
  const QString firstDis = form.ChtSp(2) ? Trim(form.ChtSp(2)->GetText(1, 1)) : QString();
  double psych = 0;
  if (Setting_PsychFlatEdiOn() && gb1 >= 2 && gb1 <= 5 && PsychCode(firstDis)) {
    // The larger count is used, not the sum: counts 2 and 3 give the base plus 3 times the
    // daily-style rate Zx(66). With gb2 17 the base is taken off again unless both counts are 0.
    const int n = std::max(HangCnt[14], HangCnt[15]);
    psych = Zx(65, d) + n * Zx(66, d);
    if (gb2 == 17 && n > 0) psych -= Zx(65, d);
  }

  CopayIn in;
  in.date = d;
  in.gb1 = gb1; in.gb2 = gb2; in.gb3 = gb3; in.gb6 = gb6;
  in.CT = CT; in.MR = MR; in.K35 = K35;
  in.G = HangAmt1[14].ToDouble() + HangAmt1[15].ToDouble();
  // Read from the grid, not the arrays, so it depends on the cells as they stand after the
  // category loop.
  in.D23 = Val(g.GetText(2, 4)) + Val(g.GetText(3, 4));
  in.P = 1;
  in.age = Val(Visit_AgeText);
  in.jumin = Visit_Jumin;
  in.newborn = Age_WithinDays(d, Visit_Jumin, 27);
  in.mealExtra = Meal_Extra.ToDouble();
  in.mealBasic = Meal_Basic.ToDouble();
  in.issued = HangCnt[16] > 0 || HangAmt1[16] > Currency() || HangAmt2[16] > Currency();
  in.drugLine = Calc_DrugLine;
  in.sterile = Calc_Sterile;
  in.sbrdnType = Visit_SbrdnType;
  in.tn2Ins = Tn2_InsTotal;
  if (gb1 == 10 || gb1 == 11) in.psychDiag = PsychCode(firstDis);
  const double S = Copay_VisitSurcharge(in);
  const double surcharge = Won_Round(A2 * S);
  const CopayOut o = Copay_Visit(in, A1, A2, S, psych);
  double T = o.T, C = o.C, I = o.I, F = o.F, R = o.R;
  // Comes after the copay, which never sees N1 and N2; the category cells already written keep
  // their amounts.
  if (Setting_WorkplaceNoCopay() == QStringLiteral("YES1")) N1 = N2 = 0;
  Copay_DeskRound = o.deskRound;

  // Totals block.
  g.SetText(SumRow_FlagSums, 4, NumText(A1));
  g.SetText(SumRow_FlagSums, 5, NumText(A2));
  g.SetText(SumRow_Surcharge, 4, SngText(100 * S));
  g.SetText(SumRow_Surcharge, 5, NumText(surcharge));
  g.SetText(SumRow_Total, 5, NumText(T));
  g.SetText(SumRow_Copay, 5, NumText(C));
  g.SetText(SumRow_Fund, 5, NumText(F));
  double D = 0;
  // The cell is input here: an amount already standing in it moves from copay to insurer. With C
  // 30000, a placed 10000 leaves C 20000 and adds 10000 to I; 100 stands for the whole copay, and
  // a larger amount than C is cut to C.
  const double placed = Val(g.GetText(SumRow_Deduction, 5));
  if (placed > 0 && T >= 200000) {
    if (gb1 >= 9 && gb1 <= 11) {
      D = placed;
      if (D == 100 || D > C) { D = C; C = 0; }
      else C -= D;
      g.SetText(SumRow_Copay, 5, NumText(C));
      g.SetText(SumRow_Deduction, 5, NumText(D));
      I += D;
    } else {
      g.SetText(SumRow_Deduction, 5, QString());
    }
  }
  g.SetText(SumRow_Insurer, 5, NumText(I));
  g.SetText(SumRow_RareSupport, 5, R > 0 ? NumText(R) : QString());
  Sum_RareSupport = Currency::FromDouble(R);
  Sum_Tot = T;
  Sum_Chung = I;
  const bool xCase = o.hasX && gb1 == 1;
  // In this case Sum_Bonin takes o.X, while the copay cell and Visit_Claim keep C.
  Sum_Bonin = xCase ? o.X : C;
  Sum_Bi = N1 + N2 + (xCase ? Tn2_GenTotal : 0);

  // YulYek of the visit.
  int yul = 0;
  const bool severe = Copay_Severe(d, gb3);
  if (gb1 == 0 || gb1 == 1) {
    const QString s572 = Setting_FlatEndDate();
    // From the set date on, 2 needs age 65 or more, a total within Zx(41), no hospital and no
    // severe case. Before it, or with no date set, age plays no part.
    if (!s572.isEmpty() && d.compare(s572) >= 0) {
      if (Copay_Hospital()) yul = 1;
      else if (in.age >= 65 && T <= Zx(41, d)) yul = severe ? 1 : 2;
      else yul = 1;
    } else {
      yul = Copay_InstKind() != 3 ? (Val(g.GetText(SumRow_Total, 5)) > Zx(41, d) ? 1 : 2) : 1;
      if (severe) yul = 1;
    }
  }
  Visit_Claim = VisitClaimAmounts{T, A1, A2, 100 * S, surcharge, C, I, F, D, N1 + N2, R, yul};

  for (int k = 1; k <= 22; ++k)
    if (HangSum[k] > 0) g.SetText(SumRow_HangSum(k), 4, SngText(HangSum[k]));
}

}  // namespace qel
