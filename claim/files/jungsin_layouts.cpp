// Field tables of the psychiatric fixed-sum EDI records (JungsinSpread); added with their writers.
#include "claim/files/record_layouts.h"

namespace qel {

std::span<const ClaimLayout> Jungsin_Layouts() { return {}; }

}  // namespace qel
