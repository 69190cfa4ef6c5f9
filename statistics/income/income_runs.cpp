/*
 * Splits a report period at the year ends, because each year's visits sit in a database of their
 * own, and gives each piece its condition as SQL with bound values.
 */
#include "statistics/income/income_runs.h"

#include "core/vb_convert.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {

QString IncomeCond::FilterSql(QVariantList& args) const {
  QString sql;
  if (dept >= 0) {
    sql += QStringLiteral(" and gb2 = ?");
    args << dept;
  }
  if (room >= 0) {
    sql += QStringLiteral(" and gb5 = ?");
    args << room;
  }
  return sql;
}

QString IncomeCond::Sql(QVariantList& args) const {
  // The dates are appended before FilterSql adds its values, because the placeholders are filled
  // by position.
  args << from << to;
  return QStringLiteral(" ymd between ? and ?") + FilterSql(args);
}

QString Income_ListPath(const QString& year) { return Tbl_DbListPrefix + year + QStringLiteral(".mdb"); }

std::vector<IncomeRun> Income_Runs(const TblPeriod& p, int dept, int room) {
  std::vector<IncomeRun> runs;
  const int y1 = int(Val(p.FromYear)), y2 = int(Val(p.ToYear));
  if (y1 > y2) return runs;
  for (int y = y1; y <= y2; ++y) {
    IncomeRun r;
    r.year = QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
    r.path = Income_ListPath(r.year);
    // 2022-11-15 to 2024-02-10 gives 20221115 to 20221231, 20230101 to 20231231 and 20240101 to
    // 20240210. Within one year both ends come from the period.
    r.cond.from = y == y1 ? p.FromYear + p.FromMonth + p.FromDay : r.year + QStringLiteral("0101");
    r.cond.to = y == y2 ? p.ToYear + p.ToMonth + p.ToDay : r.year + QStringLiteral("1231");
    r.cond.dept = dept;
    r.cond.room = room;
    runs.push_back(r);
  }
  return runs;
}

}  // namespace qel
