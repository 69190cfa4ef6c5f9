// The income window's reports that are not built yet say so.
#include "core/not_ready.h"
#include "platform/ui/dialogs.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_reports.h"

namespace qel {

namespace {
void Income_NotReady() { Msg_Box(kNotReady, vbInformation, QStringLiteral("수입현황")); }
}  // namespace

void DrgIncome_Read(FrmTbl4&, const QString&) { Income_NotReady(); }
void M3Approval_List(FrmTbl4&) { Income_NotReady(); }
void IncomeTable_Print(FrmTbl4&, int, int) { Income_NotReady(); }

}  // namespace qel
