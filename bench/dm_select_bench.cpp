// The direct-mail selections over a patient master of 50,000 patients and a year of 2,000 visits a
// month (diagnoses, orders, visit list). Each selection must stay under a second.
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench/bench_smoke.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "statistics/dm/dm_select.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Times ten mail selections against one shared set of databases. DmClinic sets the global path
// prefixes and writes the patient, reservation, vaccination and visit list files and twelve
// monthly chart files. Clinic builds all this on first use and keeps it, and BM_DmSelect calls it
// before its timed loop, then picks a selection by its argument. The rows come from fixed
// arithmetic on the loop index, so the data is the same on every run.
constexpr int kPatients = 50000, kVisitsPerMonth = 2000;

struct DmClinic {
  test::TempRoot root;
  DmClinic() {
    Db_Person = "c:\\qel\\db\\person";
    Db_Reserve = "c:\\qel\\db\\reserve";
    Db_Vac = "c:\\qel\\db\\vac";
    Tbl_DbChartPrefix = "c:\\qel\\db\\CH";
    Tbl_DbListPrefix = "c:\\qel\\db\\LIST";
    auto p = Database::Open(Db_Person + ".mdb", Database::Create);
    // The rtrim collation ignores trailing spaces when codes are compared, and the index on code
    // takes it over from the column.
    p->Exec("create table person (code text collate rtrim, nm text, tel text, post text, addr1 text, addr2 text, id text, "
            "gb2 integer, mm text)");
    p->Exec("create index person_code on person (code)");
    p->Begin();
    for (int i = 0; i < kPatients; ++i) {
      // 17 shares no factor with 31400, so the birthdays scatter over 1940-01-01 to 2025-12-19 and
      // the first 31,400 patients all have different ones.
      const QDate birth = QDate(1940, 1, 1).addDays(i * 17 % 31400);
      // The seventh digit carries the century that yyMMdd drops: patient 1, born 1940-01-18, gets
      // 4001181234567.
      const QString id = birth.toString("yyMMdd") + (birth.year() >= 2000 ? "3" : "1") + "234567";
      // The post code is 10000 + (i % 900) * 100, so it runs from 010000 to 099900. Of these 900
      // codes, 401 lie in the 010000 to 050000 of case 0.
      p->Exec("insert into person values (?, ?, ?, ?, ?, ?, ?, ?, '')",
              {QString::number(100000 + i), "환자", "02-000-0000", QString("%1").arg(10000 + i % 900 * 100, 6, 10, QChar('0')),
               QString("주소 %1").arg(i % 20000), "호", id, i % 5});
    }
    p->Commit();
    auto r = Database::Open(Db_Reserve + ".mdb", Database::Create);
    r->Exec("create table reserve (code text, nm text, ymd text, mem text, gb1 integer)");
    r->Begin();
    for (int i = 0; i < kPatients; ++i)
      r->Exec("insert into reserve values (?, '환자', ?, ?, 1)",
              {QString::number(100000 + i), QDate(2026, 1, 1).addDays(i % 365).toString("yyyyMMdd"), QString("예약%1").arg(i % 10)});
    r->Commit();
    auto v = Database::Open(Db_Vac + ".mdb", Database::Create);
    QStringList cols{"code text", "vnm text"};
    // The table has 15 date and check pairs, but the rows below fill only the first two; the
    // others stay null.
    for (int n = 1; n <= 15; ++n) cols << QString("ymd%1 text, chk%1 integer").arg(n);
    v->Exec("create table vac_list (" + cols.join(", ") + ")");
    v->Begin();
    // The first date is checked and the second, 31 days later, is not. With i % 300 both stay
    // inside 2026, the last being 27 October and 27 November.
    for (int i = 0; i < kPatients; ++i)
      v->Exec("insert into vac_list (code, vnm, ymd1, chk1, ymd2, chk2) values (?, 'BCG', ?, 1, ?, 0)",
              {QString::number(100000 + i), QDate(2026, 1, 1).addDays(i % 300).toString("yyyyMMdd"),
               QDate(2026, 2, 1).addDays(i % 300).toString("yyyyMMdd")});
    v->Commit();
    // Schema_Create takes the path without its extension and makes the file, so the open below
    // adds .mdb and uses ReadWrite.
    Schema_Create(SchemaFamily::List, Tbl_DbListPrefix + "2026");
    auto list = Database::Open(Tbl_DbListPrefix + "2026.mdb", Database::ReadWrite);
    // One transaction on the year's list spans all twelve months, while each chart file gets its
    // own inside the loop.
    list->Begin();
    for (int m = 1; m <= 12; ++m) {
      const QString yymm = QString("26%1").arg(m, 2, 10, QChar('0'));
      Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm);
      auto ch = Database::Open(Tbl_DbChartPrefix + yymm + ".mdb", Database::ReadWrite);
      ch->Begin();
      for (int i = 0; i < kVisitsPerMonth; ++i) {
        // The sum peaks at 14149, so the modulo never wraps and a month's 2,000 visits belong to
        // 2,000 different patients. That keeps Key, date plus code, unique. Month 1, visit 1 gives
        // 100020.
        const QString code = QString::number(100000 + (i * 7 + m * 13) % kPatients);
        // Days stop at 28 so that the date is valid in February too.
        const QString ymd = "20" + yymm + QString("%1").arg(1 + i % 28, 2, 10, QChar('0'));
        // Every third visit carries KK010, the order that case 8 looks for.
        ch->Exec("insert into slip (Key, code, YMD, gb4, code1, code2) values (?, ?, ?, 1, 'AA154', ?)",
                 {ymd + code + "^1", code, ymd, i % 3 ? "640001" : "KK010"});
        // Every fourth visit, 500 a month, carries J20+, while case 7 asks for J20 without the
        // plus sign.
        ch->Exec("insert into DisDay (Key, code, YMD, code1, code2) values (?, ?, ?, ?, 'K29')",
                 {ymd + code, code, ymd, i % 4 ? "J00" : "J20+"});
        list->Exec("insert into list (Key, code, ymd, gb2) values (?, ?, ?, 1)", {ymd + code, code, ymd});
      }
      ch->Commit();
    }
    list->Commit();
  }
};

DmClinic& Clinic() {
  static DmClinic c;
  return c;
}

void BM_DmSelect(benchmark::State& state) {
  Clinic();
  const int kind = int(state.range(0));
  size_t rows = 0;
  for (auto _ : state) {
    DmResult r;
    switch (kind) {
      case 0: r = Dm_Select_Area(true, "010000", "050000", {}, -1); break;
      case 1: r = Dm_Select_Birthday(true, "0301", "0531", {}, "0560", -1, QDate(2026, 12, 15)); break;
      case 2: r = Dm_Select_Day100(true, "0101", "0331", {}, -1, 2026); break;
      case 3: r = Dm_Select_FirstBirthday(true, "0101", "1231", {}, -1, 2026); break;
      case 4: r = Dm_Select_Reserve("20260101", "20261231", true, {}, -1); break;
      case 5: r = Dm_Select_VacDue("20260101", "20261231"); break;
      case 6: r = Dm_Select_VacTable("20260101", "20261231", DmSchedule{}); break;
      case 7: r = Dm_Select_Disease("20260101", "20261231", 0, {"J20"}); break;
      case 8: r = Dm_Select_Orders("20260101", "20261231", {"KK010"}, -1); break;
      default: r = Dm_Select_Visits("20260101", "20261231", -1); break;
    }
    // Keeps the row count of the last run, so a selection that found nothing reports 0 beside its
    // time.
    rows = r.rows.size();
  }
  state.counters["rows"] = double(rows);
}
// Arguments 0 to 8 have their own case and 9 falls to the default; a new selection needs both a
// case and a wider range here.
BENCHMARK(BM_DmSelect)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(1));

}  // namespace
}  // namespace qel
