// The DRG open command's loading: a claim month of 300 stays, 30 order pages of 10 lines each.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDir>

#include "bench/bench_smoke.h"
#include "core/settings.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace {

using namespace qel;

// Writes a March 2008 claim month into four databases and times FrmDRG's ReadFromDb on it. The
// path prefixes go into the global Setup_Ary first, because the fixture and the window both work
// from them. The data hangs together by code: a stay's chart number links its ward row, its
// diagnosis row and its order pages, and the codes on those pages are the items of the fee master.
// The timed loop checks that all stays arrived, and Setup_Ary is cleared at the end.
void BM_Drg_LoadMonth(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script script;
  Setup_Ary(22) = QStringLiteral("c:\\b\\dis");
  Setup_Ary(23) = QStringLiteral("c:\\b\\medi");
  Setup_Ary(29) = QStringLiteral("c:\\b\\ipinf");
  Setup_Ary(30) = QStringLiteral("c:\\b\\CH");
  Setup_Ary(409) = QStringLiteral("*");
  DrgIni_UseCopy = 0;
  Medi_DatedBr = 1;
  constexpr int kStays = 300, kPages = 30, kLines = 10;
  {
    // This block closes before the window is built, so the fixture's own database handles are out
    // of scope by the time the loads start.
    QStringList cols{"code text", "ycode5 text", "br1 int", "br2 int", "br3 int", "br4 int"};
    for (int k = 1; k <= 5; ++k) {
      cols << QStringLiteral("jk%1 text").arg(k) << QStringLiteral("nmk%1 text").arg(k);
      // The first digit is the price kind and the second the dated slot: price15 and price25 are
      // both prices of slot 5, whose date is jk5. The rows below fill only that slot.
      for (int p = 1; p <= 5; ++p) cols << QStringLiteral("price%1%2 real").arg(p).arg(k);
    }
    auto db = Database::Open(Setup_Ary(23) + ".mdb", Database::Create);
    db->Exec(QStringLiteral("create table medi (") + cols.join(',') + QStringLiteral(")"));
    db->Exec(QStringLiteral("create unique index code on medi (code)"));
    db->Exec(QStringLiteral("insert into medi (code, br4, jk5, price15) values ('zx30', 1, '20000101', 65.3)"));
    // imaging, procedures, MRI, meals and uninsured items in turn
    const int classes[kLines] = {32, 26, 30, 39, 40, 0, 5, 12, 53, 27};
    // Item i takes the class at its own index, so classes needs kLines entries. Only C5 gets br3 =
    // 1, and its br1 is 0.
    for (int i = 0; i < kLines; ++i)
      db->Exec(QStringLiteral("insert into medi (code, ycode5, br1, br2, br3, br4, jk5, price15, price25) "
                              "values (?, ?, ?, 0, ?, 1, '20000101', 100, 50)"),
               {QStringLiteral("C%1").arg(i), QStringLiteral("Y%1").arg(i, 4, 10, QLatin1Char('0')), classes[i], i == 5 ? 1 : 0});
    auto dis = Database::Open(Setup_Ary(22) + ".mdb", Database::Create);
    // This dis table has its own file and stays empty; the chart database gets another table of
    // the same name, with other columns, which holds the stays' diagnoses.
    dis->Exec(QStringLiteral("create table dis (code text, mycode text, nmk text)"));
    dis->Exec(QStringLiteral("create index dcode on dis (code)"));
    auto ward = Database::Open(Setup_Ary(29) + ".mdb", Database::Create);
    ward->Exec(QStringLiteral("create table ipinf (ascode text, code text, [no] text, nm text, ChoStartil text, ChoEndil text)"));
    // 0803 is the year and month added to the chart prefix, and it has to agree with the 2008 and
    // 03 put into the window's combo boxes.
    auto chart = Database::Open(Setup_Ary(30) + "0803.mdb", Database::Create);
    QStringList slip{"code text", "ymd text", "no text", "gb1 int", "gb3 int", "gb6 int", "nm text", "johap text",
                     "boho_sung text", "pnm text", "jumin text"};
    // A page has room for 30 lines of six columns; the insert fills kLines of them, and leaves nm
    // and sw of those lines null.
    for (int n = 1; n <= 30; ++n)
      for (const char* w : {"code", "nm", "dos", "day", "sw", "yb"}) slip << QString::fromLatin1(w) + QString::number(n);
    chart->Exec(QStringLiteral("create table slip (") + slip.join(',') + QStringLiteral(")"));
    chart->Exec(QStringLiteral("create index slipcode on slip (code, ymd)"));
    chart->Exec(QStringLiteral("create table dis (code text, sw text, way1, wayy1, kwa1, sang, tuk1, kulka1, tuk2, code1, code2)"));
    ward->Begin();
    chart->Begin();
    // names and marks grow in step, one mark for each column. Only code, ymd, no and nm are bound,
    // in that order; the other values are written into the statement itself.
    QStringList names{"code", "ymd", "no", "gb1", "gb3", "nm"}, marks{"?", "?", "?", "7", "8", "?"};
    for (int n = 1; n <= kLines; ++n) {
      names << QStringLiteral("code%1").arg(n) << QStringLiteral("dos%1").arg(n) << QStringLiteral("day%1").arg(n)
            << QStringLiteral("yb%1").arg(n);
      marks << QStringLiteral("'C%1'").arg(n - 1) << QStringLiteral("2") << QStringLiteral("1") << QStringLiteral("'B'");
    }
    // The text is the same for every page, so it is built once and run 9,000 times.
    const QString insert = QStringLiteral("insert into slip (") + names.join(',') + QStringLiteral(") values (") + marks.join(',') + ')';
    // Stay s has chart number s + 1 padded to seven digits, 0000001 to 0000300.
    for (int s = 0; s < kStays; ++s) {
      const QString code = QStringLiteral("%1").arg(s + 1, 7, 10, QLatin1Char('0'));
      ward->Exec(QStringLiteral("insert into ipinf values ('200803', ?, '00001', ?, '20080301', '20080330')"),
                 {code, QStringLiteral("환자%1").arg(s)});
      chart->Exec(QStringLiteral("insert into dis values (?, '02', 1, 1, '01', 'A', 'V001', 1, '', 'J20.9', 'K29.7')"), {code});
      // Page p is dated p + 1 March, so the 30 pages cover the ward row's 20080301 to 20080330
      // exactly.
      for (int p = 0; p < kPages; ++p)
        chart->Exec(insert, {code, QStringLiteral("200803%1").arg(p + 1, 2, 10, QLatin1Char('0')), QStringLiteral("01"),
                             QStringLiteral("환자%1").arg(s)});
    }
    ward->Commit();
    chart->Commit();
  }
  FrmDRG w;
  w.CmbFind[0]->addItem(QStringLiteral("2008년"));
  w.CmbFind[1]->addItem(QStringLiteral("03월"));
  for (auto _ : state) {
    script.Cancel();
    w.ReadFromDb();
    // Without this check a load that found no stays would pass as a very fast one.
    if (w.SpList->MaxRows() != kStays) state.SkipWithError("stays not loaded");
  }
  state.counters["ms_per_stay"] =
      benchmark::Counter(double(kStays), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel("per load: 300 stays x 30 pages x 10 lines");
  Setup_Ary.Clear();
}
BENCHMARK(BM_Drg_LoadMonth)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(2));

}  // namespace
