// Tab 2 of the document window: the insurers of a month, their insured patients with at least the
// minimum of visit days (from the month's claim database, or from its chart database when there is
// none), and one treatment notice ("진료사실통보서") per listed patient on the template Spread3.
#pragma once
#include <QDate>
#include <QString>
#include <functional>

namespace qel {

class Spread;
class FrmTbl1;

// The insurer list SpTbl2(0) ("조합기호", "조합명칭", "확인") and the patient list SpTbl2(1) (15
// columns: "수진자" .. "주소", "시작", "끝").
void Notice_InsurerGrid_Layout(Spread& grid);
void Notice_PatientGrid_Layout(Spread& grid);

// The insurers of the month yymm (claim database of setting 33, else the chart database), each ticked
// when tick; the list is left as it was when the month has none (no claim database and no chart
// database: 0). The number of insurers listed; -1 when the database is there but cannot be opened or
// read, after a message naming the file (the list left as it was).
int Insurer_List_Fill(Spread& insurers, const QString& yymm, bool tick,
                      const std::function<void(int max, int value)>& progress = {});
// The patients of the ticked insurers with at least minDays visit days: from ask_head of the claim
// database, or from slip of the chart database; every value bound. The number of rows listed; -1
// when the database cannot be opened or read, after a message naming the file (the list then empty).
int Notice_Claims_Fill(const Spread& insurers, Spread& patients, const QString& yymm, int minDays,
                       const std::function<void(int max, int value)>& progress = {});
int Notice_Slip_Fill(const Spread& insurers, Spread& patients, const QString& yymm, int minDays,
                     const std::function<void(int max, int value)>& progress = {});

// Spread3 of FrmPrintForm filled for one patient row: the month yyyymm, the day of the notice and the
// minimum of visit days searched (the form's sentence states it; 0 or less keeps the form's text).
void Notice_Fill(const Spread& patients, int row, const QString& yyyymm, const QDate& today, int minDays);

// The window's operations: the insurer list of the chosen month, the two listings (the minimum of
// TxtDefDay), and the print of the marked range (one job per named row, margins of entry 3).
void Insurer_List_Load(FrmTbl1& w);
void Notice_List_FromClaims(FrmTbl1& w);
void Notice_List_FromSlip(FrmTbl1& w);
void Notice_Print(FrmTbl1& w);

}  // namespace qel
