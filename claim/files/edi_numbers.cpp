#include "claim/files/edi_numbers.h"

#include <sqlite3.h>

#include <cmath>
#include <functional>

#include <QFileInfo>

#include "core/josa.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

constexpr int kLastNumber = 9999;

QString Four_Digits(int64_t n) { return Right(QStringLiteral("0000") + QString::number(n), 4); }

void Fail(DbError& e, const QString& text) {
  e.code = SQLITE_CANTOPEN;
  e.text = text;
}

// The store, made from the visit-list template when it is missing, open for writing.
std::unique_ptr<Database> EdiNo_Open(DbError& e) {
  const QString path = EdiNo_Path();
  if (!QFileInfo::exists(Path_Local(path))) {
    const QString templ = Setting_WaitingDb();
    const TemplateCopy r = Template_Copy(templ, path.left(path.size() - 4), SchemaFamily::List);
    if (r == TemplateCopy::NoTemplate) {
      Fail(e, QStringLiteral("원본 파일(") + templ + QStringLiteral(".mdb)이 없어 edino.mdb를 만들 수 없습니다."));
      return nullptr;
    }
    if (r == TemplateCopy::Failed) {
      Fail(e, QStringLiteral("edino.mdb를 만들 수 없습니다."));
      return nullptr;
    }
  }
  // the database layer waits its bounded time for another workstation's lock
  return Database::Open(path, Database::ReadWrite, &e);
}

// A number reserved for a run that has written no claim file under it yet carries this mark in the
// otherwise empty column Nm: only such a number is given back, never one a claim file was written
// under or that another run agreed to reuse meanwhile.
const QString kReserved = QStringLiteral("예약");

// Stores the number: reserved (marked) or used (the mark cleared).
bool Store_EdiNo(Database& db, const QString& yymm, const QString& number, DbError& e, bool reserved = false) {
  const QString key = yymm + number;
  const QVariant mark = reserved ? QVariant(kReserved) : QVariant();
  if (!db.Exec(QStringLiteral("UPDATE list SET key = ?, code = ?, YMD = ?, Nm = ? WHERE key = ?"), {key, number, yymm, mark, key},
               &e))
    return false;
  if (db.Changes() > 0) return true;
  return db.Exec(QStringLiteral("INSERT INTO list (key, code, YMD, Nm) VALUES (?, ?, ?, ?)"), {key, number, yymm, mark}, &e);
}

}  // namespace

QString EdiNo_Path() {
  const QString s28 = Setting_WaitingDb();
  return s28.left(std::max<qsizetype>(0, s28.size() - 4)) + QStringLiteral("edino.mdb");
}

QString LastEdiNo(const QString& yymm, EdiNoStatus* status, int count, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  EdiNoStatus st = EdiNoStatus::Failed;
  QString result;
  Err_Proc = QStringLiteral("LastEdiNo");
  count = std::max(1, count);
  if (auto db = EdiNo_Open(e); db && db->Begin(&e)) {
    // read and reserve under one write lock: nobody else can take the same number in between
    int64_t highest = 0;
    bool ok = true;
    {
      Query q(*db, QStringLiteral("SELECT code FROM list WHERE YMD = ? ORDER BY code DESC"));
      q.Bind(1, yymm);
      if (q.Next()) highest = static_cast<int64_t>(Fix(Val(q.Value(0).toString())));
      if (q.Error().Failed()) {
        e = q.Error();
        ok = false;
      }
    }
    if (ok && highest + count > kLastNumber) {
      db->Rollback();
      st = EdiNoStatus::UsedUp;
    } else {
      for (int i = 1; ok && i <= count; ++i) ok = Store_EdiNo(*db, yymm, Four_Digits(highest + i), e, true);
      if (ok && db->Commit(&e)) {
        st = EdiNoStatus::Ok;
        result = Four_Digits(highest + 1);
      } else {
        db->Rollback();
      }
    }
  }
  if (status) *status = st;
  return result;
}

bool WriteEdino(const QString& yymm, const QString& number, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  Err_Proc = QStringLiteral("WriteEdino");
  auto db = EdiNo_Open(e);
  if (!db || !db->Begin(&e)) return false;
  if (Store_EdiNo(*db, yymm, number, e) && db->Commit(&e)) return true;
  db->Rollback();
  return false;
}

QStringList EdiNo_Stored(const QString& yymm, const QString& first, int count, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  QStringList stored;
  auto db = EdiNo_Open(e);
  if (!db) return stored;
  Query q(*db, QStringLiteral("SELECT code FROM list WHERE key = ?"));
  const int64_t start = static_cast<int64_t>(Fix(Val(first)));
  for (int i = 0; i < std::max(1, count); ++i) {
    const QString number = Four_Digits(start + i);
    q.Reset();
    q.Bind(1, yymm + number);
    if (q.Next()) stored << number;
    if (q.Error().Failed()) {
      e = q.Error();
      return {};
    }
  }
  return stored;
}

namespace {

// One write over the EDI number list for each number in turn; all or none.
bool EdiNo_EachInOne(const QStringList& numbers, DbError* err,
                     const std::function<bool(Database&, const QString&, DbError&)>& step) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  if (numbers.isEmpty()) return true;
  auto db = EdiNo_Open(e);
  if (!db || !db->Begin(&e)) return false;
  for (const QString& number : numbers) {
    if (!step(*db, number, e)) {
      db->Rollback();
      return false;
    }
  }
  if (db->Commit(&e)) return true;
  db->Rollback();
  return false;
}

}  // namespace

bool EdiNo_Release(const QString& yymm, const QStringList& numbers, DbError* err) {
  return EdiNo_EachInOne(numbers, err, [&yymm](Database& db, const QString& number, DbError& e) {
    return db.Exec(QStringLiteral("DELETE FROM list WHERE key = ? AND Nm = ?"), {yymm + number, kReserved}, &e);
  });
}

bool EdiNo_Unwrite(const QString& yymm, const QStringList& numbers, DbError* err) {
  return EdiNo_EachInOne(numbers, err, [&yymm](Database& db, const QString& number, DbError& e) {
    return Store_EdiNo(db, yymm, number, e, true);
  });
}

QString EdiNo_OfFileName(const QString& after) {
  if (after.size() == 13) return Mid(after, 6, 4);
  if (after.size() == 12) return Mid(after, 5, 4);
  return QString();
}

namespace {

enum class EdiTake { Taken, Stored, Failed };

// Takes the numbers in one write transaction: Taken when every one of them was free or among agreed
// (stored numbers the user agreed to reuse): the free ones are stored and listed in *taken. Stored,
// with nothing taken, when one is stored that is not agreed: *stored lists every stored one.
EdiTake EdiNo_Take(const QString& yymm, const QStringList& numbers, const QStringList& agreed, QStringList* stored,
                   QStringList* taken, DbError& e) {
  stored->clear();
  taken->clear();
  auto db = EdiNo_Open(e);
  if (!db || !db->Begin(&e)) return EdiTake::Failed;
  bool ok = true, asked = false;
  QStringList free;
  {
    Query q(*db, QStringLiteral("SELECT code FROM list WHERE key = ?"));
    for (const QString& n : numbers) {
      q.Reset();
      q.Bind(1, yymm + n);
      if (q.Next()) {
        *stored << n;
        if (!agreed.contains(n)) asked = true;
      } else {
        free << n;
      }
      if (q.Error().Failed()) {
        e = q.Error();
        ok = false;
        break;
      }
    }
  }
  if (!ok || asked) {
    db->Rollback();
    return ok ? EdiTake::Stored : EdiTake::Failed;
  }
  for (const QString& n : free)
    if (ok) ok = Store_EdiNo(*db, yymm, n, e, true);
  // a stored number this run agreed to reuse is its own now: another run's give-back keeps it
  for (const QString& n : *stored)
    if (ok) ok = Store_EdiNo(*db, yymm, n, e);
  if (ok && db->Commit(&e)) {
    *taken = free;
    return EdiTake::Taken;
  }
  db->Rollback();
  return EdiTake::Failed;
}

// The numbers first .. first + count - 1 as four digits.
QStringList EdiNo_Run(int64_t first, int count) {
  QStringList numbers;
  for (int i = 0; i < std::max(1, count); ++i) numbers << Four_Digits(first + i);
  return numbers;
}

// An answer of the input box as a claim number: digits only, 1 to 9999 (with the run's further
// numbers); 0 with the message to show when it is none.
int64_t EdiNo_Answer(const QString& answer, int count, QString* message) {
  const QString t = Trim(answer);
  bool digits = !t.isEmpty();
  for (QChar c : t) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  const QString range = QStringLiteral("EDI 청구번호는 1부터 9999까지의 번호로 입력하세요.");
  if (!digits) {
    *message = QStringLiteral("EDI 청구번호에는 숫자만 입력할 수 있습니다. (입력한 값: ") + t + QStringLiteral(")\n") + range;
    return 0;
  }
  QString n = t;
  while (n.size() > 1 && n.startsWith(QLatin1Char('0'))) n.remove(0, 1);
  // A longer number is no claim number: cut to four digits it would name another claim.
  const int64_t value = n.size() > 4 ? kLastNumber + 1 : n.toLongLong();
  if (value < 1 || value + std::max(1, count) - 1 > kLastNumber) {
    *message = range;
    return 0;
  }
  return value;
}

}  // namespace

QString EdiNo_Ask(const QString& yymm, int count, bool* failed, DbError* err, QStringList* reserved) {
  DbError local;
  DbError& e = err ? *err : local;
  if (failed) *failed = false;
  if (reserved) reserved->clear();
  EdiNoStatus st = EdiNoStatus::Failed;
  const QString proposal = LastEdiNo(yymm, &st, count, &e);
  if (st == EdiNoStatus::Failed) {
    if (failed) *failed = true;
    return QString();
  }
  if (st == EdiNoStatus::UsedUp)
    Msg_Box(Left(yymm, 2) + QStringLiteral("년 ") + Mid(yymm, 3, 2) +
                QStringLiteral("월의 EDI 청구번호(9999번까지)를 모두 사용하여 다음 번호를 제안할 수 없습니다."),
            vbExclamation);
  // the proposal is reserved as it is made; every road out without a run gives it back
  const QStringList proposed = proposal.isEmpty() ? QStringList() : EdiNo_Run(static_cast<int64_t>(Fix(Val(proposal))), count);
  auto give_back = [&](const QStringList& numbers) {
    DbError ignored;
    EdiNo_Release(yymm, numbers, &ignored);  // a number left behind is only skipped by the next proposal
  };
  int64_t base = 0;
  for (;;) {
    const QString answer = Input_Box(QStringLiteral("EDI 청구번호를 입력하세요..."), QStringLiteral("EDI 청구번호입력"), proposal);
    if (Trim(answer).isEmpty()) {
      give_back(proposed);
      return QString();
    }
    QString message;
    base = EdiNo_Answer(answer, count, &message);
    if (base > 0) break;
    Msg_Box(message, vbExclamation, QStringLiteral("EDI 청구번호입력"));
  }
  const QString number = Four_Digits(base);
  if (number == proposal) {
    if (reserved) *reserved = proposed;
    return number;
  }
  give_back(proposed);
  // A number typed over the proposal is taken inside the write that looks for it: a second desk
  // typing the same number meanwhile finds it stored. One already stored (its claim files would be
  // replaced) is taken only after a Yes, asked again for any stored while the question was open.
  QStringList agreed;
  for (;;) {
    QStringList stored, taken;
    const EdiTake r = EdiNo_Take(yymm, EdiNo_Run(base, count), agreed, &stored, &taken, e);
    if (r == EdiTake::Failed) {
      if (failed) *failed = true;
      return QString();
    }
    if (r == EdiTake::Taken) {
      if (reserved) *reserved = taken;
      return number;
    }
    if (Msg_Box(QStringLiteral("EDI 청구번호 ") + Josa(stored.join(QStringLiteral(", ")), QStringLiteral("은/는")) +
                    QStringLiteral(" 이 달에 이미 사용한 번호입니다.") + "\r\n" +
                    QStringLiteral("같은 번호의 청구파일을 덮어쓰게 됩니다. 계속하시겠습니까?"),
                vbYesNo + vbExclamation + vbDefaultButton2) != vbYes)
      return QString();
    agreed = stored;
  }
}

}  // namespace qel
