/*
 * Fills a hook table with the desk's windows and commands. The card, ledger and prescription-paper
 * installers run first and their hooks are then entered by name; the other commands are installed
 * straight from a function or a small lambda. Three hooks are entered as unset, each with the
 * reason.
 */
#include "desk/desk_hooks.h"

#include <QApplication>

#include "core/hook_table.h"
#include "desk/card/frm_card.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/ledger/frm_list.h"
#include "desk/prescription/frm_yak_paper.h"
#include "desk/prescription/pds_message.h"
#include "desk/prescription/pds_setup.h"
#include "desk/prescription/ps_save.h"
#include "desk/settlement/frm_price.h"
#include "fee/stmt_totals.h"
#include "platform/outside/cash_receipt_client.h"
#include "reception/card_nhic_handover.h"
#include "reception/command_bar.h"
#include "reception/reception_hooks.h"
#include "reception/relay_reply.h"
#include "reception/wait_edit.h"
#include "services/class_dur.h"
#include "services/insurer_lookups.h"
#include "services/programme/frm_godang.h"
#include "services/programme/godang.h"

namespace qel {

void Desk_Hooks(HookTable& t) {
  // Each installer comes before the line that enters its hook: Ledger_Install, for one, is what
  // assigns FrmList_Show, so entering it earlier would enter a hook not yet set.
  FrmCard_Install();
  t.Installed("frmCard_Show", frmCard_Show);
  Ledger_Install();
  t.Installed("FrmList_Show", FrmList_Show);
  YakPaper_Install();
  t.Installed("FrmYakPaper_Show", FrmYakPaper_Show);
  // the settlement's menu and the prescription save reach the e-prescription module
  t.Install("Pds_Cancel", Pds_Cancel,
            [](const QString& ymd, const QString& seq, const QString& chtno, const QString& file, const QString& msgId) {
              Pds_CancelSend(ymd, seq, chtno, file, msgId);
            });
  // The lambda asks for the active window when the hook is called, so the setup window gets the
  // parent of that moment.
  t.Install("PdsSetup_Show", PdsSetup_Show, [](const QString& cap) { FrmPdsSetup_Show(QApplication::activeWindow(), cap); });

  t.Install("GoDang_SubmitShow", GoDang_SubmitShow, GoDangSubmit_Show);
  t.Install("GoDang_ProcInfoHook", GoDang_ProcInfoHook, GoDang_ProcInfo);

  const QString seam = QStringLiteral("a test's stand-in; unset, the program's own behaviour runs");
  t.Unset("FrmList_Hooks.receiptClick", FrmList_Hooks.receiptClick, seam);
  t.Unset("CashReceipt_Factory", CashReceipt_Factory, seam);
  t.Unset("Frmys_PaymentHost", Frmys_PaymentHost,
          QStringLiteral("the inpatient receipt window installs it while it is open"));
}

}  // namespace qel
