// Field tables of the industrial-accident EDI records (SanjeSpread); added with their writers.
#include "claim/files/record_layouts.h"

namespace qel {

std::span<const ClaimLayout> Sanje_Layouts() { return {}; }

}  // namespace qel
