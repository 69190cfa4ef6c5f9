// The EDI claim records of a general EDI claim run: the claim header of a file group (set 620) and the
// records of one priced statement (sets 621 to 624, and the specific-detail step), formatted into the
// EDI output grid. The run's grids and values are handed in, not read from the window, so that the
// writer works the same for the run and for a test.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qel {

class ClaimRecordGrids;
class Spread;

// Totals of the current file group; the run resets them when a group starts.
struct EdiGroupTotals {
  int32_t inCount = 0, outCount = 0;
  // total, patient share, over-ceiling amount, claimed amount, disabled-person amount
  std::array<int32_t, 5> in{}, out{};
  int32_t inSupport = 0, outSupport = 0;
};
inline EdiGroupTotals Edi_GroupTotals;

// The reference text of the doctor-days dialog for the claim header ("참조란"); the dialog sets it.
inline QString Ask_ReferText;

// The reference text on one line, as the header takes it: a line break (CR LF, CR or LF) is one
// blank, every other control character (a pasted tab) a blank; trimmed.
QString Edi_ReferText(const QString& text);

// The reference text as the five 350-byte reference fields of the header hold it: cut between
// characters, never inside one; a double-byte character that would cross a field's end opens the
// next field (the field it leaves ends in a blank), so the fields read in order give the whole
// text. What does not fit in the five fields is left out; leftOut gets the number of characters
// left out (0 when all fit), so that the cut is told.
std::array<QString, 5> Edi_ReferFields(const QString& text, qsizetype* leftOut = nullptr);

// The message that tells a reference text too long for the fields, with the characters left out.
QString Edi_ReferTooLong(qsizetype leftOut);

// Header arguments: claim month yyyymm, the file group (1 to 4), the claim type (0 to 3), run date
// yyyymmdd, the run's EDI claim number and claim-week digit. spCha: the differential-fee grid, its
// column 2 filled for group 2 by the caller (Rip_Chadung); nullptr leaves those fields zero.
struct EdiHeadArgs {
  QString yyyymm;
  int16_t group = 1;
  int16_t claimType = 0;
  QString runDate, ediNo, week = QStringLiteral("0");
  Spread* spCha = nullptr;
  // set to a message when the reference text did not fit the header's fields and was cut, and to a
  // line more for each other text of the header cut to its field
  QString* referNote = nullptr;
};

// Fills set 620 from the group totals and the settings and formats it into row 1 of the group's
// column. False when a field refused its value (grids.Record_Refused names it).
bool EdiHead_Fill(ClaimRecordGrids& grids, const EdiHeadArgs& a);

// One statement as the run hands it to the writer.
struct EdiStmt {
  Spread* list = nullptr;  // the written-statement list ChoSpread(8)
  int row = 0;             // its row
  Spread* fee = nullptr;   // SumPriceSpread
  Spread* dis = nullptr;   // AskDisSpread
  Spread* ps = nullptr;    // SpPs
  Spread* memo = nullptr;  // EdiMemo: rows the fee engine left (MT999, MT998), kept first
  QString yyyymm, ediNo;
  int16_t claimType = 0;
  int16_t group = 1;                 // output column of the statement
  std::array<int16_t, 32> days{};    // visit-day flags 1..31
  QString startYmd;                  // Ask_StartYmd
  bool periodMemo = false;           // taken by claim period (list columns 37 to 39)
  int stayDays = 0;                  // days of this claim period
  int inResult = 0;                  // treatment result of the inpatient episode
  int medDayTotal = 0, earlierDays = 0;  // additional claim: medication days, earlier claims' days
  int medSource = 0;                 // medication-day source flag of the run
  int16_t gb3 = 0, gb6 = 0;
  QString chartNo;
  int32_t nextLine = 2;              // running line number of the group's column (in and out)
  int serial = 0;                    // diskette: the statement serial number (the list row's header)
  // a line for each text cut to its field (the names, the codes, the specific details), naming the
  // statement, its chart number, the record and the field; only for a statement written
  QStringList* notes = nullptr;
};

// The statement as a cut names it: "명세서 <serial>(챠트번호 <chart number>)".
QString Edi_StmtWho(const EdiStmt& st, int serial);

// What the writer noted for the specific-detail lines.
struct EdiStmtNotes {
  int firstTreatRow = 0, lastTreatRow = 0;  // output rows of the first and last treatment line
  QString dept1, deptOther;                 // department of the first diagnosis, last differing one
  bool material = false;                    // a material line (code kind 2) was written
  QString caseCode;
};

// The specific-detail step (set 625), called last for each statement; unset, a statement gets none.
using EdiDetailFn = std::function<bool(ClaimRecordGrids&, EdiStmt&, const EdiStmtNotes&)>;
inline EdiDetailFn EdiDetail_Hook;

// The pair (section, item) of a statement item category for the treatment lines; ediRun false gives
// the diskette pairs. Other categories leave both unchanged.
void Edi_HangMok(int category, bool ediRun, QString* section, QString* item);
// The (section, item) pairs whose fee lines a category's treatment lines take, in order: categories 9,
// 28 and 29 take several, the others their Edi_HangMok pair (none when it has no section).
std::vector<std::pair<QString, QString>> Edi_TreatPairs(int category, bool ediRun);
// A drug line's daily quantity as one dose taken *times a day (the usage code's count, at least 1),
// the dose rounded to three decimals; false when the two no longer make up the daily quantity.
bool Edi_DoseSplit(const QString& usageCode, double daily, int* times, double* dose);

// Outpatient statement: category 11, 21, 32 or 33.
bool Edi_IsOutpatient(const QString& category);

// Writes the statement's records into its group's column from st.nextLine on and adds its amounts to
// Edi_GroupTotals. False when a record refused a value (grids.Record_Refused names it; the lines
// already stored stay, the caller lists the statement).
bool Edi_Write(ClaimRecordGrids& grids, EdiStmt& st, EdiStmtNotes* notes = nullptr);

}  // namespace qel
