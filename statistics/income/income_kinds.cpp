/*
 * Sums the visits of the list table into the seven kinds grids, one row per day for the month
 * report and one per month for the year report. Each run opens the database and makes two passes
 * over a range, one for visits with amounts and one for money-only rows, then recomputes the
 * derived columns and the total row. The cells themselves are the accumulators and a successful
 * run does not clear them, so calling again adds to what is there. A failed open or read goes
 * through one stop routine that empties the grids and reports the reason.
 */
#include "statistics/income/income_kinds.h"

#include <QApplication>
#include <QProgressBar>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_runs.h"

namespace qel {

// Maps gb1 to its grid and to the first column of its block, 1 or 7. Codes 0 to 11 switch block
// after six, while 12 to 17 alternate: gb1 8 gives grid 2 with base 7, gb1 12 gives grid 3 with
// base 1. Outside 0 to 17 the outputs are left untouched.
bool IncomeKind_Class(int gb1, int* grid, int* base) {
  static const int kGrid[18] = {0, 1, 2, 2, 2, 2, 0, 1, 2, 2, 2, 2, 3, 3, 4, 4, 5, 5};
  static const bool kIn[18] = {false, false, false, false, false, false, true, true, true,
                               true,  true,  true,  false, true,  false, true,  false, true};
  if (gb1 < 0 || gb1 > 17) return false;
  *grid = kGrid[gb1];
  *base = kIn[gb1] ? 7 : 1;
  return true;
}

// Rebuilds columns 13 to 18 as the sum of the two blocks before them (13 = 1 + 7) and row 32 as
// the sum of rows 1 to 31. It overwrites rather than adds, so it can be run repeatedly. The
// columns must come first, because row 32 totals them too.
void IncomeKinds_Formulas(Spread& g) {
  Spread::Batch batch(&g);
  for (int r = 1; r <= 31; ++r)
    for (int c = 13; c <= 18; ++c) {
      const QString a = g.GetValue(r, c - 12), b = g.GetValue(r, c - 6);
      // A row with nothing in either block stays blank instead of showing 0.
      g.SetText(r, c, a.isEmpty() && b.isEmpty() ? QString() : QString::number(int64_t(Val(a) + Val(b))));
    }
  g.SetText(32, 0, QStringLiteral("계"));
  for (int c = 1; c <= 18; ++c) {
    double sum = 0;
    for (int r = 1; r <= 31; ++r) sum += Val(g.GetValue(r, c));
    g.SetText(32, c, QString::number(int64_t(sum)));
  }
}

void IncomeKinds_Hide(Spread& g) {
  for (int c : {5, 6, 11, 12, 17, 18}) {
    g.SetRow(1);
    g.SetRow2(32);
    g.SetCol(c);
    g.SetCol2(c);
    g.SetBlockMode(true);
    // The text is painted in the cells' own back colour, so the last two measures of each block
    // disappear from view while their values can still be read and summed.
    g.SetForeColor(g.BackColor());
    g.SetBlockMode(false);
  }
}

namespace {

// Adds n to the cell's number.
void IncomeKinds_Add(Spread& g, int r, int c, int64_t n) {
  // A blank cell reads as 0, so the first amount needs no preparation.
  g.SetText(r, c, QString::number(int64_t(Val(g.GetValue(r, c))) + n));
}

// The fields follow the order of the columns in kIncomeSums; IncomeKinds_Read relies on it.
struct IncomeKindsRow {
  int64_t cnt = 0, totp = 0, bp = 0, bip = 0, sp = 0, mp = 0, hp = 0, ip = 0;
};

void IncomeKinds_AddRow(FrmTbl4& w, int gb1, int r, const IncomeKindsRow& x) {
  int grid = 0, base = 0;
  // An unknown class or a row outside 1 to 31 is dropped from the class grid and from grid 6
  // alike, which keeps the two in agreement.
  if (r < 1 || r > 31 || !IncomeKind_Class(gb1, &grid, &base)) return;
  // The third measure is the total less bp: 50000 with bp 15000 gives 35000. The sixth nets the
  // money: sp 10000 and ip 0 less mp 2000 and hp 0 gives 8000.
  const int64_t m[6] = {x.cnt, x.totp, x.totp - x.bp, x.bp, x.bip, x.sp + x.ip - x.mp - x.hp};
  for (Spread* g : {w.SpTbl1[size_t(grid)], w.SpTbl1[6]})
    for (int k = 0; k < 6; ++k) IncomeKinds_Add(*g, r, base + k, m[k]);
}

// The class of a money-only row: that of the patient's earlier visit in the lookup database, else its own.
int IncomeKinds_EarlierClass(Query* earlier, const QString& code, const QString& ymd, int own) {
  if (!earlier || !earlier->Ok()) return own;
  earlier->Reset();
  earlier->BindAll({Trim(code), ymd});
  // The query sorts by ymd ascending, so the one row read is the oldest visit before this date.
  return earlier->Next() ? earlier->Value(0).toInt() : own;
}

// Touches just the sixth measure of the block; a money-only row does not raise the visit count.
void IncomeKinds_AddMoney(FrmTbl4& w, int gb1, int r, int64_t amount) {
  int grid = 0, base = 0;
  if (r < 1 || r > 31 || !IncomeKind_Class(gb1, &grid, &base)) return;
  IncomeKinds_Add(*w.SpTbl1[size_t(grid)], r, base + 5, amount);
  IncomeKinds_Add(*w.SpTbl1[6], r, base + 5, amount);
}

// Integer division drops the last digit of each visit before summing, so two visits of 15 add up
// to 20, not 30.
const QString kIncomeSums = QStringLiteral(
    " count(*), sum(cast(totprice as integer) / 10 * 10), sum(cast(bprice as integer) / 10 * 10),"
    " sum(biprice), sum(sprice), sum(mprice), sum(hprice), sum(iprice)");

IncomeKindsRow IncomeKinds_Read(const Query& q, int first) {
  IncomeKindsRow x;
  int64_t* f[8] = {&x.cnt, &x.totp, &x.bp, &x.bip, &x.sp, &x.mp, &x.hp, &x.ip};
  for (int i = 0; i < 8; ++i) *f[i] = q.Value(first + i).toLongLong();
  return x;
}

// Runs the grouped pass and the money-only pass on one range; r(ymd) gives the grid row. False when a
// pass could not be read (*e then holds the reason).
bool IncomeKinds_Passes(FrmTbl4& w, Database& db, Query* earlier, const IncomeCond& cond, bool byDay,
                        bool negativeRefund, int yearRow, DbError* e) {
  // Read once, so both passes of this call use the same setting even if events handled below
  // change the flag.
  const QString tn4 = w.Tn4_Exclude ? QStringLiteral(" and tn4 <> 1") : QString();
  QVariantList args;
  QString sql = QStringLiteral("select gb1, ymd,") + kIncomeSums + QStringLiteral(" from list where (") + cond.Sql(args) +
                QStringLiteral(")") + tn4 +
                QStringLiteral(" and gb3 <> 8 and (totprice > 0 or cprice > 0 or bprice > 0 or sprice > 0)");
  sql += byDay ? QStringLiteral(" group by gb1, ymd") : QStringLiteral(" group by gb1");
  {
    Query q(db, sql);
    q.BindAll(args);
    // The rows are collected first: their number sets the progress range, and a read that breaks
    // off is noticed before this pass has changed a cell.
    std::vector<std::pair<int, std::pair<int, IncomeKindsRow>>> rows;
    while (q.Next())
      rows.push_back({q.Value(0).toInt(), {byDay ? int(Val(q.Value(1).toString().right(2))) : yearRow, IncomeKinds_Read(q, 2)}});
    // Next also ends the loop on an error, so the end of the rows alone does not prove a complete
    // read.
    if (!q.Ok() || q.Error().Failed()) {
      *e = q.Error();
      return false;
    }
    // At least 1, because a Qt progress bar with the range 0 to 0 shows a busy indicator.
    if (byDay) w.Prgtbl->setMaximum(std::max<int>(1, int(rows.size())));
    int n = 0;
    for (const auto& [gb1, rx] : rows) {
      IncomeKinds_AddRow(w, gb1, rx.first, rx.second);
      if (byDay) {
        w.Prgtbl->setValue(++n);
        QApplication::processEvents();
      }
    }
  }
  args.clear();
  // This filter wants the four amounts at 0 where the first pass wants one above 0, so no visit is
  // added by both. With negativeRefund a negative hprice counts as well: -500 alone adds 500 to
  // the sixth measure.
  sql = QStringLiteral("select gb1, code, ymd, mprice, hprice, iprice from list where (") + cond.Sql(args) +
        QStringLiteral(")") + tn4 + QStringLiteral(" and totprice = 0 and cprice = 0 and bprice = 0 and sprice = 0") +
        (negativeRefund ? QStringLiteral(" and (mprice > 0 or hprice <> 0 or iprice > 0)")
                        : QStringLiteral(" and (hprice > 0 or mprice > 0 or iprice > 0)"));
  Query q(db, sql);
  q.BindAll(args);
  struct Money {
    int gb1;
    QString code, ymd;
    int64_t mp, hp, ip;
  };
  std::vector<Money> rows;
  while (q.Next())
    rows.push_back({q.Value(0).toInt(), q.Value(1).toString(), Trim(q.Value(2).toString()), q.Value(3).toLongLong(),
                    q.Value(4).toLongLong(), q.Value(5).toLongLong()});
  if (!q.Ok() || q.Error().Failed()) {
    *e = q.Error();
    return false;
  }
  if (byDay) w.Prgtbl->setMaximum(std::max<int>(1, int(rows.size())));
  int n = 0;
  for (const Money& m : rows) {
    const int gb1 = IncomeKinds_EarlierClass(earlier, m.code, m.ymd, m.gb1);
    IncomeKinds_AddMoney(w, gb1, byDay ? int(Val(m.ymd.right(2))) : yearRow, m.ip - m.mp - m.hp);
    if (byDay) {
      w.Prgtbl->setValue(++n);
      QApplication::processEvents();
    }
  }
  return true;
}

// A run that stops leaves no short totals in the grids.
bool IncomeKinds_Stop(FrmTbl4& w, const QString& err) {
  // The first pass, or earlier months, may already be in the cells, so everything is emptied. The
  // formulas then put zeros into row 32.
  for (Spread* g : w.SpTbl1) g->ClearRange(1, 1, 32, 18, true);
  w.Prgtbl->setValue(0);
  for (Spread* g : w.SpTbl1) IncomeKinds_Formulas(*g);
  Tbl_RunDb_Tell(err);
  return false;
}

std::unique_ptr<Query> IncomeKinds_EarlierQuery(Database* db) {
  if (!db) return nullptr;
  return std::make_unique<Query>(*db, QStringLiteral("select gb1 from list where code = ? and ymd < ? order by ymd"));
}

}  // namespace

bool IncomeMonth_Sum(FrmTbl4& w, const QString& path, const IncomeCond& cond) {
  for (Spread* g : w.SpTbl1) IncomeKinds_Formulas(*g);
  QString err;
  auto db = Tbl_RunDb_Open(path, &err);
  if (!err.isEmpty()) return IncomeKinds_Stop(w, err);
  // the earlier visits are looked up in the list of the period's from-year
  const QString lookupPath = Income_ListPath(Tbl_Period.FromYear);
  std::unique_ptr<Database> lookupOwn;
  Database* lookup = db.get();
  if (lookupPath != path) {
    lookupOwn = Tbl_RunDb_Open(lookupPath, &err);
    if (!err.isEmpty()) return IncomeKinds_Stop(w, err);
    lookup = lookupOwn.get();
  }
  // No database and no error text means there is nothing to add, and the run still succeeds.
  if (db) {
    auto earlier = IncomeKinds_EarlierQuery(lookup);
    DbError e;
    bool read = false;
    {
      // The batches are named so that they last to the end of the inner block, and they close
      // before a stop or the final formulas.
      Spread::Batch b0(w.SpTbl1[0]), b1(w.SpTbl1[1]), b2(w.SpTbl1[2]), b3(w.SpTbl1[3]), b4(w.SpTbl1[4]),
          b5(w.SpTbl1[5]), b6(w.SpTbl1[6]);
      read = IncomeKinds_Passes(w, *db, earlier.get(), cond, true, true, 0, &e);
    }
    if (!read) return IncomeKinds_Stop(w, Tbl_RunDb_Failed(path, e));
  }
  w.Prgtbl->setValue(0);
  for (Spread* g : w.SpTbl1) IncomeKinds_Formulas(*g);
  return true;
}

bool IncomeYear_Sum(FrmTbl4& w) {
  const QString year = Tbl_Period.FromYear;
  const QString path = Income_ListPath(year);
  QString err;
  auto db = Tbl_RunDb_Open(path, &err);
  if (!err.isEmpty()) return IncomeKinds_Stop(w, err);
  w.Prgtbl->setMaximum(12);
  if (db) {
    auto earlier = IncomeKinds_EarlierQuery(db.get());
    for (int m = 1; m <= 12; ++m) {
      IncomeCond cond;
      const QString ym = year + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
      cond.from = ym + QStringLiteral("01");
      // Day 31 serves every month: 20270231 lies past the last real day of February and before
      // March.
      cond.to = ym + QStringLiteral("31");
      cond.dept = w.DeptFilter();
      cond.room = w.RoomFilter();
      DbError e;
      bool read = false;
      {
        Spread::Batch b0(w.SpTbl1[0]), b1(w.SpTbl1[1]), b2(w.SpTbl1[2]), b3(w.SpTbl1[3]), b4(w.SpTbl1[4]),
            b5(w.SpTbl1[5]), b6(w.SpTbl1[6]);
        read = IncomeKinds_Passes(w, *db, earlier.get(), cond, false, false, m, &e);
      }
      // A failure in month 5 also discards months 1 to 4.
      if (!read) return IncomeKinds_Stop(w, Tbl_RunDb_Failed(path, e));
      w.Prgtbl->setValue(m);
      QApplication::processEvents();
    }
  }
  w.Prgtbl->setValue(0);
  for (Spread* g : w.SpTbl1) IncomeKinds_Formulas(*g);
  return true;
}

}  // namespace qel
