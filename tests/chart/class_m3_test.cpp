// The medical-aid approval record of a visit on a small fixture month (an outpatient visit with
// in-house and outside-prescription drugs, a stay over December and January, a newborn), the line
// classes, the comparison codes in their order of tests and the window the approval check opens.
#include <gtest/gtest.h>

#include "core/hook_table.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/records/master_records.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "reception/reception_globals.h"
#include "reception/wait_edit.h"
#include "services/insurer/class_m3.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

const QString kM3 = "C:\\QEL\\DB\\M3Approval.mdb";

// All five slots get the same start date, so on a given day either every slot has begun or none
// has. The default 20000101 lies before the visits tested here, while 20270101 leaves a visit of
// 20261216 with no slot in force.
MediRecord Medi_Classes(int br1, int br2, int br3, int br4, const QString& from = "20000101") {
  MediRecord m;
  for (int s = 1; s <= 5; ++s) m.jk[s] = from;
  m.br[1] = int16_t(br1);
  m.br[2] = int16_t(br2);
  m.br[3] = int16_t(br3);
  m.br[4] = int16_t(br4);
  return m;
}

// Holds two chart months and an empty approval table. Tests add their own pages and approvals,
// then read the result through Class_M3 or M3_Approval_Open. Settings live in the global
// Setup_Ary, so a test can change one between two loads.
class ApprovalRecord : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    Db_Folder = "C:\\QEL\\DB";
    Setup_Ary(2) = "12345678";
    Setup_Ary(12) = "01";
    Setup_Ary(13) = "1";
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(351) = "1";
    Setup_Ary(458) = "2";
    Setup_Ary(553) = "2";
    // The stay tested below starts in December and ends in January, so both chart months must
    // exist, while its visit list is looked up in the 2026 file alone.
    for (const char* m : {"2612", "2701"}) MakeChart(m);
    MakeList("2026");
    MakePerson();
    SaveMedi("DRUGIN", 1, 1, 1, 3);   // an in-house drug
    SaveMedi("DRUGOUT", 12, 1, 1, 3);  // a drug of the outside prescription
    SaveMedi("FEE", 1, 1, 1, 0);      // not a drug line
    {
      // The block closes both handles before a test opens the same files.
      auto ps = Database::Open("C:\\QEL\\DB\\PS2612.mdb", Database::Create);
      ASSERT_TRUE(ps && ps->Exec("CREATE TABLE pshead (ymd TEXT, seq TEXT, chtno TEXT)", {}));
      auto m3 = Database::Open(kM3, Database::Create);
      // Each column is text with a single blank as default, so a column that a test's row leaves
      // out holds " " and not null. Amounts and day counts are therefore stored as text too.
      QStringList cols;
      for (const char* c : {"Key", "code", "YMD", "sujinjaJuminNo", "sujinjaJuminNm", "ykiho", "diagType", "payDdCnt",
                            "tuyakDdCnt", "selfPartBrdnAmt", "cfhcDmdAmt", "adminBrdnamt", "mainSickSym", "diagDt",
                            "prscGnoAdmin", "sbrdnType", "otherRequestYn", "cfhcCfrNo", "Date", "M2qlfType",
                            "M2sbrdnType", "M2yoyangNm", "TotAmt", "totSelfAmt", "Ret_AdmType", "Ret_cfhcCfrNo",
                            "Ret_cfhcDmdAmt", "Ret_messageCode", "Tjcode"})
        cols << QString(c) + " TEXT DEFAULT ' '";
      ASSERT_TRUE(m3 && m3->Exec("CREATE TABLE M3Approval (" + cols.join(", ") + ")", {}));
    }
  }
  void TearDown() override {
    // The window hooks hold lambdas that capture a test's local variables by reference. They must
    // go before the next test, or a call would reach variables that no longer exist.
    M3_Windows = {};
    Db_Folder.clear();
    VisitDbTest::TearDown();
  }
  // Save_Data is given no record, only the key: the data travels in the global Rec_Medi. The code
  // is set after the assignment because the assignment replaces the whole record, including its
  // code.
  void SaveMedi(const QString& code, int br1, int br2, int br3, int br4) {
    Clear_Medi();
    Rec_Medi = Medi_Classes(br1, br2, br3, br4);
    Rec_Medi.code = code;
    ASSERT_EQ(Save_Data(15, code, "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  }
  // One order page with its lines (code, days).
  void Page(const QString& chart, const QString& ymd, int no, int gb1, int gb3,
            const std::vector<std::pair<QString, int>>& lines, const QString& jumin = "8005201234567") {
    // The key is date, chart number and page, as in 20261216100^01. The page number gets a fixed
    // leading zero, so it must stay between 1 and 9. Every page carries the same amounts, and the
    // two-page visit below still expects a total of 12000, not 24000.
    QVariantMap r{{"Key", ymd + chart + "^0" + QString::number(no)}, {"code", chart}, {"YMD", ymd},
                  {"No", "0" + QString::number(no)}, {"gb1", gb1}, {"gb3", gb3}, {"Jumin", jumin},
                  {"Nm", "홍길동"}, {"Johap", "5000"}, {"Tot", 12000}, {"bu", 1000}, {"Cho", 11000}};
    // The columns count from 1, so the first line goes to code1 and day1.
    for (size_t i = 0; i < lines.size(); ++i) {
      r.insert("code" + QString::number(i + 1), lines[i].first);
      r.insert("day" + QString::number(i + 1), lines[i].second);
    }
    // The date picks the database: 20270105 gives 2701, so a stay's page lands in the month of the
    // page's own date.
    Insert_Row(ChartPath(ymd.mid(2, 4)), "slip", r);
  }
  void OutpatientVisit() {
    // The expected drug days are 8. NOPE (30) has no master row, FEE (40) is not a drug line and
    // DRUGOUT (7) belongs to the outside prescription. Of the in-house days 5 and 8, the larger
    // stands on the second page, so a load that read one page would give 5.
    Page("100", "20261216", 1, 2, 0, {{"DRUGIN", 5}, {"DRUGOUT+", 7}, {"NOPE", 30}, {"FEE", 40}});
    Page("100", "20261216", 2, 2, 0, {{"DRUGIN*", 8}});
    // Lower case and a dot on purpose: the load must return J001.
    Insert_Row(ChartPath("2612"), "DisDay",
               {{"Key", "100^01^20261216"}, {"code", "100"}, {"YMD", "20261216"}, {"code1", "j00.1"}});
    // The issue number is the date followed by this sequence, 20261216 and 00012, giving
    // 2026121600012.
    Insert_Row("C:\\QEL\\DB\\PS2612.mdb", "pshead", {{"ymd", "20261216"}, {"seq", "00012"}, {"chtno", "100"}});
    Insert_Row("C:\\QEL\\DB\\LIST2026.mdb", "list", {{"Key", "20261216100"}, {"code", "100"}, {"BiPrice", 3000}, {"OdPrice", 1000}});
  }
  // The stored approval of the outpatient visit as it agrees with it.
  QVariantMap Agreeing() const {
    // The values repeat what OutpatientVisit makes the load return, so a comparison gives 0.
    // Change one side and the other must follow, or the comparison cases all shift.
    return {{"Key", "10020261216"}, {"code", "100"}, {"YMD", "20261216"}, {"sujinjaJuminNo", "8005201234567"},
            {"sujinjaJuminNm", "홍길동"}, {"diagType", "2"}, {"payDdCnt", "1"}, {"tuyakDdCnt", "8"},
            {"totSelfAmt", "1000"}, {"adminBrdnamt", "11000"}, {"prscGnoAdmin", "2026121600012"},
            {"Ret_AdmType", "01"}, {"Ret_cfhcCfrNo", "S1"}, {"Tjcode", "B001"}};
  }
  // Empties the table first, so a test has exactly one approval at a time. The handle is released
  // before Insert_Row writes to the same file by its path.
  void Store(const QVariantMap& row) {
    auto db = Database::Open(kM3, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM M3Approval", {}));
    db.reset();
    Insert_Row(kM3, "M3Approval", row);
  }
  // Rec_Text counts from 1 and the list from 0, so entry 7 of the list is field 8.
  static QStringList Fields(const Class_M3& m) {
    QStringList out;
    for (int i = 1; i <= 37; ++i) out << m.Rec_Text(i);
    return out;
  }
};

TEST(ApprovalLineClass, ClassesByTheRowsClassesTheKindAndTheDates) {
  // The from385 date switches a later rule on. With 99999999 it lies beyond the visit of 20261216
  // and stays off; with 20200101 it applies, and first class 16 moves from class 1 to 3 unless the
  // second class is 29.
  const struct {
    MediRecord row;
    int gb1, gb3;
    bool outsideRx;
    const char* from385;
    int cls;
    const char* why;
  } cases[] = {
      {Medi_Classes(12, 1, 1, 0), 2, 0, true, "99999999", 0, "not a drug line"},
      {Medi_Classes(12, 28, 1, 3), 2, 0, true, "99999999", 0, "second class 28"},
      {Medi_Classes(12, 1, 1, 3, "20270101"), 2, 0, true, "99999999", 0, "no slot in force"},
      {Medi_Classes(12, 1, 1, 3), 2, 0, true, "99999999", 1, "outside prescription"},
      {Medi_Classes(12, 1, 1, 9), 2, 0, false, "99999999", 3, "no outside prescriptions issued"},
      {Medi_Classes(12, 1, 1, 3), 2, 5, true, "99999999", 3, "a visit kind that does not fit"},
      {Medi_Classes(1, 15, 1, 3), 2, 0, true, "99999999", 2, "out of range, second class 15"},
      {Medi_Classes(1, 26, 1, 4), 2, 0, true, "99999999", 2, "second class 26, outpatient"},
      {Medi_Classes(1, 26, 1, 4), 7, 19, true, "99999999", 3, "second class 26, inpatient"},
      {Medi_Classes(16, 1, 1, 3), 2, 0, true, "99999999", 1, "before the later rule's date"},
      {Medi_Classes(16, 1, 1, 3), 2, 0, true, "20200101", 3, "from the later rule's date"},
      {Medi_Classes(16, 29, 1, 3), 2, 0, true, "20200101", 1, "second class 29 from that date"},
      {Medi_Classes(12, 1, 1, 3), 7, 19, true, "99999999", 1, "inpatient kind, gb3 19"},
      {Medi_Classes(12, 1, 1, 3), 7, 0, true, "99999999", 3, "inpatient kind, gb3 0"},
  };
  // Medi_Ver is global, so it is put back at the end. The loop uses EXPECT, which carries on after
  // a failure, so the restore is reached.
  const int16_t ver = Medi_Ver;
  Medi_Ver = 1;  // the row's own classes
  for (const auto& c : cases)
    EXPECT_EQ(M3_LineClass(c.gb1, c.gb3, "20261216", c.row, c.outsideRx, c.from385), c.cls) << c.why;
  Medi_Ver = ver;
}

TEST_F(ApprovalRecord, OutpatientVisitFillsTheFieldsFromItsDatabases) {
  OutpatientVisit();
  Class_M3 m;
  // The blanks around the chart number must be trimmed, since field 1 is expected as plain 100.
  ASSERT_TRUE(m.M3_Load(" 100 ", "20261216", "", false));
  // Starts as 37 empty strings, so the entries not set below are checked to be empty as well.
  QStringList want(37);
  want[0] = "100";
  want[1] = "20261216";
  want[2] = "8005201234567";
  want[3] = "홍길동";
  want[4] = "5000";
  want[5] = "2";
  want[6] = "1";
  want[7] = "8";  // the largest in-house drug days, "DRUGIN*" looked up without its marker
  want[8] = "12000";
  want[11] = "1000";
  want[12] = "11000";
  want[13] = "3000";
  want[14] = "1000";
  want[15] = "J001";
  want[16] = "2026121600012";
  want[22] = "7";
  want[23] = "1";
  want[33] = "1000";
  want[35] = "0100";
  EXPECT_EQ(Fields(m), want);
  EXPECT_FALSE(m.ListSkipped());
  EXPECT_EQ(m.Rec_Text(0), "");
  EXPECT_EQ(m.Rec_Text(38), "");

  // without outside prescriptions no issue number; another department item
  Setup_Ary(351) = "0";
  Setup_Ary(12) = "23";
  // Loading again into the same object must start afresh: field 17 held an issue number a moment
  // ago and has to be empty now. It also shows that settings are read at each load.
  ASSERT_TRUE(m.M3_Load("100", "20261216", "", false));
  EXPECT_EQ(m.Rec_Text(17), "");
  EXPECT_EQ(m.Rec_Text(8), "8");
  EXPECT_EQ(m.Rec_Text(36), "2300");
}

TEST_F(ApprovalRecord, StayOverDecemberAndJanuaryAndANewborn) {
  Page("200", "20270105", 1, 8, 19, {{"DRUGIN", 4}, {"DRUGOUT", 6}}, "2612163000001");
  // December has the stay's diagnosis row without a code: January's is taken
  Insert_Row(ChartPath("2612"), "dis", {{"Key", "200^02"}, {"code", "200"}, {"Sw", "02"}, {"code1", ""}});
  Insert_Row(ChartPath("2612"), "dis", {{"Key", "200^01"}, {"code", "200"}, {"Sw", "01"}, {"code1", "A00"}});
  Insert_Row(ChartPath("2701"), "dis", {{"Key", "200^02"}, {"code", "200"}, {"Sw", "02"}, {"code1", "K29.7"}});
  Insert_Row("C:\\QEL\\DB\\LIST2026.mdb", "list", {{"Key", "20261220200"}, {"code", "200"}, {"BiPrice", 500}, {"OdPrice", 900}});
  // Three insured names with start dates. The stay begins on 20261220, so the second, from
  // 20261201, is in force; the third starts only after the stay has ended.
  Insert_Row("C:\\QEL\\DB\\PERSON.mdb", "person",
             {{"code", "200"}, {"Pid", "8001012345678"}, {"jk1", "20200101"}, {"pnm1", "엄마"}, {"jk2", "20261201"},
              {"pnm2", "아빠"}, {"jk3", "20270301"}, {"pnm3", "나중"}});
  Class_M3 m;
  ASSERT_TRUE(m.M3_Load("200", "20261220", "20270105", false));
  EXPECT_EQ(m.Rec_Text(6), "1");
  // Both end days count: 20 to 31 December is 12 days, 1 to 5 January is 5, together 17.
  EXPECT_EQ(m.Rec_Text(7), "17");
  EXPECT_EQ(m.Rec_Text(8), "0");
  EXPECT_EQ(m.Rec_Text(9), "0");
  EXPECT_EQ(m.Rec_Text(12), "0");
  EXPECT_EQ(m.Rec_Text(13), "10");
  EXPECT_EQ(m.Rec_Text(14), "500");
  EXPECT_EQ(m.Rec_Text(15), "0");
  EXPECT_EQ(m.Rec_Text(16), "K297");
  EXPECT_EQ(m.Rec_Text(17), "");  // a stay has no prescription number
  EXPECT_EQ(m.Rec_Text(23), "7");
  EXPECT_EQ(m.Rec_Text(33), "8001012345678");
  EXPECT_EQ(m.Rec_Text(35), "아빠");
  // the stay's drug days kept; only the visit month searched
  Setup_Ary(458) = "0";
  // With the last argument true the drug days are 4, from DRUGIN; DRUGOUT's 6 stay out as outside
  // prescription. Setting 458 at 0 keeps the diagnosis search in December, whose stay row has a
  // blank code, so field 16 is empty.
  ASSERT_TRUE(m.M3_Load("200", "20261220", "20270105", true));
  EXPECT_EQ(m.Rec_Text(8), "4");
  EXPECT_EQ(m.Rec_Text(16), "");
  Setup_Ary(458) = "1";
  ASSERT_TRUE(m.M3_Load("200", "20261220", "20270105", true));
  EXPECT_EQ(m.Rec_Text(16), "K297");
  // an end date that is not a date leaves the days empty and loads the rest
  Page("200", "20270135", 1, 8, 19, {{"DRUGIN", 4}});
  ASSERT_TRUE(m.M3_Load("200", "20261220", "20270135", false));
  EXPECT_EQ(m.Rec_Text(7), "");
  EXPECT_EQ(m.Rec_Text(4), "홍길동");
}

TEST_F(ApprovalRecord, ComparisonCodesInTheirOrderOfTests) {
  OutpatientVisit();
  Class_M3 m;
  EXPECT_EQ(m.M3_Compare("100", "20261216", "", false), 1);
  Store(Agreeing());
  EXPECT_EQ(m.M3_Compare("100", "20261216", "", false), 0);
  EXPECT_EQ(m.Rec_Text(31), "S1");
  // Most rows differ in two fields, and the code returned shows which test comes first: 6 before
  // 7, 7 before 9, then 10, 11, 12, 13 and 14 in turn. Code 2 comes after 14, since the last row
  // also has type 03. With Tjcode M001 neither amount is compared.
  const struct {
    QVariantMap change;
    int code;
  } cases[] = {
      {{{"Ret_AdmType", "03"}}, 2},
      {{{"Ret_AdmType", ""}, {"sujinjaJuminNm", "다른"}, {"tuyakDdCnt", "1"}}, 3},  // ARS, whatever differs
      {{{"diagType", "1"}}, 9},
      {{{"sujinjaJuminNo", "7001011234567"}, {"sujinjaJuminNm", "다른"}}, 6},
      {{{"sujinjaJuminNm", "다른"}, {"diagType", "1"}}, 7},
      {{{"payDdCnt", "2"}, {"tuyakDdCnt", "1"}}, 10},
      {{{"tuyakDdCnt", "8.0"}}, 0},
      {{{"tuyakDdCnt", "3"}, {"totSelfAmt", "1"}}, 11},
      {{{"totSelfAmt", "999"}, {"adminBrdnamt", "1"}}, 12},
      {{{"totSelfAmt", "999"}, {"Tjcode", "M001"}, {"adminBrdnamt", "1"}}, 0},
      {{{"adminBrdnamt", "1"}, {"prscGnoAdmin", "X"}}, 13},
      {{{"prscGnoAdmin", "X"}, {"Ret_AdmType", "03"}}, 14},
  };
  for (const auto& c : cases) {
    // Starts from a fresh agreeing row, so one case's changes do not carry into the next.
    QVariantMap row = Agreeing();
    for (auto it = c.change.cbegin(); it != c.change.cend(); ++it) row[it.key()] = it.value();
    Store(row);
    // The failure text names only the alphabetically first changed column, not the whole change.
    EXPECT_EQ(m.M3_Compare("100", "20261216", "", false), c.code) << c.change.firstKey().toStdString();
  }
  // the visit now a stay while approved as outpatient, insurance group 1, a visit not found
  Page("100", "20261218", 1, 8, 19, {});
  Store(Agreeing());
  EXPECT_EQ(m.M3_Compare("100", "20261216", "20261218", false), 4);
  // Only the code changes; Key still belongs to chart 100. A result of 4 and not 1 shows that the
  // approval is found by code and date, not by Key.
  QVariantMap other = Agreeing();
  other["code"] = "999";
  Store(other);
  EXPECT_EQ(m.M3_Compare("999", "20261216", "", false), 4);
  Page("101", "20261216", 1, 1, 0, {});
  other["code"] = "101";
  Store(other);
  EXPECT_EQ(m.M3_Compare("101", "20261216", "", false), 4);
}

TEST_F(ApprovalRecord, VisitBefore2007JulyLoadsNothing) {
  Class_M3 m;
  // The load succeeds yet fills nothing, not even the chart number. The comparisons below still
  // tell a missing approval (1) and an ARS one (3) apart, and any other stored one gives 4.
  ASSERT_TRUE(m.M3_Load("100", "20070630", "", false));
  EXPECT_EQ(Fields(m), QStringList(37));
  EXPECT_EQ(m.M3_Compare("100", "20070630", "", false), 1);
  Store({{"code", "100"}, {"YMD", "20070630"}, {"Ret_AdmType", "01"}, {"Ret_cfhcCfrNo", "S1"}});
  EXPECT_EQ(m.M3_Compare("100", "20070630", "", false), 4);
  Store({{"code", "100"}, {"YMD", "20070630"}, {"Ret_AdmType", ""}, {"Ret_cfhcCfrNo", "S1"}});
  EXPECT_EQ(m.M3_Compare("100", "20070630", "", false), 3);
}

TEST_F(ApprovalRecord, ApprovalCheckOpensTheWindowItsCodeCallsFor) {
  OutpatientVisit();
  QStringList opened;
  // The name is copied into the hook while the list is shared by reference, so all three hooks
  // append to one list and the order of opening can be checked.
  auto stand = [&opened](const char* name) {
    return [&opened, name](QWidget*, const QString& chart, const QString& ymd, int code, const QString&, bool) {
      opened << QString(name) + " " + chart + " " + ymd + " " + QString::number(code);
    };
  };
  M3_Windows = {stand("cancel"), stand("ars"), stand("request")};
  EXPECT_EQ(M3_Approval_Open("100", "20261216", nullptr, "", false), 1);
  QVariantMap row = Agreeing();
  row["Ret_AdmType"] = "03";
  Store(row);
  EXPECT_EQ(M3_Approval_Open("100", "20261216", nullptr, "", false), 2);
  row["Ret_AdmType"] = "";
  Store(row);
  EXPECT_EQ(M3_Approval_Open("100", "20261216", nullptr, "", false), 3);
  Store(Agreeing());
  // No page exists for 20261218, so the visit is not found and the stored approval is offered for
  // cancelling.
  EXPECT_EQ(M3_Approval_Open("100", "20261216", nullptr, "20261218", false), 4);
  EXPECT_EQ(M3_Approval_Open("100", "20261216", nullptr, "", false), 0);
  Setup_Ary(571) = "ARS사용";
  // Code 0 opens a window too: the request window by default, the ARS window once setting 571 asks
  // for it.
  EXPECT_EQ(M3_Approval_Open("100", "20261216", nullptr, "", false), 0);
  EXPECT_EQ(opened, QStringList({"request 100 20261216 1", "cancel 100 20261216 2", "ars 100 20261216 3",
                                 "cancel 100 20261216 4", "request 100 20261216 0", "ars 100 20261216 0"}));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ApprovalRecord, AFailedCheckIsToldAndOpensNothingAndUnreadAmountsAreReported) {
  OutpatientVisit();
  Store(Agreeing());
  int opened = 0;
  M3_Windows.request = [&opened](QWidget*, const QString&, const QString&, int, const QString&, bool) { ++opened; };
  M3_Windows.cancel = M3_Windows.request;
  {
    auto damaged = Db_MakeUnreadable(kM3, true);
    // The return value 0 is the same as for an agreeing approval, so a caller cannot tell a failed
    // check by it. The difference is the message and that no window opens.
    EXPECT_EQ(M3_Approval_Open("100", "20261216", nullptr, "", false), 0);
  }
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("의료급여 승인 내역을 확인하지 못했습니다."));

  // the visit list held by another workstation past the retries: no amounts, and said so
  auto held = Db_MakeUnreadable("C:\\QEL\\DB\\LIST2026.mdb", false);
  Class_M3 m;
  // A list that cannot be read does not fail the load. ListSkipped tells it, and the fields taken
  // from the list stay empty, not 0, while those from the order page are filled.
  ASSERT_TRUE(m.M3_Load("100", "20261216", "", false));
  EXPECT_TRUE(m.ListSkipped());
  EXPECT_EQ(m.Rec_Text(15), "");
  EXPECT_EQ(m.Rec_Text(34), "");
  EXPECT_EQ(m.Rec_Text(4), "홍길동");
}


TEST(ApprovalOnTheDemo, TheInstalledServicesAnswerOnTheDemoClinicWithoutAnError) {
  auto root = std::make_unique<TempRoot>(true);
  Dialog_Script script;
  Load_Setup();
  HookTable t;
  Insurer_Hooks(t);
  WsLogin_Id = "demo";  // the demo's insurer login (nhic.ini)
  WsLogin_Pw = "demo";
  // no approval stored, no eligibility answer, and no chart month made yet: nothing fails
  EXPECT_EQ(MedAid_Services.approvalCount("1001", "20261216"), 0);
  EXPECT_EQ(MedAid_Services.approvalNumber("1001", "20261216"), "");
  // The answer for no eligibility is the text NULL, not an empty string.
  EXPECT_EQ(M2_SbrdnType_Read("20261216", "8001011234567"), "NULL");
  EXPECT_EQ(M3_Approval_Open("1001", "20261216", nullptr, "", false), 1);
  EXPECT_TRUE(script.Messages().isEmpty()) << qPrintable(script.Messages().join('|'));
  // a visit without approval opens the request window
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(script.Shown()[0].text, "FrmMedicalNo");
  WsLogin_Id.clear();
  WsLogin_Pw.clear();
  t.Clear();
  // The databases are closed before the temporary folder under them is removed.
  Data_CloseAll();
  root.reset();
  Setup_Ary.Clear();
}

}  // namespace
}  // namespace qel::test
