/*
 * Stores a visit's item rows in lab_list and brings them back into the item grid, the past list,
 * the calendar and the snapshot grid. Both saves gather rows from the item grid, compare them
 * position by position with the snapshot, and on a difference run one transaction that first
 * withdraws or blanks what the snapshot names and then writes the gathered rows by key. The
 * snapshot is the state shared between loading and saving: it must describe the same visit before
 * a save starts, because stored rows are withdrawn through it alone. After a committed save it is
 * read again, so that the next save compares against what is now stored.
 */
#include "rooms/room_orders.h"

#include <QDate>
#include <vector>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/month_calendar.h"
#include "rooms/rooms_small.h"
#include "core/setting_names.h"

namespace qel {

using namespace rooms_small;

namespace {

// VbColor values are written blue, green, red from the high byte down, the reverse of the #
// notation beside them.
constexpr VbColor kOrdBlue = 0xFF0000;      // #0000FF: within the normal range; a head row
constexpr VbColor kOrdRed = 0x0000C0;       // #C00000: outside the normal range
constexpr VbColor kOrdOpenDay = 0xC0E0FF;   // #FFE0C0: ordered on that date, no result
constexpr VbColor kOrdResultDay = 0xC0C0FF; // #FFC0C0: a result on that date

// One item-grid row as the saves read it.
struct OrdRow {
  // Cell texts as the grid gives them, untrimmed. count, detail and span stay empty for the
  // laboratory, therapist for every room but physical therapy.
  QString no, code, g, h, nm, count, detail, span, result, therapist;
};

OrdRow Ord_GridRow(const Spread& s, int r, RoomKind kind) {
  OrdRow o;
  o.no = s.GetText(r, 1);
  o.code = s.GetText(r, 2);
  o.g = s.GetText(r, 3);
  o.h = s.GetText(r, 4);
  o.nm = s.GetText(r, 5);
  // In the laboratory's grid columns 7 and 8 hold the bounds of the normal range (see
  // Ord_ResultColor), so they must not be read as detail and time span.
  if (kind != RoomKind::Lab) {
    o.count = s.GetText(r, 6);
    o.detail = s.GetText(r, 7);
    o.span = s.GetText(r, 8);
  }
  o.result = s.GetText(r, 9);
  // the therapist cell gives the index of its entry (-1 none)
  if (kind == RoomKind::Physio) o.therapist = s.GetValue(r, 10);
  return o;
}

// Builds the lab_list key, for example "20240315^1001^1^7^B10" for group 1, number 7, code B10.
// Saves and snapshot must both build it here: a key put together differently would miss the stored
// row and add a second one.
QString Ord_Key(const QString& date, const QString& chartNo, const QString& g, const QString& no, const QString& code) {
  return date + '^' + chartNo + '^' + Trim(g) + '^' + Trim(no) + '^' + Trim(code);
}

// The snapshot keeps number, code and group in columns 1, 2 and 3, while the key wants group,
// number, code.
QString Ord_SnapKey(const RoomVisit& v, int r) {
  return Ord_Key(v.date, v.chartNo, v.snap->GetText(r, 3), v.snap->GetText(r, 1), v.snap->GetText(r, 2));
}

// The count as stored: "1" for nothing or 0, else the number without a leading space.
QString Ord_Count(const QString& text) {
  // Val reads the leading number, so "2.50" becomes "2.5", and a text without a number counts as 0
  // and becomes "1".
  const double n = Val(text);
  if (n == 0) return QStringLiteral("1");
  return QString::number(n, 'g', 12).left(10);
}

// The rows of the grid down to the first row without a number and a code.
template <typename Take>
std::vector<OrdRow> Ord_Gather(const RoomVisit& v, Take take) {
  // take(grid, row) decides which rows are kept. They stay in grid order, which matters because
  // the saves compare them with the snapshot by position.
  std::vector<OrdRow> rows;
  const Spread& s = *v.grid;
  for (int r = 1; r <= s.MaxRows(); ++r) {
    if (Trim(s.GetText(r, 1)).isEmpty() && Trim(s.GetText(r, 2)).isEmpty()) break;
    if (take(s, r)) rows.push_back(Ord_GridRow(s, r, v.kind));
  }
  return rows;
}

// Group, number and code of a gathered row against snapshot row r.
bool Ord_SameItem(const OrdRow& o, const Spread& snap, int r) {
  return Trim(o.g) == Trim(snap.GetText(r, 3)) && Trim(o.no) == Trim(snap.GetText(r, 1)) &&
         Trim(o.code) == Trim(snap.GetText(r, 2));
}

// Database and table opened for writing; the message shown when either fails.
std::unique_ptr<Database> Ord_OpenWrite(const QString& path) {
  // A null return means the message has already been shown, so the callers just set dbFailed and
  // leave.
  DbError err;
  auto db = Database::Open(path, Database::ReadWrite, &err);
  if (!db || !db->TableExists(QStringLiteral("lab_list"))) {
    Msg_Box(path + QStringLiteral(" 데이타베이스 확인"), vbOKOnly);
    return nullptr;
  }
  return db;
}

// One visit's save in one transaction: committed when every step went through, rolled back
// otherwise, so a crash or a failure never leaves the visit half ordered.
template <typename Step>
bool Ord_Tx(Database& db, Step step) {
  // A failing Begin returns without a rollback, since no transaction exists yet. After that, a
  // false from the step and a failing commit both end in the rollback.
  DbError e;
  if (!db.Begin(&e)) return false;
  if (step(&e) && db.Commit(&e)) return true;
  db.Rollback();
  return false;
}

// A save that failed as a whole: nothing of it was written.
void Ord_Failed(RoomSaveResult& r, const QString& path) {
  // Room_Order_Save sets wrote before its transaction starts, so the flag has to be taken back
  // here.
  Msg_Box(path + QStringLiteral(" 데이타베이스 확인"), vbOKOnly);
  r.dbFailed = true;
  r.wrote = false;
  r.reachedEnd = false;
}

using OrdFields = QList<QPair<QString, QVariant>>;

// Edits the row of the key, or adds it with the fields and the extra fields of a new row.
bool Ord_Upsert(Database& db, const QString& key, const OrdFields& fields, const OrdFields& onInsert, DbError* e) {
  // An existing row gets just the columns in fields; those in onInsert are written when the row is
  // new. The result save relies on this: a new row starts with tn1 = 0, while a row already
  // ordered keeps its mark. The count and the write belong together and run inside the caller's
  // transaction.
  const QVariant n = db.Scalar(QStringLiteral("select count(*) from lab_list where key = ?"), {key}, e);
  if (e->Failed()) return false;
  QVariantList args;
  // The arguments must follow the order of the question marks: the key comes last in the update
  // and first in the insert.
  if (n.toInt() > 0) {
    QStringList sets;
    for (const auto& f : fields) {
      sets << f.first + QStringLiteral(" = ?");
      args << f.second;
    }
    args << key;
    return db.Exec(QStringLiteral("update lab_list set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where key = ?"),
                   args, e);
  }
  QStringList cols{QStringLiteral("key")}, marks{QStringLiteral("?")};
  args << key;
  for (const OrdFields* set : {&fields, &onInsert})
    for (const auto& f : *set) {
      cols << f.first;
      marks << QStringLiteral("?");
      args << f.second;
    }
  return db.Exec(QStringLiteral("insert into lab_list (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                     marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                 args, e);
}

// The columns both saves write; tt4 is the caller's.
OrdFields Ord_Fields(const RoomVisit& v, const OrdRow& o) {
  // Texts are trimmed first and then cut to a number of bytes, not characters, so Korean text
  // reaches the limit with fewer characters than Latin text.
  OrdFields f{{QStringLiteral("no"), Str_CutByte(Trim(o.no), 3)},
              {QStringLiteral("code"), Str_CutByte(Trim(o.code), 10)},
              {QStringLiteral("g"), Str_CutByte(Trim(o.g), 3)},
              {QStringLiteral("h"), Val(o.h)},
              {QStringLiteral("nm"), Str_CutByte(Trim(o.nm), 50)},
              {QStringLiteral("chtno"), Trim(v.chartNo)},
              {QStringLiteral("ymd"), Trim(v.date)},
              {QStringLiteral("kulga"), Str_CutByte(Trim(o.result), 100)},
              {QStringLiteral("tn2"), 0},
              {QStringLiteral("Tt1"), Str_CutByte(Trim(v.name), 10)}};
  switch (v.kind) {
    case RoomKind::Lab: f.append({QStringLiteral("Tt2"), QStringLiteral(" ")}); break;
    case RoomKind::Physio:
      // The true argument of leftJustified also cuts longer text, so the detail is stored with
      // exactly 10 characters and the time span with exactly 20.
      f.append({QStringLiteral("Tt2"), Ord_Count(o.count)});
      f.append({QStringLiteral("Tt3"), Trim(o.detail).leftJustified(10, QLatin1Char(' '), true)});
      f.append({QStringLiteral("tt5"), Trim(o.span).leftJustified(20, QLatin1Char(' '), true)});
      break;
    // A count of 2 with the detail "AP" is stored as "2^AP", the form Xray_DoseUsage splits again.
    // The joined text is limited to 10 characters, so a one-digit count leaves 8 for the detail.
    case RoomKind::Cast:
    case RoomKind::Xray:
      // dose (or count) and usage in one 10-character cell
      f.append({QStringLiteral("Tt2"), Trim((Ord_Count(o.count) + '^' + Trim(o.detail)).left(10))});
      break;
  }
  return f;
}

// The therapist is stored as the index of its list entry. The index -1 and an empty cell both
// become a single blank.
QString Ord_Therapist(const QString& t) {
  const QString s = Trim(t);
  return s.isEmpty() || s == QLatin1String("-1") ? QStringLiteral(" ") : s;
}

bool Ord_IsUa(const QString& code) { return Trim(code).toUpper().startsWith(QLatin1String("UA")); }

// The hand-over items of the marked rows after the room's first item.
QString Ord_HandItems(const RoomVisit& v, const std::vector<OrdRow>& rows) {
  // Laboratory codes beginning with UA are not listed one by one but counted, and one tier code
  // for their number goes to the end: B10, UA1 and UA2 give "^B10^" followed by setting 161. The
  // other rooms add "^code^count^detail" per row, with the count "1" where the cell is empty or 0.
  QString t;
  int ua = 0;
  for (const OrdRow& o : rows) {
    if (v.kind == RoomKind::Lab) {
      if (Ord_IsUa(o.code)) ++ua;
      else t += '^' + Trim(o.code);
    } else {
      t += '^' + Trim(o.code) + '^' + (Val(o.count) == 0 ? QStringLiteral("1") : Trim(o.count)) + '^' + Trim(o.detail);
    }
  }
  if (v.kind == RoomKind::Lab) {
    const QString tier = Lab_UaTier(ua);
    if (!tier.isEmpty()) t += '^' + tier;
  }
  return t;
}

}  // namespace

// Only the first "^" separates: "1.5^PA^L" gives the dose 1.5 and the usage "PA^L".
std::pair<double, QString> Xray_DoseUsage(const QString& tt2) {
  const QString t = Trim(tt2);
  const int caret = t.indexOf(QLatin1Char('^'));
  if (caret < 0) return {Val(t), QString()};
  return {Val(t.left(caret)), t.mid(caret + 1)};
}

namespace {

// Appends one row in the column layout that both saves compare against and Ord_SnapKey reads.
// Room_PastView_Load fills the same columns itself, so a change of the layout has to be made in
// both places.
void Ord_SnapRow(Spread& snap, const Query& q, RoomKind kind) {
  const int r = snap.MaxRows() + 1;
  snap.SetMaxRows(r);
  if (snap.MaxCols() < kSnapCols) snap.SetMaxCols(kSnapCols);
  snap.SetText(r, 1, Trim(q.Value(QStringLiteral("no")).toString()));
  snap.SetText(r, 2, Trim(q.Value(QStringLiteral("code")).toString()));
  snap.SetText(r, 3, Trim(q.Value(QStringLiteral("g")).toString()));
  snap.SetText(r, 4, q.Value(QStringLiteral("h")).toString());
  snap.SetText(r, 5, Trim(q.Value(QStringLiteral("nm")).toString()));
  snap.SetText(r, 6, Trim(q.Value(QStringLiteral("kulga")).toString()));
  if (kind == RoomKind::Physio) {
    snap.SetText(r, 7, Trim(q.Value(QStringLiteral("Tt2")).toString()));
    snap.SetText(r, 8, Trim(q.Value(QStringLiteral("Tt3")).toString()));
    snap.SetText(r, 9, Trim(q.Value(QStringLiteral("tt5")).toString()));
  }
  if (kind == RoomKind::Xray) {
    const auto [dose, usage] = Xray_DoseUsage(q.Value(QStringLiteral("Tt2")).toString());
    snap.SetText(r, 7, QString::number(dose, 'g', 12));
    snap.SetText(r, 8, Trim(usage));
  }
}

// A row of the working date goes into the snapshot: physical therapy every row, the others rows
// with a result or an order mark.
bool Ord_SnapTakes(RoomKind kind, const Query& q) {
  return kind == RoomKind::Physio || !Trim(q.Value(QStringLiteral("kulga")).toString()).isEmpty() ||
         q.Value(QStringLiteral("tn1")).toInt() == 1;
}

// Removing the rows drops the earlier visit's contents; the column count is only ever raised, so a
// wider grid keeps its width.
void Ord_SnapClear(Spread& snap) {
  snap.SetMaxRows(0);
  if (snap.MaxCols() < kSnapCols) snap.SetMaxCols(kSnapCols);
}

void Ord_Reload(const RoomVisit& v) { Room_Snapshot_Load(v.kind, v.dbPath, v.chartNo, v.date, *v.snap); }

}  // namespace

bool Room_Visit_Ready(const RoomVisit& v) {
  // The date is tested for its length alone, not for being a real calendar day.
  return !Trim(v.chartNo).isEmpty() && Trim(v.date).size() == 8 && !Trim(v.name).isEmpty();
}

QString Lab_UaTier(int n) {
  int code = 0;
  if (n >= 1 && n <= 4) code = 161;
  else if (n >= 5 && n <= 7) code = 162;
  else if (n >= 8 && n <= 10) code = 163;
  return code ? Trim(Setup_Ary(code)) : QString();
}

// Gathers the rows whose name cell is painted kMarked and returns early when there is nothing to
// do or nothing has changed. Otherwise one transaction withdraws the rows of the snapshot and then
// stores the marked ones, so a row found in both is withdrawn and written again.
RoomSaveResult Room_Order_Save(const RoomVisit& v) {
  RoomSaveResult r;
  const RoomDef& def = Room_Def(v.kind);
  const std::vector<OrdRow> rows = Ord_Gather(v, [](const Spread& s, int row) { return Back(s, row, 5) == kMarked; });
  const Spread& snap = *v.snap;
  // Set before any database access, so it also holds on the early returns and after a failure.
  r.ordered = !rows.empty();
  if (rows.empty() && snap.MaxRows() == 0) {
    r.nothing = true;
    return r;
  }
  // With equal row counts the comparison goes by position: grid row i against snapshot row i. The
  // same items in another order count as a change and are simply stored again.
  if (!rows.empty() && int(rows.size()) == snap.MaxRows()) {
    bool same = true;
    for (int i = 0; i < int(rows.size()) && same; ++i) {
      const OrdRow& o = rows[size_t(i)];
      same = Ord_SameItem(o, snap, i + 1) && Trim(o.result) == Trim(snap.GetText(i + 1, 6));
      // Counts are compared as numbers, so "2" and "2.0" are equal. Laboratory rows carry neither
      // count nor detail.
      if (same && v.kind != RoomKind::Lab)
        same = Val(o.count) == Val(snap.GetText(i + 1, 7)) && Trim(o.detail) == Trim(snap.GetText(i + 1, 8));
    }
    // An unchanged order still needs its hand-over text, but the database is not opened and wrote
    // stays false.
    if (same) {
      r.handText = (v.kind == RoomKind::Lab ? QStringLiteral("Lab") : def.resultWord) + Ord_HandItems(v, rows);
      r.reachedEnd = true;
      return r;
    }
  }
  auto db = Ord_OpenWrite(v.dbPath);
  if (!db) {
    r.dbFailed = true;
    return r;
  }
  r.handText = def.resultWord;
  r.wrote = true;
  const bool ok = Ord_Tx(*db, [&](DbError* e) {
    // The withdrawal has to come before the storing loop. The other way round it would delete or
    // unmark rows that this save has just written.
    for (int i = 1; i <= snap.MaxRows(); ++i) {
      const QString key = Ord_SnapKey(v, i);
      const QVariant kulga = db->Scalar(QStringLiteral("select kulga from lab_list where key = ?"), {key}, e);
      if (e->Failed()) return false;
      if (kulga.isNull()) continue;  // not stored (any more)
      // A row that already holds a result must survive the withdrawal of its order, so only its
      // mark tn1 is cleared; a row without a result is deleted.
      const bool done = Trim(kulga.toString()).isEmpty()
                            ? db->Exec(QStringLiteral("delete from lab_list where key = ?"), {key}, e)
                            : db->Exec(QStringLiteral("update lab_list set tn1 = 0 where key = ?"), {key}, e);
      if (!done) return false;
    }
    for (const OrdRow& o : rows) {
      OrdFields f = Ord_Fields(v, o);
      // tn1 is among the fields of the update as well, which marks again a row that the loop above
      // has just unmarked.
      f.append({QStringLiteral("tn1"), 1});
      // Tt4 is written even when no therapist option is ticked; the blank then replaces an index
      // stored earlier.
      if (v.kind == RoomKind::Physio) f.append({QStringLiteral("Tt4"), v.therapistSet ? Ord_Therapist(o.therapist) : QStringLiteral(" ")});
      if (!Ord_Upsert(*db, Ord_Key(v.date, v.chartNo, o.g, o.no, o.code), f, {}, e)) return false;
    }
    return true;
  });
  if (!ok) {
    // The connection is released before the message box waits for the user.
    db.reset();
    Ord_Failed(r, v.dbPath);
    return r;
  }
  // The write connection is given up first, because the reload below opens the same file again for
  // reading.
  db.reset();
  r.handText += Ord_HandItems(v, rows);
  r.reachedEnd = true;
  // a second save of the visit compares against what this one stored
  Ord_Reload(v);
  return r;
}

// Unlike the order save this one deletes no row. It blanks the results of the snapshot's rows and
// then writes the gathered ones, leaving the order mark of existing rows as it is.
RoomSaveResult Lab_Result_Save(const RoomVisit& v) {
  RoomSaveResult r;
  const bool physio = v.kind == RoomKind::Physio;
  const std::vector<OrdRow> rows = Ord_Gather(v, [&](const Spread& s, int row) {
    // The laboratory gathers by the result in column 9 alone; for physical therapy a text in one
    // of the columns 6 to 9 is enough.
    if (!physio) return !Trim(s.GetText(row, 9)).isEmpty();
    for (int c = 6; c <= 9; ++c)
      if (!Trim(s.GetText(row, c)).isEmpty()) return true;
    return false;
  });
  const Spread& snap = *v.snap;
  if (rows.empty() && snap.MaxRows() == 0) {
    r.nothing = true;
    return r;
  }
  // same also steers the transaction below: unchanged laboratory rows end the save at once, while
  // unchanged physical therapy rows still go on to have their therapists stored.
  bool same = false;
  if (!rows.empty() && int(rows.size()) == snap.MaxRows()) {
    same = true;
    for (int i = 0; i < int(rows.size()) && same; ++i)
      same = Ord_SameItem(rows[size_t(i)], snap, i + 1) && Trim(rows[size_t(i)].result) == Trim(snap.GetText(i + 1, 6));
  }
  if (same && !physio) {
    r.reachedEnd = true;
    return r;
  }
  auto db = Ord_OpenWrite(v.dbPath);
  if (!db) {
    r.dbFailed = true;
    return r;
  }
  const bool ok = Ord_Tx(*db, [&](DbError* e) {
    if (same) {
      // unchanged rows: only the therapists, of every row (not the last one alone)
      for (const OrdRow& o : rows) {
        const QString key = Ord_Key(v.date, v.chartNo, o.g, o.no, o.code);
        if (!db->Exec(QStringLiteral("update lab_list set Tt4 = ? where key = ?"), {Ord_Therapist(o.therapist), key}, e))
          return false;
      }
      return true;
    }
    // A result emptied in the grid is not gathered, so this blanking is what removes it from the
    // table. It must run before the upserts, or it would wipe the results they have just stored.
    for (int i = 1; i <= snap.MaxRows(); ++i) {
      const QString key = Ord_SnapKey(v, i);
      // The result is set to a blank rather than to null because the order save takes a null kulga
      // for a row that is not stored and would skip it.
      const QString sql = physio ? QStringLiteral("update lab_list set kulga = ' ', Tt4 = ' ' where key = ?")
                                 : QStringLiteral("update lab_list set kulga = ' ' where key = ?");
      if (!db->Exec(sql, {key}, e)) return false;
    }
    for (const OrdRow& o : rows) {
      OrdFields f = Ord_Fields(v, o);
      if (physio) f.append({QStringLiteral("Tt4"), Ord_Therapist(o.therapist)});
      if (!Ord_Upsert(*db, Ord_Key(v.date, v.chartNo, o.g, o.no, o.code), f, {{QStringLiteral("tn1"), 0}}, e)) return false;
    }
    return true;
  });
  if (!ok) {
    db.reset();
    Ord_Failed(r, v.dbPath);
    return r;
  }
  // An update of the therapists alone leaves wrote false.
  r.wrote = !same;
  db.reset();
  r.reachedEnd = true;
  Ord_Reload(v);
  return r;
}

void Room_Save_Report(const RoomSaveResult& r) {
  if (r.failed.isEmpty()) return;
  Msg_Box(QString::number(r.failed.size()) + QStringLiteral("건을 저장하지 못했습니다. 다시 저장하십시오.\n") +
              r.failed.join(QStringLiteral(", ")),
          vbExclamation);
}

void Room_Snapshot_Load(RoomKind kind, const QString& dbPath, const QString& chartNo, const QString& date, Spread& snap) {
  // Clearing comes before the open, so a database that cannot be read leaves an empty snapshot and
  // not the rows of another visit.
  Ord_SnapClear(snap);
  DbError err;
  auto db = Database::Open(dbPath, Database::ReadOnly, &err);
  if (!db) return;
  // The sort order is the one the past view uses. The saves compare by position, so a different
  // order here would make unchanged visits look changed.
  Query q(*db, QStringLiteral("select * from lab_list where chtno = ? and ymd = ? order by ymd desc, g asc, h desc, [no] asc"));
  q.BindAll({Trim(chartNo), Trim(date)});
  while (q.Next())
    if (Ord_SnapTakes(kind, q)) Ord_SnapRow(snap, q, kind);
}

// For 20240315 the lower bounds are 20240201 (0), 20230315 (1), 20220315 (2), 20240301 (4),
// 20240101 (5) and 20231001 (6). The other indexes, 3 among them, and an invalid date give two
// empty texts.
std::pair<QString, QString> Lab_PeriodBounds(int period, const QString& date) {
  const QDate d = QDate::fromString(Trim(date), QStringLiteral("yyyyMMdd"));
  if (!d.isValid()) return {};
  const auto first = [&](int monthsBack) { return QDate(d.year(), d.month(), 1).addMonths(-monthsBack).toString(QStringLiteral("yyyyMMdd")); };
  const QString upper = Trim(date);
  switch (period) {
    case 0: return {first(1), upper};
    // The year is replaced as text, so 20240229 gives 20230229. That day does not exist, but it
    // still works as a lower bound in a text comparison.
    case 1: return {QString::number(d.year() - 1) + upper.mid(4), upper};
    case 2: return {QString::number(d.year() - 2) + upper.mid(4), upper};
    case 4: return {first(0), upper};
    case 5: return {first(2), upper};
    case 6: return {first(5), upper};
    default: return {};
  }
}

namespace {

// The laboratory's result colour on a cell: by the row's normal range when both bounds are set and
// the result is a number; the grid's text colour otherwise.
void Ord_ResultColor(Spread& s, int row, int col, const QString& result) {
  // The range comes from columns 7 and 8 of the row, also when a past date's cell is coloured. A
  // bound of 0 counts as not set, so a range from 0 to 5 gives no colour. Both bounds belong to
  // the range: with 3.5 to 5.5 the result 5.5 is blue and 5.6 red.
  const float low = float(Val(s.GetText(row, 7))), high = float(Val(s.GetText(row, 8)));
  VbColor c = vbWindowText;
  if (low != 0 && high != 0 && Is_Numeric(Trim(result))) {
    const float n = float(Val(result));
    c = low <= n && n <= high ? kOrdBlue : kOrdRed;
  }
  Set_Fore(s, row, col, c);
}

// Returns 0 for no match, which cannot clash with a row because data rows start at 1. The texts
// passed in must be trimmed already, since just the cells are trimmed here. With stopAtEmptyName
// the search ends at the first row without a name.
int Ord_FindRow(const Spread& s, const QString& no, const QString& code, const QString& g, bool stopAtEmptyName) {
  for (int r = 1; r <= s.MaxRows(); ++r) {
    if (stopAtEmptyName && Trim(s.GetText(r, 5)).isEmpty()) break;
    if (Trim(s.GetText(r, 1)) == no && Trim(s.GetText(r, 2)) == code && Trim(s.GetText(r, 3)) == g) return r;
  }
  return 0;
}

QString Ord_Dashed(const QString& ymd) { return ymd.left(4) + '-' + ymd.mid(4, 2) + '-' + ymd.mid(6, 2); }

// The visit row's state sw1 of the day (-1 when there is none).
int Ord_VisitState(const QString& date, const QString& chartNo) {
  // The waiting list has one file per year, chosen by the first four digits of the date, and its
  // key is date and chart number without a separator. A file that cannot be opened gives -1 too.
  auto db = Database::Open(Setting_WaitingDb() + Left(Trim(date), 4) + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return -1;
  DbError e;
  const QVariant v = db->Scalar(QStringLiteral("select sw1 from list where key = ?"), {Trim(date) + Trim(chartNo)}, &e);
  return v.isNull() ? -1 : v.toInt();
}

}  // namespace

// Works in three stages: the earlier patient's contents are removed, the stored rows are read into
// memory, and one pass spreads them over the list, the calendar, the grid and the snapshot. Rows
// of the working date fill the entry columns and the snapshot; those of other dates get one grid
// column per date.
void Room_PastView_Load(const RoomPastView& v) {
  Spread& s = *v.grid;
  Spread& list = *v.list;
  const bool lab = v.kind == RoomKind::Lab, physio = v.kind == RoomKind::Physio;
  const QString date = Trim(v.date);
  const QString loading = lab ? QStringLiteral("  과거 검사 결과 Loading...... ") : QStringLiteral("  과거 지시 Loading...... ");
  // Column 12 is the total column of physical therapy, so its dates start one column after it.
  const int firstDateCol = physio ? 13 : 11;
  // the earlier patient's rows, date columns and list cleared
  // the laboratory's date columns take the width column 11 has (the grid's default when it has none yet)
  if (lab && s.MaxCols() < 11) s.SetMaxCols(11);
  const double width = lab ? s.ColWidth(11) : 10;
  for (int c : physio ? std::vector<int>{8, 9} : std::vector<int>{9})
    for (int r = 1; r <= s.MaxRows(); ++r) s.SetText(r, c, QString());
  // The range starts at row 0, so the old date titles go together with the cells.
  const int clearFrom = physio ? 12 : 11;
  if (s.MaxCols() >= clearFrom) s.ClearRange(0, clearFrom, s.MaxRows(), s.MaxCols(), false);
  s.SetMaxCols(lab ? 11 : physio ? 12 : 10);
  if (physio) s.SetText(0, 12, QStringLiteral("누계"));
  // the first date column reads blank until an earlier date titles it, not as the grid's letter
  if (lab) s.SetText(0, 11, QStringLiteral(" "));
  s.SetActiveCell(1, 1);
  list.ClearRange(1, 1, list.MaxRows(), list.MaxCols(), false);
  list.SetMaxRows(22);
  if (list.MaxCols() < (lab ? 7 : 10)) list.SetMaxCols(lab ? 7 : 10);
  for (int r = 1; r <= s.MaxRows(); ++r) {
    Set_Back(s, r, 5, vbWhite);
    if (lab) Set_Fore(s, r, 9, vbWindowText);
  }
  // Emptied before the database is opened: if the open fails, no rows of the earlier patient
  // remain for a save to withdraw.
  Ord_SnapClear(*v.snap);
  // the patient's stored rows, newest date first
  auto db = Database::Open(v.dbPath, Database::ReadOnly);
  if (!db) return;
  QString sql = QStringLiteral("select * from lab_list where chtno = ?");
  QVariantList args{Trim(v.chartNo)};
  if (lab) {
    const auto [from, to] = Lab_PeriodBounds(v.period, date);
    if (!from.isEmpty()) {
      sql += QStringLiteral(" and ymd >= ? and ymd <= ?");
      args << from << to;
    }
  }
  sql += QStringLiteral(" order by ymd desc, g asc, h desc, [no] asc");
  // The rows are copied to memory so that the database can be closed before the grids are filled
  // and the caption can show a percentage of the total.
  struct Stored {
    QString ymd, no, code, g, nm, kulga, tt2, tt3, tt4, tt5;
    int h, tn1;
  };
  std::vector<Stored> rows;
  {
    Query q(*db, sql);
    q.BindAll(args);
    while (q.Next())
      rows.push_back({Trim(q.Value(QStringLiteral("ymd")).toString()), Trim(q.Value(QStringLiteral("no")).toString()),
                      Trim(q.Value(QStringLiteral("code")).toString()), Trim(q.Value(QStringLiteral("g")).toString()),
                      Trim(q.Value(QStringLiteral("nm")).toString()), Trim(q.Value(QStringLiteral("kulga")).toString()),
                      Trim(q.Value(QStringLiteral("Tt2")).toString()), Trim(q.Value(QStringLiteral("Tt3")).toString()),
                      Trim(q.Value(QStringLiteral("Tt4")).toString()), Trim(q.Value(QStringLiteral("tt5")).toString()),
                      q.Value(QStringLiteral("h")).toInt(), q.Value(QStringLiteral("tn1")).toInt()});
  }
  db.reset();
  // 0 means no limit. The limit counts dates, not rows, and the working date counts too when it
  // has rows: with 3 the loop ends at the first row of the fourth date.
  const int limit = lab ? int(Val(Setup_Ary(429))) : 0;  // 검사결과 검색 건수(일분)
  const int visitState = physio ? Ord_VisitState(date, v.chartNo) : -1;
  // a list row for each; the day's rows into the grid, an earlier date's into its own column
  QString lastDate, lastMarked;
  // groups counts the dates met so far, dates just those other than the working date, which is the
  // number of date columns in use.
  int groups = 0, dates = 0, dateCol = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Stored& st = rows[i];
    // A change of date is enough to detect a new group because the query sorts by ymd.
    const bool newGroup = i == 0 || st.ymd != lastDate;
    if (newGroup && limit > 0 && groups + 1 > limit) break;
    if (newGroup) ++groups;
    lastDate = st.ymd;
    if (v.caption) v.caption(v.keptCaption + loading + QString::number(int(double(i + 1) / double(rows.size()) * 100)) + '%');
    const int n = int(i) + 1;
    if (n > list.MaxRows()) list.SetMaxRows(n);
    const QString cell = physio ? st.tt2 + '^' + st.tt3 + '^' + st.tt5 + '^' + st.kulga : st.tt2;
    QString shown = lab ? (st.kulga.isEmpty() ? QStringLiteral("지시") : st.kulga) : cell;
    if (st.h == 1) shown += QStringLiteral("(Header)");
    list.SetText(n, 2, st.nm);
    list.SetText(n, 3, shown);
    list.SetText(n, 4, st.no);
    list.SetText(n, 5, st.code);
    list.SetText(n, 6, st.g);
    list.SetText(n, 7, QString::number(st.h));
    if (!lab) {
      list.SetText(n, 9, st.ymd);
      // Row 7 gets "A007"; beyond 999 the last three digits remain.
      list.SetText(n, 10, QStringLiteral("A") + QString::number(n).rightJustified(3, QLatin1Char('0')).right(3));
    }
    if (newGroup) {
      list.SetText(n, 1, st.ymd);
      if (st.ymd != date) {
        // The first date of physical therapy gets column 13, the next 14. dateCol keeps its value
        // for the further rows of the same date.
        dateCol = firstDateCol + dates++;
        if (s.MaxCols() < dateCol) s.SetMaxCols(dateCol);
        s.SetText(0, dateCol, Ord_Dashed(st.ymd));
        if (!physio) s.SetColWidth(dateCol, width);
      }
    }
    if (v.calendar && st.ymd != lastMarked) {
      const QDate day = QDate::fromString(st.ymd, QStringLiteral("yyyyMMdd"));
      if (day.isValid()) {
        v.calendar->SetDayStyle(day, QStringLiteral("tru"));
        lastMarked = st.ymd;
      }
    }
    if (st.ymd == date) {
      // the cast room keeps every row of the visit for the deletion, marked or not
      const bool taken = physio || v.kind == RoomKind::Cast || v.snapAll || !st.kulga.isEmpty() || st.tn1 == 1;
      if (!taken) continue;
      // A row without a result and a mark that was taken for the cast room or through snapAll goes
      // to the snapshot only; the grid shows nothing for it.
      if (physio || !st.kulga.isEmpty() || st.tn1 == 1) {
        const int r = Ord_FindRow(s, st.no, st.code, st.g, !physio);
        if (r > 0) {
          // This colour is what Room_Order_Save gathers by. Without it a stored order would be
          // withdrawn at the next save.
          if (st.tn1 == 1) Set_Back(s, r, 5, kMarked);
          if (st.h == 1) Set_Fore(s, r, 5, kOrdBlue);
          s.SetText(r, 9, st.kulga);
          if (lab) Ord_ResultColor(s, r, 9, st.kulga);
          if (v.kind == RoomKind::Xray) {
            const auto [dose, usage] = Xray_DoseUsage(st.tt2);
            s.SetText(r, 6, QString::number(dose, 'g', 12));
            s.SetText(r, 7, usage);
          }
          if (physio) {
            s.SetText(r, 6, st.tt2);
            s.SetText(r, 7, st.tt3);
            s.SetText(r, 8, st.tt5);
            // The list entry is chosen for ordered rows, and just in the visit states 4 and 9.
            // SetRow and SetCol pick the cell that the selection call acts on.
            if (st.tn1 == 1 && (visitState == 4 || visitState == 9)) {
              s.SetRow(r);
              s.SetCol(10);
              s.SetTypeComboBoxCurSel(int(Val(st.tt4)));
            }
          }
        }
      }
      Spread& snap = *v.snap;
      // Rows are appended in query order and in the columns of Ord_SnapRow, so that the saves find
      // row i of the grid at row i here.
      const int sr = snap.MaxRows() + 1;
      snap.SetMaxRows(sr);
      const QStringList vals{st.no, st.code, st.g, QString::number(st.h), st.nm, st.kulga};
      for (int c = 0; c < vals.size(); ++c) snap.SetText(sr, c + 1, vals[c]);
      if (physio) {
        snap.SetText(sr, 7, st.tt2);
        snap.SetText(sr, 8, st.tt3);
        snap.SetText(sr, 9, st.tt5);
      }
      if (v.kind == RoomKind::Xray) {
        const auto [dose, usage] = Xray_DoseUsage(st.tt2);
        snap.SetText(sr, 7, QString::number(dose, 'g', 12));
        snap.SetText(sr, 8, Trim(usage));
      }
    } else if (dateCol > 0) {
      // An item that the grid does not have is left out of the date columns; it still appears in
      // the past list.
      const int r = Ord_FindRow(s, st.no, st.code, st.g, true);
      if (r > 0) {
        // the cast room shows an earlier day's result; physical therapy its count, detail and time;
        // the x-ray room the dose and usage (the colour alone tells a stored result)
        s.SetText(r, dateCol, physio || v.kind == RoomKind::Xray ? cell : st.kulga);
        Set_Back(s, r, dateCol, st.kulga.isEmpty() ? kOrdOpenDay : kOrdResultDay);
        if (lab) Ord_ResultColor(s, r, dateCol, st.kulga);
      }
    }
  }
  // as many date columns as dates shown
  if (lab) s.SetMaxCols(dates > 0 ? 10 + dates : 11);
  // Twelve fixed columns plus the dates: three dates give 15.
  if (physio) s.SetMaxCols(12 + dates);
  // physical therapy: the day's total per code, unless setting 388
  if (physio && !Setting_NoPhysioTotalOn()) {
    if (auto tdb = Database::Open(v.dbPath, Database::ReadOnly)) {
      // The sum covers the whole day over all chart numbers, not this patient alone. Tt2 is stored
      // as text, hence the cast.
      Query t(*tdb, QStringLiteral("select code, sum(cast(Tt2 as real)) as HapCnt from lab_list where ymd = ? and code <> '*' group by code"));
      t.BindAll({date});
      while (t.Next()) {
        const double total = t.Value(1).toDouble();
        const QString code = Trim(t.Value(0).toString());
        if (total <= 0) continue;
        for (int r = 1; r <= s.MaxRows(); ++r) {
          const QString c = Trim(s.GetText(r, 2));
          if (c.isEmpty()) break;
          // The loop goes on after a match, so each row with this code above the first empty code
          // cell shows the total.
          if (c == code) s.SetText(r, 12, QString::number(total, 'g', 12));
        }
      }
    }
  }
  // the caption without the progress
  if (v.caption) v.caption(v.keptCaption);
}

}  // namespace qel
