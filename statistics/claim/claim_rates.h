// The dated rate lookups of the claim statistics beside the frame's Tbl_ZxPrice_At: values 2, 3 and 4
// of a ZX row (ZX1 to ZX120) in force on a date.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// Of the five slots of row n, from slot 5 down, the first whose date is not after ymd (yyyymmdd)
// gives its value; 0 when none does or n is outside 1 to 120. A slot without a date (0) is in force
// on every date.
float Tbl_ZxPrice2_At(int16_t n, const QString& ymd);
float Tbl_ZxPrice3_At(int16_t n, const QString& ymd);
float Tbl_ZxPrice4_At(int16_t n, const QString& ymd);

}  // namespace qel
