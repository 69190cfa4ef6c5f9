// Dispensing, prescription, injection and drug-management fees under the earlier rules: the fees
// that follow from the whole visit, built from the counts the order lines left.
#include <cmath>

#include "core/settings.h"
#include "fee/fee_small.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "platform/ui/spread.h"

namespace qel {

namespace {



double Zx2(int16_t item, const EarlierRun& run) { return Zx_Price2(item, run.ymd); }

int16_t Whole(double v) { return CInt(v); }

bool Batch(const EarlierRun& run) { return run.batchInput; }

// True only on the statement's last day. With no end date it is false, so the discharge steps
// below do not run.
bool End_Date(const EarlierRun& run) {
  const QString end = Date_Plain(run.stmtEnd);
  return !end.isEmpty() && run.ymd == end;
}

float Room_Days() { return static_cast<float>(HangCnt[7] + HangCnt[8] + HangCnt[9] + HangCnt[10]); }

// Sets the shared codes for the lines that follow, so it must come before them. Class 14 takes the
// sanHang code in any case, class 15 only with sanBoth: a class 15 visit gets 03 from Rx_Fee but
// 15 from the dispensing steps.
void Codes(const EarlierRun& run, const char* hang, const char* sanHang, const char* mok, bool sanBoth = true) {
  const bool san = run.gb1 == 14 || (sanBoth && run.gb1 == 15);
  Hang_Code = QString::fromLatin1(san ? sanHang : hang);
  Mok_Code = QString::fromLatin1(mok);
}

// Writes the line only. The callers add the matching amount to HangAmt1 (price kind 1) or HangAmt2
// (price kind 2) themselves, so a change to a count or unit must be made in both places.
void Line(FeeWindow& win, const EarlierRun& run, int16_t priceKind, const QString& code, const QString& name,
          double unit, float count, float days) {
  QString c = code;
  SumPrice_AddLine(win, 1, priceKind, c, QString(), name, Cur(unit), count, days, 0, run.SplitDate, 0, 0, QString(),
                   QString(), QString());
}

void Day_Row(FeeWindow& win, const EarlierRun& run, double add) {
  Spread* g = win.SumPriceSpread();
  const QDate d = QDate::fromString(run.ymd, QStringLiteral("yyyyMMdd"));
  if (!g || !d.isValid()) return;
  const int row = SumRow_Day(d.day());
  g->SetText(row, SumCol_Text, QString::number(Val(g->RawText(row, SumCol_Text)) + add));
}


// The outside-prescription line by days of supply, and the line of external drugs or injections
// prescribed with them.
void Rx_DaysLine(FeeWindow& win, EarlierRun& run, float n) {
  // The fraction is dropped, so 15.5 counts as 15. Item 18 stands for 61 days and more unless a
  // band below replaces it. Item and code part ways above 30 days: 45 days take item 17 but code
  // J3180000.
  const int d = static_cast<int>(n);
  int16_t item = 18;
  QString code = QStringLiteral("J3190000"), name = QStringLiteral("원외처방료 내복약 61일분이상");
  if (d >= 1 && d <= 15) {
    item = static_cast<int16_t>(d);
    code = QStringLiteral("J3") + Two(d) + QStringLiteral("0000");
    name = QStringLiteral("원외처방료 내복약 ") + QString::number(d) + QStringLiteral("일분");
  } else if (d >= 16 && d <= 30) {
    item = 16, code = QStringLiteral("J3160000"), name = QStringLiteral("원외처방료 내복약 16일분이상");
  } else if (d >= 31 && d <= 60) {
    item = 17, code = QStringLiteral("J3180000"), name = QStringLiteral("원외처방료 내복약 31일분이상");
  }
  const double unit = Zx2(item, run) * run.ActFactor;
  Line(win, run, 2, code, name, unit, 1, 1);
  HangAmt2[16] += Cur(unit);
  // Drugs prescribed beside oral ones add half of item 75; Rx_Fee charges the whole of it when
  // they stand alone.
  if (run.ymd >= QLatin1String("20000901") && (run.RxExtDays > 0 || run.RxInjDays > 0)) {
    const double with = Zx2(75, run) * 0.5 * run.ActFactor;
    Line(win, run, 2, QStringLiteral("J3501000"), QStringLiteral("원외처방료 내복약과 동시"), with, 1, 1);
    HangAmt2[16] += Cur(with);
  }
}

// The outside-prescription fee: the line by the oral days, the line of external drugs or injections
// alone, or (non-covered drugs only) the amount summed without a line.
void Rx_Fee(FeeWindow& win, EarlierRun& run) {
  // In the steps that pass 1 as second argument, the first is the sum index less 5: 11 here goes
  // with HangAmt2[16], 9 with HangCnt[14], 13 with HangCnt[18].
  if (!Claim_Passes(11, 1) || !run.rxPractice || !run.rxVisit) return;
  Codes(run, "03", "15", "03", false);
  if (run.RxIntDays > 0) {
    if (run.RxIntDays > Calc_MaxRxDays) Calc_MaxRxDays = Whole(run.RxIntDays);
    Rx_DaysLine(win, run, run.RxIntDays);
    return;
  }
  if (run.RxExtDays == 0 && run.RxInjDays == 0) {
    // Non-covered oral and external drugs on the prescription: summed, no line.
    double amount = 0;
    const float d = run.NcIntDays;
    // The same bands as in Rx_DaysLine. 20 oral and 3 external days in October 2000 give item 16
    // plus half of item 75; before September 2000 the external part adds nothing.
    if (d > 0) {
      const int16_t item = d <= 15 ? static_cast<int16_t>(d) : d <= 30 ? int16_t(16) : d <= 60 ? int16_t(17) : int16_t(18);
      amount = Zx2(item, run) * run.ActFactor;
      if (run.ymd >= QLatin1String("20000901") && run.NcExtDays > 0) amount += Zx2(75, run) * 0.5 * run.ActFactor;
    } else if (run.NcExtDays > 0) {
      amount = Zx2(75, run) * run.ActFactor;
    }
    if (amount != 0) {
      HangSum[2] = static_cast<float>(HangSum[2] + amount);
      HangAmt2[36] += Cur(amount);
    }
    return;
  }
  const double unit = Zx2(75, run) * run.ActFactor;
  Line(win, run, 2, QStringLiteral("J3500000"), QStringLiteral("원외처방료 외용약 또는 주사제"), unit, 1, 1);
  HangAmt2[16] += Cur(unit);
}

// The dispensing lines by days of supply (prefix "" or "퇴원후"), under the codes set before.
void Dispensing_Lines(FeeWindow& win, EarlierRun& run, int n, const QString& prefix, double age) {
  if (n < 1) return;
  const bool before = run.ymd < QLatin1String("19991115");
  if (before && n > 365) return;
  const bool young = age < 6;
  // Item 77 is a percentage: a value of 20 would make the factor 1.2. It also applies to the
  // second line written for long supplies below.
  const double youngFactor = young ? 1 + Zx(77, run) / 100 : 1;
  const QString under6 = QStringLiteral(" 만6세미만");
  double rate = 0;
  QString digits, name;
  if (before) {
    if (n <= 3) {
      // Days 1 to 3 are items 70 to 72; each day from 4 to 15 adds item 73 on top of item 72. For
      // 10 days that is item 72 plus 7 times item 73.
      rate = Zx(static_cast<int16_t>(69 + n), run);
      digits = Two(n);
      name = QStringLiteral("내복약 ") + QString::number(n) + QStringLiteral("일분");
    } else if (n <= 15) {
      rate = Zx(72, run) + Zx(73, run) * (n - 3);
      digits = Two(n);
      name = QStringLiteral("내복약  ") + QString::number(n) + QStringLiteral("일분");
    } else {
      rate = Zx(74, run);
      digits = QStringLiteral("16");
      name = QStringLiteral("내복약 16일분이상");
    }
  } else if (n <= 15) {
    rate = Zx(static_cast<int16_t>(n), run);
    digits = Two(n);
    name = QStringLiteral("내복약 ") + QString::number(n) + QStringLiteral("일분");
  } else if (n <= 30) {
    // From here on the code digits no longer follow the items: 16, 17 and 18 give digits 16, 18
    // and 19, so 45 days at age 4 make J1180600.
    rate = Zx(16, run), digits = QStringLiteral("16"), name = QStringLiteral("내복약 16일분이상");
  } else if (n <= 60) {
    rate = Zx(17, run), digits = QStringLiteral("18"), name = QStringLiteral("내복약 31일분이상");
  } else {
    rate = Zx(18, run), digits = QStringLiteral("19"), name = QStringLiteral("내복약 61일분이상");
  }
  // Before 1999-11-15 the under-6 names carry no prefix.
  const QString shown = young ? (before ? name : prefix + name) + under6 : prefix + name;
  const double unit = rate * youngFactor * run.ActFactor;
  Line(win, run, 2, QStringLiteral("J1") + digits + (young ? QStringLiteral("0600") : QStringLiteral("0000")), shown,
       unit, 1, 1);
  HangAmt2[14] += Cur(unit);

  if (before && n >= 31) {
    // Beyond 30 days a second line counts the further 30-day bands; its sum is that of the line.
    const int bands = n <= 60 ? 1 : n <= 90 ? 2 : n <= 120 ? 3 : n <= 150 ? 4 : 5;
    // The number of bands is 1 for 31 to 60 days, 3 for 100 days, and stays 5 from 151 on. The
    // line carries it as its count, so the sum multiplies by it too.
    const double second = Zx(97, run) * youngFactor * run.ActFactor;
    const QString secondName = young ? QStringLiteral("내복약 30일초과") + under6 : prefix + QStringLiteral("내복약 30일초과");
    Line(win, run, 2, young ? QStringLiteral("J1170600") : QStringLiteral("J1170000"), secondName, second, bands, 1);
    HangAmt2[14] += Cur(second * bands);
  }
}

void External_Fee(FeeWindow& win, EarlierRun& run) {
  if (!Claim_Passes(10, 1)) {
    // A step outside the selection also clears its count, so that later steps do not see it.
    HangCnt[15] = 0;
    return;
  }
  Codes(run, "03", "15", "02");
  if (!(run.ExtDays > 0)) return;
  // HangCnt[14] must be settled first: the oral step sets it to 0 when its selection fails, and
  // external drugs are then charged as alone (item 75) rather than beside oral ones (item 76).
  const bool alone = HangCnt[14] < 1;
  const double unit = Zx(alone ? 75 : 76, run) * run.ActFactor;
  Line(win, run, 2, alone ? QStringLiteral("J1500000") : QStringLiteral("J1600000"),
       alone ? QStringLiteral("외용약 단독") : QStringLiteral("외용 내복 동시투약"), unit, 1, 1);
  HangAmt2[15] += Cur(unit);
}


void Fluid_Fees(FeeWindow& win, EarlierRun& run) {
  if (!Claim_Passes(14, 1)) {
    HangCnt[19] = 0;
    return;
  }
  Codes(run, "04", "16", "03");
  for (int b = 1; b <= 3; ++b) {
    // Fluid bands 1, 2 and 3 pair with RxCnt 3, 4 and 5; RxCnt 1 and 2 are the intramuscular and
    // intravenous counts.
    const float fluid = run.FluidCnt[static_cast<size_t>(b)], rx = run.RxCnt[static_cast<size_t>(b + 2)];
    if (!(fluid + rx > 0)) continue;
    // Fluids given in-house count once however many there were, prescribed ones by their number: 3
    // and 2 make a count of 3 when the visit's drugs go outside, else 1.
    const float count = (fluid > 0 ? 1.0f : 0.0f) + (run.rxVisit ? rx : 0.0f);
    const QString band = QString::fromUtf8(kFluidBandNames[b]);
    const double rate = Zx(static_cast<int16_t>(85 + b), run);
    double unit;
    if (run.age < 8) {
      unit = rate * (1 + Zx(89, run) / 100) * run.ActFactor;
      Line(win, run, 2, QStringLiteral("KK05") + QString::number(b) + QStringLiteral("300"), band + QStringLiteral(" 만8세미만"), unit, count, 1);
    } else {
      unit = rate * run.ActFactor;
      Line(win, run, 2, QStringLiteral("KK05") + QString::number(b) + QStringLiteral("000"), band, unit, count, 1);
    }
    HangAmt2[19] += Cur(unit * count);
  }
}

void DrugMgmt_Codes(const EarlierRun& run) {
  const bool san = (run.gb1 == 14 || run.gb1 == 15) && !Hang_Force1 && !Hang_Force2;
  Hang_Code = san ? QStringLiteral("12") : QStringLiteral("01");
  Mok_Code = QStringLiteral("03");
}

}  // namespace

void Earlier_OutpatientFees(FeeWindow& win, EarlierRun& run) {
  // Days of the visit's drugs in the day table.
  if (run.MedDays == 0) run.MedDays = 1;
  Day_Row(win, run, run.MedDays);
  Rx_Fee(win, run);
  // Oral dispensing.
  if (!Claim_Passes(9, 1)) {
    // Clearing this affects two later steps: the external fee becomes the one for external drugs
    // alone, and drug management falls back to one day.
    HangCnt[14] = 0;
  } else {
    Codes(run, "03", "15", "01");
    Dispensing_Lines(win, run, HangCnt[14], QString(), run.age);
  }
  External_Fee(win, run);
  // Intramuscular injections: one fee a visit.
  if (!Claim_Passes(12, 1)) {
    HangCnt[17] = 0;
  } else {
    Codes(run, "04", "16", "01");
    if (HangCnt[17] + run.RxCnt[1] > 0) {
      const double unit = Zx(84, run) * run.ActFactor;
      const QString code = QStringLiteral("KK010000"), name = QStringLiteral("피하,근육내주사");
      // Class 12 is charged for the prescribed injections alone, though HangCnt[17] ends up with
      // both. For the other classes 3 in-house injections count as one, and 2 prescribed outside
      // make it 3.
      if (run.gb1 == 12) {
        if (run.RxCnt[1] > 0 && run.rxVisit) {
          HangCnt[17] = Whole(HangCnt[17] + run.RxCnt[1]);
          HangAmt2[17] += Cur(run.RxCnt[1] * unit);
          Line(win, run, 2, code, name, unit, run.RxCnt[1], 1);
        }
      } else {
        if (HangCnt[17] > 0) HangCnt[17] = 1;
        if (run.rxVisit) HangCnt[17] = Whole(HangCnt[17] + run.RxCnt[1]);
        HangAmt2[17] += Cur(HangCnt[17] * unit);
        Line(win, run, 2, code, name, unit, HangCnt[17], 1);
      }
    }
  }
  Fluid_Fees(win, run);
  // Drug management.
  if (Claim_Passes(2, 0) && run.ymd >= QLatin1String("19991115") && run.DrugMark > 0) {
    DrugMgmt_Codes(run);
    const double r = Zx(19, run);
    if (r > 0) {
      HangCnt[4] = 1;
      if (run.ymd >= QLatin1String("20000401") && HangCnt[14] > 0) HangCnt[4] = HangCnt[14];
      HangAmt1[4] += Cur(r * HangCnt[4]);
      Line(win, run, 1, run.hospital ? QStringLiteral("AL300000") : QStringLiteral("AL400000"),
           QStringLiteral("의약품관리료"), r, 1, HangCnt[4]);
    }
  }
}

void Earlier_InpatientFees(FeeWindow& win, EarlierRun& run) {
  const bool end = End_Date(run);
  const float roomDays = Room_Days();
  // No child rate applies to the dispensing of an inpatient.
  Codes(run, "03", "15", "01");
  // Passed as the age to Dispensing_Lines, so its under-6 branch is not taken. The fluid and
  // intravenous fees still go by run.age.
  const double adult = 30;
  Rx_Fee(win, run);
  // Rx_Fee may have left its own codes behind, and for class 15 they differ: 03 instead of 15.
  Codes(run, "03", "15", "01");
  // Medication guidance and dispensing.
  int discharge = 0;
  const QString guideCode = QStringLiteral("J2000000"), guideName = QStringLiteral("처방조제복약지도료");
  if (HangCnt[14] > 0) {
    if (!Claim_Passes(9, 1)) {
      HangCnt[14] = 0;
    } else {
      double r = run.ymd < QLatin1String("19991115") ? Zx(70, run) : Zx(1, run);
      // Three periods: item 70, from 1999-11-15 item 1, from 2000-04-01 item 22. The external-only
      // branch below has no middle step.
      if (run.ymd >= QLatin1String("20000401")) r = Zx(22, run);
      r *= run.ActFactor;
      // On the last day one day's supply falls under the guidance fee and the rest is dispensed as
      // discharge drugs: a count of 8 gives 7 days. Otherwise discharge stays 0; the day row reads
      // it again further down.
      auto dischargeRule = [&] {
        if (HangCnt[14] > 1) {
          discharge = HangCnt[14] - 1;
          Dispensing_Lines(win, run, discharge, QStringLiteral("퇴원후"), adult);
        }
      };
      if (!Batch(run)) {
        Line(win, run, 2, guideCode, guideName, r, 1, 1);
        HangAmt2[14] += Cur(r);
        if (end) dischargeRule();
      } else if (!end) {
        // Batch entry covers the stay in one run, so the oral days are capped by the room days: 10
        // and 6 give 6. Without room days the oral days stand.
        const float days = (roomDays > 0 && roomDays < HangCnt[14]) ? roomDays : static_cast<float>(HangCnt[14]);
        Line(win, run, 2, guideCode, guideName, r, 1, days);
        HangAmt2[14] += Cur(r * days);
      } else {
        HangAmt2[14] += Cur(r);
        Line(win, run, 2, guideCode, guideName, r, 1, 1);
        dischargeRule();
      }
    }
  } else if (HangCnt[15] > 0) {
    if (!Claim_Passes(10, 1)) {
      HangCnt[15] = 0;
    } else {
      double r = run.ymd >= QLatin1String("20000401") ? Zx(22, run) : Zx(70, run);
      r *= run.ActFactor;
      if (!Batch(run)) {
        Line(win, run, 2, guideCode, guideName, r, 1, 1);
        HangAmt2[14] += Cur(r);
      } else {
        Line(win, run, 2, guideCode, guideName, r, 1, HangCnt[15]);
        HangAmt2[14] += Cur(r * HangCnt[15]);
      }
    }
  }
  // Day row.
  if (!Batch(run)) {
    if (Claim_Passes(9, 1)) {
      if (run.MedDays == 0) run.MedDays = 1;
      // An ordinary day adds 1. On the last day the larger of the fluid days and the discharge
      // days plus today counts: 3 discharge and 5 fluid days give 5, while 6 and 5 give 7.
      if (!end || run.FluidDays <= 1 || discharge >= run.FluidDays)
        Day_Row(win, run, discharge > 0 ? discharge + 1 : 1);
      else
        Day_Row(win, run, run.FluidDays);
    }
  } else if (!end) {
    Day_Row(win, run, roomDays);
  } else {
    Day_Row(win, run, discharge + 1 >= run.FluidDays ? discharge + 1 : run.FluidDays);
  }
  // Intramuscular injections.
  if (!Claim_Passes(12, 1)) {
    HangCnt[17] = 0;
  } else {
    Codes(run, "04", "16", "01");
    if (HangCnt[17] + run.RxCnt[1] > 0) {
      const double u = Zx(84, run) * run.ActFactor;
      const QString code = QStringLiteral("KK010000"), name = QStringLiteral("피하,근육내주사");
      // At most two a day; the sum is that of the line.
      auto twoADay = [&] {
        // 4 in-house injections become 2, and one prescribed outside makes 3: the limit does not
        // cover the prescribed ones.
        if (HangCnt[17] > 1) HangCnt[17] = 2;
        if (run.rxVisit) HangCnt[17] = Whole(HangCnt[17] + run.RxCnt[1]);
        HangAmt2[17] += Cur(u * HangCnt[17]);
        Line(win, run, 2, code, name, u, HangCnt[17], 1);
      };
      if (run.gb1 == 13) {
        if (run.RxCnt[1] > 0 && run.rxVisit) {
          HangCnt[17] = Whole(HangCnt[17] + run.RxCnt[1]);
          HangAmt2[17] += Cur(run.RxCnt[1] * u);
          Line(win, run, 2, code, name, u, run.RxCnt[1], 1);
        }
      } else if (!Batch(run)) {
        twoADay();
      } else {
        if (roomDays > 0 && roomDays < HangCnt[17]) HangCnt[17] = Whole(roomDays);
        if (run.rxVisit) HangCnt[17] = Whole(HangCnt[17] + run.RxCnt[1]);
        const float m = run.InjTotal;
        const float cnt = HangCnt[17];
        if (roomDays > 0) {
          // At most two a day are charged, with cnt standing for the days. For cnt 5, m of 7 gives
          // 2 on 3 days and 1 on one day; m of 12 stops at 2 on 5 days; m of 4 gives 1 on 4 days.
          if (cnt < m) {
            if (m < 2 * cnt) {
              HangAmt2[17] += Cur(u * m);
              Line(win, run, 2, code, name, u, 2, std::floor(m / 2));
              if (static_cast<int>(m) % 2 == 1) Line(win, run, 2, code, name, u, 1, 1);
            } else {
              HangAmt2[17] += Cur(2 * u * cnt);
              Line(win, run, 2, code, name, u, 2, cnt);
            }
          } else {
            HangAmt2[17] += Cur(u * m);
            Line(win, run, 2, code, name, u, 1, m);
          }
        } else if (end) {
          twoADay();
        }
      }
    }
  }
  if (!Batch(run)) Fluid_Fees(win, run);
  // Drug management.
  if (Claim_Passes(2, 0) && run.ymd >= QLatin1String("19991115") && run.DrugMark > 0) {
    DrugMgmt_Codes(run);
    const double r = Zx(20, run);
    if (r > 0) {
      HangCnt[4] = 1;
      if (run.ymd < QLatin1String("20000401")) {
        if (Batch(run) && !end) {
          // Before 2000-04-01 a batch run takes the longest of the counts and caps it at the room
          // days: 5 oral days, 8 fluid days and 6 room days give 6. HangCnt[18] has not been
          // through its own step yet, since Earlier_IvFees runs later.
          double most = HangCnt[4];
          for (int i : {14, 15, 17, 18}) most = std::max(most, static_cast<double>(HangCnt[static_cast<size_t>(i)]));
          for (int b = 1; b <= 3; ++b) most = std::max(most, static_cast<double>(run.FluidCnt[static_cast<size_t>(b)]));
          most = std::max(most, static_cast<double>(run.FluidDays));
          HangCnt[4] = Whole(std::min(most, static_cast<double>(roomDays)));
        }
      } else {
        HangCnt[4] = HangCnt[14] > 0 ? HangCnt[14] : int16_t(1);
      }
      const QString code = run.hospital ? QStringLiteral("AL301000") : QStringLiteral("AL401000");
      const QString name = QStringLiteral("의약품관리료");
      if (!end) {
        HangAmt1[4] += Cur(r * HangCnt[4]);
        Line(win, run, 1, code, name, r, 1, HangCnt[4]);
      } else {
        // On the last day one day is charged at the inpatient item 20 and the rest at item 19 with
        // the outpatient code: 8 days give 1 and 7.
        HangAmt1[4] += Cur(r);
        Line(win, run, 1, code, name, r, 1, 1);
        if (HangCnt[4] > 1) {
          const double r2 = Zx(19, run);
          Line(win, run, 1, run.hospital ? QStringLiteral("AL300000") : QStringLiteral("AL400000"), name, r2, 1,
               HangCnt[4] - 1);
          HangAmt1[4] += Cur(r2 * (HangCnt[4] - 1));
        }
      }
    }
  }
}

// Also runs straight after the sterilization pass, without the outpatient or inpatient step before
// it, so it sets its codes and works out the unit and the room days itself.
void Earlier_IvFees(FeeWindow& win, EarlierRun& run) {
  if (!Claim_Passes(13, 1)) {
    HangCnt[18] = 0;
    return;
  }
  Codes(run, "04", "16", "02");
  if (!(HangCnt[18] + run.RxCnt[2] > 0)) return;
  // Under 8 the rate rises by item 90 percent, for inpatients as well.
  const bool child = run.age < 8;
  double u = Zx(85, run);
  if (child) u *= 1 + Zx(90, run) / 100;
  u *= run.ActFactor;
  const QString code = child ? QStringLiteral("KK020300") : QStringLiteral("KK020000");
  const QString name = child ? QStringLiteral("정맥내주사 만8세미만") : QStringLiteral("정맥내주사");
  const float roomDays = Room_Days();
  if (run.gb1 == 12 || run.gb1 == 13) {
    if (run.RxCnt[2] > 0 && run.rxVisit) {
      HangCnt[18] = Whole(HangCnt[18] + run.RxCnt[2]);
      HangAmt2[18] += Cur(u * run.RxCnt[2]);
      Line(win, run, 2, code, name, u, run.RxCnt[2], 1);
    }
    return;
  }
  // Without batch entry a run is one visit or day, so in-house injections count once and the
  // prescribed ones are added.
  if (!run.inpatient || !Batch(run)) {
    if (HangCnt[18] > 0) HangCnt[18] = 1;
    if (run.rxVisit) HangCnt[18] = Whole(HangCnt[18] + run.RxCnt[2]);
    HangAmt2[18] += Cur(u * HangCnt[18]);
    Line(win, run, 2, code, name, u, HangCnt[18], 1);
    return;
  }
  if (roomDays > 0) {
    // One injection a day is the limit here. With 6 room days, 9 in-house ones are cut to 6; 4
    // in-house and 1 prescribed give 5 days.
    if (HangCnt[18] > roomDays) HangCnt[18] = Whole(roomDays);
    HangCnt[18] = Whole(HangCnt[18] + run.RxCnt[2]);
    if (HangCnt[18] < roomDays) {
      HangAmt2[18] += Cur(u * HangCnt[18]);
      Line(win, run, 2, code, name, u, 1, HangCnt[18]);
    } else {
      HangAmt2[18] += Cur(u * roomDays);
      Line(win, run, 2, code, name, u, 1, roomDays);
      HangCnt[18] = Whole(roomDays);
    }
  } else if (End_Date(run)) {
    HangCnt[18] = Whole(HangCnt[18] + run.RxCnt[2]);
    // With no room days the last day gets a single fee whatever the count; other days get none.
    HangAmt2[18] += Cur(u);
    Line(win, run, 2, code, name, u, 1, 1);
  }
}

}  // namespace qel
