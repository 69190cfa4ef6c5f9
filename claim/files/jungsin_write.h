// The records of psychiatric fixed-sum statements (medical aid, 정신과 정액): the EDI claim header of a
// file group (JungsinSpread 620), the EDI statement records (621 to 624) and the diskette statement
// records (DiskSpread 6210, 622, 6230, 624). The run's grids and values are handed in, so that the
// writers work the same for the run and for a test.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "claim/files/edi_detail.h"

namespace qel {

class ClaimRecordGrids;
class Spread;
struct EdiGroupTotals;

// One psychiatric statement, or one fee band of a stay statement, as the pricing hands it over.
struct JungsinStmt {
  int16_t Kind = 1;         // 1 stay (file group 1), 2 visit days (group 2)
  int16_t StayDays = 0;     // days of the stay or band (입내원일수); 0 for visit-day statements
  int16_t BenefitDays = 0;  // billing days (당월의료급여일수)
  QString Band;             // "①", "②", "③", "⑦"; empty for visit-day statements
  QString StartYmd;         // care start of the statement or band in the month
  int16_t InDrugDays = 0;   // in-house medication days
  QString ClassCode;        // two-digit fixed-sum class code
  int16_t OutRxDays = 0;    // days of the outside prescriptions
  QString RxNumbers;        // "yyyymmdd-sssss," per outside prescription, every one kept
  int16_t GuardianCount = 0;
  bool GuardianFlag = false;
  // whole won
  int64_t Total = 0, CoPay = 0, ClaimAmt = 0, Disabled = 0, Advance = 0;
  // counts the pricing keeps beside (the writers do not read them): day budget, ordinary and marked days
  int16_t DayBudget = 0, OrdinaryDays = 0, MarkedDays = 0;
};

// Count and sums of the written segments of one kind.
struct JungsinTotalSet {
  int32_t count = 0;
  int64_t Total = 0, CoPay = 0, ClaimAmt = 0, Disabled = 0;
  void Add(const JungsinStmt& s) {
    ++count;
    Total += s.Total;
    CoPay += s.CoPay;
    ClaimAmt += s.ClaimAmt;
    Disabled += s.Disabled;
  }
};
// Set 1 stay segments (Jungsin_StayCount / Jungsin_StaySums), set 2 visit-day statements
// (Jungsin_DayCount / Jungsin_DaySums).
struct JungsinTotals {
  JungsinTotalSet stay, day;
};

// The state of the current psychiatric EDI file group: statement serial, line counters of the
// output grids 51 to 54 (index 1 to 4) and the totals for its header.
struct JungsinGroupState {
  int16_t stmtSerial = 0;
  std::array<int32_t, 5> lines{};
  JungsinTotals totals;
};
inline JungsinGroupState Jungsin_Group;

// What the writers read of the run and the window besides the statement.
struct JungsinRunValues {
  Spread* list = nullptr;  // the written-statement list (ChoSpread 8 EDI, 6 diskette)
  int row = 0;             // the statement's row
  Spread* fee = nullptr;   // SumPriceSpread
  Spread* dis = nullptr;   // AskDisSpread
  Spread* ps = nullptr;    // SpPs
  Spread* memo = nullptr;  // EdiMemo: the fee engine's rows, emitted with the writer's own
  QString yyyymm, ediNo;
  int16_t claimType = 0;
  std::array<int16_t, 32> days{};  // visit-day flags 1..31 (Ask_VisitDays)
  QString startYmd;                // Ask_StartYmd
  int result = 0;                  // treatment result of the episode (Ask_Jinkulga)
  // read once per statement: approvals of its dates (and, when those gave none, of the episode's
  // start), and the MS005 claim memos of its days or period
  std::vector<EdiApproval> approvals;
  std::vector<EdiAskMemo> memos;
  // a line for each text cut to its field (the names, the codes, the specific details), naming the
  // statement, its chart number, the record and the field; only for a statement or band written
  QStringList* notes = nullptr;
};

// The statement as a cut names it: "정신과 명세서 <serial>(챠트번호 <chart number>)".
QString Jungsin_StmtWho(const JungsinRunValues& v, const QString& serial);

// The approvals and claim memos of a statement for the writers: M3Approval (Db_Folder) of the chart
// number and dates; when the dates gave none and episodeStart is given, the first row of that date;
// the memos of setting 33 + "_memo.mdb" by the visit dates or the period. Every value is bound.
void Jungsin_ReadInputs(JungsinRunValues& v, const QString& chartNo, const std::vector<QString>& approvalDates,
                        const QString& episodeStart, const std::vector<QString>& memoDates, bool period,
                        const QString& from, const QString& to);

// Header arguments of a psychiatric EDI file group.
struct JungsinHeadArgs {
  QString yyyymm, ediNo, runDate;
  int16_t group = 1;
  int16_t claimType = 0;
  int kind = 9;  // list index of the EDI tab's kind combo: 10 the day ward
  JungsinTotals totals;
  // a line for each text of the header cut to its field (the claimant's and the writer's names)
  QStringList* notes = nullptr;
};
// Empties set 620, fills it and formats it into row 1 of the group's column of output grid 50.
// False when a field refused its value.
bool JungsinHead_Fill(ClaimRecordGrids& grids, const JungsinHeadArgs& a);

// The memo rows of one psychiatric statement, fee engine's first, in the order added (not sorted).
// disk: the diskette order, with MX999 from memo fee lines.
std::vector<EdiMemoRow> Jungsin_MemoRows(const JungsinRunValues& v, const JungsinStmt& s, bool disk);

// Writes one statement or band as EDI records 621 to 624 into output grids 51 to 54, column s.Kind,
// raising the group's serial and line counters. False when a record refused a value: the lines of
// this call are taken out again and the counters restored.
bool JungsinEdi_Write(ClaimRecordGrids& grids, const JungsinRunValues& v, const JungsinStmt& s, JungsinGroupState& g);

// Writes one statement or band as diskette records (6210, 622, 6230, 624) into the diskette output
// grid, column s.Kind, from row *nextLine on (Disk_LineNo + 1), and adds its amounts to the group
// totals. False when a record refused a value: its lines are taken out again, *nextLine and the
// totals restored. The diskette framework's file and header writers take the lines from there.
bool JungsinDisk_Write(ClaimRecordGrids& grids, const JungsinRunValues& v, const JungsinStmt& s, int32_t* nextLine,
                       EdiGroupTotals* totals);

}  // namespace qel
