// Where a window opens: centred on its owner, moved and if need be shrunk so that its frame stays
// inside the screen's area.
#include <gtest/gtest.h>

#include "platform/ui/window_place.h"

namespace qel {
namespace {

TEST(WindowPlace, CentredOnTheOwnerAndKeptInsideTheArea) {
  const QRect area(0, 0, 1600, 1000);
  const QMargins frame(4, 30, 4, 4);  // borders and a title bar
  struct Case {
    const char* what;
    QSize client;
    QPoint centre;
    QRect want;  // client rectangle
  } cases[] = {
      {"centred", {400, 300}, {800, 500}, {600, 363, 400, 300}},
      {"pushed in from the right and the bottom", {600, 500}, {1500, 900}, {996, 496, 600, 500}},
      {"pushed in from the left and the top", {600, 500}, {100, 50}, {4, 30, 600, 500}},
      {"taller than the area: shrunk to it", {800, 1200}, {800, 500}, {400, 30, 800, 966}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect r = Window_PlaceRect(c.client, frame, c.centre, area);
    EXPECT_EQ(r, c.want) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_TRUE(area.contains(r.marginsAdded(frame)));
  }
}

}  // namespace
}  // namespace qel
