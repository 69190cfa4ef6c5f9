// The DRG bill's issue-list period boxes take a date typed by keyboard however the box was entered,
// or refuse it with a message naming the box.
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
#include "drg/frm_drg.h"
#include "drg/frm_money.h"

namespace qel::test {
namespace drg_date_boxes_test {

class DrgDateBoxes : public ::testing::Test {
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

TEST_F(DrgDateBoxes, TypedOrRefusedNamingTheBox) {
  auto drg = std::make_unique<FrmDRG>();
  FrmMoney w(drg.get());
  for (QDateEdit* box : w.Dateys) Expect_DateTypedOrRefused(w, box, *script_, true);
}

}  // namespace drg_date_boxes_test
}  // namespace qel::test
