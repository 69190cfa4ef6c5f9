/*
 * Fills a receipt sheet in two steps that must run in order. PrintSpread22 goes through the base
 * file and the month files, and Add_File adds the amounts to the row and column selected by their
 * id and the date's visit class, on top of what the sheet already holds. Then
 * PrintSpread22_soge_list or PrintSpread22_soge sums those rows through Row33, puts a rounding
 * difference into (32, 6) and has Payment_Block work out what is still to be paid. The steps share
 * no state but the sheet, so running the first one twice on the same sheet counts the amounts
 * twice.
 */
#include "desk/print/receipt_amounts.h"
#include "desk/settlement/desk_rules.h"

#include <QDate>
#include <QFileInfo>
#include <cmath>

#include "core/currency.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The views show amounts with thousands separators ("4,500"): read them whole.
double Cell_Won(const Spread& s, int row, int col) { return Val(Trim(s.GetValue(row, col)).remove(QLatin1Char(','))); }
void Put_Won(Spread& s, int row, int col, double v) { s.SetText(row, col, QString::number(qint64(v))); }
// The addend is rounded before it is added, so a cell is the sum of rounded amounts, which can
// differ from the rounded sum.
void Add_Won(Spread& s, int row, int col, double addend) {
  Put_Won(s, row, col, Cell_Won(s, row, col) + double(Round_Won(Currency::FromDouble(addend)).WholeWon()));
}
// Cuts toward zero to whole tens: 12,345 gives 12,340 and -15 gives -10.
int64_t Tens(double v) { return int64_t(Fix(v / 10)) * 10; }

// The sheet row of a covered category row of the fee grid (0: none).
int Item_Row(int rowid) {
  // Rows 17, 20, 21 and 26 are never returned: Add_File fills the first three for ids 25, 26, 28
  // and 43 itself, and row 26 gets amounts only through NonCovered_Row.
  if (rowid >= 2 && rowid <= 6) return 11;
  if (rowid >= 7 && rowid <= 13) return 12;
  if (rowid == 35) return 13;
  if (rowid >= 14 && rowid <= 16) return 14;
  if (rowid >= 17 && rowid <= 21) return 15;
  if (rowid == 22) return 16;
  if (rowid == 29 || rowid == 30) return 18;
  if (rowid == 31 || rowid == 32) return 19;
  if (rowid == 23) return 22;
  if (rowid == 24) return 23;
  if (rowid == 33 || rowid == 45) return 24;
  if (rowid == 34) return 25;
  if (rowid >= 47 && rowid <= 49) return 27;
  if (rowid == 27) return 28;
  if (rowid == 51) return 29;
  if (rowid == 44 || rowid == 46 || rowid == 50 || rowid == 52 || rowid == 67) return 30;
  return 0;
}

// The sheet row of a non-covered row 231..252 (0: none).
int NonCovered_Row(int rowid) {
  // Indexed by rowid - 231, so the order of the entries is the mapping: 237 reads entry 6 and
  // gives row 22, and 248 has no row.
  static const int rows[] = {11, 12, 13, 14, 15, 16, 22, 23, 17, 18, 19, 24, 25, 26, 20, 27, 28, 0, 30, 29, 31, 21};
  return rowid >= 231 && rowid <= 252 ? rows[rowid - 231] : 0;
}

// The visit-list class of a date in the year's file: -1 not found, 9 when the list is empty or missing.
int Visit_Class(Database* list, const QString& date, const QString& chartNo) {
  if (!list) return 9;
  Query q(*list, QStringLiteral("SELECT gb1 FROM list WHERE Key = ?"));
  // The list key is the date directly followed by the chart number.
  q.Bind(1, date + chartNo);
  if (q.Next()) return q.Value(0).toInt();
  if (list->Scalar(QStringLiteral("SELECT count(*) FROM list")).toLongLong() == 0) return 9;
  return -1;
}

void Add_File(Spread& s, const QString& file, const QString& listFile, const QString& chartNo, const QString& from,
              const QString& to) {
  if (!QFileInfo(Path_Local(file)).isFile()) return;
  auto db = Database::Open(file, Database::ReadOnly);
  if (!db) return;
  // The order carries the logic below: dates must come in blocks for the class lookup, and within
  // a date 38 and 39 must be read before 42 settles them.
  Query q(*db, QStringLiteral("SELECT wdate, \"rowid\", value2, value3 FROM clspr WHERE ChtNo = ? AND wdate >= ? "
                              "AND wdate <= ? ORDER BY wdate, \"rowid\""));
  q.BindAll({chartNo, from, to});
  struct Row {
    QString date;
    int rowid;
    double v2, v3;
  };
  std::vector<Row> rows;
  while (q.Next())
    rows.push_back({Trim(q.Value(0).toString()), q.Value(1).toInt(), q.Value(2).toDouble(), q.Value(3).toDouble()});
  double f = 1;
  // The first row 37 found sets the factor for the whole file, also for rows before it, which is
  // why the rows are buffered first. A value2 of 15 gives 1.15.
  for (const Row& r : rows)
    if (r.rowid == 37) {
      f = 1 + r.v2 / 100;
      break;
    }
  std::unique_ptr<Database> list;
  if (QFileInfo(Path_Local(listFile)).isFile()) list = Database::Open(listFile, Database::ReadOnly);
  QString date;
  int cls = 0, c = 5;
  double total = 0, share = 0;
  for (const Row& r : rows) {
    if (r.date != date) {
      date = r.date;
      const int found = Visit_Class(list.get(), date, chartNo);
      if (found < 0) {
        c = 5;
      } else {
        cls = found;
        // Class 0 sends the date's covered items to the non-covered column as well, and the share
        // branches below, which ask for column 5, then pass it over.
        c = cls == 0 ? 6 : 5;
      }
    }
    // Drops the whole date for classes above 5, which includes the 9 that Visit_Class gives for a
    // missing or empty list.
    if (cls > 5) continue;
    const int id = r.rowid;
    if (id >= 2 && id <= 13) {
      Add_Won(s, Item_Row(id), c, r.v2);
    } else if (id == 25 || id == 26 || id == 28) {
      Add_Won(s, 17, c, r.v3 * f);
      Add_Won(s, 20, c, r.v2);
    } else if (id == 43) {
      Add_Won(s, 21, 6, r.v2 + r.v3);
    } else if (const int row = id < 231 ? Item_Row(id) : 0) {
      // Ids such as 38, 39 and 42 have no item row, so this test yields 0 for them and they fall
      // through to the share branches.
      Add_Won(s, row, c, r.v3 * f + r.v2);
    } else if (id == 231 || id == 232) {
      Add_Won(s, NonCovered_Row(id), 6, r.v2);
    } else if (const int nrow = NonCovered_Row(id)) {
      Add_Won(s, nrow, 6, r.v2 + r.v3);
    } else if (c == 5 && id == 38) {
      total = double(Tens(r.v3));
    } else if (c == 5 && id == 39) {
      // The running share is cut to tens after each addition: 4,700 in the cell plus 3,208 gives
      // 7,900.
      Put_Won(s, 34, 5, double(Tens(Cell_Won(s, 34, 5) + r.v3)));
      share = double(Tens(r.v3));
    } else if (c == 5 && id == 42) {
      // The insurer's part of the date is what the total leaves after the share: 15,670 - 4,700
      // adds 10,970. Both are then cleared for the next date.
      Put_Won(s, 35, 5, Cell_Won(s, 35, 5) + total - share);
      total = share = 0;
    }
  }
}

QString Month_File(const QDate& m) { return Setting_ItemAmountDb() + m.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".mdb"); }
QString List_File(int year) { return Setting_WaitingDb() + QString::number(year) + QStringLiteral(".mdb"); }

// "#########": the whole-won value of a cell.
double Whole(const Spread& s, int row, int col) { return std::round(Cell_Won(s, row, col)); }

}  // namespace

void PrintSpread22(Spread& s, const QString& chartNo, const QString& from, const QString& to) {
  const QString code = Trim(chartNo);
  const QDate first = QDate::fromString(Trim(from), QStringLiteral("yyyyMMdd"));
  Add_File(s, Setting_ItemAmountDb() + QStringLiteral(".mdb"), first.isValid() ? List_File(first.year()) : QString(), code,
           Trim(from), Trim(to));
  const QDate last = QDate::fromString(Trim(to), QStringLiteral("yyyyMMdd"));
  if (first.isValid() && last.isValid()) {
    // Starting on the first of the month keeps the last month in: from 31 January to 1 March the
    // steps are 1 January, 1 February and 1 March, where stepping from the 31st would jump past 1
    // March.
    for (QDate m(first.year(), first.month(), 1); m <= last; m = m.addMonths(1))
      Add_File(s, Month_File(m), List_File(m.year()), code, Trim(from), Trim(to));
  }
  // the full patient payment never ends below nothing
  if (Cell_Won(s, 21, 6) < 0) Put_Won(s, 21, 6, 0);
}

namespace {

// The start of both totals: row 33 as the sums of the item rows; cells of 0 emptied.
void Row33(Spread& s) {
  for (int col : {5, 6}) {
    s.SetText(33, col, QString());
    double sum = 0;
    for (int r = 11; r <= 32; ++r) {
      const double v = Cell_Won(s, r, col);
      if (v == 0) s.SetText(r, col, QString());
      sum += v;
    }
    Put_Won(s, 33, col, sum);
  }
}

void Payment_Block(Spread& s, double w) {
  const double due = w - Cell_Won(s, 15, 8);
  // With 30,000 to pay, 10,000 paid before and 15,000 by card, 20,000 is due and 5,000 of it
  // remains for cash.
  Put_Won(s, 19, 8, due - Cell_Won(s, 17, 8) - Cell_Won(s, 18, 8));
  Put_Won(s, 20, 8, due);
}

}  // namespace

void PrintSpread22_soge_list(Spread& s, int16_t adjust, Spread& simple) {
  Row33(s);
  const double f = Cell_Won(s, 21, 5), b = Cell_Won(s, 33, 5);
  double n = Cell_Won(s, 33, 6);
  const double p = Whole(simple, 8, 5), i = Whole(simple, 10, 5), g = Whole(simple, 14, 5);
  Put_Won(s, 34, 5, p);
  Put_Won(s, 35, 5, i);
  const double total = double(Tens(p + n + f));
  // With p 4,500, n 12,340 and f 0 the total is 16,840; if the simplified receipt says 16,800,
  // (32, 6) gets -40 and n becomes 12,300. Row 33 was summed before that cell changed, so n must
  // be corrected by hand.
  if (adjust == 1 && g != total) {
    Put_Won(s, 32, 6, g - total);
    n += g - total;
  }
  Put_Won(s, 33, 5, b);
  Put_Won(s, 33, 6, n);
  Put_Won(s, 11, 8, double(Tens(p + i + n)));
  const double five = adjust == 1 ? g : double(Tens(p + n));
  Put_Won(s, 13, 8, five);
  Payment_Block(s, five);
  const double full = Cell_Won(s, 21, 6);
  // Moves the full patient payment from column 6 to column 5, together with its part of row 33 and
  // the share, so the two sums of row 33 still add up to the same amount. It runs last because the
  // totals above need n with this amount in it.
  if (full > 0) {
    const double won = std::round(full);
    Put_Won(s, 21, 5, won);
    s.SetText(21, 6, QString());
    Put_Won(s, 33, 5, Cell_Won(s, 33, 5) + won);
    Put_Won(s, 33, 6, Cell_Won(s, 33, 6) - won);
    Put_Won(s, 34, 5, Cell_Won(s, 34, 5) + won);
  }
}

int64_t Inpatient_Round(int64_t e, int code) {
  // the same table of setting 406 as the desk's rounding mode
  return Desk_RoundMode(code, e);
}

void PrintSpread22_soge(Spread& s) {
  Row33(s);
  const double a = Cell_Won(s, 33, 5), p = Cell_Won(s, 34, 5), i = Cell_Won(s, 35, 5);
  double n = Cell_Won(s, 33, 6);
  const int64_t e = Tens(p + n);
  const int code = int(Val(Setting_InpatientRounding().left(2)));
  const int64_t w = Inpatient_Round(e, code);
  // Row33 has already summed row 32, so the difference goes into the cell and into n alike;
  // otherwise row 33 would not match its items.
  if (w != e) {
    Put_Won(s, 32, 6, double(w - e));
    n += double(w - e);
  }
  Put_Won(s, 33, 5, a);
  Put_Won(s, 33, 6, n);
  Put_Won(s, 11, 8, double(Tens(p + i + n)));
  Put_Won(s, 13, 8, double(w));
  Payment_Block(s, double(w));
}

}  // namespace qel
