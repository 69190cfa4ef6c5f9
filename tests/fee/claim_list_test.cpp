// The claim list's loading frame and the outpatient loader on fixture chart databases.
#include <QFileInfo>
#include <QThread>

#include "core/paths.h"
#include "fee/claim_list.h"
#include "fee/claim_list_outpatient.h"
#include "tests/fee/claim_list_fixture.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

using ClaimLoad = ClaimListTest;

TEST(ClaimListFrame, TextDivideKeepsEveryPiece) {
  QStringList p;
  // The answer has at least 51 pieces, index 0 to 50, padded with empty texts, so callers can read
  // up to index 50 without checking the size.
  Text_Divide("03,10,17", ",", p);
  ASSERT_EQ(p.size(), 51);
  EXPECT_EQ(p.mid(0, 3), QStringList({"03", "10", "17"}));
  for (int i = 3; i <= 50; ++i) EXPECT_EQ(p[i], "");
  // The same list is passed again on purpose: pieces of the former text must not survive in it.
  Text_Divide("", ",", p);
  EXPECT_EQ(p.size(), 51);
  EXPECT_EQ(p[0], "");
  Text_Divide("a,,b", ",", p);
  EXPECT_EQ(p.mid(0, 3), QStringList({"a", "", "b"}));
  QStringList days;
  for (int i = 1; i <= 60; ++i) days << QString::number(i);
  Text_Divide(days.join(","), ",", p);
  ASSERT_EQ(p.size(), 60);  // pieces past index 50 are kept, not dropped
  EXPECT_EQ(p[50], "51");
  EXPECT_EQ(p[59], "60");
}

TEST(ClaimListFrame, CategoryTexts) {
  struct Case {
    int johapBun, gb1;
    bool zero, publicAsGeneral;
    const char* text;
  };
  // The first digit does not simply repeat the insurer number: 3 gives "2" and 2 gives "3". The
  // zero flag puts a 0 after the two digits, turning "11" into "110". Class 16 under insurer 3
  // adds a dot, "21.공단", and the last flag turns class 16 under insurer 92 into the general text
  // "01일반".
  const Case cases[] = {{1, 1, false, false, "11연합"},  {3, 1, false, false, "21공단"}, {3, 16, false, false, "21.공단"},
                        {2, 2, false, false, "32보호"},  {2, 4, false, false, "33보호"}, {2, 8, false, false, "30보호"},
                        {2, 10, false, false, "31보호"}, {1, 1, true, false, "110연합"}, {0, 0, false, false, "01일반"},
                        {71, 7, false, false, "70자보"}, {82, 1, false, false, "81산재"}, {91, 16, false, false, "91공상"},
                        {92, 16, false, true, "01일반"}, {3, 6, false, false, "20공단"}};
  for (const Case& c : cases)
    EXPECT_EQ(Ask_CategoryText(int16_t(c.johapBun), int16_t(c.gb1), c.zero, c.publicAsGeneral), QString(c.text))
        << c.johapBun << "/" << c.gb1;
}

TEST(ClaimListFrame, ColumnsAndHeadings) {
  Spread chart, claim, early;
  Hosp_Kind = false;
  AskList_Shape(chart, true);
  EXPECT_EQ(chart.MaxCols(), 46);
  EXPECT_EQ(chart.GetText(0, 10), "진료일자  ");
  // The build has to be set before shaping, since the shape depends on it. Without the support
  // column of the later build, the serial column moves from 51 to 50.
  App_Build = AppBuild::Qel_Ask;
  AskList_Shape(claim, false);
  EXPECT_EQ(claim.MaxCols(), 51);
  EXPECT_EQ(claim.GetText(0, 45), "외박수가구분");
  EXPECT_EQ(claim.GetText(0, 50), "희귀질환지원금");
  EXPECT_EQ(claim.GetText(0, 51), "일련번호구분");
  App_Build = AppBuild::Qel_Ask_200803;
  AskList_Shape(early, false);
  EXPECT_EQ(early.MaxCols(), 50);
  EXPECT_EQ(early.GetText(0, 49), "KEY");
  EXPECT_EQ(early.GetText(0, 50), "일련번호구분");
  // This is a plain TEST without the fixture's TearDown, so it puts the build back itself.
  App_Build = AppBuild::Qel;
}

TEST_F(ClaimLoad, DiseaseMasterCopiedOnlyWhenChanged) {
  MakeChart("0708");
  const QString copy = root_->Local("C:\\QEL\\ASK\\dis.mdb");
  Load();
  ASSERT_TRUE(QFileInfo::exists(copy));
  // The copy carries the master's modification time, and that time is what later tells whether the
  // master has changed.
  EXPECT_EQ(QFileInfo(copy).lastModified(), QFileInfo(root_->Local("C:\\QEL\\DB\\DIS.mdb")).lastModified());
  // An unchanged master is not copied again: a mark put into the copy stays.
  {
    // The inner block ends the local connection before the next load looks at the file.
    auto db = Database::Open("C:\\QEL\\ASK\\dis.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("insert into dis (code, tt1) values ('MARK', '1')"));
  }
  // Writing the mark changed the copy's time. Setting it back to the master's time makes the pair
  // look unchanged; otherwise the next load would copy again and wipe the mark.
  ASSERT_TRUE(File_KeepTime("C:\\QEL\\DB\\DIS.mdb", copy));
  Load();
  {
    auto db = Database::Open("C:\\QEL\\ASK\\dis.mdb", Database::ReadOnly);
    EXPECT_EQ(db->Scalar("select count(*) from dis where code = 'MARK'").toInt(), 1);
  }
  // A changed master is copied before the list loads.
  Disease("J00", "5000");
  {
    QFile f(root_->Local("C:\\QEL\\DB\\DIS.mdb"));
    f.open(QIODevice::ReadWrite);
    // Moving the time a minute ahead makes the change visible even where the file system keeps
    // coarse times or the test runs within one second.
    f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  }
  Load();
  auto db = Database::Open("C:\\QEL\\ASK\\dis.mdb", Database::ReadOnly);
  // The mark is gone because the copy is replaced as a whole, not merged with the master.
  EXPECT_EQ(db->Scalar("select count(*) from dis where code = 'MARK'").toInt(), 0);
  EXPECT_EQ(db->Scalar("select count(*) from dis where code = 'J00'").toInt(), 1);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ClaimLoad, MissingClaimFolderOrChartDatabase) {
  // Without the folder the load ends at its first check, so only one message comes and the chart
  // database is not yet asked for.
  Setup_Ary(43) = "C:\\QEL\\NOFOLDER";
  Load();
  EXPECT_EQ(script_->Messages().value(0), "청구전용 디렉토리가 없거나 청구용 병명자료화일이 없습니다.");
  Setup_Ary(43) = "C:\\QEL\\ASK";
  Load();
  EXPECT_EQ(script_->Messages().value(1), "C:\\QEL\\DB\\CH0708 화일 찾을수가 없습니다.");
  // The month is taken from the combos before the chart database is looked for, so it is set even
  // though this load fails.
  EXPECT_EQ(Ask_YYMM, "200708");
  EXPECT_EQ(List().MaxRows(), 0);
}

// Folder and master there, the copy failing (the master damaged, or held by another workstation past
// the wait): the message names the busy or unreadable file, not a missing folder.
TEST_F(ClaimLoad, FailedDiseaseCopyNamesTheBusyFile) {
  MakeChart("0708");
  // A short wait makes the locked pass fail after a tenth of a second. The value is global and the
  // fixture does not reset it, hence the line at the end of the test.
  Db_BusyTimeoutMs = 100;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "locked");
    // A fresh script for each pass makes message 0 the message of this pass.
    script_ = std::make_unique<Dialog_Script>();
    // With no copy in place the load has to make one, which brings it to the file that cannot be
    // read.
    QFile::remove(root_->Local("C:\\QEL\\ASK\\dis.mdb"));
    // The holder lives until the end of the pass, so in the locked pass the file stays held during
    // the load.
    std::unique_ptr<Database> holder;
    holder = Db_MakeUnreadable("C:\\QEL\\DB\\DIS.mdb", damaged);
    Load();
    const QString m = script_->Messages().value(0);
    EXPECT_TRUE(m.startsWith("청구용 병명자료화일을 복사하지 못했습니다. 파일이 사용 중이거나 읽을 수 없습니다.")) << m.toStdString();
    EXPECT_TRUE(m.contains("C:\\QEL\\DB\\DIS.mdb")) << m.toStdString();
    EXPECT_EQ(List().MaxRows(), 0);
  }
  Db_BusyTimeoutMs = 5000;
}

TEST_F(ClaimLoad, DispatchByKindWeekAndInstitution) {
  MakeChart("0708");
  QStringList ran;
  // Each stub notes its name and answers with the present row count, as a loader that adds nothing
  // does. The order of the names in ran is therefore the order in which the load calls them.
  auto count = [&](const char* name) {
    return [&ran, name](ClaimListHost& w, int16_t l, int16_t, int16_t, int16_t, int16_t) {
      ran << name;
      return int32_t(w.ChoSpread(l)->MaxRows());
    };
  };
  AskList_Loaders.Search0 = count("0");
  AskList_Loaders.Search1 = count("1");
  AskList_Loaders.Search_Higiwe = count("Higiwe");
  AskList_Loaders.Search2 = count("2");
  AskList_Loaders.Search3_Week = [&](ClaimListHost&, int16_t, int16_t, int16_t, int16_t, int16_t) { ran << "Week"; };
  struct Case {
    int kind;
    const char* week;
    bool hospital;
    const char* month;
    QStringList expect;
  };
  // Rows three to five show the choices for kind 1: a clinic ends with the weekly loader, a
  // hospital with loader 2, and from April 2008 the Higiwe loader runs before loader 2. Kind 8
  // with a week chosen runs nothing at all.
  const Case cases[] = {
      {8, "0", true, "200708", {"0", "1"}},
      {8, "2", true, "200708", {}},
      {1, "0", false, "200708", {"0", "1", "Week"}},
      {1, "0", true, "200708", {"0", "1", "2"}},
      {1, "0", true, "200804", {"0", "1", "Higiwe", "2"}},
      {6, "3", false, "200804", {"Higiwe", "2"}},
      {12, "0", false, "200708", {"0", "1", "Week"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ran.clear();
    Kind(c.kind);
    Ask_Week = c.week;
    Hosp_Kind = c.hospital;
    Ask_PeriodMonth = c.month;
    win_.SetCaption("청구");
    Load();
    EXPECT_EQ(ran, c.expect);
    // Loading writes its progress into the caption, so the former text has to come back
    // afterwards.
    EXPECT_EQ(win_.Caption(), "청구");
  }
  // The earlier build: no rare-disease loader, kind 8 through the general way.
  App_Build = AppBuild::Qel_Ask_200803;
  // Hosp_Kind is still false from the last case, yet loader 2 is expected here and not the weekly
  // one.
  ran.clear();
  Kind(8);
  Ask_Week = "0";
  Ask_PeriodMonth = "200804";
  Load();
  EXPECT_EQ(ran, QStringList({"0", "1", "2"}));
}

TEST_F(ClaimLoad, OutpatientRowsFromTheChartDatabase) {
  MakeChart("0708");
  Disease("J00", "4000");
  Disease("K29", "0", "MYK");
  // This is the smallest total a visit must exceed to be listed; with 5000, the visit of 3000
  // falls out unless its gb3 is one of the excepted values.
  Setup_Ary(160) = "5000";
  Page a{"100", "20070803"}, b{"100", "20070817"}, c{"200", "20070805"}, d{"300", "20070806"}, e{"300", "20070807"},
      f{"400", "20070809"}, g{"500", "20070811"};
  d.tot = 3000;  // at the minimum total: left out
  e.tot = 3000;
  e.gb3 = 7;  // adult check-up: taken whatever its total
  g.tot = 5000;
  g.gb3 = 23;  // the doctor's own prescription: taken as well
  f.gb4 = 26;  // "55.치과", stored by its place in the chart's department list
  c.johapBun = 3;
  for (const Page& p : {a, b, c, d, e, f, g}) AddPage("0708", p);
  AddDis("0708", "500", "01", "");
  AddDis("0708", "100", "01", "J00+");
  // The chart holds the clinic's own code; the lookup turns it into the master's code, so the list
  // shows K29 for this patient.
  AddDis("0708", "200", "01", "MYK");
  AddDis("0708", "300", "01", "");
  AddDis("0708", "400", "01", "");
  Kind(0);
  win_.SetCaption("청구");
  Load();
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  // The list is ordered by category first, so patient 200 with insurer 3 comes last in spite of
  // the smaller chart number. Numbering starts again with each category, hence 1 to 4 and then 1,
  // and the serial's first part rises from 01 to 02.
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"100", "300", "400", "500", "200"}));
  EXPECT_EQ(Column(AskCol::Days), QStringList({"03,17", "07", "09", "11", "05"}));
  EXPECT_EQ(List().GetText(1, AskCol::MainDis), "J00");
  EXPECT_EQ(List().GetText(1, AskCol::DisLimit), "4000");
  EXPECT_EQ(List().GetText(1, AskCol::Average), "10000");
  // The average per visit, 20000 / 2 = 10000, is above the diagnosis limit of 4000, so the cell is
  // coloured.
  EXPECT_EQ(List().Format(1, 30).backColor, AskList_OverColor());
  EXPECT_EQ(List().GetText(5, AskCol::MainDis), "K29");
  EXPECT_EQ(Column(AskCol::Num), QStringList({"1", "2", "3", "4", "1"}));
  EXPECT_EQ(Column(AskList_ChartCols), QStringList({"01^00001", "01^00002", "01^00003", "01^00004", "02^00001"}));
  EXPECT_EQ(win_.Caption(), "청구");
  EXPECT_TRUE(win_.Captions().contains("청구 List Loading : 60%"));  // the last of 6 visits of a base of 6 + 4

  // Dentistry is found by its place in the list, as the chart stores it.
  List().SetMaxRows(0);
  win_.SetAskComBo(0, "55.치과", 26);
  AskList_Load(win_, 0, 0, 1, 3, 4);
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"400"}));
}

TEST_F(ClaimLoad, PsychiatricSplitBySetting415) {
  MakeChart("0708");
  Setup_Ary(415) = "YES";
  Page a{"100", "20070803"}, b{"200", "20070804"}, c{"300", "20070805"};
  // The loop goes over pointers so that the changes reach the pages themselves and not copies.
  for (Page* p : {&a, &b, &c}) {
    p->johapBun = 2;
    p->gb1 = 3;
  }
  for (const Page& p : {a, b, c}) AddPage("0708", p);
  AddDis("0708", "100", "01", "F20");
  AddDis("0708", "200", "01", "G40.9");
  AddDis("0708", "300", "01", "J00");
  Kind(9);
  Load();
  // With the setting on, medical-aid patients with F20 or G40.9 go to kind 9, and kind 2 keeps the
  // rest, here only J00. A patient thus appears in one of the two lists and not in both.
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"100", "200"}));
  List().SetMaxRows(0);
  Kind(2);
  Load();
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"300"}));
  List().SetMaxRows(0);
  Kind(10);  // the day-ward list takes no outpatient rows
  Load();
  EXPECT_EQ(List().MaxRows(), 0);
}

TEST_F(ClaimLoad, PublicDutyVisitsMatchTheirPatientsRows) {
  MakeChart("0708");
  Page a{"100", "20070803"}, b{"100", "20070810"}, p1{"100", "20070820"}, p2{"200", "20070821"};
  // A rate visit and a fixed-amount visit give patient 100 the two rows "21.율" and "22.액" that the
  // visit p1 is matched with.
  a.johapBun = b.johapBun = 3;
  b.yulyek = 2;
  p1.gb1 = p2.gb1 = 16;
  p1.johapBun = 3;
  p2.johapBun = 91;
  for (const Page& p : {a, b, p1, p2}) AddPage("0708", p);
  AddDis("0708", "100", "01", "");
  Kind(3);
  Load();
  EXPECT_EQ(Column(AskCol::Category), QStringList({"01일반", "21.공단", "21공단", "21공단"}));
  EXPECT_EQ(Column(AskCol::CoPayType), QStringList({"0.공", "24.공", "21.율", "22.액"}));
  // The key begins like the keys of the patient's own split rows, "2", the number and "0", which
  // keeps the public-duty row in the same group. Patient 200 has no such rows and is listed as
  // general with "0.공".
  EXPECT_EQ(List().GetText(2, AskCol::SortKey), "280010112345670" "22.율공");
}

TEST_F(ClaimLoad, SummaryCountsPatientsNotStatements) {
  MakeChart("0708");
  Page a{"100", "20070803"}, b{"100", "20070804"}, c{"200", "20070805"};
  // Patient 200 differs in chart number and resident number, so this is clearly a second person.
  c.jumin = "9001011234567";
  b.johap = "J2";  // a second insurer: two rate statements, one patient
  for (const Page& p : {a, b, c}) AddPage("0708", p);
  AddDis("0708", "100", "01", "");
  AddDis("0708", "200", "01", "");
  Kind(1);
  Load();
  ASSERT_EQ(List().MaxRows(), 3);
  EXPECT_EQ(Hap().GetText(1, 6), "3");
  EXPECT_EQ(Hap().GetText(2, 6), "2");
  EXPECT_EQ(Hap().GetText(3, 6), "30000");
  // Row 5 is the total per patient, 30000 / 2 = 15000; divided by the three statements it would be
  // 10000.
  EXPECT_EQ(Hap().GetText(5, 6), "15000");
  EXPECT_EQ(Hap().GetText(2, 1), "2");
}

TEST_F(ClaimLoad, SettledAmountsOfRateRows) {
  MakeChart("0708");
  // Item 43 is the co-payment percentage that the settled amounts of rate rows use.
  Rate(43, 30);
  Page a{"100", "20070803"}, b{"200", "20070805"};
  // A fixed-amount row keeps the co-payment of the chart. Only its total is cut to tens, 12345 to
  // 12340, and the claim is 12340 - 1500 = 10840.
  b.yulyek = 2;
  b.tot = 12345;
  b.bu = 1500;
  for (const Page& p : {a, b}) AddPage("0708", p);
  AddDis("0708", "100", "01", "");
  AddDis("0708", "200", "01", "");
  {
    auto db = Chart("0708");
    // AddPage puts the whole total into so1, so the parts are set afterwards. They add up to
    // something other than the stored total of 10000, which shows that the settled total is built
    // from the parts.
    ASSERT_TRUE(db->Exec("update slip set so1 = 9000, so2 = 1001, ga = 15 where code = '100'"));
  }
  Kind(1);
  Load();
  ASSERT_EQ(List().MaxRows(), 2);
  // 9000 + 1001 + 150 = 10151 -> 10150; 30 % -> 3045 -> 3040.
  EXPECT_EQ(List().GetText(1, AskCol::SetTotal), "10150");
  EXPECT_EQ(List().GetText(1, AskCol::SetCoPay), "3040");
  EXPECT_EQ(List().GetText(1, AskCol::SetClaim), "7110");
  EXPECT_EQ(List().GetText(2, AskCol::SetTotal), "12340");
  EXPECT_EQ(List().GetText(2, AskCol::SetCoPay), "1500");
  EXPECT_EQ(List().GetText(2, AskCol::SetClaim), "10840");
}

TEST_F(ClaimLoad, AdditionalClaimFilter) {
  MakeChart("0708");
  for (const Page& p : {Page{"100", "20070803"}, Page{"100", "20070804"}}) AddPage("0708", p);
  AddDis("0708", "100", "01", "");
  Kind(1);
  Append_Filter = true;
  QStringList asked;
  // The filter gets the chart path without extension, the chart number and the date, and answers
  // whether the visit stays. Both visits would otherwise share one row with the days "03,04".
  FrmMediAdd_FindAppend = [&](const QString& db, const QString& code, const QString& ymd) {
    asked << db + "|" + code + "|" + ymd;
    return ymd == "20070804";
  };
  Load();
  EXPECT_EQ(asked.value(0), "C:\\QEL\\DB\\CH0708|100|20070803");
  EXPECT_EQ(Column(AskCol::Days), QStringList({"04"}));
}

}  // namespace
}  // namespace qel::test
