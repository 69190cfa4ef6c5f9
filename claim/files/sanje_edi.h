// The industrial-accident EDI claim records: per file group (1 inpatient, 2 outpatient) the claim
// header "M010" (SanjeSpread 0), per statement the "M020" general, diagnosis, item-subtotal and
// treatment-line records (SanjeSpread 1 to 4), each formatted into its own output grid (50 to 54),
// which become the .S?0 to .S?4 claim files. The run's grids and values are handed in, so that the
// writers work the same for the claim run and for a test.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class ClaimRecordGrids;
class Spread;

// Counters and totals of the current file group: the row of the last line of each statement output
// grid (51 to 54) and the claimed totals of the group's inpatient and outpatient statements.
struct SanjeGroupState {
  int group = 0;
  int32_t general = 0, diagnosis = 0, subtotal = 0, line = 0;
  int64_t inTotal = 0, outTotal = 0;
};
inline SanjeGroupState Sanje_Group;

// 청구번호: yymm and the four-digit claim number; for sub-kind 2 (산재후유증상) yymm, "A" and its last
// three digits.
QString Sanje_ClaimNo(const QString& yymm, const QString& ediNo, int16_t subKind);

// The header of a finished group.
struct SanjeHeadArgs {
  QString yyyymm, yymm;
  int group = 1;
  int16_t claimType = 0;      // 0 일반, 1 보완, 2 추가, 3 누락
  QString today;              // yyyymmdd
  QString ediNo;              // the group's claim number (4 digits)
  int16_t subKind = 0;
  QString instCode;           // setting 270 without "-"
  int inCount = 0, outCount = 0;  // statements of the group by category 80 and 81
};

// Fills the value column of SanjeSpread(0) and stores the claim number with WriteEdino (a number
// that cannot be stored is passed over: the claim files store it again and list a failure).
void SanjeHead_Fill(ClaimRecordGrids& grids, const SanjeHeadArgs& a, const SanjeGroupState& g);

// Clears SanjeSpread(0), fills it and formats it as line 1 of the group's header column. False when a
// field refused its value (grids.Record_Refused names it). A text longer than its field is cut as the
// layout asks and told: a line for notes naming the record and the field.
bool SanjeHead_Call(ClaimRecordGrids& grids, const SanjeHeadArgs& a, const SanjeGroupState& g,
                    QStringList* notes = nullptr);

// One statement as the run hands it to the writer.
struct SanjeStmt {
  Spread* list = nullptr;  // the written-statement list ChoSpread(8)
  int row = 0;
  Spread* fee = nullptr;   // SumPriceSpread (the period file's dates are written into columns 22, 23)
  Spread* dis = nullptr;   // AskDisSpread
  QString yyyymm, ediNo;
  int16_t subKind = 0, claimType = 0;
  int group = 1;
  QString instCode;
  QString workDb;          // the claim work database; its folder holds the period files
  // a line for each text cut to its field's width (the reference text, the names...), naming the
  // statement, the record and the field; only for a statement written
  QStringList* notes = nullptr;
};

// The additional-claim period file of a statement: "<folder of the work database>\산재입원추가청구<yyyymm>.ini"
// for category 80, "...\산재통원추가청구..." otherwise.
QString Sanje_PeriodFile(const QString& workDb, const QString& category, const QString& yyyymm);

// Writes the statement's general, diagnosis, subtotal and treatment-line records into its group's
// columns after the group's last lines and adds its claimed amount to the group total. All or nothing:
// when a field refuses its value (grids.Record_Refused names it) the statement's lines are taken out
// again and the group state is left as it was.
bool Sanje_Edi_Write(ClaimRecordGrids& grids, const SanjeStmt& st, SanjeGroupState& g);

// Joins the writers to the claim run's industrial-accident hooks (SanjeHead_Hook, Sanje_Write_Hook).
void Sanje_Join();

}  // namespace qel
