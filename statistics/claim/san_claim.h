// Tab 6 of the claim statistics window: the industrial-accident claim of a month (statement heads of
// categories 80 and 81) on the care-fee claim form, the after-effect claim form and the list of
// claimed patients; the insurer office named on each form kept per workstation in QelChart.ini.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qel {

class Spread;
class FrmTbl5;

// The two form grids with their fixed texts (care-fee form, or the after-effect form) and the list.
void SanForm_Design(Spread& form, bool afterEffect);
void SanList_Layout(Spread& list);

// The prefill of both forms from the settings, today and the office names; atLoad for the window's
// load (current month in (20,3), office names always taken, after-effect (20..24,5) emptied),
// otherwise the Open's (the claim month, office names only when kept).
void SanClaim_Prefill(FrmTbl5& w, bool atLoad);

// The care period of a statement's naewon (first and last day yyyymmdd, one character between) as
// yyyy.mm.dd~yyyy.mm.dd; the text as it stands when it holds no two dates.
QString San_CarePeriod(const QString& naewon);

// tn3 of the inpatient row (ipinf of Db_IpInf) of the claim month and chart number: 0 a care-fee
// claim, other values an after-effect claim; 0 when there is no such row or no inpatient database.
// *ok (may be null) is false when the inpatient database is there but could not be read (result 0).
int16_t IpInf_SanKind(const QString& claimMonth, const QString& chartNo, bool* ok = nullptr);

// One work list of the tab: rows of the list's nine columns, and its counters.
struct SanWorkList {
  std::vector<QStringList> rows;
  int32_t ipCount = 0, opCount = 0, count = 0;
  int64_t ipTotal = 0, opTotal = 0, total = 0;
  QString leadName;
  bool leadSet = false;
};

// The Open of tab 6 (Tbl_ClaimMonth set).
void SanClaim_Open(FrmTbl5& w);
// Click of optReport(index): the list and figures of the form, and that form shown.
void SanClaim_Report(FrmTbl5& w, int index);
// Click of SanCom(index): 0 prints the form chosen, 1 the list. False when nothing printed.
bool SanClaim_Print(FrmTbl5& w, int index);
// Change of Sp_W_San(index) at (col, row): the office names go to QelChart.ini; a name that does not
// read back is reported.
void SanClaim_Change(FrmTbl5& w, int index, int col, int row);

}  // namespace qel
