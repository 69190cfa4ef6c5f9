// Tab 4 of the claim statistics window ("정신과 보호 청구"): the month's psychiatric medical-aid claim
// statements priced by the fixed-amount rules into Sptbl(4): inpatient statements as one row per
// applied fee class (with a "⑦" row for leave days), outpatient statements as two rows (in-house days,
// prescription days). The claim, chart, prescription and fee masters are read in place, read-only.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class FrmTbl5;
class Spread;

// Columns of Sptbl(4).
inline constexpr int PsyClaim_Cols = 18;

// Sptbl(4)'s 18 columns with the captions of the mode (columns 11 to 18 differ); rows stay.
void PsyClaim_Layout(Spread& g, bool inpatient);

// The Open of tab 4 (the list search of the psychiatric claim). Reads the claim date of the year,
// month and hidden day lists, IpWon_ChkBox, ChkFG40 and the department and room lists; fills Sptbl(4)
// from row 1 (the caller has set it to 0 rows) and drives Prgtbl, back to 0 at the end. A missing
// claim, chart or fee master is named in a message and nothing is read; a query that fails is named. An
// inpatient statement whose leave days cannot be read (a chart month that will not open) gets no rows and is
// named, with the file, in one message at the end.
void PsyAidClaim_Read(FrmTbl5& w);

// The leave days ("22.정신과외박" on the visit's first page) of a chart number among `days` days from
// `first` (yyyymmdd), each looked up in the chart master of its month (setting 30 + yymm). A month
// whose chart database is missing counts no leave days; one that exists but cannot be opened or read
// gives -1, with its path in `unreadable` when given.
int PsyClaim_LeaveDays(const QString& first, int days, const QString& chartNo, QString* unreadable = nullptr);

// The surcharge, co-payment, disabled-fund and claim columns (14 to 18) of an inpatient row, by the
// recipient's kind and the rates in force on rateDate (ZX66 the extra day, ZX49 the percentage).
void PsyClaim_Row_Amounts(Spread& g, int row, int16_t jong, const QString& rateDate);

}  // namespace qel
