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

class ChartDateBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    root_ = std::make_unique<TempRoot>(true);
    ASSERT_TRUE(Load_Setup());
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

struct BoxCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(QDateEdit**)> open;
};

TEST_F(ChartDateBoxes, TypedOrRefusedNamingTheBox) {
  const BoxCase cases[] = {
      {"진료예약", [](QDateEdit** box) { auto w = std::make_unique<FrmRes>(); *box = w->DateRes; return std::unique_ptr<QWidget>(std::move(w)); }},
      {"검사", [](QDateEdit** box) { auto w = std::make_unique<FrmEnt>(); *box = w->DateEnt; return std::unique_ptr<QWidget>(std::move(w)); }},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    QDateEdit* box = nullptr;
    std::unique_ptr<QWidget> w = c.open(&box);
    Expect_DateTypedOrRefused(*w, box, *script_, true);
  }
}

}  // namespace window_dates_test
}  // namespace qel::test
