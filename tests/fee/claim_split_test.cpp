// The row-splitting passes on fixture chart databases.
#include "core/records/master_records.h"
#include "fee/claim_list.h"
#include "fee/claim_split.h"
#include "tests/fee/claim_list_fixture.h"
#include "tests/fee/print_qstring.h"

namespace qel::test {
namespace {

using ClaimSplit = ClaimListTest;

TEST(LeaveSegments, StayAndLeaveRuns) {
  EXPECT_EQ(Leave_Segments("20070801", "20070820", {"20070805", "20070806", "20070812"}),
            QStringList({"20070801/20070804-0", "20070805/20070806-1", "20070807/20070811-0", "20070812/20070812-1",
                         "20070813/20070820-0"}));
  EXPECT_EQ(Leave_Segments("20070801", "20070810", {"20070801", "20070802", "20070810"}),
            QStringList({"20070801/20070802-1", "20070803/20070809-0", "20070810/20070810-1"}));
  EXPECT_EQ(Leave_Segments("20070801", "20070810", {}), QStringList());
  // A stay over the month's end steps by calendar days.
  EXPECT_EQ(Leave_Segments("20070825", "20070905", {"20070831"}),
            QStringList({"20070825/20070830-0", "20070831/20070831-1", "20070901/20070905-0"}));
}

TEST_F(ClaimSplit, Kind9SplitsConsultationKinds17And18) {
  MakeChart("0708");
  Page a{"100", "20070803"}, b{"100", "20070810"}, b2{"100", "20070810"}, c{"100", "20070817"};
  a.gb2 = 4;
  b.gb2 = 17;
  b2.no = "02";  // a second page carries no consultation kind
  c.gb2 = 18;
  for (const Page& p : {a, b, b2, c}) AddPage("0708", p);
  Spread& list = List();
  list.SetMaxRows(3);
  const QStringList cats = {"32보호", "33보호", "11연합"};
  const QStringList charts = {"100", "200", "100"};
  for (int r = 1; r <= 3; ++r) {
    list.SetText(r, AskCol::Category, cats[r - 1]);
    list.SetText(r, AskCol::ChartNo, charts[r - 1]);
    list.SetText(r, AskCol::Days, "03,10,17");
    list.SetText(r, AskCol::Count, "3");
  }
  AskList_VisitDates17(list, *win_.TmpSp(), 10);  // another kind copies every row
  EXPECT_EQ(list.MaxRows(), 3);
  AskList_VisitDates17(list, *win_.TmpSp(), 9);
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"100", "100", "100"}));  // patient 200 has no visits: gone
  EXPECT_EQ(Column(AskCol::Days), QStringList({"03", "10,17", "03,10,17"}));
  EXPECT_EQ(Column(AskCol::Count), QStringList({"1", "2", "3"}));
}

TEST_F(ClaimSplit, DayWardStays) {
  MakeChart("0708");
  Clear_Medi();
  Rec_Medi.code = "DW1";
  Rec_Medi.ycode[5] = "af101";
  ASSERT_EQ(Save_Data(15, "DW1", "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  Clear_Medi();
  Rec_Medi.code = "X1";
  Rec_Medi.ycode[5] = "AF102";
  ASSERT_EQ(Save_Data(15, "X1", "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  Page a{"100", "20070805"}, b{"200", "20070805"};
  a.codes = {"AA1:1", "DW1:5"};
  b.codes = {"X1:3", "NONE:5"};  // AF code of another class, code not in the master
  for (const Page& p : {a, b}) AddPage("0708", p);
  auto fill = [&] {
    Spread& list = List();
    list.SetMaxRows(3);
    const QStringList cats = {"30보호", "31보호", "32보호"}, charts = {"100", "200", "300"};
    for (int r = 1; r <= 3; ++r) {
      list.SetText(r, AskCol::Category, cats[r - 1]);
      list.SetText(r, AskCol::ChartNo, charts[r - 1]);
      list.SetText(r, AskCol::PeriodFrom, "20070801");
      list.SetText(r, AskCol::PeriodTo, "20070831");
    }
  };
  fill();
  AskList_VisitDates(List(), *win_.TmpSp(), 10);
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"100"}));
  fill();
  AskList_VisitDates(List(), *win_.TmpSp(), 9);
  EXPECT_EQ(Column(AskCol::ChartNo), QStringList({"200", "300"}));
}

TEST_F(ClaimSplit, StaysCutAtLeaveDays) {
  MakeChart("0708");
  QStringList days;
  for (int d = 1; d <= 20; ++d) {
    Page p{"100", QString("200708%1").arg(d, 2, 10, QChar('0'))};
    if (d == 5 || d == 6 || d == 12) p.gb3 = 22;
    AddPage("0708", p);
    if (d == 12) {
      p.no = "02";  // the leave day's second page
      AddPage("0708", p);
    }
    days << p.ymd;
  }
  AddPage("0708", Page{"200", "20070805"});
  {
    auto db = Chart("0708");
    ASSERT_TRUE(db->Exec("update slip set gb3 = 22 where code = '200'"));
  }
  Spread& list = List();
  list.SetMaxRows(2);
  list.SetText(1, AskCol::Category, "31보호");
  list.SetText(1, AskCol::ChartNo, "100");
  list.SetText(1, AskCol::Days, days.join(","));
  list.SetText(1, AskCol::Count, "20");
  list.SetText(1, AskCol::PeriodFrom, "20070801");
  list.SetText(1, AskCol::PeriodTo, "20070820");
  list.SetText(2, AskCol::Category, "30보호");  // a single visit is never cut
  list.SetText(2, AskCol::ChartNo, "200");
  list.SetText(2, AskCol::Days, "20070805");
  list.SetText(2, AskCol::Count, "1");
  list.SetText(2, AskCol::PeriodFrom, "20070805");
  list.SetText(2, AskCol::PeriodTo, "20070805");
  AskList_VisitDates22(list, *win_.TmpSp());
  EXPECT_EQ(Column(AskCol::PeriodFrom), QStringList({"20070801", "20070805", "20070807", "20070812", "20070813", "20070805"}));
  EXPECT_EQ(Column(AskCol::PeriodTo), QStringList({"20070804", "20070806", "20070811", "20070812", "20070820", "20070805"}));
  EXPECT_EQ(Column(AskCol::LeaveKind), QStringList({"0", "1", "0", "1", "0", ""}));
  EXPECT_EQ(Column(AskCol::Count), QStringList({"4", "2", "5", "1", "8", "1"}));
  EXPECT_EQ(Column(AskCol::PeriodDays), QStringList({"4", "2", "5", "1", "8", ""}));
  EXPECT_EQ(list.GetText(2, AskCol::Days), "20070805,20070806");
}

}  // namespace
}  // namespace qel::test
