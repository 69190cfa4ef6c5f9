// The statistics program's hooks as its main() installs them: the statistics windows of its menu.
#pragma once

namespace qel {

class HookTable;

HookTable TableProgram_Hooks();

}  // namespace qel
