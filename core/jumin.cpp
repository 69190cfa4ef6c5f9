/*
 * Checks Korean resident registration numbers, derives century, sex and age from them, and splits
 * months into claim weeks. The seventh digit decides the century and the sex, and the first six
 * are the birth date as yymmdd. Visit dates pass through Date_Normalize before they are compared;
 * functions that take the date by non-const reference may rewrite the caller's text as yyyymmdd.
 * Positions given to Digit_Or0 and Number_Or0 count from 1.
 */
#include "core/jumin.h"

#include <QComboBox>
#include <QDate>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"

namespace qel {
namespace {

const QString kNoAge = QStringLiteral("계산불능");
// One weight for each of the first twelve digits; the thirteenth is the check digit itself.
constexpr int kWeights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};

bool All_Digits(const QString& text) {
  for (QChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The age functions read a character that is not a digit as 0.
int Digit_Or0(const QString& text, int pos) {
  // A position past the end also reads as 0, so a short number needs no length test by the caller.
  if (pos > text.size()) return 0;
  const QChar c = text[pos - 1];
  return (c >= '0' && c <= '9') ? c.unicode() - '0' : 0;
}

// A character that is not a digit keeps its place as 0: "9A" reads as 90.
int Number_Or0(const QString& text, int pos, int len) {
  int v = 0;
  for (int i = 0; i < len; ++i) v = v * 10 + Digit_Or0(text, pos + i);
  return v;
}

int Weighted_Sum(const QString& digits) {
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += Digit_Or0(digits, i + 1) * kWeights[i];
  return sum;
}

// 11 minus the remainder lies between 1 and 11, and the two-digit results lose their ten: a sum of
// 130 leaves 9 and gives 2, remainder 1 gives 0, remainder 0 gives 1.
int Check_Digit(const QString& digits) {
  int c = 11 - Weighted_Sum(digits) % 11;
  if (c > 9) c -= 10;
  return c;
}

QDate Date_Of(const QString& yyyymmdd) {
  // Text that Date_Normalize could not read ends here as an invalid date, which callers test for.
  if (yyyymmdd.size() != 8 || !All_Digits(yyyymmdd)) return QDate();
  return QDate(Number_Or0(yyyymmdd, 1, 4), Number_Or0(yyyymmdd, 5, 2), Number_Or0(yyyymmdd, 7, 2));
}

// The birth date century + yymmdd; invalid when that day does not exist.
QDate Birth_Date(const QString& number) {
  const int year = Jumin_Century(number) * 100 + Number_Or0(number, 1, 2);
  return QDate(year, Number_Or0(number, 3, 2), Number_Or0(number, 5, 2));
}

// These defaults stand when no age can be worked out: Age_Text then hands out -1 days and
// Age_TextYears 0 years.
struct AgeResult {
  QString text;
  int32_t days = -1;
  int32_t years = 0;
};

// The text is completed years, a point and two digits of months. Birth 19900520 at 20240310: the
// difference 339790 / 10000 gives 33 years; 406 calendar months leave 10, less one because day 20
// is not reached, so "33.09".
AgeResult Age_Compute(QString& date, const QString& number) {
  AgeResult r;
  Date_Normalize(date);
  const QDate at = Date_Of(date);
  if (!at.isValid()) {
    // The original reads the date as a date here and fails with its type-mismatch error.
    Msg_Box(QStringLiteral("형식이 일치하지 않습니다."));
    r.text = kNoAge;
    return r;
  }
  const int century = Jumin_Century(number);
  const int yy = Number_Or0(number, 1, 2);
  const int mm = Number_Or0(number, 3, 2);
  // The date and the century-prefixed birth date are all digits: read as whole numbers, not as texts.
  const double dateValue = Number_Or0(date, 1, 8);
  double birthValue = century * 1000000.0 + Number_Or0(number, 1, 6);
  int birthDay = Number_Or0(number, 5, 2);

  QDate base = Birth_Date(number);
  if (!base.isValid()) {
    // A copy, because Foreign_Check trims the text it is given.
    QString trimmed = Trim(number);
    if (trimmed.size() >= 6 && QDate(century * 100 + yy, mm, 1).isValid()) {
      // The day does not exist but the month does: days and months count from the 1st, while
      // birthValue and birthDay keep the digits of the number.
      base = QDate(century * 100 + yy, mm, 1);
    } else if (Foreign_Check(trimmed)) {
      // A foreigner's number without a usable month counts from 1 January: year 85 with century 19
      // makes birthValue 19850101.
      base = QDate(century * 100 + yy, 1, 1);
      birthValue = century * 1000000.0 + Number_Or0(number, 1, 2) * 10000.0 + 101;
      birthDay = 1;
    } else {
      r.text = kNoAge;
      return r;
    }
  }
  const int32_t years = static_cast<int32_t>(Fix((dateValue - birthValue) / 10000));
  const int32_t months = (at.year() - base.year()) * 12 + (at.month() - base.month());
  if (months / 12 == years) {
    int m = months % 12;
    if (birthDay > Number_Or0(date, 7, 2)) --m;
    // A date before the birth can give a negative month count, written with its sign: birth
    // 20240520 at 20240510 gives "0.-01".
    r.text = QString::number(years) + "." + (m < 0 ? "-" : "") + QString::number(std::abs(m)).rightJustified(2, '0');
  } else {
    // The birth month has come but not the day, so the calendar months are a year ahead: birth
    // 19900520 at 20240510 has 408 months (34 years) against 33 completed ones, and reads "33.11".
    r.text = QString::number(years) + ".11";
  }
  r.days = static_cast<int32_t>(base.daysTo(at));
  r.years = years;
  return r;
}

}  // namespace

// Returns 1 for a right number, 9 for a wrong one and 0 when the last six digits are absent or all
// zero, which is decided before anything else is tested. checkDigitOnly turns true only when the
// check digit is the sole mismatch.
int16_t Jumin_Check(const QString& number, bool* checkDigitOnly) {
  if (checkDigitOnly) *checkDigitOnly = false;
  if (number.size() == 7 || Mid(number, 8) == QLatin1String("000000")) return 0;
  if (number.size() != 13) return 9;
  if (!All_Digits(number)) return 9;
  const int month = number.mid(2, 2).toInt();
  const int day = number.mid(4, 2).toInt();
  const int seventh = number.mid(6, 1).toInt();
  // A foreigner's number (seventh digit 5 to 8) therefore gives 9 here; Foreign_Check is the
  // function that accepts those.
  if (month > 12 || day > 31 || seventh > 4) return 9;
  if (Check_Digit(number) == number.mid(12, 1).toInt()) return 1;
  if (checkDigitOnly) *checkDigitOnly = true;
  return 9;
}

// Trims the caller's text in place, also when the answer is false.
bool Foreign_Check(QString& number, bool* checkDigitOnly) {
  if (checkDigitOnly) *checkDigitOnly = false;
  number = Trim(number);
  if (number.isEmpty() || number.size() != 13) return false;
  if (Number_Or0(number, 8, 2) % 2 != 0) return false;
  const QChar seventh = number[6];
  // A seventh character other than 6, 7 or 8 passes only with a 6 in ninth place.
  if (seventh != '6' && seventh != '7' && seventh != '8' && number[8] != '6') return false;
  // The foreigner rule is the ordinary check digit plus 2, again without its ten: 8 becomes 0.
  int c = Check_Digit(number) + 2;
  if (c > 9) c -= 10;
  if (c == Digit_Or0(number, 13)) return true;
  if (checkDigitOnly) *checkDigitOnly = true;
  return false;
}

// Rewrites text whatever the result: too long a text or a kind outside 1 to 8 leaves it in the
// padded form with the dash, while the later exits leave it without the dash.
bool JuminNo_Verify(QString& text, bool* checkDigitOnly) {
  if (checkDigitOnly) *checkDigitOnly = false;
  const QString bare = QString(text).remove('-');
  // Placeholders fill from the right; a longer text keeps its extra characters on the left.
  const QString back = bare.size() >= 7 ? bare.right(7) : bare.rightJustified(7, ' ');
  const QString rest = bare.left(std::max<qsizetype>(0, bare.size() - 7));
  const QString front = rest.size() >= 6 ? rest : rest.rightJustified(6, ' ');
  text = front + "-" + back;
  if (text.size() != 14 || text[6] != '-') return false;
  const QChar kind = text[7];
  if (kind >= '5' && kind <= '8') {
    // a foreigner's number: the foreigner rule decides
    QString digits = text.left(6) + text.mid(7);
    text = digits;
    return Foreign_Check(digits, checkDigitOnly);
  }
  // born in the 1900s ("1", "2") or from 2000 on ("3", "4")
  if (kind < '1' || kind > '4') return false;
  const QString digits = text.left(6) + text.mid(7);
  text = digits;
  if (!All_Digits(digits)) return false;
  // The same digit as Check_Digit gives: 10 becomes 0 and 11 becomes 1.
  const int check = (11 - Weighted_Sum(digits) % 11) % 10;
  if (check == digits.mid(12, 1).toInt()) return true;
  if (checkDigitOnly) *checkDigitOnly = true;
  return false;
}

// 1 for an odd seventh digit (male), 2 for an even one (female), 0 when it is absent or not a
// digit.
int16_t Jumin_Sex(const QString& number) {
  if (number.size() < 7) return 0;
  const QChar c = number[6];
  if (c < '0' || c > '9') return 0;
  return (c.unicode() - '0') % 2 == 1 ? 1 : 2;
}

int16_t Jumin_Century(const QString& number) {
  switch (Digit_Or0(number, 7)) {
    case 1: case 2: case 5: case 6: return 19;
    case 3: case 4: case 7: case 8: return 20;
    default: return 18;
  }
}

// Eight characters are taken as already plain and not examined; an empty text becomes today.
void Date_Normalize(QString& date) {
  if (date.size() == 8) return;
  if (date.isEmpty()) {
    date = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
    return;
  }
  const QString t = Trim(date);
  // "yyyy-MM-dd", the form the statements pass, read without the format parser
  if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
    bool digits = true;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) digits = digits && t[i] >= '0' && t[i] <= '9';
    if (digits) {
      const QDate d(Number_Or0(t, 1, 4), Number_Or0(t, 6, 2), Number_Or0(t, 9, 2));
      if (d.isValid()) {
        // the statements pass a date a visit: made in one piece, without the parts as texts
        QString plain(8, Qt::Uninitialized);
        QChar* out = plain.data();
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) *out++ = t[i];
        date = plain;
        return;
      }
    }
  }
  // The last format serves eight digits with blanks around them, since the bare form has returned
  // above. "2024/3/15" becomes "20240315".
  for (const char* f : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyyMMdd"}) {
    const QDate d = QDate::fromString(t, QString::fromLatin1(f));
    if (d.isValid()) {
      date = d.toString(QStringLiteral("yyyyMMdd"));
      return;
    }
  }
  date = QString(t).remove('-');
}

QString Age_Text(QString& date, const QString& number, int16_t gb3, int32_t& outDays) {
  // Returns before date and outDays are touched, so the caller's outDays keeps its earlier value;
  // Age_TextYears sets outYears to 0 first.
  if (gb3 == 3) return kNoAge;
  const AgeResult r = Age_Compute(date, number);
  outDays = r.days;
  return r.text;
}

QString Age_TextYears(QString& date, const QString& number, int16_t gb3, int32_t& outYears) {
  outYears = 0;
  if (gb3 == 3) return kNoAge;
  const AgeResult r = Age_Compute(date, number);
  if (r.text != kNoAge) outYears = r.years;
  return r.text;
}

// True only on the nth birthday itself. Someone born on 29 February has it on 1 March in a common
// year: 20040229 with n 18 gives 20220301.
bool Is_AgeDay(QString& date, const QString& number, int16_t n) {
  if (Val(number) == 0) return false;
  Date_Normalize(date);
  const int year = Jumin_Century(number) * 100 + Number_Or0(number, 1, 2) + n;
  QDate day(year, Number_Or0(number, 3, 2), Number_Or0(number, 5, 2));
  if (!day.isValid()) day = QDate(year, 3, 1);
  return date == day.toString(QStringLiteral("yyyyMMdd"));
}

namespace {
// The birth date of a registration number and a visit date; false when either cannot be read.
bool Birth_AndDate(const QString& date, const QString& number, QDate* birth, QDate* at) {
  // Works on copies, so the caller's date keeps its form here.
  QString d = Trim(date);
  const QString num = Trim(number);
  if (Val(num) == 0) return false;
  Date_Normalize(d);
  *birth = Birth_Date(num);
  *at = Date_Of(d);
  return birth->isValid() && at->isValid();
}
}  // namespace

// The day of birth counts as day 1, hence n - 1: for birth 20240101, day 60 is 20240229.
bool Age_DaysReached(const QString& date, const QString& number, int32_t n) {
  QDate birth, at;
  return Birth_AndDate(date, number, &birth, &at) && birth.addDays(n - 1) <= at;
}

// Not the opposite of Age_DaysReached: both are true on the nth day itself, and both are false
// when a date cannot be read.
bool Age_WithinDays(const QString& date, const QString& number, int32_t n) {
  QDate birth, at;
  return Birth_AndDate(date, number, &birth, &at) && at <= birth.addDays(n - 1);
}

// Weeks run from Monday to Sunday, cut at the ends of the month. May 2024 starts on a Wednesday
// and gives five, from "1주 : 01~05" to "5주 : 27~31"; a month that does not exist gives an empty
// list.
QStringList Claim_Weeks(int year, int month) {
  QStringList weeks;
  const QDate first(year, month, 1);
  if (!first.isValid()) return weeks;
  const int last = first.daysInMonth();
  int start = 1;
  for (int day = 1; day <= last; ++day) {
    const QDate d(year, month, day);
    if (d.dayOfWeek() == Qt::Monday) start = day;
    if (d.dayOfWeek() == Qt::Sunday || day == last) {
      weeks << QString::number(weeks.size() + 1) + QStringLiteral("주 : ") +
                   QString::number(start).rightJustified(2, '0') + "~" + QString::number(day).rightJustified(2, '0');
    }
  }
  return weeks;
}

void Fill_WeekCombo(const QString& year, const QString& month, QComboBox* combo) {
  if (!combo) return;
  combo->clear();
  combo->addItem(QStringLiteral("0 : 월단위통합"));
  // The whole-month entry takes index 0, so the index of each week equals its number.
  if (!Hosp_Kind) combo->addItems(Claim_Weeks(static_cast<int>(Val(year)), static_cast<int>(Val(month))));
  combo->setCurrentIndex(0);
}

// Week 1 steps back to the last week of the month before: 202406 week 1 gives 202405 week 5.
// January goes to December of the previous year.
void Week_Prev(const QString& month, const QString& week, QString& outMonth, QString& outWeek) {
  if (Trim(week) != QLatin1String("1")) {
    outMonth = month;
    outWeek = QString::number(static_cast<int>(Val(week)) - 1);
    return;
  }
  int y = static_cast<int>(Val(month.left(4)));
  int m = static_cast<int>(Val(month.mid(4, 2))) - 1;
  if (m < 1) {
    m = 12;
    --y;
  }
  outMonth = QString::number(y).rightJustified(4, '0') + QString::number(m).rightJustified(2, '0');
  outWeek = QString::number(Claim_Weeks(y, m).size());
}

}  // namespace qel
