/*
 * Works out surcharged prices and the claim codes that go with them, by age, time of day, number
 * of films or length of stay. Most of the routines only rewrite the code, the line price and at
 * times the quantity in run, and leave summing and the row to the caller. The room routine is the
 * exception: it adds amounts and rows itself, one per day, and carries the days used in the shared
 * Room_DaysDone. The line must have been read and its category index set beforehand, because
 * prices, time mark and counts are taken from run.
 */
#include "fee/earlier_surcharge.h"
#include "fee/fee_small.h"

#include <QDate>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/money_round.h"

namespace qel {

namespace {



// The claim code from its sixth character on, trimmed and padded on the left with "0" to three.
QString Remainder(const QString& code) {
  // A code of five characters or fewer gives 000, and AB1234 gives 004; a longer remainder is not
  // cut.
  QString r = Trim(code.mid(5));
  while (r.size() < 3) r.prepend(QLatin1Char('0'));
  return r;
}

void Count_Add(const EarlierRun& run, double v) {
  if (run.catIdx < 0 || run.catIdx > Hang_MaxIndex) return;
  auto& c = HangCnt[static_cast<size_t>(run.catIdx)];
  c = CInt(static_cast<double>(c) + v);
}

// Text that does not come down to eight characters gives a null date, which callers test with
// isValid.
QDate Any_Date(const QString& t) {
  const QString plain = Date_Plain(t);
  return plain.size() == 8 ? Ymd_ToDate(plain) : QDate();
}

bool Holiday_Kind(int16_t gb2) { return gb2 == 3 || gb2 == 6 || gb2 == 13 || gb2 == 14; }

// The time surcharge of a line: 0 none, 1 night, 5 holiday. Inpatients by the line's time mark;
// outpatients by the consultation kind (exempt kinds, holiday kinds, every other kind at night).
int Time_Kind(const EarlierRun& run) {
  if (run.inpatient) {
    if (run.timeMark == QLatin1Char('1')) return 1;
    if (run.timeMark == QLatin1Char('2')) return 5;
    return 0;
  }
  const int16_t k = run.gb2;
  // Exemption is tested before the holiday kinds, so a holiday kind with satNight set gets no
  // surcharge.
  const bool exempt = run.br2 == 14 || k == 0 || k == 1 || k == 4 || k == 7 || k == 9 || run.satNight;
  if (exempt) return 0;
  return Holiday_Kind(k) ? 5 : 1;
}

// Seven significant digits print a whole count without decimals: 3 films give "3", which goes into
// the claim code.
QString Qty_Text(float q) { return QString::number(static_cast<double>(q), 'g', 7); }

}  // namespace

void Earlier_RoomDays(FeeWindow& win, EarlierRun& run) {
  if (!Ymd_ToDate(run.ymd).isValid()) return;
  // Days are numbered from admission. With 10 days between admission and statement start and none
  // used yet, a line of 8 days covers days 11 to 18.
  int offset = Room_DaysDone;
  const QDate admitted = Any_Date(run.admission), start = Any_Date(run.stmtStart);
  if (admitted.isValid() && start.isValid() && start > admitted) offset += static_cast<int>(admitted.daysTo(start));

  const int days = static_cast<int>(run.days);
  const QString remainder = Remainder(run.claimCode);
  const QString head = run.claimCode.left(5);
  for (int n = 1; n <= days; ++n) {
    const int d = n + offset;
    char mark = 0;
    int16_t item = 0;
    QString text;
    if (run.gb1 == 13 && run.ymd < QLatin1String("19991115")) {
      if (d > 180) mark = '9', item = 67, text = QStringLiteral("(180일초과)");
    } else if (run.gb1 == 13 || run.gb1 == 15) {
      if (d > 150) mark = '9', item = 38, text = QStringLiteral("(150일초과)");
      else if (d > 50) mark = '8', item = 37, text = QStringLiteral("(51~150)");
    } else {
      // Both limits are exclusive: day 15 is still at full price, 16 to 30 take mark 8, and 31
      // onward mark 9.
      if (d > 30) mark = '9', item = 63, text = QStringLiteral("(30일초과)");
      else if (d > 15) mark = '8', item = 62, text = QStringLiteral("(16~30)");
    }
    double cost = run.drug + run.act;
    QString code = run.claimCode, name = run.name;
    if (mark) {
      // Only the act part is cut to the percentage; the drug part stays whole. At a rate of 90, an
      // act of 20000 becomes 18000.
      cost = run.drug + Round_HalfEven(run.act * Zx(item, run) / 100);
      // The mark takes the sixth place and the last two digits stay, so AB100000 becomes AB100800.
      code = head + QLatin1Char(mark) + remainder.right(2);
      name = run.name + text;
    }
    HangAmt1[static_cast<size_t>(run.catIdx)] += Currency::FromDouble(cost);
    SumPrice_AddLine(win, run.br4, 1, code, run.ownCode, name, Currency::FromDouble(cost), run.qty, 1, 0,
                     run.SplitDate, run.col18, run.marker, run.usage, run.date, QString());
  }
  // Moves the shared day number on so the next room line continues where this one ended; negative
  // days never move it back.
  Room_DaysDone = static_cast<int16_t>(Room_DaysDone + (days > 0 ? days : 0));
  Count_Add(run, static_cast<double>(run.qty) * run.days);
}

void Earlier_Anaesthesia(EarlierRun& run) {
  const double a = run.age;
  char ageDigit = '0';
  int16_t base = 0;
  // Ages 8 to 69 match no branch and keep digit 0 without an age surcharge.
  if (a >= 1 && a < 8) ageDigit = '3', base = 91;
  else if (a >= 70) ageDigit = '4', base = 91;
  else if (a < 1) ageDigit = '1', base = 92;  // under one year (whole years 0)
  const int time = Time_Kind(run);
  double rates = base ? Zx(base, run) : 0;
  // The percentages are added, not compounded: 30 for age and 50 for time make 1.8 times the act
  // price.
  if (time != 0) rates += Zx(93, run);
  run.claimCode = run.claimCode.left(5) + QLatin1Char(ageDigit) + QString::number(time) + QLatin1Char('0');
  run.line = run.act * (1 + rates / 100);
}

void Earlier_Procedure(EarlierRun& run) {
  run.line = run.drug;
  if (Val(run.claimCode.mid(6, 1)) != 0) return;
  run.line = run.act;
  int time = 0;
  if (run.br2 == 14 || run.inpatient) {
    if (run.timeMark == QLatin1Char('1')) time = 1;
    else if (run.timeMark == QLatin1Char('2')) time = 5;
  } else {
    // satNight cancels only the night surcharge here; a holiday kind keeps its 5. A time mark on
    // the line, read afterwards, overrides both.
    const int16_t k = run.gb2;
    if (k == 0 || k == 1 || k == 4 || k == 7 || k == 9) time = 0;
    else if (Holiday_Kind(k)) time = 5;
    else if (!run.satNight) time = 1;
    if (run.timeMark == QLatin1Char('1')) time = 1;
    else if (run.timeMark == QLatin1Char('2')) time = 5;
  }
  if (time == 0) return;
  const double r = Zx(93, run);
  if (run.claimCode.startsWith(QLatin1String("R4022")))
    run.line = run.act / 1.3 * (1 + r / 100 + 0.3);
  else
    run.line = run.act * (1 + r / 100);
  // The time takes places six and seven and the last digit is kept: AB123004 at night becomes
  // AB123014.
  run.claimCode = run.claimCode.left(5) + (time == 1 ? QStringLiteral("01") : QStringLiteral("05")) +
                  Remainder(run.claimCode).right(1);
}

void Earlier_Cast(EarlierRun& run) {
  const bool child = run.age < 8;
  int time = 0;
  double rates = 0;
  QString code = run.claimCode.left(5);
  if (run.br2 == 14) {
    if (run.timeMark == QLatin1Char('1')) time = 1;
    else if (run.timeMark == QLatin1Char('2')) time = 5;
    code += QLatin1Char(child ? '3' : '0') + QString::number(time) + QLatin1Char('0');
  } else {
    time = Time_Kind(run);
    // br2 8 to 12 give last digits 1 to 5. A child at night with br2 9 thus ends in 312.
    const int last = In(run.br2, 8, 12) ? run.br2 - 7 : 0;
    code += QLatin1Char(child ? '3' : '0') + QString::number(time) + QString::number(last);
  }
  if (child) rates += Zx(94, run);
  if (time != 0) rates += Zx(93, run);
  run.claimCode = code;
  run.line = run.act * (1 + rates / 100);
}

void Earlier_Films(EarlierRun& run) {
  // Folds all films into one price and then sets the quantity to 1, so the sums do not multiply by
  // the films again.
  const float q = run.qty;
  const QString qt = Qty_Text(q);
  const bool carBefore = (run.gb1 == 12 || run.gb1 == 13) && run.ymd < QLatin1String("19991115");
  const bool child = run.age < 8;
  const bool g11 = run.claimCode.startsWith(QLatin1String("G11"));
  // With an act of 1000 and a rate of 50, 3 films cost 1000 times 1 plus 0.5 times 2, or 2000.
  // Outside the earlier car rule the price stops growing at five films.
  const double more = Zx(96, run) / 100;  // each further film
  const double young = child ? 1 + Zx(95, run) / 100 : 1;
  const QChar ageMark = QLatin1Char(child ? '3' : '0');
  const double act = run.act, drug = run.drug;
  const QString original = run.claimCode;
  QString part;
  double price = 0;

  switch (run.br1) {
    case 32: {
      run.name = qt + QStringLiteral("매-") + run.name;
      if (drug > 0) {
        if (carBefore) price = drug * q;
        else if (q == 1) price = drug;
        else if (q >= 2 && q <= 5) price = drug * (1 + more * (q - 1));
        else price = drug * (1 + more * 4);
      }
      if (carBefore) {
        if (g11 || (q >= 1 && q <= 3)) price += act * young * q, part = QStringLiteral("1") + ageMark;
        else if (q > 3) price += (act * 3 + (q - 3) * more * act) * young, part = qt + ageMark;
      } else if (q == 1) {
        price += act * young, part = QStringLiteral("1") + ageMark;
      } else if (q >= 2 && q <= 5) {
        price += act * (1 + more * (q - 1)) * young, part = qt + ageMark;
      } else {
        price += act * (1 + more * 4) * young, part = QStringLiteral("5") + ageMark;
      }
      if (!part.isEmpty()) {
        // The seventh and eighth characters are carried over, filled with 0 on the right. AB123456
        // with 3 films for an adult becomes AB123056.
        QString tail = original.mid(6, 2);
        while (tail.size() < 2) tail += QLatin1Char('0');
        part += tail;
      }
      break;
    }
    case 33: {
      run.name = qt + QStringLiteral("매-") + run.name;
      const QString rest = QString(ageMark) + QStringLiteral("00");
      if (carBefore) {
        if (g11 || (q >= 1 && q <= 3)) price = act * young * q, part = QStringLiteral("1") + rest;
        else if (q > 3) price = (act + (q - 3) * more * act) * young, part = qt + rest;
      } else if (q == 1) {
        price = act * young, part = QStringLiteral("1") + rest;
      } else if (q >= 2 && q <= 5) {
        price = (act + more * (q - 1) * act) * young, part = qt + rest;
      } else {
        price = (act + more * 4 * act) * young, part = QStringLiteral("5") + rest;
      }
      break;
    }
    default: {  // kind 34
      if (carBefore) price = drug * q, part = qt + QStringLiteral("000");
      else if (q == 1) price = act, part = QStringLiteral("1000");
      else if (q >= 2 && q <= 5) price = act + more * (q - 1) * act, part = qt + QStringLiteral("000");
      else price = act + more * 4 * act, part = QStringLiteral("5000");
      break;
    }
  }
  run.line = price;
  // When no branch set a part, the code stays as it was read.
  if (!part.isEmpty()) run.claimCode = original.left(4) + part;
  run.qty = 1;
  Count_Add(run, run.days);
}

void Earlier_ImagingRule(EarlierRun& run) {
  const bool before = run.ymd < QLatin1String("19991115");
  // From the cut-off date on, lines with br2 1 keep their code and price; only quantity and count
  // are handled below.
  if (before || run.br2 != 1) {
    const bool child = run.age < 8;
    const double rate = before ? Zx(95, run) : Zx(21, run);
    run.claimCode = run.claimCode.left(5) + QLatin1Char(child ? '3' : '0') + Remainder(run.claimCode).right(2);
    // The child rate raises the act part alone: drug 100, act 1000 and no third price at a rate of
    // 20 give 1300.
    run.line = run.drug + run.act * (child ? 1 + rate / 100 : 1) + run.third;
  }
  // Must precede the count, which then grows by the days alone except for inpatient batch input.
  if (!(run.inpatient && run.batchInput)) run.qty = 1;
  Count_Add(run, static_cast<double>(run.qty) * run.days);
}

}  // namespace qel
