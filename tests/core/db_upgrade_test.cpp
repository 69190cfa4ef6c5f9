// The upgrade driver: levels, the coordination of workstations through alter_db.ini, the waiting
// window, retries of failed steps, and two processes on one data folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "core/app_build.h"
#include "core/db_upgrade.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::upgrade_test {
// schema_steps_test.cpp
void Sql(const QString& pathMdb, const QStringList& statements);
// These declarations repeat the definitions by hand, so a signature changed there has to be
// changed here too.
QString Dump(const QString& pathMdb);
QStringList Cols(const QString& pathMdb, const QString& table);
QVariant Value(const QString& pathMdb, const QString& sql, const QVariantList& args = {});
void Set_Settings();
void Old_Folder();
}  // namespace qel::upgrade_test

namespace qel {
namespace {

using namespace upgrade_test;

const QString kIni = "C:\\QEL\\DB\\alter_db.ini";
const QString kDbDir = "C:\\QEL\\DB\\";

// Polls done while running the Qt event loop, so timers and window events go on during the wait; a
// plain sleep would hold them up. Returns false once more than ms milliseconds have passed with
// done still false. done is asked at least once, even with ms 0.
bool Wait_For(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Every database file of the data folder, dumped, by name.
QString Folder_Dump() {
  QString out;
  QDir dir(Path_Local("C:\\QEL\\DB"));
  // Sorting by name and heading each dump with its file name make two results comparable: an added
  // or missing file shows up as well as a changed row. alter_db.ini is not part of it, so the
  // level may differ between two equal dumps.
  for (const QString& f : dir.entryList({"*.mdb"}, QDir::Files, QDir::Name)) out += "== " + f + "\n" + Dump(kDbDir + f);
  return out;
}

// Gives each test its own root, the settings of Set_Settings and a clock at 5 March 2012, which
// fixes the years and months the upgrade works on. The hooks supply the computer name, collect
// step labels in labels_ and note a requested program end in ended_. Most tests lay out old data
// with Old_Folder, run Db_Upgrade and then compare the level, the pc entry, the dialogs and the
// schema.
class DbUpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Settings();
    Clock_Set(QDateTime(QDate(2012, 3, 5), QTime(9, 0)));
    Upgrade_Skip = false;
    // A short poll lets the waiting window notice soon that pc has become free; TearDown puts 5000
    // back.
    Upgrade_PollMs = 50;
    Upgrade_NameHook = [] { return QStringLiteral("PC-HERE"); };
    Upgrade_StepHook = [this](const QString& label) { labels_ << label; };
    App_EndHook = [this] { ended_ = true; };
  }
  void TearDown() override {
    // Two of the hooks capture this fixture, which is destroyed after the test, so a hook left set
    // would later write into a dead object.
    Upgrade_NameHook = nullptr;
    Upgrade_StepHook = nullptr;
    App_EndHook = nullptr;
    Upgrade_PollMs = 5000;
    // Runs while root_ still exists, as the members are destroyed after TearDown.
    Data_CloseAll();
  }
  QString Ini(const QString& key) { return Ini_Get(kIni, "alter", key, "<none>"); }
  int Modals() const {
    int n = 0;
    // Adds 1 for a showing of the waiting window; messages and other modal windows add 0.
    for (const DialogRecord& r : script_.Shown()) n += r.kind == DialogRecord::Modal && r.text == "Frm_Upgrade_Info";
    return n;
  }

  test::TempRoot root_;
  Dialog_Script script_;
  QStringList labels_;
  bool ended_ = false;
};

TEST_F(DbUpgradeTest, TheLevelIsReadAsANumberOrZero) {
  EXPECT_EQ(Upgrade_LevelGet(), 0);  // no file
  // Halves go to the even number, as in VB's CInt: 2.5 gives 2, while 30.6 gives 31. 40000 does
  // not fit into 16 bits and counts as 0, like text that is no number.
  const std::pair<const char*, int> cases[] = {{"31", 31}, {"30.6", 31}, {"2.5", 2}, {"abc", 0}, {"", 0}, {"40000", 0},
                                               {" 12 ", 12}};
  for (const auto& [text, level] : cases) {
    Ini_Put(kIni, "alter", "LastVer", text);
    EXPECT_EQ(Upgrade_LevelGet(), level) << text;
  }
  EXPECT_EQ(Upgrade_OwnEntry(), "PC-HERE ");
  Upgrade_NameHook = [] { return QString(40, QChar(0xAC00)); };  // 80 bytes of Hangul
  // The limit is in bytes: 40 syllables of two bytes make 80, of which 60 remain.
  EXPECT_EQ(Str_ByteLen(Upgrade_OwnEntry()), 60);
}

TEST_F(DbUpgradeTest, AtTheCurrentLevelNothingHappens) {
  Old_Folder();
  // 32 is the level a complete upgrade writes. With it in place the pc entry plays no part:
  // PC-OTHER brings up no waiting window and is not overwritten.
  Ini_Put(kIni, "alter", "LastVer", "32");
  Ini_Put(kIni, "alter", "pc", "PC-OTHER");
  const QString before = Folder_Dump();
  Db_Upgrade();
  EXPECT_TRUE(script_.Shown().empty());
  EXPECT_TRUE(labels_.isEmpty());
  EXPECT_EQ(Ini("pc"), "PC-OTHER");
  EXPECT_EQ(Folder_Dump(), before);
}

TEST_F(DbUpgradeTest, AFirstUpgradeBringsEveryFileCurrentAndRunningItAgainChangesNothing) {
  Old_Folder();
  Db_Upgrade();
  EXPECT_EQ(Modals(), 0);
  EXPECT_TRUE(script_.Messages().isEmpty()) << qPrintable(script_.Messages().join("\n"));
  EXPECT_EQ(Ini("LastVer"), "32");
  EXPECT_EQ(Ini("pc"), "<none>");  // written empty
  EXPECT_TRUE(labels_.contains("Alter Database.. C:\\QEL\\DB\\CH1203.mdb"));
  EXPECT_TRUE(labels_.contains("Create Database.. C:\\QEL\\DB\\ListLog2012.mdb"));

  for (const char* f : {"LIST2007", "LIST2012", "CH0801", "CH1203", "CH1201", "CH1212"})
    EXPECT_FALSE(Schema_Pending(f[1] == 'I' ? SchemaFamily::List : SchemaFamily::Chart, kDbDir + f)) << f;
  // The visit logs run from 2008 to the year of the clock, five files; the next year is not made
  // in advance.
  for (int y = 2008; y <= 2012; ++y) EXPECT_FALSE(Schema_Pending(SchemaFamily::ListLog, kDbDir + "ListLog" + QString::number(y)));
  EXPECT_FALSE(QFileInfo::exists(Path_Local(kDbDir + "ListLog2013.mdb")));
  for (const char* f : {"PERSONSub", "M3Trans", "GoDangResult", "CardSungIn", "M2Result_Old"})
    EXPECT_TRUE(QFileInfo::exists(Path_Local(kDbDir + f + ".mdb"))) << f;
  EXPECT_FALSE(Cols(kDbDir + "Xrayreport.mdb", "OdList").isEmpty());
  EXPECT_EQ(Value(kDbDir + "M2Result.mdb", "SELECT sujinjaJuminNm FROM M2Result").toString(), "홍길동");
  EXPECT_TRUE(Cols(kDbDir + "ASK_memo.mdb", "ask_memo").contains("Sau"));
  // every claim database, the template with them, has the claim week
  for (const char* f : {"ASK", "ASK1202", "ASKre1202"}) EXPECT_FALSE(Schema_Pending(SchemaFamily::Claim, kDbDir + f)) << f;
  EXPECT_EQ(Value(kDbDir + "ASK1202.mdb", "SELECT Ju FROM ask_head WHERE code = 'A2'").toInt(), 2);
  // the order pages of 1 January 2008: 1 became 3 and 4 became 6, other days unchanged
  EXPECT_EQ(Value(kDbDir + "CH0801.mdb", "SELECT group_concat(gb2, ',') FROM (SELECT gb2 FROM slip ORDER BY Key)").toString(),
            "3,6,1");
  for (const char* f : {"ask_memo", "CH0801", "PERSON"})
    EXPECT_TRUE(QFileInfo::exists(Path_Local(QString("c:\\qel\\backup_청구서식066\\") + f + ".mdb"))) << f;

  // the same run once more, from level 0: the same files, the same schema, the same rows
  const QString once = Folder_Dump();
  Ini_Put(kIni, "alter", "LastVer", "0");
  // Starting from level 0 makes the first upgrade's steps run again on files that are already
  // current, so each step has to leave finished work alone. The order pages show why: the 3 and 6
  // written by the first run must stay as they are.
  Db_Upgrade();
  EXPECT_EQ(Ini("LastVer"), "32");
  EXPECT_EQ(Folder_Dump(), once);
}

TEST_F(DbUpgradeTest, ALevelBelowTheCurrentRunsOnlyTheStepsOfEveryRun) {
  Old_Folder();
  // A level above 0 and below 32 takes the path between the two tests above: the steps of every
  // run are done, those of the first upgrade are passed over.
  Ini_Put(kIni, "alter", "LastVer", "20");
  Db_Upgrade();
  EXPECT_EQ(Ini("LastVer"), "32");
  // every year and month is brought current all the same
  EXPECT_FALSE(Schema_Pending(SchemaFamily::List, kDbDir + "LIST2012"));
  EXPECT_FALSE(Schema_Pending(SchemaFamily::Chart, kDbDir + "CH1203"));
  EXPECT_TRUE(QFileInfo::exists(Path_Local(kDbDir + "PERSONSub.mdb")));
  // the first upgrade's own steps do not run
  EXPECT_FALSE(QFileInfo::exists(Path_Local(kDbDir + "M3Trans.mdb")));
  EXPECT_FALSE(QFileInfo::exists(Path_Local(kDbDir + "CH1201.mdb")));
  EXPECT_TRUE(Schema_Pending(SchemaFamily::M2Result, kDbDir + "M2Result"));
  // The first page still has 1, where a first upgrade would have turned it into 3.
  EXPECT_EQ(Value(kDbDir + "CH0801.mdb", "SELECT gb2 FROM slip ORDER BY Key").toInt(), 1);
}

TEST_F(DbUpgradeTest, AFailedStepKeepsTheLevelSoTheNextStartTriesAgain) {
  Old_Folder();
  auto chart = Database::Open(kDbDir + "CH1203.mdb", Database::ReadWrite);
  auto m2 = Database::Open(kDbDir + "M2Result.mdb", Database::ReadWrite);
  // The exclusive locks stay until the rollbacks further down and make one step of each kind fail:
  // CH1203 belongs to every run, M2Result to the first upgrade.
  ASSERT_TRUE(chart->Exec("BEGIN EXCLUSIVE"));
  ASSERT_TRUE(m2->Exec("BEGIN EXCLUSIVE"));

  const QString backup = Path_Local(QStringLiteral("c:\\qel\\backup_청구서식066\\PERSON.mdb"));
  // the message comes with pc free already: no other workstation waits while it is read
  Setup_Ary(260) = "YES";
  QString pcAtEnd = "<not shown>";
  // This hook is called when the messaging window is to come back, which needs the YES in item
  // 260. It reads pc once, at the first call after the failure message has been recorded.
  Upgrade_FrmSendShow = [&] {
    if (script_.Messages().size() == 1 && pcAtEnd == "<not shown>") pcAtEnd = Ini("pc");
  };
  Db_Upgrade();  // a step of every run and one of the first upgrade fail
  Upgrade_FrmSendShow = nullptr;
  EXPECT_EQ(pcAtEnd, "<none>");
  EXPECT_EQ(Ini("LastVer"), "<none>");
  EXPECT_EQ(Ini("pc"), "<none>");
  // the user is told which steps failed
  ASSERT_EQ(script_.Messages().size(), 1);
  const QString told = script_.Messages()[0];
  EXPECT_EQ(script_.Shown()[0].title, "업그레이드 알림");
  EXPECT_TRUE(told.contains("Alter Database.. C:\\QEL\\DB\\CH1203.mdb")) << qPrintable(told);
  EXPECT_TRUE(told.contains("Alter Database.. [C:\\QEL\\DB\\CH1203.mdb ] Alter Table [Disday]")) << qPrintable(told);
  EXPECT_TRUE(told.contains("Create Database.. C:\\QEL\\DB\\M2Result.mdb")) << qPrintable(told);
  // A month that did not fail must not be listed.
  EXPECT_FALSE(told.contains("CH1202")) << qPrintable(told);
  EXPECT_TRUE(QFileInfo::exists(backup));

  // the retry at the same level copies no backup again
  QFile::remove(backup);
  m2->Rollback();
  Db_Upgrade();  // the first upgrade's steps are done now: level 1, the chart month still waits
  // Level 1 records that the first upgrade's steps are done and need not be repeated. It is still
  // below 32, so the next start runs again for the locked month.
  EXPECT_EQ(Ini("LastVer"), "1");
  EXPECT_FALSE(Schema_Pending(SchemaFamily::M2Result, kDbDir + "M2Result"));
  // The copy was deleted before this run, so its absence shows that none was made.
  EXPECT_FALSE(QFileInfo::exists(backup));
  ASSERT_EQ(script_.Messages().size(), 2);
  EXPECT_FALSE(script_.Messages()[1].contains("M2Result")) << qPrintable(script_.Messages()[1]);

  // a new level is backed up once more
  chart->Rollback();
  EXPECT_TRUE(Schema_Pending(SchemaFamily::Chart, kDbDir + "CH1203"));
  // This run starts from level 1, while the two before it started without a level, and that
  // difference is what brings the backup back.
  Db_Upgrade();
  EXPECT_EQ(Ini("LastVer"), "32");
  EXPECT_FALSE(Schema_Pending(SchemaFamily::Chart, kDbDir + "CH1203"));
  EXPECT_TRUE(QFileInfo::exists(backup));
  // Still the two messages of the earlier runs: this one had no failure to report.
  EXPECT_EQ(script_.Messages().size(), 2);
}

// The chart months show the diagnosis-day and diagnosis steps under their own labels.
TEST_F(DbUpgradeTest, TheDiagnosisStepsOfAChartMonthHaveTheirOwnLabels) {
  Old_Folder();
  Db_Upgrade();
  const int at = labels_.indexOf("Alter Database.. C:\\QEL\\DB\\CH1203.mdb");
  ASSERT_GE(at, 0);
  // Keeps the two reads below inside the list; both labels must follow the month's own label
  // directly.
  ASSERT_LT(at + 2, labels_.size());
  EXPECT_EQ(labels_[at + 1], "Alter Database.. [C:\\QEL\\DB\\CH1203.mdb ] Alter Table [Disday] ");
  EXPECT_EQ(labels_[at + 2], "Alter Database.. [C:\\QEL\\DB\\CH1203.mdb ] Alter Table [Dis] ");
}

TEST_F(DbUpgradeTest, ItsOwnNameAfterAnInterruptedRunRunsAgainWithoutWaiting) {
  Old_Folder();
  // The entry has the trailing blank that Upgrade_OwnEntry adds. Finding its own name, the
  // workstation takes it for a run of its own that broke off and does not wait for itself.
  Ini_Put(kIni, "alter", "pc", "PC-HERE ");
  Db_Upgrade();
  EXPECT_EQ(Modals(), 0);
  EXPECT_EQ(Ini("LastVer"), "32");
}

TEST_F(DbUpgradeTest, TheMessagingWindowStepsAsideAndComesBackWhenSetTo) {
  for (const char* setting : {"YES", ""}) {
    test::TempRoot root;
    Set_Settings();
    Setup_Ary(260) = setting;
    int closed = 0, shown = 0;
    Upgrade_FrmSendClose = [&] { ++closed; };
    Upgrade_FrmSendShow = [&] {
      // Fails when the window is told to come back although nothing has closed it and no step has
      // run.
      EXPECT_FALSE(labels_.isEmpty() && closed == 0);
      ++shown;
    };
    Db_Upgrade();
    // Both hooks hold references to counters of this loop round, so they are cleared before the
    // counters go out of scope.
    Upgrade_FrmSendClose = nullptr;
    Upgrade_FrmSendShow = nullptr;
    // The window is closed whatever the setting is; only its return depends on YES.
    EXPECT_GE(closed, 1) << setting;
    EXPECT_EQ(shown > 0, QString(setting) == "YES") << setting;
  }
}

// What the user does in the waiting window while "PC-OTHER" is upgrading.
enum class Choice { Wait, ForceYes, ForceNo, End, CloseBox };

TEST_F(DbUpgradeTest, TheWaitingWindowWaitsForcesOrEnds) {
  for (Choice choice : {Choice::Wait, Choice::ForceYes, Choice::ForceNo, Choice::End, Choice::CloseBox}) {
    SCOPED_TRACE(int(choice));
    // Each choice gets a fresh folder, because a forced run raises the level to 32 and would leave
    // the next round nothing to do.
    test::TempRoot root;
    Set_Settings();
    Clock_Set(QDateTime(QDate(2012, 3, 5), QTime(9, 0)));
    Old_Folder();
    Ini_Put(kIni, "alter", "pc", "PC-OTHER");
    labels_.clear();
    ended_ = false;
    QString pcDuringRun;
    Upgrade_StepHook = [&](const QString& label) {
      // pc has to be read during the run, at the first step, because the end of the run empties
      // it.
      if (labels_.isEmpty()) pcDuringRun = Upgrade_PcGet();
      labels_ << label;
    };
    Dialog_Script script;
    if (choice == Choice::ForceYes) script.Answer(vbYes);
    if (choice == Choice::ForceNo) script.Answer(vbNo);
    bool stayedOpen = false;
    script.Modal([&](QWidget* w) {
      auto* info = static_cast<Frm_Upgrade_Info*>(w);
      EXPECT_EQ(info->windowTitle(), "업그레이드 주의사항 알림");
      EXPECT_EQ(w->findChild<QLabel*>("Label_PC")->text(), "PC-OTHER");
      switch (choice) {
        case Choice::Wait:
          info->Button[0]->click();
          EXPECT_FALSE(info->Button[0]->isEnabled());
          EXPECT_EQ(info->Button[0]->text(), "사용 대기중..");
          // The timer fires inside Wait_For, after the wait has begun. An empty pc entry is the
          // sign by which a workstation sees that the other has finished.
          QTimer::singleShot(200, [] { Ini_Put(kIni, "alter", "pc", ""); });  // the other one finishes
          EXPECT_TRUE(Wait_For([w] { return !w->isVisible(); }, 5000));
          break;
        case Choice::ForceYes: w->findChild<QPushButton*>("Button_1")->click(); break;
        case Choice::ForceNo:
          info->Button[1]->click();
          // The script closes a window that is still open when this callback ends, so whether No
          // left it open has to be noted here.
          stayedOpen = w->isVisible();
          break;
        case Choice::End: info->Button[2]->click(); break;
        case Choice::CloseBox: break;  // the script closes the window
      }
    });
    Db_Upgrade();
    // Shows that the prepared Yes or No was used, so the question really was asked.
    EXPECT_EQ(script.Unanswered(), 0);
    const bool ran = choice == Choice::ForceYes;
    EXPECT_EQ(!labels_.isEmpty(), ran);
    EXPECT_EQ(Ini("LastVer"), ran ? "32" : "<none>");
    EXPECT_EQ(ended_, choice == Choice::End);
    if (ran) {
      EXPECT_EQ(pcDuringRun, "PC-OTHER");  // the forced run does not take pc over
      // Although it did not enter its own name, the forced run empties pc at the end.
      EXPECT_EQ(Ini("pc"), "<none>");
      ASSERT_EQ(script.Messages().size(), 1);
      // Entry 0 is the waiting window itself, so the question it asks is entry 1.
      EXPECT_EQ(script.Shown()[1].title, "경고");
      EXPECT_EQ(script.Messages()[0],
                "다른 피시에서 업그레이드 중일때 업그레이드 실행시 데이터 깨짐현상이 발생할 수 있습니다\r\n\r\n계속 "
                "진행하시겠습니까?");
    } else {
      // Unless the program is ended, leaving the window without an upgrade sets Upgrade_Skip, and
      // PC-OTHER keeps its entry.
      EXPECT_TRUE(Upgrade_Skip || choice == Choice::End);
      EXPECT_EQ(Ini("pc"), choice == Choice::Wait ? "<none>" : "PC-OTHER");
    }
    if (choice == Choice::ForceNo) EXPECT_TRUE(stayedOpen);
  }
}

TEST_F(DbUpgradeTest, AChartPathOffTheLocalDisksGivesTheNoticeFirst) {
  const std::pair<const char*, bool> cases[] = {
      {"C:\\QEL\\DB\\CH", false}, {"d:\\qel\\db\\ch", false}, {"E:\\QEL\\DB\\CH", true}, {"\\\\SERVER\\QEL\\DB\\CH", true}};
  // C: and D: count as local in capitals or small letters, while E: and a network share bring the
  // notice.
  for (const auto& [path, notice] : cases) {
    test::TempRoot root;
    Set_Settings();
    Clock_Set(QDateTime(QDate(2012, 3, 5), QTime(9, 0)));
    Setup_Ary(30) = path;
    Dialog_Script script;
    Db_Upgrade();
    // The emptiness check comes first because Shown()[0] needs an entry; the title tells the
    // notice from dialogs about other matters.
    const bool shown = !script.Shown().empty() && script.Shown()[0].title == "업그레이드 알림";
    EXPECT_EQ(shown, notice) << path;
    if (shown)
      EXPECT_EQ(script.Messages()[0],
                "데이터베이스를 업그레이드 하려고 합니다.\r\n\r\n서버(보통의 경우 진료실)에서 실행하지 않으면 업그레이드시 "
                "더 많은 시간이 소요됩니다.\r\n\r\n\r\n먼저 서버에서 차트를 실행하신 후에 아래의 확인버튼을 눌러주세요");
  }
}

TEST_F(DbUpgradeTest, TheFirstMissingInsurerFileIsNamedOnce) {
  Old_Folder();
  // Two files are taken away but one message is expected: the report stops at M3Approval and does
  // not name Employee.
  QFile::remove(Path_Local(kDbDir + "M3Approval.mdb"));
  QFile::remove(Path_Local(kDbDir + "Employee.mdb"));
  Db_Upgrade();
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_EQ(script_.Messages()[0],
            "의료급여 1종 본인부담 제도 관련 테이블이 설치되어 있지 않습니다. 확인하세요!!\r\n파일 : M3Approval.mdb");
  EXPECT_EQ(script_.Shown()[0].title, "에러..");
  // A missing insurer file is reported but does not count as a failed step, so the level is still
  // written.
  EXPECT_EQ(Ini("LastVer"), "32");
}

// --- two workstations on one data folder -------------------------------------------------------

// Starts this test program as another workstation running Db_Upgrade (DbUpgradeChild below).
std::unique_ptr<QProcess> Start_Workstation(const test::TempRoot& root, const QString& role, const QString& pc,
                                            const QString& sync) {
  auto p = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child gets the root of this test, so both processes work on the same files and the same
  // alter_db.ini.
  env.insert("QEL_ROOT", root.Root());
  env.insert("QEL_UPGRADE_ROLE", role);
  env.insert("QEL_UPGRADE_PC", pc);
  env.insert("QEL_UPGRADE_SYNC", sync);
  p->setProcessEnvironment(env);
  p->setProcessChannelMode(QProcess::MergedChannels);
  // The filter picks the child test alone, and the other flag is needed because gtest passes over
  // names that begin with DISABLED_.
  p->start(QCoreApplication::applicationFilePath(),
           {"--gtest_also_run_disabled_tests", "--gtest_filter=DbUpgradeChild.DISABLED_Run"});
  // The process may still be starting here. Destroying a QProcess kills a running process, so the
  // caller has to keep the pointer until it has waited for the end.
  return p;
}

// "<no result>" means that the child ended before it wrote its file, as one that stops half-way
// does.
QString Result_Of(const QString& sync, const QString& role) {
  QFile f(sync + "/" + role + ".txt");
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<no result>");
}

TEST_F(DbUpgradeTest, OneWorkstationUpgradesWhileTheOtherWaitsAndThenStartsWithoutUpgrading) {
  Old_Folder();
  const QString sync = root_.Root() + "/sync";
  QDir().mkpath(sync);
  auto a = Start_Workstation(root_, "run", "PC-A", sync);
  // PC-B may start only once PC-A stands in pc, or it could become the one that upgrades. The wait
  // also ends when the child dies, and the assertion then prints its output.
  Wait_For([&] { return Upgrade_PcGet() == "PC-A" || a->state() == QProcess::NotRunning; }, 30000);
  ASSERT_EQ(Upgrade_PcGet(), "PC-A") << a->readAll().toStdString();
  auto b = Start_Workstation(root_, "wait", "PC-B", sync);
  // PC-A holds its first step until PC-B has its window open, so it can finish only because PC-B
  // was started above.
  ASSERT_TRUE(a->waitForFinished(90000));
  ASSERT_TRUE(b->waitForFinished(90000));
  const QString outA = a->readAll(), outB = b->readAll();
  EXPECT_EQ(a->exitCode(), 0) << outA.toStdString();
  EXPECT_EQ(b->exitCode(), 0) << outB.toStdString();
  EXPECT_TRUE(Result_Of(sync, "run").contains("modal=0")) << Result_Of(sync, "run").toStdString();
  EXPECT_FALSE(Result_Of(sync, "run").contains("steps=0"));
  // The waiting side saw its window once, ran no step and went on with Upgrade_Skip set.
  EXPECT_EQ(Result_Of(sync, "wait"), "steps=0\nmodal=1\nskip=1\n") << outB.toStdString();
  EXPECT_EQ(Ini("LastVer"), "32");
  EXPECT_EQ(Ini("pc"), "<none>");
  EXPECT_FALSE(Schema_Pending(SchemaFamily::List, kDbDir + "LIST2012"));
}

TEST_F(DbUpgradeTest, AnUpgradeInterruptedHalfWayIsCompletedByTheNextStart) {
  Old_Folder();
  const QString sync = root_.Root() + "/sync";
  QDir().mkpath(sync);
  auto a = Start_Workstation(root_, "crash", "PC-A", sync);
  ASSERT_TRUE(a->waitForFinished(90000));
  // 3 is the code of the child's deliberate stop, so another value means that it ended in some
  // other way.
  ASSERT_EQ(a->exitCode(), 3) << a->readAll().toStdString();
  // stopped after the chart months, before the visit lists
  EXPECT_EQ(Ini("pc"), "PC-A");
  EXPECT_EQ(Ini("LastVer"), "<none>");
  EXPECT_FALSE(Schema_Pending(SchemaFamily::Chart, kDbDir + "CH1203"));
  EXPECT_TRUE(Schema_Pending(SchemaFamily::List, kDbDir + "LIST2012"));

  // the same workstation starts again: no waiting, the whole run once more
  Upgrade_NameHook = [] { return QStringLiteral("PC-A"); };
  Db_Upgrade();
  EXPECT_EQ(Modals(), 0);
  EXPECT_EQ(Ini("LastVer"), "32");
  EXPECT_EQ(Ini("pc"), "<none>");
  EXPECT_FALSE(Schema_Pending(SchemaFamily::List, kDbDir + "LIST2012"));
  // M3Trans is made by the first upgrade's own steps, so its presence shows that these ran in the
  // second start as well.
  EXPECT_TRUE(QFileInfo::exists(Path_Local(kDbDir + "M3Trans.mdb")));
}

// One workstation of the tests above, in a process of its own. Runs only when started by them.
TEST(DbUpgradeChild, DISABLED_Run) {
  const QString role = qEnvironmentVariable("QEL_UPGRADE_ROLE");
  // Without a role there is no shared folder either, so a run that merely switches on disabled
  // tests skips this one.
  if (role.isEmpty()) GTEST_SKIP() << "started only by the two-workstation tests";
  const QString sync = qEnvironmentVariable("QEL_UPGRADE_SYNC");
  const QString pc = qEnvironmentVariable("QEL_UPGRADE_PC");
  // This is a plain TEST without the fixture, so it has to set up settings, clock and hooks
  // itself. The date matches the parent's, so both work on the same years and months.
  Set_Settings();
  Clock_Set(QDateTime(QDate(2012, 3, 5), QTime(9, 0)));
  Upgrade_NameHook = [pc] { return pc; };
  Upgrade_PollMs = 100;
  int steps = 0;
  Upgrade_StepHook = [&](const QString& label) {
    ++steps;
    // the upgrading workstation holds its first step until the other one waits in its window
    if (role == "run" && steps == 1) Wait_For([&] { return QFileInfo::exists(sync + "/b_waiting"); }, 30000);
    // _Exit ends the process at once, without destructors or exit handlers. pc therefore keeps the
    // name and no level is written, as after a power failure. The first label with \LIST2 comes
    // after the chart months, which are complete by then.
    if (role == "crash" && label.startsWith("Alter Database.. ") && label.contains("\\LIST2")) std::_Exit(3);
  };
  Dialog_Script script;
  script.Modal([&](QWidget* w) {
    static_cast<Frm_Upgrade_Info*>(w)->Button[0]->click();
    // An empty file is signal enough for the other process. It is made after the click, so the
    // upgrade goes on when this side is already waiting.
    QFile(sync + "/b_waiting").open(QIODevice::WriteOnly);
    Wait_For([w] { return !w->isVisible(); }, 60000);
  });
  Db_Upgrade();
  int modal = 0;
  for (const DialogRecord& r : script.Shown()) modal += r.kind == DialogRecord::Modal;
  QFile out(sync + "/" + role + ".txt");
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // The parent compares the waiting side's text as a whole, so order, names and line ends have to
  // match its expectation.
  out.write(QString("steps=%1\nmodal=%2\nskip=%3\n").arg(steps).arg(modal).arg(Upgrade_Skip ? 1 : 0).toUtf8());
}

}  // namespace
}  // namespace qel
