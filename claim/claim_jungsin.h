// Psychiatric fixed-sum statements of medical aid (claim kinds "9. 정신과정액" and "10.정신과낮병동"):
// after the fee engine has computed a statement, it is priced again from the dated fixed rates by
// its visit days (visit-day statements) or by length-of-stay bands and leave days (stay statements),
// and each resulting statement or band is handed to the psychiatric EDI or diskette writer.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "claim/files/jungsin_write.h"

namespace qel {

class frmAskInf;

// The fixed rates of a date (yyyymmdd), whole won as the rate tables hold them.
struct JungsinRates {
  std::array<double, 6> zx25{};           // daily stay rate of price sets 1 to 5 (index 1..5)
  double zx65 = 0, zx66 = 0;              // daily visit rate; in-house medication and extra billing days
  double zx45 = 0, zx45s2 = 0, zx47 = 0;  // per-day co-payment (set 1, set 2), per-day support share
  double zx49 = 0;                        // co-payment percentage
  double zx122 = 0, zx123 = 0;            // per-day co-payment of classes 1 and 4
};
// Read with Zx_Price at the date.
JungsinRates Jungsin_Rates(const QString& date);

// What the visit-day pass counted over the entries of list column 11.
struct JungsinPass {
  int ordinary = 0, marked = 0, billing = 0, inDrug = 0, rxDays = 0;
  int guardian17 = 0, exempt = 0, drugDays = 0;
  bool guardian18 = false;
  QString detail, rxList, start;
  QString error;  // a prescription or approval database that is there could not be read
};

// Amounts of a statement or band, whole won.
struct JungsinAmounts {
  int64_t total = 0, copay = 0, support = 0, claim = 0, deduction = 0;
};

// A visit-day statement's amounts. copayClass: fee-grid row 105; instKind: the number in the first two
// characters of setting 13; month01: the claim month's first day; qelAsk: the current build's
// 500-won rule from 2008-04 (the co-payment never falls below 0).
JungsinAmounts Jungsin_DayAmounts(const JungsinPass& p, int copayClass, int instKind, const QString& month01,
                                  const JungsinRates& r, bool qelAsk);

// One band of a stay before its leave days: mark, days, billing days, start date, daily rate.
struct JungsinBand {
  QString band;
  int days = 0, billing = 0;
  QString start;
  double rate = 0;
};
// The bands of a stay: L cumulative stay days at the statement's end, S its days in the statement,
// billed the billed days, first the first date of column 11, stmtTo the statement's end (yyyymmdd),
// af a day-ward (AF) statement. Empty for L below 1.
std::vector<JungsinBand> Jungsin_Bands(int L, int S, int billed, const QString& first, const QString& stmtTo, bool af,
                                       const JungsinRates& r);

// A stay segment's amounts from its amount (days × rate, leave days taken off), the co-payment class,
// the gb3 of the last page of its leave scan and the deduction found: the extra billing days at
// ZX66, the class's co-payment or support, and the deduction rule at 200000 won.
JungsinAmounts Jungsin_StayAmounts(int days, int billing, int64_t amount, int copayClass, int lastGb3,
                                   int64_t deduction, const JungsinRates& r);

// The exemption approval kind of a patient's visit date: TJCode of the first M3Approval row (data
// folder) whose code and ymd match and whose TJCode begins "M"; "" when none. Values are bound.
// A database that is there but cannot be read gives "" and *error (file and reason).
QString M3_TjCode(const QString& chartNo, const QString& ymd, QString* error = nullptr);

// Writes the amounts into the ask_head row of the statement (key in list column 49 of row Ask_Row,
// trimmed; nothing when empty) on the run's work database, values bound, and into the list row
// (columns 7, 9, 16, 18, 19). False when the update failed.
bool AskHead_SetTotals(frmAskInf& w, int16_t list, int64_t tot, int64_t bu, int64_t jang, int64_t dae, int64_t cho);

// The statement of list row `row` priced: its segments in the order written. refused: why nothing is
// written (first admission after the statement's end, a stay of 0 days, a missing date); message:
// the message to show for it (empty for none).
struct JungsinCalcResult {
  std::vector<JungsinStmt> segments;
  bool visitDay = false;
  JungsinAmounts head;  // visit-day statements: the amounts for ask_head
  QString refused, message, messageTitle;
};
JungsinCalcResult Jungsin_Calc(frmAskInf& w, int16_t list, int row);

// The statement's writer of the claim-file output (Jungsin_Write_Hook): prices the statement, adds
// each segment to the group totals and writes it (EDI or diskette by the run), then stores a
// visit-day statement's amounts in ask_head. A failure takes the statement's lines out again.
bool Jungsin_Write(frmAskInf& w);
// The psychiatric EDI header of a finished file group (JungsinHead_Hook).
bool JungsinHead_Call(frmAskInf& w, int group);
// Installs Jungsin_Write and JungsinHead_Call into the claim-file output's hooks.
void Jungsin_Join();

}  // namespace qel
