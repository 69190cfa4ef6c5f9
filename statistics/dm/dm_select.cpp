/*
 * Finds the patients for a direct mailing by area, birthday, reservation, vaccination, disease,
 * order or visit. Selections on the person table mostly build a condition with bound values and
 * run it through Dm_PersonQuery; those that start from other tables fetch contact data through
 * DmPeople, which reads the master once per selection. Selections over chart or visit databases
 * split the period with Dm_Months and take one month at a time. Rows come back in a DmResult with
 * an outcome and a tooMany flag, and progress goes to an optional callback.
 */
#include "statistics/dm/dm_select.h"

#include <QHash>
#include <QSet>
#include <memory>

#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {

namespace {

// Upper limits on the checked entries that go into one SQL statement; Dm_Cut drops the rest and
// the result's tooMany tells the caller.
constexpr int kDmAreaMax = 40, kDmDayMax = 40, kDmReserveMax = 38;

// The settings may hold the path with or without its extension, in either letter case.
QString Dm_Db(const QString& setting) {
  return setting.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? setting : setting + QStringLiteral(".mdb");
}

void Dm_Report(const DmProgress& p, int max, int value) {
  if (p) p(max, value);
}

// "?, ?, ?" for n values.
QString Dm_Marks(qsizetype n) {
  QStringList m;
  for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
  return m.join(QStringLiteral(", "));
}

// The first max entries; tooMany when there were more.
QStringList Dm_Cut(const QStringList& checked, int max, bool* tooMany) {
  // tooMany is set to true but never reset, so the caller has to start it at false.
  if (checked.size() <= max) return checked;
  *tooMany = true;
  return checked.mid(0, max);
}

// The patient master's columns a selection reads, and the row of a patient record.
const QString kPersonCols = QStringLiteral("code, nm, tel, post, addr1, addr2, id, mm");
// Reads by position, so the indexes here and in the callers (6 for id, 7 for mm) depend on the
// order in kPersonCols; a new column belongs at the end. The memo is left empty for the selection
// to fill.
DmRow Dm_PersonRow(const Query& q, bool blankBetween) {
  const QString a1 = Trim(q.Value(4).toString()), a2 = Trim(q.Value(5).toString());
  return DmRow{q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toString(), q.Value(3).toString(),
               blankBetween ? a1 + QLatin1Char(' ') + a2 : a1 + a2, QString()};
}

// The patients of the master by chart number, read once for a selection that looks many of them up:
// name, telephone, postal code, address (addr1, one blank, addr2, trimmed) and memo.
class DmPeople {
 public:
  // A chart number that is not in the master gives a default row with empty texts, so the caller
  // still lists the patient but without contact data. Both sides are trimmed, since codes may be
  // padded differently from table to table.
  DmRow Find(const QString& chartNo) {
    if (!loaded_) Load();
    return people_.value(Trim(chartNo));
  }

 private:
  void Load() {
    // Set before the open, so that a master that cannot be opened is tried once and not again for
    // each patient looked up.
    loaded_ = true;
    auto db = Database::Open(Dm_Db(Db_Person), Database::ReadOnly);
    if (!db) return;
    Query q(*db, QStringLiteral("select ") + kPersonCols + QStringLiteral(" from person"));
    while (q.Ok() && q.Next()) {
      DmRow r = Dm_PersonRow(q, true);
      // Removes the blank left over when one of the two address parts is empty.
      r.addr = Trim(r.addr);
      r.memo = q.Value(7).toString();
      // If two records share a trimmed code, the one read later replaces the earlier.
      people_.insert(Trim(r.code), r);
    }
  }
  bool loaded_ = false;
  QHash<QString, DmRow> people_;
};

// A person-master selection: the condition and its values, the order, one row per record.
DmResult Dm_PersonQuery(const QString& where, QVariantList args, int dept, const QString& order, const DmProgress& progress,
                        const std::function<bool(const Query&, DmRow*)>& take = {}) {
  DmResult res;
  QString sql = QStringLiteral("select ") + kPersonCols + QStringLiteral(" from person");
  QStringList conds;
  if (!where.isEmpty()) conds << where;
  // A negative dept means no department filter. Its placeholder comes last in the SQL, so its
  // value must be appended after the caller's values; binding goes by position.
  if (dept >= 0) {
    conds << QStringLiteral("gb2 = ?");
    args << dept;
  }
  if (!conds.isEmpty()) sql += QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
  sql += QStringLiteral(" order by ") + order;
  auto db = Database::Open(Dm_Db(Db_Person), Database::ReadOnly);
  // A database or query that fails gives a result without rows and leaves the outcome at its
  // default, so the caller cannot tell it from a search that found nobody.
  if (!db) return res;
  Query q(*db, sql);
  if (!q.Ok()) return res;
  q.BindAll(args);
  while (q.Next()) {
    DmRow r = Dm_PersonRow(q, false);
    // take may fill in the row or return false to drop it; without a take each record read is
    // kept.
    if (take && !take(q, &r)) continue;
    res.rows.push_back(std::move(r));
  }
  Dm_Report(progress, int(res.rows.size()), int(res.rows.size()));
  Dm_Report(progress, 0, 0);
  return res;
}

// Surrounding blanks are ignored, but the callers must still trim the text before they use it as a
// bound.
bool Dm_Digits(const QString& text, int n) {
  const QString t = Trim(text);
  if (t.size() != n) return false;
  for (QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

// The date of a month-day in a year as the system's DateSerial takes it: days past the month's end
// run on into the next month.
QDate Dm_DateOf(int year, const QString& mmdd) {
  // For example "0231" in 2023 starts at 1 February and adds 30 days, giving 3 March 2023.
  // Building the QDate directly from month and day would give an invalid date instead.
  const int m = int(Val(mmdd.left(2))), d = int(Val(mmdd.mid(2, 2)));
  return QDate(year, 1, 1).addMonths(m - 1).addDays(d - 1);
}

QString Dm_Yymmdd(const QDate& d) { return d.toString(QStringLiteral("yyMMdd")); }

QString Dm_Day100Greeting(const QString& id) {
  // two-digit years 00 to 29 are of the 2000s, the others of the 1900s
  const int yy = int(Val(id.left(2)));
  const QDate birth(yy < 30 ? 2000 + yy : 1900 + yy, int(Val(id.mid(2, 2))), int(Val(id.mid(4, 2))));
  if (!birth.isValid()) return QString();
  // The day of birth counts as day 1, hence 99 and not 100: an id starting 240101 gives 9 April.
  // Dm_Select_Day100 subtracts the same 99 days, and the two must stay equal for the greeting to
  // name the day searched for.
  const QDate day = birth.addDays(99);
  return QStringLiteral("%1월 %2일 백일을 축하합니다.").arg(day.month()).arg(day.day());
}

// A month's (or year's) database when its file is there, opened read-only; null otherwise.
std::unique_ptr<Database> Dm_OpenIfThere(const QString& path) {
  // Months without a file are normal in a long period, and the callers skip them on null.
  if (!File_Exists(path)) return nullptr;
  return Database::Open(path, Database::ReadOnly);
}

// The month's day window of a query (" where ymd ..."), with the department column when one is chosen.
void Dm_WindowWhere(const DmMonth& month, const char* deptCol, int dept, QString* sql, QVariantList* args) {
  *sql += QStringLiteral(" where ymd >= ? and ymd <= ?");
  *args << month.first << month.last;
  // The column name goes into the SQL text itself, so it must be a fixed literal from the caller;
  // the department value is bound.
  if (dept >= 0) {
    *sql += QStringLiteral(" and ") + QString::fromLatin1(deptCol) + QStringLiteral(" = ?");
    *args << dept;
  }
}

// Doses 1 to 3 are the basic ones and later ones count again from 1 as additional: dose 5 becomes
// "2차추가".
QString Dm_DoseLabel(int dose) {
  return dose <= 3 ? QStringLiteral("%1차").arg(dose) : QStringLiteral("%1차추가").arg(dose - 3);
}

}  // namespace

// Needs at least seven characters, because the two-digit year is completed by the century
// Jumin_Century takes from the id. A short id, a seventh character that is no digit, or an
// impossible month or day gives an invalid QDate, which callers must test.
QDate Dm_BirthDate(const QString& id) {
  const QString t = Trim(id);
  if (t.size() < 7 || !t.at(6).isDigit()) return QDate();
  return QDate(Jumin_Century(t) * 100 + int(Val(t.left(2))), int(Val(t.mid(2, 2))), int(Val(t.mid(4, 2))));
}

DmResult Dm_Select_Area(bool range, const QString& from, const QString& to, const QStringList& checked, int dept,
                        const DmProgress& progress) {
  if (range) {
    // Both bounds must have exactly six digits, because the query compares postal codes as text
    // and that matches numeric order only at equal length.
    if (!Dm_Digits(from, 6) || !Dm_Digits(to, 6)) return {DmOutcome::Stopped, {}, false};
    return Dm_PersonQuery(QStringLiteral("post >= ? and post <= ?"), {Trim(from), Trim(to)}, dept, QStringLiteral("code"), progress);
  }
  if (checked.isEmpty()) return {DmOutcome::Stopped, {}, false};
  // Kept apart from the result because Dm_PersonQuery builds a new DmResult, into which the flag
  // is copied afterwards.
  bool tooMany = false;
  const QStringList codes = Dm_Cut(checked, kDmAreaMax, &tooMany);
  QVariantList args;
  for (const QString& c : codes) args << Trim(c);
  DmResult r = Dm_PersonQuery(QStringLiteral("post in (") + Dm_Marks(codes.size()) + QLatin1Char(')'), args, dept,
                              QStringLiteral("code"), progress);
  r.tooMany = tooMany;
  return r;
}

DmResult Dm_Select_Birthday(bool range, const QString& from, const QString& to, const QStringList& checked,
                            const QString& ages, int dept, const QDate& today, const DmProgress& progress) {
  QString where;
  QVariantList args;
  if (range) {
    // If either bound is empty no birthday condition is set, and the selection rests on the age
    // window and the department alone.
    if (!Trim(from).isEmpty() && !Trim(to).isEmpty()) {
      where = QStringLiteral("substr(id, 3, 4) >= ? and substr(id, 3, 4) <= ?");
      args << Trim(from) << Trim(to);
    }
  } else {
    if (checked.isEmpty()) return {};
    QStringList days;
    for (const QString& c : checked) {
      days << QStringLiteral("?");
      args << Trim(c);
    }
    where = QStringLiteral("substr(id, 3, 4) >= '0101' and substr(id, 3, 4) <= '1231' and substr(id, 3, 4) in (") +
            days.join(QStringLiteral(", ")) + QLatin1Char(')');
  }
  // the age window, on full birth dates
  const QString digits = QString(ages).remove(QRegularExpression(QStringLiteral("[^0-9]")));
  const bool aged = !digits.isEmpty();
  // ages is read as two fields of two characters, lower age then upper; padding to four lets a
  // short text be split. A blank lower field counts as 0, a blank upper one as 10.
  const QString a = QString(ages).leftJustified(4, QLatin1Char(' '));
  const int A = Trim(a.left(2)).isEmpty() ? 0 : int(Val(a.left(2)));
  const int B = Trim(a.mid(2, 2)).isEmpty() ? 10 : int(Val(a.mid(2, 2)));
  const int T = today.year() * 10000 + today.month() * 100 + today.day();
  // Dates are compared as yyyymmdd numbers. With ages "0305" and today 2024-05-10, T is 20240510,
  // E is 20180510 and L is 20210510, so births from 2018-05-10 to 2021-05-10 are kept, both ends
  // included.
  const int E = T - (B + 1) * 10000, L = T - A * 10000;
  return Dm_PersonQuery(where, args, dept, QStringLiteral("id"), progress, [&](const Query& q, DmRow*) {
    if (!aged) return true;
    const QString id = Trim(q.Value(6).toString());
    // With an age window, ids that are too short or have another seventh character are dropped;
    // without one they stay in, as the test above returns first.
    if (id.size() < 7 || !QStringLiteral("091234").contains(id.at(6))) return false;
    const QDate birth = Dm_BirthDate(id);
    if (!birth.isValid()) return false;
    const int b = birth.year() * 10000 + birth.month() * 100 + birth.day();
    return E <= b && b <= L;
  });
}

DmResult Dm_Select_Day100(bool range, const QString& from, const QString& to, const QStringList& checked, int dept,
                          int year, const DmProgress& progress) {
  QString where;
  QVariantList args;
  bool tooMany = false;
  if (range) {
    if (!Dm_Digits(from, 4) || !Dm_Digits(to, 4)) return {DmOutcome::Stopped, {}, false};
    where = QStringLiteral("id >= ? and id <= ?");
    // The hundredth day is turned back into a birth date and compared as text with the id. For
    // 0409 in 2024 the birth date is 240101, so the lower bound is 2401010000000; the zeros and
    // nines let any last seven digits through. Subtracting on real dates also handles a birth in
    // the previous year.
    args << Dm_Yymmdd(Dm_DateOf(year, Trim(from)).addDays(-99)) + QStringLiteral("0000000")
         << Dm_Yymmdd(Dm_DateOf(year, Trim(to)).addDays(-99)) + QStringLiteral("9999999");
  } else {
    if (checked.isEmpty()) return {DmOutcome::Stopped, {}, false};
    QStringList ors;
    for (const QString& c : Dm_Cut(checked, kDmDayMax, &tooMany)) {
      ors << QStringLiteral("substr(id, 1, 6) = ?");
      // With a checked list the first six characters of the id must equal the computed birth date,
      // one condition per day.
      args << Dm_Yymmdd(Dm_DateOf(year, Trim(c)).addDays(-99));
    }
    where = QLatin1Char('(') + ors.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  DmResult r = Dm_PersonQuery(where, args, dept, QStringLiteral("id"), progress, [](const Query& q, DmRow* row) {
    row->memo = Dm_Day100Greeting(Trim(q.Value(6).toString()));
    return true;
  });
  r.tooMany = tooMany;
  return r;
}

DmResult Dm_Select_FirstBirthday(bool range, const QString& from, const QString& to, const QStringList& checked,
                                 int dept, int year, const DmProgress& progress) {
  // Children who turn one in the given year were born the year before: 2024 gives "23", and 2000
  // gives "99". The zero padding keeps the text comparison with the id aligned.
  const QString yy = QStringLiteral("%1").arg((year - 1) % 100, 2, 10, QLatin1Char('0'));
  QString where;
  QVariantList args;
  bool tooMany = false;
  if (range) {
    if (!Dm_Digits(from, 4) || !Dm_Digits(to, 4)) return {DmOutcome::Stopped, {}, false};
    where = QStringLiteral("id >= ? and id <= ?");
    args << yy + Trim(from) + QStringLiteral("0000000") << yy + Trim(to) + QStringLiteral("9999999");
  } else {
    if (checked.isEmpty()) return {DmOutcome::Stopped, {}, false};
    QStringList ors;
    for (const QString& c : Dm_Cut(checked, kDmDayMax, &tooMany)) {
      ors << QStringLiteral("substr(id, 1, 6) = ?");
      args << yy + Trim(c);
    }
    where = QLatin1Char('(') + ors.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  DmResult r = Dm_PersonQuery(where, args, dept, QStringLiteral("id"), progress, [](const Query& q, DmRow* row) {
    const QString id = q.Value(6).toString();
    // The month and day are cut from the id as they stand, so they keep their leading zeros.
    row->memo = id.mid(2, 2) + QStringLiteral("월 ") + id.mid(4, 2) + QStringLiteral("일 돐을 축하합니다.");
    return true;
  });
  r.tooMany = tooMany;
  return r;
}

DmResult Dm_Select_Reserve(const QString& from, const QString& to, bool allTexts, const QStringList& checked, int dept,
                           const DmProgress& progress) {
  DmResult res;
  QString sql = QStringLiteral("select code, nm, ymd, mem from reserve where ymd >= ? and ymd <= ?");
  QVariantList args{from, to};
  if (!allTexts) {
    if (checked.isEmpty()) return {DmOutcome::Stopped, {}, false};
    // The cut list must be used for both the placeholders and the values, or their counts would
    // differ. The texts are bound untrimmed, so they must match mem as stored.
    const QStringList texts = Dm_Cut(checked, kDmReserveMax, &res.tooMany);
    sql += QStringLiteral(" and mem in (") + Dm_Marks(texts.size()) + QLatin1Char(')');
    for (const QString& t : texts) args << t;
  }
  if (dept >= 0) {
    sql += QStringLiteral(" and gb1 = ?");
    args << dept;
  }
  sql += QStringLiteral(" order by code");
  auto db = Database::Open(Dm_Db(Db_Reserve), Database::ReadOnly);
  if (!db) return res;
  Query q(*db, sql);
  if (!q.Ok()) return res;
  q.BindAll(args);
  DmPeople people;
  while (q.Next()) {
    const QString ymd = q.Value(2).toString();
    // Name and chart number come from the reservation itself, so they appear even when the master
    // lacks the patient; telephone, postal code and address come from the master.
    const DmRow p = people.Find(q.Value(0).toString());
    res.rows.push_back({q.Value(0).toString(), q.Value(1).toString(), p.tel, p.post, p.addr,
                        Trim(q.Value(3).toString()) + QStringLiteral(" 예약일이 ") + ymd.left(4) + QStringLiteral("년 ") +
                            ymd.mid(4, 2) + QStringLiteral("월 ") + ymd.mid(6, 2) + QStringLiteral("일입니다.")});
  }
  Dm_Report(progress, 0, 0);
  return res;
}

DmResult Dm_Select_VacDue(const QString& from, const QString& to, const DmProgress& progress) {
  DmResult res;
  const double F = Val(from), T = Val(to);
  auto db = Database::Open(Dm_Db(Db_Vac), Database::ReadOnly);
  if (!db) return res;
  QStringList cols{QStringLiteral("code"), QStringLiteral("vnm")};
  // After code and vnm the columns alternate, so the date of dose n is at index 2n and its mark at
  // 2n + 1: dose 3 is read from 6 and 7. The loop below relies on this order.
  for (int n = 1; n <= 15; ++n) cols << QStringLiteral("ymd%1").arg(n) << QStringLiteral("chk%1").arg(n);
  Query q(*db, QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from vac_list order by code"));
  if (!q.Ok()) return res;
  DmPeople people;
  int done = 0;
  while (q.Next()) {
    Dm_Report(progress, 0, ++done);
    for (int n = 1; n <= 15; ++n) {
      const QString ymd = Trim(q.Value(2 * n).toString());
      const double due = Val(ymd);
      // A dose counts when its date lies in the period, ends included, and its mark is zero.
      if (due < F || due > T || q.Value(2 * n + 1).toInt() != 0) continue;
      const QString code = Trim(q.Value(0).toString());
      const DmRow p = people.Find(code);
      res.rows.push_back({code, p.nm, p.tel, p.post, p.addr,
                          Trim(q.Value(1).toString()) + QLatin1Char('[') + Dm_DoseLabel(n) + QStringLiteral("] 예정일이 ") +
                              ymd.left(4) + QStringLiteral("년 ") + ymd.mid(4, 2) + QStringLiteral("월 ") + ymd.mid(6, 2) +
                              QStringLiteral("일 입니다.")});
      // One row at most per vaccination record, for the lowest dose number that is due; a patient
      // with several records can appear several times.
      break;
    }
  }
  return res;
}

// Each filled entry is a three-digit age in months, a blank, and the vaccine text, which
// Dm_Select_VacTable takes apart by position. Entries switched off by the schedule stay as empty
// slots, and the list is filled up to 15 with more of them; empty slots are skipped in the search.
QStringList Dm_StandardTable(const DmSchedule& s) {
  QStringList t{QStringLiteral("001 B형간염,BCG"), QStringLiteral("002 B형간염,DTaP,소아마비"), QStringLiteral("004 DTaP,소아마비"),
                s.hepatitis238 ? QStringLiteral("004 소아마비,D.P.T") : QStringLiteral("004 소아마비,D.P.T,간염"),
                s.measles ? QStringLiteral("006 소아마비,D.P.T,홍역") : QStringLiteral("012 수두"),
                s.hepatitis238 ? QStringLiteral("008 간염") : QString(), QStringLiteral("018 DTaP"),
                QStringLiteral("036 일본뇌염"), QStringLiteral("048 DTaP,소아마비,MMR"), QStringLiteral("060 항체검사")};
  while (t.size() < 15) t << QString();
  return t;
}

// Five empty slots, then one entry a year from 48 to 240 months, 17 in all. They are left empty
// unless japanese is set.
QStringList Dm_EpidemicTable(const DmSchedule& s) {
  QStringList t;
  for (int i = 1; i <= 5; ++i) t << QString();
  for (int months = 48; months <= 240; months += 12)
    t << (s.japanese ? QStringLiteral("%1 일본뇌염").arg(months, 3, 10, QLatin1Char('0')) : QString());
  return t;
}

DmResult Dm_Select_VacTable(const QString& from, const QString& to, const DmSchedule& s, const DmProgress& progress) {
  DmResult res;
  const int FY = int(Val(from.left(4))), FM = int(Val(from.mid(4, 2))), FD = int(Val(from.mid(6, 2)));
  const int TY = int(Val(to.left(4))), TM = int(Val(to.mid(4, 2)));
  const QStringList standard = Dm_StandardTable(s), epidemic = Dm_EpidemicTable(s);
  std::vector<std::pair<int, int>> months;
  for (int y = FY; y <= TY; ++y)
    for (int m = (y == FY ? FM : 1); m <= (y == TY ? TM : 12); ++m) months.emplace_back(y, m);
  if (months.empty()) return res;
  // children born from twenty years before the from-date to the to-date, by full birth date
  const QDate earliest = QDate(FY - 20, std::max(1, FM), 1).addDays(std::max(0, FD - 1));
  const QDate latest = QDate::fromString(to, QStringLiteral("yyyyMMdd"));
  auto db = Database::Open(Dm_Db(Db_Person), Database::ReadOnly);
  if (!db) return res;
  Query q(*db, QStringLiteral("select ") + kPersonCols + QStringLiteral(" from person order by code"));
  int done = 0;
  while (q.Ok() && q.Next()) {
    Dm_Report(progress, 0, ++done);
    const QString id = Trim(q.Value(6).toString());
    const QDate birth = Dm_BirthDate(id);
    // Twenty years back matches the longest table entry, 240 months; a longer entry would need an
    // earlier limit. An invalid to-date merely lifts the upper limit, and a later birth gives a
    // negative age that matches no entry.
    if (!birth.isValid() || birth < earliest || (latest.isValid() && birth > latest)) continue;
    const DmRow person{Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), q.Value(2).toString(), q.Value(3).toString(),
                       Trim(q.Value(4).toString()) + QLatin1Char(' ') + Trim(q.Value(5).toString()), QString()};
    for (const auto& [y, m] : months) {
      // Age in whole calendar months, without regard to the day: born in March 2024, May 2024
      // gives 2 and matches the "002" entry. Each matching entry adds its own row, so one patient
      // can be listed more than once.
      const int h = y * 12 + m - (birth.year() * 12 + birth.month());
      const QString date = QStringLiteral("%1년 %2월 ").arg(y).arg(m) + id.mid(4, 2) + QStringLiteral("일 입니다.");
      auto add = [&](const QStringList& table, const QString& word) {
        for (const QString& e : table) {
          if (e.isEmpty() || int(Val(e.left(3))) != h) continue;
          DmRow r = person;
          // Position 4 skips the three digits and the blank, leaving the vaccine text.
          r.memo = e.mid(4) + word + date;
          res.rows.push_back(r);
        }
      };
      add(standard, QStringLiteral(" 접종 예정일이 "));
      add(epidemic, QStringLiteral(" 추가접종 예정일이 "));
    }
  }
  return res;
}

// Splits a period into month windows, with only the first and last cut to the given days: 20240315
// to 20240510 gives 15 to 31 March, 01 to 31 April and 01 to 10 May. Day 31 serves each month
// because the bounds are compared as text, not used as dates. A start month after the end month
// returns false with the list emptied.
bool Dm_Months(const QString& from, const QString& to, std::vector<DmMonth>* months) {
  months->clear();
  const int FY = int(Val(from.left(4))), FM = int(Val(from.mid(4, 2)));
  const int TY = int(Val(to.left(4))), TM = int(Val(to.mid(4, 2)));
  if (FY > TY || (FY == TY && FM > TM)) return false;
  for (int y = FY; y <= TY; ++y)
    for (int m = (y == FY ? FM : 1); m <= (y == TY ? TM : 12); ++m) {
      const QString yyyymm = QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
      DmMonth month{yyyymm, yyyymm + QStringLiteral("01"), yyyymm + QStringLiteral("31")};
      if (y == FY && m == FM) month.first = yyyymm + from.mid(6, 2);
      if (y == TY && m == TM) month.last = yyyymm + to.mid(6, 2);
      months->push_back(month);
    }
  return true;
}

// Only the chart database of the start date's month is opened (20240315 leads to 2403), so start
// and end must lie in the same month. An unopened database counts as no slip.
bool Dm_Slip_Exists(const QString& chartNo, const QString& start, const QString& end) {
  auto db = Database::Open(Tbl_DbChartPrefix + start.mid(2, 4) + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return false;
  return db->Scalar(QStringLiteral("select count(*) from slip where trim(code) = ? and ymd >= ? and ymd <= ?"),
                    {Trim(chartNo), start, end})
             .toInt() > 0;
}

DmResult Dm_Select_Disease(const QString& from, const QString& to, int position, const QStringList& checked,
                           const DmProgress& progress) {
  DmResult res;
  if (checked.isEmpty()) return {DmOutcome::NoCodes, {}, false};
  std::vector<DmMonth> months;
  if (!Dm_Months(from, to, &months)) return {DmOutcome::PeriodError, {}, false};
  QSet<QString> wanted;
  for (const QString& c : checked) wanted.insert(Trim(c).toUpper());
  // Position 1 searches the first code column alone, 2 the columns from the second to the twelfth,
  // and any other value all twelve.
  const int first = position == 2 ? 2 : 1, last = position == 1 ? 1 : 12;
  QSet<QString> listed;
  DmPeople people;
  for (const DmMonth& month : months) {
    auto db = Dm_OpenIfThere(Tbl_DbChartPrefix + month.yyyymm.mid(2) + QStringLiteral(".mdb"));
    if (!db) continue;
    // Month windows that begin on or after 1 July 2007 read DisDay, earlier ones dis; the text
    // comparison works because both sides are yyyymmdd.
    const QString table = month.first >= QStringLiteral("20070701") ? QStringLiteral("DisDay") : QStringLiteral("dis");
    // the patients who visited within the month's window, read once for the month
    QSet<QString> visited;
    {
      Query v(*db, QStringLiteral("select distinct trim(code) from slip where ymd >= ? and ymd <= ?"));
      v.BindAll({month.first, month.last});
      while (v.Ok() && v.Next()) visited.insert(v.Value(0).toString());
    }
    QStringList cols{QStringLiteral("code")};
    for (int n = first; n <= last; ++n) cols << QStringLiteral("code%1").arg(n);
    Query q(*db, QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from ") + table);
    int done = 0;
    while (q.Ok() && q.Next()) {
      Dm_Report(progress, 0, ++done);
      bool match = false;
      for (int i = 1; i < cols.size() && !match; ++i) {
        QString c = Trim(q.Value(i).toString()).toUpper();
        // One trailing +, - or * is removed before comparing, so a stored "a01*" matches a checked
        // "A01". The checked codes are only trimmed and put in capitals.
        if (c.endsWith(QLatin1Char('+')) || c.endsWith(QLatin1Char('-')) || c.endsWith(QLatin1Char('*'))) c.chop(1);
        match = !c.isEmpty() && wanted.contains(c);
      }
      if (!match) continue;
      const QString chart = Trim(q.Value(0).toString());
      // The disease query has no date condition, so the visit set ties a match to the period. A
      // patient is marked as listed only after passing both tests, and can therefore still be
      // found in a later month; once listed, no second row follows.
      if (listed.contains(chart) || !visited.contains(chart)) continue;
      listed.insert(chart);
      const DmRow p = people.Find(chart);
      res.rows.push_back({chart, p.nm, p.tel, p.post, p.addr, QString()});
    }
  }
  return res;
}

DmResult Dm_Select_Orders(const QString& from, const QString& to, const QStringList& checked, int dept,
                          const DmProgress& progress) {
  DmResult res;
  if (checked.isEmpty()) return {DmOutcome::Stopped, {}, false};
  std::vector<DmMonth> months;
  if (!Dm_Months(from, to, &months)) return {DmOutcome::PeriodError, {}, false};
  QSet<QString> wanted;
  for (const QString& c : checked) wanted.insert(Trim(c).toUpper());
  QStringList cols{QStringLiteral("code")};
  for (int n = 1; n <= 30; ++n) cols << QStringLiteral("code%1").arg(n);
  QSet<QString> listed;
  DmPeople people;
  for (const DmMonth& month : months) {
    auto db = Dm_OpenIfThere(Tbl_DbChartPrefix + month.yyyymm.mid(2) + QStringLiteral(".mdb"));
    if (!db) continue;
    QString sql = QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from slip");
    QVariantList args;
    // The date window and department are part of the slip query itself, so no separate visit check
    // is needed as in the disease search.
    Dm_WindowWhere(month, "gb4", dept, &sql, &args);
    Query q(*db, sql);
    q.BindAll(args);
    int done = 0;
    while (q.Ok() && q.Next()) {
      Dm_Report(progress, 0, ++done);
      bool match = false;
      for (int i = 1; i <= 30 && !match; ++i) match = wanted.contains(Trim(q.Value(i).toString()).toUpper());
      if (!match) continue;
      const QString chart = Trim(q.Value(0).toString());
      // The set lives across the months, so a patient with matching orders on several days or in
      // several months gets one row.
      if (listed.contains(chart)) continue;
      listed.insert(chart);
      const DmRow p = people.Find(chart);
      res.rows.push_back({chart, p.nm, p.tel, p.post, p.addr, QString()});
    }
  }
  return res;
}

DmResult Dm_Select_Visits(const QString& from, const QString& to, int dept, const DmProgress& progress) {
  DmResult res;
  std::vector<DmMonth> months;
  if (!Dm_Months(from, to, &months)) return {DmOutcome::PeriodError, {}, false};
  const bool oneMonth = months.size() == 1;
  DmPeople people;
  for (const DmMonth& month : months) {
    // Visit lists are kept in one database a year, so a period within one year opens the same file
    // again for each month, with a different day window.
    auto db = Dm_OpenIfThere(Tbl_DbListPrefix + month.yyyymm.left(4) + QStringLiteral(".mdb"));
    if (!db) continue;
    // Repeated visits are merged only when the period touches a single month. Over several months
    // each visit gives a row, and a patient can appear many times.
    QString sql = oneMonth ? QStringLiteral("select distinct code from list") : QStringLiteral("select code from list");
    QVariantList args;
    Dm_WindowWhere(month, "gb2", dept, &sql, &args);
    Query q(*db, sql);
    q.BindAll(args);
    int done = 0;
    while (q.Ok() && q.Next()) {
      Dm_Report(progress, 0, ++done);
      const QString chart = q.Value(0).toString();
      const DmRow p = people.Find(chart);
      res.rows.push_back({chart, p.nm, p.tel, p.post, p.addr, p.memo});
    }
    Dm_Report(progress, 0, 0);
  }
  return res;
}

}  // namespace qel
