// The statistics program's settings load, rate lookup, department list and print-margin store.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/fee_rates.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

const QString kSetup = QStringLiteral("c:\\qel\\setup.mdb");
const QString kMedi = QStringLiteral("c:\\qel\\db\\medi");

// A fee schedule of the suite's layout holding the given ZX rows: (code, dates filling the last slots as
// the schedule keeps them, Zx_Tab1 of slot s = base + s).
void Put_Medi(const std::vector<std::pair<QString, QStringList>>& rows) {
  {
    auto db = Database::Open(kMedi + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 15));
  }
  int base = 0;
  for (const auto& [code, dates] : rows) {
    base += 100;
    QVariantMap row{{"code", code}};
    for (int s = 6 - int(dates.size()); s <= 5; ++s) {
      row.insert(QStringLiteral("jk%1").arg(s), dates[s - 6 + dates.size()]);
      row.insert(QStringLiteral("price1%1").arg(s), base + s);
    }
    test::Insert_Row(kMedi + ".mdb", "medi", row);
  }
}

class FrameSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Put_Setup(kSetup, {{6, "큐엘의원"},
                             {12, " 16.진단방사선과 "},
                             {23, kMedi},
                             {28, "C:\\QEL\\DB\\LIST"},
                             {30, "C:\\QEL\\DB\\CH"},
                             {105, "yes"},
                             {700, "last"},
                             {701, "beyond"}});
  }
  test::TempRoot root_;
};

TEST_F(FrameSetup, LoadsSettingsPathsAndZxRows) {
  Put_Medi({{"ZX0", {"20080101"}},
            {"ZX1", {"20070101", "20080405"}},
            {"ZX100", {"20080101"}},
            {"ZX120", {"20080101"}},
            {"ZX121", {"20080101"}},
            {"ZX990", {"20080101"}}});
  Setup_Ary(5) = "left over";
  Db_Person = "C:\\OLD\\PERSON";
  ASSERT_TRUE(Tbl_Setup_Load(0));
  EXPECT_EQ(Setup_Ary(6), "큐엘의원");
  EXPECT_EQ(Setup_Ary(12), "16.영상의학과");
  EXPECT_EQ(Setup_Ary(105), "yes");  // letter case kept
  EXPECT_EQ(Setup_Ary(700), "last");
  EXPECT_EQ(Setup_Ary(5), "");  // a code without a row is empty
  EXPECT_EQ(Setup_Ary(701), "");  // beyond 700: the scratch element, never loaded
  EXPECT_EQ(Db_Medi, kMedi);
  EXPECT_EQ(Db_Person, "");  // a path of the previous database does not survive
  EXPECT_EQ(Tbl_DbListPrefix, "C:\\QEL\\DB\\LIST");
  EXPECT_EQ(Tbl_DbChartPrefix, "C:\\QEL\\DB\\CH");
  EXPECT_EQ(Tbl_DataFolder, "C:\\QEL\\DB\\");

  EXPECT_EQ(Zx_TabJk(100, 5), 20080101);
  EXPECT_EQ(Zx_TabJk(120, 5), 20080101);
  EXPECT_EQ(Zx_TabJk(121, 5), 0);  // beyond the statistics program's 120 rows
  EXPECT_EQ(Tbl_ZxPrice_At(121, "20090101"), 0.0f);
  EXPECT_EQ(Tbl_ZxPrice_At(0, "20090101"), 0.0f);

  // ZX1: slot 4 from 2007-01-01 at 204, slot 5 from 2008-04-05 at 205; slots 1 to 3 empty.
  struct Case {
    const char* ymd;
    float rate;
  } cases[] = {{"20061231", 0},    {"20070101", 204},   {"20080404", 204},
                {"20080405", 205}, {"2008-04-05", 205}, {"20991231", 205}};
  for (const Case& c : cases) EXPECT_EQ(Tbl_ZxPrice_At(1, c.ymd), c.rate) << c.ymd;
}

TEST_F(FrameSetup, MissingFilesLeaveNothingHalfLoaded) {
  // no fee database: the settings are not taken either
  Setup_Ary.Clear();
  Db_Medi.clear();
  Dialog_Script script;
  EXPECT_FALSE(Tbl_Setup_Load(0));
  EXPECT_EQ(Setup_Ary(6), "");
  EXPECT_EQ(Db_Medi, "");
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].contains("medi.mdb", Qt::CaseInsensitive));

  // switching to another doctor's database that fails keeps the loaded one whole
  Put_Medi({{"ZX1", {"20080101"}}});
  ASSERT_TRUE(Tbl_Setup_Load(0));
  test::Put_Setup("c:\\qel\\setup2.mdb", {{6, "other"}, {23, "c:\\qel\\db\\gone"}});
  EXPECT_FALSE(Tbl_Setup_Load(1));
  EXPECT_EQ(Setup_Ary(6), "큐엘의원");
  EXPECT_EQ(Db_Medi, kMedi);
  EXPECT_EQ(Tbl_ZxPrice_At(1, "20090101"), 105.0f);
  ASSERT_EQ(script.Messages().size(), 2);
  EXPECT_TRUE(script.Messages()[1].contains("gone.mdb", Qt::CaseInsensitive));

  // a settings database that cannot be read
  Setup_Ary.Clear();
  auto held = test::Db_MakeUnreadable(kSetup, true);
  EXPECT_FALSE(Tbl_Setup_Load(0));
  EXPECT_EQ(Setup_Ary(6), "");
  ASSERT_EQ(script.Messages().size(), 3);
  EXPECT_TRUE(script.Messages()[2].contains("setup.mdb", Qt::CaseInsensitive));
  EXPECT_FALSE(Tbl_Setup_Load(5));  // no such position
}

TEST_F(FrameSetup, DepartmentListAndDirectRead) {
  test::Put_Setup("c:\\qel\\setup2.mdb", {{12, "16.진단방사선과"}});
  test::Put_Setup("c:\\qel\\setup3.mdb", {{6, "no department"}});
  const std::vector<TblDept> list = Tbl_DeptList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, " 16.진단방사선과 ");  // only the exact text is renamed here
  EXPECT_EQ(list[0].file, 0);
  EXPECT_EQ(list[1].name, "16.영상의학과");
  EXPECT_EQ(list[1].file, 1);

  Dialog_Script script;
  EXPECT_EQ(Tbl_SetupName_Read(6), "큐엘의원");
  EXPECT_EQ(Tbl_SetupName_Read(7), "");
  EXPECT_TRUE(script.Messages().isEmpty());
  QFile::remove(root_.Local(kSetup));
  EXPECT_EQ(Tbl_SetupName_Read(6), "");
  EXPECT_EQ(script.Messages(), QStringList{"Setup.mdb 파일경로를 확인하세요."});
}

// --- print margins ---------------------------------------------------------------------------

const QString kPrnSet = QStringLiteral("c:\\qel\\prnset.mdb");

void Make_Template() {
  auto ask = Database::Open("c:\\qel\\ask.mdb", Database::Create);
  ASSERT_TRUE(ask);
  ASSERT_TRUE(Schema_CreateTable(*ask, 25));
}

TEST(FrameMargins, SavedThroughTheTemplateAndLoadedBack) {
  test::TempRoot root;
  Dialog_Script script;
  // nothing to keep and nowhere to keep it: silent
  EXPECT_TRUE(Tbl_Margins_Load());
  EXPECT_FALSE(Tbl_Margins_Save());
  EXPECT_TRUE(script.Messages().isEmpty());

  Make_Template();
  Tbl_MarginLeft[1] = 1.5f;
  Tbl_MarginTop[1] = 2.25f;
  Tbl_MarginLeft[60] = 60;
  Tbl_MarginTop[60] = 61;
  ASSERT_TRUE(Tbl_Margins_Save());
  EXPECT_TRUE(QFileInfo::exists(root.Local(kPrnSet)));
  EXPECT_FALSE(Database::Open(kPrnSet, Database::ReadOnly)->Scalar("select count(*) from ask_head").isNull());

  Tbl_MarginTop[60] = 62;  // the second save edits the row
  ASSERT_TRUE(Tbl_Margins_Save());
  EXPECT_EQ(Database::Open(kPrnSet, Database::ReadOnly)->Scalar("select count(*) from ask_head").toInt(), 1);
  EXPECT_EQ(Database::Open(kPrnSet, Database::ReadOnly)->Scalar("select ii60 from ask_head where Key = 'qeltable'").toDouble(), 62);

  Tbl_MarginLeft.fill(9);
  ASSERT_TRUE(Tbl_Margins_Load());
  EXPECT_EQ(Tbl_MarginLeft[1], 1.5f);
  EXPECT_EQ(Tbl_MarginTop[1], 2.25f);
  EXPECT_EQ(Tbl_MarginLeft[2], 0.0f);
  EXPECT_EQ(Tbl_MarginLeft[60], 60.0f);
  EXPECT_EQ(Tbl_MarginTop[60], 62.0f);
  EXPECT_TRUE(script.Messages().isEmpty());
}

TEST(FrameMargins, FailingSaveRollsBackAndSays) {
  test::TempRoot root;
  Make_Template();
  Tbl_MarginLeft.fill(0);
  Tbl_MarginTop.fill(0);
  Tbl_MarginLeft[3] = 7;
  ASSERT_TRUE(Tbl_Margins_Save());
  // a store whose table lacks the top margins of the last slot: the write fails as a whole
  {
    auto db = Database::Open(kPrnSet, Database::ReadWrite);
    ASSERT_TRUE(db->Exec("alter table ask_head drop column ii60"));
  }
  Tbl_MarginLeft[3] = 8;
  Dialog_Script script;
  EXPECT_FALSE(Tbl_Margins_Save());
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].contains("prnset.mdb"));
  EXPECT_EQ(Database::Open(kPrnSet, Database::ReadOnly)->Scalar("select i3 from ask_head").toDouble(), 7);
  // and the load of such a store gives no half set of margins
  EXPECT_FALSE(Tbl_Margins_Load());
  EXPECT_EQ(Tbl_MarginLeft[3], 0.0f);

  // a margin set while neither store nor template exists is not lost in silence
  QFile::remove(root.Local(kPrnSet));
  QFile::remove(root.Local("c:\\qel\\ask.mdb"));
  Tbl_MarginLeft[3] = 8;
  EXPECT_FALSE(Tbl_Margins_Save());
  EXPECT_EQ(script.Messages().size(), 3);
}

// --- the fee schedule's component columns -----------------------------------------------------

TEST(MediCompColumns, AddsOnlyTheMissingOnesAndKeepsContents) {
  test::TempRoot root;
  Db_Medi = kMedi;
  EXPECT_FALSE(Medi_CompColumns_Add());  // no fee database
  {
    auto db = Database::Open(kMedi + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("create table medi (code TEXT, comp1 TEXT(50), comp2 TEXT(50))"));
    ASSERT_TRUE(db->Exec("insert into medi (code, comp1, comp2) values ('A1', 'kept', 'also')"));
  }
  ASSERT_TRUE(Medi_CompColumns_Add());
  ASSERT_TRUE(Medi_CompColumns_Add());  // the second time changes nothing
  auto db = Database::Open(kMedi + ".mdb", Database::ReadOnly);
  Query q(*db, "select comp1, comp2, comp3, comp4, comp5 from medi");
  ASSERT_TRUE(q.Next());
  EXPECT_EQ(q.Value(0).toString(), "kept");
  EXPECT_EQ(q.Value(1).toString(), "also");
  for (int i = 2; i < 5; ++i) EXPECT_EQ(q.Value(i).toString(), " ") << i;
  Db_Medi.clear();
}

}  // namespace
}  // namespace qel
