/*
 * Connects the window's hook slots in Eye_Hooks to the list, statement, search and fee-check
 * functions. The window calls those slots from its clicks, key presses and loads, so they are
 * filled at start-up, before it is used. Each function installed here does nothing for a null
 * window. The table returned holds the entries made on the way.
 */
#include "viewer/eye_program.h"

#include "platform/print/grid_print.h"
#include "platform/ui/spread.h"
#include "viewer/disk_list.h"
#include "viewer/disk_statement.h"
#include "viewer/edi_set.h"
#include "viewer/edi_statement.h"
#include "viewer/eye_hooks.h"
#include "viewer/fee_check.h"

namespace qel {

HookTable EyeProgram_Hooks() {
  const QString title = QStringLiteral("Diskette, EDI 청구 화면보기");
  HookTable t;
  t.Install(QStringLiteral("DiskList_Load"), Eye_Hooks.DiskList_Load, [](frmAskEye_Bun* w) {
    if (w) DiskList_Load(w);
  });
  t.Install(QStringLiteral("EdiList_Other"), Eye_Hooks.EdiList_Other, [](frmAskEye_Bun* w) {
    if (w) EdiList_ReadOther(w);
  });
  t.Install(QStringLiteral("EdiStatement_Show"), Eye_Hooks.EdiStatement_Show, [](frmAskEye_Bun* w, int row) {
    if (w) EdiStmt_Dispatch(w, row);
  });
  t.Install(QStringLiteral("EdiStatement_Other"), Eye_Hooks.EdiStatement_Other, [](frmAskEye_Bun* w, int row) {
    if (w) EdiStmt_ShowOther(w, row);
  });
  t.Install(QStringLiteral("EdiStatement_Find"), Eye_Hooks.EdiStatement_Find, [](frmAskEye_Bun* w, int box) {
    if (w) EdiStmt_Find(w, box);
  });
  t.Install(QStringLiteral("DiskStatement_Find"), Eye_Hooks.DiskStatement_Find, [](frmAskEye_Bun* w, int box) {
    if (w) DiskStmt_Find(w, box);
  });
  t.Install(QStringLiteral("Fee_Check"), Eye_Hooks.Fee_Check, [](frmAskEye_Bun* w) {
    if (w) FeeCheck_Run(w);
  });
  // the fee check's right-click on the headings prints its list on the default printer
  Grid_PrintInstall();
  // Read after Grid_PrintInstall, so that the entry is made with the handler that is in place once
  // that call has run.
  t.Installed(QStringLiteral("Spread::Print_Handler"), Spread::Print_Handler());
  return t;
}

}  // namespace qel
