/*
 * Works on a room's item grid, where column 3 holds the group, column 4 the head flag and column 5
 * the name. The order marks have no store of their own: the background colour of the name is the
 * state. Marking a head relies on its group's rows standing directly below it. The hidden
 * laboratory columns go through a small bit number to a local file and back.
 */
#include "rooms/room_grid.h"

#include <QFile>
#include <QTextStream>

#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "rooms/room_table.h"
#include "rooms/rooms_small.h"

namespace qel {

using namespace rooms_small;

namespace {

bool Grid_IsHead(const Spread& s, int row) { return Val(s.GetText(row, 4)) == 1; }

// Number, code and group identify a row; both grids keep them in columns 1 to 3, so one function
// serves both.
QString Index_Text(const Spread& g, int row) {
  return Trim(g.GetText(row, 1)) + '^' + Trim(g.GetText(row, 2)) + '^' + Trim(g.GetText(row, 3));
}

}  // namespace

bool Room_Mark_Click(Spread& s, int col, int row) {
  if (col != 5 || row < 1 || row > s.MaxRows()) return false;
  const QString group = Trim(s.GetText(row, 3));
  if (Trim(s.GetText(row, 5)).isEmpty()) return false;
  const VbColor back = Back(s, row, 5);
  if (!Grid_IsHead(s, row)) {
    Set_Back(s, row, 5, back == vbWhite ? kMarked : vbWhite);
    return true;
  }
  // The whole group takes the head's new colour, so rows marked singly before are brought into
  // line rather than toggled.
  const VbColor to = back == vbWhite ? kMarked : vbWhite;
  Set_Back(s, row, 5, to);
  for (int r = row + 1; r <= s.MaxRows(); ++r) {
    const QString g = Trim(s.GetText(r, 3));
    if (g.isEmpty() || g != group) break;
    Set_Back(s, r, 5, to);
  }
  return true;
}

int Room_HeadIndex_Find(Spread& s, const Spread& head, int headRow) {
  if (headRow < 1 || Trim(head.GetText(headRow, 1)).isEmpty()) return 0;
  const QString want = Index_Text(head, headRow);
  s.SetActiveCell(s.MaxRows(), 1);
  // The first row without a number ends the search, as the rows below it are free.
  for (int r = 1; r <= s.MaxRows() && !Trim(s.GetText(r, 1)).isEmpty(); ++r) {
    if (Index_Text(s, r) == want) {
      s.SetActiveCell(r, 1);
      return r;
    }
  }
  return s.MaxRows();
}

void Room_Entry_Leave(Spread& s, int row, int newCol, int newRow) {
  // The left row is restored first, so a move to column 9 within the same row still ends in the
  // entry colour.
  if (row >= 1 && row <= s.MaxRows()) Set_Fore(s, row, 5, Grid_IsHead(s, row) ? kHeadLeft : vbWindowText);
  if (newCol == 9 && newRow >= 1 && newRow <= s.MaxRows()) Set_Fore(s, newRow, 5, kEntered);
}

void Room_ColumnView(Spread& s, int col, int row) {
  if (row != 0) return;
  if (col == 5) {
    for (int c = 6; c <= 8; ++c) s.SetColHidden(c, false);
  } else if (col >= 6 && col <= 8) {
    s.SetColHidden(col, true);
  }
}

int Room_LabView_Bits(const Spread& s) {
  // Columns 6 and 8 hidden give 1 + 4 = 5.
  return (s.ColHidden(6) ? 1 : 0) + (s.ColHidden(7) ? 2 : 0) + (s.ColHidden(8) ? 4 : 0);
}

void Room_LabView_Apply(Spread& s) {
  QFile f(Path_Local(kLabViewFile));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  const QString line = QString::fromLatin1(f.readLine()).trimmed();
  bool ok = false;
  const int v = line.toInt(&ok);
  if (!ok || v < 1 || v > 7) return;
  if (v & 1) s.SetColHidden(6, true);
  if (v & 2) s.SetColHidden(7, true);
  if (v & 4) s.SetColHidden(8, true);
}

void Room_LabView_Store(const Spread& s) {
  QFile f(Path_Local(kLabViewFile));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
  f.write(QByteArray::number(Room_LabView_Bits(s)) + "\n");
}

bool Room_Items_Delete(const QString& dbPath, const Spread& temp, const QString& date, const QString& chartNo) {
  DbError err;
  auto db = Database::Open(dbPath, Database::ReadWrite, &err);
  if (!db || !db->TableExists(QStringLiteral("lab_list"))) {
    Msg_Box(dbPath + QStringLiteral(" 데이타베이스 확인"), vbOKOnly);
    return false;
  }
  for (int r = 1; r <= temp.MaxRows(); ++r) {
    // The key runs date, chart number, group, item number, code, which is not the column order of
    // temp.
    const QString key = date + '^' + chartNo + '^' + Trim(temp.GetText(r, 3)) + '^' + Trim(temp.GetText(r, 1)) + '^' +
                        Trim(temp.GetText(r, 2));
    if (!db->Begin(&err)) continue;
    // each row on its own: a row that fails is rolled back and the others still go
    if (db->Exec(QStringLiteral("delete from lab_list where key = ?"), {key}, &err)) {
      if (!db->Commit(&err)) db->Rollback();
    } else {
      db->Rollback();
    }
  }
  // True means that the database and table were there, not that every row was deleted.
  return true;
}

}  // namespace qel
