// The press of "Insert" of the cast room's default-fee grid: all 66 rows into a fee master of 20,000
// items, every press with a new date so that every item moves its slots.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "rooms/room_fee_insert.h"
#include "rooms/room_fee_tables.h"
#include "rooms/room_table.h"
#include "tests/support/temp_root.h"

namespace {

using namespace qel;

void BM_CastFees_Insert66(benchmark::State& state) {
  test::TempRoot root;
  Dialog_Script script;
  Medi_Ver = 2;
  Db_Medi = QStringLiteral("c:\\qel\\db\\medibench");
  {
    auto db = Database::Open(Db_Medi + ".mdb", Database::Create);
    Schema_CreateTable(*db, 15);
    db->Begin();
    for (int i = 0; i < 20000; ++i) {
      const QString code = i < 66 ? QStringLiteral("CC%1").arg(i + 1, 2, 10, QLatin1Char('0')) : QStringLiteral("X%1").arg(i);
      db->Exec(QStringLiteral("insert into medi (code, jk5, price25) values (?, '20000101', 100)"), {code});
    }
    db->Commit();
  }
  Spread grid(1, 1);
  Room_FeeGrid_Fill(grid, RoomKind::Cast);
  QDate day(2027, 1, 1);
  for (auto _ : state) {
    grid.SetText(1, 9, day.toString(QStringLiteral("yyyyMMdd")));
    day = day.addDays(1);
    const auto r = Room_Fees_Insert(grid, Cast_FeeRoom());
    if (r.written <= 0 || !r.failed.isEmpty()) state.SkipWithError("fee rows not written");
  }
  state.SetLabel("per press: 66 items shifted in medi of 20,000");
  Medi_Ver = 1;
  Db_Medi.clear();
}
BENCHMARK(BM_CastFees_Insert66)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(10));

}  // namespace
