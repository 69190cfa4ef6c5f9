// The stay list SpList of the DRG main window, one row per inpatient stay of the claim month: its
// column numbers are the interface between loading, grouping, pricing, master and claim files and
// the inpatient bill. Columns 3 to 66 are the 64 fields of the master line (column c = field c - 2).
// Also the binding of the body grids' rows to list columns, per build.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace qel {

enum DrgListCol : int {
  DrgCol_No = 0,            // running number within the insurer kind (row header)
  DrgCol_InsurerLabel = 1,  // "4공단" / "7보훈"
  DrgCol_Name = 2,          // patient name
  DrgCol_Institution = 3,   // setting 2
  DrgCol_StmtNo = 4,        // running number, five digits
  DrgCol_Code02 = 5,        // "02"
  DrgCol_InsurerKind = 6,   // "4", or "7" from a master file
  DrgCol_InsurerSymbol = 7,
  DrgCol_CardNo = 8,
  DrgCol_Insured = 9,
  DrgCol_Patient = 10,
  DrgCol_Jumin = 11,
  DrgCol_ClaimKind = 12,    // 청구구분
  DrgCol_ReceiptNo = 13,    // 접수번호
  DrgCol_OrigStmtNo = 14,   // 명세서번호 of the statement supplemented
  DrgCol_Reason = 15,       // 사유코드
  DrgCol_Dis1 = 16,         // diagnoses 1..10: 16..25
  DrgCol_Proc1 = 26,        // treatment and surgery codes 1..10: 26..35
  DrgCol_Test1 = 36,        // test codes 1..5: 36..40
  DrgCol_Image1 = 41,       // imaging and radiotherapy codes 1..5: 41..45
  DrgCol_Approach1 = 46,    // approach letters B, S, L: 46..50
  DrgCol_Route = 51,        // 입원경로
  DrgCol_Surgery = 52,      // 수술여부
  DrgCol_Dept = 53,         // 진료과목
  DrgCol_Injury = 54,       // 상해외인기호
  DrgCol_Special1 = 55,
  DrgCol_AdmitDate = 56,    // yyyymmdd
  DrgCol_Days = 57,         // 입원일수
  DrgCol_Period = 58,       // 당월진료기간
  DrgCol_Result = 59,       // 진료결과
  DrgCol_Total = 60,        // 총진료비
  DrgCol_Share = 61,        // 본인부담
  DrgCol_Claimed = 62,      // 청구액
  DrgCol_DrgNo = 63,
  DrgCol_FeeForService = 64,  // 행위별총진료비
  DrgCol_ChartNo = 65,
  DrgCol_Remark = 66,       // up to 98 characters
  DrgCol_Special2 = 67,
  DrgCol_NonInsured = 68,   // earlier build: 비급여총액
  DrgCol_FeeTotal = 69,     // earlier build: 진료비총액
  DrgCol_Veterans = 70,     // earlier build: 보훈청구액
  DrgCol_MriMaterial = 71,
  DrgCol_MriProc = 72,
  DrgCol_MriTotal = 73,
  DrgCol_MriShare = 74,
  DrgCol_MriClaimed = 75,
  DrgCol_Body26 = 76,       // earlier build: statement header row 26
  DrgCol_MealA = 77,
  DrgCol_MealB = 78,
  DrgCol_MealC = 79,
  DrgCol_Uninsured1 = 101,  // uninsured category k at column 100 + k, k = 1..20
  DrgCol_MealD = 121,
  DrgCol_VisitKind = 122,   // current build: gb6 of the stay's slips
  DrgCol_Support = 123,     // current build: 지원금
  DrgCol_LoadRow = 200,     // row at loading; ties the specific-detail lines to the stay
};

inline constexpr int DrgList_Cols = 200;
// The background of a marked stay (classification complete): light blue.
inline constexpr unsigned DrgList_MarkedColor = 0xFFC0C0;

// The list column of each row of a body grid (index 0 = row 1); 0 where the row holds no list column
// (the DRG name, the point values, the rates). SpBody 0..3 and SpSelect 0..4; current: the current
// build's rows.
std::vector<int> DrgBody_Columns(int grid, bool current);
std::vector<int> DrgSelect_Columns(int grid);
// The design labels of a body grid's rows (column 1).
QStringList DrgBody_Labels(int grid, bool current);
// The headings of a code grid's columns 1 and 2.
QStringList DrgSelect_Headings(int grid);

}  // namespace qel
