// A visit registration on an idle data folder: the audit row and the day's visit row of a new visit
// (Visit_Write mode 0 with its ListLog row), in a visit list of 20,000 rows. Counter: us per
// registration. A desk registers one patient every few seconds; this is the price of one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"
#include "reception/visit_write.h"
#include "tests/reception/visit_fixture.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

constexpr int kVisits = 20000;

struct RegisterFixture {
  test::TempRoot root;
  test::FakeForm form;

  RegisterFixture() {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(584) = "1";
    Com_Name = "DESK1";
    Com_Addr = "00-11-22-33-44-55";
    Clock_Set(QDateTime(QDate(2026, 3, 5), QTime(10, 11, 12)));
    DbError e;
    if (!Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST2026", &e) || !Create_ListLog("C:\\QEL\\DB\\ListLog2026"))
      qFatal("bench fixture: %s", qPrintable(e.text));
    auto db = Database::Open("C:\\QEL\\DB\\LIST2026.mdb", Database::ReadWrite);
    db->Begin();
    Query q(*db, "INSERT INTO list (Key, code, YMD, Nm, sw1) VALUES (?, ?, ?, '환자', 9)");
    for (int i = 0; i < kVisits; ++i) {
      const QString ymd = QDate(2026, 1, 1).addDays(i % 60).toString("yyyyMMdd");
      const QString code = QString::number(500000 + i);
      q.Reset();
      q.BindAll({ymd + code, code, ymd});
      q.Next();
    }
    db->Commit();
    form.mask[2] = "8001011234567";
    form.text[0] = "홍길동";
  }
};

void BM_VisitRegister_Idle(benchmark::State& state) {
  static std::unique_ptr<RegisterFixture> f = std::make_unique<RegisterFixture>();
  int i = 0;
  double us = 0;
  for (auto _ : state) {
    const QString chartNo = QString::number(100000 + i++);
    const auto a = std::chrono::steady_clock::now();
    const int16_t r = Visit_Write(f->form, 0, "20260305", chartNo, QString(), QStringLiteral("A"));
    us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count();
    if (r != 0) state.SkipWithError("registration failed");
  }
  state.counters["us"] = us / double(state.iterations());
}
BENCHMARK(BM_VisitRegister_Idle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qel
