/*
 * Keeps the therapists' names in step between the configuration database, the registration grid,
 * the two lists and column 10 of the item grid. Therapist_List_Load reads the register into the
 * grids, the lists and the shared Room_TherapistList, whose entry order the digit key and the
 * stored defaults then rely on, so it has to run before them. Therapist_Register_Store writes the
 * grid back by row number. The presets go through the ini file, and the layout function only sets
 * column widths and visibility.
 */
#include "rooms/room_physio.h"

#include <QComboBox>

#include "core/ini_files.h"
#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "rooms/room_items.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kPhysioSection = QStringLiteral("Physicset");

// Physio_Layout without arguments is the table's layout; the function of that name further down
// arranges grid columns and is another overload.
bool Physio_EnsureTable(Database& db, DbError* err) {
  return Schema_CreateTableLayout(db, Physio_Layout(), err);
}

}  // namespace

// No separator is put in between, so the setting's text has to end with its own.
QString Physio_ConfigPath() { return Setting_PhysioDb() + QStringLiteral("config.mdb"); }

void Therapist_List_Load(Spread& reg, const std::array<QComboBox*, 2>& lists, Spread* itemGrid) {
  for (QComboBox* c : lists) {
    if (!c) continue;
    c->clear();
    c->addItem(QString());
  }
  reg.SetColHidden(3, true);
  reg.ClearRange(1, 1, reg.MaxRows(), reg.MaxCols(), true);
  reg.SetMaxRows(10);
  Room_TherapistList.clear();
  auto db = Database::Open(Physio_ConfigPath(), Database::ReadOnly);
  if (db && db->TableExists(QStringLiteral("MulRiPerlist"))) {
    // The order matters beyond display: Therapist_Digit and Therapist_ApplyDefaults select by
    // position, so sorting differently would make a stored number point at another therapist.
    Query q(*db, QStringLiteral("select Nm, Key from MulRiPerlist order by rowid"));
    int i = 0;
    while (q.Ok() && q.Next()) {
      ++i;
      // The grid grows before it is full, so empty rows stay for new names: the 10th therapist
      // takes it from 10 rows to 20.
      if (i % 10 == 0) reg.SetMaxRows(reg.MaxRows() + 10);
      const QString nm = q.Value(0).toString();
      reg.SetText(i, 1, nm);
      reg.SetText(i, 2, q.Value(1).toString());
      Room_TherapistList += nm + QLatin1Char('\t');
      for (QComboBox* c : lists)
        if (c) c->addItem(nm);
    }
  }
  if (!itemGrid) return;
  for (int r = 1; r <= itemGrid->MaxRows(); ++r) {
    itemGrid->SetRow(r);
    itemGrid->SetCol(10);
    itemGrid->SetCellType(CellType::ComboBox);
    itemGrid->SetTypeComboBoxList(QStringLiteral("\t") + Trim(Room_TherapistList));
  }
}

bool Therapist_Register_Store(Spread& reg) {
  DbError err;
  // the register is made with its first therapist
  auto db = Database::Open(Physio_ConfigPath(), Database::Create, &err);
  QStringList failed;
  if (!db || !Physio_EnsureTable(*db, &err)) {
    Msg_Box(Physio_ConfigPath() + QStringLiteral(" 데이타베이스 확인\n") + err.text, vbExclamation);
    return false;
  }
  // The row number i is the identity (No): renaming a therapist in row 3 updates No 3 and its key
  // to "name^3". A failed row is noted and the loop goes on, so the rows after it are still
  // written.
  for (int i = 1; i <= reg.MaxRows(); ++i) {
    const QString nm = Trim(reg.GetText(i, 1));
    if (nm.isEmpty()) continue;
    const QString key = nm + QLatin1Char('^') + QString::number(i);
    reg.SetText(i, 2, key);
    bool ok = db->Begin(&err);
    if (ok) {
      const bool found = db->Scalar(QStringLiteral("select count(*) from MulRiPerlist where No = ?"), {i}, &err).toInt() > 0;
      ok = found ? db->Exec(QStringLiteral("update MulRiPerlist set Nm = ?, Key = ?, No = ? where No = ?"), {nm, key, i, i}, &err)
                 : db->Exec(QStringLiteral("insert into MulRiPerlist (No, Nm, Key) values (?, ?, ?)"), {i, nm, key}, &err);
      ok = ok && db->Commit(&err);
      if (!ok) db->Rollback();
    }
    if (!ok) failed << QStringLiteral("%1 %2").arg(i).arg(nm);
  }
  if (!failed.isEmpty()) {
    // reported once, so the register does not look saved
    Msg_Box(QStringLiteral("물리치료사를 저장하지 못했습니다.\n") + failed.join('\n'), vbExclamation);
    return false;
  }
  return true;
}

PhysioPresets Physio_Presets_Read() {
  PhysioPresets p;
  for (int k = 0; k < 3; ++k) {
    const QString v = Ini_Get(kPhysicIni, kPhysioSection, QStringLiteral("%1set").arg(k), QString());
    // A blank or absent entry leaves -1, which differs from a stored 0 (box off).
    if (!Trim(v).isEmpty()) p.check[k] = int(Val(v));
  }
  p.list = int(Val(Ini_Get(kPhysicIni, kPhysioSection, QStringLiteral("set3"), QStringLiteral("0"))));
  return p;
}

void Physio_Presets_Write(const std::array<bool, 3>& checks, int listEntry) {
  for (int k = 0; k < 3; ++k) Ini_Put(kPhysicIni, kPhysioSection, QStringLiteral("%1set").arg(k), checks[k] ? "1" : "0");
  // A negative entry, as a combo box gives when nothing is selected, leaves the stored one alone.
  if (listEntry >= 0) Ini_Put(kPhysicIni, kPhysioSection, QStringLiteral("set3"), QString::number(listEntry));
}

bool Therapist_Digit(Spread& itemGrid, int d) {
  const int row = itemGrid.ActiveRow();
  if (row < 1 || d < 0) return false;
  itemGrid.SetRow(row);
  itemGrid.SetCol(10);
  if (itemGrid.GetCellType() != CellType::ComboBox) return false;
  // entry 0 is the empty entry, entry k the k-th therapist
  const int entries = int(Trim(Room_TherapistList).split(QLatin1Char('\t'), Qt::SkipEmptyParts).size()) + 1;
  // Entries count the empty one too: with three therapists entries is 4, so digits 0 to 3 are
  // taken and 4 is refused.
  if (d >= entries) return false;
  itemGrid.SetTypeComboBoxCurSel(d);
  return true;
}

void Therapist_ApplyAll(Spread& itemGrid, const QString& name) {
  for (int r = 1; r <= itemGrid.MaxRows(); ++r)
    if (Trim(itemGrid.GetText(r, 4)) != QLatin1String("1")) itemGrid.SetText(r, 10, Trim(name));
}

void Therapist_ApplyDefaults(Spread& itemGrid, const QString& dbPath) {
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return;
  // Prepared once and reused: each row resets it and binds its own key.
  Query q(*db, QStringLiteral("select Tt1 from lab_setup where key = ?"));
  if (!q.Ok()) return;
  for (int r = 1; r <= itemGrid.MaxRows(); ++r) {
    if (Trim(itemGrid.GetText(r, 4)) == QLatin1String("1")) continue;
    // The key joins columns 3, 1 and 2 in that order: group 2, number 5 and code X give "2^5^X". A
    // row without a match keeps its therapist.
    const QString key = Trim(itemGrid.GetText(r, 3)) + '^' + Trim(itemGrid.GetText(r, 1)) + '^' + Trim(itemGrid.GetText(r, 2));
    q.Reset();
    q.Bind(1, key);
    if (!q.Next()) continue;
    itemGrid.SetRow(r);
    itemGrid.SetCol(10);
    // Tt1 holds a position in the therapist list, not a name; a blank one counts as 0, the empty
    // entry.
    itemGrid.SetTypeComboBoxCurSel(int(Val(q.Value(0).toString())));
  }
}

bool Physio_Layout(Spread& s, int view, int mode, const std::array<double, 4>& widths) {
  // While columns 1 to 4 are hidden, column 9 takes over their summed widths, so the grid stays
  // equally wide.
  const double w = widths[0] + widths[1] + widths[2] + widths[3];
  const bool yes = Setting_NoPhysioTotalOn();
  const auto firstFour = [&](bool shown) {
    for (int c = 1; c <= 4; ++c) {
      s.SetColHidden(c, !shown);
      if (shown) s.SetColWidth(c, widths[c - 1]);
    }
  };
  // Sets column 9 with or without room for column 12. With the setting off, column 9 gives up the
  // 5 that column 12 takes: 23.7 + 5 is 28.7, and 15 + 5 is 20. With it on, columns 11 and 12 are
  // left as they stand.
  const auto counted = [&](double narrow, double wide) {
    if (!yes) {
      s.SetColHidden(11, true);
      s.SetColWidth(9, narrow + w);
      s.SetColHidden(12, false);
      s.SetColWidth(12, 5);
    } else {
      s.SetColWidth(9, wide + w);
    }
  };
  // The cases without the therapist column: view 0 in every mode, and modes 0 and 2 of view 1.
  // Where column 10 does show, its 8.7 comes off column 9 (28.7 becomes 20).
  if (view == 0 || mode == 0 || mode == 2) {
    if (mode == 3 && view == 0) {
      firstFour(true);
      s.SetColHidden(10, true);
      s.SetColWidth(9, 28.7);
    } else if (mode != 4 || view == 0) {
      firstFour(false);
      s.SetColHidden(10, true);
      counted(23.7, 28.7);
    }
    return view == 1;
  }
  if (mode == 1) {
    firstFour(false);
    s.SetColHidden(10, false);
    s.SetColWidth(10, 8.7);
    counted(15, 20);
  } else if (mode == 3) {
    firstFour(true);
    s.SetColHidden(10, false);
    s.SetColWidth(10, 8.7);
    s.SetColWidth(9, 20);
  }
  return true;
}

}  // namespace qel
