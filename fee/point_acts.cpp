// The class rules of acts (anaesthesia to MRI, meals and the remaining items), of general items and
// of payment kind 2: the act's points turned into won with the add-ons of the visit and the line.
#include <cmath>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/point_rules.h"
#include "fee/point_rules_parts.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {
namespace point_rules {

namespace {


// A quantity as the film-count prefix of a name ("3", "2.5").
QString Sng_Count(float q) { return QString::number(static_cast<double>(q), 'g', 7); }

// The standard price on the material (or act) points.
void Price_On(PointRun& run, float points, float extraPct = 0) {
  // The points go into UnitPts because Point_StandardPrice reads them from the run and takes no
  // points argument. Point_Tail reads UnitPts again when it reprices classes 12 to 15.
  run.UnitPts = points;
  run.LineAmt = Point_StandardPrice(run, extraPct);
}

// Round_Won10(Round_Dec2(points × (1 + (AddPct + add) / 100) × mult) × won per point).
Currency Act_Price(const PointRun& run, float points, float add, float mult = 1, float wonPerPoint = -1) {
  // The percentages are added together before they are applied, not compounded: AddPct 10 and add
  // 20 make a factor of 1.3, not 1.32. With 100 points, mult 0.5 and 60 won per point the act
  // comes to 65 points and 3900 won.
  const float f = 1 + (run.AddPct + add) / 100;
  // A negative wonPerPoint, the default, selects the visit's run.Factor; a price of 0 is taken as
  // given and makes the act cost 0.
  const float wpp = wonPerPoint < 0 ? run.Factor : wonPerPoint;
  return Round_Won10(static_cast<float>(Round_Dec2(points * f * mult)) * wpp);
}

// A material price counts for payment kind 1 alone. When neither it nor an act price applies, a
// rule such as Ct_Mri leaves LineAmt as Price_Slot preset it.
bool Mat_Only(const PointRun& run) { return run.br4 == 1 && run.MatAmt > Currency(); }

// The age and night or holiday add-ons of an act of classes 23, 26, 27 and 29, with the marks they
// leave in the claim code; br2 is the line's second class as the rule reads it.
struct Marks {
  // Percentages, not factors: callers hand their sum to Act_Price, which adds run.AddPct to it. 0
  // means no add-on.
  float age = 0, night = 0;
};

// The parameter can differ from run.br2, as Procedure passes 14 in place of 13 for later visits.
// The work is done on a padded copy of the claim code that is stored in the run at the end, so
// Night_Memo has to run afterwards. Later steps overwrite what earlier ones decided.
Marks Surcharge_Marks(PointRun& run, int16_t br2) {
  Marks m;
  const QString asRead = run.claimCode;
  QString code = Code_Pad8(run.claimCode);
  const int cls = run.br1;
  const double age = run.age;
  // For class 23, age 0 takes item 92 and mark 1, age 5 item 91 and mark 3, age 70 item 91 and
  // mark 4, while age 40 adds nothing and leaves the sixth character alone.
  if (cls == 23 && br2 != 33) {
    if (age == 0) m.age = Zx_Price(92, run.ymd), code[5] = QLatin1Char('1');
    else if (age >= 0.01 && age <= 7.12) m.age = Zx_Price(91, run.ymd), code[5] = QLatin1Char('3');
    else if (age >= 8 && age <= 69.12) {
    } else m.age = Zx_Price(91, run.ymd), code[5] = QLatin1Char('4');
  } else if (cls == 29 && age < 8) {
    m.age = Zx_Price(94, run.ymd);
    code[5] = QLatin1Char('3');
  }
  // Second class 14, inpatients and option 551 bypass the automatic choice; a night add-on can
  // then come only from the usage digit further down.
  if (br2 != 14 && !run.inpatient && !Setup_Yes(Setup_Ary(551))) {  // 심야공휴가산 자동산정 안함
    const int k = run.gb2;
    bool plain;
    // Class 29 treats 17, 18 and 19 as surcharged, the other classes as plain. The Saturday
    // exception is part of this test for class 29; the others get it a few lines down, with the
    // same result of no add-on and mark 0.
    if (cls == 29) plain = k == 0 || k == 1 || k == 4 || k == 7 || k == 9 || run.satNight;
    else plain = k == 0 || k == 1 || k == 4 || k == 7 || k == 9 || k == 17 || k == 18 || k == 19;
    if (plain) {
      code[6] = QLatin1Char('0');
    } else {
      m.night = Zx_Price(93, run.ymd);
      // Both marks carry the same percentage, but Night_Memo reacts to 1 and not to 5, so gb2 3,
      // 6, 13 and 14 get the add-on without a memo row.
      code[6] = (k == 3 || k == 6 || k == 13 || k == 14) ? QLatin1Char('5') : QLatin1Char('1');
      if (cls != 29 && run.satNight) m.night = 0, code[6] = QLatin1Char('0');
    }
  }
  // Stands after the age and night steps because it undoes them: the add-ons go, and the code
  // returns exactly as read, without the padding.
  if (br2 == 38) {
    m = Marks{};
    code = asRead;
  } else if (cls == 23 && br2 == 1) {
    m = Marks{};
    code[5] = code[6] = QLatin1Char('0');
  }
  // The first digit of the usage is applied last and so outranks the automatic choice, also for
  // inpatients and after br2 38: 1 gives the add-on with mark 1, 2 gives it with mark 5, 3 removes
  // it. Other digits change nothing.
  const int lead = run.usage.isEmpty() ? -1 : static_cast<int>(Val(run.usage.left(1)));
  if (!run.usage.isEmpty() && run.usage[0].isDigit()) {
    if (lead == 1) m.night = Zx_Price(93, run.ymd), Code_Set(code, 7, QLatin1Char('1'));
    else if (lead == 2) m.night = Zx_Price(93, run.ymd), Code_Set(code, 7, QLatin1Char('5'));
    else if (lead == 3) m.night = 0, Code_Set(code, 7, QLatin1Char('0'));
  }
  run.claimCode = code;
  return m;
}

// After the price: the night memo row of an act marked "1" in its seventh character.
void Night_Memo(FeeWindow& win, const PointRun& run) {
  if (run.claimCode.size() < 7 || run.claimCode[6] != QLatin1Char('1')) return;
  // A usage with a hyphen supplies its last four characters to follow the date, so "1-2230" gives
  // the eight digits of ymd and then 2230. Without a hyphen the shared text Rx_Night is used.
  const QString text = run.usage.contains(QLatin1Char('-')) ? run.ymd + run.usage.right(4) : Rx_Night;
  Night_Row(win, run, run.claimCode, text);
}

void Marked_Act(FeeWindow& win, PointRun& run, int16_t br2, float mult = 1) {
  // Surcharge_Marks comes first since it supplies the percentages and also writes the mark that
  // Night_Memo tests.
  const Marks m = Surcharge_Marks(run, br2);
  run.LineAmt = Act_Price(run, run.actPts, m.age + m.night, mult);
  Night_Memo(win, run);
}

void Procedure(FeeWindow& win, PointRun& run) {
  if (!Filter(run, 20)) return;
  if (run.ActAmt > Currency()) {
    Add_Count(run, run.dos * run.day);
    int16_t br2 = run.br2;
    // Dates are yyyymmdd text, so text order is calendar order. Reading 13 as 14 switches off the
    // automatic night add-on in Surcharge_Marks; run.br2 itself keeps its value.
    if (br2 == 13 && run.ymd >= QLatin1String("20041201")) br2 = 14;
    // The step code sits in the second and third characters because the first can be the night
    // digit: "1H3" adds the night percentage, prices the act at a quarter and puts 3 in the eighth
    // character.
    const QString step = run.usage.mid(1, 2).toUpper();
    float mult = 1;
    QChar order;
    if (step == QLatin1String("H1")) mult = 0.5f, order = QLatin1Char('1');
    else if (step == QLatin1String("H2")) mult = 0.5f, order = QLatin1Char('2');
    else if (step == QLatin1String("H3")) mult = 0.25f, order = QLatin1Char('3');
    const Marks m = Surcharge_Marks(run, br2);
    // Has to follow Surcharge_Marks, which stores its own version of the code in the run. Without
    // a step the order is null and the eighth character stays.
    if (!order.isNull()) Code_Set(run.claimCode, 8, order);
    run.LineAmt = Act_Price(run, run.actPts, m.age + m.night, mult);
    Night_Memo(win, run);
  } else if (Mat_Only(run)) {
    Add_Count(run, run.dos * run.day);
    Price_On(run, run.matPts);
  }
}

void Laboratory(PointRun& run) {
  const bool commissioned = In(run.br2, 2, 6);
  if (run.ActAmt > Currency()) {
    if (!Filter(run, commissioned ? 24 : 23, 1)) return;
    // Counted before the quantity is raised, so a commissioned line of 2 counts as 2, while its
    // amount is taken on 2.2.
    Add_Count(run, run.dos * run.day);
    if (commissioned) {
      run.dos = run.dos * 1.1f;
      // The sub-kind runs one below br2, so 2 to 6 become 1 to 5. PriceKind 1 makes Point_Tail add
      // the amount to HangAmt1, although the price comes from act points.
      run.SubKind = static_cast<int16_t>(run.br2 - 1);
      run.PriceKind = 1;
    } else {
      run.SubKind = 0;
    }
    float add = 0;
    const QString five = run.claimCode.left(5);
    const bool ageCode = (five >= QLatin1String("E7500") && five <= QLatin1String("E7760")) ||
                         (five >= QLatin1String("C8000") && five <= QLatin1String("C8610"));
    if (run.br2 != 38 && ageCode && run.age < 8) {
      Code_Set(run.claimCode, 6, QLatin1Char('3'));
      add = Zx_Price(64, run.ymd);
    }
    if (run.ymd < QLatin1String("20080101")) {
      run.LineAmt = Act_Price(run, run.actPts, add);
    } else {
      // These visits price laboratory points with a won per point of their own in place of
      // run.Factor: items 149, 150 and 151 for br2 2, 3 and 4, and item 152 for the rest,
      // non-commissioned tests included.
      const int16_t item = run.br2 == 2 ? 149 : run.br2 == 3 ? 150 : run.br2 == 4 ? 151 : 152;
      run.LineAmt = Act_Price(run, run.actPts, add, 1, Zx_Price(item, run.ymd));
    }
  } else if (Mat_Only(run)) {
    if (!Filter(run, commissioned ? 24 : 23, 0)) return;
    Add_Count(run, run.dos * run.day);
    Price_On(run, run.matPts);
  }
}

// Films: act points for the film count q by the percentage of each further film.
float Film_Points(float points, float q, float k) {
  if (q == 0) return points;
  // Films beyond the fifth add nothing. With 100 points and k 50, 3 films give 200 points, and 7
  // films give the same 300 as 5.
  const float films = q > 5 ? 5 : q;
  return points * (1 + k / 100 * (films - 1));
}

QChar Film_Mark(float q) {
  if (q == 0) return QLatin1Char('1');
  // Whole counts from 1 to 5 are their own digit; 2.5 and 7 both become 5, and a count of 0 is
  // marked 1 like a single film.
  if (q >= 1 && q <= 5 && q == std::floor(q)) return QChar(QLatin1Char('0' + static_cast<int>(q)));
  return QLatin1Char('5');
}

void Imaging(PointRun& run) {
  if (!Filter(run, 25)) return;
  const QString asRead = run.claimCode;
  // Characters six to eight, filled with zeros so that the rebuilt code has its fixed positions:
  // "AB123" gives "000" and "AB1236" gives "600".
  QString tail = run.claimCode.mid(5, 3);
  while (tail.size() < 3) tail += QLatin1Char('0');
  const float k = Zx_Price(96, run.ymd);
  if (run.br2 == 32 || run.br2 == 38) {
    // Cleared first, so a line without an act price or a usable material price ends at 0 and not
    // at the amount Price_Slot preset.
    run.LineAmt = Currency();
    run.claimCode = run.claimCode.left(5) + tail;
    if (run.ActAmt > Currency()) {
      float add = 0;
      if (run.br2 == 38) {
        run.claimCode = asRead;
      } else if (run.age < 8) {
        add = Zx_Price(95, run.ymd);
        Code_Set(run.claimCode, 6, QLatin1Char('3'));
      }
      // Unlike Film_Points this has no upper limit: at k 50 a quantity of 7 multiplies the points
      // by 4, not by 3.
      const float pts = static_cast<float>(Round_Dec2(run.actPts * (1 + k / 100 * (run.dos - 1))));
      run.LineAmt = Act_Price(run, pts, add);
    } else if (Mat_Only(run)) {
      const float pts = static_cast<float>(Round_Dec2(run.matPts * (1 + k / 100 * (run.dos - 1))));
      run.LineAmt = Act_Price(run, pts, 0);
    }
  } else if (run.ActAmt > Currency() || Mat_Only(run)) {
    const bool act = run.ActAmt > Currency();
    // Kept apart because dos is replaced below, while the name, the points and the film mark still
    // need the film count.
    const float q = run.dos;
    run.LineAmt = Currency();
    run.name = Sng_Count(q) + QStringLiteral("매-") + run.name;
    // The fifth character is a placeholder until Film_Mark fills it: without other marks, "AB129"
    // with 2 films becomes "AB120000" and then "AB122000".
    run.claimCode = run.claimCode.left(4) + QLatin1Char('0') + tail;
    float pts = act ? run.actPts : run.matPts;
    float add = 0;
    if (act) {
      if (Setting_RadiologistFlagOn()) {
        // Replaces the line's surcharge percent instead of adding to it; Point_PrepareLine loads
        // the percent afresh for the next line.
        run.AddPct = Zx_Price(120, run.ymd);
        Code_Set(run.claimCode, 8, QLatin1Char('6'));
      }
      if (run.age < 8) {
        add = Zx_Price(95, run.ymd);
        Code_Set(run.claimCode, 6, QLatin1Char('3'));
      }
    }
    const ChartTempLine& e = ChartTemp[3];
    if (act && run.ymd >= QLatin1String("20080101") && e.famprice1[run.slot] > Currency() && q != 0) {
      const Currency fam[] = {e.famprice1[run.slot], e.famprice2[run.slot], e.famprice3[run.slot],
                              e.famprice4[run.slot], e.famprice5[run.slot]};
      // 3 films take index 2, which is famprice3; 5, 7 and 2.5 films all take the last entry.
      const int i = (q >= 1 && q <= 4 && q == std::floor(q)) ? static_cast<int>(q) - 1 : 4;
      pts = static_cast<float>(fam[i].ToDouble());
    } else {
      pts = Film_Points(pts, q, k);
    }
    Code_Set(run.claimCode, 5, Film_Mark(q));
    if (act) {
      run.LineAmt = Act_Price(run, static_cast<float>(Round_Dec2(pts)), add);
      // The films are already inside the points, so the quantity becomes the number of days: 3
      // films on 2 days end as dos 2 and day 1. Material lines reach the same product with dos 1
      // and day 2.
      run.dos = run.day;
      run.day = 1;
    } else {
      run.LineAmt = Act_Price(run, pts, 0);
      run.dos = 1;
    }
  }
  // Has to stay below the branches: counted earlier, the lines whose quantity was rewritten would
  // add films instead of days.
  Add_Count(run, run.dos * run.day);
}

void Ct_Mri(PointRun& run) {
  const int sw = run.br1 == 37 ? 25 : run.br1 == 38 ? 27 : 28;
  if (!Filter(run, sw)) return;
  if (run.ActAmt > Currency()) {
    const QString asRead = run.claimCode;
    run.claimCode = Code_Pad8(run.claimCode);
    float add = 0;
    if (Setting_RadiologistFlagOn() && run.br1 != 65) {
      run.AddPct = Zx_Price(120, run.ymd);
      Code_Set(run.claimCode, 8, QLatin1Char('6'));
    }
    if (run.br2 != 1 && run.age < 8) {
      add = Zx_Price(21, run.ymd);
      Code_Set(run.claimCode, 6, QLatin1Char('3'));
    }
    // Comes after the radiologist and age steps to cancel both and bring back the code without
    // their marks.
    if (run.br2 == 38) {
      run.AddPct = 0;
      add = 0;
      run.claimCode = asRead;
    }
    const float pts = run.actPts;
    if (run.br1 == 39 || run.br1 == 65) {
      float price;
      const QString three = asRead.left(3).toUpper();
      if (run.br2 == 38) {
        price = pts;
      } else if (three == QLatin1String("HE2") || three == QLatin1String("HE5") || three == QLatin1String("HF3")) {
        // For these prefixes the add-on is taken on the points divided by 1.3: 130 points with 20
        // percent give 130 + 20 = 150, not 156.
        const float base = static_cast<float>(Round_Dec2(pts / 1.3f));
        price = pts + static_cast<float>(Round_Dec2(base * (run.AddPct + add) / 100));
      } else if (asRead.left(5).toUpper() == QLatin1String("HE142")) {
        price = pts;
        run.claimCode = run.claimCode.left(5);
      } else {
        price = pts * (1 + (run.AddPct + add) / 100);
      }
      run.LineAmt = Round_Won10(static_cast<float>(Round_Dec2(price)) * run.Factor);
    } else {
      run.LineAmt = Act_Price(run, pts, add);
    }
  } else if (Mat_Only(run)) {
    Price_On(run, run.matPts);
  }
  Add_Count(run, run.dos * run.day);
}

void Meal(PointRun& run) {
  if (!Filter(run, 29, 0)) return;
  const float q = run.dos * run.day;
  Add_Count(run, q);
  const bool from2006 = run.ymd >= QLatin1String("20060601");
  const bool stayClass = run.gb1 == 7 || run.gb1 == 17;
  if (Mat_Only(run)) {
    if (!from2006 || !stayClass) {
      Price_On(run, run.matPts);
      if (In(run.gb1, 8, 11) && run.ymd >= QLatin1String("20020301") && run.gb3 != 3 && run.gb3 != 10) {
        if (!from2006) run.claimCode = run.claimCode.left(4) + QLatin1Char('1');
        const bool exempt = run.claimCode.startsWith(QLatin1String("AS200")) ||
                            (from2006 && (run.gb3 == 3 || run.gb3 == 10 || run.gb3 == 24 || run.gb3 == 27));
        if (!exempt) {
          const float r = Zx_Price(46, run.ymd, (run.gb3 == 25 || run.gb3 == 26) ? 2 : 1);
          // The material points are treated as what is left after r percent: r 20 and 80 points
          // give a full price of 100 and a part of 20. The part is priced, multiplied by the
          // quantity and booked twice, under sum index 3 and under category 36.
          const float full = static_cast<float>(Round_Dec2(run.matPts / ((100 - r) / 100)));
          const float part = static_cast<float>(Round_Dec2(static_cast<float>(Round_Dec2(full * r / 100))));
          const Currency share =
              Round_Won10(part * (1 + run.AddPct / 100) * run.Factor) * static_cast<double>(q);
          HangSum[3] = static_cast<float>(HangSum[3] + share.ToDouble());
          Hang_AddCount(36, q);
          HangAmt1[36] += share;
        }
      }
    } else {
      Price_On(run, run.matPts);
      (run.br2 == 39 ? Meal_Extra : Meal_Basic) += Round_Int(static_cast<float>(run.LineAmt.ToDouble() * q));
    }
  }
  // Switching Emit off keeps Point_Tail from writing the priced line; its amount is still summed.
  run.Emit = !(In(run.gb1, 1, 5) || (run.gb1 == 7 && !from2006));
}

}  // namespace

// LineAmt arrives preset from PriceKind and Emit arrives true. A class without pricing of its own
// therefore keeps the preset amount, and a class that must not be listed has to switch Emit off
// itself.
void Act_Rule(FeeWindow& win, PointRun& run) {
  const float q = run.dos * run.day;
  switch (run.br1) {
    case 23:
      if (!Filter(run, 17)) return;
      if (run.ActAmt > Currency()) {
        Raise_Count(run.CatIdx, q);
        Marked_Act(win, run, run.br2);
      } else {
        if (In(run.CatIdx, 0, Hang_MaxIndex) && HangCnt[static_cast<size_t>(run.CatIdx)] == 0)
          HangCnt[static_cast<size_t>(run.CatIdx)] = 1;
        if (Mat_Only(run)) Price_On(run, run.matPts);
      }
      return;
    case 24:
    case 25:
      if (!Filter(run, run.br1 == 24 ? 18 : 19)) return;
      Add_Count(run, run.day);
      run.LineAmt = run.MatAmt;
      // With both prices present the act points alone set the price. The count above takes the
      // days and ignores dos.
      if (run.ActAmt > Currency()) Price_On(run, run.actPts);
      else if (Mat_Only(run)) Price_On(run, run.matPts);
      return;
    case 26:
    case 27: Procedure(win, run); return;
    case 28:
      if (!Filter(run, 21)) return;
      Add_Count(run, q);
      if (run.MatAmt > Currency()) Price_On(run, run.matPts);
      return;
    case 29:
      if (!Filter(run, 22)) return;
      if (run.ActAmt > Currency()) {
        Add_Count(run, q);
        Marked_Act(win, run, run.br2);
      } else if (Mat_Only(run)) {
        Add_Count(run, q);
        Price_On(run, run.matPts);
      }
      return;
    case 30:
    case 31: Laboratory(run); return;
    case 32:
    case 33:
    case 34: Imaging(run); return;
    case 35:
      if (!Filter(run, 25, 0)) return;
      // Keeps the largest quantity instead of a sum: lines of 2, 3 and 1 leave 3.
      if (In(run.CatIdx, 0, Hang_MaxIndex) && CInt(q) >= HangCnt[static_cast<size_t>(run.CatIdx)])
        HangCnt[static_cast<size_t>(run.CatIdx)] = CInt(q);
      return;
    case 36:
      if (!Filter(run, 26)) return;
      Add_Count(run, q);
      if (run.ActAmt > Currency()) Price_On(run, run.actPts);
      else if (Mat_Only(run)) Price_On(run, run.matPts);
      return;
    case 37:
    case 38:
    case 39:
    case 65: Ct_Mri(run); return;
    case 40: Meal(run); return;
    case 41: case 42: case 46: case 47: case 48: case 49: case 52:
      run.Emit = run.gb1 == 0 || run.gb1 == 6 || In(run.gb1, 12, 17);
      Add_Count(run, q);
      return;
    case 43:
    case 44:
    case 45: {
      QString text = run.name;
      // The hyphen is dropped from run.name as well as from the grid text, so the line written
      // later by Point_Tail shows the same 13 characters.
      if (run.br1 == 44 && text.size() == 14 && text[6] == QLatin1Char('-')) {
        text.remove(6, 1);
        run.name = text;
      }
      if (Spread* g = win.SumPriceSpread()) g->SetText(SumRow_Anaesthetist(run.br1), SumCol_Text, text);
      return;
    }
    case 50: case 51: case 56: run.Emit = false; return;
    case 53: return;
    case 57: case 58: case 59: case 60: case 61:
      if (Spread* g = win.SumPriceSpread()) g->SetText(SumRow_Correction(run.br1), SumCol_Text, run.name);
      return;
    case 64:
      run.Emit = false;
      if (Spread* g = win.SumPriceSpread())
        g->SetText(SumRow_Deduction, SumCol_Amt2, QString::number(Val(run.name)));
      return;
    default:
      if (run.br1 >= 2) Add_Count(run, q);
      return;
  }
}

void General_Rule(PointRun& run) {
  run.Emit = false;
  Add_Count(run, run.dos * run.day);
  if (run.br3 == 3) run.NcIntDays += run.day;
  else if (run.br3 == 4 || run.br3 == 5) run.NcExtDays = run.day;
  // The first matching case wins, and a general price is already won. Without one, 300 and 200
  // points at 60 won and no surcharge give 30000 under setting 386, but 500 in the last case,
  // where the points are read as won.
  if (run.genPts > 0) {
    run.LineAmt = Currency::FromDouble(run.genPts);
  } else if (Setup_Yes(Setup_Ary(386)) && run.br4 == 1) {  // 일반적용수가 점수로 계산
    Price_On(run, run.matPts + run.actPts);
  } else if ((run.br3 == 3 || run.br3 == 4) && !run.inpatient && run.sepArea && run.rxKind && run.rxDrug) {
    run.LineAmt = Currency();
  } else {
    run.LineAmt = Currency::FromDouble(static_cast<double>(run.matPts) + run.actPts);
  }
  if (run.br2 == 29) run.LineAmt = Currency();
}

void PayKind2_Rule(PointRun& run) {
  Add_Count(run, run.day);
  // Without an act price the amount preset by Price_Slot stays.
  if (run.ActAmt > Currency()) Price_On(run, run.actPts);
}

}  // namespace point_rules
}  // namespace qel
