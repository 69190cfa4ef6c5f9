/*
 * Works out what a patient pays from the totals of the fee calculation, in a fixed order: base
 * amount, mutual-aid replacement, flat percentage, then rounding. Modes other than 10 end with the
 * rounding; mode 10 may instead replace the amount by one looked up from the prescription days
 * that Desk_RxDays reads out of the fee grid.
 */
#include "desk/settlement/desk_rules.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_rate.h"
#include "platform/ui/spread.h"
#include "reception/visit_recalc.h"
#include "core/setting_names.h"

namespace qel {

namespace {

int64_t Whole_Won(double v) { return int64_t(Round_HalfEven(v)); }

}  // namespace


int64_t Desk_RoundMode(int mode, int64_t amount) {
  // Mode 10 falls through unchanged because Desk_AmountDue works it out itself.
  if ((mode >= 1 && mode <= 9) || (mode >= 11 && mode <= 13)) return Desk_Round(mode, amount);
  return amount;
}

int Desk_RxDays(const Spread* feeGrid, const QString& visitDate) {
  if (!feeGrid) return 0;
  const int days = int(Fix(Val(feeGrid->GetText(14, 3))));
  if (days != 0) return days;
  const float amount = float(Val(feeGrid->GetText(16, 5)));
  for (int16_t p = 1; p <= 18; ++p)
    if (Zx_Price2(p, visitDate) == amount) return p;
  return 0;
}

int64_t Desk_AmountDue(const DeskRuleInput& in) {
  // Base: whole part of the share, less the support, plus the non-covered amount.
  const Currency base = Currency::FromDouble(Fix(double(in.Share))) - in.Support + Currency::FromDouble(in.NonCovered);
  int64_t amount = Whole_Won(base.ToDouble());

  if ((in.VisitKind == 1 || in.VisitKind == 3) && in.SpecialCase == 6 && !Setting_MutualAidNo().isEmpty()) {
    const Currency c = Currency::FromDouble(Zx_Price(39, in.VisitDate, 0)) + Currency::FromDouble(in.NonCovered);
    amount = Whole_Won(c.ToDouble());
  }

  const double flat = Setting_GeneralFlatRateValue();
  // Works on the amount reached so far: 12,000 at a flat value of 30 becomes 3,600, and the
  // rounding comes after it.
  if (flat > 0 && (in.VisitKind == 0 || in.VisitKind == 6)) amount = Whole_Won(double(amount) * flat / 100.0);

  const int mode = int(Setting_OutpatientRoundingNo());
  if (mode != 10) return in.RoundApply ? Desk_RoundMode(mode, amount) : amount;

  // Mode 10: the amount by prescription days, then the non-covered amount as setting 324 says. The
  // base already holds the non-covered amount, so it is added only to a day amount that replaced it.
  bool replaced = false;
  if (in.VisitKind == 1) {
    const int days = Desk_RxDays(in.FeeGrid, in.VisitDate);
    // Zero days share band 281 with one day; four or more, and negative counts, go to 284.
    const int16_t code = days <= 1 && days >= 0 ? 281 : days == 2 ? 282 : days == 3 ? 283 : 284;
    const QString v = Trim(Setup_Ary(code));
    if (Val(v) != 0) {
      const int comma = v.indexOf(QLatin1Char(','));
      // With "1500,300" consult kinds 1 to 3 pay 1,800 and the others 1,500; without a comma the
      // single value holds for every kind.
      if (comma < 0) {
        amount = Whole_Won(Val(v));
      } else {
        const double a = Val(v.left(comma)), b = Val(v.mid(comma + 1));
        const bool first = in.ConsultKind >= 1 && in.ConsultKind <= 3;
        amount = Whole_Won(first ? a + b : a);
      }
      replaced = true;
    }
  }
  if (replaced) {
    const int add = int(Val(Trim(Setup_Ary(324)).left(2)));  // 처방일수로 수납시 비급여
    const int64_t nonCovered = Whole_Won(double(in.NonCovered));
    if (add >= 1 && add <= 9)
      amount += Desk_RoundMode(add, nonCovered);
    else if (add != 0)
      amount += nonCovered;
  }
  return amount;
}

}  // namespace qel
