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

namespace qel {

namespace {
constexpr int kSqliteConstraint = 19;
// How far a new serial number is moved on when other desks keep taking the next ones.
constexpr int kMaxNextTries = 1000;
}  // namespace

QString Person_DbPath() { return Trim(Setup_Ary(26)) + ".mdb"; }

QString LastChartNo_Read() {
  auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
  if (!db) return QString();
  return Trim(db->Scalar(QStringLiteral("SELECT MAX(tt5) FROM person")).toString());
}

bool Person_FindById(const QString& residentNo, QString* code, QString* name) {
  auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT code, nm FROM person WHERE id = ? ORDER BY rowid LIMIT 1"));
  q.Bind(1, residentNo);
  if (!q.Next()) return false;
  if (code) *code = Trim(q.Value(0).toString());
  if (name) *name = Trim(q.Value(1).toString());
  return true;
}

InsertResult Person_InsertNew(DbError* err) {
  DbError local;
  if (!err) err = &local;
  auto db = Database::Open(Person_DbPath(), Database::ReadWrite, err);
  if (!db) return InsertResult::Failed;
  const QStringList present = db->Columns(QStringLiteral("person"));
  auto has = [&](const QString& n) { return present.contains(n, Qt::CaseInsensitive); };

  QStringList names, marks;
  QVariantList values;
  for (const LayoutColumn& c : Layout_Columns(Person_Layout)) {
    const ColDesc& d = *c.desc;
    if (!(d.part & kPartMain) || !Col_InBuild(d) || d.write == ColWrite::None) continue;
    if (d.cond != ColCond::Always && !Layout_CondHolds(Person_Layout, d.cond)) continue;
    const QVariant v = Layout_WriteValue(c, &Rec_Person);
    if (!v.isValid() || !has(c.name)) continue;
    names << "\"" + c.name + "\"";
    marks << QStringLiteral("?");
    values << v;
  }

  if (!db->Begin(err)) return InsertResult::Failed;
  const QVariant found = db->Scalar(QStringLiteral("SELECT 1 FROM person WHERE code = ? LIMIT 1"), {Trim(Rec_Person.code)}, err);
  if (err->Failed()) {
    db->Rollback();
    return InsertResult::Failed;
  }
  if (found.isValid() && !found.isNull()) {
    db->Rollback();
    return InsertResult::Taken;
  }
  if (!db->Exec("INSERT INTO person (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values, err)) {
    db->Rollback();
    return err->code == kSqliteConstraint ? InsertResult::Taken : InsertResult::Failed;
  }
  if (!db->Commit(err)) {
    db->Rollback();
    return InsertResult::Failed;
  }
  return InsertResult::Inserted;
}

InsertResult Person_SaveNew(bool serial, const QString& setting71, QString* takenFrom, int16_t* sideResult,
                            DbError* err) {
  if (takenFrom) takenFrom->clear();
  if (sideResult) *sideResult = 0;
  InsertResult r = Person_InsertNew(err);
  if (r == InsertResult::Taken) {
    if (takenFrom) *takenFrom = Trim(Rec_Person.code);
    if (!serial || !Is_Numeric(Rec_Person.code)) return InsertResult::Taken;
    for (int i = 0; i < kMaxNextTries && r == InsertResult::Taken; ++i) {
      Rec_Person.code = QString::number(static_cast<qlonglong>(Fix(Val(Rec_Person.code))) + 1);
      Rec_Person.tt[5] = Tt5_Text(Rec_Person.code, setting71);
      r = Person_InsertNew(err);
    }
  }
  if (r != InsertResult::Inserted) return r;
  const QString code = Trim(Rec_Person.code);
  const int16_t side = Save_Data(18, code, Person_DbPath(), 1);
  if (side <= 0) return r;
  if (sideResult) *sideResult = side;
  // The number stays free for the next try: a patient without its side row is no saved patient.
  if (auto db = Database::Open(Person_DbPath(), Database::ReadWrite)) {
    db->SetBusyTimeout(2000);
    db->Exec(QStringLiteral("DELETE FROM person WHERE code = ?"), {code});
  }
  return InsertResult::SideFailed;
}

bool Johap_Store(const QString& code, const QString& name, int16_t kind) {
  if (Trim(code).isEmpty()) return true;
  Clear_Johap();
  if (Find_Data(11, Trim(code), Db_Johap + ".mdb", 1)) return true;
  Clear_Johap();
  Rec_Johap.code = Trim(code);
  Rec_Johap.gb = kind > 0 ? kind : 0;
  Rec_Johap.Nm = Trim(name);
  if (Save_Data(11, Trim(code), Trim(Setup_Ary(21)) + ".mdb", 1) > 0) {
    Msg_Box(QStringLiteral("데이타베이스 확인"));
    return false;
  }
  return true;
}

}  // namespace qel
