#include "fee/medi_slot.h"

#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"

namespace qel {

int Medi_SlotInForce(const MediRecord& row, const QString& date) {
  const double d = Val(Date_Plain(date));
  for (int n = 5; n >= 1; --n)
    if (Val(Trim(row.jk[n])) <= d) return n;
  return 0;
}

MediSlot Medi_SlotOn(const MediRecord& row, const QString& date) {
  MediSlot s;
  const int n = Medi_SlotInForce(row, date);
  s.priced = n != 0;
  s.n = n ? n : 5;
  return s;
}

int16_t MediSlot::Br(const MediRecord& row, int k) const { return Medi_Ver == 2 ? row.brk[k][n] : row.br[k]; }

int16_t MediSlot::PayKind(const MediRecord& row) const {
  return Medi_PayKind(Br(row, 1), Br(row, 4), int32_t(Int(Price(row, 1).ToDouble())),
                      int32_t(Int(Price(row, 2).ToDouble())));
}

}  // namespace qel
