// First or return visit of a visit not yet stored, with its holiday or night mark: the rule of the
// chart's consultation-kind list ChtComBo(1) and the date header of the order grid's row 1.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qel {

// One row of the patient's visit list PersonSpread(4): column 1 date yyyy-mm-dd, 10 TotPrice,
// 22 Nw (days of medication).
struct VisitHistoryRow {
  QString date, totPrice, nw;
};

// The time of the visit "HH:MM": now, or with setting 336 "YES" the registration time of the
// visit's list row when it is not before the day hours (setting 113). An unreadable list keeps now.
QString Visit_TimeOf(const QString& visitDate, const QString& chartNo, const QString& now);

// The mark of a visit date (yyyymmdd) at a time: "(공휴)" on a Sunday or a held holiday;
// "(" + time + "심야진료)" outside the day hours of settings 113 to 115; else "".
struct DayMark {
  bool holiday = false, night = false;
  QString mark;
};
DayMark Visit_DayMark(const QString& visitDate, const QString& time);

// The visit-rule kind of the diagnoses (column 1 of rows 1 to 12 of the diagnosis grid) by the
// disease master's tn1: 3 anywhere, 1, 2 or 4 in row 1, 2 in a later row with setting 412 "YES";
// else 0. An empty row ends the scan; a master that cannot be read gives 0.
int16_t Dis_VisitKind(const QStringList& codes);

struct ClassifyResult {
  int16_t gb2 = 0;  // list place of ChtComBo(1)
  QString header;   // row 1, column 2 of the order grid
};

// The classification of an unsaved visit (visit date yyyymmdd, insurance class gb1, the diagnosis
// codes and the patient's visit list, oldest first); may ask "초재진 산정" (OK first visit).
ClassifyResult Visit_ClassifyRule(const QString& visitDate, const QString& chartNo, int16_t gb1,
                                  const QStringList& diagCodes, const std::vector<VisitHistoryRow>& history,
                                  const QString& now);

// True for the inpatient classes 6 to 11, 13, 15 and 17.
bool Gb1_IsInpatient(int gb1);

}  // namespace qel
