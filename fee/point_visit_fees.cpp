// The fees of an outpatient visit as a whole, after its lines: medication days, the outside
// prescription fee, dispensing fees, injection and drip technique fees and the drug-management fee;
// and the intravenous injection technique fee of every visit.
#include <cmath>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/dispense_fee.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/point_rules.h"
#include "fee/point_rules_parts.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

using namespace point_rules;

namespace {

// Whole days of a largest-days value (a part of a day counts as a day).
int Whole_Days(float d) { return static_cast<int>(std::ceil(d - 1e-4f)); }

// Gate shared by the fees below: Rx_Fee charges nothing, and the quantities in RxCnt stay out of
// the counts, unless both flags are set.
bool Rx_Counts(const PointRun& run) { return run.sepArea && run.rxKind; }

// The outside-prescription fee of internal drugs by days: ZX item (price set 2), code, name.
void Rx_IntBand(int d, int16_t& item, QString& code, QString& name) {
  // Up to 15 days the item number is the day count itself, so 7 days give item 7 and code
  // J3070000; beyond that each band has one item. A d below 1 would drop into the last branch, so
  // callers test that the days are above 0 first.
  if (d >= 1 && d <= 15) {
    item = static_cast<int16_t>(d);
    code = QStringLiteral("J3") + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')) + QStringLiteral("0000");
    name = QStringLiteral("원외처방료 내복약 %1일분").arg(d);
  } else if (d >= 16 && d <= 30) {
    item = 16, code = QStringLiteral("J3160000"), name = QStringLiteral("원외처방료 내복약 16일분이상");
  } else if (d >= 31 && d <= 60) {
    item = 17, code = QStringLiteral("J3180000"), name = QStringLiteral("원외처방료 내복약 31일분이상");
  } else {
    item = 18, code = QStringLiteral("J3190000"), name = QStringLiteral("원외처방료 내복약 61일분이상");
  }
}

// Adds this visit's days to what the day's row already holds, so several visits on one day
// accumulate, and running it twice for one visit counts the days twice. The day is cut from the
// dashed date; text that is no number becomes 0 and the range test skips the grid.
void Medication_Days(FeeWindow& win, PointRun& run) {
  if (run.MedDays == 0) run.MedDays = 1;
  const int dayOfMonth = run.date.mid(8, 2).toInt();
  if (Spread* g = win.SumPriceSpread(); g && dayOfMonth >= 1 && dayOfMonth <= 31) {
    const int row = SumRow_Day(dayOfMonth);
    g->SetText(row, SumCol_Text, QString::number(Val(g->RawText(row, SumCol_Text)) + run.MedDays, 'g', 7));
  }
  Rx_RaiseMaxDays(run);
}

}  // namespace

namespace point_rules {

// Clearing the count on refusal reaches further than the refused fee, because later fees read the
// same counts. A refused internal dispensing fee sets HangCnt[14] to 0, so the external fee is
// then priced as given alone.
bool Fee_Passes(int sw, int side, int count) {
  if (Claim_Passes(sw, side)) return true;
  if (count >= 0) HangCnt[static_cast<size_t>(count)] = 0;
  return false;
}

void Rx_RaiseMaxDays(const PointRun& run) {
  auto raise = [](float d) {
    const int16_t v = CInt(d);
    if (v > Calc_MaxRxDays) Calc_MaxRxDays = v;
  };
  raise(run.RxIntDays);
  if (Setting_TopicalInDaysOn()) raise(run.RxExtDays);
}

void Rx_Fee(FeeWindow& win, PointRun& run, int16_t ownHangClass) {
  // The day-band fee belongs to visits before the date in the setting; a blank setting keeps it in
  // force for every date.
  if (!Before_Setting(run, Setting_GradedFeeFrom()) || !Rx_Counts(run)) return;
  if (!Fee_Passes(11, 1)) return;
  Hang_Code = QStringLiteral("03");
  Mok_Code = QStringLiteral("03");
  if (run.gb1 == ownHangClass && !Hang_Force2) Hang_Code = QStringLiteral("15");
  auto rate = [&](int16_t item) { return Round_Won10(Zx_Price(item, run.ymd, 2) * run.Factor); };
  const bool together = run.ymd >= QLatin1String("20000901");
  // Internal days decide first, then external or injection days; the non-covered days are looked
  // at only when the covered ones are all zero. From 2000-09-01 an internal fee also gains item 76
  // when external or injected drugs go with it.
  if (run.RxIntDays > 0) {
    int16_t item;
    QString code, name;
    Rx_IntBand(Whole_Days(run.RxIntDays), item, code, name);
    HangAmt2[16] += Fee_Line(win, run, 2, code, name, rate(item));
    if (together && (run.RxExtDays > 0 || run.RxInjDays > 0))
      HangAmt2[16] += Fee_Line(win, run, 2, QStringLiteral("J3501000"), QStringLiteral("원외처방료 내복약과 동시"), rate(76));
  } else if (run.RxExtDays == 0 && run.RxInjDays == 0) {
    // Non-covered drugs on the prescription: the fee goes to the non-covered sums, without a line.
    auto add = [&](int sumIndex, Currency a) {
      // The amount enters two places: the sum that AskSumPrice_Hap prints from HangSum, and
      // category 36, which it counts among the amounts outside the claim total.
      HangSum[static_cast<size_t>(sumIndex)] = static_cast<float>(HangSum[static_cast<size_t>(sumIndex)] + a.ToDouble());
      HangAmt2[36] += a;
    };
    if (run.NcIntDays > 0) {
      int16_t item;
      QString code, name;
      Rx_IntBand(Whole_Days(run.NcIntDays), item, code, name);
      add(4, rate(item));
      if (together && run.NcExtDays > 0) add(4, rate(76));
    } else if (run.NcExtDays > 0) {
      add(5, rate(75));
    }
  } else {
    HangAmt2[16] +=
        Fee_Line(win, run, 2, QStringLiteral("J3500000"), QStringLiteral("원외처방료 외용약 또는 주사제"), rate(75));
  }
}

void Drip_Fees(FeeWindow& win, PointRun& run, bool writeLines) {
  if (!Fee_Passes(14, 1, 19)) return;
  for (int n = 1; n <= 3; ++n) {
    // RxCnt entries 3 to 5 hold the prescribed counts of fluid classes 1 to 3, hence n + 2.
    const float fluids = run.FluidCnt[static_cast<size_t>(n)], rx = run.RxCnt[static_cast<size_t>(n + 2)];
    if (!(fluids + rx > 0)) continue;
    Set_HangMok(run, "04", "03", "16", "03");
    // With 2 fluids given and 1 prescribed, q is 3 when the prescription counts and 2 when it does
    // not.
    const float q = (fluids > 0 ? fluids : 0) + (Rx_Counts(run) ? rx : 0);
    Currency unit;
    QString code, name;
    Fluid_TechFee(n, static_cast<float>(run.age), run.ymd, run.Factor, unit, code, name);
    // Without a line the same unit and quantity are still multiplied out, so HangAmt2[19] is fed
    // on either path.
    HangAmt2[19] += writeLines ? Fee_Line(win, run, 2, code, name, unit, q) : SumPrice_LineAmount(unit, q, 1);
  }
}

}  // namespace point_rules

namespace {

void Dispense_Fees(FeeWindow& win, PointRun& run) {
  const bool before = Before_Setting(run, Setting_GradedFeeFrom());
  const bool inHouse = Setting_InHouseDispensingFeeOn();
  // The older rule applies before the setting's date; after it a fee arises only with the in-house
  // setting on, otherwise no line is written although the count stays.
  if (HangCnt[14] > 0 && Fee_Passes(9, 1, 14)) {
    Set_HangMok(run, "03", "01", "15", "01");
    Currency amount;
    QString code, name;
    bool write = true;
    if (before) Fee_Dispense(HangCnt[14], amount, code, name, QString(), run.ymd, run.Factor, run.age);
    else if (inHouse) Fee_InDispense(1, HangCnt[14], HangCnt[15], amount, code, name, run.ymd, run.Factor);
    else write = false;
    if (write) HangAmt2[14] += Fee_Line(win, run, 2, code, name, amount);
  }
  if (run.ExtDays > 0 && Fee_Passes(10, 1, 15)) {
    Set_HangMok(run, "03", "02", "15", "02");
    Currency amount;
    QString code, name;
    bool write = true;
    if (before) {
      // Reads HangCnt[14] after the block above may have cleared it, so the internal fee must be
      // settled before this one. Alone uses item 75, together with internal drugs item 76.
      const bool alone = HangCnt[14] < 1;
      amount = Round_Won10(Zx_Price(alone ? 75 : 76, run.ymd) * run.Factor);
      code = alone ? QStringLiteral("J1500000") : QStringLiteral("J1600000");
      name = alone ? QStringLiteral("외용약 단독") : QStringLiteral("외용 내복 동시투약");
    } else if (inHouse) {
      Fee_InDispense(2, HangCnt[14], HangCnt[15], amount, code, name, run.ymd, run.Factor);
    } else {
      write = false;
    }
    if (write) HangAmt2[15] += Fee_Line(win, run, 2, code, name, amount);
  }
}

void Injection_Fees(FeeWindow& win, PointRun& run) {
  if (Fee_Passes(12, 1, 17) && HangCnt[17] + run.RxCnt[1] > 0) {
    Set_HangMok(run, "04", "01", "16", "01");
    const Currency unit = Round_Won10(Zx_Price(84, run.ymd) * run.Factor);
    // Injections given here count once per visit, and prescribed ones are added afterwards in
    // full: 3 given and 2 prescribed make 1 + 2 = 3. Capping after the addition would lose the
    // prescribed ones.
    if (HangCnt[17] > 0) HangCnt[17] = 1;
    if (Rx_Counts(run)) Hang_AddCount(17, run.RxCnt[1]);
    HangAmt2[17] += Fee_Line(win, run, 2, QStringLiteral("KK010000"), QStringLiteral("피하,근육내주사"), unit, HangCnt[17]);
  }
  Drip_Fees(win, run, true);
}

void DrugMgmt_Fee(FeeWindow& win, PointRun& run) {
  if (!Fee_Passes(2, 0, 4)) return;
  Set_HangMok(run, "01", "03", "12", "03");
  if (run.ymd >= QLatin1String("20020101") && run.DrugMark >= 1) {
    Hang_AddCount(4, 1);
    // The count has already been raised, but no line or amount is written; the days are handed
    // over in Calc_MedDays and RunEnded marks the run as finished.
    if (DrugMgmt_Stop) {
      Calc_MedDays = run.MedDays;
      run.RunEnded = true;
      return;
    }
    // The fee is graded by the internal dispensing days, with 1 as the floor when there are none.
    const int16_t days = HangCnt[14] > 0 ? HangCnt[14] : int16_t(1);
    Currency amount;
    QString code, name;
    if (run.ymd < QLatin1String("20080101")) Fee_DrugMgmt(1, days, run.ymd, run.Factor, amount, code, name);
    else Fee_DrugMgmt2008(1, days, run.ymd, run.Factor, amount, code, name);
    HangAmt1[4] += Fee_Line(win, run, 1, code, name, amount, 1, 1, false);
  } else if (run.ymd >= QLatin1String("19991115") && run.DrugMark > 0) {
    const Currency unit = Round_Won10(Zx_Price(19, run.ymd) * run.Factor);
    if (!(unit > Currency())) return;
    HangCnt[4] = 1;
    // From 2000-04-01 the line's days follow the internal dispensing count; before that the fee is
    // for one day.
    if (run.ymd >= QLatin1String("20000401")) HangCnt[4] = HangCnt[14] > 0 ? HangCnt[14] : int16_t(1);
    const QString code = Clinic_IsHospital() ? QStringLiteral("AL300000") : QStringLiteral("AL400000");
    HangAmt1[4] += Fee_Line(win, run, 1, code, QStringLiteral("의약품관리료"), unit, 1, HangCnt[4], false);
  }
}

}  // namespace

// The order carries meaning: dispensing may clear HangCnt[14], which the drug-management fee
// reads, and that fee comes last because it can end the run.
void Point_OutpatientFees(FeeWindow& win, PointRun& run) {
  Medication_Days(win, run);
  Rx_Fee(win, run, 14);
  Dispense_Fees(win, run);
  Injection_Fees(win, run);
  DrugMgmt_Fee(win, run);
}

void Point_IvTechFee(FeeWindow& win, PointRun& run) {
  if (!Fee_Passes(13, 1, 18)) return;
  if (!(HangCnt[18] + run.RxCnt[2] > 0)) return;
  Set_HangMok(run, "04", "02", "16", "02");
  Currency unit;
  QString code, name;
  if (run.age < 8) {
    // The add-on is rounded to two decimals before the factor is applied, and only the product is
    // rounded to 10 won. With made-up prices of 1000 for item 85 and 20 for item 90, raised is
    // 1200.
    const float raised = static_cast<float>(Round_Dec2(Zx_Price(85, run.ymd) * (1 + Zx_Price(90, run.ymd) / 100)));
    unit = Round_Won10(raised * run.Factor);
    code = QStringLiteral("KK020300");
    name = QStringLiteral("정맥내주사 만8세미만");
  } else {
    unit = Round_Won10(Zx_Price(85, run.ymd) * run.Factor);
    code = QStringLiteral("KK020000");
    name = QStringLiteral("정맥내주사");
  }
  auto addRx = [&] {
    if (Rx_Counts(run)) Hang_AddCount(18, run.RxCnt[2]);
  };
  const bool batch = run.inpatient && Setting_InpatientBatchEntryOn();
  if (!batch) {
    // Outside batch entry the given injections count once, and the prescribed ones come on top.
    if (HangCnt[18] > 0) HangCnt[18] = 1;
    addRx();
    HangAmt2[18] += Fee_Line(win, run, 2, code, name, unit, HangCnt[18]);
  } else if (run.RoomDays > 0) {
    // In batch entry the fee is due at most once per room day: 5 injections over 3 room days
    // become 3. The result goes into the line's days, with a count of 1.
    if (HangCnt[18] > run.RoomDays) HangCnt[18] = CInt(run.RoomDays);
    addRx();
    HangAmt2[18] += Fee_Line(win, run, 2, code, name, unit, 1, HangCnt[18]);
  } else if (Date_Plain(run.stmtEnd) == run.ymd) {
    // The discharge day: the sum takes what the line shows (its days), not the unit amount once.
    addRx();
    HangAmt2[18] += Fee_Line(win, run, 2, code, name, unit, 1, HangCnt[18]);
  }
}

}  // namespace qel
