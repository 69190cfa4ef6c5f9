// The pregnancy date rules shared by the pregnancy record and the obstetric record windows: the
// expected date of confinement from the last menstrual period and the gestational age on a visit date.
#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace qel {

// The EDC (yyyymmdd) for an LMP (yyyymmdd): LMP + 280 days. Empty when the LMP is no real day.
QString Calc_Edc(const QString& lmp);
// Gestational age in days on the visit date: 280 − (EDC − visit). Nothing when either text is no real
// day (yyyymmdd) or the visit lies more than 280 days before the EDC.
std::optional<int> Gest_Days(const QString& edc, const QString& visit);
// The same as weeks and days, "8주 4일"; empty when there is none.
QString Gest_AgeText(const QString& edc, const QString& visit);
// A yyyymmdd text as a date (invalid unless it is exactly 8 digits of a real day).
QDate Ymd_Date(const QString& ymd);

}  // namespace qel
