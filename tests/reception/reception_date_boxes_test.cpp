// The reception's date boxes take a date typed by keyboard however the box was entered, or refuse it
// with a message naming the box.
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
#include "reception/frm_person_cnt.h"
#include "reception/frm_vc.h"

namespace qel::test {
namespace reception_date_boxes_test {

class ReceptionDateBoxes : public DateBoxTest {};

TEST_F(ReceptionDateBoxes, TypedOrRefusedNamingTheBox) {
  Expect_WindowDatesTyped({
      {"진료비 정보", [](QDateEdit** box, int) { auto w = std::make_unique<frmPersonCnt>(); *box = w->FDate; return std::unique_ptr<QWidget>(std::move(w)); }, 1},
      {"비주얼 진료카드", [](QDateEdit** box, int) { auto w = std::make_unique<FrmVc>("1001", QStringLiteral("홍길동"), nullptr); *box = w->DateVc; return std::unique_ptr<QWidget>(std::move(w)); }, 1},
  }, *script_);
}

}  // namespace reception_date_boxes_test
}  // namespace qel::test
