/*
 * Lists the visits of a period in two parallel grids, one row per visit in each, with the same
 * visits under different columns. VisitReceipts_Layout prepares and empties a grid,
 * VisitReceipts_List appends the visits of one list file and a total row, and
 * VisitReceipts_GrandTotal closes a grid that holds more than one such run. Runs are stacked
 * because each call starts after the last row present, so the layout comes first and the grand
 * total last. A read error empties both grids.
 */
#include "statistics/income/visit_receipts.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "statistics/frame/tbl_lookup.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_money.h"
#include "statistics/income/income_runs.h"

namespace qel {

namespace {

// Each table needs 17 titles, since the layout reads them by column number, and their order must
// match the cell arrays t0 and t1 in VisitReceipts_List. That function fills only the first 15
// columns.
const char* const kReceipts0[] = {"진료일", "챠트번호", "이  름", "진료과", "진료실", "보험구분", "내원구분", "진료구분",
                                  "조합기호", "미수금", "미수입금", "환불액", "수납금액", "1종 차감액", " ", "시작", "끝"};
const char* const kReceipts1[] = {"진료일", "구분",   "조합기호", "율액",   "챠트번호", "이름",      "총진료비", "본인부담", "청구액",
                                  "수납금액", "미수금", "환불금", "미수입금", "1종차감액", " ",         "시작",     "끝"};

// Where each list's money columns begin, and where its total text stands.
int Receipts_FirstSum(int index) { return index == 0 ? 10 : 7; }
// The label sits in the column just before the sums, which in visit rows holds asCode or the name.
// Total rows are recognised by their text in this column.
int Receipts_LabelCol(int index) { return index == 0 ? 9 : 6; }
const QString kRunTotal = QStringLiteral("합  계");
const QString kGrandTotal = QStringLiteral("총  계");

QString Receipts_Date(const QString& ymd) { return ymd.left(4) + QLatin1Char('-') + ymd.mid(4, 2) + QLatin1Char('-') + ymd.mid(6, 2); }

// Entry 0 of a list belongs to no code, so code 0 is entry 1. A code outside the list gives an
// empty text. The filters in VisitReceipts_List apply the same shift in reverse.
QString Receipts_Entry(const QComboBox* list, int value) {
  const int pos = value + 1;
  return pos >= 1 && pos < list->count() ? list->itemText(pos) : QString();
}

// The health-life amounts of the medical-aid approvals (chart number and visit date), read once a run.
// *err names the file when it is there but cannot be read.
QHash<QString, int64_t> Receipts_HealthAmounts(QString* err) {
  QHash<QString, int64_t> amounts;
  const QString path = Tbl_DataFolder + QStringLiteral("M3Approval.mdb");
  auto db = Tbl_RunDb_Open(path, err);
  // Without the file or its table the map is simply empty, and the visits concerned show 0.
  if (!db || !db->TableExists(QStringLiteral("m3approval"))) return amounts;
  Query q(*db, QStringLiteral("SELECT code, ymd, cfhcDmdAmt FROM m3approval ORDER BY rowid"));
  while (q.Next()) {
    const QString key = Trim(q.Value(0).toString()) + QLatin1Char('^') + Trim(q.Value(1).toString());
    // The first row by rowid wins when a chart number has several approvals on one day; later ones
    // are neither added nor allowed to replace it.
    if (!amounts.contains(key)) amounts.insert(key, int64_t(Val(q.Value(2).toString())));
  }
  if (!q.Ok() || q.Error().Failed()) *err = Tbl_RunDb_Failed(path, q.Error());
  return amounts;
}

// A run that cannot be read: both lists emptied, so no short total passes for the period's.
bool Receipts_Stop(FrmTbl4& w, const QString& err) {
  w.Sptbl0[0]->SetMaxRows(0);
  w.Sptbl0[1]->SetMaxRows(0);
  w.Prgtbl->setValue(0);
  Tbl_RunDb_Tell(err);
  // Returns false so that callers can hand the result straight on as their own.
  return false;
}

// The total row: the label and the sums of rows first..last of the money columns.
void Receipts_TotalRow(Spread& g, int index, int first, int last, const QString& label, bool onlyTotals) {
  // The callers' last was taken before this row is added, so the new total row never falls into
  // its own sum.
  const int row = g.MaxRows() + 1;
  g.SetMaxRows(row);
  g.SetText(row, Receipts_LabelCol(index), label);
  for (int c = Receipts_FirstSum(index); c <= 15; ++c) {
    int64_t sum = 0;
    // With onlyTotals the visit rows are skipped: two runs of 30000 and 50000 give 80000, not
    // 160000. GetValue is read instead of GetText because these cells are set to show separators.
    for (int r = first; r <= last; ++r)
      if (!onlyTotals || g.GetText(r, Receipts_LabelCol(index)) == kRunTotal) sum += int64_t(Val(g.GetValue(r, c)));
    g.SetText(row, c, QString::number(sum));
  }
  g.SetRowHeight(row, 18);
}

}  // namespace

void VisitReceipts_Layout(Spread& g, int index) {
  g.SetMaxCols(17);
  g.SetMaxRows(0);
  for (int c = 1; c <= 17; ++c) {
    g.SetText(0, c, QString::fromUtf8(index == 0 ? kReceipts0[c - 1] : kReceipts1[c - 1]));
    // column 1 holds the whole date (yyyy-mm-dd); column 15's title stays blank until it is shown
    g.SetColWidth(c, c == 1 ? 12 : c == 3 || c == 6 ? 10 : 9);
  }
  // the amounts are number cells, so a header sort orders them by value
  for (int c = Receipts_FirstSum(index); c <= 15; ++c) {
    // Row -1 addresses the whole column; the grid has no rows yet at this point.
    g.SetRow(-1);
    g.SetCol(c);
    g.SetCellType(CellType::Number);
    g.SetTypeNumberShowSep(true);
    g.SetTypeNumberDecPlaces(0);
  }
  g.SetRow(-1);
  g.SetCol(15);
  // Text in the background's own colour keeps column 15, which receives sprice, unreadable
  // although its cells are filled and summed.
  g.SetForeColor(g.BackColor());
  g.SetOperationMode(Spread::OperationModeRow);
}

bool VisitReceipts_List(FrmTbl4& w, const QString& path, const IncomeCond& cond) {
  // a blank title, not an empty one: an empty title shows the grid view's column letter
  for (Spread* g : {w.Sptbl0[0], w.Sptbl0[1]}) g->SetText(0, 15, QStringLiteral(" "));
  QString err;
  auto db = Tbl_RunDb_Open(path, &err);
  // No database and no error text means there is nothing to list, which is a success; with an
  // error text both grids are emptied and the result is false.
  if (!db) return err.isEmpty() || Receipts_Stop(w, err);
  QVariantList args;
  QString sql = QStringLiteral("select ymd, code, nm, gb1, gb2, gb3, gb5, tn1, sw4, AsCode, totprice, bprice, cprice, "
                               "mprice, iprice, hprice, sprice from list where ") +
                cond.Sql(args);
  const QString chart = Trim(w.SMask0->text());
  if (!chart.isEmpty()) {
    // Values are appended to args in the order of their question marks: the period's first, then
    // the chart number, then the filters.
    sql += QStringLiteral(" and code = ?");
    args << chart;
  }
  // Each text belongs to the SCombo0 list with the same index. Entry 0 sets no filter, and entry 3
  // searches for code 2.
  static const char* const kFilters[] = {" and gb1 = ?", " and tn1 = ?", " and gb3 = ?"};
  for (int i = 0; i < 3; ++i)
    if (w.SCombo0[size_t(i)]->currentIndex() > 0) {
      sql += QString::fromLatin1(kFilters[i]);
      args << w.SCombo0[size_t(i)]->currentIndex() - 1;
    }
  if (w.Tn4_Exclude) sql += QStringLiteral(" and tn4 <> 1");
  sql += QStringLiteral(" and (sprice > 0 or totprice > 0 or mprice > 0 or hprice <> 0 or iprice > 0) order by ymd desc");
  Query q(*db, sql);
  q.BindAll(args);
  struct Visit {
    QString ymd, code, nm, asCode;
    int gb1, gb2, gb3, gb5, tn1, sw4;
    int64_t tot, bp, cp, mp, ip, hp, sp;
  };
  std::vector<Visit> visits;
  while (q.Next())
    visits.push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), Trim(q.Value(2).toString()),
                      Trim(q.Value(9).toString()), q.Value(3).toInt(), q.Value(4).toInt(), q.Value(5).toInt(),
                      q.Value(6).toInt(), q.Value(7).toInt(), q.Value(8).toInt(), q.Value(10).toLongLong(),
                      q.Value(11).toLongLong(), q.Value(12).toLongLong(), q.Value(13).toLongLong(),
                      q.Value(14).toLongLong(), q.Value(15).toLongLong(), q.Value(16).toLongLong()});
  // The loop also ends when reading fails, so the query is checked before the rows are taken as
  // complete.
  if (!q.Ok() || q.Error().Failed()) return Receipts_Stop(w, Tbl_RunDb_Failed(path, q.Error()));
  if (visits.empty()) {
    w.Prgtbl->setValue(0);
    return true;
  }
  QHash<QString, int64_t> health;
  // The approval file is opened only if some visit has gb1 2, so a damaged one does not stop runs
  // that have no use for it.
  if (std::any_of(visits.begin(), visits.end(), [](const Visit& v) { return v.gb1 == 2; })) {
    health = Receipts_HealthAmounts(&err);
    if (!err.isEmpty()) return Receipts_Stop(w, err);
  }
  Spread& g0 = *w.Sptbl0[0];
  Spread& g1 = *w.Sptbl0[1];
  // Taken before the grids grow: they mark where this run begins and keep its total apart from
  // earlier runs.
  const int first0 = g0.MaxRows() + 1, first1 = g1.MaxRows() + 1;
  {
    Spread::Batch b0(&g0), b1(&g1);
    g0.SetMaxRows(g0.MaxRows() + int(visits.size()));
    g1.SetMaxRows(g1.MaxRows() + int(visits.size()));
    w.Prgtbl->setMaximum(int(visits.size()));
    static const char* const kGroups[] = {"", "연합", "보호", "공단"};
    for (size_t i = 0; i < visits.size(); ++i) {
      const Visit& v = visits[i];
      const QString date = Receipts_Date(v.ymd);
      const QString paid = QString::number(Money_Trunc100(v.bp));
      QString healthText;
      if (v.gb1 == 2) {
        // The key must be built exactly as in Receipts_HealthAmounts, trimmed code, "^" and ymd.
        // Visits with another gb1 keep an empty cell, not a 0.
        healthText = QString::number(health.value(v.code + QLatin1Char('^') + v.ymd, 0));
      }
      const int r0 = first0 + int(i), r1 = first1 + int(i);
      const QString t0[] = {date,
                            v.code,
                            v.nm,
                            Receipts_Entry(w.SCombo[0], v.gb2),
                            Receipts_Entry(w.SCombo[1], v.gb5),
                            Receipts_Entry(w.SCombo0[0], v.gb1),
                            Receipts_Entry(w.SCombo0[1], v.tn1),
                            Receipts_Entry(w.SCombo0[2], v.gb3),
                            v.asCode,
                            QString::number(v.mp),
                            QString::number(v.ip),
                            QString::number(v.hp),
                            paid,
                            healthText,
                            QString::number(v.sp)};
      for (int c = 0; c < 15; ++c) g0.SetText(r0, c + 1, t0[c]);
      // The limit is looked up for the visit's own date, and the comparison is strict: a total
      // equal to it still counts as "정액".
      const QString rate =
          double(v.tot) > double(Tbl_ZxPrice_At(41, v.ymd)) ? QStringLiteral("정율") : QStringLiteral("정액");
      const QString t1[] = {date,
                            v.sw4 >= 1 && v.sw4 <= 3 ? QString::fromUtf8(kGroups[v.sw4]) : QString(),
                            v.asCode,
                            rate,
                            v.code,
                            v.nm,
                            QString::number(v.tot),
                            QString::number(v.bp),
                            QString::number(v.cp),
                            paid,
                            QString::number(v.mp),
                            QString::number(v.hp),
                            QString::number(v.ip),
                            healthText,
                            QString::number(v.sp)};
      for (int c = 0; c < 15; ++c) g1.SetText(r1, c + 1, t1[c]);
      w.Prgtbl->setValue(int(i) + 1);
      // Events are handled at rows 0, 256, 512 and so on, which keeps the progress bar moving
      // without the cost of doing it for every row.
      if ((i & 255) == 0) QApplication::processEvents();
    }
    Receipts_TotalRow(g0, 0, first0, g0.MaxRows(), kRunTotal, false);
    Receipts_TotalRow(g1, 1, first1, g1.MaxRows(), kRunTotal, false);
  }
  w.Prgtbl->setValue(0);
  return true;
}

// A single run already ends in its own total, so the extra row is added only from two totals on.
// Its different label keeps it from being taken for a run total.
void VisitReceipts_GrandTotal(Spread& g, int index) {
  int totals = 0;
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.GetText(r, Receipts_LabelCol(index)) == kRunTotal) ++totals;
  if (totals > 1) Receipts_TotalRow(g, index, 1, g.MaxRows(), kGrandTotal, true);
}

}  // namespace qel
