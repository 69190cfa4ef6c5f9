// Consultation lines under the earlier rules: one or two lines by the consultation kind, each a fixed
// rate plus an age add-on, coded with the consultation codes of that period.
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "platform/ui/spread.h"
#include "fee/fee_small.h"

namespace qel {

namespace {

// A first or return visit, by day (time mark '0'), at night ('1') or on a holiday ('5').
struct Visit {
  bool first;
  char time;
};

constexpr Visit A{true, '0'}, Bn{true, '1'}, Bh{true, '5'}, C{false, '0'}, Dn{false, '1'}, Dh{false, '5'};
// Time 0 is the null character, not the digit '0' of a day visit. Earlier_Consult skips such a
// place, which lets a kind have one line or none.
constexpr Visit None{false, 0};

// Lines of consultation kinds 0 to 22 (17 and 18 take the management-fee line).
constexpr Visit kLines[23][2] = {
    {None, None}, {A, None},   {Bn, None}, {Bh, None}, {C, None},  {Dn, None}, {Dh, None}, {A, C},
    {A, Dn},      {C, C},      {C, Dn},    {Bn, Dn},   {Dn, Dn},   {Bh, Dh},   {Dh, Dh},   {A, None},
    {C, None},    {None, None}, {None, None}, {A, A},  {A, Bn},    {Bn, Bn},   {Bh, Bh},
};


// The statement codes of a first (01 / 01) or return visit (01 / 02; 02 / 01 for industrial accident).
void Consult_Codes(const EarlierRun& run, bool first) {
  Hang_Code = QStringLiteral("01");
  Mok_Code = first ? QStringLiteral("01") : QStringLiteral("02");
  if (!first && (run.gb1 == 14 || run.gb1 == 15)) {
    Hang_Code = QStringLiteral("02");
    Mok_Code = QStringLiteral("01");
  }
}

void Write_Consult(FeeWindow& win, const EarlierRun& run, QString code, const QString& name, float fee) {
  SumPrice_AddLine(win, 1, 1, code, QString(), name, Currency::FromDouble(fee), 1, 1, 0, run.SplitDate, 0, 0,
                   QString(), QString(), QString());
}

// The age mark and text of the add-on.
void Age_Mark(const EarlierRun& run, QChar& mark, QString& text) {
  const double a = run.age;
  mark = QLatin1Char('0');
  text.clear();
  // Both dates are yyyymmdd, so comparing the text compares the days. From 1999 one band covers
  // everyone under 6; before that there are three. A child of 2 gets mark '7' in 1998 and '6' in
  // 1999.
  if (run.ymd >= QLatin1String("19990101")) {
    if (a < 6) mark = QLatin1Char('6'), text = QStringLiteral("6세미만");
    return;
  }
  if (a >= 0 && a < 1) mark = QLatin1Char('1'), text = QStringLiteral("1세미만");
  else if (a >= 1 && a < 3) mark = QLatin1Char('7'), text = QStringLiteral("1세이상 3세미만");
  else if (a >= 3 && a < 6) mark = QLatin1Char('8'), text = QStringLiteral("3세이상 6세미만");
}

void Consult_Line(FeeWindow& win, EarlierRun& run, Visit v) {
  const bool timed = v.time != '0';
  const int row = v.first ? SumRow_FirstVisit : SumRow_ReturnVisit;
  // Visits are counted, and the night or holiday memo line below is written, before the selection
  // is asked: a visit that Claim_Passes turns away still shows in both.
  Add_Counter(win, row, SumCol_Cnt);
  if (timed) Add_Counter(win, row, SumCol_Amt2);
  if (timed) {
    Hang_Code = QStringLiteral("MO");
    Mok_Code = QStringLiteral("01");
    QString none;
    SumPrice_AddLine(win, 0, 0, none, QString(), Trim(run.memo), Currency(), 0, 0, 0, run.SplitDate, 0, 0, QString(),
                     QString(), QString());
  }
  if (!Claim_Passes(v.first ? 0 : 1, 0)) return;

  // The memo line left MO / 01 in the shared codes, so they must be set again before the fee line.
  Consult_Codes(run, v.first);
  QChar mark;
  QString ageText;
  Age_Mark(run, mark, ageText);
  const int16_t base = v.first ? (timed ? 52 : 51) : (timed ? 54 : 53);
  int16_t addOn = 0;
  // The add-on items stand in threes, 56 to 58 for a first visit and 59 to 61 for a return visit.
  // Marks '8' and '6' share the third, so a return visit at age 4 takes item 61 under either rule.
  const int16_t addBase = v.first ? 56 : 59;
  if (mark == QLatin1Char('1')) addOn = addBase;
  else if (mark == QLatin1Char('7')) addOn = static_cast<int16_t>(addBase + 1);
  else if (mark == QLatin1Char('8') || mark == QLatin1Char('6')) addOn = static_cast<int16_t>(addBase + 2);
  const float fee = Zx_Price(base, run.ymd) + (addOn ? Zx_Price(addOn, run.ymd) : 0.0f);

  QString head;
  if (v.first) head = (!run.hospital && run.ymd >= QLatin1String("20000401")) ? QStringLiteral("AA104") : QStringLiteral("AA100");
  else if (run.ymd < QLatin1String("20000401")) head = QStringLiteral("AA200");
  else if (!run.hospital) head = QStringLiteral("AA204");
  else head = run.ymd >= QLatin1String("20000901") ? QStringLiteral("AA203") : QStringLiteral("AA200");
  // Five characters of head, the age mark and two of time make eight. A first visit at night in
  // June 2000, age 4, not a hospital: AA104, 6 and 10 give AA104610.
  const QString code = head + mark + (timed ? QString(QLatin1Char(v.time)) + QStringLiteral("0") : QStringLiteral("00"));

  QString name = v.first ? QStringLiteral("초진료") : QStringLiteral("재진료");
  if (v.time == '1') name += QStringLiteral("심야");
  else if (v.time == '5') name += QStringLiteral("공휴");
  name += QLatin1Char(' ') + ageText;

  const size_t i = v.first ? 2 : 3;
  HangCnt[i] = static_cast<int16_t>(HangCnt[i] + 1);
  HangAmt1[i] += Currency::FromDouble(fee);
  // Adds 1 won for a timed line whatever its fee; the fee itself is in HangAmt1.
  if (timed) HangAmt2[i] += Currency::FromWon(1);
  Write_Consult(win, run, code, name, fee);
}

// The hospital-management line of kinds 17 (재진가족) and 18 (재진치료).
void Management_Line(FeeWindow& win, EarlierRun& run, bool family) {
  Add_Counter(win, family ? SumRow_FirstVisit : SumRow_ReturnVisit, SumCol_Cnt);
  if (!Claim_Passes(family ? 0 : 1, 0)) return;
  Consult_Codes(run, family);
  // These kinds take the second price of items 51 and 53, with no age or time add-on.
  const float fee = Zx_Price2(family ? 51 : 53, run.ymd);
  QString code, name;
  if (run.ymd < QLatin1String("20000401")) {
    code = family ? QStringLiteral("AA120000") : QStringLiteral("AA220000");
    name = family ? QStringLiteral("초진외래병원관리료") : QStringLiteral("재진외래병원관리료");
  } else {
    // From 2000-04-01 both kinds carry the same code and name; the rate, the statement codes and
    // the sum index still tell them apart.
    code = run.hospital ? QStringLiteral("AA221000") : QStringLiteral("AA224000");
    name = QStringLiteral("재진료");
  }
  const size_t i = family ? 2 : 3;
  HangCnt[i] = static_cast<int16_t>(HangCnt[i] + 1);
  HangAmt1[i] += Currency::FromDouble(fee);
  Write_Consult(win, run, code, name, fee);
}

}  // namespace

void Earlier_Consult(FeeWindow& win, EarlierRun& run) {
  if (run.gb2 == 17 || run.gb2 == 18) {
    Management_Line(win, run, run.gb2 == 17);
    return;
  }
  // Keeps the index inside the 23 rows of kLines. A kind such as 10 gives two lines in order, a
  // return visit by day and one at night.
  if (run.gb2 < 1 || run.gb2 > 22) return;
  for (const Visit& v : kLines[run.gb2])
    if (v.time != 0) Consult_Line(win, run, v);
}

}  // namespace qel
