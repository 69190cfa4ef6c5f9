/*
 * Ties the vaccination services to the hook table, each hook's name and variable installed with a
 * small lambda that forwards its arguments to the function doing the work.
 */
#include "services/vaccination/vaccination_hooks.h"

#include "core/hook_table.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "services/vaccination/frm_vac.h"
#include "services/vaccination/frm_vacnew.h"
#include "services/vaccination/vacc_patient.h"
#include "services/vaccination/vacc_db.h"

namespace qel {

void Vaccination_Hooks(HookTable& t) {
  // The one hook here that hands a result back to its caller.
  t.Install("VaccDb_Check", VaccDb_Check, [] { return VaccDb_CheckFile(); });
  t.Install("VacSetup_Columns_Add", VacSetup_Columns_Add, [] { VacSetup_AddColumns(); });
  t.Install("Frmvacnew_Show", Frmvacnew_Show, [] { Frmvacnew_Open(); });
  t.Install("Frmvac_Show", Frmvac_Show, [] { Frmvac_Open(); });
  // Returns nothing; a refusal reaches the caller through Vacc_Refused.
  t.Install("Vacc_Patient_Write", Vacc_Patient_Write, [](const QString& chartNo) { VaccPatient_Write(chartNo); });
  t.Install("Vacc_Register_Post", Vacc_Register_Post, [](QWidget* caller, const QString& key) { VaccRegister_Post(caller, key); });
}

}  // namespace qel
