// Chart records: the order page's date conditions per build, the write rules of the two diagnosis
// lists, empty ro values and long symptom lines.
#include "core/records/chart_records.h"
#include "tests/core/records_fixture.h"

namespace qel {
namespace {

using test::RecordsTest;

const QString kChart = QStringLiteral("c:\\qel\\db\\CH0804.mdb");

// Each case stores 7 and 70 directly, finds the row, then saves 2 and 20. Where build or date
// rules a column out, the find gives 0 and the save leaves the stored value alone, so the 0 in the
// record never overwrites the 7 or 70 in the file.
TEST_F(RecordsTest, OrderPageDateAndBuildDecideJiwonAndSixthClass) {
  struct Case {
    AppBuild build;
    const char* ymd;
    bool jiwon, gb6;
  };
  // The dates sit on both sides of the change, 31 March and 1 April 2008. A late date is not
  // enough by itself: QelSetting gets Jiwon but not gb6, and Qel_Ask_200803 gets neither.
  const Case cases[] = {
      {AppBuild::Qel, "20080331", false, false},
      {AppBuild::Qel, "20080401", true, true},
      {AppBuild::QelSetting, "20080401", true, false},
      {AppBuild::QelSetting, "20080331", false, false},
      {AppBuild::Qel_Ask_200803, "20080401", false, false},
  };
  MakeDb(kChart, {35});
  int n = 0;
  for (const Case& c : cases) {
    App_Build = c.build;
    // The counter keeps keys apart when cases share a date, as in "20080401123^02" and
    // "20080401123^03"; the key index refuses duplicates.
    const QString key = QString(c.ymd) + "123^" + QString::number(++n).rightJustified(2, '0');
    ASSERT_TRUE(Open(kChart)->Exec("INSERT INTO slip (Key, YMD, gb6, Jiwon) VALUES (?, ?, 7, 70)", {key, c.ymd}));
    ASSERT_TRUE(Find_Data(35, key, kChart, 1));
    EXPECT_EQ(Rec_Slip.gb[6], c.gb6 ? 7 : 0) << n;
    EXPECT_EQ(Rec_Slip.Jiwon, Currency::FromWon(c.jiwon ? 70 : 0)) << n;
    Rec_Slip.gb[6] = 2;
    Rec_Slip.Jiwon = Currency::FromWon(20);
    // The order lines depend on neither build nor date, so they must arrive in all five cases.
    Rec_Slip.Ln[30].nm = "아세트아미노펜";
    Rec_Slip.Ln[30].dos = 1.5f;
    ASSERT_EQ(Save_Data(35, key, kChart, 1), 0);
    EXPECT_EQ(Scalar(kChart, "SELECT gb6 FROM slip WHERE Key = ?", {key}).toInt(), c.gb6 ? 2 : 7) << n;
    EXPECT_EQ(Scalar(kChart, "SELECT Jiwon FROM slip WHERE Key = ?", {key}).toInt(), c.jiwon ? 20 : 70) << n;
    EXPECT_EQ(Scalar(kChart, "SELECT nm30 || '|' || dos30 FROM slip WHERE Key = ?", {key}).toString(),
              "아세트아미노펜|1.5");
  }
}

// The dated list writes its texts trimmed (blank: empty), the patient's list fitted (blank: one space).
TEST_F(RecordsTest, DiagnosisListsWriteBlanksTheirOwnWay) {
  MakeDb(kChart, {33, 330});
  Clear_ChtDis();
  Rec_ChtDis.Key = "123";
  Rec_ChtDis.Dx[1].code = "J00";
  ASSERT_EQ(Save_Data(33, "123", kChart, 1), 0);
  Clear_DisDay();
  Rec_DisDay.Key = "20080401123";
  Rec_DisDay.YMD = "20080401";
  Rec_DisDay.Dx[1].code = "J00";
  Rec_DisDay.Dx[2].nm = "  감기  ";
  ASSERT_EQ(Save_Data(330, "20080401123", kChart, 1), 0);
  EXPECT_EQ(Scalar(kChart, "SELECT nm1 || '|' || temptext1 || '|' || code1 FROM dis").toString(),
            " | |J00       ");
  // Only the outer blanks of "  감기  " go, and the untouched nm1 and tt1 come out empty.
  EXPECT_EQ(Scalar(kChart, "SELECT nm1 || '|' || nm2 || '|' || tt1 FROM DisDay").toString(), "|감기|");

  // empty ro values read as 0; the rest of an empty row still fails the find
  ASSERT_TRUE(Open(kChart)->Exec("UPDATE dis SET ro1 = NULL, ro12 = NULL, kwa3 = 4"));
  ASSERT_TRUE(Open(kChart)->Exec("UPDATE DisDay SET ro5 = NULL"));
  // A leftover 9 tells an empty value read as 0 from a field the find never touched.
  Rec_ChtDis.Dx[1].ro = 9;
  ASSERT_TRUE(Find_Data(33, "123", kChart, 1));
  EXPECT_EQ(Rec_ChtDis.Dx[1].ro, 0);
  EXPECT_EQ(Rec_ChtDis.Dx[3].kwa, 4);
  ASSERT_TRUE(Find_Data(330, "20080401123", kChart, 1));
  // The trimming is not visible after a find, which pads the text to the field's 50 characters
  // again.
  EXPECT_EQ(Rec_DisDay.Dx[2].nm, QString("감기").leftJustified(50));
  EXPECT_EQ(Rec_DisDay.Dx[5].ro, 0);
  ASSERT_TRUE(Open(kChart)->Exec("UPDATE dis SET kwa3 = NULL"));
  EXPECT_FALSE(Find_Data(33, "123", kChart, 1));
  // The stored code is still J00; the failed find blanked the whole record, not just the field it
  // stumbled on.
  EXPECT_EQ(Rec_ChtDis.Dx[1].code, QString(10, ' '));
}

TEST_F(RecordsTest, SymptomLinesLongerThanTheFieldAreCutByTheFind) {
  MakeDb(kChart, {37});
  // Sixty Hangul characters take 120 bytes in the Korean code page. The find cuts by characters
  // and keeps 50; a cut at 50 bytes would keep 25.
  const QString line = QString(60, QChar(0xB098));
  // The pre columns not named here take the schema's default of one blank rather than NULL, which
  // would fail the find.
  ASSERT_TRUE(Open(kChart)->Exec("INSERT INTO present (Key, pre1, pre30) VALUES ('k', ?, 'x')", {line}));
  Clear_Present43();
  Rec_Present43.pre[1] = "set";
  ASSERT_TRUE(Find_Data(37, "k", kChart, 1));
  EXPECT_EQ(Rec_Present.pre[1], line.left(50));
  EXPECT_EQ(Rec_Present.pre[30], QString("x").leftJustified(50));
  EXPECT_EQ(Rec_Present43.pre[1], "set");  // the set's record is another global of the same layout
}

}  // namespace
}  // namespace qel
