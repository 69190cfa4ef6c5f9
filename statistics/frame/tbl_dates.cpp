#include "statistics/frame/tbl_dates.h"

#include <cmath>

#include "core/jumin.h"
#include "core/text_width.h"
#include "platform/win/clock.h"

namespace qel {

namespace {

QDate Tbl_BirthDate(const QString& number) {
  const QString six = Left(number, 6);
  for (QChar c : six)
    if (!c.isDigit()) return QDate();
  if (six.size() < 6) return QDate();
  return QDate::fromString(QString::number(Jumin_Century(number)) + six, QStringLiteral("yyyyMMdd"));
}

// Months counted across month boundaries (the day ignored), checked against the completed years: in
// the month of the birthday, before the day, the months already make the new year and the years do
// not, which gives the old year and 11 months.
QString Tbl_AgeText(const QDate& birth, const QDate& ref) {
  const int m = (ref.year() - birth.year()) * 12 + (ref.month() - birth.month());
  const double diff = ref.toString(QStringLiteral("yyyyMMdd")).toDouble() - birth.toString(QStringLiteral("yyyyMMdd")).toDouble();
  const int y = static_cast<int>(std::floor(diff / 10000));
  if (m / 12 == y) return QString::number(m / 12) + QStringLiteral(",") + QString::number(m % 12);
  return QString::number(y) + QStringLiteral(",11");
}

}  // namespace

int16_t Tbl_MonthDays(const QString& date) {
  QString d = Trim(date);
  if (d.size() == 8) d = d.left(4) + QStringLiteral("-") + d.mid(4, 2) + QStringLiteral("-") + d.mid(6, 2);
  const QDate first = QDate::fromString(d.left(8) + QStringLiteral("01"), QStringLiteral("yyyy-MM-dd"));
  return first.isValid() ? static_cast<int16_t>(first.daysInMonth()) : int16_t(0);
}

QString Tbl_Age_YearMonth(const QString& number, QString& date) {
  const QString no = Trim(number);
  if (no.size() < 7) return QString();
  if (Trim(date).size() != 8) date = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  const QDate birth = Tbl_BirthDate(no);
  const QDate ref = QDate::fromString(Trim(date), QStringLiteral("yyyyMMdd"));
  if (!birth.isValid() || !ref.isValid()) return QString();
  return Tbl_AgeText(birth, ref);
}

QString Age_YearsMonths(const QString& number, const QDate& date) {
  const QDate birth = Tbl_BirthDate(Trim(number));
  if (!birth.isValid() || !date.isValid()) return QString();
  return Tbl_AgeText(birth, date);
}

}  // namespace qel
