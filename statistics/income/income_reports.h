// The income window's reports beyond the receipts list and the kinds grids: the tax-report
// statistics, the receivables and diving-disease lists, the inpatient and DRG income, the approval
// lists and the table prints. Each works on the window's own grids.
#pragma once
#include <QDate>
#include <QString>
#include <utility>
#include <vector>

namespace qel {

class FrmTbl4;
struct IncomeCond;

// The fixed layouts of the window's report grids (receivables, diving list, DRG, inpatient,
// approvals, tax list and sheet), made at load.
void IncomeReports_Layout(FrmTbl4& w);

// --- tax report ---------------------------------------------------------------------------------
void SemuCommand_Click(FrmTbl4& w, int index);  // cmdSemu(0) to cmdSemu(5)
void SemuSummary_Toggle(FrmTbl4& w);            // right button on cmdSemu(0)
void SemuSheet_Recalc(FrmTbl4& w);              // an edit of the print sheet
void SemuList_Print(FrmTbl4& w);                // "출력하기" while the tax list shows
void SemuList_SmartPrint(FrmTbl4& w);           // right button on cmdList

// --- receivables, diving list, inpatient income -------------------------------------------------
// A year whose visit list is not there is passed over; one that cannot be read empties the list and
// stops with a message naming it.
void Misu_Report(FrmTbl4& w);
// False (the list emptied, the message shown) when the month's visit list is there but cannot be read.
bool DivingFee_List(FrmTbl4& w, const QString& path, const IncomeCond& cond);
void DivingFee_Rerounding(FrmTbl4& w);
void IpIncome_Report(FrmTbl4& w);
// Copies the measure block of the selected TabStrip2 tab into the visible columns.
void IpIncome_Show(FrmTbl4& w);

// --- DRG income, approvals, prints ---------------------------------------------------------------
// The DRG income of the year of ComboY, for one code or (empty) all; the codes met become tabs.
void DrgIncome_Read(FrmTbl4& w, const QString& code);
// The trimmed name of a DRG code in the year's code database "C:\Qel\drg<yyyy>.mdb"; "" when none.
QString DrgName_Read(const QString& year, const QString& code);
void M3Approval_List(FrmTbl4& w);
// An approval number in groups of 8, 8, 1 and 6 characters joined by dashes.
QString Approval_CfrNo(const QString& no);
// A period cut into calendar months: the first from the start date, the last to the end date.
std::vector<std::pair<QDate, QDate>> Approval_Windows(const QDate& from, const QDate& to);
// Prints report 1 to 7 of the window with the sub-tab; the statistics printer is restored on every
// path. An empty grid prints nothing and says nothing.
void IncomeTable_Print(FrmTbl4& w, int report, int subTab);
// The rows a report prints: from the first row with 1 in the start column (else 1) to the first
// with 1 in the end column (else the last).
std::pair<int, int> IncomePrint_MarkedRows(const class Spread& grid, int startCol, int endCol);

}  // namespace qel
