// Pricing of the order lines under the earlier rules: the prices an insurance class calls for, the
// category rules with their counts and counters, the category sums and the fee line of each line.
#include <cmath>

#include "core/settings.h"
#include "fee/fee_small.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/earlier_surcharge.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/point_rules.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {






// Hands out the HangCnt cell of the line's category by reference, so the rules below read and set
// the count through one place. With catIdx outside 0 to Hang_MaxIndex the caller gets a scratch
// cell put back to 0 on each such call: reads give 0 and writes reach no category.
int16_t& Count(const EarlierRun& run) {
  static int16_t scratch = 0;
  if (run.catIdx < 0 || run.catIdx > Hang_MaxIndex) return scratch = 0;
  return HangCnt[static_cast<size_t>(run.catIdx)];
}

// The count set to a value, held as a whole number.
void Set_Count(EarlierRun& run, double v) { Count(run) = CInt(v); }

// The separation-exception code of the earlier rules.
QString Sep_Code(const EarlierRun& run) {
  // The first digit of the setting decides first: 2 gives 01 at once, and anything other than 1 or
  // 2 gives no code. Under 1, gb3 is tried before br2, so gb3 9 with br2 24 gives 11, not 51.
  const QString area = Setting_DrugSeparation();
  if (area.startsWith(QLatin1Char('2'))) return QStringLiteral("01");
  if (!area.startsWith(QLatin1Char('1'))) return QString();
  switch (run.gb3) {
    case 9: return QStringLiteral("11");
    case 10: return QStringLiteral("13");
    case 11: return QStringLiteral("15");
    case 12: return QStringLiteral("17");
    case 5: case 13: case 20: return QStringLiteral("19");
    case 14: return QStringLiteral("21");
    case 15: return QStringLiteral("23");
    case 16: return QStringLiteral("25");
    case 17: return QStringLiteral("27");
    case 18: return QStringLiteral("29");
    default: break;
  }
  if (run.br2 == 16) return QStringLiteral("41");
  if (run.br2 == 17) return QStringLiteral("43");
  if (In(run.br2, 18, 23)) return QStringLiteral("45");
  if (run.br2 == 24) return QStringLiteral("51");
  if (run.br2 == 25) return QStringLiteral("53");
  if (run.br2 == 26) return QStringLiteral("55");
  if (run.br2 == 27) return QStringLiteral("57");
  return QString();
}

// The HangSum index of a class 3; a class 3 outside the table files under 17, as class 3 0 does.
int16_t Sum_Index(int16_t br3) {
  if (br3 == 0 || br3 == 29) return 17;
  if (br3 == 1 || br3 == 2) return 1;
  if (In(br3, 3, 6)) return 2;
  if (br3 == 7 || br3 == 8) return 3;
  if (In(br3, 9, 12)) return 4;
  if (br3 == 13 || br3 == 14) return 5;
  if (In(br3, 15, 17)) return 6;
  // This range keeps one index per class, shifted by 11: class 18 files under 7 and class 24 under
  // 13.
  if (In(br3, 18, 24)) return static_cast<int16_t>(br3 - 11);
  if (br3 == 25 || br3 == 26) return 14;
  if (br3 == 27) return 15;
  if (br3 == 28) return 16;
  return 17;
}

// The line passes item k of the claim program's selection in column 0, or by its prices.
bool Passes(int k) { return Claim_Passes(k, 0); }
// A price above 0 must pass in its own column, the drug price in 0 and the act price in 1. With
// both prices present one refusal refuses the line; a line with neither passes.
bool Passes_ByPrice(const EarlierRun& run, int k) {
  return (!(run.drug > 0) || Claim_Passes(k, 0)) && (!(run.act > 0) || Claim_Passes(k, 1));
}

// q × days × amount as the sums add it.
Currency Times(const EarlierRun& run, double amount) {
  // The product is formed in double and converted once at the end, so quantity 0.5 for 3 days at
  // 101 goes into Cur as 151.5.
  return Cur(static_cast<double>(run.qty) * static_cast<double>(run.days) * amount);
}

// The row takes run.line as the price of one unit with quantity and days beside it, while the sums
// take the full product from Times. Price kind, claim code, name and separation code must be final
// before this call.
void Write_Line(FeeWindow& win, EarlierRun& run) {
  SumPrice_AddLine(win, run.br4, run.priceKind, run.claimCode, run.ownCode, run.name, Cur(run.line), run.qty,
                   run.days, 0, run.SplitDate, run.col18, run.marker, run.usage, run.date, run.sepCode);
}

// A fee line of its own (injection and infusion fees of a line), kind 1, price kind 2.
void Fee_Line(FeeWindow& win, const EarlierRun& run, const QString& code, const QString& name, double unit,
              float count, float days) {
  QString c = code;
  SumPrice_AddLine(win, 1, 2, c, QString(), name, Cur(unit), count, days, 0, run.SplitDate, 0, 0, QString(),
                   QString(), QString());
}

// The outside act line of a drug line that goes on the outside prescription.
void Rx_ActLine(FeeWindow& win, EarlierRun& run) {
  // The act price leaves apart from the drug price: price kind 1, separation code 99, and its sum
  // in category 16 whatever catIdx the line has. Hang_Code and Mok_Code are shared state and are
  // set ahead of the row.
  Hang_Code = run.gb1 == 14 ? QStringLiteral("15") : QStringLiteral("03");
  Mok_Code = QStringLiteral("03");
  SumPrice_AddLine(win, run.br4, 1, run.claimCode, run.ownCode, run.name, Cur(run.act), run.qty, run.days, 0,
                   run.SplitDate, run.col18, run.marker, run.usage, run.date, QStringLiteral("99"));
  Add_Amt(HangAmt1, 16, Times(run, run.act));
}

// An outside line of categories 12 to 20: counted into the prescription's counters, no line here.
void Outside_Line(FeeWindow& win, EarlierRun& run) {
  // The caller sets run.pass first, because the act row below depends on it. The counters do not:
  // they move for lines the selection refuses as well.
  run.write = false;
  int rxIndex = 0;
  if (run.br1 == 16) rxIndex = 1;
  else if (run.br1 == 17) rxIndex = 2;
  else if (In(run.br1, 18, 20)) rxIndex = run.br1 - 15;
  // br1 16, 17 and 18 to 20 map to RxCnt 1, 2 and 3 to 5. A line of br1 12 to 15 has index 0 and
  // takes the other branch even with br2 28.
  if (rxIndex > 0 && run.br2 == 28) {
    run.RxCnt[static_cast<size_t>(rxIndex)] += run.qty * run.days;
  } else {
    if (run.act > 0 && run.pass) Rx_ActLine(win, run);
    // The reference picks which of three maxima the line competes for, so the assignment below
    // updates the right one. Category 16 is set to 1, not raised, however many lines set a new
    // maximum.
    float& largest = (run.br1 == 12 || run.br1 == 14) ? run.RxIntDays
                     : (run.br1 == 13 || run.br1 == 15) ? run.RxExtDays
                                                         : run.RxInjDays;
    if (run.drug > 0 && run.days > largest) {
      largest = run.days;
      HangCnt[16] = 1;
    }
  }
  // Price kind 0 keeps Line_Sums from adding the line to HangAmt1 or HangAmt2.
  run.priceKind = 0;
}

// Raises the mark from 0 only, so a larger day figure stored by Oral_DayRule stays.
void Drug_MarkAtLeast1(EarlierRun& run) {
  if (run.DrugMark == 0) run.DrugMark = 1;
}

// Keeps the longest days seen so far, not their sum; lines with br2 15 are left out.
void Med_Days(EarlierRun& run, float days) {
  if (run.br2 != 15 && days > run.MedDays) run.MedDays = days;
}

// Same-drug days: the days of the first earlier charged line with the same code.
float Same_DrugDays(const EarlierRun& run) {
  // Looks only at slots before the line's own, so the result depends on the order of the lines.
  // Switched lines (sw not 0) are skipped, a code ending in + or - never matches, and 0 means no
  // earlier line was found.
  const ChartTempLine& rec = ChartTemp[3];
  for (int s = 1; s < run.slot; ++s) {
    const QString code = Trim(rec.code[s]);
    if (code != run.ownCode || rec.sw[s] != 0) continue;
    if (code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-'))) continue;
    return rec.day[s];
  }
  return 0;
}

// The count is the longest course, not a total. A line of 5 days after a charged line of 3 days
// with the same code stands for 8 days, unless the setting turns this adding off; a count of 6
// then rises to 8, while a count of 10 stays.
void Oral_DayRule(EarlierRun& run) {
  const float d0 = Same_DrugDays(run);
  float days = run.days;
  if (d0 >= 1 && !Setting_SameDrugNoAccumulateOn()) days = d0 + run.days;
  if (days > Count(run)) Set_Count(run, days);
  Med_Days(run, days);
  // Calc_MaxDays follows the count of the present category and is left alone while that count is
  // 0. The drug mark, by contrast, can only grow here.
  if (Count(run) > 0) Calc_MaxDays = Count(run);
  if (Count(run) > run.DrugMark) run.DrugMark = Count(run);
}

// Has three ways of counting. For gb1 12 and 13 the quantity is rounded up and multiplied by the
// days, so 1.5 for 3 days counts 6, and the fee gets its own row and its own amount in HangAmt2
// 17.
void Injection_CountRule(FeeWindow& win, EarlierRun& run) {
  if (run.gb1 == 12 || run.gb1 == 13) {
    const float q = std::ceil(run.qty);
    Set_Count(run, Count(run) + static_cast<double>(q) * run.days);
    const double unit = static_cast<double>(Zx_Price(84, run.ymd)) * run.ActFactor;
    HangAmt2[17] += Cur(static_cast<double>(q) * run.days * unit);
    Fee_Line(win, run, QStringLiteral("KK010000"), QStringLiteral("피하,근육내주사"), unit, q, run.days);
    return;
  }
  // Batch input of an inpatient raises the category count by the days alone, while InjTotal takes
  // the injections: quantity 1.5 for 3 days adds 3 to the count and 6 to the total. A quantity up
  // to 1 stands for one a day.
  if (run.inpatient && run.batchInput) {
    Set_Count(run, Count(run) + static_cast<double>(run.days));
    run.InjTotal += run.qty <= 1 ? run.days : std::ceil(run.qty) * run.days;
    return;
  }
  // Here the days hardly matter: a quantity up to 1 adds 1, or 2 when the line runs longer than
  // one day, and a quantity of 2.5 adds 3 for however many days.
  if (run.qty <= 1) Set_Count(run, Count(run) + 1 + (run.days > 1 ? 1 : 0));
  else Set_Count(run, Count(run) + static_cast<double>(std::ceil(run.qty)));
}

// Outside gb1 12 and 13 no fee row is made. Batch input of an inpatient adds the days; otherwise
// the count is set to 1, so several such lines still leave 1.
void Iv_CountRule(FeeWindow& win, EarlierRun& run) {
  if (run.gb1 != 12 && run.gb1 != 13) {
    if (run.inpatient && run.batchInput) Set_Count(run, Count(run) + static_cast<double>(run.days));
    else Set_Count(run, 1);
    return;
  }
  const float q = std::ceil(run.qty);
  Set_Count(run, Count(run) + static_cast<double>(q) * run.days);
  // Below 8 years the unit price rises by the percentage of item 90 before the factor is applied,
  // and the row takes the code ending in 300. At 20 percent a base of 1000 gives 1200 times
  // ActFactor.
  const bool child = run.age < 8;
  double unit = static_cast<double>(Zx_Price(85, run.ymd));
  if (child) unit *= 1 + Zx_Price(90, run.ymd) / 100.0;
  unit *= run.ActFactor;
  // The sum is that of the line: q injections a day for the days of the line.
  HangAmt2[18] += Cur(static_cast<double>(q) * run.days * unit);
  Fee_Line(win, run, child ? QStringLiteral("KK020300") : QStringLiteral("KK020000"),
           child ? QStringLiteral("정맥내주사 만8세미만") : QStringLiteral("정맥내주사"), unit, q, run.days);
}


// Called for br1 18 to 20 only, which keeps the band index b within 1 to 3 and the rate item
// within 86 to 88. Band 1 gives code KK051000, or KK051300 below 8 years. Other than inpatient
// batch lines, and lines item 14 refuses in column 1, get no row.
void Inpatient_FluidLine(FeeWindow& win, EarlierRun& run) {
  if (!(run.inpatient && run.batchInput) || !Claim_Passes(14, 1)) return;
  const int b = run.br1 - 17;
  const QString band = QString::fromUtf8(kFluidBandNames[b]);
  const double rate = Zx_Price(static_cast<int16_t>(run.br1 + 68), run.ymd);
  if (run.age < 8)
    Fee_Line(win, run, QStringLiteral("KK05") + QString::number(b) + QStringLiteral("300"), band + QStringLiteral(" 만8세미만"),
             rate * (1 + Zx_Price(89, run.ymd) / 100.0) * run.ActFactor, run.qty, run.days);
  else
    Fee_Line(win, run, QStringLiteral("KK05") + QString::number(b) + QStringLiteral("000"), band, rate, run.qty, run.days);
}

// Category rules (marker 0). Returns false when the line gets neither sums nor line.
bool Category_Rule(FeeWindow& win, EarlierRun& run, bool outside) {
  // A rule ends in one of three ways: false drops the line, true with run.write off keeps its sums
  // but no row, and plain true gives both. Rules that reprice change run.line, run.claimCode or
  // run.qty in place, and Line_Sums then works from those values.
  const int c = run.br1;
  const double qd = static_cast<double>(run.qty) * run.days;
  auto plus = [&](double v) { Set_Count(run, Count(run) + v); };
  auto lineOnlyFor = [&](bool ok) {
    if (!ok) run.write = false;
  };
  const int16_t g = run.gb1;

  if (c == 0 || c == 1) {
    // The amounts are still summed after this; only the row is held back.
    run.write = false;
    plus(qd);
    if (run.br3 == 3) run.NcIntDays += run.days;
    else if (run.br3 == 4 || run.br3 == 5) run.NcExtDays = run.days;
    return true;
  }
  if (c == 2 || c == 3) {
    // The assignment inside the condition is meant: it stores the outcome in run.pass and tests
    // it. A refused line leaves before its count moves.
    if (!(run.pass = Passes(2))) return false;
    plus(qd);
    return true;
  }
  if (c == 4) {
    plus(qd);
    // The count has already moved here, so for gb1 values outside this list the line is counted
    // and summed without a row.
    lineOnlyFor(g == 0 || g == 6 || In(g, 12, 17));
    return true;
  }
  if (In(c, 5, 8)) {
    // Categories 5 to 8 map to selection items 3 to 6.
    if (!(run.pass = Passes(c - 2))) return false;
    // The room routine adds its own amounts, rows and count, day by day. run.room then makes the
    // main pass leave before Line_Sums, which would otherwise charge the stay a second time.
    Earlier_RoomDays(win, run);
    run.room = true;
    return true;
  }
  if (c == 9) return (run.pass = Passes(7));
  if (c == 10 || c == 11) return (run.pass = Passes(8));

  if (In(c, 12, 20)) {
    // The counts and counters of drug lines are kept whether or not the line is selected.
    if (outside) {
      run.pass = Passes(11);
      Outside_Line(win, run);
      return run.pass;
    }
    if (c == 12 || c == 14) {
      // br2 1 moves neither count nor mark, br2 26 sets the mark alone, and other values go
      // through the day rule. The same split returns in the branches below.
      run.pass = Passes(9);
      if (run.br2 != 1 && run.br2 != 26) Oral_DayRule(run);
      else if (run.br2 == 26) Drug_MarkAtLeast1(run);
    } else if (c == 13 || c == 15) {
      run.pass = Passes(10);
      // The count holds the longest days of the category: lines of 3, 7 and 5 days leave 7.
      if (run.days > Count(run)) Set_Count(run, run.days);
      if (c == 13) {
        if (run.br2 != 1 && run.br2 != 26) {
          if (run.days > run.ExtDays) run.ExtDays = run.days;
          Drug_MarkAtLeast1(run);
        } else if (run.br2 == 26) {
          Drug_MarkAtLeast1(run);
        }
      } else {
        Drug_MarkAtLeast1(run);
      }
      Med_Days(run, run.days);
    } else if (c == 16) {
      run.pass = Passes(12);
      if (run.br2 != 1 && run.br2 != 26) Injection_CountRule(win, run);
      if (run.br2 != 1) Drug_MarkAtLeast1(run);
    } else if (c == 17) {
      run.pass = Passes(13);
      if (run.br2 != 1 && run.br2 != 26) Iv_CountRule(win, run);
      if (run.br2 != 1) Drug_MarkAtLeast1(run);
    } else {
      run.pass = Passes(14);
      // FluidCnt 1 to 3 belong to br1 18 to 20 and leave out br2 1 and 26, whereas the category
      // count below takes in those lines too.
      if (run.br2 != 1 && run.br2 != 26) run.FluidCnt[static_cast<size_t>(c - 17)] += run.qty * run.days;
      plus(qd);
      Inpatient_FluidLine(win, run);
      if (run.br2 != 1) Drug_MarkAtLeast1(run);
    }
    return run.pass;
  }

  switch (c) {
    case 21: {
      const bool actOnly = run.act > 0 && !(run.drug > 0), drugOnly = run.drug > 0 && !(run.act > 0);
      // A line with one price is tested under item 16 in that price's column. With both prices the
      // drug part is tested under item 11, and a line with no price passes.
      run.pass = actOnly ? Claim_Passes(16, 1) : drugOnly ? Claim_Passes(16, 0) : (run.drug > 0 ? Claim_Passes(11, 0) : true);
      if (!run.pass) return false;
      plus(run.days);
      // Only an act without a drug price gets the child surcharge; its code keeps five characters
      // and ends in 300.
      if (actOnly && run.age < 8) {
        run.line = run.act * (1 + Zx_Price(90, run.ymd) / 100.0);
        run.claimCode = run.claimCode.left(5) + QStringLiteral("300");
      }
      if (run.br2 != 15) {
        if (run.days > run.FluidDays) run.FluidDays = run.days;
        Calc_MaxDays = Count(run);
        Med_Days(run, run.days);
      }
      if (drugOnly) Drug_MarkAtLeast1(run);
      // With both prices the line was read as price kind 1 with run.line as the drug price. That
      // part is summed without a row of its own, and the act price goes out through Rx_ActLine
      // into category 16.
      if (run.drug > 0 && run.act > 0) {
        run.write = false;
        Rx_ActLine(win, run);
      }
      return true;
    }
    case 22:
      if (!(run.pass = Passes(15))) return false;
      plus(qd);
      return true;
    case 23:
      if (!(run.pass = Passes_ByPrice(run, 17))) return false;
      if (run.act > 0) {
        // Act lines keep the largest quantity times days as the count, so lines of 1 and 2 leave
        // 2, not 3. A line without an act price just makes sure the count is at least 1.
        if (qd > Count(run)) Set_Count(run, qd);
        Earlier_Anaesthesia(run);
      } else if (Count(run) < 1) {
        Set_Count(run, 1);
      }
      return true;
    case 24:
    case 25:
      if (!(run.pass = Passes_ByPrice(run, c == 24 ? 18 : 19))) return false;
      plus(run.days);
      // The act price wins when both are present; the drug price is used only without one.
      run.line = run.act > 0 ? run.act : run.drug;
      return true;
    case 26:
    case 27:
      if (!(run.pass = Passes_ByPrice(run, 20))) return false;
      if (run.act > 0) {
        // A line with a drug price alone passes through with its price and the count unchanged.
        plus(qd);
        Earlier_Procedure(run);
      }
      return true;
    case 28:
      if (!(run.pass = Passes_ByPrice(run, 21))) return false;
      plus(qd);
      return true;
    case 29:
      if (!(run.pass = Passes_ByPrice(run, 22))) return false;
      if (run.act > 0) {
        plus(qd);
        Earlier_Cast(run);
      }
      return true;
    case 30:
    case 31:
      if (run.act > 0) {
        const bool outsourced = In(run.br2, 2, 6);
        if (!(run.pass = Claim_Passes(outsourced ? 24 : 23, 1))) return false;
        plus(qd);
        if (outsourced) {
          // The tenth is added after the count, which uses the product taken at the top. Quantity
          // 2 for 1 day therefore counts 2 but is summed and written as 2.2.
          run.qty = static_cast<float>(run.qty * 1.1);
          // br2 2 to 6 become 1 to 5 in this column. Price kind 1 below sends the amount to
          // HangAmt1 although it is an act price.
          run.col18 = static_cast<int16_t>(run.br2 - 1);
          run.priceKind = 1;
        } else {
          run.col18 = 0;
        }
        const QString five = run.claimCode.left(5);
        // Comparing as text gives the code order here because the bounds have five characters, as
        // the cut code has at most.
        const bool childTest = (five >= QLatin1String("E7500") && five <= QLatin1String("E7750")) ||
                               (five >= QLatin1String("C8000") && five <= QLatin1String("C8583")) ||
                               five == QLatin1String("E6532");
        if (childTest && run.age < 8) {
          run.line *= 1 + Zx_Price(64, run.ymd) / 100.0;
          run.claimCode = five + QStringLiteral("300");
        }
      }
      return true;
    case 32:
    case 33:
    case 34:
      if (run.act > 0) {
        if (!(run.pass = Claim_Passes(25, 1))) return false;
        // Runs after the selection, since it folds the films into one price, sets the quantity to
        // 1 and raises the count itself.
        Earlier_Films(run);
      }
      return true;
    case 35:
      if (run.drug > 0) {
        if (!(run.pass = Claim_Passes(25, 0))) return false;
        if (qd > Count(run)) Set_Count(run, qd);
      }
      return true;
    case 36:
      if (!(run.pass = Passes_ByPrice(run, 26))) return false;
      plus(qd);
      return true;
    case 37:
      if (run.act > 0) {
        if (!(run.pass = Claim_Passes(25, 1))) return false;
        Earlier_ImagingRule(run);
      }
      return true;
    case 38:
    case 39:
      if (!(run.pass = Passes_ByPrice(run, c == 38 ? 27 : 28))) return false;
      plus(qd);
      return true;
    case 40:
      // A line without a drug price is neither tested nor counted, but the row rule below still
      // applies to it.
      if (run.drug > 0) {
        if (!(run.pass = Claim_Passes(29, 0))) return false;
        plus(qd);
      }
      lineOnlyFor(g == 0 || g == 6 || In(g, 8, 17));
      return true;
    case 41: case 42: case 46: case 47: case 48: case 49: case 52:
      plus(qd);
      lineOnlyFor(g == 0 || g == 6 || In(g, 12, 17));
      return true;
    case 43:
    case 44:
    case 45: {
      QString text = run.name;
      // Only text of exactly 14 characters with a hyphen in seventh place is changed:
      // ABCDEF-GHIJKLM becomes the 13 letters without it. The grid cell and run.name then hold the
      // same text.
      if (c == 44 && text.size() == 14 && text[6] == QLatin1Char('-')) text = text.left(6) + text.mid(7);
      if (Spread* grid = win.SumPriceSpread()) grid->SetText(SumRow_Anaesthetist(c), SumCol_Text, text);
      run.name = text;
      return true;
    }
    case 50: case 51: case 56:
      // No row and no count, yet a true result, so an amount on the line still reaches the sums.
      run.write = false;
      return true;
    case 53:
      return true;  // Hang_Table files it as a memo line
    case 57: case 58: case 59: case 60: case 61:
      if (Spread* grid = win.SumPriceSpread()) grid->SetText(SumRow_Correction(c), SumCol_Text, run.name);
      return true;
    default:
      plus(qd);
      return true;
  }
}

// The sums and the fee line of a priced line.
void Line_Sums(FeeWindow& win, EarlierRun& run) {
  // Kind 3, drug and act together, is summed and written as kind 2, so the combined amount lands
  // in HangAmt2.
  if (run.priceKind == 3) run.priceKind = 2;
  if (run.priceKind == 1) Add_Amt(HangAmt1, run.catIdx, Times(run, run.line));
  else if (run.priceKind == 2) Add_Amt(HangAmt2, run.catIdx, Times(run, run.line));
  if (run.catIdx == 36) Add_HangSum(run.SumIdx, Times(run, run.line).ToDouble());
  const int c = run.br1;
  // Must come before the row is written. Inpatient lines lose the code; category 23 keeps codes
  // from 40 up, so 41 stays and 11 is cleared.
  const bool keepSep = (In(c, 12, 20) || (c == 21 && run.drug > 0) || (c == 23 && Val(run.sepCode) >= 40)) &&
                       !run.inpatient;
  if (!keepSep) run.sepCode.clear();
  if (run.write) Write_Line(win, run);
  if (run.tn2 > 0) {
    // Only the excess over the line price goes to category 36: a third price of 1500 against 1000,
    // quantity 2 for 3 days, adds 3000 there.
    if (run.third > run.line) {
      const Currency diff = Times(run, run.third - run.line);
      Add_Amt(HangAmt1, 36, diff);
      if (run.catIdx == 36) Add_HangSum(run.SumIdx, diff.ToDouble());
      Hang_AddCount(36, run.qty * run.days);
    } else {
      Tn2_GenTotal = static_cast<float>(Tn2_GenTotal + run.third);
      // Prices of kind 2 are raised by the percentage of item 40 before they join the total; kind
      // 1 goes in as it is.
      const double ins = run.priceKind == 1 ? run.line : run.line * (1 + Zx_Price(40, run.ymd) / 100.0);
      Tn2_InsTotal = static_cast<float>(Tn2_InsTotal + ins);
    }
  }
}

// A marked (non-covered) line: summed into category 36 and its item sum, no fee line.
void Marked_Line(EarlierRun& run) {
  // The count moves whatever the price kind. For kinds 1 and 2 the third price replaces the drug
  // or act price when above 0; kind 3 takes price4, or else the sum of drug, act and third.
  Hang_AddCount(36, run.qty * run.days);
  Currency amount;
  if (run.priceKind == 1) {
    amount = Times(run, run.third > 0 ? run.third : run.drug);
    HangAmt1[36] += amount;
  } else if (run.priceKind == 2) {
    amount = Times(run, run.third > 0 ? run.third : run.act);
    HangAmt2[36] += amount;
  } else if (run.priceKind == 3) {
    amount = Times(run, run.price4 > 0 ? run.price4 : run.drug + run.act + run.third);
    HangAmt2[36] += amount;
  }
  Add_HangSum(run.SumIdx, amount.ToDouble());
}

}  // namespace

// Fills the line fields of run from one slot of ChartTemp 3. The class, date and factor fields
// must already be set, since prices and the separation code are worked out from them. Running
// totals in run are left alone.
void Earlier_ReadLine(EarlierRun& run, int slot) {
  const ChartTempLine& e = ChartTemp[3];
  run.slot = slot;
  run.ownCode = Trim(e.code[slot]);
  run.marker = Code_HasMark(run.ownCode, false) ? 1 : 0;
  // Marker 0 is a plain line, 1 a marked code, 2 a switched line and 3 both. The main pass sums 1
  // as a marked line and passes over 2 and 3.
  if (e.sw[slot] == 1) run.marker = run.marker == 0 ? 2 : 3;
  run.name = Trim(e.name[slot]);
  run.days = e.day[slot];
  run.usage = Trim(e.yb[slot]);
  run.timeMark = run.usage.isEmpty() ? QChar() : run.usage[0];
  run.claimCode = Trim(e.ycode[slot]).toUpper();
  run.br1 = e.br1[slot];
  run.br2 = e.br2[slot];
  run.br3 = e.br3[slot];
  run.br4 = e.br4[slot];
  run.tn2 = static_cast<float>(Int(Val(Trim(e.tn2[slot]))));
  run.qty = Unit_Quantity(Trim(e.unit[slot]), e.dos[slot]);
  run.col18 = In(run.br2, 2, 5) ? run.br2 : int16_t(0);
  // These four are put back for each line because the rules change them and run is passed on from
  // line to line.
  run.write = true;
  run.pass = true;
  run.room = false;
  run.catIdx = 0;

  const int c = run.br1;
  run.sepCode = (In(c, 12, 21) || c == 23) ? Sep_Code(run) : QString();

  const float p1 = e.price1[slot], p2 = e.price2[slot], p3 = e.price3[slot];
  run.drug = 0;
  if (p1 > 0) {
    // br2 1 and categories 2 to 11 and 28 take the drug price unfactored, 32 to 35 and 37 take the
    // act factor, and the rest the material factor. A price of 0 or less stays 0.
    if (run.br2 == 1 || In(c, 2, 11) || c == 28) run.drug = p1;
    else if (In(c, 32, 35) || c == 37) run.drug = static_cast<double>(p1 * run.ActFactor);
    else run.drug = static_cast<double>(p1 * run.MatFactor);
  }
  run.act = 0;
  if (p2 > 0) run.act = (In(c, 2, 11) || c == 28) ? p2 : static_cast<double>(p2 * run.ActFactor);
  run.third = run.br2 == 1 ? p3 : static_cast<double>(p3 * run.ActFactor);
  run.price4 = e.price4[slot];
  run.price5 = e.price5[slot];

  const bool car = run.gb1 == 12 || run.gb1 == 13, san = run.gb1 == 14 || run.gb1 == 15,
             duty = run.gb1 == 16 || run.gb1 == 17;
  // Car insurance and industrial accident price a line without a price by the class's own price.
  if ((car || san) && !(run.drug > 0) && !(run.act > 0)) run.drug = car ? run.price5 : run.price4;

  // Set after the class's own price has been filled in, so such a line counts as kind 1. Two
  // prices give kind 3, except in categories 12 to 21, which stay at kind 1 with separation code
  // 99 if they have none yet.
  run.priceKind = 0;
  run.line = 0;
  if (run.drug > 0 && run.act > 0) {
    if (In(c, 12, 21)) {
      run.priceKind = 1;
      if (run.sepCode.isEmpty()) run.sepCode = QStringLiteral("99");
    } else {
      run.priceKind = 3;
    }
  } else if (run.drug > 0) {
    run.priceKind = 1;
  } else if (run.act > 0) {
    run.priceKind = 2;
  }
  run.line = run.priceKind == 1 ? run.drug : run.priceKind == 2 ? run.act : run.priceKind == 3 ? run.drug + run.act : 0;
  if (san && int(Setting_IndustrialFeeBasisNo()) == 1 && run.price4 > 0) run.line = run.price4;
  if (((car && int(Setting_CarFeeBasisNo()) == 1) || (duty && int(Setting_PublicFeeBasisNo()) == 1)) && run.price5 > 0) run.line = run.price5;
  if (car) {
    // Parts and line are rounded one by one after the price has been chosen, so the rounded line
    // need not equal the sum of the rounded parts.
    auto whole = [](double v) { return Round_Int(static_cast<float>(v)).ToDouble(); };
    run.drug = whole(run.drug);
    run.act = whole(run.act);
    run.third = whole(run.third);
    run.price4 = whole(run.price4);
    run.price5 = whole(run.price5);
    run.line = whole(run.line);
  }

  // The item sum is the line's own: a marked line never takes the one of the line before it.
  run.SumIdx = Sum_Index(run.br3);
  // The price kind is kept while the prices drop to 0, so the line still passes through its rule
  // and moves the day counters there.
  if ((c == 0 || c == 1) && In(run.br3, 3, 5) && !In(run.br2, 16, 27) && run.rxPractice && run.rxVisit) {
    run.drug = run.act = 0;
    run.line = 0;
  }
}

// Files and sums the line straight from its prices, with no selection, marker test or category
// rule. Kind 3 goes to HangAmt2 as one amount.
void Earlier_FirstPassLine(FeeWindow& win, EarlierRun& run) {
  int16_t cls = run.gb1;
  run.catIdx = Hang_Table(run.br1, run.br2, cls, 1);
  Hang_AddCount(run.catIdx, run.qty * run.days);
  if (run.priceKind == 1) Add_Amt(HangAmt1, run.catIdx, Times(run, run.drug));
  else if (run.priceKind == 2) Add_Amt(HangAmt2, run.catIdx, Times(run, run.act));
  else if (run.priceKind == 3) Add_Amt(HangAmt2, run.catIdx, Times(run, run.line));
  Write_Line(win, run);
}

void Earlier_MainPassLine(FeeWindow& win, EarlierRun& run, bool sterilizationPass) {
  int16_t cls = run.gb1;
  // The altered kind serves only to find the category. run.priceKind keeps its value and still
  // decides between HangAmt1 and HangAmt2.
  const int16_t kind = ((run.gb1 == 14 || run.gb1 == 15) && In(run.br2, 2, 5)) ? int16_t(1) : run.priceKind;
  run.catIdx = Hang_Table(run.br1, run.br2, cls, kind);

  // This pass always ends here, so the category rules and Line_Sums never run in it.
  if (sterilizationPass) {
    // Memo lines and the review-data rows of every line; the marked lines are summed.
    if (run.br1 == 53 || In(run.br1, 57, 61)) {
      if (run.br1 != 53)
        if (Spread* grid = win.SumPriceSpread()) grid->SetText(SumRow_Correction(run.br1), SumCol_Text, run.name);
      Write_Line(win, run);
    }
    if (run.marker == 1) Marked_Line(run);
    return;
  }

  bool outside = run.rxPractice && run.rxVisit && !In(run.br2, 16, 27);
  const QString injStart = Date_Plain(Setting_InjectionInFrom());
  // Both dates are plain digits with the year first, so comparing them as text follows the
  // calendar. An empty setting leaves the rule off.
  if (!injStart.isEmpty() && run.ymd >= injStart) {
    if (In(run.br1, 16, 21)) {
      outside = false;
      // Replaces the code found while reading, for br1 16 to 21. br2 29 is tested afterwards, so
      // such a line ends without a code.
      run.sepCode = QStringLiteral("52");
    }
    if (run.br2 == 29) run.sepCode.clear();
  }

  if (run.marker == 1) {
    Marked_Line(run);
    return;
  }
  if (run.marker != 0) return;

  run.line = run.priceKind == 1 ? run.drug : run.priceKind == 2 ? run.act : run.priceKind == 3 ? run.drug + run.act : 0;
  if (run.gb1 == 12 || run.gb1 == 13) run.line = Round_Int(static_cast<float>(run.line)).ToDouble();
  if (!Category_Rule(win, run, outside)) return;
  if (!run.pass && Calc_ClaimFilter) return;
  if (run.room) return;
  Line_Sums(win, run);
}

}  // namespace qel
