/*
 * Works out the month's consultations per doctor-day, turns them into a payment ratio and applies
 * that ratio to the statements of one claim type. Rip_Chadung is the entry and hands months before
 * 2005-11 to Rip_Chadung2. Both check the institution and start date, read their input from the
 * caller's grid, count consultations in the general claim database, and run Reduction on the
 * database of the asked type. Results reach the grid only after the last read has succeeded.
 * Err_Proc and Err_Key are shared with the message box, so they are set before the reads they
 * describe.
 */
#include "fee/diff_consult.h"

#include <QDate>
#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <memory>

#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_window.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The outpatient statement kinds the differential fee counts.
const QString kOutpatient = QStringLiteral("nae_bun IN (1, 16)");

void Put(Spread& g, int row, const QString& text) { g.SetText(row, ChaRow::Col, text); }

// A number as the grid shows it: no trailing zeros, a leading zero before the point.
QString Num_Text(double v) {
  // Seven decimals match the precision of the ratio. The loop needs the test for a point:
  // 1.0000000 shrinks to "1." and then "1", while 100.0000000 stops at "100" instead of losing its
  // own zeros.
  QString t = QString::number(v, 'f', 7);
  while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
  // A tiny negative value prints as -0.0000000 and is trimmed to "-0".
  return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// Returns void so that a caller can write "return Stopped(err)" and leave in one step. The text is
// built from Err_Proc and Err_Key as they stand at that moment.
void Stopped(const DbError& e) {
  Msg_Box(QStringLiteral("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [") + Err_Proc + '/' + Err_Key +
              QStringLiteral("]\n\n오류번호 : ") + QString::number(e.code) + QStringLiteral("\n오류설명 : ") + e.text,
          vbInformation);
}

// Tested before opening, so that an absent database ends the run quietly instead of through
// Stopped.
bool Db_Present(const QString& path) { return QFileInfo(Path_Local(path)).isFile(); }

// One claim database read-only; the store's error context names it.
std::unique_ptr<Database> Open_Claim(const QString& path, DbError* err) {
  // Set before the open, so a failure here or in a later read of this database is reported under
  // its path.
  Err_Key = path;
  return Database::Open(path, Database::ReadOnly, err);
}

// The statements of claim week `week` (none: every week). A claim database made without the week
// column holds the claim of the whole month: its statements are of week "0".
QString Week_Clause(Database& db, const QString& week, QVariantList* args) {
  // Only a null string means every week. An empty but non-null string would be compared with the
  // column like any other week.
  if (week.isNull()) return QString();
  // Without the column no value is added to args, which keeps the values in step with the
  // placeholders. " AND 0" is false for each row, so another week then counts nothing.
  if (!db.Columns(QStringLiteral("ask_head")).contains(QStringLiteral("ju"), Qt::CaseInsensitive))
    return Trim(week) == QLatin1String("0") ? QString() : QStringLiteral(" AND 0");
  *args << week;
  return QStringLiteral(" AND ju = ?");
}

// Sum of he2 + he3 over the outpatient statements (of week `week` unless it is empty).
bool Consults(Database& db, const QString& week, int64_t* out, DbError* err) {
  // SUM over no rows, or over nulls alone, is NULL. Each sum has its own COALESCE so that a
  // missing one does not wipe out the other.
  QString sql = QStringLiteral("SELECT COALESCE(SUM(he2), 0) + COALESCE(SUM(he3), 0) FROM ask_head WHERE ") + kOutpatient;
  QVariantList args;
  sql += Week_Clause(db, week, &args);
  const QVariant v = db.Scalar(sql, args, err);
  if (err->Failed()) return false;
  *out = v.toLongLong();
  return true;
}

// The number of distinct visit days (naewon: day numbers joined by commas) of the outpatient
// statements of week `week`.
bool Visit_Days(Database& db, const QString& week, int* out, DbError* err) {
  QVariantList args;
  // Week_Clause fills args while the SQL text is being built, so the binding loop has to come
  // after this line.
  Query q(db, QStringLiteral("SELECT naewon FROM ask_head WHERE ") + kOutpatient + Week_Clause(db, week, &args));
  for (int i = 0; i < args.size(); ++i) q.Bind(i + 1, args[i]);
  // A set, because several statements can name the same day: "3,5" and "5,12" give three days, not
  // four.
  QSet<int> days;
  while (q.Next())
    for (const QString& part : q.Value(0).toString().split(QLatin1Char(','))) {
      const int day = static_cast<int>(Val(part));
      // Drops blank parts, which read as 0, and numbers that cannot be a day of a month.
      if (day >= 1 && day <= 31) days.insert(day);
    }
  // Next also returns false on a failure, so the error is looked at before the count is handed
  // out. On failure out keeps its old value.
  if (q.Error().Failed()) {
    *err = q.Error();
    return false;
  }
  *out = days.size();
  return true;
}

// Sum over the outpatient statements of cho - (1 - r) x (i2 + i3), each term to whole won.
bool Reduction(Database& db, const QString& week, double r, int64_t* out, DbError* err) {
  QVariantList args;
  const QString sql = QStringLiteral("SELECT cho, i2, i3 FROM ask_head WHERE ") + kOutpatient + Week_Clause(db, week, &args);
  Query q(db, sql);
  for (int i = 0; i < args.size(); ++i) q.Bind(i + 1, args[i]);
  int64_t a = 0;
  while (q.Next()) {
    const double cho = q.Value(0).toDouble(), fees = q.Value(1).toDouble() + q.Value(2).toDouble();
    // Rounds each statement before adding, so the sum can differ from one rounding at the end.
    // With r 0.9, cho 5000 and fees of 12000, the term is 5000 - 1200 = 3800.
    a += static_cast<int64_t>(Round_Digits(cho - (1.0 - r) * fees, -1));
  }
  if (q.Error().Failed()) {
    *err = q.Error();
    return false;
  }
  *out = a;
  return true;
}

// Integer part of A / 10, times 10.
QString Tens_Text(int64_t a) { return QString::number((a / 10) * 10); }

bool Guard_Passes(const QString& claimMonth) {
  const int kind = static_cast<int>(Setting_InstitutionKindNo());
  if (kind == 1 || kind == 2 || kind == 3 || kind == 6) return false;
  const QString start = Date_Plain(Setting_GradedFeeFrom());
  if (start.isEmpty()) return false;
  // Plain yyyymmdd texts sort as dates. The first of the month is what counts: a start of 20051115
  // still shuts out claim month 200511.
  return !(claimMonth + QStringLiteral("01") < start);
}

// The caller's grid, made tall and wide enough for every row written: a grid the caller sized for its
// input rows alone would drop the figures the claim header reads.
Spread* Cha_Grid(FeeWindow& form, int gridIndex) {
  // A negative index means the first grid. The grid is only ever enlarged, and a null result makes
  // both callers leave without a message.
  Spread* g = form.SpCha(gridIndex < 0 ? 0 : gridIndex);
  if (!g) return nullptr;
  if (g->MaxRows() < ChaRow::Reduction) g->SetMaxRows(ChaRow::Reduction);
  if (g->MaxCols() < ChaRow::Col) g->SetMaxCols(ChaRow::Col);
  return g;
}

// Rows 3 to 8 emptied, then whether both claim databases are there.
bool Clear_AndCheck(Spread& g, const QString& claimMonth, int16_t claimType) {
  // Clearing comes before the check so that figures of an earlier run do not stay when a database
  // is absent. Rows 1 and 2 are input and are left alone.
  for (int row = ChaRow::Days; row <= ChaRow::Reduction; ++row) Put(g, row, QString());
  // The general database is needed for every claim type, because the consultations are counted
  // there.
  return Db_Present(Chadung_DbPath(claimMonth, claimType)) && Db_Present(Chadung_DbPath(claimMonth, 0));
}

}  // namespace

// The constants 97.5 and 135 are what the lower bands pay in full: 75 + 25 x 0.9, and 97.5 + 50 x
// 0.75. The bands therefore meet without a jump. For d = 120 the result is (97.5 + 20 x 0.75) /
// 120 = 0.9375.
double Chadung_Ratio(int32_t d) {
  double r;
  // Takes d = 0 as well, which keeps zero away from the divisions below.
  if (d >= 0 && d <= 75)
    r = 1;
  else if (d >= 76 && d <= 100)
    r = (75 + (d - 75) * 0.9) / d;
  else if (d >= 101 && d <= 150)
    r = (97.5 + (d - 100) * 0.75) / d;
  else
    r = (135 + (d - 150) * 0.5) / d;
  return Round_Digits(r, -8);
}

QString Chadung_DbPath(const QString& claimMonth, int16_t claimType) {
  static const char* const kinds[] = {"\\ask", "\\askre", "\\askad", "\\askdr"};
  // A type outside 0 to 3 falls back to the general database.
  const char* kind = (claimType >= 0 && claimType <= 3) ? kinds[claimType] : kinds[0];
  // Mid counts from 1, so "200511" gives "0511", and type 3 ends in \askdr0511.mdb.
  return Setting_ClaimFolder() + QString::fromLatin1(kind) + Mid(claimMonth, 3, 4) + QStringLiteral(".mdb");
}

void Rip_Chadung(const QString& claimMonth, FeeWindow& form, int gridIndex, int16_t claimType, const QString& week) {
  Err_Proc = QStringLiteral("Rip_Chadung");
  Err_Key.clear();
  if (!Guard_Passes(claimMonth)) return;
  if (claimMonth < QLatin1String("200511")) {
    Rip_Chadung2(claimMonth, form, gridIndex, claimType);
    return;
  }
  Spread* g = Cha_Grid(form, gridIndex);
  if (!g) return;
  if (!Clear_AndCheck(*g, claimMonth, claimType)) return;

  // Brings the week to a plain whole number: blank becomes "0". The result is never null, so
  // Week_Clause does not take it for every week.
  const QString w = QString::number(static_cast<int64_t>(Fix(Val(week))));
  const int64_t D = static_cast<int64_t>(Int(Val(g->GetText(ChaRow::DoctorDays, ChaRow::Col))));
  DbError err;
  int64_t c1 = 0, t2 = 0, extra = 0, a = 0;
  int G = 0;
  {
    // The block closes this database before the next one is opened, which for claim type 0 is the
    // same file.
    auto db = Open_Claim(Chadung_DbPath(claimMonth, 0), &err);
    if (!db || !Consults(*db, w, &c1, &err)) return Stopped(err);
    if (!Visit_Days(*db, w, &G, &err)) return Stopped(err);
    Query q(*db, QStringLiteral("SELECT tx2 FROM ask_head WHERE ") + kOutpatient);
    double sum = 0;
    while (q.Next()) {
      const QString t = Trim(q.Value(0).toString());
      if (!t.isEmpty()) sum += Val(t);
    }
    if (q.Error().Failed()) return Stopped(q.Error());
    // The fraction is dropped once, after adding, not per statement.
    t2 = static_cast<int64_t>(sum);
  }
  if (claimType == 3) {
    auto db = Open_Claim(Chadung_DbPath(claimMonth, 3), &err);
    // The null week takes in all statements of the omitted-claim database, whatever week the
    // caller asked for.
    if (!db || !Consults(*db, QString(), &extra, &err)) return Stopped(err);
  }
  const int64_t C = c1 - t2 + extra;
  // Cuts the fraction: 1960 consultations over 20 doctor-days give 98 and a ratio of 0.9765306. No
  // doctor-days give d = 0 and thus ratio 1.
  const int32_t d = D == 0 ? 0 : static_cast<int32_t>(Fix(static_cast<double>(C) / static_cast<double>(D)));
  const double r = Chadung_Ratio(d);
  {
    auto db = Open_Claim(Chadung_DbPath(claimMonth, claimType), &err);
    if (!db || !Reduction(*db, w, r, &a, &err)) return Stopped(err);
  }
  // Row 3 takes the doctor-days here, but the visit days in Rip_Chadung2.
  Put(*g, ChaRow::Days, QString::number(D));
  Put(*g, ChaRow::Consults, QString::number(C));
  Put(*g, ChaRow::PerDay, QString::number(d));
  Put(*g, ChaRow::Ratio, Num_Text(r));
  Put(*g, ChaRow::Reduction, Tens_Text(a));
  // the doctors working on an average day of the period: doctor-days over the days with visits
  Put(*g, ChaRow::DoctorsPerDay, Num_Text(G == 0 ? 0.0 : Round_Digits(static_cast<double>(D) / G, -3)));
}

// Divides the consultations by doctors per day times visit days, and always works on the whole
// month.
void Rip_Chadung2(const QString& claimMonth, FeeWindow& form, int gridIndex, int16_t claimType) {
  Err_Proc = QStringLiteral("Rip_Chadung");
  Err_Key.clear();
  // Repeated here because this function can also be called directly.
  if (!Guard_Passes(claimMonth)) return;
  Spread* g = Cha_Grid(form, gridIndex);
  if (!g) return;
  const QString monthDaysText = g->GetText(ChaRow::MonthDays, ChaRow::Col);
  if (!Clear_AndCheck(*g, claimMonth, claimType)) return;

  const double N = Setting_DoctorCountValue();
  const int64_t B = static_cast<int64_t>(Int(Val(g->GetText(ChaRow::DoctorDays, ChaRow::Col))));
  double P = N;
  int M = 0;
  // Only with several doctors and a filled row 1 is the average worked out; otherwise P stays the
  // doctor count from the settings and M stays 0.
  if (N > 1 && B > 0) {
    M = static_cast<int>(Val(monthDaysText));
    // A blank or zero entry falls back to the calendar length of the month, or to 31 if the claim
    // month is no valid date.
    if (M == 0) {
      const QDate first(static_cast<int>(Val(Left(claimMonth, 4))), static_cast<int>(Val(Mid(claimMonth, 5, 2))), 1);
      M = first.isValid() ? first.daysInMonth() : 31;
    }
    // 50 doctor-days over 31 days give 1.61.
    P = Round_Digits(static_cast<double>(B) / M, -3);
  }

  DbError err;
  int64_t C = 0, extra = 0, a = 0;
  QSet<int> days;
  {
    auto db = Open_Claim(Chadung_DbPath(claimMonth, 0), &err);
    if (!db) return Stopped(err);
    // Days come from kind 1 statements alone, whereas Consults adds up kinds 1 and 16.
    Query q(*db, QStringLiteral("SELECT naewon FROM ask_head WHERE nae_bun = 1"));
    while (q.Next())
      for (const QString& part : q.Value(0).toString().split(QLatin1Char(','))) {
        const int day = static_cast<int>(Val(part));
        if (day >= 1 && day <= 31) days.insert(day);
      }
    if (q.Error().Failed()) return Stopped(q.Error());
    if (!Consults(*db, QString(), &C, &err)) return Stopped(err);
  }
  if (claimType == 3) {
    auto db = Open_Claim(Chadung_DbPath(claimMonth, 3), &err);
    if (!db || !Consults(*db, QString(), &extra, &err)) return Stopped(err);
    C += extra;
  }
  const int G = days.size();
  const double pg = P * G;
  // With P = 1.5 and 24 visit days, 3000 consultations give 3000 / 36, cut to 83. No visit days
  // give d = 0 and ratio 1.
  const int32_t d = pg == 0 ? 0 : static_cast<int32_t>(Fix(static_cast<double>(C) / pg));
  const double r = Chadung_Ratio(d);
  {
    auto db = Open_Claim(Chadung_DbPath(claimMonth, claimType), &err);
    if (!db || !Reduction(*db, QString(), r, &a, &err)) return Stopped(err);
  }
  // Writes back the day count used, or blanks the row when no average was formed.
  Put(*g, ChaRow::MonthDays, M > 0 ? QString::number(M) : QString());
  Put(*g, ChaRow::Days, QString::number(G));
  Put(*g, ChaRow::Consults, QString::number(C));
  Put(*g, ChaRow::PerDay, QString::number(d));
  Put(*g, ChaRow::Ratio, Num_Text(r));
  Put(*g, ChaRow::DoctorsPerDay, Num_Text(P));
  Put(*g, ChaRow::Reduction, Tens_Text(a));
}

}  // namespace qel
