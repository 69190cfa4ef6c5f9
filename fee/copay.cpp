/*
 * Divides a bill's total T into the patient's share C, a fixed share F and the remainder I,
 * choosing the rule by gb1, the date and the institution kind. Copay_Statement prices a statement
 * over its days, Copay_Visit a single open visit; both use the same small helpers and take rates
 * and prices for the date from Zx. Cap_RunExcess keeps a running sum in globals between calls, so
 * its result depends on the order of the statements and on Cap_Reset. The database functions at
 * the end look up approvals and earlier inpatient shares, and store the finished amounts.
 */
#include "fee/copay.h"

#include <cmath>

#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_rate.h"
#include "fee/fee_small.h"
#include "fee/money_round.h"
#include "core/setting_names.h"

namespace qel {
namespace {


// Plain text comparison, which orders dates correctly only while both are written yyyymmdd; an
// empty date counts as before every limit.
bool DateFrom(const QString& d, const char* ymd) { return d.compare(QLatin1String(ymd)) >= 0; }

// "On or after a date setting": its value is not blank and the date is not before it.
bool OnOrAfterSetting(const QString& s, const QString& d) {
  // Without the blank test an empty setting would sort before every date and switch the rule on
  // for all of them.
  return !s.isEmpty() && d.compare(s) >= 0;
}

bool Setting351Is1() { return Setting_DrugSeparationChoice() == QStringLiteral("1"); }
// Not the opposite of Setting351Is1: this one reads a number from the first two characters of
// another getter, that one compares a text exactly.
bool Setting351Not2() { return Val(Setting_DrugSeparation().left(2)) != 2; }

bool Gb3Rare(int gb3) { return gb3 == 5 || gb3 == 20 || gb3 == 21; }

// The statement's split amount: price set 2 for the prescription days, set 1 for the others.
double Split(int item, const CopayIn& in) {
  // With P = 5, N = 2 and prices of 1,000 in set 1 and 1,500 in set 2, this gives 1,500 x 2 +
  // 1,000 x 3 = 6,000.
  return Zx(item, in.date, 2) * in.N + Zx(item, in.date) * (in.P - in.N);
}

// The visit's fixed amount in its price set.
double VisitFixed(int item, const CopayIn& in) {
  bool set2 = in.issued && Setting351Is1() && (in.gb3 < 9 || in.gb3 > 18);
  // From this date gb1 2 to 5 without a drug line take set 2 whatever the setting and gb3 say,
  // even when nothing was issued.
  if (in.gb1 >= 2 && in.gb1 <= 5 && DateFrom(in.date, "20080401") && !in.drugLine) set2 = true;
  return Zx(item, in.date, set2 ? 2 : 1);
}

// The insurance inpatient's co-payment before meals (shared by both paths).
double InpatientBase(const CopayIn& in, double T, QString& special) {
  // Each test that follows replaces C outright, so the last one that applies wins: the rule for
  // children under 6 beats the severe rate, which beats the rare split.
  double C = in.CT + in.MR > 0 ? Copay_RareSplit(in) : T * Zx(46, in.date) / 100;
  if (Copay_Severe(in.date, in.gb3)) C = T * Zx(46, in.date, 2) / 100;
  if (DateFrom(in.date, "20080101") && in.age < 6 && in.gb3 != 8) {
    if (in.newborn) {
      C = 0;
      special = QStringLiteral("F005");
    } else {
      C = T * Zx(154, in.date) / 100;
      special = QStringLiteral("F004");
    }
  }
  return C;
}

// The basic meal amount counts only from 20080101, the same date Copay_MealShare uses; the two
// must change together or patients would pay a share of meals missing from the total.
double MealTotal(const QString& d, double extra, double basic) {
  return extra + (DateFrom(d, "20080101") ? basic : 0);
}

// Class-2 medical aid inpatient share (gb1 9), the same on the statement and the open visit.
double Aid2Inpatient_Share(const CopayIn& in, const QString& d, double T, bool severe) {
  double C = (T - in.K35) * Zx(49, d) / 100;
  // Before 2004 a missing rate reads as 0; the 20 percent used instead is taken on the whole T,
  // with K35 left in.
  if (!DateFrom(d, "20040101") && Zx(49, d) == 0) C = T * 0.2;
  // Comes last because the severe rate replaces both results above.
  if (severe) C = (T - in.K35) * Zx(46, d, 2) / 100;
  return Copay_Cut(C, 10);
}

// The fixed share of class-2 medical aid psychiatric inpatients (gb1 10 and 11).
double Aid2Psych_Fixed(const CopayIn& in, const QString& d, double T) {
  // With T 100,000, K35 10,000 and a rate of 20, the share is 20,000 when the whole T counts and
  // 18,000 when K35 is taken out first.
  const double base = (!DateFrom(d, "20020301") || in.psychDiag || in.gb3 == 3) ? T : T - in.K35;
  const double rate = (!DateFrom(d, "20040101") && Zx(49, d) == 0) ? 20 : Zx(49, d);
  return Copay_Cut(base * rate / 100, 10);
}

}  // namespace

// Amounts are kept to four decimals as money is, so a rate product like 2099.99999 cuts as 2100.
double Copay_Cut(double amount, int unit) {
  const double money = std::round(amount * 10000) / 10000;
  // Truncates toward zero, so 3,590 with unit 100 gives 3,500 and -15 with unit 10 gives -10.
  return std::trunc(money / unit) * unit;
}

int Copay_InstKind() { return int(Setting_InstitutionKindNo()); }
bool Copay_Hospital() { const int k = Copay_InstKind(); return k == 3 || k == 6; }
// Kinds other than 0, 3, 4 and 6 answer false both here and in Copay_Hospital, so callers need a
// branch for them.
bool Copay_FirstLevel() { const int k = Copay_InstKind(); return k == 4 || k == 0; }

bool Copay_RareByKinds(const QString& date, int gb3, int gb6) {
  if (Gb3Rare(gb3)) return true;
  // Must stand before the gb6 test: kinds 25 and 26 have their own severe rate and do not become
  // rare through gb6 = 2.
  if (gb3 == 25 || gb3 == 26) return false;
  return DateFrom(date, "20080401") && gb6 == 2;
}

bool Copay_Severe(const QString& date, int gb3) {
  // When the date has no second rate for item 46 the case is not severe, so it falls back to the
  // ordinary rules instead of being charged 0 percent.
  return (gb3 == 25 || gb3 == 26) && Zx(46, date, 2) > 0;
}

double Copay_RareSplit(const CopayIn& in) {
  // Reads in.T, so a caller that changes its total must store it there first. With T 100,000, CT +
  // MR 20,000 and rates of 50 and 20, the result is 10,000 + 16,000 = 26,000.
  return (in.CT + in.MR) * Zx(43, in.date) / 100 + (in.T - in.CT - in.MR) * Zx(46, in.date) / 100;
}

double Copay_MealShare(const QString& d, double mealExtra, double mealBasic) {
  double c = mealExtra * Zx(121, d) / 100;
  if (DateFrom(d, "20080101")) c += mealBasic * Zx(153, d) / 100;
  return c;
}

bool Copay_NewbornNoNumber(const QString& jumin) {
  const QString j = QString(jumin).remove(QLatin1Char('-'));
  // Twelve characters are enough because the last digit is not looked at: "080101-3000001" has a 3
  // in seventh place followed by five zeros, so it matches.
  if (j.size() < 12) return false;
  const QChar s = j.at(6);
  return (s == QLatin1Char('3') || s == QLatin1Char('4')) && Val(j.mid(7, 5)) == 0;
}

// This code is the bun key of ipinf for both IpCap_Excess and IpInf_SaveTotals, so a changed
// mapping would miss rows stored under the old one.
int Copay_EpisodeKind(int gb1) {
  switch (gb1) {
    case 7: return 1;
    case 8: return 8;
    case 9: case 10: case 11: return 9;
    case 16: return 6;
    case 17: return 7;
    default: return 0;
  }
}

// Call before a new run of statements, or a first statement with the same keys as the last one
// would add to the old sum. Keys that really are "0" do no harm, as they add to zero.
void Cap_Reset() {
  Cap_PrevKey1 = Cap_PrevKey2 = QStringLiteral("0");
  Cap_Running = 0;
}

double Cap_RunExcess(const QString& key1, const QString& key2, double C) {
  // Statements with the same two keys must come one after another; a different key in between
  // starts the sum again.
  if (key1 == Cap_PrevKey1 && key2 == Cap_PrevKey2) {
    Cap_Running += C;
  } else {
    Cap_PrevKey1 = key1;
    Cap_PrevKey2 = key2;
    Cap_Running = C;
  }
  // Only the part of this statement above 2,000,000 is returned. After 1,800,000, a C of 500,000
  // gives 300,000; a following C of 100,000 gives 100,000, not 400,000, because the first 300,000
  // was already reported.
  return Cap_Running > 2000000 ? std::min(C, Cap_Running - 2000000) : 0;
}

double Copay_StmtSurcharge(int gb1, int gb3, const QString& d) {
  const bool old2 = gb3 == 2 && d.compare(QLatin1String("20041201")) < 0;
  switch (gb1) {
    // The && binds before the ?:, so the rate is 0 only when gb3 is 2 before 20041201 and the flat
    // end date has not been reached.
    case 1: return !OnOrAfterSetting(Setting_FlatEndDate(), d) && old2 ? 0 : Zx(40, d) / 100;
    case 2: case 3: case 4: case 5: return old2 ? 0 : Zx(48, d) / 100;
    case 8: case 9: case 10: case 11: return Zx(48, d) / 100;
    case 12: case 13: return Zx(100, d) / 100;
    case 14: case 15: return Zx(68, d) / 100;
    // The hospital's extra 1 is a percentage point added before the division: a rate of 20 becomes
    // 0.21.
    case 16: case 17: return (Zx(40, d) + (Copay_Hospital() ? 1 : 0)) / 100;
    default: return Zx(40, d) / 100;  // 0, 6, 7
  }
}

// The visit's surcharge rates are the statement's.
double Copay_VisitSurcharge(const CopayIn& in) { return Copay_StmtSurcharge(in.gb1, in.gb3, in.date); }

// ---------------------------------------------------------------------------------------------
// The statement.

CopayOut Copay_Statement(const CopayIn& in) {
  CopayOut o;
  const QString& d = in.date;
  double T = in.T, C = 0, F = 0, I = 0, E = 0, R = 0;
  const bool severe = Copay_Severe(d, in.gb3);
  const bool rareRate = Copay_RareByKinds(d, in.gb3, in.gb6);
  const bool hosp = Copay_Hospital();
  const int kind = Copay_InstKind();
  // Charges G at a fixed 30 percent and the rest at rate 43, and sets the marker when it does so.
  // With T 10,000, G 4,000, rate 40 and a = 1, that is 1,200 + 2,400 = 3,600 instead of 4,000.
  auto drugRule = [&](bool settingOn, double a) {
    if (Setting351Not2() && settingOn && in.G > 0) {
      o.drugRuleMarker = true;
      return in.G * 0.3 * a + (T - in.G) * Zx(43, d) / 100 * a;
    }
    return T * Zx(43, d) / 100 * a;
  };
  // hasMt020 tells a day count of 0 apart from one that was not worked out because of the date.
  auto mt020 = [&]() {
    if (DateFrom(d, "20080401")) {
      o.mt020Days = in.P - in.N0 - in.rxDayAdd;
      o.hasMt020 = true;
    }
  };

  switch (in.gb1) {
    case 1:
      if (OnOrAfterSetting(Setting_FlatEndDate(), d)) {
        const double a = in.age < 6 ? Zx(126, d) / 100 : 1;
        const double rareA = (in.CT + in.MR) * Zx(43, d) / 100 * a + (T - in.CT - in.MR) * Zx(46, d) / 100 * a;
        if (hosp) {
          // The order decides the rate: rare, then severe, then ordinary. The child factor a
          // applies to the first and last but not to the severe rate.
          if (in.yulYek == 1 && rareRate) C = rareA;
          else if (severe) C = T * Zx(46, d, 2) / 100;
          else {
            C = drugRule(Setting_HospitalDrugRuleOn(), a);
            if (in.gb3 == 6 && in.gongje) C -= Zx(39, d) * in.P;
          }
          C = Copay_Cut(C, 10);
        } else {
          // Age is tested before rareness here, but only for yulYek other than 1; such patients
          // pay a price for each of the P days unless the severe rate applies.
          if (in.age >= 65 && in.yulYek != 1) C = severe ? T * Zx(46, d, 2) / 100 : Zx(50, d) * in.P;
          else if (in.yulYek == 1 && rareRate) C = rareA;
          else if (severe) C = T * Zx(46, d, 2) / 100;
          else {
            C = T * Zx(43, d) / 100 * a;
            if (in.gb3 == 6 && in.gongje) C -= Zx(39, d) * in.P;
          }
          // Outside a hospital the share is cut to hundreds, not tens: T 12,340 at 30 percent is
          // 3,702, so C is 3,700 and I 8,640.
          C = Copay_Cut(C, 100);
        }
        I = T - C;
        // Each call adds C to the running sum, so it may be made only once for a statement.
        if (Setting_CopayCeilingOn() && in.claimForm) E = Cap_RunExcess(in.capKey1, in.capKey2, C);
        if (DateFrom(d, "20080401")) {
          // Needs E, so it has to follow the ceiling step.
          if (in.gb6 == 2) R = C - E;
          if (in.gb6 == 3) { C = 0; I = T; }
        }
      } else {
        if (hosp) {
          // Rareness goes by gb3 alone in this older arm; gb6 plays no part.
          if (Gb3Rare(in.gb3) && in.yulYek == 1)
            C = in.CT + in.MR > 0 ? Copay_RareSplit(in) : T * Zx(46, d) / 100;
          else if (kind == 3 && !OnOrAfterSetting(Setting_GradedFeeFrom(), d))
            C = in.D23 + std::trunc((T - in.D23) * Zx(43, d) / 100);
          else if (kind == 6 && in.yulYek != 1)
            C = Zx(42, d) * in.P;
          else
            C = drugRule(Setting_InHouseDispensingFeeOn(), 1);
        } else {
          if (Gb3Rare(in.gb3) && in.yulYek == 1)
            C = in.CT + in.MR > 0 ? Copay_RareSplit(in) : T * Zx(46, d) / 100;
          else if (in.yulYek == 1)
            C = T * Zx(43, d) / 100;
          else {
            const double limit = DateFrom(d, "20000701") ? 65 : 70;
            const int item = in.age >= limit ? 50 : 42;
            C = Setting351Is1() && !(in.gb3 >= 9 && in.gb3 <= 18) ? Split(item, in) : Zx(item, d) * in.P;
          }
        }
        C = Copay_Cut(C, 10);
        I = T - C;
        // Replaces the result of every branch above, and comes before the ceiling so that the
        // running sum receives the severe amount.
        if (severe) { C = Copay_Cut(T * Zx(46, d, 2) / 100, 10); I = T - C; }
        if (in.gb3 == 6 && in.gongje) C = Copay_Cut(C - Zx(39, d) * in.P, 10);
        if (Setting_CopayCeilingOn()) E = Cap_RunExcess(in.capKey1, in.capKey2, C);
      }
      break;
    case 2:
      if (!DateFrom(d, "20070701")) {
        C = Zx(44, d) * in.P;
      } else {
        const bool first = Copay_FirstLevel();
        const int item = first ? 122 : 123;
        C = Setting351Is1() ? Split(item, in) : Zx(item, d) * in.P;
        if (in.hStatement) C = 0;
        // Added after hStatement has cleared the fixed amount, so such a statement still pays its
        // CT and MR share; approvalM further down clears both.
        if (in.CT + in.MR > 0) C += (in.CT + in.MR) * Zx(first ? 124 : 125, d) / 100;
        mt020();
        if (in.approvalM) C = 0;
      }
      if (in.gb3 == 3) C = 0;
      if (in.gb3 == 7 && T < C) C = T;
      if (Copay_NewbornNoNumber(in.jumin)) C = 0;
      C = Copay_Cut(C, 10);
      I = T - C;
      break;
    case 3:
      // These cases pay a fixed price by days plus a percentage of CT and MR; the others pay a
      // percentage of the whole T.
      if (Copay_FirstLevel() || Gb3Rare(in.gb3) || in.gb3 == 25 || in.gb3 == 26) {
        const bool s25 = (in.gb3 == 25 || in.gb3 == 26) && Zx(46, d, 2) > 0;
        if (Setting351Is1()) {
          C = Split(45, in);
          if (in.CT + in.MR > 0) C += (in.CT + in.MR) * (s25 ? Zx(46, d, 2) : Zx(49, d)) / 100;
        } else {
          C = Zx(45, d) * in.P;
          if (in.CT + in.MR > 0) C += (in.CT + in.MR) * (s25 ? Zx(49, d, 2) : Zx(49, d)) / 100;
        }
        mt020();
      } else {
        C = severe ? T * Zx(46, d, 2) / 100 : T * Zx(49, d) / 100;
      }
      C = Copay_Cut(C, 10);
      I = T - C;
      break;
    case 4: case 5:
      if (in.gb1 == 4 || Copay_FirstLevel()) {
        F = Zx(47, d) * in.P;
        // F is carved out of the fixed amount, not added to it. With prices of 1,000 for item 45
        // and 400 for item 47 and P = 2, F is 800 and C 1,200.
        C = (Setting351Is1() ? Split(45, in) : Zx(45, d) * in.P) - F;
        if (in.CT + in.MR > 0) C += (in.CT + in.MR) * (severe ? Zx(46, d, 2) : Zx(49, d)) / 100;
      } else {
        F = T * Zx(49, d) / 100;
        C = 0;
      }
      C = Copay_Cut(C, 10);
      I = T - C - F;
      break;
    case 7: {
      // Worked out before meals are added to T, since meals have their own rates and would
      // otherwise be charged at the inpatient rate too.
      C = InpatientBase(in, T, o.specialCode);
      C += Copay_MealShare(d, in.mealExtra, in.mealBasic);
      T += MealTotal(d, in.mealExtra, in.mealBasic);
      T = Copay_Cut(T, 10);
      C = Copay_Cut(C, 10);
      // ipCapExcess may be empty, and then E stays 0; it receives C with its meal share, already
      // cut to tens.
      if (Setting_CopayCeilingOn() && in.ipCapExcess) E = in.ipCapExcess(C);
      I = T - C;
      if (DateFrom(d, "20080401")) {
        if (in.gb6 == 2) R = C - E;
        // The patient keeps only 20 percent of the basic meals; everything else, the extra meal
        // amount included, moves to I.
        if (in.gb6 == 3) { C = Copay_Cut(in.mealBasic * 0.2, 10); I = T - C; }
      }
      break;
    }
    case 8: C = 0; I = T; break;
    case 9:
      C = Aid2Inpatient_Share(in, d, T, severe);
      I = T - C;
      break;
    case 10: case 11: {
      F = Aid2Psych_Fixed(in, d, T);
      C = 0;
      I = T - C - F;
      break;
    }
    case 12: case 13: case 14: case 15: C = 0; I = T; break;
    case 16: case 17:
      C = 0;
      if (in.gb1 == 17) C = Copay_Cut(Copay_MealShare(d, in.mealExtra, in.mealBasic), 10);
      I = T - C;
      break;
    default: C = T; I = 0; break;  // 0, 6 general
  }
  o.T = T; o.C = C; o.F = F; o.I = I; o.E = E; o.R = R;
  return o;
}

// ---------------------------------------------------------------------------------------------
// The open visit.

CopayOut Copay_Visit(const CopayIn& inArg, double A1, double A2, double S, double psychFixed) {
  // A copy, because the visit's own total is written into in.T below for the helpers that read it.
  CopayIn in = inArg;
  CopayOut o;
  const QString& d = in.date;
  // The setting only gives the starting value; branches below may turn rounding on but none turns
  // it off.
  o.deskRound = Setup_Yes(Setup_Ary(289));  // 수납액 조건 항상적용
  // The surcharge is rounded as the totals block shows it (half up on the first decimal of the
  // four-decimal amount): a binary product such as 50 x 0.29 lies just under its half.
  double T = A1 + A2 + Round_Won(Cur(A2 * S)).ToDouble();
  const bool medAidOut = in.gb1 >= 2 && in.gb1 <= 5;
  if (medAidOut && psychFixed > 0) T = psychFixed;
  // Takes the meals out so that the inpatient rate does not touch them; the branch for gb1 7 adds
  // them back after its base share.
  if (in.gb1 == 7) T -= MealTotal(d, in.mealExtra, in.mealBasic);
  T = Copay_Cut(T, 10);
  in.T = T;
  double C = 0, F = 0, I = 0, R = 0, X = 0;
  bool hasX = false;
  const bool severe = Copay_Severe(d, in.gb3);
  const bool rareRate = Copay_RareByKinds(d, in.gb3, in.gb6);
  const bool hosp = Copay_Hospital();
  const int kind = Copay_InstKind();
  const double zx41 = Zx(41, d);
  // Same formula as the statement's drug rule, but without the child factor and without setting a
  // marker.
  auto drug490 = [&]() {
    double c = T * Zx(43, d) / 100;
    if (Setting351Not2() && Setting_InHouseDispensingFeeOn() && in.G > 0) c = in.G * 0.3 + (T - in.G) * Zx(43, d) / 100;
    return c;
  };
  auto rareOrPlain = [&]() { return in.CT + in.MR > 0 ? Copay_RareSplit(in) : T * Zx(46, d) / 100; };

  switch (in.gb1) {
    case 1:
      if (OnOrAfterSetting(Setting_FlatEndDate(), d)) {
        const double a = in.age < 6 ? Zx(126, d) / 100 : 1;
        if (hosp) {
          if (rareRate) C = Copay_RareSplit(in) * a;
          else if (severe) C = T * Zx(46, d, 2) / 100;
          else {
            C = T * Zx(43, d) / 100 * a;
            if (Setting351Not2() && Setting_HospitalDrugRuleOn() && in.G > 0)
              C = in.G * 0.3 * a + (T - in.G) * Zx(43, d) / 100 * a;
          }
          C = Copay_Cut(C, 10);
        } else {
          // Up to the limit in item 41 an older patient pays one fixed price for the visit, with
          // no day count; above it the rates that follow apply.
          if (in.age >= 65 && T <= zx41) C = severe ? T * Zx(46, d, 2) / 100 : Zx(50, d);
          else if (rareRate) C = Copay_RareSplit(in) * a;
          else if (severe) C = T * Zx(46, d, 2) / 100;
          else C = T * Zx(43, d) / 100 * a;
          C = Copay_Cut(C, 100);
        }
        I = T - C;
        o.deskRound = true;
        if (in.gb3 == 7 && C > T) { C = T; I = 0; }
        if (DateFrom(d, "20080401")) {
          if (in.gb6 == 2) R = C;
          if (in.gb6 == 3) { C = 0; I = T; }
        }
      } else {
        const double limit = DateFrom(d, "20000701") ? 65 : 70;
        if (hosp) {
          if (T > zx41 && rareRate) C = rareOrPlain();
          else if (kind == 3) C = OnOrAfterSetting(Setting_GradedFeeFrom(), d) ? drug490() : in.D23 + (T - in.D23) * Zx(43, d) / 100;
          else if (OnOrAfterSetting(Setting_RelativeValueFrom(), d)) C = T > zx41 ? drug490() : VisitFixed(T > Zx(31, d) ? 42 : 32, in);
          else C = T * Zx(43, d) / 100;
          C = Copay_Cut(C, 10);
          o.deskRound = true;
        } else {
          if (T > zx41 && rareRate) { C = rareOrPlain(); o.deskRound = true; }
          else if (T > zx41) { C = T * Zx(43, d) / 100; o.deskRound = true; }
          else {
            C = VisitFixed(in.age >= limit ? 50 : 42, in);
            if (in.gb3 == 2 && !in.sterile && !DateFrom(d, "20041201")) C = 0;
          }
          C = Copay_Cut(C, 10);
        }
        I = T - C;
        if (in.gb3 == 7 && C > T) { C = T; I = 0; }
        if (in.tn2Ins > 0) {
          const double base = T - in.tn2Ins;
          // Prices the visit again without tn2Ins, leaving C alone. With T 20,000, tn2Ins 4,000, a
          // limit of 15,000 and rate 30, the base is 16,000 and X 4,800.
          X = base >= zx41 ? base * Zx(43, d) / 100 : (in.age >= 70 ? Zx(50, d) : Zx(42, d));
          hasX = true;
        }
        if (severe) { C = Copay_Cut(T * Zx(46, d, 2) / 100, 10); I = T - C; }
      }
      break;
    case 2: {
      const bool first = Copay_FirstLevel();
      if (!DateFrom(d, "20070701")) C = Zx(44, d);
      else {
        C = VisitFixed(first ? 122 : 123, in);
        if (in.CT + in.MR > 0) C += (in.CT + in.MR) * Zx(first ? 124 : 125, d) / 100;
      }
      if (in.gb3 == 7 && C > T) C = T;
      // Stands after the CT and MR addition, so these patients pay none of that either.
      if (in.sbrdnType.startsWith(QLatin1Char('M')) || in.gb3 == 3 || Copay_NewbornNoNumber(in.jumin)) C = 0;
      C = Copay_Cut(C, 10);
      I = T - C;
      break;
    }
    case 3:
      if (Copay_FirstLevel() || Gb3Rare(in.gb3) || in.gb3 == 25 || in.gb3 == 26) {
        const double y = VisitFixed(45, in);
        C = in.CT + in.MR > 0 ? y + (in.CT + in.MR) * (severe ? Zx(46, d, 2) : Zx(49, d)) / 100 : y;
      } else {
        C = T * Zx(49, d) / 100;
      }
      if (in.gb3 == 7 && C > T) C = T;
      if (in.gb3 == 2 && T == 0 && !DateFrom(d, "20041201")) C = 0;
      C = Copay_Cut(C, 10);
      I = T - C;
      break;
    case 4: case 5:
      if (in.gb1 == 4 || Copay_FirstLevel()) {
        // One visit, so the item 47 price is not multiplied by days as it is on the statement.
        F = Zx(47, d);
        C = VisitFixed(45, in) - F;
        if (in.CT + in.MR > 0) C += (in.CT + in.MR) * Zx(49, d) / 100;
      } else {
        F = T * Zx(49, d) / 100;
        C = 0;
      }
      C = Copay_Cut(C, 10);
      I = T - C - F;
      break;
    case 7: {
      C = InpatientBase(in, T, o.specialCode);
      // InpatientBase fills the code as a by-product, so it has to be emptied again here.
      o.specialCode.clear();  // the visit has no statement code
      C += Copay_MealShare(d, in.mealExtra, in.mealBasic);
      T = Copay_Cut(T + MealTotal(d, in.mealExtra, in.mealBasic), 10);
      C = Copay_Cut(C, 10);
      I = T - C;
      if (DateFrom(d, "20080401")) {
        // No ceiling excess is worked out for a visit, so R is simply held to 2,000,000.
        if (in.gb6 == 2) R = std::min(C, 2000000.0);
        if (in.gb6 == 3) { C = Copay_Cut(in.mealBasic * 0.2, 10); I = T - C; }
      }
      break;
    }
    case 8: C = 0; I = T; break;
    case 9:
      C = Aid2Inpatient_Share(in, d, T, severe);
      I = T - C;
      break;
    case 10: case 11: {
      F = Aid2Psych_Fixed(in, d, T);
      C = 0;
      I = T - F;
      break;
    }
    case 12: case 13: case 14: case 15: C = 0; I = T; break;
    case 16: case 17:
      C = 0;
      if (in.gb1 == 17) C = Copay_Cut(Copay_MealShare(d, in.mealExtra, in.mealBasic), 10);
      I = T - C;
      break;
    default: C = T; I = 0; o.deskRound = true; break;
  }

  // Adjustments.
  if (I < 0) { C = T; I = 0; }
  // Clears both shares but leaves T as it was.
  if (in.gb3 == 23 && !DateFrom(d, "20070801")) { C = 0; I = 0; }
  if (in.gb3 == 24 || in.gb3 == 27) {
    X = 0;
    C = in.gb1 == 7 ? Copay_Cut(Copay_MealShare(d, in.mealExtra, in.mealBasic), 10) : 0;
    F = 0;
    I = T - C;
  }
  // Last of the adjustments, so it also removes the meal share that gb3 24 and 27 leave in C.
  if (Setup_YesLead(Setting_WorkplaceNoCopay()) && in.gb1 >= 1 && in.gb1 <= 11) C = 0;

  o.T = T; o.C = C; o.F = F; o.I = I; o.R = R; o.X = X; o.hasX = hasX;
  return o;
}

// ---------------------------------------------------------------------------------------------
// Database steps.

QStringList Stmt_DateListDates(const QString& list) {
  // Takes a list written for SQL and drops quotes, spaces and empty parts: "'20080401',
  // ,'20080402'" gives two dates.
  QStringList out;
  for (QString p : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    p = Trim(p.remove(QLatin1Char('\'')));
    if (!p.isEmpty()) out << p;
  }
  return out;
}

// The return value says whether the lookup worked and *found holds the answer, so a false return
// must not be read as "no approval".
bool Copay_ApprovalM(const QString& chartNo, const QStringList& dates, bool* found, DbError* err) {
  *found = false;
  // An empty list would leave IN () with nothing in it, so it is answered without opening the
  // database.
  if (dates.isEmpty()) return true;
  DbError e;
  auto db = Database::Open(Db_Folder + QStringLiteral("\\M3Approval.mdb"), Database::ReadOnly, &e);
  if (!db) { if (err) *err = e; return false; }
  QString marks;
  // Writes one placeholder per date, "?,?,?" for three; the dates are then bound from position 2
  // because the chart number takes position 1.
  for (int i = 0; i < dates.size(); ++i) marks += i ? QStringLiteral(",?") : QStringLiteral("?");
  Query q(*db, QStringLiteral("SELECT COUNT(*) FROM M3Approval WHERE code = ? AND ymd IN (") + marks +
                   QStringLiteral(") AND substr(TJCode, 1, 1) = 'M'"));
  q.Bind(1, Trim(chartNo));
  for (int i = 0; i < dates.size(); ++i) q.Bind(i + 2, dates[i]);
  if (!q.Next()) { if (err) *err = q.Error(); return !q.Error().Failed(); }
  *found = q.Value(0).toLongLong() > 0;
  return true;
}

bool IpCap_Excess(const QString& chartNo, int gb1, double C, double* excess, DbError* err) {
  *excess = 0;
  DbError e;
  auto db = Database::Open(Db_IpInf + QStringLiteral(".mdb"), Database::ReadOnly, &e);
  if (!db) { if (err) *err = e; return false; }
  // The strict < on chostartil leaves out the row of the current statement, whose share is passed
  // in as C. Earlier shares of 1,900,000 and a C of 300,000 give an excess of 200,000.
  Query q(*db, QStringLiteral("SELECT SUM(shbonin) FROM ipinf WHERE code = ? AND bun = ? AND inil = ? "
                              "AND length(trim(ascode)) = 6 AND chostartil < ? AND shbonin > 0"));
  q.BindAll({Trim(chartNo), Copay_EpisodeKind(gb1), IpInf_Inil, Stmt_StartDate});
  if (!q.Next()) { if (err) *err = q.Error(); return !q.Error().Failed(); }
  const double sum = q.Value(0).toDouble() + C;
  *excess = sum > 2000000 ? sum - 2000000 : 0;
  return true;
}

bool IpInf_SaveTotals(const QString& chartNo, int gb1, double T, double C, double I, double E, DbError* err) {
  // A statement without an admission date (an outpatient's) has no admission row to write: the
  // inpatient database is not opened for it.
  if (Trim(IpInf_Inil).isEmpty()) return true;
  // The part above the ceiling is taken off the stored SHBonginSil, while SHBonin keeps the full
  // C.
  const double sil = E > 0 ? C - E : C;
  // On the store's kept connection: no open and no schema read per statement.
  return Data_Transact(
      Db_IpInf + QStringLiteral(".mdb"),
      [&](Database& db, DbError* e) {
        // Only updates: the row must already exist under all five keys, and none is inserted. The
        // values are listed in the order of the question marks, so both have to change together.
        return db.Exec(QStringLiteral("UPDATE ipinf SET SHTot = ?, SHBonin = ?, SHChung = ?, SHChogwa = ?, SHBonginSil = ? "
                                      "WHERE code = ? AND bun = ? AND ascode = ? AND inil = ? AND chostartil = ?"),
                       {T, C, I, E, sil, Trim(chartNo), Copay_EpisodeKind(gb1), Ask_YYMM, IpInf_Inil, Stmt_StartDate}, e);
      },
      err);
}

}  // namespace qel
