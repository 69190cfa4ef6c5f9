// The reception's waiting and payment lists on the fixture day: contents, statuses and colours,
// counts and captions, the appointment merge and its sorts, filters, markers and failures.
#include "tests/reception/wait_fixture.h"

namespace qel::test {
namespace {

using WaitLists = WaitFixture;

// One fill of both lists with no optional setting on, which gives the baseline the other tests
// vary.
TEST_F(WaitLists, WaitingAndPaymentListsOfTheDay) {
  List_Search(w);
  PayWait_Search(w);

  // The registration class sorts first, descending, then the time: 1003 has class 3 and leads
  // despite its 09:30, then 1001 (09:10) and 1002 (09:20) share class 0.
  EXPECT_EQ(Column(wait_, 6), (QStringList{"1003", "1001", "1002"}));
  // The brackets hold the first four digits of the resident number, 7501 from 7501011234567. Only
  // 1002 has Nw set, which puts 신 in front.
  EXPECT_EQ(Column(wait_, 1), (QStringList{"박셋(7501)", "김하나(7501)", "이둘(신8002)"}));
  EXPECT_EQ(Column(wait_, 2), (QStringList{"3.수술", "0.구분없음", "0.구분없음"}));
  EXPECT_EQ(Column(wait_, 3), (QStringList{"09:30:00", "09:10:00", "09:20:00"}));
  EXPECT_EQ(Column(wait_, 4), (QStringList{"01.내과", "01.내과", "01.내과"}));
  EXPECT_EQ(Column(wait_, 5), (QStringList{"1.제1진료실", "1.제1진료실", "2.제2진료실"}));
  EXPECT_EQ(Column(wait_, 7), (QStringList{"1", "1", "2"}));
  EXPECT_EQ(wait_.Format(3, 1).foreColor, Rgb(0, 128, 0));  // on hold
  EXPECT_EQ(wait_.Format(2, 1).foreColor, vbBlack);
  EXPECT_EQ(wait_.MaxRows(), 23);  // 20 empty rows follow the entries
  EXPECT_EQ(w.waitCaption, "대기자 (3명)");
  EXPECT_EQ(w.waitCount, 3);
  // The search leaves the path of the year's file it used in the global Db_List.
  EXPECT_EQ(Db_List, ListDb());

  // 1008 is absent because of its inpatient class, and the paid 1006 comes last. The caption
  // counts the two groups apart: three unpaid, one paid.
  EXPECT_EQ(Column(pay_, PayCol::ChartNo), (QStringList{"1004", "1005", "1007", "1006"}));
  EXPECT_EQ(w.payCaption, " 수납대기 (3명) 수납확인 (1명)");
  EXPECT_EQ(pay_.MaxRows(), 24);
  const int paid = PayRow("1006");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Name), "강여섯(7501)");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Mark), Picture_Check);
  EXPECT_EQ(pay_.GetText(PayRow("1005"), PayCol::Mark), Picture_UnCheck);
  EXPECT_EQ(pay_.GetText(paid, PayCol::Amount), "5000");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Misu), "1500");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Time), "08:40:00");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Dept), "01.내과");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Room), "1.제1진료실");
  EXPECT_EQ(pay_.GetText(paid, PayCol::HandOver), "");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Gb1), "1");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Sw2), "1");
  EXPECT_EQ(pay_.GetText(paid, PayCol::Card), "1");
  // 1006 has a card amount of 2000, which sets the Card cell and tints the amount; 1005 has none
  // and stays white.
  EXPECT_EQ(pay_.Format(paid, PayCol::Amount).backColor, Rgb(220, 205, 235));
  EXPECT_EQ(pay_.GetText(PayRow("1005"), PayCol::Card), "");
  EXPECT_EQ(pay_.Format(PayRow("1005"), PayCol::Amount).backColor, vbWhite);

  // the resident number shows only as year and month of birth
  for (Spread* g : {&wait_, &pay_})
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c) EXPECT_FALSE(g->GetText(r, c).contains("1234567"));
}

// Setting 118 brings the exam patient 1004 into the waiting list, and setting 305 sends the held
// patient 1002 to the payment list. The four cases show that the two act independently and that a
// patient is never in both lists.
TEST_F(WaitLists, HeldAndExamPatientsMoveBetweenTheLists) {
  struct Case {
    const char* s118;
    const char* s305;
    QStringList waiting, paying;
  };
  const Case cases[] = {
      {"", "", {"1003", "1001", "1002"}, {"1004", "1005", "1007", "1006"}},
      {"", "YES", {"1003", "1001"}, {"1002", "1004", "1005", "1007", "1006"}},
      {"YES", "", {"1003", "1004", "1001", "1002"}, {"1005", "1007", "1006"}},
      {"YES", "YES", {"1003", "1004", "1001"}, {"1002", "1005", "1007", "1006"}},
  };
  // Both settings are written in each round, so nothing carries over from the round before.
  for (const Case& c : cases) {
    Setup_Ary(118) = c.s118;
    Setup_Ary(305) = c.s305;
    WaitList_Refresh(w);
    EXPECT_EQ(Column(wait_, 6), c.waiting) << c.s118 << "/" << c.s305;
    EXPECT_EQ(Column(pay_, PayCol::ChartNo), c.paying) << c.s118 << "/" << c.s305;
  }
  // held, shown in the payment list in green; the waiting list's colours of the last fill are gone
  EXPECT_EQ(pay_.Format(PayRow("1002"), PayCol::Name).foreColor, Rgb(0, 128, 0));
  // Row 3 was the green 1002 in the first case and is 1001 now, so a refill has to reset the
  // colour of a reused row.
  EXPECT_EQ(wait_.Format(3, 1).foreColor, vbBlack);

  // inpatient classes only with setting 330
  Setup_Ary(330) = "YES";
  PayWait_Search(w);
  EXPECT_GT(PayRow("1008"), 0);
}

// Appointments share the grid with the visits but are counted apart. YES1 admits only those whose
// time has come, 10:00 but not 10:30 at 10:15; YES admits both.
TEST_F(WaitLists, AppointmentsMergeWithinTheirTimeWindowAndSort) {
  Setup_Ary(100) = "YES1";  // 10:15: the 10:30 appointment has not come yet
  List_Search(w);
  EXPECT_EQ(Column(wait_, 6), (QStringList{"1003", "2001", "1001", "1002"}));
  EXPECT_EQ(w.waitCaption, "대기자 (3명)   예약 (1명)");
  // Three visits, one appointment and the 20 spare rows.
  EXPECT_EQ(wait_.MaxRows(), 24);
  const int a = WaitRow("2001");
  EXPECT_EQ(wait_.GetText(a, 1), "예약일");
  EXPECT_EQ(wait_.Format(a, 1).foreColor, Rgb(0, 0, 255));
  EXPECT_EQ(wait_.GetText(a, 2), "1대기");
  EXPECT_EQ(wait_.GetText(a, 3), "10:00:00");
  EXPECT_EQ(wait_.GetText(a, 4), "01.내과");
  EXPECT_EQ(wait_.GetText(a, 5), "1.제1진료실");
  EXPECT_EQ(wait_.GetText(a, 7), "1");
  // colours travel with their rows through the sort
  EXPECT_EQ(wait_.Format(WaitRow("1002"), 1).foreColor, Rgb(0, 128, 0));

  Setup_Ary(100) = "YES";
  struct Case {
    const char *s325, *s435, *s448;
    QStringList order;
  };
  // By default column 2 sorts descending as text, "3.수술" before "1대기" before "0.구분없음", with time
  // breaking ties. Setting 448 turns the class order round, and 325 sorts by time alone. Setting
  // 435 puts the room first: 1003, 2001 and 1001 of room 1 come before 2002 and 1002 of room 2.
  // With 325 as well, each room runs by time.
  const Case cases[] = {
      {"", "", "", {"1003", "2001", "2002", "1001", "1002"}},
      {"", "", "YES", {"1001", "1002", "2001", "2002", "1003"}},
      {"YES", "", "", {"1001", "1002", "1003", "2001", "2002"}},
      {"", "YES", "", {"1003", "2001", "1001", "2002", "1002"}},
      {"YES", "YES", "", {"1001", "1003", "2001", "1002", "2002"}},
  };
  for (const Case& c : cases) {
    Setup_Ary(325) = c.s325;
    Setup_Ary(435) = c.s435;
    Setup_Ary(448) = c.s448;
    List_Search(w);
    EXPECT_EQ(Column(wait_, 6), c.order) << c.s325 << "/" << c.s435 << "/" << c.s448;
    EXPECT_EQ(w.waitCaption, "대기자 (3명)   예약 (2명)");
    EXPECT_EQ(w.reserveCount, 2);
  }
}

// Here "1대기" stands in column 3 and column 2 gives appointments class 0. The same default sort
// therefore places them after 1001 and 1002 by time, not ahead of them as in the seven-column
// layout.
TEST_F(WaitLists, EightColumnLayout) {
  EightColumns();
  Setup_Ary(100) = "YES";
  List_Search(w);
  EXPECT_EQ(Column(wait_, 7), (QStringList{"1003", "1001", "1002", "2001", "2002"}));
  EXPECT_EQ(Column(wait_, 2), (QStringList{"3.수술", "0.구분없음", "0.구분없음", "0.구분없음", "0.구분없음"}));
  EXPECT_EQ(Column(wait_, 3), (QStringList{"00.일반외래", "00.일반외래", "00.일반외래", "1대기", "1대기"}));
  EXPECT_EQ(Column(wait_, 4)[0], "09:30:00");
  EXPECT_EQ(Column(wait_, 6)[2], "2.제2진료실");
  EXPECT_EQ(Column(wait_, 8), (QStringList{"1", "1", "2", "1", "1"}));
}

// The steps build on each other: a filter or setting stays in force until a later line changes it.
TEST_F(WaitLists, FiltersRoomPrefixAndCaptions) {
  w.Room_Filter = "1";
  List_Search(w);
  EXPECT_EQ(Column(wait_, 6), (QStringList{"1003", "1001"}));
  EXPECT_EQ(w.waitCaption, "1진료실 대기자 (2명)");

  // Room "0" lets every room through and drops the caption prefix. All visits of the day are in
  // department 1, so filter 2 empties both lists and leaves just the 20 spare rows.
  w.Room_Filter = "0";
  w.Dept_Filter = 2;
  WaitList_Refresh(w);
  EXPECT_EQ(Column(wait_, 6), QStringList{});
  EXPECT_EQ(w.waitCaption, "대기자 (0명)");
  EXPECT_EQ(wait_.MaxRows(), 20);
  EXPECT_EQ(w.payCaption, " 수납대기 (0명) 수납확인 (0명)");

  w.Dept_Filter = 0;
  Setup_Ary(434) = "YES";
  Visit("1009", "한아홉", 1, 0, 0, "09:40:00");
  List_Search(w);
  EXPECT_EQ(wait_.GetText(WaitRow("1003"), 1), "1실-박셋(7501)");
  // Room 0 means no room: the prefix keeps its shape with a blank in place of the digit.
  EXPECT_EQ(wait_.GetText(WaitRow("1009"), 1), " 실-한아홉(7501)");

  Setup_Ary(322) = "YES";
  Setup_Ary(153) = "3.";
  PayWait_Search(w);
  EXPECT_EQ(w.payCaption, " 수납대기");
  const int row = PayRow("1005");
  // Text in the colour of its own background: the amount is still in the cell but cannot be read
  // on screen.
  EXPECT_EQ(pay_.Format(row, PayCol::Amount).foreColor, pay_.Format(row, PayCol::Amount).backColor);
}

// The first file names 9999, who is not on the list, so the match has to come from the second one.
// The repeat in eight columns matters because the chart number moves from column 6 to 7.
TEST_F(WaitLists, MarkerFileColoursThePatientOpenInARoom) {
  Setup_Ary(333) = "YES";
  root_.WriteFile("c:\\qel\\db\\LIST01.ini", "9999\r\n");
  root_.WriteFile("c:\\qel\\db\\LIST02.ini", "1001\r\n");
  List_Search(w);
  EXPECT_EQ(wait_.Format(WaitRow("1001"), 1).foreColor, Rgb(128, 0, 255));
  EXPECT_EQ(wait_.Format(WaitRow("1003"), 1).foreColor, vbBlack);
  EightColumns();
  List_Search(w);
  EXPECT_EQ(wait_.Format(WaitRow("1001"), 1).foreColor, Rgb(128, 0, 255));
}

// Only the 2024 file exists, so a date in 2023 leads to a file that cannot be opened. The search
// reports it once, with the path, and leaves an empty grid; the payment search adds a warning of
// its own.
TEST_F(WaitLists, MissingYearEndsInOneWarning) {
  Setup_Ary(553) = "3";
  w.receptionDate = "20230305";
  List_Search(w);
  // Stops the test on a wrong count, since the lines below index the first message.
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].startsWith("오류번호 : "));
  EXPECT_TRUE(script_.Messages()[0].endsWith("\r\n(c:\\qel\\db\\LIST2023.mdb)"));
  EXPECT_EQ(script_.Shown()[0].buttons & vbExclamation, vbExclamation);
  EXPECT_EQ(wait_.MaxRows(), 20);
  PayWait_Search(w);
  EXPECT_EQ(script_.Messages().size(), 2);
}

// These helpers need no search, so the grids are still empty here.
TEST_F(WaitLists, GridHelpers) {
  Grid_MarkRow(pay_, 3, PayColor_Marked, 0);
  EXPECT_EQ(pay_.Format(3, 1).backColor, PayColor_Marked);
  // Marking row 3 also paints the other rows in their normal colours: a tinted first column and
  // white for the rest.
  EXPECT_EQ(pay_.Format(5, 1).backColor, Rgb(255, 244, 234));
  EXPECT_EQ(pay_.Format(5, 2).backColor, vbWhite);

  Spread visits(10, 9);
  VisitGrid_Format(visits);
  EXPECT_EQ(visits.Format(4, 3).backColor, vbWhite);
  EXPECT_EQ(visits.Format(4, 2).backColor, Rgb(255, 244, 234));
  EXPECT_EQ(visits.Format(4, 6).type, CellType::StaticText);
  EXPECT_EQ(visits.Format(4, 3).type, CellType::Edit);

  EXPECT_EQ(WaitGrid_Col(true, WaitRole::ChartNo), 6);
  EXPECT_EQ(WaitGrid_Col(false, WaitRole::ChartNo), 7);
  // The seven-column layout has no insurance class. The answer 0 is not a column, so a caller has
  // to test for it before reading a cell.
  EXPECT_EQ(WaitGrid_Col(true, WaitRole::InsClass), 0);
}

}  // namespace
}  // namespace qel::test
