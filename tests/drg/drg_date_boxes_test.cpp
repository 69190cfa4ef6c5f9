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

class DrgDateBoxes : public DateBoxTest {};

TEST_F(DrgDateBoxes, TypedOrRefusedNamingTheBox) {
  auto drg = std::make_unique<FrmDRG>();
  FrmMoney w(drg.get());
  for (QDateEdit* box : w.Dateys) Expect_DateTypedOrRefused(w, box, *script_, true);
}

}  // namespace drg_date_boxes_test
}  // namespace qel::test
