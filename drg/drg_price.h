// DRG pricing: the DRG fee entry of a stay's admission year, the rounding and age helpers of the DRG
// module, and the computation of total fee, patient share, claimed amount and support from the
// points, the length of stay and the patient-share rules of the claim year. Widget-free: the main
// window gathers the inputs from its grids and writes the results back.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/currency.h"

namespace qel {

// One row of table `drg` of a DRG fee database, as the pricing reads it.
struct DrgFeeEntry {
  QString code, name;
  double avgdays = 0, mindays = 0, maxdays = 0, fixrate = 0, actrate = 0, matrate = 0, point = 0, jumdang = 0;
};
// The entry of the last lookup (program-wide, the stay last priced).
inline DrgFeeEntry Drg_Fee;

// The results of the last calculation.
inline double Drg_UnitPrice = 0;
inline Currency Drg_TotalFee, Drg_PatientShare, Drg_Claimed, Drg_Support;

// Rounds half up at position n: n < 0 keeps |n| - 1 decimals, n > 0 gives multiples of 10^n, 0 gives 0.
double Drg_Round(double a, int16_t n);
// Age at the date (yyyymmdd; another form is reformatted, empty is today) from the registration
// number as "<years>.<months>", "0.00" in the first month, "계산불능" when no birth date can be formed;
// days = days from birth to the date (-1 when none).
QString Drg_AgeText(const QString& date, const QString& number, int32_t& days);

// The fee database of an admission year (four characters): the given default file before "2003",
// else drg<yyyy>.mdb in its folder.
QString Drg_FeeDbFile(const QString& feeDb, const QString& admitYear);
// Looks the DRG number up in the fee database of the admission year. Returns false with *missing set
// when the file does not exist or cannot be read; an unknown number leaves the entry empty (code "")
// and returns true.
// kind: the number of the first two characters of setting 13; hospital: Hosp_Kind.
bool Drg_FindFee(const QString& feeDb, const QString& admitYear, const QString& drgNo, int kind, bool hospital,
                 DrgFeeEntry* entry, bool* missing);

// What the calculation reads of the stay and the window.
struct DrgPriceInput {
  DrgFeeEntry fee;
  int los = 0;                   // inpatient days
  QString admitYear, claimYear;  // four characters each
  double unitThis = 0, unitLast = 0;  // point values of claim years before 2003
  QString drgNo;                 // result row 1
  Currency feeForService;        // fee-for-service total
  QStringList procedures;        // treatment and surgery codes
  QString special1, special2, admitDate, jumin;
  Currency mealA, mealB, mealC, mealD, mriTotal, mriShare, mriClaimed;
  int visitKind = 0;             // current build only
  bool current = true;           // the current build's support and near-poor rules
  float zx46 = 0, zx121 = 0;
  Currency zx153, zx154;
};

struct DrgPriceResult {
  bool priced = false;  // false: stopped for zero points or zero days (caption left as it was)
  double unitPrice = 0, insurerPoints = 0, patientPoints = 0;
  Currency total, share, claimed, support;
  QString specialCode;  // "F004" / "F005" to store, or empty
  QString caption;      // Label_Pergb (current build)
};

// The whole calculation.
DrgPriceResult Drg_Price(const DrgPriceInput& in);
// Floors an amount (zero or more) to whole tens of won.
Currency Drg_Tens(Currency c);
// An amount shown as ten digits: zeros in front, the last ten characters kept.
QString Drg_TenDigits(Currency c);

}  // namespace qel
