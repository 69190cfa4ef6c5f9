// The treatment statistics window's Opens: tab 0 over two year files of 30,000 visits each (3,000
// patients seen in both years) and tab 4's delivery notes of a year (2,000 note items of 200 notes).
// Each must stay under a second.
#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QTabWidget>

#include "core/records/delivery_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

constexpr int kVisitsPerYear = 30000;
constexpr int kPatients = 3000;
constexpr int kNoteItems = 2000;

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

void Treat_Year(int year) {
  const QString prefix = Tbl_DbListPrefix + QString::number(year);
  Schema_Create(SchemaFamily::List, prefix);
  auto db = Database::Open(prefix + ".mdb", Database::ReadWrite);
  db->Begin();
  for (int i = 0; i < kVisitsPerYear; ++i) {
    const QString ymd = QString("%1%2%3").arg(year).arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0'));
    const QString code = QString("P%1").arg(i % kPatients, 5, 10, QChar('0'));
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
BENCHMARK(BM_TreatPatientsTwoYears)->Unit(benchmark::kMillisecond)->Iterations(3);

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
BENCHMARK(BM_TreatDeliveryNotesYear)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qel
