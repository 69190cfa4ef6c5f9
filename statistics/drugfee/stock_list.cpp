/*
 * Builds the stock grid from a read-only database: amounts received and used are summed per drug
 * and supplier, and each sum becomes a row. Stock_List_Search first reads the sums into memory and
 * closes the database, then finds the drug name through Tbl_Medi_Find and the contact through
 * Stock_Supplier_Find. These lookups leave their results in shared records, Tbl_Lookup and
 * Stock_Supplier, which must be read before a later lookup overwrites them.
 */
#include "statistics/drugfee/stock_list.h"

#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "statistics/frame/tbl_lookup.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const char* const kStockHeads[StockList_Cols] = {"코  드", "명  칭", "총입고량", "총사용량", "현재고량",
                                                 "제약사", "담당자", "전화번호", "시작",     "끝"};

// Fifteen significant digits hide binary rounding in the sums: 0.1 + 0.2 shows as 0.3, and 1200
// stays 1200.
QString Stock_Number(double v) { return QString::number(v, 'g', 15); }

}  // namespace

QString Stock_DbPath() {
  const QString path = Setting_StockDb();
  if (path.isEmpty()) return QString();
  // The test ignores case, so STOCK.MDB is kept as it is and stock becomes stock.mdb.
  return path.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".mdb");
}

bool Stock_Supplier_Find(const QString& code) {
  // Emptied before the first possible return, so a false result leaves blanks. Stock_List_Search
  // ignores the result and relies on this; otherwise a row could show the previous supplier.
  Stock_Supplier = StockSupplier{};
  const QString path = Stock_DbPath();
  if (path.isEmpty()) return false;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select Code, Nm, ant, tel from stockhead where code = ?"));
  if (!q.Ok()) return false;
  q.Bind(1, Trim(code));
  if (!q.Next()) return false;
  Stock_Supplier.Code = Trim(q.Value(0).toString());
  Stock_Supplier.Nm = Trim(q.Value(1).toString());
  Stock_Supplier.Ant = Trim(q.Value(2).toString());
  Stock_Supplier.Tel = Trim(q.Value(3).toString());
  return true;
}

void Stock_List_Layout(Spread& grid) {
  Spread::Batch batch(&grid);
  grid.SetMaxRows(0);
  grid.SetMaxCols(StockList_Cols);
  for (int c = 1; c <= StockList_Cols; ++c) grid.SetText(0, c, QString::fromUtf8(kStockHeads[c - 1]));
  grid.SetRow(-1);
  // The mark columns, from which the stock print takes its first and last row; the print itself
  // covers columns 1 to 8.
  for (int c : {9, 10}) {
    grid.SetCol(c);
    grid.SetCellType(CellType::CheckBox);
    grid.SetColWidth(c, 4);
  }
  grid.SetColWidth(2, 24);
  grid.SetColWidth(6, 14);
}

bool Stock_List_Search(Spread& grid, const std::function<void(int, int)>& progress) {
  auto report = [&](int max, int value) {
    if (progress) progress(max, value);
  };
  grid.SetMaxRows(0);
  const QString path = Stock_DbPath();
  if (path.isEmpty()) return false;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  // sums of one drug and supplier, the empty code left out
  const QString sql = QStringLiteral(
      "select mcode, hcode, sum(coalesce(cnt, 0) + coalesce(hal, 0)) as icnt, "
      "sum(coalesce(muse, 0) + coalesce(ause, 0)) as ucnt from stocklist "
      "where mcode <> '' group by mcode, hcode");
  struct Row {
    QString mcode, hcode;
    double icnt, ucnt;
  };
  std::vector<Row> rows;
  {
    // The query is built on *db, so the block ends its life before db is reset.
    Query q(*db, sql);
    if (!q.Ok()) return false;
    while (q.Next())
      rows.push_back({q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toDouble(), q.Value(3).toDouble()});
    // Tells a read that broke off midway from a normal end, before a row reaches the grid.
    if (q.Error().Failed()) return false;
  }
  // the lookups open their own databases
  db.reset();
  const int total = int(rows.size());
  // Three sums give the calls (3, 0), (3, 1), (3, 2), (3, 3) and a closing (0, 0); no sums give no
  // call.
  if (total > 0) report(total, 0);
  int n = 0;
  for (const Row& row : rows) {
    const int r = grid.MaxRows() + 1;
    grid.SetMaxRows(r);
    grid.SetText(r, 1, row.mcode);
    Tbl_Medi_Find(Trim(row.mcode), QString());
    grid.SetText(r, 2, Tbl_Lookup.Nm);
    grid.SetText(r, 3, Stock_Number(row.icnt));
    grid.SetText(r, 4, Stock_Number(row.ucnt));
    grid.SetText(r, 5, Stock_Number(row.icnt - row.ucnt));
    // a stock used beyond what was received stands out in red
    grid.SetRow(r);
    grid.SetCol(5);
    grid.SetForeColor(row.icnt - row.ucnt < 0 ? vbRed : vbBlack);
    Stock_Supplier_Find(Trim(row.hcode));
    grid.SetText(r, 6, Stock_Supplier.Nm);
    grid.SetText(r, 7, Stock_Supplier.Ant);
    grid.SetText(r, 8, Stock_Supplier.Tel);
    report(total, ++n);
  }
  if (total > 0) report(0, 0);
  return true;
}

}  // namespace qel
