// How the income window cuts a report period into yearly runs over the visit-list databases, and the
// visit condition of a run: a date range with the department and room filters, always bound.
#pragma once
#include <QString>
#include <QVariantList>
#include <vector>

namespace qel {

struct TblPeriod;

// The visit condition of a run: visits from `from` to `to` (yyyymmdd texts), of department gb2 and
// room gb5 when they are 0 or more (-1: no filter).
struct IncomeCond {
  QString from, to;
  int dept = -1, room = -1;
  // The condition as SQL (" ymd between ? and ? and gb2 = ? and gb5 = ?") with its values appended
  // to args in that order.
  QString Sql(QVariantList& args) const;
  // Only the department and room filters (" and gb2 = ?" ...), for the passes that repeat them.
  QString FilterSql(QVariantList& args) const;
};

// One run: a year's visit list and the condition of that year's part of the period.
struct IncomeRun {
  QString year;  // four digits
  QString path;  // Tbl_DbListPrefix + year + ".mdb"
  IncomeCond cond;
};

// The runs of a period, one per calendar year (years compared as numbers): none when the from-year
// is after the to-year; the first year from the period's from-date, the last to its to-date, the
// years between whole. dept and room are the list positions less one (-1 for "All").
std::vector<IncomeRun> Income_Runs(const TblPeriod& p, int dept, int room);

// The list database of a year: Tbl_DbListPrefix + yyyy + ".mdb".
QString Income_ListPath(const QString& year);

}  // namespace qel
