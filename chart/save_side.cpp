/*
 * Writes the small records that accompany a visit into side databases: a mark in listsub, timed
 * order lines in ask_tj and the state of a reservation. Each _Step function settles what to write
 * and returns it as a path and a closure, which a caller can run inside a larger write under the
 * schema name it supplies. ListSub_Mark and SimyaTime_Save run the same closures in a transaction
 * of their own, under "main". The closures hold copies of their values, so the order grid may
 * change before they run.
 */
#include "chart/save_side.h"

#include <vector>

#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// A trailing +, - or * makes a line uncharged: "A12" counts, "A12+" does not.
bool Charged_Code(const QString& code) {
  const QString c = Trim(code);
  return !c.isEmpty() && !c.endsWith('+') && !c.endsWith('-') && !c.endsWith('*');
}

}  // namespace

void DbCheck_Tell(const QString& path, const DbError& e) {
  Msg_Box(path + QStringLiteral(" 데이타베이스 확인") + (e.text.isEmpty() ? QString() : QStringLiteral("\r\n") + e.text),
          vbExclamation);
}

// One file per year: 20240105 leads to SUB2024.mdb.
QString ListSub_Path(const QString& date) {
  return Setting_WaitingDb() + QStringLiteral("SUB") + Trim(date).left(4) + QStringLiteral(".mdb");
}

// True with an empty step path means there is nothing to write; false means a failure the user has
// already been told about.
bool ListSub_Step(const QString& chartNo, const QString& date, const QString& kindText, const Spread& order,
                  const QString& mode, JointStep* step) {
  *step = JointStep{};
  if (!Setting_ChronicFeeCountOn()) return true;
  const QString path = ListSub_Path(date);
  if (!File_Exists(path)) return true;
  bool mark = false;
  const int kind = int(Val(kindText.left(2)));
  // With mode "D", or a kind outside 1 to 5, the grid is not searched and mark stays false, which
  // sets an existing row to 0.
  if (mode != QLatin1String("D") && kind >= 1 && kind <= 5) {
    for (int r = 2; r <= order.MaxRows() && !mark; ++r)
      mark = Trim(order.GetText(r, 9)).toUpper() == QLatin1String("AH200") && Trim(order.GetText(r, 10)) == QLatin1String("4") &&
             Charged_Code(order.GetText(r, 1));
  }
  const QString key = Trim(date) + Trim(chartNo), code = Trim(chartNo), ymd = Trim(date);
  DbError e;
  // an installation whose side file lacks the table (or its index) gets it as the schema declares it,
  // before the write that fills it
  if (!Schema_Apply(SchemaFamily::ListSub, path.chopped(4), &e)) {
    DbCheck_Tell(path, e);
    return false;
  }
  step->path = path;
  step->run = [key, code, ymd, mark](Database& db, const QString& schema, DbError* err) {
    const QString table = schema + QStringLiteral(".listsub");
    bool found = false;
    qint64 rowid = 0;
    {
      // The inner block ends this query before the write on the same connection. Taking the rowid
      // limits the update to one row, the earliest by Ymd, should the key occur twice.
      Query q(db, QStringLiteral("SELECT rowid FROM ") + table + QStringLiteral(" WHERE Key = ? ORDER BY Ymd LIMIT 1"));
      q.Bind(1, key);
      found = q.Next();
      rowid = found ? q.Value(0).toLongLong() : 0;
      if (!q.Error().text.isEmpty()) {
        *err = q.Error();
        return false;
      }
    }
    // An existing row is set to 1 or 0, so a mark that no longer applies is withdrawn. Without a
    // row, only a true mark inserts one.
    if (found)
      return db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Key = ?, Code = ?, Ymd = ?, sw1 = ? WHERE rowid = ?"),
                     {key, code, ymd, mark ? 1 : 0, rowid}, err);
    if (mark)
      return db.Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Key, Code, Ymd, sw1) VALUES (?, ?, ?, 1)"),
                     {key, code, ymd}, err);
    return true;
  };
  return true;
}

bool ListSub_Mark(const QString& chartNo, const QString& date, const QString& kindText, const Spread& order,
                  const QString& mode) {
  JointStep step;
  if (!ListSub_Step(chartNo, date, kindText, order, mode, &step)) return false;
  if (step.path.isEmpty()) return true;
  DbError e;
  const bool ok = Data_Transact(step.path, [&](Database& db, DbError* err) { return step.run(db, QStringLiteral("main"), err); }, &e);
  if (!ok) DbCheck_Tell(step.path, e);
  return ok;
}

// False stands for a missing file as well as for a reported failure, and step is left untouched in
// both cases; SimyaTime_Save tells the two apart.
bool SimyaTime_Step(const QString& chartNo, const QString& date, const Spread& order, JointStep* step) {
  const QString path = Setting_ClaimDb() + QStringLiteral("_tj.mdb");
  if (!File_Exists(path)) return false;
  const QString code = Trim(chartNo), ymd = Trim(date);
  {
    // the table made before the write that fills it
    DbError e;
    // This connection closes at the end of the block, before the step opens its own write.
    auto db = Database::Open(path, Database::ReadWrite, &e);
    if (!db || !Schema_CreateTableLayout(*db, AskTj_Layout(), &e)) {
      DbCheck_Tell(path, e);
      return false;
    }
  }
  std::vector<QVariantList> rows;
  int rowI = 0;
  for (int r = 2; r <= order.MaxRows(); ++r) {
    // Numbers coded lines only: a coded row, a blank row and another coded row get 1, 1 and 2. A
    // time on a blank row before the first coded line goes under 0.
    if (!Trim(order.GetText(r, 1)).isEmpty()) ++rowI;
    const QString night = Trim(order.GetText(r, 28));
    if (night.isEmpty()) continue;
    // a row without a code overwrites the row of the coded line before it
    rows.push_back({ymd + code + QStringLiteral("^") + QString::number(rowI) + QStringLiteral("^simyatime"), code, ymd, rowI,
                    QStringLiteral("simyatime"), Trim(order.GetText(r, 1)), Trim(order.GetText(r, 9)),
                    Trim(order.GetText(r, 2)), night});
  }
  *step = JointStep{};
  step->path = path;
  step->run = [code, ymd, rows](Database& db, const QString& schema, DbError* e) {
    const QString table = schema + QStringLiteral(".ask_tj");
    // The step runs even when rows is empty, so times removed from the grid also disappear from
    // the table.
    if (!db.Exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE chartno_t = ? AND ymd_t = ?"), {code, ymd}, e))
      return false;
    // Two entries can share a row number; deleting before each insert lets the later one stand.
    for (const QVariantList& values : rows)
      if (!db.Exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE chartno_t = ? AND ymd_t = ? AND row_i = ?"),
                   {code, ymd, values[3]}, e) ||
          !db.Exec(QStringLiteral("INSERT INTO ") + table +
                       QStringLiteral(" (key_t, chartno_t, ymd_t, row_i, tj_t, ycode_t, yno_t, yname_t, memo1_t) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   values, e))
        return false;
    return true;
  };
  return true;
}

bool SimyaTime_Save(const QString& chartNo, const QString& date, const Spread& order) {
  JointStep step;
  // A missing file counts as success, because there is nowhere to save the times; if the file
  // exists, the step failed and has already said so.
  if (!SimyaTime_Step(chartNo, date, order, &step)) return !File_Exists(Setting_ClaimDb() + QStringLiteral("_tj.mdb"));
  DbError e;
  const bool ok = Data_Transact(step.path, [&](Database& db, DbError* err) { return step.run(db, QStringLiteral("main"), err); }, &e);
  if (!ok) DbCheck_Tell(step.path, e);
  return ok;
}

// As in ListSub_Step, an empty path means nothing to do: the setting is off, no reservation
// database is named or its file is missing.
bool YeYak_HakInStep(const QString& chartNo, const QString& date, JointStep* step) {
  *step = JointStep{};
  const QString path = Db_Reserve + QStringLiteral(".mdb");
  if (!Setup_YesLead(Setting_ReserveAutoWaiting()) || Trim(Db_Reserve).isEmpty() || !File_Exists(path)) return true;
  const QString key = Trim(date) + Trim(chartNo);
  step->path = path;
  step->run = [key](Database& db, const QString& schema, DbError* e) {
    // Only a reservation still at 1 moves to 9, so other states are kept and a second run changes
    // nothing.
    return db.Exec(QStringLiteral("UPDATE ") + schema + QStringLiteral(".reserve SET tn1 = 9 WHERE Key = ? AND tn1 = 1"), {key}, e);
  };
  return true;
}

}  // namespace qel
