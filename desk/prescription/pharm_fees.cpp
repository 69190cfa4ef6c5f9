/*
 * Prices what a pharmacy charges for the medicine days of one visit. Pharm_FeeRows settles the
 * time class, the age class and the dated rule set first, then adds rows in charging order: each
 * takes its points from a numbered rate item, gets its surcharge and goes through Pharm_ToWon.
 * Every amount lands twice, in a row and in the named field that Sum adds, so a new fee needs
 * both. The code here keeps no state between calls.
 */
#include "desk/prescription/pharm_fees.h"

#include "core/currency.h"
#include "core/vb_convert.h"
#include "fee/fee_rate.h"
#include "fee/money_round.h"

namespace qel {

namespace {

// A band of days with its rate item, code and name.
struct Band {
  // Both ends belong to the band.
  int from, to;  // to 0: no upper end
  int16_t item;
  const char* code;
  const char* name;
};

// Oral dispensing fee above 15 days.
const Band kOral2008[] = {
    {16, 20, 80, "Z4316", "처방조제-내복약 16~20일분"}, {21, 25, 81, "Z4321", "처방조제-내복약 21~25일분"},
    {26, 30, 82, "Z4326", "처방조제-내복약 26~30일분"}, {31, 40, 83, "Z4331", "처방조제-내복약 31~40일분"},
    {41, 50, 84, "Z4341", "처방조제-내복약 41~50일분"}, {51, 60, 85, "Z4351", "처방조제-내복약 51~60일분"},
    {61, 70, 86, "Z4361", "처방조제-내복약 61~70일분"}, {71, 80, 87, "Z4371", "처방조제-내복약 71~80일분"},
    {81, 90, 88, "Z4381", "처방조제-내복약 81~90일분"}, {91, 0, 89, "Z4391", "처방조제-내복약 91일분 이상"},
};
const Band kOralEarlier[] = {
    {16, 30, 26, "Z4116", "처방조제-내복약 16~30일분"},
    {31, 0, 27, "Z4117", "처방조제-내복약 31일분 이상"},
};
// Drug management fee above 13 days.
const Band kMgmt2008[] = {
    {14, 14, 90, "Z5214", "의약품관리료14일분"},     {15, 15, 91, "Z5215", "의약품관리료15일분"},
    {16, 20, 92, "Z5216", "의약품관리료16~20일분"},  {21, 25, 93, "Z5221", "의약품관리료21~25일분"},
    {26, 30, 94, "Z5226", "의약품관리료26~30일분"},  {31, 40, 95, "Z5231", "의약품관리료31~40일분"},
    {41, 50, 96, "Z5241", "의약품관리료41~50일분"},  {51, 60, 97, "Z5251", "의약품관리료51~60일분"},
    {61, 70, 98, "Z5261", "의약품관리료61~70일분"},  {71, 80, 99, "Z5271", "의약품관리료71~80일분"},
    {81, 90, 100, "Z5281", "의약품관리료81~90일분"}, {91, 0, 101, "Z5291", "의약품관리료91일분이상"},
};
const Band kMgmtEarlier[] = {
    {14, 19, 74, "Z5140", "의약품관리료14~19일분"}, {20, 27, 75, "Z5150", "의약품관리료20~27일분"},
    {28, 39, 76, "Z5160", "의약품관리료28~39일분"}, {40, 59, 77, "Z5170", "의약품관리료40~59일분"},
    {60, 89, 78, "Z5180", "의약품관리료60~89일분"}, {90, 0, 79, "Z5190", "의약품관리료90일분이상"},
};

// Returns the first band that holds the day count, or null when the count lies below the first
// band. Pharm_FeeRows uses the result untested, so a table must start right after the days coded
// by formula (16 for oral, 14 for management), leave no gap and end in an open band.
template <size_t N>
const Band* Band_Of(const Band (&bands)[N], int days) {
  for (const Band& b : bands)
    if (days >= b.from && (b.to == 0 || days <= b.to)) return &b;
  return nullptr;
}

enum class Time { Day, Night, Holiday };

// The basic dispensing fee rows by time and age.
struct BasicRow {
  Time time;
  bool under6;
  const char* code;
  const char* name;
};
const BasicRow kBasic[] = {
    {Time::Day, false, "Z2000", "기본조제기술료(방문당)"},
    {Time::Day, true, "Z2000600", "기본조제기술료(방문당) - 6세미만"},
    {Time::Night, false, "Z2000010", "기본조제기술료(방문당) - 야간"},
    {Time::Night, true, "Z2000610", "기본조제기술료(방문당) - 6세미만야간"},
    {Time::Holiday, false, "Z2000050", "기본조제기술료(방문당) - 공휴"},
    {Time::Holiday, true, "Z2000650", "기본조제기술료(방문당) - 6세미만공휴"},
};

}  // namespace

// Tens come from dividing before the rounding and multiplying after it: 637 won becomes 63.7, then
// 64, then 640, while 634 becomes 630.
int64_t Pharm_ToWon(double points, const QString& visitDate) {
  // A float product can fall just below a whole won, which Fix then drops; computing in double
  // would change some amounts.
  const float product = float(points) * Zd_Price(30, visitDate, 0);
  const int64_t won = int64_t(Fix(double(product)));
  // tens of won, half up on the units
  return Round_Won(Currency::FromRaw(won * (Currency::kScale / 10))).WholeWon() * 10;
}

PharmFees Pharm_FeeRows(int oral, int external, int injection, const QString& date, const QString& kindText,
                        const QString& age, bool y2008) {
  PharmFees f;
  auto r = [&](int16_t item) { return double(Zd_Price(item, date, 0)); };
  // A text with both marks counts as night, because that test comes first.
  const Time time = kindText.contains(QStringLiteral("심")) ? Time::Night
                    : kindText.contains(QStringLiteral("공")) ? Time::Holiday
                                                              : Time::Day;
  // An age of 5.11 is under 6 and 6.0 is not; a blank age reads as 0 and so counts as under 6.
  const bool under6 = Val(age) < 6;
  // Dates compare as text, which orders them correctly only as eight digits, yyyymmdd.
  const bool before200107 = !y2008 && date < QStringLiteral("20010701");
  const bool before200201 = !y2008 && date < QStringLiteral("20020101");

  // A row with its surcharge items (0: none); returns its amount.
  auto add = [&](QString code, QString name, double base, int16_t nightItem, int16_t holidayItem, bool round = true) {
    double points = base;
    // With an item number of 0 the row keeps its plain code and points, as the management rows do
    // at night.
    if (time == Time::Night && nightItem) {
      code += "010";
      name += QStringLiteral(" - 야간");
      // The item holds a percentage: 10 points at a rate of 30 become 13.
      points = base * (1 + r(nightItem) / 100);
    } else if (time == Time::Holiday && holidayItem) {
      code += "050";
      name += QStringLiteral(" - 공휴");
      points = base * (1 + r(holidayItem) / 100);
    }
    if (round) points = Round_Dec2(float(points));
    PharmFeeRow row{code, name, points, Pharm_ToWon(points, date)};
    f.rows.push_back(row);
    return row.amount;
  };

  if (oral > 0) {
    if (oral <= 15) {
      // Code and rate item follow from the days: 7 days give Z4107 and item 17.
      f.oral = add(QStringLiteral("Z41%1").arg(oral, 2, 10, QLatin1Char('0')),
                   QStringLiteral("처방조제-내복약 %1일분").arg(oral), r(int16_t(oral + 10)), 9, 10);
    } else {
      const Band* b = y2008 ? Band_Of(kOral2008, oral) : Band_Of(kOralEarlier, oral);
      f.oral = add(QString::fromUtf8(b->code), QString::fromUtf8(b->name), r(b->item), 9, 10);
    }
  }
  // Before 20010701 external medicine and injections share this one row, charged once even when
  // both are present.
  if (external > 0 || (before200107 && injection > 0)) {
    const QString alone = before200107 ? QStringLiteral("처방조제-외용또는주사-단독") : QStringLiteral("처방조제-외용-단독");
    const QString with = before200107 ? QStringLiteral("처방조제-외용또는주사-내복동시") : QStringLiteral("처방조제-외용-내복동시");
    f.external = oral > 0 ? add(QStringLiteral("Z4121"), with, r(32), 33, 34) : add(QStringLiteral("Z4120"), alone, r(31), 33, 34);
  }
  if (oral > 0 || external > 0 || injection > 0) {
    // Without oral medicine the management fee counts one day.
    const int d = oral > 0 ? oral : 1;
    if (before200201) {
      // taken per dispensing day, as its name says
      f.management = add(QStringLiteral("Z5000"), QStringLiteral("의약품관리료(조제1일당)"), r(50) * d, 0, 0);
    } else if (d <= 13) {
      // 7 days give Z5070 and item 67.
      f.management = add(QStringLiteral("Z5%1").arg(d, 2, 10, QLatin1Char('0')) + "0", QStringLiteral("의약품관리료%1일분").arg(d),
                         r(int16_t(d + 60)), 0, 0);
    } else {
      const Band* b = y2008 ? Band_Of(kMgmt2008, d) : Band_Of(kMgmtEarlier, d);
      f.management = add(QString::fromUtf8(b->code), QString::fromUtf8(b->name), r(b->item), 0, 0);
    }
  }
  if (oral > 0 || external > 0 || before200107) {
    f.guidance = add(QStringLiteral("Z3000"), QStringLiteral("복약지도료(방문당)"), r(6), 7, 8);
    double base = r(2);
    // The surcharge comes before the under-6 points, which therefore are not raised: base 10, 30
    // percent and 2 child points give 15, not 15.6.
    if (time == Time::Night) base *= 1 + r(3) / 100;
    if (time == Time::Holiday) base *= 1 + r(4) / 100;
    if (under6) base += r(5);
    // The table holds one row for each pair of time and age class, so exactly one is charged.
    for (const BasicRow& b : kBasic)
      if (b.time == time && b.under6 == under6) {
        const double points = Round_Dec2(float(base));
        f.rows.push_back({QString::fromUtf8(b.code), QString::fromUtf8(b.name), points, Pharm_ToWon(points, date)});
        f.basic = f.rows.back().amount;
      }
    f.pharmacy = add(QStringLiteral("Z1000"), QStringLiteral("약국관리료(방문당)"), r(1), 0, 0, false);
  } else if (injection > 0) {
    // Under the rules before 20010701 the branch above is taken instead; here the management fee
    // is the only row.
    f.injectionsOnly = true;
  }
  return f;
}

}  // namespace qel
