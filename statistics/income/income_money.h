// The income statistics' money rules in one place: the 10-won and 100-won truncations of a visit's
// amounts, the window's rounding to tens (Cut_LastNum) and the desk's co-payment rounding of setting
// 144 that the diving-disease list re-applies.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// The amount cut to whole tens (or hundreds), toward zero: 12,345 gives 12,340, -15 gives -10.
int64_t Money_Trunc10(int64_t amount);
int64_t Money_Trunc100(int64_t amount);
// The amount divided by 10, rounded to the nearest whole number with a half to the even one, times
// 10: 25 gives 20, 35 gives 40, -15 gives -20.
int32_t Cut_LastNum(int32_t amount);
// The co-payment rounded by the desk rule named by the first two characters of setting 144 (given
// as its text): "02" rounds 1,201 up to 1,300, "06" 1,205 to 1,200; an unknown rule the nearest 10.
int64_t Money_DeskRound(const QString& setting144, int64_t amount);

}  // namespace qel
