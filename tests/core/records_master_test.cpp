// The master tables: fee-schedule layouts and age pairs, disease flags, numeric setup keys, and the
// demo clinic's code tables made and read through the same layouts.
#include "core/records/master_records.h"
#include "core/text_width.h"
#include "tests/core/records_fixture.h"

namespace qel {
namespace {

using test::RecordsTest;

// The fee tests share this path; the file itself is made by each test under its own temporary
// root.
const QString kMedi = QStringLiteral("c:\\qel\\db\\MEDI.mdb");

TEST_F(RecordsTest, FeeSlotMatrixOnlyInTheSecondLayout) {
  MakeDb(kMedi, {15});
  // Both layouts run against one file made before the loop, so the global Medi_Ver alone decides
  // which columns the store handles.
  for (int16_t ver : {1, 2}) {
    Medi_Ver = ver;
    // Both passes insert the same code, so the row of the first pass has to go before the second
    // insert.
    ASSERT_TRUE(Open(kMedi)->Exec("DELETE FROM medi"));
    ASSERT_TRUE(Open(kMedi)->Exec("INSERT INTO medi (code, br11, br75) VALUES ('AA154', 5, 6)"));
    ASSERT_TRUE(Find_Data(15, "AA154", kMedi, 1));
    // The digits of the column name are the two indexes: br75 is brk[7][5]. Under version 1 the
    // find gives 0 although the row holds 5 and 6.
    EXPECT_EQ(Rec_Medi.brk[1][1], ver == 2 ? 5 : 0);
    EXPECT_EQ(Rec_Medi.brk[7][5], ver == 2 ? 6 : 0);
    Rec_Medi.brk[1][1] = 8;
    Rec_Medi.brk[7][5] = 9;
    ASSERT_EQ(Save_Data(15, "AA154", kMedi, 1), 0);
    // SQLite joins the two numbers as text. Version 2 stores 8 and 9, giving "89"; version 1 must
    // leave the columns it did not read, giving "56".
    EXPECT_EQ(Scalar(kMedi, "SELECT br11 || br75 FROM medi").toString(), ver == 2 ? "89" : "56");
  }
}

TEST_F(RecordsTest, AgeLimitIsStoredOnlyWithItsSwitch) {
  MakeDb(kMedi, {15});
  struct Case {
    int16_t age, sw, storedAge, storedSw;
  };
  // Age and switch are stored together or not at all: 12 with switch 1 stays 12/1, while 12/0 and
  // 0/1 both end as 0/0.
  const Case cases[] = {{12, 0, 0, 0}, {12, 1, 12, 1}, {0, 1, 0, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    Clear_Medi();
    Rec_Medi.code = "AA154";
    Rec_Medi.DurAge[2] = c.age;
    Rec_Medi.DurAgeSw[2] = c.sw;
    // The four passes save under one key, and the queries below have no WHERE, so they rely on
    // later saves updating the first row.
    ASSERT_EQ(Save_Data(15, "AA154", kMedi, 1), 0);
    EXPECT_EQ(Scalar(kMedi, "SELECT DurAge2 FROM medi").toInt(), c.storedAge) << c.age << "/" << c.sw;
    EXPECT_EQ(Scalar(kMedi, "SELECT DurAgeSw2 FROM medi").toInt(), c.storedSw) << c.age << "/" << c.sw;
    EXPECT_EQ(Rec_Medi.DurAge[2], c.age);  // the record is left as the caller filled it
  }
}

TEST_F(RecordsTest, LongStoredTextsAreCutByTheFind) {
  MakeDb(kMedi, {15});
  const QString name = QString(30, QChar(0xAC00)) + QString(30, 'x');  // 60 characters
  // Plain SQL puts all 60 characters in the row, so the cut seen below is the work of the find
  // alone.
  ASSERT_TRUE(Open(kMedi)->Exec("INSERT INTO medi (code, nmk5, price15) VALUES ('AA154', ?, 20200.5)", {name}));
  ASSERT_TRUE(Find_Data(15, "AA154", kMedi, 1));
  // The cut counts characters: 50 of them are the 30 syllables and 20 of the x. At two bytes a
  // syllable, 50 bytes would hold only 25 syllables.
  EXPECT_EQ(Rec_Medi.nmk[5], name.left(50));
  EXPECT_EQ(Rec_Medi.price[1][5], Currency::FromDouble(20200.5));
  // the second index seeks on slot 5's Korean name
  EXPECT_TRUE(Find_Data(15, name, kMedi, 2));
}

TEST_F(RecordsTest, DiseaseFlagsAreReadWhenPresentAndNeverWritten) {
  const QString dis = "c:\\qel\\db\\DIS.mdb";
  // an older disease master without the two flags
  auto db = Database::Open(dis, Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE dis (code TEXT COLLATE RTRIM, Nmk TEXT, Nme TEXT, Kwa SMALLINT, Mycode TEXT, "
                       "tn1 SMALLINT, tn2 SMALLINT, Tt1 TEXT, Tt2 TEXT)"));
  ASSERT_TRUE(db->Exec("INSERT INTO dis VALUES ('J00', '감기', 'Cold', 1, 'C1', 0, 0, ' ', ' ')"));
  // The creating connection is closed before the store opens the file through its own.
  db.reset();
  ASSERT_TRUE(Find_Data(13, "J00", dis, 1));
  EXPECT_EQ(Rec_DisMaster.Psw, " ");
  EXPECT_EQ(Rec_DisMaster.Nmk, QString("감기").leftJustified(60));
  EXPECT_TRUE(Find_Data(13, "C1", dis, 4));  // by the clinic's own code

  // A column added without a DEFAULT holds NULL in the existing row, and the find must turn that
  // into a blank. The store has already read this table once without the column, so it must notice
  // the change.
  ASSERT_TRUE(Open(dis)->Exec("ALTER TABLE dis ADD COLUMN Psw TEXT"));
  ASSERT_TRUE(Open(dis)->Exec("ALTER TABLE dis ADD COLUMN Ssw TEXT"));
  ASSERT_TRUE(Find_Data(13, "J00", dis, 1));  // empty values: still found
  EXPECT_EQ(Rec_DisMaster.Ssw, " ");
  ASSERT_TRUE(Open(dis)->Exec("UPDATE dis SET Psw = 'Y', Ssw = 'N'"));
  ASSERT_TRUE(Find_Data(13, "J00", dis, 1));
  EXPECT_EQ(Rec_DisMaster.Psw + Rec_DisMaster.Ssw, "YN");
  Rec_DisMaster.Psw = "N";
  ASSERT_EQ(Save_Data(13, "J00", dis, 1), 0);
  // The record said N when it was saved, but the row still holds the Y set by SQL.
  EXPECT_EQ(Scalar(dis, "SELECT Psw FROM dis").toString(), "Y");
}

TEST_F(RecordsTest, SetupIsSoughtByItsNumericCode) {
  const QString setup = MakeDb("c:\\qel\\setup.mdb", {9});
  Clear_Setup();
  Rec_Setup.code = 12;
  Rec_Setup.Nm = "03.정신과";
  ASSERT_EQ(Save_Data(9, "12", setup, 1), 0);
  // Blanks on either side of the key must not matter, because the code column is compared as a
  // number.
  for (const char* key : {"12", " 12", "12  "}) {
    ASSERT_TRUE(Find_Data(9, key, setup, 1)) << key;
    EXPECT_EQ(Rec_Setup.code, 12);
    EXPECT_EQ(Rec_Setup.Nm, QString("03.정신과").leftJustified(50));
  }
  EXPECT_FALSE(Find_Data(9, "abc", setup, 1));
  EXPECT_EQ(Scalar(setup, "SELECT typeof(code) FROM Setup").toString(), "integer");
}

TEST_F(RecordsTest, DemoClinicCodeTablesAreMadeAndReadThroughTheLayouts) {
  Data_CloseAll();
  // The old root must be gone before the new one is built. A plain assignment would construct the
  // second while the first still exists.
  root_.reset();
  root_ = std::make_unique<test::TempRoot>(true);
  const QString medi = "C:\\QEL\\DB\\MEDI.mdb";
  ASSERT_TRUE(Find_Data(15, "AA154", medi, 1)) << Data_Err.text.toStdString();
  EXPECT_EQ(Trim(Rec_Medi.nmk[5]), "초진진찰료-의원");
  // a consultation code in points, class 4, dated 2026 with the 2025 slot before it
  EXPECT_EQ(Rec_Medi.price[1][5], Currency::FromDouble(163.53));
  EXPECT_EQ(Rec_Medi.br[1], 4);
  EXPECT_EQ(Rec_Medi.jk[5], "20260101");
  EXPECT_EQ(Rec_Medi.jk[4], "20250101");
  EXPECT_TRUE(Open(medi)->IndexExists("medi_nmk5"));
  ASSERT_TRUE(Find_Data(13, "J00", "C:\\QEL\\DB\\DIS.mdb", 1));
  EXPECT_EQ(Rec_DisMaster.Kwa, 1);
  EXPECT_TRUE(Find_Data(11, "00000000000", "C:\\QEL\\DB\\JOHAP.mdb", 1));
  EXPECT_TRUE(Find_Data(63, "20260101", "C:\\QEL\\DB\\HOLIDAY.mdb", 1));
  EXPECT_EQ(Trim(Rec_Holiday.Mem), "신정");
  // The setting holds the database path without its ".mdb" ending.
  ASSERT_TRUE(Find_Data(9, "23", "c:\\qel\\setup.mdb", 1));
  EXPECT_EQ(Trim(Rec_Setup.Nm), "C:\\QEL\\DB\\MEDI");
}

}  // namespace
}  // namespace qel
