// The pre-claim review over a generated month of 3,000 visits in 6,000 order pages (two pages a
// visit, drugs on every page) with a drug-review client that finds nothing: the copies into the
// claim folder, the walk with every check, and the findings of one visit in twenty. It must stay
// under 1 ms a page; the counter "per_page" gives the wall time per page.
#include <benchmark/benchmark.h>

#include <QDir>
#include <memory>

#include "bench/bench_smoke.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "claim/ask_copy.h"
#include "platform/db/database.h"
#include "platform/outside/dur_review.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "review/simsa_cfg.h"
#include "review/simsa_run.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Generates master files, patients and one month of order pages, then times Simsa_Run over that
// month. SimsaBench_Month needs the temporary root and an emptied Setup_Ary, since it fills in the
// paths that it then creates files for. The clock is set to 28 December 2026, after the last
// generated visit on the 27th, and a review client that reports nothing takes the place of the
// drug check. At the end the stores are closed before the root is dropped, and the shared settings
// and clock are reset.
constexpr int kSimsaVisits = 3000, kSimsaPatients = 1000;

// Answers each check with code 0 and an empty result list, so the run still makes the call but
// gets no drug finding and no outside delay.
class SimsaNullDur : public DurReview {
 public:
  void Check(const QString&, const std::vector<DurMedicine>&, DurResultSet& out) override { out.Set(0, {}); }
  std::optional<int> Report(const std::vector<DurMedicine>&, const DurResultSet&, const std::array<QString, 10>&) override {
    return 0;
  }
};

// Makes a 13-digit number whose last digit is a weighted modulo-11 check digit. For p = 0 the
// first twelve are 800101123000, the weighted sum is 60, 60 % 11 = 5 and 11 - 5 = 6, so the result
// ends in 6. The outer % 10 folds the two-digit cases: 11 becomes 1 and 10 becomes 0.
QString SimsaBenchJumin(int p) {
  const QString twelve = QString("8%1%2").arg(p % 10).arg(101123000 + p, 10, 10, QChar('0')).left(12);
  const int w[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += twelve.at(i).digitValue() * w[i];
  return twelve + QString::number((11 - sum % 11) % 10);
}

void SimsaBench_Month(test::TempRoot& root) {
  Setup_Ary(13) = "04";
  Setup_Ary(22) = "C:\\QEL\\DB\\DIS";
  Setup_Ary(23) = "C:\\QEL\\DB\\MEDI";
  Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
  Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  Setup_Ary(36) = "C:\\QEL\\DB\\SIMSAERR";
  Setup_Ary(43) = "C:\\QEL\\DB\\ASKWORK";
  Setup_Ary(350) = "C:\\QEL\\DB\\PS";
  Setup_Ary(351) = "1.의약분업대상";
  Db_Dis = Setup_Ary(22);
  Db_Medi = Setup_Ary(23);
  Db_Person = Setup_Ary(26);
  Db_IpInf = "C:\\QEL\\DB\\IPINF";
  QDir().mkpath(root.Local("C:\\QEL\\DB\\ASKWORK"));
  DbError e;
  Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e);
  Schema_Create(SchemaFamily::Person, "C:\\QEL\\DB\\PERSON", &e);
  Create_PersonSub("C:\\QEL\\DB\\PERSONsub");
  for (const auto& [path, table] : {std::pair{QString("C:\\QEL\\DB\\DIS.mdb"), int16_t(13)}, std::pair{QString("C:\\QEL\\DB\\MEDI.mdb"), int16_t(15)},
                                    std::pair{QString("C:\\QEL\\DB\\IPINF.mdb"), int16_t(61)},
                                    std::pair{QString("C:\\QEL\\DB\\SIMSAERR.mdb"), int16_t(45)}}) {
    auto db = Database::Open(path, Database::Create);
    Schema_CreateTable(*db, table);
  }
  // The handle is a temporary, so it lives only until the end of this statement.
  Database::Open("C:\\QEL\\DB\\PS2612.mdb", Database::Create)->Exec("CREATE TABLE psslip (chtno TEXT, ymd TEXT, mbr1 INTEGER)");
  // the fee master: fees and in-house drugs of 2026
  const struct {
    const char* code;
    int br1, br4;
    const char* ycode;
  } items[] = {{"AA154", 2, 0, "AA154"}, {"B1", 2, 0, "B1000"}, {"D1", 11, 3, "641100010"}, {"D2", 11, 3, "641100020"}, {"D3", 11, 3, "641100030"}};
  for (const auto& it : items) {
    // Rec_Medi is one shared record; without the clearing, fields that the loop does not set would
    // carry over from the previous item.
    Clear_Medi();
    Rec_Medi.code = it.code;
    Rec_Medi.Unit = "T";
    Rec_Medi.br[1] = int16_t(it.br1);
    Rec_Medi.br[2] = 1;
    Rec_Medi.br[4] = int16_t(it.br4);
    // Slot 4 begins on 1 January 2026 and slot 5 on 1 January 2027, so December 2026 falls into
    // slot 4, where the ycode, name and price below are stored.
    Rec_Medi.jk[4] = "20260101";
    Rec_Medi.jk[5] = "20270101";
    Rec_Medi.ycode[4] = it.ycode;
    Rec_Medi.nmk[4] = it.code;
    Rec_Medi.price[1][4] = Currency::FromDouble(100);
    Save_Data(15, it.code, "C:\\QEL\\DB\\MEDI.mdb", 1);
  }
  Data_CloseAll();
  auto person = Database::Open("C:\\QEL\\DB\\PERSON.mdb", Database::ReadWrite);
  person->Begin();
  for (int p = 0; p < kSimsaPatients; ++p) {
    QVariantList v{QString::number(100000 + p)};
    // Five groups of four values after the code make the 21 values that the statement binds.
    for (int k = 0; k < 5; ++k) v << "20000101" << "12345678" << "111" << "환자";
    person->Exec("INSERT INTO person (code, jk1, jh1, jhid1, pnm1, jk2, jh2, jhid2, pnm2, jk3, jh3, jhid3, pnm3, jk4, jh4, jhid4, pnm4, "
                 "jk5, jh5, jhid5, pnm5) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 v);
  }
  person->Commit();
  auto chart = Database::Open("C:\\QEL\\DB\\CH2612.mdb", Database::ReadWrite);
  chart->Begin();
  for (int v = 0; v < kSimsaVisits; ++v) {
    const int p = v % kSimsaPatients;
    const QString code = QString::number(100000 + p);
    // Each patient comes three times, nine days apart: visits below 1000 fall on days 1 to 9, the
    // next thousand on 10 to 18, the last on 19 to 27. Visit 2005 is patient 5 on day 18 + 1 + 5 =
    // 24. No patient has two visits on one day, which keeps the keys unique.
    const QString ymd = QString("202612%1").arg(v / kSimsaPatients * 9 + 1 + p % 9, 2, 10, QChar('0'));
    // one visit in twenty has a line without days
    const int days = v % 20 == 0 ? 0 : 3;
    for (int no = 1; no <= 2; ++no)
      chart->Exec("INSERT INTO slip (Key, code, YMD, No, gb1, gb2, gb3, Johap, Johap_Bun, Boho_Sung, Jumin, Nm, PNm, Cho, code1, dos1, day1, "
                  "bun1, code2, dos2, day2, bun2, yb2, code3, dos3, day3, bun3, yb3, code4, dos4, day4, bun4, yb4) VALUES "
                  "(?,?,?,?,1,1,0,'12345678',3,'111',?,'환자','환자',1000,?,1,1,2,'D1',3,?,11,'3','D2',1.5,3,11,'2','D3',1,3,11,'1')",
                  {ymd + code + QString("^0%1").arg(no), code, ymd, QString("0%1").arg(no), SimsaBenchJumin(p), no == 1 ? "AA154" : "B1", days});
    // One diagnosis row serves both pages of the visit. J00 starts on the visit day itself, I10 on
    // a fixed day years earlier.
    chart->Exec("INSERT INTO DisDay (Key, code, YMD, code1, day1, code2, day2) VALUES (?,?,?,'J00',?,'I10','20200101')",
                {code + "^01^" + ymd, code, ymd, ymd});
  }
  chart->Commit();
}

void BM_SimsaReviewMonth(benchmark::State& state) {
  App_Build = AppBuild::Qel;
  Clock_Set(QDateTime(QDate(2026, 12, 28), QTime(10, 0)));
  Setup_Ary.Clear();
  // Held by pointer so that it can be destroyed before the function ends, at a chosen point after
  // Data_CloseAll.
  auto root = std::make_unique<test::TempRoot>();
  Dialog_Script script;
  Ask_CopyPauseMs = 0;
  Dur_SetReview(std::make_unique<SimsaNullDur>());
  SimsaBench_Month(*root);
  SimsaCfg_Load();
  const int pages = kSimsaVisits * 2;
  for (auto _ : state) Simsa_Run("20261201", "20261231", 0);
  state.counters["pages"] = pages;
  // kIsRate divides the total by the time only once, so the pages must be multiplied by the
  // iterations here: 18,000 pages in 9 s give 0.0005 s each.
  state.counters["per_page"] =
      benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // One script lives through all iterations, so this figure belongs to the whole run and not to a
  // single review.
  state.counters["messages"] = double(script.Messages().size());
  Dur_SetReview(nullptr);
  Data_CloseAll();
  root.reset();
  Setup_Ary.Clear();
  Clock_Set(QDateTime());
}
// UseRealTime makes the rate above use the wall clock; otherwise it would count processor time and
// miss waits on files.
BENCHMARK(BM_SimsaReviewMonth)->Unit(benchmark::kMillisecond)->Iterations(Bench_Iterations(3))->UseRealTime();

}  // namespace
}  // namespace qel
