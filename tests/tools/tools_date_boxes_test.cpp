// The repair tool's period boxes take a date typed by keyboard however the box was entered, or
// refuse it with a message naming the box.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <functional>
#include <memory>

#include "core/record_store.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/date_box.h"
#include "tests/support/temp_root.h"
#include "tools/frmrepair.h"

namespace qel::test {
namespace tools_date_boxes_test {

class ToolsDateBoxes : public DateBoxTest {};

TEST_F(ToolsDateBoxes, TypedOrRefusedNamingTheBox) {
  Frmrepair w;
  for (QDateEdit* box : w.Daterepair) Expect_DateTypedOrRefused(w, box, *script_, true);
}

}  // namespace tools_date_boxes_test
}  // namespace qel::test
