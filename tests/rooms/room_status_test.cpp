// The room statuses written into the day's visit row, and the leading number of a result text.
#include "core/text_width.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

using RoomStatusWrite = RoomTest;

// Each case gets its own chart number, 2001 onwards, so no case sees a row written by another. The
// write works from the global Room_Status, which must be set before the call.
TEST_F(RoomStatusWrite, VisitStatusFollowsTheFourRooms) {
  // The status array is indexed by room number, 1 cast, 2 laboratory, 3 physical therapy, 4 x-ray,
  // and index 0 stays 0 here. stored is the visit status before the write, sw1 the one expected
  // after it.
  struct Case {
    const char* what;
    std::array<int16_t, 5> status;
    int16_t room;
    int stored, sw1;
    bool timeKept;
  };
  // In these cases a 3 in one room gives 9 even beside an open laboratory 1; a 2 without a 3 gives
  // 4, also over a stored 9; a lone 1 gives 3.
  const Case cases[] = {
      {"laboratory 1 with cast room 2", {0, 2, 1, 0, 0}, 2, 1, 4, true},
      {"any 3", {0, 2, 1, 3, 0}, 3, 1, 9, false},
      {"laboratory 1 alone", {0, 0, 1, 0, 0}, 2, 1, 3, false},
      {"nothing but the x-ray 2", {0, 0, 0, 0, 2}, 4, 9, 4, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString code = QString::number(2000 + ++n);
    Visit(code, "20261217", c.stored);
    Room_Status = c.status;
    EXPECT_EQ(Room_Status_Write(c.room, "20261217", code, "홍길동", "800101-1234567"), 0);
    const QString key = "20261217" + code;
    EXPECT_EQ(ListValue(key, "sw1").toInt(), c.sw1);
    EXPECT_EQ(Trim(ListValue(key, "tt" + QString::number(c.room)).toString()), QString::number(c.status[c.room]));
    // The visit's time survives where the outcome is 4 and is replaced by the current time where
    // it is 3 or 9.
    EXPECT_EQ(Trim(ListValue(key, "tme").toString()), c.timeKept ? "09:00:00" : "10:11:12");
    // a blank resident number takes the panel's
    EXPECT_EQ(Trim(ListValue(key, "id").toString()), "800101-1234567");
  }
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// Unfilled masks, a bare dash and a number cut short all leave the id blank; only the complete
// number is stored. Both ways of writing are covered, updating a stored row and creating one,
// since each has to apply the same check.
TEST_F(RoomStatusWrite, OnlyARealResidentNumberFillsABlankId) {
  const struct {
    const char* panel;
    const char* stored;
  } cases[] = {{"&&&&&&-&&&&&&&", ""}, {"", ""}, {"      -       ", ""}, {"-", ""}, {"800101-123", ""},
               {"800101-1234567", "800101-1234567"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    // a stored visit row and a row the cast room makes
    const QString kept = QString::number(3000 + ++n), made = QString::number(3100 + n);
    Visit(kept, "20261217", 1);
    Room_Status = {0, 1, 0, 0, 0};
    Room_Status_Write(1, "20261217", kept, "홍길동", c.panel);
    Room_Status_Write(1, "20261217", made, "홍길동", c.panel);
    EXPECT_EQ(Trim(ListValue("20261217" + kept, "id").toString()), c.stored);
    EXPECT_EQ(Trim(ListValue("20261217" + made, "id").toString()), c.stored);
    EXPECT_EQ(ListValue("20261217" + made, "sw1").toInt(), 3);
  }
}

// Room 3 at status 2 closes the visit with 9 under this setting, whereas a lone 2 in the x-ray
// room gives 4 in the table above.
TEST_F(RoomStatusWrite, Setting484MakesPhysicalTherapyDoneFinished) {
  Setup_Ary(484) = "YES";
  Visit("1001", "20261217", 1);
  Room_Status = {0, 0, 0, 2, 0};
  Room_Status_Write(3, "20261217", "1001", "홍길동", "");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 9);
}

// Rooms 2 and 3 write first and must leave no row behind; room 1 then creates it with its slot,
// the name and a visit status of 4.
TEST_F(RoomStatusWrite, OnlyCastAndXrayCreateAMissingRow) {
  Room_Status = {0, 0, 1, 0, 0};
  Room_Status_Write(2, "20261217", "1001", "홍길동", "");
  Room_Status = {0, 0, 0, 1, 0};
  Room_Status_Write(3, "20261217", "1001", "홍길동", "");
  EXPECT_EQ(ListCount("202612171001"), 0);
  Room_Status = {0, 2, 0, 0, 0};
  Room_Status_Write(1, "20261217", "1001", "홍길동", "800101-1234567");
  EXPECT_EQ(ListCount("202612171001"), 1);
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 4);
  EXPECT_EQ(Trim(ListValue("202612171001", "tt1").toString()), "2");
  EXPECT_EQ(Trim(ListValue("202612171001", "nm").toString()), "홍길동");
}

// The row starts with tprice 0, so a write that put back earlier values of the whole row would
// wipe out the desk's 12300.
TEST_F(RoomStatusWrite, KeepsADeskAmountWrittenMeanwhileAndWritesAnEmptiedSlot) {
  Visit("1001", "20261217", 4, {{"tt2", "2"}, {"tprice", 0}});
  // the desk settles while the room holds the row on screen
  {
    auto db = Database::Open(ListPath(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("update list set tprice = 12300, bprice = 4500 where key = ?", {"202612171001"}));
  }
  Data_CloseAll();
  Room_Status = {0, 0, 3, 0, 0};
  Room_Status_Write(2, "20261217", "1001", "홍길동", "");
  EXPECT_EQ(ListValue("202612171001", "tprice").toInt(), 12300);
  EXPECT_EQ(ListValue("202612171001", "bprice").toInt(), 4500);
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 9);
  // "삭 제" empties the slot though all four are 0 now; sw1 stays as stored
  Room_Status = {0, 0, 0, 0, 0};
  // With all rooms at 0 there is no new visit status to derive, yet the slot of the given room
  // must still be written, or the deleted entry would keep showing 3.
  Room_Status_Write(2, "20261217", "1001", "홍길동", "");
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "0");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 9);
  // and never creates a row
  Room_Status_Write(1, "20261217", "1002", "", "");
  EXPECT_EQ(ListCount("202612171002"), 0);
}

// Leading blanks and a minus sign are accepted and trailing text is ignored. A text that does not
// begin with a number, such as "<5", gives 0, so callers cannot tell it from a real zero.
TEST(ResultNumber, LeadingNumberOfAText) {
  const std::pair<const char*, float> cases[] = {{"12.5 mg/dl", 12.5f}, {" 7", 7.0f},  {"-3.2", -3.2f},
                                                 {"abc", 0.0f},         {"", 0.0f},     {"<5", 0.0f}};
  for (const auto& [text, v] : cases) EXPECT_FLOAT_EQ(Result_Number(text), v) << text;
}

}  // namespace
}  // namespace qel::test
