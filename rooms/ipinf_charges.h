// The charge calculation of a stay: the stay's visits grouped into claim rows (one statement per
// insurance category, patient and insurer, as the claim list groups a month) and each row priced
// through the fee engine with the ward window as its calling window. Every statement is kept, so
// that the receipt bills the whole stay and not only its last statement.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/db/database.h"

namespace qel {

class FeeWindow;
class Spread;

// Statement values of the ward's run for which the engine has no name of its own (the others are
// the engine's: IpInf_Inil, IpInf_Outil, Stmt_StartDate, Stmt_EndDate, Visit_Code, Visit_Gb*,
// Visit_DefDay, Visit_Jumin, Visit_AgeText, Stmt_FirstDate, HangCnt / HangCntSum, SetPre_Flag).
inline QString Ask_DateSpan;  // the claim row's first date "," last date (one date: "," and it)
inline QString Ask_MainDis;   // the run's main diagnosis (the patient's "^02" diagnosis row)
inline int Ask_RateKind = 0;  // the number in the first two characters of claim-row column 6
inline int Ask_DayCount = 0;
// Patient amounts of the last claim row computed: the co-payment (fee-grid row 39, column 5) and
// the non-covered amount of the statement totals.
inline double Ask_PatAmt = 0, Ask_PatAmt2 = 0;

// The class filter of an admission kind ("1.보험입원" ...): false for a kind without one.
bool IpKind_Filter(const QString& kind, QString* filter);
// The category label of a visit of class gb1 with insurer kind johapBun ("10연합", "31보호", ...);
// empty for a class 7 visit whose johapBun is neither 1 nor 3, and for a class without a label.
QString IpClaim_Label(int gb1, int johapBun);
// Fills list (ChoSpread(0)) with the claim rows of the stay: the first order pages of the
// patient's visits from start to end (yyyymmdd) of the kind's classes, month by month (a missing
// month is skipped). Ask_ChartDb is left on the last month walked. False with err when a month's
// file exists but cannot be read (the rows read so far stay).
bool IpClaimRows_Load(Spread& list, const QString& chartNo, const QString& kind, const QString& start,
                      const QString& end, DbError* err = nullptr);

// One claim row's statement as the engine left it: the fee grid's texts and the patient amounts.
struct IpStatement {
  int row = 0;
  QString label, chartNo, insurer;
  int dates = 0;
  double patAmt = 0, patAmt2 = 0;
  std::vector<std::tuple<int, int, QString>> cells;  // row, column, text of every non-empty cell
  QString Cell(int r, int c) const;
};

// The engine's steps as the run calls them; an unset step is the engine's own (tests record).
struct IpCalcSteps {
  std::function<bool(const QString& date)> Visit_Prepare;
  std::function<void(FeeWindow& win, QString& date, const QString& admission, int16_t gb1, int16_t gb2, int16_t gb3,
                     const QString& defDay, int16_t gb4)>
      SumPrice_Calc;
  std::function<void(FeeWindow& win)> SumPrice_Sort;
  std::function<bool(FeeWindow& win, QString& date, int16_t days, int16_t gb1, const QString& chartNo, DbError* err)>
      AskSumPrice_Hap;
};
inline IpCalcSteps IpCalc_Steps;

struct IpCalcInput {
  QString chartNo;    // the open patient (SSPanel5)
  QString startDate;  // IpStartDay, yyyymmdd
  QString billDate;   // CurDay, yyyymmdd
  std::function<void(const QString& caption)> caption;  // the run's progress
};

struct IpCalcResult {
  std::vector<IpStatement> statements;
  double patientTotal = 0;  // the patient amounts summed over every claim row
  QStringList overflow;     // "yyyy-mm-dd (n줄)": dates whose lines beyond the 90th were left out
  QStringList failures;     // database steps that failed
};

// Clears the fee grid's values (from row 2, column 3; column 2 from row 43) and the engine's
// statement accumulators as the reset before a calculation does, without the memo grid, the item
// sums and the settlement window.
void FeeGrid_Reset(FeeWindow& win);
// The admission of the grid covering date x (yyyymmdd): from the last column down, the first with
// an admission date not later than x whose claim start is not later and claim end not earlier
// than x sets IpInf_Inil, IpInf_Outil, Stmt_StartDate, Stmt_EndDate; none found keeps them.
void Admission_ForDate(const Spread& ipInf, const QString& x);
// Prices every claim row of win.ChoSpread(0) (see the file comment). Nothing for no rows.
IpCalcResult IpClaimRows_Calc(FeeWindow& win, const IpCalcInput& in);

}  // namespace qel
