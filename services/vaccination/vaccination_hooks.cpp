#include "services/vaccination/vaccination_hooks.h"

#include "core/hook_table.h"
#include "reception/command_bar.h"
#include "services/vaccination/vacc_db.h"

namespace qel {

void Vaccination_Hooks(HookTable& t) {
  t.Install("VaccDb_Check", VaccDb_Check, [] { return VaccDb_CheckFile(); });
  t.Install("VacSetup_Columns_Add", VacSetup_Columns_Add, [] { VacSetup_AddColumns(); });
}

}  // namespace qel
