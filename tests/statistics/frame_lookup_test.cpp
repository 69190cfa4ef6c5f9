// The statistics windows' master-table lookups and the patient search window, on the demo clinic.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "statistics/frame/frm_find_per.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

class FrameLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    Tbl_Lookup = TblLookup{};
    ASSERT_TRUE(Tbl_Setup_Load(0));
    person_ = Db_Person + ".mdb";
    const QVariantMap people[] = {
        {{"code", "101"}, {"Nm", "김민준"}, {"Id", "9001011234567"}, {"Tel", "02-555-0101"}, {"Post", "06236"},
         {"Addr1", " 서울 강남구 "}, {"Addr2", " 101호 "}, {"pnm5", "김부모"}, {"Pid", "6001011234567"},
         {"jhid5", "12345678901"}, {"Mm", "D-17"}, {"Mv", "잠수병 등록"}},
        {{"code", "102"}, {"Nm", "김민준"}, {"Id", "9001012234567"}, {"Mm", " "}, {"Mv", "잠수병"}},
        {{"code", "103"}, {"Nm", "이서연"}, {"Id", "9001011000001"}, {"Mm", "D-18"}, {"Mv", "감기"}},
        {{"code", "104"}, {"Nm", "김민"}, {"Id", "8512312000002"}},
    };
    for (const QVariantMap& p : people) Insert_Row(person_, "person", p);
  }
  void TearDown() override { Tbl_OnLockRetry = nullptr; }
  TempRoot root_{true};
  QString person_;
};

TEST_F(FrameLookups, PatientsAndDivingDiseasePatients) {
  EXPECT_TRUE(Tbl_Person_Find(" 101 "));
  EXPECT_EQ(Tbl_Lookup.Code, "101");
  EXPECT_EQ(Tbl_Lookup.Nm, "김민준");
  EXPECT_EQ(Tbl_Lookup.Id, "9001011234567");
  EXPECT_EQ(Tbl_Lookup.Tel, "02-555-0101");
  EXPECT_EQ(Tbl_Lookup.Post, "06236");
  EXPECT_EQ(Tbl_Lookup.Addr1, "서울 강남구");
  EXPECT_EQ(Tbl_Lookup.Addr, "서울 강남구 101호");
  EXPECT_EQ(Tbl_Lookup.Pnm5, "김부모");
  EXPECT_EQ(Tbl_Lookup.Pid, "6001011234567");
  EXPECT_EQ(Tbl_Lookup.Jhid5, "12345678901");
  EXPECT_EQ(Tbl_Lookup.Mm, "D-17");
  EXPECT_FALSE(Tbl_Person_Find("999"));
  EXPECT_EQ(Tbl_Lookup.Code, "");
  EXPECT_EQ(Tbl_Lookup.Mm, "");

  // the programme's patients only: "잠수병" at the head of Mv and a programme number in Mm
  struct Case {
    const char* code;
    bool taken;
  } cases[] = {{"101", true}, {"102", false}, {"103", false}, {"104", false}, {"999", false}};
  for (const Case& c : cases) {
    Tbl_Lookup.Id = "left over";
    Tbl_DiverPerson_Find(c.code);
    EXPECT_EQ(Tbl_Lookup.Code, c.taken ? c.code : "") << c.code;
    EXPECT_EQ(Tbl_Lookup.Id.isEmpty(), !c.taken) << c.code;
    EXPECT_EQ(Tbl_Lookup.Mm.isEmpty(), !c.taken) << c.code;
  }
}

TEST_F(FrameLookups, FeesWithTheirDatedPrices) {
  const QString medi = Db_Medi + ".mdb";
  // points (br4 1) from 2008 at ZX30 of the day; won with an empty newest slot date
  Insert_Row(medi, "medi", {{"code", "T100"}, {"br1", 1}, {"br4", 1}, {"Unit", "회"}, {"nmk5", " 검사 "},
                            {"nme5", " Test "}, {"jk5", "20080101"}, {"price15", 100}, {"price25", 50},
                            {"dos1", "1"}, {"day1", "3"}, {"jg1", "T"}, {"comp1", " a "}, {"comp5", "e"}});
  Insert_Row(medi, "medi", {{"code", "T200"}, {"jk4", "20080101"}, {"price14", 10}, {"jk5", ""}, {"price15", 20},
                            {"price25", 7}});
  struct Case {
    const char* code;
    const char* ymd;
    float price1, price2;
  } cases[] = {
      {"T100", "", 0, 0},               // no date: no price
      {"T100", "20071231", 0, 0},       // before every slot
      {"T100", "20080301", 6210, 3105},  // 62.1 won a point
      {"T100", "20260301", 9700, 4850},  // 97.0 won a point
      {"T200", "20000101", 20, 7},      // a slot without a date counts as the earliest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.ymd);
    ASSERT_TRUE(Tbl_Medi_Find(c.code, c.ymd));
    EXPECT_EQ(Tbl_Lookup.Price1, c.price1);
    EXPECT_EQ(Tbl_Lookup.Price2, c.price2);
  }
  ASSERT_TRUE(Tbl_Medi_Find(" T100 ", "20080301"));
  EXPECT_EQ(Tbl_Lookup.Code, "T100");
  EXPECT_EQ(Tbl_Lookup.Nm, "Test");
  EXPECT_EQ(Tbl_Lookup.Nmk5, "검사");
  EXPECT_EQ(Tbl_Lookup.Unit, "회");
  EXPECT_EQ(Tbl_Lookup.Br1, 1);
  EXPECT_EQ(Tbl_Lookup.Br4, 1);
  EXPECT_EQ(Tbl_Lookup.Comp1, "a");
  EXPECT_EQ(Tbl_Lookup.Comp5, "e");
  // a code not found empties its own fields and leaves the rest as they were
  EXPECT_FALSE(Tbl_Medi_Find("NOSUCH", "20080301"));
  EXPECT_EQ(Tbl_Lookup.Code, "");
  EXPECT_EQ(Tbl_Lookup.Nm, "");
  EXPECT_EQ(Tbl_Lookup.Br4, 0);
  EXPECT_EQ(Tbl_Lookup.Price1, 0.0f);
  EXPECT_EQ(Tbl_Lookup.Dos1, "1");
  EXPECT_EQ(Tbl_Lookup.Day1, "3");
  EXPECT_EQ(Tbl_Lookup.Jg1, "T");
  EXPECT_EQ(Tbl_Lookup.Comp1, "a");
  EXPECT_EQ(Tbl_Lookup.Comp5, "e");
}

TEST_F(FrameLookups, InsurersDiseasesMonthDiagnosisAndApprovalAmount) {
  Insert_Row(Db_Johap + ".mdb", "johap", {{"code", "K1"}, {"gb", 1}, {"Nm", "공무원연금"}});
  struct Johap {
    const char* code;
    int16_t gb;
  } insurers[] = {{"K1", 1}, {"1168000", 2}, {"31000000", 3}};
  for (const Johap& j : insurers) {
    ASSERT_TRUE(Tbl_Johap_Find(j.code)) << j.code;
    EXPECT_EQ(Tbl_Lookup.Code, j.code);
    EXPECT_EQ(Tbl_Lookup.Gb, j.gb) << j.code;
  }
  EXPECT_FALSE(Tbl_Johap_Find("NONE"));
  EXPECT_EQ(Tbl_Lookup.Gb, 0);

  Insert_Row(Db_Dis + ".mdb", "dis", {{"code", "J06.9X"}, {"Nmk", "의원 고유 감기"}, {"Mycode", "MY01"}});
  ASSERT_TRUE(Tbl_DisName_Find("J00"));
  EXPECT_EQ(Tbl_Lookup.Code, "J00");
  EXPECT_EQ(Tbl_Lookup.Nm, "급성 비인두염[감기]");
  ASSERT_TRUE(Tbl_DisName_Find(" MY01 "));
  EXPECT_EQ(Tbl_Lookup.Code, "MY01");  // found by the own code: that code comes back
  EXPECT_EQ(Tbl_Lookup.Nm, "의원 고유 감기");
  DbError err;
  EXPECT_FALSE(Tbl_DisName_Find("Z99", &err));
  EXPECT_FALSE(err.Failed());
  Db_Dis = "c:\\qel\\db\\nodis";
  EXPECT_FALSE(Tbl_DisName_Find("J00", &err));
  EXPECT_TRUE(err.Failed());  // a missing master is a failure, not a code without a name

  {
    auto ch = Database::Open(Tbl_DbChartPrefix + "2601.mdb", Database::Create);
    ASSERT_TRUE(ch);
    ASSERT_TRUE(ch->Exec("create table dis (Key text, code text, code1 text, Nm1 text)"));
    ASSERT_TRUE(ch->Exec("insert into dis values ('101^20260105', '101', 'J00', '급성 비인두염')"));
  }
  Tbl_MonthDis_Read("2601", "101");
  EXPECT_EQ(Tbl_Lookup.Code, "J00");
  EXPECT_EQ(Tbl_Lookup.Nm, "급성 비인두염");
  Tbl_MonthDis_Read("2512", "101");  // no database of that month
  EXPECT_EQ(Tbl_Lookup.Code, "");
  EXPECT_EQ(Tbl_Lookup.Nm, "");

  Insert_Row(Tbl_DataFolder + "M3Approval.mdb", "m3approval",
             {{"Key", "10120260105"}, {"code", "101"}, {"YMD", "20260105"}, {"cfhcDmdAmt", 1500}});
  EXPECT_EQ(Tbl_M3HealthAmt_Read("101", "20260105"), Currency::FromWon(1500));
  EXPECT_EQ(Tbl_M3HealthAmt_Read("101", "20260106"), Currency());
}

TEST_F(FrameLookups, ALockIsWaitedOutTwentyTimesThenNotFound) {
  const int keptWait = Db_BusyTimeoutMs;
  Db_BusyTimeoutMs = 20;
  auto held = Db_MakeUnreadable(person_, false);
  int last = 0;
  Tbl_OnLockRetry = [&](int n) {
    last = n;
    if (n == 3) held.reset();  // the other workstation is done
  };
  EXPECT_TRUE(Tbl_Person_Find("101"));
  EXPECT_EQ(last, 3);

  held = Db_MakeUnreadable(person_, false);
  Tbl_OnLockRetry = [&](int n) { last = n; };
  DbError err;
  EXPECT_FALSE(Tbl_Person_Find("101", &err));
  EXPECT_EQ(last, Tbl_LockRepeats);
  EXPECT_TRUE(err.IsLock());
  EXPECT_EQ(Tbl_Lookup.Code, "");
  held.reset();
  Db_BusyTimeoutMs = keptWait;
}

// --- FrmFindPer ----------------------------------------------------------------------------------

TEST_F(FrameLookups, PatientSearchWindow) {
  Dialog_Script quiet;
  FrmFindPer w;
  w.show();
  Spread& g = *w.SpFind;
  auto column1 = [&g](int rows) {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << g.GetText(r, 1);
    return out;
  };
  // the whole name only
  w.TextFind->setText("김민");
  w.TextFind_KeyDown(13);
  EXPECT_EQ(column1(2), (QStringList{"104", ""}));
  w.TextFind->setText(" 김민준 ");
  w.TextFind_KeyDown(13);
  EXPECT_EQ(column1(3), (QStringList{"101", "102", ""}));
  EXPECT_EQ(g.GetText(1, 2), "김민준");
  EXPECT_EQ(g.GetText(1, 3), "9001011234567");
  // six digits: everyone born that day, by registration number
  w.MaskFind[1]->setFocus();
  QTest::keyClicks(w.MaskFind[1], "900101");
  QTest::keyClick(w.MaskFind[1], Qt::Key_Return);
  EXPECT_EQ(column1(4), (QStringList{"103", "101", "102", ""}));
  // by chart number, compared whole
  w.MaskFind[0]->setText("10");
  w.MaskFind_KeyDown(0, 13);
  EXPECT_EQ(column1(1), QStringList{""});
  w.MaskFind[0]->setText("103");
  w.MaskFind_KeyDown(0, 13);
  EXPECT_EQ(column1(2), (QStringList{"103", ""}));

  // Enter on an empty row chooses nothing; on a listed row the chart number comes back
  Tbl_SelCode.clear();
  w.SpFind_Pick(2);
  EXPECT_EQ(Tbl_SelCode, "");
  EXPECT_TRUE(w.isVisible());
  g.SetActiveCell(1, 1);
  QTest::keyClick(w.SpFindView, Qt::Key_Return);
  EXPECT_EQ(Tbl_SelCode, "103");
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FrameLookups, PatientSearchEscapeChoosesNothing) {
  Dialog_Script script;
  script.Modal([](QWidget* shown) {
    auto* w = qobject_cast<FrmFindPer*>(shown);
    ASSERT_TRUE(w);
    w->TextFind->setText("김민준");
    w->TextFind_KeyDown(13);
    QTest::keyClick(w->SpFindView, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
  });
  Tbl_SelCode.clear();
  FrmFindPer w;
  Show_Modal(&w);
  EXPECT_EQ(Tbl_SelCode, "");
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace qel::test
