// The point-based fee calculation: prices one visit (or one visit day of a claim statement or an
// inpatient bill) from visit record 3 in relative-value points times the won value of a point,
// writes one fee line per priced order line into the calling window's fee grid and adds the lines
// to the category sums. This module holds the run's frame, the preparation of each line and the
// common tail; the rules of the line classes and the visit-level fees are the hooks of
// fee/point_rules.h.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/currency.h"

namespace qel {

class FeeWindow;

// The working values of one run of SumPrice_Point, and of the line being priced. Every class rule
// and visit-level fee reads and writes them.
struct PointRun {
  // --- the visit ---
  QString date;       // yyyy-mm-dd
  QString ymd;        // yyyymmdd
  QString admission;  // admission date as given
  int16_t gb1 = 0, gb2 = 0, gb3 = 0, dept = 0;
  double age = 0;            // Calc_Age(gb3): the age this run prices by
  QString stmtStart, stmtEnd;  // yyyy-mm-dd (as given when not 8 characters)
  bool inpatient = false;      // insurance classes 6 to 11, 13, 15, 17
  bool sterileRule = false, screening = false, satNight = false;
  bool sepArea = false, rxKind = false;  // separation area; outside-prescription kind of the visit

  float Factor = 0, MatFactor = 1, ActFactor = 1;
  QString SplitDate;
  std::array<float, 4> FluidCnt{};  // 1..3
  std::array<float, 6> RxCnt{};     // 1..5
  float MedDays = 0, ExtDays = 0, RxIntDays = 0, RxExtDays = 0, RxInjDays = 0;
  int16_t DrugMark = 0;
  float FluidDays = 0, InjTotal = 0, NcIntDays = 0, NcExtDays = 0, RoomDays = 0;
  int16_t SumIdx = 0;  // kept from line to line
  bool RunEnded = false;  // the visit-level fees stopped the run (DrugMgmt_Stop)

  // --- the line being priced ---
  int slot = 0;
  int16_t passKind = 2;  // 1 sterilization line, 2 main pass, 3 sterilization pass
  QString ownCode, claimCode, name, usage, unit, jk;
  float dos = 0, day = 0;
  int16_t sw = 0, br1 = 0, br2 = 0, br3 = 0, br4 = 0;
  int16_t Marker = 0, PriceKind = 0;
  float matPts = 0, actPts = 0, genPts = 0;
  Currency MatAmt, ActAmt, GenAmt, LineAmt, Price4, Price5;
  float UnitPts = 0, AddPct = 0, tn2 = 0;
  QString SepCode;
  int16_t SubKind = 0, CatIdx = 0;
  bool rxDrug = false;  // a drug line that goes on an outside prescription
  bool Emit = false, pass = true;
  bool RoomLine = false;  // a room-fee line: its material amount is not added to HangAmt1 by the tail
};

// The quantity after the unit rule of a line's unit text: ">N" up to the next multiple of N (0 gives
// N), ">=N" the number of N-packs needed (at least 1), "=N" the quantity / N to two decimals (halves
// to even); a rule without a positive number, or any other unit, leaves the quantity as it is.
float Unit_Quantity(const QString& unit, float q);

// The standard price of the current line: Round_Won10(Round_Dec2(UnitPts × (1 + (AddPct + extraPct)
// / 100)) × Factor), the class rules' common price.
Currency Point_StandardPrice(const PointRun& run, float extraPct = 0);

// The material and act factors of an insurance class on a date; a class outside 0 to 17 leaves them.
void Calc_ClassFactors(int16_t gb1, const QString& date, float& matFactor, float& actFactor);

// The HangSum index 1 to 20 of a line; for the lines named by the rules moves the general amount
// into the material amount and zeroes the act amount.
int16_t Line_SumIndex(int16_t br3, int16_t br1, bool sepArea, bool rxKind, bool rxDrug, int16_t br2,
                      Currency& matAmt, Currency& actAmt, Currency genAmt);
// The separation-exception code of a special case and second class: 2 characters or "".
QString SepExc_Code(int16_t gb3, int16_t br2);
// The add-on rate of an insurance class on a date as a fraction (0 for a class without one).
float Class_AddRate(int16_t gb1, const QString& date);

// Prices the visit of record 3 dated on or after setting 370. date (yyyymmdd or yyyy-mm-dd) is
// rewritten as yyyy-mm-dd; the other arguments are not changed. defaultDays is not used. Refuses to
// run (nothing written or counted) after a Visit_Prepare that left lines out (Visit_LinesLeft).
void SumPrice_Point(FeeWindow& win, QString& date, const QString& admission, int16_t gb1, int16_t gb2,
                    int16_t gb3, const QString& defaultDays, int16_t dept);

// The steps of one line, for the class rules that price lines of their own kind:
// reads slot `slot` of record 3 into the run and prepares it (units, prices, marks, category).
void Point_PrepareLine(FeeWindow& win, PointRun& run, int slot);
// The common tail after a class rule: category sums, the fee line, the third-price difference.
void Point_Tail(FeeWindow& win, PointRun& run);
// The non-covered path of a marked line (Marker 1): sums only, no fee line.
void Point_NonCovered(FeeWindow& win, PointRun& run);
// The full fee line of the current line under the current 항 and 목 codes; withSepCode false leaves
// column 24 empty, withJk false leaves out the slot date.
void Point_WriteLine(FeeWindow& win, PointRun& run, bool withSepCode = true, bool withJk = true);

}  // namespace qel
