// The claim run of the claim window (Ask_Main): its run state and statement context, the statement
// computation over the fee engine, the claim-database write (ask_head and its ask_nae pages) and the
// printers that print a statement. The run works on the window's hidden grids and these values, not
// on arguments, as the writers and printers read them.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qel {

class Database;
class Query;
struct MediRecord;
struct AskHeadRecord;
class Database;
class FeeWindow;
class Spread;
class frmAskInf;

// --- printers -----------------------------------------------------------------------------------

// The paper statements, one call per statement form. The printed-statement module implements it;
// tests record the calls. Arguments are list texts as the run passes them (column 0 untrimmed).
class StatementPrinter {
 public:
  virtual ~StatementPrinter() = default;
  virtual void PrintBohumIp(const QString& no, const QString& col43, const QString& chartNo) = 0;
  virtual void PrintBohoIp(const QString& no, const QString& col43, const QString& chartNo) = 0;
  virtual void PrintBohumWe(const QString& no, const QString& col43, const QString& chartNo, const QString& yyyymm) = 0;
  virtual void PrintBohoWe(const QString& no, const QString& col43, const QString& chartNo, const QString& yyyymm) = 0;
  virtual void PrintJaboIp(const QString& no, const QString& col31, const QString& col27, const QString& period,
                           const QString& col33, const QString& chartNo) = 0;
  virtual void PrintJaboWe(const QString& no, const QString& col31, const QString& col27, const QString& period,
                           const QString& chartNo) = 0;
  virtual void Sanje_Statement_Print(int16_t outpatient, int32_t no, const QString& col31, int32_t col27,
                                     const QString& period, const QString& col29, const QString& col30,
                                     const QString& col28, const QString& col32) = 0;
};
// The printer of mode 2, installed by the claim window as it is made (a test may put its own first);
// unset, a run computes and stores its statements without printing.
inline StatementPrinter* Ask_Printer = nullptr;

// --- run state and statement context ------------------------------------------------------------

// One statement of a run that could not be computed or stored (its rows are not in the database).
struct ClaimRunFailure {
  int row = 0;
  QString chartNo;
  QString step;  // "Visit_Prepare", "AskSumPrice_Hap", "Ask_Write", ...
  bool written = false;  // stored all the same (a value was mended), to be checked
};

// The run and the statement in work. Names of another piece: Ask_ClaimSerial = Ask_EdiNo, Ask_EdiRun =
// Ask_IsEdi, Ask_ClaimClass = Ask_ClaimType (fee/calc_state), Ask_PeriodMemo = Stmt_InRule,
// Ask_VisitDays = Day_Visited, Ask_FromYmd / Ask_ToYmd / Ask_StayDays = Stmt_From / Stmt_To /
// Stmt_PeriodDays, Ask_StartYmd = Stmt_FirstDate (fee/fee_grid), Ask_OutDates / Ask_InDates =
// Stmt_DayDates / Stmt_ListDates; the per-visit and per-statement category counters are HangCnt and
// HangCntSum (fee/fee_grid); the list row is Ask_Row (fee/stmt_totals).
struct ClaimRun {
  // run
  int16_t mode = 0;
  // A statement print over its list is going on: a statement the month holds with other amounts than
  // the charts now give is rewritten only after the clerk's Yes (set and cleared by the run itself).
  bool printAsks = false;
  bool Ask_IsEdi = false;  // mode 4
  bool Sanje_Mode = false, Jungsin_Mode = false;
  QString Sanje_InstNo;
  QString startTime, savedCaption;
  QString yymm, yyyymm;
  std::vector<ClaimRunFailure> failures;
  // The run went through its list (not stopped by "작업 정지", not refused at its start): only then
  // does the claim command put its work copy over the month's claim database.
  bool Run_Finished = false;
  // The month changed under the run, or its statements did not read back as stored: told instead of
  // "완료!", its claim files taken away and the month's claim database left as it was.
  bool Month_Stale = false;

  // statement
  QString Stmt_VisitDate, Stmt_DayDates, Stmt_ListDates, Stmt_DaysText;
  QString Stmt_From, Stmt_To, Stmt_PeriodDays, Stmt_FirstDay, Stmt_DisCode;
  int16_t Stmt_CopayKind = 0;
  bool Stmt_IsSanje = false, Stmt_InRule = false;
  int16_t Stmt_MarkedClass = 0;
  int16_t Stmt_DayTotal = 0, Stmt_VisitCount17 = 0;
  // additional claim: the care days of the patient's earlier claims of the month (Ask_EarlierDays)
  int Stmt_EarlierDays = 0;
  std::array<int16_t, 32> Day_Visited{}, Day_Pages{};
  int16_t ChoJe = 0;
  QString Stmt_NightStamp, Stmt_FreeText;
  // the statement's patient values, from the first order page
  QString chartNo, jumin, defDay;
  int16_t gb1 = 0, gb2 = 0, gb3 = 0, gb4 = 0, gb5 = 0, gb6 = 0;
  int16_t visits = 0;
  // Stmt_DayAdd's previous visit
  QString prevDate;
  int prevSpan = 0;
  // the additional statement's line filter ("일부추가")
  bool lineFilter = false;
  // a step of this statement failed: it is listed and leaves no rows
  QString failedStep;
  // the whole statement as Ask_Write stored it, for the additional statement's writer
  std::shared_ptr<AskHeadRecord> wholeHead;
  // the work database, open for the whole run, and the writer's statements prepared on it
  std::shared_ptr<Database> workDb;
  std::shared_ptr<struct AskWriteStatements> writeStmts;
  // the claim folder's fee schedule as the run has read it (code -> row; null: not there)
  std::shared_ptr<std::map<QString, std::shared_ptr<MediRecord>>> mediRows;
  // those rows' slot lines as the line loading made them (kept with mediRows, null when it is)
  std::shared_ptr<struct MediLineCache> mediLines;
  // the claim folder's insurer names as the run has read them (code -> found, name)
  std::shared_ptr<std::map<QString, std::pair<bool, QString>>> johapNames;
  // the run's files mapped to local paths once (system path -> local path of an existing file)
  std::shared_ptr<std::map<QString, QString>> localPaths;
  // the names in a mapped folder as last listed, with the folder's change time then
  std::shared_ptr<std::map<QString, std::pair<qint64, QStringList>>> folderNames;
};
inline ClaimRun Ask_Run;

// During a run, the local path of an existing file (mapped once per run, as the folders do not change
// under a run); else, or for a missing file, the path as given. `exists` tells whether the file is there.
QString Ask_RunPath(const QString& path, bool* exists = nullptr);

// EDI claim number of the current file group (4 digits), taken over from the caller; kept between runs.
inline QString Ask_EdiNo;

// The additional-claim writer of an additional statement (window, clean-up flag, list), installed by
// its module; unset, the additional statement is computed and not stored. False with the reason when
// nothing was written.
using AppendAskWriteFn = std::function<bool(frmAskInf&, int16_t, int16_t, QString*)>;
inline AppendAskWriteFn AppendAsk_WriteHook;

// --- the run ------------------------------------------------------------------------------------

// The claim run over the rows of ChoSpread(list): each statement computed, its diagnoses chosen,
// totalled, written into Ask_WorkDb and output by the mode (2 print; 3 and 4 the claim files of
// later work). Ends with "완료!  시작시간:..~종료시간:.." and, under it, the statements that failed.
void Ask_Main(frmAskInf& w, int16_t list, int16_t mode, int16_t dept, int16_t kind, int16_t year, int16_t month);

// Clears the value area of the fee grid, the category counters and amounts, the memo texts.
void Stmt_Reset(FeeWindow& win);
// Adds a computed visit's day span to Stmt_DayTotal, taking off the overlap with the previous visit.
void Stmt_DayAdd(ClaimRun& run, int days);
// The night stamp of a first page's DefDay note: the date yyyymmdd, and the hour and minute for a
// "심야-" or "심야진료" note.
QString NightStamp_Make(const QString& note);
// The claim folder's fee-schedule row of a code (null when missing). During a run each code is read
// once and kept in Ask_Run.mediRows; outside a run the row is Rec_Medi as just read.
const MediRecord* Ask_MediRow(const QString& code);
// Keeps the fee-schedule rows from here to the end of the run: Ask_Run.mediRows, and the lines of
// their slots as the statements' line loading makes them (each slot's line made once a run).
void Ask_KeepMediRows();
// The recorded night-treatment time of a line (setting 33 + "_tj.mdb"), or "". A file that is there
// but cannot be read gives "" and *error (file and reason).
QString Tj_NightTime(const QString& chartNo, const QString& visitDate, int line, const QString& kind,
                     const QString& lineCode, QString* error = nullptr);

// Computes the statement of list row `row` into the window's fee grid (the path by its category).
// False with run.failedStep set when a step failed (the statement is then not written).
bool Stmt_Compute(frmAskInf& w, int16_t list, int row);

// --- the claim database write -------------------------------------------------------------------

// The statement key: week ^ kind number ^ row as five digits ("0^1^00012").
QString Ask_StmtKey(const QString& week, int kindNumber, int row);
// The one-character ask_nae code of a fee line's class in column 24 ("01" "1" ... "99" "Z"; "0").
QString Ask_BunCode(const QString& cls);
// Days covered by drug supply: the values of days 1 to 31 (index 1..31), each covering v days.
int16_t Ask_SupplyDays(const std::array<int, 32>& values);

// How Stmt_Store writes the pages: the fee lines, one empty page "01", or no header and no page.
enum class StorePages { Lines, EmptyPage, None };
// Replaces everything stored under the statement key (ask_head row and every ask_nae page) in one
// transaction on the run's work database: Rec_AskHead as the header (not with None) and the pages of
// the fee grid's `lines` lines. False with the reason when nothing was changed.
// copies: other keys holding the same statement, removed in the same transaction. With heldKey (a
// statement print), the key the month holds the statement under is looked up inside that transaction
// (Ask_HeldKey from key): the statement is stored there, its other copies removed, and *heldKey gets it.
bool Stmt_Store(frmAskInf& w, const QString& key, int16_t category, int lines, StorePages mode, QString* error = nullptr,
                const QStringList& copies = {}, QString* heldKey = nullptr);

// The key a printed statement is stored under. A statement print may run under another claim kind than
// the claim the month holds (the kind in the key keeps apart the row numbers of each kind's list), so
// the same statement (same week, patient, insurer, category, class, visit days, co-payment, special
// case and the list row's co-payment kind, kept in tx4) may be held already under another kind's key: it is then rewritten there, not added a second
// time. ownKey when the month holds it under no other kind. *copies: the other keys holding it.
// False with the reason when the work database cannot be read.
bool Ask_HeldKey(Database& db, const QString& ownKey, const AskHeadRecord& h, QString* key, QStringList* copies,
                 QString* error = nullptr);

// The number of fee lines of the fee grid (rows from 2 to the first with an empty column 6).
int Stmt_LineCount(Spread& grid);

// Writes the computed statement of ChoSpread(list) row Ask_Row into Ask_WorkDb: the ask_head row and
// its pages replace what the key held, in one transaction (no page beyond the new count is left);
// the list row gets the key and amounts. False with the error when nothing was written.
bool Ask_Write(frmAskInf& w, int16_t cleanUp, int16_t list, QString* error = nullptr);

// Replaces the statement Ask_Write has just stored by the additional statement now computed in the
// fee grid, under the same key: its category amounts, lines and a co-payment recomputed from the whole
// statement's total (rows 38, 39, 42 of the fee grid get Tot, bu, Cho). Without lines the statement is
// deleted (header and pages). A co-payment below 0 is stored as 0 with the whole total claimed, and
// the statement is listed in the run's notices. False with the reason when nothing was changed.
bool AppendAsk_Write(frmAskInf& w, int16_t flag, int16_t list, QString* error = nullptr);

}  // namespace qel

namespace qel {

// --- the statement's outside prescriptions --------------------------------------------------------

// Gathers the claimed drug lines of the statement's outside prescriptions into SpPs (one row per line,
// columns 1 to 13; header cell = number of prescription dates). runKind 1 printing (list 4), 2
// diskette (list 6), 3 EDI (list 8); the statement is row Ask_Row of that list. The claim folder's
// prescription copies are refreshed through the backup API when their source changed.
void Read_Ps(frmAskInf& w, int16_t runKind);

}  // namespace qel

namespace qel {

// --- the statement's diagnoses ---------------------------------------------------------------------

// One diagnosis as the loaders leave it (a slot of Rec_ChtDis / Rec_DisDay resolved through the
// disease master).
struct AskDisSlot {
  QString code, name, day, tuk, sang, temptext;
  int16_t susul = 0, kwa = 0, kulka = 0, gb = 0, way = 0, wayy = 0, ro = 0;
  bool filled = false;
};
using AskDisSlots = std::array<AskDisSlot, 13>;  // 1..12

// The loaders of a dis or DisDay record (the work records Rec_ChtDis / Rec_DisDay): codes resolved
// through the disease master (the claim folder's dis.mdb, else Db_Dis), names with the entry's
// leading "(...)", department by setting 164, day by setting 329 (OutList).
AskDisSlots AskDis_InList();
AskDisSlots AskDis_OutList();
AskDisSlots AskDis_DayRow();
// The DisDay diagnoses of the statement's visit dates, in date order without repeats, written into
// AskDisSpread (the visit dates are bound).
void AskDis_DayRows(frmAskInf& w);
// Chooses the statement's diagnoses into AskDisSpread (the inpatient rule, the clinic's day rule or
// the outpatient selection), then numbers column 13 and sorts by date, order number and position.
void AskDis_Select(frmAskInf& w, int16_t list, int row);
// Writes one chosen diagnosis into row `row` of AskDisSpread (columns 1 to 12; n its place in the record).
void AskDis_WriteRow(Spread& g, int row, const AskDisSlot& s, int n);

}  // namespace qel
