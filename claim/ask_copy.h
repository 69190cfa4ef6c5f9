// The claim folder's copies of the month's sources: one database copied through the backup API with
// the system's attempts, the work copy of the claim type, and the source copies of the claim command.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// The work database of the running claim (setting 43 + "\ask" + yymm + ".mdb"), set by the claim
// command after the source copies; the run and the claim-database writers write only into it.
inline QString Ask_WorkDb;
// On while the additional statement of an additional claim is computed (the claim command clears it).
inline bool Append_Running = false;

// Attempts of Ask_CopyFile, and the pause between two of them: a lock that another workstation holds
// a little longer than one attempt's wait is outlasted.
inline constexpr int kAskCopyAttempts = 31;
inline int Ask_CopyPauseMs = 200;

// Copies the database src over dst (system paths) through the backup API, dst keeping the source's
// modification time. With onlyWhenChanged, a dst whose time equals the source's is kept (true). A
// missing source shows "원본 파일을 찾을 수 없습니다." with its path and gives false; a copy that fails
// 31 times (a pause between attempts) shows failMessage (none when it is empty) and gives false. dst is never half-written.
bool Ask_CopyFile(const QString& src, const QString& dst, const QString& failMessage, bool onlyWhenChanged);

// A claim command's hold on a work copy for as long as it prepares, runs and copies it back: a second
// command on the same claim folder (another claim program, or a workstation sharing the folder)
// would copy over it under the run, and the run's copy-back would then carry part of the month. The
// hold is a lock on the file work + ".run" beside it, released when the hold ends and by the system
// when the program dies.
class Ask_WorkHold {
 public:
  Ask_WorkHold() = default;
  ~Ask_WorkHold();
  Ask_WorkHold(const Ask_WorkHold&) = delete;
  Ask_WorkHold& operator=(const Ask_WorkHold&) = delete;
  // False when another command holds the work copy (system path) or the lock file cannot be made;
  // the message naming the file has been shown.
  bool Take(const QString& work);

 private:
  int fd_ = -1;
};

// The claim type's mark of the claim database's name: "" general, "re", "ad", "dr".
QString Ask_ClaimMark(int16_t claimType);

// The files of one claim month (yymm) and claim type, as the claim command names them.
struct AskFiles {
  QString general;   // setting 33 + yymm + ".mdb"
  QString typeDb;    // setting 33 + mark + yymm + ".mdb"
  QString templ;     // setting 33 + ".mdb"
  QString work;      // setting 43 + "\ask" + yymm + ".mdb"
  QString chart, chartCopy, ps, psCopy, daysFile;
};
AskFiles Ask_Files(const QString& yymm, int16_t claimType);

// The care days of a patient's earlier claims of the month, for an additional claim: the sum of tn4 of
// the patient's statements of that category in the month's general and omitted claim databases (the
// supplementary claim repeats the general one's statements; the additional claim database is the one
// the run replaces). A database that is not there counts 0; one that is there and cannot be read gives
// false with the file and the reason, so that no statement is written with days claimed twice.
bool Ask_EarlierDays(const QString& yymm, const QString& chartNo, int category, int* days, QString* error);

// The source copies of the claim command, in the system's order: the general claim database must
// exist for the other claim types; the work copy (kept when its time equals the claim database's,
// else made from it or from the template) becomes Ask_WorkDb; the chart database (always), the fee,
// disease, insurer and patient databases (when changed) and the prescription database (always, when
// the month has one) are copied into the claim folder. False after the message of the failed step;
// the copies made before it stay.
bool Ask_SourceCopy(const QString& yymm, int16_t claimType);

}  // namespace qel
