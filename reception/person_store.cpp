/*
 * Looks up patients and writes patient and insurer rows. The patient values come from the shared
 * Rec_Person, which the caller fills before a save. Person_InsertRow does the insert both for
 * Person_InsertNew, which runs its own transaction on the patient file, and for Person_SaveNew,
 * which makes it one step of a joint write with the side row. A chart number in use is reported as
 * Taken, apart from Failed, so that Person_SaveNew can move on to the next number.
 */
#include "reception/person_store.h"

#include "core/app_build.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "reception/person_checks.h"
#include "core/setting_names.h"

namespace qel {

namespace {
// SQLite's result code for a violated constraint; Person_InsertRow reports it as Taken.
constexpr int kSqliteConstraint = 19;
// How far a new serial number is moved on when other desks keep taking the next ones.
constexpr int kMaxNextTries = 1000;
}  // namespace

QString Person_DbPath() { return Setting_PersonDb() + ".mdb"; }

QString LastChartNo_Read() {
  auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
  if (!db) return QString();
  // MAX over an empty table yields NULL, which becomes "", the same answer as for a file that
  // cannot be opened.
  return Trim(db->Scalar(QStringLiteral("SELECT MAX(tt5) FROM person")).toString());
}

bool Person_FindById(const QString& residentNo, QString* code, QString* name) {
  auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
  if (!db) return false;
  // When several patients share the number, the row with the lowest rowid is taken, so the answer
  // is repeatable.
  Query q(*db, QStringLiteral("SELECT code, nm FROM person WHERE id = ? ORDER BY rowid LIMIT 1"));
  q.Bind(1, residentNo);
  if (!q.Next()) return false;
  if (code) *code = Trim(q.Value(0).toString());
  if (name) *name = Trim(q.Value(1).toString());
  return true;
}

namespace {

// Adds Rec_Person as a new row of table person in the schema (quoted) of a connection in a write
// transaction, only while no row holds its chart number. Taken leaves err empty.
InsertResult Person_InsertRow(Database& db, const QString& schema, DbError* err) {
  const QString table = schema + QStringLiteral(".person");
  // The columns the file really has: a layout column it lacks is left out below instead of making
  // the insert fail.
  QStringList present;
  {
    Query q(db, QStringLiteral("SELECT name FROM pragma_table_info('person', ?)"));
    q.Bind(1, schema.mid(1, schema.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\"")));
    while (q.Next()) present << q.Value(0).toString();
    // The loop also ends on a read error, and a partial column list would silently drop values
    // from the new row.
    if (q.Error().Failed()) {
      *err = q.Error();
      return InsertResult::Failed;
    }
  }
  auto has = [&](const QString& n) { return present.contains(n, Qt::CaseInsensitive); };

  QStringList names, marks;
  QVariantList values;
  for (const LayoutColumn& c : Layout_Columns(Person_Layout)) {
    const ColDesc& d = *c.desc;
    if (!(d.part & kPartMain) || !Col_InBuild(d) || d.write == ColWrite::None) continue;
    if (d.cond != ColCond::Always && !Layout_CondHolds(Person_Layout, d.cond)) continue;
    const QVariant v = Layout_WriteValue(c, &Rec_Person);
    if (!v.isValid() || !has(c.name)) continue;
    names << Db_QuoteName(c.name);
    marks << QStringLiteral("?");
    values << v;
  }

  const QVariant found =
      db.Scalar(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE code = ? LIMIT 1"), {Trim(Rec_Person.code)}, err);
  if (err->Failed()) return InsertResult::Failed;
  if (found.isValid() && !found.isNull()) return InsertResult::Taken;
  if (!db.Exec("INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values, err)) {
    if (err->code != kSqliteConstraint) return InsertResult::Failed;
    err->Clear();
    return InsertResult::Taken;
  }
  return InsertResult::Inserted;
}

}  // namespace

InsertResult Person_InsertNew(DbError* err) {
  DbError local;
  if (!err) err = &local;
  auto db = Database::Open(Person_DbPath(), Database::ReadWrite, err);
  if (!db) return InsertResult::Failed;
  if (!db->Begin(err)) return InsertResult::Failed;
  const InsertResult r = Person_InsertRow(*db, Db_QuoteName(QStringLiteral("main")), err);
  // Commit is tried only after an insert. If it fails, Inserted turns into Failed, while Taken is
  // passed on after the rollback.
  if (r != InsertResult::Inserted || !db->Commit(err)) {
    db->Rollback();
    return r == InsertResult::Inserted ? InsertResult::Failed : r;
  }
  return r;
}

InsertResult Person_SaveNew(bool serial, const QString& setting71, QString* takenFrom, int16_t* sideResult,
                            DbError* err) {
  if (takenFrom) takenFrom->clear();
  if (sideResult) *sideResult = 0;
  DbError local;
  if (!err) err = &local;
  // The patient row and its side row: one transaction over the patient file and its side file.
  auto save = [&]() {
    err->Clear();
    // The step returns false for Taken and Failed alike; this flag tells them apart after
    // Save_Joint.
    bool rowFailed = false;
    JointStep person{Person_DbPath(), 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                       const InsertResult row = Person_InsertRow(db, schema, e);
                       rowFailed = row == InsertResult::Failed;
                       return row == InsertResult::Inserted;
                     }};
    // The code is read anew at each save, so the side row follows the number a retry has moved to.
    JointStep side{Person_DbPath(), 18, Trim(Rec_Person.code), 1, {}};
    const int16_t r = Save_Joint({person, side});
    if (r == 0) return InsertResult::Inserted;
    // A negative result is taken as a step that declined without an error, here the number in use.
    if (r < 0) return InsertResult::Taken;
    *err = Data_Err;
    if (rowFailed) return InsertResult::Failed;
    if (sideResult) *sideResult = r;
    return InsertResult::SideFailed;
  };
  InsertResult r = save();
  if (r == InsertResult::Taken) {
    if (takenFrom) *takenFrom = Trim(Rec_Person.code);
    if (!serial || !Is_Numeric(Rec_Person.code)) return InsertResult::Taken;
    for (int i = 0; i < kMaxNextTries && r == InsertResult::Taken; ++i) {
      // 1204 becomes 1205. If kMaxNextTries rounds find no free number, the result stays Taken and
      // Rec_Person keeps the last number tried.
      Rec_Person.code = QString::number(static_cast<qlonglong>(Fix(Val(Rec_Person.code))) + 1);
      // The sort text must move with the number, since LastChartNo_Read finds the last number
      // through it.
      Rec_Person.tt[5] = Tt5_Text(Rec_Person.code, setting71);
      r = save();
    }
  }
  return r;
}

int16_t Person_SaveWithSide(const QString& chartNo) {
  const QString path = Person_DbPath();
  const int16_t r = Save_Joint({JointStep{path, 17, chartNo, 1, {}}, JointStep{path, 18, chartNo, 1, {}}});
  // A negative result becomes 9, so callers see either 0 or a positive failure.
  return r < 0 ? int16_t(9) : r;
}

bool Johap_Store(const QString& code, const QString& name, int16_t kind) {
  if (Trim(code).isEmpty()) return true;
  Clear_Johap();
  // A code already on file is left as it is: its stored name and kind are not updated.
  if (Find_Data(11, Trim(code), Db_Johap + ".mdb", 1)) return true;
  Clear_Johap();
  Rec_Johap.code = Trim(code);
  Rec_Johap.gb = kind > 0 ? kind : 0;
  Rec_Johap.Nm = Trim(name);
  if (Save_Data(11, Trim(code), Setting_InsurerDb() + ".mdb", 1) > 0) {
    Msg_Box(QStringLiteral("데이타베이스 확인"));
    return false;
  }
  return true;
}

}  // namespace qel
