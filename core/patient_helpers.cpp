#include "core/patient_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/ini_files.h"
#include "core/joint_write.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/record_layout.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kAlter = QStringLiteral("alter.ini");

void Fail(DbError* err, const DbError& e) {
  if (err) *err = e;
}

bool Exists(const QString& systemPath) { return QFileInfo(Path_Local(systemPath)).isFile(); }

QString Person_Path() { return Db_Person + QStringLiteral(".mdb"); }

std::unique_ptr<Database> Open(const QString& path, Database::Mode mode, DbError* err) {
  DbError e;
  auto db = Database::Open(path, mode, &e);
  if (!db) Fail(err, e);
  return db;
}

// Runs one write step in its own transaction: committed when it succeeds, rolled back otherwise.
// Inside a transaction already the step is a savepoint of it, undone alone when it fails.
bool In_Transaction(Database& db, const std::function<bool(DbError*)>& step, DbError* err) {
  DbError e;
  if (db.InTransaction()) {
    if (db.Exec(QStringLiteral("SAVEPOINT step"), {}, &e) && step(&e) && db.Exec(QStringLiteral("RELEASE step"), {}, &e))
      return true;
    db.Exec(QStringLiteral("ROLLBACK TO step"));
    db.Exec(QStringLiteral("RELEASE step"));
    Fail(err, e);
    return false;
  }
  if (db.Begin(&e) && step(&e) && db.Commit(&e)) return true;
  db.Rollback();
  Fail(err, e);
  return false;
}

// The rows of one visit in one transaction over the file: a kill leaves the old rows or the new,
// while a row that fails is still undone alone and the others go on.
bool In_OneWrite(Database& db, const std::function<bool()>& rows, DbError* err) {
  DbError e;
  if (!db.Begin(&e)) {
    Fail(err, e);
    return false;
  }
  const bool ok = rows();
  if (!db.Commit(&e)) {
    db.Rollback();
    Fail(err, e);
    return false;
  }
  return ok;
}

// --- itemised amounts ---

QString Clspr_Path(const QString& yyyymm) { return Setting_ItemAmountDb() + yyyymm + QStringLiteral(".mdb"); }

bool Clspr_Row(Database& db, const Spread& grid, int row, const QString& chartNo, const QString& date, DbError* err) {
  QString text[3];
  double value[3];
  bool blank = true;
  for (int i = 0; i < 3; ++i) {
    text[i] = Trim(grid.GetText(row, 3 + i));
    value[i] = To_Double(Trim(grid.GetValue(row, 3 + i)));
    if (!text[i].isEmpty()) blank = false;
  }
  if (blank) {
    // Most rows are empty and were never stored: look before opening a transaction for each.
    DbError e;
    const QVariant n = db.Scalar(QStringLiteral("SELECT count(*) FROM clspr WHERE ChtNo = ? AND wdate = ? AND \"rowid\" = ?"),
                                 {chartNo, date, row}, &e);
    if (e.Failed()) {
      Fail(err, e);
      return false;
    }
    if (n.toInt() == 0) return true;
  }
  return In_Transaction(
      db,
      [&](DbError* e) {
        const QVariantList key{chartNo, date, row};
        if (blank) return db.Exec(QStringLiteral("DELETE FROM clspr WHERE ChtNo = ? AND wdate = ? AND \"rowid\" = ?"), key, e);
        if (!db.Exec(QStringLiteral("UPDATE clspr SET value1 = ?, value2 = ?, value3 = ? "
                                    "WHERE ChtNo = ? AND wdate = ? AND \"rowid\" = ?"),
                     QVariantList{value[0], value[1], value[2]} + key, e))
          return false;
        if (db.Changes() > 0) return true;
        return db.Exec(QStringLiteral("INSERT INTO clspr (ChtNo, wdate, \"rowid\", value1, value2, value3) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       key + QVariantList{value[0], value[1], value[2]}, e);
      },
      err);
}

// --- patient fields ---

// Compares a new value with a stored one by the operator. Empty: the values cannot be compared.
std::optional<bool> Compare(const QVariant& stored, const QVariant& value, const QString& op) {
  int c = 0;
  const bool storedNumber = stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Double ||
                            stored.typeId() == QMetaType::Int;
  const bool valueNumber = value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double ||
                           value.typeId() == QMetaType::Int;
  if (storedNumber || valueNumber) {
    const QString sv = stored.toString(), vv = value.toString();
    if (!Is_Numeric(sv) || !Is_Numeric(vv)) return std::nullopt;
    const double a = To_Double(vv), b = To_Double(sv);
    c = a < b ? -1 : a > b ? 1 : 0;
  } else {
    c = QString::compare(value.toString(), stored.toString(), Qt::CaseSensitive);
  }
  if (op == QLatin1String(">")) return c > 0;
  if (op == QLatin1String(">=")) return c >= 0;
  if (op == QLatin1String("<")) return c < 0;
  return c <= 0;
}

// --- once-only changes ---

bool Once_Done(const QString& section, const QString& key) {
  return !Trim(Ini_Get(kAlter, section, key, QString())).isEmpty();
}

void Once_Mark(const QString& section, const QString& key) {
  Ini_Put(kAlter, section, key, Clock_Today().toString(QStringLiteral("yyyyMMdd")));
}

bool Begin_Exclusive(Database& db, DbError* err) {
  DbError e;
  if (db.Exec(QStringLiteral("BEGIN EXCLUSIVE"), {}, &e)) return true;
  Fail(err, e);
  return false;
}

// Index names are global in a SQLite file, so the table's index "pid" is named "person_pid"; an
// index under the bare name counts too.
bool Person_HasIndex(Database& db, const QString& name) {
  return db.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                  "AND tbl_name = 'person' COLLATE NOCASE AND (name = ? COLLATE NOCASE "
                                  "OR name = ? COLLATE NOCASE)"),
                   {Schema_IndexName(QStringLiteral("person"), name), name})
             .toInt() > 0;
}

// Creates the person index on its field when it is missing; fill runs inside the same exclusive
// transaction after the index was made.
bool Person_MakeIndex(const QString& name, const std::function<bool(Database&, DbError*)>& fill, DbError* err) {
  Data_CloseAll();  // the record store must not keep the file open while it is taken exclusively
  auto db = Open(Person_Path(), Database::ReadWrite, err);
  if (!db || !Begin_Exclusive(*db, err)) return false;
  if (Person_HasIndex(*db, name)) {
    db->Rollback();
    return true;
  }
  Msg_Box(QStringLiteral("인덱스가 변경되어 인덱스를 다시작성합니다.  데이타양에 따라 몇분 또는 몇십분정도 걸릴 수 "
                         "있으며 이 작업을 하는 동안 다른 PC에서의 작업이 중지 될 수 있습니다."),
          vbExclamation);
  DbError e;
  const bool ok = db->Exec(QStringLiteral("CREATE INDEX \"%1\" ON person (\"%2\")")
                               .arg(Schema_IndexName(QStringLiteral("person"), name), name),
                           {}, &e) &&
                  (!fill || fill(*db, &e)) && db->Commit(&e);
  if (!ok) {
    db->Rollback();
    Fail(err, e);
    return false;
  }
  Msg_Box(QStringLiteral("작성완료"));
  return true;
}

// The columns of the visit list of a database; empty when it has no such table. False on a failure.
bool List_Columns(Database& db, QStringList* cols, DbError* err) {
  Query q(db, QStringLiteral("SELECT name FROM pragma_table_info('list')"));
  while (q.Next()) *cols << q.Value(0).toString();
  if (!q.Ok() || q.Error().Failed()) {
    Fail(err, q.Error());
    return false;
  }
  return true;
}

}  // namespace

bool Clspr_Write(const Spread& sumPriceSpread, const QString& chartNo, const QString& date, DbError* err) {
  // An empty chart number or date has no database to go to; nothing is created for it.
  if (chartNo.isEmpty() || date.isEmpty()) return true;
  const QString target = Clspr_Path(QString(date).remove('-').left(6));
  if (!Exists(Clspr_Template) && !Exists(target)) return true;
  if (!Exists(target)) {
    DbError e;
    if (!Db_BackupCopy(Clspr_Template, target, &e)) {
      Fail(err, e);
      return false;
    }
  }
  auto db = Open(target, Database::ReadWrite, err);
  if (!db) return false;
  return In_OneWrite(
      *db,
      [&] {
        bool ok = true;
        for (int row = 2; row <= 260; ++row) {
          if (row == 53) row = 201;
          ok = Clspr_Row(*db, sumPriceSpread, row, chartNo, date, err) && ok;
        }
        return ok;
      },
      err);
}

bool Clspr_Step(const Spread& sumPriceSpread, const QString& chartNo, const QString& date, JointStep* step, DbError* err) {
  *step = JointStep{};
  if (chartNo.isEmpty() || date.isEmpty()) return true;
  const QString target = Clspr_Path(QString(date).remove('-').left(6));
  if (!Exists(Clspr_Template) && !Exists(target)) return true;
  step->path = target;
  if (!Exists(target)) {
    DbError e;
    if (!Db_BackupCopy(Clspr_Template, target, &e)) {
      Fail(err, e);
      return false;
    }
  }
  // the grid as it stands now: the step may run after the window has moved on
  struct Amounts {
    int row;
    double value[3];
  };
  std::vector<Amounts> rows;
  QVariantList blank;
  for (int row = 2; row <= 260; ++row) {
    if (row == 53) row = 201;
    Amounts a{row, {}};
    bool empty = true;
    for (int i = 0; i < 3; ++i) {
      if (!Trim(sumPriceSpread.GetText(row, 3 + i)).isEmpty()) empty = false;
      a.value[i] = To_Double(Trim(sumPriceSpread.GetValue(row, 3 + i)));
    }
    if (empty) blank << row;
    else rows.push_back(a);
  }
  step->run = [chartNo, date, rows, blank](Database& db, const QString& schema, DbError* e) {
    const QString table = schema + QStringLiteral(".clspr");
    // a row with three blank cells deletes its stored row
    QStringList marks;
    for (qsizetype i = 0; i < blank.size(); ++i) marks << QStringLiteral("?");
    if (!blank.isEmpty() &&
        !db.Exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ChtNo = ? AND wdate = ? AND \"rowid\" IN (") +
                     marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                 QVariantList{chartNo, date} + blank, e))
      return false;
    for (const Amounts& a : rows) {
      const QVariantList key{chartNo, date, a.row}, values{a.value[0], a.value[1], a.value[2]};
      if (!db.Exec(QStringLiteral("UPDATE ") + table +
                       QStringLiteral(" SET value1 = ?, value2 = ?, value3 = ? WHERE ChtNo = ? AND wdate = ? AND \"rowid\" = ?"),
                   values + key, e))
        return false;
      if (db.Changes() > 0) continue;
      if (!db.Exec(QStringLiteral("INSERT INTO ") + table +
                       QStringLiteral(" (ChtNo, wdate, \"rowid\", value1, value2, value3) VALUES (?, ?, ?, ?, ?, ?)"),
                   key + values, e))
        return false;
    }
    return true;
  };
  return true;
}

QStringList Clspr_Files(const QString& date) {
  QStringList files;
  if (Setting_ItemAmountDb().isEmpty() || date.isEmpty()) return files;
  for (const QString& path : {Clspr_Path(QString()), Clspr_Path(QString(date).remove('-').left(6))})
    if (Exists(path) && !files.contains(path)) files << path;
  return files;
}

bool Clspr_Delete(const QString& chartNo, const QString& date, DbError* err) {
  const QStringList files = Clspr_Files(date);
  if (files.isEmpty() || chartNo.isEmpty()) return true;
  // both files in one write: a kill leaves the visit's amounts in both or in neither
  return Joint_Transact(
      files,
      [&](Database& db, const QStringList& schemas, DbError* e) {
        for (const QString& schema : schemas)
          if (!db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".clspr WHERE ChtNo = ? AND wdate = ?"), {chartNo, date}, e))
            return false;
        return true;
      },
      err);
}

float Person_DcRate(const QString& chartNo, DbError* err) {
  auto db = Open(Person_Path(), Database::ReadOnly, err);
  if (!db) return 0;
  Query q(*db, QStringLiteral("SELECT Mm FROM person WHERE code = ?"));
  q.Bind(1, chartNo);
  if (!q.Next()) {
    if (q.Error().Failed()) Fail(err, q.Error());
    return 0;
  }
  return Memo_DcRate(q.Value(0).toString());
}

float Memo_DcRate(const QString& memoText) {
  const QString memo = Trim(memoText);
  if (!memo.startsWith('%')) return 0;
  const int close = memo.indexOf('%', 1);
  if (close < 0) return 0;  // an unclosed rate is no rate
  return static_cast<float>(Val(memo.mid(1, close - 1)) / 100.0);
}

void Person_InsRead(const QString& chartNo, const QString& date) {
  Ins_Id.clear();
  Ins_Jh.clear();
  Ins_Jhid.clear();
  Ins_Pnm.clear();
  QStringList cols{QStringLiteral("id")};
  for (int k = 1; k <= 5; ++k) cols << QStringLiteral("jk%1").arg(k) << QStringLiteral("jh%1").arg(k)
                                     << QStringLiteral("jhid%1").arg(k) << QStringLiteral("pnm%1").arg(k);
  QVariantList row;
  for (int attempt = 0; attempt <= 20; ++attempt) {
    DbError e;
    auto db = Database::Open(Person_Path(), Database::ReadOnly, &e);
    if (!db) return;
    Query q(*db, QStringLiteral("SELECT %1 FROM person WHERE code = ?").arg(cols.join(QStringLiteral(", "))));
    q.Bind(1, chartNo);
    if (q.Next()) {
      for (int i = 0; i < cols.size(); ++i) row << q.Value(i);
      break;
    }
    if (!q.Error().IsLock()) return;  // not found, or a failure that a repeat does not mend
  }
  if (row.isEmpty()) return;
  const QString id = row[0].toString();
  if (!Trim(id).isEmpty()) Ins_Id = Trim(id);
  const QString at = Trim(date).remove('-');
  if (at.isEmpty()) return;
  for (int k = 5; k >= 1; --k) {
    const int base = 1 + (k - 1) * 4;
    const QString jk = Trim(row[base].toString());
    if (jk.isEmpty()) return;
    if (Val(jk) <= Val(at)) {
      Ins_Jh = Trim(row[base + 1].toString());
      Ins_Jhid = Trim(row[base + 2].toString());
      Ins_Pnm = Trim(row[base + 3].toString());
      return;
    }
  }
}

void Person_FieldTest(const QString& chartNo, const QString& field, const QVariant& value, const QString& op) {
  auto db = Database::Open(Person_Path(), Database::ReadWrite);
  if (!db) return;
  // The field name reaches the statement only as a column the table really has.
  QString column;
  for (const QString& c : db->Columns(QStringLiteral("person")))
    if (c.compare(field, Qt::CaseInsensitive) == 0) column = c;
  if (column.isEmpty()) return;
  const bool ordered = op == QLatin1String(">") || op == QLatin1String(">=") || op == QLatin1String("<") ||
                       op == QLatin1String("<=");
  // The stored value is compared inside the write lock: a later date another desk wrote meanwhile is
  // never moved back.
  In_Transaction(
      *db,
      [&](DbError* e) {
        qint64 id = 0;
        QVariant stored;
        {
          Query q(*db, QStringLiteral("SELECT _rowid_, \"%1\" FROM person WHERE code = ?").arg(column));
          q.Bind(1, chartNo);
          if (!q.Next()) {
            if (q.Error().Failed()) *e = q.Error();
            return !q.Error().Failed();
          }
          id = q.Value(0).toLongLong();
          stored = q.Value(1);
        }
        if (ordered) {
          if (stored.isNull()) return true;
          const std::optional<bool> holds = Compare(stored, value, op);
          if (holds.has_value() && !*holds) return true;
        }
        return db->Exec(QStringLiteral("UPDATE person SET \"%1\" = ? WHERE _rowid_ = ?").arg(column), {value, id}, e);
      },
      nullptr);
}

void Person_SetGbSteps(const QString& chartNo, int16_t gb1, int16_t gb3, int16_t gb6, std::vector<JointStep>* steps) {
  if (!Exists(Person_Path())) return;
  JointStep person;
  person.path = Person_Path();
  person.run = [chartNo, gb1, gb3](Database& db, const QString& schema, DbError* e) {
    const QString table = schema + QStringLiteral(".person");
    return gb3 >= 0 ? db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET gb1 = ?, gb3 = ? WHERE code = ?"),
                              {gb1, gb3, chartNo}, e)
                    : db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET gb1 = ? WHERE code = ?"), {gb1, chartNo}, e);
  };
  steps->push_back(std::move(person));
  const QString sidePath = Person_SidePath(Person_Path());
  if (gb6 < 0 || !Exists(sidePath)) return;
  JointStep side;
  side.path = sidePath;
  side.run = [chartNo, gb6](Database& db, const QString& schema, DbError* e) {
    const QString table = schema + QStringLiteral(".personsub");
    if (!db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET gb6 = ? WHERE code = ?"), {gb6, chartNo}, e)) return false;
    if (db.Changes() > 0) return true;
    return db.Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (code, gb6) VALUES (?, ?)"), {Fixed_Text(chartNo, 15), gb6}, e);
  };
  steps->push_back(std::move(side));
}

void Person_SetGb(const QString& chartNo, int16_t gb1, int16_t gb3, int16_t gb6) {
  // The patient's classes and the side row's gb6 in one transaction over both files: a kill between
  // them would leave the side's class behind the patient's.
  std::vector<JointStep> steps;
  Person_SetGbSteps(chartNo, gb1, gb3, gb6, &steps);
  if (steps.empty()) return;
  QStringList paths;
  for (const JointStep& s : steps) paths << s.path;
  Joint_Transact(
      paths,
      [&steps](Database& db, const QStringList& schemas, DbError* e) {
        for (size_t i = 0; i < steps.size(); ++i)
          if (!steps[i].run(db, Db_QuoteName(schemas[qsizetype(i)]), e)) return false;
        return true;
      },
      nullptr);
}

void Ward_FreeRoom(Spread& ipInfSpread, const std::function<void()>& roomCell) {
  const QString folder = Setting_ChartDb().left(std::max<qsizetype>(0, Setting_ChartDb().size() - 2));
  QFile file(Path_Local(folder + QStringLiteral("room_inf.dat")));
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) return;
  const QString ward = Trim(Rec_IpInf.IpBil);
  QStringList rooms;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QStringList fields = Cp949_Decode(QByteArray(raw).replace('\r', "")).split('^');
    if (fields.size() < 2 || Trim(fields[0]) != ward) continue;
    rooms << Trim(fields[1]);
    if (rooms.size() == 20) break;
  }
  QSet<QString> taken;
  if (!rooms.isEmpty()) {
    auto db = Database::Open(Db_IpInf + QStringLiteral(".mdb"), Database::ReadOnly);
    if (!db) return;
    Query q(*db, QStringLiteral("SELECT iproom FROM ipinf WHERE tn1 = 0 AND trim(IpBil) = ? "
                                "AND trim(inil) <> '' ORDER BY iproom"));
    q.Bind(1, ward);
    while (q.Next()) taken.insert(Trim(q.Value(0).toString()));
    if (q.Error().Failed()) return;
  }
  for (const QString& room : rooms) {
    if (taken.contains(room)) continue;
    if (roomCell) roomCell();
    if (Trim(ipInfSpread.Text()).isEmpty()) ipInfSpread.SetText(room);
    return;
  }
  Msg_Box(QStringLiteral("해당입원실에 환자가 등록되어 있습니다."));
}

bool Form_SumPriceCheck(const QObject* form) {
  return form && form->findChild<QObject*>(QStringLiteral("SumPriceSpread")) != nullptr;
}

bool Person_PidIndex(DbError* err) {
  if (Once_Done(QStringLiteral("person"), QStringLiteral("Pid"))) return true;
  if (!Person_MakeIndex(QStringLiteral("Pid"), nullptr, err)) return false;
  Once_Mark(QStringLiteral("person"), QStringLiteral("Pid"));
  return true;
}

bool Person_Tt5Index(DbError* err) {
  if (Once_Done(QStringLiteral("person"), QStringLiteral("tt5"))) return true;
  auto fill = [](Database& db, DbError* e) {
    std::vector<std::pair<qint64, QString>> rows;
    {
      Query q(db, QStringLiteral("SELECT _rowid_, code FROM person"));
      while (q.Next()) rows.emplace_back(q.Value(0).toLongLong(), Trim(q.Value(1).toString()));
      if (q.Error().Failed()) {
        if (e) *e = q.Error();
        return false;
      }
    }
    for (const auto& [id, code] : rows) {
      // the chart number right-aligned in ten characters, as a fixed text is set from the right
      const QString tt5 = code.size() >= 10 ? code.left(10) : code.rightJustified(10, ' ');
      if (!db.Exec(QStringLiteral("UPDATE person SET tt5 = ? WHERE _rowid_ = ?"), {tt5, id}, e)) return false;
    }
    return true;
  };
  if (!Person_MakeIndex(QStringLiteral("tt5"), fill, err)) return false;
  Once_Mark(QStringLiteral("person"), QStringLiteral("tt5"));
  return true;
}

bool List_AddCredit(DbError* err) {
  if (Once_Done(QStringLiteral("list"), QStringLiteral("CREDIT"))) return true;
  const QString prefix = Setting_WaitingDb();
  const QString templ = prefix + QStringLiteral(".mdb");
  Data_CloseAll();
  {
    auto db = Open(templ, Database::ReadOnly, err);
    QStringList cols;
    if (!db || !List_Columns(*db, &cols, err)) return false;
    if (cols.contains(QStringLiteral("credit"), Qt::CaseInsensitive)) {
      db.reset();
      Once_Mark(QStringLiteral("list"), QStringLiteral("CREDIT"));
      return true;
    }
  }
  Msg_Box(QStringLiteral("대기수납자료에 컬럼을 추가합니다.\r\n이 작업은 다소 시간이 걸립니다.\r\n"
                         "작업 중 접수나 챠트입력을 멈추어야 합니다."),
          vbExclamation, QStringLiteral("컬럼추가"));

  // Every visit-list database of the folder; the template goes last, so that a run that fails on
  // another file finds the template still without the column and tries again at the next start.
  const QString folder = Path_Folder(prefix);
  const QString namePart = Path_FileName(prefix);
  const QDir dir(Path_Local(folder));
  const QString templLocal = QFileInfo(Path_Local(templ)).fileName();
  QStringList files;
  for (const QString& name :
       dir.entryList({namePart + QStringLiteral("*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    if (name.compare(QStringLiteral("LISTYY.MDB"), Qt::CaseInsensitive) == 0) continue;
    if (name.compare(templLocal, Qt::CaseInsensitive) == 0) continue;
    files << name;
  }
  files << templLocal;
  for (const QString& name : files) {
    auto db = Open(folder + QStringLiteral("\\") + name, Database::ReadWrite, err);
    if (!db) return false;
    QStringList cols;
    if (!Begin_Exclusive(*db, err) || !List_Columns(*db, &cols, err)) return false;
    if (cols.isEmpty() || cols.contains(QStringLiteral("credit"), Qt::CaseInsensitive)) {
      db->Rollback();  // no visit list in this file, or it has the column already
      continue;
    }
    DbError e;
    if (!db->Exec(QStringLiteral("ALTER TABLE list ADD COLUMN credit INTEGER DEFAULT 0"), {}, &e) ||
        !db->Exec(QStringLiteral("UPDATE list SET credit = 0"), {}, &e) || !db->Commit(&e)) {
      db->Rollback();
      Fail(err, e);
      return false;
    }
  }
  Once_Mark(QStringLiteral("list"), QStringLiteral("CREDIT"));
  Msg_Box(QStringLiteral("컬럼추가 완료"), vbOKOnly, QStringLiteral("확인"));
  return true;
}

}  // namespace qel
