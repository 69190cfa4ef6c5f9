/*
 * Chooses which of a fee-master row's five dated slots applies on a date. The text and record
 * forms all convert down to Medi_SlotOfDates, and Medi_SlotOn wraps its answer for pricing a line.
 */
#include "fee/medi_slot.h"

#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"

namespace qel {

int Medi_SlotOfDates(const std::array<double, 6>& jk, double date) {
  bool dated = false;
  // Walks down from slot 5, trusting higher slots to hold later dates. With slot 3 at 20200101 and
  // slot 4 at 20220101, 20210615 gives 3 and 20190101 gives 0.
  for (int n = 5; n >= 1; --n) {
    if (jk[size_t(n)] <= 0) continue;
    dated = true;
    if (jk[size_t(n)] <= date) return n;
  }
  return dated ? 0 : 5;
}

int Medi_SlotOfDateTexts(const std::array<QString, 6>& jk, const QString& date) {
  std::array<double, 6> d{};
  for (int n = 1; n <= 5; ++n) d[size_t(n)] = Val(Trim(jk[size_t(n)]));
  return Medi_SlotOfDates(d, Val(Date_Plain(date)));
}

int Medi_SlotInForce(const MediRecord& row, const QString& date) {
  std::array<QString, 6> jk{};
  for (int n = 1; n <= 5; ++n) jk[size_t(n)] = row.jk[n];
  return Medi_SlotOfDateTexts(jk, date);
}

MediSlot Medi_SlotOn(const MediRecord& row, const QString& date) {
  MediSlot s;
  const int n = Medi_SlotInForce(row, date);
  s.priced = n != 0;
  // Slot 5 supplies texts and classes only; priced stays false, so Price returns zero.
  s.n = n ? n : 5;
  return s;
}

int16_t MediSlot::Br(const MediRecord& row, int k) const { return Medi_Ver == 2 ? row.brk[k][n] : row.br[k]; }

int16_t MediSlot::PayKind(const MediRecord& row) const {
  return Medi_PayKind(Br(row, 1), Br(row, 4), int32_t(Int(Price(row, 1).ToDouble())),
                      int32_t(Int(Price(row, 2).ToDouble())));
}

}  // namespace qel
