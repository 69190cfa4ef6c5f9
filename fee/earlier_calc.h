// The fee calculation of visits dated before the point schedule (setting 370): most fees are fixed
// won amounts of the automatic-fee rates or the fee master's prices. SumPrice_Calc is the one entry
// that prices a visit; it hands the visits from setting 370 on to SumPrice_Point. The consultation
// lines, the order lines with their surcharges and the visit-level dispensing and injection fees are
// in fee/earlier_consult, fee/earlier_lines and fee/earlier_fees; they share the run below.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "fee/fee_rate.h"

namespace qel {

class FeeWindow;

// The working values of one run under the earlier rules, and of the line being priced.
struct EarlierRun {
  // --- the visit ---
  QString date;  // yyyy-mm-dd
  QString ymd;   // yyyymmdd
  QString admission;
  int16_t gb1 = 0, gb2 = 0, gb3 = 0;
  QString memo;  // text of the night and holiday memo lines
  double age = 0;  // the age this run prices by
  QString stmtStart, stmtEnd;  // yyyy-mm-dd when given as yyyymmdd
  bool inpatient = false;   // insurance classes 6 to 11, 13, 15, 17
  bool hospital = false;    // setting 13
  bool sterile = false;     // sterilization visit: only marked lines are priced
  bool checkup = false;     // special case 7
  bool satNight = false;    // no night surcharge to acts on a Saturday night
  bool rxPractice = false;  // setting 351 begins with "1"
  bool rxVisit = false;     // the visit's drugs go on an outside prescription
  bool batchInput = false;  // setting 300 "YES": inpatient orders entered for the whole stay
  float MatFactor = 1, ActFactor = 1;
  QString SplitDate;

  // --- counters of the order lines, read by the visit-level fees ---
  float MedDays = 0, ExtDays = 0, RxIntDays = 0, RxExtDays = 0, RxInjDays = 0;
  int16_t DrugMark = 0;
  std::array<float, 6> RxCnt{};     // 1..5
  std::array<float, 4> FluidCnt{};  // 1..3
  float InjTotal = 0, FluidDays = 0, NcIntDays = 0, NcExtDays = 0;
  int16_t SumIdx = 17;  // HangSum index of the line, from its own third class

  // --- the line being priced ---
  int slot = 0;
  QString ownCode, name, usage, claimCode;
  QChar timeMark;  // first character of the usage: '1' night, '2' holiday
  int16_t marker = 0;
  float qty = 0, days = 0;
  int16_t br1 = 0, br2 = 0, br3 = 0, br4 = 0;
  float tn2 = 0;
  double drug = 0, act = 0, third = 0, price4 = 0, price5 = 0, line = 0;
  int16_t priceKind = 0;
  QString sepCode;
  int16_t catIdx = 0;
  int16_t col18 = 0;
  bool write = true;  // the fee line is written (the sums are added either way)
  bool pass = true;   // the line passes the claim program's selection
  bool room = false;  // room-day lines were written by the room rule: no further sums or line
};

// Prices one visit (or visit day of a claim statement) into the window's fee grid and the category
// sums. date (yyyy-mm-dd or yyyymmdd) comes back as yyyy-mm-dd, or as SumPrice_Point leaves it for
// the visits it prices. admission is the first day of an inpatient stay ("" in the chart); memo is the
// visit's day text; dept is only passed on to SumPrice_Point. The caller has reset the sums and the
// grid and run Visit_Prepare. Refuses to run after a Visit_Prepare that left lines out.
void SumPrice_Calc(FeeWindow& win, QString& date, const QString& admission, int16_t gb1, int16_t gb2, int16_t gb3,
                   const QString& memo, int16_t dept);

// --- the steps of a run (fee/earlier_*.cpp) ---------------------------------------------------

// The consultation lines of the visit's consultation kind.
void Earlier_Consult(FeeWindow& win, EarlierRun& run);
// Reads slot `slot` of record 3 into the run: units, prices, price kind, separation code, sum index.
void Earlier_ReadLine(EarlierRun& run, int slot);
// The pre-scan's pricing of a class 27 / second class 13 line (no selection).
void Earlier_FirstPassLine(FeeWindow& win, EarlierRun& run);
// The main pass's pricing of the read line (sterilizationPass: the pass of a sterilization visit).
void Earlier_MainPassLine(FeeWindow& win, EarlierRun& run, bool sterilizationPass);
// The dispensing, prescription, injection and drug-management fees of an outpatient or inpatient
// visit, and the intravenous-injection fees that come last for both.
void Earlier_OutpatientFees(FeeWindow& win, EarlierRun& run);
void Earlier_InpatientFees(FeeWindow& win, EarlierRun& run);
void Earlier_IvFees(FeeWindow& win, EarlierRun& run);

// The fee master's price of an item on the run's date.
inline double Zx(int16_t item, const EarlierRun& run) { return Zx_Price(item, run.ymd); }
// The names of the fluid bands 1 to 3.
inline const char* const kFluidBandNames[] = {"", "수액제 100ml미만", "수액제100~500ml", "수액제501~1000ml"};

}  // namespace qel
