#pragma once
// The claim benchmarks' visits are of 2008: the demo clinic's current item prices (slots of 2025 and
// 2026) are put in force from then, since a price not yet in force on a visit date is never claimed (the
// automatic rates, ZX and ZD, stay as they are). False when the fee master could not be changed.
#include "platform/db/database.h"

namespace qel {

inline bool Bench_PricesFrom2008() {
  auto medi = Database::Open("C:\\QEL\\DB\\MEDI.mdb", Database::ReadWrite);
  const QString items = " where code not like 'ZX%' and code not like 'ZD%'";
  return medi && medi->Exec("update medi set jk4 = '20070101'" + items + " and jk4 = '20250101'") &&
         medi->Exec("update medi set jk5 = '20080101'" + items + " and jk5 = '20260101'");
}

}  // namespace qel
