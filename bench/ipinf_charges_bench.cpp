// The ward window's charge calculation of a 30-day stay: three claim rows (the insurer changes
// twice), 20 order lines a day, each day's page read from the month's chart database and priced
// through the fee engine, then each row's statement totals. Prints stay_per_date_us=<microseconds
// per visit date>; beside it BM_WholeVisit_Chart gives the engine's time for one outpatient visit.
#include <benchmark/benchmark.h>

#include <QFile>

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/fee_rates.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/fee_window.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"
#include "rooms/ipinf_charges.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Builds a fee master and one month of daily order pages for a single inpatient, then times
// loading the claim rows and pricing them. Stay_Table makes sure a file and its table exist,
// Stay_Make fills them, and BM_Ward_StayCharges sets up the settings and rate tables around it.
// IpClaimRows_Load puts the rows into the window's grid, and IpClaimRows_Calc then works on that
// same window, so their order matters.
void Stay_Table(const QString& path, int16_t no, const QString& table) {
  // An existing file is opened as it is, so a second table can be added to a database without
  // making it anew.
  auto db = Database::Open(path, QFile::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create);
  if (db && !db->TableExists(table)) Schema_CreateTable(*db, no);
}

// Fee master of 20 items and the stay's pages: 30 days from 2026-11-01, insurer changing on days 11
// and 21.
void Stay_Make() {
  // Db_Medi and Setup_Ary(30) must already hold their paths, which is why the benchmark calls
  // Load_Setup before this.
  Stay_Table(Db_Medi + ".mdb", 15, "medi");
  const int16_t classes[] = {12, 13, 16, 17, 24, 26, 27, 30, 32, 38};
  for (int i = 1; i <= 20; ++i) {
    const int16_t br1 = classes[i % 10];
    // Classes up to 17 count as drugs and are priced in price15, the rest in price25. W0001 has
    // class 13 and price15 121.5; W0004 has class 24 and price25 89.3.
    const bool drug = br1 <= 17;
    test::Insert_Row(Db_Medi + ".mdb", "medi",
                     {{"code", QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0'))}, {"nmk5", "입원처방"},
                      {"br1", br1}, {"br2", drug ? 5 : 0}, {"price15", drug ? 120.5 + i : 0},
                      {"price25", drug ? 0 : 85.3 + i}, {"jk5", "20000101"},
                      {"ycode5", QStringLiteral("Y%1").arg(i, 4, 10, QLatin1Char('0'))}});
  }
  const QString month = Trim(Setup_Ary(30)) + QStringLiteral("2611.mdb");
  Stay_Table(month, 35, "slip");
  auto db = Database::Open(month, Database::ReadWrite);
  db->Exec(QStringLiteral("begin"));
  for (int day = 1; day <= 30; ++day) {
    const QString ymd = QStringLiteral("202611%1").arg(day, 2, 10, QLatin1Char('0'));
    // Integer division gives part 0 for days 1 to 10, 1 for 11 to 20 and 2 for 21 to 30. Parts 0
    // and 2 share Johap_Bun 1 and differ only in Johap.
    const int part = (day - 1) / 10;
    QVariantMap row{{"Key", ymd + "5001^01"}, {"code", "5001"}, {"YMD", ymd}, {"No", "01"}, {"Nm", "입원환자"},
                    {"Jumin", "6303151234567"}, {"gb1", 7}, {"gb2", 4}, {"Johap_Bun", part == 1 ? 3 : 1},
                    {"Johap", QStringLiteral("J%1").arg(part)}, {"tn1", 1}, {"Tot", 10000}, {"bu", 2000}};
    for (int l = 1; l <= 20; ++l) {
      // Line l orders item W000l and so on up to W0020, so every code on the page is found in the
      // master.
      row.insert(QStringLiteral("code%1").arg(l), QStringLiteral("W%1").arg(l, 4, 10, QLatin1Char('0')));
      row.insert(QStringLiteral("nm%1").arg(l), "입원처방");
      row.insert(QStringLiteral("dos%1").arg(l), 1 + l % 3);
      row.insert(QStringLiteral("day%1").arg(l), 1);
      row.insert(QStringLiteral("yb%1").arg(l), "3T");
    }
    QStringList cols, marks;
    QVariantList values;
    // Columns, marks and values are gathered in one pass, so they stay aligned whatever order the
    // map keeps its keys in.
    for (auto it = row.begin(); it != row.end(); ++it) {
      cols << it.key();
      marks << QStringLiteral("?");
      values << it.value();
    }
    db->Exec(QStringLiteral("insert into slip (") + cols.join(',') + QStringLiteral(") values (") + marks.join(',') + ')',
             values);
  }
  db->Exec(QStringLiteral("commit"));
}

void BM_Ward_StayCharges(benchmark::State& state) {
  // Held by pointer so that the folder can be removed by hand below, after the databases are
  // closed.
  auto root = std::make_unique<test::TempRoot>(true);
  Load_Setup();
  Medi_Ver = 1;
  Zx_TablesClear();
  // Rates live in memory and may hold values from an earlier benchmark, hence the clear. Each item
  // then gets one slot dated 2000-01-01, well before the stay.
  for (int item = 1; item <= Zx_ItemCount; ++item) {
    Zx_TabJk(item, 5) = 20000101;
    Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = 30;
  }
  Stay_Make();
  FeeModelWindow win(FeeWin_Inpatient);
  double us = 0;
  int rows = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // The rows are loaded again in every iteration, so the measured time covers both the load and
    // the calculation.
    IpClaimRows_Load(*win.ChoSpread(0), QStringLiteral("5001"), QStringLiteral("1.보험입원"), QStringLiteral("20261101"),
                     QStringLiteral("20261130"));
    IpCalcInput in;
    in.chartNo = QStringLiteral("5001");
    in.startDate = QStringLiteral("20261101");
    in.billDate = QStringLiteral("20261130");
    const IpCalcResult r = IpClaimRows_Calc(win, in);
    rows = int(r.statements.size());
    us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  }
  // Averages over the iterations, then over the 30 visit dates: 60,000 us in 2 iterations is 1,000
  // us per date.
  const double perDate = us / double(state.iterations()) / 30;
  state.counters["stay_per_date_us"] = perDate;
  std::printf("stay claim_rows=%d stay_per_date_us=%.1f\n", rows, perDate);
  // Order matters: databases are closed before their folder is removed, and the settings are
  // cleared last.
  Data_CloseAll();
  Zx_TablesClear();
  root.reset();
  Setup_Ary.Clear();
}
// With no fixed iteration count the library may call the function several times, and each call
// rebuilds the stay and prints its own line.
BENCHMARK(BM_Ward_StayCharges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
