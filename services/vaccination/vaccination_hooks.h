// The vaccination services the reception and the chart program install at start.
#pragma once

namespace qel {

class HookTable;

// VaccDb_Check (the registry-link database), VacSetup_Columns_Add (the one-off registry columns) and
// Frmvacnew_Show (the vaccination window).
void Vaccination_Hooks(HookTable& t);

}  // namespace qel
