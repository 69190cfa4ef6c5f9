/*
 * Loads the item list of lab_setup into the item grid and its heads into the index grid, and
 * writes edits of single rows back. A hidden link ties the two directions: the key column holds
 * the key under which a row was last stored, so a row can still be found after its number, code or
 * group was edited. That column is 10, or 11 when column 10 holds the therapist choice.
 * Room_TherapistCombo has to be set before each load that should show this choice, because the
 * load clears it.
 */
#include "rooms/room_items.h"

#include "core/choice_dialogs.h"
#include "core/grid_helpers.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "rooms/rooms_small.h"
#include "services/search_lists.h"
#include "core/setting_names.h"

namespace qel {

using namespace rooms_small;

namespace {

constexpr int kItemRowsFree = 50;
constexpr int kHeadRowsFree = 20;

// Within a group the head flag sorts descending, so the head comes before its items, although the
// query delivers it after them. Room_Mark_Click and Room_Therapist_Change walk down from a head
// and depend on this. Only the loaded rows are sorted, which keeps the free rows at the bottom.
void Items_Sort(Spread& s, int rows) {
  if (rows < 2) return;
  s.SortRows(1, 1, rows, s.MaxCols(), {{3}, {4, Spread::SortKeyOrderDescending}, {1}});
}

bool Is_Head(const Spread& s, int row) { return Val(s.GetText(row, 4)) == 1; }

// Stores row r under its new key, in place of the row its key column names. True when committed.
bool Item_Store(const RoomItemGrids& g, const QString& dbPath, int r) {
  Spread& s = *g.LabSpread;
  const QString fail = dbPath + QStringLiteral(" 데이타베이스 확인");
  DbError err;
  auto db = Database::Open(dbPath, Database::ReadWrite, &err);
  if (!db || !db->TableExists(QStringLiteral("lab_setup"))) {
    Msg_Box(fail, vbOKOnly);
    return false;
  }
  const QString oldKey = Trim(s.GetText(r, g.keyCol));
  // Group, number, code: the order differs from the columns.
  const QString newKey = Trim(s.GetText(r, 3)) + '^' + Trim(s.GetText(r, 1)) + '^' + Trim(s.GetText(r, 2));
  QString tt1 = QStringLiteral(" ");
  // The therapist is stored as the index in the list, not as a name, so a changed list order
  // changes what a stored index means.
  if (g.keyCol == 11) {
    s.SetRow(r);
    s.SetCol(10);
    tt1 = QString::number(s.TypeComboBoxCurSel());
  }
  const QVariantList fields{Str_FixWidth(Trim(s.GetText(r, 1)), 3),  Str_FixWidth(Trim(s.GetText(r, 2)), 10),
                            Str_FixWidth(Trim(s.GetText(r, 3)), 3),  int(Val(s.GetText(r, 4))),
                            Str_FixWidth(Trim(s.GetText(r, 5)), 50), Str_FixWidth(Trim(s.GetText(r, 6)), 20),
                            Str_FixWidth(Trim(s.GetText(r, 7)), 20), Str_FixWidth(Trim(s.GetText(r, 8)), 20),
                            tt1};
  if (!db->Begin(&err)) {
    Msg_Box(fail, vbOKOnly);
    return false;
  }
  bool ok = true;
  qint64 rowid = 0;
  // No old key, or one that matches nothing, leaves rowid at 0 and leads to the insert. The lookup
  // runs inside the transaction, and its failure ends in the rollback below.
  if (!oldKey.isEmpty()) rowid = db->Scalar(QStringLiteral("select rowid from lab_setup where key = ?"), {oldKey}, &err).toLongLong();
  if (err.Failed()) ok = false;
  // The arguments follow the placeholders: the new key, the nine fields, and for the update the
  // rowid last.
  QVariantList args{newKey};
  args << fields;
  if (ok && rowid > 0) {
    args << rowid;
    ok = db->Exec(QStringLiteral("update lab_setup set key = ?, no = ?, code = ?, g = ?, h = ?, nm = ?, unit = ?, j1 = ?, "
                                 "j2 = ?, tn1 = 0, tn2 = 0, Tt1 = ?, Tt2 = ' ' where rowid = ?"),
                  args, &err);
  } else if (ok) {
    ok = db->Exec(QStringLiteral("insert into lab_setup (key, no, code, g, h, nm, unit, j1, j2, tn1, tn2, Tt1, Tt2) "
                                 "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ' ')"),
                  args, &err);
  }
  if (ok) ok = db->Commit(&err);
  if (!ok) {
    db->Rollback();
    Msg_Box(fail, vbOKOnly);
    return false;
  }
  // only a committed row carries the new key: a failed store must find the old row next time
  s.SetText(r, g.keyCol, newKey);
  return true;
}

}  // namespace

void Room_Items_Load(const RoomItemGrids& g, const QString& dbPath) {
  Spread& s = *g.LabSpread;
  Spread& h = *g.LabHeadSpread;
  // The flag serves one load only; it is read and cleared before anything can return early.
  const bool combo = Room_TherapistCombo;
  Room_TherapistCombo = false;
  Sp_BlockAction(s, -1, -1, -1, -1, 3, kItemRowsFree, 1, 1);
  Sp_BlockAction(h, -1, -1, -1, -1, 3, kHeadRowsFree, 1, 1);
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from lab_setup order by G,H,[no] asc"));
  if (!q.Ok()) return;
  Spread::Batch batch(&s);
  int i = 0, heads = 0;
  while (q.Next()) {
    ++i;
    s.SetMaxRows(i + kItemRowsFree);
    const auto text = [&](const char* name) { return q.Value(QString::fromLatin1(name)).toString(); };
    s.SetText(i, 1, text("no"));
    s.SetText(i, 2, text("code"));
    s.SetText(i, 3, text("g"));
    s.SetText(i, 4, text("h"));
    s.SetText(i, 5, text("nm"));
    if (q.Value(QStringLiteral("h")).toInt() == 1) {
      Set_Fore(s, i, 5, kHeadLoaded, true);
      ++heads;
      // Keeps at least 20 free rows below the last head: in a grid of 20 rows the first head
      // already makes it 21.
      if (heads > h.MaxRows() - kHeadRowsFree) h.SetMaxRows(heads + kHeadRowsFree);
      h.SetText(heads, 1, text("no"));
      h.SetText(heads, 2, text("code"));
      h.SetText(heads, 3, text("g"));
      h.SetText(heads, 4, text("nm"));
    }
    s.SetText(i, 6, text("unit"));
    s.SetText(i, 7, text("j1"));
    s.SetText(i, 8, text("j2"));
    if (combo) {
      s.SetRow(i);
      s.SetCol(10);
      s.SetCellType(CellType::ComboBox);
      // The leading tab puts an empty choice at index 0, which is also what a blank Tt1 selects.
      s.SetTypeComboBoxList(QStringLiteral("\t") + Trim(Room_TherapistList));
      if (g.setupMode || g.therapistDefault) {
        s.SetTypeComboBoxCurSel(int(Val(Trim(text("Tt1")))));
      } else if (g.therapistForAll) {
        s.SetText(i, 10, q.Value(QStringLiteral("h")).toInt() == 1 ? QString() : g.therapistOfAll);
      } else {
        s.SetText(i, 10, QString());
      }
    }
    // Has to agree with g.keyCol, through which the other functions read the key.
    s.SetText(i, combo ? 11 : 10, Trim(text("key")));
  }
  Items_Sort(s, i);
  (void)heads;
}

RoomItemChange Room_Item_Change(const RoomItemGrids& g, const QString& dbPath, int col, int row, QWidget* parent) {
  if (col < 1 || col > 8 || row < 1) return RoomItemChange::Nothing;
  Spread& s = *g.LabSpread;
  // An emptied number deletes the item. The cells no longer name the stored row, so the key column
  // does; a row never stored has no key and is just reloaded away.
  if (col == 1 && Trim(s.GetText(row, 1)).isEmpty()) {
    const QString key = Trim(s.GetText(row, g.keyCol));
    if (!key.isEmpty()) Erase_Data(47, key, dbPath, 1);
    // Set again for the reload, which would otherwise put the key in column 10.
    if (g.keyCol == 11) Room_TherapistCombo = true;
    Room_Items_Load(g, dbPath);
    return RoomItemChange::Reloaded;
  }
  if (col == 2) {
    QString code = Trim(s.GetText(row, 2));
    if (code == QLatin1String("?")) {
      Clear_Sel();
      Sel_Kind = 4;
      FrmMediList search(parent);
      Show_Modal(&search);
      // When the search returns no code, the typed "?" stays in the cell.
      if (!Trim(Sel_Code).isEmpty()) code = Trim(Sel_Code);
      s.SetText(row, 2, code);
    }
    QString name;
    if (Find_Data(15, code.toUpper(), Db_Medi + QStringLiteral(".mdb"), 1)) {
      const QString k = Trim(Rec_Medi.nmk[5]), e = Trim(Rec_Medi.nme[5]);
      if (Setting_KoreanFeeNamesOn()) name = k.isEmpty() ? e : k;
      else name = e.isEmpty() ? k : e;
    }
    // A code that is not found clears the name.
    s.SetText(row, 5, name);
  }
  // A row without a number is not stored yet; its code and name wait in the grid until column 1 is
  // filled.
  if (Trim(s.GetText(row, 1)).isEmpty()) return RoomItemChange::Nothing;
  return Item_Store(g, dbPath, row) ? RoomItemChange::Stored : RoomItemChange::Failed;
}

void Room_Therapist_Change(const RoomItemGrids& g, const QString& dbPath, int row, QWidget*) {
  if (g.keyCol != 11 || row < 1) return;
  Spread& s = *g.LabSpread;
  if (!Is_Head(s, row)) {
    if (g.setupMode && !Trim(s.GetText(row, 1)).isEmpty()) Item_Store(g, dbPath, row);
    return;
  }
  // Read before the loop, whose first pass empties the head's own cell.
  const QString t = s.GetText(row, 10);
  for (int r = row; r <= s.MaxRows(); ++r) {
    // The next head ends the group; column 3 is not compared.
    if (r > row && Is_Head(s, r)) break;
    s.SetText(r, 10, r == row ? QString() : t);
    if (!g.setupMode) continue;
    if (Trim(s.GetText(r, 1)).isEmpty()) break;
    // Each row is stored in its own transaction, so one failure does not undo or stop the others.
    Item_Store(g, dbPath, r);
  }
}

}  // namespace qel
