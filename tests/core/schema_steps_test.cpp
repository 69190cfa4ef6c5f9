// The step tables of the schema: old files of each kind reach the current schema with their rows,
// a second run changes nothing, failures write nothing, new files are born current.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/ini_files.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/year_templates.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::upgrade_test {

// --- fixtures shared with the upgrade driver's tests ---------------------------------------------

void Sql(const QString& pathMdb, const QStringList& statements) {
  // Runs the statements one by one, without a transaction around them. The file is created if
  // absent, and an existing one is opened, so a test can call this again to alter what an earlier
  // helper made.
  DbError err;
  auto db = Database::Open(pathMdb, Database::Create, &err);
  // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
  ASSERT_TRUE(db) << qPrintable(err.text);
  for (const QString& s : statements) ASSERT_TRUE(db->Exec(s, {}, &err)) << qPrintable(s + ": " + err.text);
}

// The whole of a database as text: its schema, then every row of every table in rowid order.
QString Dump(const QString& pathMdb) {
  // Read-only, so taking a dump cannot alter the file being compared. A file that cannot be opened
  // gives a fixed text rather than a failure.
  auto db = Database::Open(pathMdb, Database::ReadOnly);
  if (!db) return "<no database>";
  QString out;
  QStringList tables;
  {
    // Sorted by type and name, so the text does not depend on the order of creation. The stored
    // SQL is part of it, so a changed column, index or trigger shows up even in an empty table.
    Query q(*db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    while (q.Next()) {
      out += q.Value(0).toString() + " " + q.Value(1).toString() + ": " + q.Value(2).toString() + "\n";
      if (q.Value(0).toString() == "table") tables << q.Value(1).toString();
    }
  }
  for (const QString& t : tables) {
    Query q(*db, "SELECT * FROM \"" + t + "\" ORDER BY rowid");
    while (q.Next()) {
      QStringList cells;
      // NULL is spelled out, because toString would make it look the same as an empty text.
      for (int i = 0; i < q.ColumnCount(); ++i)
        cells << (q.Value(i).isNull() ? QString("NULL") : q.Value(i).toString());
      out += t + "| " + cells.join("|") + "\n";
    }
  }
  return out;
}

// A database that cannot be opened gives an empty list, just as if it had no columns.
QStringList Cols(const QString& pathMdb, const QString& table) {
  auto db = Database::Open(pathMdb, Database::ReadOnly);
  return db ? db->Columns(table) : QStringList();
}

// Opens a fresh connection for one value, so it sees only what others have committed. A file that
// cannot be opened gives an invalid QVariant, which converts to 0 or to an empty text.
QVariant Value(const QString& pathMdb, const QString& sql, const QVariantList& args = {}) {
  auto db = Database::Open(pathMdb, Database::ReadOnly);
  return db ? db->Scalar(sql, args) : QVariant();
}

// The settings of a data folder under C:\QEL\DB, as the settings load leaves them.
void Set_Settings() {
  // The paths below are stems without ".mdb", as the schema functions expect them. Db_Folder has
  // no closing backslash, so a name cannot simply be appended to it.
  Setup_Ary.Clear();
  Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  Setup_Ary(38) = "C:\\QEL\\DB\\LABETC";
  Setup_Ary(73) = "C:\\QEL\\DB\\XRAY";
  Setup_Ary(249) = "C:\\QEL\\DB\\RECEIPT";
  Db_Folder = "C:\\QEL\\DB";
}

// An old visit list: the table as the record store creates it, without the upgrade's columns.
void Old_List(const QString& path, const QString& ymd) {
  {
    // The inner block closes this connection before Sql opens the same file again.
    auto db = Database::Open(path + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 19));
  }
  // The table is made whole from the current layout and then stripped, so the rest of its columns
  // match what the store expects. The first row's BPrice and BiPrice give 1000 + 200 = 1200, the
  // sum that the OdPrice step should arrive at for 2007.
  Sql(path + ".mdb",
      {"ALTER TABLE list DROP COLUMN gb6", "ALTER TABLE list DROP COLUMN Jiwon", "ALTER TABLE list DROP COLUMN OdPrice",
       "ALTER TABLE list DROP COLUMN SHPrice_CH", "ALTER TABLE list DROP COLUMN SHPrice_CD",
       "ALTER TABLE list DROP COLUMN IPrice_CH", "ALTER TABLE list DROP COLUMN IPrice_CD",
       QString("INSERT INTO list (Key, code, YMD, BPrice, BiPrice, SHPrice, IPrice) VALUES "
               "('%1A1', 'A1', '%1', 1000, 200, 3000, 400), ('%1A2', 'A2', '%1', 50, 0, 0, 70)")
           .arg(ymd)});
}

// An old chart month: slip without its sixth class and support amount, dis without ro, no DisDay.
void Old_Chart(const QString& path) {
  {
    auto db = Database::Open(path + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    // Table 330, DisDay, is left out on purpose of the test data: the chart upgrade has to create
    // it.
    for (int16_t no : {33, 35, 37}) ASSERT_TRUE(Schema_CreateTable(*db, no));
  }
  QStringList sql = {"ALTER TABLE slip DROP COLUMN gb6", "ALTER TABLE slip DROP COLUMN Jiwon"};
  for (int n = 1; n <= 12; ++n) sql << QString("ALTER TABLE dis DROP COLUMN ro%1").arg(n);
  // Three slips over two days and two values of gb2, with a single dis row, so that lost or
  // doubled rows show in the counts.
  sql << "INSERT INTO slip (Key, code, YMD, No, gb2) VALUES ('20080101A1', 'A1', '20080101', '01', 1), "
         "('20080101A2', 'A2', '20080101', '01', 4), ('20080102A3', 'A3', '20080102', '01', 1)"
      << "INSERT INTO dis (Key, code, Sw) VALUES ('A1', 'A1', '1')";
  Sql(path + ".mdb", sql);
}

// An old audit log whose key refuses a second row of the same second.
void Old_ListLog(const QString& path) {
  // The key covers all columns but the last two, and jdate ends at the second (093000). A second
  // change of the same kind to the same visit within that second therefore collides.
  Sql(path + ".mdb",
      {"CREATE TABLE ListLog (ChartNo TEXT(15), Ymd TEXT(8), job TEXT(1), iu TEXT(1), jdate TEXT(20), "
       "ComNm TEXT(40), ComIP TEXT(40), PRIMARY KEY (ChartNo, Ymd, job, iu, jdate))",
       "INSERT INTO ListLog VALUES ('A1', '20090102', 'A', 'I', '20090102093000', 'PC1', '00-11')"});
}

// The three columns to be widened stand before Etc. Their place after the upgrade tells whether
// they were added anew or left alone.
void Old_M2Result(const QString& path) {
  Sql(path + ".mdb", {"CREATE TABLE M2Result (Code TEXT(15), sujinjaJuminNm TEXT(20), sedaejuNm TEXT(20), "
                      "protAdminSym TEXT(10), Etc TEXT(5))",
                      "INSERT INTO M2Result VALUES ('A1', '홍길동', '홍판서', 'P1', 'x')"});
}

// Has the narrow 20-character column but no protAdminSym, which the upgrade has to add.
void Old_M3Approval(const QString& path) {
  Sql(path + ".mdb", {"CREATE TABLE M3Approval (Code TEXT(15), sujinjaJuminNm TEXT(20), Etc TEXT(5))",
                      "INSERT INTO M3Approval VALUES ('A1', '홍길동', 'x')"});
}

void Old_AskMemo(const QString& path) {
  Sql(path + ".mdb", {"CREATE TABLE ask_memo (Key TEXT(20), Memo TEXT)", "INSERT INTO ask_memo VALUES ('K1', 'm')"});
}

void Old_Person(const QString& path) {
  Sql(path + ".mdb", {"CREATE TABLE person (code TEXT(15), Nm TEXT(12))",
                      "INSERT INTO person VALUES ('A1', '홍길동'), ('A2', '김철수')"});
}

void Old_Receipt(const QString& path) {
  Sql(path + ".mdb", {"CREATE TABLE Incmnh (Key TEXT(20), Price INTEGER)", "INSERT INTO Incmnh VALUES ('R1', 100)"});
}

// A data folder with an old file of every kind the upgrade changes.
// A claim database as the claim programs made it before the claim week: ask_head and ask_nae from the
// record layouts, statements of the whole month and of week 2 under kinds 0 and 4.
void Old_Claim(const QString& path) {
  {
    auto db = Database::Open(path + ".mdb", Database::Create);
    // The layouts already describe both claim tables as they were before Ju, so nothing has to be
    // dropped here.
    ASSERT_TRUE(db && Schema_CreateTable(*db, 25) && Schema_CreateTable(*db, 27));
  }
  // The key starts with the claim week: '2^4^00002' belongs to week 2 and '0^0^00001' to week 0.
  // The detail keys extend those of the statements, so the same rule serves both tables.
  Sql(path + ".mdb", {"INSERT INTO ask_head (Key, code, Tot) VALUES ('0^0^00001', 'A1', 1000), ('2^4^00002', 'A2', 2000)",
                      "INSERT INTO ask_nae (Key, code) VALUES ('0^0^00001^01', 'A1'), ('2^4^00002^01', 'A2')"});
}

// Templates, dated files and single files lie side by side, so one run over the folder meets all
// of these kinds. All are made under C:\QEL\DB, the folder that Set_Settings names.
void Old_Folder() {
  const QString db = "C:\\QEL\\DB\\";
  Old_Claim(db + "ASK");  // the template
  Old_Claim(db + "ASK1202");
  Old_Claim(db + "ASKre1202");
  Old_List(db + "LIST2007", "20070510");
  Old_List(db + "LIST2012", "20120305");
  Old_List(db + "LIST", "20000101");  // the template
  // Old_List has dropped the layout's OdPrice, so the name is free for a text column. The upgrade
  // must replace it with a number.
  Sql(db + "LIST2007.mdb", {"ALTER TABLE list ADD COLUMN OdPrice TEXT(10)", "UPDATE list SET OdPrice = 'x'"});
  Old_Chart(db + "CH0801");
  Old_Chart(db + "CH1203");
  Old_Chart(db + "CH");
  Old_ListLog(db + "ListLog2009");
  Sql(db + "LABETC.mdb", {"CREATE TABLE labetc (Key TEXT(30))"});
  Sql(db + "LISTSUB.mdb", {"CREATE TABLE listsub (Key TEXT(30))"});
  Old_Person(db + "PERSON");
  Old_AskMemo(db + "ASK_memo");
  // The report database has to exist beforehand, because the OdList step does nothing when it is
  // absent.
  Sql(db + "Xrayreport.mdb", {"CREATE TABLE report (Key TEXT(30))"});
  Old_M2Result(db + "M2Result");
  Old_M3Approval(db + "M3Approval");
  Sql(db + "Employee.mdb", {"CREATE TABLE Employee (Code TEXT(10))"});
}

}  // namespace qel::upgrade_test

namespace qel {
namespace {

using namespace upgrade_test;

// Gives each test an empty temporary root, settings that point into it, a fixed date and a script
// that collects the dialogs. The old files are made by the tests themselves, which then call the
// schema functions with stems and check the results through separate connections.
class SchemaStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Settings();
    // The date decides the name of the memo copy (20120305) and the year for which templates are
    // copied. Tests about the turn of the year set their own.
    Clock_Set(QDateTime(QDate(2012, 3, 5), QTime(9, 0)));
  }
  // Runs before the members are destroyed, so the store lets go of its files before the temporary
  // root goes.
  void TearDown() override { Data_CloseAll(); }

  // Applies a family twice: the first run must change something, the second nothing at all.
  void Apply_Twice(SchemaFamily f, const QString& path) {
    // Passed to both runs without a reset in between, so the check for 0 relies on Schema_Apply
    // setting the count rather than adding to it.
    int changes = 0;
    DbError err;
    ASSERT_TRUE(Schema_Apply(f, path, &err, {}, &changes)) << qPrintable(err.text);
    EXPECT_GT(changes, 0);
    EXPECT_FALSE(Schema_Pending(f, path));
    // Counting changes is not enough: the dumps also catch a second run that rewrites rows or
    // schema without reporting it.
    const QString once = Dump(path + ".mdb");
    ASSERT_TRUE(Schema_Apply(f, path, &err, {}, &changes)) << qPrintable(err.text);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Dump(path + ".mdb"), once);
  }

  // Declared first and so destroyed last, after the dialog script.
  test::TempRoot root_;
  Dialog_Script script_;
  const QString db_ = "C:\\QEL\\DB\\";
};

TEST_F(SchemaStepsTest, VisitListsOfAnyYearGetTheColumnsWithTheirValues) {
  Old_List(db_ + "LIST2007", "20070510");
  Sql(db_ + "LIST2007.mdb", {"ALTER TABLE list ADD COLUMN OdPrice TEXT(10)", "UPDATE list SET OdPrice = 'x'"});
  Old_List(db_ + "LIST2005", "20050510");
  Old_List(db_ + "LIST2013", "20130510");

  // Three years cover the three cases: 2007 with its own OdPrice rule, one before it and one after
  // it.
  for (const QString y : {"2007", "2005", "2013"}) {
    SCOPED_TRACE(y.toStdString());
    const QString path = db_ + "LIST" + y;
    Apply_Twice(SchemaFamily::List, path);
    const QString f = path + ".mdb";
    EXPECT_EQ(Value(f, "SELECT count(*) FROM list").toInt(), 2);
    // For 2007 this also shows that the text column is gone and a numeric one stands in its place.
    EXPECT_EQ(Value(f, "SELECT type FROM pragma_table_info('list') WHERE name = 'OdPrice'").toString(), "INTEGER");
    // the 2007 list alone receives BPrice + BiPrice (its text OdPrice was dropped)
    EXPECT_EQ(Value(f, "SELECT OdPrice FROM list WHERE code = 'A1'").toInt(), y == "2007" ? 1200 : 0);
    // The whole old SHPrice goes to the CH part and the CD part starts at 0, so the two parts
    // still add up to 3000.
    EXPECT_EQ(Value(f, "SELECT SHPrice_CH FROM list WHERE code = 'A1'").toInt(), 3000);
    EXPECT_EQ(Value(f, "SELECT SHPrice_CD FROM list WHERE code = 'A1'").toInt(), 0);
    EXPECT_EQ(Value(f, "SELECT IPrice_CH FROM list WHERE code = 'A2'").toInt(), 70);
    EXPECT_EQ(Value(f, "SELECT Gb6 + jiwon FROM list WHERE code = 'A2'").toInt(), 0);
    // The amounts from which the new columns were filled keep their own values.
    EXPECT_EQ(Value(f, "SELECT BPrice FROM list WHERE code = 'A2'").toInt(), 50);
  }
}

TEST_F(SchemaStepsTest, ALongOdPriceIsLeftAsItIs) {
  Old_List(db_ + "LIST2007", "20070510");
  // Five in both rows adds up to 10. Had the step filled the column again, the sum would be 1200 +
  // 50 = 1250.
  Sql(db_ + "LIST2007.mdb", {"ALTER TABLE list ADD COLUMN OdPrice INTEGER DEFAULT 0", "UPDATE list SET OdPrice = 5"});
  ASSERT_TRUE(List_AddOdPrice(db_ + "LIST2007"));
  EXPECT_EQ(Value(db_ + "LIST2007.mdb", "SELECT sum(OdPrice) FROM list").toInt(), 10);
}

TEST_F(SchemaStepsTest, ASaveOfTheVisitRowWorksOnceTheListIsUpgraded) {
  Old_List(db_ + "LIST2012", "20120305");
  const QString f = db_ + "LIST2012.mdb";
  // Used before both saves, so the second starts from the same record whatever happened to the
  // first. The key is not among the old rows, so the save has to insert.
  auto fill = [] {
    Clear_Data(19);
    Rec_List.Key = "20120306B1";
    Rec_List.code = "B1";
    Rec_List.YMD = "20120306";
  };
  fill();
  EXPECT_EQ(Save_Data(19, "20120306B1", f, 1), 9);  // the columns that saves write are missing
  // The store must give up its connection to the old list before the upgrade changes the table
  // under it.
  Data_CloseAll();
  ASSERT_TRUE(Schema_Apply(SchemaFamily::List, db_ + "LIST2012"));
  fill();
  EXPECT_EQ(Save_Data(19, "20120306B1", f, 1), 0);
}

TEST_F(SchemaStepsTest, ChartMonthsGetSixthClassRoColumnsAndDisDay) {
  Old_Chart(db_ + "CH1203");
  Apply_Twice(SchemaFamily::Chart, db_ + "CH1203");
  const QString f = db_ + "CH1203.mdb";
  // Column names compare without regard to case in SQLite but not in a QStringList, hence the
  // explicit flag.
  EXPECT_TRUE(Cols(f, "slip").contains("jiwon", Qt::CaseInsensitive));
  EXPECT_EQ(Value(f, "SELECT count(*) FROM slip").toInt(), 3);
  EXPECT_EQ(Value(f, "SELECT ro1 + ro12 FROM dis WHERE code = 'A1'").toInt(), 0);
  const QStringList disday = Cols(f, "DisDay");
  ASSERT_FALSE(disday.isEmpty());
  EXPECT_EQ(disday.first(), "Key");
  // The ro columns must come last, straight after tt2: 13 names counted from the end, in numeric
  // order.
  EXPECT_EQ(disday.mid(disday.size() - 13), QStringList({"tt2", "ro1", "ro2", "ro3", "ro4", "ro5", "ro6", "ro7", "ro8",
                                                         "ro9", "ro10", "ro11", "ro12"}));
  // the primary key refuses a second row of one key; code and ymd do not
  Sql(f, {"INSERT INTO DisDay (Key, Code, Ymd) VALUES ('K1', 'A1', '20120305')",
          "INSERT INTO DisDay (Key, Code, Ymd) VALUES ('K2', 'A1', '20120305')"});
  auto db = Database::Open(f, Database::ReadWrite);
  // K1 was inserted just above, so this one must fail. K2 has the same code and day and was
  // accepted.
  EXPECT_FALSE(db->Exec("INSERT INTO DisDay (Key) VALUES ('K1')"));
  // Only Key, Code and Ymd were given for K2, so the blank and the 0 are column defaults. Without
  // them the joined text would be NULL.
  EXPECT_EQ(db->Scalar("SELECT Nm1 || '|' || Gb1 FROM DisDay WHERE Key = 'K2'").toString(), " |0");
  db.reset();

  // the record store writes the upgraded tables as it writes new ones
  Clear_Data(330);
  // Saving through the record store shows that the upgrade made all the columns which the layouts
  // write; a missing one would give 9 instead of 0.
  Rec_DisDay.Key = "K3";
  Rec_DisDay.code = "A1";
  Rec_DisDay.YMD = "20120305";
  EXPECT_EQ(Save_Data(330, "K3", f, 1), 0);
  Clear_Data(35);
  Rec_Slip.Key = "20120305A1";
  Rec_Slip.code = "A1";
  Rec_Slip.YMD = "20120305";
  Rec_Slip.Jiwon = Currency::FromWon(1500);
  EXPECT_EQ(Save_Data(35, "20120305A1", f, 1), 0);
  // The old slips of A1 are dated 2008, so the day in the condition picks out the row just saved.
  EXPECT_EQ(Value(f, "SELECT jiwon FROM slip WHERE code = 'A1' AND YMD = '20120305'").toInt(), 1500);
}

TEST_F(SchemaStepsTest, AnExistingDisDayOnlyGetsItsRoColumns) {
  // Extra is a column the schema does not know, there to show that the table is extended in place
  // and not rebuilt.
  Sql(db_ + "CH0901.mdb", {"CREATE TABLE DisDay (Key TEXT(30), Code TEXT(15), Extra TEXT(3))",
                            "INSERT INTO DisDay VALUES ('K', 'A1', 'e')"});
  ASSERT_TRUE(DisDay_AddRo(db_ + "CH0901"));
  const QStringList cols = Cols(db_ + "CH0901.mdb", "DisDay");
  EXPECT_EQ(cols.mid(0, 4), QStringList({"Key", "Code", "Extra", "ro1"}));
  // The old value survives and the new column holds 0 in the existing row; a NULL there would make
  // the whole text NULL.
  EXPECT_EQ(Value(db_ + "CH0901.mdb", "SELECT Extra || ro5 FROM DisDay").toString(), "e0");
}

// The claim list joins each visit to its own day's diagnosis row: new months and months made
// before the index both get it, and the join finds the row through it.
TEST_F(SchemaStepsTest, ChartMonthsGetTheDiagnosisDayIndex) {
  ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, db_ + "CH0902"));
  EXPECT_TRUE(Database::Open(db_ + "CH0902.mdb", Database::ReadOnly)->IndexExists("DisDay_code_ymd"));

  // The table already has an index on the day alone. The new one must be added beside it and then
  // be preferred by the query planner.
  Sql(db_ + "CH0903.mdb", {"CREATE TABLE DisDay (Key TEXT(30), Code TEXT(15), Sw TEXT(2), Ymd TEXT(8))",
                            "CREATE INDEX DisDay_ymd ON DisDay (Ymd)",
                            "INSERT INTO DisDay (Key, Code, Ymd) VALUES ('K', 'A1', '20090305')"});
  // Called on a month whose DisDay exists, this must still add the index rather than stop at
  // finding the table.
  ASSERT_TRUE(Create_DisDay(db_ + "CH0903"));
  const QString f = db_ + "CH0903.mdb";
  EXPECT_TRUE(Database::Open(f, Database::ReadOnly)->IndexExists("DisDay_code_ymd"));
  EXPECT_FALSE(Schema_Pending(SchemaFamily::Chart, db_ + "CH0902"));
  QStringList plan;
  {
    // The block ends the query and closes the connection together.
    auto db = Database::Open(f, Database::ReadOnly);
    // SQLite describes its plan row by row, and column 3 holds the text that names the index.
    Query q(*db, "EXPLAIN QUERY PLAN SELECT Key FROM DisDay WHERE Code = ? AND Ymd = ?");
    q.BindAll({"A1", "20090305"});
    while (q.Next()) plan << q.Value(3).toString();
  }
  EXPECT_TRUE(plan.join(' ').contains("DisDay_code_ymd")) << plan.join(' ').toStdString();
}

TEST_F(SchemaStepsTest, TheAuditLogKeepsTwoChangesOfOneSecond) {
  Old_ListLog(db_ + "ListLog2009");
  Apply_Twice(SchemaFamily::ListLog, db_ + "ListLog2009");
  const QString f = db_ + "ListLog2009.mdb";
  EXPECT_TRUE(QFileInfo::exists(Path_Local(db_ + "ListLog2009_Old.mdb")));  // kept beside before the rebuild
  // The table is rebuilt to lose its key, so the old row has to be carried over.
  EXPECT_EQ(Value(f, "SELECT ComNm FROM ListLog").toString(), "PC1");
  // Equal to the first row in every column; the old key would have refused it.
  Sql(f, {"INSERT INTO ListLog VALUES ('A1', '20090102', 'A', 'I', '20090102093000', 'PC1', '00-11')"});
  EXPECT_EQ(Value(f, "SELECT count(*) FROM ListLog").toInt(), 2);

  // a unique index made apart from the table is replaced without a rebuild
  Sql(db_ + "ListLog2010.mdb",
      {"CREATE TABLE ListLog (ChartNo TEXT(15), Ymd TEXT(8), job TEXT(1), iu TEXT(1), jdate TEXT(20), "
       "ComNm TEXT(40), ComIP TEXT(40))",
       "CREATE UNIQUE INDEX pk ON ListLog (ChartNo, Ymd, job, iu, jdate)",
       "INSERT INTO ListLog VALUES ('A1', '20100102', 'A', 'I', '20100102093000', ' ', ' ')"});
  ASSERT_TRUE(Schema_Apply(SchemaFamily::ListLog, db_ + "ListLog2010"));
  // The same row again: it goes in only if the separate unique index is gone.
  Sql(db_ + "ListLog2010.mdb", {"INSERT INTO ListLog VALUES ('A1', '20100102', 'A', 'I', '20100102093000', ' ', ' ')"});
  EXPECT_EQ(Value(db_ + "ListLog2010.mdb", "SELECT count(*) FROM ListLog").toInt(), 2);
}

TEST_F(SchemaStepsTest, AFailingStepWritesNothingAndIsTriedAgain) {
  // a 2007 list without BiPrice: the fill of OdPrice fails after Gb6 and jiwon were added
  Sql(db_ + "LIST2007.mdb", {"CREATE TABLE list (Key TEXT(25), BPrice INTEGER, SHPrice INTEGER, IPrice INTEGER)",
                              "INSERT INTO list VALUES ('K', 1, 2, 3)"});
  // Taken before the failing run. The comparison afterwards shows that columns added by earlier
  // steps went back along with the failed one.
  const QString before = Dump(db_ + "LIST2007.mdb");
  DbError err;
  EXPECT_FALSE(Schema_Apply(SchemaFamily::List, db_ + "LIST2007", &err));
  EXPECT_TRUE(err.Failed());
  EXPECT_EQ(Dump(db_ + "LIST2007.mdb"), before);
  // The file still counts as pending, so a later run will try it again.
  EXPECT_TRUE(Schema_Pending(SchemaFamily::List, db_ + "LIST2007"));

  // The default fills the existing row, so the retry can work out 1 + 10 = 11 for OdPrice.
  Sql(db_ + "LIST2007.mdb", {"ALTER TABLE list ADD COLUMN BiPrice INTEGER DEFAULT 10"});
  EXPECT_TRUE(Schema_Apply(SchemaFamily::List, db_ + "LIST2007"));
  EXPECT_EQ(Value(db_ + "LIST2007.mdb", "SELECT OdPrice FROM list").toInt(), 11);
}

TEST_F(SchemaStepsTest, ALockedFileFailsAndAMissingOneIsNothingToDo) {
  Old_Chart(db_ + "CH1203");
  // A second connection plays another workstation; its exclusive transaction keeps the step out
  // until the rollback.
  auto holder = Database::Open(db_ + "CH1203.mdb", Database::ReadWrite);
  ASSERT_TRUE(holder->Exec("BEGIN EXCLUSIVE"));
  EXPECT_FALSE(Chart_AddGb6(db_ + "CH1203"));
  holder->Rollback();
  EXPECT_TRUE(Chart_AddGb6(db_ + "CH1203"));
  EXPECT_TRUE(Cols(db_ + "CH1203.mdb", "slip").contains("Gb6"));
  // A file that does not exist counts as done, and the step must not create it on the way.
  EXPECT_TRUE(Chart_AddGb6(db_ + "CH1299"));
  EXPECT_FALSE(QFileInfo::exists(Path_Local(db_ + "CH1299.mdb")));
}

TEST_F(SchemaStepsTest, NewFilesOfEveryFamilyAreBornCurrent) {
  // One family of each kind that can be created from nothing here, among them names with a year,
  // names with year and month, and undated names.
  const std::pair<SchemaFamily, QString> files[] = {
      {SchemaFamily::List, "LIST2031"},         {SchemaFamily::Chart, "CH3107"},
      {SchemaFamily::ListLog, "ListLog2031"},   {SchemaFamily::PersonSub, "PERSONSub"},
      {SchemaFamily::CardSungIn, "CardSungIn"}, {SchemaFamily::M3Trans, "M3Trans"},
      {SchemaFamily::GoDangResult, "GoDangResult"},
  };
  for (const auto& [family, name] : files) {
    SCOPED_TRACE(name.toStdString());
    DbError err;
    ASSERT_TRUE(Schema_Create(family, db_ + name, &err)) << qPrintable(err.text);
    // A new file must satisfy the same check as an upgraded one, or the next start would upgrade
    // it again.
    EXPECT_FALSE(Schema_Pending(family, db_ + name));
    // The second call finds the file in place and must refuse, so existing data cannot be replaced
    // by an empty database.
    EXPECT_FALSE(Schema_Create(family, db_ + name, &err));  // never over an existing file
  }
  // the new month holds every column the record layouts write, and the upgrade's own
  for (int16_t no : {33, 35, 37, 330})
    for (const SchemaColumn& c : Schema_Columns(no))
      EXPECT_TRUE(Cols(db_ + "CH3107.mdb", Table_Def(no)->table).contains(c.name, Qt::CaseInsensitive))
          << c.name.toStdString();
  // Sang12 is looked for apart from the loop, which covers only the columns of the record layouts.
  EXPECT_TRUE(Cols(db_ + "CH3107.mdb", "DisDay").contains("Sang12", Qt::CaseInsensitive));
  // no stray work files beside them
  EXPECT_EQ(QDir(Path_Local("C:\\QEL\\DB")).entryList(QDir::Files).filter(".new").size(), 0);
}

TEST_F(SchemaStepsTest, SideTablesHoldTheirDefaultsAndRefuseWhatTheyMust) {
  // The first two functions take the folder and choose the file name themselves; Create_PersonSub
  // takes the full stem of the file.
  ASSERT_TRUE(Create_CardSungIn(Db_Folder));
  ASSERT_TRUE(Create_M3Trans(Db_Folder));
  ASSERT_TRUE(Create_PersonSub(db_ + "PERSONSub"));
  const QString card = db_ + "CardSungIn.mdb";
  EXPECT_EQ(Cols(card, "CardSungIn").size(), 32);
  EXPECT_EQ(Cols(card, "CardSungIn").last(), "IpWe_I");
  auto db = Database::Open(card, Database::ReadWrite);
  EXPECT_TRUE(db->Exec("INSERT INTO CardSungIn (chartno_t, Ymd_T, No_L) VALUES ('A1', '20120305', 1)"));
  // The memo defaults to an empty text and the price to 0. The patient side table below differs:
  // its texts default to one blank.
  EXPECT_EQ(db->Scalar("SELECT '[' || Cancel_Memo_T || ']' || Card_Price_L FROM CardSungIn").toString(), "[]0");
  // The same chart number, day and number once more: the key refuses it.
  EXPECT_FALSE(db->Exec("INSERT INTO CardSungIn (chartno_t, Ymd_T, No_L) VALUES ('A1', '20120305', 1)"));
  // An empty chart number is refused although the rest of the key is new.
  EXPECT_FALSE(db->Exec("INSERT INTO CardSungIn (chartno_t, Ymd_T, No_L) VALUES ('', '20120305', 2)"));
  // Leaving out No_L must fail too, so the column neither accepts NULL nor fills itself in.
  EXPECT_FALSE(db->Exec("INSERT INTO CardSungIn (chartno_t, Ymd_T) VALUES ('A1', '20120305')"));
  // The table is spelled M3trans although the file is M3Trans; the text comparison here heeds the
  // case.
  EXPECT_EQ(Value(db_ + "M3Trans.mdb", "SELECT name FROM sqlite_master WHERE type = 'table'").toString(), "M3trans");
  auto sub = Database::Open(db_ + "PERSONSub.mdb", Database::ReadWrite);
  EXPECT_TRUE(sub->Exec("INSERT INTO PerSonSub (Code) VALUES ('A1')"));
  EXPECT_EQ(sub->Scalar("SELECT '[' || Nm || ']' || gb6 || PNm5 FROM PerSonSub").toString(), "[ ]0 ");

  // an existing patient side file is left whatever it holds
  Sql(db_ + "OTHERSub.mdb", {"CREATE TABLE x (y TEXT)"});
  // The file holds an unrelated table and no PerSonSub. The call reports success all the same and
  // must add nothing.
  const QString before = Dump(db_ + "OTHERSub.mdb");
  EXPECT_TRUE(Create_PersonSub(db_ + "OTHERSub"));
  EXPECT_EQ(Dump(db_ + "OTHERSub.mdb"), before);
}

TEST_F(SchemaStepsTest, OdListGoesIntoAnExistingReportDatabaseOnly) {
  // Without the report database there is nothing to extend: the call succeeds and leaves no file
  // behind.
  EXPECT_TRUE(Create_OdList(db_ + "Xrayreport"));
  EXPECT_FALSE(QFileInfo::exists(Path_Local(db_ + "Xrayreport.mdb")));
  Sql(db_ + "Xrayreport.mdb", {"CREATE TABLE report (Key TEXT(30))"});
  ASSERT_TRUE(Create_OdList(db_ + "Xrayreport"));
  EXPECT_EQ(Cols(db_ + "Xrayreport.mdb", "OdList"),
            QStringList({"ChartNO_T", "Ymd_T", "No", "Row_i", "Order_T", "Dos", "Method"}));
}

TEST_F(SchemaStepsTest, InsurerResultsAreWidenedWithTheirValuesKept) {
  Old_M2Result(db_ + "M2Result");
  Old_M3Approval(db_ + "M3Approval");
  Apply_Twice(SchemaFamily::M2Result, db_ + "M2Result");
  Apply_Twice(SchemaFamily::M3Approval, db_ + "M3Approval");
  const QString m2 = db_ + "M2Result.mdb";
  // Etc has moved ahead of the widened columns, because these are added at the end and take over
  // the values of the narrow ones. The columns that are wholly new follow them.
  EXPECT_EQ(Cols(m2, "M2Result"), QStringList({"Code", "Etc", "sujinjaJuminNm", "sedaejuNm", "protAdminSym",
                                                "disRegPrson1", "disRegPrson2", "disRegPrson3", "disRegPrson4",
                                                "ORGsbrdnType"}));
  // All four old values in one text, so a value lost or put into the wrong column would show.
  EXPECT_EQ(Value(m2, "SELECT sujinjaJuminNm || sedaejuNm || protAdminSym || Etc FROM M2Result").toString(),
            "홍길동홍판서P1x");
  auto db = Database::Open(m2, Database::ReadOnly);
  // SQLite does not enforce a declared length, so the width has to be checked in the schema and
  // not by storing a long text.
  EXPECT_EQ(Column_Size(*db, "M2Result", "sujinjaJuminNm"), 40);
  EXPECT_EQ(Column_Size(*db, "M2Result", "disRegPrson2"), 91);
  EXPECT_TRUE(QFileInfo::exists(Path_Local(db_ + "M2Result_Old.mdb")));
  EXPECT_EQ(Cols(db_ + "M3Approval.mdb", "M3Approval"), QStringList({"Code", "Etc", "sujinjaJuminNm", "protAdminSym"}));
  EXPECT_EQ(Value(db_ + "M3Approval.mdb", "SELECT sujinjaJuminNm FROM M3Approval").toString(), "홍길동");

  // already 40 wide: no copy and no change, even with the other columns missing
  Sql(db_ + "M2b.mdb", {"CREATE TABLE M2Result (sujinjaJuminNm TEXT(40))"});
  const QString before = Dump(db_ + "M2b.mdb");
  // The width of sujinjaJuminNm alone decides whether the step runs, so the absent columns of this
  // table do not start it.
  EXPECT_TRUE(M2Result_Widen(db_ + "M2b"));
  EXPECT_EQ(Dump(db_ + "M2b.mdb"), before);
  EXPECT_FALSE(QFileInfo::exists(Path_Local(db_ + "M2b_Old.mdb")));
}

// The claim week: an old claim database gets Ju in both tables, each row the week its key begins with;
// a new one is born with it, and both end at the same schema.
TEST_F(SchemaStepsTest, ClaimDatabasesGetTheClaimWeekWithTheWeekOfTheirKeys) {
  Old_Claim(db_ + "ASK1202");
  const QString f = db_ + "ASK1202.mdb";
  // Shows that the starting file really lacks the column; otherwise the upgrade would have nothing
  // to prove.
  EXPECT_FALSE(Cols(f, "ask_head").contains("Ju", Qt::CaseInsensitive));
  EXPECT_TRUE(Schema_Pending(SchemaFamily::Claim, db_ + "ASK1202"));
  Apply_Twice(SchemaFamily::Claim, db_ + "ASK1202");
  for (const char* table : {"ask_head", "ask_nae"}) {
    SCOPED_TRACE(table);
    // Sorting by key puts '0^0^...' before '2^4^...', so the weeks read "0,2". The expected text
    // also shows that kind 4 was not mistaken for the week.
    EXPECT_EQ(Value(f, QString("SELECT group_concat(Ju, ',') FROM (SELECT Ju FROM %1 ORDER BY Key)").arg(table)).toString(),
              "0,2");
  }
  EXPECT_EQ(Value(f, "SELECT count(*) FROM ask_head WHERE Tot > 0").toInt(), 2);  // the rows stay

  DbError err;
  // Created as the template ASK, which is later expected at the head of the list of claim
  // databases.
  ASSERT_TRUE(Schema_Create(SchemaFamily::Claim, db_ + "ASK", &err)) << qPrintable(err.text);
  EXPECT_FALSE(Schema_Pending(SchemaFamily::Claim, db_ + "ASK"));
  for (const char* table : {"ask_head", "ask_nae"}) {
    SCOPED_TRACE(table);
    EXPECT_TRUE(Cols(db_ + "ASK.mdb", table).contains("Ju"));
    // Names and types are joined in column order, so a new file and an upgraded one must agree in
    // the position of Ju as well.
    EXPECT_EQ(Value(db_ + "ASK.mdb", QString("SELECT group_concat(name || ' ' || type, ',') FROM pragma_table_info('%1')").arg(table)),
              Value(f, QString("SELECT group_concat(name || ' ' || type, ',') FROM pragma_table_info('%1')").arg(table)));
  }
  // the claim databases of the data folder and the claim folder, by their names
  Old_Claim(db_ + "ASKre1202");
  // This one lies in the claim folder, which is searched along with the data folder.
  Old_Claim(db_ + "ASKWORK\\askdr1202");
  Sql(db_ + "ASK1213.mdb", {});  // no month 13
  // The template comes first, then the dated files of the data folder, then those of the claim
  // folder. ASK1213 must not appear.
  EXPECT_EQ(Ask_ClaimDbs(db_ + "ASK", db_ + "ASKWORK"),
            QStringList({db_ + "ASK", db_ + "ASK1202", db_ + "ASKre1202", db_ + "ASKWORK\\askdr1202"}));
}

TEST_F(SchemaStepsTest, TheClaimMemoIsCopiedOnlyWhenItsColumnsAreAdded) {
  Old_AskMemo(db_ + "ASK_memo");
  // The date in the name is that of the clock set in SetUp.
  const QString copy = Path_Local(db_ + "ASK_memo_20120305.mdb");
  ASSERT_TRUE(AskMemo_AddSau(db_ + "ASK_memo"));
  EXPECT_TRUE(QFileInfo::exists(copy));
  // The copy has only the two old columns, so it was taken before the table was altered.
  EXPECT_EQ(Cols(copy, "ask_memo"), QStringList({"Key", "Memo"}));
  EXPECT_EQ(Cols(db_ + "ASK_memo.mdb", "ask_memo"), QStringList({"Key", "Memo", "Sau", "sorttag"}));
  // With the first copy removed, a file at this path after the second call could only be a new
  // copy.
  QFile::remove(copy);
  ASSERT_TRUE(AskMemo_AddSau(db_ + "ASK_memo"));
  EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(SchemaStepsTest, DatedFilesAreFoundForAnyYearAndValidMonthsOnly) {
  // Near misses stand among the valid names: LIST20 has too few digits, LISTSUB2011 and
  // ListLog2008 only begin like LIST, and CH1013 and CH1200 have no valid month.
  for (const char* f : {"LIST.mdb", "LIST2007.mdb", "list2031.mdb", "LISTSUB2011.mdb", "ListLog2008.mdb", "LIST20.mdb",
                        "CH.mdb", "CH0812.mdb", "CH0901.mdb", "CH9801.mdb", "CH1013.mdb", "CH1200.mdb", "CH3107.mdb"})
    root_.WriteFile(db_ + f, "");
  // The second argument asks for year and month when true and for a four-digit year when false.
  // list2031 comes back with the spelling of the given stem.
  EXPECT_EQ(Schema_DatedFiles(db_ + "LIST", false), QStringList({db_ + "LIST2007", db_ + "LIST2031"}));
  // Two-digit years are ordered by century: 98 stands for 1998 and so comes before 08.
  EXPECT_EQ(Schema_DatedFiles(db_ + "CH", true),
            QStringList({db_ + "CH9801", db_ + "CH0812", db_ + "CH0901", db_ + "CH3107"}));
  EXPECT_EQ(Schema_DatedFiles(db_ + "ListLog", false), QStringList({db_ + "ListLog2008"}));
}

TEST_F(SchemaStepsTest, ReceptionColumnsAreAddedOncePerWorkstation) {
  Old_Person(db_ + "PERSON");
  Old_Receipt(db_ + "RECEIPT");
  // Both functions take their databases from the settings, entries 26 and 249, and not from an
  // argument.
  Person_AlterColumns();
  Incmnh_AlterColumns();
  EXPECT_EQ(script_.Messages(), QStringList({"DATABASE에 [휴대폰번호]컬럼을 성공적으로 추가하였습니다.",
                                             "영수증 DATABASE에 [현금영수증구분]컬럼을 성공적으로 추가하였습니다."}));
  EXPECT_EQ(script_.Shown()[0].title, "확인");
  // The mark in alter.ini records on this workstation that the columns were added.
  EXPECT_EQ(Ini_Get("alter.ini", "person", "Susin", ""), "YES");
  EXPECT_EQ(Ini_Get("alter.ini", "Incmnh", "paykey", ""), "YES");
  const QString p = db_ + "PERSON.mdb";
  // Susin starts at 1 for existing patients, the same value that a cleared patient record has.
  EXPECT_EQ(Value(p, "SELECT count(*) FROM person WHERE Susin = 1 AND LastYmd = ' ' AND Hpp = ' '").toInt(), 2);
  EXPECT_EQ(Value(db_ + "RECEIPT.mdb", "SELECT '[' || hgb || paykey || ']' FROM Incmnh").toString(), "[  ]");

  // a patient who said no stays so: another workstation finds the columns and changes nothing
  Sql(p, {"UPDATE person SET Susin = 0 WHERE code = 'A2'"});
  // Empty marks make this look like a workstation that has not run the step, while the shared
  // database already has the columns.
  Ini_Put("alter.ini", "person", "Susin", "");
  Ini_Put("alter.ini", "Incmnh", "paykey", "");
  const QString before = Dump(p);
  Person_AlterColumns();
  Incmnh_AlterColumns();
  EXPECT_EQ(script_.Messages().size(), 2);
  // The mark stays empty when the columns were already there, and no third message appears.
  EXPECT_EQ(Ini_Get("alter.ini", "person", "Susin", ""), "");
  EXPECT_EQ(Dump(p), before);
}

TEST_F(SchemaStepsTest, BlanksAndMissingValuesAreNormalisedButDatesAndAmountsStay) {
  // One column for each kind of declared type and a row of missing values, so the result shows per
  // type what is filled and what is left.
  Sql(db_ + "N.mdb", {"CREATE TABLE t (a TEXT(5), b SMALLINT, c REAL, d CURRENCY, e DATE, f TEXT)",
                      "INSERT INTO t VALUES (NULL, NULL, NULL, NULL, NULL, '')",
                      "INSERT INTO t VALUES ('  ', 3, 1.5, 7, '2012-03-05', 'x')",
                      "CREATE TABLE MSysObjects (a TEXT)", "INSERT INTO MSysObjects VALUES (NULL)"});
  Db_NullToBlank(db_ + "N");
  const QString f = db_ + "N.mdb";
  // Text becomes one blank, the whole number 0 and the REAL 0.0, while CURRENCY and DATE stay
  // NULL. quote() writes NULL as a word; joined directly, it would turn the whole result into
  // NULL.
  EXPECT_EQ(Value(f, "SELECT quote(a) || quote(b) || quote(c) || quote(d) || quote(e) || quote(f) FROM t WHERE rowid = 1")
                .toString(),
            "' '00.0NULLNULL' '");
  // Two blanks shrink to one, while 3 and 'x' are real values and stay.
  EXPECT_EQ(Value(f, "SELECT quote(a) || b || quote(f) FROM t WHERE rowid = 2").toString(), "' '3'x'");
  // MSysObjects has the same missing text as the other table but is passed over.
  EXPECT_TRUE(Value(f, "SELECT a FROM MSysObjects").isNull());
}

// A pass that cannot finish says so and leaves the file as it was: held past the wait, damaged, or a
// statement refused half-way.
TEST_F(SchemaStepsTest, BlankFillingThatFailsIsReportedAndLeavesNothingHalfDone) {
  const QString f = db_ + "B.mdb";
  // The trigger refuses the update of u, the second table, at a point where t has already been
  // changed.
  Sql(f, {"CREATE TABLE t (a TEXT)", "INSERT INTO t VALUES (NULL)", "CREATE TABLE u (b INTEGER)",
          "INSERT INTO u VALUES (NULL)",
          "CREATE TRIGGER refuse BEFORE UPDATE ON u BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  DbError e;
  EXPECT_FALSE(Db_NullToBlank(db_ + "B", &e));
  EXPECT_TRUE(e.text.contains("refused")) << e.text.toStdString();
  EXPECT_TRUE(Value(f, "SELECT a FROM t").isNull());  // the first table's change went back with the rest
  Sql(f, {"DROP TRIGGER refuse"});
  // Shortens the wait for a lock, so that the blocked call below gives up after a tenth of a
  // second. The setting is global and is put back afterwards.
  Db_BusyTimeoutMs = 100;
  {
    // The lock ends with this block, when the holder is destroyed, so the later pass can get
    // through.
    auto holder = Database::Open(f, Database::ReadWrite);
    ASSERT_TRUE(holder && holder->Exec("BEGIN EXCLUSIVE"));
    // Removes the error of the refused update, so the lock check judges this call only.
    e.Clear();
    EXPECT_FALSE(Db_NullToBlank(db_ + "B", &e));
    EXPECT_TRUE(e.IsLock()) << e.text.toStdString();
  }
  Db_BusyTimeoutMs = 5000;
  EXPECT_TRUE(Value(f, "SELECT a FROM t").isNull());
  EXPECT_TRUE(Db_NullToBlank(db_ + "B"));
  EXPECT_EQ(Value(f, "SELECT a FROM t").toString(), " ");
  {
    // Overwrites the whole file with 8192 letters. Without the SQLite header it is no longer a
    // database, although it exists and has a plausible size.
    QFile damaged(Path_Local(f));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(8192, 'x'));
  }
  e.Clear();
  EXPECT_FALSE(Db_NullToBlank(db_ + "B", &e));
  EXPECT_TRUE(e.Failed());
}

// --- year templates --------------------------------------------------------------------------------

TEST_F(SchemaStepsTest, TheTemplateYearTurnsOn21December) {
  // The change comes between 20 and 21 December. From then until the end of the year the target is
  // the coming year, and from 1 January the current one again.
  EXPECT_EQ(Year_TemplatesTarget(QDate(2011, 12, 20)), 2011);
  EXPECT_EQ(Year_TemplatesTarget(QDate(2011, 12, 21)), 2012);
  EXPECT_EQ(Year_TemplatesTarget(QDate(2012, 1, 1)), 2012);
}

TEST_F(SchemaStepsTest, YearCopiesAreMadeFromOldTemplatesAndBroughtCurrent) {
  // The first day on which the target is the next year, so 2012 is prepared while 2011 is still
  // running.
  Clock_Set(QDateTime(QDate(2011, 12, 21), QTime(9, 0)));
  Old_List(db_ + "LIST", "20000101");
  Old_Chart(db_ + "CH");
  Sql(db_ + "LABETC.mdb", {"CREATE TABLE labetc (Key TEXT(30))"});
  Sql(db_ + "LISTSUB.mdb", {"CREATE TABLE listsub (Key TEXT(30))"});
  // March 2012 exists already, and it is left in its old form so that an upgrade or a fresh copy
  // would show in the dump.
  Old_Chart(db_ + "CH1203");
  Sql(db_ + "CH1203.mdb", {"INSERT INTO dis (Key, code, Sw) VALUES ('MINE', 'A9', '1')"});
  const QString march = Dump(db_ + "CH1203.mdb");

  EXPECT_TRUE(Year_Templates());
  EXPECT_TRUE(script_.Messages().isEmpty());
  // The template has the old schema, so the copy is only current because it was upgraded after
  // copying.
  EXPECT_FALSE(Schema_Pending(SchemaFamily::List, db_ + "LIST2012"));
  EXPECT_EQ(Value(db_ + "LIST2012.mdb", "SELECT count(*) FROM list").toInt(), 2);  // the template's rows come along
  for (const char* m : {"01", "02", "04", "12"}) EXPECT_FALSE(Schema_Pending(SchemaFamily::Chart, db_ + "CH12" + m));
  EXPECT_EQ(Dump(db_ + "CH1203.mdb"), march);  // an existing month is never touched
  EXPECT_TRUE(QFileInfo::exists(Path_Local(db_ + "LABETC2012.mdb")));
  EXPECT_TRUE(QFileInfo::exists(Path_Local(db_ + "LISTSUB2012.mdb")));
  EXPECT_TRUE(Schema_Pending(SchemaFamily::List, db_ + "LIST"));  // the template itself stays as it is
  // this year's copies too, for a clinic installed after 20 December (before, it had none to register in)
  EXPECT_FALSE(Schema_Pending(SchemaFamily::List, db_ + "LIST2011"));
  EXPECT_TRUE(QFileInfo::exists(Path_Local(db_ + "CH1112.mdb")));
  EXPECT_TRUE(QFileInfo::exists(Path_Local(db_ + "LISTSUB2011.mdb")));
  // one year's copies on their own (the demo's last month in the year before)
  EXPECT_TRUE(Year_TemplatesFor(2010));
  EXPECT_FALSE(Schema_Pending(SchemaFamily::List, db_ + "LIST2010"));
  EXPECT_TRUE(QFileInfo::exists(Path_Local(db_ + "CH1012.mdb")));

  // all present: nothing happens
  const QString list = Dump(db_ + "LIST2012.mdb");
  // A second run must neither copy again nor report the files it finds in place.
  EXPECT_TRUE(Year_Templates());
  EXPECT_EQ(Dump(db_ + "LIST2012.mdb"), list);
  EXPECT_TRUE(script_.Messages().isEmpty());
}

TEST_F(SchemaStepsTest, AMissingTemplateShowsOneMessageAndStops) {
  // The year's visit list exists, so its absent template is not missed. The chart template is the
  // first one that is needed and not there.
  Old_List(db_ + "LIST2012", "20120101");
  Sql(db_ + "LABETC.mdb", {"CREATE TABLE labetc (Key TEXT(30))"});
  Sql(db_ + "LISTSUB.mdb", {"CREATE TABLE listsub (Key TEXT(30))"});
  EXPECT_TRUE(Year_Templates());  // trying again would not bring the template
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains("C:\\QEL\\DB\\CH.mdb"));
  // The templates for these two exist and could have been copied; their absence shows that the run
  // ended at the missing chart template.
  EXPECT_FALSE(QFileInfo::exists(Path_Local(db_ + "LABETC2012.mdb")));
  EXPECT_FALSE(QFileInfo::exists(Path_Local(db_ + "LISTSUB2012.mdb")));
}

TEST_F(SchemaStepsTest, ATemplateCopyReachesItsPathOnlyWhenCurrent) {
  Old_ListLog(db_ + "LISTLog");
  // The template still has the old key. The copy carries the row along but has the current schema
  // by the time it stands at its final path.
  EXPECT_EQ(Template_Copy(db_ + "LISTLog", db_ + "LISTLog2012", SchemaFamily::ListLog), TemplateCopy::Made);
  EXPECT_FALSE(Schema_Pending(SchemaFamily::ListLog, db_ + "LISTLog2012"));
  EXPECT_EQ(Value(db_ + "LISTLog2012.mdb", "SELECT count(*) FROM ListLog").toInt(), 1);
  // A copy that is already there is reported as such and not made again.
  EXPECT_EQ(Template_Copy(db_ + "LISTLog", db_ + "LISTLog2012", SchemaFamily::ListLog), TemplateCopy::Exists);

  root_.WriteFile(db_ + "BAD.mdb", "not a database");
  // The template exists, but as plain text it cannot be opened as a database. That counts as a
  // failure, unlike the missing template below.
  EXPECT_EQ(Template_Copy(db_ + "BAD", db_ + "BAD2012", SchemaFamily::List), TemplateCopy::Failed);
  EXPECT_EQ(Template_Copy(db_ + "NONE", db_ + "NONE2012", SchemaFamily::List), TemplateCopy::NoTemplate);
  const QStringList files = QDir(Path_Local("C:\\QEL\\DB")).entryList(QDir::Files);
  // Neither BAD2012 nor NONE2012 is left, nor an _Old file like the one that the rebuild of an
  // audit log otherwise keeps beside it.
  EXPECT_EQ(files, QStringList({"BAD.mdb", "LISTLog.mdb", "LISTLog2012.mdb"}));  // no work files, no half copies
}

}  // namespace
}  // namespace qel
