// The settings window when its files cannot take what is asked: a setting typed into the grid while
// another program holds setup.mdb in a write transaction is told with the file and the reason and the
// grid shows what the file holds (the same for the certification preset, all six or none); the repair
// tab says "복구완료" only for a file that reads whole afterwards and names what it could not repair.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/app_build.h"
#include "core/frm_password.h"
#include "core/frm_setting.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/kill_loop.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace setting_store {

QString File_Value(const QString& file, int code) {
  auto db = Database::Open(file, Database::ReadOnly);
  const QVariant v = db ? db->Scalar("select Nm from setup where code = ?", {code}) : QVariant();
  return v.isNull() ? QStringLiteral("<none>") : Trim(v.toString());
}

// Another program holding a file: a child process with a write transaction open on it (one row
// changed, not committed) until the parent lets it go.
class File_Holder {
 public:
  File_Holder(const QString& file, const QString& logLocal) : release_(logLocal + ".release") {
    Data_CloseAll();
    QFile::remove(release_);
    const QString local = Path_Local(file), release = release_;
    pid_ = Child_Start(logLocal, [local, release](QFile& log) {
      auto db = Database::Open(local, Database::ReadWrite);
      if (!db || !db->Begin() || !db->Exec("update setup set Nm = 'HELD' where code = 6")) return 3;
      log.write("held\n");
      log.flush();
      while (!QFile::exists(release)) usleep(1000);
      db->Rollback();
      return 0;
    });
    while (Log_Lines(logLocal) < 1) {
      int st = 0;
      if (waitpid(pid_, &st, WNOHANG) == pid_) {
        pid_ = 0;
        ADD_FAILURE() << "the holder ended first";
        return;
      }
      usleep(1000);
    }
  }
  ~File_Holder() { Release(); }
  void Release() {
    if (!pid_) return;
    QFile f(release_);
    f.open(QIODevice::WriteOnly);
    f.close();
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = 0;
  }

 private:
  QString release_;
  pid_t pid_ = 0;
};

// Enter in a cell being edited: the editor closes (the cell's change handled) once the event loop runs.
void Enter_AndWait() {
  Type_Key(Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([] { return !qobject_cast<QLineEdit*>(QApplication::focusWidget()); }, 5000));
}

class SettingStore : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::QelSetting;
    App_EndHook = [] {};
    Pw_Refused = false;
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 200;  // the held file is met at once, not after the workstation's wait
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Data_CloseAll();
    App_EndHook = nullptr;
    App_Build = AppBuild::Qel;
  }
  int busy_ = 0;
};

// The road of the issue: the clinic's telephone typed into the shown grid by a click and keys while
// another program holds setup.mdb; then again after it let go.
TEST_F(SettingStore, TypedSettingUnderAHeldFileIsToldAndTheGridShowsTheFile) {
  TempRoot root(true);
  Put_Setup(Setup_MainFile, {{10, "02-555-1234"}});
  Dialog_Script script;
  frmsetup w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_EQ(w.vaSpread1->GetText(10, 2), "02-555-1234");
  {
    File_Holder held(Setup_MainFile, root.Local("c:\\qel\\holder.log"));
    ASSERT_TRUE(Grid_Click(w.vaSpread1View, 10, 2, Qt::LeftButton));
    Type_Keys("02-555-9999");
    Enter_AndWait();
    ASSERT_EQ(script.Messages().size(), 1) << script.Messages().join("|").toStdString();
    const QString m = script.Messages()[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("설정을 저장하지 못했습니다.\r\n화일 : c:\\qel\\Setup.mdb\r\n코드 : 10 ")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("다른 프로그램이 이 화일을 쓰고 있습니다 (잠김)"))) << m.toStdString();
    EXPECT_EQ(script.Shown().back().title, QStringLiteral("설정 저장 실패"));
    // the grid and the window's own copy hold what the file holds
    EXPECT_EQ(w.vaSpread1->GetText(10, 2), "02-555-1234");
    EXPECT_EQ(w.Stored(2, 10), "02-555-1234");
    held.Release();
  }
  EXPECT_EQ(File_Value(Setup_MainFile, 10), "02-555-1234");
  EXPECT_NE(File_Value(Setup_MainFile, 6), "HELD");  // the holder's row rolled back

  // once the file is free the same typing is stored, without a word
  ASSERT_TRUE(Grid_Click(w.vaSpread1View, 10, 2, Qt::LeftButton));
  Type_Keys("02-555-9999");
  Enter_AndWait();
  EXPECT_EQ(script.Messages().size(), 1);
  EXPECT_EQ(File_Value(Setup_MainFile, 10), "02-555-9999");
  EXPECT_EQ(w.vaSpread1->GetText(10, 2), "02-555-9999");
  w.hide();
}

// The certification preset under a held file: told once, nothing of the six stored, no completion.
TEST_F(SettingStore, CertificationPresetUnderAHeldFileStoresNoneAndSaysNoCompletion) {
  TempRoot root(true);
  Put_Setup(Setup_MainFile, {{379, "30"}, {336, "NO"}});
  Dialog_Script script;
  script.Answer(vbYes);  // the preset's question
  frmsetup w;
  w.Form_Load();
  File_Holder held(Setup_MainFile, root.Local("c:\\qel\\holder.log"));
  w.vaSpread1->SetActiveCell(450, 2);
  w.vaSpread1->SetText(450, 2, "YES");
  emit w.vaSpread1->Change(2, 450);
  held.Release();
  const QStringList m = script.Messages();
  ASSERT_EQ(m.size(), 2) << m.join("|").toStdString();
  EXPECT_TRUE(m[1].startsWith(QStringLiteral("설정을 저장하지 못했습니다."))) << m[1].toStdString();
  EXPECT_FALSE(m.contains(QStringLiteral("적용을 완료했습니다.")));
  EXPECT_EQ(File_Value(Setup_MainFile, 379), "30");
  EXPECT_EQ(File_Value(Setup_MainFile, 336), "NO");
  EXPECT_EQ(w.vaSpread1->GetText(379, 2), "30");
  const QString in450 = File_Value(Setup_MainFile, 450);
  EXPECT_NE(in450, "YES");
  EXPECT_EQ(w.vaSpread1->GetText(450, 2), in450 == "<none>" ? QString() : in450);
}

// A database whose table pages are damaged past what a rebuild of the indexes mends.
void Damaged(const QString& path) {
  Data_CloseAll();
  QFile::remove(Path_Local(path));
  {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->ExecScript("PRAGMA page_size = 4096; CREATE TABLE medi (code TEXT, nm TEXT);"
                               "CREATE TABLE ok_rows (k TEXT); INSERT INTO ok_rows VALUES ('x');"));
    ASSERT_TRUE(db->Begin());
    for (int i = 0; i < 400; ++i) db->Exec("insert into medi values (?, ?)", {QString::number(i), QString(300, 'm')});
    ASSERT_TRUE(db->Commit());
  }
  QFile f(Path_Local(path));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_GT(f.size(), 4096 * 20);
  f.seek(4096 * 12 + 8);  // inside a leaf page of medi, past its header
  f.write(QByteArray(4000, '\xff'));
  f.seek(4096 * 14);      // a page header broken
  f.write(QByteArray(16, '\x7f'));
}

// A database whose only damage is an index page: its rows all read, the rebuild of the index in place
// fails on the broken page.
void Index_Damaged(const QString& path) {
  Data_CloseAll();
  QFile::remove(Path_Local(path));
  int root = 0;
  {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->ExecScript("PRAGMA page_size = 4096; CREATE TABLE medi (code TEXT, nm TEXT);"
                               "CREATE INDEX medi_code ON medi (code);"));
    ASSERT_TRUE(db->Begin());
    for (int i = 0; i < 50; ++i) db->Exec("insert into medi values (?, ?)", {QString::number(i), QString(30, 'm')});
    ASSERT_TRUE(db->Commit());
    root = db->Scalar("select rootpage from sqlite_master where name = 'medi_code'").toInt();
  }
  ASSERT_GT(root, 1);
  QFile f(Path_Local(path));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(qint64(4096) * (root - 1));
  f.write(QByteArray(4096, '\xff'));
}

// The repair tab by clicks: a damaged file is not said repaired, the final message names it and the
// table it cannot read; a file the repair mends is said repaired.
TEST_F(SettingStore, RepairTabSaysRepairedOnlyForAFileThatReadsWhole) {
  TempRoot root(true);
  frmsetup w;
  w.Form_Load();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.SSTab1->setCurrentIndex(1);
  const int family = w.Combo1->findText(QStringLiteral("23.수가자료"));
  ASSERT_GE(family, 0);
  w.Combo1->setCurrentIndex(family);
  emit w.Combo1->activated(family);
  ASSERT_EQ(w.vaSpread3->MaxRows(), 1);
  const QString path = w.vaSpread3->GetText(1, 1);
  ASSERT_TRUE(Grid_DoubleClick(w.vaSpread3View, 1, 1, Qt::LeftButton));
  ASSERT_EQ(w.vaSpread2->MaxRows(), 1);

  Damaged(path);
  {
    Dialog_Script script;
    script.Answer(vbOK);  // "주의!!!! ..."
    QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
    const QStringList m = script.Messages();
    ASSERT_GE(m.size(), 3) << m.join("|").toStdString();
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("복구하지 못했습니다!"))) << m[1].toStdString();
    std::printf("repair of a damaged file: %d messages \"복구하지 못했습니다!\", final message: %s\n",
                int(m.filter(QStringLiteral("복구하지 못했습니다!")).size()), m.last().toUtf8().constData());
    EXPECT_FALSE(m.contains(QStringLiteral("복구완료"))) << m.join("|").toStdString();
    EXPECT_EQ(m.last(), QStringLiteral("복구하지 못한 Database:\r\n") + path + QStringLiteral(" (읽을 수 없는 테이블: medi)"));
    EXPECT_EQ(w.windowTitle(), "Qel_Chart Setup");
  }
  {
    // "복구,압축하기" on it: neither repaired nor compacted, both named
    Dialog_Script script;
    script.Answer(vbOK);
    w.Text3->setText("c:\\bak");
    QTest::mouseClick(w.SSCommand4, Qt::LeftButton);
    const QStringList m = script.Messages();
    EXPECT_FALSE(m.contains(QStringLiteral("복구,압축 완료"))) << m.join("|").toStdString();
    EXPECT_TRUE(m.last().contains(QStringLiteral("압축,백업하지 못한 Database:\r\n") + path)) << m.last().toStdString();
  }

  // a damaged index page the engine cannot rebuild in place: the file is made again from its rows
  Index_Damaged(path);
  {
    Dialog_Script script;
    script.Answer(vbOK);
    QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
    EXPECT_EQ(script.Messages().last(), QStringLiteral("복구완료")) << script.Messages().join("|").toStdString();
    auto db = Database::Open(path, Database::ReadOnly);
    EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(db->Scalar("select count(*) from medi where code = '7'").toInt(), 1);
    EXPECT_EQ(db->Scalar("select count(*) from medi").toInt(), 50);
    EXPECT_FALSE(QFile::exists(Path_Local(path + ".rebuild")));
  }

  // a file whose only damage is an index that disagrees with its table: mended, and said so
  Data_CloseAll();
  QFile::remove(Path_Local(path));
  {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db->ExecScript("CREATE TABLE medi (code TEXT, nm TEXT); CREATE INDEX medi_code ON medi (code);"
                               "INSERT INTO medi VALUES ('1', 'a'); INSERT INTO medi VALUES ('2', 'b');"
                               "PRAGMA writable_schema = ON;"
                               "UPDATE sqlite_master SET sql = 'CREATE INDEX medi_code ON medi (nm)' WHERE name = 'medi_code';"));
  }
  Data_CloseAll();
  Dialog_Script script;
  script.Answer(vbOK);
  QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
  EXPECT_EQ(script.Messages(), QStringList({QStringLiteral("주의!!!! 접수실,검사실등 모든 컴퓨터의 작업을 중단하고 실행 시켜야 합니다."),
                                            QStringLiteral("복구완료")}));
  w.hide();
}

}  // namespace setting_store
}  // namespace qel::test
