// The chart's date boxes take a date typed by keyboard however the box was entered, or refuse it
// with a message naming the box; the window still hears of the date it takes.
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
#include "chart/frm_ent.h"
#include "chart/frm_res.h"

namespace qel::test {
namespace window_dates_test {

class ChartDateBoxes : public DateBoxTest {};

TEST_F(ChartDateBoxes, TypedOrRefusedNamingTheBox) {
  Expect_WindowDatesTyped({
      {"진료예약", [](QDateEdit** box, int) { auto w = std::make_unique<FrmRes>(); *box = w->DateRes; return std::unique_ptr<QWidget>(std::move(w)); }, 1},
      {"검사", [](QDateEdit** box, int) { auto w = std::make_unique<FrmEnt>(); *box = w->DateEnt; return std::unique_ptr<QWidget>(std::move(w)); }, 1},
  }, *script_);
}

}  // namespace window_dates_test
}  // namespace qel::test
