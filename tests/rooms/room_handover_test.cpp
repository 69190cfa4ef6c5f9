// The room's side of the hand-over channel: what a clipboard text hands over, and the channel's fake.
#include <gtest/gtest.h>

#include "platform/io/clipboard_channel.h"
#include "rooms/room_handover.h"

namespace qel::test {
namespace {

TEST(RoomHandOver, ParsesOnlyARoomRequest) {
  struct Case {
    const char* text;
    bool handed;
    int kind;
    const char* chartNo;
  };
  const Case cases[] = {
      {"Search^1^1001", true, 1, "1001"},
      {"labend", false, 0, ""},
      {"^", false, 0, ""},
      {"Search^", false, 0, ""},
      {"Search^x^1001", true, 0, "1001"},       // not a number: handed, kind 0
      {"Search^1^10^01", true, 1, "10^01"},     // the whole rest is the chart number
      {"Bang^B1010^1^", false, 0, ""},          // an earlier x-ray result is not a request
      {"LAB^B1010^C3750", false, 0, ""},
      {"Cast^MM010^1^", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RoomHandOver h = Room_HandParse(QString::fromUtf8(c.text));
    EXPECT_EQ(h.handed, c.handed);
    EXPECT_EQ(h.kind, c.kind);
    EXPECT_EQ(h.chartNo, QString::fromUtf8(c.chartNo));
  }
}

TEST(RoomHandOver, TakingEmptiesTheChannelAndARefusedReadHandsNothing) {
  ClipboardFake clip("Search^1^1001");
  const RoomHandOver h = Room_HandTake();
  EXPECT_TRUE(h.handed);
  EXPECT_EQ(clip.text, "");
  EXPECT_EQ(clip.Writes(), QStringList{""});

  clip.text = "Search^1^1001";
  clip.refuse = true;
  EXPECT_FALSE(Room_HandTake().handed);
}

TEST(ClipboardChannel, FakesNestAndTheSystemClipboardComesBack) {
  Clip_Set("system");
  {
    ClipboardFake outer("a");
    {
      ClipboardFake inner("b");
      EXPECT_EQ(Clip_Text(), "b");
      Clip_Set("c");
      EXPECT_EQ(inner.Writes(), QStringList{"c"});
    }
    EXPECT_EQ(Clip_Text(), "a");
  }
  EXPECT_EQ(Clip_Text(), "system");
}

}  // namespace
}  // namespace qel::test
