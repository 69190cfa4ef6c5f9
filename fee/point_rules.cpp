/*
 * Applies the pricing rule of one prepared order line. Point_ClassRule picks the rule by br4 and
 * br1, and the rule reads the line from PointRun and leaves its price, category and flags there.
 * Quantities, day maxima and some sums go to shared state such as HangCnt, HangAmt1, Calc_MaxDays
 * and Room_DaysDone, so lines build on each other and their order matters. Rules that write their
 * own fee rows, or none, clear Emit. Most rules test the claim filter before they count anything,
 * so a rejected line leaves those counts alone.
 */
#include "fee/point_rules.h"
#include "fee/fee_small.h"

#include <QDate>
#include <cmath>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/point_rules_parts.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace point_rules {



// An empty setting date means the rule has not started, so the answer is true for every visit. The
// start day itself is not "before". Plain yyyymmdd text sorts like the dates, so a text comparison
// is enough.
bool Before_Setting(const PointRun& run, const QString& setting) {
  const QString d = Date_Plain(setting);
  return d.isEmpty() || run.ymd < d;
}

// With a negative side the sides follow from the amounts: a line with both material and act
// amounts must pass both tests, and one with neither is tested on side 0. The result also stays in
// run.pass, so callers may ignore the return value.
bool Filter(PointRun& run, int sw, int side) {
  if (!Calc_ClaimFilter) return run.pass = true;
  if (side >= 0) return run.pass = Claim_Passes(sw, side);
  const bool mat = run.MatAmt > Currency(), act = run.ActAmt > Currency();
  bool ok = true;
  if (mat) ok = ok && Claim_Passes(sw, 0);
  if (act) ok = ok && Claim_Passes(sw, 1);
  if (!mat && !act) ok = Claim_Passes(sw, 0);
  return run.pass = ok;
}

// Keeps a maximum, not a sum: 7 days followed by 5 leaves 7. An index outside the table is
// ignored.
void Raise_Count(int index, float v) {
  if (index < 0 || index > Hang_MaxIndex) return;
  const int16_t c = CInt(v);
  auto& cell = HangCnt[static_cast<size_t>(index)];
  if (c > cell) cell = c;
}

// The second pair of codes applies to classes 14 and 15, and only while neither force flag is set.
// The codes are shared state and stay in effect for later rows until something sets them again.
void Set_HangMok(const PointRun& run, const char* hang, const char* mok, const char* sanHang, const char* sanMok) {
  const bool san = (run.gb1 == 14 || run.gb1 == 15) && !Hang_Force1 && !Hang_Force2;
  Hang_Code = QString::fromUtf8(san ? sanHang : hang);
  Mok_Code = QString::fromUtf8(san ? sanMok : mok);
}

// Writes a row without price or quantity under its own codes. Hang_Code and Mok_Code are swapped
// only for this call and must be put back, or the rows after it would land under TJ.
void Night_Row(FeeWindow& win, const PointRun& run, const QString& code, const QString& text) {
  const QString hang = Hang_Code, mok = Mok_Code;
  Hang_Code = QStringLiteral("TJ");
  Mok_Code = QStringLiteral("01");
  QString c = code;
  SumPrice_AddLine(win, run.br4, 0, c, run.ownCode, text, Currency(), 0, 0, 0, run.SplitDate, 0, 0, run.usage,
                   run.date, QString());
  Hang_Code = hang;
  Mok_Code = mok;
}

// Returns the amount computed from the same unit, count and days as the row. Nothing is added to a
// category sum here; that is left to the caller.
Currency Fee_Line(FeeWindow& win, const PointRun& run, int32_t priceKind, const QString& code, const QString& name,
                  Currency unit, float count, float days, bool withUsage) {
  QString c = code;
  SumPrice_AddLine(win, 1, priceKind, c, QString(), name, unit, count, days, 0, run.SplitDate, 0, 0,
                   withUsage ? run.usage : QString(), run.date, QString());
  return SumPrice_LineAmount(unit, count, days);
}

// Pads on the right, so "AA154" becomes "AA154000"; a code longer than 8 characters is not cut.
QString Code_Pad8(const QString& code) {
  return code.size() >= 8 ? code : code + QString(8 - code.size(), QLatin1Char('0'));
}

// pos counts from 1 and must lie within the padded code. Position 6 with '3' turns "AA154" into
// "AA154300".
void Code_Set(QString& code, int pos, QChar c) {
  code = Code_Pad8(code);
  code[pos - 1] = c;
}

// Counts a quantity under the line's class.
void Add_Count(const PointRun& run, float q) { Hang_AddCount(run.CatIdx, q); }

}  // namespace point_rules

using namespace point_rules;

namespace {

// A line that goes on the outside prescription and is not dispensed here.
bool Rx_Line(const PointRun& run) { return run.sepArea && run.rxKind && run.rxDrug; }

bool Batch_Inpatient(const PointRun& run) { return run.inpatient && Setting_InpatientBatchEntryOn(); }


// The largest-days value of an outside-prescription line of the class, and the act line it keeps.
void Rx_DrugLine(FeeWindow& win, PointRun& run, float& largest) {
  // The ordinary row is suppressed and only the act part may be written, by Point_RxActLine. The
  // days count towards the maximum only when there is a material amount. HangCnt[16] is set to 1
  // as a flag and does not add up.
  run.Emit = false;
  Point_RxActLine(win, run);
  if (run.MatAmt > Currency() && run.day > largest) largest = run.day;
  HangCnt[16] = 1;
  run.PriceKind = 0;
}

// Only lifts 0 to 1, so a larger day count stored by Internal_Drug is never lowered.
void Mark_Drug(PointRun& run) {
  if (run.DrugMark == 0 && run.br4 == 3) run.DrugMark = 1;
}

// --- consultation codes -------------------------------------------------------------------------

// The claim code of the age rule: five characters, the age mark, characters 7 and 8 padded to two.
QString Age_Code(const QString& code, bool young) {
  // Character 6 of the input is dropped and replaced by the age mark: "AA154010" gives "AA154610"
  // for a young patient, and "AA154" gives "AA154000" for an older one.
  QString tail = code.mid(6, 2);
  while (tail.size() < 2) tail += QLatin1Char('0');
  return code.left(5) + (young ? QLatin1Char('6') : QLatin1Char('0')) + tail;
}

// The counter lives in the cell text itself: it is read as a number, raised by one and written
// back. Without the sheet nothing is counted.
void Add_GridCounter(FeeWindow& win, int row, int col) {
  Spread* g = win.SumPriceSpread();
  if (!g) return;
  g->SetText(row, col, QString::number(Val(g->RawText(row, col)) + 1));
}

void Consult_Rule(FeeWindow& win, PointRun& run) {
  const QString start = Date_Plain(Setting_GradedFeeFrom());
  const float q = run.dos * run.day;
  // An empty start date keeps the older rule for every visit. Under it the line is counted and
  // priced for all classes, but emitted only for the classes listed below.
  if (start.isEmpty() || run.ymd < start) {
    // The consultation of the other classes comes from the consultation lines.
    run.Emit = run.gb1 == 0 || run.gb1 == 6 || In(run.gb1, 12, 17);
    Add_Count(run, q);
    run.LineAmt = Point_StandardPrice(run);
    return;
  }
  const QString kind = run.claimCode.left(3);
  const float price1 = ChartTemp[3].price1[run.slot];
  const bool first = kind == QLatin1String("AA1"), again = kind == QLatin1String("AA2");
  const bool after = kind == QLatin1String("AH1") || kind == QLatin1String("AH2");
  // Codes outside the three groups get the common price and leave without a claim filter test.
  if (!first && !again && !after) {
    Add_Count(run, q);
    run.LineAmt = Point_StandardPrice(run);
    return;
  }
  if (!Filter(run, first ? 0 : (again ? 1 : 2))) return;

  Currency unit;
  QString code = run.claimCode, name = run.name;
  // Under 6 the extra points are added before the factor: 150 points plus 10 at factor 80 give
  // 12,800. From 6 on the price has no addition, but the code is still rewritten to eight
  // characters with '0' in sixth place.
  auto ageRule = [&](int16_t item) {
    const bool young = run.age < 6;
    code = Age_Code(run.claimCode, young);
    const float a = young ? Zx_Price(item, run.ymd) : 0;
    unit = Round_Won10(run.Factor * (price1 + a));
    if (young) name += QStringLiteral(" 6세미만");
  };
  if (first) {
    Set_HangMok(run, "01", "01", "01", "01");
    if (run.br2 == 38) unit = Round_Won10(price1 * run.Factor);
    else ageRule(58);
    // The count and CatIdx must name the same category, because CatIdx replaces the one chosen
    // during preparation.
    HangCnt[2] = CInt(HangCnt[2] + static_cast<double>(q));
    run.CatIdx = 2;
  } else if (again) {
    Set_HangMok(run, "01", "02", "02", "01");
    const QString c = run.claimCode;
    // These codes and second class 38 keep their code as given and take no age addition, whatever
    // the age.
    if (c == QLatin1String("AA222") || (c.size() == 8 && c.endsWith(QLatin1String("090"))) || run.br2 == 38)
      unit = Round_Won10(price1 * run.Factor);
    else
      ageRule(61);
    HangCnt[3] = CInt(HangCnt[3] + static_cast<double>(q));
    if (c == QLatin1String("AA222")) Consult_AA222Cnt += q;
    run.CatIdx = 3;
  } else {
    Set_HangMok(run, "01", "03", "12", "03");
    unit = Round_Won10(price1 * run.Factor);
    HangCnt[4] = CInt(HangCnt[4] + static_cast<double>(q));
    run.CatIdx = 4;
  }
  // The test reads the seventh character, which Age_Code carries over unchanged. The length check
  // comes first because shorter codes have no such character to read. The AH group is never
  // marked.
  const bool marked = (first || again) && code.size() == 8;
  if (marked && (code[6] == QLatin1Char('5') || code[6] == QLatin1Char('1'))) {
    const int row = first ? SumRow_FirstVisit : SumRow_ReturnVisit;
    Add_GridCounter(win, row, SumCol_Cnt);
    Add_GridCounter(win, row, SumCol_Amt2);
  }
  run.claimCode = code;
  run.name = name;
  // The row gets a copy of the code, so the call cannot change run.claimCode. Emit is cleared
  // below because the row is already written, while LineAmt is kept in the run.
  QString written = code;
  SumPrice_AddLine(win, 1, 1, written, run.ownCode, name, unit, run.dos, run.day, 0, run.SplitDate, 0, 0, run.usage,
                   run.date, QString());
  run.LineAmt = unit;
  run.Emit = false;
  if (marked && code[6] == QLatin1Char('1') && Setting_Form060On()) Night_Row(win, run, code, Rx_Night);
}

// --- room fees ------------------------------------------------------------------------------------

struct RoomBand {
  // A percentage of the points, not a fraction. A null suffix means no band applies: full points
  // and an unchanged code.
  float rate = 0;
  QChar mark;
  const char* suffix = nullptr;
};

// n is the running day number, starting at 1. Classes 13 and 15 are decided first, so longStay has
// no effect on them; their day 50 is still full price and day 51 is reduced.
RoomBand Room_Band(const PointRun& run, int n, bool longStay) {
  const QString& ymd = run.ymd;
  if (run.gb1 == 13 || run.gb1 == 15) {
    if (n <= 50) return {};
    if (n <= 150) return {Zx_Price(37, ymd), QLatin1Char('8'), "(51~150)"};
    return {Zx_Price(38, ymd), QLatin1Char('9'), "(150일초과)"};
  }
  if (longStay) {
    if (n <= 180) return {};
    if (n <= 360) return {Zx_Price(62, ymd, 2), QLatin1Char('6'), "(181~360)"};
    return {Zx_Price(63, ymd, 2), QLatin1Char('7'), "(361일부터)"};
  }
  // Day 15 is still full price, days 16 to 30 take the first reduction and day 31 starts the
  // second.
  if (n <= 15) return {};
  if (n <= 30) return {Zx_Price(62, ymd), QLatin1Char('8'), "(16~30)"};
  return {Zx_Price(63, ymd), QLatin1Char('9'), "(30일초과)"};
}

// Prices the stay day by day, because the rate can change in the middle of a line, and writes one
// row per day. br1 5 to 8 map to claim filter items 3 to 6.
void Room_Rule(FeeWindow& win, PointRun& run) {
  if (!Filter(run, run.br1 - 2)) return;
  run.Emit = false;
  run.RoomLine = true;
  run.PriceKind = 1;
  const QString baseName = run.name, baseCode = run.claimCode;
  const ChartTempLine& e = ChartTemp[3];
  const float points = e.price1[run.slot] + e.price2[run.slot];

  // Days already used up before this line. With admission on the 1st, a statement from the 11th
  // and no room days done, prior is 10: the line's fifth day is day 15 at full price and its sixth
  // is day 16, reduced. If a date is invalid or the statement does not start after admission, only
  // Room_DaysDone counts.
  int prior = Room_DaysDone;
  const QDate admitted = Ymd_ToDate(Date_Plain(run.admission));
  const QDate first = Ymd_ToDate(Date_Plain(run.stmtStart));
  if (admitted.isValid() && first.isValid() && first > admitted)
    prior = static_cast<int>(admitted.daysTo(first)) + Room_DaysDone;
  if (run.gb1 != 13 && run.gb1 != 15) {
    // Such codes start again at day 1 on each line, except in classes 13 and 15. Their days are
    // still added to Room_DaysDone at the end.
    const bool ownNumbering = baseCode.startsWith(QLatin1String("AF")) ||
                              (baseCode.size() > 5 && baseCode[5] >= QLatin1Char('1') && baseCode[5] <= QLatin1Char('9'));
    if (ownNumbering) prior = 0;
  }
  const bool longStay = Clinic_IsHospital() && baseCode.startsWith(QLatin1String("AB5"));

  int priced = 0;
  for (int d = 1; d <= run.day; ++d) {
    const int n = d + prior;
    const RoomBand band = Room_Band(run, n, longStay);
    // Reset on every pass, so a reduction is taken from the full points and does not compound.
    run.UnitPts = points;
    QString code = baseCode, name = baseName;
    if (band.suffix) {
      run.UnitPts = points * band.rate / 100;
      // The band mark takes the sixth place and the last two characters are kept: "AB200" with
      // mark '8' becomes "AB200800", and "AB200050" becomes "AB200850".
      QString rest = Trim(baseCode.mid(5));
      while (rest.size() < 3) rest.prepend(QLatin1Char('0'));
      code = baseCode.left(5) + band.mark + rest.right(2);
      name = baseName + QString::fromUtf8(band.suffix);
    }
    run.claimCode = code;
    run.name = name;
    run.LineAmt = Point_StandardPrice(run);
    // Summed here for each day because RoomLine keeps the tail from adding the amount. run.LineAmt
    // ends up holding the last day's price only.
    HangAmt1[static_cast<size_t>(run.CatIdx)] += SumPrice_LineAmount(run.LineAmt, run.dos, 1);
    SumPrice_AddLine(win, run.br4, run.PriceKind, code, run.ownCode, name, run.LineAmt, run.dos, 1, 0, run.SplitDate,
                     run.SubKind, run.Marker, run.usage, run.date, QString(), QString());
    ++priced;
  }
  // Lets the next room line continue the numbering: after a 10-day line, the following one starts
  // at day 11 of the same statement.
  Room_DaysDone = static_cast<int16_t>(Room_DaysDone + priced);
  Add_Count(run, run.dos * run.day);
}

// --- drugs, injections, fluids ------------------------------------------------------------------

// Days of the first earlier line of the visit with the same own code, charged and without a mark.
float Earlier_Days(const PointRun& run) {
  const ChartTempLine& e = ChartTemp[3];
  // The first match ends the search, so earlier lines of 3 and 5 days give 3, not 8. An own code
  // that itself ends in + or - never finds a match.
  for (int s = 1; s < run.slot; ++s) {
    if (e.sw[s] != 0) continue;
    const QString code = Trim(e.code[s]);
    if (code != run.ownCode || code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-'))) continue;
    return e.day[s];
  }
  return 0;
}

// Self-paid lines and the outpatient lines of second class 26 take no part in the counts.
bool Not_Counted(const PointRun& run, float& selfPaidMax) {
  // Self-paid lines still raise the separate maximum the caller passes in; the second class 26
  // lines leave no trace at all.
  if (run.br2 == 1) {
    if (run.day > selfPaidMax) selfPaidMax = run.day;
    return true;
  }
  return run.br2 == 26 && !run.inpatient;
}

void Internal_Drug(FeeWindow& win, PointRun& run) {
  if (Rx_Line(run)) {
    Rx_DrugLine(win, run, run.RxIntDays);
    return;
  }
  if (!Filter(run, 9)) return;
  if (Not_Counted(run, Drug1_MaxDays)) return;
  // A drug repeated on a later line extends the first one: 3 days and then 4 give 7, and the
  // category count rises to 7. With the setting on, the second line stays at 4 and the count
  // remains 4.
  const float earlier = Earlier_Days(run);
  const float days = (earlier == 0 || Setting_SameDrugNoAccumulateOn()) ? run.day : run.day + earlier;
  Raise_Count(run.CatIdx, days);
  if (run.br2 != 15 && days > run.MedDays) run.MedDays = days;
  const int16_t count = In(run.CatIdx, 0, Hang_MaxIndex) ? HangCnt[static_cast<size_t>(run.CatIdx)] : int16_t(0);
  if (count > Calc_MaxDays) Calc_MaxDays = count;
  // DrugMark takes the category's day count here, not just 1.
  if (count > run.DrugMark) run.DrugMark = count;
}

void External_Drug(FeeWindow& win, PointRun& run) {
  if (Rx_Line(run)) {
    Rx_DrugLine(win, run, run.RxExtDays);
    return;
  }
  if (!Filter(run, 10)) return;
  if (!Not_Counted(run, Drug1_MaxDays)) {
    Raise_Count(run.CatIdx, run.day);
    if (run.day > run.ExtDays) run.ExtDays = run.day;
    Mark_Drug(run);
  }
  // Runs for uncounted lines too, so a self-paid external drug can still lengthen MedDays; only
  // second class 15 is left out.
  if (run.br2 != 15 && run.day > run.MedDays) run.MedDays = run.day;
  if (Setting_TopicalInDaysOn() && In(run.CatIdx, 0, Hang_MaxIndex)) {
    const int16_t count = HangCnt[static_cast<size_t>(run.CatIdx)];
    if (count > Calc_MaxDays) Calc_MaxDays = count;
  }
}

// An outside-prescription injection of second class 28 counts into RxCnt[n] only.
bool Rx_Injection(FeeWindow& win, PointRun& run, int n) {
  // Returns true when the line was handled as an outside prescription; the caller must then stop,
  // or the line would be counted twice. n indexes RxCnt, whose slots 1 and 2 belong to the two
  // injection kinds.
  if (!Rx_Line(run)) return false;
  if (run.br2 == 28) {
    run.RxCnt[static_cast<size_t>(n)] += run.dos * run.day;
    run.Emit = false;
    run.PriceKind = 0;
  } else {
    Rx_DrugLine(win, run, run.RxInjDays);
  }
  return true;
}

void Muscle_Injection(FeeWindow& win, PointRun& run) {
  if (Rx_Injection(win, run, 1)) return;
  if (!Filter(run, 12)) return;
  if (Not_Counted(run, Inj1_MaxDays)) return;
  // Part doses count as whole ones. For 1.5 over 3 days the batch setting of class 13 counts 6; a
  // batch inpatient adds 6 to InjTotal but 3 to the count; any other visit counts 2, without the
  // days.
  const float up = std::ceil(run.dos);
  if (run.gb1 == 13 && Setting_InpatientBatchEntry() == QLatin1String("YES1")) {
    Add_Count(run, up * run.day);
  } else if (run.dos >= 0 && run.dos <= 1) {
    if (Batch_Inpatient(run)) {
      run.InjTotal += run.day;
      Add_Count(run, run.day);
    } else {
      // Doses up to 1 count at most 2 per line, however many days: 0.5 over 5 days gives 2.
      Add_Count(run, run.day > 1 ? 2 : 1);
    }
  } else if (Batch_Inpatient(run)) {
    run.InjTotal += up * run.day;
    Add_Count(run, run.day);
  } else {
    Add_Count(run, up);
  }
  Mark_Drug(run);
}

void Vein_Injection(FeeWindow& win, PointRun& run) {
  if (Rx_Injection(win, run, 2)) return;
  if (!Filter(run, 13)) return;
  if (Not_Counted(run, Inj1_MaxDays)) return;
  // The last branch sets the count to 1 instead of adding, so several such lines still count once.
  if (Batch_Inpatient(run)) Add_Count(run, run.day);
  else if (run.gb1 == 12 || run.gb1 == 13) Add_Count(run, run.dos);
  else if (In(run.CatIdx, 0, Hang_MaxIndex)) HangCnt[static_cast<size_t>(run.CatIdx)] = 1;
  Mark_Drug(run);
}

const char* const kFluidNames[] = {"", "수액제 100ml미만", "수액제100~500ml", "수액제501~1000ml"};

}  // namespace

QString Fluid_Name(int n) { return In(n, 1, 3) ? QString::fromUtf8(kFluidNames[n]) : QString(); }

// Prices come from items 86 to 88 for n 1 to 3. Under 8 the rate is raised by the percentage in
// item 89 and rounded to two decimals before the factor is applied: 20 points raised by 30 percent
// are 26, and at factor 80 the unit is 2,080. The code for n 2 is then KK052300, otherwise
// KK052000.
void Fluid_TechFee(int n, float age, const QString& ymd, float factor, Currency& unit, QString& code, QString& name) {
  const float rate = Zx_Price(static_cast<int16_t>(85 + n), ymd);
  if (age < 8) {
    const float raised = static_cast<float>(Round_Dec2(rate * (1 + Zx_Price(89, ymd) / 100)));
    unit = Round_Won10(raised * factor);
    code = QStringLiteral("KK05") + QString::number(n) + QStringLiteral("300");
    name = Fluid_Name(n) + QStringLiteral(" 만8세미만");
  } else {
    unit = Round_Won10(rate * factor);
    code = QStringLiteral("KK05") + QString::number(n) + QStringLiteral("000");
    name = Fluid_Name(n);
  }
}

namespace {

// br1 18 to 20 become n 1 to 3, the index of FluidCnt and of the fee. Outside prescriptions use
// RxCnt slots 3 to 5 instead, after the two injection slots, and are tested on filter item 11, not
// 14.
void Fluid(FeeWindow& win, PointRun& run) {
  const int n = run.br1 - 17;
  if (Rx_Line(run)) {
    if (!Filter(run, 11)) return;
    if (run.br2 == 28) {
      run.RxCnt[static_cast<size_t>(run.br1 - 15)] += run.dos * run.day;
    } else {
      Point_RxActLine(win, run);
      if (run.MatAmt > Currency() && run.day > run.RxInjDays) run.RxInjDays = run.day;
      HangCnt[16] = 1;
    }
    run.Emit = false;
    run.PriceKind = 0;
    return;
  }
  if (!Filter(run, 14)) return;
  if (Not_Counted(run, Inj1_MaxDays)) return;
  run.FluidCnt[static_cast<size_t>(n)] += run.dos * run.day;
  Add_Count(run, run.dos * run.day);
  // Batch inpatients get a second row for the technical fee next to the fluid itself, provided the
  // act side of item 14 passes as well.
  if (Batch_Inpatient(run) && Claim_Passes(14, 1)) {
    Currency unit;
    QString code, name;
    Fluid_TechFee(n, static_cast<float>(run.age), run.ymd, run.Factor, unit, code, name);
    SumPrice_AddLine(win, 1, 2, code, QString(), name, unit, run.dos, run.day, 0, run.SplitDate, 0, 0, run.usage,
                     run.date, QString(), QString());
  }
  Mark_Drug(run);
}

// The filter item depends on the amounts: a line with both is tested on item 11, any other on item
// 16. The four branches rely on Filter storing its result in run.pass.
void Other_Injection(FeeWindow& win, PointRun& run) {
  const bool mat = run.MatAmt > Currency(), act = run.ActAmt > Currency();
  if (act && !mat) Filter(run, 16, 1);
  else if (mat && !act) Filter(run, 16, 0);
  else if (mat && act) Filter(run, 11, 0);
  else Filter(run, 16, 0);
  if (!run.pass) return;
  Add_Count(run, run.day);
  const bool rx = Rx_Line(run);
  if (act && !mat) {
    float add = 0;
    // The addition for children under 8 is a percentage on top of the act points, and the code's
    // last three characters change with it. Self-paid lines keep the plain price and code.
    if (run.age < 8 && run.br2 != 1) {
      add = Zx_Price(90, run.ymd);
      run.claimCode = run.claimCode.left(5) + QStringLiteral("300");
    }
    run.UnitPts = run.actPts;
    run.LineAmt = Point_StandardPrice(run, add);
  }
  if (run.br2 != 15) {
    if (run.day > run.FluidDays) run.FluidDays = run.day;
    if (run.day > Calc_MaxDays && In(run.CatIdx, 0, Hang_MaxIndex)) Calc_MaxDays = HangCnt[static_cast<size_t>(run.CatIdx)];
    if (!rx && run.day > run.MedDays) run.MedDays = run.day;
  }
  // Only lines of br4 1 are repriced from their material points; the others keep the price they
  // arrived with.
  if (mat && !act) {
    if (run.br4 == 1) {
      run.UnitPts = run.matPts;
      run.LineAmt = Point_StandardPrice(run);
    } else if (rx) {
      run.Emit = false;
      if (run.day > run.RxInjDays) run.RxInjDays = run.day;
      HangCnt[16] = 1;
      run.PriceKind = 0;
    } else {
      Mark_Drug(run);
    }
  } else if (mat && act) {
    if (rx) {
      run.Emit = false;
      Point_RxActLine(win, run);
    } else {
      Mark_Drug(run);
    }
  }
}

// br1 9 to 11 are priced without a count, while 2 and 3 are also counted by dose times days.
void Ward_Rule(FeeWindow& win, PointRun& run) {
  switch (run.br1) {
    case 2:
    case 3:
      if (!Filter(run, 2)) return;
      Add_Count(run, run.dos * run.day);
      run.LineAmt = Point_StandardPrice(run);
      return;
    case 4: Consult_Rule(win, run); return;
    case 5: case 6: case 7: case 8: Room_Rule(win, run); return;
    case 9:
    case 10:
    case 11:
      if (!Filter(run, run.br1 == 9 ? 7 : 8)) return;
      run.LineAmt = Point_StandardPrice(run);
      return;
    default: return;
  }
}

void Drug_Rule(FeeWindow& win, PointRun& run) {
  switch (run.br1) {
    case 12: case 14: Internal_Drug(win, run); break;
    case 13: case 15: External_Drug(win, run); break;
    case 16: Muscle_Injection(win, run); break;
    case 17: Vein_Injection(win, run); break;
    case 18: case 19: case 20: Fluid(win, run); break;
    case 21: Other_Injection(win, run); break;
    case 22:
      if (!Filter(run, 15)) return;
      Add_Count(run, run.dos * run.day);
      break;
    default: break;
  }
  // Must follow the class rules: an outpatient line of second class 26 leaves them before
  // Mark_Drug, so its mark is set here. It also applies when the filter turned the line away.
  if (In(run.br1, 12, 20) && run.br2 == 26 && run.br4 == 3 && run.DrugMark == 0) run.DrugMark = 1;
}

}  // namespace

void Hang_AddCount(int index, float quantity) {
  if (index < 0 || index > Hang_MaxIndex) return;
  auto& c = HangCnt[static_cast<size_t>(index)];
  c = CInt(static_cast<double>(c) + static_cast<double>(quantity));
}

// Both flags are reset first because the run is reused from line to line. br4 2 takes precedence
// over br1, and any br1 not listed falls to Act_Rule.
void Point_ClassRule(FeeWindow& win, PointRun& run) {
  run.Emit = true;
  run.pass = true;
  if (run.br4 == 2) {
    PayKind2_Rule(run);
    return;
  }
  if (run.br1 == 0 || run.br1 == 1) General_Rule(run);
  else if (In(run.br1, 2, 11)) Ward_Rule(win, run);
  else if (In(run.br1, 12, 22)) Drug_Rule(win, run);
  else Act_Rule(win, run);
}

// Writes nothing without an act amount or when filter item 11 rejects it. The row and its sum in
// category 16 are both handled here, since callers suppress the ordinary row. The two 03 codes are
// not restored afterwards, unlike in Night_Row.
void Point_RxActLine(FeeWindow& win, PointRun& run) {
  if (!(run.ActAmt > Currency()) || !Claim_Passes(11, 0)) return;
  Hang_Code = QStringLiteral("03");
  Mok_Code = QStringLiteral("03");
  QString code = run.claimCode;
  SumPrice_AddLine(win, run.br4, 1, code, run.ownCode, run.name, run.ActAmt, run.dos, run.day, 0, run.SplitDate,
                   run.SubKind, run.Marker, run.usage, run.date, QStringLiteral("99"), run.jk);
  HangCnt[16] = 1;
  HangAmt1[16] += SumPrice_LineAmount(run.ActAmt, run.dos, run.day);
}

}  // namespace qel
