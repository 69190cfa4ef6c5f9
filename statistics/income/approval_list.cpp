// The medical-aid approval lists of tab 6: the stored approvals of a period by treatment date with a
// grand total, and by the insurer of the visit's claim slip with a subtotal per insurer.
#include <QApplication>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_reports.h"

namespace qel {

namespace {

// One row of M3Approval. Approval_Read trims every text field, so code and diagDt can be joined
// into a lookup key without stray blanks; amount holds whole units, as any fraction is cut off.
struct Approval {
  QString key, code, jumin, name, qualify, diagType, cfrNo, diagDt, date;
  int64_t amount = 0;
};

// Only the first eight characters count, so a time after the day is dropped: "20240315" becomes
// "2024-03-15". Text shorter than eight characters comes back trimmed but without dashes.
QString Approval_Date(const QString& ymd) {
  const QString d = Trim(ymd).left(8);
  return d.size() == 8 ? d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) : d;
}

// The approvals of a window (yyyymmdd dates; empty: no bound), chart number given without dashes.
std::vector<Approval> Approval_Read(Database& db, const QString& code, const QString& from, const QString& to) {
  QStringList conds;
  QVariantList args;
  // Each bound adds its condition and its argument together, so the order of the placeholders and
  // of the bound values stays the same whichever bounds are left out.
  if (!code.isEmpty()) {
    conds << QStringLiteral("code = ?");
    args << code;
  }
  if (!from.isEmpty()) {
    conds << QStringLiteral("diagDt >= ?");
    args << from;
  }
  if (!to.isEmpty()) {
    conds << QStringLiteral("diagDt <= ?");
    args << to;
  }
  QString sql = QStringLiteral("SELECT key, code, sujinjaJuminNo, sujinjaJuminNm, m2qlfType, diagType, Ret_cfhcCfrNo, "
                               "diagDt, \"Date\", Ret_cfhcDmdAmt FROM M3Approval");
  if (!conds.isEmpty()) sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
  // The date list shows the rows in this order and does no sort of its own.
  sql += QStringLiteral(" ORDER BY diagDt");
  Query q(db, sql);
  q.BindAll(args);
  std::vector<Approval> out;
  while (q.Next()) {
    Approval a;
    // The targets stand in the order of the SELECT list; a column added there must be added here
    // too. The amount is the tenth column and is read apart from the loop.
    QString* f[9] = {&a.key, &a.code, &a.jumin, &a.name, &a.qualify, &a.diagType, &a.cfrNo, &a.diagDt, &a.date};
    for (int i = 0; i < 9; ++i) *f[i] = Trim(q.Value(i).toString());
    a.amount = int64_t(Val(q.Value(9).toString()));
    out.push_back(a);
  }
  return out;
}

QString Approval_Jumin(const QString& j) { return j.size() > 6 ? j.left(6) + QLatin1Char('-') + j.mid(6) : j; }

// The row of both lists from "주민번호" on (columns 3 to 10 of the date list).
QStringList Approval_Cells(const Approval& a) {
  // Both lists rely on these seven positions: the amount at index 5 lands in column 9 of either
  // grid, where the totals stand. Any diagType other than "2", an empty one included, reads as
  // inpatient.
  return {Approval_Jumin(a.jumin), a.diagType == QLatin1String("2") ? QStringLiteral("외래") : QStringLiteral("입원"),
          Approval_CfrNo(a.cfrNo), Approval_Date(a.diagDt), Approval_Date(a.date), QString::number(a.amount), a.key};
}

// Column -1 addresses the whole row, so the total line is blue across its full width.
void Approval_Blue(Spread& g, int r) {
  g.SetRow(r);
  g.SetCol(-1);
  g.SetForeColor(vbBlue);
}

}  // namespace

// Cuts the number into groups of 8, 8, 1 and 6 characters. A short number gives fewer groups,
// "1234567890" becoming "12345678-90", and anything past the 23rd character is dropped.
QString Approval_CfrNo(const QString& no) {
  const int widths[4] = {8, 8, 1, 6};
  QStringList parts;
  int at = 0;
  for (int w : widths) {
    if (at >= no.size()) break;
    parts << no.mid(at, w);
    at += w;
  }
  return parts.join(QLatin1Char('-'));
}

// Splits a period at the month ends, both bounds included: 2024-01-20 to 2024-03-05 gives 01-20 to
// 01-31, 02-01 to 02-29 and 03-01 to 03-05. An invalid or reversed period gives no window.
std::vector<std::pair<QDate, QDate>> Approval_Windows(const QDate& from, const QDate& to) {
  std::vector<std::pair<QDate, QDate>> w;
  for (QDate start = from; start.isValid() && start <= to;) {
    const QDate monthEnd(start.year(), start.month(), start.daysInMonth());
    w.push_back({start, std::min(monthEnd, to)});
    start = monthEnd.addDays(1);
  }
  return w;
}

void M3Approval_List(FrmTbl4& w) {
  Spread& g0 = *w.Sptbl6[0];
  Spread& g1 = *w.Sptbl6[1];
  // Both grids are emptied before the database is opened, so a failed open or a period without
  // approvals leaves no rows of an earlier search.
  g0.SetMaxRows(0);
  g1.SetMaxRows(0);
  auto db = Database::Open(Tbl_DataFolder + QStringLiteral("M3Approval.mdb"), Database::ReadOnly);
  if (!db) return;
  const QString code = Trim(w.SMask6->text()).remove(QLatin1Char('-'));
  const QDate from = w.SDate6[0]->date(), to = w.SDate6[1]->date();
  const auto all = Approval_Read(*db, code, from.toString(QStringLiteral("yyyyMMdd")), to.toString(QStringLiteral("yyyyMMdd")));
  if (all.empty()) return;
  // by date
  {
    Spread::Batch b(&g0);
    w.Prgtbl->setMaximum(int(all.size()));
    int64_t total = 0;
    // One row more than the approvals, for the grand total at the bottom.
    g0.SetMaxRows(int(all.size()) + 1);
    for (size_t i = 0; i < all.size(); ++i) {
      const Approval& a = all[i];
      const int r = int(i) + 1;
      g0.SetText(r, 1, a.code);
      g0.SetText(r, 2, a.name);
      const QStringList cells = Approval_Cells(a);
      g0.SetText(r, 3, cells[0]);
      g0.SetText(r, 4, a.qualify);
      // Column 4 belongs to qualify, so the cells after the first move on by one: cells 1 to 6 go
      // to columns 5 to 10.
      for (int k = 1; k < cells.size(); ++k) g0.SetText(r, 4 + k, cells[k]);
      total += a.amount;
      w.Prgtbl->setValue(r);
    }
    const int r = g0.MaxRows();
    g0.SetText(r, 6, QStringLiteral("합      계"));
    g0.SetText(r, 9, QString::number(total));
    Approval_Blue(g0, r);
  }
  // by insurer, month by month over the chart databases
  {
    Spread::Batch b(&g1);
    // The chart databases carry year and month in their file name, so each window must stay within
    // one month to need just one of them.
    for (const auto& [start, end] : Approval_Windows(from, to)) {
      const QString s = start.toString(QStringLiteral("yyyyMMdd")), e = end.toString(QStringLiteral("yyyyMMdd"));
      const auto rows = Approval_Read(*db, code, s, e);
      // the insurer of each claim slip of the month; a month without chart database leaves its
      // approvals under the empty insurer
      QHash<QString, QString> insurer;
      if (auto ch = Database::Open(Tbl_DbChartPrefix + start.toString(QStringLiteral("yyMM")) + QStringLiteral(".mdb"),
                                   Database::ReadOnly)) {
        Query q(*ch, QStringLiteral("select code, YMD, Johap from slip where YMD >= ? and YMD <= ? and johap_bun = 2"));
        q.BindAll({s, e});
        while (q.Next()) {
          // Chart number and visit date form the key, built the same way as a.code + a.diagDt
          // below. Where a patient has several slips on one day, the first one read decides the
          // insurer.
          const QString k = Trim(q.Value(0).toString()) + Trim(q.Value(1).toString());
          if (!insurer.contains(k)) insurer.insert(k, Trim(q.Value(2).toString()));
        }
      }
      // At least 1, because a progress bar with a range of 0 to 0 turns into a busy indicator.
      w.Prgtbl->setMaximum(std::max(1, int(rows.size())));
      for (size_t i = 0; i < rows.size(); ++i) {
        const Approval& a = rows[i];
        const QString johap = insurer.value(a.code + a.diagDt);
        QString name;
        // Tbl_Johap_Find leaves its hit in the shared Tbl_Lookup, so the name is read only right
        // after a successful find. An insurer it does not find shows as its code in brackets with
        // no name.
        if (!johap.isEmpty() && Tbl_Johap_Find(johap)) name = Tbl_Lookup.Nm;
        const int r = g1.MaxRows() + 1;
        g1.SetMaxRows(r);
        g1.SetText(r, 1, QStringLiteral("[") + johap + QStringLiteral("]") + name);
        g1.SetText(r, 2, a.code);
        g1.SetText(r, 3, a.name);
        const QStringList cells = Approval_Cells(a);
        for (int k = 0; k < cells.size(); ++k) g1.SetText(r, 4 + k, cells[k]);
        // The sort key: insurer, then treatment date, then chart number. Approvals without an
        // insurer get 9999 in the key, while column 1 still shows them as "[]".
        g1.SetText(r, 11, (johap.isEmpty() ? QStringLiteral("9999") : johap) + a.diagDt + a.code);
        w.Prgtbl->setValue(int(i) + 1);
      }
    }
    // The subtotal loop ends a group where the text of column 1 changes, so rows of one insurer
    // must stand together first.
    if (g1.MaxRows() > 1) Tbl_SpSort(g1, 11, 1, 1, g1.MaxRows(), 1, g1.MaxCols());
    // a subtotal after each insurer
    int r = 1;
    // At the top of the loop r is the first row of a group, after the inner loop the row behind
    // it. Groups of two and one rows end as rows 1 and 2, subtotal 3, row 4, subtotal 5. MaxRows
    // is asked anew each time because the grid grows.
    while (r <= g1.MaxRows()) {
      const QString group = g1.GetText(r, 1);
      int n = 0;
      int64_t sum = 0;
      while (r <= g1.MaxRows() && g1.GetText(r, 1) == group) {
        sum += int64_t(Val(g1.GetText(r, 9)));
        ++n;
        ++r;
      }
      // The grid grows first, so that inserting has a spare last row to push the later groups
      // into. Behind the last group the new row is itself the subtotal row and nothing is
      // inserted.
      g1.SetMaxRows(g1.MaxRows() + 1);
      if (r < g1.MaxRows()) g1.InsertRows(r, 1);
      g1.SetText(r, 6, group + QLatin1Char(' ') + QString::number(n) + QStringLiteral("건"));
      g1.SetText(r, 8, QStringLiteral("소   계"));
      g1.SetText(r, 9, QString::number(sum));
      Approval_Blue(g1, r);
      ++r;
    }
  }
  for (Spread* g : {&g0, &g1})
    for (int r = 1; r <= g->MaxRows(); ++r) g->SetRowHeight(r, 12);
  w.Prgtbl->setValue(0);
}

}  // namespace qel
