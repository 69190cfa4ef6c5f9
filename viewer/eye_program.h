// The claim-file viewer's start-up hooks, as its main() installs them.
#pragma once
#include "core/hook_table.h"

namespace qel {

HookTable EyeProgram_Hooks();

}  // namespace qel
