// The fixed layouts of the income window's report grids.
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_reports.h"
#include "statistics/income/semu_stat.h"

namespace qel {

namespace {

// Lets the heading list alone set the number of columns, so each name's place in the list is its
// column number in the report code. The body starts with no rows, because the reports add theirs
// as they fill; headings go to row 0.
void Layout_Headers(Spread& g, const std::initializer_list<const char*>& headers) {
  g.SetMaxCols(int(headers.size()));
  g.SetMaxRows(0);
  int c = 1;
  for (const char* h : headers) g.SetText(0, c++, QString::fromUtf8(h));
  g.SetOperationMode(Spread::OperationModeRow);
}

// The type is set with row -1, for the column as a whole, since the grid has no rows yet when this
// runs.
void Layout_NumberCols(Spread& g, int c1, int c2) {
  for (int c = c1; c <= c2; ++c) {
    g.SetRow(-1);
    g.SetCol(c);
    g.SetCellType(CellType::Number);
    g.SetTypeNumberShowSep(true);
    g.SetTypeNumberDecPlaces(0);
  }
}

}  // namespace

void IncomeReports_Layout(FrmTbl4& w) {
  // The last two columns, 10 and 11, hold the marks from which IncomeTable_Print takes its row
  // range; the print itself stops at column 9.
  Layout_Headers(*w.Sptbl2, {"챠트번호", "이  름", "총미수금", "총미수입금", "현미수금", "총환불금", "총할인금", "마지막발생일",
                             "전화번호", "시작", "끝"});
  // the amounts are number cells, so the balance sorts by value
  Layout_NumberCols(*w.Sptbl2, 3, 7);
  // Here the marks are columns 11 and 12. DivingFee_Rerounding relies on 8, 9 and 10 being total
  // fee, insurer's share and co-payment, so a moved heading must move there too.
  Layout_Headers(*w.Sptbl0[2], {"연 번", "성  명", "주    소", "해녀번호", "상병코드", "진료일수", "진료건수", "총진료비",
                                " 건강보험 부담액", "   본인부담   (도 청구)", "시작", "끝"});
  Layout_NumberCols(*w.Sptbl0[2], 6, 10);
  Layout_Headers(*w.spList, {"일자", "챠트번호", "수진자명", "수납금액", "DC", "미수금", "환불액", "미수입금", "총진료비",
                             "본인부담", "청구액", "비급여", "보험구분"});
  Layout_NumberCols(*w.spList, 4, 12);
  Layout_Headers(*w.Sptbl6[0], {"챠트번호", "수진자성명", "주민번호", "자격여부", "진료형태", "진료확인번호", "진료일자",
                                "승인일자", " 건강생활 유지비 청구액", ""});
  Layout_Headers(*w.Sptbl6[1], {"보장기관", "챠트번호", "수진자성명", "주민번호", "진료형태", "진료확인번호", "진료일자",
                                "승인일자", " 건강생활 유지비 청구액", "", ""});
  w.Sptbl6[0]->SetColHidden(10, true);
  w.Sptbl6[1]->SetColHidden(10, true);
  w.Sptbl6[1]->SetColHidden(11, true);

  // the inpatient sheet: rooms by insurance kind, the five measure blocks hidden beyond column 10
  Spread& ip = *w.spIP;
  // Rows 6 to 15 are rooms 1 to 10, row 16 the other rooms, row 17 the total. The 59 columns are
  // six blocks of seven kinds, ten columns apart: the last starts at 53 and ends at 59.
  ip.SetMaxRows(17);
  ip.SetMaxCols(59);
  ip.SetText(3, 9, QStringLiteral("(단위 : 원)"));
  static const char* const kKinds[] = {"합   계", "일반", "의료보험", "의료보호", "자보", "산재", "기타"};
  // Block 0 is the visible one that IpIncome_Show fills by copying from blocks 1 to 5. Kind 1 of
  // block 2 stands in column 3 + 20 + 1 = 24.
  for (int block = 0; block <= 5; ++block)
    for (int k = 0; k < 7; ++k) ip.SetText(5, 3 + 10 * block + k, QString::fromUtf8(kKinds[k]));
  for (int r = 1; r <= 10; ++r) ip.SetText(5 + r, 2, QString::number(r) + QStringLiteral(" 진료실"));
  ip.SetText(16, 2, QStringLiteral("기타"));
  ip.SetText(17, 2, QStringLiteral("당월 합계"));
  for (int c = 11; c <= 59; ++c) ip.SetColHidden(c, true);
  Grid_SheetView(ip);

  // the DRG sheet
  Spread& drg = *w.spDRG;
  drg.SetMaxRows(18);
  drg.SetMaxCols(9);
  drg.SetText(4, 2, QStringLiteral("개"));
  static const char* const kDrgHeads[] = {"월", "인원수", "총진료비", "청구액", "본인부담", "평균진료비", "평균입원일수", "평균진료기간"};
  for (int c = 2; c <= 9; ++c) drg.SetText(5, c, QString::fromUtf8(kDrgHeads[c - 2]));
  for (int m = 1; m <= 12; ++m) drg.SetText(5 + m, 2, QString::number(m) + QStringLiteral(" 월"));
  drg.SetText(18, 2, QStringLiteral("계"));
  Grid_SheetView(drg);

  // the tax sheet is a template file; without it the sheet stays empty and its print says so
  w.SpTMP->LoadFromFile(Semu_SheetFile);
  Grid_SheetView(*w.SpTMP);
}

}  // namespace qel
