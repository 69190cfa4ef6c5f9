/*
 * Turns an item number and a date into a rate: the date is resolved to a slot first, and the slot
 * then indexes the table of the wanted set. Zx_Needed puts a warning on top of that look-up and
 * keeps in g_zeroWarned what it has reported. The two drug-management functions differ only in the
 * band table they hand to DrugMgmt_Line, which picks the band, prices it through Zx_Price and
 * composes code and name.
 */
#include "fee/fee_rate.h"

#include <set>
#include <utility>

#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/money_round.h"
#include "platform/ui/dialogs.h"

namespace qel {

float Zx_Price(int16_t item, const QString& date, int16_t set) {
  // The slot depends on item and date alone, so the five sets of an item share one list of
  // effective dates.
  const int slot = Zx_Slot(item, date);
  switch (set) {
    case 2: return Zx_Tab2(item, slot);
    case 3: return Zx_Tab3(item, slot);
    case 4: return Zx_Tab4(item, slot);
    case 5: return Zx_Tab5(item, slot);
    default: return Zx_Tab1(item, slot);
  }
}

float Zx_Price2(int16_t item, const QString& date) { return Zx_Price(item, date, 2); }
float Zx_Price3(int16_t item, const QString& date) { return Zx_Price(item, date, 3); }
float Zx_Price4(int16_t item, const QString& date) { return Zx_Price(item, date, 4); }
float Zx_Price5(int16_t item, const QString& date) { return Zx_Price(item, date, 5); }

namespace {
// (item, set) pairs already warned about; sets 1 to 5.
std::set<std::pair<int16_t, int16_t>> g_zeroWarned;
}  // namespace

float Zx_Needed(int16_t item, const QString& date, int16_t set) {
  const float rate = Zx_Price(item, date, set);
  if (rate != 0) return rate;
  // Folded the way Zx_Price folds it, so that sets 0 and 1, which read the same table, share one
  // warning.
  const int16_t s = (set >= 2 && set <= 5) ? set : int16_t(1);
  // The pair is recorded before the box opens. The date is not part of it: a zero rate on a second
  // date stays quiet until the reset.
  if (g_zeroWarned.insert({item, s}).second)
    Msg_Box(QStringLiteral("자동수가 ZX") + QString::number(item) +
                (s == 1 ? QString() : QStringLiteral(" (") + QString::number(s) + QStringLiteral("번 단가)")) +
                QStringLiteral("의 ") + Trim(date) +
                QStringLiteral(" 적용 단가가 0입니다.\r\n이 단가로 계산되는 진료비는 0원이 됩니다. 수가자료를 확인하시기 바랍니다."),
            vbExclamation, QStringLiteral("확인"));
  return rate;
}

void Zx_NeededReset() { g_zeroWarned.clear(); }

float Zd_Price(int16_t item, const QString& date, int16_t kind) {
  const int slot = Zd_Slot(item, date);
  return kind == 2 ? Zd_Tab2(item, slot) : Zd_Tab1(item, slot);
}

float Zd_Price2(int16_t item, const QString& date) { return Zd_Price(item, date, 2); }

namespace {

// One day band of a drug-management builder: days lo..hi use the ZX item and band number given.
struct DrugBand {
  // Both ends are inclusive.
  int16_t lo, hi;
  int16_t item;
  int16_t number;  // code number before the inpatient base is added
  const char* name;
};

// Days 1 to 13 are bands of their own (item 100 + days); the tables start at 14. The last band of
// each table also takes 0 days or less.
constexpr DrugBand kBandsBefore2008[] = {
    {14, 19, 114, 14, "의약품관리료 14~19일분"}, {20, 27, 115, 15, "의약품관리료 20~27일분"},
    {28, 39, 116, 16, "의약품관리료 28~39일분"}, {40, 59, 117, 17, "의약품관리료 40~59일분"},
    {60, 89, 118, 18, "의약품관리료 60~89일분"}, {90, INT16_MAX, 119, 19, "의약품관리료 90일분 이상"},
};

// Band numbers start at 24 here, so neither these codes nor their inpatient forms (74 to 85)
// coincide with those of the earlier table.
constexpr DrugBand kBandsFrom2008[] = {
    {14, 14, 137, 24, "의약품관리료 14일분"},    {15, 15, 138, 25, "의약품관리료 15일분"},
    {16, 20, 139, 26, "의약품관리료 16~20일분"}, {21, 25, 140, 27, "의약품관리료 21~25일분"},
    {26, 30, 141, 28, "의약품관리료 26~30일분"}, {31, 40, 142, 29, "의약품관리료 31~40일분"},
    {41, 50, 143, 30, "의약품관리료 41~50일분"}, {51, 60, 144, 31, "의약품관리료 51~60일분"},
    {61, 70, 145, 32, "의약품관리료 61~70일분"}, {71, 80, 146, 33, "의약품관리료 71~80일분"},
    {81, 90, 147, 34, "의약품관리료 81~90일분"}, {91, INT16_MAX, 148, 35, "의약품관리료 91일분 이상"},
};

// N comes from the array itself, so tables of different length share this code. The kind also
// serves as the rate set: 1 reads the outpatient rates, 2 the second table.
template <size_t N>
void DrugMgmt_Line(const DrugBand (&bands)[N], int16_t kind, int16_t days, const QString& date, float factor,
                   Currency& amount, QString& code, QString& name) {
  const int hospitalDigit = Clinic_IsHospital() ? 7 : 8;
  const int base = kind == 1 ? 0 : 50;

  int16_t item = 0, number = 0;
  QString band;
  if (days >= 1 && days <= 13) {
    item = static_cast<int16_t>(100 + days);
    number = days;
    band = QStringLiteral("의약품관리료 ") + QString::number(days) + QStringLiteral("일분");
  } else {
    // Preset to the last band and replaced only on a match, so b is never null. With the 2008
    // table, 18 days gives item 139 and number 26.
    const DrugBand* b = &bands[N - 1];
    for (const DrugBand& x : bands)
      if (days >= x.lo && days <= x.hi) b = &x;
    item = b->item;
    number = b->number;
    band = QString::fromUtf8(b->name);
  }

  // A single times a single, as the rate and the factor are kept.
  const float rate = Zx_Price(item, date, kind) * factor;
  amount = Round_Won10(rate);
  // Always 8 characters: an inpatient stay of 18 days in a hospital gives 50 + 26 = 76, hence
  // "AL776000".
  code = QStringLiteral("AL") + QString::number(hospitalDigit) +
         QStringLiteral("%1").arg(base + number, 2, 10, QLatin1Char('0')) + QStringLiteral("000");
  name = (kind == 1 ? QStringLiteral("외래") : QStringLiteral("입원")) + band;
}

}  // namespace

// The date selects the rate, not the band table, so the caller has to choose between this and
// Fee_DrugMgmt2008.
void Fee_DrugMgmt(int16_t kind, int16_t days, const QString& date, float factor, Currency& amount,
                  QString& code, QString& name) {
  DrugMgmt_Line(kBandsBefore2008, kind, days, date, factor, amount, code, name);
}

void Fee_DrugMgmt2008(int16_t kind, int16_t days, const QString& date, float factor, Currency& amount,
                      QString& code, QString& name) {
  DrugMgmt_Line(kBandsFrom2008, kind, days, date, factor, amount, code, name);
}

}  // namespace qel
