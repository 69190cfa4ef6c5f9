// The yearly physical-therapy table of the treatment statistics window over twelve month chart
// databases of 2,000 visits each, every visit with five physical-therapy lines and ten other lines:
// under three seconds with both code kinds and union codes, the work database included.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include "bench/bench_smoke.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_physio.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Visits in each month file, so a full year holds 24,000.
constexpr int kPhysioVisits = 2000;

// Leaves Tbl_DbChartPrefix and Db_Medi set to the files it fills, so it has to run before the
// window is opened on them. The caller makes its TempRoot first.
void Physio_ChartYear() {
  Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Tbl_DbChartPrefix = Setup_Ary(30);
  Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix);
  Db_Medi = "C:\\QEL\\DB\\MEDI";
  {
    auto medi = Database::Open(Db_Medi + ".mdb", Database::Create);
    Schema_CreateTable(*medi, 15);
    // Makes eight codes, MM010 to MM080, the last three with br3 7. The visits below use only
    // MM010 to MM050, whose br3 is 0.
    for (int c = 1; c <= 8; ++c)
      medi->Exec("insert into medi (code, br3, ycode5, nmk5) values (?, ?, ?, '물리치료')",
                 {QString("MM%1").arg(c * 10, 3, 10, QChar('0')), c > 5 ? 7 : 0, QString("U%1").arg(c)});
  }
  for (int m = 1; m <= 12; ++m) {
    const QString yymm = QString("26%1").arg(m, 2, 10, QChar('0'));
    Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm);
    auto db = Database::Open(Tbl_DbChartPrefix + yymm + ".mdb", Database::ReadWrite);
    QString sql = "insert into slip (Key, code, YMD, Nm, gb1, gb2, gb5";
    QString marks = "?, ?, ?, '환자', 1, 1, 1";
    for (int n = 1; n <= 15; ++n) {
      sql += QString(", code%1, dos%1, day%1, bun%1, sw%1").arg(n);
      marks += QString(", ?, 1, 1, %1, 0").arg(n <= 5 ? 24 : 4);
    }
    Query ins(*db, sql + ") values (" + marks + ")");
    db->Begin();
    for (int v = 0; v < kPhysioVisits; ++v) {
      const QString ymd = QString("2026%1%2").arg(m, 2, 10, QChar('0')).arg(1 + v % 28, 2, 10, QChar('0'));
      const QString code = QString("P%1").arg(v % 700, 5, 10, QChar('0'));
      // 700 is a multiple of 28, so visits 5 and 705 fall to the same patient, P00005, on the same
      // day, the 6th. The suffix v / 700 + 1 gives them ^01 and ^02 and keeps the keys apart.
      QVariantList args{ymd + code + QString("^%1").arg(v / 700 + 1, 2, 10, QChar('0')), code, ymd};
      // When v is a multiple of 9, the five MM codes end in a plus sign, as in MM010+, a spelling
      // that has no row of its own in medi.
      for (int n = 1; n <= 15; ++n)
        args << (n <= 5 ? QString("MM%1").arg(n * 10, 3, 10, QChar('0')) + (v % 9 == 0 ? "+" : "")
                        : QString("C%1").arg(n, 3, 10, QChar('0')));
      ins.Reset();
      ins.BindAll(args);
      ins.Next();
    }
    db->Commit();
  }
}

void BM_PhysioYearTable(benchmark::State& state) {
  test::TempRoot root;
  Setup_Ary.Clear();
  Physio_ChartYear();
  Tbl_TodayYear = "2026";
  Tbl_TodayMonth = "06";
  FrmTbl3 w;
  Tbl3_Hooks.Physio_Search = [](FrmTbl3& f, const QString& kind) { Physio_BuildWork(f, kind); };
  w.TabTbl->setCurrentIndex(7);
  w.pnlSelect8[0]->click();
  w.chk8[0]->setChecked(true);
  w.chk8[1]->setChecked(true);
  w.Opt8[1]->setChecked(true);
  w.Opt8[3]->setChecked(true);
  w.ComboY8->setCurrentText("2026년");
  for (auto _ : state) {
    // Made anew in each pass, so that every click finds one yes waiting.
    Dialog_Script answers;
    answers.Answer(vbYes);
    w.Cmdmain_Click(0);
  }
  state.counters["codes"] = double(Physio_CodeList.size());
  state.counters["pages"] = Val(w.spTbl8[1]->GetText(13, 2));
  // The hooks and settings are global and outlive this function; a later benchmark in the same
  // process would otherwise start with them.
  Tbl3_Hooks = Tbl3Hooks{};
  Setup_Ary.Clear();
}
BENCHMARK(BM_PhysioYearTable)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(2));

}  // namespace
}  // namespace qel
