// Itemised amounts, patient fields, other-lab serials, free rooms and the once-only changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/ini_files.h"
#include "core/patient_helpers.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Runs the patient helpers against real database files under a TempRoot and checks the stored rows
// through separate connections. The fixture creates the patient file and its side file, and
// Add_Patient, Set and Get prepare and read single rows. Several tests open a second connection
// that holds a lock, to stand for another workstation, and check that a failed change leaves
// nothing half done. The once-only changes record their completion date in alter.ini, so those
// tests look at the flag as well as at the data.
std::unique_ptr<Database> Create(const QString& path) {
  auto db = Database::Open(path, Database::Create);
  EXPECT_TRUE(db) << qPrintable(path);
  return db;
}

// Opens its own connection for each query, so it sees committed data only. A file that does not
// open gives an invalid QVariant, which reads as 0 or as an empty text.
QVariant Cell(const QString& path, const QString& sql, const QVariantList& args = {}) {
  auto db = Database::Open(path, Database::ReadOnly);
  return db ? db->Scalar(sql, args) : QVariant();
}

// An empty result means that the change has not been recorded as done.
QString Ini_Flag(const QString& section, const QString& key) { return Ini_Get("alter.ini", section, key, QString()); }

class PatientHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The once-only flags hold the current date, so the fixed clock makes them "20080501".
    Clock_Set(QDateTime(QDate(2008, 5, 1), QTime(9, 0)));
    Db_Person = "c:\\qel\\db\\person";
    ASSERT_TRUE(Schema_CreateTable(*Create(Db_Person + ".mdb"), 17));
    ASSERT_TRUE(Schema_CreateTable(*Create(Person_SidePath(Db_Person + ".mdb")), 18));
  }
  // Runs before root_ is destroyed, so the data files are closed before their folder goes away.
  void TearDown() override {
    Data_CloseAll();
    Setup_Ary.Clear();
  }
  // LastYMD is 20080301 for every patient; the conditional updates are compared against that date.
  void Add_Patient(const QString& code, const QString& memo = " ", const QString& id = "8005201234567") {
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO person (code, Nm, Id, Mm, gb1, gb3, LastYMD) VALUES (?, '홍길동', ?, ?, 1, 0, ?)",
                         {code, id, memo, "20080301"}));
  }
  // A column name cannot be bound as a parameter, so it is quoted into the statement; the value
  // and the code are bound.
  void Set(const QString& code, const QString& column, const QVariant& v) {
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE person SET \"" + column + "\" = ? WHERE code = ?", {v, code}));
  }
  QVariant Get(const QString& code, const QString& column) {
    return Cell(Db_Person + ".mdb", "SELECT \"" + column + "\" FROM person WHERE code = ?", {code});
  }

  test::TempRoot root_;
};

TEST_F(PatientHelpers, ItemisedAmounts) {
  // The monthly file is this path plus the year and month of the visit: 20080501 gives
  // clspr200805.mdb.
  Setup_Ary(272) = "c:\\qel\\db\\clspr";
  const QString schema =
      "CREATE TABLE clspr (ChtNo TEXT COLLATE RTRIM, wdate TEXT COLLATE RTRIM, rowid INTEGER, value1 REAL, "
      "value2 REAL, value3 REAL); CREATE UNIQUE INDEX \"key\" ON clspr (ChtNo, wdate, rowid);";

  Spread grid(260, 5);
  // Neither template nor monthly file: nothing is created.
  EXPECT_TRUE(Clspr_Write(grid, "123", "20080501"));
  EXPECT_FALSE(QFile::exists(root_.Local("c:\\qel\\db\\clspr200805.mdb")));

  ASSERT_TRUE(Create(Clspr_Template)->ExecScript(schema));
  // Grid columns 3, 4 and 5 become value1, value2 and value3, so row 2 holds 1 and 1000, which add
  // up to 1001.
  grid.SetText(2, 3, "1");
  grid.SetText(2, 4, "1000");
  grid.SetText(3, 5, "7");
  grid.SetText(53, 4, "999");  // outside the stored rows
  grid.SetText(205, 4, "2500.5");
  ASSERT_TRUE(Clspr_Write(grid, "123", "20080501"));
  const QString month = "c:\\qel\\db\\clspr200805.mdb";
  ASSERT_TRUE(QFile::exists(root_.Local(month)));  // the first visit of the month made the file
  // The table declares its own rowid column, so the name means the stored grid row and not
  // SQLite's internal number. The inner ORDER BY keeps the joined text in row order.
  EXPECT_EQ(Cell(month, "SELECT group_concat(rowid) FROM (SELECT rowid FROM clspr ORDER BY rowid)").toString(),
            QStringLiteral("2,3,205"));
  EXPECT_EQ(Cell(month, "SELECT value2 FROM clspr WHERE rowid = 205").toDouble(), 2500.5);
  EXPECT_EQ(Cell(month, "SELECT value1 + value2 + value3 FROM clspr WHERE rowid = 2").toDouble(), 1001.0);

  // Another visit of the month; then the first visit again with row 3 emptied.
  ASSERT_TRUE(Clspr_Write(grid, "456", "20080502"));
  // A blank cell counts as empty. Writing the visit again replaces its rows, so row 3 disappears
  // while 2 and 205 remain.
  grid.SetText(3, 5, " ");
  ASSERT_TRUE(Clspr_Write(grid, "123", "20080501"));
  EXPECT_EQ(Cell(month, "SELECT group_concat(rowid) FROM (SELECT rowid FROM clspr WHERE ChtNo = '123' ORDER BY rowid)")
                .toString(),
            QStringLiteral("2,205"));
  // Rewriting one visit must not touch the other visit in the same monthly file.
  EXPECT_EQ(Cell(month, "SELECT count(*) FROM clspr WHERE ChtNo = '456'").toInt(), 3);

  // A deleted visit leaves neither the plain nor the monthly file with its rows.
  ASSERT_TRUE(Create("c:\\qel\\db\\clspr.mdb")->ExecScript(schema +
                                                         "INSERT INTO clspr VALUES ('123', '20080501', 9, 1, 2, 3);"
                                                         "INSERT INTO clspr VALUES ('123', '20080430', 9, 1, 2, 3);"));
  // The monthly file held by another workstation: the plain file keeps the visit's rows too.
  {
    const int busy = Db_BusyTimeoutMs;
    // A short wait lets the delete fail quickly on the locked file; the old value is put back
    // below.
    Db_BusyTimeoutMs = 20;
    const int kept = Cell(month, "SELECT count(*) FROM clspr WHERE ChtNo = '123'").toInt();
    ASSERT_GT(kept, 0);
    auto other = Database::Open(month, Database::ReadWrite);
    // The DELETE matches no row, but as a write inside a transaction it still holds the write lock
    // until the rollback.
    ASSERT_TRUE(other && other->Begin() && other->Exec("DELETE FROM clspr WHERE ChtNo = 'x'"));
    EXPECT_FALSE(Clspr_Delete("123", "20080501"));
    other->Rollback();
    Db_BusyTimeoutMs = busy;
    // The delete covers two files and must succeed in both or in neither, so the row of the free
    // plain file has to be there still.
    EXPECT_EQ(Cell("c:\\qel\\db\\clspr.mdb", "SELECT count(*) FROM clspr WHERE wdate = '20080501'").toInt(), 1);
    EXPECT_EQ(Cell(month, "SELECT count(*) FROM clspr WHERE ChtNo = '123'").toInt(), kept);
  }
  ASSERT_TRUE(Clspr_Delete("123", "20080501"));
  EXPECT_EQ(Cell(month, "SELECT count(*) FROM clspr WHERE ChtNo = '123'").toInt(), 0);
  EXPECT_EQ(Cell(month, "SELECT count(*) FROM clspr WHERE ChtNo = '456'").toInt(), 3);
  // Only the rows of the named date go; the same patient's visit of the day before stays.
  EXPECT_EQ(Cell("c:\\qel\\db\\clspr.mdb", "SELECT group_concat(wdate) FROM clspr").toString(), QStringLiteral("20080430"));
}

// The rate is the number between two percent signs at the start of the memo, divided by 100:
// "%10%" gives 0.1. Leading blanks are skipped; without the second sign, or with the number first,
// the rate is 0.
TEST_F(PatientHelpers, DiscountRateFromTheMemo) {
  const struct {
    const char* memo;
    float rate;
  } cases[] = {{"%10%할인", 0.1f}, {"  %5% 직원", 0.05f}, {"%10 할인", 0}, {"10%", 0}, {" ", 0}};
  int n = 0;
  for (const auto& c : cases) {
    const QString code = QString::number(++n);
    Add_Patient(code, c.memo);
    EXPECT_FLOAT_EQ(Person_DcRate(code), c.rate) << c.memo;
  }
  // An unknown patient has no discount.
  EXPECT_EQ(Person_DcRate("nobody"), 0.0f);
}

TEST_F(PatientHelpers, InsuranceSlotAtADate) {
  Add_Patient("123", " ", " 8005201234567 ");
  Set("123", "jk5", "20080101");
  Set("123", "jh5", "J5");
  Set("123", "jk4", "20050101");
  Set("123", "jh4", "J4 ");
  Set("123", "jhid4", "ID4");
  Set("123", "pnm4", "피보험자");

  // Slots are searched from 5 downwards for the first one that starts on or before the date. Slot
  // 5 starts on 20080101, after 20070601, so slot 4 with its start of 20050101 is taken.
  Person_InsRead("123", "20070601");
  EXPECT_EQ(Ins_Id, QStringLiteral("8005201234567"));
  EXPECT_EQ(Ins_Jh, QStringLiteral("J4"));
  EXPECT_EQ(Ins_Jhid, QStringLiteral("ID4"));
  EXPECT_EQ(Ins_Pnm, QStringLiteral("피보험자"));
  // The start date itself already belongs to the slot.
  Person_InsRead("123", "20080101");
  EXPECT_EQ(Ins_Jh, QStringLiteral("J5"));

  Set("123", "jk5", " ");  // a blank slot 5 ends the search before slot 4
  Person_InsRead("123", "20070601");
  EXPECT_TRUE(Ins_Jh.isEmpty());
  // The Id belongs to the patient and not to a slot, so it is read even when no slot fits.
  EXPECT_EQ(Ins_Id, QStringLiteral("8005201234567"));

  // Another workstation holds the file: the read gives up after its repeats and leaves nothing.
  auto other = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
  // An exclusive transaction is needed here because an immediate one would still let readers in.
  ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));
  Person_InsRead("123", "20070601");
  // Ins_Id still held the number from the read before, so an empty value proves that the failed
  // read cleared it.
  EXPECT_TRUE(Ins_Id.isEmpty());
  other->Rollback();
}

TEST_F(PatientHelpers, ConditionalFieldUpdate) {
  Add_Patient("123");
  // The new value stands on the left of the operator: 20080101 > 20080301 is false and nothing is
  // written, while 20080401 passes below. The column name may be in any case.
  Person_FieldTest("123", "lastymd", "20080101", ">");  // older than the stored date
  EXPECT_EQ(Get("123", "LastYMD").toString(), QStringLiteral("20080301"));
  Person_FieldTest("123", "lastymd", "20080401", ">");
  EXPECT_EQ(Get("123", "LastYMD").toString(), QStringLiteral("20080401"));
  Person_FieldTest("123", "LastYMD", "20070101", "=");  // any other operator writes
  EXPECT_EQ(Get("123", "LastYMD").toString(), QStringLiteral("20070101"));
  // 5 <= 1 is false, so the stored 1 stays.
  Person_FieldTest("123", "gb1", 5, "<=");
  EXPECT_EQ(Get("123", "gb1").toInt(), 1);
  Person_FieldTest("123", "gb1", "가", "<=");  // cannot be compared: writes
  EXPECT_EQ(Get("123", "gb1").toString(), QStringLiteral("가"));

  Set("123", "LastYMD", QVariant());
  Person_FieldTest("123", "LastYMD", "20080501", ">");  // a stored null compares as false
  EXPECT_TRUE(Get("123", "LastYMD").isNull());

  // Only a column of the table can be named.
  Person_FieldTest("123", "Nm = 'x', Mm", "y", "=");
  // The text given as a column would change the name if it were joined into the statement; as it
  // names no column, nothing is written.
  EXPECT_EQ(Get("123", "Nm").toString(), QStringLiteral("홍길동"));
}

TEST_F(PatientHelpers, DefaultClasses) {
  // The quote in the code checks that it reaches each statement as data.
  Add_Patient("12'3");
  // -1 means leave this class as it is, so gb3 keeps its 0.
  Person_SetGb("12'3", 7, -1, -1);
  EXPECT_EQ(Get("12'3", "gb1").toInt(), 7);
  EXPECT_EQ(Get("12'3", "gb3").toInt(), 0);
  Person_SetGb("12'3", 8, 24, 2);
  EXPECT_EQ(Get("12'3", "gb3").toInt(), 24);
  const QString side = Person_SidePath(Db_Person + ".mdb");
  EXPECT_EQ(Cell(side, "SELECT gb6 FROM personsub WHERE code = ?", {"12'3"}).toInt(), 2);
  Person_SetGb("12'3", 8, -1, 3);
  // The side row already exists, so the second call changes it instead of adding another: one row,
  // with gb6 at 3.
  EXPECT_EQ(Cell(side, "SELECT count(*) || ':' || max(gb6) FROM personsub").toString(), QStringLiteral("1:3"));
}

TEST_F(PatientHelpers, FreeRoomOfTheWard) {
  Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Db_IpInf = "c:\\qel\\db\\ipinf";
  {
    auto db = Create(Db_IpInf + ".mdb");
    ASSERT_TRUE(Schema_CreateTable(*db, 61));
    ASSERT_TRUE(db->ExecScript(
        "INSERT INTO ipinf (code, IpBil, Iproom, tn1, Inil) VALUES ('1', '3병동', '301', 0, '20080401');"
        "INSERT INTO ipinf (code, IpBil, Iproom, tn1, Inil) VALUES ('2', '3병동', '302', 1, '20080301');"
        "INSERT INTO ipinf (code, IpBil, Iproom, tn1, Inil) VALUES ('3', '5병동', '501', 0, '20080401');"));
  }
  root_.WriteFile("c:\\qel\\db\\room_inf.dat",
                  Cp949_Encode("3병동^301^4인실\r\n3병동^302^2인실\r\n3병동^303\r\n5병동^501^1인실\r\n"));
  Spread grid(30, 5);
  // Ward_FreeRoom works on the grid's current cell, and this callback makes row 6, column 2
  // current.
  auto roomCell = [&] {
    grid.SetRow(6);
    grid.SetCol(2);
  };
  Dialog_Script script;
  // The record field is padded with blanks and must still match the ward name in the file.
  Rec_IpInf.IpBil = "3병동    ";
  Ward_FreeRoom(grid, roomCell);
  // Room 301 has a patient with tn1 = 0 and is taken. 302 and 303 are both free, and the first in
  // file order wins.
  EXPECT_EQ(grid.GetText(6, 2), QStringLiteral("302"));  // 302's patient went home
  grid.SetText(6, 2, "303");
  Ward_FreeRoom(grid, roomCell);  // a room already in the cell stays
  EXPECT_EQ(grid.GetText(6, 2), QStringLiteral("303"));
  EXPECT_TRUE(script.Messages().isEmpty());

  Rec_IpInf.IpBil = "5병동";
  Ward_FreeRoom(grid, roomCell);
  Rec_IpInf.IpBil = "7병동";  // no rooms in the file
  Ward_FreeRoom(grid, roomCell);
  // A full ward and a ward without rooms give the same message, hence two of them.
  EXPECT_EQ(script.Messages(), QStringList(2, QStringLiteral("해당입원실에 환자가 등록되어 있습니다.")));
}

TEST_F(PatientHelpers, OnceOnlyIndexAlreadyThere) {
  Dialog_Script script;
  EXPECT_TRUE(Person_PidIndex());  // the schema of a new file has it: nothing to show
  EXPECT_TRUE(script.Messages().isEmpty());
  // The change counts as done when the index is already there, so the flag is set without any
  // work.
  EXPECT_EQ(Ini_Flag("person", "Pid"), QStringLiteral("20080501"));
}

TEST_F(PatientHelpers, OnceOnlyIndexesRunAgainAfterAFailure) {
  Add_Patient("123");
  Add_Patient("45");
  // A patient file from before the index.
  ASSERT_TRUE(Database::Open(Db_Person + ".mdb", Database::ReadWrite)->Exec("DROP INDEX person_pid"));
  // Another workstation has the patient file open: the change fails, and nothing marks it done.
  auto other = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
  // Takes the write lock, so the index cannot be created until the rollback.
  ASSERT_TRUE(other->Exec("BEGIN IMMEDIATE"));
  {
    Dialog_Script script;
    DbError err;
    // With an error object passed in, the failure goes to the caller and no message appears.
    EXPECT_FALSE(Person_PidIndex(&err));
    EXPECT_TRUE(err.IsLock());
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_TRUE(Ini_Flag("person", "Pid").isEmpty());
  }
  other->Rollback();
  other.reset();
  {
    Dialog_Script script;
    EXPECT_TRUE(Person_PidIndex());  // the next start does it
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_TRUE(script.Messages()[0].startsWith(QStringLiteral("인덱스가 변경되어 인덱스를 다시작성합니다.")));
    EXPECT_EQ(script.Messages()[1], QStringLiteral("작성완료"));
    EXPECT_EQ(Ini_Flag("person", "Pid"), QStringLiteral("20080501"));
    // The comparison in sqlite_master is case-sensitive, so this also fixes the spelling of the
    // index name.
    EXPECT_EQ(Cell(Db_Person + ".mdb", "SELECT count(*) FROM sqlite_master WHERE name = 'person_Pid'").toInt(), 1);
  }
  {
    Dialog_Script script;
    auto holder = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(holder->Exec("BEGIN IMMEDIATE"));  // done once: the file is not even opened
    EXPECT_TRUE(Person_PidIndex());
    EXPECT_TRUE(script.Messages().isEmpty());
  }
  {
    Dialog_Script script;
    EXPECT_TRUE(Person_Tt5Index());
    // The code is right-aligned to ten characters, so that sorting as text follows the number: 45
    // comes before 123.
    EXPECT_EQ(Get("123", "tt5").toString(), QStringLiteral("       123"));
    EXPECT_EQ(Get("45", "tt5").toString(), QStringLiteral("        45"));
    // Each once-only change has its own key, so the Pid flag set above does not stop this one.
    EXPECT_EQ(Ini_Flag("person", "tt5"), QStringLiteral("20080501"));
    EXPECT_EQ(script.Messages().size(), 2);
  }
}

TEST_F(PatientHelpers, OnceOnlyCreditColumn) {
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  // The base file and two year files are to get the column. LISTYY has no digits where the year
  // belongs and must be passed over, as must the log file, which has no list table.
  for (const char* name : {"LIST", "LIST2007", "LIST2008", "LISTYY"})
    ASSERT_TRUE(Create(QString("c:\\qel\\db\\%1.mdb").arg(name))->Exec("CREATE TABLE list (Key TEXT, code TEXT)"));
  ASSERT_TRUE(Create("c:\\qel\\db\\ListLog2008.mdb")->Exec("CREATE TABLE listlog (Key TEXT)"));
  auto db2008 = Database::Open("c:\\qel\\db\\LIST2008.mdb", Database::ReadWrite);
  ASSERT_TRUE(db2008->Exec("INSERT INTO list VALUES ('k', '1')"));
  auto hasCredit = [](const char* name) {
    auto db = Database::Open(QString("c:\\qel\\db\\%1.mdb").arg(name), Database::ReadOnly);
    return db->Columns("list").contains("credit", Qt::CaseInsensitive);
  };

  // Locks one year file only, so the run fails partway through the set of files.
  ASSERT_TRUE(db2008->Exec("BEGIN IMMEDIATE"));  // in use elsewhere
  {
    Dialog_Script script;
    EXPECT_FALSE(List_AddCredit());
    EXPECT_EQ(script.Messages().size(), 1);  // the warning only
    EXPECT_FALSE(hasCredit("LIST"));         // the template is done last, so the next start tries again
    EXPECT_TRUE(Ini_Flag("list", "CREDIT").isEmpty());
  }
  db2008->Rollback();
  db2008.reset();
  {
    Dialog_Script script;
    EXPECT_TRUE(List_AddCredit());
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0].text, QStringLiteral("대기수납자료에 컬럼을 추가합니다.\r\n이 작업은 다소 시간이 걸립니다.\r\n"
                                                     "작업 중 접수나 챠트입력을 멈추어야 합니다."));
    EXPECT_EQ(script.Shown()[0].title, QStringLiteral("컬럼추가"));
    EXPECT_EQ(script.Shown()[1].text, QStringLiteral("컬럼추가 완료"));
    EXPECT_EQ(script.Shown()[1].title, QStringLiteral("확인"));
  }
  for (const char* name : {"LIST", "LIST2007", "LIST2008"}) EXPECT_TRUE(hasCredit(name)) << name;
  EXPECT_FALSE(hasCredit("LISTYY"));
  // The row that was there before the change reads as 0 in the new column.
  EXPECT_EQ(Cell("c:\\qel\\db\\LIST2008.mdb", "SELECT credit FROM list").toInt(), 0);
  EXPECT_EQ(Ini_Flag("list", "CREDIT"), QStringLiteral("20080501"));
}

// The check looks for a grid by its object name among the form's children, and a null form gives
// false.
TEST(PatientHelpersForm, SumPriceGridCheck) {
  QObject form;
  EXPECT_FALSE(Form_SumPriceCheck(&form));
  EXPECT_FALSE(Form_SumPriceCheck(nullptr));
  // The form is the parent and deletes the grid with itself.
  auto* grid = new Spread(&form);
  grid->setObjectName("SumPriceSpread");
  EXPECT_TRUE(Form_SumPriceCheck(&form));
}

}  // namespace
}  // namespace qel
