/*
 * Answers small questions for the fee calculation from the shared visit values, claim switches and
 * settings as they stand at the call, and changes none of them.
 */
#include "fee/calc_state.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/setting_names.h"

namespace qel {

bool Claim_Passes(int category, int side) {
  if (!Calc_ClaimFilter) return true;
  // The bounds test must come before the unchecked indexing below.
  if (category < 0 || category >= static_cast<int>(Claim_CatSwitch.size()) || side < 0 || side > 1) return false;
  return Claim_CatSwitch[static_cast<size_t>(category)][static_cast<size_t>(side)] != 0;
}

double Calc_Age(int16_t specialCase) {
  const double age = Val(Trim(Visit_AgeText));
  // "7.11" with special case 3 gives 37.11.
  return specialCase == 3 ? age + 30 : age;
}

QString Order_MarkChar() {
  const QString m = Setting_FullCopayCodesChoice();
  return m.isEmpty() ? QStringLiteral("*") : m;
}

bool Code_HasMark(const QString& trimmedCode, bool withMarker) {
  if (trimmedCode.isEmpty()) return false;
  const QChar last = trimmedCode.back();
  if (last == QLatin1Char('+') || last == QLatin1Char('-')) return true;
  // The whole setting is compared with one character, so a longer setting matches no code.
  return withMarker && QString(last) == Order_MarkChar();
}

bool Clinic_IsHospital() {
  const int k = static_cast<int>(Setting_InstitutionKindNo());
  return k == 3 || k == 6;
}

QString Date_Plain(const QString& date) {
  const QString t = Trim(date);
  // Length alone decides: "2008-03-15" becomes "20080315".
  return t.size() == 10 ? Str_ReplaceAll(t, QStringLiteral("-"), QString()) : t;
}

}  // namespace qel
