// Start-up tables: holidays, colours by fee class, the doctor and consulting-room lists.
#include <gtest/gtest.h>

#include <QComboBox>

#include "core/app_build.h"
#include "core/demo_clinic.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// The name has no extension, as Db_Holiday is given it in this form; Put_Holidays adds ".mdb"
// itself.
const QString kHoliday = QStringLiteral("c:\\qel\\db\\holiday");

// Makes the holiday file that Load_Holidays then reads. The table has no unique index, so a date
// given twice would be stored twice. With withNull a row without a Key is added too, and it must
// take no place in the loaded list. A failed ASSERT here ends only this helper, not the test that
// called it.
void Put_Holidays(const QStringList& keys, bool withNull = false) {
  auto db = Database::Open(kHoliday + ".mdb", Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->Exec("CREATE TABLE IF NOT EXISTS holiday (Key TEXT COLLATE RTRIM, Mem TEXT COLLATE RTRIM)"));
  // One transaction holds all the rows, since SQLite would otherwise commit each of the 250
  // inserts on its own.
  ASSERT_TRUE(db->Begin());
  for (const QString& k : keys) db->Exec("INSERT INTO holiday (Key, Mem) VALUES (?, '휴일')", {k});
  if (withNull) db->Exec("INSERT INTO holiday (Key, Mem) VALUES (NULL, '빈 날짜')");
  ASSERT_TRUE(db->Commit());
}

using test::Put_Setup;
// The tables and settings under test are globals that outlive a test, so SetUp gives them a known
// start and TearDown puts the doctor and build settings back. Color_Tab is not among them; the
// colour test empties it itself.
class StartupTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    Db_Holiday = kHoliday;
    Holiday_Cnt = 0;
    // The fixed day decides which holidays count: with 2026 as the current year, the list takes
    // 2025 to 2027.
    Clock_Set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
  }
  void TearDown() override {
    Setup_Ary.Clear();
    Dr_Multi = false;
    Dr_Count = 1;
    Holiday_Cnt = 0;
    App_Build = AppBuild::Qel;
  }
  test::TempRoot root_;
};

TEST_F(StartupTablesTest, HolidaysOfThreeYearsLatestFirstAtMost200) {
  // 250 dates in 2025 to 2027 (every third day from 2025-01-01), plus dates outside the window.
  QStringList keys;
  QDate d(2025, 1, 1);
  // keys[i] is 2025-01-01 plus 3 * i days, so keys[249] is 20270118 and all 250 lie inside the
  // three years.
  for (int i = 0; i < 250; ++i, d = d.addDays(3)) keys << d.toString("yyyyMMdd");
  keys << "20241231" << "20280101";
  Put_Holidays(keys, true);
  Load_Holidays();
  ASSERT_EQ(Holiday_Cnt, 200);
  // Places count from 1 and run backwards through the dates: place p holds keys[250 - p], so place
  // 200 holds keys[50], 20250531.
  EXPECT_EQ(Holiday_Ymd(1), keys[249]);
  EXPECT_EQ(Holiday_Ymd(200), keys[50]);
  EXPECT_TRUE(Is_Holiday(keys[50]));
  EXPECT_FALSE(Is_Holiday(keys[49]));  // held no more
  EXPECT_FALSE(Is_Holiday("20241231"));
  EXPECT_FALSE(Is_Holiday("20280101"));
  // Both date forms give the same answer.
  const QString dashed = QDate::fromString(keys[120], "yyyyMMdd").toString("yyyy-MM-dd");
  EXPECT_TRUE(Is_Holiday(dashed));
  EXPECT_TRUE(Is_Holiday(keys[120]));
  // keys[120] is 20251227; the dates are three days apart, so the day after is no holiday.
  EXPECT_FALSE(Is_Holiday(QDate::fromString(keys[120], "yyyyMMdd").addDays(1).toString("yyyy-MM-dd")));
  EXPECT_FALSE(Is_Holiday(""));

  // A database that cannot be read leaves the list empty.
  Db_Holiday = "c:\\qel\\db\\none";
  // The 200 dates of the first load must go, not stay in use, when the next load fails.
  Load_Holidays();
  EXPECT_EQ(Holiday_Cnt, 0);
  EXPECT_FALSE(Is_Holiday(keys[249]));
}

TEST_F(StartupTablesTest, KeysAreTrimmedAndHeldAsEightCharacters) {
  Put_Holidays({"20260301", "20260505  ", "20261225"});
  Load_Holidays();
  ASSERT_EQ(Holiday_Cnt, 3);
  EXPECT_EQ(Holiday_Ymd(1), "20261225");
  EXPECT_EQ(Holiday_Ymd(2), "20260505");
  EXPECT_TRUE(Is_Holiday("2026-05-05"));
  EXPECT_TRUE(Is_Holiday("20260301"));
  EXPECT_FALSE(Is_Holiday("20260228"));
}

TEST_F(StartupTablesTest, DemoClinicHolidaysThroughTheSettings) {
  QString err;
  ASSERT_TRUE(Demo_Create(QString(QEL_SOURCE_DIR) + "/data/demo", &err)) << err.toStdString();
  // Has to exist before Load_Setup, as it collects the messages that call shows.
  Dialog_Script script;
  Load_Setup();
  ASSERT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
  Load_Holidays();
  EXPECT_GT(Holiday_Cnt, 0);
  EXPECT_TRUE(Is_Holiday("2026-01-01"));
  EXPECT_FALSE(Is_Holiday("2026-01-02"));
}

TEST_F(StartupTablesTest, ColoursByFeeClass) {
  // A load leaves groups beyond the file's last line alone, so values from an earlier load would
  // otherwise show up in group 11.
  Color_Tab.Fill(QString());
  root_.WriteFile("c:\\qel\\Color_y.ini", "100\r\n200\r\n300\r\n400\r\n500\r\n600\r\n700\r\n800\r\n900\r\n1000\r\n");
  Load_ColorIni();
  EXPECT_EQ(Color_Tab(10), "1000");
  EXPECT_EQ(Color_Tab(11), "");  // beyond the last line: kept (empty at the first load)
  struct Case {
    int br1;
    int32_t colour;
  } const cases[] = {{0, 0},    {1, 0},    {2, 100},  {4, 100},  {5, 200},  {11, 200}, {12, 300}, {15, 300},
                     {16, 400}, {22, 400}, {23, 500}, {24, 600}, {25, 700}, {26, 800}, {29, 800}, {30, 900},
                     {31, 900}, {32, 1000}, {37, 1000}, {38, 0},  {39, 0},   {65, 0},   {40, 0},   {64, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(Br1_Color(c.br1), c.colour) << "Br1 " << c.br1;

  // A longer file fills groups 11 to 14; lines after 14 are ignored; a bad number gives 0.
  root_.WriteFile("c:\\qel\\Color_y.ini", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\nabc\n15\n");
  Load_ColorIni();
  EXPECT_EQ(Br1_Color(38), 11);
  EXPECT_EQ(Br1_Color(65), 12);
  EXPECT_EQ(Br1_Color(1), 13);
  // The table keeps the line's text as read; turning it into a number is left to Br1_Color.
  EXPECT_EQ(Color_Tab(14), "abc");
  // After a shorter file the later groups keep their values.
  root_.WriteFile("c:\\qel\\Color_y.ini", "7\n");
  Load_ColorIni();
  EXPECT_EQ(Br1_Color(2), 7);
  EXPECT_EQ(Br1_Color(39), 12);

  QFile::remove(root_.Local("c:\\qel\\Color_y.ini"));
  Load_ColorIni();
  // A missing file sets all 14 groups to "0", unlike a short file, which keeps the later ones.
  for (int g = 1; g <= 14; ++g) EXPECT_EQ(Color_Tab(g), "0") << g;
}

// Doctor 1 comes from the settings in memory, doctor n from setup<n>.mdb. Number 12 holds the
// department, 30 the chart path and 28 the list path.
TEST_F(StartupTablesTest, DoctorListOfTheSettingsFiles) {
  Setup_Ary(12) = "01.내과";
  Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Put_Setup("c:\\qel\\setup2.mdb", {{30, "D:\\DR2\\CH"}, {12, " 16.진단방사선과 "}, {28, "D:\\DR2\\LIST"}});
  Put_Setup("c:\\qel\\setup3.mdb", {{12, "11.소아과"}, {30, "E:\\DR3\\CH"}});
  Put_Setup("c:\\qel\\setup4.mdb", {{30, "F:\\DR4\\CH"}});  // no department: no item, paths kept
  Dr_Multi = true;
  Dr_Count = 4;
  QComboBox combo;
  combo.addItem("old");
  Dialog_Script script;
  Fill_DoctorCombo(&combo);
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  EXPECT_EQ(items, QStringList({"01.내과 ~ 1", "16.영상의학과 ~ 2", "11.소아청소년과 ~ 3"}));
  EXPECT_EQ(Dr_ChartDb(1), "C:\\QEL\\DB\\CH");
  EXPECT_EQ(Dr_ListDb(1), "C:\\QEL\\DB\\LIST");
  EXPECT_EQ(Dr_ChartDb(2), "D:\\DR2\\CH");
  EXPECT_EQ(Dr_ListDb(2), "D:\\DR2\\LIST");
  EXPECT_EQ(Dr_ChartDb(4), "F:\\DR4\\CH");
  EXPECT_TRUE(script.Messages().isEmpty());

  // The earlier claim program knows only the radiology rename.
  App_Build = AppBuild::Qel_Ask_200803;
  // Item 2 is the third doctor; value() gives an empty text instead of failing if the list is
  // shorter.
  EXPECT_EQ(Doctor_Items().value(2), "11.소아과 ~ 3");
  App_Build = AppBuild::Qel;

  // A missing file ends the list with a message naming it.
  Dr_Count = 6;
  // Doctors 1 to 3 give items, doctor 4 has no department, and setup5.mdb is missing.
  EXPECT_EQ(Doctor_Items().size(), 3);
  EXPECT_EQ(script.Messages().value(0), "'c:\\qel\\setup5.mdb'를 확인 하세요.");

  // One doctor only: the combo is emptied.
  Dr_Multi = false;
  Fill_DoctorCombo(&combo);
  EXPECT_EQ(combo.count(), 0);
}

// setup2.mdb and setup3.mdb are both missing, yet only one message may appear, which shows that
// the loop ends at the first.
TEST_F(StartupTablesTest, DoctorListStopsAtTheFirstMissingFile) {
  Setup_Ary(12) = "01.내과";
  Dr_Multi = true;
  Dr_Count = 3;
  Dialog_Script script;
  EXPECT_EQ(Doctor_Items(), QStringList({"01.내과 ~ 1"}));
  EXPECT_EQ(script.Messages(), QStringList({"'c:\\qel\\setup2.mdb'를 확인 하세요."}));
}

TEST_F(StartupTablesTest, ConsultingRooms) {
  QStringList defaults{"0.ALL"};
  for (int n = 1; n <= 10; ++n) defaults << QStringLiteral("%1.제%1진료실").arg(n);
  EXPECT_EQ(Clinic_Items(), defaults);
  // One name is enough to drop the default texts, so unnamed rooms show only their number.
  // Settings 291 to 295 are rooms 1 to 5, and 391 to 395 are rooms 6 to 10.
  Setup_Ary(291) = " 내과1 ";
  Setup_Ary(295) = "소아";
  Setup_Ary(391) = "주사실";
  Setup_Ary(395) = "검진";
  const QStringList named{"0.ALL", "1.내과1", "2.", "3.", "4.", "5.소아", "6.주사실", "7.", "8.", "9.", "10.검진"};
  EXPECT_EQ(Clinic_Items(), named);
  QComboBox combo;
  // The first combo may be null; the second is still filled.
  Fill_ClinicCombo(nullptr, &combo);
  ASSERT_EQ(combo.count(), 11);
  EXPECT_EQ(combo.itemText(6), "6.주사실");
}

TEST_F(StartupTablesTest, Tab30IsEmptied) {
  Tab30(1, 1) = "a";
  Tab30(30, 6) = "b";
  Tab30(31, 1) = "outside";
  Clear_Tab30();
  EXPECT_EQ(Tab30(1, 1), "");
  EXPECT_EQ(Tab30(30, 6), "");
}

}  // namespace
}  // namespace qel
