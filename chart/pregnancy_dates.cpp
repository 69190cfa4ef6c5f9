/*
 * Counts whole days around a 280-day term, with a text that is no real day giving an empty result.
 */
#include "chart/pregnancy_dates.h"

#include <QDate>

#include "fee/money_round.h"

namespace qel {

QDate Ymd_Date(const QString& ymd) { return Ymd_ToDate(ymd); }

QString Calc_Edc(const QString& lmp) {
  const QDate d = Ymd_Date(lmp);
  return d.isValid() ? d.addDays(280).toString(QStringLiteral("yyyyMMdd")) : QString();
}

std::optional<int> Gest_Days(const QString& edc, const QString& visit) {
  const QDate e = Ymd_Date(edc), v = Ymd_Date(visit);
  if (!e.isValid() || !v.isValid()) return std::nullopt;
  const qint64 days = v.daysTo(e);
  // Only the early side is bounded: a visit 10 days past the EDC has days = -10 and gives 290,
  // which reads as 41 weeks 3 days.
  if (days > 280) return std::nullopt;
  return int(280 - days);
}

QString Gest_AgeText(const QString& edc, const QString& visit) {
  const std::optional<int> g = Gest_Days(edc, visit);
  if (!g) return {};
  return QString::number(*g / 7) + QStringLiteral("주 ") + QString::number(*g % 7) + QStringLiteral("일");
}

}  // namespace qel
