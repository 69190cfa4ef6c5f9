// The pre-claim review on a small fixture month: the review-error file and its period, the kind
// filter, one slip fixture a check kind, the end-of-run checks, the options, the review window's
// hand-over, and the mended faults (one month a run, Db_Chart kept, one message for a walk that
// cannot go on, the patient's resident number handed to the drug review, values bound).
#include <gtest/gtest.h>

#include <QDir>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/records/claim_records.h"
#include "claim/ask_copy.h"
#include "platform/outside/dur_review.h"
#include "platform/ui/spread.h"
#include "review/frm_simsainf.h"
#include "review/simsa_cfg.h"
#include "review/simsa_run.h"
#include "tests/chart/visit_fixture.h"
#include "tests/fee/print_qstring.h"

namespace qel::test::simsa_review_test {

const QString kCh = "C:\\QEL\\DB\\CH2612.mdb";
const QString kErr = "C:\\QEL\\DB\\SIMSAERR2612.mdb";
const QString kPs = "C:\\QEL\\DB\\PS2612.mdb";
const QString kIp = "C:\\QEL\\DB\\IPINF.mdb";
const QString kMemo = "C:\\QEL\\DB\\ASK_memo.mdb";

// A resident number with its check digit.
QString SimsaJumin(const QString& twelve) {
  const int w[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += twelve.at(i).digitValue() * w[i];
  // For 800520123456 the weighted sum is 147, 147 % 11 is 4 and 11 - 4 gives the digit 7. The
  // outer % 10 folds the two-digit results: a remainder of 0 gives 11 and so 1, a remainder of 1
  // gives 10 and so 0. The input must hold at least twelve digits.
  return twelve + QString::number((11 - sum % 11) % 10);
}
const QString kJumin = SimsaJumin("800520123456");

// A drug-review client that keeps the identity it was given, then answers as the simulator does.
struct SimsaDurSpy : DurReviewSim {
  // Not owned: the list belongs to the test that installs the spy, so Check must not be called
  // once that test's body has returned. TearDown takes the client out again.
  QStringList* jumins;
  explicit SimsaDurSpy(QStringList* j) : jumins(j) {}
  void Check(const QString& jumin, const std::vector<DurMedicine>& m, DurResultSet& out) override {
    *jumins << jumin;
    // The real simulator still answers, so the findings depend on the claim codes of the drugs
    // while the spy only listens.
    DurReviewSim::Check(jumin, m, out);
  }
};

// Builds a fresh month 2612 for each test. The C:\QEL paths are names that root_->Local maps to
// real files, so direct QFile and QDir calls must go through it, while Database::Open takes the
// names as they are.
class SimsaReview : public VisitDbTest {
 public:
  void SetUp() override {
    VisitDbTest::SetUp();
    Setup_Ary(13) = "04";
    Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
    // A stem without month or extension: the run's own file is SIMSAERR2612.mdb (kErr), while the
    // plain SIMSAERR.mdb created below is the template it is copied from.
    Setup_Ary(36) = "C:\\QEL\\DB\\SIMSAERR";
    Setup_Ary(43) = "C:\\QEL\\DB\\ASKWORK";
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(351) = "1.의약분업대상";
    Db_IpInf = "C:\\QEL\\DB\\IPINF";
    Ask_CopyPauseMs = 0;
    QDir().mkpath(root_->Local("C:\\QEL\\DB\\ASKWORK"));
    MakeChart("2612");
    MakePerson();
    // Schema table 61 goes into the file of stays, table 45 into the error template. kErr itself
    // is not created here, so a test can see whether the run made it.
    for (const auto& [path, table] : {std::pair{kIp, int16_t(61)}, std::pair{QString("C:\\QEL\\DB\\SIMSAERR.mdb"), int16_t(45)}}) {
      auto db = Database::Open(path, Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, table));
    }
    auto ps = Database::Open(kPs, Database::Create);
    ASSERT_TRUE(ps && ps->Exec("CREATE TABLE psslip (chtno TEXT, ymd TEXT, mbr1 INTEGER)"));
    auto memo = Database::Open(kMemo, Database::Create);
    ASSERT_TRUE(memo && memo->Exec("CREATE TABLE ask_memo (Chartno_t TEXT, Ymd_T TEXT, MemoCode_T TEXT, memo1_t TEXT)"));
    // fee items: a plain fee, a drug of the in-house list, an outside-prescription drug
    Item("FEE1", 2, 1, 0, "AA154");
    Item("RXOUT", 12, 1, 3, "644500010");
    // Loaded after the base fixture is up, so a test starts from its own options and not from
    // switches an earlier test left on.
    SimsaCfg_Load();
    // 0 stands for an approval that agrees and gives no finding. The approval cases put their own
    // result code here after SetUp has run.
    Simsa_M3Compare = [](const QString&, const QString&, DbError*) { return 0; };
  }
  void TearDown() override {
    // The hook and the review client are globals that outlive the fixture object, so they are
    // cleared before the base fixture goes down.
    Simsa_M3Compare = nullptr;
    Dur_SetReview(nullptr);
    VisitDbTest::TearDown();
    SimsaCfg_Load();
  }

  // A fee-master item whose slot 4 holds from 2026.
  void Item(const QString& code, int br1, int br2, int br4, const QString& ycode, double price = 100, const QString& unit = "T") {
    // Rec_Medi is one shared record. Without the clearing, fields that are not set below would
    // carry over from the item saved before.
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.Unit = unit;
    Rec_Medi.br[1] = int16_t(br1);
    Rec_Medi.br[2] = int16_t(br2);
    Rec_Medi.br[4] = int16_t(br4);
    // Slots 4 and 5 start at 20260101 and 20270101, so a visit in December 2026 falls to slot 4,
    // the one slot given a claim code, name and price here.
    Rec_Medi.jk[4] = "20260101";
    Rec_Medi.jk[5] = "20270101";
    Rec_Medi.ycode[4] = ycode;
    Rec_Medi.nmk[4] = "약 " + code;
    Rec_Medi.Sungbun[4] = "111111ATB";
    Rec_Medi.price[1][4] = Currency::FromDouble(price);
    // An ASSERT in a helper leaves only the helper: the test is marked failed, but its body runs
    // on with the row missing. The same holds for Person and Insert.
    ASSERT_EQ(Save_Data(15, code, "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  }
  // The patient master row that agrees with the clean page.
  void Person(const QString& chart, const QString& johap = "12345678", const QString& boho = "111", const QString& pnm = "홍길동") {
    auto db = Database::Open("C:\\QEL\\DB\\PERSON.mdb", Database::ReadWrite);
    QStringList cols{"code"};
    QVariantList vals{chart};
    // All five slots get the same date and values, so whichever slot the review picks, insurer,
    // card number and insured name match the defaults of Page and kinds 14 to 16 stay quiet. The
    // values must be appended in the order of the columns.
    for (int k = 1; k <= 5; ++k) {
      cols << QString("jk%1").arg(k) << QString("jh%1").arg(k) << QString("jhid%1").arg(k) << QString("pnm%1").arg(k);
      vals << "20000101" << johap << boho << pnm;
    }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i) marks << "?";
    ASSERT_TRUE(db && db->Exec("INSERT INTO person (" + cols.join(",") + ") VALUES (" + marks.join(",") + ")", vals));
  }
  // The dated diagnoses of a visit.
  void DisDay(const QString& chart, const QString& ymd, const QVariantMap& dx = {{"code1", "J00"}, {"day1", "20261201"}}) {
    QVariantMap r = dx;
    // The chart number leads here, as in P1^01^20261201, while the key of an order page starts
    // with the date.
    r["Key"] = chart + "^01^" + ymd;
    r["code"] = chart;
    r["YMD"] = ymd;
    Insert(kCh, "DisDay", r);
  }
  // QVariantMap returns keys() and values() in the same sorted order, so each placeholder meets
  // its own column. Table and column names go into the SQL text as they are; only the values are
  // bound.
  void Insert(const QString& path, const QString& table, const QVariantMap& row) {
    auto db = Database::Open(path, Database::ReadWrite);
    QStringList marks;
    for (int i = 0; i < row.size(); ++i) marks << "?";
    ASSERT_TRUE(db && db->Exec("INSERT INTO " + table + " (" + row.keys().join(",") + ") VALUES (" + marks.join(",") + ")", row.values()))
        << table.toStdString();
  }
  // One order page: the clean header and line 1 FEE1 unless changed.
  void Page(const QString& chart, const QString& ymd, const QVariantMap& change = {}, int no = 1) {
    // The page number is padded to two digits: page 2 of P1 on the 3rd gets the key 20261203P1^02.
    // Pages of one visit differ only in this last part.
    QVariantMap r{{"Key", ymd + chart + QString("^%1").arg(no, 2, 10, QChar('0'))},
                  {"code", chart}, {"YMD", ymd}, {"No", QString("%1").arg(no, 2, 10, QChar('0'))},
                  {"gb1", 1}, {"gb2", 1}, {"gb3", 0}, {"Johap", "12345678"}, {"Johap_Bun", 3}, {"Boho_Sung", "111"},
                  {"Jumin", kJumin}, {"Nm", "홍길동"}, {"PNm", "홍길동"}, {"Cho", 1000},
                  {"code1", "FEE1"}, {"dos1", 1}, {"day1", 1}, {"bun1", 2}, {"sw1", 0}};
    // A change replaces the default of the same name, and other names, such as code2 or bun6,
    // become further columns. Map keys are case sensitive, so a default must be spelled exactly as
    // above or the column would stand in the INSERT twice.
    for (auto it = change.begin(); it != change.end(); ++it) r[it.key()] = it.value();
    Insert(kCh, "slip", r);
  }
  // A clean visit: its page, its dated diagnoses and its patient.
  void Visit(const QString& chart, const QString& ymd, const QVariantMap& change = {}) {
    // Inserts a new patient row on each call. A test that wants a second page for the same visit
    // calls Page alone.
    Page(chart, ymd, change);
    DisDay(chart, ymd);
    Person(chart);
  }
  // The stored findings "kind|message" (message without its prefix), ordered.
  QStringList Findings(const QString& path = kErr) {
    QStringList out;
    auto db = Database::Open(path, Database::ReadOnly);
    // A file that cannot be opened looks the same as a file without findings, so a test that
    // expects an empty list should also check that the run succeeded.
    if (!db) return out;
    Query q(*db, "SELECT tn1, Errt, code FROM simsa_err ORDER BY code, tn1, Errt");
    while (q.Next()) {
      QString t = q.Value(1).toString();
      for (const QString& p : {QString("※정보 "), QString("◎오류 "), QString("◎에러 ")})
        if (t.startsWith(p)) t = t.mid(p.size());
      out << q.Value(0).toString() + "|" + t;
    }
    return out;
  }
  // The defaults cover the whole month, which makes the run start from an empty error file. A
  // shorter period keeps the rows of the other days.
  bool Run(const QString& from = "20261201", const QString& to = "20261231", int16_t filter = 0) {
    return Simsa_Run(from, to, filter);
  }
};

TEST_F(SimsaReview, CleanVisitGivesNothingAndTheErrorFileComesFromTheTemplate) {
  // The baseline for the other tests: the default page, diagnoses and patient give no finding, so
  // whatever a later test finds comes from what it changed.
  Visit("P1", "20261201");
  ASSERT_FALSE(File_Exists(kErr));
  EXPECT_TRUE(Run());
  EXPECT_TRUE(File_Exists(kErr));
  EXPECT_EQ(Findings(), QStringList());
  // the end message can say one visit was checked and nothing found
  EXPECT_EQ(Simsa_LastCounts.visits, 1);
  EXPECT_EQ(Simsa_LastCounts.findings, 0);
  EXPECT_EQ(Simsa_CountText(Simsa_LastCounts), "심사한 진료 1건, 기록된 심사내역 0건");
  EXPECT_EQ(script_->Messages(), QStringList());
  // the claim folder holds the copies
  EXPECT_TRUE(File_Exists("C:\\QEL\\DB\\ASKWORK\\ch2612.mdb"));
  EXPECT_TRUE(File_Exists("C:\\QEL\\DB\\ASKWORK\\medi.mdb"));
  // the copies keep their source's time, so an unchanged fee master is not copied again
  EXPECT_EQ(QFileInfo(root_->Local("C:\\QEL\\DB\\ASKWORK\\medi.mdb")).lastModified(),
            QFileInfo(root_->Local("C:\\QEL\\DB\\MEDI.mdb")).lastModified());
}

// One row of the table below: page is laid over the clean page, more runs after the visit is
// stored and before the run, and expected holds "kind|message" entries in any order.
struct SimsaCase {
  const char* name;
  QVariantMap page;
  std::function<void(SimsaReview&)> more;
  std::vector<int> kinds;  // the kinds looked at (empty: every kind)
  QStringList expected;
};

// Each case changes the clean visit in one respect and compares the findings. Where kinds is
// filled, the changed field can set off other checks as well: a changed Johap, for example, no
// longer equals the 12345678 in the patient master, which is what kind 14 compares.
TEST_F(SimsaReview, EachCheckKindGivesItsFinding) {
  auto diseases = [](QVariantMap dx) {
    // dx is captured by value because the returned function runs later, when the parameter of the
    // outer lambda is gone.
    return [dx](SimsaReview& t) {
      auto db = Database::Open(kCh, Database::ReadWrite);
      // Visit has already stored the default J00 row under the same key, so it has to go before
      // the case's own diagnoses are put in.
      ASSERT_TRUE(db->Exec("DELETE FROM DisDay"));
      t.DisDay("P1", "20261201", dx);
    };
  };
  const std::vector<SimsaCase> cases = {
      // insurer code by its trimmed length
      {"johap0 no card", {{"Johap", ""}, {"Boho_Sung", ""}}, nullptr, {6, 7, 8, 9}, {"6|사업장기호 또는 보험증번호 누락."}},
      {"johap0 kind", {{"Johap", ""}, {"Johap_Bun", 1}, {"gb1", 2}}, nullptr, {6, 7, 8, 9}, {"7|조합분류 착오.", "8|진료구분 착오"}},
      {"johap4", {{"Johap", "1234"}, {"Boho_Sung", ""}, {"gb1", 3}}, nullptr, {6, 7, 8, 9}, {"6|보험증번호 누락.", "8|진료구분 착오"}},
      {"johap5", {{"Johap", "12345"}, {"Johap_Bun", 2}}, nullptr, {6, 7, 8, 9}, {"9|조합 '12345'의 보장기관기호 착오."}},
      {"johap7", {{"Johap", "1234567"}, {"Johap_Bun", 3}}, nullptr, {6, 7, 8, 9},
       {"7|조합 '1234567'의 조합분류 착오.", "8|진료구분 착오"}},
      {"johap11", {{"Johap", "12345678901"}, {"Johap_Bun", 2}, {"gb1", 4}}, nullptr, {6, 7, 8, 9},
       {"7|조합 '12345678901'의 조합분류 착오.", "8|진료구분 착오"}},
      {"johap other", {{"Johap", "123"}}, nullptr, {6, 7, 8, 9}, {"9|조합 '123'의 조합기호 착오."}},
      // the other header checks
      {"jumin length", {{"Jumin", "80052012"}}, nullptr, {10}, {"10|주민번호(80052012) 착오."}},
      {"jumin check digit", {{"Jumin", kJumin.left(12) + QString::number((kJumin.right(1).toInt() + 1) % 10)}}, nullptr, {30},
       {"30|주민번호 착오"}},
      // the stored message is cut to its field's 60 bytes
      {"claim 0", {{"Cho", 0}}, nullptr, {}, {"12|청구액이(0) 입니다. 진료비가 0이거나 오류일 수 있습"}},
      {"no insured name", {{"PNm", ""}}, nullptr, {13}, {"13|가입자명이 없습니다."}},
      {"master differs", {{"Johap", "87654321"}, {"Boho_Sung", "222"}, {"PNm", "김철수"}}, nullptr, {14, 15, 16},
       {"14|사업장기호가 신상자료의 것과 틀립니다.", "15|증번호가 신상자료의 것과 틀립니다.", "16|가입자명이 신상자료의 것과 틀립니다."}},
      {"car: no name checks", {{"PNm", ""}, {"gb1", 12}}, nullptr, {13, 16}, {}},
      {"sterilisation", {{"gb3", 2}}, nullptr, {}, {"25|진료구분('불임수술') 착오"}},
      {"two consultations", {{"gb2", 7}}, nullptr, {}, {"28|진찰료 2회이상 산정"}},
      {"inpatient without stay", {{"gb1", 7}}, nullptr, {31}, {"31|입원정보 기재누락"}},
      // diagnoses
      {"no diagnoses", {}, [](SimsaReview&) { Database::Open(kCh, Database::ReadWrite)->Exec("DELETE FROM DisDay"); }, {},
       {"1|병명이 없습니다."}},
      {"empty first slot", {}, diseases({{"code1", ""}, {"day1", "20261201"}}), {}, {"1|병명이 없습니다."}},
      {"short code", {}, diseases({{"code1", "J0"}, {"day1", "20261201"}}), {}, {"2|J0 병명코드 착오"}},
      {"special symbol", {}, diseases({{"code1", "J00"}, {"tuk1", "x123"}, {"day1", "20261201"}}), {}, {"3|X123 특정기호 착오"}},
      {"external cause", {}, diseases({{"code1", "J00"}, {"sang1", "q"}, {"day1", "20261201"}}), {}, {"4|Q 상해외인 착오"}},
      {"onset after visit", {}, diseases({{"code1", "J00"}, {"day1", "20261202"}}), {},
       {"26|개시일 착오(20261201 진료일 해당 병명 없음)"}},
      {"master: incomplete and sex", {}, [](SimsaReview& t) {
         t.Disease("N40", 0);
         auto db = Database::Open("C:\\QEL\\DB\\DIS.mdb", Database::ReadWrite);
         // The columns are added only where the table lacks them, as a second ALTER for an
         // existing column would fail. The name is compared without regard to case, as SQL does.
         for (const char* c : {"Psw", "Ssw"})
           if (!db->Columns("dis").contains(c, Qt::CaseInsensitive)) ASSERT_TRUE(db->Exec(QString("ALTER TABLE dis ADD COLUMN ") + c + " TEXT"));
         // Both marks sit on one code, so the visit gets two findings of kind 32. They stay
         // separate rows because the message is part of the row's key.
         ASSERT_TRUE(db->Exec("UPDATE dis SET Psw = 'N', Ssw = 'X' WHERE code = 'N40'"));
         auto ch = Database::Open(kCh, Database::ReadWrite);
         ASSERT_TRUE(ch->Exec("DELETE FROM DisDay"));
         // The visit carries N40- while the master holds N40. The expected messages show that the
         // master row is still found and that the code is quoted as written on the visit.
         t.DisDay("P1", "20261201", {{"code1", "N40-"}, {"day1", "20261201"}});
       },
       {32}, {"32|N40- - 불완전 상병코드", "32|N40- - 상병 성별착오"}},
      // approvals: 1 missing, 6 to 14 differ, 2 to 4 nothing
      {"approval missing", {{"gb1", 3}, {"Johap", "12345"}, {"Johap_Bun", 3}}, [](SimsaReview&) {
         Simsa_M3Compare = [](const QString&, const QString&, DbError*) { return 1; };
       },
       {33, 34}, {"33|진료확인번호 누락"}},
      {"approval differs", {{"gb1", 3}}, [](SimsaReview&) {
         // 7 is one of the codes from 6 to 14; the finding's text names the item that differs,
         // here the patient's name.
         Simsa_M3Compare = [](const QString&, const QString&, DbError*) { return 7; };
       },
       {33, 34}, {"34|진료확인번호 재승인 대상(수진자명 상이)"}},
      {"approval 2 to 4", {{"gb1", 3}}, [](SimsaReview&) {
         Simsa_M3Compare = [](const QString&, const QString&, DbError*) { return 3; };
       },
       {33, 34}, {}},
      {"approval ARS", {{"gb1", 3}}, [](SimsaReview&) {
         // 12 lies in the range 6 to 14, which otherwise gives kind 34. With this setting the same
         // result code must stay silent.
         Setup_Ary(571) = "ARS사용";
         Simsa_M3Compare = [](const QString&, const QString&, DbError*) { return 12; };
       },
       {33, 34}, {}},
      // order lines
      {"missing fee code", {{"code1", "NOPE"}, {"dos1", 0}, {"day1", 0}}, nullptr, {}, {"17|수가,약품 코드 'NOPE'가 수가자료에 없습니다."}},
      {"skipped lines", {{"code2", "NOPE+"}, {"code3", "**X"}, {"code4", "NOPE"}, {"sw4", 1}, {"code5", "NOPE*"}, {"code6", "NOPE"}, {"bun6", 43}},
       nullptr, {}, {}},
      {"outsourced test", {{"code1", "LAB1"}}, [](SimsaReview& t) { t.Item("LAB1", 30, 2, 0, "C1234", 100, ""); }, {},
       {"18|'LAB1'의 수탁검사실시 요양기관 없음"}},
      {"claim code and price", {{"code1", "BAD1"}}, [](SimsaReview& t) { t.Item("BAD1", 2, 1, 0, "AB", 0); }, {},
       {"19|'BAD1'의 청구코드(AB) 산정 착오.", "20|수가,약품 코드 'BAD1'의 단가가 없습니다."}},
      {"dose and days", {{"dos1", 0}, {"day1", 0}}, nullptr, {},
       {"21|수가,약품 코드 'FEE1'의 Dos가 '0'입니다.", "22|수가,약품 코드 'FEE1'의 Day가 '0'입니다."}},
      {"class 2 28", {{"code1", "C28"}, {"dos1", 0}, {"day1", 0}}, [](SimsaReview& t) { t.Item("C28", 2, 28, 0, "", 0); }, {},
       {"21|수가,약품 코드 'C28'의 Dos가 '0'입니다.", "22|수가,약품 코드 'C28'의 Day가 '0'입니다."}},
      {"unpriced class", {{"code1", "FREE"}, {"dos1", 0}}, [](SimsaReview& t) { t.Item("FREE", 1, 1, 0, "", 0); }, {}, {}},
      {"chronic fee at a first visit", {{"code1", "CHR"}}, [](SimsaReview& t) { t.Item("CHR", 2, 1, 0, "AH200"); }, {},
       {"27|만성질환관리료 초진시 산정 불가"}},
      {"accident stay details", {{"gb1", 14}, {"PNm", ""}}, [](SimsaReview& t) {
         Setup_Ary(416) = "20050101";
         // Of the values given here only Outil and Sungil are empty, and the row as it stands
         // gives kind 29. The page's empty PNm plays no part, since only kind 29 is looked at.
         t.Insert(kIp, "ipinf", {{"Key", "P1^1"}, {"code", "P1"}, {"No", "1"}, {"AsCode", "A1"}, {"Bun", 4}, {"Inil", "20261101"},
                                 {"Outil", ""}, {"ChoStartil", "20261101"}, {"ChoEndil", "20261231"}, {"Jinkulga", 1}, {"Chirokulga", 1},
                                 {"Startil", "20261101"}, {"Sungil", ""}, {"Balil", "20261101"}, {"Officenm", "X"}, {"Dispart", "D"}});
       },
       {29}, {"29|'P1'산재 입원정보 기재누락"}},
      {"outside prescription missing", {{"code1", "RXOUT"}, {"bun1", 11}}, nullptr, {5}, {"5|처방전자료 누락."}},
      {"outside prescription there", {{"code1", "RXOUT"}, {"bun1", 11}}, [](SimsaReview& t) {
         // Same page as the case before; the only difference is this row for the chart and day,
         // which is enough to silence kind 5.
         t.Insert(kPs, "psslip", {{"chtno", "P1"}, {"ymd", "20261201"}, {"mbr1", 2}});
       },
       {5}, {}},
  };
  for (const SimsaCase& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already called SetUp and will call TearDown after the body, so the pair is
    // called in reverse order here: every case gets new databases and the calls still balance.
    TearDown();
    SetUp();
    Visit("P1", "20261201", c.page);
    // Must follow Visit, because several of these steps delete or replace rows that Visit has just
    // written.
    if (c.more) c.more(*this);
    ASSERT_TRUE(Run());
    QStringList got;
    for (const QString& f : Findings()) {
      // The number before the first bar is the kind: "17|..." gives 17. With an empty kinds list
      // every finding counts, so an unexpected one fails the case.
      const int kind = f.section('|', 0, 0).toInt();
      if (c.kinds.empty() || std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end()) got << f;
    }
    QStringList want = c.expected;
    // Both lists are sorted as text, where "17|" comes before "6|". That does not matter as long
    // as both sides are sorted alike.
    want.sort();
    got.sort();
    EXPECT_EQ(got.join("\n").toStdString(), want.join("\n").toStdString());
  }
}

// The key is date, chart number, "^" and the prefixed message. Page numbers are not in it, so the
// same message from two pages lands on one row, while another message for the same visit gets its
// own.
TEST_F(SimsaReview, FindingRowsCarryKeyPrefixAndKindAndTheSameFindingReplacesItsRow) {
  // two pages of one visit meet the same missing code: one row
  Visit("P1", "20261203", {{"code1", "NOPE"}});
  Page("P1", "20261203", {{"code1", "NOPE"}}, 2);
  ASSERT_TRUE(Run());
  EXPECT_EQ(Simsa_LastCounts.visits, 1);  // two pages, one visit
  EXPECT_EQ(Simsa_LastCounts.findings, 1);
  auto db = Database::Open(kErr, Database::ReadOnly);
  Query q(*db, "SELECT Key, code, YMD, Nm, Errt, tn1, Erri FROM simsa_err");
  ASSERT_TRUE(q.Next());
  EXPECT_EQ(q.Value(0).toString(), "20261203P1^◎오류 수가,약품 코드 'NOPE'가 수가자료에 없습니다.");
  EXPECT_EQ(q.Value(1).toString().trimmed(), "P1");
  EXPECT_EQ(q.Value(2).toString(), "20261203");
  EXPECT_EQ(q.Value(4).toString(), "◎오류 수가,약품 코드 'NOPE'가 수가자료에 없습니다.");
  EXPECT_EQ(q.Value(5).toInt(), 17);
  EXPECT_EQ(q.Value(6).toInt(), 0);
  EXPECT_FALSE(q.Next());
  // an information finding and an "에러" finding take their prefixes
  SimsaErr_Write("20261204", "P2", "이름", "입원 진료확인번호 누락", 33);
  // The kind alone chooses the prefix: 17 gives ◎오류, 33 ◎에러 and 25 ※정보. The date leads to the
  // file: 20261204 is written to the one for 2612, which is why the connection opened above sees
  // the row.
  SimsaErr_Write("20261204", "P2", "이름", "진료구분('불임수술') 착오", 25);
  EXPECT_EQ(db->Scalar("SELECT Errt FROM simsa_err WHERE tn1 = 33").toString(), "◎에러 입원 진료확인번호 누락");
  EXPECT_EQ(db->Scalar("SELECT Errt FROM simsa_err WHERE tn1 = 25").toString(), "※정보 진료구분('불임수술') 착오");
}

TEST_F(SimsaReview, APartOfTheMonthDeletesOnlyItsOwnDaysAndTheWholeMonthStartsEmpty) {
  Visit("P1", "20261201", {{"code1", "NOPE"}});
  ASSERT_TRUE(Run("20261201", "20261210"));
  // Planted by hand on the 20th, outside the period from the 1st to the 10th. The second run must
  // leave it in place and must not count it.
  SimsaErr_Write("20261220", "P9", "다른날", "남는 오류", 1);
  ASSERT_TRUE(Run("20261201", "20261210"));
  EXPECT_EQ(Simsa_LastCounts.findings, 1);  // the period's own: the 20th is not counted
  // Ordered by chart number first, so kind 17 of P1 stands before kind 1 of P9.
  EXPECT_EQ(Findings(), (QStringList{"17|수가,약품 코드 'NOPE'가 수가자료에 없습니다.", "1|남는 오류"}));
  // the whole month: the file is the template again, then this run's findings
  ASSERT_TRUE(Run("20261201", "20261231"));
  EXPECT_EQ(Findings(), QStringList{"17|수가,약품 코드 'NOPE'가 수가자료에 없습니다."});
}

TEST_F(SimsaReview, KindFilterChoosesTheClasses) {
  // every page lacks its diagnoses, so every page reviewed says so
  for (const auto& [chart, gb1] : std::vector<std::pair<QString, int>>{{"A0", 0}, {"A1", 1}, {"A6", 6}, {"A12", 12}, {"A13", 13}, {"A14", 14}, {"A15", 15}}) {
    Page(chart, "20261201", {{"gb1", gb1}});
    Person(chart);
  }
  // Filter 0 takes gb1 1 and 12 to 15 but neither 0 nor 6. Filters 1, 2 and 3 split the same set
  // into 1, then 12 and 13, then 14 and 15.
  const struct {
    int16_t filter;
    QStringList charts;
  } cases[] = {{0, {"A1", "A12", "A13", "A14", "A15"}}, {1, {"A1"}}, {2, {"A12", "A13"}}, {3, {"A14", "A15"}}};
  // The runs share one error file. Each covers the whole month and so starts empty; with a shorter
  // period the charts of the previous filter would have to be cleared by day.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    ASSERT_TRUE(Run("20261201", "20261231", c.filter));
    auto db = Database::Open(kErr, Database::ReadOnly);
    Query q(*db, "SELECT DISTINCT trim(code) FROM simsa_err WHERE tn1 = 1 ORDER BY 1");
    QStringList got;
    while (q.Next()) got << q.Value(0).toString();
    QStringList want = c.charts;
    want.sort();
    EXPECT_EQ(got, want);
  }
}

// P1 and P2 both have the default resident number, and the finding is written for the later one
// and names the earlier. Other tests with several patients give each a number of its own to keep
// kind 11 out.
TEST_F(SimsaReview, SameResidentNumberComparesWithThePreviousPatientOnly) {
  Visit("P1", "20261201");
  Visit("P2", "20261201");
  Visit("P3", "20261202", {{"Jumin", SimsaJumin("810101123456")}});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Findings(), QStringList{"11|주민번호가 동일한 환자가 있습니다.(P1)"});
}

// Two checks have no following page to trigger them: the prescription of the very last visit, P2,
// and the stays that the walk did not meet at all.
TEST_F(SimsaReview, LastVisitsPrescriptionAndStaysWithoutApprovalAfterTheWalk) {
  Visit("P1", "20261201");
  Visit("P2", "20261202", {{"code1", "RXOUT"}, {"bun1", 11}, {"Jumin", SimsaJumin("810101123456")}});
  // a medical-aid stay of the month without a page in the period; one with a full number
  Insert(kIp, "ipinf", {{"Key", "S1^1"}, {"code", "S1"}, {"Nm", "입원"}, {"No", "1"}, {"AsCode", "202612"}, {"Bun", 8},
                        {"Officenm", "12345678901234567890   "}, {"ChoStartil", "20261205"}});
  // This number fills all 23 places. The one of S1 has 20 digits and three blanks, so it has the
  // same length but counts as missing.
  Insert(kIp, "ipinf", {{"Key", "S2^1"}, {"code", "S2"}, {"Nm", "입원2"}, {"No", "1"}, {"AsCode", "202612"}, {"Bun", 9},
                        {"Officenm", "12345678901234567890123"}, {"ChoStartil", "20261205"}});
  // The period ends on the 2nd, yet the stay that starts on the 5th is still reported, under its
  // own start date: stays are taken for the month, not for the period.
  ASSERT_TRUE(Run("20261201", "20261202"));
  auto db = Database::Open(kErr, Database::ReadOnly);
  Query q(*db, "SELECT trim(code), YMD, tn1, Errt FROM simsa_err ORDER BY code");
  QStringList got;
  while (q.Next()) got << QStringList{q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toString(), q.Value(3).toString()}.join("|");
  EXPECT_EQ(got, (QStringList{"P2|20261202|5|◎오류 처방전자료 누락.", "S1|20261205|33|◎에러 입원 진료확인번호 누락"}));
}

TEST_F(SimsaReview, ContraindicationExcusedOnlyByAReasonForTheSameDrug) {
  // The claim codes steer the simulator. AGE is excused by its memo; MIX gives kind 24, because
  // its memo names DUR999999 and not DUR000000; LOW gives 35 and STOP gives 23.
  Item("AGE", 11, 1, 3, "DUR100000");
  Item("MIX", 11, 1, 3, "DUR000000");
  Item("LOW", 11, 1, 3, "DUR500000");
  Item("STOP", 11, 1, 3, "DUR200000");
  Visit("P1", "20261201", {{"code1", "AGE"}, {"code2", "MIX"}, {"dos2", 1}, {"day2", 1}, {"bun2", 11},
                           {"code3", "LOW"}, {"dos3", 1}, {"day3", 1}, {"bun3", 11}, {"bun1", 11},
                           {"code4", "STOP"}, {"dos4", 1}, {"day4", 1}, {"bun4", 11}});
  // the age finding has its reason; the combination's reason names another drug
  Insert(kMemo, "ask_memo", {{"Chartno_t", "P1"}, {"Ymd_T", "20261201"}, {"MemoCode_T", "JT0112"}, {"memo1_t", "DUR100000"}});
  Insert(kMemo, "ask_memo", {{"Chartno_t", "P1"}, {"Ymd_T", "20261201"}, {"MemoCode_T", "JT0111"}, {"memo1_t", "DUR999999"}});
  QStringList jumins;
  // The client takes ownership of the spy, but the spy keeps only a pointer to jumins.
  Dur_SetReview(std::make_unique<SimsaDurSpy>(&jumins));
  ASSERT_TRUE(Run());
  QStringList got;
  for (const QString& f : Findings())
    if (QStringList{"23", "24", "35"}.contains(f.section('|', 0, 0))) got << f.section(' ', 0, 0);
  got.sort();
  EXPECT_EQ(got.join(",").toStdString(), "23|급여중지-,24|병용금기성분-,35|저함량배수처방금지-");
  // the client hears the patient's resident number, not an empty identity
  EXPECT_EQ(jumins, QStringList{kJumin});
}

TEST_F(SimsaReview, OptionsKind36OffUntilSwitchedOnAndTheWindowWritesTheFile) {
  for (int k = 1; k <= 35; ++k) EXPECT_TRUE(SimsaCfg_On(k)) << k;
  EXPECT_FALSE(SimsaCfg_On(36));
  // gb2 0 is what kind 36 reports, so the same visit can be run before and after the switch is
  // set.
  Visit("P1", "20261201", {{"gb2", 0}});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Findings(), QStringList());
  FrmSimsaCfg cfg;
  EXPECT_EQ(cfg.sp1->GetText(36, 3), "0");
  EXPECT_EQ(cfg.sp1->GetText(36, 2), "초재진 구분없음");
  cfg.SelectAll(true);
  // Button 0 stores the switches and puts them into effect at once: no load is called before the
  // next run, which already reports kind 36.
  cfg.Command1_Click(0);
  EXPECT_TRUE(SimsaCfg_On(36));
  EXPECT_EQ(Ini_Get("SimsaCfg.ini", "simsa", "36", "x"), "1");
  ASSERT_TRUE(Run());
  EXPECT_EQ(Findings(), QStringList{"36|초재진 구분없음"});
  // "취소" leaves the file
  FrmSimsaCfg off;
  // The switches are cleared in the window only; button 1 must drop them, so the file still reads
  // 1 afterwards.
  off.SelectAll(false);
  off.Command1_Click(1);
  EXPECT_EQ(Ini_Get("SimsaCfg.ini", "simsa", "1", "x"), "1");
}

TEST_F(SimsaReview, ReviewWindowHandsOverAndRefusesAPeriodOverTwoMonths) {
  Visit("P1", "20261201");
  Visit("P2", "20261202", {{"Jumin", SimsaJumin("810101123456")}});
  frmSimSaInf w;
  w.Combo1->setCurrentIndex(0);
  w.SimComBoDay[0]->setCurrentText("2026-12-01");
  w.SimComBoDay[1]->setCurrentText("2026-12-31");
  w.SSCommand6_Click();
  ASSERT_EQ(w.SimSaSpread[0]->MaxRows(), 2);
  // the selected rows twice: each visit once, by chart number then date
  w.SimSaSpread[0]->SetSelection(1, 1, 2, 9);
  // Taking over the same selection again must add nothing, so the list still holds two visits
  // after the second click.
  w.MastCom_Click(0);
  w.MastCom_Click(0);
  EXPECT_EQ(w.Visits(), (std::vector<std::pair<QString, QString>>{{"20261201", "P1"}, {"20261202", "P2"}}));
  // a period over two months is refused
  w.SimComBoDay[1]->setCurrentText("2027-01-05");
  // 2026-12-01 to 2027-01-05 touches two months. The window gives one message and leaves
  // Simsa_From empty, so a caller can tell that no period was chosen.
  w.Command1_Click(1);
  EXPECT_TRUE(w.Simsa_From.isEmpty());
  EXPECT_EQ(script_->Messages().size(), 1);
  w.SimComBoDay[1]->setCurrentText("2026-12-31");
  // The second argument comes back as Simsa_Action. The dates are handed over without dashes, the
  // form Simsa_Run takes.
  w.Command1_Click(1, 2);
  EXPECT_EQ(w.Simsa_From, "20261201");
  EXPECT_EQ(w.Simsa_To, "20261231");
  EXPECT_EQ(w.Simsa_Action, 2);
  EXPECT_TRUE(w.Simsa_RightStart);
  EXPECT_EQ(w.KindFilter, 0);
  // "종  료" leaves the period empty
  w.Command1_Click(2);
  EXPECT_TRUE(w.Simsa_From.isEmpty());
  EXPECT_EQ(w.Simsa_Action, 0);
}

// The window opens with the focus in the first date combo, its caret after the date; the user types the
// dates, the second after a click at its end: each typed date replaces the date shown, never adds to it.
TEST_F(SimsaReview, ATypedDateReplacesTheDateShown) {
  frmSimSaInf w;
  w.show();
  w.activateWindow();
  // Without an active window no widget has the focus, and the key clicks below would have no
  // target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  for (int i = 0; i < 2; ++i) {
    QLineEdit* e = w.SimComBoDay[size_t(i)]->lineEdit();
    if (i == 0) {
      e->setFocus(Qt::ActiveWindowFocusReason);
    } else {
      QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
      // Lets whatever the click has queued run first, so that it cannot change the selection after
      // the caret is placed.
      QCoreApplication::processEvents();
    }
    // Puts the caret at the end with nothing selected. A plain line edit would append here and
    // give a text such as 2026-12-0120261203.
    e->end(false);
    // The editor of an editable QComboBox hands its focus to the combo, so the combo is the focus
    // widget and the keys have to be sent to it.
    ASSERT_EQ(QApplication::focusWidget(), w.SimComBoDay[size_t(i)]);
    QTest::keyClicks(QApplication::focusWidget(), i == 0 ? "20261203" : "2026-12-24");
  }
  EXPECT_EQ(w.SimComBoDay[0]->currentText(), "20261203");
  EXPECT_EQ(w.SimComBoDay[1]->currentText(), "2026-12-24");
  w.Command1_Click(1, 2);
  EXPECT_EQ(w.Simsa_From, "20261203");
  EXPECT_EQ(w.Simsa_To, "20261224");
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(SimsaReview, RunRefusesTwoMonthsAndKeepsDbChart) {
  Visit("P1", "20261201", {{"code1", "NOPE"}});
  // Set before the run, which works through the month's chart file itself; the caller's value must
  // be the same afterwards.
  Db_Chart = "C:\\QEL\\DB\\CH2612";
  EXPECT_FALSE(Run("20261201", "20270110"));
  // The refusal has to come before any file is made, so a wrong period leaves no error file for
  // the month behind.
  EXPECT_FALSE(File_Exists(kErr));
  EXPECT_EQ(script_->Messages().size(), 1);
  ASSERT_TRUE(Run());
  EXPECT_EQ(Db_Chart, "C:\\QEL\\DB\\CH2612");
}

TEST_F(SimsaReview, ADatabaseOfTheWalkThatCannotBeOpenedEndsTheRunWithOneMessage) {
  // Five visits, so a message for each visit would show up as five instead of one. The numbers
  // differ to keep the patients distinct.
  for (int i = 0; i < 5; ++i) Visit(QString("P%1").arg(i), "20261201", {{"Jumin", SimsaJumin(QString("8%1").arg(i) + "0101123456")}});
  QFile::remove(root_->Local("C:\\QEL\\DB\\DIS.mdb"));
  QWidget caption;
  caption.setWindowTitle("차트");
  // The window's title may change while the run is going; it must be restored on the failing path
  // as well.
  EXPECT_FALSE(Simsa_Run("20261201", "20261231", 0, &caption));
  EXPECT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages().value(0).startsWith("오류번호 : "));
  EXPECT_EQ(caption.windowTitle(), "차트");
}

TEST_F(SimsaReview, WithoutTheTemplateTheRunEndsBeforeTheWalk) {
  // This visit has several things to report, so the missing error file shows that the run stopped
  // before checking and not that it had nothing to write.
  Visit("P1", "20261201", {{"code1", "NOPE"}, {"gb2", 0}, {"Cho", 0}});
  QFile::remove(root_->Local("C:\\QEL\\DB\\SIMSAERR.mdb"));
  EXPECT_FALSE(Run());
  EXPECT_EQ(script_->Messages().size(), 1);  // the template missing
  EXPECT_FALSE(File_Exists(kErr));
}

TEST_F(SimsaReview, ValuesWithQuotesAreBound) {
  // The quote stands in both the chart number and the fee code, so it passes through the lookups
  // as well as the key and message of the stored finding. In SQL put together as text it would end
  // the literal early.
  Visit("O'K", "20261201", {{"code1", "NO'PE"}});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Findings(), QStringList{"17|수가,약품 코드 'NO'PE'가 수가자료에 없습니다."});
  EXPECT_EQ(script_->Messages(), QStringList());
}

}  // namespace qel::test::simsa_review_test
