// The clinic's desk rules: the amount a patient is to pay for a priced visit (rounding mode of
// setting 144, amounts by prescription days, Catholic mutual aid, flat percentage of general
// visits). Pure arithmetic over the totals the fee calculation left; no window.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

class Spread;

struct DeskRuleInput {
  float Share = 0;       // Visit_ShareFee (Sum_Bonin)
  float NonCovered = 0;  // Visit_NonCoveredFee (Sum_Bi)
  Currency Support;      // Visit_SupportFee (Sum_RareSupport)
  bool RoundApply = false;  // Calc_RoundApply (Copay_DeskRound)
  int16_t VisitKind = 0, ConsultKind = 0, SpecialCase = 0;
  QString VisitDate;           // yyyymmdd
  const Spread* FeeGrid = nullptr;  // the visit's fee grid (prescription days); nullptr: 0 days
};

// The amount due in whole won, by the rules in their order (base, Catholic mutual aid, general
// visits, the rounding mode).
int64_t Desk_AmountDue(const DeskRuleInput& in);

// Rounding of modes 1 to 9 and 11 to 13 (down, up, nearest with halves to even; units 100, 10, 500,
// 50; "down" and "up" cut toward zero); any other mode leaves the amount.
int64_t Desk_RoundMode(int mode, int64_t amount);

// The prescription days that choose the band of mode 10: fee-grid row 14, column 3, or when that is
// 0 the first ZX price-set-2 item 1 to 18 equal to row 16, column 5 (0 when none).
int Desk_RxDays(const Spread* feeGrid, const QString& visitDate);

}  // namespace qel
