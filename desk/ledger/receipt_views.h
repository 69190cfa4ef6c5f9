// The receipt views the payment ledger builds from a patient's listed visits: the payment
// confirmation "진료비 납입 확인서" (view 0, YoungSuSpread(0)) one line per visit date, the simplified
// receipt (view 3, YoungSuSpread(3)) and the scratch rows spTmp, with their templates and the
// recalculations after an edit. Models over Spread grids; nothing is written to a database.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class Spread;
class SpreadView;

// The templates as the window stores them: view 0 with 33 rows (lines 9 to 22, totals 23, business
// block 24 to 27, notices 28 to 31), view 3 with 29 rows.
void YoungSu_Design0(Spread& view0);
void YoungSu_Design3(Spread& view3);

// YoungSu_Reset of views 0 and 3: the template state with the patient (chart number and name of
// ledger row 3; the registration number listId for view 0) and the clinic's business block.
void YoungSu_Reset0(Spread& view0, const QString& chartNo, const QString& name, const QString& listId);
void YoungSu_Reset3(Spread& view3, const QString& chartNo, const QString& name);

// Night and holiday marks of a first-or-return code.
QString YoungSu_Marks(int code);

// The fill of views 0 and 3 and spTmp from the ledger (data rows from 3) in output mode 0 "최근일자",
// 1 "기간 합산" or 2 "일자별 각장"; skipGeneral: "일반일자 제외". The views are reset first. Returns
// the number of confirmation lines. With list, the receipt list (YoungSuSpread(2)) is rebuilt too:
// every row that passes the filter, in the same date order, then its closing rows.
struct YoungSuFill {
  int lines = 0;
  QString first, last;  // the period (yyyy-mm-dd)
  QString chartNo;      // of the latest row
};
YoungSuFill YoungSu_FillViews(Spread& ledger, Spread& view0, Spread& view3, Spread& spTmp, int mode, bool skipGeneral,
                              const QString& listId, Spread* list = nullptr);

// Re-sums the deduction columns 7 to 9 of view 0 and its 공제총액.
void NapIp_Sum(Spread& view0);
// After an edit of view 0's line cell: 총액 = 보험자부담액 + 환자부담액, 현금 follows 환자부담액, and the
// sums of columns 4 to 9 with 공제총액.
void NapIp_Change(Spread& view0, int col, int row);
// 현금 (row 13) of view 3 = 합계 (14) − 카드 (11) − 현금영수증 (12).
void Gani_Recalc(Spread& view3);

// Keeps the texts of a form's view running over the empty cells to their right, as the form's print
// lays them: a left-aligned text wider than its cell spans the empty cells after it, up to a filled
// or ruled one, after every change of the form.
void Form_KeepTextRuns(SpreadView& view);

}  // namespace qel
