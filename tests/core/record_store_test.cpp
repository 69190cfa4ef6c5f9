// The record store's operations: catalogue, messages and results, keys, locks, failures that must
// not pass as found, the deletion log of history rows and the connections kept between calls.
#include <QFile>

#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/core/records_fixture.h"

namespace qel {
namespace {

using test::RecordsTest;

const QString kPerson = QStringLiteral("c:\\qel\\db\\PERSON.mdb");
const QString kNoName = QStringLiteral("테이블명 또는 인덱스명이 없습니다.");
const QString kBusy = QStringLiteral("다시 저장을 하세요. 다른사용자가 사용중입니다.");

void Fill_Person(const QString& code, const QString& name) {
  Clear_Person();
  Rec_Person.code = code;
  Rec_Person.Nm = name;
  Rec_Person.gb[1] = 3;
  Rec_Person.Tel = "010-1234-5678";
}

TEST_F(RecordsTest, CatalogueNamesTablesAndIndexes) {
  struct Case {
    int16_t no, idx;
    const char* table;
    const char* index;
  };
  const Case cases[] = {
      {1, 1, "Dis", "key"},         {9, 1, "Setup", "code"},      {13, 4, "dis", "mycode"},
      {15, 2, "medi", "nmk5"},      {17, 4, "person", "pid"},     {18, 1, "personsub", "code"},
      {19, 4, "list", "ascode"},    {45, 1, "simsa_err", "key"},  {45, 2, "simsa_err", ""},
      {49, 2, "lab_list", "chtno"}, {330, 3, "DisDay", "ymd"},    {17, 0, "person", ""},
      {17, 5, "person", ""},        {2, 1, "", ""},               {81, 1, "", ""},
  };
  for (const Case& c : cases) {
    Rec_Table = "x";
    Rec_Index = "x";
    Table_Set(c.no, c.idx);
    EXPECT_EQ(Rec_Table, QString(c.table)) << c.no;
    EXPECT_EQ(Rec_Index, QString(c.index)) << c.no << "/" << c.idx;
  }
  EXPECT_EQ(Table_Numbers().size(), 42u);
  // the earlier claim program has no patient side table
  App_Build = AppBuild::Qel_Ask_200803;
  Table_Set(18, 1);
  EXPECT_TRUE(Rec_Table.isEmpty());
  EXPECT_EQ(Table_Numbers().size(), 41u);
}

TEST_F(RecordsTest, UnknownTableOrIndexShowsMessageAndFails) {
  MakeDb("c:\\qel\\db\\SIMSAERR.mdb", {45});
  const std::pair<int16_t, int16_t> cases[] = {{2, 1}, {45, 2}, {17, 9}};
  for (const auto& [no, idx] : cases) {
    Rec_SimsaErr.Nm = "X";
    EXPECT_FALSE(Find_Data(no, "k", "c:\\qel\\db\\SIMSAERR.mdb", idx));
    EXPECT_EQ(Save_Data(no, "k", "c:\\qel\\db\\SIMSAERR.mdb", idx), 9);
    EXPECT_EQ(Erase_Data(no, "k", "c:\\qel\\db\\SIMSAERR.mdb", idx), 9);
  }
  EXPECT_EQ(Messages(), QStringList(9, kNoName));
  EXPECT_EQ(Err_Proc, "Find_Data");
  EXPECT_EQ(Err_Key, "person");  // the last find named its table
  EXPECT_EQ(Scalar("c:\\qel\\db\\SIMSAERR.mdb", "SELECT count(*) FROM simsa_err").toInt(), 0);
}

TEST_F(RecordsTest, SaveAddsThenEditsOneRowFoundWithoutTrailingBlanks) {
  MakeDb(kPerson, {17});
  Fill_Person("123            ", "홍길동");
  ASSERT_EQ(Save_Data(17, "123", kPerson, 1), 0);
  Fill_Person("123", "김철수");
  ASSERT_EQ(Save_Data(17, "123   ", kPerson, 1), 0);
  EXPECT_EQ(Scalar(kPerson, "SELECT count(*) FROM person").toInt(), 1);

  for (const QString& key : {QString("123"), QString("123     "), QString("123            ")}) {
    ASSERT_TRUE(Find_Data(17, key, kPerson, 1)) << key.toStdString();
    EXPECT_EQ(Rec_Person.Nm, QString("김철수").leftJustified(12));
    EXPECT_EQ(Rec_Person.code, QString("123").leftJustified(15));
  }
  EXPECT_FALSE(Find_Data(17, " 123", kPerson, 1));
  // a second index seeks its own column
  EXPECT_TRUE(Find_Data(17, "김철수", kPerson, 2));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(RecordsTest, NotFoundLeavesTheRecordBlank) {
  MakeDb(kPerson, {17});
  Fill_Person("1", "홍길동");
  Rec_Person.Susin = 0;
  EXPECT_FALSE(Find_Data(17, "404", kPerson, 1));
  EXPECT_EQ(Rec_Person.Nm, QString(12, ' '));
  EXPECT_EQ(Rec_Person.gb[1], 0);
  EXPECT_EQ(Rec_Person.Susin, 1);
  EXPECT_FALSE(Data_Err.Failed());
}

// A row that is found but cannot be copied whole must not pass as found with blank fields: a caller
// that saved next would write those blanks over the row.
TEST_F(RecordsTest, FindFailingAfterTheRowWasFoundReportsNotFoundAndClears) {
  MakeDb(kPerson, {17});
  struct Case {
    const char* change;
    int err;
  };
  const Case cases[] = {
      {"UPDATE person SET gb1 = 70000", 6},      // beyond a 16-bit field
      {"UPDATE person SET Tel = NULL", 94},      // an empty value where the record allows none
      {"UPDATE person SET jhbr2 = 'abc'", 13},   // a text in a number field
      {"ALTER TABLE person DROP COLUMN Hpp", 3265},  // a column the record needs is missing
  };
  for (const Case& c : cases) {
    Fill_Person("7", "홍길동");
    ASSERT_EQ(Save_Data(17, "7", kPerson, 1), 0);
    ASSERT_TRUE(Open(kPerson)->Exec(c.change)) << c.change;
    Rec_Person.Nm = "stale";
    EXPECT_FALSE(Find_Data(17, "7", kPerson, 1)) << c.change;
    EXPECT_EQ(Data_Err.code, c.err) << c.change;
    EXPECT_EQ(Rec_Person.Nm, QString(12, ' ')) << c.change;
    EXPECT_EQ(Rec_Person.code, QString(15, ' '));
    EXPECT_EQ(Rec_Person.Susin, 1);
  }
  // with Hpp gone a save fails as a whole: rolled back, the database message, 9
  Fill_Person("8", "새환자");
  EXPECT_EQ(Save_Data(17, "8", kPerson, 1), 9);
  EXPECT_EQ(Scalar(kPerson, "SELECT count(*) FROM person WHERE code = '8'").toInt(), 0);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("데이타베이스 : " + kPerson + "\r\n오류번호 : 1\r\n오류설명 : "));
  EXPECT_TRUE(Messages()[0].endsWith("\r\n데이타베이스 확인 후 다시 저장하세요."));
}

TEST_F(RecordsTest, BlankPatientNameIsNeverSaved) {
  MakeDb(kPerson, {17});
  MakeDb(Person_SidePath(kPerson), {18});
  Fill_Person("1", "   ");
  EXPECT_EQ(Save_Data(17, "1", kPerson, 1), 9);
  EXPECT_EQ(Save_Data(18, "1", kPerson, 1), 9);
  EXPECT_EQ(Messages(), QStringList({kBusy, kBusy}));
  EXPECT_EQ(Scalar(kPerson, "SELECT count(*) FROM person").toInt(), 0);
  EXPECT_EQ(Scalar(Person_SidePath(kPerson), "SELECT count(*) FROM personsub").toInt(), 0);
}

TEST_F(RecordsTest, MissingDatabaseOrSideFile) {
  const QString side = QStringLiteral("PersonSub.mdb 파일설 설치되지 않았습니다. Database 업그레이드를 재시도하십시오!");
  EXPECT_EQ(Person_SidePath("c:\\qel\\db\\PERSON.mdb"), "c:\\qel\\db\\PERSONsub.mdb");
  MakeDb(kPerson, {17});
  Fill_Person("1", "홍길동");
  EXPECT_FALSE(Find_Data(18, "1", kPerson, 1));
  EXPECT_EQ(Rec_Person.Nm, "홍길동");  // table 18 never clears
  EXPECT_EQ(Save_Data(18, "1", kPerson, 1), 9);
  EXPECT_EQ(Erase_Data(18, "1", kPerson, 1), 9);
  EXPECT_EQ(Messages(), QStringList(3, side));

  // a missing database: the find is silent, the save names the file, the delete returns the error
  const QString gone = "c:\\qel\\db\\GONE.mdb";
  EXPECT_FALSE(Find_Data(17, "1", gone, 1));
  EXPECT_GT(Erase_Data(17, "1", gone, 1), 0);
  Fill_Person("1", "홍길동");
  EXPECT_EQ(Save_Data(17, "1", gone, 1), 9);
  ASSERT_EQ(Messages().size(), 4);
  EXPECT_TRUE(Messages()[3].startsWith("데이타베이스 : " + gone + "\r\n오류번호 : ")) << Messages()[3].toStdString();
  EXPECT_FALSE(Messages()[3].contains("다시 저장하세요"));
  EXPECT_FALSE(QFileInfo::exists(root_->Local(gone)));
}

TEST_F(RecordsTest, LocksAreRepeatedOnReadsOnly) {
  MakeDb(kPerson, {17});
  Fill_Person("1", "홍길동");
  ASSERT_EQ(Save_Data(17, "1", kPerson, 1), 0);
  auto other = Open(kPerson);
  ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));

  int repeats = 0;
  Data_OnLockRetry = [&](int n) { repeats = n; };
  EXPECT_FALSE(Find_Data(17, "1", kPerson, 1));
  EXPECT_EQ(repeats, 20);  // the 21st lock error ends the find
  EXPECT_TRUE(Data_Err.IsLock());
  EXPECT_TRUE(Messages().isEmpty());

  repeats = 0;
  Fill_Person("2", "김철수");
  EXPECT_EQ(Save_Data(17, "2", kPerson, 1), 9);
  EXPECT_EQ(Erase_Data(17, "1", kPerson, 1), 5);
  EXPECT_EQ(repeats, 0);  // writes never repeat
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("오류번호 : 5\r\n"));

  // the other workstation lets go while the find repeats: the find succeeds
  Data_OnLockRetry = [&](int n) {
    repeats = n;
    if (n == 3) other->Rollback();
  };
  EXPECT_TRUE(Find_Data(17, "1", kPerson, 1));
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(Rec_Person.Nm, QString("홍길동").leftJustified(12));
  EXPECT_EQ(Scalar(kPerson, "SELECT count(*) FROM person").toInt(), 1);
}

TEST_F(RecordsTest, DeletedHistoryRowLandsInTheDatedLog) {
  Clock_Set(QDateTime(QDate(2008, 4, 5), QTime(10, 0)));
  const QString past = MakeDb("c:\\qel\\db\\PAST.mdb", {29});
  const QString diag = MakeDb("c:\\qel\\db\\DIAGNOSE.mdb", {55});
  const QString log = root_->Local("c:\\qel\\Log\\history\\2008\\04\\05.log");

  // a key that does not exist: 0 and no log line
  EXPECT_EQ(Erase_Data(29, "none", past, 1), 0);
  EXPECT_FALSE(QFile::exists(log));

  Clear_History();
  Rec_History.Key = "20080405123";
  Rec_History.code = "123";
  Rec_History.YMD = "20080405";
  Rec_History.No = "1";
  Rec_History.Nae = "고혈압 가족력";
  ASSERT_EQ(Save_Data(29, "20080405123", past, 1), 0);
  Clear_History55();
  Rec_History55.Key = "20080405456";
  Rec_History55.code = "456";
  Rec_History55.YMD = "20080405";
  Rec_History55.No = "2";
  ASSERT_EQ(Save_Data(55, "20080405456", diag, 1), 0);

  EXPECT_EQ(Erase_Data(29, "20080405123", past, 1), 0);
  EXPECT_EQ(Erase_Data(55, "20080405456", diag, 1), 0);
  EXPECT_EQ(Scalar(past, "SELECT count(*) FROM history").toInt(), 0);

  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = Cp949_Decode(f.readAll());
  const QString first = QString("20080405123").leftJustified(30) + "\t" + QString("123").leftJustified(15) +
                        "\t20080405\t" + QString("1").leftJustified(4) + "\r\n";
  const QString second = QString("20080405456").leftJustified(30) + "\t" + QString("456").leftJustified(15) +
                         "\t20080405\t" + QString("2").leftJustified(4) + "\r\n";
  EXPECT_EQ(text, first + second);

  // other tables keep no log
  MakeDb(kPerson, {17});
  Fill_Person("1", "홍길동");
  ASSERT_EQ(Save_Data(17, "1", kPerson, 1), 0);
  EXPECT_EQ(Erase_Data(17, "1", kPerson, 1), 0);
  EXPECT_EQ(f.size(), Cp949_Encode(first + second).size());
}

TEST_F(RecordsTest, TablesWithoutRecordTellWhetherTheKeyExistsAndDelete) {
  const QString lab = "c:\\qel\\db\\LAB.mdb";
  auto db = Database::Open(lab, Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE lab_list (Key TEXT COLLATE RTRIM, chtno TEXT COLLATE RTRIM, ymd TEXT)"));
  ASSERT_TRUE(db->Exec("INSERT INTO lab_list VALUES ('k1', '77', '20260101'), ('k2', '77', '20260102')"));
  db.reset();
  EXPECT_TRUE(Find_Data(49, "k1", lab, 1));
  EXPECT_TRUE(Find_Data(49, "77", lab, 2));
  EXPECT_FALSE(Find_Data(49, "78", lab, 2));
  EXPECT_EQ(Erase_Data(49, "77", lab, 2), 0);  // one row: the first with the key
  EXPECT_EQ(Scalar(lab, "SELECT group_concat(Key) FROM lab_list").toString(), "k2");
  EXPECT_EQ(Save_Data(49, "k9", lab, 1), 9);  // no record: nothing to write
  EXPECT_EQ(Scalar(lab, "SELECT count(*) FROM lab_list").toInt(), 1);
}

// Connections are kept between calls: they must hold no lock, and must notice a file that was
// replaced by a copy or removed.
TEST_F(RecordsTest, OwnRowsCommitWholeOrNotAtAll) {
  MakeDb(kPerson, {17});
  auto insert = [](const QString& v) {
    return [v](Database& db, DbError* err) { return db.Exec("INSERT INTO own VALUES (?)", {v}, err); };
  };
  ASSERT_TRUE(Open(kPerson)->Exec("CREATE TABLE own (v TEXT)"));
  DbError e;
  ASSERT_TRUE(Data_Transact(kPerson, insert("a"), &e));
  // a failing statement after a written row leaves nothing behind, and says why
  EXPECT_FALSE(Data_Transact(kPerson, [&](Database& db, DbError* err) {
    return insert("b")(db, err) && db.Exec("INSERT INTO missing VALUES (1)", {}, err);
  }, &e));
  EXPECT_TRUE(e.Failed());
  // the caller abandoning the rows after writing one keeps nothing either
  EXPECT_FALSE(Data_Transact(kPerson, [&](Database& db, DbError* err) { return insert("c")(db, err) && false; }, &e));
  auto other = Open(kPerson);
  EXPECT_EQ(other->Scalar("SELECT group_concat(v) FROM own").toString(), "a");
  ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));  // no lock of ours is left
  other->Rollback();
  e = DbError{};
  EXPECT_FALSE(Data_Transact("c:\\qel\\db\\NONE.mdb", insert("d"), &e));
  EXPECT_EQ(e.code, 14);
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\db\\NONE.mdb")));
}

TEST_F(RecordsTest, KeptConnectionsHoldNoLockAndNoticeReplacedFiles) {
  MakeDb(kPerson, {17});
  Fill_Person("1", "홍길동");
  ASSERT_EQ(Save_Data(17, "1", kPerson, 1), 0);
  ASSERT_TRUE(Find_Data(17, "1", kPerson, 1));
  {
    auto other = Open(kPerson);
    ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));  // no lock of ours is in the way
    other->Rollback();
  }
  const QString copy = "c:\\qel\\db\\PERSON_Old.mdb";
  ASSERT_TRUE(Db_BackupCopy(kPerson, copy));
  Fill_Person("2", "김철수");
  ASSERT_EQ(Save_Data(17, "2", kPerson, 1), 0);
  ASSERT_TRUE(Find_Data(17, "2", kPerson, 1));

  ASSERT_TRUE(Db_BackupCopy(copy, kPerson));  // the older copy put back in place
  EXPECT_FALSE(Find_Data(17, "2", kPerson, 1));
  EXPECT_TRUE(Find_Data(17, "1", kPerson, 1));

  ASSERT_TRUE(QFile::remove(root_->Local(kPerson)));
  EXPECT_FALSE(Find_Data(17, "1", kPerson, 1));
  EXPECT_EQ(Data_Err.code, 14);  // cannot open
  MakeDb(kPerson, {17});
  EXPECT_FALSE(Find_Data(17, "1", kPerson, 1));
  EXPECT_FALSE(Data_Err.Failed());

  // another workstation adds a column: the kept statement follows the table
  Fill_Person("3", "이영희");
  ASSERT_EQ(Save_Data(17, "3", kPerson, 1), 0);
  ASSERT_TRUE(Find_Data(17, "3", kPerson, 1));
  ASSERT_TRUE(Open(kPerson)->Exec("ALTER TABLE person ADD COLUMN Extra TEXT"));
  ASSERT_TRUE(Find_Data(17, "3", kPerson, 1));
  EXPECT_EQ(Rec_Person.Nm, QString("이영희").leftJustified(12));
  EXPECT_EQ(Rec_Person.Tel, QString("010-1234-5678").leftJustified(20));
}

// Finds under a read hold take the file's lock once and see its rows; another workstation still
// reads; once the hold ends the file is written as before. A hold on a missing file holds nothing.
TEST_F(RecordsTest, AReadHoldKeepsOneReadTransactionForItsFinds) {
  MakeDb(kPerson, {17});
  Fill_Person("1", "홍길동");
  ASSERT_EQ(Save_Data(17, "1", kPerson, 1), 0);
  {
    const Data_ReadHold hold(kPerson);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Find_Data(17, "1", kPerson, 1));
    EXPECT_FALSE(Find_Data(17, "2", kPerson, 1));
    EXPECT_FALSE(Data_Err.Failed());
    EXPECT_EQ(Open(kPerson)->Scalar("SELECT count(*) FROM person").toInt(), 1);
  }
  Fill_Person("2", "김철수");
  EXPECT_EQ(Save_Data(17, "2", kPerson, 1), 0);
  EXPECT_TRUE(Find_Data(17, "2", kPerson, 1));
  { const Data_ReadHold none("c:\\qel\\db\\NONE.mdb"); }
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\db\\NONE.mdb")));
}

TEST_F(RecordsTest, SchemaNamesIndexesPerTableAndRefusesDuplicateKeys) {
  const QString chart = MakeDb("c:\\qel\\db\\CH2604.mdb", {33, 35, 37, 330});
  auto db = Open(chart);
  for (const char* index : {"dis_key", "dis_sw", "slip_key", "slip_ymd", "present_code", "DisDay_key", "DisDay_ymd"})
    EXPECT_TRUE(db->IndexExists(index)) << index;
  EXPECT_EQ(Schema_IndexName("person", "pid"), "person_pid");
  // DisDay: the record's columns, the extra No after the date, ro1 to ro12 last
  const QStringList cols = db->Columns("DisDay");
  EXPECT_EQ(cols.mid(0, 5), QStringList({"Key", "code", "Sw", "YMD", "No"}));
  EXPECT_EQ(cols.last(), "ro12");
  EXPECT_TRUE(db->Exec("INSERT INTO slip (Key) VALUES ('a')"));
  EXPECT_FALSE(db->Exec("INSERT INTO slip (Key) VALUES ('a   ')"));  // the same key to a seek
  // columns not written take one blank or 0
  EXPECT_EQ(db->Scalar("SELECT nm1 || '|' || gb1 FROM slip").toString(), " |0");
  // creating again leaves the table as it is
  EXPECT_TRUE(Schema_CreateTable(*db, 35));
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM slip").toInt(), 1);
  DbError e;
  EXPECT_FALSE(Schema_CreateTable(*db, 47, &e));  // no record, no base schema
}

}  // namespace
}  // namespace qel
