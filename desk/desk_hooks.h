// The hooks of the desk's windows (settlement, card, ledger, prescriptions, cash receipts), which the
// chart and the reception programs both show, and the reception program's whole hook table.
#pragma once

namespace qel {

class HookTable;

// Adds the desk's hooks to t (installing them).
void Desk_Hooks(HookTable& t);

// The reception program's hooks, as its main() installs them before the window loads.
HookTable ReceptionProgram_Hooks();

}  // namespace qel
