// The chart start-up's steps without a window: command line, drug-review check, programs started
// beside the chart, electronic-prescription sign-on, grid fonts and the colour set.
#include <QFile>

#include "platform/ui/spread.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/stand_in.h"

namespace qel::test {
namespace {

class ChartStartupTest : public ChartTest {
 public:
  void SetUp() override {
    ChartTest::SetUp();
    Load_Setup();
  }
  QString RegisteredDate() {
    QString date;
    Reg_Read(HKEY_LOCAL_MACHINE, "Software\\Tarvo\\Install", "dur", &date);
    return date;
  }
};

// A client whose registration always fails or always succeeds, counting its runs.
class CountingDur : public DurClient {
 public:
  CountingDur(bool ok, int* runs) : ok_(ok), runs_(runs) {}
  bool Register(const QString&) override {
    ++*runs_;
    return ok_;
  }

 private:
  bool ok_;
  int* runs_;
};

class FixedPds : public PdsClient {
 public:
  explicit FixedPds(int32_t answer) : answer_(answer) {}
  int32_t UserSignOn() override { return answer_; }

 private:
  int32_t answer_;
};

TEST(ChartCmdLine, SplitsTheFrame) {
  const struct {
    const char* line;
    QStringList fields;
  } cases[] = {
      {"<^1200^20261216^>", {"", "1200", "20261216"}},
      {"", {}},
      {"<^1200^>", {"", "1200"}},
      {"<^1200^20261216^x^y^z^>", {"", "1200", "20261216", "x"}},  // four fields at most
      {"^77^20260101^rest", {"", "77", "20260101"}},                  // no ">": the whole line
      {"<^1200^20261216>", {"", "1200"}},                             // text after the last "^" dropped
  };
  for (const auto& c : cases) EXPECT_EQ(Chart_CmdLine(QString::fromUtf8(c.line)), c.fields) << c.line;
}

TEST_F(ChartStartupTest, DrugReviewClientIsRegisteredOnceItSucceeded) {
  // not installed: the warning names the missing file and nothing is registered
  EXPECT_FALSE(Dur_InstallCheck());
  EXPECT_TRUE(script_->Messages().last().endsWith("미설치 파일 :C:\\Qel\\interface\\Dur\\dur.dll"));
  root_->WriteFile(Dur_Library, "library");
  EXPECT_FALSE(Dur_InstallCheck());
  EXPECT_TRUE(script_->Messages().last().endsWith("미설치 파일 :C:\\Qel\\interface\\Dur\\m.db"));
  EXPECT_EQ(RegisteredDate(), "");

  // a failed registration records nothing and is tried again at the next start
  root_->WriteFile(Dur_DataFile, "data");
  int runs = 0;
  Dur_SetClient(std::make_unique<CountingDur>(false, &runs));
  EXPECT_FALSE(Dur_InstallCheck());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(RegisteredDate(), "");
  EXPECT_FALSE(Quiet_Exit);
  EXPECT_FALSE(script_->Messages().last().contains("설치를 완료했습니다"));

  Dur_SetClient(std::make_unique<CountingDur>(true, &runs));
  EXPECT_TRUE(Dur_InstallCheck());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(RegisteredDate(), "20261217");
  EXPECT_TRUE(Quiet_Exit);
  EXPECT_EQ(script_->Messages().last(), "의약품 처방조제 시스템 설치를 완료했습니다.\r\n\r\n차트를 종료합니다. 다시 실행하십시오");

  // registered: the next start shows nothing of the client and runs nothing
  const size_t shown = script_->Messages().size();
  EXPECT_FALSE(Dur_InstallCheck());
  EXPECT_EQ(runs, 2);
  for (qsizetype i = qsizetype(shown); i < script_->Messages().size(); ++i)
    EXPECT_TRUE(script_->Messages()[i].startsWith("2008년도")) << script_->Messages()[i].toStdString();
}

// The clinic's library is registered by the system's tool, with its path, and only a registration
// the tool reports done is recorded; the simulator registers only the demo's mark.
TEST_F(ChartStartupTest, DrugReviewClientIsRegisteredByTheSystemsTool) {
  const QString tool = DurClient_RegisterTool;
  root_->WriteFile(Dur_DataFile, "data");
  ASSERT_TRUE(StandIn_Install(tool, "exit 1\n"));
  // an empty (damaged) library: refused without the tool
  root_->WriteFile(Dur_Library, "");
  EXPECT_FALSE(Dur_InstallCheck());
  EXPECT_TRUE(StandIn_Runs(tool).isEmpty());
  root_->WriteFile(Dur_Library, "library");
  EXPECT_FALSE(Dur_InstallCheck());  // the tool failed: nothing recorded
  EXPECT_EQ(StandIn_Runs(tool), QStringList{"ran /s " + Dur_Library});
  EXPECT_EQ(RegisteredDate(), "");
  ASSERT_TRUE(StandIn_Install(tool, "exit 0\n"));
  EXPECT_TRUE(Dur_InstallCheck());
  EXPECT_EQ(StandIn_Runs(tool).size(), 2);
  EXPECT_EQ(RegisteredDate(), "20261217");
  Quiet_Exit = false;

  // the demo's mark: the simulator's registration, the tool not run
  Reg_WriteStr(HKEY_LOCAL_MACHINE, "Software\\Tarvo\\Install", "dur", "");
  ASSERT_TRUE(QFile::remove(Path_Local(Dur_Library)));
  ASSERT_TRUE(DurClient_SimInstall(Dur_Library));
  EXPECT_TRUE(Dur_InstallCheck());
  EXPECT_EQ(StandIn_Runs(tool).size(), 2);
  Quiet_Exit = false;
  // no tool there and a library of the clinic's: fails, told by the installation message
  Reg_WriteStr(HKEY_LOCAL_MACHINE, "Software\\Tarvo\\Install", "dur", "");
  root_->WriteFile(Dur_Library, "library");
  ASSERT_TRUE(QFile::remove(Path_Local(tool)));
  EXPECT_FALSE(Dur_InstallCheck());
  EXPECT_TRUE(script_->Messages().last().startsWith("의약품 처방조제 시스템 설치에 실패했습니다.")) << script_->Messages().last().toStdString();
}

TEST_F(ChartStartupTest, FeeDataWarningsAreShownApart) {
  // the demo's fee schedule has both: nothing is said
  DurInstalled(true);
  Dur_InstallCheck();
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  // without ZX152 and without a LA321 claim code: both warnings
  {
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM medi WHERE upper(code) = 'ZX152' OR ycode5 = 'LA321'"));
  }
  script_ = std::make_unique<Dialog_Script>();
  Dur_InstallCheck();
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[0].startsWith("2008년도 자동 수가(ZX코드)"));
  EXPECT_TRUE(script_->Messages()[1].startsWith("2008년도 1월 수가변환"));
  // with ZX152 present only the second
  Insert_Row(Db_Medi + ".mdb", "medi", {{"code", "zx152"}});
  script_ = std::make_unique<Dialog_Script>();
  Dur_InstallCheck();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("2008년도 1월 수가변환"));
}

TEST_F(ChartStartupTest, SynchronisationIsRecordedOnlyAfterAStart) {
  root_->WriteFile(DurSync_Program, "x");
  Setup_Ary(582) = "1.사용";
  Setup_Ary(2) = "1234567";  // seven digits: not started, and the day stays open
  DurSync_Start();
  EXPECT_TRUE(starts_.empty());
  EXPECT_EQ(Ini_Get("dur.ini", "LastSync", "ymd", ""), "");

  // a start that fails records nothing either
  Setup_Ary(2) = "12345678";
  Outside_StartHook = [](const QString&, const QStringList&) -> qint64 { return 0; };
  DurSync_Start();
  EXPECT_EQ(Ini_Get("dur.ini", "LastSync", "ymd", ""), "");

  Outside_StartHook = [this](const QString& p, const QStringList& a) -> qint64 {
    starts_.push_back({p, a});
    return 1;
  };
  DurSync_Start();
  ASSERT_EQ(starts_.size(), 1u);
  // the demo reports the review's reasons (setting 583 "1.사용"): its first character goes along
  EXPECT_EQ(starts_[0].args, (QStringList{"qel", "12345678", "1"}));
  EXPECT_EQ(Ini_Get("dur.ini", "LastSync", "ymd", ""), "20261217");
  DurSync_Start();  // once a day
  EXPECT_EQ(starts_.size(), 1u);
  Setup_Ary(582) = "0";
  Ini_Put("dur.ini", "LastSync", "ymd", "20261201");
  DurSync_Start();
  EXPECT_EQ(starts_.size(), 1u);
}

TEST_F(ChartStartupTest, RelayServerAndCashReceiptsFollowTheStartDate) {
  Setup_Ary(474) = "20261217";
  Setup_Ary(476) = "10.1.1.5";
  EXPECT_TRUE(CardPanel_Due());
  EXPECT_FALSE(Relay_Due("10.1.1.7"));
  EXPECT_TRUE(Relay_Due("10.1.1.5"));
  Setup_Ary(479) = "10.1.1.7";
  EXPECT_TRUE(Relay_Due("10.1.1.7"));
  Setup_Ary(474) = "20261218";
  EXPECT_FALSE(CardPanel_Due());
  EXPECT_FALSE(Relay_Due("10.1.1.5"));
  Setup_Ary(474) = "";
  EXPECT_FALSE(CardPanel_Due());
  EXPECT_FALSE(Relay_Due("10.1.1.5"));
}

TEST_F(ChartStartupTest, ElectronicPrescriptionSignsOnOnceADay) {
  Setup_Ary(488) = "YES";
  Eps_Start();
  EXPECT_FALSE(Eps_On);
  EXPECT_EQ(script_->Messages().last(), "전자처방전달시스템을 설치후 사용하세요.");
  EXPECT_TRUE(Exists("C:\\Qel\\PDS"));

  root_->WriteFile(Pds_Library("C"), "client");
  root_->WriteFile("C:\\KTPDS\\Ui\\KTPDS.INI", "[TCP/IP Setup]\r\nDisplayMode=1\r\n");
  Pds_SetClient(std::make_unique<FixedPds>(0));
  Eps_Start();
  EXPECT_TRUE(Eps_On);
  EXPECT_EQ(Eps_OutFolder, "C:\\KTPDS\\pre\\out\\");
  EXPECT_EQ(Ini_Get("C:\\KTPDS\\Ui\\KTPDS.INI", "TCP/IP Setup", "DisplayMode", ""), "0");
  EXPECT_EQ(Ini_Get("ps.ini", "전자처방전", "date", ""), "");  // refused: tried again next start

  // no client installed: the provider's own library is not signed on by the simulator
  Pds_SetClient(nullptr);
  Eps_Start();
  EXPECT_EQ(Ini_Get("ps.ini", "전자처방전", "date", ""), "");
  // the demo's mark: the simulator signs on
  ASSERT_TRUE(QFile::remove(Path_Local(Pds_Library("C"))));
  ASSERT_TRUE(PdsClient_SimInstall(Pds_Library("C")));
  Eps_Start();
  EXPECT_EQ(Ini_Get("ps.ini", "전자처방전", "date", ""), "20261217");
  Setup_Ary(488) = "NO";
  Eps_Start();
  EXPECT_FALSE(Eps_On);
}

TEST_F(ChartStartupTest, GridFontsAndSizes) {
  std::array<Spread*, 13> grids{};
  Spread order(10, 8);
  grids[3] = &order;
  SpreadFonts_Apply(grids, "# comment\r\n[chtspsize]\r\n3,1,5,12\r\n3,0,0,15\r\n3,0,5,15\r\n9,1,1,40\r\n"
                           "[other]\r\n3,1,6,30\r\n[chtspfont]\r\n3,굴림체,10,1\r\n");
  EXPECT_EQ(order.ColWidth(5), 12);
  EXPECT_EQ(order.RowHeight(0), 15);
  EXPECT_NE(order.ColWidth(6), 30);
  const CellFormat f = order.Format(4, 8);
  EXPECT_EQ(f.fontName, "굴림체");
  EXPECT_EQ(f.fontSize, 10);
  EXPECT_TRUE(f.bold);
  EXPECT_EQ(order.RowHeight(10), 13);
}

TEST_F(ChartStartupTest, ColourSetTakesCodes501To541) {
  Settings({{501, " 1 3 "}, {541, "2 4"}, {542, "9 9"}});
  const QStringList set = Load_ChartColors();
  ASSERT_EQ(set.size(), 41);
  EXPECT_EQ(set[0], "1 3");
  EXPECT_EQ(set[40], "2 4");
  EXPECT_FALSE(set.contains("9 9"));
}

TEST_F(ChartStartupTest, PrintLogStartsAgainEachDay) {
  root_->WriteFile("c:\\qel\\db\\ini\\psprint.ini", "[ldate]\r\nymd=20261216\r\n[x]\r\nk=1\r\n");
  Psprint_DayReset();
  EXPECT_EQ(Ini_Get("psprint.ini", "ldate", "ymd", ""), "20261217");
  EXPECT_EQ(Ini_Get("psprint.ini", "x", "k", ""), "");
  Ini_Put("psprint.ini", "x", "k", "2");
  Psprint_DayReset();  // same day: kept
  EXPECT_EQ(Ini_Get("psprint.ini", "x", "k", ""), "2");
}

}  // namespace
}  // namespace qel::test
