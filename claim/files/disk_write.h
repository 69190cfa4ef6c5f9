// The diskette claim records of a diskette claim run: the claim header and end record of an insurance
// group (sets 620 and 625) and the records of one priced statement (621 general, 622 diagnoses, 623
// treatment and outside-prescription lines, 624 specific details), formatted into the diskette output
// grid. The grids and run values are handed in, as for the EDI writer, so a test drives it the same way.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class ClaimRecordGrids;
class Spread;
class frmAskInf;
struct EdiStmt;
struct EdiStmtNotes;

// Header arguments: claim month yyyymm, the insurance group (the output column), the claim type (0 to
// 3), the run date yyyymmdd, the claim-week digit, the list index of the tab's kind combo (9 and 10:
// psychiatric fixed-sum kinds), the differential-fee grid (column 2 filled by Rip_Chadung for header
// group 2; nullptr leaves those fields zero) and the group's line counter: the end record goes into
// row *nextLine, which then moves on by one.
struct DiskHeadArgs {
  QString yyyymm;
  int16_t group = 1;
  int16_t claimType = 0;
  QString runDate, week = QStringLiteral("0");
  int kind = 0;
  Spread* spCha = nullptr;
  int32_t* nextLine = nullptr;
  // a line for each text of the header cut to its field (the claimant's and the writer's names)
  QStringList* notes = nullptr;
};

// The header group of a header call: the group itself, or for a psychiatric claim 3 (group 1) and 4.
int DiskHead_Group(int group, int kind);

// Fills set 620 from Edi_GroupTotals and the settings into row 1 of the group's column and the end
// record (set 625) into row *nextLine. False when a field refused its value (grids.Record_Refused).
bool DiskHead_Fill(ClaimRecordGrids& grids, const DiskHeadArgs& a);

// The care form and output column of a category (first two characters of list column 3): inpatient
// and the column of the care-form table (20 to 1, 21 to 2, 30/31 to 3, 32/33 to 4, 70/71 to 7, 80/81
// to 8, 90/91 to 9, 11 an outpatient of column 0); *known false for a category outside the table
// (column 0, inpatient form, kept out of every total).
int Disk_Group(const QString& category, bool* outpatient, bool* known = nullptr);

// Writes the statement's diskette records into the column of its category (st.group is set to it)
// from row st.nextLine on and adds its amounts to Edi_GroupTotals; the record number goes into fee
// column 29 and SpPs column 14, and 목 codes of section 02 above 5 (other than 10 and 11) become 99.
// The statement serial number is the list row's header (column 0), else the row. False when a record
// refused a value: the statement's lines and amounts are taken back (grids.Record_Refused names it).
bool Disk_Write(ClaimRecordGrids& grids, EdiStmt& st, EdiStmtNotes* notes = nullptr);

// The run's diskette writers: DiskHead_Hook and DiskWrite_Hook of the claim-file output read the
// window's grids and run values (the written list ChoSpread(6), SpCha(2), Ask_Row). Called by the
// claim programs at start.
void DiskWrite_Join();

}  // namespace qel
