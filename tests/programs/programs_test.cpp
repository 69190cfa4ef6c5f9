// The ten programs started on the demo clinic as scripts/run.sh makes it: each finds the clinic's
// settings where its own start-up looks for them; the programs with a window built open it, the others end.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <shapefil.h>

#include "chart/backup_exit.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/outside/capture_program.h"
#include "platform/outside/cash_receipt_client.h"
#include "platform/outside/eligibility_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/nhic_channel.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "tests/support/demo_wait.h"

namespace qel::test {

class DemoClinic : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QProcess demo;
    // made for one fixed day, as the clinic-day test makes it: the demo of today's date is made
    // over minutes that may cross midnight, and some days of the year cannot make it (told apart)
    QProcessEnvironment env = Env();
    env.insert("QEL_DEMO_TODAY", "20261217");
    demo.setProcessEnvironment(env);
    demo.start(Program("qel_demo"), {QStringLiteral(QEL_SOURCE_DIR "/data/demo")});
    ASSERT_TRUE(Wait_WhileWriting(demo, dir_->path()));  // the demo makes a month of visits
    said_ = new QString(QString::fromLocal8Bit(demo.readAllStandardError()));
    ASSERT_EQ(demo.exitCode(), 0) << said_->toStdString();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
    delete said_;
    said_ = nullptr;
  }
  static QProcessEnvironment Env() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_ROOT", dir_->path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }
  static QString Program(const QString& name) {
    return QStringLiteral(QEL_PROGRAMS_DIR "/") + name;
  }
  // What the program said at start, read until its first line; a window program is then ended.
  static QString Started(const QString& name, bool window, int* exitCode) {
    QProcess p;
    p.setProcessEnvironment(Env());
    p.start(Program(name), {});
    if (!p.waitForStarted(10000)) return "not started";
    QString out;
    if (window) {
      while (!out.contains('\n') && p.waitForReadyRead(20000)) out += QString::fromLocal8Bit(p.readAllStandardOutput());
      p.kill();
      p.waitForFinished(10000);
      *exitCode = 0;
    } else {
      p.waitForFinished(30000);
      out = QString::fromLocal8Bit(p.readAllStandardOutput());
      *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    return out.trimmed();
  }
  static QTemporaryDir* dir_;
  static QString* said_;  // what qel_demo wrote on its error output
};
QTemporaryDir* DemoClinic::dir_ = nullptr;
QString* DemoClinic::said_ = nullptr;

namespace {

// The demo's settings read in this process, for the checks of what the windows find.
class DemoSettings {
 public:
  explicit DemoSettings(const QString& root) {
    Qel_SetRoot(root);
    Setup_Ary.Clear();
    ok = Load_Setup();
  }
  ~DemoSettings() {
    Data_CloseAll();
    Setup_Ary.Clear();
    Qel_SetRoot(QString());
  }
  bool ok = false;
};

qint64 Count(const QString& db, const QString& sql, const QVariantList& args = {}) {
  auto conn = Database::Open(db, Database::ReadOnly);
  return conn ? conn->Scalar(sql, args).toLongLong() : -1;
}

}  // namespace

TEST_F(DemoClinic, EveryProgramReadsItsSettings) {
  struct Case {
    const char* name;
    bool window;
    const char* said;
  };
  const Case cases[] = {
      {"Qel_Person", true, "큐엘내과의원"},     {"Qel", true, "큐엘내과의원"},
      {"QelTable", true, "큐엘내과의원"},      {"Qel_Ask", true, "큐엘내과의원"},
      {"Qel_Ask_200803", true, "큐엘내과의원"}, {"Qel_RER3", true, "큐엘내과의원"},
      {"Qel_RER3_200803", true, "큐엘내과의원"}, {"Tarv_Eye", true, "12345678"},
      {"QelSetting", true, "큐엘내과의원"},    {"Mend_List", true, "큐엘내과의원"},
  };
  for (const Case& c : cases) {
    int code = -2;
    const QString said = Started(c.name, c.window, &code);
    EXPECT_EQ(said.toStdString(), "설정을 읽었습니다: " + std::string(c.said)) << c.name;
    EXPECT_EQ(code, 0) << c.name;
  }
}

// The statistics program opens its main window at once (the demo has no statistics password) and
// leaves its window handle where the other programs look for it.
TEST_F(DemoClinic, StatisticsProgramShowsItsWindowAndWritesItsHandle) {
  const QString hwnd = dir_->path() + "/c/qel/hwndtbl.ini";
  QFile::remove(hwnd);
  int code = -2;
  EXPECT_EQ(Started("QelTable", true, &code).toStdString(), "설정을 읽었습니다: 큐엘내과의원");
  QFile f(hwnd);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray line = f.readAll();
  EXPECT_TRUE(line.endsWith("\r\n")) << line.constData();
  EXPECT_GT(line.trimmed().toLongLong(), 0);
}

// The demo is a clinic of several desks with an outside reader of its visit list: the waiting lists
// refresh by themselves and the mirror list.dbf is there with the mirror's columns.
TEST_F(DemoClinic, MirrorAndRefreshAreOn) {
  Qel_SetRoot(dir_->path());
  EXPECT_TRUE(Setup_ReadMain(117).startsWith("YES"));
  const QString folder = Setup_ReadMain(255);
  ASSERT_FALSE(folder.isEmpty());
  const QString file = Path_Local(folder + "\\list.dbf");
  Qel_SetRoot(QString());
  ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
  DBFHandle h = DBFOpen(QFile::encodeName(file).constData(), "rb");
  ASSERT_TRUE(h);
  for (const char* col : {"Key", "code", "YMD", "Nm", "Nw", "Tme", "gb5", "sw1", "tt5", "IPrice"})
    EXPECT_GE(DBFGetFieldIndex(h, col), 0) << col;
  DBFClose(h);
}

// What the demo's installation and the programs' starts made in the data folder is the clinic's
// users' (the files' group may read and write it) and no other user's of the machine: the databases hold resident
// numbers and payments. The keys of sealed values stay their owner's alone.
TEST_F(DemoClinic, FilesAreTheClinicGroupsAndKeysTheOwners) {
  const auto other = QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  const auto group = QFileDevice::ReadGroup | QFileDevice::WriteGroup;
  Qel_SetRoot(dir_->path());
  const QString data = QDir::cleanPath(Path_Local(Path_Folder(Setup_ReadMain(26))));
  Qel_SetRoot(QString());
  ASSERT_TRUE(QFileInfo(data).isDir()) << data.toStdString();
  int files = 0, keys = 0;
  QDirIterator it(dir_->path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    const QFileDevice::Permissions p = QFile::permissions(f.filePath());
    // the install folder's layouts copied from the installation keep their own mode
    if (f.filePath().startsWith(data)) EXPECT_FALSE(p & other) << f.filePath().toStdString();
    if (f.suffix().compare("key", Qt::CaseInsensitive) == 0) {
      ++keys;
      EXPECT_FALSE(p & (group | QFileDevice::ReadGroup)) << f.filePath().toStdString();
    } else if (f.suffix().compare("mdb", Qt::CaseInsensitive) == 0 || f.suffix().compare("dbf", Qt::CaseInsensitive) == 0) {
      ++files;
      EXPECT_EQ(p & group, group) << f.filePath().toStdString();
    }
  }
  EXPECT_GT(files, 10);
  std::printf("databases %d, key files %d\n", files, keys);
}

// Making the demo asks nobody anything: its own notices are answered by itself.
// Making the demo asks nobody and runs to its end: the last step stamps the demo's version, which
// run.sh compares (a demo stopped half way would be made again at every start).
TEST_F(DemoClinic, MakingTheDemoAsksNobodyAndRunsToItsEnd) {
  ASSERT_TRUE(said_);
  EXPECT_FALSE(said_->contains("without a person to answer")) << said_->toStdString();
  QFile stamp(dir_->path() + "/c/qel/demo.version"), version(QEL_SOURCE_DIR "/data/demo/VERSION");
  ASSERT_TRUE(stamp.open(QIODevice::ReadOnly)) << stamp.fileName().toStdString();
  ASSERT_TRUE(version.open(QIODevice::ReadOnly));
  EXPECT_EQ(stamp.readAll(), version.readAll());
}

// The windows that open on the demo find what they work on: each setting set and what it names there.
TEST_F(DemoClinic, WindowsFindWhatTheyNeed) {
  DemoSettings s(dir_->path());
  ASSERT_TRUE(s.ok);
  // backup folders of odd and even days
  for (int code : {47, 72}) {
    ASSERT_FALSE(Trim(Setup_Ary(code)).isEmpty()) << code;
    EXPECT_TRUE(QFileInfo(Path_Local(Setup_Ary(code))).isDir()) << code;
  }
  // the pregnancy and delivery records: a file not ending in "OB", with its tables
  const QString prg = Trim(Setup_Ary(271));
  ASSERT_FALSE(prg.isEmpty());
  EXPECT_FALSE(prg.toUpper().endsWith("OB"));
  EXPECT_EQ(Count(prg, "select count(*) from sqlite_master where name in ('prgdata', 'dvnote')"), 2);
  // the growth chart's reference curves of both sexes up to 240 months
  for (int sex : {1, 2})
    EXPECT_GT(Count("c:\\qel\\growth.mdb", "select count(*) from growth where sex = ? and age <= 240", {sex}), 36) << sex;
  // the x-ray room sends the demo's chest x-ray to the imaging system (class 32 to 39, flag 1 of its slot)
  EXPECT_EQ(Count(Db_Medi + ".mdb", "select count(*) from medi where code = 'G2101' and br15 between 32 and 39 and br45 = 1"), 1);
  // past history and reading opinions of the first patient, and the opinion letter's page
  EXPECT_GT(Count(Db_Past + ".mdb", "select count(*) from history where code = '1'"), 0);
  EXPECT_GT(Count(Db_Diagnose + ".mdb", "select count(*) from history where code = '1' and tn1 = 0"), 0);
  Spread page(1, 1);
  EXPECT_TRUE(page.LoadFromFile("c:\\qel\\pdprint.ss2"));
  EXPECT_GT(page.MaxRows(), 32);  // the letter's own rows lie below the 32 it fills
  // the ingredient list: contraindicated pairs and drugs under review of the partner ingredient
  EXPECT_GT(Count("c:\\qel\\dur.mdb", "select count(*) from dur"), 0);
  EXPECT_GT(Count(Db_Medi + ".mdb", "select count(*) from medi where substr(sungbun5, 1, 4) = '6440' and dursw5 = 'Y'"), 0);
  EXPECT_TRUE(Trim(Setup_Ary(583)).startsWith('1'));
  // the capture program of setting 251 is there
  EXPECT_TRUE(File_Exists(Setup_Ary(251))) << Setup_Ary(251).toStdString();
  // the exam grids' templates the chart reloads from their title rows: the measurement (2) and eye (3)
  // grids, titled as the grids are
  for (const auto& [file, eye] : {std::pair{"c:\\qel\\ss_tab\\ChtPerSp2.ss2", false}, std::pair{"c:\\qel\\ss_tab\\ChtPerSp3.ss2", true},
                                  std::pair{"c:\\qel\\ss_tab\\PerSp2.ss2", false}, std::pair{"c:\\qel\\ss_tab\\PerSp3.ss2", true}}) {
    Spread grid(1, 1);
    ASSERT_TRUE(grid.LoadFromFile(QString::fromLatin1(file))) << file;
    EXPECT_EQ(grid.MaxCols(), 23) << file;
    EXPECT_EQ(grid.GetText(0, 1), QStringLiteral("검사일자")) << file;
    EXPECT_EQ(grid.GetText(0, 2), eye ? QStringLiteral("좌우") : QStringLiteral("번호")) << file;
  }
}

// The end-of-day backup: the question comes, and Yes copies the databases into the day's folder.
TEST_F(DemoClinic, BackupQuestionComesAndCopies) {
  DemoSettings s(dir_->path());
  ASSERT_TRUE(s.ok);
  Dialog_Script script;
  script.Answer(vbYes);
  // one day for the backup and for the look at its folder, even at midnight
  struct FixedDay {
    FixedDay() { Clock_Set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))); }
    ~FixedDay() { Clock_Set(QDateTime()); }
  } day;
  // the suite's tests share one demo: the copies are not the demo's own files, and go again (the
  // day's folder itself is the demo's)
  struct CopiesGo {
    const QString folder = Path_Local(Backup_DayFolder(Clock_Today()));
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    ~CopiesGo() {
      QDir dir(folder);
      for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!before.contains(name) && !QFile::remove(dir.filePath(name))) QDir(dir.filePath(name)).removeRecursively();
    }
  } copies;
  const int copied = Backup_Run(false, nullptr);
  EXPECT_GT(copied, 5);
  ASSERT_EQ(script.Messages().size(), 2);
  EXPECT_EQ(script.Messages().front(), QStringLiteral("Backup을 할까요?"));
  // and it says what it copied, and where
  EXPECT_TRUE(script.Messages()[1].startsWith(QStringLiteral("백업을 마쳤습니다.\r\n") + QString::number(copied) +
                                              QStringLiteral("개 파일을 복사했습니다")))
      << script.Messages()[1].toStdString();
  EXPECT_TRUE(script.Messages()[1].contains(Backup_DayFolder(Clock_Today()))) << script.Messages()[1].toStdString();
  const QString folder = Path_Local(Backup_DayFolder(Clock_Today()));
  EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QFileInfo(Path_Local(Db_Person + ".mdb")).fileName())))
      << folder.toStdString();
}

// The capture program of setting 251 answers as the program would: started, it leaves a picture on
// the clipboard the chart reads.
TEST_F(DemoClinic, CaptureProgramAnswers) {
  DemoSettings s(dir_->path());
  ASSERT_TRUE(s.ok);
  CaptureProgram& p = Capture_Program();
  p.Clipboard_Clear();
  const qint64 task = p.Start(Trim(Setup_Ary(251)), {QStringLiteral("/P")}, true);
  ASSERT_GT(task, 0);
  EXPECT_TRUE(p.Activate(task));
  EXPECT_TRUE(p.SendKeys(task, Trim(Setup_Ary(252))));
  EXPECT_FALSE(p.Clipboard_Picture().isNull());
}

// Every path by which the chart, the reception or a claim program starts another program of the suite
// ("c:\qel\<name>.exe" in the sources: the tools "청구" and "통계", the claim-file viewer, the
// hand-over to the programs of the 2008 claim period) holds that built program on the demo; the
// eligibility program there is its simulator.
TEST_F(DemoClinic, ProgramsStartedByPathAreInstalled) {
  DemoSettings s(dir_->path());
  QHash<QString, QString> built;  // lower-case name -> the built program
  for (const QFileInfo& f : QDir(QStringLiteral(QEL_PROGRAMS_DIR)).entryInfoList(QDir::Files | QDir::Executable))
    built.insert(f.fileName().toLower(), f.canonicalFilePath());
  const QRegularExpression named(QStringLiteral(R"re("([Cc]:\\\\[Qq][Ee][Ll]\\\\([A-Za-z0-9_]+)\.[Ee][Xx][Ee])")re"));
  QSet<QString> started;
  for (const char* folder : {"chart", "reception", "claim", "drg", "rooms", "desk", "services", "statistics", "viewer",
                             "tools", "core"}) {
    QDirIterator it(QStringLiteral(QEL_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (!f.open(QIODevice::ReadOnly)) continue;
      for (const QRegularExpressionMatch& m : named.globalMatch(QString::fromUtf8(f.readAll()))) {
        const QString name = m.captured(2).toLower();
        if (!built.contains(name)) continue;  // a program of the clinic, not of the suite
        started.insert(name);
        const QString path = m.captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        EXPECT_EQ(QFileInfo(Path_Local(path)).canonicalFilePath(), built.value(name)) << path.toStdString();
      }
    }
  }
  for (const char* name : {"qel_ask", "qeltable", "tarv_eye", "qel_ask_200803", "qel_rer3_200803"})
    EXPECT_TRUE(started.contains(name)) << name;
  EXPECT_TRUE(Elig_IsSimInstall(Nhic_Program));
}

// The demo's cash-receipt client component is the simulator's mark at the component's path, so the
// cash-receipt window's requests are answered there; the mark's file is the only thing that chooses it.
TEST_F(DemoClinic, TheCashReceiptComponentIsTheSimulatorsMark) {
  DemoSettings s(dir_->path());
  ASSERT_TRUE(QFileInfo(Path_Local(CashReceipt_ClientLibrary)).isFile());
  EXPECT_TRUE(CashReceipt_IsSimInstall());
  auto client = CashReceipt_Create();
  ASSERT_TRUE(client);
  EXPECT_TRUE(client->Fault().isEmpty()) << client->Fault().toStdString();
}

// The immunization registry's login is there for its simulator, the password sealed, never in the clear.
TEST_F(DemoClinic, RegistryLoginIsGivenAndSealed) {
  DemoSettings s(dir_->path());
  QString id, pw;
  VaccLogin_Read(&id, &pw);
  EXPECT_FALSE(id.isEmpty());
  ASSERT_FALSE(pw.isEmpty());
  QFile ini(Path_Local("c:\\qel\\db\\ini\\vacc.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_FALSE(ini.readAll().contains(pw.toUtf8()));
}

// A start that fails (no settings database where the program looks) ends with a code that says so,
// after the message naming the file, so that whatever started the program sees the failure.
TEST(FailedStart, WithoutTheSettingsTheReceptionAndTheChartEndWithAnErrorCode) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  for (const char* name : {"Qel_Person", "Qel"}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_ROOT", empty.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QEL_PROGRAMS_DIR "/") + name, {});
    ASSERT_TRUE(p.waitForStarted(10000)) << name;
    const bool ended = p.waitForFinished(120000);
    if (!ended) p.kill(), p.waitForFinished(10000);
    ASSERT_TRUE(ended) << name;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << name;
    EXPECT_NE(p.exitCode(), 0) << name;
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError()).contains("'C:\\QEL\\SETUP.MDB'를 확인 하세요.")) << name;
  }
}

// The reception, chart, claim, DRG and statistics programs end the same way when the settings
// database is missing or is not a database: none goes on with empty settings (a claim without the
// clinic's institution code and approval number is refused), and none leaves anything written (a
// window-handle file left behind tells the other programs that this one runs).
namespace failed_start {

// Every folder and file under the root, files with their size and time: what a start that failed
// leaves as it was.
QStringList Files(const QString& root) {
  QStringList files;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    QString line = QDir(root).relativeFilePath(f.filePath());
    if (f.isFile()) line += QStringLiteral(" %1 %2").arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    files << line;
  }
  files.sort();
  return files;
}

}  // namespace failed_start

TEST(FailedStart, WithoutReadableSettingsTheProgramsEndWithAnErrorCode) {
  struct Program {
    const char* name;
    QStringList said;     // what the message on the error output holds
    QStringList notSaid;  // messages a start that has already failed must not go on to
  };
  const QStringList setupMsg = {QStringLiteral("'C:\\QEL\\SETUP.MDB'를 확인 하세요.")};
  const QStringList drgMsg = {QStringLiteral("다음 데이터베이스를 열 수 없습니다."), QStringLiteral("c:\\qel\\setup.mdb"),
                              QStringLiteral("프로그램을 종료합니다.")};
  // the chart stops at the settings message instead of going on to the fee data's
  const QStringList later = {QStringLiteral("'수가자료'를 확인 하세요."), QStringLiteral("'네트워크'를 점검 하세요.")};
  const Program programs[] = {
      {"Qel_Person", setupMsg, later}, {"Qel", setupMsg, later},
      {"Qel_Ask", setupMsg},  {"Qel_Ask_200803", setupMsg}, {"Qel_RER3", drgMsg}, {"Qel_RER3_200803", drgMsg},
      {"QelTable", {QStringLiteral("설정자료 'c:\\qel\\setup.mdb'를 확인 하세요.")}},
  };
  enum class Setup { Missing, Damaged };
  for (const Setup setup : {Setup::Missing, Setup::Damaged}) {
    for (const Program& program : programs) {
      const std::string what = std::string(program.name) + (setup == Setup::Missing ? " missing" : " damaged");
      QTemporaryDir root;
      ASSERT_TRUE(root.isValid());
      if (setup == Setup::Damaged) {
        ASSERT_TRUE(QDir(root.path()).mkpath("c/qel"));
        QFile f(root.path() + "/c/qel/setup.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("not a database\r\n").repeated(300));
      }
      const QStringList before = failed_start::Files(root.path());
      QProcess p;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("QEL_ROOT", root.path());
      env.insert("QT_QPA_PLATFORM", "offscreen");  // the message is answered with its default and written out
      p.setProcessEnvironment(env);
      p.start(QStringLiteral(QEL_PROGRAMS_DIR "/") + program.name, {});
      ASSERT_TRUE(p.waitForStarted(10000)) << what;
      const bool ended = p.waitForFinished(120000);
      if (!ended) p.kill(), p.waitForFinished(10000);
      EXPECT_TRUE(ended) << what << ": still running on empty settings";
      if (!ended) continue;
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
      EXPECT_NE(p.exitCode(), 0) << what;
      const QString err = QString::fromLocal8Bit(p.readAllStandardError());
      for (const QString& text : program.said) EXPECT_TRUE(err.contains(text)) << what << ": " << err.toStdString();
      for (const QString& text : program.notSaid) EXPECT_FALSE(err.contains(text)) << what << ": " << err.toStdString();
      EXPECT_FALSE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains("설정을 읽었습니다")) << what;
      EXPECT_EQ(failed_start::Files(root.path()).join('\n').toStdString(), before.join('\n').toStdString()) << what;
    }
  }
}

// The settings program is where the clinic repairs its settings, and the rebuild tool runs without
// any (no percentage, no rounding): both say the settings file and open all the same. The claim-file
// viewer has settings of its own, which a first start does not have yet: it opens without a word.
TEST(FailedStart, WithoutSettingsTheSettingsProgramTheRebuildToolAndTheViewerOpen) {
  struct Program {
    const char* name;
    bool told;  // the settings message on the error output
  };
  for (const Program& program : {Program{"QelSetting", true}, Program{"Mend_List", true}, Program{"Tarv_Eye", false}}) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_ROOT", root.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QEL_PROGRAMS_DIR "/") + program.name, {});
    ASSERT_TRUE(p.waitForStarted(10000)) << program.name;
    QString out;
    while (!out.contains('\n') && p.waitForReadyRead(60000)) out += QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.state(), QProcess::Running) << program.name;  // its window is open
    EXPECT_EQ(out.trimmed(), QStringLiteral("설정을 읽지 않았습니다.")) << program.name;
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(err.contains(QStringLiteral("'C:\\QEL\\SETUP.MDB'를 확인 하세요.")), program.told)
        << program.name << ": " << err.toStdString();
    p.kill();
    p.waitForFinished(10000);
  }
}

// Setting 23 pointing at an empty folder ends the chart program with its message; the settings
// program, where it is mended, says which setting and opens.
TEST(FailedStart, WithAWrongFeeSettingTheSettingsProgramOpens) {
  for (const char* name : {"QelSetting", "Qel_Person"}) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("c/qel/nofee"));
    {
      auto db = Database::Open(root.path() + "/c/qel/setup.mdb", Database::Create);
      ASSERT_TRUE(db);
      db->Exec("CREATE TABLE setup (code INTEGER, Nm TEXT COLLATE RTRIM)");
      db->Exec("CREATE UNIQUE INDEX code ON setup (code)");
      db->Exec("INSERT INTO setup (code, Nm) VALUES (6, ?), (23, ?), (30, ?)",
               {QStringLiteral("큐엘내과의원"), QStringLiteral("C:\\QEL\\NOFEE\\MEDI"), QStringLiteral("C:\\QEL\\DB\\CH")});
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_ROOT", root.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QEL_PROGRAMS_DIR "/") + name, {});
    ASSERT_TRUE(p.waitForStarted(10000)) << name;
    if (QString(name) == "QelSetting") {
      QString out;
      while (!out.contains('\n') && p.waitForReadyRead(60000)) out += QString::fromLocal8Bit(p.readAllStandardOutput());
      EXPECT_EQ(p.state(), QProcess::Running) << name;  // its window is open
      const QString err = QString::fromLocal8Bit(p.readAllStandardError());
      EXPECT_TRUE(err.contains(QStringLiteral("'네트워크'를 점검 하세요."))) << err.toStdString();
      EXPECT_TRUE(err.contains(QStringLiteral("설정 23"))) << err.toStdString();
      p.kill();
      p.waitForFinished(10000);
    } else {
      const bool ended = p.waitForFinished(120000);
      if (!ended) p.kill(), p.waitForFinished(10000);
      EXPECT_TRUE(ended) << name;
      EXPECT_NE(p.exitCode(), 0) << name;
      EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral("'네트워크'를 점검 하세요.")));
    }
  }
}

// scripts/run.sh without any display says so and how to give one, instead of waiting on a window
// nobody sees.
TEST(RunScript, WithoutDisplaySaysHowToGiveOne) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
  env.insert("QEL_ROOT", "/nonexistent-qel-root");
  run.setProcessEnvironment(env);
  run.start("bash", {QStringLiteral(QEL_SOURCE_DIR "/scripts/run.sh")});
  ASSERT_TRUE(run.waitForFinished(20000));
  EXPECT_EQ(run.exitCode(), 2);
  const QString said = QString::fromLocal8Bit(run.readAllStandardError());
  EXPECT_TRUE(said.contains("xvfb-run")) << said.toStdString();
  EXPECT_TRUE(said.contains("QT_QPA_PLATFORM=offscreen")) << said.toStdString();
}

}  // namespace qel::test
