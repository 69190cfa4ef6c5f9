/*
 * Loads, shows, edits, stores and marks a room's item sets, with the grids themselves as the
 * working state between calls. A stored routine is one wide row of lab_routine, found by the key
 * "code^group", and its slots hold code, group and head flag but no item name; names are looked up
 * again in the item grid, which therefore has to be filled first. Loading or choosing a routine
 * fills the items grid, composing adds to it, and saving writes it under the list's active row.
 * Marking compares the items grid with the item grid and touches no database.
 */
#include "rooms/room_routines.h"

#include "core/josa.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "rooms/rooms_small.h"

namespace qel {

namespace {

// Both the rows of the items grid and the number of code, g and h column triples in the table, so
// it can't be raised without adding columns to lab_routine.
constexpr int kRoutineSlots = 80;
constexpr VbColor kRoutineHead = 0xC00000;  // #0000C0

// At least four columns are needed because column 4 takes the stored key in the list and the item
// name in the items grid.
void Routine_Empty(Spread& s, int rows) {
  // values and formats go, the layout's headings stay
  if (s.MaxCols() < 4) s.SetMaxCols(4);
  s.ClearRange(1, 1, s.MaxRows(), s.MaxCols(), false);
  s.SetMaxRows(rows);
}

// Has to build the same text as Room_Routine_Save: code R1 in group 2 gives "R1^2".
QString Routine_Key(const Spread& list, int row) {
  return Trim(list.GetText(row, 1)) + QLatin1Char('^') + Trim(list.GetText(row, 2));
}

// Rows 4 and 5 of the routine items: the stored slots and their names from the item grid.
void Routine_Show(const RoomRoutineGrids& g, Query& q) {
  // Slot n goes to grid row n, so the caller must have sized the grid to 80 rows and moved the
  // query onto a row. Unused slots are stored as one blank, which Trim turns into empty and the
  // loop passes over.
  for (int n = 1; n <= kRoutineSlots; ++n) {
    const QString code = Trim(q.Value(QStringLiteral("code%1").arg(n)).toString());
    if (code.isEmpty()) continue;
    const QString grp = Trim(q.Value(QStringLiteral("g%1").arg(n)).toString());
    const QString head = QString::number(q.Value(QStringLiteral("h%1").arg(n)).toInt());
    g.items.SetText(n, 1, code);
    g.items.SetText(n, 2, grp);
    g.items.SetText(n, 3, head);
    if (head == QLatin1String("1")) rooms_small::Set_Fore(g.items, n, 4, kRoutineHead, true);
    // Code, group and head flag must all agree for a name to be taken. An item that the grid no
    // longer has still shows its code, group and flag, with the name left empty.
    for (int r = 1; r <= g.itemGrid.MaxRows(); ++r) {
      const QString rc = Trim(g.itemGrid.GetText(r, 2));
      // a group heading carries no fee code: the items end only where neither number nor code is left
      if (rc.isEmpty() && Trim(g.itemGrid.GetText(r, 1)).isEmpty()) break;
      if (rc == code && Trim(g.itemGrid.GetText(r, 3)) == grp && Trim(g.itemGrid.GetText(r, 4)) == head)
        g.items.SetText(n, 4, Trim(g.itemGrid.GetText(r, 5)));
    }
  }
}

// Puts one item into the first empty row; false when it is there already or no row is empty.
bool Routine_Put(Spread& items, const QString& code, const QString& grp, const QString& head, const QString& name) {
  // The filled rows are compared on the way down to the first empty one, so a repeated item is
  // refused before it reaches a free row. The name is part of the comparison: the same code under
  // another name counts as another item.
  for (int r = 1; r <= items.MaxRows(); ++r) {
    const QString c = Trim(items.GetText(r, 1));
    if (c.isEmpty()) {
      items.SetText(r, 1, code);
      items.SetText(r, 2, grp);
      items.SetText(r, 3, head);
      items.SetText(r, 4, name);
      return true;
    }
    if (c == code && Trim(items.GetText(r, 2)) == grp && Trim(items.GetText(r, 3)) == head &&
        Trim(items.GetText(r, 4)) == name)
      return false;
  }
  return false;
}

}  // namespace

void Room_Routines_Load(const RoomRoutineGrids& g, const QString& dbPath) {
  // Both grids are emptied before the database is opened, so a failed open leaves them blank
  // instead of showing another state's routines.
  Routine_Empty(g.list, kRoutineSlots);
  Routine_Empty(g.items, kRoutineSlots);
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from lab_routine order by g, code asc"));
  if (!q.Ok()) return;
  int i = 0;
  while (q.Next()) {
    ++i;
    // Grows ahead of the writes to keep 80 free rows below the last routine: after the third one
    // the list has 83.
    g.list.SetMaxRows(i + kRoutineSlots);
    if (i == 1) Routine_Show(g, q);
    g.list.SetText(i, 1, q.Value(QStringLiteral("code")).toString());
    g.list.SetText(i, 2, q.Value(QStringLiteral("g")).toString());
    g.list.SetText(i, 3, q.Value(QStringLiteral("nm")).toString());
    g.list.SetText(i, 4, q.Value(QStringLiteral("key")).toString());
  }
}

void Room_Routine_Add(const RoomRoutineGrids& g, const QString& dbPath, int row) {
  Routine_Empty(g.items, kRoutineSlots);
  if (Trim(g.list.GetText(row, 1)).isEmpty()) return;
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from lab_routine where key = ?"));
  if (!q.Ok()) return;
  // The key is made from the columns as they stand in the grid, not from the stored key in column
  // 4, so an edited code or group looks for a different routine.
  q.Bind(1, Routine_Key(g.list, row));
  if (q.Next()) Routine_Show(g, q);
}

bool Room_Routine_Compose(const RoomRoutineGrids& g, int row) {
  const Spread& s = g.itemGrid;
  if (row < 1 || row > s.MaxRows()) return false;
  const QString name = Trim(s.GetText(row, 5));
  if (name.isEmpty()) return false;
  const QString code = Trim(s.GetText(row, 2)), grp = Trim(s.GetText(row, 3)), head = Trim(s.GetText(row, 4));
  if (head != QLatin1String("1")) return Routine_Put(g.items, code, grp, head, name);
  bool added = Routine_Put(g.items, code, grp, head, name);
  // Takes the rows directly below the head while they carry its group: with a head of group 3 in
  // row 4 and group 4 starting in row 8, rows 5 to 7 are put. An empty group ends the run as well.
  for (int r = row + 1; r <= s.MaxRows(); ++r) {
    const QString rg = Trim(s.GetText(r, 3));
    if (rg.isEmpty() || rg != grp) break;
    // Routine_Put stands left of the || so that it runs for each row; with added first, the
    // remaining items would be skipped once one had gone in.
    added = Routine_Put(g.items, Trim(s.GetText(r, 2)), rg, Trim(s.GetText(r, 4)), Trim(s.GetText(r, 5))) || added;
  }
  return added;
}

bool Room_Routine_Save(const RoomRoutineGrids& g, const QString& dbPath) {
  const int row = g.list.ActiveRow();
  if (row < 1) return false;
  const QString code = Trim(g.list.GetText(row, 1)), grp = Trim(g.list.GetText(row, 2));
  if (code.isEmpty() || grp.isEmpty()) return false;
  // The key follows the current code and group. After either is changed, the save finds no such
  // key and inserts a new row, and the row under the earlier key stays.
  const QString key = code + QLatin1Char('^') + grp;
  // cols and args run in parallel and must be extended together in the same order, since each
  // value is bound by its position. The name is cut to 30 bytes, not characters.
  QStringList cols{"key", "code", "g", "nm", "tn1", "tn2", "Tt1", "Tt2"};
  QVariantList args{key, code, grp, Str_CutByte(g.list.GetText(row, 3), 30), 0, 0, QStringLiteral(" "), QStringLiteral(" ")};
  int n = 0;
  // Empty rows are passed over and n counts only filled ones, so items in rows 1, 2 and 4 go to
  // slots 1, 2 and 3.
  for (int r = 1; r <= std::min(kRoutineSlots, g.items.MaxRows()); ++r) {
    const QString c = Trim(g.items.GetText(r, 1));
    if (c.isEmpty()) continue;
    ++n;
    cols << QStringLiteral("code%1").arg(n) << QStringLiteral("g%1").arg(n) << QStringLiteral("h%1").arg(n);
    args << c << Trim(g.items.GetText(r, 2)) << int(Val(g.items.GetText(r, 3)));
  }
  // Starts at the first free slot and blanks the rest. Without this, a routine cut from 8 items to
  // 5 would keep its old slots 6 to 8 on an update. With all 80 filled the loop does not run.
  for (++n; n <= kRoutineSlots; ++n) {
    cols << QStringLiteral("code%1").arg(n) << QStringLiteral("g%1").arg(n) << QStringLiteral("h%1").arg(n);
    args << QStringLiteral(" ") << QStringLiteral(" ") << 0;
  }
  DbError err;
  auto db = Database::Open(dbPath, Database::ReadWrite, &err);
  bool ok = db && db->Begin(&err);
  if (ok) {
    // The count chooses between update and insert inside the transaction that also writes.
    const bool found = db->Scalar(QStringLiteral("select count(*) from lab_routine where key = ?"), {key}, &err).toInt() > 0;
    if (found) {
      QStringList sets;
      for (const QString& c : cols) sets << c + QStringLiteral("=?");
      QVariantList a = args;
      // One more value than there are columns: the last mark is the key of the where clause.
      a << key;
      ok = db->Exec(QStringLiteral("update lab_routine set ") + sets.join(',') + QStringLiteral(" where key=?"), a, &err);
    } else {
      QStringList marks;
      for (qsizetype i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
      ok = db->Exec(QStringLiteral("insert into lab_routine (") + cols.join(',') + QStringLiteral(") values (") +
                        marks.join(',') + ')',
                    args, &err);
    }
    ok = ok && db->Commit(&err);
    if (!ok) db->Rollback();
  }
  if (!ok) {
    // the list must not look saved when the routine was not stored
    Msg_Box(QStringLiteral("약속을 저장하지 못했습니다.\n") + dbPath + QStringLiteral("\n") + err.text, vbExclamation,
            QStringLiteral("약속저장"));
    return false;
  }
  // The key shows in the list only after the commit, so column 4 stays as it was when a save
  // fails.
  g.list.SetText(row, 4, key);
  return true;
}

bool Room_Routine_Delete(const RoomRoutineGrids& g, const QString& dbPath) {
  const int row = g.list.ActiveRow();
  if (row < 1) return false;
  const QString code = Trim(g.list.GetText(row, 1)), grp = Trim(g.list.GetText(row, 2));
  if (code.isEmpty() || grp.isEmpty()) return false;
  // The second button, No, is the default, so a stray Enter does not delete.
  if (Msg_Box(Trim(g.list.GetText(row, 3)) + QStringLiteral("의 Lab_Routine을 지웁니다."), vbYesNo + vbDefaultButton2,
              QStringLiteral("Lab_Routine 삭제")) != vbYes)
    return false;
  DbError err;
  auto db = Database::Open(dbPath, Database::ReadWrite, &err);
  const bool ok = db && db->Exec(QStringLiteral("delete from lab_routine where key = ?"), {code + '^' + grp}, &err);
  // Closes the writing connection before the reload opens the same database again.
  db.reset();
  if (!ok) Msg_Box(Josa(dbPath, QStringLiteral("을/를")) + QStringLiteral(" 확인하세요."), vbOKOnly);
  // Runs after a failed delete too, so the list shows what is really stored; the first routine's
  // items replace those on display.
  Room_Routines_Load(g, dbPath);
  return ok;
}

void Room_Routine_Mark(const RoomRoutineGrids& g) {
  for (int n = 1; n <= g.items.MaxRows(); ++n) {
    const QString code = Trim(g.items.GetText(n, 1));
    if (code.isEmpty()) break;
    const QString grp = Trim(g.items.GetText(n, 2)), head = Trim(g.items.GetText(n, 3));
    // The search goes on after a match, so each grid row with the same code, group and head flag
    // is coloured. Marks set earlier are not taken back here, and a second routine's marks add to
    // the first's.
    for (int r = 1; r <= g.itemGrid.MaxRows(); ++r) {
      const QString rc = Trim(g.itemGrid.GetText(r, 2));
      // a group heading carries no fee code: the items end only where neither number nor code is left
      if (rc.isEmpty() && Trim(g.itemGrid.GetText(r, 1)).isEmpty()) break;
      if (rc == code && Trim(g.itemGrid.GetText(r, 3)) == grp && Trim(g.itemGrid.GetText(r, 4)) == head)
        rooms_small::Set_Back(g.itemGrid, r, 5, rooms_small::kMarked);
    }
  }
}

void Room_RoutineItems_Change(Spread& items, int col, int row) {
  // Only an emptied code counts; a change in another column, or a code that still has text, leaves
  // the row alone.
  if (col != 1 || row < 1 || !Trim(items.GetText(row, 1)).isEmpty()) return;
  for (int c = 1; c <= 4; ++c) items.SetText(row, c, QString());
}

void Room_RoutineList_HeaderClick(const RoomRoutineGrids& g, const QString& dbPath) {
  if (g.list.OperationMode() != Spread::OperationModeSingle) {
    g.list.SetOperationMode(Spread::OperationModeSingle);
    // The active cell and the shown items move to routine 1 together, because Room_Routine_Save
    // stores the items grid under the active row. Going back to editing leaves both where they
    // are.
    g.list.SetActiveCell(1, 1);
    Room_Routine_Add(g, dbPath, 1);
  } else {
    g.list.SetOperationMode(Spread::OperationModeNormal);
  }
}

void Room_RoutineItems_HeaderClick(Spread& items) {
  if (items.OperationMode() == Spread::OperationModeReadOnly) {
    items.SetOperationMode(Spread::OperationModeNormal);
  } else {
    items.SetOperationMode(Spread::OperationModeReadOnly);
    items.SetActiveCell(1, 1);
  }
}

}  // namespace qel
