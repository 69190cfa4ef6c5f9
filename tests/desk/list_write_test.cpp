// The settled visit's row of the visit list: its columns for a new and an existing row, the payment,
// status and co-payment rules, the hold time, the day's order number (also between processes), the
// dBASE mirror and the save failure.
#include <shapefil.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <map>

#include "core/paths.h"
#include "core/text_width.h"
#include "desk/settlement/list_write.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "tests/desk/settle_fixture.h"

namespace qel::test {
namespace {

// Each test settles a visit through List_Write and reads back the row it stored, mostly by way of
// the shared record Rec_List. Write hands over the fixture's chart, amount sheet and outstanding
// panel, so a test sets those, the Setup_Ary settings and the clock first, then writes, then calls
// Row or Find_Data before it looks at Rec_List. Sheets and settings carry over from one write to
// the next within a test, and several tests build on that. The last two tests work as a pair: a
// parent starts two processes that settle visits in the same folder.
class ListWrite : public SettleTest {
 public:
  // The base fixture is set up first. The amounts given here are the defaults for tests that never
  // call Amounts: 25,000 in total and 1,000 not covered give the TPrice of 26,000 checked below.
  void SetUp() override {
    SettleTest::SetUp();
    amounts_ = std::make_unique<Spread>(500, 2);
    spms_ = std::make_unique<Spread>(3, 5);
    Amounts(25000, 17500, 7500, 1000);
  }
  // List_Write reads the fees from column 2, rows 1 to 4. Only those cells are replaced, so the
  // last amounts stay in force until the next call.
  void Amounts(int total, int claim, int share, int nonCovered) {
    amounts_->SetText(1, 2, QString::number(total));
    amounts_->SetText(2, 2, QString::number(claim));
    amounts_->SetText(3, 2, QString::number(share));
    amounts_->SetText(4, 2, QString::number(nonCovered));
  }
  // Returns List_Write's result: 0 for a stored row, above 0 for a failed save. The chart's visit
  // date is set to the day being written, so the two agree. The day's order number comes back in
  // dailyNo_, which is cleared first so that a number from an earlier write cannot pass for this
  // one.
  int16_t Write(float received, const QString& ymd = "20261217", const QString& code = "100") {
    ListWriteInput in;
    in.Chart = &chart_;
    in.Amounts = amounts_.get();
    in.Spms = spms_.get();
    in.Received = received;
    chart_.VisitDate = ymd;
    dailyNo_ = 0;
    return List_Write(in, ymd, code, &dailyNo_);
  }
  // Owned by the fixture and lent to List_Write as raw pointers for the length of a call.
  std::unique_ptr<Spread> amounts_, spms_;
  int16_t dailyNo_ = 0;
};

TEST_F(ListWrite, NewRowTakesThePartsColumns) {
  // The last figure is the support: it comes back as Jiwon and lowers BPrice from the share of
  // 7,500 to 5,500.
  Totals(25000, 17500, 7500, 1000, 2000);
  // The two day counts differ on purpose: Nw is expected to be 5, so taking the 3 would show.
  Calc_MaxDays = 3;
  Calc_MaxRxDays = 5;
  chart_.SpecialCase = 21;
  chart_.RegKind = 2;
  chart_.GeneralVisit = true;
  chart_.InsurerClass = 4;
  chart_.ConsultKind = 1;
  History(1, "2026-11-02", 0, 0, 12500, 2000);
  History(2, "2026-12-17", 0, 0, 500, 0);  // the visit's own row ends the balance
  // A visit after the settled day must stay out of the balance. With its 99,999 counted, tn5 would
  // be over 1,100 instead of 110.
  History(3, "2026-12-20", 0, 0, 99999, 0);
  // 6500.5 has an exact float value, so this is a true tie: rounding half up would give 6501 where
  // the row must hold 6500.
  ASSERT_EQ(Write(6500.5f), 0);
  EXPECT_EQ(dailyNo_, 1);
  ASSERT_TRUE(Row("20261217", "100"));
  // A reference to the shared record, not a copy: another Row call would change the values under
  // it.
  const ListRecord& r = Rec_List;
  EXPECT_EQ(Trim(r.Key), "20261217100");
  EXPECT_EQ(Trim(r.code), "100");
  EXPECT_EQ(Trim(r.Id), "800101-1234567");
  EXPECT_EQ(Trim(r.Nm), "김환자");
  EXPECT_EQ(r.gb[1], 1);
  EXPECT_EQ(r.gb[2], 1);
  EXPECT_EQ(r.gb[3], 21);
  EXPECT_EQ(r.gb[5], 2);
  EXPECT_EQ(r.gb[6], 2);
  EXPECT_EQ(Trim(r.Tme), "10:50:00");
  EXPECT_EQ(r.TPrice, 26000);
  EXPECT_EQ(r.TotPrice, 25000);
  EXPECT_EQ(r.BPrice, 5500);  // less the support
  EXPECT_EQ(r.CPrice, 17500);
  EXPECT_EQ(r.BiPrice, 1000);
  EXPECT_EQ(r.SPrice, 6500);  // halves to even
  EXPECT_EQ(r.SHPrice, 6500);
  EXPECT_EQ(r.SHPrice_CH, 6500);
  EXPECT_EQ(r.OdPrice, 6500);
  EXPECT_EQ(Trim(r.AsCode), "11111");
  EXPECT_EQ(r.sw[1], 9);
  EXPECT_EQ(r.sw[4], 4);
  EXPECT_EQ(r.tn[1], 1);
  EXPECT_EQ(r.tn[3], 1);
  EXPECT_EQ(r.tn[4], 1);
  EXPECT_EQ(r.tn[5], 110);  // (12,500 + 500 - 2,000) / 100
  EXPECT_EQ(r.Nw, 5);
  EXPECT_EQ(r.Jiwon, Currency::FromWon(2000));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ListWrite, ExistingRowKeepsWhatTheWriteDoesNotName) {
  // gb4, sw2, tt1 and HPrice stand for columns the write leaves alone. OdPrice is the amount
  // received last time, and SPrice and SHPrice differ from it so that a kept value can be told
  // from a rewritten one.
  Insert_Row(List2026(), "list", {{"Key", "20261217100"}, {"code", "100"}, {"YMD", "20261217"}, {"gb4", 7}, {"sw2", 3},
                                  {"tt1", "메모"}, {"HPrice", 123}, {"SHPrice_CD", 2000}, {"IPrice_CD", 50},
                                  {"tn3", 7}, {"Tme", "09:00:00"}, {"OdPrice", 4000}, {"SPrice", 3500},
                                  {"SHPrice", 3500}});
  // The day's highest number is 9, held by another patient. Patient 100 must still keep 7, and the
  // new patient 300 further down gets 10, not 8.
  Insert_Row(List2026(), "list", {{"Key", "20261217200"}, {"code", "200"}, {"YMD", "20261217"}, {"tn3", 9}});
  // The same amount as stored: SPrice and SHPrice as the ledger left them.
  ASSERT_EQ(Write(4000), 0);
  EXPECT_EQ(dailyNo_, 7);
  ASSERT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Rec_List.gb[4], 7);
  EXPECT_EQ(Rec_List.sw[2], 3);
  EXPECT_EQ(Trim(Rec_List.tt[1]), "메모");
  EXPECT_EQ(Rec_List.HPrice, 123);
  EXPECT_EQ(Rec_List.SHPrice_CD, 2000);
  EXPECT_EQ(Rec_List.IPrice_CD, 50);
  EXPECT_EQ(Rec_List.tn[3], 7);
  EXPECT_EQ(Trim(Rec_List.Tme), "10:50:00");
  EXPECT_EQ(Rec_List.SPrice, 3500);
  EXPECT_EQ(Rec_List.SHPrice, 3500);
  // The amount received less the stored SHPrice_CD: 4,000 - 2,000. It does not follow the kept
  // SHPrice of 3,500, which would give 1,500.
  EXPECT_EQ(Rec_List.SHPrice_CH, 2000);
  // Another amount overwrites both; setting 377 keeps the stored time.
  Setup_Ary(377) = "YES";
  // The clock moves on from 10:50, so the time found below can only be the one stored by the first
  // write.
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(11, 0, 0)));
  ASSERT_EQ(Write(5000), 0);
  ASSERT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Rec_List.SPrice, 5000);
  EXPECT_EQ(Rec_List.SHPrice, 5000);
  EXPECT_EQ(Rec_List.SHPrice_CH, 3000);
  EXPECT_EQ(Trim(Rec_List.Tme), "10:50:00");
  // A new patient of the day takes the next number after the highest.
  ASSERT_EQ(Write(1000, "20261217", "300"), 0);
  EXPECT_EQ(dailyNo_, 10);
}

// A re-settled visit keeps its day number, also in an old file where another row of the day shares it;
// a new visit of that day still takes a number no row holds.
TEST_F(ListWrite, ResettledVisitKeepsItsDayNumberInAnOldFile) {
  Insert_Row(List2026(), "list", {{"Key", "20261217100"}, {"code", "100"}, {"YMD", "20261217"}, {"tn3", 7}});
  Insert_Row(List2026(), "list", {{"Key", "20261217200"}, {"code", "200"}, {"YMD", "20261217"}, {"tn3", 7}});
  // The second round settles the row the first one wrote, with 4,001 instead of 4,000, so neither
  // a repeat nor a new amount may move the number.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(Write(4000 + round), 0);
    EXPECT_EQ(dailyNo_, 7);
    ASSERT_TRUE(Row("20261217", "100"));
    EXPECT_EQ(Rec_List.tn[3], 7);
  }
  ASSERT_TRUE(Row("20261217", "200"));
  EXPECT_EQ(Rec_List.tn[3], 7);
  ASSERT_EQ(Write(1000, "20261217", "300"), 0);
  EXPECT_EQ(dailyNo_, 8);
}

// Both rows hold OdPrice 4,000 and SPrice 3,000, and 4,000 is received again. Up to 20070630 the
// amount received replaces SPrice and SHPrice; from 20070701 an amount equal to OdPrice leaves
// them at 3,000. The 2007 visits have their own list file, so it is created here and read by path.
TEST_F(ListWrite, PaymentRuleBeforeAndFrom20070701) {
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST2007", &e)) << e.text.toStdString();
  const QString list2007 = "C:\\QEL\\DB\\LIST2007.mdb";
  for (const char* ymd : {"20070630", "20070701"})
    Insert_Row(list2007, "list", {{"Key", QString(ymd) + "100"}, {"code", "100"}, {"YMD", ymd}, {"OdPrice", 4000},
                                  {"SPrice", 3000}, {"SHPrice", 3000}});
  ASSERT_EQ(Write(4000, "20070630"), 0);
  ASSERT_TRUE(Find_Data(19, "20070630100", list2007, 1));
  EXPECT_EQ(Rec_List.SPrice, 4000);
  EXPECT_EQ(Rec_List.SHPrice, 4000);
  ASSERT_EQ(Write(4000, "20070701"), 0);
  ASSERT_TRUE(Find_Data(19, "20070701100", list2007, 1));
  EXPECT_EQ(Rec_List.SPrice, 3000);
  EXPECT_EQ(Rec_List.SHPrice, 3000);
  // A calculation review without "수납적용" writes no payment and no time.
  Calc_Mode = 3;
  // Uses the earlier day, where 9,000 would otherwise replace the payment; the unchanged 4,000 is
  // therefore due to the mode and not to the date rule.
  ASSERT_EQ(Write(9000, "20070630"), 0);
  ASSERT_TRUE(Find_Data(19, "20070630100", list2007, 1));
  EXPECT_EQ(Rec_List.SPrice, 4000);
  EXPECT_EQ(Rec_List.OdPrice, 4000);
}

// The cases differ by one condition at a time. Rooms {2,1} give 3, but 9 with RoomCmd4 set and 2
// on hold, so either one overrides the rooms. The fourth room alone gives 3, or 9 when setting 484
// is "YES".
TEST_F(ListWrite, StatusByRoomsAndHolds) {
  struct Case {
    std::array<int16_t, 5> rooms;
    bool cmd4, hold;
    const char* s484;
    int16_t sw1;
  } cases[] = {
      {{0, 0, 0, 0, 0}, false, false, "", 9}, {{2, 1, 0, 0, 0}, false, false, "", 3}, {{2, 0, 0, 0, 0}, false, false, "", 4},
      {{2, 1, 0, 0, 0}, true, false, "", 9},  {{0, 0, 0, 1, 0}, false, false, "YES", 9}, {{0, 0, 0, 1, 0}, false, false, "", 3},
      {{2, 1, 0, 0, 0}, false, true, "", 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    chart_.RoomState = c.rooms;
    chart_.RoomCmd4 = c.cmd4;
    chart_.Hold = c.hold;
    Setup_Ary(484) = c.s484;
    // A code of its own for each case, 501 onwards, makes every write a new row, so no status is
    // left over from the case before.
    const QString code = QString::number(500 + ++n);
    ASSERT_EQ(Write(0, "20261217", code), 0);
    ASSERT_TRUE(Row("20261217", code));
    EXPECT_EQ(Rec_List.sw[1], c.sw1) << n;
  }
}

// tn2 is 2 only when all conditions hold: setting 13 is "04", the age is at least 65.00 and the
// total is at most the 15,000 of rate 41. Both limits are inclusive, so 65.00 with 15,000 gives 2,
// while 64.11 or 15,001 gives 1.
TEST_F(ListWrite, CoPaymentKindTn2) {
  Rate(41, 15000);
  // The positive 5 is what turns special cases 25 and 26 into 1 at 12,000. Once it is 0, further
  // down, case 25 gets 2.
  Rate(46, 0, 5);
  Setup_Ary(572) = "20070801";
  struct Case {
    const char* inst;
    const char* age;
    int total;
    int16_t special;
    int16_t kind;
    int32_t tn2;
  } cases[] = {
      {"04", "65.00", 15000, 0, 1, 2}, {"04", "64.11", 15000, 0, 1, 1}, {"04", "70.00", 15001, 0, 1, 1},
      {"04", "70.00", 12000, 25, 1, 1}, {"04", "70.00", 12000, 26, 1, 1}, {"03", "70.00", 12000, 0, 1, 1},
      {"06", "70.00", 12000, 0, 1, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    Setup_Ary(13) = c.inst;
    chart_.AgeText = c.age;
    chart_.SpecialCase = c.special;
    chart_.VisitKind = c.kind;
    Amounts(c.total, 0, 0, 0);
    const QString code = QString::number(600 + ++n);
    ASSERT_EQ(Write(0, "20261217", code), 0);
    ASSERT_TRUE(Row("20261217", code));
    EXPECT_EQ(Rec_List.tn[2], c.tn2) << n;
  }
  // Without a positive ZX 46 the exception does not apply.
  Rate(46, 0, 0);
  Setup_Ary(13) = "04";
  chart_.AgeText = "70.00";
  chart_.SpecialCase = 25;
  Amounts(12000, 0, 0, 0);
  ASSERT_EQ(Write(0, "20261217", "700"), 0);
  ASSERT_TRUE(Row("20261217", "700"));
  EXPECT_EQ(Rec_List.tn[2], 2);
  // Before the date of setting 572: by the total alone, hospitals' insured outpatients 1.
  Setup_Ary(572) = "20270101";
  // The visit now falls before the date in setting 572. Age 30 would give 1 under the later rule;
  // the 2 shows that age no longer counts. The total is still the 12,000 set above.
  chart_.SpecialCase = 0;
  chart_.AgeText = "30.00";
  ASSERT_EQ(Write(0, "20261217", "701"), 0);
  ASSERT_TRUE(Row("20261217", "701"));
  EXPECT_EQ(Rec_List.tn[2], 2);
  Amounts(15001, 0, 0, 0);
  ASSERT_EQ(Write(0, "20261217", "702"), 0);
  ASSERT_TRUE(Row("20261217", "702"));
  EXPECT_EQ(Rec_List.tn[2], 1);
  Setup_Ary(13) = "03";
  Amounts(100, 0, 0, 0);
  ASSERT_EQ(Write(0, "20261217", "703"), 0);
  ASSERT_TRUE(Row("20261217", "703"));
  EXPECT_EQ(Rec_List.tn[2], 1);
}

TEST_F(ListWrite, HoldTimeAskedAndStored) {
  // Seconds are dropped before the minutes are added: 10:50:12 and 30 give 11:20:00.
  EXPECT_EQ(Hold_Time("10:50:12", "30"), "11:20:00");
  EXPECT_EQ(Hold_Time("10:02:00", "3"), "10:05:00");
  // The hour runs on past 23 instead of wrapping to 00:20, so as text the time still sorts after
  // 23:50:00.
  EXPECT_EQ(Hold_Time("23:50:00", "30"), "24:20:00");
  EXPECT_EQ(Hold_Time("10:02:00", ""), "10:02:00");
  EXPECT_EQ(Hold_Time("10:02:00", "125"), "12:07:00");

  Setup_Ary(159) = "YES";
  Setup_Ary(318) = "YES";
  chart_.Hold = true;
  Insert_Row(List2026(), "list", {{"Key", "20261217100"}, {"code", "100"}, {"YMD", "20261217"}, {"gb2", 5}, {"gb5", 6}});
  // The answer must be queued before the write, because the question is asked inside List_Write.
  script_->Input("30");
  ASSERT_EQ(Write(0), 0);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].text, "현재시간-10:50:00   몇분후에 진료를 하시겠습니까?");
  EXPECT_EQ(script_->Shown()[0].title, "보류후 진료를 하고 싶은 시간");
  ASSERT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Trim(Rec_List.Tme), "11:20:00");
  EXPECT_EQ(Rec_List.sw[1], 2);
  EXPECT_EQ(Rec_List.gb[2], 5);  // setting 318 keeps department and room
  EXPECT_EQ(Rec_List.gb[5], 6);
  // A cancelled box counts as 0 minutes; setting 396 writes the current time, never the hold time.
  Setup_Ary(396) = "YES";
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(11, 5, 0)));
  script_->Cancel();
  ASSERT_EQ(Write(0), 0);
  ASSERT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Trim(Rec_List.Tme), "11:05:00");
}

TEST_F(ListWrite, OutstandingPanelAndBalance) {
  Setup_Ary(290) = "YES";
  // IPrice_CD 100 is taken off the new IPrice below: 1,500 - 100 gives IPrice_CH 1,400.
  Insert_Row(List2026(), "list", {{"Key", "20261217100"}, {"code", "100"}, {"YMD", "20261217"}, {"MPrice", 800},
                                  {"IPrice_CD", 100}});
  spms_->SetText(3, 3, "1500");
  spms_->SetText(3, 4, "300");
  ASSERT_EQ(Write(0), 0);
  ASSERT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Rec_List.MPrice, 800);  // an empty "미수금" keeps the stored value
  EXPECT_EQ(Rec_List.IPrice, 1500);
  EXPECT_EQ(Rec_List.IPrice_CH, 1400);
  EXPECT_EQ(Rec_List.Dc, 300);

  // Balances are counted in hundreds with halves to even: 250 is 2.5 and gives 2, 350 is 3.5 and
  // gives 4. An overpaid 100 - 400 gives 0, not -3.
  const struct {
    int m, i;
    int32_t tn5;
  } balances[] = {{250, 0, 2}, {350, 0, 4}, {100, 400, 0}, {0, 0, 0}};
  for (const auto& b : balances) {
    history_->ClearRange(1, 1, 500, 7, true);
    History(1, "2026-10-01", 0, 0, b.m, b.i);
    EXPECT_EQ(Balance_Tn5(*history_, "20261217"), b.tn5) << b.m;
  }
}

// With Hira_UnderSelf set, the write also reaches the chart file of the visit's month, CH2612 for
// December 2026. The slip whose key is the visit's key plus "^01" has its bu of 7,500 replaced by
// the 3,000 received.
TEST_F(ListWrite, PatientShareCorrectionOnTheFirstPage) {
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e)) << e.text.toStdString();
  Insert_Row("C:\\QEL\\DB\\CH2612.mdb", "slip", {{"Key", "20261217100^01"}, {"code", "100"}, {"ymd", "20261217"}, {"bu", 7500}});
  Hira_UnderSelf = true;
  ASSERT_EQ(Write(3000), 0);
  auto db = Database::Open("C:\\QEL\\DB\\CH2612.mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT bu FROM slip WHERE Key = '20261217100^01'").toInt(), 3000);
}

// A list that another workstation holds: the store's message, then the list's own, and a failure.
TEST_F(ListWrite, FailedSaveIsReportedAndNotMirrored) {
  // The mirror exists before the failed save, so its record count of 0 at the end means that
  // nothing was added, not that there was no file.
  ASSERT_TRUE(ListDbf_Create("C:\\QEL\\MIRROR"));
  Setup_Ary(255) = "C:\\QEL\\MIRROR";
  Data_CloseAll();
  // A second connection opens a transaction and keeps it open, so the save meets a list held by
  // someone else. It is rolled back before the row is looked up.
  auto other = Database::Open(List2026(), Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  EXPECT_GT(Write(5000), 0);
  other->Rollback();
  EXPECT_TRUE(script_->Messages().contains(List2026() + " 데이타베이스 확인")) << script_->Messages().join("|").toStdString();
  EXPECT_FALSE(Row("20261217", "100"));
  DBFHandle h = DBFOpen(QFile::encodeName(Path_Local("C:\\QEL\\MIRROR\\list.dbf")).constData(), "rb");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(DBFGetRecordCount(h), 0);
  DBFClose(h);
}

// The mirror row read back: the row's columns, and SHPrice kept for an unchanged kind-2 visit.
TEST_F(ListWrite, MirrorRowAndItsSHPriceRule) {
  ASSERT_TRUE(ListDbf_Create("C:\\QEL\\MIRROR"));
  Setup_Ary(255) = "C:\\QEL\\MIRROR";
  // Opens the file anew on each call to see what is on disk. The count of 1 also checks that
  // settling the same visit again updates its record instead of adding another.
  auto read = [&](const char* field) {
    DBFHandle h = DBFOpen(QFile::encodeName(Path_Local("C:\\QEL\\MIRROR\\list.dbf")).constData(), "rb");
    EXPECT_NE(h, nullptr);
    std::map<QString, QString> v;
    // EXPECT_NE records the failure but goes on, and ASSERT cannot be used in a lambda that
    // returns a value, so a null handle has to leave here.
    if (!h) return QString();
    EXPECT_EQ(DBFGetRecordCount(h), 1);
    // The text belongs to the DBF handle and must be copied and decoded before DBFClose.
    const QString out = Trim(Cp949_Decode(QByteArray(DBFReadStringAttribute(h, 0, DBFGetFieldIndex(h, field)))));
    DBFClose(h);
    return out;
  };
  chart_.VisitKind = 2;
  ASSERT_EQ(Write(4000), 0);
  EXPECT_EQ(read("Key"), "20261217100");
  EXPECT_EQ(read("Nm"), "김환자");
  EXPECT_EQ(read("SPrice"), "4000");
  EXPECT_EQ(read("SHPrice"), "4000");
  EXPECT_EQ(read("tn3"), "1");
  // Kind 2 with the same fee amounts: the mirror's SHPrice stays, SPrice follows.
  ASSERT_EQ(Write(4500), 0);
  EXPECT_EQ(read("SHPrice"), "4000");
  EXPECT_EQ(read("SPrice"), "4500");
  // Changed amounts: the amount received.
  Amounts(26000, 17500, 7500, 1000);
  ASSERT_EQ(Write(5000), 0);
  EXPECT_EQ(read("SHPrice"), "5000");
  EXPECT_EQ(read("TotPrice"), "26000");
  // Another kind: always the amount received.
  chart_.VisitKind = 1;
  // The fee amounts are those of the write before, so under kind 2 SHPrice would have stayed at
  // 5,000.
  ASSERT_EQ(Write(5600), 0);
  EXPECT_EQ(read("SHPrice"), "5600");
}

// Child of the test below: settles ten visits of one day and prints their numbers.
TEST(ListWriteChild, DISABLED_Settle) {
  // Without the parent's environment there is no folder to work in, so a run that includes
  // disabled tests just skips this one. It does not use the fixture: root, settings and clock are
  // set by hand.
  const QString root = qEnvironmentVariable("QEL_SETTLE_ROOT");
  if (root.isEmpty()) GTEST_SKIP();
  // The two processes compete for one list file; a writer waits for the other to finish instead of
  // failing at once.
  Db_BusyTimeoutMs = 5000;
  Qel_SetRoot(root);
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Setup_Ary(13) = "04";
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
  const QString prefix = qEnvironmentVariable("QEL_SETTLE_PREFIX");
  Spread amounts(500, 2), history(10, 7);
  PriceChart chart;
  chart.History = &history;
  // Both children wait for this file, so that they start writing together. The wait ends after 20
  // seconds even if the file never appears, so a child cannot hang.
  const QString go = root + "/go";
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(go) && t.elapsed() < 20000) QThread::usleep(200);
  Dialog_Script quiet;
  for (int i = 0; i < 10; ++i) {
    ListWriteInput in;
    in.Chart = &chart;
    in.Amounts = &amounts;
    int16_t no = 0;
    const int16_t r = List_Write(in, "20261217", prefix + QString::number(i), &no);
    // One line per visit, the day number and then the result; the parent splits it at the colons.
    printf("NO:%d:%d\n", int(no), int(r));
  }
  fflush(stdout);
}

TEST_F(ListWrite, TwoProcessesSettlingOneDayGetDistinctNumbers) {
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_SETTLE_ROOT", root_->Root());
    // The prefix keeps the codes apart, P0-0 to P0-9 and P1-0 to P1-9, so the writes make twenty
    // different visits.
    env.insert("QEL_SETTLE_PREFIX", QString("P%1-").arg(i));
    p->setProcessEnvironment(env);
    // Runs this same test program again, limited to the child test; the second option is needed
    // because that test is disabled.
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=ListWriteChild.DISABLED_Settle", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(p->waitForStarted());
    children.push_back(std::move(p));
  }
  // Created only after both children have started; its appearance is their signal to begin.
  QFile go(root_->Root() + "/go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  QStringList numbers;
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(30000));
    // The child's output also holds the test framework's own lines, so only those beginning with
    // "NO:" are read.
    for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split('\n'))
      if (line.startsWith("NO:")) {
        EXPECT_EQ(line.section(':', 2, 2), "0") << line.toStdString();
        numbers << line.section(':', 1, 1);
      }
  }
  ASSERT_EQ(numbers.size(), 20);
  const QSet<QString> distinct(numbers.begin(), numbers.end());
  EXPECT_EQ(distinct.size(), 20) << numbers.join(",").toStdString();
  // Twenty distinct numbers could still leave gaps; this requires exactly 1 to 20.
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(distinct.contains(QString::number(n))) << n;
}

}  // namespace
}  // namespace qel::test
