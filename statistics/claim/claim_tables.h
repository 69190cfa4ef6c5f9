// Tabs 1, 2, 3 and 5 of the claim statistics window: the month's statement heads grouped by
// co-payment kind (ClaimRatio_Read), by insurer (ClaimInsurer_Read), medical-aid statements by
// insurer and aid kind (ClaimMedAid_Read) and by main diagnosis (ClaimDisease_Read), with their
// totals and ratios as grid formulas (claim_formula).
#pragma once
#include <QString>

class QProgressBar;

namespace qel {

class Spread;
class FrmTbl5;

// The grids' headings, number cells and (tab 1) row labels and formulas.
void ClaimRatio_Layout(Spread& Sptbl1);
void ClaimInsurer_Layout(Spread& Sptbl2);
void ClaimMedAid_Layout(Spread& Sptbl3);
void ClaimDisease_Layout(Spread& Sptbl5);
// All four on the window's grids.
void ClaimTables_Layout(FrmTbl5& w);

// The month's claim database of these tabs: Db_Ask + yymm of Tbl_ClaimMonth + ".mdb" (the claim
// kind does not apply).
QString ClaimTables_DbPath();

// The department and room filters of tabs 2, 3 and 5: the values the claim run stores in tn2 and tn3
// (FrmTbl5::DeptCode, RoomCode), -1 for none.
struct ClaimFilter {
  int dept = -1, room = -1;
};

// The reads on a grid from one claim database. Each returns false, with *err naming the database,
// when the database is missing or a statement fails; the grid then holds nothing of it (tab 1 keeps
// its cleared block, tabs 2, 3 and 5 no rows). The bar (may be null) counts the groups.
bool ClaimRatio_ReadGrid(Spread& grid, const QString& dbPath, QProgressBar* bar, QString* err);
bool ClaimInsurer_ReadGrid(Spread& grid, const QString& dbPath, const ClaimFilter& filter, QProgressBar* bar,
                           QString* err);
bool ClaimMedAid_ReadGrid(Spread& grid, const QString& dbPath, const ClaimFilter& filter, QProgressBar* bar,
                          QString* err);
bool ClaimDisease_ReadGrid(Spread& grid, const QString& dbPath, const ClaimFilter& filter, QProgressBar* bar,
                           QString* err);

// The Opens of the tabs on the window (Tbl_ClaimMonth set, the grid cleared or emptied by the
// frame): a database that cannot be read is named in a message.
void ClaimRatio_Read(FrmTbl5& w);
void ClaimInsurer_Read(FrmTbl5& w);
void ClaimMedAid_Read(FrmTbl5& w);
void ClaimDisease_Read(FrmTbl5& w);

}  // namespace qel
