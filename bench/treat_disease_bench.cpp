// The disease statistics of tab 8 of the treatment statistics window: a month of 3,000 visits with
// five diagnoses each beside its previous month, the work databases included; under two seconds.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include "bench/bench_smoke.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_disease.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Fills a disease master and two chart months, sets the window's tab, boxes and month as a user
// would, and times DiseaseStats_Build. The path prefixes must be set before Disease_Month, which
// builds its file name from Tbl_DbChartPrefix. The codes written into the visits are the same 120,
// D000 to D119, that the master holds.
constexpr int kDiseaseVisits = 3000;

void Disease_Month(const QString& yymm) {
  const QString prefix = Tbl_DbChartPrefix + yymm;
  Schema_Create(SchemaFamily::Chart, prefix);
  auto db = Database::Open(prefix + ".mdb", Database::ReadWrite);
  Query dx(*db, "insert into DisDay (Key, code, YMD, Sw, code1, code2, code3, code4, code5) values (?, ?, ?, '1', ?, ?, ?, ?, ?)");
  Query slip(*db, "insert into slip (Key, code, YMD, No, gb1, gb2, gb4, gb5, Jumin, Tot, bu, Cho) "
                  "values (?, ?, ?, '01', 1, ?, 1, 1, ?, 12000, 3600, 8400)");
  db->Begin();
  for (int v = 0; v < kDiseaseVisits; ++v) {
    // 3,000 visits over 1,200 charts give the first 600 patients three visits in the month and the
    // others two.
    const QString chart = QString("P%1").arg(v % 1200, 5, 10, QChar('0'));
    const QString ymd = QString("20%1%2").arg(yymm).arg(1 + v % 28, 2, 10, QChar('0'));
    QVariantList d{ymd + chart + QString::number(v), chart, ymd};
    // The steps of 13 keep the five codes of a visit different: visit 20 gets D020, D033, D046,
    // D059 and D072. Over the month each code occurs 125 times.
    for (int k = 0; k < 5; ++k) d << QString("D%1").arg((v * 7 + k * 13) % 120, 3, 10, QChar('0'));
    // The prepared insert is used again for each visit, so it is reset before new values are
    // bound.
    dx.Reset();
    dx.BindAll(d);
    dx.Next();
    slip.Reset();
    // gb2 cycles through 1 to 14 and the number starts with 40 to 99, which spreads the visits
    // over 60 birth years.
    slip.BindAll({ymd + chart + QString("^%1").arg(v, 5, 10, QChar('0')), chart, ymd, 1 + v % 14,
                  QString("%1%2").arg(40 + v % 60, 2, 10, QChar('0')).arg("01011234567")});
    slip.Next();
  }
  db->Commit();
}

void BM_DiseaseMonthBesidePrevious(benchmark::State& state) {
  test::TempRoot root;
  Setup_Ary.Clear();
  Tbl_DbChartPrefix = "C:\\QEL\\DB\\CH";
  Tbl_DbListPrefix = "C:\\QEL\\DB\\LIST";
  Db_Dis = "C:\\QEL\\DB\\DIS";
  {
    auto dis = Database::Open(Db_Dis + ".mdb", Database::Create);
    dis->Exec("create table dis (Code text, mycode text, Nmk text)");
    dis->Exec("create index dis_code on dis (Code)");
    for (int c = 0; c < 120; ++c) dis->Exec("insert into dis (Code, mycode, Nmk) values (?, ?, '병명')", {QString("D%1").arg(c, 3, 10, QChar('0')), QString()});
  }
  Disease_Month("2605");
  Disease_Month("2606");
  Tbl_TodayYear = "2026";
  Tbl_TodayMonth = "06";
  FrmTbl3 w;
  w.TabTbl->setCurrentIndex(8);
  w.chk9[0]->setChecked(true);
  w.chk9[1]->setChecked(true);
  w.chk9[2]->setChecked(true);
  w.ComboY9->setCurrentText("2026년");
  w.ComboM9->setCurrentText("06월");
  for (auto _ : state) {
    // A new script for each build, so nothing it collects passes to the next iteration.
    Dialog_Script quiet;
    DiseaseStats_Build(w);
  }
  // One row of the grid is left out of the number of codes.
  state.counters["codes"] = w.spTbl9[0]->MaxRows() - 1;
  Setup_Ary.Clear();
}
BENCHMARK(BM_DiseaseMonthBesidePrevious)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(2));

}  // namespace
}  // namespace qel
