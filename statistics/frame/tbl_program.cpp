#include "statistics/frame/tbl_program.h"

#include "core/hook_table.h"
#include "statistics/frame/frm_table.h"

namespace qel {

HookTable TableProgram_Hooks() {
  HookTable t;
  TblMenuHooks& m = Tbl_MenuHooks;
  t.Placeholder("FrmTbl1_Show", m.FrmTbl1_Show, 136, QStringLiteral("서식출력"));
  t.Placeholder("FrmTbl2_Show", m.FrmTbl2_Show, 134, QStringLiteral("약품, 수가"));
  t.Placeholder("FrmTbl3_Show", m.FrmTbl3_Show, 120, QStringLiteral("진료현황"));
  t.Placeholder("FrmTbl4_Show", m.FrmTbl4_Show, 117, QStringLiteral("수입현황"));
  t.Placeholder("FrmTbl5_Show", m.FrmTbl5_Show, 107, QStringLiteral("청구현황"));
  t.Placeholder("FrmTbl6_Show", m.FrmTbl6_Show, 138, QStringLiteral("DM발송"));
  return t;
}

}  // namespace qel
