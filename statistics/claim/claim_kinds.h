// Tab 0 of the claim statistics window: a claim database's statements summed into the kind grid by
// insurer group and stay (ClaimKinds_Read), with the grid's totals and ratios; and the month's
// differential consultation-fee figures in the grid "차등수가 관련정보" (Tbl_Chadung, Tbl_ChadungOld).
#pragma once
#include <QString>
#include <cstdint>

class QProgressBar;

namespace qel {

class Spread;
class FrmTbl5;

// The kind grid's size: 14 rows (1-12 the groups, 13 outpatient total, 14 inpatient total), 17 columns.
inline constexpr int ClaimKinds_Rows = 14, ClaimKinds_Cols = 17;
// The differential-fee grid: 10 rows, labels in column 1, figures in column 2.
inline constexpr int Chadung_Rows = 10;

// Lays out the kind grid (headers, row labels, number cells) and the differential-fee grid (labels).
void ClaimKinds_Layout(Spread& Sptbl0);
void Chadung_Layout(Spread& SpCha);

// The row of a claim category johap_bun in the kind grid (odd outpatient, even inpatient; medical aid
// 30 and 31 inpatient); 0 for a category without a row.
int ClaimKinds_Row(int johapBun);

// The claim database of a claim kind (0 general, 1 "RE", 2 "AD", 3 "DR") for the month yyyymm:
// Db_Ask + letters + yymm + ".mdb".
QString ClaimDb_Path(int kind, const QString& yyyymm);

// Adds the statements of Tbl_ClaimDbPath (set first to the month's database of the window's claim
// kind unless wholeYear) into Sptbl(0), by the window's department, room and week, then sets the
// totals and ratios. A database that cannot be opened or read ends it without a message: the
// progress bar returns to 0 and the grid keeps what was added before.
void ClaimKinds_Read(FrmTbl5& w, bool wholeYear = false);
// The same on a grid: the conditions given (department and room as the claim run stores them, -1 for
// no filter; week the digit text).
bool ClaimKinds_ReadGrid(Spread& grid, const QString& dbPath, int dept, int room, const QString& week,
                         QProgressBar* bar);
// The totals rows 13 and 14 and the ratio columns 4 and 12 to 17 from the grid's values; a ratio
// over nothing stays empty.
void ClaimKinds_Formulas(Spread& grid);

// The month's differential-fee figures into column 2 of SpCha (claim months yyyymm from 2005-11;
// earlier ones go to Tbl_ChadungOld). week is the week list's text (its first character is the week):
// the working days, consultations and reduction are all that week's statements ("0" those claimed
// for the whole month). kind is the claim-kind position 0 to 3. Rows 1 to 10 are emptied first (rows 1 and 2 of an earlier
// month's text file excepted for the older rule), so a stop at a check leaves no earlier figures.
void Tbl_Chadung(const QString& yyyymm, Spread& SpCha, const QString& week, int16_t kind);
void Tbl_ChadungOld(const QString& yyyymm, Spread& SpCha, const QString& week, int16_t kind);

// Reads the month's text file (setting 33 + yy + mm + ".txt", code page 949) into column 2 of
// SpCha from row 1 down: a line that is no number is left out with a message naming it; rows past
// 10 are not written. False when the file is not there.
bool Chadung_TextFile_Read(const QString& yyyymm, Spread& SpCha);

}  // namespace qel
