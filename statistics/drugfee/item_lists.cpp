/*
 * Fills the five grids of the registered items. Item_Lists_Layout sets columns and headings, and
 * Item_Lists_Search changes only rows, so the layout has to come first. The search runs one query
 * per pick table for grids 0 to 3, then hands grid 4 to Item_Routines, which builds a block of
 * rows per routine: title, diagnoses, symptom lines, order lines. A source that cannot be opened
 * or yields no rows leaves one empty row in its grid, and the work goes on.
 */
#include "statistics/drugfee/item_lists.h"

#include <QStringList>
#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"

namespace qel {

namespace {

constexpr VbColor kTitleFore = Rgb(0, 0, 96);
constexpr VbColor kDisBack = Rgb(255, 240, 255);
constexpr VbColor kPresentBack = Rgb(240, 255, 255);
constexpr VbColor kLineBack = Rgb(255, 255, 240);

// Tables and headings run in parallel: index n is also the grid number, so a change of order has
// to be made in both arrays and in the caller's grids.
const char* const kPickTables[4] = {"past", "pre", "dis", "medi"};
const char* const kPickHeads[4] = {"Past History", "Present Illness", "Disease", "Medi"};
const char* const kRoutineHeads[6] = {"Code", "Routine", "Dos", "Day", "Dev", "C"};

// Rows count from 1 (row 0 holds the headings), so the new row count is also the number of the new
// row.
int Item_AddRow(Spread& g) {
  g.SetMaxRows(g.MaxRows() + 1);
  return g.MaxRows();
}

// Moves the grid's current cell to row r, column 6; code that sets colours or fonts afterwards has
// to select its own cell first.
void Item_RowBack(Spread& g, int r, VbColor c) {
  g.SetRow(r);
  for (int col = 1; col <= 6; ++col) {
    g.SetCol(col);
    g.SetBackColor(c);
  }
}

// A stored number as the order line shows it.
QString Item_Number(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15); }

// Accepts the setting with or without its extension: "set" becomes "set.mdb", while "SET.MDB"
// stays as it is.
QString Item_DbPath(const QString& setting) {
  return setting.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? setting : setting + QStringLiteral(".mdb");
}

// Reads the routines into memory before writing a row, because the progress maximum is their
// number.
void Item_Routines(Spread& g, const std::function<void(int, int)>& report) {
  auto db = Database::Open(Item_DbPath(Db_SetPre), Database::ReadOnly);
  if (!db) {
    Item_AddRow(g);
    return;
  }
  Query q(*db, QStringLiteral("select * from slip order by key asc"));
  std::vector<std::vector<QVariant>> routines;
  QStringList names;
  if (q.Ok()) {
    // Column names are kept in lower case and looked up in lower case, so the spelling in the
    // table does not matter.
    for (int i = 0; i < q.ColumnCount(); ++i) names << q.ColumnName(i).toLower();
    while (q.Next()) {
      std::vector<QVariant> row;
      for (int i = 0; i < q.ColumnCount(); ++i) row.push_back(q.Value(i));
      routines.push_back(std::move(row));
    }
  }
  // A failed query and an empty table both end here.
  if (routines.empty()) {
    Item_AddRow(g);
    return;
  }
  // A column the table lacks reads as a null value, which shows as empty text and ends the order
  // lines like an empty code.
  auto field = [&](const std::vector<QVariant>& row, const QString& name) {
    const qsizetype i = names.indexOf(name.toLower());
    return i < 0 ? QVariant() : row[size_t(i)];
  };
  report(int(routines.size()), 0);
  int done = 0;
  for (const auto& routine : routines) {
    // The trimmed key links to the dis and present tables; the title row shows the key as stored.
    const QString key = Trim(field(routine, QStringLiteral("key")).toString());
    // the routine's title row
    int r = Item_AddRow(g);
    g.SetRowHeight(r, 18);
    g.SetText(r, 1, field(routine, QStringLiteral("key")).toString());
    g.SetText(r, 2, field(routine, QStringLiteral("defday")).toString());
    g.SetRow(r);
    for (int c = 1; c <= 6; ++c) {
      g.SetCol(c);
      g.SetForeColor(kTitleFore);
      if (c <= 2) {
        g.SetFontBold(true);
        g.SetFontSize(12);
      }
    }
    // its diagnoses
    Query dis(*db, QStringLiteral("select * from dis where key = ?"));
    if (dis.Ok()) {
      dis.Bind(1, key);
      // Only the first matching row is used. Its codes end at the first empty one: with code1,
      // code2 and code4 filled, two rows appear.
      if (dis.Next())
        for (int n = 1; n <= 6; ++n) {
          const QString code = Trim(dis.Value(QStringLiteral("code%1").arg(n)).toString());
          if (code.isEmpty()) break;
          r = Item_AddRow(g);
          g.SetText(r, 1, dis.Value(QStringLiteral("code%1").arg(n)).toString());
          g.SetText(r, 2, dis.Value(QStringLiteral("nm%1").arg(n)).toString());
          Item_RowBack(g, r, kDisBack);
        }
    }
    // its symptom lines
    Query pre(*db, QStringLiteral("select * from present where key = ?"));
    if (pre.Ok()) {
      pre.Bind(1, key);
      if (pre.Next())
        for (int n = 1; n <= 30; ++n) {
          const QString line = pre.Value(QStringLiteral("pre%1").arg(n)).toString();
          if (Trim(line).isEmpty()) break;
          r = Item_AddRow(g);
          // Symptom lines have no code, so column 1 stays empty.
          g.SetText(r, 2, line);
          Item_RowBack(g, r, kPresentBack);
        }
    }
    // its order lines, up to the first empty code
    for (int n = 1; n <= 30; ++n) {
      const QString code = field(routine, QStringLiteral("code%1").arg(n)).toString();
      if (Trim(code).isEmpty()) break;
      r = Item_AddRow(g);
      g.SetText(r, 1, code);
      g.SetText(r, 2, field(routine, QStringLiteral("nm%1").arg(n)).toString());
      // Item_Number drops trailing zeros: 1.0 shows as "1", 0.5 as "0.5", and a null as empty
      // text.
      g.SetText(r, 3, Item_Number(field(routine, QStringLiteral("dos%1").arg(n))));
      g.SetText(r, 4, Item_Number(field(routine, QStringLiteral("day%1").arg(n))));
      g.SetText(r, 5, field(routine, QStringLiteral("yb%1").arg(n)).toString());
      g.SetText(r, 6, Item_Number(field(routine, QStringLiteral("sw%1").arg(n))));
      Item_RowBack(g, r, kLineBack);
    }
    report(int(routines.size()), ++done);
  }
}

}  // namespace

void Item_Lists_Layout(const std::array<Spread*, 5>& grids) {
  for (int n = 0; n < 5; ++n) {
    Spread& g = *grids[size_t(n)];
    g.SetMaxRows(0);
    // The pick lists have code and name only; the routine grid needs six columns for its order
    // lines.
    g.SetMaxCols(n < 4 ? 2 : 6);
    g.SetText(0, 1, QStringLiteral("Code"));
    if (n < 4) {
      g.SetText(0, 2, QString::fromUtf8(kPickHeads[n]));
    } else {
      for (int c = 2; c <= 6; ++c) g.SetText(0, c, QString::fromUtf8(kRoutineHeads[c - 1]));
    }
    g.SetColWidth(1, 10);
    g.SetColWidth(2, 30);
  }
}

void Item_Lists_Search(const std::array<Spread*, 5>& grids, const std::function<void(int, int)>& progress) {
  auto report = [&](int max, int value) {
    // An empty progress function is allowed; calling it unchecked would throw.
    if (progress) progress(max, value);
  };
  {
    auto db = Database::Open(Item_DbPath(Db_Bundle), Database::ReadOnly);
    for (int n = 0; n < 4; ++n) {
      Spread& g = *grids[size_t(n)];
      Spread::Batch batch(&g);
      g.SetMaxRows(0);
      std::vector<std::pair<QString, QString>> rows;
      // Covers both a database that did not open and a table it lacks; rows then stays empty.
      if (db && db->TableExists(QString::fromLatin1(kPickTables[n]))) {
        // A null gp is left out along with '*', because comparing null in SQL is never true.
        Query q(*db, QStringLiteral("select code, nm from ") + Db_QuoteName(QString::fromLatin1(kPickTables[n])) +
                         QStringLiteral(" where gp <> '*' order by gp asc, code asc"));
        while (q.Ok() && q.Next()) rows.emplace_back(q.Value(0).toString(), q.Value(1).toString());
      }
      if (rows.empty()) {
        Item_AddRow(g);
        continue;
      }
      report(int(rows.size()), 0);
      int done = 0;
      for (const auto& [code, nm] : rows) {
        const int r = Item_AddRow(g);
        g.SetText(r, 1, code);
        g.SetText(r, 2, nm);
        report(int(rows.size()), ++done);
      }
    }
  }
  Spread& g = *grids[4];
  Spread::Batch batch(&g);
  g.SetMaxRows(0);
  Item_Routines(g, report);
}

}  // namespace qel
