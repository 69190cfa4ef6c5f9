/*
 * Prices the lines of one visit and adds them to the category totals. SumPrice_Point fills a
 * PointRun with the visit's factors and flags, then hands the slots of ChartTemp record 3 to
 * Price_Slot one after another. In the usual pass a slot is read by Point_PrepareLine, priced by
 * its class rule and booked and written by Point_Tail, while lines with Marker 1 go to
 * Point_NonCovered instead. One PointRun serves the whole visit, so per-line fields must be reset
 * in Point_PrepareLine, whereas the day counts build up across lines. The totals and the codes
 * Hang_Code and Mok_Code are shared state, which makes the order of the calls matter.
 */
#include "fee/point_calc.h"
#include "fee/fee_small.h"

#include <QDate>
#include <cmath>

#include "core/code_helpers.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_consult.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "fee/point_rules.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {






// yyyymmdd of a 5-character usage date (year letter or digit, month, day); "" when it gives none.
QString Usage_Ymd(const QString& usage) {
  // Letters A to C stand for 2010 to 2012 and digits 5 to 9 for 2005 to 2009, so "B0315" gives
  // "20110315". Month and day are copied without a check.
  if (usage.size() != 5) return QString();
  const QChar y = usage[0].toUpper();
  QString year;
  if (y == QLatin1Char('A')) year = QStringLiteral("2010");
  else if (y == QLatin1Char('B')) year = QStringLiteral("2011");
  else if (y == QLatin1Char('C')) year = QStringLiteral("2012");
  else if (y >= QLatin1Char('5') && y <= QLatin1Char('9')) year = QStringLiteral("200") + y;
  // An unknown year character leaves the year empty and the text four characters long, which the
  // length test turns into "".
  const QString t = year + usage.mid(1, 2) + usage.mid(3, 2);
  return t.size() == 8 ? t : QString();
}

// A special-detail row "TJ" of the current line: mok, the claim code, the own code and the text
// "<number>/<date>"; the category codes before it are put back.
void Detail_Row(FeeWindow& win, PointRun& run, const QString& mok, const QString& number) {
  // Saved because the two codes are shared with the line being priced, whose own rows come later
  // and must not land under "TJ".
  const QString hang = Hang_Code, mokBefore = Mok_Code;
  const QString usageYmd = Usage_Ymd(run.usage);
  const QString dateText = usageYmd.isEmpty() ? run.ymd : EdiField_Format(QStringLiteral("X"), QStringLiteral("8"), usageYmd);
  Hang_Code = QStringLiteral("TJ");
  Mok_Code = mok;
  // A copy is passed, so run.claimCode keeps its text whatever the call does with its argument.
  QString code = run.claimCode;
  SumPrice_AddLine(win, run.br4, 0, code, run.ownCode,
                   EdiField_Format(QStringLiteral("9"), QStringLiteral("8"), number) + QLatin1Char('/') + dateText,
                   Currency(), 0, 0, 0, run.SplitDate, 0, 0, run.usage, run.date, QString());
  Hang_Code = hang;
  Mok_Code = mokBefore;
}

// dos × day × amount, as the category sums add it.
Currency Times(const PointRun& run, Currency amount) { return amount * static_cast<double>(run.dos * run.day); }



// The sterilization line (pass kind 1): counted, priced at its points and written; nothing more.
void Sterile_Line(FeeWindow& win, PointRun& run) {
  int16_t cls = run.gb1;
  run.CatIdx = Hang_Table(run.br1, run.br2, cls, 1);
  Hang_AddCount(run.CatIdx, run.dos * run.day);
  // The points go to won directly here, without AddPct and without the two-decimal rounding that
  // Point_StandardPrice puts in between.
  run.LineAmt = Round_Won10(run.UnitPts * run.Factor);
  run.MatAmt = Round_Won10(run.matPts * run.Factor);
  run.ActAmt = Round_Won10(run.actPts * run.Factor);
  run.GenAmt = Round_Won10(run.genPts * run.Factor);
  // The line shows its unit amount (the material, act or combined amount of its kind): the sum
  // takes what the line shows.
  const Currency shown = SumPrice_LineAmount(run.LineAmt, run.dos, run.day);
  // Kind 3, material and act together, is summed with the acts; a line of kind 0 adds to neither
  // total.
  if (run.PriceKind == 1) Add_Amt(HangAmt1, run.CatIdx, shown);
  else if (run.PriceKind == 2 || run.PriceKind == 3) Add_Amt(HangAmt2, run.CatIdx, shown);
  Point_WriteLine(win, run, false, false);
}

// One slot of record 3 through the pass of its kind.
void Price_Slot(FeeWindow& win, PointRun& run, int slot, int16_t passKind) {
  run.passKind = passKind;
  // Has to come first: the category lookup and the branches below use the classes, PriceKind,
  // Marker and amounts it sets.
  Point_PrepareLine(win, run, slot);
  if (passKind == 1) {
    Sterile_Line(win, run);
    return;
  }
  int16_t cls = run.gb1;
  if (passKind == 2) {
    // For gb1 14 and 15, second classes 2 to 5 look up their category as a material price,
    // whatever PriceKind says; run.PriceKind is not changed.
    const int16_t kind = ((run.gb1 == 14 || run.gb1 == 15) && In(run.br2, 2, 5)) ? int16_t(1) : run.PriceKind;
    run.CatIdx = Hang_Table(run.br1, run.br2, cls, kind);
  } else {
    run.CatIdx = Hang_Table(run.br1, run.br2, cls, run.PriceKind);
    // Pass 3 prices no covered line: it gathers what outside prescriptions need, writes the text
    // rows of classes 53 and 57 to 61, and books non-covered lines.
    if (In(run.br1, 12, 16) && run.rxDrug && run.sepArea && run.rxKind && run.br2 != 28 && Claim_Passes(11, 0)) {
      if (run.ActAmt > Currency()) Point_RxActLine(win, run);
      if (run.MatAmt > Currency()) {
        // The reference picks the counter to raise: classes 12 and 14 use RxIntDays, 16 uses
        // RxInjDays, the others here RxExtDays. The longest supply is kept, so lines of 3, 7 and 5
        // days leave 7.
        float& largest = (run.br1 == 12 || run.br1 == 14) ? run.RxIntDays : (run.br1 == 16 ? run.RxInjDays : run.RxExtDays);
        if (run.day > largest) {
          largest = run.day;
          HangCnt[16] = 1;
        }
      }
    } else if (run.br1 == 53) {
      Point_WriteLine(win, run, false, false);
    } else if (In(run.br1, 57, 61)) {
      if (Spread* g = win.SumPriceSpread()) g->SetText(SumRow_Correction(run.br1), SumCol_Text, run.name);
      Point_WriteLine(win, run, false, false);
    }
    if (run.Marker == 1) Point_NonCovered(win, run);
    return;
  }

  if (run.Marker == 1) {
    Point_NonCovered(win, run);
    return;
  }
  // Markers 2 and 3, made from lines of sw 1, stop here and reach neither the totals nor the list.
  if (run.Marker != 0) return;

  if (In(run.br1, 23, 39) || run.br1 == 65)
    if (run.br4 == 3) run.ActAmt = Currency();
  // Presets the unit amount for rules that set no price of their own. Kind 0 keeps the LineAmt
  // from Point_PrepareLine.
  switch (run.PriceKind) {
    case 1: run.LineAmt = run.MatAmt; break;
    case 2: run.LineAmt = run.ActAmt; break;
    case 3: run.LineAmt = run.MatAmt + run.ActAmt; break;
    default: break;
  }
  // Both flags start true because the rules only ever need to switch them off; set after the rule,
  // they would undo its decision.
  run.Emit = true;
  run.pass = true;
  if (run.br4 == 2) {
    // Payment kind 2 takes the common rule of its kind whatever its class; the class comes back after.
    const int16_t own = run.br1;
    Point_ClassRule(win, run);
    run.br1 = own;
  } else {
    Point_ClassRule(win, run);
  }
  // A line with pass off is still booked when Calc_ClaimFilter is off.
  if (run.pass || !Calc_ClaimFilter) Point_Tail(win, run);
}

}  // namespace

// The quantity after the unit rule of the line ("> N", ">= N", "= N"); a rule without a positive
// number leaves the quantity as it is.
float Unit_Quantity(const QString& unit, float q) {
  // The longer sign ">=" is tested before ">", which it also starts with; in the other order
  // ">=10" would be read as a multiple rule.
  int skip = 0;
  enum { None, Multiple, Packs, Divide } rule = None;
  if (unit.startsWith(QLatin1String(">="))) rule = Packs, skip = 2;
  else if (unit.startsWith(QLatin1Char('>'))) rule = Multiple, skip = 1;
  else if (unit.startsWith(QLatin1Char('='))) rule = Divide, skip = 1;
  if (rule == None) return q;
  const double n = Val(unit.mid(skip));
  // Written as a negated comparison so that a NaN also leaves the quantity alone, as 0 and
  // negative numbers do. It also keeps the division below from meeting a zero.
  if (!(n > 0)) return q;
  // A quotient a hair above a whole number from the single's binary digits is that number.
  const double ratio = static_cast<double>(q) / n;
  // The single 0.3 divided by 0.1 gives about 3.0000001, which a plain ceil would raise to 4; the
  // small margin keeps it at 3.
  const double up = std::ceil(ratio - 1e-6 * std::max(1.0, std::fabs(ratio)));
  // For a quantity of 23, ">10" gives 30, ">=10" gives 3 and "=10" gives 2.3. The first two never
  // go below one unit, so a quantity of 0 becomes 10 and 1.
  switch (rule) {
    case Multiple: return static_cast<float>(std::max(up, 1.0) * n);
    case Packs: return static_cast<float>(std::max(up, 1.0));
    case Divide: return static_cast<float>(Round_HalfEven(ratio * 100) / 100);
    default: return q;
  }
}

Currency Point_StandardPrice(const PointRun& run, float extraPct) {
  // The points are rounded to two decimals before the won factor, and that can move the result:
  // 10.12 points with 10 percent are 11.132, cut to 11.13, and at 60.64 won give 674.92 and so
  // 670. The unrounded points would give 675.04 and 680.
  const float pct = 1 + (run.AddPct + extraPct) / 100;
  return Round_Won10(static_cast<float>(Round_Dec2(run.UnitPts * pct)) * run.Factor);
}

void Calc_ClassFactors(int16_t gb1, const QString& date, float& matFactor, float& actFactor) {
  if (In(gb1, 0, 11) || gb1 == 14 || gb1 == 15) {
    matFactor = actFactor = 1;
    return;
  }
  // A gb1 outside 0 to 17 leaves both factors untouched, so the 0 set by SumPrice_Point stays.
  if (!In(gb1, 12, 17)) return;
  const bool car = gb1 == 12 || gb1 == 13;
  if ((car && int(Setting_CarFeeBasisNo()) == 0) || (!car && int(Setting_PublicFeeBasisNo()) == 0)) {
    const float r99 = Zx_Needed(99, date), r98 = Zx_Needed(98, date);
    // Item 99 alone decides how both values are read: from 10 up they are percentages, so 15
    // becomes 1.15; below 10 they are the factors themselves.
    if (r99 >= 10) {
      matFactor = 1 + r99 / 100;
      actFactor = 1 + r98 / 100;
    } else {
      matFactor = r99;
      actFactor = r98;
    }
    return;
  }
  matFactor = actFactor = 1;
}

int16_t Line_SumIndex(int16_t br3, int16_t br1, bool sepArea, bool rxKind, bool rxDrug, int16_t br2,
                      Currency& matAmt, Currency& actAmt, Currency genAmt) {
  // A line that goes on an outside prescription is summed at its general amount. This writes to
  // the caller's amounts, so calling Line_SumIndex is more than a lookup.
  auto replace = [&] {
    matAmt = genAmt;
    actAmt = Currency();
  };
  switch (br3) {
    case 0:
      if (In(br1, 2, 4)) return 1;
      if (In(br1, 5, 11)) return 2;
      // Calling itself with br3 3, or 5 on the next line, applies the amount swap of those cases
      // too. It ends after one level because br3 is then no longer 0.
      if (In(br1, 12, 14)) return Line_SumIndex(3, br1, sepArea, rxKind, rxDrug, br2, matAmt, actAmt, genAmt);
      if (In(br1, 16, 22)) return Line_SumIndex(5, br1, sepArea, rxKind, rxDrug, br2, matAmt, actAmt, genAmt);
      if (br1 == 23) return 6;
      if (br1 == 24) return 7;
      if (br1 == 25) return 8;
      if (br1 == 26 || br1 == 27 || br1 == 29) return 9;
      if (br1 == 28) return 17;
      if (br1 == 30 || br1 == 31) return 10;
      if (In(br1, 32, 37)) return 11;
      if (br1 == 38) return 12;
      if (br1 == 39 || br1 == 65) return 13;
      if (br1 == 40) return 3;
      if (br1 == 47) return 16;
      return 19;
    case 1: return 1;
    case 2: case 21: return 2;
    case 3: case 4:
      // Drugs of br3 3 and 4 are swapped without regard to rxDrug, unlike br3 5 below; second
      // classes 16 to 27 are exempt.
      if (!In(br2, 16, 27) && sepArea && rxKind) replace();
      return 4;
    case 5:
      if (sepArea && rxKind && rxDrug) replace();
      return 5;
    case 6: case 7: case 8: return br3;
    case 9: case 10: case 12: return 9;
    case 11: return 17;
    case 13: case 14: return 10;
    case 15: return 11;
    case 16: return 12;
    case 17: return 13;
    case 18: return 3;
    case 22: return 20;
    case 23: return 16;
    case 27: return 14;
    case 28: return 15;
    default: return 19;
  }
}

QString SepExc_Code(int16_t gb3, int16_t br2) {
  const QString area = Setting_DrugSeparation();
  // Settings beginning with 2 give 01 for the whole visit. Of the rest, those not beginning with 1
  // give no code.
  if (area.startsWith(QLatin1Char('2'))) return QStringLiteral("01");
  if (!area.startsWith(QLatin1Char('1'))) return QString();
  QString c;
  switch (gb3) {
    case 5: case 13: case 20: case 25: case 26: c = QStringLiteral("19"); break;
    case 9: c = QStringLiteral("11"); break;
    case 10: c = QStringLiteral("13"); break;
    case 11: c = QStringLiteral("15"); break;
    case 12: c = QStringLiteral("17"); break;
    case 14: c = QStringLiteral("21"); break;
    case 15: c = QStringLiteral("23"); break;
    case 16: c = QStringLiteral("25"); break;
    case 17: c = QStringLiteral("27"); break;
    case 18: c = QStringLiteral("29"); break;
    default:
      if (br2 == 16) c = QStringLiteral("41");
      else if (br2 == 17) c = QStringLiteral("43");
      else if (In(br2, 18, 23)) c = QStringLiteral("45");
      else if (br2 == 24) c = QStringLiteral("51");
      else if (br2 == 25) c = QStringLiteral("53");
      else if (br2 == 26) c = QStringLiteral("55");
      else if (br2 == 27) c = QStringLiteral("57");
      break;
  }
  // These two second classes outrank the visit's code: gb3 9 gives 11, but with br2 26 it gives
  // 55. With br2 17 the 11 stays.
  if (br2 == 26) c = QStringLiteral("55");
  else if (br2 == 16) c = QStringLiteral("41");
  return c;
}

float Class_AddRate(int16_t gb1, const QString& date) {
  int16_t item = 0;
  if (gb1 == 0 || gb1 == 1 || gb1 == 6 || gb1 == 7 || gb1 == 16 || gb1 == 17) item = 40;
  else if (In(gb1, 2, 5) || In(gb1, 8, 11)) item = 48;
  else if (gb1 == 12 || gb1 == 13) item = 100;
  else if (gb1 == 14 || gb1 == 15) item = 68;
  // Returned as a fraction, 15 percent as 0.15, for callers to add to 1. Classes without an item
  // give 0 and do no lookup.
  return item ? Zx_Price(item, date) / 100 : 0;
}

void Point_WriteLine(FeeWindow& win, PointRun& run, bool withSepCode, bool withJk) {
  SumPrice_AddLine(win, run.br4, run.PriceKind, run.claimCode, run.ownCode, run.name, run.LineAmt, run.dos, run.day,
                   0, run.SplitDate, run.SubKind, run.Marker, run.usage, run.date,
                   withSepCode ? run.SepCode : QString(), withJk ? run.jk : QString());
}

void Point_PrepareLine(FeeWindow& win, PointRun& run, int slot) {
  ChartTempLine& e = ChartTemp[3];
  // The same run is used for every slot, so amounts, points and flags left by the previous line
  // have to be cleared before anything is read.
  run.slot = slot;
  run.MatAmt = run.ActAmt = run.GenAmt = run.LineAmt = run.Price4 = run.Price5 = Currency();
  run.matPts = run.actPts = run.genPts = run.UnitPts = run.AddPct = run.tn2 = 0;
  run.PriceKind = 0;
  run.Marker = 0;
  run.SepCode.clear();
  run.SubKind = 0;
  run.CatIdx = 0;
  run.rxDrug = false;
  run.Emit = false;
  run.pass = true;
  run.RoomLine = false;

  // The line as read.
  run.ownCode = Trim(e.code[slot]);
  run.name = Trim(e.name[slot]);
  run.dos = e.dos[slot];
  run.day = e.day[slot];
  run.usage = Trim(e.yb[slot]);
  run.unit = Trim(e.unit[slot]);
  run.claimCode = Trim(e.ycode[slot]).toUpper();
  run.sw = e.sw[slot];
  run.br1 = e.br1[slot];
  run.br2 = e.br2[slot];
  run.br3 = e.br3[slot];
  run.br4 = e.br4[slot];
  run.jk = Trim(e.jk[slot]);
  if (Code_HasMark(run.ownCode, false)) run.Marker = 1;
  const bool detail = Setting_Form060On();

  // Second class 35 to 37 carries its price as a material price; its special detail row.
  if (In(run.br2, 35, 37)) {
    // The move is written into ChartTemp itself, so preparing such a slot a second time would put
    // 0 over the price. The sterilization pass takes only br2 13 and does not bring these slots
    // here twice.
    e.price1[slot] = e.price2[slot];
    e.price2[slot] = 0;
    // The category code follows from br2: 35 gives 06, 36 gives 07 and 37 gives 08.
    if (detail && run.br1 > 1 && run.br4 == 1 && run.sw != 1)
      Detail_Row(win, run, QStringLiteral("0%1").arg(run.br2 - 29), run.unit);
  }
  // A commissioned laboratory test names the institution that performed it.
  if ((run.br1 == 30 || run.br1 == 31) && In(run.br2, 2, 5) && detail && run.br4 == 1 && run.sw != 1) {
    // A number entered in the unit field wins over both settings. The second setting applies from
    // the change date on, provided that date has its eight characters.
    QString number = run.unit;
    if (number.isEmpty()) {
      const QString change = Setting_AgentChangeDate();
      // 수탁검사실시 요양기관2, 수탁검사실시 요양기관번호
      number = (change.size() == 8 && run.ymd >= change) ? Setting_OutsideLabInstitution2() : Setting_OutsideLabInstitution();
    }
    Detail_Row(win, run, QStringLiteral("05"), number);
  }

  // Whether a drug line goes on the outside prescription.
  run.rxDrug = run.br2 < 16 || run.br2 > 27;
  // The tests run from weak to strong. The injection rule can reverse the second-class test, and
  // the payment kind at the end clears the flag for kinds other than 3, 4 and 9, even for br2 29.
  const QString injStart = Setting_InjectionInFrom();
  const bool injRule = !injStart.isEmpty() && run.ymd >= injStart;
  if (injRule) {
    if (In(run.br1, 16, 21) && run.br2 != 28) run.rxDrug = false;
    if (run.br2 == 29) run.rxDrug = true;
  }
  if (run.br4 != 3 && run.br4 != 4 && run.br4 != 9) run.rxDrug = false;

  // Special orders (the marker of setting 409) are charged in full and noted on the statement.
  const bool special = run.ownCode.endsWith(Order_MarkChar());
  if (special && (run.br4 == 1 || run.br4 == 3 || run.br4 == 8)) {
    run.Marker = 1;
    // The memo gets the quantity as read, since the unit rule is applied further down.
    if (run.ymd >= QLatin1String("20020701") && run.br2 != 28 && run.sw != 1)
      Memo_AddLine(win, run.date, run.dos, run.day, run.br4, run.claimCode, run.name, run.usage, run.SplitDate,
                   run.sepArea, run.rxKind, run.rxDrug);
  }
  // A line of sw 1 turns marks 0 and 1 into 2 and 3.
  if (run.sw == 1) run.Marker = run.Marker == 0 ? 2 : (run.Marker == 1 ? 3 : run.Marker);
  // The quantity in the line's unit.
  run.dos = Unit_Quantity(run.unit, run.dos);
  // A drug's separate-exception code; the sub-kind of second classes 2 to 5.
  if (run.br4 == 3) run.SepCode = SepExc_Code(run.gb3, run.br2);
  run.SubKind = In(run.br2, 2, 5) ? run.br2 : 0;

  // Prices of the class and the insurance class.
  const float p1 = e.price1[slot], p2 = e.price2[slot], p3 = e.price3[slot], p4 = e.price4[slot],
              p5 = e.price5[slot];
  // Prices of these classes are already won, so the insurance class factor must not touch them.
  const bool asWon = In(run.br1, 2, 11) || run.br1 == 28;
  if (p1 > 0) {
    run.matPts = p1;
    // Classes 32 to 35 and 37 scale even their material price by the act factor.
    const float f = (In(run.br1, 32, 35) || run.br1 == 37) ? run.ActFactor : run.MatFactor;
    run.MatAmt = Cur((run.br2 == 1 || asWon) ? p1 : p1 * f);
    run.LineAmt = run.MatAmt;
    run.UnitPts = p1;
    run.PriceKind = 1;
  }
  if (p2 > 0) {
    run.actPts = p2;
    run.ActAmt = Cur(asWon ? p2 : p2 * run.ActFactor);
    if (run.PriceKind == 1) {
      // With prices of 100 and 50, class 30 becomes kind 3 with 150 points. Class 12 stays kind 1
      // with 100 points, and its act amount is left aside in ActAmt.
      if (!In(run.br1, 12, 21)) {
        run.PriceKind = 3;
        run.LineAmt = run.MatAmt + run.ActAmt;
        run.UnitPts = p1 + p2;
      } else {
        if (run.SepCode.isEmpty()) run.SepCode = QStringLiteral("99");
        // Inpatients lose the code just set, except under gb3 19, 26 and 27, the same three that
        // make rxKind true for them.
        if (run.inpatient && run.gb3 != 19 && run.gb3 != 26 && run.gb3 != 27) run.SepCode.clear();
      }
    } else {
      run.PriceKind = 2;
      run.LineAmt = run.ActAmt;
      run.UnitPts = p2;
    }
  }
  run.GenAmt = Cur(run.br2 == 1 ? p3 : p3 * run.ActFactor);
  run.genPts = p3;
  run.Price4 = Cur(p4);
  run.Price5 = Cur(p5);

  // The own prices of car insurance, industrial accidents and duty (settings 201 to 203); car
  // insurance rounded to the won.
  const bool car = run.gb1 == 12 || run.gb1 == 13, san = run.gb1 == 14 || run.gb1 == 15,
             duty = run.gb1 == 16 || run.gb1 == 17;
  if (san && int(Setting_IndustrialFeeBasisNo()) == 1 && p4 > 0) {
    run.LineAmt = Cur(p4);
    run.UnitPts = p4;
  }
  if (((car && int(Setting_CarFeeBasisNo()) == 1) || (duty && int(Setting_PublicFeeBasisNo()) == 1)) && p5 > 0) {
    run.LineAmt = Cur(p5);
    run.UnitPts = p5;
  }
  // When neither amount exists the class's own price stands in as the material price, so that the
  // line gets kind 1 and is summed at all.
  if ((car || san) && run.MatAmt == Currency() && run.ActAmt == Currency()) {
    const float own = car ? p5 : p4;
    run.MatAmt = Cur(own);
    run.matPts = own;
    if (run.PriceKind == 0 && own > 0) run.PriceKind = 1;
  }
  if (run.MatAmt <= Currency() && run.ActAmt <= Currency() && run.GenAmt <= Currency() && p4 <= 0 && p5 <= 0)
    run.PriceKind = 0;
  // Rounding comes before Line_SumIndex, which may copy GenAmt into MatAmt.
  if (car) {
    run.LineAmt = Round_Won(run.LineAmt);
    run.MatAmt = Round_Won(run.MatAmt);
    run.ActAmt = Round_Won(run.ActAmt);
    run.GenAmt = Round_Won(run.GenAmt);
    run.Price4 = Round_Won(run.Price4);
    run.Price5 = Round_Won(run.Price5);
  }
  // The second count and the surcharge percent of the master.
  run.tn2 = static_cast<float>(Val(Trim(e.tn2[slot])));
  run.AddPct = e.tt5[slot];
  // Injections under the rule of setting 385 take code 52.
  if (injRule) {
    // Code 52 replaces an earlier code, 99 included, but not 55.
    if (In(run.br1, 16, 21) && run.br2 != 28 && run.SepCode != QLatin1String("55")) run.SepCode = QStringLiteral("52");
    if (run.br2 == 29) run.SepCode.clear();
  }
  // The sum the line adds to.
  if (run.br1 == 0 || run.br1 == 1 || In(run.Marker, 1, 3)) {
    // Needed for its effect on MatAmt and ActAmt as well as for the index, so it is called even
    // for special orders, whose index is then replaced by 22.
    run.SumIdx = Line_SumIndex(run.br3, run.br1, run.sepArea, run.rxKind, run.rxDrug, run.br2, run.MatAmt,
                               run.ActAmt, run.GenAmt);
    if (special) run.SumIdx = 22;
  }
  // A plain drug line of kind 3, for the co-payment.
  if (run.br1 != 0 && run.br1 != 1 && run.br4 == 3 && run.Marker == 0) Calc_DrugLine = true;
}

void Point_Tail(FeeWindow& win, PointRun& run) {
  if ((In(run.br1, 23, 39) || run.br1 == 65) && run.br4 == 3 && run.Marker == 0 && run.DrugMark == 0) run.DrugMark = 1;
  // From here on combined lines count as acts, which sends their amount to HangAmt2.
  if (run.PriceKind == 3) run.PriceKind = 2;
  // The unit amount is settled before any sum takes it: every sum adds what the line shows.
  if (In(run.br1, 12, 15) && run.br4 == 1 && run.ActAmt > Currency())
    run.LineAmt = Round_Won10(static_cast<float>(Round_Dec2(run.UnitPts)) * run.Factor);
  // Includes dos and day, while LineAmt stays the unit amount that the written line carries.
  const Currency shown = SumPrice_LineAmount(run.LineAmt, run.dos, run.day);
  if (run.PriceKind == 1 && !run.RoomLine) Add_Amt(HangAmt1, run.CatIdx, shown);
  if (run.PriceKind == 2) Add_Amt(HangAmt2, run.CatIdx, shown);
  if (run.CatIdx == 36) Add_HangSum(run.SumIdx, shown.ToDouble());
  // The code survives only on a kind 3 line with a material amount. Clearing it has to precede the
  // writing below.
  if (!(run.br4 == 3 && run.MatAmt != Currency())) run.SepCode.clear();

  // Second class 28 is summed above but not written, not even as a zero line.
  if (run.br2 != 28) {
    if (run.Emit) {
      Point_WriteLine(win, run);
    } else if (Calc_ZeroLines) {
      // With Calc_ZeroLines on, a suppressed line is still listed with its quantity, at amount 0
      // and kind 1.
      QString code = run.claimCode;
      SumPrice_AddLine(win, run.br4, 1, code, run.ownCode, run.name, Currency(), run.dos, run.day, 0, run.SplitDate,
                       run.SubKind, run.Marker, run.usage, run.date, QString(), run.jk);
    }
  }

  if (run.tn2 > 0) {
    if (run.LineAmt < run.GenAmt) {
      // The shortfall against the general price is charged to category 36: a LineAmt of 3000
      // against 5000 for 1 × 3 days adds 6000.
      const Currency diff = Times(run, run.GenAmt - run.LineAmt);
      Add_Amt(HangAmt1, 36, diff);
      Hang_AddCount(36, run.dos * run.day);
      if (run.CatIdx == 36) Add_HangSum(run.SumIdx, diff.ToDouble());
    } else {
      Tn2_GenTotal = static_cast<float>(Tn2_GenTotal + run.GenAmt.ToDouble());
      // These totals take unit amounts without the quantity. Amounts other than kind 1 are raised
      // by item 40 first: 3000 at 15 percent counts as 3450.
      const double ins = run.PriceKind == 1 ? run.LineAmt.ToDouble()
                                            : run.LineAmt.ToDouble() * (1 + Zx_Price(40, run.ymd) / 100.0);
      Tn2_InsTotal = static_cast<float>(Tn2_InsTotal + ins);
    }
  }
}

void Point_NonCovered(FeeWindow& win, PointRun& run) {
  const float q = run.dos * run.day;
  Hang_AddCount(36, q);
  const bool special = run.ownCode.endsWith(Order_MarkChar());
  if (run.PriceKind == 1) {
    // The general amount goes first. Failing that the material amount is used, which for payment
    // kind 1 has to be made from points here because no class rule has run.
    Currency amount = run.GenAmt;
    if (!(amount > Currency())) {
      if (run.br4 == 1) run.MatAmt = Round_Won10(run.matPts * run.Factor);
      amount = run.MatAmt;
    }
    const Currency sum = Times(run, amount);
    Add_Amt(HangAmt1, 36, sum);
    Add_HangSum(run.SumIdx, sum.ToDouble());
    if (special) {
      // Special orders are counted per line, not per quantity; classes 18 to 20 go to FluidCnt
      // entries 1 to 3.
      if (run.br1 == 16) Hang_AddCount(17, 1);
      else if (run.br1 == 17) Hang_AddCount(18, 1);
      else if (In(run.br1, 18, 20)) run.FluidCnt[static_cast<size_t>(run.br1 - 17)] += 1;
      // Classes 12 to 21 with both prices keep kind 1, so their act amount would be lost without
      // this separate line.
      if (run.ActAmt > Currency() && In(run.br1, 12, 21)) {
        Point_RxActLine(win, run);
        HangCnt[16] = 1;
      }
    }
  } else if (run.PriceKind == 2) {
    Currency amount = run.GenAmt;
    if (!(amount > Currency())) {
      if (run.br4 == 1) run.ActAmt = Round_Won10(run.actPts * run.Factor);
      amount = run.ActAmt;
    }
    if (!special) {
      const Currency sum = Times(run, amount);
      Add_Amt(HangAmt2, 36, sum);
      Add_HangSum(run.SumIdx, sum.ToDouble());
    } else {
      const float r = Class_AddRate(run.gb1, run.ymd);
      // The rate is applied to the whole quantity and rounded once: 10000 won for 1 × 2 days at
      // 0.15 gives 23000.
      const Currency raised = Round_Won10(static_cast<float>(Times(run, amount).ToDouble() * (1 + r)));
      Add_Amt(HangAmt2, 36, raised);
      Add_HangSum(run.SumIdx, raised.ToDouble());
    }
  } else if (run.PriceKind == 3) {
    // A Price4 replaces the sum of the parts. Without it material, act and general amounts are
    // added, after conversion from points for payment kind 1.
    if (run.Price4 > Currency()) {
      const Currency sum = Times(run, run.Price4);
      Add_Amt(HangAmt2, 36, sum);
      Add_HangSum(run.SumIdx, sum.ToDouble());
    } else {
      if (run.br4 == 1) {
        run.MatAmt = Round_Won10(run.matPts * run.Factor);
        run.ActAmt = Round_Won10(run.actPts * run.Factor);
        run.GenAmt = Round_Won10(run.genPts * run.Factor);
      }
      const Currency sum = Times(run, run.MatAmt + run.ActAmt + run.GenAmt);
      Add_Amt(HangAmt2, 36, sum);
      Add_HangSum(run.SumIdx, sum.ToDouble());
    }
  }
}

void SumPrice_Point(FeeWindow& win, QString& date, const QString& admission, int16_t gb1, int16_t gb2,
                    int16_t gb3, const QString& /*defaultDays*/, int16_t dept) {
  Err_Proc = QStringLiteral("SumPrice_Point");
  // One notification of each grid for the whole run: a grid shown in a window is not redrawn per cell.
  const Spread::Batch quiet(win.SumPriceSpread()), quietMemo(win.EdiMemo());
  // Point_PrepareLine only ever sets this to true, so it must be cleared for each visit.
  Calc_DrugLine = false;
  // A visit whose lines did not all fit was reported by Visit_Prepare; it is not priced short.
  if (Visit_LinesLeft > 0) return;

  PointRun run;
  run.MatFactor = run.ActFactor = 0;
  run.admission = admission;
  run.gb1 = gb1;
  run.gb2 = gb2;
  run.gb3 = gb3;
  run.dept = dept;
  run.age = Calc_Age(gb3);
  run.inpatient = !(In(gb1, 0, 5) || gb1 == 12 || gb1 == 14 || gb1 == 16);

  // Set-up.
  if (date.size() == 10) date = Str_ReplaceAll(date, QStringLiteral("-"), QString());
  run.ymd = date;
  const QString split = Setting_SplitClaimFrom();
  // Compares year and month only, so any day in the month of the setting marks the lines,
  // including days before it.
  if (date.size() == 8 && split.size() == 8 && date.left(6) == split.left(6)) run.SplitDate = date;

  run.Factor = Zx_Needed(30, run.ymd);
  Tn2_GenTotal = Tn2_InsTotal = 0;
  Calc_MaxDays = Calc_MaxRxDays = 1;
  Calc_MedDays = 0;
  Calc_ClassFactors(gb1, run.ymd, run.MatFactor, run.ActFactor);

  if (Calc_HostWin) {
    IpPay_Percent = 0;
    if (Spread* ip = win.IpInfSpread()) {
      // Looks for the first empty cell of row 2 and reads row 13 of the column before it: "%20"
      // there gives 20. An empty first column, or no empty column at all, leaves the percent at 0.
      for (int c = 1; c <= ip->MaxCols(); ++c) {
        if (!Trim(ip->RawText(2, c)).isEmpty()) continue;
        const QString mark = c > 1 ? Trim(ip->RawText(13, c - 1)) : QString();
        if (mark.startsWith(QLatin1Char('%'))) IpPay_Percent = static_cast<int16_t>(Int(Val(mark.mid(1))));
        break;
      }
    }
    // Replaces the factors from Calc_ClassFactors and so has to follow that call: 20 percent sets
    // both to 1.2.
    if (IpPay_Percent > 0) run.MatFactor = run.ActFactor = 1 + IpPay_Percent / 100.0f;
  }

  run.stmtStart = Dashed(Stmt_StartDate);
  run.stmtEnd = Dashed(Stmt_EndDate);
  if (date.size() == 8) date = Dashed(date);
  run.date = date;

  run.sterileRule = gb3 == 2 && run.ymd < QLatin1String("20041201");
  run.screening = gb3 == 7;
  const QDate day = Ymd_ToDate(run.ymd);
  // Surcharge_Marks cancels the automatic night add-on on the strength of this flag. An invalid
  // date leaves it false.
  run.satNight = Setting_NoSaturdayNightActsOn() && !run.inpatient && day.isValid() && day.dayOfWeek() == Qt::Saturday &&
                 (gb2 == 2 || gb2 == 5 || gb2 == 11 || gb2 == 12);
  if (run.ymd < QLatin1String("19991115")) Lab_CountSet(&win);
  run.sepArea = Setting_DrugSeparation().startsWith(QLatin1Char('1'));
  if (!run.inpatient)
    run.rxKind = In(gb3, 0, 4) || In(gb3, 6, 8) || In(gb3, 19, 21) || gb3 == 23 || In(gb3, 25, 27);
  else
    run.rxKind = gb3 == 19 || gb3 == 26 || gb3 == 27;

  const ChartTempLine& rec = ChartTemp[3];
  // Slots count from 1 and the first blank code ends the list, so lines after a gap are not
  // priced.
  auto lineEnd = [&](int s) { return Trim(rec.code[s]).isEmpty(); };

  if (run.sterileRule) {
    // The sterilization lines are priced in a pass of their own, then every line goes through pass
    // 3. This way of pricing returns before the consultation and total fees.
    for (int s = 1; s <= ChartTemp_Lines && !lineEnd(s); ++s)
      if (rec.br1[s] == 27 && rec.br2[s] == 13) {
        Calc_Sterile = true;
        Price_Slot(win, run, s, 1);
      }
    for (int s = 1; s <= ChartTemp_Lines && !lineEnd(s); ++s) Price_Slot(win, run, s, 3);
    Point_IvTechFee(win, run);
    Calc_MedDays = run.MedDays;
    return;
  }

  if (!run.screening && !Calc_NoTotals) Fee_Consult(win, run.date, run.Factor, gb1, gb2, gb3, dept, Visit_Gb5);
  for (int s = 1; s <= ChartTemp_Lines && !lineEnd(s); ++s) {
    const QString usage = Trim(rec.yb[s]).toUpper();
    // A vaccination already settled is not charged again.
    if (usage.startsWith(QLatin1String("VAC")) && usage.endsWith(QLatin1Char('Y'))) continue;
    Price_Slot(win, run, s, 2);
  }

  if (run.screening) {
    Hang_Code = QStringLiteral("MO");
    Mok_Code = QStringLiteral("01");
    const QString name = run.name;
    // Name is borrowed for the text of the screening line and put back after it is written.
    run.name = run.date + QStringLiteral("(성인병검진)");
    Point_WriteLine(win, run);
    run.name = name;
  }
  // Stored before the early return, so a run without totals reports its days too; it is stored
  // again at the end because the fee steps get the run itself and can change it.
  Calc_MedDays = run.MedDays;
  if (Calc_NoTotals) return;
  if (run.inpatient) Point_InpatientFees(win, run);
  else Point_OutpatientFees(win, run);
  if (!run.RunEnded) Point_IvTechFee(win, run);
  Calc_MedDays = run.MedDays;
}

}  // namespace qel
