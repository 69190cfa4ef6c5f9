// The visit receipts list of tab 0 "진료비 수납 현황": every visit of a run with its desk money movements
// ("수납현황", Sptbl0(0)) and as a receipts report ("수납보고", Sptbl0(1)), each run closed by its own
// total row; a period of several runs ends with one grand total over the run totals.
#pragma once
#include <QString>

namespace qel {

class FrmTbl4;
class Spread;
struct IncomeCond;

// Headers and widths of the two lists (no rows).
void VisitReceipts_Layout(Spread& grid, int index);
// Appends the run's visits (newest first) and their total row "합  계" to both lists; a run without
// visits, or whose list database is not there, appends nothing. False (both lists emptied, the message
// naming the file shown) when that database or the approvals' database is there but cannot be read.
bool VisitReceipts_List(FrmTbl4& w, const QString& path, const IncomeCond& cond);
// After a period's runs: a list holding more than one run total gets one "총  계" row under them,
// summing the run totals only.
void VisitReceipts_GrandTotal(Spread& grid, int index);

}  // namespace qel
