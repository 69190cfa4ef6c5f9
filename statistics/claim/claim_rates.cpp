/*
 * Three sibling lookups share one path: they reject a row number outside 1 to Tbl_ZxItems, let
 * Zx_Slot pick the dated slot, then read it.
 */
#include "statistics/claim/claim_rates.h"

#include "core/fee_rates.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {

float Tbl_ZxPrice2_At(int16_t n, const QString& ymd) {
  return n < 1 || n > Tbl_ZxItems ? 0 : Zx_Tab2(n, Zx_Slot(n, ymd));
}

float Tbl_ZxPrice3_At(int16_t n, const QString& ymd) {
  return n < 1 || n > Tbl_ZxItems ? 0 : Zx_Tab3(n, Zx_Slot(n, ymd));
}

float Tbl_ZxPrice4_At(int16_t n, const QString& ymd) {
  return n < 1 || n > Tbl_ZxItems ? 0 : Zx_Tab4(n, Zx_Slot(n, ymd));
}

}  // namespace qel
