/*
 * Fills the chart's grids with ready-made entries and readies those grids for reuse, opening its
 * databases read-only. The list loaders first read or query a whole source and then write it row
 * by row, enlarging the grid when needed. Db_SetPre is shared between two loaders: Routine_Load
 * sets it from the setting, while PickList_Load takes the path as it stands. The pick lists also
 * carry a second copy of each entry's key in back columns, which the saving code in PickSave later
 * compares with the edited cells.
 */
#include "chart/pick_lists.h"

#include "desk/prescription/usage_codes.h"

#include <QFile>
#include <vector>

#include "chart/order_grid.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString Text_Of(const Query& q, const char* column) { return q.Value(QString::fromLatin1(column)).toString(); }

// Sorts whole rows, so the key copies in the back columns travel with the entry they belong to.
void Sort_Rows(Spread& g, int rows, int key1, int key2) {
  if (rows < 2) return;
  g.SortRows(1, 1, rows, g.MaxCols(), {{key1}, {key2}});
}

void Row_ForeColor(Spread& g, int r, int c, VbColor color) {
  g.SetRow(r);
  g.SetCol(c);
  g.SetForeColor(color);
}

}  // namespace

void PickList_Load(Spread& grid, int p) {
  // Clearing and shrinking come before the checks, so each early return below leaves an empty list
  // rather than the rows of the previous load.
  grid.ClearRange(1, 1, grid.MaxRows(), grid.MaxCols(), false);
  grid.SetMaxRows(PickCol::Spare);
  const char* table = nullptr;
  switch (p) {
    case ChtGrid::PickPast: table = "past"; break;
    case ChtGrid::PickDis: table = "dis"; break;
    case ChtGrid::PickMedi: table = "medi"; break;
    case ChtGrid::PickPre: table = "pre"; break;
    case ChtGrid::Routines: table = "slip"; break;
    default: return;
  }
  const QString path = (p == ChtGrid::Routines ? Db_SetPre : Db_Bundle) + QStringLiteral(".mdb");
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db || !db->TableExists(QString::fromLatin1(table))) return;
  // A table name cannot be bound as a parameter; this one comes only from the switch above, never
  // from the caller.
  Query q(*db, QStringLiteral("SELECT * FROM ") + Db_QuoteName(QString::fromLatin1(table)) + QStringLiteral(" ORDER BY rowid"));
  if (!q.Ok()) return;
  // read first, then size the grid once
  struct Entry {
    // The fields change meaning with the list: for routines c1 is the key, c2 the group (Tt1), c3
    // the name (defday) and c5 Tt2; for the other lists c1 is the code, c2 the group and c3 the
    // name. kwa is read for diagnoses only.
    QString c1, c2, c3, c4, c5;
    int kwa = 0;
  };
  std::vector<Entry> rows;
  while (q.Next()) {
    if (p == ChtGrid::Routines)
      rows.push_back({Text_Of(q, "key"), Text_Of(q, "Tt1"), Text_Of(q, "defday"), QString(), Text_Of(q, "Tt2"), 0});
    else
      rows.push_back({Text_Of(q, "code"), Text_Of(q, "Gp"), Text_Of(q, "Nm"), QString(), QString(),
                      p == ChtGrid::PickDis ? q.Value(QStringLiteral("Kwa")).toInt() : 0});
  }
  grid.SetMaxRows(int(rows.size()) + PickCol::Spare);
  int r = 0;
  for (const Entry& e : rows) {
    ++r;
    if (p == ChtGrid::Routines) {
      const QString group = Trim(e.c2);
      grid.SetText(r, RouCol::Key, Trim(e.c1));
      grid.SetText(r, RouCol::Group, group);
      grid.SetText(r, RouCol::Name, Trim(e.c3));
      if (group == QLatin1String("*")) Row_ForeColor(grid, r, RouCol::Name, kStarGroupColor);
      // The shown key is trimmed; this column holds it exactly as stored.
      grid.SetText(r, RouCol::KeyKept, e.c1);
      grid.SetText(r, RouCol::Tt2, Trim(e.c5));
      continue;
    }
    grid.SetText(r, PickCol::Code, e.c1);
    grid.SetText(r, PickCol::Gp, e.c2);
    grid.SetText(r, PickCol::Nm, e.c3);
    if (Trim(e.c2) == QLatin1String("*")) Row_ForeColor(grid, r, PickCol::Nm, kStarGroupColor);
    // The code and group as loaded are kept beside the visible cells, so that Pick_Save can tell
    // the old key after an edit. The group copy goes one column right of the code copy, so the
    // KeyCode/KeyGp pair (and the diagnosis pair) must stay neighbours.
    int keyCol = PickCol::KeyCode;
    if (p == ChtGrid::PickDis) {
      grid.SetRow(r);
      grid.SetCol(PickCol::DisKwa);
      // The cell type is asked of the current cell, hence SetRow and SetCol first. A combo box
      // takes the number as its list index, any other cell as text.
      if (grid.GetCellType() == CellType::ComboBox) grid.SetTypeComboBoxCurSel(e.kwa);
      else grid.SetText(QString::number(e.kwa));
      keyCol = PickCol::DisKeyCode;
    }
    grid.SetText(r, keyCol, e.c1);
    grid.SetText(r, keyCol + 1, e.c2);
  }
  // Taking the spare rows off gives the number of entries (12 entries make 62 rows, and 62 - 50 =
  // 12), which keeps the empty rows out of the sort and at the bottom.
  Sort_Rows(grid, grid.MaxRows() - PickCol::Spare, PickCol::Gp, Setup_Yes(Setup_Ary(447)) ? PickCol::Nm : PickCol::Code);  // 모음장 그룹,명칭순
}

void Routine_Load(Spread& work, const QString& key) {
  Db_SetPre = Setting_SetOrderDb();
  // The layout shows the first columns only; the expansion reads dose, days, usage and kind beside them.
  if (work.MaxCols() < WorkCol::Kind) {
    const int shown = work.MaxCols();
    work.SetMaxCols(WorkCol::Kind);
    for (int c = shown + 1; c <= WorkCol::Kind; ++c) work.SetColHidden(c, true);
  }
  // Done after the widening, so the clear also covers the hidden columns, and before the key
  // check, so an empty key leaves an empty grid.
  ChtSp_Clear(work, ChtGrid::RoutineWork);
  const QString k = Trim(key);
  if (k.isEmpty()) return;
  auto db = Database::Open(Db_SetPre + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return;
  int r = 0;
  // Appends one row and grows the grid past its 100 rows when needed. r stays on the new row,
  // which lets the order-line loop add dose, days and usage to it afterwards.
  auto put = [&](const QString& code, const QString& text, const QString& kind) {
    if (++r > work.MaxRows()) work.SetMaxRows(r);
    work.SetText(r, WorkCol::Code, code);
    work.SetText(r, WorkCol::Text, text);
    work.SetText(r, WorkCol::Kind, kind);
  };
  // Routine keys are stored in capitals; the typed key is matched in any case, bound as a value.
  const QString where = QStringLiteral(" WHERE upper(rtrim([key])) = ?");
  // For example, a typed "ab1" is bound as "AB1" and matches a stored "AB1" with trailing blanks.
  const QVariantList args{k.toUpper()};
  if (db->TableExists(QStringLiteral("present"))) {
    Query q(*db, QStringLiteral("SELECT * FROM present") + where + QStringLiteral(" ORDER BY rowid LIMIT 1"));
    q.BindAll(args);
    if (q.Ok() && q.Next())
      for (int i = 1; i <= 30; ++i) {
        const QString t = Trim(q.Value(QStringLiteral("pre%1").arg(i)).toString());
        if (!t.isEmpty()) put(QString(), t, QStringLiteral("Pre"));
      }
  }
  if (db->TableExists(QStringLiteral("slip"))) {
    Query q(*db, QStringLiteral("SELECT * FROM slip") + where + QStringLiteral(" ORDER BY [No] ASC, rowid"));
    q.BindAll(args);
    // A routine may have several pages, each with up to 30 numbered column sets. An empty code is
    // skipped without ending the page, so lines after a gap are still loaded.
    while (q.Ok() && q.Next())
      for (int i = 1; i <= 30; ++i) {
        const QString code = Trim(q.Value(QStringLiteral("code%1").arg(i)).toString());
        if (code.isEmpty()) continue;
        put(code, Trim(q.Value(QStringLiteral("nm%1").arg(i)).toString()), QStringLiteral("Slip"));
        // Format 'g' with 10 digits drops needless zeros: 1.0 shows as "1", 0.5 as "0.5"; an empty
        // column becomes "0".
        work.SetText(r, WorkCol::Dos, QString::number(q.Value(QStringLiteral("dos%1").arg(i)).toDouble(), 'g', 10));
        work.SetText(r, WorkCol::Day, QString::number(q.Value(QStringLiteral("day%1").arg(i)).toDouble(), 'g', 10));
        work.SetText(r, WorkCol::Usage, Trim(q.Value(QStringLiteral("yb%1").arg(i)).toString()));
        work.SetText(r, WorkCol::Sw, QString::number(q.Value(QStringLiteral("sw%1").arg(i)).toInt()));
      }
  }
  if (db->TableExists(QStringLiteral("dis"))) {
    Query q(*db, QStringLiteral("SELECT * FROM dis") + where + QStringLiteral(" ORDER BY rowid LIMIT 1"));
    q.BindAll(args);
    if (q.Ok() && q.Next())
      for (int i = 1; i <= 6; ++i) {
        const QString code = Trim(q.Value(QStringLiteral("code%1").arg(i)).toString());
        if (!code.isEmpty()) put(code, Trim(q.Value(QStringLiteral("nm%1").arg(i)).toString()), QStringLiteral("Dis"));
      }
  }
}

void Slip_PastOrders(Spread& grid, const QString& chartNo) {
  const QString chart = Trim(chartNo);
  // Returns before the clear, so the grid keeps its content here; when a database fails to open
  // further down, the grid has already been emptied.
  if (!File_Exists(Db_Chart + QStringLiteral(".mdb")) || chart.isEmpty()) return;
  auto medi = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  auto db = Database::Open(Db_Chart + QStringLiteral(".mdb"), Database::ReadOnly);
  grid.ClearRange(1, 1, grid.MaxRows(), grid.MaxCols(), false);
  if (!medi || !db) return;
  // Prepared once and rebound for each order line. The unit is looked up in the fee database, a
  // separate file from the chart's slips.
  Query unit(*medi, QStringLiteral("SELECT Unit FROM medi WHERE rtrim(code) = ? LIMIT 1"));
  Query q(*db, QStringLiteral("SELECT * FROM slip WHERE rtrim(code) = ? ORDER BY ymd DESC, rowid"));
  if (!unit.Ok() || !q.Ok()) return;
  q.Bind(1, chart);
  int r = 0;
  QString lastDate;
  auto put = [&](const QString& text, VbColor color) {
    if (++r > grid.MaxRows()) grid.SetMaxRows(r);
    grid.SetText(r, 3, text);
    Row_ForeColor(grid, r, 3, color);
  };
  while (q.Next()) {
    const QString ymd = Trim(q.Value(QStringLiteral("YMD")).toString());
    for (int i = 1; i <= 30; ++i) {
      const QString code = Trim(q.Value(QStringLiteral("code%1").arg(i)).toString());
      // The first empty code ends the page, unlike in Routine_Load, where gaps are stepped over.
      if (code.isEmpty()) break;
      unit.Reset();
      unit.Bind(1, code);
      if (!unit.Next() || Trim(unit.Value(0).toString()).toUpper() != QLatin1String("CHK")) continue;
      // The date row is written only when a matching item turns up, so visits without one leave no
      // trace, and several pages of one day share a single date row.
      if (ymd != lastDate) {
        put(Dashed(ymd), 0);
        lastDate = ymd;
      }
      // The code is padded or cut to 10 characters and the whole cut to 32 bytes: a plain 6-letter
      // code gets 4 blanks, leaving 22 bytes for the name before dose and days.
      const QString head = Str_CutByte(code.leftJustified(10, QLatin1Char(' '), true) + Trim(q.Value(QStringLiteral("nm%1").arg(i)).toString()), 32);
      put(head + QString::number(q.Value(QStringLiteral("dos%1").arg(i)).toDouble(), 'g', 10) + QStringLiteral("  ") +
              QString::number(q.Value(QStringLiteral("day%1").arg(i)).toDouble(), 'g', 10),
          0x6060FF);
    }
  }
}

void ChtSp_Clear(Spread& grid, int p, std::optional<VbColor> backColor) {
  // Column 1 of the Info grid is left alone by the clearing and the colouring.
  const int firstCol = p == ChtGrid::Info ? 2 : 1;
  if (p == ChtGrid::History || p == ChtGrid::PastChart) {
    grid.SetBlockMode(true);
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetRow2(grid.MaxRows());
    grid.SetCol2(grid.MaxCols());
    grid.SetCellType(CellType::Edit);
    // Block mode must be switched off again, or later cell settings would go to the whole block
    // instead of one cell.
    grid.SetBlockMode(false);
  }
  grid.ClearRange(1, firstCol, grid.MaxRows(), grid.MaxCols(), true);
  grid.SetBlockMode(true);
  grid.SetRow(1);
  grid.SetCol(firstCol);
  grid.SetRow2(grid.MaxRows());
  grid.SetCol2(grid.MaxCols());
  grid.SetForeColor(vbBlack);
  grid.SetBlockMode(false);

  // The row count changes only after the clear, so rows about to be cut off are emptied too. The
  // Info grid keeps its count.
  switch (p) {
    case ChtGrid::Info: break;
    case ChtGrid::Dis: grid.SetMaxRows(12); break;
    case ChtGrid::Order: case ChtGrid::RoutineWork: case ChtGrid::Scratch: case 14: grid.SetMaxRows(100); break;
    case ChtGrid::PastChart: grid.SetMaxRows(500); break;
    case 13: grid.SetMaxRows(30); break;
    case 15: grid.SetMaxRows(200); break;
    default: grid.SetMaxRows(10); break;
  }

  // Painted after the row count is set, so newly added rows get the colour as well. The order and
  // routine work grids are coloured through column 5 only, the Info grid in column 2 only.
  if (backColor) {
    const int c1 = p == ChtGrid::Info ? 2 : 1;
    const int c2 = p == ChtGrid::Info ? 2 : (p == ChtGrid::Order || p == ChtGrid::RoutineWork) ? 5 : grid.MaxCols();
    grid.SetBlockMode(true);
    grid.SetRow(1);
    grid.SetCol(c1);
    grid.SetRow2(grid.MaxRows());
    grid.SetCol2(c2);
    grid.SetBackColor(*backColor);
    grid.SetBlockMode(false);
  }

  if (p == ChtGrid::Order) grid.SetActiveCell(2, Setting_ChartStartPlaceChoice() == QLatin1String("5") ? 2 : 1);
  else grid.SetActiveCell(1, 1);
}

std::optional<VbColor> ChtColor_Slot(const QStringList& colorSet, const Spread& palette, int k) {
  // An index outside the set yields an empty string, which splits into one part and so gives no
  // colour. "3,2" means column 3, row 2, the reverse of Format's argument order.
  const QStringList parts = Trim(colorSet.value(k)).split(QLatin1Char(','));
  if (parts.size() != 2) return std::nullopt;
  bool okC = false, okR = false;
  const int c = parts[0].trimmed().toInt(&okC), r = parts[1].trimmed().toInt(&okR);
  if (!okC || !okR || c < 1 || r < 1 || c > palette.MaxCols() || r > palette.MaxRows()) return std::nullopt;
  return palette.Format(r, c).backColor;
}

void Read_YbSel(YbSelLists& lists) {
  // All entries are emptied first, so a file with fewer lines than before leaves no old
  // abbreviations behind.
  for (int i = 0; i <= 200; ++i) {
    lists.Code[size_t(i)].clear();
    lists.Key[size_t(i)].clear();
  }
  const QStringList lines = YbSel_ReadLines();
  // Line n goes to index n, so the first line fills index 1 and lines after the 200th are ignored.
  // The code is bytes 71 to 75, the abbreviation bytes 79 to 83.
  for (int n = 1; n <= 200 && n <= lines.size(); ++n) {
    const QString& text = lines[n - 1];
    lists.Code[size_t(n)] = Trim(Str_MidByte(text, 71, 5));
    lists.Key[size_t(n)] = Trim(Str_MidByte(text, 79, 5));
  }
}

}  // namespace qel
