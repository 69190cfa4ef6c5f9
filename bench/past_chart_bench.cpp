// The past chart view of a patient with 24 months of visits (10 visits a month, 3 slip pages a
// visit, with symptoms and diagnoses) under "1. 1년" and "3. All": the fill must stay under 100 ms
// for each month file opened, and months the visit list does not hold are never opened.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include "chart/past_chart.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Builds 24 month files and a visit grid that lists the same visits, then times PastChart_Load for
// the period passed as the benchmark argument. Make_Patient needs the TempRoot to exist and leaves
// its paths in Setup_Ary and Db_Person, which the benchmark empties at the end. The visit grid and
// the slips have to agree on the days, since both are handed to the load as one patient's history.
// Each call of the benchmark function builds the data again.
void Make_Patient(Spread& visits) {
  Setup_Ary.Clear();
  Setup_Ary(30) = "c:\\qel\\db\\CH";
  Setup_Ary(26) = Db_Person = "c:\\qel\\db\\PERSON";
  Schema_Create(SchemaFamily::Person, Db_Person);
  auto person = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
  person->Exec(QStringLiteral("INSERT INTO person (code, Nm) VALUES ('1001', '환자')"));
  int row = 0;
  for (QDate m(2025, 1, 1); m <= QDate(2026, 12, 1); m = m.addMonths(1)) {
    const QString yymm = m.toString(QStringLiteral("yyMM"));
    Schema_Create(SchemaFamily::Chart, "c:\\qel\\db\\CH" + yymm);
    auto db = Database::Open("c:\\qel\\db\\CH" + yymm + ".mdb", Database::ReadWrite);
    db->Begin();
    QString cols = QStringLiteral("Key, code, YMD, No, gb2, DefDay");
    QString marks = QStringLiteral("?, ?, ?, ?, 4, ?");
    // Each of the 30 order lines adds five columns but only three bound values, as dos and day are
    // fixed at 1 and 3. With the five leading values a row binds 5 + 30 * 3 = 95, and both inserts
    // below must push them in this order.
    for (int n = 1; n <= 30; ++n) {
      cols += QStringLiteral(", code%1, nm%1, dos%1, day%1, bun%1").arg(n);
      marks += QStringLiteral(", ?, ?, 1, 3, ?");
    }
    // other patients share the month's files
    for (int other = 0; other < 200; ++other) {
      const QString code = QString::number(5000 + other);
      const QString ymd = m.addDays(other % 28).toString(QStringLiteral("yyyyMMdd"));
      QVariantList v{ymd + code + "^01", code, ymd, "01", "기타"};
      for (int n = 1; n <= 30; ++n) v << QStringLiteral("X%1").arg(n) << QStringLiteral("약") << 12;
      db->Exec(QStringLiteral("INSERT INTO slip (") + cols + QStringLiteral(") VALUES (") + marks + ")", v);
    }
    for (int visit = 0; visit < 10; ++visit) {
      const QString ymd = m.addDays(visit * 2).toString(QStringLiteral("yyyyMMdd"));
      for (int page = 1; page <= 3; ++page) {
        QVariantList v{ymd + "1001^0" + QString::number(page), "1001", ymd, "0" + QString::number(page), "감기"};
        // The sum is evaluated before <<, so bun runs from 12 to 31: n = 1 gives 13, n = 19 gives
        // 31 and n = 20 gives 12.
        for (int n = 1; n <= 30; ++n) v << QStringLiteral("A%1").arg(n) << QStringLiteral("약품%1").arg(n) << 12 + n % 20;
        db->Exec(QStringLiteral("INSERT INTO slip (") + cols + QStringLiteral(") VALUES (") + marks + ")", v);
      }
      db->Exec(QStringLiteral("INSERT INTO present (Key, code, YMD, pre1, pre2) VALUES (?, '1001', ?, '기침', '^열')"),
               {ymd + "1001", ymd});
      // row runs on across the months, so the grid ends with 240 rows in ascending date order.
      ++row;
      visits.SetText(row, 1, m.addDays(visit * 2).toString(QStringLiteral("yyyy-MM-dd")));
      visits.SetText(row, 10, QStringLiteral("10000"));
    }
    db->Exec(QStringLiteral("INSERT INTO dis (Key, code, Sw, code1, nm1, code2, nm2) VALUES ('1001^01', '1001', '01', "
                            "'J00', '감기', 'I10', '고혈압')"));
    db->Commit();
  }
}

void BM_PastChart_Load(benchmark::State& state) {
  test::TempRoot root;
  Spread visits(260, 23), grid(500, 11);
  Make_Patient(visits);
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
  PastChartForm f;
  f.ChtSp10 = &grid;
  f.PersonSpread4 = &visits;
  f.period = int(state.range(0));
  f.category = 0;
  f.kind = 0;
  QElapsedTimer timer;
  qint64 ns = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    // Closes the stores before the timer starts, so that each load has to open its files again.
    // The library's own time includes this close; ms_per_file does not.
    Data_CloseAll();
    timer.start();
    PastChart_Load(f, QStringLiteral("202612"), QStringLiteral("01"), QStringLiteral("1001"), QString(), QString());
    ns += timer.nsecsElapsed();
    ++runs;
    benchmark::DoNotOptimize(grid.GetText(1, 1));
  }
  const double files = double(PastChart_Opened.size());
  state.counters["files"] = files;
  state.counters["rows"] = double(grid.MaxRows());
  // Average over runs, then over files: 2.4e9 ns in 10 runs with 24 files gives 10 ms. With no
  // file opened the counter is 0 instead of a division by zero.
  state.counters["ms_per_file"] = files > 0 ? double(ns) / 1e6 / double(runs) / files : 0;
  Data_CloseAll();
  Clock_Set(QDateTime());
  Setup_Ary.Clear();
  Db_Person.clear();
}
// "1. 1년" and "3. All"
BENCHMARK(BM_PastChart_Load)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
