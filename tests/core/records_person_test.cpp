// Patients, the side table, visits and card payments: the rules of these records beyond the round trip.
#include "core/records/person_records.h"
#include "tests/core/records_fixture.h"

namespace qel {
namespace {

using test::RecordsTest;

const QString kPersonDb = QStringLiteral("c:\\qel\\db\\PERSON.mdb");
const QString kList = QStringLiteral("c:\\qel\\db\\LIST2008.mdb");

// Clears the whole global record first, so that nothing left by an earlier find or test reaches
// the next save. The two texts are set at their own length, unpadded.
void New_Person(const QString& code, const QString& name) {
  Clear_Person();
  Rec_Person.code = code;
  Rec_Person.Nm = name;
}

TEST_F(RecordsTest, ClearPersonSetsSusinAndBlanksTheRest) {
  // Values other than the cleared ones go in first; on a fresh record the checks below would prove
  // little.
  Rec_Person.gb[3] = 4;
  Rec_Person.jhbr[5] = 2;
  Rec_Person.Susin = 0;
  Rec_Person.pnm[2] = "x";
  Clear_Person();
  EXPECT_EQ(Rec_Person.Susin, 1);
  EXPECT_EQ(Rec_Person.gb[3], 0);
  EXPECT_EQ(Rec_Person.jhbr[5], 0);
  EXPECT_EQ(Rec_Person.pnm[2], QString(12, ' '));
  EXPECT_EQ(Rec_Person.Addr1, QString(50, ' '));
  EXPECT_EQ(Rec_Person.jk[1], QString(8, ' '));
}

// A text longer than its field is cut: as-is fields to their width, fitted fields by bytes.
TEST_F(RecordsTest, LongTextsAreCutToTheirFields) {
  MakeDb(kPersonDb, {17});
  // The code is longer than its 15 characters, so the save below is given the key already cut to
  // the form in which the row stores it.
  New_Person("1234567890123456789", "홍길동홍길동홍");  // 19 characters; seven syllables, 14 bytes
  Rec_Person.Tel = "0101234567890123456789012";          // 25 characters into 20
  Rec_Person.Addr1 = QString(49, 'a') + "가";             // 51 bytes in 50 characters
  ASSERT_EQ(Save_Data(17, "123456789012345", kPersonDb, 1), 0);
  auto db = Open(kPersonDb);
  EXPECT_EQ(db->Scalar("SELECT code FROM person").toString(), "123456789012345");
  // Five syllables take 10 bytes; a sixth would end at byte 12, beyond the 11 that count.
  EXPECT_EQ(db->Scalar("SELECT Nm FROM person").toString(), "홍길동홍길");  // the first 11 bytes, whole characters
  EXPECT_EQ(db->Scalar("SELECT Tel FROM person").toString(), "01012345678901234567");
  // The syllable would take bytes 50 and 51. It does not fit whole, so it is dropped and the 49
  // letters remain.
  EXPECT_EQ(db->Scalar("SELECT Addr1 FROM person").toString(), QString(49, 'a'));
  // An as-is field keeps its full width of blanks, unlike the fitted field checked next.
  EXPECT_EQ(db->Scalar("SELECT YMD FROM person").toString(), QString(8, ' '));
  EXPECT_EQ(db->Scalar("SELECT Mv FROM person").toString(), " ");  // a blank fitted field is one space
}

TEST_F(RecordsTest, SideTableOverlaysNameAndSixthClass) {
  MakeDb(kPersonDb, {17});
  // The side table lives in a database of its own, whose path is derived from that of the patient
  // database.
  const QString side = MakeDb(Person_SidePath(kPersonDb), {18});
  New_Person("1", "홍길동");
  Rec_Person.gb[6] = 2;
  ASSERT_EQ(Save_Data(17, "1", kPersonDb, 1), 0);
  ASSERT_EQ(Save_Data(18, "1", kPersonDb, 1), 0);
  // the side row holds code, name and class; the patient row no class
  EXPECT_EQ(Scalar(side, "SELECT Nm || '|' || gb6 FROM personsub").toString(), "홍길동|2");
  EXPECT_EQ(Open(kPersonDb)->Columns("person").filter("gb6", Qt::CaseInsensitive).size(), 0);

  struct Case {
    const char* sideName;  // nullptr: empty value
    QVariant sideClass;
    QString name;
    int16_t gb6;
  };
  // A name of blanks, an empty one and a NULL all leave the patient's own name standing. The class
  // is taken from the side row in all four cases, with NULL read as 0.
  const Case cases[] = {
      {"김철수", 3, QString("김철수").leftJustified(12), 3},
      {"   ", 4, QString("홍길동").leftJustified(12), 4},
      {"", QVariant(), QString("홍길동").leftJustified(12), 0},
      {nullptr, 5, QString("홍길동").leftJustified(12), 5},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Open(side)->Exec("UPDATE personsub SET Nm = ?, gb6 = ?",
                                 {c.sideName ? QVariant(QString(c.sideName)) : QVariant(), c.sideClass}));
    // Table 17 is found first to bring back the patient's own name; otherwise the name overlaid in
    // the previous pass would still be in the record.
    ASSERT_TRUE(Find_Data(17, "1", kPersonDb, 1));
    // The 9 appears in no side row, so a find that left the class alone would show, also where 0
    // is expected.
    Rec_Person.gb[6] = 9;
    ASSERT_TRUE(Find_Data(18, "1", kPersonDb, 1)) << Data_Err.text.toStdString();
    EXPECT_EQ(Rec_Person.Nm, c.name) << (c.sideName ? c.sideName : "null");
    EXPECT_EQ(Rec_Person.gb[6], c.gb6);
    EXPECT_EQ(Rec_Person.code, QString("1").leftJustified(15));
  }
  // a patient without a side row keeps what table 17 gave
  ASSERT_TRUE(Open(side)->Exec("DELETE FROM personsub"));
  ASSERT_TRUE(Find_Data(17, "1", kPersonDb, 1));
  EXPECT_FALSE(Find_Data(18, "1", kPersonDb, 1));
  EXPECT_EQ(Rec_Person.Nm, QString("홍길동").leftJustified(12));
  // A missing side row is an ordinary outcome: the find returns false without showing a dialog.
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(RecordsTest, LastVisitDateIsWrittenWhenSetAndNeverRead) {
  MakeDb(kPersonDb, {17});
  New_Person("1", "홍길동");
  Rec_Person.LastYMD = "20260105";
  ASSERT_EQ(Save_Data(17, "1", kPersonDb, 1), 0);
  ASSERT_TRUE(Find_Data(17, "1", kPersonDb, 1));
  // The row holds 20260105, yet the find gives blanks. The save below must therefore treat a blank
  // date as nothing to write, or it would wipe the stored one.
  EXPECT_EQ(Rec_Person.LastYMD, QString(8, ' '));
  Rec_Person.Tel = "02-555-1234";
  ASSERT_EQ(Save_Data(17, "1", kPersonDb, 1), 0);  // find followed by save: the stored date stays
  EXPECT_EQ(Scalar(kPersonDb, "SELECT LastYMD || Tel FROM person").toString(), "2026010502-555-1234");
}

TEST_F(RecordsTest, EarlierClaimProgramHasWiderNamesAndNoSideTable) {
  // The build is set before the clear and before the table is made, because the field widths
  // depend on it.
  App_Build = AppBuild::Qel_Ask_200803;
  Clear_Person();
  EXPECT_EQ(Rec_Person.Nm.size(), 40);
  EXPECT_EQ(Rec_Person.pnm[1].size(), 40);
  MakeDb(kPersonDb, {17});
  // At 38 bytes the text fits the 40 of this build but would be cut to five syllables by the 12 of
  // the chart program.
  New_Person("1", "대한민국서울특별시강남구청어린이집원장");  // 19 syllables, 38 bytes
  ASSERT_EQ(Save_Data(17, "1", kPersonDb, 1), 0);
  ASSERT_TRUE(Find_Data(17, "1", kPersonDb, 1));
  EXPECT_EQ(Rec_Person.Nm, QString("대한민국서울특별시강남구청어린이집원장").leftJustified(40));
  // Table 18 is unknown to this build, so the find fails with a message, unlike the silent miss of
  // an absent row.
  EXPECT_FALSE(Find_Data(18, "1", kPersonDb, 1));
  EXPECT_EQ(Messages(), QStringList("테이블명 또는 인덱스명이 없습니다."));
}

// The visit list's date conditions: OdPrice from visit year 2007, gb6 and Jiwon from 2008-04-01.
TEST_F(RecordsTest, VisitDateDecidesWhichColumnsAreReadAndWritten) {
  struct Case {
    const char* ymd;
    bool odPrice, gb6;
  };
  // The dates lie on both sides of the two limits: the last day of 2006 and the first of 2007,
  // then 31 March and 1 April 2008.
  const Case cases[] = {
      {"20061231", false, false},
      {"20070101", true, false},
      {"20080331", true, false},
      {"20080401", true, true},
  };
  MakeDb(kList, {19});
  for (const Case& c : cases) {
    const QString key = QString(c.ymd) + "100";
    // a row whose three columns hold values of their own
    auto db = Open(kList);
    ASSERT_TRUE(db->Exec("INSERT INTO list (Key, YMD, OdPrice, gb6, Jiwon) VALUES (?, ?, 77, 9, 99)", {key, c.ymd}));
    db.reset();
    ASSERT_TRUE(Find_Data(19, key, kList, 1));
    // A column outside its date range reads as 0 even though the row holds a value, so stored
    // values are not taken on trust for early visits.
    EXPECT_EQ(Rec_List.OdPrice, c.odPrice ? 77 : 0) << c.ymd;
    EXPECT_EQ(Rec_List.gb[6], c.gb6 ? 9 : 0) << c.ymd;
    EXPECT_EQ(Rec_List.Jiwon, Currency::FromWon(c.gb6 ? 99 : 0)) << c.ymd;
    Rec_List.OdPrice = 3;
    Rec_List.gb[6] = 1;
    Rec_List.Jiwon = Currency::FromDouble(5.5);
    ASSERT_EQ(Save_Data(19, key, kList, 1), 0);
    // Where the date rules a column out, the save leaves the 77 in place instead of writing the 3.
    // For 20070101 OdPrice becomes 3, while gb6 stays 9 and Jiwon 99.
    EXPECT_EQ(Scalar(kList, "SELECT OdPrice FROM list WHERE Key = ?", {key}).toInt(), c.odPrice ? 3 : 77) << c.ymd;
    EXPECT_EQ(Scalar(kList, "SELECT gb6 FROM list WHERE Key = ?", {key}).toInt(), c.gb6 ? 1 : 9) << c.ymd;
    EXPECT_EQ(Scalar(kList, "SELECT Jiwon FROM list WHERE Key = ?", {key}).toDouble(), c.gb6 ? 5.5 : 99) << c.ymd;
  }
  // the earlier claim program never touches gb6 and Jiwon
  App_Build = AppBuild::Qel_Ask_200803;
  ASSERT_TRUE(Find_Data(19, "20080401100", kList, 1));
  EXPECT_EQ(Rec_List.gb[6], 0);
  Rec_List.gb[6] = 4;
  ASSERT_EQ(Save_Data(19, "20080401100", kList, 1), 0);
  // The loop's last pass left 1 in this row; the 4 set above must not replace it.
  EXPECT_EQ(Scalar(kList, "SELECT gb6 FROM list WHERE Key = '20080401100'").toInt(), 1);
}

TEST_F(RecordsTest, CardNumbersAreMaskedAndTracksNeverStored) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Sixteen digits keep the first six and last four, with hyphens left in place; the 11-digit
  // number keeps only its last four. Start marks and whatever follows the separator are dropped,
  // so "=2512" leaves nothing.
  const Case cases[] = {
      {";4111111111111111=25121011234567890?", "411111******1111"},
      {"%B5409123412341234^HONG/GILDONG^2512101000000?", "540912******1234"},
      {"9410-1234-5678-9012", "9410-12**-****-9012"},
      {"01012345678", "*******5678"},
      {"", ""},
      {"=2512", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Card_MaskNumber(c.in), QString(c.out)) << c.in;

  const QString pay = "c:\\qel\\db\\payment.mdb";
  auto db = Database::Open(pay, Database::Create);
  // This table is made straight from its layout under a given name, not by a table number as
  // MakeDb does.
  ASSERT_TRUE(Schema_CreateLayoutTable(*db, "payment", Payment_Layout, {"code"}));
  db.reset();
  Clear_Payment();
  Rec_Payment.code = "123";
  Rec_Payment.YMD = "20260105";
  Rec_Payment.TrackData = "4111111111111111=25121011234567890";
  Rec_Payment.TradePrice = 15000;
  Rec_Payment.Approvalno = "12345678";
  DbError e;
  EXPECT_EQ(Payment_AddRow(pay, &e), 0) << e.text.toStdString();
  EXPECT_EQ(Payment_AddRow(pay, &e), 1);  // one row per chart number and date
  // The masked number is 16 characters long and is padded with blanks to the 37 of the field.
  EXPECT_EQ(Scalar(pay, "SELECT TrackData FROM payment").toString(), QString("411111******1111").leftJustified(37));
  EXPECT_EQ(Scalar(pay, "SELECT TradePrice || Approvalno FROM payment").toString(), "1500012345678");
  EXPECT_EQ(Scalar(pay, "SELECT count(*) FROM payment").toInt(), 1);
  EXPECT_EQ(Rec_Payment.TrackData, "4111111111111111=25121011234567890");  // the record itself is not changed
}

}  // namespace
}  // namespace qel
