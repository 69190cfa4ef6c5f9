/*
 * Moves the extra-use lists between a small SQL database and the window's grids, and marks entry
 * rows from a chosen list. Each function that reads or writes data opens its own connection from
 * the given path and drops it on return, so nothing is shared between calls. The readers empty
 * their grids before opening, so a failed open leaves them blank. The two list writers delete and
 * refill inside one transaction.
 */
#include "rooms/room_xray_extuse.h"

#include <memory>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "rooms/rooms_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

std::unique_ptr<Database> ExtUse_Open(const QString& path) { return Database::Open(path, Database::ReadWrite); }

void ExtUse_Grow(Spread& g, int row) {
  if (row > g.MaxRows()) g.SetMaxRows(row);
}

}  // namespace

QString ExtUse_DbPath() {
  const QString s30 = Setting_ChartDb();
  return s30.left(qMax<qsizetype>(0, s30.size() - 2)) + QStringLiteral("usexray.mdb");
}

bool ExtUse_Available() { return File_Exists(ExtUse_DbPath()); }

// Reads, writes and deletes on t2 must all pass their item and use through here, or a row stored
// under the single space would not be found again.
QString ExtUse_Key(const QString& text) {
  const QString t = Trim(text);
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

void ExtUse_Words_Read(const QString& path, Spread& sp1) {
  sp1.ClearRange(1, 1, sp1.MaxRows(), 1, true);
  auto db = ExtUse_Open(path);
  if (!db) return;
  Query q(*db, QStringLiteral("select f2 from t1 order by f1"));
  int row = 0;
  while (q.Ok() && q.Next()) {
    ExtUse_Grow(sp1, ++row);
    sp1.SetText(row, 1, q.Value(0).toString());
  }
}

bool ExtUse_Words_Write(const QString& path, const Spread& sp1) {
  auto db = ExtUse_Open(path);
  if (!db || !db->Begin()) return false;
  // one transaction: a failure leaves the list as it was rather than cut short
  bool ok = db->Exec(QStringLiteral("delete from t1"));
  int n = 0;
  for (int r = 1; ok && r <= sp1.MaxRows(); ++r) {
    const QString text = sp1.GetText(r, 1);
    if (Trim(text).isEmpty()) continue;
    // n rises only for rows that are stored: "A", blank, "B" become 1 and 2. The text goes in
    // untrimmed; trimming only decides whether the row is blank.
    ok = db->Exec(QStringLiteral("insert into t1 (f1, f2) values (?, ?)"), {++n, text});
  }
  if (ok && db->Commit()) return true;
  db->Rollback();
  return false;
}

void ExtUse_Lists_Read(const QString& path, int spno, const QString& item, const QString& use, Spread& sp3, Spread& sp4,
                       Spread& sp5) {
  for (Spread* g : {&sp4, &sp5}) g->ClearRange(1, 1, g->MaxRows(), 2, true);
  if (spno == 2) sp3.ClearRange(1, 1, sp3.MaxRows(), 1, true);
  auto db = ExtUse_Open(path);
  if (!db) return;
  if (spno == 2) {
    // t2 holds one row per item number, so the grouping reduces them to one line per use.
    Query q(*db, QStringLiteral("select f2 from t2 where f1 = ? group by f2 order by f2"));
    q.Bind(1, ExtUse_Key(item));
    int row = 0;
    while (q.Ok() && q.Next()) {
      ExtUse_Grow(sp3, ++row);
      sp3.SetText(row, 1, q.Value(0).toString());
    }
    return;
  }
  // in the order the lists were written
  Query q(*db, QStringLiteral("select f3, f4, f5 from t2 where f1 = ? and f2 = ? order by rowid"));
  q.Bind(1, ExtUse_Key(item));
  q.Bind(2, ExtUse_Key(use));
  int adult = 0, child = 0;
  while (q.Ok() && q.Next()) {
    // An f3 of 2 is the child list; any other value lands in the adult list. Each list has its own
    // row counter because the rows may come mixed.
    const bool isChild = q.Value(0).toInt() == 2;
    Spread& g = isChild ? sp5 : sp4;
    const int row = isChild ? ++child : ++adult;
    ExtUse_Grow(g, row);
    g.SetText(row, 1, q.Value(1).toString());
    g.SetText(row, 2, QString::number(q.Value(2).toDouble(), 'g', 15));
  }
}

// The name is stored with each row but is no part of the key, so a renamed group still replaces
// its old list. A failed begin, delete or commit also returns -1, after a rollback where a
// transaction was open.
int ExtUse_List_Write(const QString& path, bool child, const QString& item, const QString& name, const QString& use,
                      const Spread& list) {
  auto db = ExtUse_Open(path);
  if (!db || !db->Begin()) return -1;
  const QString f1 = ExtUse_Key(item), f2 = ExtUse_Key(use), f6 = ExtUse_Key(name);
  const int f3 = child ? 2 : 1;
  if (!db->Exec(QStringLiteral("delete from t2 where f1 = ? and f2 = ? and f3 = ?"), {f1, f2, f3})) {
    db->Rollback();
    return -1;
  }
  int written = 0;
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString f4 = Trim(list.GetText(r, 1));
    if (f4.isEmpty()) continue;
    const double f5 = Val(Trim(list.GetText(r, 2)));
    if (!db->Exec(QStringLiteral("savepoint ext_row"))) break;
    const QVariantList key{f1, f2, f3, f4};
    // The old list is already deleted, so a hit means the item stood higher up in this same grid.
    // With quantity 1 in row 2 and 3 in row 5, the stored row keeps its place and ends with 3,
    // while written counts both.
    const bool found = db->Scalar(QStringLiteral("select count(*) from t2 where f1 = ? and f2 = ? and f3 = ? and f4 = ?"), key)
                           .toInt() > 0;
    const bool ok = found ? db->Exec(QStringLiteral("update t2 set f5 = ?, f6 = ? where f1 = ? and f2 = ? and f3 = ? and f4 = ?"),
                                     QVariantList{f5, f6} + key)
                          : db->Exec(QStringLiteral("insert into t2 (f1, f2, f3, f4, f5, f6) values (?, ?, ?, ?, ?, ?)"),
                                     key + QVariantList{f5, f6});
    if (ok) {
      db->Exec(QStringLiteral("release ext_row"));
      ++written;
    } else {
      // Rolling back to a savepoint leaves it open, so it still has to be released before the next
      // row sets its own.
      db->Exec(QStringLiteral("rollback to ext_row"));
      db->Exec(QStringLiteral("release ext_row"));
    }
  }
  if (!db->Commit()) {
    db->Rollback();
    return -1;
  }
  return written;
}

bool ExtUse_Use_Delete(const QString& path, const QString& item, const QString& use) {
  auto db = ExtUse_Open(path);
  return db && db->Exec(QStringLiteral("delete from t2 where f1 = ? and f2 = ?"), {ExtUse_Key(item), ExtUse_Key(use)});
}

// The limit itself is adult: 7 takes the child list, 8 does not.
bool ExtUse_IsChild(const QString& ageText) { return Val(Trim(ageText)) < 8; }

int ExtUse_Mark(Spread& entry, const Spread& list, const QString& word, const QString& use) {
  int marked = 0;
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString item = Trim(list.GetText(r, 1));
    if (item.isEmpty()) break;
    for (int e = 1; e <= entry.MaxRows(); ++e) {
      const QString no = Trim(entry.GetText(e, 1));
      if (no.isEmpty()) break;
      if (no.compare(item, Qt::CaseInsensitive) != 0) continue;
      rooms_small::Set_Back(entry, e, 5, rooms_small::kMarked);
      entry.SetText(e, 6, QString::number(CInt(Val(Trim(list.GetText(r, 2))))));
      // marked is still 0 only at the first hit, so this must come before the increment.
      if (marked == 0) entry.SetText(e, 7, Trim(word) + QLatin1Char(':') + Trim(use));
      ++marked;
      break;
    }
  }
  return marked;
}

}  // namespace qel
