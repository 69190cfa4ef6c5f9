// The record store against bare SQLite: Find_Data and Save_Data on a patient table of 50,000 rows
// and a visit list of 200,000, each beside a bare open + prepared statement + close of the same row.
// Counters: store_us and bare_us per call, and ratio = store / bare (the store aims at 2 or less).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "core/app_build.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/records/record_layout.h"
#include "core/schema_base.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Times Find_Data and Save_Data against hand-written SQLite calls on the same row of the same
// file. One shared Fixture fills both files on first use, and kTables tells each benchmark which
// table, file, statement and key function to take. Each iteration runs the store first and the
// bare call second, adds both times up separately, and Report turns the sums into counters. The
// library's own time column covers both halves together, so only the counters compare them.
constexpr int kPersons = 50000;
constexpr int kVisits = 200000;
const QString kPersonDb = QStringLiteral("c:\\qel\\db\\PERSON.mdb");
const QString kListDb = QStringLiteral("c:\\qel\\db\\LIST2026.mdb");

QString Chart_No(int i) { return QString::number(100000 + i); }
// The date repeats every 365 rows and the chart number every 50,000, so a pair returns only after
// 3,650,000 rows and the 200,000 keys are all different. Row 400 gives 5 February and chart
// 100400: "20260205100400".
QString Visit_Key(int i) {
  const QDate d = QDate(2026, 1, 1).addDays(i % 365);
  return d.toString("yyyyMMdd") + Chart_No(i % kPersons);
}

// The two files, made once per run in a temporary root.
struct Fixture {
  test::TempRoot root;
  QString personLocal, listLocal;

  Fixture() {
    App_Build = AppBuild::Qel;
    Fill(kPersonDb, 17, kPersons,
         "INSERT INTO person (code, YMD, Nm, Id, Tel, Addr1, Addr2, gb1, jk1, jh1, jhnm1, Mv, Pid, EMail) "
         "VALUES (?, '20260105', ?, '8001011234567', '010-1234-5678', '서울특별시 강남구 테헤란로 123', '101동 202호', "
         "1, '20260101', '12345678901', '국민건강보험공단', '고혈압', ?, 'a@b.kr')",
         [](int i) { return QVariantList{Chart_No(i), "환자" + QString::number(i), Chart_No(i)}; });
    Fill(kListDb, 19, kVisits,
         "INSERT INTO list (Key, code, YMD, Id, Nm, gb1, gb2, Tme, TPrice, TotPrice, BPrice, AsCode, sw1, tt1, "
         "SHPrice, OdPrice, Jiwon) VALUES (?, ?, ?, '8001011234567', ?, 1, 2, '09:30:00', 15000, 15000, 4500, "
         "'ABC', 9, '1', 4500, 4500, 0)",
         [](int i) {
           // The date part has a fixed 8 characters, so the key splits back into chart number and
           // YMD without a separator.
           const QString key = Visit_Key(i);
           return QVariantList{key, key.mid(8), key.left(8), "환자" + QString::number(i % kPersons)};
         });
    personLocal = Path_Local(kPersonDb);
    listLocal = Path_Local(kListDb);
  }

  // Runs one prepared insert for all rows inside a single transaction; values(i) must return
  // exactly as many entries as the statement has placeholders. Any failure ends the program
  // through qFatal, so no benchmark runs on a half-filled table. q is declared after db and is
  // therefore destroyed before it.
  template <class Values>
  static void Fill(const QString& path, int16_t table, int rows, const char* sql, Values values) {
    auto db = Database::Open(path, Database::Create);
    if (!db || !Schema_CreateTable(*db, table)) qFatal("bench fixture: cannot create %s", qPrintable(path));
    db->Begin();
    Query q(*db, QString::fromUtf8(sql));
    for (int i = 0; i < rows; ++i) {
      q.Reset();
      q.BindAll(values(i));
      q.Next();
      if (q.Error().Failed()) qFatal("bench fixture: %s", qPrintable(q.Error().text));
    }
    db->Commit();
  }
};

// The static is built on the first call and kept until the program ends, so the filling is paid
// once, outside the timed loops, however often the library calls a benchmark.
Fixture& The_Fixture() {
  static std::unique_ptr<Fixture> f = std::make_unique<Fixture>();
  return *f;
}

using Clock = std::chrono::steady_clock;
double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Bare SQLite: open, prepare, bind the key, step, read every column, finalize, close.
void Bare_Select(const QString& local, const char* sql, const QString& key) {
  sqlite3* db = nullptr;
  // Without the create flag a wrong path fails to open instead of producing an empty database.
  sqlite3_open_v2(local.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  const QByteArray k = key.toUtf8();
  sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) {
    const int n = sqlite3_column_count(st);
    // Reading each column as text makes SQLite decode the whole row, and DoNotOptimize keeps the
    // unused results from being dropped.
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(sqlite3_column_text(st, i));
  }
  // The statement has to be finalized first: sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// Bare SQLite write: open, BEGIN IMMEDIATE, prepared update of the same columns, COMMIT, close.
void Bare_Update(const QString& local, const QString& sql, const QVariantList& values) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(local.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  const QByteArray text = sql.toUtf8();
  sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr);
  for (int i = 0; i < values.size(); ++i) {
    const QVariant& v = values[i];
    if (v.typeId() == QMetaType::QString) {
      const QByteArray u = v.toString().toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the bytes; u is gone at the end of this block, long
      // before the step reads the value. Parameters count from 1, hence i + 1.
      sqlite3_bind_text(st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::Double) {
      sqlite3_bind_double(st, i + 1, v.toDouble());
    } else {
      sqlite3_bind_int64(st, i + 1, v.toLongLong());
    }
  }
  sqlite3_step(st);
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// store and bare are sums in microseconds over all iterations. Sums of 900 and 600 over 100
// iterations give 9 and 6 per call and a ratio of 1.5; a bare sum of 0 reports ratio 0.
void Report(benchmark::State& state, double store, double bare) {
  const double n = double(state.iterations());
  state.counters["store_us"] = store / n;
  state.counters["bare_us"] = bare / n;
  state.counters["ratio"] = bare > 0 ? store / bare : 0;
}

// local is a pointer to a Fixture member because the local paths are known only once the fixture
// is built, while this table is a constant. The benchmark argument is the index into kTables: 0
// for person, 1 for list.
struct Table {
  int16_t no;
  const QString* path;
  QString Fixture::*local;
  const char* select;
  int rows;
  QString (*key)(int);
};
const Table kTables[] = {
    {17, &kPersonDb, &Fixture::personLocal, "SELECT * FROM person WHERE code = ?", kPersons, &Chart_No},
    {19, &kListDb, &Fixture::listLocal, "SELECT * FROM list WHERE Key = ?", kVisits, &Visit_Key},
};

void BM_RecordStore_Find(benchmark::State& state) {
  Fixture& f = The_Fixture();
  const Table& t = kTables[state.range(0)];
  state.SetLabel(t.no == 17 ? "person 50000" : "list 200000");
  double store = 0, bare = 0;
  int i = 0;
  for (auto _ : state) {
    // 7919 has no common factor with 50,000 or 200,000, so the first calls, as many as there are
    // rows, each hit a different row in scattered order. For persons, i = 7 gives 55433 % 50000 =
    // 5433, chart 105433.
    const QString key = t.key((i++ * 7919) % t.rows);
    auto a = Clock::now();
    const bool found = Find_Data(t.no, key, *t.path, 1);
    auto b = Clock::now();
    Bare_Select(f.*t.local, t.select, key);
    auto c = Clock::now();
    if (!found) state.SkipWithError("row not found");
    store += Us(b - a);
    bare += Us(c - b);
  }
  Report(state, store, bare);
}
BENCHMARK(BM_RecordStore_Find)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RecordStore_Save(benchmark::State& state) {
  Fixture& f = The_Fixture();
  const Table& t = kTables[state.range(0)];
  state.SetLabel(t.no == 17 ? "person 50000" : "list 200000");
  double store = 0, bare = 0;
  int i = 0;
  for (auto _ : state) {
    const QString key = t.key((i++ * 7919) % t.rows);
    // Loading the record, changing one field and building the bare statement are kept out of the
    // library's time. The field takes the running number, so the save has a new value to write.
    state.PauseTiming();
    Find_Data(t.no, key, *t.path, 1);
    if (t.no == 17)
      Rec_Person.Tel = QString::number(i).leftJustified(20);
    else
      Rec_List.TPrice = i;
    // the bare write sets the same columns to the same values
    const RecordLayout& layout = *Table_Def(t.no)->layout;
    QStringList sets;
    QVariantList values;
    for (const WrittenColumn& c : Layout_WrittenColumns(layout, kPartMain)) {
      sets << '"' + c.column->name + "\" = ?";
      values << c.value;
    }
    // The key goes last because its placeholder stands in the WHERE clause, after those of all the
    // SET columns.
    values << key;
    const QString sql = "UPDATE " + QString(Table_Def(t.no)->table) + " SET " + sets.join(", ") + " WHERE " +
                        (t.no == 17 ? "code" : "Key") + " = ?";
    state.ResumeTiming();
    auto a = Clock::now();
    const int16_t r = Save_Data(t.no, key, *t.path, 1);
    auto b = Clock::now();
    Bare_Update(f.*t.local, sql, values);
    auto c = Clock::now();
    if (r != 0) state.SkipWithError("save failed");
    store += Us(b - a);
    bare += Us(c - b);
  }
  Report(state, store, bare);
}
BENCHMARK(BM_RecordStore_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qel
