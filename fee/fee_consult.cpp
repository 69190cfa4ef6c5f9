/*
 * Prices the consultations of one visit day by walking a table of steps, each a visit line or a
 * detail row. Date, department and age are first settled into a group, an age digit and add-on
 * items, which the visit lines share to build their claim code and points. Rows go out through
 * SumPrice_AddLine, which takes the category from the globals Hang_Code and Mok_Code, so these
 * must be set just before each call. Kinds 17 and 18 leave before the table and write a single
 * line.
 */
#include "fee/fee_consult.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "platform/ui/spread.h"
#include "fee/fee_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Steps of a consultation kind: a line (first or return visit, surcharge digit 0, 1 night or
// 5 holiday) or a two-department detail row (TJ 02 / 03).
struct Step {
  char what;  // 'F' first visit, 'R' return visit, '2' / '3' detail row
  int surcharge;
};

constexpr Step F{'F', 0}, An{'F', 1}, Ah{'F', 5}, B{'R', 0}, Cn{'R', 1}, Ch{'R', 5}, T2{'2', 0}, T3{'3', 0};
// Ends a row of the table, as its what is 0. The longest rows hold four steps, so the fifth place
// is needed for it.
constexpr Step End{0, 0};

// Kinds 1 to 22 (17 and 18 take their own path).
constexpr Step kSteps[23][5] = {
    {End},                 // 0 unused
    {F, End},              // 1 초진
    {An, End},             // 2 초진심야
    {Ah, End},             // 3 초진공휴
    {B, End},              // 4 재진
    {Cn, End},             // 5 재진심야
    {Ch, End},             // 6 재진공휴
    {F, T2, B, T3, End},   // 7 초진+재진
    {F, T2, Cn, T3, End},  // 8 초진+재심
    {B, T2, B, End},       // 9 재진+재진
    {B, T2, Cn, T3, End},  // 10 재진+재심
    {An, T2, Cn, T3, End}, // 11 초심+재심
    {Cn, T2, Cn, End},     // 12 재심+재심
    {Ah, T2, Ch, T3, End}, // 13 초공+재공
    {Ch, T2, Ch, End},     // 14 재공+재공
    {F, End},              // 15 입초+심야
    {B, End},              // 16 입재+심야
    {End},                 // 17 재진가족
    {End},                 // 18 재진치료
    {F, T2, F, End},       // 19 초진+초진
    {F, T2, An, T3, End},  // 20 초진+초심
    {An, T2, An, End},     // 21 초심+초심
    {Ah, T2, Ah, End},     // 22 초공+초공
};

// Department group of a department index on a date (yyyymmdd).
int Dept_Group(int16_t dept, const QString& ymd, bool hospital) {
  int g = 3;
  if ((dept >= 1 && dept <= 3) || dept == 11 || dept == 20 || dept == 23) g = 1;
  else if ((dept >= 4 && dept <= 10) || (dept >= 12 && dept <= 15) || dept == 21) g = 2;
  else if (dept == 24) g = ymd >= QLatin1String("20020101") ? 4 : 3;
  // From 2003-03-01 every department falls in group 2. Hospitals are there already from
  // 2002-01-01, so department 24 in 2002 is group 4 only outside a hospital. Dates compare as text
  // because they are all eight digits.
  if (ymd < QLatin1String("20030301")) {
    if (hospital && ymd >= QLatin1String("20020101")) g = 2;
  } else {
    g = 2;
  }
  return g;
}


// 항 / 목 of a consultation line.
void Consult_Codes(bool first, int16_t gb1) {
  Hang_Code = QStringLiteral("01");
  Mok_Code = first ? QStringLiteral("01") : QStringLiteral("02");
  // A return visit with gb1 14 or 15 moves to category 02/01, unless one of the two force flags
  // holds it in 01/02.
  if (!first && (gb1 == 14 || gb1 == 15) && !Hang_Force1 && !Hang_Force2) {
    Hang_Code = QStringLiteral("02");
    Mok_Code = QStringLiteral("01");
  }
}

void Special_Row(FeeWindow& win, const QString& hang, const QString& mok, const QString& code, const QString& text,
                 const QString& date) {
  // Overwrites the category globals, so a priced line written after this row must set its own
  // again.
  Hang_Code = hang;
  Mok_Code = mok;
  QString c = code;
  SumPrice_AddLine(win, 0, 0, c, QString(), text, Currency(), 0, 0, 0, QString(), 0, 0, QString(), date, QString());
}

// The code is taken by reference because SumPrice_AddLine, in Calc_Mode 3, cuts an eight-character
// code ending in 000 to five: AA154000 comes back to the caller as AA154.
void Write_Line(FeeWindow& win, QString& code, const QString& name, Currency amount, const QString& date) {
  SumPrice_AddLine(win, 1, 1, code, QString(), name, amount, 1, 1, 0, QString(), 0, 0, QString(), date, QString());
}

}  // namespace

void Fee_Consult(FeeWindow& win, const QString& date, float factor, int16_t gb1, int16_t gb2, int16_t gb3,
                 int16_t dept, int16_t /*room*/) {
  if (gb3 == 7) return;
  if (Ask_ClaimType == 2 && Append_Opts[1] != 0) return;
  // This also keeps gb2 inside the 23 rows of kSteps.
  if (gb2 <= 0 || gb2 > 22) return;

  const QString ymd = Date_Plain(date);
  const bool hospital = Clinic_IsHospital();
  const QString h = hospital ? QStringLiteral("5") : QStringLiteral("4");
  const int g = Dept_Group(dept, ymd, hospital);
  const QString groupDate = Setting_GradedFeeFrom();
  // An empty setting leaves the graded fee off for every date.
  const bool onGroup = !groupDate.isEmpty() && ymd >= groupDate;
  const bool from2003 = ymd >= QLatin1String("20030301");
  const bool detail = Setting_Form060On();

  // The age digit and text of the line name, and the add-on items (first visit, return visit).
  const double age = Calc_Age(gb3);
  QString digit = QStringLiteral("0"), ageText;
  int16_t addFirst = 0, addReturn = 0;
  // Before 1999 three age bands have their own digit but no add-on points; from 1999 a single band
  // under six remains.
  if (ymd < QLatin1String("19990101")) {
    if (age < 1) digit = QStringLiteral("1"), ageText = QStringLiteral("1세미만");
    else if (age < 3) digit = QStringLiteral("7"), ageText = QStringLiteral("1세이상 3세미만");
    else if (age < 6) digit = QStringLiteral("8"), ageText = QStringLiteral("3세이상 6세미만");
  } else if (age < 6) {
    digit = QStringLiteral("6"), ageText = QStringLiteral("6세미만");
  }
  // Discards the digit chosen above. Hospitals keep one band under six, while others get three,
  // each with its own add-on items.
  if (from2003) {
    digit = QStringLiteral("0"), ageText.clear();
    if (hospital) {
      if (age < 6) digit = QStringLiteral("6"), ageText = QStringLiteral("6세미만"), addFirst = 58, addReturn = 61;
    } else if (age < 1) {
      digit = QStringLiteral("1"), ageText = QStringLiteral("1세미만"), addFirst = 56, addReturn = 59;
    } else if (age < 3) {
      digit = QStringLiteral("7"), ageText = QStringLiteral("1세이상 3세미만"), addFirst = 57, addReturn = 60;
    } else if (age < 6) {
      digit = QStringLiteral("6"), ageText = QStringLiteral("3세이상 6세미만"), addFirst = 58, addReturn = 61;
    }
  } else if (digit == QLatin1String("6")) {
    addFirst = 58;
    addReturn = 61;
  }

  // Department texts of a two-department day.
  QString deptText1, deptText2;
  if (detail && ((gb2 >= 7 && gb2 <= 14) || (gb2 >= 19 && gb2 <= 22))) {
    if (win.Name() == FeeWin_Chart) {
      if (Spread* dx = win.ChtSp(2)) {
        const QString box = win.ChtMask(1);
        int prev = 0;
        // The first change of number down the rows gives both departments: 01, 01, 05 yields 01/
        // and 05/, each followed by the mask text. With no change both texts stay empty.
        for (int r = 1; r <= dx->MaxRows(); ++r) {
          const int cur = static_cast<int>(Val(dx->RawText(r, 6).left(2)));
          if (prev != 0 && cur != prev) {
            deptText1 = QStringLiteral("%1/").arg(prev, 2, 10, QLatin1Char('0')) + box;
            deptText2 = QStringLiteral("%1/").arg(cur, 2, 10, QLatin1Char('0')) + box;
            break;
          }
          prev = cur;
        }
      }
    } else {
      deptText1 = deptText2 = QStringLiteral("00/") + ymd;
    }
  }

  const bool grouped = from2003 || onGroup;
  QString lastCode;

  // Writes one visit line; s is the surcharge digit. The window's counters come before the claim
  // test, the category arrays after it, so a line left out raises only the former.
  auto line = [&](bool first, int s) {
    const int row = first ? SumRow_FirstVisit : SumRow_ReturnVisit;
    Add_Counter(win, row, SumCol_Cnt);
    if (s != 0) Add_Counter(win, row, SumCol_Amt2);
    if (!Claim_Passes(first ? 0 : 1, 0)) return;

    const QString tail = s != 0 ? QString::number(s) + QStringLiteral("0") : QStringLiteral("00");
    QString code;
    // A clinic's night first visit in 2005 for a child of four: group 2 gives 5, then 4, age digit
    // 6 and tail 10, so AA154610. The older form has no group digit and marks a hospital with 3,
    // not the 5 of h.
    if (grouped)
      code = (first ? QStringLiteral("AA1") : QStringLiteral("AA2")) + QString::number(g + 3) + h + digit + tail;
    else
      code = (first ? QStringLiteral("AA10") : QStringLiteral("AA20")) + (hospital ? QStringLiteral("3") : QStringLiteral("4")) +
             digit + tail;
    // Night and holiday share one item, so they differ in code and name but not in points.
    const int16_t item = first ? (s ? 52 : 51) : (s ? 54 : 53);
    float points = Zx_Needed(item, date, grouped ? static_cast<int16_t>(g) : int16_t(1));
    const int16_t add = first ? addFirst : addReturn;
    // The child's points join before the multiplication, so the amount is rounded once, on the
    // sum.
    if (add != 0) points += Zx_Needed(add, date);
    const Currency amount = Round_Won10(points * factor);

    QString name = first ? QStringLiteral("초진료") : QStringLiteral("재진료");
    if (s == 1) name += QStringLiteral("심야");
    else if (s == 5) name += QStringLiteral("공휴");
    name += QStringLiteral(" ") + ageText;

    HangCnt[row] += 1;
    // One won per surcharged visit: this amount field serves as a count.
    if (s != 0) HangAmt2[row] += Currency::FromWon(1);
    HangAmt1[row] += amount;

    if (s != 0 && Trim(Visit_DefDay).size() > 10)
      Special_Row(win, QStringLiteral("MO"), QStringLiteral("01"), QString(), Trim(Visit_DefDay), date);
    // Must follow the MO row, which leaves MO in Hang_Code; the priced line would otherwise be
    // taken for a special row.
    Consult_Codes(first, gb1);
    Write_Line(win, code, name, amount, date);
    if (s == 1 && detail) Special_Row(win, QStringLiteral("TJ"), QStringLiteral("01"), code, Rx_Night, date);
    // Kept for the detail row that may follow, in the form Write_Line returned, so possibly cut to
    // five characters.
    lastCode = code;
  };

  if (gb2 == 17 || gb2 == 18) {
    const bool family = gb2 == 17;
    // Until the graded fee applies, kind 17 counts as a first visit, with the points of item 51
    // and category 01/01; after that it counts as a return visit. Kind 18 is a return visit
    // throughout.
    const int row = (family && !onGroup) ? SumRow_FirstVisit : SumRow_ReturnVisit;
    Add_Counter(win, row, SumCol_Cnt);
    if (!Claim_Passes(family ? 0 : 1, 0)) return;
    QString code, name;
    float points = 0;
    const QString old = hospital ? QStringLiteral("AA223000") : QStringLiteral("AA224000");
    if (onGroup) {
      // Group 2 in a clinic gives AA254090 for kind 17; kind 18 has the fixed code AA222, which is
      // also counted on its own below.
      code = family ? QStringLiteral("AA2") + QString::number(g + 3) + h + QStringLiteral("090") : QStringLiteral("AA222");
      points = Zx_Needed(family ? 24 : 23, date, static_cast<int16_t>(g));
      name = family ? QStringLiteral("재진료 가족내원") : QStringLiteral("재진료 진찰없음");
      Consult_Codes(false, gb1);
    } else {
      code = old;
      points = Zx_Needed(family ? 51 : 53, date, 2);
      name = QStringLiteral("재진료");
      if (family) Hang_Code = QStringLiteral("01"), Mok_Code = QStringLiteral("01");
      else Consult_Codes(false, gb1);
    }
    const Currency amount = Round_Won10(points * factor);
    HangCnt[row] += 1;
    HangAmt1[row] += amount;
    if (code == QLatin1String("AA222")) Consult_AA222Cnt += 1;
    Write_Line(win, code, name, amount, date);
    return;
  }

  // A detail row names the line before it, so the order of steps matters. Kind 9 writes two equal
  // return visits, which SumPrice_AddLine merges into one row with count 2; such equal pairs have
  // a 02 row but no 03.
  for (const Step& st : kSteps[gb2]) {
    if (st.what == 0) break;
    if (st.what == 'F' || st.what == 'R') {
      line(st.what == 'F', st.surcharge);
    } else if (detail) {
      Special_Row(win, QStringLiteral("TJ"), st.what == '2' ? QStringLiteral("02") : QStringLiteral("03"), lastCode,
                  st.what == '2' ? deptText1 : deptText2, date);
    }
  }
}

}  // namespace qel
