// The chronic-disease management fee (every fee code whose union code is AH200): tab 6 of the treatment
// statistics window counts per patient and month the chart pages carrying it (SpTbl7); the month ranges
// and fee-code reading are shared with the first/return conversion and the fee recount.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace qel {

class FrmTbl3;
class Spread;
struct DbError;
struct TblPeriod;

// One month of a period within one year: yymm and its first and last date (yyyymmdd): the single month
// of a one-month period from the start day to the end day; otherwise the first month from the start
// day to "31", the last from "01" to the end day, the others "01" to "31". Empty when the years differ
// or the end month lies before the start month.
struct Tbl3Month {
  QString yymm, from, to;
};
std::vector<Tbl3Month> Tbl3_YearMonths(const TblPeriod& p);

// The fee codes mapped to AH200 in the fee master (trimmed). Empty with *err set when the fee master
// cannot be read; empty without an error when it holds none.
QStringList Tbl3_ChronicCodes(DbError* err = nullptr);
// "수가자료을 확인하세요" + line break + "만성질환관리료(AH200) 코드가 없습니다." (title "코드없음").
void Tbl3_ChronicCodes_Missing();
// How many of the codes a chart page carries among its order codes (compared trimmed, upper-cased).
int Tbl3_PageCodeCount(const QStringList& pageCodes, const QStringList& feeCodesUpper);

// Headings, mark columns and the totals row of SpTbl7.
void Tbl3_ChronicGrid_Layout(Spread& grid);
// The Open of tab 6 over the period globals and the tab's conditions.
void ChronicFee_Usage(FrmTbl3& w);
// Clicks of SpTbl7: headings 1 to 10 sort rows 2 to last; columns 16, 17 keep one tick.
void ChronicFee_Click(FrmTbl3& w, int col, int row);

}  // namespace qel
