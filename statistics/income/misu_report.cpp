// The receivables report of tab 2 and the diving-disease fee list of tab 3.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QProgressBar>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_money.h"
#include "statistics/income/income_reports.h"
#include "statistics/income/income_runs.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// 20240305 becomes 2024-03-05; a text of another length is only trimmed. Misu_Report later
// compares this form as text with the date boxes.
QString Misu_Date(const QString& ymd) {
  const QString d = Trim(ymd);
  return d.size() == 8 ? d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) : d;
}

// An empty cell counts as 0, so a new row needs no zeros before its first amount.
void Misu_Add(Spread& g, int r, int c, int64_t n) { g.SetText(r, c, QString::number(int64_t(Val(g.GetValue(r, c))) + n)); }

// A year that cannot be read: no partial list that would pass for the whole receivables.
void Misu_Stop(FrmTbl4& w, const QString& err) {
  w.Sptbl2->SetMaxRows(0);
  w.Prgtbl->setValue(0);
  Tbl_RunDb_Tell(err);
}

// Also the mark by which DivingFee_Rerounding finds the total row in column 3, so list and
// rerounding must share this one text.
const QString kDivingTotal = QStringLiteral("===== 총    계 =====");

}  // namespace

// Adds up each chart number's amounts over all years in one row, then drops the rows the window's
// options exclude and sorts the rest. Dropping has to wait for the last year, since a later
// payment can still change the balance.
void Misu_Report(FrmTbl4& w) {
  Spread& g = *w.Sptbl2;
  g.SetMaxRows(0);
  const int first = int(Val(Setting_FirstVisitDate().left(4)));
  const int last = Clock_Today().year();
  QHash<QString, int> rowOf;
  Spread::Batch batch(&g);
  // A first visit date that is empty or has no leading number gives 0, and the search then starts
  // at 1900.
  for (int y = std::max(first, 1900); y <= last; ++y) {
    const QString path = Income_ListPath(QString::number(y));
    QString err;
    auto db = Tbl_RunDb_Open(path, &err);
    if (!db && err.isEmpty()) continue;  // a year without its visit list is passed over
    if (!db) return Misu_Stop(w, err);
    QVariantList args;
    IncomeCond filters;
    filters.dept = w.DeptFilter();
    filters.room = w.RoomFilter();
    // The brackets around the or-conditions are needed: the filters follow with "and", which binds
    // tighter and would otherwise apply to hprice alone. No date condition is set here; the date
    // boxes are applied to the finished rows.
    const QString sql = QStringLiteral("select code, sum(mprice), sum(iprice), sum(hprice), sum(dc), max(ymd) from list "
                                       "where (mprice > 0 or iprice > 0 or hprice > 0)") +
                        filters.FilterSql(args) + QStringLiteral(" group by code");
    Query q(*db, sql);
    q.BindAll(args);
    struct Row {
      QString code, last;
      int64_t mp, ip, hp, dc;
    };
    std::vector<Row> rows;
    while (q.Next())
      rows.push_back({Trim(q.Value(0).toString()), q.Value(5).toString(), q.Value(1).toLongLong(), q.Value(2).toLongLong(),
                      q.Value(3).toLongLong(), q.Value(4).toLongLong()});
    // A read error ends the loop above just as the last row does, so it must be checked before the
    // rows are used.
    if (!q.Ok() || q.Error().Failed()) return Misu_Stop(w, Tbl_RunDb_Failed(path, q.Error()));
    w.Prgtbl->setMaximum(std::max(1, int(rows.size())));
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& x = rows[i];
      // 0 means not met yet, as grid rows count from 1. The remembered row numbers hold only while
      // no row is deleted or sorted, which is why both come after the last year.
      int r = rowOf.value(x.code, 0);
      if (!r) {
        r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        rowOf.insert(x.code, r);
        g.SetText(r, 1, x.code);
        // A chart number without a person record keeps its row, with name and telephone empty.
        const bool found = Tbl_Person_Find(x.code);
        g.SetText(r, 2, found ? Tbl_Lookup.Nm : QString());
        g.SetText(r, 9, found ? Tbl_Lookup.Tel : QString());
      }
      Misu_Add(g, r, 3, x.mp);
      Misu_Add(g, r, 4, x.ip);
      // The balance runs across years: 50,000 owed and 20,000 paid in one year leave 30,000, and
      // 30,000 paid in the next brings it to 0.
      Misu_Add(g, r, 5, x.mp - x.ip);
      Misu_Add(g, r, 6, x.hp);
      Misu_Add(g, r, 7, x.dc);
      // Overwritten, not compared: the years run upward, so the latest one's date remains.
      g.SetText(r, 8, Misu_Date(x.last));
      w.Prgtbl->setValue(int(i) + 1);
      QApplication::processEvents();
    }
  }
  const QString from = w.sdMisu1->text(), to = w.sdMisu2->text();
  // Runs from the bottom up, so a deleted row does not shift those still to be checked.
  for (int r = g.MaxRows(); r >= 1; --r) {
    // Only a balance of exactly 0 is dropped, and only while chkMisu is off; a negative balance,
    // more paid than owed, stays in the list.
    bool drop = !w.chkMisu->isChecked() && Val(g.GetValue(r, 5)) == 0;
    if (w.chkMisudate->isChecked()) {
      const QString d = g.GetText(r, 8);
      drop = drop || d < from || d > to;
    }
    if (drop) {
      g.DeleteRows(r, 1);
      g.SetMaxRows(g.MaxRows() - 1);
    }
  }
  if (g.MaxRows() > 1) Tbl_SpSort(g, 5, 2, 1, g.MaxRows(), 1, g.MaxCols());
  w.Prgtbl->setValue(0);
}

// Lists the divers among the patients with visits of class 1 or 3 under the condition, one row per
// chart number. When the month has no visit list, it still writes a total row of zeros, shows the
// completion message and gives true.
bool DivingFee_List(FrmTbl4& w, const QString& path, const IncomeCond& cond) {
  Spread& g = *w.Sptbl0[2];
  g.SetMaxRows(0);
  int32_t days = 0, visits = 0, tot = 0, claim = 0, copay = 0;
  QString err;
  auto db = Tbl_RunDb_Open(path, &err);
  if (!db && !err.isEmpty()) {
    g.SetMaxRows(0);
    w.Prgtbl->setValue(0);
    Tbl_RunDb_Tell(err);
    return false;
  }
  if (db) {
    QVariantList args;
    const QString sql = QStringLiteral("select code, count(code), sum(totprice), sum(cprice), sum(bprice) from list "
                                       "where (gb1 = 3 or gb1 = 1) and (") +
                        cond.Sql(args) + QStringLiteral(") group by code");
    Query q(*db, sql);
    q.BindAll(args);
    struct Row {
      QString code;
      int32_t cnt, tpt, cpt, bpt;
    };
    std::vector<Row> rows;
    while (q.Next())
      rows.push_back({Trim(q.Value(0).toString()), q.Value(1).toInt(), q.Value(2).toInt(), q.Value(3).toInt(), q.Value(4).toInt()});
    if (!q.Ok() || q.Error().Failed()) {
      g.SetMaxRows(0);
      Tbl_RunDb_Tell(Tbl_RunDb_Failed(path, q.Error()));
      return false;
    }
    // Two digits each of year and month: 2024 and 03 give 2403.
    const QString yymm = w.ComboY->currentText().mid(2, 2) + w.ComboM->currentText().left(2);
    w.Prgtbl->setMaximum(std::max(1, int(rows.size())));
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& x = rows[i];
      Tbl_DiverPerson_Find(x.code);
      // The lookup answers through the shared Tbl_Lookup; a patient for whom its Code or Id is
      // blank is left out of both rows and totals.
      if (!Trim(Tbl_Lookup.Code).isEmpty() && !Trim(Tbl_Lookup.Id).isEmpty()) {
        const int r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        g.SetText(r, 1, QString::number(r));
        g.SetText(r, 2, Tbl_Lookup.Nm);
        g.SetText(r, 3, Tbl_Lookup.Addr);
        g.SetText(r, 4, Tbl_Lookup.Mm);
        g.SetText(r, 7, QString::number(x.cnt));
        visits += x.cnt;
        // Column 5 takes Code as it stands after this call, whereas name, address and Mm are taken
        // from the diver lookup before it.
        Tbl_MonthDis_Read(yymm, x.code);
        g.SetText(r, 5, Tbl_Lookup.Code);
        // Each visit counts as one day, so columns 6 and 7 show the same number.
        g.SetText(r, 6, QString::number(x.cnt));
        days += x.cnt;
        g.SetText(r, 8, QString::number(x.tpt));
        g.SetText(r, 9, QString::number(x.cpt));
        g.SetText(r, 10, QString::number(x.bpt));
        tot += x.tpt;
        claim += x.cpt;
        copay += x.bpt;
      }
      w.Prgtbl->setValue(int(i) + 1);
      QApplication::processEvents();
    }
  }
  const int r = g.MaxRows() + 1;
  g.SetMaxRows(r);
  g.SetText(r, 3, kDivingTotal);
  // The order is that of columns 6 to 10.
  const int32_t totals[] = {days, visits, tot, claim, copay};
  for (int k = 0; k < 5; ++k) g.SetText(r, 6 + k, QString::number(totals[k]));
  w.Prgtbl->setValue(0);
  Msg_Box(QStringLiteral("Loading 완료"), vbExclamation, QStringLiteral("완료"));
  return true;
}

void DivingFee_Rerounding(FrmTbl4& w) {
  // On the list's own columns: 8 the total fee cut to 10 won, 10 the co-payment by the desk rule of
  // setting 144, 9 the insurer's share between them; the total row summed again.
  Spread& g = *w.Sptbl0[2];
  int total = 0;
  int64_t sums[3] = {0, 0, 0};
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // The old total row is passed over, or its amounts would be summed in with the patients'.
    if (g.GetText(r, 3) == kDivingTotal) {
      total = r;
      continue;
    }
    const int64_t t = Money_Trunc10(int64_t(Val(g.GetValue(r, 8))));
    // With rule "02", a total of 12,345 and a co-payment of 1,201 become 12,340 and 1,300, which
    // leaves the insurer 11,040. Taking the share as the difference keeps columns 9 and 10 adding
    // up to column 8.
    const int64_t c = Money_DeskRound(Setting_OutpatientRounding(), CLng(Val(g.GetValue(r, 10))));
    g.SetText(r, 8, QString::number(t));
    g.SetText(r, 9, QString::number(t - c));
    g.SetText(r, 10, QString::number(c));
    sums[0] += t;
    sums[1] += t - c;
    sums[2] += c;
  }
  // Without a total row, as before the first listing, nothing is written. Days and visits in
  // columns 6 and 7 are untouched by rounding and stay.
  if (total)
    for (int k = 0; k < 3; ++k) g.SetText(total, 8 + k, QString::number(sums[k]));
}

}  // namespace qel
