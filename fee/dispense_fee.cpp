/*
 * Prices dispensing by days of medicine and hands back amount, code and name through the caller's
 * references. Fee_Dispense makes the "J1" lines, with a supplement under age six; Fee_InDispense
 * makes the "J5" lines, which have no age rule but also cover external drugs. Each picks the rule
 * set by date, before or from 2008. In all of them a ZX rate read at the date is multiplied by
 * wonPerPoint and then rounded to won. Nothing is kept between calls.
 */
#include "fee/dispense_fee.h"
#include "fee/fee_small.h"

#include "fee/calc_state.h"
#include "fee/fee_rate.h"
#include "fee/money_round.h"

namespace qel {

namespace {


// Compares as text, which works for yyyymmdd. An empty plain date sorts first and so takes the
// earlier rules.
bool From2008(const QString& date) { return Date_Plain(date) >= QLatin1String("20080101"); }

// The day bands from 2008: ZX item, code stem after "J1" / "J5", name.
struct Band2008 {
  // Both ends belong to the band, and the rows follow on from 16 to 90 without a gap.
  int from, to;
  int16_t item;
  const char* stem;
  // UTF-8 text, so it has to be read with fromUtf8; the stem is plain ASCII.
  const char* name;
};
constexpr Band2008 kBands2008[] = {
    {16, 20, 127, "116", "내복약 16~20일분"}, {21, 25, 128, "121", "내복약 21~25일분"},
    {26, 30, 129, "126", "내복약 26~30일분"}, {31, 40, 130, "131", "내복약 31~40일분"},
    {41, 50, 131, "141", "내복약 41~50일분"}, {51, 60, 132, "151", "내복약 51~60일분"},
    {61, 70, 133, "161", "내복약 61~70일분"}, {71, 80, 134, "171", "내복약 71~80일분"},
    {81, 90, 135, "181", "내복약 81~90일분"},
};

// Band of `days` from 2008; days 1 to 15 give item = days and an empty stem.
Band2008 Band_Of(int days) {
  // The empty stem and name are not for use: both callers build code and text from the day count
  // themselves.
  if (days >= 1 && days <= 15) return {days, days, static_cast<int16_t>(days), "", ""};
  for (const Band2008& b : kBands2008)
    if (days >= b.from && days <= b.to) return b;
  // Reached by more than 90 days and by counts below 1. The null name tells the caller to supply
  // its own wording, which differs between the two.
  return {91, 0, 136, "191", nullptr};
}

}  // namespace

void Fee_DispenseDays(int16_t days, Currency& amount, QString& code, QString& name, const QString& prefix,
                      const QString& date, float wonPerPoint, double age) {
  const bool young = age < 6;
  int16_t item;
  QString stem, text;
  // Up to 15 days the day count is itself the ZX item. Above that a whole band shares one price,
  // so 16 and 30 days cost the same.
  if (days >= 1 && days <= 15) {
    item = days;
    stem = Two(days);
    text = QStringLiteral("내복약 %1일분").arg(days);
  } else if (days >= 16 && days <= 30) {
    item = 16, stem = QStringLiteral("16"), text = QStringLiteral("내복약 16일분이상");
  } else if (days >= 31 && days <= 60) {
    // Item number and code stem part ways from here: item 17 goes with stem 18, and item 18 with
    // stem 19.
    item = 17, stem = QStringLiteral("18"), text = QStringLiteral("내복약 31일분이상");
  } else {
    // Takes counts below 1 as well as those above 60.
    item = 18, stem = QStringLiteral("19"), text = QStringLiteral("내복약 61일분이상");
  }
  float rate = Zx_Price(item, date);
  // Item 77 is a percentage. The raised rate is rounded to two decimals before the won conversion:
  // 15.37 with 20 percent gives 18.444, then 18.44. Rounding only at the end could change the
  // amount.
  if (young) rate = static_cast<float>(Round_Dec2(rate * (1 + Zx_Price(77, date) / 100)));
  amount = Round_Won10(rate * wonPerPoint);
  // 12 days give J1120000, or J1120600 under six.
  code = QStringLiteral("J1") + stem + (young ? QStringLiteral("0600") : QStringLiteral("0000"));
  name = prefix + text + (young ? QStringLiteral(" 만6세미만") : QString());
}

void Fee_DispenseDays2008(int16_t days, Currency& amount, QString& code, QString& name, const QString& prefix,
                          const QString& date, float wonPerPoint, double age) {
  const bool young = age < 6;
  // The multiplier as a four-decimal amount.
  const float m = young ? static_cast<float>(Currency::FromDouble(1 + Zx_Price(77, date) / 100.0).ToDouble()) : 1;
  // Three digits here, because the 2008 stems are three digits long. Together with "J1" the code
  // keeps its eight characters.
  const QString ending = young ? QStringLiteral("600") : QStringLiteral("000");
  const Band2008 b = Band_Of(days);
  QString text;
  if (days >= 1 && days <= 15) {
    // The added 0 fills the two-digit day count up to the length of a stem: 12 days under six give
    // J1120600.
    code = QStringLiteral("J1") + Two(days) + QLatin1Char('0') + ending;
    text = QStringLiteral("내복약 %1일분").arg(days);
  } else {
    // 25 days fall in the band with stem 121: J1121000, or J1121600 under six.
    code = QStringLiteral("J1") + QString::fromLatin1(b.stem) + ending;
    text = b.name ? QString::fromUtf8(b.name) : QStringLiteral("내복약 91일이상");
  }
  // The rate is raised and rounded to two decimals first, then turned into won. From age six m is
  // 1, but the rate still passes through the same rounding.
  amount = Round_Won10(static_cast<float>(Round_Dec2(Zx_Price(b.item, date) * m)) * wonPerPoint);
  name = prefix + text + (young ? QStringLiteral(" 만6세미만") : QString());
}

void Fee_Dispense(int16_t days, Currency& amount, QString& code, QString& name, const QString& prefix,
                  const QString& date, float wonPerPoint, double age) {
  if (From2008(date)) Fee_DispenseDays2008(days, amount, code, name, prefix, date, wonPerPoint, age);
  else Fee_DispenseDays(days, amount, code, name, prefix, date, wonPerPoint, age);
}

namespace {

// Kind 2 of both periods: external drugs with or without internal drugs.
void External_InDispense(int16_t internalDays, Currency& amount, QString& code, QString& name, const QString& date,
                         float wonPerPoint) {
  // Any internal days other than 0 select the combined price and code; how many there are does not
  // matter.
  const bool with = internalDays != 0;
  amount = Round_Won10(Zx_Price3(with ? 76 : 75, date) * wonPerPoint);
  code = with ? QStringLiteral("J5600000") : QStringLiteral("J5500000");
  name = with ? QStringLiteral("외용약 내복동시") : QStringLiteral("외용약 조제료");
}

}  // namespace

void Fee_InDispenseDays(int16_t kind, int16_t internalDays, int16_t /*externalDays*/, Currency& amount,
                        QString& code, QString& name, const QString& date, float wonPerPoint) {
  // Each kind other than 1 is priced as external drugs, and the internal days then only tell
  // whether both were dispensed.
  if (kind != 1) {
    External_InDispense(internalDays, amount, code, name, date, wonPerPoint);
    return;
  }
  const int d = internalDays;
  float rate;
  if (d >= 1 && d <= 15) {
    // Days 1 to 3 have their own items. Beyond that item 15 serves as the price of one further
    // day: 5 days cost item 3 plus twice item 15.
    rate = d <= 3 ? Zx_Price3(static_cast<int16_t>(d), date) : Zx_Price3(3, date) + Zx_Price3(15, date) * (d - 3);
    code = QStringLiteral("J5") + Two(d) + QStringLiteral("0000");
    name = QStringLiteral("내복약 %1일분").arg(d);
  } else if (d >= 16 && d <= 30) {
    rate = Zx_Price3(16, date);
    code = QStringLiteral("J5160000");
    name = QStringLiteral("내복약 16~30일분");
  } else {
    // Takes each count outside 1 to 30.
    rate = Zx_Price3(17, date);
    code = QStringLiteral("J5170000");
    name = QStringLiteral("내복약 31일분이상");
  }
  amount = Round_Won10(rate * wonPerPoint);
}

void Fee_InDispenseDays2008(int16_t kind, int16_t internalDays, int16_t /*externalDays*/, Currency& amount,
                            QString& code, QString& name, const QString& date, float wonPerPoint) {
  if (kind != 1) {
    External_InDispense(internalDays, amount, code, name, date, wonPerPoint);
    return;
  }
  const int d = internalDays;
  // For 1 to 15 days the item is the day count, so 10 days read item 10 directly instead of being
  // built up from items 3 and 15 as in Fee_InDispenseDays.
  const Band2008 b = Band_Of(d);
  if (d >= 1 && d <= 15) {
    code = QStringLiteral("J5") + Two(d) + QStringLiteral("0000");
    name = QStringLiteral("내복약 %1일분").arg(d);
  } else {
    // 25 days give J5121000.
    code = QStringLiteral("J5") + QString::fromLatin1(b.stem) + QStringLiteral("000");
    name = b.name ? QString::fromUtf8(b.name) : QStringLiteral("내복약 91일분이상");
  }
  // The rate goes to won without the two-decimal step of Fee_DispenseDays2008, as there is no
  // multiplier to apply.
  amount = Round_Won10(Zx_Price3(b.item, date) * wonPerPoint);
}

void Fee_InDispense(int16_t kind, int16_t internalDays, int16_t externalDays, Currency& amount, QString& code,
                    QString& name, const QString& date, float wonPerPoint) {
  if (From2008(date)) Fee_InDispenseDays2008(kind, internalDays, externalDays, amount, code, name, date, wonPerPoint);
  else Fee_InDispenseDays(kind, internalDays, externalDays, amount, code, name, date, wonPerPoint);
}

}  // namespace qel
