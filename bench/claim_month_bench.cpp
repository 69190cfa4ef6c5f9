// A month of a clinic's size: outpatient visits of half as many patients, 5 to 9 order lines each,
// one dated diagnosis row per visit. Each figure runs beside its floor in the same run:
// - the clinic's claim list (the weekly loader, as a clinic loads it) beside bare SQLite stepping
//   through the same query, at 300, 1,000 and 3,000 visits (goal: within 1.5x, linear);
// - the whole EDI claim run of 3,000 visits (goal: under 1 s);
// - the claim files of 3,000 statements beside the same number of fixed-width records written with
//   plain stdio (goal: within 10x);
// - the claim window's start-up.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_prices.h"
#include "bench/bench_smoke.h"
#include "claim/ask_copy.h"
#include "claim/claim_run.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/claim_list.h"
#include "fee/claim_list_loaders.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

const char* const kMonthCodes[] = {"B1010", "B2570", "KK010", "G2101", "640001", "641002", "642003", "643004", "644005"};
const char* const kMonthDis[] = {"J00", "J02.9", "J03.9", "J06.9"};

// The chart database of 2008-05 with `visits` visits of visits / 2 patients (days d and d + 14).
void Month_Chart(const QString& path, int visits) {
  DbError e;
  Schema_Create(SchemaFamily::Chart, path, &e);
  auto chart = Database::Open(path + ".mdb", Database::ReadWrite);
  const int patients = visits / 2;
  chart->Begin();
  QString sql = "insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb6,johap_bun,johap,jumin,yulyek,nm,tot,bu,cho,"
                "so1,so2,pga,jang,dae,tn1,tn2,jiwon,tt1";
  for (int i = 1; i <= 9; ++i) sql += QString(",code%1,dos%1,day%1").arg(i);
  sql += ") values (?,?,?,'01',1,0,0,1,0,1,?,?,1,?,?,?,?,0,0,0,0,0,1,0,0,' '";
  for (int i = 1; i <= 9; ++i) sql += ",?,?,?";
  sql += ")";
  for (int v = 0; v < visits; ++v) {
    const int p = v % patients;
    const QString code = QString::number(100000 + p);
    const QString ymd = QString("200805%1").arg(v / patients * 14 + 1 + p % 14, 2, 10, QChar('0'));
    QVariantList a{ymd + code + "^01", code, ymd, p % 2 ? "00000000000" : "11100000000",
                   QString("80%1").arg(p, 11, 10, QChar('0')), "환자" + code, 10000 + p, 3000, 7000 + p};
    const int lines = 5 + (v * 7 + p) % 5;  // 5 to 9
    a << (v < patients ? "AA154" : "AA254") << 1 << 1;
    for (int i = 2; i <= 9; ++i) {
      if (i <= lines) a << kMonthCodes[(p + i) % 9] << 1 << (i > 5 ? 3 : 1);
      else a << QString() << 0 << 0;
    }
    chart->Exec(sql, a);
    chart->Exec("insert into disday (key, code, sw, ymd, code1, code2) values (?,?,'01',?,?,?)",
                {ymd + code + "^01", code, ymd, kMonthDis[p % 4], kMonthDis[(p + 1) % 4]});
  }
  for (int p = 0; p < patients; ++p) {
    const QString code = QString::number(100000 + p);
    chart->Exec("insert into dis (key, code, sw, code1) values (?,?,'01',?)", {code + "^01", code, kMonthDis[p % 4]});
  }
  chart->Commit();
}

// The weekly claim list's query as the loader runs it for the whole month of every insurer.
const char kWeekSql[] =
    "select s.[key] as [key],s.code as code,s.ymd as ymd,s.gb1 as gb1,s.gb3 as gb3,s.tt1 as tt1,s.johap_bun as johap_bun,"
    "s.johap as johap,s.jumin as jumin,s.yulyek as yulyek,s.nm as nm,s.so1 as so1,s.so2 as so2,s.pga as pga,"
    "s.tot as tot,s.bu as bu,s.cho as cho,s.jang as jang,s.dae as dae,s.tn1 as tn1,d.code1 as dcode1,s.jiwon as jiwon"
    " from slip as s inner join disday as d on s.code = d.code and s.ymd = d.ymd"
    " where s.[no] = '01' and s.gb1 in (1,2,3,4,5) and s.ymd >= ? and s.ymd <= ?"
    " and (s.tot > ? or s.gb3 = 7 or s.gb3 = 23) order by s.gb1 asc,s.code asc,s.ymd asc,s.johap asc";

struct ClinicList {
  std::unique_ptr<test::TempRoot> root;
  std::unique_ptr<ClaimListModelWindow> win;
  explicit ClinicList(int visits) {
    App_Build = AppBuild::Qel_Ask;
    root = std::make_unique<test::TempRoot>(true);
    Load_Setup();
    AskList_LoadersInstall();
    Setup_Ary(160) = "0";
    Hosp_Kind = false;  // a clinic: the weekly loader
    root->WriteFile("C:\\QEL\\DB\\ASKWORK\\keep.txt", "");
    Month_Chart("C:\\QEL\\DB\\CH0805", visits);
    Ask_Week = "0";
    Ask_PeriodMonth = "200805";
    Ask_PeriodYymm = "0805";
    Ask_PeriodFrom = "20080501";
    Ask_PeriodTo = "20080531";
    AskIdx_Kind = 2;
    win = std::make_unique<ClaimListModelWindow>();
    win->SetAskComBo(0, "00.All", 0);
    win->SetAskComBo(1, "0. All", 0);
    win->SetAskComBo(2, "0. All", 0);
    win->SetAskComBo(3, "2008", 0);
    win->SetAskComBo(4, "05", 4);
    AskList_Shape(*win->ChoSpread(0), true);
  }
  ~ClinicList() {
    win.reset();
    Data_CloseAll();
    root.reset();
    Setup_Ary.Clear();
    Hosp_Kind = false;
    App_Build = AppBuild::Qel;
  }
};

void BM_ClinicClaimList(benchmark::State& state) {
  const int visits = int(state.range(0));
  ClinicList c(visits);
  Dialog_Script quiet;
  if (state.range(1) == 0) {
    // a month made before the day index: the join finds its day's rows through the date alone
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    db->Exec("DROP INDEX IF EXISTS DisDay_code_ymd");
  }
  int rows = 0;
  for (auto _ : state) {
    c.win->ChoSpread(0)->SetMaxRows(0);
    AskList_Load(*c.win, 0, 0, 1, 3, 4);
    rows = c.win->ChoSpread(0)->MaxRows();
  }
  state.counters["rows"] = rows;
  state.counters["per_visit"] =
      benchmark::Counter(double(visits) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// second argument 0: without the day index, as months made before it were
// the month sizes (a smoke run takes the smallest only)
std::vector<int64_t> Month_Sizes() { return Bench_Smoke() ? std::vector<int64_t>{300} : std::vector<int64_t>{300, 1000, 3000}; }

BENCHMARK(BM_ClinicClaimList)
    ->ArgsProduct({Month_Sizes(), {1, 0}})
    ->ArgNames({"visits", "day_index"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(Bench_MinTime(0.5));

// The floor: the same query on the same file through SQLite's own interface, every column read as text.
void BM_ClinicClaimList_BareSqlite(benchmark::State& state) {
  const int visits = int(state.range(0));
  ClinicList c(visits);
  sqlite3* db = nullptr;
  sqlite3_open_v2(c.root->Local("C:\\QEL\\DB\\CH0805.mdb").toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  int rows = 0;
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kWeekSql, -1, &st, nullptr);
    sqlite3_bind_text(st, 1, "20080501", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, "20080531", -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 3, 0);
    rows = 0;
    size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int k = 0; k < sqlite3_column_count(st); ++k) {
        const unsigned char* t = sqlite3_column_text(st, k);
        if (t) bytes += size_t(sqlite3_column_bytes(st, k));
      }
      ++rows;
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  state.counters["rows"] = rows;
  state.counters["per_visit"] =
      benchmark::Counter(double(visits) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClinicClaimList_BareSqlite)
    ->ArgsProduct({Month_Sizes()})
    ->ArgName("visits")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(Bench_MinTime(0.5));

// --- the claim window over the month --------------------------------------------------------------

struct ClaimWindowMonth {
  std::unique_ptr<test::TempRoot> root;
  std::unique_ptr<Dialog_Script> script;
  std::unique_ptr<frmAskInf> w;
  ClaimWindowMonth() {
    App_Build = AppBuild::Qel_Ask;
    Clock_Set(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    root = std::make_unique<test::TempRoot>(true);
    script = std::make_unique<Dialog_Script>();
    App_EndHook = [] {};
    Outside_StartHook = [](const QString&, const QStringList&) { return qint64(1); };
    EdiDetail_Join();  // the claim program's specific-detail step of the files, as its main() joins it
    root->WriteFile("C:\\QEL\\DB\\ASKWORK\\keep.txt", "");
  }
  void Open() {
    w = std::make_unique<frmAskInf>();
    w->Form_Load();
  }
  ~ClaimWindowMonth() {
    w.reset();
    EdiDetail_Hook = nullptr;
    EdiDetail_Input = nullptr;
    Outside_StartHook = nullptr;
    App_EndHook = nullptr;
    Data_CloseAll();
    script.reset();
    root.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    App_Build = AppBuild::Qel;
  }
};

void BM_ClaimRunEdi(benchmark::State& state) {
  const int visits = int(state.range(0)), patients = visits / 2;
  ClaimWindowMonth m;
  if (!Bench_PricesFrom2008()) state.SkipWithError("the fee master could not be prepared");
  Month_Chart("C:\\QEL\\DB\\CH0805", visits);
  {
    auto ask = Database::Open("C:\\QEL\\DB\\ASK.mdb", Database::Create);
    Schema_CreateTable(*ask, 25);
    Schema_CreateTable(*ask, 27);
  }
  m.Open();
  frmAskInf& w = *m.w;
  w.SSTab1->setCurrentIndex(1);
  w.SSTab1_Click(1);
  w.AskComBo_[6]->setCurrentIndex(2008 - 1996);
  w.AskComBo_Click(6);
  w.AskComBo_[7]->setCurrentIndex(4);
  w.AskComBo_Click(7);
  Ask_SourceCopy("0805", 0);
  Spread& L = *w.ChoSpread(4);
  L.SetMaxRows(patients);
  for (int p = 0; p < patients; ++p) {
    const int r = p + 1;
    const int d1 = 1 + p % 14, d2 = d1 + 14;
    L.SetText(r, 0, QString::number(r));
    L.SetText(r, 3, "21 일반");
    L.SetText(r, 4, QString::number(100000 + p));
    L.SetText(r, 5, "환자");
    L.SetText(r, 6, "01");
    L.SetText(r, 11, QString("%1,%2").arg(d1, 2, 10, QChar('0')).arg(d2, 2, 10, QChar('0')));
    L.SetText(r, 17, "2");
    L.SetText(r, 23, "1,1");
  }
  const QString edi = Path_Local("C:\\QEL\\EDI");
  int files = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QDir(edi).removeRecursively();
    QDir().mkpath(edi);
    Ask_EdiNo = "0001";
    state.ResumeTiming();
    Ask_Main(w, 4, 4, 4, 5, 6, 7);
    files = int(QDir(edi).entryList(QDir::Files).size());
    if (files == 0) state.SkipWithError("the claim run wrote no file");
  }
  state.counters["statements"] = patients;
  state.counters["files"] = files;
}
BENCHMARK(BM_ClaimRunEdi)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(2));

// The floor of the claim files' writing: the records of BM_EdiClaimFiles (3,000 statements of 15
// lines and their general records, 45,001 lines of up to 200 characters) formatted and written with stdio.
void BM_EdiPlainRecords(benchmark::State& state) {
  test::TempRoot root;
  const QString path = root.Local("C:\\QEL\\EDI\\plain.txt");
  QDir().mkpath(QFileInfo(path).absolutePath());
  for (auto _ : state) {
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f) {
      state.SkipWithError("the plain file could not be opened");
      break;
    }
    std::fprintf(f, "%-200s\r\n", "H");
    int64_t line = 2;
    for (int s = 1; s <= 3000; ++s) {
      std::fprintf(f, "%8s%06d%-5s%-8s%-13s%012d%012d%012d%-120s\r\n", "200803", s, "0001", "홍길동", "8001011234567",
                   15000, 4500, 10500, "");
      for (int l = 0; l < 14; ++l, ++line)
        std::fprintf(f, "%8s%06d%04lld%-2s%-2s%-9s%010.2f%05d%05d%010d%-130s\r\n", "200803", s, (long long)line, "03",
                     "01", "641900010", 400.0, 3, 3, 3600, "");
    }
    if (std::fclose(f) != 0 || QFileInfo(path).size() == 0) state.SkipWithError("the plain file was not written");
  }
}
BENCHMARK(BM_EdiPlainRecords)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

// The claim window opened on the demo clinic: its grids laid out, its lists and combos filled.
void BM_ClaimWindowStart(benchmark::State& state) {
  ClaimWindowMonth m;
  for (auto _ : state) {
    m.Open();
    state.PauseTiming();
    m.w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClaimWindowStart)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(5));

}  // namespace
}  // namespace qel
