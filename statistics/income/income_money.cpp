/*
 * Rounds won amounts by integer division toward zero, by half-to-even rounding through a double,
 * or by the desk rule whose number leads a setting's text.
 */
#include "statistics/income/income_money.h"

#include "core/vb_convert.h"
#include "reception/visit_recalc.h"

namespace qel {

int64_t Money_Trunc10(int64_t amount) { return amount / 10 * 10; }
int64_t Money_Trunc100(int64_t amount) { return amount / 100 * 100; }

int32_t Cut_LastNum(int32_t amount) { return int32_t(Round_HalfEven(double(amount) / 10.0)) * 10; }

int64_t Money_DeskRound(const QString& setting144, int64_t amount) {
  return Desk_Round(int(Val(setting144.left(2))), amount);
}

}  // namespace qel
