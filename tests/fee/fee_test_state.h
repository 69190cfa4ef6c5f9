// The fee engine's state that every pricing test starts from and leaves behind: a clinic, rate slot 5 in
// force from 1990, a pricing run (Calc_Mode 3) of a 30-year-old, empty sums, memos and visit records.
#pragma once
#include "core/fee_rates.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/hang_table.h"
#include "fee/visit_record.h"

namespace qel {

inline void FeeTest_Start() {
  Setup_Ary.Clear();
  Setup_Ary(13) = QStringLiteral("04.의원");
  Zx_TablesClear();
  for (int item = 1; item <= Zx_ItemCount; ++item) Zx_TabJk(item, 5) = 19900101;
  Calc_Mode = 3;
  Calc_HostWin = false;
  Calc_NoTotals = Calc_ClaimFilter = Calc_ZeroLines = DrugMgmt_Stop = false;
  Claim_CatSwitch = {};
  Visit_LinesLeft = 0;
  Visit_AgeText = QStringLiteral("30.00");
  Stmt_StartDate.clear();
  Stmt_EndDate.clear();
  Room_DaysDone = 0;
  HangCnt.fill(0);
  HangAmt1.fill(Currency());
  HangAmt2.fill(Currency());
  HangSum_Clear();
  Memo_Reset();
  IpPay_Percent = 0;
  for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
}

inline void FeeTest_End() {
  Setup_Ary.Clear();
  Zx_TablesClear();
  Zx_NeededReset();
  Calc_Mode = 0;
  Calc_HostWin = false;
  Calc_NoTotals = Calc_ClaimFilter = DrugMgmt_Stop = false;
  Claim_CatSwitch = {};
  Visit_AgeText.clear();
  Stmt_StartDate.clear();
  Stmt_EndDate.clear();
  Room_DaysDone = 0;
  for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
}

}  // namespace qel
