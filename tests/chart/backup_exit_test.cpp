// The backup at exit on a fixture data folder: the folder of the day, the question, the copy of only
// what changed, and a failed copy that leaves the previous backup in place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "chart/backup_exit.h"
#include "chart/chart_startup.h"
#include "core/choice_dialogs.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

class BackupExitTest : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Db_Folder = "c:\\qel\\db";
    Setup_Ary(20) = "c:\\qel\\db\\POST";
    Setup_Ary(26) = "c:\\qel\\db\\PERSON";
    Setup_Ary(28) = "c:\\qel\\db\\LIST";
    Setup_Ary(30) = "c:\\qel\\db\\CH";
    Setup_Ary(47) = "c:\\bk1";
    Setup_Ary(72) = "c:\\bk2";
    for (const char* f : {"POST.mdb", "PERSON.mdb", "PERSOND.mdb", "LIST2026.mdb", "CH2603.mdb", "Employee.mdb"})
      MakeDb(QString("c:\\qel\\db\\") + f);
    for (const char* d : {"bk1", "bk2", "bk3"}) QDir().mkpath(root_->Local(QString("c:\\") + d));
    Clock_Set(QDateTime(QDate(2026, 3, 3), QTime(18, 0)));
  }
  void TearDown() override {
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    Db_Folder.clear();
    Db_BusyTimeoutMs = 5000;
    root_.reset();
  }
  void MakeDb(const QString& path) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TABLE t (v TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO t VALUES ('first')"));
  }
  // A change of the source, with a time apart from the copy's whatever the file system's resolution.
  void Change(const QString& path, int seconds) {
    {
      auto db = Database::Open(path, Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("INSERT INTO t VALUES ('more')"));
    }
    QFile f(root_->Local(path));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
  }
  qlonglong Rows(const QString& path) {
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) return -1;
    Query q(*db, "SELECT count(*) FROM t");
    return q.Next() ? q.Value(0).toLongLong() : -1;
  }
  bool Exists(const QString& path) { return QFileInfo::exists(root_->Local(path)); }
  QStringList Entries(const QString& folder) { return QDir(root_->Local(folder)).entryList(QDir::Files, QDir::Name); }

  std::unique_ptr<TempRoot> root_;
};

TEST_F(BackupExitTest, TheDayChoosesTheFolderAndTheListFollowsTheSettings) {
  struct Case {
    int day;
    const char* s47;
    const char* s72;
    const char* folder;
  } cases[] = {{3, "c:\\bk1", "c:\\bk2", "c:\\bk1\\"}, {4, "c:\\bk1", "c:\\bk2", "c:\\bk2\\"},
               {4, "c:\\bk1", "", "c:\\bk1\\"},       {3, "", "c:\\bk2\\", "c:\\bk2\\"},
               {3, "", "", ""}};
  for (const Case& c : cases) {
    Setup_Ary(47) = c.s47;
    Setup_Ary(72) = c.s72;
    EXPECT_EQ(Backup_DayFolder(QDate(2026, 3, c.day)), c.folder) << c.day << c.s47 << c.s72;
  }
  const QStringList list = Backup_FileList(QDate(2026, 3, 3));
  EXPECT_EQ(list.mid(0, 5), (QStringList{"c:\\qel\\db\\POST.mdb", "c:\\qel\\db\\PERSON.mdb", "c:\\qel\\db\\PERSOND.mdb",
                                         "c:\\qel\\db\\LIST2026.mdb", "c:\\qel\\db\\LISTSUB2026.mdb"}));
  EXPECT_EQ(list[5], "c:\\qel\\db\\CH2603.mdb");
  EXPECT_EQ(list.mid(6), (QStringList{"c:\\qel\\db\\M3Approval.mdb", "c:\\qel\\db\\M2Result.mdb", "c:\\qel\\db\\Employee.mdb"}));
}

TEST_F(BackupExitTest, AskedThenOnlyChangedFilesAreCopiedToTheFolderOfTheDay) {
  {  // No copies nothing
    Dialog_Script script;
    script.Answer(vbNo);
    EXPECT_EQ(Backup_Run(false, nullptr), 0);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].text, "Backup을 할까요?");
    EXPECT_EQ(script.Shown()[0].title, "Tarvo");
    EXPECT_TRUE(Entries("c:\\bk1").isEmpty());
  }
  {  // the 3rd: setting 47's folder, every file there is, with the source's time
    Dialog_Script script;
    script.Answer(vbYes);
    EXPECT_EQ(Backup_Run(false, nullptr), 6);
    EXPECT_EQ(Entries("c:\\bk1"),
              (QStringList{"CH2603.mdb", "Employee.mdb", "LIST2026.mdb", "PERSON.mdb", "PERSOND.mdb", "POST.mdb"}));
    EXPECT_TRUE(Entries("c:\\bk2").isEmpty());
    EXPECT_EQ(QFileInfo(root_->Local("c:\\bk1\\LIST2026.mdb")).lastModified(),
              QFileInfo(root_->Local("c:\\qel\\db\\LIST2026.mdb")).lastModified());
    EXPECT_EQ(Rows("c:\\bk1\\PERSON.mdb"), 1);
    // the run ends by saying what it copied and where
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[1].text, "백업을 마쳤습니다.\r\n6개 파일을 복사했습니다.\r\n백업 폴더: c:\\bk1\\\r\n(" +
                                          Path_Local("c:\\bk1\\") + ")");
  }
  {  // the second backup of the day: only the changed file
    Change("c:\\qel\\db\\PERSON.mdb", 10);
    Dialog_Script script;
    script.Answer(vbYes);
    EXPECT_EQ(Backup_Run(false, nullptr), 1);
    EXPECT_EQ(Rows("c:\\bk1\\PERSON.mdb"), 2);
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_TRUE(script.Messages()[1].startsWith("백업을 마쳤습니다.\r\n1개 파일을 복사했습니다 (바뀌지 않은 5개 파일은 그대로 둠)."))
        << script.Messages()[1].toStdString();
  }
  {  // the 4th: setting 72's folder; with 72 blank, 47's again
    Clock_Set(QDateTime(QDate(2026, 3, 4), QTime(18, 0)));
    Dialog_Script script;
    script.Answer(vbYes).Answer(vbOK).Answer(vbYes);
    Backup_AtExit(false);
    EXPECT_EQ(Entries("c:\\bk2").size(), 6);
    Setup_Ary(72) = "";
    Change("c:\\qel\\db\\POST.mdb", 20);
    EXPECT_EQ(Backup_Run(false, nullptr), 1);
    EXPECT_EQ(Rows("c:\\bk1\\POST.mdb"), 2);
  }
  {  // a file that is no database is copied as it stands
    root_->WriteFile("c:\\qel\\db\\M2Result.mdb", "plain bytes");
    Dialog_Script script;
    script.Answer(vbYes);
    EXPECT_EQ(Backup_Run(false, nullptr), 1);
    QFile f(root_->Local("c:\\bk1\\M2Result.mdb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "plain bytes");
    // the question and the report, no warning
    EXPECT_EQ(script.Messages().size(), 2);
  }
  {  // no folder set and not asked for one: nothing is asked
    Setup_Ary(47) = "";
    Dialog_Script script;
    EXPECT_EQ(Backup_Run(false, nullptr), 0);
    EXPECT_TRUE(script.Shown().empty());
  }
}

TEST_F(BackupExitTest, AFailedCopyLeavesThePreviousBackupAndEndsTheRun) {
  {
    Dialog_Script script;
    script.Answer(vbYes);
    ASSERT_EQ(Backup_Run(false, nullptr), 6);
  }
  Change("c:\\qel\\db\\PERSON.mdb", 10);
  Change("c:\\qel\\db\\LIST2026.mdb", 10);
  Db_BusyTimeoutMs = 50;
  auto holder = Db_MakeUnreadable("c:\\qel\\db\\PERSON.mdb", false);
  Dialog_Script script;
  script.Answer(vbYes);
  EXPECT_EQ(Backup_Run(false, nullptr), 0);
  // the question, the failure and the report of a backup that did not end
  ASSERT_EQ(script.Messages().size(), 3);
  EXPECT_FALSE(script.Messages()[1].isEmpty());
  EXPECT_TRUE(script.Messages()[2].startsWith("백업을 마치지 못했습니다.\r\n0개 파일을 복사했습니다")) << script.Messages()[2].toStdString();
  holder.reset();
  // the previous backup stays whole, no side file is left, and the files after it wait for the next run
  EXPECT_EQ(Rows("c:\\bk1\\PERSON.mdb"), 1);
  EXPECT_EQ(Rows("c:\\bk1\\LIST2026.mdb"), 1);
  EXPECT_EQ(Entries("c:\\bk1").size(), 6);
}

TEST_F(BackupExitTest, AMissingFolderIsNamedAndThePickerChoosesWhenAsked) {
  Setup_Ary(47) = "c:\\gone";
  {
    Dialog_Script script;
    script.Answer(vbYes);
    EXPECT_EQ(Backup_Run(false, nullptr), 0);
    EXPECT_EQ(script.Messages().last(), "백업 폴더를 찾을 수 없거나 쓸 수 없습니다.\r\nc:\\gone\\");
    EXPECT_EQ(script.Messages().size(), 2);
  }
  // asked for a folder: the picker titled "백업" decides, even with no folder set
  Setup_Ary(47) = "";
  Setup_Ary(72) = "";
  {
    Dialog_Script script;
    script.Answer(vbYes).Modal([](QWidget* w) {
      auto* picker = qobject_cast<FrmGetPath*>(w);
      ASSERT_TRUE(picker);
      EXPECT_EQ(picker->TitleName(), "백업");
      picker->GetPathString = "c:\\bk3";
    });
    EXPECT_EQ(Backup_Run(true, nullptr), 6);
    EXPECT_EQ(Entries("c:\\bk3").size(), 6);
  }
  {  // an empty choice ends
    Dialog_Script script;
    script.Answer(vbYes).Modal([](QWidget*) {});
    Change("c:\\qel\\db\\POST.mdb", 10);
    EXPECT_EQ(Backup_Run(true, nullptr), 0);
    EXPECT_EQ(Rows("c:\\bk3\\POST.mdb"), 1);
  }
}

}  // namespace
}  // namespace qel::test
