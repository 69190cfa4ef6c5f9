// The statement header of a visit's first order page, the mutual-aid fields of a patient and the
// outside-prescription test of a visit.
#include <gtest/gtest.h>

#include <memory>

#include "tests/fee/print_qstring.h"

#include "core/app_build.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/stmt_header.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Each test gets a new root, settings that place every folder under C:\QEL, and a claim window.
// Page builds a first order page that Ask_HeadLoad spreads over the totals grid and the Visit_
// globals, and Row reads the grid back. Johap and the schema calls create the databases that the
// lookups open. Those globals outlive a test, so both SetUp and TearDown set them back.
class StmtHeader : public ::testing::Test {
 protected:
  // Clearing Setup_Ary has to come before the slots are filled. Visit_Gb6 and the Person_Tt
  // globals start from a known value because the code under test leaves them untouched in some
  // cases, where an old value would show through.
  void SetUp() override {
    root_ = std::make_unique<test::TempRoot>();
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    Setup_Ary(13) = QStringLiteral("04.의원");
    Setup_Ary(30) = QStringLiteral("C:\\QEL\\DB\\CH");
    Setup_Ary(43) = QStringLiteral("C:\\QEL\\ASK");
    Db_Johap = QStringLiteral("C:\\QEL\\DB\\JOHAP");
    Visit_Gb6 = 0;
    Person_Tt2.clear();
    Person_Tt3.clear();
  }
  // Data is closed while the root still exists, and the root goes last. App_Build is put back
  // because the registration test ends on the earlier claim build.
  void TearDown() override {
    Data_CloseAll();
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    Visit_Code.clear();
    Visit_AgeText.clear();
    Visit_Jumin.clear();
    Visit_Gb6 = 0;
    root_.reset();
  }

  // A first order page of a medical-aid visit.
  static SlipRecord Page(const QString& ymd, int16_t gb1, int16_t gb3, int16_t gb6 = 0) {
    // The page is a copy of the cleared global record, so a field not set below is blank and
    // Rec_Slip itself never carries the page's values.
    Clear_Slip();
    SlipRecord p = Rec_Slip;
    // The key is date, chart number, a caret and the page number: 20080115 gives "20080115100^01".
    p.Key = ymd + QStringLiteral("100^01");
    p.code = QStringLiteral("100");
    p.YMD = ymd;
    p.No = QStringLiteral("01");
    // gb is used from index 1. With the values of the header test (2, 4, 3, 2, 1, 2) no two
    // neighbours are equal, so a shift by one index would show.
    p.gb[1] = gb1;
    p.gb[2] = 4;
    p.gb[3] = gb3;
    p.gb[4] = 2;
    p.gb[5] = 1;
    p.gb[6] = gb6;
    p.Johap = QStringLiteral("J01");
    p.Johap_Bun = 7;
    p.Boho_Sung = QStringLiteral("BS123");
    p.PNm = QStringLiteral("가입자");
    p.Nm = QStringLiteral("환자");
    p.Jumin = QStringLiteral("8001011234567");
    p.Ga = 1;
    p.YulYek = 1;
    p.KwanGe = 2;
    return p;
  }
  void Johap(const QString& path, const QString& name) {
    {
      // The block ends the handle that created the table before Save_Data opens the same path
      // itself.
      auto db = Database::Open(path, Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, 11));
    }
    Clear_Johap();
    Rec_Johap.code = QStringLiteral("J01");
    Rec_Johap.Nm = name;
    // J01 is the insurer code that Page puts on the page, so the lookup finds this row. A failed
    // ASSERT here leaves only the helper, not the calling test.
    ASSERT_EQ(Save_Data(11, "J01", path, 1), 0);
  }
  QString Row(int r) { return win.SumPriceSpread()->RawText(r, SumCol_Text); }

  std::unique_ptr<test::TempRoot> root_;
  // As a member the window is built before SetUp runs, so it exists before the settings are
  // filled.
  FeeModelWindow win{FeeWin_Claim};
  Dialog_Script script_;
};

// Classes 2 and 8 give 1, or 4 and 5 for special cases 3 and 4. Classes 3 and 9 give 2; 5, 10 and
// 11 give 6. Class 4 depends on the leading digits of setting 13: 8 for "00" and "04", 6 for "03"
// and "31". Classes 0 and 7 give 0, even with special case 3.
TEST_F(StmtHeader, MedicalAidDigitByClassAndSpecialCase) {
  struct Case {
    int16_t gb1, gb3;
    const char* s13;
    const char* digit;
  } cases[] = {
      {2, 0, "04", "1"}, {2, 3, "04", "4"}, {2, 4, "04", "5"}, {2, 9, "04", "1"}, {8, 3, "04", "4"},
      {8, 4, "04", "5"}, {3, 3, "04", "2"}, {9, 0, "04", "2"}, {5, 0, "04", "6"}, {10, 0, "04", "6"},
      {11, 0, "04", "6"}, {4, 0, "04", "8"}, {4, 0, "00", "8"}, {4, 0, "31", "6"}, {4, 0, "03", "6"},
      {0, 3, "04", "0"}, {7, 0, "04", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gb1 << " " << c.gb3 << " " << c.s13);
    Setup_Ary(13) = QString::fromLatin1(c.s13);
    const SlipRecord p = Page("20080115", c.gb1, c.gb3);
    // One window serves all cases, so the row must be written anew every time, "0" included, or
    // the digit of the case before would remain.
    Ask_HeadLoad(win, 1, p);
    EXPECT_EQ(Row(SumRow_AidKind), QString::fromLatin1(c.digit));
    EXPECT_EQ(Stmt_AidKind(c.gb1, c.gb3), QString::fromLatin1(c.digit));
  }
}

TEST_F(StmtHeader, HeaderRowsAndVisitGlobals) {
  const SlipRecord p = Page("20080415", 2, 3, 2);
  // The second argument decides about the insurer name: 1 leaves its row alone, 2 asks for it.
  Ask_HeadLoad(win, 1, p);
  EXPECT_EQ(Trim(Row(SumRow_Johap)), "J01");
  EXPECT_EQ(Row(SumRow_JohapBun), "7");
  EXPECT_EQ(Row(SumRow_JohapName), QString());  // not asked for: left as it was
  EXPECT_EQ(Trim(Row(SumRow_BohoSung)), "BS123");
  EXPECT_EQ(Trim(Row(SumRow_PNm)), QStringLiteral("가입자"));
  EXPECT_EQ(Trim(Row(SumRow_Nm)), QStringLiteral("환자"));
  EXPECT_EQ(Trim(Row(SumRow_Jumin)), "8001011234567");
  EXPECT_EQ(Row(SumRow_Ga), "1");
  EXPECT_EQ(Row(SumRow_Gb1), "2");
  EXPECT_EQ(Row(SumRow_YulYek), "1");
  EXPECT_EQ(Trim(Row(SumRow_Code)), "100");
  EXPECT_EQ(Row(SumRow_KwanGe), "2");
  EXPECT_EQ(Visit_Code, "100");
  EXPECT_EQ(Trim(Visit_Jumin), "8001011234567");
  EXPECT_EQ(Visit_AgeText, QStringLiteral("계산불능"));  // special case 3
  EXPECT_EQ(Visit_Gb1, 2);
  EXPECT_EQ(Visit_Gb2, 4);
  EXPECT_EQ(Visit_Gb3, 3);
  EXPECT_EQ(Visit_Gb4, 2);
  EXPECT_EQ(Visit_Gb5, 1);
  EXPECT_EQ(Visit_Gb6, 2);
  // Without special case 3 the age is worked out as years.months: born 1980-01-01 and seen on
  // 2008-04-15 gives 28 years and 3 months, "28.03".
  Ask_HeadLoad(win, 1, Page("20080415", 0, 0));
  EXPECT_EQ(Visit_AgeText, QStringLiteral("28.03"));
}

TEST_F(StmtHeader, RegistrationKindFrom2008April) {
  struct Case {
    AppBuild build;
    const char* ymd;
    int16_t before, after;
  } cases[] = {
      {AppBuild::Qel, "20080331", 9, 0},
      {AppBuild::Qel, "20080401", 9, 2},
      {AppBuild::Qel_Ask, "20080401", 9, 2},
      {AppBuild::Qel_Ask_200803, "20080401", 9, 9},  // the earlier claim program leaves it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ymd);
    App_Build = c.build;
    // The 9 differs from both the page's 2 and the reset value 0, so the three outcomes can be
    // told apart: a March page resets the global to 0, an April page copies 2, and the earlier
    // claim program leaves 9.
    Visit_Gb6 = c.before;
    Ask_HeadLoad(win, 1, Page(QString::fromLatin1(c.ymd), 0, 0, 2));
    EXPECT_EQ(Visit_Gb6, c.after);
  }
}

TEST_F(StmtHeader, InsurerNameOnRequestFromTheClaimFolderOrTheInsurerDatabase) {
  // Both databases hold J01 under different names, so the name in the grid tells which one was
  // read.
  Johap(QStringLiteral("C:\\QEL\\ASK\\johap.mdb"), QStringLiteral("청구폴더조합"));
  Johap(Db_Johap + ".mdb", QStringLiteral("조합"));
  const SlipRecord p = Page("20080115", 0, 0);
  Ask_HeadLoad(win, 1, p);
  EXPECT_EQ(Row(SumRow_JohapName), QString());
  Ask_HeadLoad(win, 2, p);
  EXPECT_EQ(Row(SumRow_JohapName), QStringLiteral("청구폴더조합"));
  // A name already there stays.
  win.SumPriceSpread()->SetText(SumRow_JohapName, SumCol_Text, QStringLiteral("이미"));
  Ask_HeadLoad(win, 2, p);
  EXPECT_EQ(Row(SumRow_JohapName), QStringLiteral("이미"));
  // The chart window reads the insurer database.
  FeeModelWindow chart{FeeWin_Chart};
  // A new window is needed because a filled name row is never replaced; here the row is still
  // empty.
  Ask_HeadLoad(chart, 2, p);
  EXPECT_EQ(chart.SumPriceSpread()->RawText(SumRow_JohapName, SumCol_Text), QStringLiteral("조합"));
}

TEST_F(StmtHeader, MutualAidFieldsOfThePatient) {
  const QString path = QStringLiteral("C:\\QEL\\ASK\\person.mdb");
  {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 17));
    // The blanks around the number are there to show that the value is trimmed when read.
    ASSERT_TRUE(db->Exec(QStringLiteral("INSERT INTO person (code, tt2, tt3) VALUES (?, ?, ?)"),
                         {"100", " 1234567 ", "공제회"}));
    ASSERT_TRUE(db->Exec(QStringLiteral("INSERT INTO person (code, tt2, tt3) VALUES (?, ?, ?)"), {"200", "  ", "둘"}));
  }
  Person_Tt2 = Person_Tt3 = QStringLiteral("전");
  // The result tells whether the read worked, not whether a patient was found.
  EXPECT_TRUE(Person_Tt_Read(QStringLiteral("999")));  // no such patient: nothing changes
  EXPECT_EQ(Person_Tt2, QStringLiteral("전"));
  EXPECT_TRUE(Person_Tt_Read(QStringLiteral("100")));
  EXPECT_EQ(Person_Tt2, "1234567");
  EXPECT_EQ(Person_Tt3, QStringLiteral("공제회"));
  EXPECT_TRUE(Person_Tt_Read(QStringLiteral("200")));  // a blank column leaves its global
  EXPECT_EQ(Person_Tt2, "1234567");
  EXPECT_EQ(Person_Tt3, QStringLiteral("둘"));
  // The whole text is taken as one patient code, which matches nobody, so the values read for
  // patient 200 stay.
  EXPECT_TRUE(Person_Tt_Read(QStringLiteral("100' OR '1'='1")));
  EXPECT_EQ(Person_Tt3, QStringLiteral("둘"));
  // This folder has no person.mdb, and that, unlike a missing patient, is a failure and sets the
  // error.
  Setup_Ary(43) = QStringLiteral("C:\\QEL\\NONE");
  DbError err;
  EXPECT_FALSE(Person_Tt_Read(QStringLiteral("100"), &err));
  EXPECT_TRUE(err.Failed());
}

TEST_F(StmtHeader, OutsidePrescriptionVisit) {
  {
    // Pages lie in month files: setting 30 ends in CH and the date adds year and month, so
    // 20080110 is looked up in CH0801.mdb. The schema call takes the path without the extension,
    // Save_Data below with it.
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, QStringLiteral("C:\\QEL\\DB\\CH0801"), &e));
  }
  // Fills the global record directly, since Save_Data stores Rec_Slip. The lambda has to return
  // void for ASSERT_EQ to compile in it.
  auto page = [](const char* ymd, const char* chart, int16_t gb1, int16_t gb3) {
    Clear_Slip();
    Rec_Slip.code = QString::fromLatin1(chart);
    Rec_Slip.YMD = QString::fromLatin1(ymd);
    Rec_Slip.No = QStringLiteral("01");
    Rec_Slip.gb[1] = gb1;
    Rec_Slip.gb[3] = gb3;
    Rec_Slip.Key = QString::fromLatin1(ymd) + QString::fromLatin1(chart) + "^01";
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, "C:\\QEL\\DB\\CH0801.mdb", 1), 0);
  };
  // One page a day, so the date alone picks the combination of class and special case in the table
  // below.
  page("20080110", "100", 0, 0);
  page("20080111", "100", 7, 19);
  page("20080112", "100", 7, 0);
  page("20080113", "100", 12, 5);
  page("20080114", "100", 16, 27);
  struct Case {
    const char* s351;
    const char* date;
    bool out;
  } cases[] = {
      {"1.의약분업대상", "20080110", true},
      {"0", "20080110", false},
      {"2", "20080110", false},
      {"1", "2008-01-10", true},
      {"1", "20080111", true},   // inpatient outside prescription
      {"1", "20080112", false},  // an inpatient otherwise
      {"1", "20080113", false},  // special case 5 (dialysis) of an outpatient
      {"1", "20080114", true},
      {"1", "20080115", false},  // no page
      {"1", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.s351 << " " << c.date);
    // Only the leading digit of setting 351 counts: "1.의약분업대상" and "1" switch the test on, "0" and
    // "2" make every visit false. The first text is Korean, hence fromUtf8.
    Setup_Ary(351) = QString::fromUtf8(c.s351);
    DbError err;
    EXPECT_EQ(Slip_IsOutRx(QStringLiteral("100"), QString::fromLatin1(c.date), &err), c.out);
    // A day without a page and an empty date are plain "no" answers; only a month file that cannot
    // be opened is an error.
    EXPECT_FALSE(err.Failed());
  }
  Setup_Ary(351) = QStringLiteral("1");
  // The quotes are part of the chart number looked for, so the page of chart 100 on that day is
  // not found.
  EXPECT_FALSE(Slip_IsOutRx(QStringLiteral("100' OR '1'='1"), QStringLiteral("20080110")));
  DbError err;
  EXPECT_FALSE(Slip_IsOutRx(QStringLiteral("100"), QStringLiteral("20080210"), &err));  // no month file
  EXPECT_TRUE(err.Failed());
}

}  // namespace
}  // namespace qel
