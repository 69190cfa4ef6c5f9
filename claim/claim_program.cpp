/*
 * Builds one table of the claim hooks and returns it by value. The four Join calls run first, then
 * the hook pointers are entered under their names. The M2_SbrdnType_Hook entry is the one that
 * also passes a function, a lambda that hands its date and resident number on to
 * M2Result_SbrdnType.
 */
#include "claim/claim_program.h"

#include "claim/claim_jungsin.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/files/sanje_edi.h"
#include "claim/frm_ask_inf.h"
#include "core/hook_table.h"
#include "fee/claim_list.h"
#include "fee/stmt_totals.h"
#include "services/insurer/medaid_ws.h"

namespace qel {

HookTable ClaimProgram_Hooks(frmAskInf& window) {
  (void)window;  // the window installs its run, master print and additional-claim check as it is made
  HookTable t;
  EdiDetail_Join();
  DiskWrite_Join();
  Jungsin_Join();
  Sanje_Join();
  t.Installed("Ask_MainHook", Ask_MainHook);
  t.Installed("Mast_MainHook", Mast_MainHook);
  t.Installed("FrmMediAdd_FindAppend", FrmMediAdd_FindAppend);
  t.Installed("EdiDetail_Input", EdiDetail_Input);
  t.Installed("EdiDetail_Hook", EdiDetail_Hook);
  t.Installed("DiskWrite_Hook", DiskWrite_Hook);
  t.Installed("DiskHead_Hook", DiskHead_Hook);
  t.Installed("Jungsin_Write_Hook", Jungsin_Write_Hook);
  t.Installed("JungsinHead_Hook", JungsinHead_Hook);
  t.Installed("Sanje_Write_Hook", Sanje_Write_Hook);
  t.Installed("SanjeHead_Hook", SanjeHead_Hook);
  // Ask_Main assigns this pointer at its start, but just when it is still null, so a writer put in
  // earlier would stay in use for the additional-claim run.
  t.Unset("AppendAsk_WriteHook", AppendAsk_WriteHook,
          QStringLiteral("the additional-claim run installs its writer when it first runs"));
  t.Install("M2_SbrdnType_Hook", M2_SbrdnType_Hook,
            [](const QString& ymd, const QString& residentNo) { return M2Result_SbrdnType(ymd, residentNo); });
  return t;
}

}  // namespace qel
