/*
 * Prices one DRG stay: looks up the fee row of the admission year, then turns its points and the
 * length of stay into total, patient share and claimed amount. Drg_FindFee fills the DrgFeeEntry
 * that goes into DrgPriceInput, and Drg_Price works from that input alone, with Drg_Round for
 * points and Drg_Tens for won. Drg_AgeText supplies the age for the under-six rules. The
 * program-wide results declared in the header are not written here; storing them is left to the
 * caller.
 */
#include "drg/drg_price.h"

#include <QDate>
#include <QFileInfo>
#include <cmath>

#include "core/jumin.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// Shown as the age and also tested by Drg_Price to tell an unknown age, so both uses must keep the
// same text.
const QString kDrgNoAge = QStringLiteral("계산불능");

// The whole part of a product as its decimal text reads (15 significant digits), so that 613.336 x
// 1000 counts as 613336 and not 613335.99...
double DrgPrice_Whole(double v) { return Fix(QString::number(v, 'g', 15).toDouble()); }

// Stricter than toInt, which lets surrounding blanks and a sign through; an empty text fails.
bool DrgPrice_Digits(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// Looks at the first dropped digit alone. With n = -3, 1.235 gives digit 5 and kept 123, so 124 /
// 100 = 1.24; with n = 1, 1235 gives digit 5 and kept 123, so 1240.
double Drg_Round(double a, int16_t n) {
  if (n == 0) return 0;
  const int k = std::abs(int(n));
  if (n < 0) {
    const double keep = std::pow(10.0, k - 1);
    const double digit = std::fmod(DrgPrice_Whole(a * std::pow(10.0, k)), 10.0);
    double kept = DrgPrice_Whole(a * keep);
    if (digit >= 5) kept += 1;
    return kept / keep;
  }
  const double unit = std::pow(10.0, k);
  const double digit = std::fmod(DrgPrice_Whole(a / std::pow(10.0, k - 1)), 10.0);
  double kept = DrgPrice_Whole(a / unit);
  if (digit >= 5) kept += 1;
  return kept * unit;
}

QString Drg_AgeText(const QString& dateIn, const QString& number, int32_t& days) {
  days = -1;
  QString date = Trim(dateIn);
  if (date.size() != 8) Date_Normalize(date);
  const QDate at(date.left(4).toInt(), date.mid(4, 2).toInt(), date.mid(6, 2).toInt());
  const QString six = number.left(6);
  if (!DrgPrice_Digits(date) || !at.isValid() || number.size() < 6 || !DrgPrice_Digits(six)) return kDrgNoAge;
  int century = 19;
  // The seventh digit picks the century; a six-digit number counts as 19xx. For 5 to 8 the birth
  // digits are compared with the date's yymmdd: at 20080315, 050101 is taken as 2005 and 700101 as
  // 1970.
  const QChar seventh = number.size() >= 7 ? number[6] : QChar();
  if (seventh == '0' || seventh == '9') century = 18;
  else if (seventh == '3' || seventh == '4') century = 20;
  else if (seventh >= '5' && seventh <= '8') century = six <= date.mid(2, 6) ? 20 : 19;
  const int year = century * 100 + six.left(2).toInt();
  QDate birth(year, six.mid(2, 2).toInt(), six.mid(4, 2).toInt());
  // A day the month does not have falls back to the first, so 990231 counts from 1999-02-01; a bad
  // month still ends as unknown.
  if (!birth.isValid()) birth = QDate(year, six.mid(2, 2).toInt(), 1);
  if (!birth.isValid()) return kDrgNoAge;
  const int months = (at.year() - birth.year()) * 12 + (at.month() - birth.month());
  // whole years from the digits as numbers, the birth's own day included
  const double birthValue = (QString::number(century) + six).toDouble();
  // Birth 20050316 at 20080315 gives 29999 / 10000, so 2 years, while the calendar months make 36.
  // The two disagree the day before the birthday, and the text becomes "2.11" instead of "3.00".
  const int years = int(Fix((date.toDouble() - birthValue) / 10000));
  QString text = months / 12 == years ? QString::number(years) + QLatin1Char('.') +
                                            QString::number(months % 12).rightJustified(2, QLatin1Char('0'))
                                      : QString::number(years) + QStringLiteral(".11");
  // Born on 20 February and seen on 15 March, the calendar says one month though none is complete.
  if (months == 1 && six.mid(4, 2) > date.mid(6, 2)) text = QStringLiteral("0.00");
  days = int32_t(birth.daysTo(at));
  return text;
}

QString Drg_FeeDbFile(const QString& feeDb, const QString& admitYear) {
  // Years compare as text, which orders correctly only with four characters.
  if (admitYear < QLatin1String("2003")) return feeDb;
  const qsizetype slash = feeDb.lastIndexOf(QLatin1Char('\\'));
  return feeDb.left(slash + 1) + QStringLiteral("drg") + admitYear + QStringLiteral(".mdb");
}

// The entry is cleared first, so a failed or fruitless lookup never leaves the previous stay's
// figures in it.
bool Drg_FindFee(const QString& feeDb, const QString& admitYear, const QString& drgNo, int kind, bool hospital,
                 DrgFeeEntry* entry, bool* missing) {
  *entry = DrgFeeEntry();
  if (missing) *missing = false;
  const QString file = Drg_FeeDbFile(feeDb, admitYear);
  if (!QFileInfo(Path_Local(file)).isFile()) {
    if (missing) *missing = true;
    return false;
  }
  auto db = Database::Open(file, Database::ReadOnly);
  if (!db) {
    if (missing) *missing = true;
    return false;
  }
  Query q(*db, QStringLiteral("select * from drg where code = ?"));
  q.Bind(1, drgNo);
  if (!q.Ok() || !q.Next()) {
    // a file without its table, or a read that failed, is no fee file: not an unknown number
    if (!q.Ok() || q.Error().Failed()) {
      if (missing) *missing = true;
      return false;
    }
    // The empty entry has zero points, which makes Drg_Price stop unpriced.
    return true;
  }
  const auto text = [&q](const char* column) {
    const int i = q.ColumnIndex(QString::fromLatin1(column));
    // A column the year's table lacks reads as empty text and so as 0.
    return i < 0 ? QString() : q.Value(i).toString();
  };
  // numbers are the leading numeric part of the field's text
  const auto num = [&text](const char* column) { return Val(text(column)); };
  entry->code = Trim(text("code"));
  entry->name = text("name");
  entry->avgdays = num("avgdays");
  entry->mindays = num("mindays");
  entry->maxdays = num("maxdays");
  entry->fixrate = num("fixrate");
  entry->actrate = num("actrate");
  entry->matrate = num("matrate");
  entry->point = kind == 1 ? num("point1") : kind == 2 ? num("point2") : (kind == 3 || kind == 6) ? num("point3") : num("point4");
  // Before 2003 jumdang stays 0, as Drg_Price then works the unit price out itself.
  if (admitYear >= QLatin1String("2008")) entry->jumdang = hospital ? num("jumdang3") : num("jumdang4");
  else if (admitYear >= QLatin1String("2003")) entry->jumdang = num("jumdang");
  return true;
}

// Division cuts toward zero, so a negative remainder takes one more ten off: 1239 gives 1230 and
// -15 gives -20.
Currency Drg_Tens(Currency c) {
  const int64_t ten = 10 * Currency::kScale;
  int64_t r = c.Raw() / ten;
  if (c.Raw() < 0 && c.Raw() % ten != 0) --r;
  return Currency::FromRaw(r * ten);
}

QString Drg_TenDigits(Currency c) {
  const QString t = QStringLiteral("0000000000") + c.ToString();
  return t.right(10);
}

// The order of the steps matters: later share rules replace P outright, while meals and MRI are
// added after them so that their shares survive.
DrgPriceResult Drg_Price(const DrgPriceInput& in) {
  DrgPriceResult r;
  const DrgFeeEntry& f = in.fee;
  if (f.point == 0 || in.los == 0) return r;
  r.priced = true;
  const auto R = [](double x) { return Drg_Round(x, -3); };
  const double los = in.los;

  // unit price: weighted point values before 2003, the DRG's own from 2003
  double U = f.jumdang;
  if (in.admitYear < QLatin1String("2003")) U = Drg_Round(in.unitLast * f.matrate / 100 + in.unitThis * f.actrate / 100, -2);
  r.unitPrice = U;

  // F is the fixed part of the points, V the part that varies with the days. With 1000 points,
  // fixrate 0.4, mindays 2, maxdays 10 and avgdays 5, F is 400 and V 600; one day gives (400 +
  // 300) x 0.8 = 560, twelve days (1000 + 216) x 0.8 = 972.8, and a stay in between 800.
  const double F = R(f.point * f.fixrate);
  const double V = R(f.point * (1 - f.fixrate));
  double IP;
  if (los < f.mindays)
    IP = R((F + R(R(V * los) / f.mindays)) * 0.8);
  else if (los > f.maxdays)
    IP = R((f.point + R(R(R(V * (los - f.maxdays)) / f.avgdays) * 0.9)) * 0.8);
  else
    IP = R(f.point * 0.8);
  // The patient's part follows the actual days even within the normal range: with the figures
  // above, three days give D = 360 and PP = 152.
  const double D = R(R(V * los) / f.avgdays);
  const double PP = R((F + D) * 0.2);
  r.insurerPoints = IP;
  r.patientPoints = PP;

  Currency T = Drg_Tens(Currency::FromDouble((IP + PP) * U));
  const double B = R((F + D) * U);
  const double rate = in.drgNo.startsWith(QLatin1String("3700")) && in.claimYear >= QLatin1String("2006") ? 0.17 : 0.2;
  Currency P = Currency::FromDouble(R(B * rate));

  // high-cost outlier: the part of the fee-for-service total beyond the DRG total and one million
  const Currency million = Currency::FromWon(1000000);
  // A DRG total of 2,000,000 against 3,500,000 leaves E = 500,000, which adds 450,000 to the total
  // and, at rate 0.2, 90,000 to the share.
  if (in.feeForService > Currency() && T + million < in.feeForService) {
    const double E = (in.feeForService - T - million).ToDouble();
    T += Drg_Tens(Currency::FromDouble(E * 0.9));
    P += Drg_Tens(Currency::FromDouble(E * 0.9 * rate));
  }
  // the stapler add-on of the appendectomy DRG
  if (in.claimYear >= QLatin1String("2004") && in.drgNo.startsWith(QLatin1String("1571"))) {
    // The add-on counts once however many codes match; its share is 20 percent of it, whatever
    // rate is.
    bool stapler = false;
    for (const QString& c : in.procedures) stapler = stapler || Trim(c).toUpper() == QLatin1String("Q3017");
    if (stapler) {
      T += Currency::FromWon(138000);
      P += Currency::FromWon(27600);
    }
  }
  // Replaces the share, outlier and stapler parts included; the total keeps both.
  if (in.special1.toUpper() == QLatin1String("V193") || in.special2.toUpper() == QLatin1String("V193"))
    P = Currency::FromDouble(B * 0.1);

  int32_t days = 0;
  const QString age = Drg_AgeText(in.admitDate, in.jumin, days);
  const bool ageKnown = !age.startsWith(kDrgNoAge);
  const double ageValue = ageKnown ? Val(age) : 0;
  // Overrides the V193 share as well. The ageKnown test is needed because an unknown age stands as
  // 0 and would pass as under six.
  if (in.claimYear >= QLatin1String("2006") && ageKnown && ageValue < 6) {
    if (in.claimYear >= QLatin1String("2008")) {
      if (Age_WithinDays(in.admitDate, in.jumin, 27)) {
        r.specialCode = QStringLiteral("F005");
        P = Currency();
      } else {
        r.specialCode = QStringLiteral("F004");
        P = Currency::FromDouble(B * in.zx154.ToDouble() / 100);
      }
    } else {
      r.specialCode = QStringLiteral("F004");
      P = Currency();
    }
  }

  // mealC enters the total without a patient share in any year, and mealD has one only in 2007.
  const Currency meals = in.mealA + in.mealB + in.mealC + in.mealD;
  if (meals > Currency()) {
    T += meals;
    if (in.claimYear >= QLatin1String("2008")) {
      P += in.mealA * (in.zx153.ToDouble() / 100);
      P += in.mealB * (double(in.zx121) / 100);
    } else if (in.claimYear == QLatin1String("2007")) {
      if (!(ageValue < 6)) P += in.mealA * (double(in.zx46) / 100);
      P += in.mealD * 0.5;
      P += in.mealB * (double(in.zx121) / 100);
    } else {
      P += in.mealA * (double(in.zx46) / 100);
      P += in.mealB * (double(in.zx121) / 100);
    }
  }
  // Both are floored before the subtraction, so the claimed amount is in whole tens too; the MRI
  // amounts come afterwards and are not floored.
  T = Drg_Tens(T);
  P = Drg_Tens(P);
  Currency C = T - P;
  if (in.mriTotal > Currency()) {
    T += in.mriTotal;
    P += in.mriShare;
    C += in.mriClaimed;
  }
  if (in.current) {
    if (in.visitKind == 2) {
      r.support = P;
      r.caption = QStringLiteral("[희귀난치성질환지원대상자]");
    } else if (in.visitKind == 3) {
      // The share worked out so far, MRI part included, gives way to a fifth of these two meal
      // amounts, and the claim takes the rest.
      P = Drg_Tens((in.mealA + in.mealD) * 0.2);
      C = T - P;
      r.caption = QStringLiteral("[차상위본인부담경감대상자]");
    }
  }
  r.total = T;
  r.share = P;
  r.claimed = C;
  return r;
}

}  // namespace qel
