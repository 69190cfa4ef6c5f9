// Database maintenance: the files a family finds, repair, compaction with its backup copy (and a
// failing one that leaves the database as it was), a year's files from their templates, and the
// maintenance tabs of the settings window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/app_build.h"
#include "core/db_maintenance.h"
#include "core/frm_setting.h"
#include "core/paths.h"
#include "core/year_templates.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Runs the maintenance routines on real database files under a TempRoot and checks the outcome
// mostly through fresh connections, so that what is compared has reached the disk. Paths are
// written in Windows form, and Path_Local translates them where Qt's own file classes need a real
// path. The repair and compaction tests start from Make_Fixture, which leaves 1000 rows in t and
// one in u. The year and window tests start from a filled root, and the last one calls the
// handlers of frmsetup directly.
const QString kDb = "c:\\qel\\db\\";

// Gives -1 when the database cannot be opened or the query fails, so a missing file or table
// cannot pass for an empty one. The read-only mode keeps the count from changing the file. The
// table name goes into the SQL text as it stands, so pass fixed names.
qint64 Count(const QString& path, const QString& table) {
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return -1;
  DbError e;
  const QVariant v = db->Scalar("select count(*) from " + table, {}, &e);
  return e.Failed() ? -1 : v.toLongLong();
}

// SQLite's integrity_check also compares indexes with their tables and answers "ok" when it finds
// nothing. Scalar takes one value, so of several findings one is returned.
QString Integrity(const QString& path) {
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return "<no db>";
  return db->Scalar("PRAGMA integrity_check").toString();
}

// A fixture database: 2000 rows of a table with an index, half of them deleted (free pages).
void Make_Fixture(const QString& path) {
  auto db = Database::Open(path, Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->ExecScript("CREATE TABLE t (id INTEGER, name TEXT, memo TEXT);"
                             "CREATE INDEX t_name ON t (name);"
                             "CREATE TABLE u (k TEXT);"));
  // One transaction around the inserts spares a separate commit to disk for each of the 2001 rows.
  ASSERT_TRUE(db->Begin());
  for (int i = 0; i < 2000; ++i)
    db->Exec("insert into t values (?, ?, ?)", {i, QString("name%1").arg(i % 97), QString(200, QChar('a' + i % 26))});
  db->Exec("insert into u values ('x')");
  ASSERT_TRUE(db->Commit());
  // Takes the odd ids away, so 1000 of the 2000 rows remain. The room they took stays in the file
  // until it is compacted, which is what makes the later size comparison possible.
  ASSERT_TRUE(db->Exec("delete from t where id % 2 = 1"));
}

class DbMaintenanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::QelSetting;
    App_EndHook = [] {};
    // Shorter than the 5000 that TearDown puts back, so the test with a pending writer does not
    // wait long for the lock.
    Maint_BusyMs = 200;
  }
  void TearDown() override {
    // These are globals: without the reset, later tests in the same program would keep the empty
    // end hook, the setting build and the short wait.
    App_EndHook = nullptr;
    App_Build = AppBuild::Qel;
    Maint_BusyMs = 5000;
  }
};

TEST_F(DbMaintenanceTest, RepairRebuildsADamagedIndexAndKeepsTheRows) {
  test::TempRoot root;
  const QString path = kDb + "FIX.mdb";
  Make_Fixture(path);
  {
    // the index now claims another column than the one its entries were built from
    auto db = Database::Open(path, Database::ReadWrite);
    // SQLite refuses direct changes to sqlite_master unless this is on. The next statement then
    // alters the stored definition without rebuilding the index, so its entries still hold names
    // while the definition says memo.
    ASSERT_TRUE(db->Exec("PRAGMA writable_schema = ON"));
    ASSERT_TRUE(db->Exec("update sqlite_master set sql = 'CREATE INDEX t_name ON t (memo)' where name = 't_name'"));
  }
  // Guards the set-up: without real damage, the "ok" after the repair would show nothing.
  ASSERT_NE(Integrity(path), "ok");
  // Db_Repair returns the errors it met, so an empty list means success.
  EXPECT_TRUE(Db_Repair(path).empty());
  EXPECT_EQ(Integrity(path), "ok");
  EXPECT_EQ(Count(path, "t"), 1000);

  // a file that is no database: one error, the file as it was
  const QString junk = kDb + "JUNK.mdb";
  root.WriteFile(junk, QByteArray(4096, 'z'));
  const auto errors = Db_Repair(junk);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].Failed());
  QFile f(Path_Local(junk));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The comparison byte by byte shows that the failed repair wrote nothing into the file.
  EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
}

TEST_F(DbMaintenanceTest, CompactionKeepsTheRowsAndTheBackupCopy) {
  test::TempRoot root;
  const QString path = kDb + "FIX.mdb";
  Make_Fixture(path);
  const qint64 before = QFileInfo(Path_Local(path)).size();
  // another workstation's connection, open across the compaction
  auto other = Database::Open(path, Database::ReadWrite);
  ASSERT_TRUE(other);
  // This read makes the connection load the schema and some pages before the compaction, so the
  // same query later shows whether it notices the new content.
  EXPECT_EQ(other->Scalar("select count(*) from t").toInt(), 1000);

  // An empty backup folder skips the compaction as well as the copy, hence the unchanged size. The
  // error pointer may be null.
  EXPECT_EQ(Db_CompactBackup(path, "FIX.mdb", "", nullptr), CompactResult::Skipped);
  EXPECT_EQ(QFileInfo(Path_Local(path)).size(), before);

  DbError e;
  ASSERT_EQ(Db_CompactBackup(path, "FIX.mdb", "c:\\backup\\", &e), CompactResult::Done) << e.text.toStdString();
  // Half the rows are gone, so the file must shrink clearly. Three quarters of the old size leaves
  // some margin above the half that the row count suggests.
  EXPECT_LT(QFileInfo(Path_Local(path)).size(), before * 3 / 4);
  EXPECT_EQ(Count(path, "t"), 1000);
  EXPECT_EQ(Count(path, "u"), 1);
  EXPECT_EQ(Integrity(path), "ok");
  EXPECT_EQ(Count("c:\\backup\\FIX.mdb", "t"), 1000);
  // The folder may hold nothing but the copy, so a working file left behind would fail here.
  EXPECT_EQ(QDir(Path_Local("c:\\backup")).entryList(QDir::Files), QStringList{"FIX.mdb"});
  // the open connection goes on with the compacted content
  EXPECT_EQ(other->Scalar("select count(*) from t").toInt(), 1000);
  EXPECT_TRUE(other->Exec("insert into t values (5000, 'late', '')"));
  // The row went in through the old connection and is counted through a new one, so both must be
  // using the same file. Had the compaction put another file in its place, the row could have
  // ended up in the old one.
  EXPECT_EQ(Count(path, "t"), 1001);

  // a second run replaces the older backup copy
  ASSERT_EQ(Db_CompactBackup(path, "FIX.mdb", "c:\\backup", &e), CompactResult::Done);
  // 1001 includes the row inserted after the first run, so this copy is new. The folder was given
  // without its final backslash this time, and both forms work.
  EXPECT_EQ(Count("c:\\backup\\FIX.mdb", "t"), 1001);
}

TEST_F(DbMaintenanceTest, FailedCopyBackLeavesTheDatabaseAsItWas) {
  test::TempRoot root;
  const QString path = kDb + "FIX.mdb";
  Make_Fixture(path);
  const qint64 before = QFileInfo(Path_Local(path)).size();
  {
    // another workstation is writing: the compacted content cannot be put back
    auto writer = Database::Open(path, Database::ReadWrite);
    ASSERT_TRUE(writer->Begin());
    // The uncommitted insert holds SQLite's write lock until the Rollback below, so no other
    // connection can write meanwhile.
    ASSERT_TRUE(writer->Exec("insert into u values ('pending')"));
    DbError e;
    EXPECT_EQ(Db_CompactBackup(path, "FIX.mdb", "c:\\backup", &e), CompactResult::Failed);
    EXPECT_TRUE(e.Failed());
    // Drops the pending row, so the checks that follow compare with what Make_Fixture left.
    writer->Rollback();
  }
  EXPECT_EQ(QFileInfo(Path_Local(path)).size(), before);
  EXPECT_EQ(Count(path, "t"), 1000);
  EXPECT_EQ(Integrity(path), "ok");

  // the data folder itself as the backup folder: refused
  EXPECT_EQ(Db_CompactBackup(path, "FIX.mdb", "C:\\QEL\\DB", nullptr), CompactResult::Failed);
  // The folder was given in capitals and without a final backslash and still had to be recognised
  // as the one holding the database. A copy placed there would have the database's own name.
  EXPECT_EQ(QFileInfo(Path_Local(path)).size(), before);
  EXPECT_EQ(Count(path, "t"), 1000);

  // a backup folder that cannot be made: nothing changes
  root.WriteFile("c:\\blocked", "a file, not a folder");
  DbError e;
  EXPECT_EQ(Db_CompactBackup(path, "FIX.mdb", "c:\\blocked", &e), CompactResult::Failed);
  EXPECT_EQ(QFileInfo(Path_Local(path)).size(), before);
  EXPECT_EQ(Count(path, "t"), 1000);
}

TEST_F(DbMaintenanceTest, FoundFilesOfAFamily) {
  test::TempRoot root;
  for (const char* f : {"LIST.mdb", "LIST2025.mdb", "list2026.mdb", "LISTSUB2026.mdb", "LIST2026.txt", "MEDI.mdb",
                        "CH2601.mdb", "PERSON.mdb", "PERSONsub.mdb"})
    root.WriteFile(kDb + f, "x");
  root.WriteFile("c:\\qel\\setup.mdb", "x");
  root.WriteFile("c:\\qel\\Setup3.mdb", "x");
  root.WriteFile("c:\\qel\\other.mdb", "x");
  // Each value is a path without ending, used as the start of a file name: LIST takes in LIST2025,
  // list2026 and LISTSUB2026 whatever their case, but not LIST2026.txt. The value without a
  // backslash names no folder and adds nothing.
  const QMap<int, QString> values{{28, "C:\\QEL\\DB\\LIST"}, {23, "C:\\QEL\\DB\\MEDI"}, {24, "C:\\QEL\\DB\\HOLIDAY"},
                                  {22, "nobackslash"},        {26, "C:\\QEL\\DB\\PERSON"}};
  auto of = [&](int code) { return values.value(code); };
  EXPECT_EQ(Maint_FoundFiles("28.대기자", of),
            QStringList({"C:\\QEL\\DB\\LIST.mdb", "C:\\QEL\\DB\\LIST2025.mdb", "C:\\QEL\\DB\\list2026.mdb",
                         "C:\\QEL\\DB\\LISTSUB2026.mdb"}));
  EXPECT_EQ(Maint_FoundFiles("23.수가자료", of), QStringList{"C:\\QEL\\DB\\MEDI.mdb"});
  EXPECT_TRUE(Maint_FoundFiles("24.공휴일자료", of).isEmpty());
  EXPECT_EQ(Maint_FoundFiles("00.All", of).size(), 7);  // LIST* 4, MEDI, PERSON*, not the chart
  EXPECT_EQ(Maint_FoundFiles("02.SETUP", of), QStringList({"c:\\qel\\setup.mdb", "c:\\qel\\Setup3.mdb"}));
  // Three files of c:\qel, other.mdb among them, and the eight .mdb files of the data folder, this
  // time with the chart month CH2601.
  EXPECT_EQ(Maint_FoundFiles("01.All(*.mdb)", of).size(), 3 + 8);
}

TEST_F(DbMaintenanceTest, YearFilesComeFromTheirTemplatesAtTheCurrentSchema) {
  test::TempRoot root(true);
  const QString s28 = "C:\\QEL\\DB\\LIST", s30 = "C:\\QEL\\DB\\CH", s38 = "C:\\QEL\\DB\\LABETC";
  // the visit-list template lacks a column that the upgrade added
  QString dropped;
  // Takes the first column that the steps add to the list table instead of a fixed name, so the
  // test does not depend on one particular step.
  for (const SchemaStep& st : Schema_Steps(SchemaFamily::List))
    if (st.kind == SchemaStep::Column && st.table.compare("list", Qt::CaseInsensitive) == 0) {
      dropped = st.column.name;
      break;
    }
  ASSERT_FALSE(dropped.isEmpty());
  {
    auto db = Database::Open(s28 + ".mdb", Database::ReadWrite);
    DbError e;
    ASSERT_TRUE(db->Exec("ALTER TABLE list DROP COLUMN " + Db_QuoteName(dropped), {}, &e)) << e.text.toStdString();
  }
  // Confirms that the template is now behind the schema. A year file that is current afterwards
  // must therefore have been upgraded after the copy.
  ASSERT_TRUE(Schema_Pending(SchemaFamily::List, s28));
  ASSERT_TRUE(File_Exists(s28 + "Log.mdb"));  // the demo clinic's visit-log template

  // an existing February is kept as it is
  ASSERT_EQ(Template_Copy(s30, s30 + "3102", SchemaFamily::Chart), TemplateCopy::Made);
  ASSERT_TRUE(Database::Open(s30 + "3102.mdb", Database::ReadWrite)->Exec("create table keep (x)"));
  {
    Dialog_Script script;
    EXPECT_TRUE(Year_Create(YearKind::All, 2031, s28, s30, s38));
    EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("자료 생성 완료")});
  }
  for (const QString& p : {s28 + "2031", s28 + "Log2031", s38 + "2031", s28 + "SUB2031"})
    EXPECT_TRUE(File_Exists(p + ".mdb")) << p.toStdString();
  for (int m = 1; m <= 12; ++m) {
    // A month file carries two digits of the year and two of the month, so June 2031 is CH3106.
    const QString p = s30 + "31" + QString::number(m).rightJustified(2, '0');
    EXPECT_TRUE(File_Exists(p + ".mdb")) << p.toStdString();
    EXPECT_FALSE(Schema_Pending(SchemaFamily::Chart, p));
  }
  EXPECT_FALSE(Schema_Pending(SchemaFamily::List, s28 + "2031"));
  EXPECT_FALSE(Schema_Pending(SchemaFamily::ListLog, s28 + "Log2031"));
  // 0 means that the marker table is there and empty. A February copied afresh from the template
  // would lack it and give -1.
  EXPECT_EQ(Count(s30 + "3102.mdb", "keep"), 0);

  // the chart months alone; a missing March only is made
  QFile::remove(Path_Local(s30 + "3103.mdb"));
  {
    Dialog_Script script;
    EXPECT_TRUE(Year_Create(YearKind::Chart, 2031, s28, s30, s38));
  }
  EXPECT_TRUE(File_Exists(s30 + "3103.mdb"));

  // a missing template stops the run with its message; the copies before it stay
  QFile::remove(Path_Local(s28 + "Log.mdb"));
  Dialog_Script script;
  EXPECT_FALSE(Year_Create(YearKind::All, 2032, s28, s30, s38));
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].contains("ListLog.mdb"));
  // The visit list is made before its log, and the chart months come later. A missing log template
  // therefore leaves LIST2032 in place and January unmade.
  EXPECT_TRUE(File_Exists(s28 + "2032.mdb"));
  EXPECT_FALSE(File_Exists(s30 + "3201.mdb"));
}

TEST_F(DbMaintenanceTest, YearListHoldsTheCurrentYear) {
  // For 2026 the list has to reach at least from ten years back to one year ahead.
  const QStringList years = Maint_YearItems(2026);
  EXPECT_TRUE(years.contains(QStringLiteral("2026 년")));
  EXPECT_TRUE(years.contains(QStringLiteral("2027 년")));
  EXPECT_TRUE(years.contains(QStringLiteral("2016 년")));
}

TEST_F(DbMaintenanceTest, MaintenanceTabsOfTheWindow) {
  test::TempRoot root(true);
  // The year box opens on the year of the clock, so a fixed date keeps the expected text true in
  // any year.
  Clock_Set(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
  // The two setup files get different backup folders in item 48, so Text3 shows which of them the
  // window has read.
  test::Put_Setup("c:\\qel\\setup2.mdb", {{48, "c:\\bak2"}});
  test::Put_Setup(Setup_MainFile, {{48, "c:\\bak"}});
  frmsetup w;
  w.Form_Load();
  EXPECT_EQ(w.Combo5->currentText(), QStringLiteral("2026 년"));
  EXPECT_EQ(w.Combo2->itemText(1), "01.Setup2");
  EXPECT_EQ(w.Text3->text(), "c:\\bak");
  ASSERT_GT(w.vaSpread3->MaxRows(), 3);  // "00.All" of the main file
  w.Combo2->setCurrentIndex(1);
  w.Combo2_Click();
  EXPECT_EQ(w.Text3->text(), "c:\\bak2");
  EXPECT_EQ(w.vaSpread3->MaxRows(), 0);  // the doctor's file names no database
  w.Combo2->setCurrentIndex(0);
  w.Combo1->setCurrentIndex(w.Combo1->findText(QStringLiteral("23.수가자료")));
  w.Combo1_Click();
  ASSERT_EQ(w.vaSpread3->MaxRows(), 1);
  EXPECT_EQ(w.vaSpread3->GetText(1, 2), "MEDI.mdb");

  // the work list takes a file once; a double click there removes it
  w.vaSpread3_DblClick(1, 1);
  w.vaSpread3_DblClick(1, 1);
  EXPECT_EQ(w.vaSpread2->MaxRows(), 1);
  // Column 1 of the work list holds the full path. The rows counted through it now are the measure
  // for the file and its backup after the run.
  const QString medi = w.vaSpread2->GetText(1, 1);
  const qint64 rows = Count(medi, "medi");
  ASSERT_GT(rows, 0);
  {
    Dialog_Script script;
    script.Answer(vbCancel);
    w.SSCommand6_Click();
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].title, QStringLiteral("자료 관리자"));
    // The second button is the default, so Enter pressed without reading cancels instead of
    // starting the work.
    EXPECT_EQ(script.Shown()[0].buttons, vbOKCancel + vbDefaultButton2 + vbExclamation);
  }
  {
    // an empty backup folder: nothing is compacted
    w.Text3->setText("");
    Dialog_Script script;
    script.Answer(vbOK);
    w.SSCommand6_Click();
    // The closing message comes although nothing was compacted, so it is the missing folder that
    // proves the skip.
    EXPECT_EQ(script.Messages().last(), QStringLiteral("압축,백업 완료"));
    EXPECT_FALSE(QFileInfo::exists(Path_Local("c:\\bak")));
    EXPECT_EQ(w.windowTitle(), "Qel_Chart Setup");
  }
  {
    w.Text3->setText("c:\\bak");
    Dialog_Script script;
    script.Answer(vbOK);
    w.SSCommand4_Click();
    EXPECT_EQ(script.Messages(), QStringList({QStringLiteral("주의!!!! 접수실,검사실등 모든 컴퓨터의 작업을 중단하고 실행 시켜야 합니다."),
                                              QStringLiteral("복구,압축 완료")}));
    // Both the backup and the compacted file must hold the rows counted before the run.
    EXPECT_EQ(Count("c:\\bak\\MEDI.mdb", "medi"), rows);
    EXPECT_EQ(Count(medi, "medi"), rows);
  }
  w.vaSpread2_DblClick(1, 1);
  EXPECT_EQ(w.vaSpread2->MaxRows(), 0);
  // Takes over what vaSpread3 lists, here one file; SSCommand5 then empties the work list again.
  w.SSCommand1_Click();
  EXPECT_EQ(w.vaSpread2->MaxRows(), 1);
  w.SSCommand5_Click();
  EXPECT_EQ(w.vaSpread2->MaxRows(), 0);

  // the creation tab: the visit lists of the year chosen
  w.Combo3->setCurrentIndex(1);  // 28.대기자
  w.Combo5->setCurrentIndex(w.Combo5->findText(QStringLiteral("2027 년")));
  Dialog_Script script;
  w.SSCommand7_Click();
  EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("자료 생성 완료")});
  EXPECT_TRUE(File_Exists("C:\\QEL\\DB\\LIST2027.mdb"));
  EXPECT_TRUE(File_Exists("C:\\QEL\\DB\\LISTSUB2027.mdb"));
  // One family was chosen, so the chart months of 2027 are not made along with the visit lists.
  EXPECT_FALSE(File_Exists("C:\\QEL\\DB\\CH2701.mdb"));
}

}  // namespace
}  // namespace qel
