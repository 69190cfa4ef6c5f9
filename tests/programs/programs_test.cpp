// The ten programs started on the demo clinic as scripts/run.sh makes it: each finds the clinic's
// settings where its own start-up looks for them; the programs with a window built open it, the others end.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <shapefil.h>

#include "core/paths.h"
#include "core/settings.h"
#include "platform/win/path_local.h"

namespace qel::test {

namespace {

class DemoClinic : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QProcess demo;
    demo.setProcessEnvironment(Env());
    demo.start(Program("qel_demo"), {QStringLiteral(QEL_SOURCE_DIR "/data/demo")});
    ASSERT_TRUE(demo.waitForFinished(300000));  // the demo makes a month of visits
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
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
};
QTemporaryDir* DemoClinic::dir_ = nullptr;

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

}  // namespace qel::test
