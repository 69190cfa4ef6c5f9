// The treatment statistics window's Opens: tab 0 over two year files of 30,000 visits each (3,000
// patients seen in both years) and tab 4's delivery notes of a year (2,000 note items of 200 notes).
// Each must stay under a second. Tab 3's code usage and the chronic-fee recount over a year of twelve
// months (2,000 visits a month, 20 order lines a visit): each under five seconds, the backup included.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>

#include "bench/bench_smoke.h"
#include "core/records/delivery_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_mansung_cnt.h"
#include "statistics/treat/frm_tbl3.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

constexpr int kVisitsPerYear = 30000;
constexpr int kPatients = 3000;
constexpr int kNoteItems = 2000;

// Writes P00000 to P02999, the same numbering that Treat_Year and the delivery notes draw their
// patients from. One transaction holds all rows, because SQLite would otherwise commit each insert
// separately.
void Treat_People() {
  Db_Person = "C:\\QEL\\DB\\PERSON";
  Schema_Create(SchemaFamily::Person, Db_Person);
  auto db = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
  db->Begin();
  for (int p = 0; p < kPatients; ++p)
    db->Exec("insert into person (code, Nm, Id, pnm5) values (?, ?, ?, ?)",
             {QString("P%1").arg(p, 5, 10, QChar('0')), QString("환자%1").arg(p), "8001012345678", "보험자"});
  db->Commit();
}

// Builds its file name from Tbl_DbListPrefix, which the caller must have set. Each of the 3,000
// patients gets 30,000 / 3,000 = 10 visits in the year.
void Treat_Year(int year) {
  const QString prefix = Tbl_DbListPrefix + QString::number(year);
  Schema_Create(SchemaFamily::List, prefix);
  auto db = Database::Open(prefix + ".mdb", Database::ReadWrite);
  db->Begin();
  for (int i = 0; i < kVisitsPerYear; ++i) {
    // Days stop at 28, so every date exists in February too. Visit 40 lands on month 1 + 4 = 5 and
    // day 1 + 12 = 13.
    const QString ymd = QString("%1%2%3").arg(year).arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0'));
    const QString code = QString("P%1").arg(i % kPatients, 5, 10, QChar('0'));
    // The visit number at the end of the key is needed: visits 0 and 21000 are both patient P00000
    // on January 1, since 21,000 divides by 3,000, 12 and 28. Date and code alone would give them
    // one key.
    db->Exec("insert into list (Key, code, YMD, gb1, gb2, gb3, gb5, tn1, TotPrice, CPrice, BPrice, SPrice) "
             "values (?, ?, ?, 1, 1, 0, 1, 4, 12000, 9000, 3000, 3000)",
             {ymd + code + QString::number(i), code, ymd});
  }
  db->Commit();
}

void BM_TreatPatientsTwoYears(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script quiet;
  Setup_Ary.Clear();
  // Set before Treat_Year, which appends 2025 and 2026 to it to name the two files.
  Tbl_DbListPrefix = "C:\\QEL\\DB\\LIST";
  Treat_People();
  Treat_Year(2025);
  Treat_Year(2026);
  FrmTbl3 w;
  w.TabTbl->setCurrentIndex(0);
  w.SDate1[0]->setDate(QDate(2025, 1, 1));
  w.SDate1[1]->setDate(QDate(2026, 12, 31));
  for (auto _ : state) w.Cmdmain_Click(0);
  state.counters["patients"] = w.SpTbl1->MaxRows() - 1;
  Setup_Ary.Clear();
}
BENCHMARK(BM_TreatPatientsTwoYears)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

void BM_TreatDeliveryNotesYear(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script quiet;
  Setup_Ary.Clear();
  Setup_Ary(271) = "C:\\QEL\\DB\\PRG";
  Treat_People();
  Prg_DbCreate(Prg_DbFile());
  {
    auto db = Database::Open(Prg_DbFile(), Database::ReadWrite);
    db->Begin();
    for (int i = 0; i < kNoteItems; ++i) {
      // Ten items in a row share a note. Item 23 belongs to note 2, so its patient is P00014, its
      // date 20260303 and its rowid value 1 + 3 * 2 = 7. The rowid values run 1, 3, up to 19 and
      // start again with the next note. The 200 notes have 200 different patients, as 199 * 7
      // stays below 3,000.
      const int note = i / 10;
      db->Exec("insert into dvnote (ChartNo, wrdate, \"rowid\", dresult) values (?, ?, ?, ?)",
               {QString("P%1").arg(note * 7 % kPatients, 5, 10, QChar('0')),
                QString("2026%1%2").arg(1 + note % 12, 2, 10, QChar('0')).arg(1 + note % 28, 2, 10, QChar('0')),
                1 + i % 10 * 2, QString("item %1").arg(i)});
    }
    db->Commit();
  }
  FrmTbl3 w;
  w.TabTbl->setCurrentIndex(4);
  w.DeliveryTab->setCurrentIndex(1);
  w.EdcDate[2]->setDate(QDate(2026, 1, 1));
  w.EdcDate[3]->setDate(QDate(2026, 12, 31));
  for (auto _ : state) w.Cmdmain_Click(0);
  state.counters["notes"] = w.SpTab41->MaxRows() - 1;
  Setup_Ary.Clear();
}
BENCHMARK(BM_TreatDeliveryNotesYear)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3));

constexpr int kVisitsPerMonth = 2000;
constexpr int kLinesPerVisit = 20;

// Twelve chart months of 2026 and the fee master; every tenth visit carries the AH200 fee.
void Treat_ChartYear() {
  // Callers rely on this prefix and on Db_Medi staying set after the return; the window is opened
  // only after that.
  Tbl_DbChartPrefix = "C:\\QEL\\DB\\CH";
  Db_Medi = "C:\\QEL\\DB\\MEDI";
  {
    auto medi = Database::Open(Db_Medi + ".mdb", Database::Create);
    Schema_CreateTable(*medi, 15);
    medi->Begin();
    // Only C000 carries ycode5 AH200, and C001 to C199 carry U1 to U199. The range must match the
    // codes that the visit lines below can produce.
    for (int c = 0; c < 200; ++c)
      medi->Exec("insert into medi (code, price15, price25, ycode5) values (?, 100, 10, ?)",
                 {QString("C%1").arg(c, 3, 10, QChar('0')), c == 0 ? "AH200" : QString("U%1").arg(c)});
    medi->Commit();
  }
  for (int m = 1; m <= 12; ++m) {
    const QString yymm = QString("26%1").arg(m, 2, 10, QChar('0'));
    Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm);
    auto db = Database::Open(Tbl_DbChartPrefix + yymm + ".mdb", Database::ReadWrite);
    QString sql = "insert into slip (Key, code, YMD, gb1, gb2";
    QString marks = "?, ?, ?, 1, 1";
    for (int n = 1; n <= kLinesPerVisit; ++n) {
      sql += QString(", code%1, dos%1, day%1, nm%1").arg(n);
      // One placeholder per line, for the code alone; with the first three that makes 23 bound
      // values, which args must supply in column order.
      marks += ", ?, 1, 3, '약품'";
    }
    // Declared after db, so the prepared statement is released before the database it belongs to
    // closes at the end of each month.
    Query ins(*db, sql + ") values (" + marks + ")");
    db->Begin();
    for (int v = 0; v < kVisitsPerMonth; ++v) {
      const QString ymd = QString("2026%1%2").arg(m, 2, 10, QChar('0')).arg(1 + v % 28, 2, 10, QChar('0'));
      const QString code = QString("P%1").arg(v % kPatients, 5, 10, QChar('0'));
      // The fixed ^01 is enough here: 2,000 visits a month are fewer than the 3,000 patients, so
      // no patient comes twice in a month.
      QVariantList args{ymd + code + "^01", code, ymd};
      for (int n = 1; n <= kLinesPerVisit; ++n)
        args << (n == 1 && v % 10 == 0 ? QString("C000") : QString("C%1").arg((v + n * 7) % 199 + 1, 3, 10, QChar('0')));
      ins.Reset();
      ins.BindAll(args);
      ins.Next();
    }
    db->Commit();
  }
}

void BM_TreatCodeUsageYear(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script quiet;
  Setup_Ary.Clear();
  Treat_ChartYear();
  FrmTbl3 w;
  w.TabTbl->setCurrentIndex(3);
  w.Check1[1]->setChecked(false);
  // The range covers all twelve month files, so a pass has 12 * 2,000 * 20 = 480,000 order lines
  // within its dates.
  w.SDate4[0]->setDate(QDate(2026, 1, 1));
  w.SDate4[1]->setDate(QDate(2026, 12, 31));
  for (auto _ : state) w.Cmdmain_Click(0);
  state.counters["codes"] = w.spdMedi->MaxRows() - 1;
  Setup_Ary.Clear();
}
BENCHMARK(BM_TreatCodeUsageYear)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(2));

void BM_TreatChronicRecountYear(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script quiet;
  Setup_Ary.Clear();
  Tbl_DbListPrefix = "C:\\QEL\\DB\\LIST";
  Treat_ChartYear();
  {
    auto side = Database::Open(Tbl_DbListPrefix + "SUB2026.mdb", Database::Create);
    // The table is made by hand, with four columns and no rows. COLLATE RTRIM makes SQLite ignore
    // trailing spaces when it compares the three text columns, so a padded code equals the bare
    // one. The block closes the file before the form is made.
    side->Exec("CREATE TABLE listsub (Key TEXT COLLATE RTRIM, Code TEXT COLLATE RTRIM, Ymd TEXT COLLATE RTRIM, sw1 INTEGER)");
  }
  FrmMansungCnt f;
  f.SDate[0]->setDate(QDate(2026, 1, 1));
  f.SDate[1]->setDate(QDate(2026, 12, 31));
  for (auto _ : state) f.CmdBtn_Click(0);
  state.counters["pages"] = f.SpTbl->GetValue(1, 13).toDouble();
  Setup_Ary.Clear();
}
BENCHMARK(BM_TreatChronicRecountYear)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(2));

}  // namespace
}  // namespace qel
