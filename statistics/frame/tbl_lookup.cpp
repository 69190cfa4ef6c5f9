/*
 * Seeks one key in a master table and copies the first matching row into the shared Tbl_Lookup, or
 * returns the amount directly for an approval. A lookup empties result fields, then passes its SQL
 * and a copying callback to Lk_FirstRow, which opens the database, runs the query, repeats on
 * locks if asked and closes again. Code and Nm are shared by the patient, fee, insurer and disease
 * lookups, so a caller must take what it needs before the next call. The Tbl_RunDb functions stand
 * apart: they open a dated database for a longer run and word or show the message that stops it.
 */
#include "statistics/frame/tbl_lookup.h"

#include <cmath>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "core/paths.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {

namespace {

// A column's text; a Null or a missing column reads as empty (the row is still taken).
QString Lk_Text(const Query& q, const char* column) { return q.Value(QString::fromLatin1(column)).toString(); }
// A Null, a missing column or text that is no number gives 0, and the value is narrowed to 16
// bits.
int16_t Lk_Int(const Query& q, const char* column) { return int16_t(q.Value(QString::fromLatin1(column)).toInt()); }
double Lk_Num(const Query& q, const QString& column) { return q.Value(column).toDouble(); }

void Lk_Fail(DbError* err, const DbError& e) {
  if (err) *err = e;
}

// Reads the first row of sql on the database at path (with ".mdb") and hands it to take. A step that
// meets another workstation's lock is repeated up to Tbl_LockRepeats times when repeatLocks is set;
// past that, or on any other failure, the result is false with *err filled. Not found: false, *err clear.
bool Lk_FirstRow(const QString& path, const QString& sql, const QVariantList& args, bool repeatLocks,
                 const std::function<void(const Query&)>& take, DbError* err) {
  if (err) err->Clear();
  int locks = 0;
  for (;;) {
    DbError e;
    {
      // The inner block ends the query and closes the database before the pause below, so a
      // waiting workstation holds nothing open.
      auto db = Database::Open(path, Database::ReadOnly, &e);
      if (db) {
        Query q(*db, sql);
        q.BindAll(args);
        if (q.Next()) {
          take(q);
          return true;
        }
        e = q.Error();
      }
    }
    if (!e.Failed()) return false;  // no row
    // Locks met while opening and while reading share one count. The first try is not counted, so
    // 20 repeats allow 21 tries before the lock is reported as the failure.
    if (repeatLocks && e.IsLock() && locks < Tbl_LockRepeats) {
      ++locks;
      if (Tbl_OnLockRetry) Tbl_OnLockRetry(locks);
      Db_LockPause();
      continue;
    }
    Lk_Fail(err, e);
    return false;
  }
}

const char* const kLkPersonSql = "SELECT * FROM person WHERE code = ? ORDER BY rowid LIMIT 1";

// Code and Nm go too, so a patient lookup also wipes what a fee, insurer or disease lookup left in
// them.
void Lk_PersonClear() {
  TblLookup& r = Tbl_Lookup;
  r.Code.clear(), r.Id.clear(), r.Nm.clear(), r.Tel.clear(), r.Post.clear(), r.Addr1.clear(), r.Addr.clear();
  r.Pnm5.clear(), r.Pid.clear(), r.Jhid5.clear(), r.Mm.clear();
}

void Lk_PersonTake(const Query& q) {
  TblLookup& r = Tbl_Lookup;
  r.Code = Lk_Text(q, "Code");
  r.Id = Lk_Text(q, "id");
  r.Nm = Lk_Text(q, "Nm");
  r.Tel = Lk_Text(q, "tel");
  r.Addr1 = Trim(Lk_Text(q, "addr1"));
  // The joining blank stays even when addr2 is empty, so the Addr of a found patient is never an
  // empty text.
  r.Addr = r.Addr1 + QLatin1Char(' ') + Trim(Lk_Text(q, "addr2"));
  r.Post = Lk_Text(q, "post");
  r.Pnm5 = Lk_Text(q, "pnm5");
  r.Pid = Lk_Text(q, "pid");
  r.Jhid5 = Lk_Text(q, "jhid5");
  r.Mm = Lk_Text(q, "Mm");
}

}  // namespace

bool Tbl_Person_Find(const QString& chartNo, DbError* err) {
  Lk_PersonClear();
  return Lk_FirstRow(Db_Person + QStringLiteral(".mdb"), QString::fromLatin1(kLkPersonSql), {Trim(chartNo)}, true,
                     Lk_PersonTake, err);
}

void Tbl_DiverPerson_Find(const QString& chartNo, DbError* err) {
  Lk_PersonClear();
  QString mv;
  const bool found = Lk_FirstRow(Db_Person + QStringLiteral(".mdb"), QString::fromLatin1(kLkPersonSql),
                                 {Trim(chartNo)}, true,
                                 [&mv](const Query& q) {
                                   mv = Lk_Text(q, "Mv");
                                   Lk_PersonTake(q);
                                 },
                                 err);
  if (!found) return;
  // the programme's patients carry "잠수병" at the head of their memo and their programme number in Mm
  const bool diver = Trim(Str_CutByte(mv, 6)) == QStringLiteral("잠수병") && !Trim(mv).isEmpty() &&
                     !Trim(Tbl_Lookup.Mm).isEmpty();
  // A patient who fails the test ends like one not found: empty fields and a clear *err.
  if (!diver) Lk_PersonClear();
}

bool Tbl_Medi_Find(const QString& code, const QString& ymd, DbError* err) {
  TblLookup& r = Tbl_Lookup;
  r.Code.clear(), r.Nm.clear(), r.Nmk5.clear(), r.Unit.clear();
  r.Br1 = r.Br2 = r.Br3 = r.Br4 = 0;
  r.Price1 = r.Price2 = 0;
  const QString date = Trim(ymd);
  return Lk_FirstRow(
      Db_Medi + QStringLiteral(".mdb"), QStringLiteral("SELECT * FROM medi WHERE code = ? ORDER BY rowid LIMIT 1"),
      {Trim(code)}, true,
      [&r, &date](const Query& q) {
        r.Code = Trim(Lk_Text(q, "code"));
        r.Nm = Trim(Lk_Text(q, "nme5"));
        r.Nmk5 = Trim(Lk_Text(q, "nmk5"));
        r.Br1 = Lk_Int(q, "br1"), r.Br2 = Lk_Int(q, "br2"), r.Br3 = Lk_Int(q, "br3"), r.Br4 = Lk_Int(q, "br4");
        r.Unit = Lk_Text(q, "Unit");
        r.Dos1 = Lk_Text(q, "dos1"), r.Day1 = Lk_Text(q, "day1"), r.Jg1 = Lk_Text(q, "jg1");
        r.Comp1 = Trim(Lk_Text(q, "comp1")), r.Comp2 = Trim(Lk_Text(q, "comp2")), r.Comp3 = Trim(Lk_Text(q, "comp3"));
        r.Comp4 = Trim(Lk_Text(q, "comp4")), r.Comp5 = Trim(Lk_Text(q, "comp5"));
        // Without a date the row still counts as found; the prices keep the 0 set above.
        if (date.isEmpty()) return;
        // The first slot from 5 down that is not later than the date wins, which makes it the
        // latest only if the dates rise with the slot number. With jk5 20240701 and jk4 20240101,
        // the date 20240315 passes over slot 5 and takes price14 and price24. If all five slots
        // are later, the prices stay 0.
        for (int s = 5; s >= 1; --s) {
          // dates compare as texts: a slot without a date is earlier than every date
          if (Trim(q.Value(QStringLiteral("jk%1").arg(s)).toString()) > date) continue;
          const double p1 = Lk_Num(q, QStringLiteral("price1%1").arg(s));
          const double p2 = Lk_Num(q, QStringLiteral("price2%1").arg(s));
          if (r.Br4 == 1) {
            // For 10 points at 62.1 the product is about 620.999985. Price1 takes it uncut; for
            // Price2 it is rounded to 621.00 and then cut to 621, where cutting at once would give
            // 620.
            const double factor = Tbl_ZxPrice_At(30, date);
            r.Price1 = float(factor * p1);
            // The won per point is a single-precision rate (62.1 is 62.0999985): the product is rounded to
            // the cent before its fraction is cut, or a whole-won price would lose a won.
            r.Price2 = float(Fix(std::round(factor * p2 * 100.0) / 100.0));
          } else {
            r.Price1 = float(p1);
            r.Price2 = float(p2);
          }
          return;
        }
      },
      err);
}

bool Tbl_Johap_Find(const QString& code, DbError* err) {
  TblLookup& r = Tbl_Lookup;
  r.Code.clear(), r.Nm.clear();
  r.Gb = 0;
  return Lk_FirstRow(Db_Johap + QStringLiteral(".mdb"),
                     QStringLiteral("SELECT code, Nm, Gb FROM johap WHERE code = ? ORDER BY rowid LIMIT 1"), {Trim(code)},
                     false,
                     [&r](const Query& q) {
                       r.Code = Lk_Text(q, "code");
                       r.Nm = Lk_Text(q, "Nm");
                       r.Gb = Lk_Int(q, "Gb");
                     },
                     err);
}

bool Tbl_DisName_Find(const QString& code, DbError* err) {
  TblLookup& r = Tbl_Lookup;
  r.Code.clear(), r.Nm.clear();
  const QString key = Trim(code);
  const QString path = Db_Dis + QStringLiteral(".mdb");
  if (Lk_FirstRow(path, QStringLiteral("SELECT code, Nmk FROM dis WHERE code = ? ORDER BY rowid LIMIT 1"), {key}, false,
                  [&r](const Query& q) {
                    r.Code = Lk_Text(q, "code");
                    r.Nm = Lk_Text(q, "Nmk");
                  },
                  err))
    return true;
  // The second search clears *err at its start, so a failed read must end here or it would look
  // like a code not found. A caller that passes no err gets the second search after a failure too.
  if (err && err->Failed()) return false;
  return Lk_FirstRow(path, QStringLiteral("SELECT mycode, Nmk FROM dis WHERE mycode = ? ORDER BY rowid LIMIT 1"), {key},
                     false,
                     [&r](const Query& q) {
                       r.Code = Lk_Text(q, "mycode");
                       r.Nm = Lk_Text(q, "Nmk");
                     },
                     err);
}

void Tbl_MonthDis_Read(const QString& yymm, const QString& chartNo) {
  TblLookup& r = Tbl_Lookup;
  r.Code.clear(), r.Nm.clear();
  // With no err passed on, a failed read looks the same as a patient without a row.
  Lk_FirstRow(Tbl_DbChartPrefix + Trim(yymm) + QStringLiteral(".mdb"),
              QStringLiteral("SELECT code1, Nm1 FROM dis WHERE code = ? ORDER BY rowid LIMIT 1"), {Trim(chartNo)}, false,
              [&r](const Query& q) {
                r.Code = Lk_Text(q, "code1");
                r.Nm = Lk_Text(q, "Nm1");
              },
              nullptr);
}

Currency Tbl_M3HealthAmt_Read(const QString& chartNo, const QString& ymd, DbError* err) {
  Currency amount;
  Lk_FirstRow(Tbl_DataFolder + QStringLiteral("M3Approval.mdb"),
              QStringLiteral("SELECT cfhcDmdAmt AS \"건강생활유지비청구액\" FROM m3approval WHERE code = ? AND ymd = ? "
                             "ORDER BY rowid LIMIT 1"),
              {Trim(chartNo), Trim(ymd)}, false,
              [&amount](const Query& q) { amount = Currency::FromDouble(Val(q.Value(0).toString())); }, err);
  return amount;
}

std::unique_ptr<Database> Tbl_RunDb_Open(const QString& path, QString* err) {
  // err is written without a check, so it must not be null, unlike the DbError pointers of the
  // lookups.
  err->clear();
  // Tested before opening, so that an absent file ends with an empty message and only a file that
  // exists can produce one.
  if (!File_Exists(path)) return nullptr;
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) *err = Tbl_RunDb_Failed(path, e);
  return db;
}

QString Tbl_RunDb_Failed(const QString& path, const DbError& e) {
  return QStringLiteral("자료를 읽을 수 없어 집계를 멈췄습니다.\n") + path + QStringLiteral("\n") + e.text;
}

bool Tbl_RunDb_Tell(const QString& err) {
  if (err.isEmpty()) return false;
  Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  return true;
}

}  // namespace qel
