// The specific-detail records (특정내역) of a claim statement: the rows are
// gathered once into memo rows (the claim window's EdiMemo), sorted, and
// written by the family's record writer (EDI set 625).
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "claim/files/record_grids.h"

namespace qel {

class ClaimRecordGrids;
class Spread;
struct EdiStmt;
struct EdiStmtNotes;

// One memo row: level "1" statement, "2" treatment line, "3" prescription line;
// the line number; the detail code and text; the order it was added in; the
// prescription issue number (level "3").
struct EdiMemoRow {
  QString level, line, code, text;
  int seq = 0;
  QString issue;
};

// One statement memo as ask_memo holds it (memo1_t to memo7_t, memocode_t, and
// sau in Qel_Ask).
struct EdiAskMemo {
  QString ymd, code;
  std::array<QString, 7> memo;
  QString sau;
};

// One medical-aid approval of a visit date (M3Approval: ymd, tjcode,
// Ret_cfhcCfrNO).
struct EdiApproval {
  QString ymd, tjCode, cfrNo;
};

// What the gathering reads beyond the statement's grids; the hook fills it from
// the databases.
struct EdiDetailInput {
  QString doctorText;                  // ExamList_DoctorText of the claim month (MT008)
  int mt020Count = 0;                  // Qel_Ask: the claim run's MT020 count
  std::vector<EdiApproval> approvals;  // file groups 3 and 4
  std::vector<EdiAskMemo> memos;       // in date order
  // Qel_Ask: the statement's prescription dates, and the issue number (yyyymmdd + sequence) of the
  // prescription of a date ("" none), for MT017 and JT011 memos
  std::vector<QString> psDates;
  std::function<QString(const QString &ymd)> psIssue;
  bool disk = false;    // diskette statement: its sections, record numbers and line positions
  bool qelAsk = false;  // form 066: memo code of five characters, JT011, MT020
  int listRow = 0;      // the statement's list row number (MT008 on row 1)
  QString error;        // a memo or approval database that could not be read: the statement is not written
};

// Reads a statement's memos from the memo database at path with bound values:
// the chart number and either the visit dates (yyyymmdd) or, when period is
// set, from..to. Empty when the file is missing; a file that is there but cannot
// be read gives the reason in *error (nothing read).
std::vector<EdiAskMemo> EdiDetail_ReadMemos(const QString &path, const QString &chartNo,
                                            const std::vector<QString> &dates, bool period, const QString &from,
                                            const QString &to, bool withSau, QString *error = nullptr);
// Reads the approvals of the chart number and visit dates from M3Approval.mdb
// at path, bound values; a missing file gives none, an unreadable one *error.
std::vector<EdiApproval> EdiDetail_ReadApprovals(const QString &path, const QString &chartNo,
                                                 const std::vector<QString> &dates, QString *error = nullptr);

// The doctors' days of a claim period from ExamList.mdb at path (rows whose Key begins with yyyymm,
// "^" and the week digit, by name): each doctor's licence number (Id, a shorter number filled with
// leading zeros to six places) followed by the days Gb1 as two digits, joined by "/". Empty when the
// file or the rows are missing; a file that is there but cannot be read, or a doctor without a licence
// number, gives "" and *error (file and reason).
QString ExamList_DoctorText(const QString &path, const QString &yyyymm, const QString &week,
                            QString *error = nullptr);

// The memo rows of one statement in the order they were added. written: the
// lines of the statement's column (its treatment lines are read back from
// first..last for the memo matching).
std::vector<EdiMemoRow> EdiDetail_Gather(const EdiStmt &st, const EdiStmtNotes &notes, const EdiDetailInput &in,
                                         Spread *out, int firstTreatRow, int lastTreatRow);
// The first number part of the last gathered statement's notes that is no number ("<code> = <value>",
// a memo typed with letters), empty when there is none: the writers refuse such a statement.
inline QString EdiDetail_BadNumber;
// X(n) of a specific-detail text or of a part of one (EdiField_Format "X"): cut on a whole character.
// A text longer than n bytes is kept as a cut until EdiDetail_NameCuts names the code of its row.
QString EdiDetail_X(int n, const QString &v);
// Names the cuts of the texts made since the last call by the detail code of the row they went into
// and adds them to EdiDetail_Cuts.
void EdiDetail_NameCuts(const QString &code);
// Empties EdiDetail_Cuts and forgets the texts not named yet: a gathering starts.
void EdiDetail_CutsStart();
// The texts the last gathering (EdiDetail_Gather, Jungsin_MemoRows) cut: record "특정내역", field
// its detail code. The writer adds them to its record grids' cuts, told with the statement.
inline std::vector<RecordCut> EdiDetail_Cuts;

// Whether a memo code (JS001, JS003, JS004, JT003, JT004, JT005) attaches to a
// written treatment line of that code; any other code attaches to none.
bool EdiDetail_CodeMatches(const QString &memoCode, const QString &lineCode);
// The text of a statement memo for its (upper-cased) code; inpatient sets
// MT003's flag.
QString EdiDetail_MemoText(const EdiAskMemo &memo, const QString &code, bool inpatient);
// Sorted: level, line number as a number (statement rows first), code,
// sequence.
void EdiDetail_Sort(std::vector<EdiMemoRow> &rows);
// Writes the sorted rows as set 625 from st.nextLine on; a level-"1" row equal
// in code and text to the line just written is passed over. False when a record
// refused a value.
bool EdiDetail_WriteEdi(ClaimRecordGrids &grids, EdiStmt &st, const std::vector<EdiMemoRow> &rows);

// The diskette record counters of a statement: its serial number, its last record number and the
// group column's last line (Disk_LineNo); both counters go on with each record written.
struct DiskDetailArgs {
  int16_t group = 1;
  QString serial;
  int *recordNo = nullptr;
  int32_t *lineNo = nullptr;
};
// Writes the sorted rows as diskette records (DiskSpread(624)); a statement row equal in code and
// text to the record just written is passed over. False when a record refused a value.
bool EdiDetail_WriteDisk(ClaimRecordGrids &grids, const DiskDetailArgs &a, const std::vector<EdiMemoRow> &rows);

// Reads the statement's memos and approvals for the run; installed by
// EdiDetail_Join.
using EdiDetailInputFn = std::function<EdiDetailInput(const EdiStmt &)>;
inline EdiDetailInputFn EdiDetail_Input;
// Joins the EDI writer's specific-detail step (EdiDetail_Hook) to the
// gathering.
void EdiDetail_Join();

}  // namespace qel
