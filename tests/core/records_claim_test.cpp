// Claim statements and inpatient episodes: every stored column is read back, so that a find
// followed by a save keeps what the row held.
#include "core/records/claim_records.h"
#include "tests/core/records_fixture.h"

namespace qel {
namespace {

using test::RecordsTest;

TEST_F(RecordsTest, ClaimStatementKeepsItsTextsAndCountsThroughFindAndSave) {
  const QString ask = MakeDb("c:\\qel\\db\\ASK2604.mdb", {25});
  Clear_AskHead();
  EXPECT_EQ(Rec_AskHead.tx[3], QString(10, ' '));
  Rec_AskHead.Key = "2604123";
  Rec_AskHead.he[0] = 3;
  Rec_AskHead.i[0] = Currency::FromDouble(1234.5);
  Rec_AskHead.ii[60] = Currency::FromWon(99);
  Rec_AskHead.TuYakJu = 4;
  Rec_AskHead.tx[1] = "RX 3 days";
  // fitted to their own length in characters, counted in bytes: a Hangul text loses its tail
  Rec_AskHead.tx[2] = "원외처방 내역";
  ASSERT_EQ(Save_Data(25, "2604123", ask, 1), 0);

  Clear_AskHead();
  ASSERT_TRUE(Find_Data(25, "2604123", ask, 1));
  EXPECT_EQ(Rec_AskHead.he[0], 3);
  EXPECT_EQ(Rec_AskHead.i[0], Currency::FromDouble(1234.5));
  EXPECT_EQ(Rec_AskHead.ii[60], Currency::FromWon(99));
  EXPECT_EQ(Rec_AskHead.TuYakJu, 4);
  EXPECT_EQ(Rec_AskHead.tx[1], "RX 3 days");
  EXPECT_EQ(Rec_AskHead.tx[2], "원외처   ");  // padded to its width in bytes: a second save keeps it
  Rec_AskHead.Ga = 1;
  ASSERT_EQ(Save_Data(25, "2604123", ask, 1), 0);
  EXPECT_EQ(Scalar(ask, "SELECT TuYakJu || '|' || tx1 || '|' || tx2 || '|' || tx3 FROM ask_head").toString(),
            "4|RX 3 days|원외처| ");

  // a statement file from before these columns is still read
  for (const char* c : {"tx1", "tx2", "tx3", "tx4", "tx5", "TuYakTeWon", "TuYakNeWe", "TuYakJu"})
    ASSERT_TRUE(Open(ask)->Exec(QStringLiteral("ALTER TABLE ask_head DROP COLUMN %1").arg(c)));
  ASSERT_TRUE(Find_Data(25, "2604123", ask, 1));
  EXPECT_EQ(Rec_AskHead.tx[1], QString(10, ' '));
  EXPECT_EQ(Rec_AskHead.Ga, 1);
}

TEST_F(RecordsTest, InpatientEpisodeReadsItsLaterColumnsWheneverPresent) {
  const QString ip = MakeDb("c:\\qel\\db\\IPINF.mdb", {61});
  Clear_IpInf();
  Rec_IpInf.Key = "123-1";
  Rec_IpInf.SanSaup = "12345";
  Rec_IpInf.SanYoyang = "Y";
  Rec_IpInf.SHTot = 1000.5f;
  ASSERT_EQ(Save_Data(61, "123-1", ip, 1), 0);
  // setting 416 empty: the values are read all the same, and survive a find and a save
  Setup_Ary(416) = "";
  ASSERT_TRUE(Find_Data(61, "123-1", ip, 1));
  EXPECT_EQ(Rec_IpInf.SanSaup, QString("12345").leftJustified(10));
  EXPECT_EQ(Rec_IpInf.SHTot, 1000.5f);
  ASSERT_EQ(Save_Data(61, "123-1", ip, 1), 0);
  EXPECT_EQ(Scalar(ip, "SELECT SanSaup || SanYoyang || SHTot FROM ipinf").toString(), "12345Y1000.5");

  // an inpatient file without the SH columns: found with the amounts 0, never saved to
  for (const char* c : {"SHTot", "SHBonin", "SHChung", "SHChogwa", "SHBonginSil"})
    ASSERT_TRUE(Open(ip)->Exec(QStringLiteral("ALTER TABLE ipinf DROP COLUMN %1").arg(c)));
  Rec_IpInf.SHTot = 5;
  ASSERT_TRUE(Find_Data(61, "123-1", ip, 1));
  EXPECT_EQ(Rec_IpInf.SHTot, 0.0f);
  EXPECT_EQ(Rec_IpInf.SanYoyang, QString("Y").leftJustified(3));
  EXPECT_EQ(Save_Data(61, "123-1", ip, 1), 9);
  EXPECT_EQ(Messages().size(), 1);
}

}  // namespace
}  // namespace qel
