// Tab 7 of the treatment statistics window: the physical-therapy fee codes of a month by day or of a
// year by month (spTbl8(0), spTbl8(1)), and the daily physical-therapy ledger of a date range
// (spTbl8(2)) with its two-column page print. Both read the month chart databases through one work
// database of the temporary folder that holds only the visit pages using a listed code.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class FrmTbl3;
class Spread;

// The codes of the last run, each once, in the order the run first met them.
inline QStringList Physio_CodeList;

// The headings of the three grids and the ledger page template SpTmp(1).
void Physio_GridsLayout(FrmTbl3& w);
void Physio_LedgerLayout(Spread& page);

// The condition panel of a search kind (0 code tables, 1 daily ledger): the kind panels' colours,
// the year/month combos or the date pickers, the label strip and the grid shown.
void Physio_ShowMode(FrmTbl3& w, int mode);
// A kind panel clicked: the kind becomes the index and is written to QelChart.ini.
void pnlSelect8_Click(FrmTbl3& w, int index);
// "월간" (2) or "년간" (3) chosen: that table shown, the other grids hidden.
void Opt8_Click(FrmTbl3& w, int index);
// The therapist list chosen: columns 7 to 9 of the ledger laid out; the separator item goes back to
// "조건없음".
void cboMulRiPer_Click(FrmTbl3& w);

// The work database of a kind ("Year": TmpChYear.mdb; others TmpCh<yymm>.mdb of the start month).
QString Physio_WorkPath(const QString& kind);
// The run of a kind ("Month", "Year", "Date") for the period in Tbl_Period: the code list and the work
// database, then the table ("Month", "Year") or the ledger ("Date") filled from it, "작성완료" at the end.
// A missing chart template, a work database or fee master that cannot be made or read, stop the run with
// a message naming the file; a closed window stops it silently.
void Physio_BuildWork(FrmTbl3& w, const QString& kind);

// The name of a therapist of the configuration database; "" when the number has no row.
QString Physio_TherapistName(int16_t no);
// Fills the page template with ledger rows first .. first + 59 (left half) and first + 60 ..
// first + 119 (right half).
void Physio_LedgerPage(const Spread& ledger, Spread& page, int first);
// "프린트" on tab 7: the visible table through TablePrintFrm, or the ledger page by page.
void Tbl3_Physio_Print(FrmTbl3& w);

}  // namespace qel
