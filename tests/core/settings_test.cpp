// The settings load: case rules, forced values, path globals, doctor files and the failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

using test::Put_Setup;
// Shared ground for tests that load settings into globals. The script collects the messages that
// would be shown, and the end hook only notes that the program was told to end, so a test can go
// on and inspect the state after a fatal failure.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    ended_ = false;
    // The hook captures this fixture, so TearDown has to clear it before the fixture is destroyed.
    App_EndHook = [this] { ended_ = true; };
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    App_EndHook = nullptr;
    script_.reset();
    App_Build = AppBuild::Qel;
  }
  // The list grows for as long as one script lives. Tests that load several times look at the last
  // message or put in a new script.
  QStringList Messages() const { return script_->Messages(); }
  std::unique_ptr<Dialog_Script> script_;
  bool ended_ = false;
};

// The rows written here are laid over the demo clinic's own settings; values not listed, such as
// the clinic name in 6, come from the demo data.
TEST_F(SettingsTest, DemoClinicLoadsWithCaseRulesAndForcedValues) {
  test::TempRoot root(true);
  Put_Setup(Setup_MainFile, {{12, "03.정신과 소아과"},
                             {15, "yes"},
                             {356, "Clinic@Mail.KR"},
                             {461, "Receipt Printer"},
                             {465, "rx printer"},
                             {554, "064"},
                             {379, "0"},
                             {442, ""},
                             {13, "03.병원"},
                             {800, "ignored"}});
  Load_Setup();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  EXPECT_FALSE(ended_);
  EXPECT_EQ(Setup_Ary(6), QStringLiteral("큐엘내과의원"));
  // The stored text starts with 03 but contains the old department name, and the whole value is
  // replaced, number included. The rename therefore doesn't depend on the leading number.
  EXPECT_EQ(Setup_Ary(12), QStringLiteral("11.소아청소년과"));
  // Case rules go by code: 15 and 465 are upper-cased, while 356 and 461 stay as typed.
  EXPECT_EQ(Setup_Ary(15), "YES");
  EXPECT_EQ(Setup_Ary(356), "Clinic@Mail.KR");
  EXPECT_EQ(Setup_Ary(461), "Receipt Printer");
  EXPECT_EQ(Setup_Ary(465), "RX PRINTER");
  // Some stored values don't survive the load: 554 goes from "064" to "066", the empty 442 becomes
  // "YES", and 379 goes from "0" to "30".
  EXPECT_EQ(Setup_Ary(554), "066");
  EXPECT_EQ(Setup_Ary(442), "YES");
  EXPECT_EQ(Setup_Ary(485), "YES");
  EXPECT_EQ(Setup_Ary(379), "30");
  EXPECT_EQ(Setup_Ary(390), "YES");
  EXPECT_EQ(Setup_Ary(409), "*");
  EXPECT_TRUE(Hosp_Kind);
  // the claim headers' approval number is chosen with the institution kind (3: a hospital carries it)
  EXPECT_EQ(Approval_No.size(), 30);
  EXPECT_EQ(Claim_ApprovalNo(), Approval_No);
  // path globals keep the letter case as typed; the data folder is the chart prefix less "\CH"
  EXPECT_EQ(Db_Medi, "C:\\QEL\\DB\\MEDI");
  EXPECT_EQ(Db_Chart, "C:\\QEL\\DB\\CH");
  EXPECT_EQ(Db_Folder, "C:\\QEL\\DB");
  EXPECT_EQ(Setup_Ary(701), "");  // outside the array
}

TEST_F(SettingsTest, DepartmentRenamesAndEarlierClaimBuild) {
  test::TempRoot root(true);
  Put_Setup(Setup_MainFile, {{12, "16.진단방사선과"}});
  Load_Setup();
  EXPECT_EQ(Setup_Ary(12), QStringLiteral("16.영상의학과"));
  Put_Setup(Setup_MainFile, {{12, "11.소아과"}, {577, "그외"}});
  // The build has to be set before the load, which picks its rules by it. In this build the old
  // department name stays, 554 becomes "065" instead of "066", and 390 is left empty.
  App_Build = AppBuild::Qel_Ask_200803;
  Load_Setup();
  EXPECT_EQ(Setup_Ary(12), QStringLiteral("11.소아과"));
  EXPECT_EQ(Setup_Ary(554), "065");
  EXPECT_EQ(Setup_Ary(390), "");
}

TEST_F(SettingsTest, DoctorsAndClaimFlags) {
  test::TempRoot root(true);
  Put_Setup(Setup_MainFile, {{17, "yes"}, {18, "0"}, {450, "YES"}});
  Load_Setup();
  EXPECT_FALSE(Dr_Multi);
  EXPECT_EQ(Dr_Count, 1);
  // The last test loads the same demo clinic without these rows and finds Hira_RoundUp off, so it
  // is the rows written above that turn it on here.
  EXPECT_TRUE(Hira_RoundUp && Hira_LinkDis && Hira_DaysFix);
  EXPECT_FALSE(Hira_UnderSelf);

  Put_Setup("c:\\qel\\setup2.mdb", {{15, "yes"}, {28, "D:\\Dr2\\List"}, {350, "D:\\Dr2\\PS"}, {390, ""}});
  // Taken before the switch to show that the doctor's file, though it holds its own 350, doesn't
  // move this path, while its 28 does move Db_List.
  const QString prescription = Db_Prescription;
  Load_DrSetup(2);
  EXPECT_EQ(Setup_Ary(15), "yes");  // the doctor switch keeps the case: reads as off
  EXPECT_EQ(Db_List, "D:\\Dr2\\List");
  EXPECT_EQ(Db_Prescription, prescription);
  // The main load turned 390 into "YES"; a doctor's file is not given that forced value, so its
  // empty one stands.
  EXPECT_EQ(Setup_Ary(390), "");
  EXPECT_EQ(Setup_Ary(554), "066");
  // a missing doctor file leaves the array as it was
  Load_DrSetup(3);
  EXPECT_EQ(Messages().last(), QStringLiteral("c:\\qel\\setup3.mdb를 확인 하세요."));
  EXPECT_EQ(Setup_Ary(15), "yes");
}

TEST_F(SettingsTest, MissingSettingsFileIsReportedAndStartGoesOn) {
  test::TempRoot root;
  // A leftover value shows that a missing main file still clears the array. A missing doctor file,
  // by contrast, leaves it untouched.
  Setup_Ary(6) = "stale";
  EXPECT_FALSE(Load_Setup());
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("'C:\\QEL\\SETUP.MDB'를 확인 하세요.")});
  EXPECT_EQ(Setup_Ary(6), "");
  EXPECT_FALSE(ended_);
}

// The three loads get one step further each time: no fee folder, then a folder without the
// database, then a database without its table. Only the first two end the program.
TEST_F(SettingsTest, FeeFolderAndFeeDatabaseFailuresEndTheProgram) {
  test::TempRoot root;
  Put_Setup(Setup_MainFile, {{23, "C:\\QEL\\NOFEE\\MEDI"}, {30, "C:\\QEL\\DB\\CH"}});
  EXPECT_FALSE(Load_Setup());  // the program has been ended
  EXPECT_TRUE(ended_);
  EXPECT_EQ(Messages().last(), QStringLiteral("'네트워크'를 점검 하세요."));

  // The hook only ever sets the flag, so it must be reset before each further load.
  ended_ = false;
  // An unrelated file makes the folder exist and not be empty, which gets the load past the folder
  // check and on to the missing database.
  root.WriteFile("c:\\qel\\fee\\other.txt", "x");
  Put_Setup(Setup_MainFile, {{23, "C:\\QEL\\FEE\\MEDI"}});
  EXPECT_FALSE(Load_Setup());
  EXPECT_TRUE(ended_);
  EXPECT_EQ(Messages().last(), QStringLiteral("'수가자료'를 확인 하세요."));

  // a fee database without table medi: reported, the program goes on without the later steps
  ended_ = false;
  Put_Setup("c:\\qel\\fee\\medi.mdb", {});
  EXPECT_TRUE(Load_Setup());
  EXPECT_FALSE(ended_);
  EXPECT_EQ(Messages().last(), QStringLiteral("'수가자료'를 확인 하세요."));
  // The empty 379 is the sign that the later steps were skipped; the full demo load ends with "30"
  // here.
  EXPECT_EQ(Setup_Ary(379), "");
}

// The settings program is where setting 23 is mended: the same failures that end the other programs
// tell it which setting to mend, and it opens with the settings it read.
TEST_F(SettingsTest, SettingsProgramOpensOnAWrongFeeSettingAndNamesIt) {
  struct Case {
    const char* what;
    const char* fee;      // setting 23
    const char* file;     // a file put beside it, or nullptr
    const char* said;     // the message's first line
    // Looked for only in the settings program's message: a note that the setting is empty, the
    // folder, or the database path, which is setting 23 with ".mdb" added.
    const char* where;    // what the message names
  };
  const Case cases[] = {
      {"empty setting", "", nullptr, "'네트워크'를 점검 하세요.", "(비어 있음)"},
      {"empty folder", "C:\\QEL\\NOFEE\\MEDI", nullptr, "'네트워크'를 점검 하세요.", "C:\\QEL\\NOFEE"},
      {"no fee database", "C:\\QEL\\FEE\\MEDI", "c:\\qel\\fee\\other.txt", "'수가자료'를 확인 하세요.",
       "C:\\QEL\\FEE\\MEDI.mdb"},
  };
  for (const AppBuild build : {AppBuild::QelSetting, AppBuild::Qel_Person}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + (build == AppBuild::QelSetting ? " settings" : " reception");
      // A new root for each run, so that a fee folder made for one case can't satisfy the check in
      // the next.
      test::TempRoot root;
      if (c.file) root.WriteFile(c.file, "x");
      Put_Setup(Setup_MainFile, {{6, QStringLiteral("큐엘의원")}, {23, c.fee}, {30, "C:\\QEL\\DB\\CH"}});
      App_Build = build;
      ended_ = false;
      script_ = std::make_unique<Dialog_Script>();
      // False comes back from both builds, so it doesn't by itself mean that the program was
      // ended; ended_ tells the two apart.
      EXPECT_FALSE(Load_Setup()) << what;
      ASSERT_EQ(Messages().size(), 1) << what;
      // Only the start is compared, because the settings program adds the setting and its value
      // after the common first line; the other build must show that line alone.
      EXPECT_TRUE(Messages().first().startsWith(QString::fromUtf8(c.said))) << what;
      if (build == AppBuild::QelSetting) {
        EXPECT_FALSE(ended_) << what;
        EXPECT_TRUE(Messages().first().contains(QStringLiteral("설정 23"))) << what;
        EXPECT_TRUE(Messages().first().contains(QString::fromUtf8(c.where))) << what << Messages().first().toStdString();
        EXPECT_EQ(Setup_Ary(6), QStringLiteral("큐엘의원")) << what;  // the window shows what was read
      } else {
        EXPECT_TRUE(ended_) << what;  // the other programs end as before
        EXPECT_EQ(Messages().first(), QString::fromUtf8(c.said)) << what;
      }
    }
  }
}

TEST_F(SettingsTest, AddDefaultsNeverChangesAnExistingRow) {
  test::TempRoot root(true);
  Put_Setup(Setup_MainFile, {{572, "20080101"}});
  Put_Setup("c:\\qel\\setup3.mdb", {{1, "x"}});
  // Run twice on purpose: the second run finds its own rows and must add none, so the count of the
  // three codes in the doctor's file stays at 3.
  Setup_AddDefaults();
  Setup_AddDefaults();
  auto db = Database::Open(Setup_MainFile, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select Nm from setup where code = 572").toString(), "20080101");
  EXPECT_EQ(db->Scalar("select Nm from setup where code = 582").toString(), QStringLiteral("1.사용"));
  auto d3 = Database::Open("c:\\qel\\setup3.mdb", Database::ReadOnly);
  EXPECT_EQ(d3->Scalar("select count(*) from setup where code in (572, 574, 582)").toInt(), 3);
  // Defaults go only into doctor files that exist; none is created for doctor 4.
  EXPECT_FALSE(QFile::exists(root.Local("c:\\qel\\setup4.mdb")));
  EXPECT_TRUE(Messages().isEmpty());
}

// Nothing is loaded in this test, so both helpers must read the settings file themselves rather
// than rely on the array.
TEST_F(SettingsTest, DbFolderAndMainReader) {
  test::TempRoot root(true);
  Put_Setup(Setup_MainFile, {{23, "D:\\QEL\\DB\\MEDI"}, {40, "PIC"}});
  EXPECT_EQ(Setup_DbFolder(23), "D:\\QEL\\DB");
  // "PIC" has no backslash and still loses its last two characters, so the folder isn't found just
  // by cutting at the last backslash.
  EXPECT_EQ(Setup_DbFolder(40), "P");
  EXPECT_EQ(Setup_DbFolder(699), "");
  EXPECT_EQ(Setup_ReadMain(356), "clinic@qel-demo.kr");
  EXPECT_EQ(Setup_ReadMain(699), "");
}

TEST_F(SettingsTest, HiraFlagsFromIni) {
  test::TempRoot root(true);
  // The entry must be written before the load, which reads the flags. Hira_RoundUp must come out
  // off even if an earlier test in the same process left that global on.
  Ini_Put("hira.ini", QStringLiteral("hira"), QStringLiteral("연결병명"), "1");
  Load_Setup();
  EXPECT_TRUE(Hira_LinkDis);
  EXPECT_FALSE(Hira_RoundUp);
}

}  // namespace
}  // namespace qel
