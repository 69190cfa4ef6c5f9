// The hooks of the desk's windows (settlement, card, ledger, prescriptions, cash receipts), which the
// chart and the reception programs both show; both programs' hook tables (chart/chart_program) take them in.
#pragma once

namespace qel {

class HookTable;

// Adds the desk's hooks to t (installing them).
void Desk_Hooks(HookTable& t);

}  // namespace qel
