// The waiting-list fill that every workstation's timer repeats: a busy day of 300 visits with the
// day's appointments merged in, sorted, and the consulting-room marks applied. It must stay well
// under 50 ms so that a refresh never stalls typing.
#include <benchmark/benchmark.h>

#include "chart/chart_wait.h"
#include "core/list_search2.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/wait_lists.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// The fixture's file LIST2024 and the clock set in each benchmark belong to this day; changing it
// means changing those too.
const QString kDay = QStringLiteral("20240305");

// Clears all settings, then writes the day's three databases and one room file below root. Visits
// must stay under 960, where the hour would reach 24, and above 150, so that the code in the room
// file belongs to a visit.
void Make_Day(test::TempRoot& root, int visits, int appointments) {
  Setup_Ary.Clear();
  Setup_Ary(28) = "c:\\qel\\db\\LIST";
  Setup_Ary(100) = "YES";
  Setup_Ary(333) = "YES";
  Setup_Ary(553) = "20";
  Setup_Ary(82) = "수술";
  Db_Reserve = "c:\\qel\\db\\reserve";
  Db_Person = "c:\\qel\\db\\person";
  auto list = Database::Open("c:\\qel\\db\\LIST2024.mdb", Database::Create);
  auto reserve = Database::Open(Db_Reserve + ".mdb", Database::Create);
  auto person = Database::Open(Db_Person + ".mdb", Database::Create);
  // Each number has to create the table that the inserts below name in that database: list,
  // reserve and person.
  Schema_CreateTable(*list, 19);
  Schema_CreateTable(*reserve, 59);
  Schema_CreateTable(*person, 17);
  list->Begin();
  for (int i = 0; i < visits; ++i) {
    const QString code = QString::number(100000 + i);
    const QString tme = QStringLiteral("%1:%2:00").arg(8 + i / 60, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0'));
    // Twelve bound values fill thirteen columns, as gb2 is a literal 1. The different divisors mix
    // the states: visit 77 comes at 09:17 with Nw -1, sw1 2, gb4 3 and gb5 3, and blanks in tt2
    // and tt4. With 300 visits the last one comes at 12:59.
    list->Exec(QStringLiteral("INSERT INTO list (Key, code, YMD, Id, Nm, Nw, sw1, gb2, gb4, gb5, Tme, tt2, tt4) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)"),
               {kDay + code, code, kDay, "7501011234567", QStringLiteral("환자%1").arg(i), i % 7 == 0 ? -1 : 0,
                1 + i % 4, i % 11 == 0 ? 3 : 0, 1 + i % 3, tme, i % 5 == 0 ? "1" : " ", i % 9 == 0 ? "2" : " "});
  }
  list->Commit();
  reserve->Begin();
  person->Begin();
  for (int i = 0; i < appointments; ++i) {
    // These codes start at 200000 and the visits' at 100000, so no appointment belongs to a
    // patient already on the list, and the merge adds rows. Only the appointment patients get a
    // person row.
    const QString code = QString::number(200000 + i);
    reserve->Exec(QStringLiteral("INSERT INTO reserve (Key, code, YMD, Nm, Tme, gb1, gb2, tn1) VALUES (?, ?, ?, ?, ?, 1, 1, 1)"),
                  {kDay + code, code, kDay, QStringLiteral("예약%1").arg(i), QStringLiteral("%1:30:00").arg(9 + i % 8, 2, 10, QChar('0'))});
    person->Exec(QStringLiteral("INSERT INTO person (code, Nm, Id) VALUES (?, ?, ?)"), {code, "예약", "9001011234567"});
  }
  reserve->Commit();
  person->Commit();
  // 100150 is the code of visit 150, the one at 10:30.
  root.WriteFile("c:\\qel\\db\\LIST01.ini", "100150\r\n");
}

void BM_ListSearch2_DayOf300(benchmark::State& state) {
  test::TempRoot root;
  Make_Day(root, 300, static_cast<int>(state.range(0)));
  // 18:00 is later than every visit and every appointment, the last of which is at 16:30.
  Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(18, 0)));
  Spread grid(500, 13);
  ListSearch2Form form{QStringLiteral("frmchart"), &grid, {0, 0, 0}};
  for (auto _ : state) {
    // the chart clears its grid before every fill
    grid.ClearRange(0, 0, grid.MaxRows(), grid.MaxCols(), false);
    List_Search2(form, kDay, QStringLiteral("0"));
    benchmark::DoNotOptimize(grid.GetText(1, 1));
  }
  state.counters["rows"] = grid.GetText(0, 0).toDouble();
  // Called while root still exists, so the databases are closed before the folder goes. The clock
  // and settings are global and are put back for the next benchmark.
  Data_CloseAll();
  Clock_Set(QDateTime());
  Setup_Ary.Clear();
}
// Each argument is the number of appointments, so the fill is measured once with 20 and once with
// 60 on top of the 300 visits.
BENCHMARK(BM_ListSearch2_DayOf300)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond);

// The chart's refresh at every period of every chart: the list cleared and coloured (500 rows),
// then filled. It stays under the same bound.
void BM_ChartWait_Refresh_DayOf300(benchmark::State& state) {
  test::TempRoot root;
  Make_Day(root, 300, static_cast<int>(state.range(0)));
  Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(18, 0)));
  Spread grid(50, 13), palette(9, 9);
  QStringList colors;
  // The list needs an entry at index 26 before the next line can assign it; 41 strings give
  // indexes 0 to 40, all but that one empty.
  for (int i = 0; i < 41; ++i) colors << QString();
  colors[26] = QStringLiteral("2,3");
  ChartWait w;
  // w holds bare pointers to the grids and the colour list. They are declared before it, so they
  // outlive it.
  w.ChtDeGi = &grid;
  w.vaSpread1 = &palette;
  w.ChtColor_Set = &colors;
  w.visitDate = [] { return kDay; };
  for (auto _ : state) {
    DeGi_Refresh(w);
    benchmark::DoNotOptimize(grid.GetText(1, 1));
  }
  state.counters["rows"] = grid.GetText(0, 0).toDouble();
  Data_CloseAll();
  Clock_Set(QDateTime());
  Setup_Ary.Clear();
}
BENCHMARK(BM_ChartWait_Refresh_DayOf300)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond);

// The reception's refresh: the waiting list and the payment list of the same day.
void BM_ReceptionLists_DayOf300(benchmark::State& state) {
  test::TempRoot root;
  Make_Day(root, 300, static_cast<int>(state.range(0)));
  Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(18, 0)));
  Spread wait(500, 8), pay(500, 12);
  ReceptionWait w;
  w.waitGrid = &wait;
  w.payGrid = &pay;
  w.receptionDate = kDay;
  // Both lists are filled in one pass, so the time is their sum; the counter afterwards reports
  // the waiting list only.
  for (auto _ : state) {
    List_Search(w);
    PayWait_Search(w);
    benchmark::DoNotOptimize(wait.GetText(1, 1));
  }
  state.counters["waiting"] = w.waitCount;
  Data_CloseAll();
  Clock_Set(QDateTime());
  Setup_Ary.Clear();
}
BENCHMARK(BM_ReceptionLists_DayOf300)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
