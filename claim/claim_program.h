// The claim programs' hooks (the claim run, its files and statements, the additional-claim check),
// as their main() installs them before the claim window loads.
#pragma once

namespace qel {

class HookTable;
class frmAskInf;

HookTable ClaimProgram_Hooks(frmAskInf& window);

}  // namespace qel
