// Loading a visit for pricing: set expansion into entry 2, merging into entry 3, the visit-level
// flags, the family prices, the drug-line classification and the lines that find no slot.
#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "tests/fee/print_qstring.h"

#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Each test builds a small database world and then runs Visit_Prepare on it. Medi and Set save
// fee-master and set rows into databases made by SetUp, and Line types a line straight into entry
// 1 of the global ChartTemp. Visit_Prepare then fills entries 2 and 3 and the visit-level globals,
// which the test reads back directly. Because that state is global, SetUp and TearDown both reset
// it. The last test needs no database: it hands Medi_BrClass a page and a row built in memory.
class VisitPrepare : public ::testing::Test {
 protected:
  void SetUp() override {
    // Medi_Ver is set before the tables are created, and a test that wants the other layout has to
    // build table 15 again after changing it.
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Ask_ClaimType = 0;
    Db_Medi = QStringLiteral("c:\\qel\\db\\medi");
    Db_SetPre = QStringLiteral("c:\\qel\\db\\setpre");
    // The paths are kept without their extension, so each use adds ".mdb". The numbers 15 and 41
    // are the table numbers later given to Save_Data.
    for (const auto& [path, table] : {std::pair{Db_Medi, int16_t(15)}, std::pair{Db_SetPre, int16_t(41)}}) {
      auto db = Database::Open(path + ".mdb", Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, table));
    }
    for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
    SetPre_Flag = false;
  }
  void TearDown() override {
    // The databases are closed while root_ still exists, since the fixture's members are destroyed
    // after TearDown.
    Data_CloseAll();
    Medi_Ver = 1;
    Setup_Ary.Clear();
    Ask_ClaimType = 0;
    SetPre_Flag = false;
    Visit_LinesLeft = 0;
    for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
  }

  // A fee-master row: slot 4 dated 20070101 and slot 5 dated 20080101 with its prices.
  void Medi(const QString& code, int16_t br1, int16_t br2, int16_t br4, int64_t p1, int64_t p2,
            const QString& name = QStringLiteral("명칭"), const QString& ycode = QString()) {
    // The slot number is built into names and prices, so a result tells which slot was read: name
    // "약" with p1 100 gives "약4" at 400 won and "약5" at 500. Slots 1 to 3 get no date here. The
    // row stays in the global Rec_Medi after the call.
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.br[1] = br1;
    Rec_Medi.br[2] = br2;
    Rec_Medi.br[4] = br4;
    Rec_Medi.Unit = QStringLiteral("T");
    Rec_Medi.tt[5] = QStringLiteral("10");
    for (int s : {4, 5}) {
      Rec_Medi.jk[s] = s == 4 ? QStringLiteral("20070101") : QStringLiteral("20080101");
      Rec_Medi.nmk[s] = name + QString::number(s);
      Rec_Medi.ycode[s] = ycode.isEmpty() ? code : ycode;
      Rec_Medi.price[1][s] = Currency::FromWon(p1 * s);
      Rec_Medi.price[2][s] = Currency::FromWon(p2 * s);
    }
    // ASSERT returns from this helper alone; the calling test runs on after a failed save.
    ASSERT_EQ(Save_Data(15, code, Db_Medi + ".mdb", 1), 0);
  }
  // A set prescription of lines {code, name, dos, day}.
  void Set(const QString& key, std::initializer_list<std::tuple<const char*, const char*, float, float>> lines) {
    // Ln is filled from index 1 in the order given, which is the order the expanded lines are
    // expected in. yb is the same on each line.
    Clear_Slip41();
    Rec_Slip41.Key = key;
    int k = 0;
    for (const auto& [code, nm, dos, day] : lines) {
      ++k;
      Rec_Slip41.Ln[k].code = QString::fromUtf8(code);
      Rec_Slip41.Ln[k].nm = QString::fromUtf8(nm);
      Rec_Slip41.Ln[k].dos = dos;
      Rec_Slip41.Ln[k].day = day;
      Rec_Slip41.Ln[k].yb = QStringLiteral("3T");
    }
    ASSERT_EQ(Save_Data(41, key, Db_SetPre + ".mdb", 1), 0);
  }
  // A line of entry 1.
  void Line(int i, const QString& code, float dos = 1, float day = 1, int16_t br1 = 10, int16_t br4 = 3,
            const QString& ycode = QString(), int16_t sw = 0) {
    // The claim code falls back to the code itself, so a test passes ycode only when the two must
    // differ.
    ChartTempLine& e = ChartTemp[1];
    e.code[i] = code;
    e.dos[i] = dos;
    e.day[i] = day;
    e.br1[i] = br1;
    e.br4[i] = br4;
    e.ycode[i] = ycode.isEmpty() ? code : ycode;
    e.sw[i] = sw;
    // Visit_Prepare expands references only while this flag is up. Line raises it and never lowers
    // it, so a test that wants it down must do that itself.
    if (code.startsWith(QLatin1String("**"))) SetPre_Flag = true;
  }
  // Counts up to the first blank code, so a gap ends the count and lines behind it are not seen.
  // The bound is tested first, which keeps the index n + 1 within ChartTemp_Lines.
  static int Count(int entry) {
    int n = 0;
    while (n < ChartTemp_Lines && !Trim(ChartTemp[entry].code[n + 1]).isEmpty()) ++n;
    return n;
  }

  test::TempRoot root_;
  // Records the messages shown during the test, so a test can count them and read their text.
  Dialog_Script script_;
};

TEST_F(VisitPrepare, EntryTwoPacksTheLinesAroundAnEmptySlot) {
  Line(1, "A1");
  // Slot 2 stays blank, so A3 has to move from slot 3 to slot 2 of entry 2. The codes differ, so
  // entry 3 keeps two lines as well.
  Line(3, "A3");
  EXPECT_TRUE(Visit_Prepare("2008-01-15"));
  EXPECT_EQ(Count(2), 2);
  EXPECT_EQ(Trim(ChartTemp[2].code[2]), "A3");
  EXPECT_EQ(Count(3), 2);
}

TEST_F(VisitPrepare, SetReferenceExpandsWithTheFeeMasterOfTheDate) {
  Medi("D1", 12, 5, 3, 100, 0, QStringLiteral("약"));
  Medi("M53", 53, 0, 1, 0, 0);
  Medi("P1", 26, 0, 5, 0, 10);
  // Four set lines, of which three are in the fee master: with A1 in front, entry 2 gets A1, D1+,
  // M53 and P1 in slots 1 to 4.
  Set("SET1", {{"D1+", "집약", 3, 5}, {"M53", "세트메모", 1, 1}, {"P1", "처치", 1, 1}, {"NONE", "없음", 1, 1}});
  Line(1, "A1");
  // The lower-case reference still finds SET1. Dose 0 and day 0 leave the set's own values
  // standing, here 3 and 5 for D1+.
  Line(2, "**set1", 0, 0);
  Clear_Medi();
  Rec_Medi.code = QStringLiteral("HELD");
  ASSERT_TRUE(Visit_Prepare("2008-01-15"));
  EXPECT_EQ(Rec_Medi.code, "HELD");  // the caller's record is left as it was
  const ChartTempLine& e = ChartTemp[2];
  ASSERT_EQ(Count(2), 4);  // the set line not in the fee master adds nothing
  // "+" is looked up without the mark and kept in the code; slot 5 (20080101) is in force.
  EXPECT_EQ(Trim(e.code[2]), "D1+");
  EXPECT_EQ(Trim(e.name[2]), QStringLiteral("약5"));
  EXPECT_FLOAT_EQ(e.price1[2], 500);
  EXPECT_EQ(Trim(e.jk[2]), "20080101");
  EXPECT_FLOAT_EQ(e.dos[2], 3);
  EXPECT_FLOAT_EQ(e.day[2], 5);
  EXPECT_EQ(Trim(e.yb[2]), "3T");
  EXPECT_EQ(Trim(e.unit[2]), "T");
  EXPECT_FLOAT_EQ(e.tt5[2], 10);
  EXPECT_EQ(e.br1[2], 12);
  EXPECT_EQ(e.br4[2], 3);
  // A memo class keeps the set's own text; payment kind 5 reads 7, and 8 from 2001.
  EXPECT_EQ(Trim(e.name[3]), QStringLiteral("세트메모"));
  EXPECT_EQ(e.br4[4], 8);

  ChartTemp_Clear(1);
  // Dose 2 replaces the set's 3, while day 0 keeps the set's 5. Without A1 in front, D1+ now lands
  // in slot 1.
  Line(1, "**SET1", 2, 0);
  ASSERT_TRUE(Visit_Prepare("20071231"));
  EXPECT_FLOAT_EQ(ChartTemp[2].dos[1], 2);  // the reference's dose overrides
  EXPECT_FLOAT_EQ(ChartTemp[2].day[1], 5);
  EXPECT_FLOAT_EQ(ChartTemp[2].price1[1], 400);  // slot 4 on 2007-12-31
  EXPECT_EQ(Trim(ChartTemp[2].jk[1]), "20070101");
}

TEST_F(VisitPrepare, DatedClassLayoutReadsTheClassesOfTheSlot) {
  // The database is closed before its file is removed, and table 15 is then created anew under
  // Medi_Ver 2.
  Data_CloseAll();
  QFile::remove(root_.Local(Db_Medi + ".mdb"));
  Medi_Ver = 2;
  {
    // The block ends the life of this handle before Save_Data works on the same file.
    auto db = Database::Open(Db_Medi + ".mdb", Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 15));
  }
  Clear_Medi();
  Rec_Medi.code = QStringLiteral("K1");
  Rec_Medi.br[1] = 10;  // the undated class is not read in this layout
  Rec_Medi.jk[5] = QStringLiteral("20080101");
  Rec_Medi.nmk[5] = QStringLiteral("마스터명");
  // Class 53 differs from the undated 10 above, so the result shows which of the two was read. It
  // also makes the line a memo, which is why the set's text wins over the master name.
  Rec_Medi.brk[1][5] = 53;
  Rec_Medi.brk[2][5] = 4;
  Rec_Medi.brk[4][5] = 2;
  ASSERT_EQ(Save_Data(15, "K1", Db_Medi + ".mdb", 1), 0);
  Set("S2", {{"K1", "세트의 메모", 1, 1}});
  Line(1, "**S2", 0, 0);
  ASSERT_TRUE(Visit_Prepare("2008-02-01"));
  EXPECT_EQ(ChartTemp[2].br1[1], 53);
  EXPECT_EQ(ChartTemp[2].br2[1], 4);
  EXPECT_EQ(ChartTemp[2].br4[1], 2);
  EXPECT_EQ(Trim(ChartTemp[2].name[1]), QStringLiteral("세트의 메모"));
  Medi_Ver = 1;
}

TEST_F(VisitPrepare, WithoutTheSetFlagAReferenceIsCopiedAndAnUnknownSetAddsNothing) {
  // Line raises the flag here, so the first run looks for the set, finds none and still returns
  // true with entry 2 empty.
  Line(1, "**NOSET");
  ASSERT_TRUE(Visit_Prepare("2008-01-15"));
  EXPECT_EQ(Count(2), 0);
  // With the flag down the same code passes through as an ordinary line.
  SetPre_Flag = false;
  ASSERT_TRUE(Visit_Prepare("2008-01-15"));
  EXPECT_EQ(Trim(ChartTemp[2].code[1]), "**NOSET");
}

TEST_F(VisitPrepare, MergingTable) {
  // The first line is X with dose 1 for 3 days; the fields ending in b describe the second line.
  // lines is the count expected in entry 3, and dos1 and day1 are its first slot. Merged doses
  // give 1 + 2 = 3 with days still 3, merged days give 3 + 4 = 7 with the dose still 1. Lines kept
  // apart leave 1 and 3.
  struct Case {
    const char* what;
    int16_t br1a, br1b;
    const char* codeb;
    float dosb, dayb;
    int16_t swb;
    int16_t claimType;
    const char* s247;
    int lines;
    float dos1, day1;
  } cases[] = {
      {"class 10, equal days: doses add", 10, 10, "X", 2, 3, 0, 0, "", 1, 3, 3},
      {"class 10, other days: two lines", 10, 10, "X", 2, 4, 0, 0, "", 2, 1, 3},
      {"class 10, other code", 10, 10, "Y", 2, 3, 0, 0, "", 2, 1, 3},
      {"class 10 non-covered never merges", 10, 10, "X+", 1, 3, 0, 0, "", 2, 1, 3},
      {"sw 1 never merges", 10, 10, "X", 1, 3, 1, 0, "", 2, 1, 3},
      {"class 53 slot takes no dose", 53, 53, "X", 1, 3, 0, 0, "", 2, 1, 3},
      {"class 13, equal dose: days add", 13, 13, "X", 1, 4, 0, 0, "", 1, 1, 7},
      {"class 13, other dose", 13, 13, "X", 2, 4, 0, 0, "", 2, 1, 3},
      {"class 13 in an additional claim", 13, 13, "X", 1, 4, 0, 2, "", 2, 1, 3},
      {"class 13 with setting 247: equal days, doses add", 13, 13, "X", 2, 3, 0, 0, "YES", 1, 3, 3},
      {"class 13 with setting 247: other days", 13, 13, "X", 1, 4, 0, 0, "YES", 2, 1, 3},
      {"lower-case code merges", 10, 10, "x", 2, 3, 0, 0, "", 1, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChartTemp_Clear(1);
    // Setting and claim type are written for each case, so a value from one case does not reach
    // the next.
    Setup_Ary(247) = QString::fromLatin1(c.s247);
    Ask_ClaimType = c.claimType;
    Line(1, "X", 1, 3, c.br1a);
    // The claim code is X even when the code is Y or X+, so an equal claim code is not enough to
    // merge lines of class 10.
    Line(2, QString::fromLatin1(c.codeb), c.dosb, c.dayb, c.br1b, 3, "X", c.swb);
    ChartTemp[1].yb[1] = ChartTemp[1].yb[2] = QStringLiteral("3T");
    ASSERT_TRUE(Visit_Prepare("2008-01-15"));
    EXPECT_EQ(Count(3), c.lines);
    EXPECT_FLOAT_EQ(ChartTemp[3].dos[1], c.dos1);
    EXPECT_FLOAT_EQ(ChartTemp[3].day[1], c.day1);
    EXPECT_EQ(Count(2), 2);  // entry 2 keeps both
  }
}

TEST_F(VisitPrepare, DrugLinesOfClass32AddTheirDaysByClaimCode) {
  // The codes differ but claim code, dose and second class agree, so the days add up to 3 + 5 = 8
  // and the first line's code stays. The second run below relies on entry 1 still holding both
  // lines.
  Line(1, "D1", 2, 3, 32, 1, "643");
  ChartTemp[1].br2[1] = 7;
  Line(2, "D2", 2, 5, 32, 1, "643");
  ChartTemp[1].br2[2] = 7;
  ASSERT_TRUE(Visit_Prepare("2008-01-15"));
  ASSERT_EQ(Count(3), 1);
  EXPECT_FLOAT_EQ(ChartTemp[3].day[1], 8);
  EXPECT_EQ(Trim(ChartTemp[3].code[1]), "D1");
  ChartTemp[1].br2[2] = 8;  // another second class stays apart
  ASSERT_TRUE(Visit_Prepare("2008-01-15"));
  EXPECT_EQ(Count(3), 2);
}

TEST_F(VisitPrepare, VisitFlags) {
  // The last three fields are the expected flags. A trailing "+" or "*" on the code, or sw 1,
  // keeps a line from setting its flag, even though the claim code is unchanged. The claim code is
  // matched without regard to case, as "mm101" shows.
  struct Case {
    const char* code;
    const char* ycode;
    int16_t br1, sw;
    const char* s431;
    int16_t surgery, doctor, physio;
  } cases[] = {
      {"S1", "S1", 27, 0, "", 9, 0, 0},       {"S1+", "S1", 27, 0, "", 0, 0, 0},
      {"S1", "S1", 27, 1, "", 0, 0, 0},       {"SETUP2-11", "SETUP2-11", 1, 0, "YES", 0, 2, 0},
      {"SETUP2-11", "SETUP2-11", 1, 0, "", 0, 0, 0}, {"SETUP3-12", "SETUP3-12", 1, 0, "YES", 0, 0, 0},
      {"MM101", "mm101", 24, 0, "", 0, 0, 1}, {"MM302", "MM302", 24, 0, "", 0, 0, 1},
      {"MM303", "MM303", 24, 0, "", 0, 0, 0}, {"MM300", "MM300", 24, 0, "", 0, 0, 0},
      {"MM131", "MM131", 24, 0, "", 0, 0, 0}, {"MM101*", "MM101", 24, 0, "", 0, 0, 0},
      {"MM101", "MM101", 24, 1, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ChartTemp_Clear(1);
    Setup_Ary(431) = QString::fromLatin1(c.s431);
    Line(1, QString::fromLatin1(c.code), 1, 1, c.br1, 1, QString::fromLatin1(c.ycode), c.sw);
    ASSERT_TRUE(Visit_Prepare("2008-01-15"));
    // The fixture does not reset these three, so the cases also check that a run clears what the
    // previous one left: the first case sets Calc_Surgery to 9 and the second expects 0.
    EXPECT_EQ(Calc_Surgery, c.surgery);
    EXPECT_EQ(Rx_DoctorNo, c.doctor);
    EXPECT_EQ(Calc_Physio, c.physio);
  }
}

TEST_F(VisitPrepare, FamilyPricesFrom2008ForDrugLinesOfPaymentKindOne) {
  // Family rows "!!" + 4 + digit: the last character of the slot's claim code names the price.
  auto family = [&](const QString& code, const QString& ycode, int64_t price) {
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.jk[5] = QStringLiteral("20080101");
    Rec_Medi.ycode[5] = ycode;
    Rec_Medi.price[2][5] = Currency::FromWon(price);
    ASSERT_EQ(Save_Data(15, code, Db_Medi + ".mdb", 1), 0);
  };
  // Claim code HA4711 ends in 1 and fills famprice1; HA4703 below ends in 3 and fills famprice3.
  // No row of this family ends in 2, so famprice2 stays zero.
  family("!!HA471", "HA4711", 1000);
  family("!!HA473", "HA4703", 2500);
  family("!!HA47X", "HA470X", 9);     // no price digit
  family("!!HB001", "HB0011", 7);     // another family
  family("!!HA4712", "HA47112", 8);   // 8 characters: not a family row
  Medi("HA47", 32, 1, 1, 0, 100, QStringLiteral("촬영"), QStringLiteral("HA470"));
  Set("FILM", {{"HA47", "촬영", 1, 1}});
  Line(1, "**FILM", 0, 0);
  ASSERT_TRUE(Visit_Prepare("2007-12-31"));
  EXPECT_EQ(ChartTemp[2].famprice1[1], Currency());
  ASSERT_TRUE(Visit_Prepare("2008-01-02"));
  EXPECT_EQ(ChartTemp[2].famprice1[1], Currency::FromWon(1000));
  EXPECT_EQ(ChartTemp[2].famprice3[1], Currency::FromWon(2500));
  EXPECT_EQ(ChartTemp[2].famprice2[1], Currency());
}

// A set line whose item has no slot dated on or before the visit is priced as a typed line: the
// newest slot's texts, no prices and no family prices.
TEST_F(VisitPrepare, ASetLineWithoutAPriceInForceHasNoPrice) {
  Clear_Medi();
  Rec_Medi.code = QStringLiteral("!!HA471");
  Rec_Medi.jk[5] = QStringLiteral("20080101");
  Rec_Medi.ycode[5] = QStringLiteral("HA4711");
  Rec_Medi.price[2][5] = Currency::FromWon(1000);
  ASSERT_EQ(Save_Data(15, Rec_Medi.code, Db_Medi + ".mdb", 1), 0);
  Medi("HA47", 32, 1, 1, 0, 100, QStringLiteral("촬영"), QStringLiteral("HA470"));
  // Relies on Medi leaving its row in Rec_Medi. Redating the five slots and saving under the same
  // key leaves the item with no slot in force before 2009.
  for (int s = 1; s <= 5; ++s) Rec_Medi.jk[s] = QStringLiteral("20090101");
  ASSERT_EQ(Save_Data(15, QStringLiteral("HA47"), Db_Medi + ".mdb", 1), 0);
  Set("FILM", {{"HA47", "촬영", 1, 1}});
  Line(1, "**FILM", 0, 0);
  // The family row is already in force on this date, so the missing family price comes from the
  // item's own slots.
  ASSERT_TRUE(Visit_Prepare("2008-01-02"));
  const ChartTempLine& e = ChartTemp[2];
  EXPECT_EQ(Trim(e.name[1]), QStringLiteral("촬영5"));
  EXPECT_EQ(Trim(e.ycode[1]), "HA470");
  EXPECT_FLOAT_EQ(e.price1[1], 0);
  EXPECT_FLOAT_EQ(e.price2[1], 0);
  EXPECT_EQ(e.famprice1[1], Currency());
  // once a slot is in force the line takes its prices and family prices
  ASSERT_TRUE(Visit_Prepare("2009-01-02"));
  // The five slots share one date and slot 5 is taken: 100 × 5 = 500.
  EXPECT_FLOAT_EQ(ChartTemp[2].price2[1], 500);
  EXPECT_EQ(ChartTemp[2].famprice1[1], Currency::FromWon(1000));
}

TEST_F(VisitPrepare, LinesBeyondNinetyStopThePricingWithAMessage) {
  Medi("D1", 12, 5, 3, 100, 0);
  Medi("D2", 12, 5, 3, 100, 0);
  Set("BIG", {{"D1", "a", 1, 1}, {"D2", "b", 1, 1}});
  for (int i = 1; i <= 89; ++i) Line(i, QStringLiteral("L%1").arg(i));
  // 89 typed lines and two set lines make 91, so one is left over. The typed codes are all
  // different, which keeps them from merging in entry 3.
  Line(90, "**BIG", 0, 0);
  EXPECT_FALSE(Visit_Prepare("2008-01-15"));
  EXPECT_EQ(Visit_LinesLeft, 1);
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains(QStringLiteral("90")));
  // Ninety lines that fit leave nothing over and show nothing.
  ChartTemp_Clear(1);
  for (int i = 1; i <= 90; ++i) Line(i, QStringLiteral("L%1").arg(i));
  EXPECT_TRUE(Visit_Prepare("2008-01-15"));
  EXPECT_EQ(Visit_LinesLeft, 0);
  EXPECT_EQ(Count(3), 90);
  // Still the one message from the first run.
  EXPECT_EQ(script_.Messages().size(), 1);
}

TEST_F(VisitPrepare, DrugLineClassTable) {
  // gb1 and gb3 belong to the visit page, s351 is the text of setting 351, and br1 to br4 are the
  // item's classes. Neighbouring rows often differ in one value to pin a limit: br2 15 gives 1 and
  // 16 gives 3, and the first row turns from 1 to 3 when s351 goes from "1" to "2".
  struct Case {
    const char* ymd;
    int16_t gb1, gb3;
    const char* s351;
    int16_t br1, br2, br3, br4;
    int16_t expected;
  } cases[] = {
      {"20080115", 0, 0, "1", 12, 10, 0, 3, 1},   // outpatient, separation area, oral drug
      {"20080115", 0, 0, "2", 12, 10, 0, 3, 3},   // not a separation area
      {"20080115", 0, 5, "1", 12, 10, 0, 3, 3},   // special case outside the list
      {"20080115", 0, 0, "1", 12, 28, 0, 3, 0},   // second class 28
      {"20080115", 0, 0, "1", 12, 10, 0, 1, 0},   // payment kind 1
      {"20080115", 0, 0, "1", 12, 15, 0, 3, 1},
      {"20080115", 0, 0, "1", 12, 16, 0, 3, 3},   // br2 16..27 fails C
      {"20080115", 0, 0, "2", 12, 15, 0, 3, 2},
      {"20080115", 0, 0, "2", 12, 26, 0, 3, 2},
      {"20080115", 7, 0, "2", 12, 26, 0, 3, 3},   // inpatient kind
      {"20080115", 7, 19, "1", 12, 10, 0, 3, 1},
      {"20080115", 0, 0, "1", 17, 29, 0, 3, 1},   // injection class with br2 29
      {"20080115", 0, 0, "1", 17, 20, 0, 3, 3},
      {"20080115", 0, 0, "1", 30, 10, 5, 9, 3},   // br3 5 needs br2 29
      {"20080115", 0, 0, "1", 30, 29, 5, 9, 1},
      {"20060101", 0, 0, "1", 12, 10, 0, 3, 0},   // no slot in force
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ymd << " gb1 " << c.gb1 << " br " << c.br1 << "/" << c.br2);
    Setup_Ary(351) = QString::fromLatin1(c.s351);
    SlipRecord page;
    page.YMD = QString::fromLatin1(c.ymd);
    page.gb[1] = c.gb1;
    page.gb[3] = c.gb3;
    MediRecord row;
    // Only slot 4 gets classes. A visit in 2008 falls between the two dates and reads it, while
    // the one in 2006 comes before both and gives 0.
    row.jk[4] = QStringLiteral("20070101");
    row.jk[5] = QStringLiteral("20090101");
    // The classes go into the dated brk although Medi_Ver is 1 here, so Medi_BrClass is expected
    // to read brk in that case too.
    row.brk[1][4] = c.br1;
    row.brk[2][4] = c.br2;
    row.brk[3][4] = c.br3;
    row.brk[4][4] = c.br4;
    EXPECT_EQ(Medi_BrClass(page, row), c.expected);
  }
}

}  // namespace
}  // namespace qel
