// The claim list's inpatient, special-kind, support and weekly loaders on fixture databases.
#include <QFile>
#include <QFileInfo>

#include "core/fee_rates.h"
#include "fee/claim_list.h"
#include "fee/claim_list_loaders.h"
#include "tests/fee/claim_list_fixture.h"
#include "tests/fee/print_qstring.h"

namespace qel::test {
namespace {

// This fixture adds an inpatient database and month selection to the claim list fixture, and lets
// a test call one loader at a time. Month, Episode, Slip, Dis and DisDay lay down the input; S0,
// S1, S2, Sh and Week then run a single loader against it. Calling a loader this way skips what
// the full load does around it, such as refreshing the disease copy, sorting and numbering, so
// tests that need those steps call Load.
class ClaimLoaders : public ClaimListTest {
 public:
  void SetUp() override {
    ClaimListTest::SetUp();
    Db_IpInf = "C:\\QEL\\DB\\IPINF";
    Sanje_SubKind = 0;
    auto db = Database::Open("C:\\QEL\\DB\\IPINF.mdb", Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 61));
  }
  void TearDown() override {
    Db_IpInf.clear();
    Sanje_SubKind = 0;
    ClaimListTest::TearDown();
  }
  // The combos and the period variables are set together because the loaders and the load between
  // them read both. A test that changes only one side would mix two months.
  void Month(const QString& year, int month) {
    win_.SetAskComBo(3, year, 0);
    win_.SetAskComBo(4, QString("%1월").arg(month, 2, 10, QChar('0')), month - 1);
    Ask_PeriodMonth = year + QString("%1").arg(month, 2, 10, QChar('0'));
    Ask_PeriodYymm = Ask_PeriodMonth.mid(2);
    Ask_PeriodFrom = Ask_PeriodMonth + "01";
    // Day 31 serves for every month: as eight-digit text it sorts at or after the month's last
    // real day.
    Ask_PeriodTo = Ask_PeriodMonth + "31";
  }
  void Episode(const QString& code, const QString& no, int bun, const QString& ascode, const QString& from,
               const QString& to, int tn3 = 0) {
    auto db = Database::Open("C:\\QEL\\DB\\IPINF.mdb", Database::ReadWrite);
    // The treatment dates and the stay dates are filled alike. Jinkulga is 7 and Chirokulga 3, so
    // a test can tell from the number in column 27 which of the two was read.
    ASSERT_TRUE(db->Exec("insert into ipinf (key, code, no, bun, ascode, tn3, chostartil, choendil, inil, outil, "
                         "jinkulga, chirokulga, officenm) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {code + "^" + no, code, no, bun, ascode, tn3, from, to, from, to, 7, 3, "사업장"}));
  }
  // A visit's first page with the named columns set.
  std::unique_ptr<Database> Month_Db(const QString& yymm) {
    // The month database is made at its first use, so a test can write visits into several months
    // without preparing them.
    if (!QFileInfo::exists(root_->Local("C:\\QEL\\DB\\CH" + yymm + ".mdb"))) MakeChart(yymm);
    auto db = Chart(yymm);
    EXPECT_TRUE(db);
    return db;
  }
  void Slip(const QString& yymm, const QString& code, const QString& ymd, QVariantMap f) {
    auto db = Month_Db(yymm);
    QVariantMap m{{"key", ymd + code + "^01"}, {"code", code}, {"ymd", ymd}, {"no", "01"}, {"gb1", 1},
                  {"gb3", 0},  {"gb4", 1},   {"gb6", 0},   {"johap_bun", 1}, {"johap", "J1"}, {"jumin", "8001011234567"},
                  {"yulyek", 1}, {"nm", "환자" + code}, {"tot", 10000}, {"bu", 3000}, {"cho", 7000}, {"tn1", 1},
                  {"jiwon", 0}};
    // Values in f replace the defaults by name. The map tells upper from lower case, so names have
    // to be written in small letters like the defaults, or the column would stand twice in the
    // insert.
    for (auto it = f.begin(); it != f.end(); ++it) m[it.key()] = it.value();
    QStringList cols, marks;
    QVariantList args;
    // Names, marks and values are collected in one pass over the map, which keeps them in step
    // whatever order the map has.
    for (auto it = m.begin(); it != m.end(); ++it) {
      cols << it.key();
      marks << "?";
      args << it.value();
    }
    DbError e;
    ASSERT_TRUE(db->Exec("insert into slip (" + cols.join(",") + ") values (" + marks.join(",") + ")", args, &e))
        << e.text.toStdString();
  }
  void Dis(const QString& yymm, const QString& code, const QString& sw, const QString& dx) {
    auto db = Month_Db(yymm);
    // The group sw decides who sees the diagnosis: these tests use "02" for inpatient and
    // special-kind visits, "03" for support groups and "01" for outpatients.
    ASSERT_TRUE(db->Exec("insert into dis (key,code,sw,code1) values (?,?,?,?)", {code + "^" + sw, code, sw, dx}));
  }
  void DisDay(const QString& yymm, const QString& code, const QString& ymd, const QString& dx, const QString& sw = "01") {
    auto db = Month_Db(yymm);
    // The key holds the group and the date, so one visit can have several dated rows, for example
    // "01" and "02" on the same day.
    ASSERT_TRUE(db->Exec("insert into disday (key,code,sw,ymd,code1) values (?,?,?,?,?)",
                         {code + "^" + sw + "^" + ymd, code, sw, ymd, dx}));
  }
  int32_t S0() { return AskList_Search0(win_, 0, 0, 1, 3, 4); }
  int32_t S1() { return AskList_Search1(win_, 0, 0, 1, 3, 4); }
  int32_t S2() { return AskList_Search2(win_, 0, 0, 1, 3, 4); }
  int32_t Sh() { return AskList_Search_Higiwe(win_, 0, 0, 1, 3, 4); }
  void Week() { AskList_Search3_Week(win_, 0, 0, 1, 3, 4); }
  QString Cell(int r, int c) { return List().GetText(r, c); }
};

// --- inpatient episodes ----------------------------------------------------------------------

TEST_F(ClaimLoaders, EpisodeAcrossTwoMonthsReadsBoth) {
  Month("2008", 3);
  Kind(0);
  // The claim month is March, but treatment starts on 25 February, so the loader has to read
  // CH0802 as well as CH0803.
  Episode("100", "1", 1, "200803", "20080225", "20080310");
  Slip("0802", "100", "20080226", {{"gb1", 7}, {"tot", 1000}});
  Slip("0802", "100", "20080224", {{"gb1", 7}});  // before the period
  Slip("0803", "100", "20080305", {{"gb1", 7}, {"tot", 2000}});
  Slip("0803", "100", "20080306", {{"gb1", 1}});  // an outpatient visit is not the episode's
  EXPECT_EQ(S1(), 1);
  EXPECT_EQ(Cell(1, AskCol::Category), "10연합");
  // Inpatient rows list whole dates and not just days, because an episode can run over a month's
  // end.
  EXPECT_EQ(Cell(1, AskCol::Days), "20080226,20080305");
  EXPECT_EQ(Cell(1, AskCol::Count), "2");
  EXPECT_EQ(Cell(1, AskCol::Total), "3000");
  EXPECT_EQ(Cell(1, AskCol::CoPayType), "0.율");
  EXPECT_EQ(Cell(1, AskCol::PeriodFrom), "20080225");
  EXPECT_EQ(Cell(1, AskCol::PeriodTo), "20080310");
  // Both ends count: 25 to 29 February in the leap year 2008 is 5 days, and 1 to 10 March is 10,
  // together 15.
  EXPECT_EQ(Cell(1, AskCol::PeriodDays), "15");
  EXPECT_EQ(Cell(1, 27), "3");  // Chirokulga outside auto insurance
  EXPECT_EQ(Cell(1, 31), "사업장");
  EXPECT_EQ(Cell(1, AskCol::SortKey), "080010112345670.율1");
  // After reading two months the chart path is left at the later one, the claim month.
  EXPECT_EQ(Ask_ChartDb, "C:\\QEL\\DB\\CH0803");
}

// An episode file of an older make, without some of the columns the loader reads, still gives its
// episodes, the missing columns empty.
TEST_F(ClaimLoaders, EpisodeFileWithoutSomeColumns) {
  Month("2008", 3);
  Kind(0);
  {
    auto db = Database::Open("C:\\QEL\\DB\\IPINF.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DROP TABLE ipinf"));
    // Against the table that Episode fills, this one has no tn3, chirokulga or officenm. A missing
    // number shows as "0" and a missing text as empty, and no message appears.
    ASSERT_TRUE(db->Exec("CREATE TABLE ipinf (Key TEXT, code TEXT, No TEXT, Bun INTEGER, AsCode TEXT, "
                         "ChoStartil TEXT, ChoEndil TEXT, Inil TEXT, Outil TEXT, Jinkulga INTEGER)"));
    ASSERT_TRUE(db->Exec("INSERT INTO ipinf VALUES ('100^1', '100', '1', 1, '200803', '20080301', '20080310', "
                         "'20080301', '20080310', 7)"));
  }
  Slip("0803", "100", "20080305", {{"gb1", 7}, {"tot", 2000}});
  EXPECT_EQ(S1(), 1);
  EXPECT_EQ(Cell(1, AskCol::Total), "2000");
  EXPECT_EQ(Cell(1, AskCol::PeriodDays), "10");
  EXPECT_EQ(Cell(1, 27), "0");  // no Chirokulga column
  EXPECT_EQ(Cell(1, 31), "");
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ClaimLoaders, EpisodesMergeByPatientUnlessOneRowEach) {
  Month("2008", 3);
  Kind(0);
  Episode("100", "1", 1, "200803", "20080301", "20080305");
  Episode("100", "2", 1, "200803", "20080310", "20080315");
  Episode("100", "3", 1, "200803", "20080310", "20080320");  // same start as episode 2: no days
  Slip("0803", "100", "20080302", {{"gb1", 7}});
  Slip("0803", "100", "20080311", {{"gb1", 7}});
  Slip("0803", "100", "20080318", {{"gb1", 7}});
  EXPECT_EQ(S1(), 1);
  // Episode 2's visit of the 11th; episode 3's period holds the 11th and the 18th.
  EXPECT_EQ(Cell(1, AskCol::Days), "20080302,20080311,20080311,20080318");
  // Both ends of a period count: 1 to 5 March is 5 days, 10 to 15 March is 6, and 10 to 20 March
  // is 11, which makes 22.
  EXPECT_EQ(Cell(1, AskCol::PeriodDays), QString::number(5 + 6 + 11));
  // Episode 3 starts like episode 2 but ends apart from the row's period: its days count too;
  // an episode equal in start and end to the row's adds none.
  List().SetMaxRows(0);
  // With this setting each episode keeps a row of its own, even when patient and insurer are the
  // same.
  Setup_Ary(307) = "YES";
  EXPECT_EQ(S1(), 3);
  EXPECT_EQ(Cell(1, AskCol::Days), "20080302");
  EXPECT_EQ(Cell(2, AskCol::Days), "20080311");
  EXPECT_EQ(Cell(3, AskCol::Days), "20080311,20080318");
}

TEST_F(ClaimLoaders, EqualPeriodStartAddsNoDays) {
  Month("2008", 3);
  Kind(0);
  Episode("100", "1", 1, "200803", "20080301", "20080305");
  Episode("100", "2", 1, "200803", "20080301", "20080308");
  Slip("0803", "100", "20080302", {{"gb1", 7}});
  EXPECT_EQ(S1(), 1);
  // The second episode starts on the same day as the row's period, so its later end changes
  // nothing: the answer is the 5 days of 1 to 5 March and not 8 or 13.
  EXPECT_EQ(Cell(1, AskCol::PeriodDays), "5");
}

TEST_F(ClaimLoaders, InsurerComparedOnlyForCategories123) {
  Month("2008", 3);
  Kind(0);
  Episode("100", "1", 1, "200803", "20080301", "20080305");
  Episode("100", "2", 1, "200803", "20080310", "20080315");
  Slip("0803", "100", "20080302", {{"gb1", 7}, {"johap", "J1"}});
  // Another insurer for the same patient makes a second row here, as the insurance category is one
  // of those where the insurer is compared.
  Slip("0803", "100", "20080311", {{"gb1", 7}, {"johap", "J2"}});
  EXPECT_EQ(S1(), 2);
  List().SetMaxRows(0);
  Kind(5);
  Episode("200", "1", 3, "200803", "20080301", "20080305");
  Episode("200", "2", 3, "200803", "20080310", "20080315");
  // For auto insurance the codes A1 and A2 differ in the same way, but the two episodes still
  // merge into one row.
  Slip("0803", "200", "20080302", {{"gb1", 13}, {"johap_bun", 7}, {"johap", "A1"}});
  Slip("0803", "200", "20080311", {{"gb1", 13}, {"johap_bun", 7}, {"johap", "A2"}});
  EXPECT_EQ(S1(), 1);
  EXPECT_EQ(Cell(1, AskCol::Category), "70자보");
  EXPECT_EQ(Cell(1, 27), "7");  // Jinkulga for auto insurance
}

TEST_F(ClaimLoaders, PublicDutyVisitsAtAClinicOneRowEach) {
  Hosp_Kind = false;
  Month("2008", 3);
  Kind(0);
  // One episode covers the whole month, so the two rows can only come from splitting it by visit.
  Episode("100", "1", 6, "200803", "20080301", "20080331");
  Slip("0803", "100", "20080303", {{"gb1", 16}, {"johap_bun", 3}});
  Slip("0803", "100", "20080304", {{"gb1", 16}, {"johap_bun", 3}});
  EXPECT_EQ(S1(), 2);
  EXPECT_EQ(Cell(1, AskCol::Category), "21.공단");
  // In these one-visit rows the department column holds the visit's date, and the key ends with
  // the date so that rows of one patient keep apart and in order.
  EXPECT_EQ(Cell(1, AskCol::Dept), "20080303");
  EXPECT_TRUE(Cell(2, AskCol::SortKey).endsWith("20080304"));
}

TEST_F(ClaimLoaders, ShortStartDiagnosisKindsAndSevere) {
  Month("2008", 3);
  Kind(0);
  // The start has seven characters, so the episode is passed over although a visit lies in the
  // month.
  Episode("100", "1", 1, "200803", "2008030", "20080305");  // no eight-character start: not claimed
  Slip("0803", "100", "20080302", {{"gb1", 7}});
  EXPECT_EQ(S1(), 0);
  // A diagnosis with a trailing "+" is sought without it.
  Disease("J00", "5000");
  Episode("200", "1", 1, "200803", "20080301", "20080305");
  Slip("0803", "200", "20080302", {{"gb1", 7}});
  // The gb3 25 visit is not counted by the second loader, which leaves one visit in its row; the
  // first loader takes it below. Each visit is therefore claimed in one of the two rows and not in
  // both.
  Slip("0803", "200", "20080303", {{"gb1", 7}, {"gb3", 25}});
  Dis("0803", "200", "02", "J00+");
  ASSERT_TRUE(AskList_DisRefresh());  // the load brings the claim folder's master up to date first
  EXPECT_EQ(S1(), 1);
  EXPECT_EQ(Cell(1, AskCol::MainDis), "J00");
  EXPECT_EQ(Cell(1, AskCol::DisLimit), "5000");
  EXPECT_EQ(Cell(1, AskCol::Count), "1");
  // The severe-disease visit lands in a row of its own from the first loader.
  List().SetMaxRows(0);
  EXPECT_EQ(S0(), 1);
  EXPECT_EQ(Cell(1, AskCol::Category), "100연합");
  EXPECT_EQ(Cell(1, AskCol::Days), "20080303");
  // Kind 8 (DRG) takes class 1 and gb3 8 only.
  List().SetMaxRows(0);
  Kind(8);
  Episode("300", "1", 1, "200803", "20080301", "20080305");
  Slip("0803", "300", "20080304", {{"gb1", 7}, {"gb3", 8}});
  // The episodes of the other patients are still in the database. They are passed over because
  // none of their visits has gb3 8.
  EXPECT_EQ(S1(), 1);
  EXPECT_EQ(Cell(1, AskCol::ChartNo), "300");
}

TEST_F(ClaimLoaders, InpatientOnlyListDropsPsychiatricMedicalAid) {
  // The three patients show that both conditions are needed for removal: 100 has medical aid and
  // an F diagnosis and is dropped, 200 has medical aid with J00, and 300 has F32 under ordinary
  // insurance.
  Month("2008", 3);
  Kind(7);
  Setup_Ary(415) = "YES";
  Episode("100", "1", 8, "200803", "20080301", "20080305");
  Episode("200", "1", 8, "200803", "20080301", "20080305");
  Episode("300", "1", 1, "200803", "20080301", "20080305");
  Slip("0803", "100", "20080302", {{"gb1", 8}, {"johap_bun", 2}});
  Slip("0803", "200", "20080302", {{"gb1", 8}, {"johap_bun", 2}});
  Slip("0803", "300", "20080302", {{"gb1", 7}});
  Dis("0803", "100", "02", "F32");
  Dis("0803", "200", "02", "J00");
  Dis("0803", "300", "02", "F32");
  EXPECT_EQ(S1(), 2);
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"200", "300"}));
}

TEST_F(ClaimLoaders, SupportColumnFromAprilOnly) {
  App_Build = AppBuild::Qel_Ask;
  // The list is shaped again after the build changes, because the shape made in SetUp has no
  // support column.
  AskList_Shape(List(), false);
  List().SetMaxRows(0);
  Month("2008", 4);
  Kind(0);
  Episode("100", "1", 1, "200804", "20080325", "20080405");
  Slip("0803", "100", "20080331", {{"gb1", 7}, {"jiwon", 500}});
  Slip("0804", "100", "20080401", {{"gb1", 7}, {"jiwon", 700}});
  Slip("0804", "100", "20080402", {{"gb1", 7}, {"jiwon", 100}});
  EXPECT_EQ(S1(), 1);
  // The March visit belongs to the episode, but its 500 is left out; only 700 + 100 from April are
  // added.
  EXPECT_EQ(Cell(1, AskCol::Support), "800");
}

TEST_F(ClaimLoaders, FailingLoaderKeepsTheRowsBeforeIt) {
  Month("2008", 3);
  Kind(0);
  Episode("100", "1", 1, "200803", "20080301", "20080305");
  Slip("0803", "100", "20080303", {{"gb1", 7}, {"gb3", 25}});
  EXPECT_EQ(S0(), 1);
  // The inpatient database is broken now: the second loader says so and keeps the first's row.
  Data_CloseAll();
  root_->WriteFile("C:\\QEL\\DB\\IPINF.mdb", "not a database");
  // On failure the loader answers with the number of rows already in the list, here 1. The first
  // loader's row thus stays counted.
  EXPECT_EQ(S1(), 1);
  EXPECT_TRUE(script_->Messages().back().startsWith("입원정보"));
  EXPECT_EQ(Cell(1, AskCol::ChartNo), "100");
  // Through the load: a loader answering 0 leaves the rows of those before it.
  AskList_Loaders.Search0 = [](ClaimListHost& w, int16_t l, int16_t, int16_t, int16_t, int16_t) {
    w.ChoSpread(l)->SetMaxRows(2);
    w.ChoSpread(l)->SetText(1, AskCol::Category, "10연합");
    return int32_t(2);
  };
  // An answer of 0 must not be taken as the new length of the list, or the two rows of the loader
  // before would be cut off.
  AskList_Loaders.Search1 = [](ClaimListHost&, int16_t, int16_t, int16_t, int16_t, int16_t) { return int32_t(0); };
  List().SetMaxRows(0);
  Load();
  EXPECT_TRUE(Column(AskCol::Category).contains("10연합"));
}

// --- special kinds and support groups --------------------------------------------------------

TEST_F(ClaimLoaders, SpecialKindRowsSplitByBasisAndAge) {
  Month("2007", 8);
  Kind(0);
  Dis("0708", "100", "02", "N18");
  Dis("0708", "200", "02", "N18");
  Dis("0708", "300", "02", "N18");
  // Rate basis changes from 0 to 1: two rows "21.율" and "22.액".
  Slip("0708", "100", "20070802", {{"gb3", 5}, {"yulyek", 0}});
  // The change of yulyek from 0 to 1 is enough to split the patient's visits, and the first row is
  // relabelled from a single type to "21.율" when the second opens.
  Slip("0708", "100", "20070809", {{"gb3", 5}, {"yulyek", 1}});
  Slip("0708", "100", "20070816", {{"gb3", 5}, {"yulyek", 2}});  // fixed amount: not here
  // A child turning 6 on 2007-08-10.
  Slip("0708", "200", "20070803", {{"gb3", 21}, {"jumin", "0108103123456"}});
  // The patient is 5 on the 3rd and 6 on the 17th, so the same pair of types appears without any
  // change in yulyek.
  Slip("0708", "200", "20070817", {{"gb3", 21}, {"jumin", "0108103123456"}});
  // Another insurer for the same patient later: the counter rises.
  Slip("0708", "300", "20070803", {{"gb3", 20}, {"johap", "J1"}});
  Slip("0708", "300", "20070804", {{"gb3", 20}, {"johap", "J9"}});
  // Three patients with two rows each make six; the fixed-amount visit adds none.
  EXPECT_EQ(S2(), 6);
  EXPECT_EQ(Column(AskCol::Category), QStringList({"110연합", "110연합", "110연합", "110연합", "110연합", "110연합"}));
  EXPECT_EQ(Column(AskCol::CoPayType), QStringList({"21.율", "22.액", "21.율", "22.액", "1.율", "1.율"}));
  EXPECT_EQ(Cell(2, AskCol::SortKey), "28001011234567022.액");
  // The digit before the type is the counter: 0 in the patient's first row and 1 after the change
  // of insurer. A change of insurer leaves the type "1.율", unlike the splits by basis and age.
  EXPECT_EQ(Cell(6, AskCol::SortKey), "180010112345671" + QString("1.율"));
  EXPECT_EQ(Cell(1, AskCol::Support), "");  // the chart's list has no column 50
  // The mutual-aid box: no rows.
  List().SetMaxRows(0);
  win_.SetGongje(true);
  EXPECT_EQ(S2(), 0);
}

TEST_F(ClaimLoaders, SpecialKindsLeaveSupportGroupsFromApril) {
  App_Build = AppBuild::Qel_Ask;
  AskList_Shape(List(), false);
  List().SetMaxRows(0);
  Month("2008", 4);
  Kind(0);
  Dis("0804", "100", "02", "N18");
  // The patient has a diagnosis in both groups, so the visit with gb6 2 is kept out by its
  // registration kind and not by a missing diagnosis.
  Dis("0804", "100", "03", "N18");
  // From April this visit belongs to the support loader. Taking it here too would claim it twice.
  Slip("0804", "100", "20080402", {{"gb3", 5}, {"gb6", 2}});
  Slip("0804", "100", "20080403", {{"gb3", 5}, {"gb6", 1}});
  EXPECT_EQ(S2(), 1);
  EXPECT_EQ(Cell(1, AskCol::Days), "03");
  EXPECT_EQ(Cell(1, AskCol::Support), "0");
  // Before April every registration kind is a special-kind visit.
  List().SetMaxRows(0);
  Month("2008", 3);
  Dis("0803", "200", "02", "N18");
  Slip("0803", "200", "20080302", {{"gb3", 5}, {"gb6", 2}});
  EXPECT_EQ(S2(), 1);
}

TEST_F(ClaimLoaders, SupportGroupRows) {
  App_Build = AppBuild::Qel_Ask;
  AskList_Shape(List(), false);
  List().SetMaxRows(0);
  Month("2008", 4);
  Kind(0);
  Dis("0804", "100", "03", "E75");
  Dis("0804", "200", "03", "E75");
  // Dialysis, ordinary, dialysis: a new row at every change; two visits merged sum their support.
  Slip("0804", "100", "20080402", {{"gb3", 5}, {"gb6", 2}, {"jiwon", 100}});
  // The visits of the 3rd and 4th stand between two dialysis visits and share one row, with
  // support 200 + 300 = 500. The dialysis visit of the 5th does not go back to the row of the 2nd,
  // since the walk compares only with the row last opened.
  Slip("0804", "100", "20080403", {{"gb6", 2}, {"jiwon", 200}});
  Slip("0804", "100", "20080404", {{"gb6", 2}, {"jiwon", 300}});
  Slip("0804", "100", "20080405", {{"gb3", 5}, {"gb6", 2}, {"yulyek", 1}, {"jiwon", 400}});
  // Registration kind 2, then 3.
  Slip("0804", "200", "20080402", {{"gb6", 2}});
  Slip("0804", "200", "20080409", {{"gb6", 3}});
  EXPECT_EQ(Sh(), 5);
  EXPECT_EQ(Column(AskCol::Category), QStringList({"110연합", "11연합", "110연합", "11연합", "11연합"}));
  EXPECT_EQ(Cell(2, AskCol::Support), "500");
  EXPECT_EQ(Cell(2, AskCol::Days), "03,04");
  EXPECT_EQ(Cell(5, AskCol::Days), "09");
  // The mutual-aid box: the same rows; column 9 is the item-39 rate less the share, per visit.
  Rate(39, 5000);
  List().SetMaxRows(0);
  win_.SetGongje(true);
  EXPECT_EQ(Sh(), 5);
  // Row 2 holds two visits, so the column shows 2 * (5000 - 3000) = 4000.
  EXPECT_EQ(Cell(2, AskCol::CoPay), QString::number(2 * (5000 - 3000)));
}

TEST_F(ClaimLoaders, LoadRunsTheSupportLoaderFromAprilOnly) {
  AskList_LoadersInstall();
  QStringList ran;
  // The installed loader is copied before its slot is replaced. The wrapper calls the copy;
  // calling through the slot would make it call itself without end.
  const auto keep = AskList_Loaders.Search_Higiwe;
  AskList_Loaders.Search_Higiwe = [&](ClaimListHost& w, int16_t l, int16_t d, int16_t k, int16_t y, int16_t m) {
    ran << "higiwe";
    return keep(w, l, d, k, y, m);
  };
  Month("2008", 3);
  // The load needs the month's chart database to be there, or it would stop before any loader runs
  // and the empty list would prove nothing.
  MakeChart("0803");
  Load();
  EXPECT_TRUE(ran.isEmpty());
  Month("2008", 4);
  MakeChart("0804");
  Load();
  EXPECT_EQ(ran, QStringList({"higiwe"}));
}

TEST_F(ClaimLoaders, WholeMonthOfAHospitalInLoadOrder) {
  App_Build = AppBuild::Qel_Ask;
  AskList_Shape(List(), false);
  List().SetMaxRows(0);
  AskList_LoadersInstall();
  Month("2008", 4);
  Kind(0);
  QStringList ran;
  auto wrap = [&](AskList_CountLoader& slot, const char* name) {
    // The capture copies the present loader before the assignment overwrites the slot, so the
    // wrapper notes its name and passes the call on to the real one.
    slot = [&ran, name, inner = slot](ClaimListHost& w, int16_t l, int16_t d, int16_t k, int16_t y, int16_t m) {
      ran << name;
      return inner(w, l, d, k, y, m);
    };
  };
  wrap(AskList_Loaders.Search0, "0");
  wrap(AskList_Loaders.Search1, "1");
  wrap(AskList_Loaders.Search_Higiwe, "higiwe");
  wrap(AskList_Loaders.Search2, "2");
  // Each patient is meant for certain loaders: 100 gives one visit to loader 1 and the gb3 25
  // visit to loader 0, 200 goes to loader 2, 300 to higiwe and 400 to the outpatient loader.
  Episode("100", "1", 1, "200804", "20080401", "20080410");
  Slip("0804", "100", "20080402", {{"gb1", 7}});
  Slip("0804", "100", "20080403", {{"gb1", 7}, {"gb3", 25}});
  Dis("0804", "200", "02", "N18");
  Slip("0804", "200", "20080405", {{"gb3", 5}});
  Dis("0804", "300", "03", "E75");
  Slip("0804", "300", "20080406", {{"gb6", 2}, {"jiwon", 400}});
  Dis("0804", "400", "01", "J00");
  Slip("0804", "400", "20080407", {});
  Load();
  EXPECT_EQ(ran, QStringList({"0", "1", "higiwe", "2"}));
  QStringList cats = Column(AskCol::Category);
  // Sorting the texts makes the check independent of the order of the rows, so it proves only that
  // each visit gave one row. The two "11연합" rows are the support patient 300 and the outpatient
  // 400.
  cats.sort();
  EXPECT_EQ(cats, QStringList({"100연합", "10연합", "110연합", "11연합", "11연합"}));
  // Finished once over the whole list: numbered, and the support amount of the support row kept.
  for (int r = 1; r <= List().MaxRows(); ++r) EXPECT_FALSE(Cell(r, 0).isEmpty()) << r;
  EXPECT_TRUE(Column(AskCol::Support).contains("400"));
}

// --- the weekly list ------------------------------------------------------------------------------

TEST_F(ClaimLoaders, WeekOrMonthOfSingleVisits) {
  Hosp_Kind = false;
  App_Build = AppBuild::Qel_Ask;
  AskList_Shape(List(), false);
  List().SetMaxRows(0);
  Month("2008", 5);
  Kind(4);
  AskIdx_Kind = 1;
  AskIdx_Dept = 0;
  for (const char* d : {"06", "07", "13", "14", "31"}) {
    Slip("0805", "100", QString("200805") + d, {{"jiwon", 50}});
    // The code is written in small letters to show that the list turns it into "J00".
    DisDay("0805", "100", QString("200805") + d, "j00");
  }
  DisDay("0805", "100", "20080507", "K21", "02");  // a second diagnosis row of the same visit
  Slip("0805", "200", "20080508", {});              // no dated diagnosis: not listed
  // The period counts both its ends: the visits of the 7th and 13th are listed, those of the 6th
  // and 14th are not.
  Ask_PeriodFrom = "20080507";
  Ask_PeriodTo = "20080513";
  Week();
  // Each visit is one row, and the second diagnosis row of the 7th does not double it.
  EXPECT_EQ(Column(AskCol::Dept), QStringList({"20080507", "20080513"}));
  EXPECT_EQ(Cell(1, AskCol::Category), "11연합");
  EXPECT_EQ(Cell(2, AskCol::MainDis), "J00");
  EXPECT_EQ(Cell(1, AskCol::Days), "07");
  EXPECT_EQ(Cell(1, AskCol::SetTotal), "10000");
  // The key is the resident number followed by the date, with neither type nor counter, since
  // visits are not grouped here.
  EXPECT_EQ(Cell(1, AskCol::SortKey), "800101123456720080507");
  EXPECT_EQ(Cell(1, AskCol::Support), "50");
  List().SetMaxRows(0);
  Ask_PeriodFrom = "20080501";
  Ask_PeriodTo = "20080531";
  Week();
  // The whole month holds all five visits of patient 100, including the one of the 31st.
  EXPECT_EQ(List().MaxRows(), 5);
}

TEST_F(ClaimLoaders, WeekGeneralKindRemovalAndSupportBeforeApril) {
  Hosp_Kind = false;
  App_Build = AppBuild::Qel_Ask;
  AskList_Shape(List(), false);
  List().SetMaxRows(0);
  Month("2008", 3);
  AskIdx_Kind = 1;
  Kind(11);
  Slip("0803", "100", "20080303", {{"gb1", 0}, {"johap_bun", 0}, {"jiwon", 90}});
  // The three visits share date and diagnosis and differ in class and insurer, so these two alone
  // decide which of them a kind lists.
  Slip("0803", "200", "20080303", {{"gb1", 2}, {"johap_bun", 2}});
  Slip("0803", "300", "20080303", {{"gb1", 1}});
  for (const char* c : {"100", "200", "300"}) DisDay("0803", c, "20080303", "F32");
  Week();
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"100"}));
  EXPECT_EQ(Cell(1, AskCol::Category), "01일반");
  // The visit carries 90, but in March the support amount is written as 0; it counts from April
  // on.
  EXPECT_EQ(Cell(1, AskCol::Support), "0");
  // Setting 415: the medical-aid row with F is removed; the insurance row stays.
  List().SetMaxRows(0);
  Kind(0);
  Setup_Ary(415) = "YES";
  Week();
  // Patient 100 is missing as well, because kind 0 does not take the general visit that kind 11
  // lists.
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"300"}));
}


// A clinic's month with a row of every kind the weekly loader treats apart, loaded as the claim
// window loads it: every cell of the list and each row's colour.
class ClinicMonth : public ClaimLoaders {
 public:
  void SetUp() override {
    ClaimLoaders::SetUp();
    Hosp_Kind = false;
    // The build must be set before shaping, so that the list has the 51 columns which the expected
    // cells count on.
    App_Build = AppBuild::Qel_Ask;
    AskList_Shape(List(), false);
    List().SetMaxRows(0);
    Month("2008", 5);
    Kind(0);
    AskIdx_Kind = 1;
    AskIdx_Dept = 0;
    // The real loaders are installed, so Load runs the whole way from dispatch to the summary.
    AskList_LoadersInstall();
    // insurers 1, 2, 3 and none; visit kinds 1 to 5; co-payment by rate, by amount, neither
    Slip("0805", "300", "20080502", {{"gb1", 2}, {"johap_bun", 2}, {"yulyek", 2}, {"jumin", "7001011234567"}});
    Slip("0805", "100", "20080503", {{"gb1", 1}, {"johap_bun", 1}, {"tt1", "9"}, {"tn1", 3}, {"jiwon", 40}});
    Slip("0805", "100", "20080417", {{"gb1", 1}, {"johap_bun", 1}, {"jiwon", 70}});  // before the period
    // With yulyek 0 the co-payment type stays empty, which is why row 6 of the expected cells has
    // no column 6. The fraction in pga has to come through as "1.5".
    Slip("0805", "200", "20080505", {{"gb1", 3}, {"johap_bun", 3}, {"yulyek", 0}, {"so1", 120}, {"pga", 1.5}});
    Slip("0805", "400", "20080506", {{"gb1", 4}, {"johap_bun", 0}, {"jang", 500}, {"dae", 250}});
    // The blanks around the insurer and the name are there to be cut off; the cells show "J5" and
    // "환자".
    Slip("0805", "500", "20080507", {{"gb1", 5}, {"johap_bun", 3}, {"johap", "J5 "}, {"nm", " 환자 "}});
    // nothing charged: listed only with gb3 7 or 23
    Slip("0805", "600", "20080508", {{"gb3", 7}, {"tot", 0}, {"bu", 0}, {"cho", 0}});
    Slip("0805", "700", "20080509", {{"gb3", 23}, {"tot", 0}, {"bu", 0}, {"cho", 0}});
    Slip("0805", "800", "20080510", {{"gb3", 0}, {"tot", 0}, {"bu", 0}, {"cho", 0}});
    Slip("0805", "900", "20080511", {});  // no dated diagnosis row: not listed
    Slip("0805", "110", "20080512", {{"gb1", 1}, {"johap_bun", 1}, {"jumin", "6001011234567"}});
    // The diagnosis is built from the first digit of the chart number: 300 gets "j03+" and 110
    // gets "j01+". The weekly list turns it into capitals but keeps the plus sign.
    for (const auto& [code, ymd] : {std::pair{"300", "20080502"}, {"100", "20080503"}, {"200", "20080505"},
                                    {"400", "20080506"}, {"500", "20080507"}, {"600", "20080508"},
                                    {"700", "20080509"}, {"800", "20080510"}, {"110", "20080512"}})
      DisDay("0805", code, ymd, QString("j0%1+").arg(code[0]));
    DisDay("0805", "100", "20080503", "K21", "02");  // a second diagnosis row of the same visit
  }
  // "row|col|text" of every written cell, and "row|colour" of each row not white.
  QStringList Cells() {
    QStringList out;
    for (int r = 1; r <= List().MaxRows(); ++r) {
      // Column 0 is included because it holds the row's number within its category; the summary
      // sheet below is read from column 1.
      for (int c = 0; c <= List().MaxCols(); ++c)
        if (!List().GetText(r, c).isEmpty()) out << QString("%1|%2|%3").arg(r).arg(c).arg(List().GetText(r, c));
      if (List().Format(r, 1).backColor != vbWhite) out << QString("%1|color %2").arg(r).arg(List().Format(r, 1).backColor);
    }
    for (int r = 1; r <= Hap().MaxRows(); ++r)
      for (int c = 1; c <= Hap().MaxCols(); ++c)
        if (!Hap().GetText(r, c).isEmpty()) out << QString("hap %1|%2|%3").arg(r).arg(c).arg(Hap().GetText(r, c));
    return out;
  }
};

// Every cell, summary figure and caption of one load: the reference of the list's contents.
TEST_F(ClinicMonth, EveryCellOfTheList) {
  // Eight of the eleven visits are listed: 800 has no charge and no excepted gb3, 900 no dated
  // diagnosis, and one visit of 100 lies before the period. Rows go by category and then by key,
  // so 110, born in 1960, stands before 100. In the summary, column 1 holds the four "11연합" rows
  // and the "32보호" row: 5 statements, 30000 in total, 30000 / 5 = 6000 each, co-payment 9000 and
  // claim 21000.
  const QStringList expected = {
      "1|0|1", "1|3|03일반", "1|4|400", "1|5|환자400", "1|6|1.율",
      "1|7|10000", "1|8|J1", "1|9|3000", "1|10|20080506", "1|11|06",
      "1|12|0", "1|13|0", "1|15|0", "1|16|7000", "1|17|1",
      "1|18|500", "1|19|250", "1|20|10000", "1|21|3000", "1|22|7000",
      "1|23|1", "1|26|800101123456720080506", "1|40|J04+", "1|50|0", "1|51|01^00001",
      "2|0|1", "2|3|11연합", "2|4|110", "2|5|환자110", "2|6|1.율",
      "2|7|10000", "2|8|J1", "2|9|3000", "2|10|20080512", "2|11|12",
      "2|12|0", "2|13|0", "2|15|0", "2|16|7000", "2|17|1",
      "2|18|0", "2|19|0", "2|20|10000", "2|21|3000", "2|22|7000",
      "2|23|1", "2|26|600101123456720080512", "2|40|J01+", "2|50|0", "2|51|02^00001",
      "3|0|2", "3|3|11연합", "3|4|100", "3|5|환자100", "3|6|1.율",
      "3|7|10000", "3|8|J1", "3|9|3000", "3|10|20080503", "3|11|03",
      "3|12|0", "3|13|0", "3|15|0", "3|16|7000", "3|17|1",
      "3|18|0", "3|19|0", "3|20|10000", "3|21|3000", "3|22|7000",
      "3|23|3", "3|26|800101123456720080503", "3|35|9", "3|40|J01+", "3|50|40",
      "3|51|02^00002", "4|0|3", "4|3|11연합", "4|4|600", "4|5|환자600",
      "4|6|1.율", "4|7|0", "4|8|J1", "4|9|0", "4|10|20080508",
      "4|11|08", "4|12|0", "4|13|0", "4|15|0", "4|16|0",
      "4|17|1", "4|18|0", "4|19|0", "4|20|0", "4|21|0",
      "4|22|0", "4|23|1", "4|26|800101123456720080508", "4|40|J06+", "4|50|0",
      "4|51|02^00003", "5|0|4", "5|3|11연합", "5|4|700", "5|5|환자700",
      "5|6|1.율", "5|7|0", "5|8|J1", "5|9|0", "5|10|20080509",
      "5|11|09", "5|12|0", "5|13|0", "5|15|0", "5|16|0",
      "5|17|1", "5|18|0", "5|19|0", "5|20|0", "5|21|0",
      "5|22|0", "5|23|1", "5|26|800101123456720080509", "5|40|J07+", "5|50|0",
      "5|51|02^00004", "6|0|1", "6|3|23공단", "6|4|200", "6|5|환자200",
      "6|7|10000", "6|8|J1", "6|9|3000", "6|10|20080505", "6|11|05",
      "6|12|120", "6|13|0", "6|15|1.5", "6|16|7000", "6|17|1",
      "6|18|0", "6|19|0", "6|20|10000", "6|21|3000", "6|22|7000",
      "6|23|1", "6|26|800101123456720080505", "6|40|J02+", "6|50|0", "6|51|03^00001",
      "7|0|2", "7|3|23공단", "7|4|500", "7|5|환자", "7|6|1.율",
      "7|7|10000", "7|8|J5", "7|9|3000", "7|10|20080507", "7|11|07",
      "7|12|0", "7|13|0", "7|15|0", "7|16|7000", "7|17|1",
      "7|18|0", "7|19|0", "7|20|10000", "7|21|3000", "7|22|7000",
      "7|23|1", "7|26|800101123456720080507", "7|40|J05+", "7|50|0", "7|51|03^00002",
      "8|0|1", "8|3|32보호", "8|4|300", "8|5|환자300", "8|6|2.액",
      "8|7|10000", "8|8|J1", "8|9|3000", "8|10|20080502", "8|11|02",
      "8|12|0", "8|13|0", "8|15|0", "8|16|7000", "8|17|1",
      "8|18|0", "8|19|0", "8|20|10000", "8|21|3000", "8|22|7000",
      "8|23|1", "8|26|700101123456720080502", "8|40|J03+", "8|50|0", "8|51|04^00001",
      "hap 1|1|5", "hap 1|2|0", "hap 1|3|5", "hap 1|4|4", "hap 1|6|4",
      "hap 1|7|0", "hap 1|10|1", "hap 1|12|1", "hap 1|13|0", "hap 1|16|0",
      "hap 1|19|0", "hap 2|1|5", "hap 2|2|0", "hap 2|3|5", "hap 2|4|4",
      "hap 2|6|4", "hap 2|7|0", "hap 2|10|1", "hap 2|12|1", "hap 2|13|0",
      "hap 2|16|0", "hap 2|19|0", "hap 3|1|30000", "hap 3|2|0", "hap 3|3|30000",
      "hap 3|4|20000", "hap 3|6|20000", "hap 3|7|0", "hap 3|10|10000", "hap 3|12|10000",
      "hap 3|13|0", "hap 3|16|0", "hap 3|19|0", "hap 4|1|6000", "hap 4|3|6000",
      "hap 4|4|5000", "hap 4|6|5000", "hap 4|10|10000", "hap 4|12|10000", "hap 5|1|6000",
      "hap 5|3|6000", "hap 5|4|5000", "hap 5|6|5000", "hap 5|10|10000", "hap 5|12|10000",
      "hap 6|1|9000", "hap 6|2|0", "hap 6|3|9000", "hap 6|4|6000", "hap 6|6|6000",
      "hap 6|7|0", "hap 6|10|3000", "hap 6|12|3000", "hap 6|13|0", "hap 6|16|0",
      "hap 6|19|0", "hap 7|1|21000", "hap 7|2|0", "hap 7|3|21000", "hap 7|4|14000",
      "hap 7|6|14000", "hap 7|7|0", "hap 7|10|7000", "hap 7|12|7000", "hap 7|13|0",
      "hap 7|16|0", "hap 7|19|0", "hap 8|1|0", "hap 8|2|0", "hap 8|3|0",
      "hap 8|4|0", "hap 8|6|0", "hap 8|7|0", "hap 8|10|0", "hap 8|12|0",
      "hap 8|13|0", "hap 8|16|0", "hap 8|19|0", "hap 9|1|0", "hap 9|2|0",
      "hap 9|3|0", "hap 9|4|0", "hap 9|6|0", "hap 9|7|0", "hap 9|10|0",
      "hap 9|12|0", "hap 9|13|0", "hap 9|16|0", "hap 9|19|0", "hap 10|1|0",
      "hap 10|2|0", "hap 10|3|0", "hap 10|4|0", "hap 10|7|0", "hap 10|10|0",
      "hap 10|13|0", "hap 10|16|0", "hap 10|19|0",
  };
  // The percentages are cut, not rounded. The first run counts in thirteenths, 1/13 as 7 up to
  // 9/13 as 69; the second counts in twelfths from 9/12 as 75 to 12/12. The empty texts are the
  // window's own caption being put back.
  const QStringList captions = {
      "청구 List Loading : 7%", "청구 List Loading : 15%", "청구 List Loading : 23%", "청구 List Loading : 30%",
      "청구 List Loading : 38%", "청구 List Loading : 46%", "청구 List Loading : 53%", "청구 List Loading : 61%",
      "청구 List Loading : 69%", "", "청구 List Loading : 75%", "청구 List Loading : 83%",
      "청구 List Loading : 91%", "청구 List Loading : 100%", "", "",
  };
  Load();
  EXPECT_EQ(Cells(), expected);
  EXPECT_EQ(win_.Captions(), captions);
}


// The chart connection is kept between loads: a later load still sees a visit added meanwhile and
// a month replaced by another file.
TEST_F(ClinicMonth, LaterLoadSeesTheMonthAsItIsNow) {
  // The first load opens the chart connection that later loads reuse; without it the changes below
  // would not test anything.
  Load();
  const QStringList first = Cells();
  ASSERT_EQ(List().MaxRows(), 8);
  Slip("0805", "120", "20080513", {});
  DisDay("0805", "120", "20080513", "J20");
  List().SetMaxRows(0);
  Load();
  EXPECT_EQ(List().MaxRows(), 9);
  EXPECT_TRUE(Column(AskCol::ChartNo).contains("120"));
  // another file put in the month's place (a copy renamed over it)
  const QString month = root_->Local("C:\\QEL\\DB\\CH0805.mdb");
  // The replacement is made as another month's file, but its visit is dated in May. Under the name
  // CH0805 it therefore lies inside the period.
  Slip("0806", "130", "20080514", {});
  DisDay("0806", "130", "20080514", "J30");
  // QFile::rename does not overwrite an existing file, so the old month has to be removed first.
  ASSERT_TRUE(QFile::remove(month));
  ASSERT_TRUE(QFile::rename(root_->Local("C:\\QEL\\DB\\CH0806.mdb"), month));
  List().SetMaxRows(0);
  Load();
  // Only the visit of the new file may appear. A connection still tied to the removed file would
  // show the nine former rows.
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"130"}));
  EXPECT_NE(Cells(), first);
}

}  // namespace
}  // namespace qel::test
